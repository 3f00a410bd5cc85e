// What a route acts on is its body as the body's shape read it: a null the
// shape takes reaches no handler's exception and stores nothing a later read
// chokes on, an id sent as {"id":n} is the id n, a number where a text goes
// is its text.
#include "RecordTest.h"

#include <gtest/gtest.h>

namespace localserver::test {
namespace {

class BodyReadings : public RecordTest
{
protected:
    std::int64_t order(const std::string &number, const std::string &status)
    {
        return storeAsService("orders", { { { "orderNumber", number }, { "status", status } } })[0];
    }
    static std::string path(std::int64_t id) { return "orders/" + std::to_string(id); }
};

// A tracking order of no duration or interval (null) is one of none (0),
// on the tracking dialog's save and on the connection of a truck alike.
TEST_F(BodyReadings, ANullTrackingDurationIsNoneOnEveryRoad)
{
    const nlohmann::json tracking
        = { { "macropointOrder", { { "trackingDuration", nullptr }, { "trackingInterval", nullptr } } } };
    const std::int64_t tracked = order("R-1", "Assigned");
    const Reply saved = send("PUT", path(tracked) + "/macropoint", tracking);
    ASSERT_EQ(saved.status, 200) << saved.body;
    EXPECT_EQ(saved.json["trackingDuration"], 0);
    EXPECT_EQ(saved.json["trackingInterval"], 0);
    EXPECT_EQ(get(path(tracked)).json["macropoint"]["trackingDuration"], 0);

    const std::int64_t truck = idOf("trucks", "unitNumber", "101");
    const std::int64_t connected = order("R-2", "Unassigned");
    nlohmann::json connect = tracking;
    connect["truckId"] = truck;
    const Reply reply = send("POST", path(connected) + "/connect", connect);
    ASSERT_EQ(reply.status, 200) << reply.body;
    const nlohmann::json stored = get(path(connected)).json["macropoint"];
    EXPECT_EQ(stored["trackingDuration"], 0) << stored.dump();
    EXPECT_EQ(stored["trackingInterval"], 0) << stored.dump();
}

// A planned route's point that says null of being a waypoint is one; and a
// point a record holds in any JSON opens the dispatch window all the same.
TEST_F(BodyReadings, APlannedPointOfNoWaypointFlagKeepsTheDispatchWindowOpen)
{
    const std::int64_t id = order("R-3", "Unassigned");
    const nlohmann::json routes = { { "routes",
        { { { "routeId", 1 },
            { "coordinates",
                { { { "lat", 41.58 }, { "lng", -87.33 }, { "waypoint", nullptr } },
                    { { "lat", 41.6528 }, { "lng", -83.5379 }, { "waypoint", false } } } } } } } };
    const Reply planned = send("POST", path(id) + "/preplanning-miles", routes);
    ASSERT_EQ(planned.status, 200) << planned.body;
    const Reply window = get(path(id) + "/prepare-dispatch");
    EXPECT_EQ(window.status, 200) << window.body;

    for (const nlohmann::json &held : { nlohmann::json(nullptr), nlohmann::json("yes"), nlohmann::json(1) }) {
        nlohmann::json stored = routes["routes"];
        stored[0]["coordinates"][0]["waypoint"] = held;
        storeAsService("orders", { { { "id", id }, { "preplanningRoutes", stored } } });
        const Reply again = get(path(id) + "/prepare-dispatch");
        EXPECT_EQ(again.status, 200) << held.dump() << ": " << again.body;
    }
}

// An id the shape takes as {"id":n} is the id n to the route: the totals of
// one invoicing company, the empty move of a TONU to its destination.
TEST_F(BodyReadings, AnIdSentAsAnObjectIsThatId)
{
    const std::int64_t maria = idOf("drivers", "lastName", "Lopez");
    const auto totals = [&](const nlohmann::json &company) {
        const Reply reply = send("POST", "settlements/totals",
            { { "cutoffDate", "2099-12-31" }, { "ids", { maria } }, { "invoicingCompanyId", company } });
        EXPECT_EQ(reply.status, 200) << company.dump() << ": " << reply.body;
        return reply.json.value("total", nlohmann::json());
    };
    for (const char *name : { "Northwind Freight Lines", "Northwind Brokerage" }) {
        const std::int64_t c = company(name);
        if (!c)
            continue;
        EXPECT_EQ(totals({ { "id", c } }), totals(c)) << name;
        EXPECT_EQ(totals(std::to_string(c)), totals(c)) << name;
    }

    const std::int64_t yard = idOf("locations", "name", "Fleet Yard D&H");
    const auto emptyMoves = [&](const nlohmann::json &destination, const std::string &number) {
        const std::int64_t id = order(number, "Assigned");
        EXPECT_LT(send("POST", path(id) + "/stops", { { "type", "Pickup" }, { "locationId", yard }, { "priority", 1 } })
                      .status,
            300);
        const Reply reply = send("POST", path(id) + "/mark-tonu",
            { { "customerRate", 100 }, { "movementDestinationId", destination } });
        EXPECT_EQ(reply.status, 200) << destination.dump() << ": " << reply.body;
        return values(get(path(id) + "/movements/list").json["items"], "locationId");
    };
    const std::vector<std::string> plain = emptyMoves(yard, "R-4");
    EXPECT_FALSE(plain.empty());
    EXPECT_EQ(emptyMoves({ { "id", yard } }, "R-5"), plain);
}

// A number where a truck's planning notes go is their text, as the truck's
// own save stores it: never an erasure.
TEST_F(BodyReadings, ANumberForPlanningNotesIsTheirText)
{
    const std::int64_t truck = idOf("trucks", "unitNumber", "102");
    ASSERT_EQ(send("PUT", "trucks/" + std::to_string(truck) + "/notes", { { "planningNotes", "Driver home Friday" } })
                  .status,
        200);
    const Reply reply = send("PUT", "trucks/" + std::to_string(truck) + "/notes", { { "planningNotes", 5 } });
    ASSERT_EQ(reply.status, 200) << reply.body;
    EXPECT_EQ(reply.json["planningNotes"], "5");
    EXPECT_EQ(get("trucks/" + std::to_string(truck)).json["planningNotes"], "5");
    const Reply patched = send("PATCH", "trucks/" + std::to_string(truck), { { "planningNotes", 6 } });
    ASSERT_EQ(patched.status, 200) << patched.body;
    EXPECT_EQ(get("trucks/" + std::to_string(truck)).json["planningNotes"], "6");
}

} // namespace
} // namespace localserver::test
