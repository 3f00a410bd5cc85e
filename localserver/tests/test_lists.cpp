/*
 * Exercises the list, record, bulk and counter requests against four customers that are stored
 * before each test of the Lists fixture. Their ids are kept in the order they were stored, and
 * tests pick them by that position; query narrows a list to them through the ending of their
 * email, so counts can be exact. Orders are added by the tests that need them. The last test sends
 * no request: it builds KindRegistry straight from descriptions and checks that a faulty one
 * throws.
 */
#include "RecordTest.h"

#include "records/KindRegistry.h"
#include "records/kinds/Kinds.h"

namespace localserver::test {
namespace {

class Lists : public RecordTest
{
protected:
    void SetUp() override
    {
        RecordTest::SetUp();
        // The names are out of alphabetical order, so a sorted answer cannot come from storage
        // order alone. Two states with two customers each serve the sorting and distinct tests,
        // and the third customer is inactive for the tooltip test.
        customers = seed("customers",
            { { { "name", "Delta Hauling" }, { "state", "TX" }, { "city", "Dallas" },
                  { "email", "d@lists.test" } },
                { { "name", "Alpha Freight" }, { "state", "IL" }, { "city", "Chicago" },
                    { "email", "a@lists.test" } },
                { { "name", "Charlie Cartage" }, { "state", "TX" }, { "city", "Austin" },
                    { "email", "c@lists.test" }, { "active", false } },
                { { "name", "Bravo Lines" }, { "state", "IL" }, { "city", "Peoria" },
                    { "email", "b@lists.test" } } });
        ASSERT_EQ(customers.size(), 4u);
    }

    // Params is a multimap, so this search is added beside one already present and does not
    // replace it. Tests with a search of their own pass their parameters without this helper.
    httplib::Params query(httplib::Params extra)
    {
        extra.emplace("search", R"({"email": {"$ends": "@lists.test"}})");
        return extra;
    }

    std::vector<std::int64_t> customers;
};

TEST_F(Lists, PagesWithLimitAndOneBasedPage)
{
    // Limit 0 means no limit, so one page holds every match.
    const Reply all
        = get("customers/list", query({ { "limit", "0" }, { "page", "1" }, { "sort", "name||ASC" } }));
    ASSERT_EQ(all.status, 200) << all.body;
    EXPECT_EQ(values(all.json["items"], "name"),
        (std::vector<std::string> { "Alpha Freight", "Bravo Lines", "Charlie Cartage", "Delta Hauling" }));
    EXPECT_EQ(all.json["total"], 4);

    // Page 2 with a limit of 3 skips (2 - 1) * 3 = 3 rows and leaves the fourth. The total still
    // counts all matches, not the rows of the page.
    const Reply second
        = get("customers/list", query({ { "limit", "3" }, { "page", "2" }, { "sort", "name||ASC" } }));
    EXPECT_EQ(values(second.json["items"], "name"), (std::vector<std::string> { "Delta Hauling" }));
    EXPECT_EQ(second.json["total"], 4);
    EXPECT_FALSE(second.json.contains("toolTips"));

    // The page the client sends before it knows a page: 0 reads as the first.
    const Reply zero = get("customers/list", query({ { "limit", "0" }, { "page", "0" } }));
    EXPECT_EQ(zero.json["items"].size(), 4u);
}

// A page far past the end is empty: its first row would lie beyond every row
// (and beyond what a 64-bit product of page and limit can hold), never an
// early page read again.
TEST_F(Lists, PagesPastTheEndAreEmpty)
{
    // With four rows, page 3 at limit 2 starts at row (3 - 1) * 2 = 4, counted from 0, just past
    // the last. Page 4611686018427387905 is 2^62 + 1, so its first row is 2^62 * 2 = 2^63, one
    // more than a signed 64-bit integer holds; wrapped round, it would turn negative and could
    // read the list from its start.
    for (const auto &[page, limit] :
        std::vector<std::pair<std::string, std::string>> { { "3", "2" }, { "9223372036854775807", "2" },
            { "4611686018427387905", "2" }, { "9223372036854775807", "9223372036854775807" } }) {
        const Reply reply
            = get("customers/list", query({ { "limit", limit }, { "page", page }, { "sort", "name||ASC" } }));
        ASSERT_EQ(reply.status, 200) << page << " " << limit << " " << reply.body;
        EXPECT_TRUE(reply.json["items"].empty()) << page << " " << limit << " " << reply.body;
        EXPECT_EQ(reply.json["total"], 4) << page << " " << limit;
    }
    const Reply last
        = get("customers/list", query({ { "limit", "2" }, { "page", "2" }, { "sort", "name||ASC" } }));
    EXPECT_EQ(values(last.json["items"], "name"),
        (std::vector<std::string> { "Charlie Cartage", "Delta Hauling" }));
}

TEST_F(Lists, SkipCountLeavesOutTheTotal)
{
    const Reply reply = get("customers/list", query({ { "limit", "2" }, { "skipCount", "true" } }));
    ASSERT_EQ(reply.status, 200);
    EXPECT_EQ(reply.json["items"].size(), 2u);
    EXPECT_FALSE(reply.json.contains("total"));
}

TEST_F(Lists, SortsOnTwoKeysWithIdBreakingTies)
{
    // TX comes ahead of IL by the descending first key. Within TX the third customer stored comes
    // before the first, so the name decides there and not the id.
    const Reply reply
        = get("customers/list", query({ { "fields", "name,state" }, { "sort", "state||DESC,name||ASC" } }));
    EXPECT_EQ(values(reply.json["items"], "name"),
        (std::vector<std::string> { "Charlie Cartage", "Delta Hauling", "Alpha Freight", "Bravo Lines" }));
}

TEST_F(Lists, DottedFieldsComeAsNestedObjectsInTheOrderAsked)
{
    storeAsService(
        "orders", { { { "orderNumber", "L-1" }, { "customerId", customers[1] }, { "rate", 100 } } });
    // Both customer fields gather in one object at the place of the first of them. The reply is
    // compared as text because nlohmann::json sorts object keys when parsing, which would hide
    // their order; the rate stored as 100 is written as 100.0.
    const Reply reply = get("orders/list",
        { { "fields", "orderNumber,customer.name,customer.city,rate" },
            { "search", R"({"orderNumber": {"$eq": "L-1"}})" } });
    ASSERT_EQ(reply.status, 200) << reply.body;
    ASSERT_EQ(reply.json["items"].size(), 1u);
    // The reply text keeps the order of the fields asked for.
    EXPECT_NE(
        reply.body.find(
            R"({"orderNumber":"L-1","customer":{"name":"Alpha Freight","city":"Chicago"},"rate":100.0})"),
        std::string::npos)
        << reply.body;
}

TEST_F(Lists, DistinctWithIdNameGivesOneRowPerValue)
{
    // Distinct collapses the four customers into their two states, and the total counts those
    // values and not the customers behind them.
    const Reply reply = get("customers/list",
        query(
            { { "fields", "state" }, { "idName", "state" }, { "distinct", "1" }, { "sort", "state||ASC" } }));
    ASSERT_EQ(reply.status, 200) << reply.body;
    EXPECT_EQ(values(reply.json["items"], "state"), (std::vector<std::string> { "IL", "TX" }));
    EXPECT_EQ(reply.json["total"], 2);

    // The search fields' marker asks the same through a field.
    const Reply search = get("customers/list/search", query({ { "fields", "DISTINCT(state),state" } }));
    ASSERT_TRUE(search.json.is_array()) << search.body;
    EXPECT_EQ(search.json.size(), 2u);
}

TEST_F(Lists, ToolTipsAndColorsNameRowsAndCells)
{
    // The index counts rows of this answer from 0, and rows with nothing to show get no entry.
    // columns stays empty when the whole row is marked rather than one cell.
    const Reply reply = get("customers/list",
        query({ { "fields", "name,active" }, { "sort", "name||ASC" }, { "showToolTipsAndColors", "true" } }));
    ASSERT_EQ(reply.status, 200);
    // Charlie Cartage, the inactive one, is the third row.
    EXPECT_EQ(reply.json["toolTips"],
        nlohmann::json::parse(R"([{"index":2,"toolTip":"Inactive customer","columns":{}}])"));
    EXPECT_EQ(reply.json["colors"], nlohmann::json::parse(R"([{"index":2,"color":"#9e9e9e","columns":{}}])"));

    // The first order is marked on its rate cell alone, so its row colour is an empty string. The
    // second is coloured as a row because it is late, though late is not among the fields asked
    // for.
    storeAsService("orders",
        { { { "orderNumber", "C-1" }, { "rate", 9000 } },
            { { "orderNumber", "C-2" }, { "rate", 10 }, { "late", true } } });
    const Reply orders = get("orders/list",
        { { "fields", "orderNumber,rate" }, { "sort", "orderNumber||ASC" },
            { "showToolTipsAndColors", "true" }, { "search", R"({"orderNumber": {"$starts": "C-"}})" } });
    EXPECT_EQ(orders.json["colors"],
        nlohmann::json::parse(
            R"([{"index":0,"color":"","columns":{"rate":"#4caf50"}},{"index":1,"color":"#ff9933","columns":{}}])"));
}

TEST_F(Lists, SearchAnswersAPlainArray)
{
    // The lower-case prefix must still find the capitalised name.
    const Reply reply = get("customers/list/search",
        { { "fields", "id,name" }, { "search", R"({"name": {"$starts": "bra"}})" }, { "limit", "20" },
            { "page", "1" } });
    ASSERT_EQ(reply.status, 200);
    ASSERT_TRUE(reply.json.is_array());
    EXPECT_EQ(reply.json.dump(),
        nlohmann::json::array({ { { "id", customers[3] }, { "name", "Bravo Lines" } } }).dump());
}

TEST_F(Lists, CountersAnswerOnlyTheTabsAsked)
{
    storeAsService("orders",
        { { { "orderNumber", "K-1" }, { "customerId", customers[0] } },
            { { "orderNumber", "K-2" }, { "customerId", customers[0] } } });
    const std::string path = "customers/" + std::to_string(customers[0]) + "/counters";
    const Reply one = get(path, { { "tabs", "orders" } });
    EXPECT_EQ(one.json.dump(), R"({"orders":2})");
    // A tab with no records answers 0 and is not left out. The dump lists keys alphabetically, so
    // files stands first although orders was asked for first.
    const Reply two = get(path, { { "tabs", "orders,files" } });
    EXPECT_EQ(two.json.dump(), R"({"files":0,"orders":2})");
    EXPECT_EQ(get(path, { { "tabs", "invoices" } }).status, 400);
}

TEST_F(Lists, BulkCreatesAndUpdatesInOneStepOrNotAtAll)
{
    // An item with an id changes that record, and one without an id creates a record. The answers
    // keep the order of the items, so bulk.json[1] is the new customer.
    const Reply bulk = send("POST", "customers/bulk?answer=records",
        { { { "id", customers[0] }, { "city", "Houston" } },
            { { "name", "Echo Express" }, { "email", "e@lists.test" } } });
    ASSERT_EQ(bulk.status, 200) << bulk.body;
    ASSERT_EQ(bulk.json.size(), 2u);
    EXPECT_EQ(bulk.json[0]["city"], "Houston");
    EXPECT_EQ(bulk.json[0]["name"], "Delta Hauling");
    EXPECT_GT(bulk.json[1]["id"].get<std::int64_t>(), customers[3]);

    // One bad item refuses the whole batch: the first item's change is not kept.
    const Reply bad = send("POST", "customers/bulk?answer=records",
        { { { "id", customers[1] }, { "city", "Springfield" } },
            { { "name", "Foxtrot" }, { "colour", "red" } } });
    EXPECT_EQ(bad.status, 400);
    EXPECT_NE(bad.message().find("Item 2"), std::string::npos) << bad.body;
    EXPECT_EQ(get("customers/" + std::to_string(customers[1])).json["city"], "Chicago");
}

TEST_F(Lists, RecordsReadWithRelationsAndUpdate)
{
    const auto ids
        = storeAsService("orders", { { { "orderNumber", "R-1" }, { "customerId", customers[1] } } });
    const std::string path = "orders/" + std::to_string(ids[0]);
    // The order's default relation is its customer.
    EXPECT_EQ(get(path).json["customer"]["name"], "Alpha Freight");
    // With mergeRelations false the relations asked for replace the default ones; with true they
    // are added to them. The order has no driver, yet the relation is answered as null and not
    // left out.
    const Reply only = get(path, { { "relations", R"({"driver": true})" }, { "mergeRelations", "false" } });
    EXPECT_FALSE(only.json.contains("customer"));
    EXPECT_TRUE(only.json["driver"].is_null());
    const Reply merged = get(path, { { "relations", R"({"driver": true})" }, { "mergeRelations", "true" } });
    EXPECT_TRUE(merged.json.contains("customer") && merged.json.contains("driver"));
    const Reply many
        = get("customers/" + std::to_string(customers[1]), { { "relations", R"({"orders": true})" } });
    EXPECT_EQ(values(many.json["orders"], "orderNumber"), (std::vector<std::string> { "R-1" }));

    // The status of an order moves through its operations; other fields update.
    const Reply put = send("PUT", path, { { "loadNumber", "LN-1" } });
    EXPECT_EQ(put.status, 200) << put.body;
    EXPECT_EQ(put.json["loadNumber"], "LN-1");
    EXPECT_EQ(put.json["orderNumber"], "R-1");
    EXPECT_EQ(send("PUT", path, { { "rate", "lots" } }).status, 400);
    // A reference to a missing customer is a bad request, 400, unlike a missing record in the path
    // itself, which answers 404.
    EXPECT_EQ(send("PUT", path, { { "customerId", 999999 } }).status, 400);
    // A customer with orders stays; once they are gone it can go.
    EXPECT_EQ(send("DELETE", "customers/" + std::to_string(customers[1])).status, 409);
    EXPECT_EQ(send("DELETE", path).status, 200);
    EXPECT_EQ(send("DELETE", "customers/" + std::to_string(customers[1])).status, 200);
    EXPECT_EQ(get(path).status, 404);
}

TEST_F(Lists, CompaniesSeeOnlyTheirOwnRecords)
{
    // The email matches the shared search, so only the separation of companies keeps this customer
    // out of the total of 4. The trailing true, here and in get, acts for the other company.
    const auto theirs
        = seed("customers", { { { "name", "Canyon Only" }, { "email", "x@lists.test" } } }, true);
    const Reply mine = get("customers/list", query({ { "fields", "name" } }));
    EXPECT_EQ(mine.json["total"], 4);
    const Reply other = get("customers/list", query({ { "fields", "name" } }), true);
    EXPECT_EQ(values(other.json["items"], "name"), (std::vector<std::string> { "Canyon Only" }));
    const std::string path = "customers/" + std::to_string(theirs[0]);
    // Another company's record answers 404, just like one that does not exist.
    EXPECT_EQ(get(path).status, 404);
    EXPECT_EQ(send("PUT", path, { { "name", "Taken" } }).status, 404);
    EXPECT_EQ(send("DELETE", path).status, 404);
    EXPECT_EQ(get(path + "/counters", { { "tabs", "orders" } }).status, 404);
    // Nor can an order of one company point at another's customer.
    const Reply foreign = send("POST", "orders", { { "customerId", theirs[0] } });
    EXPECT_EQ(foreign.status, 400) << foreign.body;
    // Read by its owner, the record still has its name, so neither the update nor the delete above
    // took effect.
    EXPECT_EQ(get(path, {}, true).json["name"], "Canyon Only");
}

TEST_F(Lists, NaturalKeysUpdateInsteadOfRepeating)
{
    const Reply first = send(
        "POST", "table-fields", { { "tableName", "trucks" }, { "fieldName", "Model" }, { "hidden", true } });
    ASSERT_EQ(first.status, 201) << first.body;
    EXPECT_EQ(first.json["required"], false);
    // tableName and fieldName together identify a record, so the second POST finds the first one.
    // It sends no hidden, and the value stored before stays true: the new fields are merged into
    // the record.
    const Reply again = send("POST", "table-fields",
        { { "tableName", "trucks" }, { "fieldName", "Model" }, { "required", true } });
    EXPECT_EQ(again.json["id"], first.json["id"]);
    EXPECT_EQ(again.json["hidden"], true);
    EXPECT_EQ(again.json["required"], true);
    const Reply list = get("table-fields/list",
        { { "fields", "id,tableName,fieldName,hidden,required" }, { "skipCount", "true" }, { "limit", "0" },
            { "page", "0" }, { "search", R"({"fieldName": {"$eq": "Model"}})" } });
    EXPECT_EQ(list.json["items"].size(), 1u);
}

TEST_F(Lists, UnknownPathsAndBodiesAreRefused)
{
    EXPECT_EQ(get("nothing-here/list").status, 404);
    // The tenant cannot be chosen through the body: tenant_id is refused with 400 and not silently
    // dropped.
    EXPECT_EQ(send("POST", "customers", { { "name", "Golf" }, { "tenant_id", "bluecanyon" } }).status, 400);
    EXPECT_EQ(send("POST", "customers", { { "state", "TX" } }).status, 400); // the name is required
    EXPECT_EQ(client().get("customers/list").status, 401);
}

} // namespace
} // namespace localserver::test

namespace localserver::test {
namespace {

struct BadKindCase
{
    const char *name;
    RecordKind kind;
};

// Mistakes in a description stop the server at start, never a request.
TEST(KindDescriptions, MistakesAreRefusedAtStart)
{
    RecordKind badPath;
    badPath.path = "Orders; DROP";
    RecordKind badField;
    badField.path = "things";
    badField.fields = { text("name\" TEXT); --") };
    RecordKind badRelation;
    badRelation.path = "things";
    badRelation.relations = { { "owner", "nobody", "ownerId" } };
    RecordKind dashed;
    dashed.path = "main-analytics";
    const BadKindCase cases[] = { { "path", badPath }, { "field", badField }, { "relation", badRelation },
        { "same table", dashed } };
    // Each round starts from a fresh list of the described kinds and adds one faulty kind, so a
    // throw cannot come from an earlier case.
    for (const BadKindCase &c : cases) {
        auto kinds = describedKinds();
        kinds.push_back(c.kind);
        // The braces matter: KindRegistry(kinds) as a statement would declare a variable called
        // kinds instead of building a registry from the list.
        EXPECT_THROW(KindRegistry { kinds }, std::logic_error) << c.name;
    }
    // The untouched descriptions must load, or the throws above would prove nothing about the
    // added kinds.
    EXPECT_NO_THROW(KindRegistry { describedKinds() });
}

} // namespace
} // namespace localserver::test
