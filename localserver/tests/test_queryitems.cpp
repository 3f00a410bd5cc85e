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

#include <map>
#include <regex>
#include <set>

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
    const std::vector<Api::Route> &apiRoutes() const { return m_server->apiRoutes(); }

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

// Every read path of the table, with its ids as the first record of the
// path's kind (1 where none is named: the query is refused before any
// record is read) and each group of a pattern as one value.
std::vector<std::string> queryItemsReadPaths(QueryWorld &world)
{
    std::set<std::string> paths;
    for (const RecordDispatch::Entry &entry : world.table().entries())
        if (entry.shape.method == "GET")
            paths.insert(std::regex_replace(entry.shape.shape, std::regex(R"(:id|\*)"), "1"));
    for (const Api::Route &route : world.apiRoutes())
        if (route.method == "GET") {
            std::string path = std::regex_replace(route.path, std::regex(R"(\(\\d\+\)|\(\[0-9\]\+\))"), "1");
            path = std::regex_replace(path, std::regex(R"(\(\.\+\)|\(\[\^/\]\+\))"), "x");
            path = std::regex_replace(path, std::regex(R"(\(([^|)]+)[^)]*\))"), "$1");
            paths.insert(path);
        }
    return { paths.begin(), paths.end() };
}

// Values outside an item's domain, as a query spells them.
std::vector<std::string> queryItemsBad(const BodyDomain &d)
{
    using T = BodyDomain::Type;
    switch (d.type) {
    case T::Whole:
    case T::Number: {
        std::vector<std::string> bad = { "x", "1e400", "NaN", "-1e300" };
        if (d.min >= 0)
            bad.push_back("-1");
        if (d.type == T::Whole)
            bad.push_back("1.5");
        return bad;
    }
    case T::Choice:
        return { "maybe", "2" };
    case T::Date:
    case T::DateTime:
        return { "abc", "1850-01-01", "2999-01-01", "2027-02-29", "2027-01-04Tgarbage",
            "2027-01-04T24:00:00Z", "2027-01-04T23:61:00Z", "2027-01-04T10:00:00+15:00" };
    case T::Id:
        return { "abc", "-1", "1.5", "987654321" };
    default:
        ADD_FAILURE() << "no values outside this domain are known";
        return {};
    }
}

std::string queryItemsEncoded(const std::string &value)
{
    std::string out;
    for (const char c : value) {
        if (c == '+' || c == ':' || c == ' ') {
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
    const QueryShape &shape = queryDomains();
    std::size_t sent = 0;
    std::set<std::string> met;
    for (const std::string &path : queryItemsReadPaths(world))
        for (const QueryItem &item : shape.items) {
            if (!std::regex_match(path, item.paths))
                continue;
            met.insert(item.name);
            std::vector<std::string> outside = queryItemsBad(item.domain);
            if (item.domain.type == BodyDomain::Type::Id && !world.theirs(item.domain.kind).empty())
                outside.push_back(world.theirs(item.domain.kind));
            for (const std::string &bad : outside) {
                const Reply reply = world.send(
                    queryItemsAdmin, "GET", path + "?" + item.name + "=" + queryItemsEncoded(bad));
                ++sent;
                EXPECT_EQ(reply.status, 400)
                    << "GET " << path << "?" << item.name << "=" << bad << ": " << reply.body.substr(0, 200);
                EXPECT_NE(reply.message().find("\"" + item.name + "\""), std::string::npos)
                    << "GET " << path << "?" << item.name << "=" << bad << ": " << reply.message();
            }
        }
    // Each declared item is met on a path of the table.
    for (const QueryItem &item : shape.items)
        EXPECT_TRUE(met.count(item.name)) << item.name << " is declared for no read path";
    std::cout << "[ queries  ] " << sent << " requests\n";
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
