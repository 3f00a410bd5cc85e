/*
 * Sends requests to the local server as a signed-in Northwind user and checks the short lists
 * behind selection fields, the filtered searches and the change log. The tests go through the
 * RecordTest helpers: seed and send write records, get reads them, and values pulls one column out
 * of the rows in the order served, so a comparison with Names checks order as well as content.
 * Passing true to get or seed switches to the other company, Blue Canyon, which is how the tests
 * show that the two companies' data stay apart. The expected names and counts rest on the demo
 * records, so a change to those records can break them.
 */
#include "RecordTest.h"

#include <map>

namespace localserver::test {
namespace {

using Names = std::vector<std::string>;

class PickLists : public RecordTest
{
};

TEST_F(PickLists, GroupsComeAsIdAndNameByNamePerCompany)
{
    // One group path with the names expected for each company, in the order the service must
    // return them.
    struct Case
    {
        const char *path;
        Names northwind;
        Names blueCanyon;
    };
    const Case cases[] = {
        { "drivers/groups", { "Local", "Over the road", "Regional" }, { "Desert runs" } },
        { "trucks/groups", { "Dry vans", "Reefers" }, { "Flatbeds" } },
        { "order-groups/extra-list", { "Grain", "Retail" }, { "Copper" } },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.path);
        const Reply north = get(c.path);
        ASSERT_EQ(north.status, 200) << north.body;
        ASSERT_TRUE(north.json.is_array());
        EXPECT_EQ(values(north.json, "name"), c.northwind);
        for (const auto &row : north.json) {
            // Exactly two fields: a further column in the answer fails here even when id and name
            // are right.
            EXPECT_EQ(row.size(), 2u) << row.dump();
            EXPECT_TRUE(row["id"].is_number_integer());
        }
        EXPECT_EQ(values(get(c.path, {}, true).json, "name"), c.blueCanyon);
    }
    // The group paths leave the records of their owners alone.
    EXPECT_EQ(get("drivers/list/search", { { "fields", "lastName" } }).json.size(),
        get("drivers/list", { { "fields", "id" }, { "limit", "0" } }).json["items"].size());
    // A group list has no single-record path beneath it, so an id after it must not be found.
    EXPECT_EQ(get("drivers/groups/5").status, 404);
    const Reply colours = get("order-groups/list/search", { { "fields", "name,color" } });
    // The colours follow the order of the group names, not their own: "#f9a825" comes before
    // "#8e24aa" because Grain precedes Retail.
    EXPECT_EQ(values(colours.json, "color"), (Names { "#f9a825", "#8e24aa" })); // Grain, Retail
}

TEST_F(PickLists, DemoCardsAndTranspondersOnTrucksNameTruckRecords)
{
    const Reply trucks = get("trucks/list/search", { { "fields", "id,unitNumber" } });
    ASSERT_EQ(trucks.status, 200) << trucks.body;
    // Unit numbers by truck id, to resolve the truckId that a card or transponder holds.
    std::map<std::int64_t, std::string> unitOf;
    for (const auto &row : trucks.json)
        unitOf[row["id"].get<std::int64_t>()] = row["unitNumber"].get<std::string>();
    for (const char *path : { "fuel-cards/list/search", "transponders/list/search" }) {
        SCOPED_TRACE(path);
        const Reply held = get(path,
            { { "fields", "id,truckId" }, { "search", R"({"truckId": {"$notnull": true}})" },
                { "sort", "truckId||ASC" } });
        ASSERT_EQ(held.status, 200) << held.body;
        // Also guards units.front() below, which is undefined on an empty vector.
        ASSERT_FALSE(held.json.empty());
        Names units;
        for (const auto &row : held.json) {
            // Looked up with find, since operator[] would insert an empty unit number and hide a
            // truckId that matches no truck.
            const auto truck = unitOf.find(row["truckId"].get<std::int64_t>());
            ASSERT_NE(truck, unitOf.end()) << row.dump();
            units.push_back(truck->second);
        }
        // The rows are sorted by truckId, so the first is the held truck with the lowest id.
        EXPECT_EQ(units.front(), "101");
    }
}

TEST_F(PickLists, ChangesOfSignedInUsersAreLogged)
{
    const Reply created = send("POST", "fuel-cards", { { "cardNumber", "LOG-1" } });
    ASSERT_EQ(created.status, 201) << created.body;
    // The id outlives the record: the log is searched by it after the card is deleted.
    const std::int64_t id = created.json["id"];
    ASSERT_EQ(send("PUT", "fuel-cards/" + std::to_string(id), { { "rfid", "R-9" } }).status, 200);
    ASSERT_EQ(send("DELETE", "fuel-cards/" + std::to_string(id)).status, 200);
    // Bulk writes are logged one by one; the other company's log stays apart.
    seed("driver-groups", { { { "name", "Night shift" } } }, true);

    const Reply log = get("changes-logs/list/search",
        { { "fields", "TableName,RecordID,Action,UserID,Email,CreatedAt" },
            { "search", R"({"RecordID": {"$eq": )" + std::to_string(id) + "}}" }, { "sort", "id||ASC" } });
    ASSERT_EQ(log.status, 200) << log.body;
    const auto entries = log.json;
    // The search names the record id but no table, so an entry of another table with the same id
    // would be counted here too.
    ASSERT_EQ(entries.size(), 3u) << entries.dump();
    EXPECT_EQ(values(entries, "Action"), (Names { "I", "U", "D" }));
    for (const auto &entry : entries) {
        EXPECT_EQ(entry["TableName"], "fuel_cards");
        EXPECT_EQ(entry["UserID"], admin.userId);
        EXPECT_EQ(entry["Email"], "admin@northwind.example.com");
        // The type is tested first because get<std::string>() throws on a null value.
        EXPECT_TRUE(entry["CreatedAt"].is_string() && !entry["CreatedAt"].get<std::string>().empty());
    }
    // Read by Blue Canyon's owner: its dispatcher holds no Changes Log right.
    const Reply blueLog = client().get("changes-logs/list/search?fields=TableName,Email",
        TestClient::bearer(client().signIn("owner@example.com", "bluecanyon")));
    // Exactly one entry: the group seeded above, and none of the fuel card's three.
    EXPECT_EQ(values(blueLog.json, "TableName"), (Names { "driver_groups" }));
    EXPECT_EQ(values(blueLog.json, "Email"), (Names { "dispatch@bluecanyon.example.com" }));
}

TEST_F(PickLists, ChangeLogTablesAndUsersAreDistinctAndSorted)
{
    seed("customers", { { { "name", "Logged One" } }, { { "name", "Logged Two" } } });
    const Reply tables = get("changes-logs/tables");
    ASSERT_EQ(tables.status, 200) << tables.body;
    // Two customers were created but the table appears once. This test writes only customers, so
    // the other three names come from entries already in the log.
    EXPECT_EQ(values(tables.json, "TableName"), (Names { "customers", "drivers", "fuel_cards", "orders" }));
    EXPECT_EQ(tables.json[0].size(), 1u);

    const Reply users = get("changes-logs/users");
    ASSERT_EQ(users.status, 200) << users.body;
    ASSERT_EQ(users.json.size(), 2u) << users.body;
    // The user without an address comes first, with an empty one.
    EXPECT_EQ(users.json[0]["UserID"], 42);
    EXPECT_EQ(users.json[0]["Email"], "");
    EXPECT_EQ(users.json[1]["UserID"], admin.userId);
    EXPECT_EQ(users.json[1]["Email"], "admin@northwind.example.com");

    // Blue Canyon's, read by a user of it who may read its change log.
    const Credentials blueOwner = client().signIn("owner@example.com", "bluecanyon");
    // An empty array, not null or an error, and none of Northwind's tables.
    EXPECT_EQ(client().get("changes-logs/tables", TestClient::bearer(blueOwner)).json, nlohmann::json::array());
}

TEST_F(PickLists, FuelCardsTranspondersAndCustomersServeTheSearchedFields)
{
    const Reply free = get("fuel-cards/list/search",
        { { "fields", "id,cardNumber,rfid" },
            { "search",
                R"({"$and": [{"active": {"$eq": true}}, {"$or": [{"truckId": {"$isnull": true}}]},)"
                R"( {"$or": [{"driverId": {"$isnull": true}}]}]})" } });
    ASSERT_EQ(free.status, 200) << free.body;
    // All three conditions must hold, so 12 - 4 - 3 - 1 = 4 cards remain.
    EXPECT_EQ(free.json.size(), 4u); // a dozen: four on trucks, three on drivers, one inactive
    const Reply truck = get(
        "trucks/list/search", { { "fields", "id" }, { "search", R"({"unitNumber": {"$eq": "102"}})" } });
    ASSERT_EQ(truck.json.size(), 1u) << truck.body;
    const std::string truckId = std::to_string(truck.json[0]["id"].get<std::int64_t>());
    // The truck id is sent as a quoted string although the records give it as a number; the filter
    // has to match it all the same.
    const Reply onTruck = get("fuel-cards/list/search",
        { { "fields", "id,cardNumber" },
            { "search",
                R"({"$or": [{"truckId": {"$isnull": true}}, {"truckId": {"$eq": ")" + truckId
                    + R"("}}]})" } });
    // Of the dozen cards, 12 - 4 = 8 are on no truck, and the one on truck 102 makes 9. Inactive
    // cards and those held by drivers count here, as nothing excludes them.
    EXPECT_EQ(onTruck.json.size(), 9u);
    EXPECT_EQ(get("transponders/list/search", { { "fields", "id,transponderNumber" } }).json.size(), 4u);

    const Reply customers = get("customers/list/search",
        { { "fields", "id,companyName,name" }, { "search", R"({"email": {"$notnull": true}})" } });
    ASSERT_EQ(customers.status, 200) << customers.body;
    // No sort is requested, yet the rows are expected in alphabetical order.
    EXPECT_EQ(values(customers.json, "companyName"),
        (Names { "Lone Star Steel Inc.", "O'Brien Hauling LLC", "Prairie Grain Co-op" }));

    // A condition on an empty or unknown column is refused.
    for (const char *search :
        { R"({"$or": [{"": {"$isnull": true}}]})", R"({"noSuchColumn": {"$isnull": true}})" }) {
        SCOPED_TRACE(search);
        const Reply bad = get("fuel-cards/list/search", { { "fields", "id" }, { "search", search } });
        EXPECT_EQ(bad.status, 400);
        EXPECT_FALSE(bad.message().empty());
    }
}

} // namespace
} // namespace localserver::test
