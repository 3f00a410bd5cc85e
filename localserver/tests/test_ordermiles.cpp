#include "RecordTest.h"

#include <cmath>
#include <set>

// An order's miles as every screen reads them: giving it a truck keeps its
// road miles and plans the empty run from the start point, a demo load's
// truck starts where it stood and its empty miles are its empty moves', and
// the miles by state add up to the order's miles over every state the route
// crosses.

namespace localserver::test {

class OrderMilesTest : public RecordTest
{
protected:
    // The record id of the demo order with this number ("0" when there is none).
    std::string orderId(const std::string &number)
    {
        const Reply r = get("orders/list",
            { { "fields", "id" },
                { "search", nlohmann::json { { "orderNumber", { { "$eq", number } } } }.dump() } });
        const nlohmann::json items = r.json.value("items", nlohmann::json::array());
        return items.size() == 1 ? std::to_string(items[0]["id"].get<std::int64_t>()) : "0";
    }
};

namespace {

double numberOf(const nlohmann::json &record, const char *name)
{
    const auto it = record.find(name);
    return it != record.end() && it->is_number() ? it->get<double>() : 0;
}

} // namespace

TEST_F(OrderMilesTest, ATruckKeepsTheOrdersMilesAndStartsFromItsStartPoint)
{
    // Demo: NW-1002 (Omaha Cold Storage to the Chicago Cross-Dock),
    // Unassigned; truck 106 without a driver.
    const std::string id = orderId("NW-1002");
    const std::string order = "orders/" + id;
    const Reply before = get(order);
    ASSERT_EQ(before.status, 200) << before.body;
    ASSERT_EQ(before.json["status"], "Unassigned");
    const double loaded = numberOf(before.json, "loadedMiles");
    ASSERT_GT(loaded, 400);
    const auto trucks = get(
        "trucks/list", { { "fields", "id,unitNumber" }, { "search", R"({"unitNumber": {"$eq": "106"}})" } });
    ASSERT_EQ(trucks.json["items"].size(), 1u) << trucks.body;
    const auto truck = trucks.json["items"][0]["id"].get<std::int64_t>();
    const auto places = get("locations/list",
        { { "fields", "id,name,city,state" }, { "search", R"({"name": {"$eq": "ACME Distribution"}})" } });
    ASSERT_EQ(places.json["items"].size(), 1u) << places.body;
    const nlohmann::json dallas = places.json["items"][0];

    const Reply connected = send("POST", "orders/connect?ids=" + id,
        { { "truckId", truck }, { "dispatched", false }, { "startPointLocationId", dallas["id"] },
            { "startPointDate", "2026-12-30T14:00:00Z" } });
    ASSERT_EQ(connected.status, 200) << connected.body;
    const nlohmann::json after = get(order).json;
    EXPECT_EQ(after["status"], "Assigned");
    EXPECT_DOUBLE_EQ(numberOf(after, "loadedMiles"), loaded);
    EXPECT_GT(numberOf(after, "emptyMiles"), 500); // Dallas to Omaha
    EXPECT_EQ(after["startPointLocationId"], dallas["id"]);
    EXPECT_EQ(after["startPointDate"], "2026-12-30T14:00:00.000Z");

    const auto moves = get(order + "/movements/list", { { "sort", "priority||ASC" } }).json["items"];
    ASSERT_EQ(moves.size(), 2u);
    EXPECT_EQ(moves[0]["status"], "Empty");
    EXPECT_EQ(moves[0]["locationId"], dallas["id"]);
    EXPECT_EQ(moves[0]["origin"], "Dallas, TX");
    EXPECT_EQ(moves[0]["destination"], "Omaha, NE");
    EXPECT_DOUBLE_EQ(numberOf(moves[0], "distance"), numberOf(after, "emptyMiles"));
    EXPECT_EQ(moves[1]["status"], "Loaded");
    EXPECT_EQ(moves[1]["origin"], "Omaha, NE");
    EXPECT_DOUBLE_EQ(numberOf(moves[1], "distance"), loaded);
}

TEST_F(OrderMilesTest, TheTruckStartsWhereItStoodAndItsEmptyMilesAreItsEmptyMoves)
{
    // Demo: truck 103 delivered NW-1016 at ACME Distribution in Dallas before
    // picking up NW-1009 in Chicago; truck 102 delivered NW-1005 in St. Louis
    // before NW-1003 at the Green Bay Mill. Neither order has an empty move:
    // the run from the start point is no mile of the order.
    struct Case
    {
        const char *order;
        const char *startPoint;
    };
    for (const Case &c :
        { Case { "NW-1009", "ACME Distribution" }, Case { "NW-1003", "St. Louis River Dock" } }) {
        SCOPED_TRACE(c.order);
        const std::string id = orderId(c.order);
        const nlohmann::json order = get("orders/" + id).json;
        const auto start = get("locations/" + std::to_string(order.value("startPointLocationId", 0)));
        ASSERT_EQ(start.status, 200) << start.body;
        EXPECT_EQ(start.json["name"], c.startPoint);
        double empty = 0;
        const Reply movements = get("orders/" + id + "/movements/list");
        for (const auto &m : movements.json["items"])
            if (m["status"] == "Empty")
                empty += numberOf(m, "distance");
        EXPECT_EQ(numberOf(order, "emptyMiles"), empty);
        EXPECT_NEAR(numberOf(order, "orderTotalMiles"), empty + numberOf(order, "loadedMiles"), 0.0005);
    }
}

TEST_F(OrderMilesTest, MilesByStateAddUpToTheOrdersMiles)
{
    // Demo: NW-1001 (Chicago to St. Louis: Illinois and Missouri), NW-1005
    // (Peoria to St. Louis), NW-1009 (Chicago, Peoria and Omaha; no empty
    // move) and NW-1004 (empty from Dallas to Houston, then back).
    struct Case
    {
        const char *order;
        std::set<std::string> states;
    };
    for (const Case &c : { Case { "NW-1001", { "IL", "MO" } }, Case { "NW-1005", { "IL", "MO" } },
             Case { "NW-1009", { "IL", "IA", "NE" } }, Case { "NW-1004", { "TX" } } }) {
        SCOPED_TRACE(c.order);
        const std::string id = orderId(c.order);
        const nlohmann::json order = get("orders/" + id).json;
        const double miles = numberOf(order, "loadedMiles") + numberOf(order, "emptyMiles");
        const Reply ifta = get("order-ifta/" + id + "/list");
        ASSERT_EQ(ifta.status, 200) << ifta.body;
        double sum = 0;
        std::set<std::string> states;
        for (const auto &row : ifta.json) {
            sum += numberOf(row, "distance");
            states.insert(row["state"].get<std::string>());
            EXPECT_GT(numberOf(row, "distance"), 0) << row;
        }
        EXPECT_NEAR(sum, miles, 0.0005) << ifta.body;
        for (const std::string &state : c.states)
            EXPECT_TRUE(states.count(state)) << state << ": " << ifta.body;
    }
}

// An order marked TONU before any truck set out for it (no movements, no
// destination named) was never driven: no loaded or empty miles, in the
// order and in the list the window shows, as the demo's own TONU NW-1022.
TEST_F(OrderMilesTest, ATonuWithoutLegsHasNoMiles)
{
    const std::string id = orderId("NW-1019");
    const std::string order = "orders/" + id;
    const Reply before = get(order);
    ASSERT_EQ(before.status, 200) << before.body;
    ASSERT_EQ(before.json["status"], "Unassigned");
    ASSERT_GT(numberOf(before.json, "loadedMiles"), 100);
    ASSERT_TRUE(get(order + "/movements/list").json["items"].empty());

    const Reply marked = send("POST", order + "/mark-tonu", nlohmann::json::object());
    ASSERT_EQ(marked.status, 200) << marked.body;
    const nlohmann::json after = get(order).json;
    EXPECT_EQ(after["status"], "TONU");
    EXPECT_DOUBLE_EQ(numberOf(after, "loadedMiles"), 0);
    EXPECT_DOUBLE_EQ(numberOf(after, "emptyMiles"), 0);
    const Reply listed = get("orders/list",
        { { "fields", "id,loadedMiles,emptyMiles" },
            { "search", nlohmann::json { { "id", { { "$eq", std::stoll(id) } } } }.dump() } });
    ASSERT_EQ(listed.json["items"].size(), 1u) << listed.body;
    EXPECT_DOUBLE_EQ(numberOf(listed.json["items"][0], "loadedMiles"), 0);
}

} // namespace localserver::test
