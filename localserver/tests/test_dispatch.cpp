/*
 * Drives the service through its HTTP-style endpoints and checks what a dispatch of an order's
 * stops changes in the order, its stops, its movements and its history. The fixture books one
 * order with three stops on a truck standing at a yard, and its two builders shape the stop and
 * route parts of a dispatch request. The tests then read the state, dispatch some or all stops,
 * read the state again and in some cases roll stops back, so the sequence of requests within a
 * test matters. The last test stands apart: it checks the trailer search filter that leaves out
 * trailers already on a truck.
 */
#include "RecordTest.h"

#include <algorithm>

namespace localserver::test {
namespace {

// An order's stops dispatched from the dispatch window: what the window
// loads, what a dispatch stores and which stops can be rolled back.
class Dispatch : public RecordTest
{
protected:
    // Record ids, filled in by SetUp; 0 means not stored yet.
    std::int64_t order = 0, truck = 0, trailer = 0, otherTrailer = 0;
    std::vector<std::int64_t> places; // yard, dock, lot
    // Stop ids in booking order: Toledo pickup, Akron stop, Toledo delivery. The tests pick stops
    // by index, so a stop added in front of these would shift their expectations.
    std::vector<std::int64_t> stops;
    std::string base;

    void SetUp() override
    {
        // The base fixture is set up first, because the steps below already send requests and
        // store records through it.
        RecordTest::SetUp();
        // The order of the three records is relied on: places[0] is where the truck stands, while
        // places[1] and places[2] are where the stops are.
        places = seed("locations",
            { { { "name", "Gary Yard" }, { "city", "Gary" }, { "state", "IN" }, { "zip", "46402" },
                  { "latitude", 41.58 }, { "longitude", -87.33 }, { "dropAndHook", true } },
                { { "name", "Toledo Dock" }, { "city", "Toledo" }, { "state", "OH" }, { "zip", "43604" },
                    { "latitude", 41.6528 }, { "longitude", -83.5379 } },
                { { "name", "Akron Lot" }, { "city", "Akron" }, { "state", "OH" }, { "zip", "44308" },
                    { "latitude", 41.08 }, { "longitude", -81.52 } } });
        const auto trailers = seed("trailers",
            { { { "unitNumber", "DT-1" } }, { { "unitNumber", "DT-2" } }, { { "unitNumber", "DT-3" } } });
        trailer = trailers[0];
        otherTrailer = trailers[1];
        // The truck carries the first trailer and stands at the yard. That makes the yard the
        // start point the window offers, and it leaves DT-2 and DT-3 as the trailers on no truck.
        truck = seed("trucks",
            { { { "unitNumber", "DW-7" }, { "trailerId", trailer }, { "locationId", places[0] },
                { "locationDate", "2026-03-01T08:00:00Z" } } })[0];
        const auto driver = seed("drivers", { { { "firstName", "Dana" }, { "lastName", "Wells" } } })[0];
        // The rate of 2400 is what the window later shows as a stop's maxGrossPay. The order is
        // given no start point of its own.
        order = storeAsService("orders",
            { { { "orderNumber", "DW-100" }, { "status", "Assigned" }, { "truckId", truck },
                { "driverId", driver }, { "rate", 2400 } } })[0];
        base = "orders/" + std::to_string(order);
        // The number is an index into places, so pickup and delivery are both in Toledo and the
        // loaded route returns to where it began.
        for (const auto &[type, place] : { std::pair { "Pickup", 1 }, { "Stop", 2 }, { "Delivery", 1 } }) {
            const Reply r
                = send("POST", base + "/stops", { { "type", type }, { "locationId", places[place] } });
            EXPECT_EQ(r.status, 200) << r.body;
            // A reply without an id adds 0, which keeps the later stops at their expected index.
            stops.push_back(r.json.value("id", std::int64_t(0)));
        }
    }

    // Builds one entry of a dispatch request's "stops" array. The id is sent as a string, though
    // replies give it as a number. Either time may be null: a stop can be dispatched without an
    // arrival, a departure or both. The pay of 100 is well below the order's rate, so the two can
    // be told apart when read back.
    nlohmann::json stopBody(std::int64_t id, const nlohmann::json &from, const nlohmann::json &to)
    {
        return { { "id", std::to_string(id) }, { "dateFrom", from }, { "dateTo", to }, { "grossPay", 100 },
            { "dropTrailer", false }, { "newTrailerId", 0 },
            { "ltlStopSplitDropData", nlohmann::json::array() } };
    }

    // Builds one route of a dispatch request from a list of latitude and longitude pairs. In the
    // results checked below, phase 0 becomes the empty movement to the first stop and phase 1 the
    // loaded one. The miles are shared evenly among the legs: 120.25 miles over three points gives
    // two legs of 60.125 each.
    static nlohmann::json route(int phase, double miles, const nlohmann::json &points)
    {
        nlohmann::json coordinates = nlohmann::json::array(), legs = nlohmann::json::array();
        for (std::size_t i = 0; i < points.size(); ++i) {
            coordinates.push_back({ { "lat", points[i][0] }, { "lng", points[i][1] }, { "waypoint", true } });
            // A leg joins a point to the one before it, so the first point adds none. This also
            // guards the division: it runs with two points or more, and a route of a single point
            // simply has no legs.
            if (i)
                legs.push_back({ { "distance", miles / double(points.size() - 1) }, { "polyline", "abc" } });
        }
        return { { "routeId", phase }, { "distance", miles }, { "tollDistance", 0 }, { "tollCost", 0 },
            { "coordinates", coordinates }, { "legs", legs }, { "pointsDistance", nlohmann::json::array() } };
    }
};

TEST_F(Dispatch, PrepareGivesTheOrderItsStopsAndTheTrucksStart)
{
    const Reply r = get(base + "/prepare-dispatch");
    ASSERT_EQ(r.status, 200) << r.body;
    EXPECT_EQ(r.json["truck"], "DW-7");
    EXPECT_EQ(r.json["trailer"], "DT-1");
    EXPECT_EQ(r.json["truckTrailer"], trailer);
    EXPECT_EQ(r.json["driver"], "Dana Wells");
    EXPECT_EQ(r.json["status"], "Assigned");
    // Nothing seeded here gives an mpG or a carrier, so 5.5 and 0 are the values the service
    // answers with by itself.
    EXPECT_EQ(r.json["mpG"], 5.5);
    EXPECT_EQ(r.json["carrierId"], 0);
    // The size is asserted, not just expected, because the lines below index into the array.
    ASSERT_EQ(r.json["stops"].size(), 3u);
    const auto &first = r.json["stops"][0];
    EXPECT_EQ(first["stopId"], stops[0]);
    EXPECT_EQ(first["type"], "Pickup");
    // Waiting for its dispatch: the window lets the dispatcher enter its arrival.
    EXPECT_EQ(first["status"], "InProgress");
    EXPECT_EQ(first["name"], "Toledo Dock");
    EXPECT_EQ(first["zip"], "43604");
    // This is the order's rate, not an amount stored on the stop.
    EXPECT_EQ(first["maxGrossPay"], 2400);
    EXPECT_EQ(first["locationPointId"], places[0]); // the truck stands at the yard
    // The truck's place is offered as a starting point for the first waiting stop; the last stop
    // gets null.
    EXPECT_EQ(r.json["stops"][2]["locationPointId"], nullptr);
    EXPECT_TRUE(r.json["lockedWaypoints"].empty());
    // Nothing planned yet: the start point and the three stops.
    const auto &editable = r.json["editableWaypoints"];
    ASSERT_EQ(editable.size(), 4u);
    EXPECT_EQ(editable[0]["locationPointType"], "start");
    EXPECT_EQ(editable[0]["name"], "Gary Yard");
    EXPECT_EQ(editable[1]["orderStopId"], stops[0]);
    EXPECT_EQ(editable[3]["orderStopId"], stops[2]);
    // An order id that does not exist is answered with 404, not with an empty window.
    EXPECT_EQ(get("orders/999999/prepare-dispatch").status, 404);
}

TEST_F(Dispatch, DispatchStoresStopsAndRoutesAndRefusesWhatItMust)
{
    const std::string path = base + "/stops/dispatch";
    // The departure is one hour before the arrival, which is refused with a message for the
    // dispatcher. The same stop is dispatched successfully further down, which a refused request
    // that had already marked it as dispatched would prevent with a 409.
    const Reply backwards = send("POST", path,
        { { "stops", { stopBody(stops[0], "2026-03-02T12:00:00Z", "2026-03-02T11:00:00Z") } },
            { "routes", nlohmann::json::array() } });
    EXPECT_EQ(backwards.status, 400);
    EXPECT_EQ(backwards.message(), "Departure can't be earlier than arrival");
    // The id belongs to no stop of this order, and the request is refused although both times are
    // null and so cannot conflict.
    EXPECT_EQ(send("POST", path, { { "stops", { stopBody(424242, nullptr, nullptr) } } }).status, 400);

    nlohmann::json first = stopBody(stops[0], "2026-03-02T10:00:00Z", "2026-03-02T11:00:00Z");
    // The first stop also carries where and when the truck sets out. The place is read back below
    // as the stop's locationPointId and as the locked start point.
    first["locationStartId"] = places[0];
    first["startPointDate"] = "2026-03-02T06:00:00Z";
    const nlohmann::json routes = { route(0, 240, { { 41.58, -87.33 }, { 41.6528, -83.5379 } }),
        route(1, 120, { { 41.6528, -83.5379 }, { 41.08, -81.52 } }) };
    // The second stop has an arrival but no departure yet, and that is enough to dispatch it.
    const Reply done = send("POST", path,
        { { "stops", { first, stopBody(stops[1], "2026-03-02T14:00:00Z", nullptr) } },
            { "routes", routes } });
    ASSERT_EQ(done.status, 200) << done.body;
    // The reply lists the ids of the dispatched stops in the order they were sent, as numbers
    // again.
    EXPECT_EQ(done.json["stops"], (nlohmann::json { { { "id", stops[0] } }, { { "id", stops[1] } } }));
    EXPECT_FALSE(done.json.contains("error"));
    EXPECT_EQ(get(base).json["status"], "InProgress");
    // A stop that is already dispatched is a conflict, 409, which differs from the 400 given for
    // bad input.
    const Reply again = send("POST", path, { { "stops", { stopBody(stops[1], nullptr, nullptr) } } });
    EXPECT_EQ(again.status, 409);

    // The window now draws the dispatched part locked, the rest editable.
    const Reply prepared = get(base + "/prepare-dispatch");
    ASSERT_EQ(prepared.status, 200);
    EXPECT_EQ(prepared.json["stops"][0]["status"], "Dispatched");
    EXPECT_EQ(prepared.json["stops"][0]["grossPay"], 100);
    EXPECT_EQ(prepared.json["stops"][0]["locationPointId"], places[0]);
    const auto &locked = prepared.json["lockedWaypoints"];
    // The start point and two dispatched stops make three locked waypoints, and the one stop left
    // is editable. Together they are the four waypoints that were all editable before the
    // dispatch.
    ASSERT_EQ(locked.size(), 3u);
    EXPECT_EQ(locked[0]["locationPointType"], "start");
    EXPECT_EQ(locked[0]["name"], "Gary Yard");
    EXPECT_EQ(locked[1]["orderStopId"], stops[0]);
    // The 240 miles of phase 0 belong to its single leg, which ends at the first stop, so that
    // stop's waypoint shows them in full.
    EXPECT_EQ(locked[1]["distance"], 240);
    EXPECT_EQ(locked[2]["polyline"], "abc");
    const auto &editable = prepared.json["editableWaypoints"];
    ASSERT_EQ(editable.size(), 1u);
    EXPECT_EQ(editable[0]["orderStopId"], stops[2]);
    const Reply movements = get(base + "/movements/list", { { "fields", "status,locked,miles" } });
    ASSERT_EQ(movements.status, 200) << movements.body;
    EXPECT_EQ(values(movements.json["items"], "status"), (std::vector<std::string> { "Empty", "Loaded" }));
}

// Before its dispatch the order's miles are the road the company's map
// takes through its stops; a dispatch replaces the movements planned for its
// stops, and the order's miles become those of its movements.
TEST_F(Dispatch, TheOrdersMilesFollowItsRouteAndThenItsMovements)
{
    const nlohmann::json before = get(base).json;
    // Toledo, Akron and back, from the truck's yard in Gary (the order's start
    // point is not set: no empty miles), as the map reports each leg in metres.
    const Reply routed = client().post("/directions/v2:computeRoutes",
        { { "origin",
              { { "location", { { "latLng", { { "latitude", 41.6528 }, { "longitude", -83.5379 } } } } } } },
            { "intermediates",
                { { { "location",
                    { { "latLng", { { "latitude", 41.08 }, { "longitude", -81.52 } } } } } } } },
            { "destination",
                { { "location",
                    { { "latLng", { { "latitude", 41.6528 }, { "longitude", -83.5379 } } } } } } } },
        { { "X-Goog-Api-Key", "demo-map-key" }, { "X-Goog-FieldMask", "routes.legs.distanceMeters" } });
    ASSERT_EQ(routed.status, 200) << routed.body;
    double miles = 0;
    // Metres become kilometres and then miles: a leg of 160000 metres is 160 kilometres, or about
    // 99.42 miles.
    for (const auto &leg : routed.json["routes"][0]["legs"])
        miles += leg.value("distanceMeters", 0.0) / 1000 * 0.62137119224;
    // The tolerance leaves room for a stored value rounded to three decimals, which can differ
    // from the exact sum by up to 0.0005.
    EXPECT_NEAR(before["loadedMiles"].get<double>(), miles, 0.0006) << before.dump();
    EXPECT_EQ(before["emptyMiles"], 0);

    const std::string movements = base + "/movements";
    // The plan its assignment made.
    const auto planned = storeAsService(movements,
        { { { "status", "Loaded" }, { "orderStopId", stops[0] }, { "orderStopEndId", stops[2] },
            { "distance", 999 }, { "locked", false } } });
    ASSERT_EQ(planned.size(), 1u);
    const nlohmann::json routes = { route(0, 240.5, { { 41.58, -87.33 }, { 41.6528, -83.5379 } }),
        route(1, 120.25, { { 41.6528, -83.5379 }, { 41.08, -81.52 }, { 41.6528, -83.5379 } }) };
    nlohmann::json first = stopBody(stops[0], "2026-03-02T10:00:00Z", "2026-03-02T11:00:00Z");
    first["locationStartId"] = places[0];
    // All three stops go out in one request, yet two movements result: their number follows the
    // two routes, not the stops.
    const Reply done = send("POST", base + "/stops/dispatch",
        { { "stops", { first, stopBody(stops[1], nullptr, nullptr), stopBody(stops[2], nullptr, nullptr) } },
            { "routes", routes } });
    ASSERT_EQ(done.status, 200) << done.body;
    const Reply list = get(movements + "/list", { { "fields", "id,status,locked,distance" } });
    ASSERT_EQ(list.json["items"].size(), 2u) << list.body;
    // The planned movement is gone (its id may be taken again by a new one).
    for (const auto &m : list.json["items"]) {
        EXPECT_NE(m["distance"], 999) << m.dump();
        EXPECT_EQ(m["locked"], true);
    }
    const nlohmann::json after = get(base).json;
    // Phase 1 gives the loaded miles and phase 0 the empty ones. Both figures are exact in binary
    // floating point, so they can be compared without a tolerance.
    EXPECT_EQ(after["loadedMiles"], 120.25);
    EXPECT_EQ(after["emptyMiles"], 240.5);
}

// The window sends the whole route of the order with every dispatch: the
// order keeps one movement per phase, taken over from its plan and again
// from its first dispatch, and reads as sent to its driver with an "Info
// Sent" line in its history.
TEST_F(Dispatch, EachDispatchKeepsOneMovementPerPhase)
{
    const std::string movements = base + "/movements";
    // The plan its assignment made.
    const auto planned = storeAsService(movements,
        { { { "status", "Loaded" }, { "distance", 999 }, { "miles", 999 }, { "payUnit", 410 },
            { "locked", false }, { "priority", 0 } } });
    ASSERT_EQ(planned.size(), 1u);
    const nlohmann::json routes = { route(0, 240.5, { { 41.58, -87.33 }, { 41.6528, -83.5379 } }),
        route(1, 120.25, { { 41.6528, -83.5379 }, { 41.08, -81.52 }, { 41.6528, -83.5379 } }) };
    nlohmann::json first = stopBody(stops[0], "2026-03-02T10:00:00Z", "2026-03-02T11:00:00Z");
    first["locationStartId"] = places[0];
    // Reads the order's movements afresh at each call. Sorting by priority puts the empty movement
    // first and the loaded one second, which the index checks below rely on. The items are
    // returned as a copy, so they outlive the local reply. The status check is an EXPECT because
    // an ASSERT cannot be used in a function that returns a value.
    const auto shown = [&] {
        const Reply list = get(movements + "/list",
            { { "fields", "id,status,locked,miles,payUnit,origin,destination" },
                { "sort", "priority||ASC" } });
        EXPECT_EQ(list.status, 200) << list.body;
        return list.json["items"];
    };
    // The first stop alone, as the window checks it by itself.
    const Reply once
        = send("POST", base + "/stops/dispatch", { { "stops", { first } }, { "routes", routes } });
    ASSERT_EQ(once.status, 200) << once.body;
    const nlohmann::json after = shown();
    ASSERT_EQ(after.size(), 2u) << after.dump();
    EXPECT_EQ(after[0]["status"], "Empty");
    // From the start point to the first stop, then from the first stop to the last.
    EXPECT_EQ(after[0]["origin"], "Gary, IN");
    EXPECT_EQ(after[0]["destination"], "Toledo, OH");
    EXPECT_EQ(after[1]["origin"], "Toledo, OH");
    EXPECT_EQ(after[1]["destination"], "Toledo, OH");
    // The planned movement was reused for the loaded phase: it keeps its id and payUnit and takes
    // its miles from the route. The empty movement had no counterpart in the plan.
    EXPECT_EQ(after[1]["id"], planned[0]);
    EXPECT_EQ(after[1]["miles"], 120.25);
    EXPECT_EQ(after[1]["payUnit"], 410);
    EXPECT_EQ(after[1]["locked"], true);
    EXPECT_EQ(get(base).json["loadedMiles"], 120.25);
    EXPECT_EQ(get(base).json["dispatched"], true);

    // The rest later: the same movements take the route again.
    const Reply rest = send("POST", base + "/stops/dispatch",
        { { "stops", { stopBody(stops[1], nullptr, nullptr), stopBody(stops[2], nullptr, nullptr) } },
            { "routes", routes } });
    ASSERT_EQ(rest.status, 200) << rest.body;
    const nlohmann::json again = shown();
    ASSERT_EQ(again.size(), 2u) << again.dump();
    // Equal ids show that the second dispatch updated both movements in place instead of deleting
    // and adding them. Otherwise the count of two would look the same.
    EXPECT_EQ(again[0]["id"], after[0]["id"]);
    EXPECT_EQ(again[1]["id"], planned[0]);
    // This local hides the fixture's order id of the same name until the end of the test.
    const nlohmann::json order = get(base).json;
    EXPECT_EQ(order["loadedMiles"], 120.25);
    EXPECT_EQ(order["emptyMiles"], 240.5);
    const Reply history = get(base + "/history/list", { { "fields", "action,comment" } });
    ASSERT_EQ(history.status, 200) << history.body;
    const std::vector<std::string> actions = values(history.json["items"], "action");
    // One line is written per dispatch request, not per stop: three stops went out in two
    // requests. The actions are spelled "InfoSent" here, and none of them may be "Dispatch".
    EXPECT_EQ(std::count(actions.begin(), actions.end(), "InfoSent"), 2) << history.body;
    EXPECT_EQ(std::count(actions.begin(), actions.end(), "Dispatch"), 0) << history.body;
}

// The route the planner saved before the order had its truck: the dispatch
// takes the order's route over (the plan goes), and rolling the dispatch
// back gives the plan back.
TEST_F(Dispatch, APlannedRouteGoesWithTheDispatchAndComesBackWithItsRollBack)
{
    // The saved plan is 333.5 miles long and the dispatched route 120, so the distance tells which
    // one the order holds.
    const nlohmann::json planned = route(1, 333.5, { { 41.6528, -83.5379 }, { 41.08, -81.52 } });
    ASSERT_EQ(send("POST", base + "/preplanning-miles", { { "routes", { planned } } }).status, 200);
    ASSERT_EQ(get(base).json["preplanningRoutes"][0]["distance"], 333.5);
    const Reply done = send("POST", base + "/stops/dispatch",
        { { "stops", { stopBody(stops[0], "2026-03-02T10:00:00Z", nullptr) } },
            { "routes", { route(1, 120, { { 41.6528, -83.5379 }, { 41.08, -81.52 } }) } } });
    ASSERT_EQ(done.status, 200) << done.body;
    // The plan is cleared to null while the stop is dispatched, rather than left as an empty
    // array.
    EXPECT_TRUE(get(base).json["preplanningRoutes"].is_null());
    // This was the order's one dispatched stop, so rolling it back also returns the order from
    // "InProgress" to "Assigned".
    const Reply back = send("POST", base + "/rollback", { { "stopId", stops[0] } });
    ASSERT_EQ(back.status, 200) << back.body;
    const nlohmann::json order = get(base).json;
    EXPECT_EQ(order["status"], "Assigned");
    ASSERT_TRUE(order["preplanningRoutes"].is_array()) << order.dump();
    EXPECT_EQ(order["preplanningRoutes"][0]["distance"], 333.5);
}

TEST_F(Dispatch, ATenderedStopWithoutTenderReportsItsEdiUpdate)
{
    // A tender's stops are booked by the service: their link is its own.
    const auto tendered = storeAsService(
        base + "/stops", { { { "type", "Stop" }, { "locationId", places[2] }, { "tenderStopId", 77 } } });
    ASSERT_EQ(tendered.size(), 1u);
    const Reply r = send("POST", base + "/stops/dispatch",
        { { "stops", { stopBody(tendered[0], "2026-03-02T10:00:00Z", nullptr) } },
            { "routes", nlohmann::json::array() } });
    // A failed update does not fail the dispatch: the status is 200 and the stop is listed, with
    // the problem reported beside it under "error". A caller that checks the status alone would
    // miss it.
    ASSERT_EQ(r.status, 200) << r.body;
    EXPECT_EQ(r.json["stops"].size(), 1u);
    ASSERT_TRUE(r.json.contains("error")) << r.body;
    EXPECT_FALSE(r.json["error"]["message"].get<std::string>().empty());
}

TEST_F(Dispatch, PrepareRollbackListsTheLatestStopFirst)
{
    // Two of the three stops are dispatched, so the list below must have two entries: the waiting
    // delivery cannot be rolled back.
    ASSERT_EQ(send("POST", base + "/stops/dispatch",
                  { { "stops",
                        { stopBody(stops[0], "2026-03-02T10:00:00Z", "2026-03-02T11:00:00Z"),
                            stopBody(stops[1], "2026-03-02T14:00:00Z", nullptr) } },
                      { "routes", nlohmann::json::array() } })
                  .status,
        200);
    const Reply r = get(base + "/stops/prepare-rollback");
    ASSERT_EQ(r.status, 200) << r.body;
    ASSERT_EQ(r.json.size(), 2u);
    // The reverse of the dispatch order: the Akron stop, with the later arrival, comes before the
    // Toledo pickup.
    EXPECT_EQ(r.json[0]["id"], stops[1]);
    EXPECT_EQ(r.json[1]["id"], stops[0]);
    EXPECT_EQ(r.json[1]["location"]["name"], "Toledo Dock");
    // Times come back with milliseconds, so text sent as "11:00:00Z" is read as "11:00:00.000Z".
    // The departure sent as dateTo appears here as realDateTo.
    EXPECT_EQ(r.json[1]["realDateTo"], "2026-03-02T11:00:00.000Z");
}

// The shipper's and the consignee's stop wait for their dispatch whether
// they were saved from the stop page (which sends a stop not yet sent as
// "InProgress") or never; once dispatched, their times are the order's
// actual pickup and delivery times, and rolling a stop back takes its
// times off the order again.
TEST_F(Dispatch, TheShipperAndConsigneeStopsGiveTheOrderItsActualTimes)
{
    // A separate order is needed because the fixture's stops have other types; this one has just a
    // shipper's and a consignee's stop.
    const std::int64_t id = storeAsService("orders",
        { { { "orderNumber", "DW-101" }, { "status", "Assigned" }, { "truckId", truck },
            { "rate", 900 } } })[0];
    const std::string path = "orders/" + std::to_string(id);
    std::vector<std::int64_t> own;
    for (const auto &[type, place] : { std::pair { "OrderPickup", 1 }, { "OrderDelivery", 2 } }) {
        const Reply r = send("POST", path + "/stops", { { "type", type }, { "locationId", places[place] } });
        ASSERT_EQ(r.status, 200) << r.body;
        own.push_back(r.json.value("id", std::int64_t(0)));
    }
    const std::string delivery = path + "/stops/" + std::to_string(own[1]);
    // One stop is saved this way and the other is left as booked, so the statuses below cover both
    // cases side by side.
    ASSERT_EQ(send("PUT", delivery, { { "status", "InProgress" } }).status, 200);
    const auto statuses = [&] { return values(get(path + "/prepare-dispatch").json["stops"], "status"); };
    EXPECT_EQ(statuses(), (std::vector<std::string> { "InProgress", "InProgress" }));
    const auto order = [&] { return get(path).json; };
    const auto stop
        = [&](std::int64_t stopId) { return get(path + "/stops/" + std::to_string(stopId)).json; };

    // Sends a single stop without routes, so each step below changes one stop at a time.
    const auto dispatch = [&](const nlohmann::json &entry) {
        return send("POST", path + "/stops/dispatch",
            { { "stops", { entry } }, { "routes", nlohmann::json::array() } });
    };
    ASSERT_EQ(dispatch(stopBody(own[0], "2026-03-02T10:00:00Z", "2026-03-02T11:00:00Z")).status, 200);
    nlohmann::json now = order();
    EXPECT_EQ(now["status"], "InProgress");
    // The order is compared with the stop's own stored time, which avoids depending on how a time
    // is written. Two nulls would also be equal, so a separate check makes sure the time is set.
    EXPECT_EQ(now["realShipperDateFrom"], stop(own[0])["actualDateFrom"]);
    EXPECT_EQ(now["realShipperDateTo"], stop(own[0])["actualDateTo"]);
    EXPECT_FALSE(now["realShipperDateFrom"].is_null());
    EXPECT_TRUE(now["realConsigneeDateFrom"].is_null());
    EXPECT_EQ(statuses(), (std::vector<std::string> { "Dispatched", "InProgress" }));

    ASSERT_EQ(dispatch(stopBody(own[1], "2026-03-03T09:00:00Z", nullptr)).status, 200);
    now = order();
    EXPECT_FALSE(now["realConsigneeDateFrom"].is_null());
    EXPECT_EQ(now["realConsigneeDateFrom"], stop(own[1])["actualDateFrom"]);
    // The delivery was dispatched without a departure, so the order has an arrival for it and the
    // other time stays null.
    EXPECT_TRUE(now["realConsigneeDateTo"].is_null());

    // The delivery is rolled back first, in the reverse of the dispatch order. Its times leave the
    // order while the shipper's stay, which shows that a roll back clears the times of its own
    // stop.
    ASSERT_EQ(send("POST", path + "/rollback", { { "stopId", own[1] } }).status, 200);
    now = order();
    EXPECT_TRUE(now["realConsigneeDateFrom"].is_null()) << now["realConsigneeDateFrom"];
    EXPECT_FALSE(now["realShipperDateFrom"].is_null());
    ASSERT_EQ(send("POST", path + "/rollback", { { "stopId", own[0] } }).status, 200);
    now = order();
    // With no dispatched stop left, the order is "Assigned" again and both shipper times are gone.
    EXPECT_EQ(now["status"], "Assigned");
    EXPECT_TRUE(now["realShipperDateFrom"].is_null()) << now["realShipperDateFrom"];
    EXPECT_TRUE(now["realShipperDateTo"].is_null()) << now["realShipperDateTo"];
}

TEST_F(Dispatch, UnassignedTrailersAreTheActiveOnesOnNoTruck)
{
    // DT-9 is on no truck either but is inactive, so its absence from the results shows that the
    // filter checks both conditions.
    seed("trailers", { { { "unitNumber", "DT-9" }, { "active", false } } });
    // Runs a trailer search with the given filter and returns the unit numbers found. The filter
    // is combined with the "DT-" prefix, so trailers numbered otherwise cannot disturb the exact
    // lists expected. A failed request gives one entry such as "status 400", which lets refusals
    // be compared in the same way as results.
    const auto search = [&](const nlohmann::json &filter) {
        const nlohmann::json both
            = { { "$and", { filter, { { "unitNumber", { { "$starts", "DT-" } } } } } } };
        const Reply r = get("trailers/list",
            { { "fields", "unitNumber" }, { "sort", "unitNumber||ASC" }, { "search", both.dump() } });
        return r.status == 200 ? values(r.json["items"], "unitNumber")
                               : std::vector<std::string> { "status " + std::to_string(r.status) };
    };
    // DT-1 is missing because it is on the truck. The operand is the name of a set of ids, and the
    // filter keeps trailers outside that set.
    EXPECT_EQ(search({ { "id", { { "$notinsql", "unassignedTrailers" } } } }),
        (std::vector<std::string> { "DT-2", "DT-3" }));
    // The same name given inside a list must find the same trailers.
    EXPECT_EQ(search({ { "id", { { "$notinsql", { "unassignedTrailers" } } } } }),
        (std::vector<std::string> { "DT-2", "DT-3" }));
    // The operator accepts a name it knows, not a query: SQL text is answered with 400.
    EXPECT_EQ(search({ { "id", { { "$notinsql", "SELECT id FROM trailers" } } } }),
        (std::vector<std::string> { "status 400" }));
    // The name is tied to the id field, so using it on another field is refused as well.
    EXPECT_EQ(search({ { "unitNumber", { { "$notinsql", "unassignedTrailers" } } } }),
        (std::vector<std::string> { "status 400" }));
}

} // namespace
} // namespace localserver::test
