/*
 * Stores movements under one order and checks what their read requests give back: the merged
 * record, the route points and the address list. The fixture builds three places, a truck and a
 * completed order with one stop at each place, and keeps their ids so that a test can compare the
 * JSON with them. A test then posts its own movements below `base` and reads them by the ids that
 * come back. The last test also reads an order the fixture does not store, so it depends on demo
 * data already being there.
 */
#include "RecordTest.h"

namespace localserver::test {
namespace {

// The stored route of a movement: its record with the order and truck
// merged in, its points in the structured and the flat form, and its stops.
class MovementWaypoints : public RecordTest
{
protected:
    void SetUp() override
    {
        RecordTest::SetUp();
        // The three places differ in what they leave out: the second has no address or zip, and
        // the third has no coordinates either, which the address list has to report as null.
        places = seed("locations",
            { { { "name", "Gary Yard" }, { "address", "1 Yard Rd" }, { "city", "Gary" }, { "state", "IN" },
                  { "zip", "46402" }, { "latitude", 41.58 }, { "longitude", -87.33 } },
                { { "name", "Toledo Dock" }, { "city", "Toledo" }, { "latitude", 41.6528 },
                    { "longitude", -83.5379 } },
                { { "name", "Akron Lot" }, { "city", "Akron" } } });
        truck = seed("trucks", { { { "unitNumber", "WP-1" }, { "mpG", 6.5 } } })[0];
        // The stops come while the order is open; it is then invoiced and
        // completed, as a Completed order takes no new stops.
        order = storeAsService("orders", { { { "orderNumber", "WP-1" }, { "status", "Delivered" } } })[0];
        // Needs the order's id, so it is built between storing the order and adding its stops.
        base = "orders/" + std::to_string(order);
        // Only the first stop is stored as Dispatched, so a list narrowed to dispatched stops has
        // one entry out of three.
        stops = seed(base + "/stops",
            { { { "priority", 1 }, { "locationId", places[0] }, { "status", "Dispatched" } },
                { { "priority", 2 }, { "locationId", places[1] } },
                { { "priority", 3 }, { "locationId", places[2] } } });
        // A failed ASSERT in SetUp makes GoogleTest skip the test body, so no test runs against an
        // order that was not invoiced and completed.
        ASSERT_EQ(send("POST", base + "/invoice", { { "date", "2026-03-06" } }).status, 200);
        ASSERT_EQ(send("POST", base + "/complete").status, 200);
    }

    // The two lists run in parallel: stops[i] lies at places[i] and has priority i + 1.
    std::vector<std::int64_t> places, stops;
    std::int64_t truck = 0, order = 0;
    std::string base;
};

TEST_F(MovementWaypoints, TheMovementWithItsOrderAndTruckMerged)
{
    const auto movement = storeAsService(base + "/movements",
        { { { "truckId", truck }, { "carrierId", nullptr }, { "distance", 12.5 },
            { "generalOrderId", 0 } } })[0];
    const std::string path = base + "/movements/" + std::to_string(movement);
    // The relations travel as JSON text inside one query parameter, hence the raw string.
    const Reply merged
        = get(path, { { "relations", R"({"order":true,"truck":true})" }, { "mergeRelations", "true" } });
    ASSERT_EQ(merged.status, 200) << merged.body;
    // The order was stored as Delivered; Completed comes from the last request of the set-up, so
    // the merge shows the order's current state.
    EXPECT_EQ(merged.json["order"]["status"], "Completed");
    EXPECT_EQ(merged.json["truck"]["mpG"], 6.5);
    // The posted movement names no orderId; the expected value is the order in the path it was
    // posted to.
    EXPECT_EQ(merged.json["orderId"], order);
    EXPECT_EQ(merged.json["distance"], 12.5);
    // For these two keys only their presence counts, not their value.
    EXPECT_TRUE(merged.json.contains("locked"));
    EXPECT_TRUE(merged.json.contains("generalOrderId"));
    // Without the order, the movement's form reads it as before.
    const Reply form
        = get(path, { { "relations", R"({"driverGroups":true})" }, { "mergeRelations", "true" } });
    EXPECT_EQ(form.status, 200) << form.body;
    EXPECT_TRUE(form.json.contains("driverGroups"));
    EXPECT_FALSE(form.json.contains("order"));
    // Without merging the movement's own read answers.
    EXPECT_FALSE(get(path).json.contains("order"));
}

// The locked half of the answer comes from the stored routeLocked, the editable half from the
// route that save-miles files under the movement's id.
TEST_F(MovementWaypoints, StructuredRoutesWithTheSavedOneComingBack)
{
    const auto movement = storeAsService(base + "/movements",
        { { { "routeLocked",
            { { { "latitude", 41.58 }, { "longitude", -87.33 }, { "waypoint", true } },
                { { "latitude", 41.6528 }, { "longitude", -83.5379 }, { "waypoint", true },
                    { "distance", 210.0 }, { "tollDistance", 20.0 }, { "tollCost", 3.5 },
                    { "polyline", "ab" } } } } } })[0];
    const std::string path = base + "/movements/" + std::to_string(movement);
    // Three coordinates make two legs, so leg i ends at coordinate i + 1: the leg with polyline
    // "cd" belongs to the middle point and "ef" to the last. The legs' 60 + 60 add up to the
    // route's 120.
    const nlohmann::json route
        = { { "routeId", movement }, { "distance", 120.0 }, { "tollCost", 1.5 }, { "startWaypointId", 77 },
              { "coordinates",
                  { { { "lat", 41.6528 }, { "lng", -83.5379 }, { "waypoint", true } },
                      { { "lat", 41.3 }, { "lng", -82.4 }, { "waypoint", false } },
                      { { "lat", 41.08 }, { "lng", -81.52 }, { "waypoint", true } } } },
              { "legs",
                  { { { "distance", 60.0 }, { "polyline", "cd" }, { "tollCost", 1.5 } },
                      { { "distance", 60.0 }, { "polyline", "ef" } } } } };
    ASSERT_EQ(send("POST", base + "/movements/save-miles", { { "routes", { route } } }).status, 200);
    const Reply reply = get(path + "/waypoints");
    ASSERT_EQ(reply.status, 200) << reply.body;
    // Both names refer into `reply`, which has to stay alive as long as they are used.
    const nlohmann::json &locked = reply.json["lockedWaypoints"];
    const nlohmann::json &editable = reply.json["editableWaypoints"];
    // The sizes are asserted first because indexing a const nlohmann array past its end is
    // undefined.
    ASSERT_EQ(locked.size(), 2u);
    ASSERT_EQ(editable.size(), 3u);
    EXPECT_EQ(locked[1]["polyline"], "ab");
    // The route's startWaypointId becomes the id of its first point; no leg leads there, so its
    // distance is 0.
    EXPECT_EQ(editable[0]["id"], 77);
    EXPECT_EQ(editable[0]["distance"], 0.0);
    EXPECT_EQ(editable[1]["waypoint"], false);
    EXPECT_EQ(editable[1]["polyline"], "cd");
    EXPECT_EQ(editable[2]["distance"], 60.0);
    // Saved as "lat", read back as "latitude".
    EXPECT_EQ(editable[2]["latitude"], 41.08);
    // The first locked point has no toll figures, so the totals are those of the second: 20 and
    // 3.5.
    EXPECT_EQ(reply.json["lockedTollDistance"], 20.0);
    EXPECT_EQ(reply.json["lockedTollCost"], 3.5);
    EXPECT_EQ(reply.json["editableTollCost"], 1.5);
    // Neither the route nor its legs give a toll distance, and the total is then 0 and not null.
    EXPECT_EQ(reply.json["editableTollDistance"], 0.0);
}

TEST_F(MovementWaypoints, ALockedMovementsRouteIsLockedAndFlatRowsStayFlat)
{
    // Two shapes of stored route: `waypoints` on a movement that is locked as a whole, and
    // `waypointRows`, where each row has its own locked flag.
    const auto legs = storeAsService(base + "/movements",
        { { { "locked", true },
              { "waypoints",
                  { { { "lat", 41.58 }, { "lng", -87.33 }, { "waypoint", true } },
                      { { "lat", 41.6528 }, { "lng", -83.5379 }, { "waypoint", true } } } } },
            { { "waypointRows",
                { { { "latitude", 41.58 }, { "longitude", -87.33 }, { "locked", true } },
                    { { "latitude", 41.6528 }, { "longitude", -83.5379 }, { "locked", false } } } } } });
    const Reply locked = get(base + "/movements/" + std::to_string(legs[0]) + "/waypoints");
    EXPECT_EQ(locked.json["lockedWaypoints"].size(), 2u) << locked.body;
    EXPECT_TRUE(locked.json["editableWaypoints"].empty());
    const Reply flat = get(base + "/movements/" + std::to_string(legs[1]) + "/waypoints");
    // Flat rows come back as a bare array, without the locked and editable halves.
    ASSERT_TRUE(flat.json.is_array()) << flat.body;
    ASSERT_EQ(flat.json.size(), 2u);
    EXPECT_EQ(flat.json[0]["locked"], true);
}

TEST_F(MovementWaypoints, TheAddressListHoldsTheMovementsStops)
{
    // The first movement names no stops and so covers all three; the second runs from stop 2 to
    // stop 3 and lists just those. The explicit object() is needed because empty braces would make
    // a JSON null.
    const auto legs = storeAsService(base + "/movements",
        { nlohmann::json::object(), { { "orderStopId", stops[1] }, { "orderStopEndId", stops[2] } } });
    const Reply all = get(
        base + "/movements/" + std::to_string(legs[0]) + "/address-list", { { "onlyDispatched", "false" } });
    ASSERT_EQ(all.status, 200) << all.body;
    ASSERT_EQ(all.json.size(), 3u);
    EXPECT_EQ(all.json[0]["locationId"], places[0]);
    EXPECT_EQ(all.json[0]["name"], "Gary Yard");
    EXPECT_EQ(all.json[0]["address"], "1 Yard Rd");
    EXPECT_EQ(all.json[0]["zip"], "46402");
    EXPECT_EQ(all.json[0]["latitude"], 41.58);
    EXPECT_TRUE(all.json[2]["latitude"].is_null());
    // Without onlyDispatched both stops are listed, though neither was stored as Dispatched.
    const Reply part = get(base + "/movements/" + std::to_string(legs[1]) + "/address-list");
    ASSERT_EQ(part.json.size(), 2u);
    EXPECT_EQ(part.json[0]["name"], "Toledo Dock");
    const Reply dispatched = get(
        base + "/movements/" + std::to_string(legs[0]) + "/address-list", { { "onlyDispatched", "true" } });
    ASSERT_EQ(dispatched.json.size(), 1u);
    // An unknown movement is a 404, not an empty list.
    EXPECT_EQ(get(base + "/movements/999999/address-list").status, 404);
}

// An empty movement's places start where it leaves from, a place no stop
// is (its start point: Gary Yard), and one that runs on after the last
// stop ends where it goes; an Available stop is no dispatched one.
TEST_F(MovementWaypoints, TheAddressListHoldsWhereAnEmptyMoveLeavesAndGoes)
{
    // The three cases are place to stop, stop to place, and place to place.
    const auto legs = storeAsService(base + "/movements",
        { { { "status", "Empty" }, { "locationId", places[1] }, { "orderStopEndId", stops[0] } },
            { { "status", "Empty" }, { "orderStopId", stops[2] }, { "locationEndId", places[0] } },
            { { "status", "Empty" }, { "locationId", places[2] }, { "locationEndId", places[1] } } });
    // Gives each entry's name, with " (stop)" added when it has an id; a place that is no stop has
    // a null id.
    const auto names = [&](std::int64_t leg) {
        const Reply list = get(
            base + "/movements/" + std::to_string(leg) + "/address-list", { { "onlyDispatched", "false" } });
        // ASSERT cannot be used here, since it returns without a value and this lambda returns a
        // list.
        EXPECT_EQ(list.status, 200) << list.body;
        std::vector<std::string> out;
        for (const auto &place : list.json)
            out.push_back(place.value("name", "") + (place["id"].is_null() ? "" : " (stop)"));
        return out;
    };
    EXPECT_EQ(names(legs[0]), (std::vector<std::string> { "Toledo Dock", "Gary Yard (stop)" }));
    EXPECT_EQ(names(legs[1]), (std::vector<std::string> { "Akron Lot (stop)", "Gary Yard" }));
    // A run between places that are no stops (a TONU's to the last location).
    EXPECT_EQ(names(legs[2]), (std::vector<std::string> { "Akron Lot", "Toledo Dock" }));
    // Leaving out onlyDispatched keeps the starting place in the list too, with the coordinates
    // and city of its location.
    const Reply start = get(base + "/movements/" + std::to_string(legs[0]) + "/address-list");
    ASSERT_EQ(start.json.size(), 2u) << start.body;
    EXPECT_EQ(start.json[0]["locationId"], places[1]);
    EXPECT_EQ(start.json[0]["latitude"], 41.6528);
    EXPECT_EQ(start.json[0]["city"], "Toledo");

    // Demo: NW-1020's empty movement runs from St. Louis River Dock, its
    // start point, to Green Bay Mill, its pickup.
    const Reply order = get("orders/list",
        { { "fields", "id" },
            { "search", nlohmann::json { { "orderNumber", { { "$eq", "NW-1020" } } } }.dump() } });
    // `order` is the reply here and hides the fixture's id of the same name. Exactly one match is
    // required before items[0] is read.
    ASSERT_EQ(order.json["items"].size(), 1u) << order.body;
    const std::string split = "orders/" + std::to_string(order.json["items"][0]["id"].get<std::int64_t>());
    // Sorting by priority puts the order's first movement at items[0]; the next assertion makes
    // sure it is the empty one.
    const Reply moves = get(split + "/movements/list", { { "sort", "priority||ASC" } });
    ASSERT_EQ(moves.json["items"][0]["status"], "Empty") << moves.body;
    const Reply demo = get(split + "/movements/"
            + std::to_string(moves.json["items"][0]["id"].get<std::int64_t>()) + "/address-list",
        { { "onlyDispatched", "false" } });
    ASSERT_EQ(demo.json.size(), 2u) << demo.body;
    EXPECT_EQ(demo.json[0]["name"], "St. Louis River Dock");
    EXPECT_EQ(demo.json[1]["name"], "Green Bay Mill");
}

} // namespace
} // namespace localserver::test
