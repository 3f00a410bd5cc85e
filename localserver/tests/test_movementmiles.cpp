#include "RecordTest.h"

#include <algorithm>
#include <cmath>
#include <set>

// The miles an order keeps are its movements': on the order, in the orders
// list and in what the dispatch window loads. A roll back keeps the
// movements that still hold dispatched stops, so the order is dispatched
// again over them; TONU's empty move, an LTL load added to a trip and the
// run from the start point keep the same figures.

namespace localserver::test {
namespace {

double movementMilesNumberOf(const nlohmann::json &record, const char *name)
{
    const auto it = record.find(name);
    return it != record.end() && it->is_number() ? it->get<double>() : 0;
}

class MovementMiles : public RecordTest
{
protected:
    // The record id of the demo order with this number (0 when there is none).
    std::int64_t orderId(const std::string &number, bool otherCompany = false)
    {
        const Reply r = get("orders/list",
            { { "fields", "id" },
                { "search", nlohmann::json { { "orderNumber", { { "$eq", number } } } }.dump() } },
            otherCompany);
        const nlohmann::json items = r.json.value("items", nlohmann::json::array());
        return items.size() == 1 ? items[0]["id"].get<std::int64_t>() : 0;
    }
    std::int64_t locationId(const std::string &name)
    {
        const Reply r = get("locations/list",
            { { "fields", "id" }, { "search", nlohmann::json { { "name", { { "$eq", name } } } }.dump() } });
        const nlohmann::json items = r.json.value("items", nlohmann::json::array());
        return items.size() == 1 ? items[0]["id"].get<std::int64_t>() : 0;
    }
    static std::string path(std::int64_t id) { return "orders/" + std::to_string(id); }
    nlohmann::json movements(std::int64_t id, bool otherCompany = false)
    {
        return get(path(id) + "/movements/list", { { "sort", "priority||ASC" } }, otherCompany)
            .json.value("items", nlohmann::json::array());
    }
    nlohmann::json stops(std::int64_t id)
    {
        return get(path(id) + "/stops/list", { { "sort", "priority||ASC" } })
            .json.value("items", nlohmann::json::array());
    }
    // The loaded and the empty miles of the order's movements.
    std::pair<double, double> movementMiles(std::int64_t id, bool otherCompany = false)
    {
        double loaded = 0, empty = 0;
        for (const auto &m : movements(id, otherCompany))
            (m.value("status", "") == "Empty" ? empty : loaded) += movementMilesNumberOf(m, "distance");
        return { loaded, empty };
    }
    // A route of the dispatch window through the points (latitude, longitude).
    static nlohmann::json route(int phase, const std::vector<double> &legMiles, const nlohmann::json &points)
    {
        nlohmann::json coordinates = nlohmann::json::array(), legs = nlohmann::json::array();
        double miles = 0;
        for (std::size_t i = 0; i < points.size(); ++i) {
            coordinates.push_back({ { "lat", points[i][0] }, { "lng", points[i][1] }, { "waypoint", true } });
            if (i) {
                legs.push_back({ { "distance", legMiles[i - 1] }, { "polyline", "abc" } });
                miles += legMiles[i - 1];
            }
        }
        return { { "routeId", phase }, { "distance", miles }, { "tollDistance", 0 }, { "tollCost", 0 },
            { "coordinates", coordinates }, { "legs", legs }, { "pointsDistance", legMiles } };
    }
    static nlohmann::json stopBody(std::int64_t id)
    {
        return { { "id", std::to_string(id) }, { "dateFrom", nullptr }, { "dateTo", nullptr },
            { "grossPay", 0 }, { "dropTrailer", false }, { "newTrailerId", 0 },
            { "ltlStopSplitDropData", nlohmann::json::array() } };
    }
    // The stop ids the points of a prepare-dispatch route serve, in order.
    static std::vector<std::int64_t> servedStops(const nlohmann::json &points)
    {
        std::vector<std::int64_t> ids;
        for (const auto &p : points)
            ids.push_back(p.value("orderStopId", std::int64_t(0)));
        return ids;
    }
};

TEST_F(MovementMiles, EveryDemoOrdersMilesAreItsMovements)
{
    for (const bool other : { false, true }) {
        const Reply list = get("orders/list",
            { { "fields", "id,orderNumber,loadedMiles,emptyMiles,orderTotalMiles" }, { "limit", "1000" } },
            other);
        ASSERT_EQ(list.status, 200) << list.body;
        for (const auto &row : list.json["items"]) {
            const std::int64_t id = row["id"].get<std::int64_t>();
            const auto moves = movements(id, other);
            if (moves.empty())
                continue; // miles of the road or of the plan, no movement yet
            SCOPED_TRACE(row.value("orderNumber", std::string()));
            const auto [loaded, empty] = movementMiles(id, other);
            const nlohmann::json order = get(path(id), {}, other).json;
            EXPECT_NEAR(movementMilesNumberOf(order, "loadedMiles"), loaded, 0.0005);
            EXPECT_NEAR(movementMilesNumberOf(order, "emptyMiles"), empty, 0.0005);
            EXPECT_NEAR(movementMilesNumberOf(order, "orderTotalMiles"), loaded + empty, 0.0005);
            EXPECT_NEAR(movementMilesNumberOf(row, "loadedMiles"), loaded, 0.0005);
            EXPECT_NEAR(movementMilesNumberOf(row, "emptyMiles"), empty, 0.0005);
            EXPECT_NEAR(movementMilesNumberOf(row, "orderTotalMiles"), loaded + empty, 0.0005);
            // What the dispatch window draws of a dispatched order is what
            // its locked movements drove.
            const Reply prepared = get(path(id) + "/prepare-dispatch", {}, other);
            ASSERT_EQ(prepared.status, 200) << prepared.body;
            const auto sentTo = [](const nlohmann::json &s) { return s.value("status", "") == "Dispatched"; };
            const auto &stopRows = prepared.json["stops"];
            const bool allSent = std::all_of(stopRows.begin(), stopRows.end(), sentTo);
            const bool allLocked = std::all_of(
                moves.begin(), moves.end(), [](const nlohmann::json &m) { return m.value("locked", false); });
            if (allSent && allLocked) {
                double drawn = 0;
                for (const auto &point : prepared.json["lockedWaypoints"])
                    drawn += movementMilesNumberOf(point, "distance");
                EXPECT_NEAR(drawn, loaded + empty, 0.01) << prepared.json["lockedWaypoints"].dump();
            }
        }
    }
}

TEST_F(MovementMiles, TheRunFromTheStartPointCountsOnlyAsAMovement)
{
    // Demo: truck 103 delivered NW-1016 in Dallas before NW-1009 in Chicago;
    // NW-1009 has one loaded movement and no empty one.
    const std::int64_t id = orderId("NW-1009");
    const nlohmann::json order = get(path(id)).json;
    EXPECT_EQ(order["startPointLocationId"], locationId("ACME Distribution"));
    const auto [loaded, empty] = movementMiles(id);
    EXPECT_EQ(empty, 0);
    EXPECT_NEAR(movementMilesNumberOf(order, "loadedMiles"), loaded, 0.0005);
    EXPECT_EQ(movementMilesNumberOf(order, "emptyMiles"), 0);
    EXPECT_NEAR(movementMilesNumberOf(order, "orderTotalMiles"), loaded, 0.0005);
    // Its IFTA tab adds up to the same miles.
    double states = 0;
    for (const auto &row : get("order-ifta/" + std::to_string(id) + "/list").json)
        states += movementMilesNumberOf(row, "distance");
    EXPECT_NEAR(states, loaded, 0.0005);
}

TEST_F(MovementMiles, ARolledBackOrderIsDispatchedAgainOverItsMovement)
{
    // Demo: NW-1015, Chicago -> Indianapolis -> St. Louis, all three stops
    // dispatched, one locked loaded movement over them.
    const std::int64_t id = orderId("NW-1015");
    const auto stopRows = stops(id);
    ASSERT_EQ(stopRows.size(), 3u);
    std::vector<std::int64_t> stopIds;
    for (const auto &s : stopRows)
        stopIds.push_back(s["id"].get<std::int64_t>());
    const auto before = movements(id);
    ASSERT_EQ(before.size(), 1u);
    const double miles = movementMilesNumberOf(before[0], "distance");
    ASSERT_GT(miles, 400);

    // Roll back St. Louis, then Indianapolis, as the dialog does.
    struct Step
    {
        std::size_t stop;
        std::vector<std::int64_t> locked, editable;
    };
    for (const Step &step : { Step { 2, { stopIds[0], stopIds[1] }, { stopIds[2] } },
             Step { 1, { stopIds[0] }, { stopIds[1], stopIds[2] } } }) {
        SCOPED_TRACE(step.stop);
        const Reply back = send("POST", path(id) + "/rollback", { { "stopId", stopIds[step.stop] } });
        ASSERT_EQ(back.status, 200) << back.body;
        const auto kept = movements(id);
        ASSERT_EQ(kept.size(), 1u) << "the movement still holds the pickup";
        EXPECT_EQ(kept[0]["id"], before[0]["id"]);
        EXPECT_EQ(movementMilesNumberOf(kept[0], "distance"), miles);
        const nlohmann::json order = get(path(id)).json;
        EXPECT_EQ(order["status"], "InProgress");
        EXPECT_NEAR(movementMilesNumberOf(order, "loadedMiles"), miles, 0.0005);
        const Reply prepared = get(path(id) + "/prepare-dispatch");
        ASSERT_EQ(prepared.status, 200) << prepared.body;
        EXPECT_EQ(servedStops(prepared.json["lockedWaypoints"]), step.locked);
        EXPECT_EQ(servedStops(prepared.json["editableWaypoints"]), step.editable);
    }
    // The locked route ends at Chicago, the dispatch window's route runs on
    // from there: Ok sends the whole loaded route.
    const Reply prepared = get(path(id) + "/prepare-dispatch");
    const auto &locked = prepared.json["lockedWaypoints"];
    const auto &editable = prepared.json["editableWaypoints"];
    ASSERT_EQ(locked.size(), 1u);
    ASSERT_EQ(editable.size(), 2u);
    nlohmann::json points = nlohmann::json::array();
    for (const auto *p : { &locked[0], &editable[0], &editable[1] })
        points.push_back({ (*p)["latitude"], (*p)["longitude"] });
    const Reply done = send("POST", path(id) + "/stops/dispatch",
        { { "stops", { stopBody(stopIds[1]), stopBody(stopIds[2]) } },
            { "routes", { route(1, { 190.5, 270.25 }, points) } } });
    ASSERT_EQ(done.status, 200) << done.body;
    const auto after = movements(id);
    ASSERT_EQ(after.size(), 1u);
    EXPECT_EQ(after[0]["id"], before[0]["id"]);
    EXPECT_EQ(after[0]["status"], "Loaded");
    EXPECT_EQ(after[0]["locked"], true);
    EXPECT_EQ(movementMilesNumberOf(after[0], "distance"), 460.75);
    const nlohmann::json order = get(path(id)).json;
    EXPECT_EQ(order["status"], "InProgress");
    EXPECT_EQ(movementMilesNumberOf(order, "loadedMiles"), 460.75);
    EXPECT_EQ(movementMilesNumberOf(order, "emptyMiles"), 0);
    for (const auto &s : stops(id))
        EXPECT_EQ(s["status"], "Dispatched") << s.dump();
}

TEST_F(MovementMiles, ARolledBackPickupTakesItsEmptyMilesWithItsEmptyMove)
{
    // Demo: NW-1020 (Assigned), truck 101 empty from St. Louis to Green Bay,
    // then two loaded legs; the coordinator dispatches the pickup and rolls
    // it back.
    const Credentials cora = client().signIn("coordinator@northwind.example.com");
    ASSERT_FALSE(cora.accessToken.empty());
    const auto as = [&](const std::string &method, const std::string &to, const nlohmann::json &body) {
        return client().send(
            method, to, body.is_null() ? std::string() : body.dump(), TestClient::bearer(cora));
    };
    const std::int64_t id = orderId("NW-1020");
    const auto stopRows = stops(id);
    ASSERT_EQ(stopRows.size(), 4u);
    const Reply prepared = as("GET", path(id) + "/prepare-dispatch", nullptr);
    ASSERT_EQ(prepared.status, 200) << prepared.body;
    const auto &editable = prepared.json["editableWaypoints"];
    ASSERT_GE(editable.size(), 2u);
    nlohmann::json toPickup = nlohmann::json::array(), load = nlohmann::json::array();
    toPickup.push_back({ editable[0]["latitude"], editable[0]["longitude"] });
    for (std::size_t i = 1; i < editable.size(); ++i)
        (i == 1 ? toPickup : load).push_back({ editable[i]["latitude"], editable[i]["longitude"] });
    load.insert(load.begin(), toPickup.back());
    std::vector<double> loadLegs(load.size() - 1, 100);
    const Reply done = as("POST", path(id) + "/stops/dispatch",
        { { "stops", { stopBody(stopRows[0]["id"].get<std::int64_t>()) } },
            { "routes", { route(0, { 491.752 }, toPickup), route(1, loadLegs, load) } } });
    ASSERT_EQ(done.status, 200) << done.body;
    ASSERT_EQ(movementMiles(id).second, 491.752);

    const Reply back = as("POST", path(id) + "/rollback", { { "stopId", stopRows[0]["id"] } });
    ASSERT_EQ(back.status, 200) << back.body;
    const auto [loaded, empty] = movementMiles(id);
    EXPECT_EQ(empty, 0) << movements(id).dump();
    const nlohmann::json order = get(path(id)).json;
    EXPECT_EQ(order["status"], "Assigned");
    EXPECT_NEAR(movementMilesNumberOf(order, "emptyMiles"), 0, 0.0005);
    EXPECT_NEAR(movementMilesNumberOf(order, "loadedMiles"), loaded, 0.0005);
    EXPECT_NEAR(movementMilesNumberOf(order, "orderTotalMiles"), loaded, 0.0005);
}

TEST_F(MovementMiles, TonusEmptyMoveHasItsPlacesAndMiles)
{
    // Demo: NW-1001, Assigned, Chicago -> St. Louis, starting in Chicago.
    const std::int64_t id = orderId("NW-1001");
    const auto [loaded, emptyBefore] = movementMiles(id);
    ASSERT_GT(loaded, 300);
    ASSERT_EQ(emptyBefore, 0);
    const Reply marked = send("POST", path(id) + "/mark-tonu",
        { { "movementDestinationId", locationId("St. Louis River Dock") },
            { "movementEndDate", "2027-01-02T18:00:00Z" } });
    ASSERT_EQ(marked.status, 200) << marked.body;
    const auto moves = movements(id);
    const auto empty = std::find_if(
        moves.begin(), moves.end(), [](const nlohmann::json &m) { return m.value("status", "") == "Empty"; });
    ASSERT_NE(empty, moves.end()) << moves.dump();
    EXPECT_EQ((*empty)["origin"], "Chicago, IL");
    EXPECT_EQ((*empty)["destination"], "St. Louis, MO");
    EXPECT_EQ((*empty)["locationId"], locationId("Chicago Cross-Dock"));
    // The same road as the load's: Chicago to St. Louis.
    EXPECT_NEAR(movementMilesNumberOf(*empty, "distance"), loaded, 0.0005);
    EXPECT_EQ((*empty)["waypoints"].size(), 2u);
    const nlohmann::json order = get(path(id)).json;
    EXPECT_EQ(order["status"], "TONU");
    EXPECT_NEAR(movementMilesNumberOf(order, "emptyMiles"), loaded, 0.0005);
    EXPECT_NEAR(movementMilesNumberOf(order, "orderTotalMiles"), 2 * loaded, 0.001);
}

TEST_F(MovementMiles, AnLtlLoadAddedToATripLaysItsPlannedMovementAgain)
{
    // Demo: NW-1014, Assigned LTL trip Madison -> Chicago on truck 103, its
    // planned loaded movement over its two stops. A second LTL load from
    // Peoria to Indianapolis joins it.
    const std::int64_t trip = orderId("NW-1014");
    const std::int64_t peoria = locationId("Peoria Grain Terminal");
    const std::int64_t indianapolis = locationId("Indianapolis Hub");
    const std::int64_t load = storeAsService("orders",
        { { { "orderNumber", "LTL-77" }, { "status", "Unassigned" }, { "ltl", true }, { "rate", 300 } } })[0];
    for (const auto &[type, place] :
        { std::pair { "OrderPickup", peoria }, { "OrderDelivery", indianapolis } })
        ASSERT_EQ(
            send("POST", path(load) + "/stops", { { "type", type }, { "locationId", place } }).status, 200);
    const Reply added = send("POST", path(trip) + "/add-ltl", { { "ltlOrderId", load } });
    ASSERT_EQ(added.status, 200) << added.body;

    const auto tripStops = stops(trip);
    ASSERT_EQ(tripStops.size(), 4u);
    // The road over the four stops, as an order without movements has it.
    const std::int64_t alike
        = storeAsService("orders", { { { "orderNumber", "LTL-78" }, { "status", "Unassigned" } } })[0];
    for (const auto &s : tripStops)
        ASSERT_EQ(
            send("POST", path(alike) + "/stops", { { "type", "Stop" }, { "locationId", s["locationId"] } })
                .status,
            200);
    const double road = movementMilesNumberOf(get(path(alike)).json, "loadedMiles");
    ASSERT_GT(road, 142.462);

    const auto moves = movements(trip);
    ASSERT_EQ(moves.size(), 1u);
    EXPECT_EQ(moves[0]["orderStopId"], tripStops.front()["id"]);
    EXPECT_EQ(moves[0]["orderStopEndId"], tripStops.back()["id"]);
    EXPECT_EQ(moves[0]["destination"], "Indianapolis, IN");
    EXPECT_EQ(moves[0]["waypoints"].size(), 4u);
    EXPECT_NEAR(movementMilesNumberOf(moves[0], "distance"), road, 0.0005);
    const nlohmann::json order = get(path(trip)).json;
    EXPECT_NEAR(movementMilesNumberOf(order, "loadedMiles"), road, 0.0005);
    // The IFTA tab follows the new route: Wisconsin, Illinois and Indiana.
    double states = 0;
    std::set<std::string> crossed;
    for (const auto &row : get("order-ifta/" + std::to_string(trip) + "/list").json) {
        states += movementMilesNumberOf(row, "distance");
        crossed.insert(row.value("state", std::string()));
    }
    EXPECT_NEAR(states, road, 0.0005);
    for (const char *state : { "WI", "IL", "IN" })
        EXPECT_TRUE(crossed.count(state)) << state;

    // Taking the load off lays it back over the trip's own stops.
    ASSERT_EQ(send("POST", path(trip) + "/delete-ltl", { { "ltlOrderId", load } }).status, 200);
    EXPECT_NEAR(movementMilesNumberOf(movements(trip)[0], "distance"), 142.462, 0.0005);
    EXPECT_NEAR(movementMilesNumberOf(get(path(trip)).json, "loadedMiles"), 142.462, 0.0005);
}

} // namespace
} // namespace localserver::test
