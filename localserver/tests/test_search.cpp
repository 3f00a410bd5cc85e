/*
 * Sends texts to main/search and checks the rows that come back, each with an id, an entity name,
 * a table name and a shown text. The search helper checks for a 200 and hands over the rows; the
 * calls made for another company or without a sign-in look at the reply directly.
 */
#include "RecordTest.h"

namespace localserver::test {
namespace {

using MainSearch = RecordTest;

// EXPECT lets the body be returned even after a wrong status, so the caller's own checks still
// report.
nlohmann::json search(MainSearch &, const Reply &reply)
{
    EXPECT_EQ(reply.status, 200) << reply.body;
    return reply.json;
}

TEST_F(MainSearch, FindsEveryKindByItsText)
{
    // The name holds both characters that SQL LIKE treats as wildcards, for the "50%_" case below.
    seed("customers", { { { "name", "Zephyr 50%_Off Foods" } } });
    struct Case
    {
        std::string text;
        std::string entity;
        std::string table;
        std::string shown;
    };
    const Case cases[] = {
        { "nw-1017", "Order", "orders", "HF-9012" }, // any case; shown by its load number
        { "OB-44120", "Order", "orders", "OB-44120" }, // NW-1001's load number
        { "organic", "Customer", "customers", "100% Organic Farms" },
        { "cross-dock", "Location", "locations", "Chicago Cross-Dock" },
        { "maria lo", "Driver", "drivers", "Maria Lopez" }, // the full name
        { "107", "Truck", "trucks", "107" }, { "5303", "Trailer", "trailers", "5303" },
        { "50%_", "Customer", "customers", "Zephyr 50%_Off Foods" }, // wildcards as themselves
    };
    for (const Case &c : cases) {
        const auto rows = search(*this, get("main/search", { { "s", c.text } }));
        // One matching row is enough: further hits are allowed, since a short number such as "107"
        // may occur in other records too.
        bool found = false;
        for (const auto &row : rows) {
            EXPECT_TRUE(row["id"].is_number_integer()) << row;
            if (row["entityName"] == c.entity && row["tableName"] == c.table && row["text"] == c.shown)
                found = true;
        }
        EXPECT_TRUE(found) << c.text << ": " << rows;
    }
    // "%" alone matches only texts holding it.
    for (const auto &row : search(*this, get("main/search", { { "s", "%" } })))
        EXPECT_NE(row["text"].get<std::string>().find('%'), std::string::npos) << row;
}

TEST_F(MainSearch, ANumberFindsRecordsByIdAndAnswersAtMostTwenty)
{
    const auto rows = search(*this, get("main/search", { { "s", "10" } }));
    // Exactly 20 means that at least that many records match and the answer is cut there.
    EXPECT_EQ(rows.size(), 20u);
    const auto byId = search(*this, get("main/search", { { "s", "3" } }));
    bool driverThree = false;
    for (const auto &row : byId)
        driverThree = driverThree || (row["tableName"] == "drivers" && row["id"] == 3);
    EXPECT_TRUE(driverThree) << byId; // Aisha Khan: no "3" in her name
}

TEST_F(MainSearch, EmptyTextFindsNothingAndCompaniesStayApart)
{
    // An empty text and a missing parameter both answer an empty array with 200, not an error and
    // not everything.
    EXPECT_EQ(search(*this, get("main/search", { { "s", "" } })), nlohmann::json::array());
    EXPECT_EQ(search(*this, get("main/search")), nlohmann::json::array());
    EXPECT_EQ(search(*this, get("main/search", { { "s", "Mesa Copper" } })), nlohmann::json::array());
    const Reply blueReply = get("main/search", { { "s", "Mesa Copper" } }, true);
    // The customer must be found from its own company, or the empty answer above would prove
    // nothing.
    ASSERT_EQ(blueReply.json.size(), 1u) << blueReply.body;
    EXPECT_EQ(blueReply.json[0]["entityName"], "Customer");
    EXPECT_EQ(client().get("main/search?s=x").status, 401);
}

} // namespace
} // namespace localserver::test
