#include "RecordTest.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <set>
#include <thread>
#include <tuple>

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
    // The miles the IFTA report counts for the truck over all time, by its
    // legs' start or end dates.
    double iftaMiles(std::int64_t truck, bool byPickupDate)
    {
        Reply reply = get("reports/ifta",
            { { "dateFrom", "2020-01-01T00:00:00-06:00" }, { "dateTo", "2035-12-31T00:00:00-06:00" },
                { "byPickupDate", byPickupDate ? "true" : "false" }, { "ids", std::to_string(truck) } });
        if (reply.status == 202) {
            const std::string result = "jobs/reports/" + reply.json["jobId"].get<std::string>() + "/result";
            for (int attempt = 0; attempt < 2000; ++attempt) {
                reply = client().get(result, TestClient::bearer(admin));
                if (reply.status != 409)
                    break;
                std::this_thread::sleep_for(std::chrono::milliseconds(10));
            }
        }
        EXPECT_EQ(reply.status, 200) << reply.body;
        double miles = 0;
        for (const auto &report : reply.json.value("fullReport", nlohmann::json::array()))
            for (const auto &row : report["truckReport"])
                miles += movementMilesNumberOf(row, "distanceDriven");
        return miles;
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

// Demo: a load not yet delivered whose truck came from where it delivered
// its previous load holds the empty movement from there, with its miles and
// no gross pay of its own (as a connect makes it): truck 103 delivered NW-1016 at ACME Distribution (Dallas) before
// NW-1009 in Chicago, and goes from Omaha (NW-1009's delivery) to Madison
// for NW-1014; truck 102 from St. Louis (NW-1005) to Green Bay for NW-1003.
TEST_F(MovementMiles, ALoadFromItsStartPointHoldsItsEmptyMovement)
{
    for (const auto &[number, from, to] :
        { std::tuple { "NW-1009", "ACME Distribution", "Chicago Cross-Dock" },
            std::tuple { "NW-1014", "Omaha Cold Storage", "Madison Co-op Warehouse" },
            std::tuple { "NW-1003", "St. Louis River Dock", "Green Bay Mill" } }) {
        SCOPED_TRACE(number);
        const std::int64_t id = orderId(number);
        const nlohmann::json order = get(path(id)).json;
        EXPECT_EQ(order["startPointLocationId"], locationId(from));
        const auto moves = movements(id);
        ASSERT_FALSE(moves.empty());
        const nlohmann::json &empty = moves.front();
        EXPECT_EQ(empty["status"], "Empty") << moves.dump();
        EXPECT_EQ(empty["locationId"], locationId(from));
        EXPECT_EQ(empty["orderStopEndId"], stops(id).front()["id"]);
        EXPECT_GT(movementMilesNumberOf(empty, "distance"), 100) << empty.dump();
        EXPECT_EQ(movementMilesNumberOf(empty, "payUnit"), 0) << empty.dump();
        EXPECT_EQ(empty["truckId"], order["truckId"]);
        const auto [loaded, emptyMiles] = movementMiles(id);
        EXPECT_NEAR(emptyMiles, movementMilesNumberOf(empty, "distance"), 0.0005);
        EXPECT_NEAR(movementMilesNumberOf(order, "emptyMiles"), emptyMiles, 0.0005);
        EXPECT_NEAR(movementMilesNumberOf(order, "loadedMiles"), loaded, 0.0005);
        // Its IFTA tab adds up to the same miles.
        double states = 0;
        for (const auto &row : get("order-ifta/" + std::to_string(id) + "/list").json)
            states += movementMilesNumberOf(row, "distance");
        EXPECT_NEAR(states, loaded + emptyMiles, 0.01);
        // The address list of its side panel starts where the truck did.
        const Reply places = get(
            path(id) + "/movements/" + std::to_string(empty["id"].get<std::int64_t>()) + "/address-list",
            { { "onlyDispatched", "false" } });
        ASSERT_EQ(places.status, 200) << places.body;
        ASSERT_EQ(places.json.size(), 2u) << places.body;
        EXPECT_EQ(places.json[0]["name"], from);
        EXPECT_TRUE(places.json[0]["id"].is_null());
        EXPECT_EQ(places.json[1]["name"], to);
    }
}

// An order's gross pay is its movements': the demo's orders (Dana
// Whitfield's legs paid a flat 150 on NW-1015, NW-1020, NW-1022 and NW-1024
// among them) and their split pickups' pay.
TEST_F(MovementMiles, EveryDemoOrdersGrossPayIsItsMovements)
{
    const Reply list = get("orders/list", { { "fields", "id,orderNumber,payUnit" }, { "limit", "1000" } });
    ASSERT_EQ(list.status, 200) << list.body;
    int checked = 0;
    for (const auto &row : list.json["items"]) {
        const std::int64_t id = row["id"].get<std::int64_t>();
        const auto moves = movements(id);
        if (moves.empty())
            continue;
        SCOPED_TRACE(row.value("orderNumber", std::string()));
        double pay = 0;
        for (const auto &m : moves)
            pay += movementMilesNumberOf(m, "payUnit");
        EXPECT_NEAR(movementMilesNumberOf(row, "payUnit"), pay, 0.005);
        EXPECT_NEAR(movementMilesNumberOf(get(path(id)).json, "payUnit"), pay, 0.005);
        ++checked;
    }
    EXPECT_GT(checked, 20);
    // NW-1020's second leg leaves its split pickup with the leg's pay.
    const std::int64_t split = orderId("NW-1020");
    const auto moves = movements(split);
    ASSERT_EQ(moves.size(), 3u);
    for (const auto &stop : stops(split))
        if (stop.value("type", "") == "SplitPickup") {
            EXPECT_EQ(moves[2]["orderStopId"], stop["id"]);
            EXPECT_EQ(movementMilesNumberOf(stop, "dropPayUnit"), movementMilesNumberOf(moves[2], "payUnit"));
        }
    const nlohmann::json nw1020 = get(path(split)).json;
    EXPECT_NEAR(movementMilesNumberOf(nw1020, "payUnit"), movementMilesNumberOf(nw1020, "rate") * 0.8, 0.005);
}

// The demo's gross pay is what a truck's connect gives an order: connecting
// NW-1019 gives it its rate less the company's target cost, and every demo
// order a company truck moves (either company's) holds that share of its
// rate on its loaded legs, its empty runs none; the driver's pay follows
// from it by his pay method (Maria Lopez's NW-1001: her 0.62 a mile).
TEST_F(MovementMiles, EveryDemoOrdersGrossPayIsWhatAConnectGivesIt)
{
    const std::int64_t nw1019 = orderId("NW-1019");
    const std::int64_t truck = idOf("trucks", "unitNumber", "101");
    const Reply connected = send("POST", "orders/connect?ids=" + std::to_string(nw1019), { { "truckId", truck } });
    ASSERT_EQ(connected.status, 200) << connected.body;
    const nlohmann::json made = get(path(nw1019)).json;
    const double rate1019 = movementMilesNumberOf(made, "rate");
    ASSERT_GT(rate1019, 0);
    const double share = movementMilesNumberOf(made, "payUnit") / rate1019;
    ASSERT_GT(share, 0);
    ASSERT_LT(share, 1);
    int checked = 0;
    for (const bool other : { false, true }) {
        const Reply list = get("orders/list",
            { { "fields", "id,orderNumber,status,rate,payUnit,carrierId" }, { "limit", "1000" } }, other);
        ASSERT_EQ(list.status, 200) << list.body;
        for (const auto &row : list.json["items"]) {
            const std::int64_t id = row["id"].get<std::int64_t>();
            if (id == nw1019 || row.value("status", "") == "TONU" || row["carrierId"].is_number())
                continue;
            const auto moves = movements(id, other);
            if (moves.empty())
                continue;
            SCOPED_TRACE(row.value("orderNumber", std::string()));
            const double expected = std::round(movementMilesNumberOf(row, "rate") * share * 100) / 100;
            EXPECT_NEAR(movementMilesNumberOf(row, "payUnit"), expected, 0.005);
            double loaded = 0;
            for (const auto &m : moves)
                if (m.value("status", "") == "Empty")
                    EXPECT_EQ(movementMilesNumberOf(m, "payUnit"), 0) << m.dump();
                else
                    loaded += movementMilesNumberOf(m, "payUnit");
            EXPECT_NEAR(loaded, expected, 0.005);
            ++checked;
        }
    }
    EXPECT_GT(checked, 20);

    // Maria's run: each loaded leg at that gross pay, her pay her rate a
    // mile of every leg.
    const std::int64_t maria = idOf("drivers", "lastName", "Lopez");
    const Reply run = send("POST", "settlements/" + std::to_string(maria) + "/driver-prepare-movements",
        { { "settlementCompanyId", company() }, { "cutoffDate", "2099-12-31" }, { "showHidden", true },
            { "flatPaymentRate", -1 }, { "flatPaymentUnits", -1 } });
    ASSERT_EQ(run.status, 200) << run.status;
    const double payRate = movementMilesNumberOf(get("drivers/" + std::to_string(maria)).json, "payRate");
    int legs = 0;
    for (const auto &row : run.json["movements"]) {
        SCOPED_TRACE(row.value("loadNumber", std::string()));
        const double gross = row["isLoaded"] == true
            ? std::round(movementMilesNumberOf(row, "rate") * share * 100) / 100
            : 0.0;
        EXPECT_NEAR(movementMilesNumberOf(row, "grossPay"), gross, 0.005);
        if (row["coDriverId"].is_null()) {
            EXPECT_NEAR(movementMilesNumberOf(row, "paycheck"),
                std::round(movementMilesNumberOf(row, "distance") * payRate * 100) / 100, 0.005);
        }
        ++legs;
    }
    EXPECT_GT(legs, 2);
}

// A demo order whose truck came from a start point other than its first
// stop holds the empty run from there, whatever its status since its
// dispatch (NW-1005, NW-1010 and NW-1011 held their loaded leg alone): the
// run ends at the first stop by its arrival, with its miles, locked as the
// loaded leg. A TONU order holds what its TONU left: no loaded leg, one
// empty run from its start point to its last location (NW-1022's to Omaha,
// where NW-1024 starts).
TEST_F(MovementMiles, EveryDemoOrderHoldsTheRunFromItsStartPoint)
{
    int runs = 0, tonus = 0;
    for (const bool other : { false, true }) {
        const Reply list = get("orders/list",
            { { "fields", "id,orderNumber,status,startPointLocationId" }, { "limit", "1000" } }, other);
        ASSERT_EQ(list.status, 200) << list.body;
        for (const auto &row : list.json["items"]) {
            const std::int64_t id = row["id"].get<std::int64_t>();
            const auto start = row.value("startPointLocationId", nlohmann::json());
            const auto moves = movements(id, other);
            if (moves.empty() || !start.is_number())
                continue;
            SCOPED_TRACE(row.value("orderNumber", std::string()));
            if (row.value("status", "") == "TONU") {
                ASSERT_EQ(moves.size(), 1u) << moves.dump();
                EXPECT_EQ(moves[0]["status"], "Empty");
                EXPECT_EQ(moves[0]["locationId"], start);
                EXPECT_TRUE(moves[0]["locationEndId"].is_number()) << moves[0].dump();
                EXPECT_GT(movementMilesNumberOf(moves[0], "distance"), 0);
                ++tonus;
                continue;
            }
            const nlohmann::json first = get(path(id) + "/stops/list", { { "sort", "priority||ASC" } }, other)
                                             .json.value("items", nlohmann::json::array())
                                             .at(0);
            if (first["locationId"] == start)
                continue;
            const nlohmann::json &run = moves[0];
            EXPECT_EQ(run["status"], "Empty") << moves.dump();
            EXPECT_EQ(run["locationId"], start);
            EXPECT_EQ(run["orderStopEndId"], first["id"]);
            EXPECT_GT(movementMilesNumberOf(run, "distance"), 0);
            const auto arrival = first.value("actualDateFrom", nlohmann::json()).is_string()
                ? first["actualDateFrom"].get<std::string>()
                : first.value("scheduledDateFrom", std::string());
            EXPECT_LE(run.value("dateTo", std::string()).substr(0, 19), arrival.substr(0, 19));
            for (const auto &m : moves)
                if (m.value("status", "") == "Loaded") {
                    EXPECT_EQ(run["locked"], m["locked"]);
                    // A connect gives the empty run no gross pay of its own.
                    EXPECT_EQ(movementMilesNumberOf(run, "payUnit"), 0);
                    break;
                }
            ++runs;
        }
    }
    EXPECT_GE(runs, 8);
    EXPECT_EQ(tonus, 1);
    const auto tonu = movements(orderId("NW-1022"));
    ASSERT_EQ(tonu.size(), 1u);
    EXPECT_EQ(tonu[0]["locationEndId"], locationId("Omaha Cold Storage"));
    EXPECT_EQ(get(path(orderId("NW-1024"))).json["startPointLocationId"], locationId("Omaha Cold Storage"));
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

TEST_F(MovementMiles, ARolledBackPickupGivesBackThePlan)
{
    // Demo: NW-1020 (Assigned), truck 101 empty from St. Louis to Green Bay
    // (its planned empty movement, 491.752 miles and no gross pay), then
    // two loaded legs; the manager (who may edit distances) dispatches the
    // pickup over a route of other miles and rolls it back: the order holds
    // what it held before.
    const Credentials mia = client().signIn("manager@northwind.example.com");
    ASSERT_FALSE(mia.accessToken.empty());
    const auto as = [&](const std::string &method, const std::string &to, const nlohmann::json &body) {
        return client().send(
            method, to, body.is_null() ? std::string() : body.dump(), TestClient::bearer(mia));
    };
    const std::int64_t id = orderId("NW-1020");
    const auto stopRows = stops(id);
    ASSERT_EQ(stopRows.size(), 4u);
    const auto planned = movements(id);
    ASSERT_EQ(planned.size(), 3u);
    ASSERT_EQ(planned[0]["status"], "Empty");
    const nlohmann::json orderBefore = get(path(id)).json;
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
            { "routes", { route(0, { 480.5 }, toPickup), route(1, loadLegs, load) } } });
    ASSERT_EQ(done.status, 200) << done.body;
    ASSERT_EQ(movementMiles(id).second, 480.5);
    EXPECT_EQ(get(path(id)).json["status"], "InProgress");

    const Reply back = as("POST", path(id) + "/rollback", { { "stopId", stopRows[0]["id"] } });
    ASSERT_EQ(back.status, 200) << back.body;
    const auto after = movements(id);
    ASSERT_EQ(after.size(), planned.size()) << after.dump();
    for (std::size_t i = 0; i < after.size(); ++i) {
        SCOPED_TRACE(i);
        for (const char *field : { "id", "status", "distance", "miles", "payUnit", "locked", "priority",
                 "locationId", "truckId", "driverId", "waypoints", "origin", "destination" })
            EXPECT_EQ(after[i].value(field, nlohmann::json()), planned[i].value(field, nlohmann::json()))
                << field;
    }
    const nlohmann::json order = get(path(id)).json;
    EXPECT_EQ(order["status"], "Assigned");
    EXPECT_EQ(order["dispatched"], false);
    for (const char *field : { "emptyMiles", "loadedMiles", "orderTotalMiles", "payUnit",
             "startPointLocationId", "startPointDate" })
        EXPECT_EQ(order.value(field, nlohmann::json()), orderBefore.value(field, nlohmann::json())) << field;
    EXPECT_NEAR(movementMilesNumberOf(order, "emptyMiles"), 491.752, 0.0005);
    for (std::size_t i = 0; i < stopRows.size(); ++i)
        EXPECT_EQ(stops(id)[i], stopRows[i]) << i;

    // The dispatch's status change is written as what it was.
    const Reply history = get(path(id) + "/history/list", { { "limit", "100" } });
    bool dispatched = false;
    for (const auto &entry : history.json["items"]) {
        const std::string comment = entry.value("comment", "");
        EXPECT_FALSE(entry.value("action", "") == "OrderRollBack" && comment == "Assigned to InProgress")
            << entry.dump();
        dispatched = dispatched
            || (entry.value("action", "") == "InfoSent"
                && comment == "1 stop(s) dispatched, Assigned to InProgress");
    }
    EXPECT_TRUE(dispatched) << history.body;
}

// A leg a dispatch made, which no plan held, goes with the roll back of the
// stops it was made for: the empty run to a stored order's pickup.
TEST_F(MovementMiles, ALegTheDispatchMadeGoesWithItsRollBack)
{
    const std::int64_t chicago = locationId("Chicago Cross-Dock");
    const std::int64_t peoria = locationId("Peoria Grain Terminal");
    const std::int64_t stLouis = locationId("St. Louis River Dock");
    const std::int64_t truck = seed("trucks", { { { "unitNumber", "RB-1" } } })[0];
    const std::int64_t driver = seed("drivers", { { { "firstName", "Rita" }, { "lastName", "Back" } } })[0];
    const std::int64_t id = storeAsService("orders",
        { { { "orderNumber", "RB-1" }, { "status", "Assigned" }, { "truckId", truck }, { "driverId", driver },
            { "rate", 900 } } })[0];
    const auto stopIds = seed(path(id) + "/stops",
        { { { "type", "OrderPickup" }, { "priority", 0 }, { "locationId", peoria } },
            { { "type", "OrderDelivery" }, { "priority", 1 }, { "locationId", stLouis } } });
    const nlohmann::json points = { { 41.8492, -87.6698 }, { 40.6936, -89.5890 } };
    nlohmann::json pickup = stopBody(stopIds[0]);
    pickup["locationStartId"] = chicago;
    const Reply done = send("POST", path(id) + "/stops/dispatch",
        { { "stops", { pickup } },
            { "routes",
                { route(0, { 160.25 }, points),
                    route(1, { 170.5 }, { { 40.6936, -89.5890 }, { 38.6317, -90.1928 } }) } } });
    ASSERT_EQ(done.status, 200) << done.body;
    const auto made = movements(id);
    ASSERT_EQ(made.size(), 2u) << made.dump();
    EXPECT_EQ(made[0]["status"], "Empty");
    EXPECT_EQ(made[0]["orderStopEndId"], stopIds[0]);
    EXPECT_EQ(made[1]["orderStopId"], stopIds[0]);
    EXPECT_EQ(made[1]["orderStopEndId"], stopIds[1]);
    const Reply back = send("POST", path(id) + "/rollback", { { "stopId", stopIds[0] } });
    ASSERT_EQ(back.status, 200) << back.body;
    EXPECT_TRUE(movements(id).empty()) << movements(id).dump();
    const nlohmann::json order = get(path(id)).json;
    EXPECT_EQ(order["status"], "Assigned");
    EXPECT_EQ(movementMilesNumberOf(order, "emptyMiles"), 0);
}

TEST_F(MovementMiles, TonusEmptyMoveHasItsPlacesAndMiles)
{
    // Demo: NW-1001, Assigned, Chicago -> St. Louis, starting in Chicago.
    // The truck is turned away and goes on empty to St. Louis: the loaded
    // leg, never driven, is no leg of the order any more; the road counts
    // once, on the order, its list row, its IFTA tab and the IFTA report.
    const std::int64_t id = orderId("NW-1001");
    const auto [loaded, emptyBefore] = movementMiles(id);
    ASSERT_GT(loaded, 300);
    ASSERT_EQ(emptyBefore, 0);
    const std::int64_t truck = get(path(id)).json.value("truckId", std::int64_t(0));
    ASSERT_GT(truck, 0);
    double startedLoaded = 0, endedLoaded = 0; // the loaded miles each way of the IFTA report counts
    for (const auto &m : movements(id)) {
        startedLoaded += m["dateFrom"].is_string() ? movementMilesNumberOf(m, "distance") : 0;
        endedLoaded += m["dateTo"].is_string() ? movementMilesNumberOf(m, "distance") : 0;
    }
    const double byPickup = iftaMiles(truck, true), byDelivery = iftaMiles(truck, false);
    const Reply marked = send("POST", path(id) + "/mark-tonu",
        { { "movementDestinationId", locationId("St. Louis River Dock") },
            { "movementEndDate", "2027-01-02T18:00:00Z" } });
    ASSERT_EQ(marked.status, 200) << marked.body;
    const auto moves = movements(id);
    ASSERT_EQ(moves.size(), 1u) << moves.dump();
    const nlohmann::json &empty = moves[0];
    EXPECT_EQ(empty["status"], "Empty");
    EXPECT_EQ(empty["origin"], "Chicago, IL");
    EXPECT_EQ(empty["destination"], "St. Louis, MO");
    EXPECT_EQ(empty["locationId"], locationId("Chicago Cross-Dock"));
    // It runs from the trip's start to the end the user gave, so that the
    // IFTA report counts its miles by either date.
    ASSERT_TRUE(empty["dateFrom"].is_string()) << empty.dump();
    ASSERT_TRUE(empty["dateTo"].is_string()) << empty.dump();
    EXPECT_EQ(empty["dateTo"].get<std::string>().substr(0, 16), "2027-01-02T18:00") << empty.dump();
    EXPECT_LE(empty["dateFrom"].get<std::string>().substr(0, 10), "2027-01-02") << "no later than its end";
    EXPECT_NEAR(iftaMiles(truck, true), byPickup - startedLoaded + loaded, 0.01);
    EXPECT_NEAR(iftaMiles(truck, false), byDelivery - endedLoaded + loaded, 0.01);
    // The same road as the load's: Chicago to St. Louis.
    EXPECT_NEAR(movementMilesNumberOf(empty, "distance"), loaded, 0.0005);
    EXPECT_EQ(empty["waypoints"].size(), 2u);
    // Its one leg's miles, which its map and side panel read.
    ASSERT_EQ(empty["legs"].size(), 1u) << empty.dump();
    EXPECT_NEAR(movementMilesNumberOf(empty["legs"][0], "distance"), loaded, 0.0005);
    const nlohmann::json order = get(path(id)).json;
    EXPECT_EQ(order["status"], "TONU");
    EXPECT_NEAR(movementMilesNumberOf(order, "emptyMiles"), loaded, 0.0005);
    EXPECT_EQ(movementMilesNumberOf(order, "loadedMiles"), 0);
    EXPECT_NEAR(movementMilesNumberOf(order, "orderTotalMiles"), loaded, 0.0005);
    EXPECT_EQ(movementMilesNumberOf(order, "payUnit"), 0) << "the legs it keeps pay nothing";
    const Reply row = get("orders/list",
        { { "fields", "id,orderTotalMiles,loadedMiles,emptyMiles" },
            { "search", nlohmann::json { { "id", { { "$eq", id } } } }.dump() } });
    ASSERT_EQ(row.json["items"].size(), 1u) << row.body;
    EXPECT_NEAR(movementMilesNumberOf(row.json["items"][0], "orderTotalMiles"), loaded, 0.0005);
    double states = 0;
    for (const auto &state : get("order-ifta/" + std::to_string(id) + "/list").json)
        states += movementMilesNumberOf(state, "distance");
    EXPECT_NEAR(states, loaded, 0.01);
    // Its side panel runs from Chicago to St. Louis.
    const Reply places
        = get(path(id) + "/movements/" + std::to_string(empty["id"].get<std::int64_t>()) + "/address-list",
            { { "onlyDispatched", "false" } });
    ASSERT_EQ(places.json.size(), 2u) << places.body;
    EXPECT_EQ(places.json[0]["name"], "Chicago Cross-Dock");
    EXPECT_EQ(places.json[1]["name"], "St. Louis River Dock");
}

TEST_F(MovementMiles, AnLtlLoadAddedToATripLaysItsPlannedMovementAgain)
{
    // Demo: NW-1014, Assigned LTL trip Madison -> Chicago on truck 103, its
    // planned empty movement from Omaha to Madison and its loaded movement
    // over its two stops. A second LTL load from Peoria to Indianapolis
    // joins it.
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
    ASSERT_EQ(moves.size(), 2u);
    EXPECT_EQ(moves[0]["status"], "Empty");
    EXPECT_EQ(moves[0]["orderStopEndId"], tripStops.front()["id"]);
    const double empty = movementMilesNumberOf(moves[0], "distance");
    EXPECT_EQ(moves[1]["orderStopId"], tripStops.front()["id"]);
    EXPECT_EQ(moves[1]["orderStopEndId"], tripStops.back()["id"]);
    EXPECT_EQ(moves[1]["destination"], "Indianapolis, IN");
    EXPECT_EQ(moves[1]["waypoints"].size(), 4u);
    EXPECT_NEAR(movementMilesNumberOf(moves[1], "distance"), road, 0.0005);
    const nlohmann::json order = get(path(trip)).json;
    EXPECT_NEAR(movementMilesNumberOf(order, "loadedMiles"), road, 0.0005);
    EXPECT_NEAR(movementMilesNumberOf(order, "emptyMiles"), empty, 0.0005);
    // The IFTA tab follows the new route: Wisconsin, Illinois and Indiana,
    // beside the empty run from Omaha.
    double states = 0;
    std::set<std::string> crossed;
    for (const auto &row : get("order-ifta/" + std::to_string(trip) + "/list").json) {
        states += movementMilesNumberOf(row, "distance");
        crossed.insert(row.value("state", std::string()));
    }
    EXPECT_NEAR(states, road + empty, 0.01);
    for (const char *state : { "WI", "IL", "IN" })
        EXPECT_TRUE(crossed.count(state)) << state;

    // Taking the load off lays it back over the trip's own stops.
    ASSERT_EQ(send("POST", path(trip) + "/delete-ltl", { { "ltlOrderId", load } }).status, 200);
    EXPECT_NEAR(movementMilesNumberOf(movements(trip)[1], "distance"), 142.462, 0.0005);
    EXPECT_NEAR(movementMilesNumberOf(get(path(trip)).json, "loadedMiles"), 142.462, 0.0005);
}

} // namespace
} // namespace localserver::test
