// Writes that read the state they check and then change it, sent from
// several threads at once: each burst ends as the same requests sent one
// after another end (the first acts; the others are refused with the
// sentence the later ones of a sequence hear, or act on what the first left),
// in the answers and in what the service stores after. The settlements'
// roads of the route table that take an item into a settlement or out of it,
// post, approve or mark a run each make rows of their own, so a road added
// to the table fails here until it has them.
#include "DemoWorld.h"

#include "app/Server.h"
#include "records/RecordDispatch.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <functional>
#include <latch>
#include <regex>
#include <set>
#include <thread>

namespace localserver::test {
namespace {

constexpr const char *raceAdmin = "admin@northwind.example.com";
// How many requests a burst sends at once.
constexpr int raceThreads = 4;

// A fresh demo server for each run of a row: the two runs it compares start
// from the same world.
class RaceWorld : public DemoWorld
{
public:
    RaceWorld()
        : DemoWorld(16, true)
    { }

    const RecordDispatch &dispatch() const { return m_server->recordDispatch(); }

    Reply call(const std::string &method, const std::string &path, const nlohmann::json &body = nullptr)
    {
        return send(raceAdmin, method, path, body.is_null() ? std::string() : body.dump());
    }

    std::int64_t company() { return firstOf("companies", { { "name", { { "$eq", "Northwind Freight Lines" } } } }); }
    std::int64_t driver(const char *lastName) { return firstOf("drivers", { { "lastName", { { "$eq", lastName } } } }); }

    // The ids (as {"id": n}) of what a payee's run includes for him of one list.
    nlohmann::json included(const std::string &run, const char *list, const char *rows, const char *id = "id")
    {
        const Reply reply = call("POST", run + list,
            { { "settlementCompanyId", company() }, { "cutoffDate", "2099-12-31" }, { "showHidden", false },
                { "flatPaymentRate", -1 }, { "flatPaymentUnits", -1 } });
        EXPECT_EQ(reply.status, 200) << run << list << ": " << reply.body;
        nlohmann::json ids = nlohmann::json::array();
        if (reply.json.is_object() && reply.json.contains(rows))
            for (const auto &row : reply.json[rows])
                if (row.value("settlementInclude", false) && !row.value("isOwnerCharge", false)
                    && !row.value("payToOwner", false))
                    ids.push_back({ { "id", row[id] } });
        return ids;
    }

    void approve(const nlohmann::json &payee, int type)
    {
        const Reply approved = call("POST", "settlements/approve", { { "ids", { payee } }, { "settlementType", type } });
        ASSERT_EQ(approved.status, 200) << approved.body;
    }

    // A driver's settlement of the items of `items` (keyed as a post names them).
    std::int64_t postDriver(std::int64_t driver, const nlohmann::json &items)
    {
        approve(driver, 0);
        nlohmann::json body = driverPost(driver);
        body.update(items);
        const Reply posted = call("POST", "settlements?sendImmediately=0", body);
        EXPECT_EQ(posted.status, 200) << posted.body;
        return posted.json.is_object() ? posted.json.value("id", std::int64_t(0)) : 0;
    }

    nlohmann::json driverPost(std::int64_t driver)
    {
        return { { "driverId", driver }, { "date", "2026-12-01" }, { "cutoffDate", "2099-12-31" },
            { "invoicingCompanyId", company() }, { "type", "Driver" }, { "movementsForDriver", nlohmann::json::array() },
            { "driverCharges", nlohmann::json::array() }, { "fuelCardEntities", nlohmann::json::array() },
            { "moneyCodeEntities", nlohmann::json::array() }, { "tollEntities", nlohmann::json::array() } };
    }
};

struct RaceRequest
{
    std::string method;
    std::string path;
    nlohmann::json body;
};

// What a row sends at once, and what of the world it compares after.
struct RaceBurst
{
    std::vector<RaceRequest> requests;
    std::vector<std::string> reads;
    // Records the requests name alike (four empty settlements): which of
    // them a request acts on is the order's, not the outcome's.
    std::set<std::int64_t> alike;
};

struct RaceRow
{
    std::string name;
    std::string shape; // "POST settlements/:id/movements/:id", as the route table declares it
    std::function<RaceBurst(RaceWorld &)> prepare;
};

// A stamp of when something was written, which no two runs share (a mailed
// file's hash too: the file carries when it was made).
bool raceStamp(const std::string &key)
{
    std::string lower(key);
    std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return char(std::tolower(c)); });
    for (const char *word :
        { "created", "updated", "modified", "changed", "uploadedat", "sentdate", "lastlogin", "sha256" })
        if (lower.find(word) != std::string::npos)
            return true;
    return false;
}

bool raceIdKey(const std::string &key)
{
    return key.size() >= 2 && std::tolower(static_cast<unsigned char>(key[key.size() - 2])) == 'i'
        && std::tolower(static_cast<unsigned char>(key.back())) == 'd';
}

// The answer with its stamps left out and the records a burst names alike
// under one name ("#").
nlohmann::json raceNeutral(const nlohmann::json &value, const std::set<std::int64_t> &alike, const std::string &key = {})
{
    if (value.is_object()) {
        nlohmann::json out = nlohmann::json::object();
        for (const auto &[member, inner] : value.items())
            if (!raceStamp(member))
                out[member] = raceNeutral(inner, alike, member);
        return out;
    }
    if (value.is_array()) {
        nlohmann::json out = nlohmann::json::array();
        for (const auto &inner : value)
            out.push_back(raceNeutral(inner, alike, key));
        return out;
    }
    if (raceIdKey(key)) {
        std::int64_t id = 0;
        if (value.is_number_integer())
            id = value.get<std::int64_t>();
        else if (const std::string digits = value.is_string() ? value.get<std::string>() : std::string();
                 !digits.empty() && digits.size() < 16 && std::all_of(digits.begin(), digits.end(), ::isdigit))
            id = std::stoll(digits);
        if (id && alike.count(id))
            return "#";
    }
    return value;
}

std::string raceNeutralText(std::string text, const std::set<std::int64_t> &alike)
{
    for (const std::int64_t id : alike)
        text = std::regex_replace(text, std::regex("\\b" + std::to_string(id) + "\\b"), "#");
    return text;
}

struct RaceOutcome
{
    std::vector<std::string> answers; // status and sentence of each request, sorted
    std::vector<std::string> world;   // what the reads answer, sorted
};

RaceOutcome raceRun(const RaceRow &row, bool atOnce)
{
    RaceWorld world;
    world.as(raceAdmin);
    const RaceBurst burst = row.prepare(world);
    EXPECT_FALSE(burst.requests.empty()) << row.name;
    std::vector<Reply> replies(burst.requests.size());
    const auto sendOne = [&](std::size_t i) {
        replies[i] = world.call(burst.requests[i].method, burst.requests[i].path, burst.requests[i].body);
    };
    if (atOnce) {
        std::latch ready(std::ptrdiff_t(burst.requests.size()));
        std::vector<std::thread> threads;
        for (std::size_t i = 0; i < burst.requests.size(); ++i)
            threads.emplace_back([&, i] {
                ready.arrive_and_wait();
                sendOne(i);
            });
        for (std::thread &thread : threads)
            thread.join();
    } else {
        for (std::size_t i = 0; i < burst.requests.size(); ++i)
            sendOne(i);
    }
    RaceOutcome outcome;
    for (const Reply &reply : replies) {
        const std::string sentence
            = reply.json.is_object() && reply.json.contains("message") ? reply.json["message"].dump() : std::string();
        outcome.answers.push_back(std::to_string(reply.status) + " " + raceNeutralText(sentence, burst.alike));
    }
    for (const std::string &path : burst.reads) {
        const Reply read = world.call("GET", path);
        EXPECT_EQ(read.status, 200) << row.name << ": " << path << ": " << read.body;
        outcome.world.push_back(raceNeutral(read.json, burst.alike).dump());
    }
    std::sort(outcome.answers.begin(), outcome.answers.end());
    std::sort(outcome.world.begin(), outcome.world.end());
    return outcome;
}

std::string raceIdsSearch(const nlohmann::json &ids)
{
    nlohmann::json list = nlohmann::json::array();
    for (const auto &id : ids)
        list.push_back(id.is_object() ? id["id"] : id);
    return nlohmann::json { { "id", { { "$in", list } } } }.dump();
}

// An item kind of a stored settlement's roads: its driver's run list, the
// rows it answers, the id they name it by, the post's member and where the
// item's own link is read.
struct RaceItemKind
{
    const char *road;    // settlements/:id/<road>/:id
    const char *held;    // settlements/:id/<held>/list
    const char *prepare; // driver-prepare-<prepare>
    const char *rows;
    const char *rowId;
    const char *member;
    const char *list;
    const char *fields;
};

constexpr RaceItemKind raceItemKinds[] = {
    { "movements", "movements", "movements", "movements", "movementId", "movementsForDriver", "movements",
        "id,driverSettlementId,settlementDriverSkipped" },
    { "charges", "driver-charges", "charges", "charges", "id", "driverCharges", "driver-charges", "id,settlementID,settlementSkipped" },
    { "fuel-card-transactions", "fuel-card-transactions", "fuel-cards", "items", "id", "fuelCardEntities", "fuel-card-transactions",
        "id,settlementId,settlementSkipped" },
    { "money-codes", "money-codes", "express-codes", "items", "id", "moneyCodeEntities", "express-codes",
        "id,settlementId,settlementSkipped" },
    { "tolls", "tolls", "tolls", "items", "id", "tollEntities", "tolls", "id,settlementId,settlementSkipped" },
};

// The drivers whose runs the rows take their items from, first found first.
constexpr const char *raceDrivers[] = { "Lopez", "Khan", "Becker" };

// The first driver whose run includes an item of the kind, and the item.
std::pair<std::int64_t, nlohmann::json> raceItemOf(RaceWorld &world, const RaceItemKind &kind)
{
    for (const char *name : raceDrivers) {
        const std::int64_t driver = world.driver(name);
        const nlohmann::json ids = world.included(
            "settlements/" + std::to_string(driver) + "/driver-prepare-", kind.prepare, kind.rows, kind.rowId);
        if (!ids.empty())
            return { driver, ids[0] };
    }
    ADD_FAILURE() << "no demo driver's run includes " << kind.road;
    return { 0, nullptr };
}

std::string raceItemRead(const RaceItemKind &kind, const nlohmann::json &item)
{
    return std::string(kind.list) + "/list?fields=" + kind.fields + "&search=" + raceIdsSearch({ item });
}

std::vector<RaceRow> raceItemRows()
{
    std::vector<RaceRow> rows;
    for (const RaceItemKind &kind : raceItemKinds) {
        const std::string road = kind.road;
        // An item taken into four empty settlements of its payee at once.
        rows.push_back({ "attach_" + road, "POST settlements/:id/" + road + "/:id", [&kind](RaceWorld &world) {
                            RaceBurst burst;
                            const auto [driver, item] = raceItemOf(world, kind);
                            std::vector<std::int64_t> settlements;
                            for (int i = 0; i < raceThreads; ++i)
                                settlements.push_back(world.postDriver(driver, nlohmann::json::object()));
                            for (const std::int64_t settlement : settlements) {
                                const std::string at = "settlements/" + std::to_string(settlement);
                                burst.requests.push_back(
                                    { "POST", at + "/" + kind.road + "/" + item["id"].dump(), nullptr });
                                burst.reads.push_back(at);
                                burst.reads.push_back(at + "/" + kind.held + "/list?limit=100");
                                burst.alike.insert(settlement);
                            }
                            burst.reads.push_back(raceItemRead(kind, item));
                            return burst;
                        } });
        // An item taken out of its settlement by four requests at once.
        rows.push_back({ "remove_" + road, "DELETE settlements/:id/" + road + "/:id", [&kind](RaceWorld &world) {
                            RaceBurst burst;
                            const auto [driver, item] = raceItemOf(world, kind);
                            const std::int64_t settlement
                                = world.postDriver(driver, { { kind.member, nlohmann::json::array({ item }) } });
                            const std::string at = "settlements/" + std::to_string(settlement);
                            for (int i = 0; i < raceThreads; ++i)
                                burst.requests.push_back(
                                    { "DELETE", at + "/" + kind.road + "/" + item["id"].dump(), nullptr });
                            burst.reads = { at, at + "/" + kind.held + "/list?limit=100", raceItemRead(kind, item) };
                            return burst;
                        } });
    }
    return rows;
}

// Maria Lopez's whole run, as her run's lists include it.
nlohmann::json raceMariasRun(RaceWorld &world, std::int64_t maria)
{
    nlohmann::json items = nlohmann::json::object();
    for (const RaceItemKind &kind : raceItemKinds)
        items[kind.member] = world.included(
            "settlements/" + std::to_string(maria) + "/driver-prepare-", kind.prepare, kind.rows, kind.rowId);
    return items;
}

std::vector<std::string> raceRunReads(std::int64_t maria, const nlohmann::json &items)
{
    std::vector<std::string> reads {
        "settlements/list?limit=100&fields=id,type,paycheck,total,driverId&search="
            + nlohmann::json { { "driverId", { { "$eq", maria } } } }.dump(),
        "drivers/list?fields=id,settlementApproved&search=" + raceIdsSearch({ maria }),
    };
    for (const RaceItemKind &kind : raceItemKinds)
        if (const nlohmann::json ids = items.value(kind.member, nlohmann::json::array()); !ids.empty())
            reads.push_back(std::string(kind.list) + "/list?limit=100&fields=" + kind.fields
                + "&search=" + raceIdsSearch(ids));
    return reads;
}

std::vector<RaceRow> raceRunRows()
{
    std::vector<RaceRow> rows;
    for (const char *send : { "0", "1" })
        // Maria Lopez's approved run posted by four requests at once.
        rows.push_back({ std::string("driver_post_send") + send, "POST settlements", [send](RaceWorld &world) {
                            RaceBurst burst;
                            const std::int64_t maria = world.driver("Lopez");
                            const nlohmann::json items = raceMariasRun(world, maria);
                            EXPECT_FALSE(items["movementsForDriver"].empty());
                            world.approve(maria, 0);
                            nlohmann::json body = world.driverPost(maria);
                            body.update(items);
                            for (int i = 0; i < raceThreads; ++i)
                                burst.requests.push_back(
                                    { "POST", std::string("settlements?sendImmediately=") + send, body });
                            burst.reads = raceRunReads(maria, items);
                            // What was mailed: one statement of one settlement, or none.
                            burst.reads.push_back("/test/sinks/email");
                            return burst;
                        } });
    // A carrier's and a staff user's approved runs posted by four requests at once.
    rows.push_back({ "carrier_post", "POST settlements", [](RaceWorld &world) {
                        RaceBurst burst;
                        const std::int64_t carrier
                            = world.firstOf("carriers", { { "name", { { "$eq", "Red River Carriers" } } } });
                        const std::string run = "settlements/" + std::to_string(carrier) + "/carrier-prepare-";
                        const nlohmann::json legs = world.included(run, "movements", "movements", "movementId");
                        const nlohmann::json charges = world.included(run, "charges", "charges");
                        EXPECT_FALSE(legs.empty());
                        world.approve(carrier, 1);
                        for (int i = 0; i < raceThreads; ++i)
                            burst.requests.push_back({ "POST", "settlements?sendImmediately=0",
                                { { "carrierId", carrier }, { "date", "2026-12-01" }, { "cutoffDate", "2099-12-31" },
                                    { "invoicingCompanyId", world.company() }, { "type", "Carrier" },
                                    { "movementsForCarrier", legs }, { "carrierCharges", charges } } });
                        burst.reads = { "settlements/list?limit=100&fields=id,type,paycheck,total&search="
                                + nlohmann::json { { "carrierId", { { "$eq", carrier } } } }.dump(),
                            "movements/list?limit=100&fields=id,carrierSettlementId,settlementCarrierSkipped&search="
                                + raceIdsSearch(legs),
                            "carrier-charges/list?limit=100&fields=id,settlementId,settlementSkipped&search="
                                + raceIdsSearch(charges) };
                        return burst;
                    } });
    rows.push_back({ "staff_post", "POST settlements", [](RaceWorld &world) {
                        RaceBurst burst;
                        const std::int64_t grace = world.firstOf("users", { { "name", { { "$eq", "Grace Kim" } } } });
                        const nlohmann::json charges = world.included(
                            "settlements/" + std::to_string(grace) + "/staff-prepare-", "charges", "charges");
                        EXPECT_FALSE(charges.empty());
                        world.approve(std::to_string(grace), 2);
                        for (int i = 0; i < raceThreads; ++i)
                            burst.requests.push_back({ "POST", "settlements?sendImmediately=0",
                                { { "userId", grace }, { "date", "2026-12-01" }, { "cutoffDate", "2099-12-31" },
                                    { "paycheck", 900 }, { "total", 900 }, { "invoicingCompanyId", world.company() },
                                    { "type", "Staff" }, { "userCharges", charges } } });
                        burst.reads = { "settlements/list?limit=100&fields=id,type,paycheck,total&search="
                                + nlohmann::json { { "UserID", { { "$eq", grace } } } }.dump(),
                            "users/" + std::to_string(grace) + "/charges/list?limit=100&fields=id,settlementID,settlementSkipped" };
                        return burst;
                    } });
    // The run approved, and each of its legs marked paid and included, by
    // four requests at once.
    rows.push_back({ "approve", "POST settlements/approve", [](RaceWorld &world) {
                        RaceBurst burst;
                        const std::int64_t maria = world.driver("Lopez");
                        for (int i = 0; i < raceThreads; ++i)
                            burst.requests.push_back({ "POST", "settlements/approve",
                                { { "ids", { maria } }, { "settlementType", 0 } } });
                        burst.reads = raceRunReads(maria, nlohmann::json::object());
                        return burst;
                    } });
    rows.push_back({ "unapprove", "POST settlements/unapprove", [](RaceWorld &world) {
                        RaceBurst burst;
                        const std::int64_t maria = world.driver("Lopez");
                        world.approve(maria, 0);
                        for (int i = 0; i < raceThreads; ++i)
                            burst.requests.push_back({ "POST", "settlements/unapprove",
                                { { "ids", { maria } }, { "settlementType", 0 } } });
                        burst.reads = raceRunReads(maria, nlohmann::json::object());
                        return burst;
                    } });
    for (const char *mark : { "paid", "include" })
        rows.push_back({ std::string("mark_") + mark, std::string("POST settlements/mark-") + mark,
            [mark](RaceWorld &world) {
                RaceBurst burst;
                const std::int64_t maria = world.driver("Lopez");
                const nlohmann::json items = raceMariasRun(world, maria);
                nlohmann::json legs = nlohmann::json::array();
                for (const auto &leg : items["movementsForDriver"])
                    legs.push_back(leg["id"]);
                EXPECT_FALSE(legs.empty());
                for (int i = 0; i < raceThreads; ++i)
                    burst.requests.push_back({ "POST", std::string("settlements/mark-") + mark,
                        { { "type", "Movement" }, { "driverId", maria }, { "ids", legs },
                            { mark, std::string(mark) == "paid" } } });
                burst.reads = raceRunReads(maria, { { "movementsForDriver", items["movementsForDriver"] } });
                return burst;
            } });
    return rows;
}

// The owner of a kind's recurring charges each row books for, by its key.
struct RaceChargeOwner
{
    const char *kind;
    const char *field;
    const char *key;
};

constexpr RaceChargeOwner raceChargeOwners[] = {
    { "drivers", "lastName", "Lopez" },
    { "trucks", "unitNumber", "101" },
    { "trailers", "unitNumber", "5301" },
    { "users", "name", "Grace Kim" },
};

std::vector<RaceRow> raceOrderAndChargeRows()
{
    std::vector<RaceRow> rows;
    // A Delivered order invoiced, and an Invoiced one completed, by four
    // requests at once.
    for (const auto &[action, status] : { std::pair { "invoice", "Delivered" }, std::pair { "complete", "Invoiced" } })
        rows.push_back({ std::string("order_") + action, std::string("POST orders/:id/") + action,
            [action = action, status = status](RaceWorld &world) {
                RaceBurst burst;
                const std::int64_t order = world.firstOf("orders",
                    { { "status", { { "$eq", status } } }, { "hold", { { "$eq", false } } },
                        { "invoicingCompanyId", { { "$eq", world.company() } } } });
                EXPECT_NE(order, 0) << "no " << status << " order";
                const std::string at = "orders/" + std::to_string(order);
                for (int i = 0; i < raceThreads; ++i)
                    burst.requests.push_back({ "POST", at + "/" + action,
                        std::string(action) == "invoice" ? nlohmann::json { { "date", "2026-12-31" } }
                                                         : nlohmann::json() });
                burst.reads = { "orders/list?fields=id,status,invoiceNumber&search=" + raceIdsSearch({ order }),
                    at + "/history/list?limit=100&fields=id,action,comment" };
                return burst;
            } });
    // An owner's recurring charge, begun weeks back, booked by four requests
    // at once: what has come due is booked once.
    for (const RaceChargeOwner &owner : raceChargeOwners)
        rows.push_back({ std::string("book_") + owner.kind, std::string("POST ") + owner.kind
                + "/:id/recurring-charges/create-charges",
            [&owner](RaceWorld &world) {
                RaceBurst burst;
                const std::int64_t id = world.firstOf(owner.kind, { { owner.field, { { "$eq", owner.key } } } });
                const std::string at = std::string(owner.kind) + "/" + std::to_string(id);
                nlohmann::json body = { { "type", "Deduction" }, { "recurring", "Weekly" }, { "dateFrom", "2026-10-05" },
                    { "rate", 25 }, { "description", "Booked at once" }, { "deductionDay", "Monday" },
                    { "recurringChargeDay", "Monday" } };
                if (std::string(owner.kind) != "drivers")
                    body["companyId"] = world.company();
                const Reply created = world.call("POST", at + "/recurring-charges", body);
                EXPECT_EQ(created.status, 201) << at << ": " << created.body;
                for (int i = 0; i < raceThreads; ++i)
                    burst.requests.push_back({ "POST", at + "/recurring-charges/create-charges", nlohmann::json::object() });
                burst.reads = { at + "/charges/list?limit=1000&fields=id,date,rate,recurringChargeId&sort=id||ASC" };
                return burst;
            } });
    return rows;
}

std::vector<RaceRow> raceRows()
{
    std::vector<RaceRow> rows = raceRunRows();
    for (RaceRow &row : raceOrderAndChargeRows())
        rows.push_back(std::move(row));
    for (RaceRow &row : raceItemRows())
        rows.push_back(std::move(row));
    return rows;
}

void PrintTo(const RaceRow &row, std::ostream *out)
{
    *out << row.name;
}

class WriteRace : public ::testing::TestWithParam<RaceRow>
{ };

TEST_P(WriteRace, RequestsAtOnceEndAsRequestsOneAfterAnother)
{
    const RaceRow &row = GetParam();
    const RaceOutcome oneAfterAnother = raceRun(row, false);
    const RaceOutcome atOnce = raceRun(row, true);
    EXPECT_EQ(atOnce.answers, oneAfterAnother.answers) << row.name;
    ASSERT_EQ(atOnce.world.size(), oneAfterAnother.world.size()) << row.name;
    for (std::size_t i = 0; i < atOnce.world.size(); ++i)
        EXPECT_EQ(atOnce.world[i], oneAfterAnother.world[i]) << row.name;
}

INSTANTIATE_TEST_SUITE_P(Roads, WriteRace, ::testing::ValuesIn(raceRows()),
    [](const ::testing::TestParamInfo<RaceRow> &info) {
        std::string name = info.param.name;
        std::replace(name.begin(), name.end(), '-', '_');
        return name;
    });

// The rows name shapes the route table declares, and every settlements'
// road of the table that posts, approves or marks a run, or takes an item
// into a stored settlement or out of it, has its row.
TEST(WriteRaceTable, EverySettlementRoadOfTheTableHasARow)
{
    RaceWorld world;
    std::set<std::string> declared;
    for (const RecordDispatch::Entry &entry : world.dispatch().entries())
        declared.insert(entry.shape.method + " " + entry.shape.shape);
    std::set<std::string> rowed;
    for (const RaceRow &row : raceRows()) {
        EXPECT_TRUE(declared.count(row.shape)) << row.name << " names " << row.shape << ", which the table lacks";
        rowed.insert(row.shape);
    }
    // (A settlement's comments, files and photos are its record's tabs.)
    const std::regex family("(POST|DELETE) settlements/:id/(?!comments/|files/|photos/)[a-z-]+/:id"
                            "|POST settlements(/approve|/unapprove|/mark-[a-z]+)?");
    for (const std::string &shape : declared) {
        if (std::regex_match(shape, family)) {
            EXPECT_TRUE(rowed.count(shape)) << shape << " has no row of requests sent at once";
        }
    }
}

} // namespace
} // namespace localserver::test
