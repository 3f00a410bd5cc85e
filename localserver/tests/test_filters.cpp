/*
 * Checks the search language of the list routes from both sides, through HTTP requests. One table
 * pairs a JSON filter with the order numbers it must return among five seeded orders; the other
 * pairs a query with a part of the message that must refuse it. Each row runs as a test of its
 * own, so a new operator or refusal usually needs just a new row. The seeded values and the
 * expected lists depend on each other and have to be changed together.
 */
#include "RecordTest.h"

#include "util/TimeZone.h"

#include <algorithm>
#include <ctime>

namespace localserver::test {
namespace {

struct FilterCase
{
    // Becomes the last part of the test's name, so it must be unique in the table and made of
    // letters, digits or underscores.
    const char *name;
    const char *filter;
    // In ascending order, as the answer is sorted by order number and compared element by element.
    std::vector<std::string> orders;
};


class Filters : public RecordTest, public ::testing::WithParamInterface<FilterCase>
{
protected:
    void SetUp() override
    {
        RecordTest::SetUp();
        // The names tell a literal character from a wildcard: if "_" matched any character,
        // "Under_" would find "UnderXScore" as well as "Under_Score Inc", and an unescaped "%"
        // would find all five.
        const auto customers = seed("customers",
            { { { "name", "O'Brien Hauling" }, { "state", "IL" } },
                { { "name", "100% Freight" }, { "state", "TX" } },
                { { "name", "Under_Score Inc" }, { "state", "TX" } },
                { { "name", "Acme Logistics" }, { "state", "CA" } },
                { { "name", "UnderXScore" }, { "state", "NV" } } });
        // Stops before the indexes 0 to 4 below are used on a shorter list.
        ASSERT_EQ(customers.size(), 5u);
        // Fields left out are test data too: F-3 has no notes and F-5 no pickup date. F-1 is
        // booked at 20:00 at -06:00, which is already 02:00 on March 2 in UTC, so finding it under
        // March 1 proves that the company's zone is used. F-4 is picked up on the client's current
        // day, which must lie after the fixed days in March 2026 for the date cases to hold.
        storeAsService("orders",
            { { { "orderNumber", "F-1" }, { "customerId", customers[0] }, { "status", "Delivered" },
                  { "rate", 1200 }, { "pickupDate", "2026-03-01" },
                  { "bookedAt", "2026-03-01T20:00:00-06:00" }, { "notes", "Fragile; 100% insured" } },
                { { "orderNumber", "F-2" }, { "customerId", customers[1] }, { "status", "Dispatched" },
                    { "rate", 800 }, { "pickupDate", "2026-03-02" },
                    { "bookedAt", "2026-03-02T08:00:00-06:00" }, { "late", true }, { "notes", "Dock_5" } },
                { { "orderNumber", "F-3" }, { "customerId", customers[2] }, { "status", "Booked" },
                    { "rate", 5000 }, { "pickupDate", "2026-03-03" } },
                { { "orderNumber", "F-4" }, { "customerId", customers[3] }, { "status", "Delivered" },
                    { "rate", 300.5 }, { "pickupDate", client().day() }, { "notes", "DockX5" } },
                { { "orderNumber", "F-5" }, { "customerId", customers[4] }, { "status", "Canceled" },
                    { "rate", 0 }, { "notes", "Percent" } } });
    }

    // The order numbers a filter returns, among the orders seeded here.
    std::vector<std::string> matching(const nlohmann::json &filter, Reply *reply = nullptr)
    {
        // The prefix condition keeps out orders that were not seeded here; without it, filters
        // such as "not equal" could return those too.
        const nlohmann::json search
            = { { "$and", { filter, { { "orderNumber", { { "$starts", "F-" } } } } } } };
        const Reply r = get("orders/list",
            { { "fields", "orderNumber" }, { "sort", "orderNumber||ASC" }, { "search", search.dump() } });
        if (reply)
            *reply = r;
        // A refused filter yields one element such as "status 400", so it shows up as a mismatch
        // and cannot pass for an empty result.
        return r.status == 200 ? values(r.json["items"], "orderNumber")
                               : std::vector<std::string> { "status " + std::to_string(r.status) };
    }
};

TEST_P(Filters, ReturnTheRowsTheyDescribe)
{
    const FilterCase &c = GetParam();
    EXPECT_EQ(matching(nlohmann::json::parse(c.filter)), c.orders) << c.filter;
}

// Missing values follow two rules. Text comparisons that exclude keep them: notes not equal to
// "Dock_5" still returns F-3, which a plain SQL "<>" would drop. Date comparisons leave them out:
// a pickup date other than March 2 does not return F-5. A date operator also ignores a time in its
// value, so "2026-03-01T12:00:00" counts as March 1. In an "$in" list the unquoted word NULL finds
// the missing value, and a doubled apostrophe stands for one.
const FilterCase test_filtersCases[] = {
    { "EqualText", R"x({"status": {"$eq": "Delivered"}})x", { "F-1", "F-4" } },
    { "EqualTextIgnoresCase", R"x({"status": {"$eq": "DELIVERED"}})x", { "F-1", "F-4" } },
    { "EqualThroughRelationIgnoresCase", R"x({"customer.name": {"$eq": "o'brien hauling"}})x", { "F-1" } },
    { "NotEqualIgnoresCase", R"x({"status": {"$ne": "delivered"}})x", { "F-2", "F-3", "F-5" } },
    { "EqualNumber", R"x({"rate": {"$eq": 800}})x", { "F-2" } },
    { "EqualNull", R"x({"notes": {"$eq": null}})x", { "F-3" } },
    { "EqualBool", R"x({"late": {"$eq": true}})x", { "F-2" } },
    { "NotEqual", R"x({"status": {"$ne": "Delivered"}})x", { "F-2", "F-3", "F-5" } },
    { "NotEqualKeepsEmpty", R"x({"notes": {"$ne": "Dock_5"}})x", { "F-1", "F-3", "F-4", "F-5" } },
    { "Greater", R"x({"rate": {"$gt": 800}})x", { "F-1", "F-3" } },
    { "Lower", R"x({"rate": {"$lt": 800}})x", { "F-4", "F-5" } },
    { "GreaterOrEqual", R"x({"rate": {"$gte": 800}})x", { "F-1", "F-2", "F-3" } },
    { "LowerOrEqual", R"x({"rate": {"$lte": 300.5}})x", { "F-4", "F-5" } },
    { "TwoOperatorsOnOneColumn", R"x({"rate": {"$gte": 300, "$lte": 1200}})x", { "F-1", "F-2", "F-4" } },
    { "StartsIgnoresCase", R"x({"status": {"$starts": "dis"}})x", { "F-2" } },
    { "Ends", R"x({"status": {"$ends": "red"}})x", { "F-1", "F-4" } },
    { "ContainsApostropheThroughRelation", R"x({"customer.name": {"$cont": "O'Brien"}})x", { "F-1" } },
    { "ExcludesThroughRelation", R"x({"customer.name": {"$excl": "under"}})x", { "F-1", "F-2", "F-4" } },
    { "NotEqualThroughRelation", R"x({"customer.name": {"$ne": "Acme Logistics"}})x",
        { "F-1", "F-2", "F-3", "F-5" } },
    { "PercentIsLiteral", R"x({"customer.name": {"$cont": "%"}})x", { "F-2" } },
    { "UnderscoreIsLiteral", R"x({"notes": {"$cont": "Dock_5"}})x", { "F-2" } },
    { "UnderscoreInStarts", R"x({"customer.name": {"$starts": "Under_"}})x", { "F-3" } },
    { "Excludes", R"x({"notes": {"$excl": "dock"}})x", { "F-1", "F-3", "F-5" } },
    { "InQuotedTexts", R"x({"status": {"$in": [["'Delivered'", "'Booked'"]]}})x", { "F-1", "F-3", "F-4" } },
    { "InCommaText", R"x({"rate": {"$in": ["800,5000"]}})x", { "F-2", "F-3" } },
    { "InWithNull", R"x({"notes": {"$in": [["NULL", "'Percent'"]]}})x", { "F-3", "F-5" } },
    { "InDoubledQuote", R"x({"customer.name": {"$in": [["'O''Brien Hauling'"]]}})x", { "F-1" } },
    { "NotIn", R"x({"status": {"$notin": [["'Delivered'", "'Canceled'"]]}})x", { "F-2", "F-3" } },
    { "IsNull", R"x({"pickupDate": {"$isnull": true}})x", { "F-5" } },
    { "NotNull", R"x({"bookedAt": {"$notnull": true}})x", { "F-1", "F-2" } },
    { "ContainsFrom", R"x({"notes": {"$containsfrom": [["'fragile'", "'Percent'"]]}})x", { "F-1", "F-5" } },
    { "EqualDate", R"x({"pickupDate": {"$eqD": "2026-03-02"}})x", { "F-2" } },
    { "EqualDateOfDateTimeInCompanyZone", R"x({"bookedAt": {"$eqD": "2026-03-01"}})x", { "F-1" } },
    { "NotEqualDate", R"x({"pickupDate": {"$neD": "2026-03-02"}})x", { "F-1", "F-3", "F-4" } },
    { "GreaterDate", R"x({"pickupDate": {"$gtD": "2026-03-02"}})x", { "F-3", "F-4" } },
    { "LowerDate", R"x({"pickupDate": {"$ltD": "2026-03-02"}})x", { "F-1" } },
    { "GreaterOrEqualDate", R"x({"pickupDate": {"$gteD": "2026-03-03"}})x", { "F-3", "F-4" } },
    { "LowerOrEqualDate", R"x({"pickupDate": {"$lteD": "2026-03-01T12:00:00"}})x", { "F-1" } },
    { "DateCastColumn", R"x({"DATE(bookedAt)": {"$eq": "2026-03-02"}})x", { "F-2" } },
    { "TodayOnServer", R"x({"pickupDate": {"$eqSD": "now()"}})x", { "F-4" } },
    { "BeforeTodayOnServer", R"x({"pickupDate": {"$ltSD": "NOW()"}})x", { "F-1", "F-2", "F-3" } },
    { "NotTodayOnServer", R"x({"pickupDate": {"$neSD": "now()"}})x", { "F-1", "F-2", "F-3" } },
    { "TodayOrLaterOnServer", R"x({"pickupDate": {"$gteSD": "now()"}})x", { "F-4" } },
    { "And", R"x({"$and": [{"status": {"$eq": "Delivered"}}, {"rate": {"$gt": 1000}}]})x", { "F-1" } },
    { "Or", R"x({"$or": [{"late": {"$eq": true}}, {"rate": {"$gte": 5000}}]})x", { "F-2", "F-3" } },
    { "NestedGroups",
        R"x({"$or": [{"$and": [{"status": {"$eq": "Delivered"}}, {"rate": {"$lt": 1000}}]}, {"customer.name": {"$starts": "under"}}]})x",
        { "F-3", "F-4", "F-5" } },
    { "NoDataForm", R"x({"$or": [{"notes": {"$isnull": true}}, {"notes": {"$eq": ""}}]})x", { "F-3" } },
};

INSTANTIATE_TEST_SUITE_P(Operators, Filters, ::testing::ValuesIn(test_filtersCases),
    [](const auto &info) { return std::string(info.param.name); });

struct RefusedCase
{
    const char *name;
    httplib::Params query;
    // Searched for anywhere in the message, so an empty text would match every answer.
    const char *message; // a part of the answer's message
};

// Seeds no rows of its own, since the test compares the customer list only with itself.
class RefusedQueries : public RecordTest, public ::testing::WithParamInterface<RefusedCase>
{
};

// SQL carried in a filter, a field, a sort key or idName never reaches SQLite:
// each is refused, and the table is unchanged afterwards.
TEST_P(RefusedQueries, AnswerBadRequestAndChangeNothing)
{
    const auto before = get("customers/list", { { "fields", "id,name" } });
    // Without this stop, two failed reads with equal bodies could pass as an unchanged table.
    ASSERT_EQ(before.status, 200);
    const Reply reply = get("customers/list", GetParam().query);
    EXPECT_EQ(reply.status, 400) << reply.body;
    EXPECT_NE(reply.message().find(GetParam().message), std::string::npos) << reply.body;
    const auto after = get("customers/list", { { "fields", "id,name" } });
    EXPECT_EQ(after.json, before.json);
    // Two of the cases carry a DROP of the orders table, which the customer comparison would not
    // notice; this read would fail if the table were gone.
    EXPECT_EQ(get("orders/list", { { "limit", "1" } }).status, 200);
}

// The cases cover each place where a query names something: operator, filter column, field list,
// sort key and idName. "tenant_id" gets the same "Unknown field" as a made-up name, so the answer
// does not reveal that it is kept by the server.
const RefusedCase refused[] = {
    { "InSql",
        { { "search", R"x({"id": {"$insql": "SELECT id FROM rec_customers; DROP TABLE rec_orders"}})x" } },
        "$insql" },
    { "NotInSql", { { "search", R"x({"id": {"$notinsql": "SELECT 1"}})x" } }, "$notinsql" },
    { "SqlReplace", { { "search", R"x({"name": {"$sqlreplace": ["1=1) OR (1=1"]}})x" } }, "$sqlreplace" },
    { "SqlAsFilterColumn", { { "search", R"x({"name) OR 1=1 --": {"$eq": "x"}})x" } }, "Unknown field" },
    { "SqlAsField", { { "fields", "id,(SELECT group_concat(password_hash) FROM users)x" } },
        "Unknown field" },
    { "SqlAsSortKey", { { "sort", "name; DROP TABLE rec_orders||ASC" } }, "Unknown field" },
    { "SqlAsIdName", { { "idName", "id FROM users --" } }, "Unknown field" },
    { "ServerKeptField", { { "fields", "tenant_id" } }, "Unknown field" },
    { "UnknownOperator", { { "search", R"x({"name": {"$regex": ".*"}})x" } }, "Unknown filter operator" },
    { "FilterNotJson", { { "search", "{name:" } }, "JSON filter" },
    { "BadSortDirection", { { "sort", "name||SIDEWAYS" } }, "ASC or" },
    { "BadDate", { { "search", R"x({"name": {"$eqD": "yesterday"}})x" } }, "date" },
};

INSTANTIATE_TEST_SUITE_P(Sql, RefusedQueries, ::testing::ValuesIn(refused),
    [](const auto &info) { return std::string(info.param.name); });

} // namespace
} // namespace localserver::test
