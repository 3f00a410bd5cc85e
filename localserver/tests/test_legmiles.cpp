#include "DemoWorld.h"

#include <gtest/gtest.h>
#include <httplib.h>

#include <string>

namespace localserver::test {
namespace {

constexpr const char *legMilesAdmin = "admin@northwind.example.com";
constexpr const char *legMilesManager = "manager@northwind.example.com";
constexpr const char *legMilesCoordinator = "coordinator@northwind.example.com";
constexpr const char *legMilesDataEntry = "dataentry@northwind.example.com";

// A route through Chicago, Los Angeles, New York and Miami: far from any
// leg of the demo's orders.
const nlohmann::json farPoints = nlohmann::json::parse(R"([{"lat":41.8781,"lng":-87.6298},
    {"lat":34.0522,"lng":-118.2437},{"lat":40.7128,"lng":-74.006},{"lat":25.76,"lng":-80.19}])");

// A demo server of its own: the roads of this file save and dispatch legs
// of orders other tables read.
class LegMilesWorld : public DemoWorld
{
public:
    LegMilesWorld()
        : DemoWorld(4, true)
    { }

    std::string order(const char *number)
    {
        return "orders/" + std::to_string(firstOf("orders", { { "orderNumber", { { "$eq", number } } } }));
    }

    // The order's first loaded leg.
    std::string loadedLeg(const std::string &order)
    {
        return order + "/movements/"
            + std::to_string(firstOf(order + "/movements", { { "status", { { "$eq", "Loaded" } } } }));
    }
};

double numberAt(const nlohmann::json &record, const char *name)
{
    const auto it = record.find(name);
    return it != record.end() && it->is_number() ? it->get<double>() : -1;
}

// A user without the distance right who sends a route through other points
// than the leg's own: the leg keeps the miles of its own stops, and the
// points he sent are what the map draws. One who holds the right keeps the
// route he drew.
TEST(LegMiles, AreTheLegsOwnWhateverPointsAUserWithoutTheRightSends)
{
    LegMilesWorld world;
    // save-miles on NW-1001's loaded leg, by data entry and by the manager.
    {
        const std::string leg = world.loadedLeg(world.order("NW-1001"));
        const double own = numberAt(world.read(leg), "distance");
        ASSERT_GT(own, 0);
        const std::string saveMiles = leg.substr(0, leg.rfind('/')) + "/save-miles";
        const std::int64_t id = std::stoll(leg.substr(leg.rfind('/') + 1));
        const nlohmann::json body = { { "routes", { { { "routeId", id }, { "coordinates", farPoints } } } } };
        const Reply saved = world.send(legMilesDataEntry, "POST", saveMiles, body.dump());
        ASSERT_EQ(saved.status, 200) << saved.body.substr(0, 300);
        const nlohmann::json after = world.read(leg);
        EXPECT_NEAR(numberAt(after, "distance"), own, 0.0005);
        EXPECT_NEAR(numberAt(after, "miles"), own, 0.0005);
        EXPECT_EQ(after.value("waypoints", nlohmann::json()), farPoints);

        const Reply drawn = world.send(legMilesManager, "POST", saveMiles, body.dump());
        ASSERT_EQ(drawn.status, 200) << drawn.body.substr(0, 300);
        EXPECT_GT(numberAt(world.read(leg), "distance"), 5000) << "the manager's route runs coast to coast";
    }
    // A dispatch of NW-1008's first stop by the coordinator.
    {
        const std::string order = world.order("NW-1008");
        const std::string leg = world.loadedLeg(order);
        const double own = numberAt(world.read(leg), "distance");
        ASSERT_GT(own, 0);
        nlohmann::json body = nlohmann::json::object();
        body["stops"] = nlohmann::json::array({ { { "id", world.firstOf(order + "/stops") } } });
        body["routes"] = nlohmann::json::array({ { { "routeId", 1 }, { "coordinates", farPoints } } });
        const Reply dispatched = world.send(legMilesCoordinator, "POST", order + "/stops/dispatch", body.dump());
        ASSERT_EQ(dispatched.status, 200) << dispatched.body.substr(0, 300);
        const nlohmann::json after = world.read(leg);
        EXPECT_NEAR(numberAt(after, "distance"), own, 0.0005);
        EXPECT_EQ(after.value("locked", false), true);
    }
    // The planned miles of unassigned NW-1019 by data entry.
    {
        const std::string order = world.order("NW-1019");
        const double own = numberAt(world.read(order), "loadedMiles");
        ASSERT_GT(own, 0);
        const nlohmann::json body = { { "routes", { { { "routeId", 1 }, { "coordinates", farPoints } } } } };
        const Reply planned = world.send(legMilesDataEntry, "POST", order + "/preplanning-miles", body.dump());
        ASSERT_EQ(planned.status, 200) << planned.body.substr(0, 300);
        const nlohmann::json after = world.read(order);
        EXPECT_NEAR(numberAt(after, "loadedMiles"), own, 0.0005);
        const nlohmann::json routes = after.value("preplanningRoutes", nlohmann::json());
        ASSERT_TRUE(routes.is_array() && routes.size() == 1) << routes.dump();
        EXPECT_NEAR(numberAt(routes[0], "distance"), own, 0.0005);
        EXPECT_EQ(routes[0].value("coordinates", nlohmann::json()), farPoints);
    }
}

// The dispatch window's planned route as its model sends it: one route a
// phase of the trip (0 the empty run to the load, 1 the load, 2 the empty
// run after it), each with its points, the miles between its stops and its
// legs. Every phase is stored with the miles the service measures.
TEST(LegMiles, APlannedRouteTakesEveryPhaseOfTheTrip)
{
    LegMilesWorld world;
    const std::string order = world.order("NW-1019");
    nlohmann::json routes = nlohmann::json::array();
    for (int phase : { 0, 1, 2 }) {
        nlohmann::json points = farPoints;
        for (auto &point : points)
            point["waypoint"] = true;
        routes.push_back({ { "routeId", phase }, { "distance", 10.5 * (phase + 1) }, { "tollDistance", 0 },
            { "tollCost", 0 }, { "coordinates", points }, { "pointsDistance", { 3.5, 7 } },
            { "legs", { { { "distance", 3.5 }, { "polyline", "" } }, { { "distance", 7 }, { "polyline", "" } } } } });
    }
    const Reply planned
        = world.send(legMilesAdmin, "POST", order + "/preplanning-miles", nlohmann::json { { "routes", routes } }.dump());
    ASSERT_EQ(planned.status, 200) << planned.body.substr(0, 300);
    const nlohmann::json stored = world.read(order).value("preplanningRoutes", nlohmann::json());
    ASSERT_TRUE(stored.is_array() && stored.size() == 3) << stored.dump().substr(0, 300);
    for (int phase : { 0, 1, 2 })
        EXPECT_EQ(stored[phase].value("routeId", -1), phase);
    // A leg's own save names a movement: no route 0 there.
    const std::string leg = world.loadedLeg(world.order("NW-1001"));
    const Reply saved = world.send(legMilesAdmin, "POST", leg.substr(0, leg.rfind('/')) + "/save-miles",
        nlohmann::json { { "routes", { { { "routeId", 0 }, { "coordinates", farPoints } } } } }.dump());
    EXPECT_EQ(saved.status, 400) << saved.body.substr(0, 300);
    EXPECT_NE(saved.message().find("routeId"), std::string::npos) << saved.message();
}

// Every road that saves a route of the map takes only a map route's keys,
// each in its domain: anything else is a 400 naming the key, and nothing of
// the request is stored.
TEST(LegMiles, ARouteHoldsOnlyTheKeysOfAMapRouteEachInItsDomain)
{
    LegMilesWorld world;
    const std::string assigned = world.order("NW-1001");
    const std::string leg = world.loadedLeg(assigned);
    const std::int64_t legId = std::stoll(leg.substr(leg.rfind('/') + 1));
    const std::string unassigned = world.order("NW-1019");
    const nlohmann::json stop = { { "id", world.firstOf(assigned + "/stops") } };
    struct Road
    {
        const char *name;
        std::string path;
        nlohmann::json routeId;
        std::string kept; // what a refused request leaves as it was
    };
    const Road roads[] = {
        { "save-miles", assigned + "/movements/save-miles", legId, leg },
        { "dispatch", assigned + "/stops/dispatch", 1, assigned },
        { "preplanning", unassigned + "/preplanning-miles", 1, unassigned },
    };
    struct Bad
    {
        const char *key;
        nlohmann::json value;
    };
    const Bad bads[] = {
        { "tollCost", -5 },
        { "tollDistance", -1 },
        { "tollCost", 1e308 },
        { "distance", 1e308 },
        { "pointsDistance", { -1 } },
        { "pointsDistance", "garbage" },
        { "coordinates", { { { "lat", 200 }, { "lng", 0 } } } },
        { "coordinates", { { { "lat", 41 }, { "lng", -87 }, { "probe", true } } } },
        { "legs", "garbage" },
        { "legs", { { { "distance", -3 } } } },
        { "calculatedBy", "hack" },
        { "startWaypointId", "x" },
        { "startWaypointId", 1e308 },
        { "tollDistance", "12.5" },
        { "tollCost", "3" },
        { "unknownKey", 1 },
    };
    for (const Road &road : roads)
        for (const Bad &bad : bads) {
            SCOPED_TRACE(std::string(road.name) + " " + bad.key + " " + bad.value.dump());
            nlohmann::json route = { { "routeId", road.routeId }, { "coordinates", farPoints } };
            route[bad.key] = bad.value;
            nlohmann::json body = { { "routes", { route } } };
            if (std::string(road.name) == "dispatch")
                body["stops"] = nlohmann::json::array({ stop });
            const nlohmann::json before = world.read(road.kept);
            const Reply reply = world.send(legMilesAdmin, "POST", road.path, body.dump());
            EXPECT_EQ(reply.status, 400) << reply.body.substr(0, 300);
            EXPECT_NE(reply.message().find(bad.key), std::string::npos) << reply.message();
            EXPECT_EQ(world.read(road.kept), before);
        }
}

} // namespace
} // namespace localserver::test
