// Record ids are the service's: every path of the route table and of the
// records' table, sent with an id that names no record (0, a sign, a
// fraction, a number past 2^53 - 1, past 64 bits) in each of its id
// positions, answers "no record" with a sentence, never 5xx; a new driver
// takes the id the user typed only when it is a free id of that range, and
// a driver given the highest id leaves the next ones within it.
#include "DemoWorld.h"

#include "gate/RouteRights.h"
#include "records/RecordDispatch.h"
#include "records/RecordId.h"

#include <gtest/gtest.h>
#include <httplib.h>

#include <iostream>
#include <map>
#include <set>

namespace localserver::test {
namespace {

constexpr const char *recordIdsAdmin = "admin@northwind.example.com";
constexpr const char *recordIdsOtherAdmin = "admin@bluecanyon.example.com";
// A record id no demo company holds, for the id positions not under test.
constexpr const char *recordIdsAbsent = "987654";

// What names no record: none, signed, a fraction, the first past what a
// JSON number holds exactly, the first past 64 bits, and past both.
const std::vector<std::string> &recordIdsBad()
{
    static const std::vector<std::string> bad
        = { "0", "-1", "1.5", "9007199254740992", "9223372036854775808", "100000000000000000000" };
    return bad;
}

class RecordIdsWorld : public DemoWorld
{
public:
    static RecordIdsWorld &get()
    {
        static RecordIdsWorld world;
        return world;
    }

    // One request over a kept-alive connection, as the administrator.
    Reply call(const std::string &method, const std::string &path, const std::string &body)
    {
        if (!m_keptAlive) {
            m_keptAlive = std::make_unique<httplib::Client>("127.0.0.1", m_port);
            m_keptAlive->set_keep_alive(true);
            m_keptAlive->set_tcp_nodelay(true);
        }
        httplib::Request req;
        req.method = method;
        req.path = "/api/app/" + path;
        req.headers = TestClient::bearer(as(recordIdsAdmin));
        if (method != "GET" && method != "DELETE") {
            req.body = body;
            req.set_header("Content-Type", "application/json");
        }
        return replyOf(m_keptAlive->send(req));
    }

private:
    RecordIdsWorld()
        : DemoWorld(4, true)
    { }

    std::unique_ptr<httplib::Client> m_keptAlive;
};

// A path to send: its segments, with the id positions marked.
struct RecordIdsShape
{
    std::string method;
    std::string name; // as the table declares it
    std::vector<std::string> segments;
    std::vector<std::size_t> ids; // the segments that hold an id
};

// "orders/(\\d+)/stops/([0-9]+)" or "companies/(\\d+)/config-files/(a|b)":
// each id group a position, an alternative its first choice, any other
// segment "zz". Nullopt for a pattern of other expressions (the records'
// own "(.+)", which the records' table answers).
std::optional<RecordIdsShape> recordIdsOfPattern(const std::string &route)
{
    RecordIdsShape shape { route.substr(0, route.find(' ')), route, {}, {} };
    const std::string pattern = route.substr(route.find(' ') + 1);
    std::size_t start = 0;
    while (start <= pattern.size()) {
        const std::size_t slash = std::min(pattern.find('/', start), pattern.size());
        std::string part = pattern.substr(start, slash - start);
        start = slash + 1;
        if (part == "(\\d+)" || part == "([0-9]+)") {
            shape.ids.push_back(shape.segments.size());
            part = recordIdsAbsent;
        } else if (part == "([^/]+)") {
            part = "zz";
        } else if (part.size() > 2 && part.front() == '(' && part.back() == ')'
            && part.find_first_of("[]\\*+?.") == std::string::npos) {
            part = part.substr(1, part.find_first_of("|)") - 1);
        }
        if (part.find_first_of("()[]\\*+?|") != std::string::npos)
            return std::nullopt;
        shape.segments.push_back(part);
    }
    return shape;
}

// "orders/:id/stops/:id" of the records' table, "*" any segment.
RecordIdsShape recordIdsOfShape(const std::string &method, const std::string &declared)
{
    RecordIdsShape shape { method, method + " " + declared, {}, {} };
    std::size_t start = 0;
    while (start <= declared.size()) {
        const std::size_t slash = std::min(declared.find('/', start), declared.size());
        const std::string part = declared.substr(start, slash - start);
        start = slash + 1;
        if (part == ":id")
            shape.ids.push_back(shape.segments.size());
        shape.segments.push_back(part == ":id" ? recordIdsAbsent : part == "*" ? "zz" : part);
    }
    return shape;
}

std::string recordIdsPath(const RecordIdsShape &shape, std::size_t position, const std::string &id)
{
    std::string path;
    for (std::size_t i = 0; i < shape.segments.size(); ++i)
        path += (i ? "/" : "") + (i == position ? id : shape.segments[i]);
    return path;
}

// Every declared path with ids, once per method and shape.
std::vector<RecordIdsShape> recordIdsShapes()
{
    std::vector<RecordIdsShape> shapes;
    std::set<std::string> seen;
    for (const std::string &route : gate::declaredRoutes())
        if (const auto shape = recordIdsOfPattern(route);
            shape && !shape->ids.empty() && seen.insert(route).second)
            shapes.push_back(*shape);
    for (const RecordDispatch::Entry &entry : RecordIdsWorld::get().table().entries()) {
        RecordIdsShape shape = recordIdsOfShape(entry.shape.method, entry.shape.shape);
        if (!shape.ids.empty() && seen.insert(shape.name).second)
            shapes.push_back(std::move(shape));
    }
    return shapes;
}

// The paths where an id out of the range names something else, each with why.
struct RecordIdsMeaning
{
    const char *method;
    const char *path;
    const char *why;
};
constexpr RecordIdsMeaning recordIdsMeanings[] = {
    { "POST", "orders/0/clear", "an order not saved yet is cleared on the order page; nothing is stored" },
};

bool recordIdsMeansSomething(const std::string &method, const std::string &path)
{
    for (const RecordIdsMeaning &meaning : recordIdsMeanings)
        if (method == meaning.method && path == meaning.path)
            return true;
    return false;
}

TEST(RecordIds, EveryPathAnswersAnIdPastTheRangeAsNoRecord)
{
    RecordIdsWorld &world = RecordIdsWorld::get();
    const auto shapes = recordIdsShapes();
    int routes = 0;
    int sent = 0;
    for (const RecordIdsShape &shape : shapes) {
        routes += shape.name.find('(') != std::string::npos;
        // A path its table refuses whatever its ids (a kind only the service
        // writes, a sub-record saved one at a time) is refused so with any id.
        const Reply absent = world.call(shape.method, recordIdsPath(shape, shape.segments.size(), ""), "{}");
        const bool refusedWhole = absent.status == 403 || absent.status == 405;
        for (const std::size_t position : shape.ids)
            for (const std::string &id : recordIdsBad()) {
                const std::string path = recordIdsPath(shape, position, id);
                if (recordIdsMeansSomething(shape.method, path))
                    continue;
                const Reply reply = world.call(shape.method, path, "{}");
                ++sent;
                const std::string where = shape.name + " as " + shape.method + " " + path;
                ASSERT_NE(reply.status, 0) << where << ": no answer";
                EXPECT_TRUE(reply.status == 404 || reply.status == 400
                    || (refusedWhole && reply.status == absent.status))
                    << where << " answers " << reply.status << ": " << reply.body.substr(0, 300);
                EXPECT_FALSE(reply.message().empty()) << where << " answers without a sentence";
            }
    }
    // Both tables are swept: the routes' own and the records'.
    EXPECT_GT(routes, 40);
    EXPECT_GT(int(shapes.size()) - routes, 200);
    EXPECT_GT(sent, 1000);
    std::cout << shapes.size() << " paths (" << routes << " of the route table), " << sent << " requests\n";
}

// What a company's logo path answers any signed-in user for a company id
// past the range: the company is none of his.
TEST(RecordIds, ACompanyLogoOfAnIdPastTheRangeIsNoCompany)
{
    RecordIdsWorld &world = RecordIdsWorld::get();
    for (const char *user : { recordIdsAdmin, "coordinator@northwind.example.com" })
        for (const std::string &id : { std::string("99999999999999999999"),
                 std::string("9223372036854775808"), std::string("9007199254740992") })
            for (const char *method : { "GET", "POST", "DELETE" }) {
                const Reply reply
                    = world.send(user, method, "companies/" + id + "/config-files/company-logo");
                EXPECT_TRUE(reply.status == 404 || reply.status == 403)
                    << user << " " << method << " " << id << ": " << reply.status << " " << reply.body;
                EXPECT_FALSE(reply.message().empty()) << user << " " << method << " " << id;
            }
}

// The ids of the drivers the company lists whose last name is `lastName`.
std::vector<std::int64_t> recordIdsDriversNamed(const std::string &email, const std::string &lastName)
{
    const nlohmann::json search = { { "lastName", { { "$eq", lastName } } } };
    const Reply reply = RecordIdsWorld::get().send(email, "GET",
        "drivers/list?fields=id&limit=1000&search=" + httplib::detail::encode_query_param(search.dump()));
    std::vector<std::int64_t> ids;
    for (const nlohmann::json &item : DemoWorld::recordsOf(reply.json))
        ids.push_back(item.value("id", std::int64_t(0)));
    return ids;
}

// A new driver with the id the user typed, as the driver page sends it.
struct RecordIdsDriverCase
{
    const char *name;
    nlohmann::json id; // the body's "id"; null: none sent
    int status;        // the answer to the create
    bool takesId;      // the driver holds that id
};

TEST(RecordIds, ANewDriverTakesATypedIdOnlyWhenItIsAFreeIdOfTheRange)
{
    RecordIdsWorld &world = RecordIdsWorld::get();
    const std::vector<RecordIdsDriverCase> cases = {
        { "Negative", -7, 400, false },
        { "PastJsonNumbers", nlohmann::json(9007199254740993LL), 400, false },
        { "FirstPastTheRange", nlohmann::json(9007199254740992LL), 400, false },
        { "Past64Bits", nlohmann::json::parse("9223372036854775808"), 400, false },
        { "PastBoth", nlohmann::json::parse("99999999999999999999"), 400, false },
        { "Fraction", 1.5, 400, false },
        { "NoDigits", "abc", 400, false },
        { "AList", nlohmann::json::array({ 5 }), 400, false },
        { "NoneAsZero", 0, 201, false },
        { "NoneAsEmptyText", "", 201, false },
        { "TypedAsText", "424242", 201, true },
        { "TypedAsNumber", 434343, 201, true },
        { "TheHighest", nlohmann::json(recordid::highest), 201, true },
    };
    for (const RecordIdsDriverCase &c : cases) {
        const std::string lastName = std::string("Id ") + c.name;
        nlohmann::json body = { { "firstName", "Sweep" }, { "lastName", lastName } };
        if (!c.id.is_null())
            body["id"] = c.id;
        const Reply made = world.send(recordIdsAdmin, "POST", "drivers", body.dump());
        EXPECT_EQ(made.status, c.status) << c.name << ": " << made.body.substr(0, 300);
        const auto listed = recordIdsDriversNamed(recordIdsAdmin, lastName);
        if (c.status != 201) {
            EXPECT_NE(made.message().find("\"id\""), std::string::npos) << c.name << ": " << made.body;
            EXPECT_TRUE(listed.empty()) << c.name << " stored a driver";
            continue;
        }
        ASSERT_EQ(listed.size(), 1u) << c.name;
        const std::int64_t id = listed.front();
        EXPECT_TRUE(recordid::fits(id)) << c.name << " got id " << id;
        if (c.takesId) {
            EXPECT_EQ(id, recordid::ofValue(c.id)) << c.name;
        }
        // The driver is the company's own: read, then deleted, by his id.
        EXPECT_EQ(world.send(recordIdsAdmin, "GET", "drivers/" + std::to_string(id)).status, 200) << c.name;
        if (c.id == nlohmann::json(recordid::highest)) {
            // The highest taken, the next drivers of either company still
            // get ids of the range.
            for (const char *user : { recordIdsAdmin, recordIdsOtherAdmin }) {
                const Reply next = world.send(user, "POST", "drivers",
                    nlohmann::json({ { "firstName", "Sweep" }, { "lastName", "Id After Highest" } }).dump());
                ASSERT_EQ(next.status, 201) << user << ": " << next.body.substr(0, 300);
                const auto after = recordIdsDriversNamed(user, "Id After Highest");
                ASSERT_EQ(after.size(), 1u) << user;
                EXPECT_TRUE(recordid::fits(after.front())) << user << " got id " << after.front();
                EXPECT_EQ(world.send(user, "GET", "drivers/" + std::to_string(after.front())).status, 200);
                EXPECT_EQ(world.send(user, "DELETE", "drivers/" + std::to_string(after.front())).status, 200);
            }
        }
        EXPECT_EQ(world.send(recordIdsAdmin, "DELETE", "drivers/" + std::to_string(id)).status, 200)
            << c.name;
    }
}

// An id one of the company's drivers holds is refused; one another company
// holds is not told of: the driver takes a free id.
TEST(RecordIds, ATypedIdHeldIsRefusedOrSteppedOver)
{
    RecordIdsWorld &world = RecordIdsWorld::get();
    const auto own = recordIdsDriversNamed(recordIdsAdmin, "Id Held Own");
    ASSERT_TRUE(own.empty());
    const Reply first = world.send(recordIdsAdmin, "POST", "drivers",
        nlohmann::json({ { "firstName", "Sweep" }, { "lastName", "Id Held Own" }, { "id", 515151 } }).dump());
    ASSERT_EQ(first.status, 201) << first.body.substr(0, 300);
    const Reply again = world.send(recordIdsAdmin, "POST", "drivers",
        nlohmann::json({ { "firstName", "Sweep" }, { "lastName", "Id Held Again" }, { "id", 515151 } })
            .dump());
    EXPECT_EQ(again.status, 409) << again.body.substr(0, 300);
    EXPECT_TRUE(recordIdsDriversNamed(recordIdsAdmin, "Id Held Again").empty());
    const Reply other = world.send(recordIdsOtherAdmin, "POST", "drivers",
        nlohmann::json({ { "firstName", "Sweep" }, { "lastName", "Id Held Other" }, { "id", 515151 } })
            .dump());
    EXPECT_EQ(other.status, 201) << other.body.substr(0, 300);
    const auto taken = recordIdsDriversNamed(recordIdsOtherAdmin, "Id Held Other");
    ASSERT_EQ(taken.size(), 1u);
    EXPECT_NE(taken.front(), 515151);
    EXPECT_TRUE(recordid::fits(taken.front()));
    EXPECT_EQ(world.send(recordIdsAdmin, "GET", "drivers/515151").json.value("lastName", ""), "Id Held Own");
    world.send(recordIdsOtherAdmin, "DELETE", "drivers/" + std::to_string(taken.front()));
    world.send(recordIdsAdmin, "DELETE", "drivers/515151");
}

// A bulk item names the record it changes by an id of the range.
TEST(RecordIds, ABulkItemOfAnIdPastTheRangeNamesNoRecord)
{
    RecordIdsWorld &world = RecordIdsWorld::get();
    for (const char *id :
        { "-7", "9007199254740993", "9223372036854775808", "99999999999999999999", "1.5" }) {
        const std::string body = std::string(R"([{"id":)") + id + R"(,"lastName":"Bulk Id"}])";
        // The plain bulk write (an import of drivers takes no ids at all).
        const Reply reply = world.send(recordIdsAdmin, "POST", "drivers/bulk?answer=records", body);
        EXPECT_TRUE(reply.status == 400 || reply.status == 404)
            << id << ": " << reply.status << " " << reply.body;
        EXPECT_FALSE(reply.message().empty()) << id;
        EXPECT_TRUE(recordIdsDriversNamed(recordIdsAdmin, "Bulk Id").empty()) << id;
    }
}

} // namespace
} // namespace localserver::test
