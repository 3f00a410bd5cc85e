// The query items the service reads, swept from the route table and the
// table of their domains (records/QueryDomains.h): every read path meets
// each item declared for it with values outside its domain, refused with
// 400 naming the item before the handler runs; beside them the requests
// that were taken, each refused, and the values the program sends, taken.
#include "DemoWorld.h"

#include "app/Server.h"
#include "records/QueryDomains.h"
#include "records/RecordDispatch.h"

#include <gtest/gtest.h>
#include <httplib.h>

#include <algorithm>
#include <map>
#include <optional>
#include <regex>
#include <set>
#include <string_view>

namespace localserver::test {
namespace {

constexpr const char *queryItemsAdmin = "admin@northwind.example.com";

class QueryWorld : public DemoWorld
{
public:
    static QueryWorld &get()
    {
        static QueryWorld world;
        return world;
    }
    // A world of its own for the writes that go through (what they change
    // is no other test's).
    static QueryWorld &writes()
    {
        static QueryWorld world;
        return world;
    }
    const std::vector<Api::Route> &apiRoutes() const { return m_server->apiRoutes(); }
    const QueryShape &queryShape() const { return m_server->queryShape(); }

    // The id of a record of the kind that Blue Canyon holds; empty for none.
    std::string theirs(const std::string &kind)
    {
        const auto found = m_theirs.find(kind);
        if (found != m_theirs.end())
            return found->second;
        std::string id;
        try {
            id = idOf("admin@bluecanyon.example.com", kind, nullptr);
        } catch (const std::exception &) { }
        return m_theirs[kind] = id;
    }

private:
    std::map<std::string, std::string> m_theirs;

    QueryWorld()
        : DemoWorld(8, true)
    {
        m_names["{truck}"] = idOf(queryItemsAdmin, "trucks", nullptr);
        m_names["{order}"] = idOf(queryItemsAdmin, "orders", nullptr);
        m_names["{otherOrder}"] = idOf("admin@bluecanyon.example.com", "orders", nullptr);
        m_names["{otherDriver}"] = idOf("admin@bluecanyon.example.com", "drivers", nullptr);
        m_names["{company}"] = idOf(queryItemsAdmin, "companies", nullptr);
        m_names["{otherCompany}"] = idOf("admin@bluecanyon.example.com", "companies", nullptr);
        m_names["{settlement}"] = idOf(queryItemsAdmin, "settlements", nullptr);
    }
};

// Every path of the table that `method` answers, with its ids as the
// first record of the path's kind (1 where none is named: the query is
// refused before any record is read) and each group of a pattern as one
// value.
std::vector<std::string> queryItemsPaths(QueryWorld &world, const std::string &method = "GET")
{
    std::set<std::string> paths;
    for (const RecordDispatch::Entry &entry : world.table().entries())
        if (entry.shape.method == method)
            paths.insert(std::regex_replace(entry.shape.shape, std::regex(R"(:id|\*)"), "1"));
    for (const Api::Route &route : world.apiRoutes())
        if (route.method == method) {
            std::string path = std::regex_replace(route.path, std::regex(R"(\(\\d\+\)|\(\[0-9\]\+\))"), "1");
            path = std::regex_replace(path, std::regex(R"(\(\.\+\)|\(\[\^/\]\+\))"), "x");
            path = std::regex_replace(path, std::regex(R"(\(([^|)]+)[^)]*\))"), "$1");
            paths.insert(path);
        }
    return { paths.begin(), paths.end() };
}

// Whether a refusal names the item (a list's member as "titles[1]").
bool queryItemsNamed(const std::string &message, const std::string &name)
{
    return message.find("\"" + name + "\"") != std::string::npos
        || message.find("\"" + name + "[") != std::string::npos;
}

// Values outside a domain, as a query spells them.
std::vector<std::string> queryItemsBad(const BodyDomain &d)
{
    using T = BodyDomain::Type;
    switch (d.type) {
    case T::Whole:
    case T::Number: {
        // Numbers as JSON writes them only: no hex, no spaces, no words.
        std::vector<std::string> bad = { "x", "1e400", "NaN", "-1e300", "0x10", " 5", "5 ", "+5" };
        if (d.min >= 0)
            bad.push_back("-1");
        if (d.max < 1e15)
            bad.push_back(std::to_string(static_cast<long long>(d.max) + 1));
        if (d.min > -1e15)
            bad.push_back(std::to_string(static_cast<long long>(d.min) - 1));
        if (d.type == T::Whole)
            bad.push_back("1.5");
        return bad;
    }
    case T::Choice: {
        std::vector<std::string> bad = { "maybe" };
        for (const char *number : { "2", "99" })
            if (std::find(d.choices.begin(), d.choices.end(), nlohmann::json(number)) == d.choices.end()) {
                bad.push_back(number);
                break;
            }
        return bad;
    }
    case T::Date:
    case T::DateTime:
        return { "abc", "1850-01-01", "2999-01-01", "2027-02-29", "2027-01-04Tgarbage",
            "2027-01-04T24:00:00Z", "2027-01-04T23:61:00Z", "2027-01-04T10:00:00+15:00" };
    case T::Id:
        return { "abc", "-1", "1.5", "987654321", "0x10", " 5" };
    case T::Text:
        // (A long text past a URI's length is answered 414 before any item.)
        if (d.most && d.most <= 4000)
            return { std::string(d.most + 1, 'a') };
        return {};
    default:
        ADD_FAILURE() << "no values outside this domain are known";
        return {};
    }
}

// Values outside an item's domain in the item's form.
std::vector<std::string> queryItemsBad(const QueryItem &item)
{
    using F = QueryItem::Form;
    switch (item.form) {
    case F::Value:
        return queryItemsBad(item.domain);
    case F::Commas: {
        std::vector<std::string> bad;
        for (const std::string &one : queryItemsBad(item.domain))
            if (one.find(',') == std::string::npos && one.find_first_not_of(' ') != std::string::npos)
                bad.push_back(one);
        return bad;
    }
    case F::Filter:
        return { "x", "[1]", "\"a\"", "{" };
    case F::Relations:
        return { "x", "[1]", R"({"customer":"maybe"})", R"({"customer":1})",
            R"({"customer":{"account":null}})" };
    case F::Json: {
        std::vector<std::string> bad = { "x", "{}", "[1]", "[null]" };
        if (!item.domain.item.empty() && item.domain.item.front().type == BodyDomain::Type::Choice)
            bad.push_back(R"(["nope"])");
        return bad;
    }
    }
    return {};
}

// A value inside an item's domain, as the program sends one; nullopt for
// an id of a kind the company holds none of.
std::optional<std::string> queryItemsGood(QueryWorld &world, const QueryItem &item)
{
    using F = QueryItem::Form;
    using T = BodyDomain::Type;
    if (item.form == F::Filter || item.form == F::Relations)
        return "{}";
    if (item.form == F::Json)
        return "[]";
    const BodyDomain &d = item.domain;
    switch (d.type) {
    case T::Whole:
    case T::Number:
        return std::to_string(static_cast<long long>(d.min <= 0 && d.max >= 0 ? 0 : d.min));
    case T::Choice:
        return d.choices.front().is_string() ? d.choices.front().get<std::string>()
                                             : d.choices.front().dump();
    case T::Date:
    case T::DateTime:
        return "2027-01-04";
    case T::Id: {
        std::string id;
        try {
            id = world.idOf(queryItemsAdmin, d.kind, nullptr);
        } catch (const std::exception &) { }
        if (id.empty())
            return std::nullopt;
        return id;
    }
    default:
        return "id";
    }
}

std::string queryItemsEncoded(const std::string &value)
{
    std::string out;
    for (const char c : value) {
        if (std::string_view("+: &#%{}[]\"").find(c) != std::string_view::npos) {
            char hex[4];
            std::snprintf(hex, sizeof hex, "%%%02X", static_cast<unsigned char>(c));
            out += hex;
        } else {
            out += c;
        }
    }
    return out;
}

TEST(QueryItems, EveryReadPathRefusesEachDeclaredItemOutsideItsDomain)
{
    QueryWorld &world = QueryWorld::get();
    const QueryShape &shape = world.queryShape();
    std::size_t sent = 0;
    std::set<std::string> met;
    for (const std::string &path : queryItemsPaths(world))
        for (const QueryItem &item : shape.items) {
            if (!std::regex_match(path, item.paths))
                continue;
            met.insert(item.name);
            std::vector<std::string> outside = queryItemsBad(item);
            if (item.domain.type == BodyDomain::Type::Id && !world.theirs(item.domain.kind).empty())
                outside.push_back(world.theirs(item.domain.kind));
            for (const std::string &bad : outside) {
                const Reply reply = world.send(
                    queryItemsAdmin, "GET", path + "?" + item.name + "=" + queryItemsEncoded(bad));
                ++sent;
                EXPECT_EQ(reply.status, 400)
                    << "GET " << path << "?" << item.name << "=" << bad << ": " << reply.body.substr(0, 200);
                EXPECT_TRUE(queryItemsNamed(reply.message(), item.name))
                    << "GET " << path << "?" << item.name << "=" << bad << ": " << reply.message();
            }
        }
    // Each declared item is met on a path of the table.
    for (const QueryItem &item : shape.items)
        EXPECT_TRUE(met.count(item.name)) << item.name << " is declared for no read path";
    std::cout << "[ queries  ] " << sent << " requests\n";
}

// The writes of the table meet their items as the reads do: refused with
// 400 naming the item, before any body is read or any record written.
TEST(QueryItems, EveryWritePathRefusesEachDeclaredItemOutsideItsDomain)
{
    QueryWorld &world = QueryWorld::get();
    const QueryShape &shape = world.queryShape();
    std::size_t sent = 0;
    for (const char *method : { "POST", "PUT", "PATCH", "DELETE" })
        for (const std::string &path : queryItemsPaths(world, method))
            for (const QueryItem &item : shape.items) {
                if (!std::regex_match(path, item.paths))
                    continue;
                // One value outside the domain for each path; every value of
                // each item is met on the reads.
                const std::vector<std::string> outside = queryItemsBad(item);
                if (outside.empty())
                    continue;
                const std::string &bad = outside.front();
                const Reply reply = world.send(
                    queryItemsAdmin, method, path + "?" + item.name + "=" + queryItemsEncoded(bad), "{}");
                ++sent;
                EXPECT_EQ(reply.status, 400) << method << " " << path << "?" << item.name << "=" << bad
                                             << ": " << reply.body.substr(0, 200);
                EXPECT_TRUE(queryItemsNamed(reply.message(), item.name))
                    << method << " " << path << "?" << item.name << "=" << bad << ": " << reply.message();
            }
    std::cout << "[ queries  ] " << sent << " requests\n";
}

// A path's queries the program may send: none, then each item the path
// declares at a value the program sends.
std::vector<std::string> queryItemsTaken(QueryWorld &world, const QueryShape &shape, const std::string &path)
{
    std::vector<std::string> queries = { "" };
    for (const QueryItem &item : shape.items)
        if (std::regex_match(path, item.paths))
            if (const auto good = queryItemsGood(world, item))
                queries.push_back(item.name + "=" + queryItemsEncoded(*good));
    return queries;
}

// Each read path answers without a fault with none of its items and with
// each declared item at a value the program sends: a handler that reads an
// item its path does not declare is answered 500 naming it, so this sweep
// finds every such read on the paths' ways.
TEST(QueryItems, EveryReadPathTakesItsDeclaredItemsWithoutAFault)
{
    QueryWorld &world = QueryWorld::get();
    const QueryShape &shape = world.queryShape();
    std::size_t sent = 0;
    for (const std::string &path : queryItemsPaths(world)) {
        // (The server's event stream holds its answer open.)
        if (path == "server-events")
            continue;
        const std::vector<std::string> queries = queryItemsTaken(world, shape, path);
        for (const std::string &query : queries) {
            const Reply reply = world.send(queryItemsAdmin, "GET", query.empty() ? path : path + "?" + query);
            ++sent;
            EXPECT_LT(reply.status, 500)
                << "GET " << path << "?" << query << ": " << reply.body.substr(0, 300);
        }
    }
    std::cout << "[ queries  ] " << sent << " requests\n";
}

// Each write path answers without a fault with none of its items and with
// each declared item at a value the program sends (a delete aside: it
// would take the record the next paths name).
TEST(QueryItems, EveryWritePathTakesItsDeclaredItemsWithoutAFault)
{
    QueryWorld &world = QueryWorld::writes();
    const QueryShape &shape = world.queryShape();
    std::size_t sent = 0;
    for (const char *method : { "POST", "PUT", "PATCH" })
        for (const std::string &path : queryItemsPaths(world, method)) {
            const std::vector<std::string> queries = queryItemsTaken(world, shape, path);
            for (const std::string &query : queries) {
                const Reply reply
                    = world.send(queryItemsAdmin, method, query.empty() ? path : path + "?" + query, "{}");
                ++sent;
                EXPECT_LT(reply.status, 500)
                    << method << " " << path << "?" << query << ": " << reply.body.substr(0, 300);
            }
        }
    std::cout << "[ queries  ] " << sent << " requests\n";
}

// A handler cannot read what its path does not declare: an item no path
// declares never reaches it, and a declared item is read as sent.
TEST(QueryItems, AnUndeclaredItemNeverReachesTheHandler)
{
    QueryWorld &world = QueryWorld::get();
    const QueryShape &shape = world.queryShape();
    const std::set<std::string> declared = declaredQuery(shape, "orders/list");
    EXPECT_TRUE(declared.count("limit"));
    EXPECT_FALSE(declared.count("weekNumber"));
    EXPECT_FALSE(declared.count("cutoffDate"));
    // An item of another path is no item of this one: taken and not read.
    const Reply other = world.send(queryItemsAdmin, "GET", "orders/list?fields=id&limit=1&weekNumber=abc");
    EXPECT_EQ(other.status, 200) << other.body.substr(0, 300);
    const Reply taken = world.send(queryItemsAdmin, "GET", "orders/list?fields=id&limit=1");
    ASSERT_EQ(taken.status, 200) << taken.body.substr(0, 300);
    EXPECT_EQ(other.body, taken.body);
}

struct QueryFound
{
    const char *name;
    const char *path;
    int status;       // 0: anything but a refusal of the query
    const char *item; // the item the refusal names; null: taken
};

void PrintTo(const QueryFound &c, std::ostream *out)
{
    *out << c.name;
}

class QueryRequests : public testing::TestWithParam<QueryFound>
{
};

// clang-format off
const QueryFound queryFound[] = {
    { "a negative limit", "orders/list?limit=-1", 400, "limit" },
    { "a negative page", "orders/list?page=-1", 400, "page" },
    { "a count flag of x", "orders/list?skipCount=x", 400, "skipCount" },
    { "distinct maybe", "orders/list?distinct=maybe", 400, "distinct" },
    { "a sort upwards", "orders/list?sort=id||UP", 400, "sort" },
    { "a reversed period", "reports/movements-history?dateFrom=2027-01-05&dateTo=2027-01-01", 400, "dateFrom" },
    { "a period from 1850", "reports/movements-history?dateFrom=1850-01-01&dateTo=2027-01-01", 400, "dateFrom" },
    { "a period to 2999", "reports/movements-history?dateFrom=2027-01-01&dateTo=2999-01-01", 400, "dateTo" },
    { "a driver of abc", "reports/movements-history?driverId=abc", 400, "driverId" },
    { "another company's driver", "reports/movements-history?driverId={otherDriver}", 400, "driverId" },
    { "a tax rate of NaN", "reports/mileage?dateFrom=2027-01-01&dateTo=2027-01-31&taxRate=NaN", 400, "taxRate" },
    { "another company's order", "trucks/{truck}/start-point?currentOrderId={otherOrder}", 400, "currentOrderId" },
    { "a paying company of abc", "settlements/staff-list?cutoffDate=2027-01-04&invoicingCompanyId=abc", 400,
        "invoicingCompanyId" },
    { "a paying company of -1", "settlements/staff-list?cutoffDate=2027-01-04&invoicingCompanyId=-1", 400,
        "invoicingCompanyId" },
    { "a paying company of 2.0", "settlements/staff-list?cutoffDate=2027-01-04&invoicingCompanyId=2.0", 400,
        "invoicingCompanyId" },
    { "a paying company of no record", "settlements/staff-list?cutoffDate=2027-01-04&invoicingCompanyId=999999",
        400, "invoicingCompanyId" },
    { "another company's paying company",
        "settlements/driver-list?cutoffDate=2027-01-04&invoicingCompanyId={otherCompany}", 400, "invoicingCompanyId" },
    { "a cutoff in 1850", "settlements/staff-list?cutoffDate=1850-01-01", 400, "cutoffDate" },
    { "a cutoff in 2999", "settlements/carrier-list?cutoffDate=2999-12-31", 400, "cutoffDate" },
    { "a week of abc", "trucks-planning/list?weekNumber=abc", 400, "weekNumber" },
    { "an owner flag of maybe", "settlements/{settlement}/orders?isOwnerSettlement=maybe&payToOwnerValue=5", 400,
        "isOwnerSettlement" },
    { "an owner's share below 0", "settlements/{settlement}/orders?isOwnerSettlement=true&payToOwnerValue=-50", 400,
        "payToOwnerValue" },
    { "a pay flag of maybe", "orders/{order}/message-template?sendPayUnit=maybe", 400, "sendPayUnit" },
    { "a limit in hex", "orders/list?limit=0x10", 400, "limit" },
    { "a limit after a space", "orders/list?limit=%205", 400, "limit" },
    { "relations of a flag of maybe", "orders/{order}?relations=%7B%22customer%22%3A%22maybe%22%7D", 400,
        "relations" },
    { "relations of no object", "orders/{order}?relations=customer", 400, "relations" },
    { "a filter of no object", "orders/list?search=%5B1%5D", 400, "search" },
    { "a merge flag of maybe", "orders/{order}?mergeRelations=maybe", 400, "mergeRelations" },
    { "a week in hex", "trucks-planning/list?weekNumber=0x10", 400, "weekNumber" },
    { "a week after a space", "trucks-planning/list?weekNumber=%201", 400, "weekNumber" },
    { "a widget's day of 2999", "widgets/daily-gross?period=day&type=pickup&dateFrom=2027-01-01&dateTo=2999-01-01",
        400, "dateTo" },
    { "a short list's type of 7", "scheduled-jobs/short-list?type=7&action=0", 400, "type" },
    { "a preview of payee maybe", "settlements/preview?type=maybe", 400, "type" },
    { "nested relations", "orders/{order}?relations=%7B%22customer%22%3A%7B%22account%22%3Atrue%7D%7D", 0, nullptr },
    { "the company's own paying company", "settlements/staff-list?cutoffDate=2027-01-04&invoicingCompanyId={company}",
        200, nullptr },
    { "the week after this one", "trucks-planning/list?weekNumber=1", 200, nullptr },
    // What the program sends.
    { "all rows, page 0", "orders/list?limit=0&page=0&skipCount=true&distinct=0&fields=id", 200, nullptr },
    { "the first page", "orders/list?limit=5&page=1&skipCount=false&distinct=1&fields=id", 200, nullptr },
    { "a period of one day", "reports/movements-history?dateFrom=2027-01-04&dateTo=2027-01-04", 202, nullptr },
    { "the company's own order", "trucks/{truck}/start-point?currentOrderId={order}", 0, nullptr },
    { "a page past every row", "orders/list?limit=9223372036854775807&page=9223372036854775807", 200, nullptr },
};
// clang-format on

TEST_P(QueryRequests, AreRefusedNamingTheItemOrTaken)
{
    const QueryFound &c = GetParam();
    QueryWorld &world = QueryWorld::get();
    const Reply reply = world.send(queryItemsAdmin, "GET", world.filled(c.path));
    if (c.status) {
        EXPECT_EQ(reply.status, c.status) << reply.body.substr(0, 300);
    } else {
        EXPECT_NE(reply.status, 400) << reply.body.substr(0, 300);
    }
    if (c.item) {
        EXPECT_NE(reply.message().find("\"" + std::string(c.item) + "\""), std::string::npos)
            << reply.message();
    }
}

INSTANTIATE_TEST_SUITE_P(Found, QueryRequests, testing::ValuesIn(queryFound),
    [](const testing::TestParamInfo<QueryFound> &info) { return "Row" + std::to_string(info.index); });

} // namespace
} // namespace localserver::test
