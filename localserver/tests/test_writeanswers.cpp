// A write's answer leaves the service through the mask its reads leave
// through. Every write outside the records' router whose declared answer
// carries records of a kind that hides some field from some demo user has a
// fixture, and is sent with its body as each demo user type and as a user
// of custom rights who changes the shop's records without viewing them; a
// user it answers finds in it no value of a field he may not read (a member
// under the field's name, another name of it, or a figure computed with its
// right), of any record the fixture says the answer carries, nor of the
// records embedded in them.
#include "DemoWorld.h"
#include "DoorKinds.h"

#include "api/ApiAnswers.h"
#include "gate/Gate.h"
#include "records/KindRegistry.h"
#include "records/RecordKind.h"

#include <gtest/gtest.h>

#include <map>
#include <set>

namespace localserver::test {
namespace {

using WriteAnswersWorld = TableWorld<struct WriteAnswersTables, 8>;

// A write, as its page sends it: the path and the body name demo records by
// their keys (DemoWorld::keyed()); a body "read" is the record as the user's
// own read of the path answers it (as his page sends back what it read),
// else as the administrator reads it. `carries` says what the answer is:
// records of a kind ("work-orders": one, an array of them or a page), or
// records of a kind in a member ("parts=stock-order-parts").
struct WriteAnswerFixture
{
    const char *method;
    const char *pattern; // as registered
    const char *path;
    const char *body;
    std::vector<const char *> carries;
};

// (Each write changes its own record, once for each user; a line's change
// names a line its order keeps.)
const std::vector<WriteAnswerFixture> &writeAnswerFixtures()
{
    static const std::vector<WriteAnswerFixture> fixtures = {
        { "POST", "work-orders", "work-orders",
            R"({"date":"2027-01-02T08:00:00.000Z","customerId":"{customers}","truckId":"{trucks}",
                "warehouseId":"{warehouses}","comments":"A sweep's order","parts":[],"services":[]})",
            { "work-orders" } },
        { "PUT", "work-orders/(\\d+)", "work-orders/{work-orders:invoiceNumber=WO-1001}", "read",
            { "work-orders" } },
        { "PUT", "work-orders/(\\d+)/total", "work-orders/{work-orders:invoiceNumber=WO-1001}/total", "{}",
            { "work-orders" } },
        { "POST", "work-orders/(\\d+)/parts", "work-orders/{work-orders:invoiceNumber=WO-1001}/parts",
            R"({"partId":"{parts:partNumber=LF-9009}","quantity":1,"price":10.125})",
            { "work-order-parts" } },
        { "PUT", "work-orders/(\\d+)/parts/(\\d+)",
            "work-orders/{work-orders:invoiceNumber=WO-1001}/parts/{parts:partNumber=TC-4048}",
            R"({"partId":"{parts:partNumber=TC-4048}","quantity":1,"price":1450,"serialNumber":"TC-5003"})",
            { "work-order-parts" } },
        { "PUT", "work-orders/(\\d+)/parts/(\\d+)/quantity",
            "work-orders/{work-orders:invoiceNumber=WO-1001}/parts/"
            "{work-order-parts:partId={parts:partNumber=LF-9009}}/quantity",
            R"({"quantity":2})", { "work-order-parts" } },
        { "PUT", "work-orders/(\\d+)/parts/(\\d+)/price",
            "work-orders/{work-orders:invoiceNumber=WO-1001}/parts/"
            "{work-order-parts:partId={parts:partNumber=LF-9009}}/price",
            R"({"price":10.125})", { "work-order-parts" } },
        { "POST", "work-orders/(\\d+)/services", "work-orders/{work-orders:invoiceNumber=WO-1001}/services",
            R"({"serviceId":"{services:name=Oil change}","quantity":1,"price":89})",
            { "work-order-services" } },
        { "PUT", "work-orders/(\\d+)/services/(\\d+)/price",
            "work-orders/{work-orders:invoiceNumber=WO-1001}/services/{work-order-services:description=Front "
            "axle}/price",
            R"({"price":120})", { "work-order-services" } },
        { "PUT", "work-orders/(\\d+)/services/(\\d+)/quantity",
            "work-orders/{work-orders:invoiceNumber=WO-1001}/services/{work-order-services:description=Front "
            "axle}/quantity",
            R"({"quantity":1})", { "work-order-services" } },
        { "PUT", "work-orders/(\\d+)/services/(\\d+)/description",
            "work-orders/{work-orders:invoiceNumber=WO-1001}/services/{work-order-services:description=Front "
            "axle}/description",
            R"({"description":"Front axle"})", { "work-order-services" } },
        { "PUT", "work-orders/(\\d+)/services/(\\d+)/mechanics",
            "work-orders/{work-orders:invoiceNumber=WO-1001}/services/{work-order-services:description=Front "
            "axle}/mechanics",
            R"({"ids":[]})", { "work-order-services" } },
        // (Its part lines go: an order of its own.)
        { "PUT", "work-orders/(\\d+)/warehouse", "work-orders/{work-orders:invoiceNumber=WO-1003}/warehouse",
            R"({"warehouseId":"{warehouses}"})", { "work-orders" } },
        { "POST", "stock-orders", "stock-orders",
            R"({"date":"2027-01-02T08:00:00.000Z","invoiceNumber":"SWEEP-1","vendorId":"{vendors}",
                "warehouseId":"{warehouses}","parts":[{"partId":"{parts:partNumber=LF-9009}","quantity":1,"price":10}]})",
            { "stock-orders", "parts=stock-order-parts" } },
        { "PUT", "stock-orders/(\\d+)", "stock-orders/{stock-orders:invoiceNumber=MTP-4410}", "read",
            { "stock-orders" } },
        { "POST", "stock-orders/(\\d+)/parts", "stock-orders/{stock-orders:invoiceNumber=MTP-4410}/parts",
            R"({"partId":"{parts:partNumber=LF-9009}","quantity":1,"price":10})", { "stock-order-parts" } },
        { "PUT", "stock-orders/(\\d+)/parts/(\\d+)/quantity",
            "stock-orders/{stock-orders:invoiceNumber=MTP-4410}/parts/{stock-order-parts:serialNumber=}/"
            "quantity",
            R"({"quantity":2})", { "stock-order-parts" } },
        { "PUT", "stock-orders/(\\d+)/parts/(\\d+)/price",
            "stock-orders/{stock-orders:invoiceNumber=MTP-4410}/parts/{stock-order-parts:serialNumber=}/"
            "price",
            R"({"price":10.125})", { "stock-order-parts" } },
        { "POST", "transition-orders", "transition-orders",
            R"({"date":"2027-01-02T08:00:00.000Z","warehouseFromId":"{warehouses:name=Main Warehouse}",
                "warehouseToId":"{warehouses:name=Shop Warehouse}",
                "parts":[{"partId":"{parts:partNumber=LF-9009}","quantity":1}]})",
            { "transition-orders", "parts=transition-order-parts" } },
        { "PUT", "transition-orders/(\\d+)", "transition-orders/{transition-orders}", "read",
            { "transition-orders" } },
        { "POST", "transition-orders/(\\d+)/parts", "transition-orders/{transition-orders}/parts",
            R"({"partId":"{parts:partNumber=LF-9009}","quantity":1})", { "transition-order-parts" } },
        { "PUT", "transition-orders/(\\d+)/parts/(\\d+)/quantity",
            "transition-orders/{transition-orders}/parts/{transition-order-parts:serialNumber=}/quantity",
            R"({"quantity":2})", { "transition-order-parts" } },
        { "POST", "services", "services", R"({"name":"A sweep's service","description":"Checked"})",
            { "services" } },
        { "PUT", "services/(\\d+)", "services/{services:name=Oil change}", "read", { "services" } },
        { "POST", "orders/match-stops-locations", "orders/match-stops-locations",
            R"({"stops":[{"itemId":1,"zip":"60601","city":"Chicago"}]})", { "locations=locations" } },
    };
    return fixtures;
}

// The JSON text with the records its keys name: a text that is one key
// becomes the id.
nlohmann::json writeAnswerBody(DemoWorld &world, const std::string &text)
{
    nlohmann::json body = nlohmann::json::parse(text);
    const std::function<void(nlohmann::json &)> fill = [&](nlohmann::json &value) {
        if (value.is_string() && value.get_ref<const std::string &>().rfind('{', 0) == 0) {
            value = std::stoll(world.keyed(value.get<std::string>()));
            return;
        }
        if (value.is_object() || value.is_array())
            for (auto &item : value)
                fill(item);
    };
    fill(body);
    return body;
}

// The members of a record of the kind its reader may not read: its fields',
// their other names', what it computes, and the same of the records
// embedded in it. Each as "<kind>.<member>".
void writeAnswerHidden(const Caller &caller, const KindRegistry &kinds, const RecordKind &kind,
    const nlohmann::json &record, std::vector<std::string> &found, int depth = 0)
{
    if (record.is_array()) {
        for (const nlohmann::json &row : record)
            writeAnswerHidden(caller, kinds, kind, row, found, depth);
        return;
    }
    if (!record.is_object())
        return;
    if (record.contains("items") && record["items"].is_array() && !kind.field("items")) {
        writeAnswerHidden(caller, kinds, kind, record["items"], found, depth);
        return;
    }
    const auto shown = [&](const std::string &member) {
        const auto it = record.find(member);
        return it != record.end() && !it->is_null();
    };
    for (const FieldSpec &field : kind.fields) {
        if (field.internal || !gate::hides(caller, field, record))
            continue;
        if (shown(field.name))
            found.push_back(kind.path + "." + field.name);
        for (const AliasSpec &alias : kind.aliases)
            if (alias.field == field.name && shown(alias.name))
                found.push_back(kind.path + "." + alias.name);
    }
    for (const ComputedSpec &computed : kind.computed) {
        const std::optional<int> picked = computed.recordRights.of(record);
        const int right = picked ? *picked : computed.readRight;
        if (right && !caller.holds(right) && shown(computed.name))
            found.push_back(kind.path + "." + computed.name);
    }
    if (depth >= 2)
        return;
    for (const RelationSpec &relation : kind.relations)
        if (const RecordKind *other = kinds.find(relation.kind); other && record.contains(relation.name))
            writeAnswerHidden(caller, kinds, *other, record[relation.name], found, depth + 1);
}

// The shop's records' view rights: stock, work and transition orders and
// the services.
constexpr int writeAnswersShopViews[] = { 141, 145, 149, 158 };

// The demo's user of custom rights, given by his administrator on the staff
// page the rights of the shop's clerk without those of viewing the shop's
// records: he changes what he may not read whole.
constexpr const char *writeAnswersClerk = "custom@northwind.example.com";

void writeAnswersSeedClerk(DemoWorld &world)
{
    const auto userOf = [&](const char *email) {
        return "users/" + world.keyed(std::string("{users:email=") + email + "}");
    };
    std::string rights = world.read(userOf("shop@northwind.example.com")).value("rights", "");
    for (const int right : writeAnswersShopViews) {
        if (rights.size() <= std::size_t(right / 4))
            continue;
        char &digit = rights[std::size_t(right / 4)];
        const int value = std::stoi(std::string(1, digit), nullptr, 16) & ~(8 >> (right % 4));
        digit = "0123456789abcdef"[value];
    }
    const Reply given = world.send(DemoWorld::northwindAdmin, "PUT", userOf(writeAnswersClerk),
        nlohmann::json { { "rights", rights } }.dump());
    ASSERT_EQ(given.status, 200) << given.body;
}

// The kinds a declared answer carries, in its records and its members.
std::vector<std::string> writeAnswerKinds(const AnswerShape &answers)
{
    std::vector<std::string> kinds = answers.kinds;
    for (const AnswerShape::Held &held : answers.held)
        kinds.push_back(held.kind);
    return kinds;
}

// Every declared write whose answer carries a kind that hides a field from
// some demo user has a fixture (a write declared so without one fails), and
// no write of the fixtures answers a user what he may not read.
TEST(WriteAnswers, NoWriteAnswersAValueMaskedFromItsWriter)
{
    WriteAnswersWorld &world = WriteAnswersWorld::get();
    writeAnswersSeedClerk(world);
    ASSERT_FALSE(testing::Test::HasFatalFailure());
    std::vector<const char *> users(std::begin(doorUsers), std::end(doorUsers));
    users.push_back(writeAnswersClerk);
    const KindRegistry &kinds = describedRegistry();
    std::set<std::string> fixed;
    for (const WriteAnswerFixture &fixture : writeAnswerFixtures())
        fixed.insert(std::string(fixture.method) + " " + fixture.pattern);
    for (const ApiAnswer &answer : apiAnswers()) {
        if (answer.method == "GET")
            continue;
        for (const std::string &name : writeAnswerKinds(answer.answers)) {
            const RecordKind *kind = kinds.find(name);
            ASSERT_TRUE(kind) << answer.method << " " << answer.pattern << " names no kind " << name;
            const bool masked = std::any_of(users.begin(), users.end(),
                [&](const char *user) { return gate::masks(world.callerOf(user), kinds, *kind); });
            EXPECT_TRUE(
                !masked || fixed.count(std::string(answer.method) + " " + std::string(answer.pattern)))
                << answer.method << " " << answer.pattern << " answers " << name
                << ", which hides fields from some user: the sweep needs a fixture of it";
        }
    }
    int answered = 0, hiddenFrom = 0;
    for (const WriteAnswerFixture &fixture : writeAnswerFixtures()) {
        const std::string route = std::string(fixture.method) + " " + fixture.pattern;
        EXPECT_TRUE(apiAnswerOf(fixture.method, fixture.pattern)) << route << " is no declared path";
        int sent = 0;
        for (const char *user : users) {
            const Caller &caller = world.callerOf(user);
            const std::string path = world.keyed(fixture.path);
            nlohmann::json body;
            if (std::string_view(fixture.body) == "read") {
                const Reply own = world.send(user, "GET", path);
                body = own.status == 200 ? own.json : world.read(path);
            } else {
                body = writeAnswerBody(world, fixture.body);
            }
            const Reply reply = world.send(user, fixture.method, path, body.dump());
            EXPECT_LT(reply.status, 500) << user << " " << route << ": " << reply.body.substr(0, 300);
            if (reply.status != 200 && reply.status != 201)
                continue;
            ++sent;
            std::vector<std::string> found;
            for (const std::string carried : fixture.carries) {
                const std::size_t equals = carried.find('=');
                const RecordKind *kind
                    = kinds.find(equals == std::string::npos ? carried : carried.substr(equals + 1));
                ASSERT_TRUE(kind) << route << " carries no kind " << carried;
                hiddenFrom += gate::masks(caller, kinds, *kind) ? 1 : 0;
                if (equals == std::string::npos) {
                    writeAnswerHidden(caller, kinds, *kind, reply.json, found);
                    continue;
                }
                const std::string member = carried.substr(0, equals);
                for (const nlohmann::json &row :
                    reply.json.is_array() ? reply.json : nlohmann::json::array({ reply.json }))
                    if (row.is_object() && row.contains(member))
                        writeAnswerHidden(caller, kinds, *kind, row[member], found);
            }
            EXPECT_EQ(found, std::vector<std::string> {})
                << user << " " << fixture.method << " " << path
                << " answers what he may not read: " << reply.body.substr(0, 400);
        }
        ++answered;
        // Some demo user sends it (else the fixture tries nothing).
        EXPECT_GT(sent, 0) << route << " was answered no user";
    }
    EXPECT_GT(answered, 0);
    EXPECT_GT(hiddenFrom, 0);
}

// The rights text of a list of rights, as the staff page keeps them.
std::string writeAnswersRights(std::initializer_list<int> rights)
{
    std::string text;
    for (const int right : rights) {
        if (text.size() <= std::size_t(right / 4))
            text.resize(std::size_t(right / 4) + 1, '0');
        char &digit = text[std::size_t(right / 4)];
        digit = "0123456789abcdef"[std::stoi(std::string(1, digit), nullptr, 16) | (8 >> (right % 4))];
    }
    return text;
}

// The smart report counts the orders' revenue and lanes: a user it is given
// to without the orders' own view right is answered none of those figures,
// as the orders' pages would show him none.
TEST(WriteAnswers, TheSmartReportAnswersNoOrderFigureItsAskerMayNotRead)
{
    WriteAnswersWorld &world = WriteAnswersWorld::get();
    constexpr const char *asker = "twofactor@northwind.example.com";
    constexpr int smartReport = 258;
    const Reply given = world.send(DemoWorld::northwindAdmin, "PUT",
        "users/" + world.keyed(std::string("{users:email=") + asker + "}"),
        nlohmann::json { { "rights", writeAnswersRights({ smartReport }) } }.dump());
    ASSERT_EQ(given.status, 200) << given.body;
    for (const char *request : { "Which customers had deliveries this week?", "What are the top lanes?" }) {
        const std::string body = nlohmann::json { { "request", request } }.dump();
        // The manager reads the orders: his answer is a table of their figures.
        const Reply manager = world.send("manager@northwind.example.com", "POST", "reports/smart", body);
        ASSERT_EQ(manager.status, 200) << manager.body;
        const std::string figures = manager.json["message"].value("content", "");
        EXPECT_NE(figures.find("| Revenue |"), std::string::npos) << request << ": " << figures;
        const Reply answer = world.send(asker, "POST", "reports/smart", body);
        ASSERT_EQ(answer.status, 200) << answer.body;
        EXPECT_EQ(answer.body.find("Revenue"), std::string::npos) << request << ": " << answer.body;
        EXPECT_TRUE(answer.json.contains("conversationId")) << answer.body;
    }
}

} // namespace
} // namespace localserver::test
