/*
 * Drives the stop and movement endpoints of one order over HTTP and checks the status codes, the
 * values read back and the change events they raise. The fixture stores three places and one order
 * for each test and keeps the URL prefixes of its stops and movements, which the tests extend with
 * ids. Rows a user's form would send go through POST and PUT, while rows that need service-owned
 * fields, such as a settlement or a tender link, are stored as the service first. Most tests then
 * write, read the same row again and compare, so the order of the requests within a test matters.
 */
#include "RecordTest.h"

#include <algorithm>

namespace localserver::test {
namespace {

// The stops and movements of one order as their forms read and write them.
class OrderLegs : public RecordTest
{
protected:
    // Zero until SetUp has stored the order. GoogleTest builds a new fixture object for each test,
    // so no id is carried from one test to the next.
    std::int64_t order = 0;
    std::vector<std::int64_t> places; // yard (drop and hook), dock, lot
    std::string stops, movements;

    // The places must exist before the tests build stops and movements from their ids, and the
    // order before the two paths, which contain its id.
    void SetUp() override
    {
        RecordTest::SetUp();
        // The tests pick places by position, so the order here is fixed: 0 is Gary Yard, 1 Toledo
        // Dock, 2 Akron Lot. Only the yard is flagged drop and hook, which the test of limited
        // drops relies on when it uses the dock as an ordinary place.
        places = seed("locations",
            { { { "name", "Gary Yard" }, { "latitude", 41.58 }, { "longitude", -87.33 },
                  { "dropAndHook", true } },
                { { "name", "Toledo Dock" }, { "latitude", 41.6528 }, { "longitude", -83.5379 } },
                { { "name", "Akron Lot" }, { "latitude", 41.08 }, { "longitude", -81.52 } } });
        // The rate of 1800 comes back as maxPayUnit in the stop test, so changing it here breaks
        // the checks there.
        order = storeAsService("orders", { { { "orderNumber", "LEG-1" }, { "rate", 1800 } } })[0];
        stops = "orders/" + std::to_string(order) + "/stops";
        movements = "orders/" + std::to_string(order) + "/movements";
    }

    // Posts a stop to the fixture's order and returns its id, or 0 when the reply carries none.
    // The status check is an EXPECT because GoogleTest's ASSERT macros only work in functions
    // returning void, so a failed add is reported but the test runs on.
    std::int64_t addStop(const nlohmann::json &body)
    {
        const Reply reply = send("POST", stops, body);
        EXPECT_EQ(reply.status, 200) << reply.body;
        return reply.json.value("id", std::int64_t(0));
    }

    // Tells whether a change event for this order came after the given event id. The caller must
    // take that id before its write, or the event may already lie behind it.
    bool eventFor(std::int64_t after)
    {
        // The wait ends on the action number alone; whether the event belongs to this order is
        // decided afterwards, on the events returned.
        const auto events = eventsUntil("northwind", after, [](const nlohmann::json &e) {
            return std::any_of(e.begin(), e.end(), [](const auto &x) { return x["action"] == 1150; });
        });
        return std::any_of(events.begin(), events.end(),
            [&](const auto &x) { return x["action"] == 1150 && x["data"]["orderId"] == order; });
    }
};

TEST_F(OrderLegs, StopWritesFollowTheirRules)
{
    // An unknown type and an unknown status are each refused, the second with a valid type so that
    // only the status can be at fault.
    EXPECT_EQ(send("POST", stops, { { "type", "Somewhere" } }).status, 400);
    EXPECT_EQ(send("POST", stops, { { "type", "Stop" }, { "status", "Lost" } }).status, 400);

    // Taken before both adds, so that eventFor looks only at events they caused.
    const std::int64_t after = lastEventId("northwind");
    // The arrival time is sent on purpose: the read below expects null, which shows that creating
    // a stop drops it, while the later PUT of the same time is kept.
    const std::int64_t first = addStop({ { "type", "Pickup" }, { "status", "InProgress" },
        { "locationId", places[0] }, { "actualDateFrom", "2026-03-02T10:00:00Z" } });
    const std::int64_t second = addStop({ { "type", "Delivery" }, { "locationId", places[1] } });
    EXPECT_TRUE(eventFor(after));
    const Reply read = get(stops + "/" + std::to_string(first), { { "extraData", "true" } });
    ASSERT_EQ(read.status, 200) << read.body;
    EXPECT_TRUE(read.json["actualDateFrom"].is_null()); // a new stop has no arrival yet
    EXPECT_EQ(read.json["extraData"]["maxPayUnit"], 1800);
    EXPECT_EQ(read.json["extraData"]["isStopEditable"], true);
    // Stops added without a priority line up in the order they were added: the pickup sorts before
    // the delivery.
    EXPECT_LT(read.json["priority"].get<int>(),
        get(stops + "/" + std::to_string(second)).json["priority"].get<int>());
    EXPECT_EQ(get(stops + "/max-pay-unit").json["maxPayUnit"], 1800);

    // A stored stop takes its arrival; a dispatched one keeps type and location.
    EXPECT_EQ(send("PUT", stops + "/" + std::to_string(first),
                  { { "actualDateFrom", "2026-03-02T10:00:00Z" }, { "status", "Dispatched" } })
                  .status,
        200);
    // The time sent without fractions reads back with milliseconds, so comparing it with the text
    // that was sent would fail.
    EXPECT_EQ(get(stops + "/" + std::to_string(first)).json["actualDateFrom"], "2026-03-02T10:00:00.000Z");
    // The stop was a Pickup, so this is a real change of type. The comment sent next carries
    // neither type nor location and is accepted, so dispatch locks those fields and not the whole
    // stop.
    const Reply refused = send("PUT", stops + "/" + std::to_string(first), { { "type", "Stop" } });
    EXPECT_EQ(refused.status, 409);
    EXPECT_EQ(refused.message(), "The stop is dispatched: its type and location cannot be changed.");
    EXPECT_EQ(send("PUT", stops + "/" + std::to_string(first), { { "comments", "gate 4" } }).status, 200);

    // Unlike the dispatched stop, an LTLPickup stop refuses even a change of its comments.
    const std::int64_t ltl = addStop({ { "type", "LTLPickup" } });
    EXPECT_EQ(send("PUT", stops + "/" + std::to_string(ltl), { { "comments", "x" } }).status, 409);
}

// A stop of type OrderDelivery and the order's deliveryLocationId are kept in step: adding the
// stop sets the order's place to Toledo Dock, and moving the stop carries it on to Akron Lot.
TEST_F(OrderLegs, TheOrdersOwnDeliveryStopMovesTheOrder)
{
    const std::int64_t delivery = addStop({ { "type", "OrderDelivery" }, { "locationId", places[1] } });
    ASSERT_NE(delivery, 0);
    EXPECT_EQ(get("orders/" + std::to_string(order)).json["deliveryLocationId"], places[1]);
    send("PUT", stops + "/" + std::to_string(delivery), { { "locationId", places[2] } });
    EXPECT_EQ(get("orders/" + std::to_string(order)).json["deliveryLocationId"], places[2]);
}

TEST_F(OrderLegs, AppointmentsOnlyForTenderStops)
{
    // A stop without a tender link answers 404, the same as the unknown id below, although the
    // stop itself exists.
    const std::int64_t plain = addStop({ { "type", "Stop" } });
    const nlohmann::json appointment
        = { { "dateFrom", "2026-03-02T08:00:00Z" }, { "dateTo", "2026-03-02T09:00:00Z" } };
    EXPECT_EQ(
        send("PUT", "edi-tender-stops/" + std::to_string(plain) + "/appointment", appointment).status, 404);
    EXPECT_EQ(send("PUT", "edi-tender-stops/999999/appointment", appointment).status, 404);

    // A tender's stops are booked by the service: their link is its own.
    const std::int64_t tendered = storeAsService(stops,
        { { { "type", "Delivery" }, { "tenderStopId", 77 },
            { "actualDateFrom", "2026-03-02T11:00:00Z" } } })[0];
    const std::string path = "edi-tender-stops/" + std::to_string(tendered) + "/appointment";
    // The arrival at 11:00 is two hours past the appointment's end at 09:00. That earns one
    // warning but no refusal: the appointment is stored all the same.
    const Reply late = send("PUT", path, appointment);
    ASSERT_EQ(late.status, 200) << late.body;
    ASSERT_EQ(late.json["warnings"].size(), 1u);
    EXPECT_EQ(
        get(stops + "/" + std::to_string(tendered)).json["scheduledDateTo"], "2026-03-02T09:00:00.000Z");
    // The same late appointment with a reason gives no warning, so the warning asks for the reason
    // and does not depend on the times alone.
    nlohmann::json excused = appointment;
    excused["lateReason"] = "TRAFFIC";
    EXPECT_TRUE(send("PUT", path, excused).json["warnings"].empty());
}

TEST_F(OrderLegs, MovementsReadWithTheirContext)
{
    // Two legs in a row: empty from Akron Lot to Gary Yard, then loaded from there to Toledo Dock.
    // The loaded one carries a settlement and a driver marked Paid, which is what locks its driver
    // and pay in the refusals further down.
    const auto legs = storeAsService(movements,
        { { { "status", "Empty" }, { "priority", 1 }, { "locationId", places[2] },
              { "locationEndId", places[0] } },
            { { "status", "Loaded" }, { "priority", 2 }, { "locationId", places[0] },
                { "locationEndId", places[1] }, { "driverSettlementId", 5 },
                { "settlementDriverSkipped", "Paid" }, { "driverId", 1 },
                { "driverGroups", { { { "id", 1 } } } } } });
    const Reply empty = get(movements + "/" + std::to_string(legs[0]), { { "extraData", "true" } });
    ASSERT_EQ(empty.status, 200) << empty.body;
    EXPECT_EQ(empty.json["loaded"], false);
    // The first leg reports 0 here rather than its own id; the loaded leg after it reports the
    // first leg's id.
    EXPECT_EQ(empty.json["extraData"]["firstMovementId"], 0);
    EXPECT_EQ(empty.json["extraData"]["lastLoadedId"], legs[1]);
    const Reply loaded = get(movements + "/" + std::to_string(legs[1]), { { "extraData", "true" } });
    EXPECT_EQ(loaded.json["loaded"], true);
    EXPECT_EQ(loaded.json["extraData"]["firstMovementId"], legs[0]);
    // The group was stored with an id only, so the name is added when the movement is read.
    ASSERT_EQ(loaded.json["driverGroups"].size(), 1u);
    EXPECT_TRUE(loaded.json["driverGroups"][0].contains("name"));

    // The first empty leg's origin may move; a loaded leg's may not, nor its settled driver or pay.
    // The movement form saves the new origin with the route the map measured to it.
    const std::int64_t after = lastEventId("northwind");
    const Reply moved = send("PUT", movements + "/" + std::to_string(legs[0]),
        { { "orderId", order }, { "driverId", nullptr }, { "coDriverId", nullptr }, { "carrierId", nullptr },
            { "trailerId", nullptr }, { "coordinatorId", nullptr }, { "locationId", places[1] },
            { "milesPerState", { { "OH", 12.5 } } }, { "pointDistance", 12.5 }, { "tollDistance", 2.0 },
            { "tollCost", 1.25 }, { "polyline", "abc" }, { "calculatedBy", "trimble" }, { "payUnit", 0 },
            { "driverGroups", nlohmann::json::array() }, { "distance", 12.5 } });
    EXPECT_EQ(moved.status, 200) << moved.body;
    EXPECT_TRUE(eventFor(after));
    const nlohmann::json measured = get(movements + "/" + std::to_string(legs[0])).json;
    EXPECT_EQ(measured["polyline"], "abc");
    EXPECT_EQ(measured["calculatedBy"], "trimble");
    EXPECT_EQ(measured["tollCost"], 1.25);
    EXPECT_EQ(measured["milesPerState"]["OH"], 12.5);
    const std::string second = movements + "/" + std::to_string(legs[1]);
    // Each locked field is sent alone, so every refusal is tied to one field. The PUT that follows
    // repeats the stored driver 1 with a new trailer and passes: an unchanged locked value is no
    // obstacle.
    EXPECT_EQ(send("PUT", second, { { "locationId", places[2] } }).status, 409);
    EXPECT_EQ(send("PUT", second, { { "driverId", 2 } }).status, 409);
    EXPECT_EQ(send("PUT", second, { { "payUnit", 99 } }).status, 409);
    EXPECT_EQ(send("PUT", second, { { "driverId", 1 }, { "trailerId", 3 } }).status, 200);
    const Reply history
        = get("orders/" + std::to_string(order) + "/history/list", { { "fields", "action" } });
    ASSERT_EQ(history.status, 200) << history.body;
    // Exactly two rows, one for each accepted PUT: the empty leg's new origin and the loaded leg's
    // trailer. The three refused writes leave no history.
    EXPECT_EQ(values(history.json["items"], "action"),
        (std::vector<std::string> { "MovementEdit", "MovementEdit" }));

    // Distances need their right.
    const Credentials coordinator = client().signIn("coordinator@northwind.example.com");
    // This leg took a distance from the administrator's form above, so the 403 comes from the
    // coordinator's rights and not from the state of the leg.
    const Reply withoutRight = client().send("PUT", movements + "/" + std::to_string(legs[0]),
        nlohmann::json({ { "distance", 3 } }).dump(), TestClient::bearer(coordinator));
    EXPECT_EQ(withoutRight.status, 403) << withoutRight.body;
}

TEST_F(OrderLegs, EmptyMovesFollowALoadedMovement)
{
    const std::int64_t truck = seed("trucks", { { { "unitNumber", "E-1" } } })[0];
    const std::int64_t trailer = seed("trailers", { { { "unitNumber", "E-T1" } } })[0];
    // The second loaded leg has the same truck but no trailer, so it can pick up at the end the
    // trailer that the first one drops.
    const auto legs = storeAsService(movements,
        { { { "status", "Loaded" }, { "priority", 1 }, { "truckId", truck }, { "trailerId", trailer },
              { "locationId", places[0] }, { "locationEndId", places[1] },
              { "dateTo", "2026-03-03T12:00:00Z" } },
            { { "status", "Loaded" }, { "priority", 2 }, { "truckId", truck } } });
    const std::string first = movements + "/" + std::to_string(legs[0]);
    const Reply info = get(first + "/new-empty-move-info");
    ASSERT_EQ(info.status, 200) << info.body;
    EXPECT_EQ(info.json["truckId"], truck);
    EXPECT_EQ(info.json["unitNumber"], "E-1");
    EXPECT_EQ(info.json["locationEndId"], places[1]);
    EXPECT_EQ(info.json["trailerId"], trailer);
    EXPECT_EQ(info.json["dateTo"], "2026-03-03T12:00:00.000Z");

    // The first request lacks its end date, the second names a place that does not exist; both are
    // refused before the valid one is sent, which then finds priority 2 still to be taken.
    EXPECT_EQ(send("POST", first + "/add-empty-move", { { "locationId", places[2] } }).status, 400);
    EXPECT_EQ(send("POST", first + "/add-empty-move",
                  { { "endDate", "2026-03-03T15:00:00Z" }, { "locationId", 999999 } })
                  .status,
        400);
    const Reply added = send("POST", first + "/add-empty-move",
        { { "endDate", "2026-03-03T15:00:00Z" }, { "locationId", places[2] }, { "emptyDistance", 140.5 },
            { "dropAndHookTrailer", true }, { "driverGroups", nlohmann::json::array() } });
    ASSERT_EQ(added.status, 200) << added.body;
    EXPECT_EQ(added.json["status"], "Empty");
    // The start is not sent: it is the loaded leg's end, Toledo Dock. The new leg takes priority
    // 2, directly after its loaded leg, and the other loaded leg shifts from 2 to 3.
    EXPECT_EQ(added.json["locationId"], places[1]);
    EXPECT_EQ(added.json["locationEndId"], places[2]);
    EXPECT_EQ(added.json["distance"], 140.5);
    EXPECT_EQ(added.json["priority"], 2);
    EXPECT_EQ(get(movements + "/" + std::to_string(legs[1])).json["priority"], 3); // moved down
    const std::string emptyPath = movements + "/" + added.json["id"].dump();
    EXPECT_EQ(get(emptyPath + "/new-empty-move-info").status, 409);

    // The trailer dropped at the empty move's end stands in that place's
    // pool, dropped by whoever added the move; a truck without a trailer
    // that picks it up takes it out of the pool.
    const std::string pool = "locations/" + std::to_string(places[2]) + "/trailer-pool";
    // Reads the pool anew on each call and turns each row into "trailer user order". With trailer
    // 12 and order 7, a row without a user reads "12  7", and the two spaces in a row are what the
    // check below looks for.
    const auto standing = [&] {
        std::vector<std::string> rows;
        for (const auto &row : get(pool).json)
            rows.push_back(row.value("trailerId", nlohmann::json()).dump() + " " + row.value("dropUser", "")
                + " " + row.value("orderId", nlohmann::json()).dump());
        return rows;
    };
    const auto dropped = standing();
    ASSERT_EQ(dropped.size(), 1u) << get(pool).body;
    EXPECT_EQ(dropped[0].substr(0, dropped[0].find(' ')), std::to_string(trailer)) << dropped[0];
    EXPECT_EQ(dropped[0].find("  "), std::string::npos) << "dropped by nobody: " << dropped[0];
    EXPECT_NE(dropped[0].find(" " + std::to_string(order)), std::string::npos) << dropped[0];
    const Reply pickup = send("POST", movements + "/" + std::to_string(legs[1]) + "/add-empty-move",
        { { "endDate", "2026-03-04T15:00:00Z" }, { "locationId", places[2] }, { "emptyDistance", 20 },
            { "dropAndHookTrailer", true }, { "newTrailerId", trailer } });
    ASSERT_EQ(pickup.status, 200) << pickup.body;
    EXPECT_EQ(pickup.json["trailerId"], trailer);
    EXPECT_TRUE(standing().empty()) << get(pool).body;
}

// A dispatched loaded movement names its last stop, not an end point: the
// empty move after it sets out from that stop's place, and both its places
// read as the movements list shows places.
TEST_F(OrderLegs, AnEmptyMoveSetsOutFromTheLoadsLastStop)
{
    const auto towns = seed("locations",
        { { { "name", "Toledo Terminal" }, { "city", "Toledo" }, { "state", "OH" } },
            { { "name", "Gary Lot" }, { "city", "Gary" }, { "state", "IN" } } });
    const std::int64_t pickup = addStop({ { "type", "Pickup" }, { "locationId", places[0] } });
    const std::int64_t delivery = addStop({ { "type", "Delivery" }, { "locationId", towns[0] } });
    const auto legs = storeAsService(movements,
        { { { "status", "Loaded" }, { "priority", 1 }, { "locationId", places[0] }, { "orderStopId", pickup },
            { "orderStopEndId", delivery }, { "dateTo", "2026-03-03T12:00:00Z" } } });
    const std::string loaded = movements + "/" + std::to_string(legs[0]);
    // The loaded leg has no locationEndId of its own, so this place can only have come from its
    // delivery stop.
    EXPECT_EQ(get(loaded + "/new-empty-move-info").json["locationEndId"], towns[0]);
    const Reply added = send("POST", loaded + "/add-empty-move",
        { { "endDate", "2026-03-03T15:00:00Z" }, { "locationId", towns[1] }, { "emptyDistance", 240.25 } });
    ASSERT_EQ(added.status, 200) << added.body;
    EXPECT_EQ(added.json["locationId"], towns[0]);
    EXPECT_EQ(added.json["locationEndId"], towns[1]);
    EXPECT_EQ(added.json["origin"], "Toledo, OH");
    EXPECT_EQ(added.json["destination"], "Gary, IN");
    EXPECT_EQ(added.json["distance"], 240.25);
    // The emptyDistance that was sent reads back under two names, distance and miles, and both
    // must agree.
    EXPECT_EQ(added.json["miles"], 240.25);
}

TEST_F(OrderLegs, DropsOnlyAtDropAndHookWhereLimited)
{
    // Blue Canyon limits trailer drops to drop-and-hook locations (its
    // yard is flagged as the company keeps it: Blue Canyon's dispatcher
    // lacks the right to flag one).
    const auto yards = storeAsService("locations",
        { { { "name", "BC Yard" }, { "dropAndHook", true } }, { { "name", "BC Street" } } }, true);
    const std::int64_t blueOrder = storeAsService("orders", { { { "orderNumber", "BC-LEG" } } }, true)[0];
    const std::string blueMovements = "orders/" + std::to_string(blueOrder) + "/movements";
    const std::int64_t blueTrailer = seed("trailers", { { { "unitNumber", "BC-T1" } } }, true)[0];
    // The leg carries a trailer because the rule is about dropping one. The last argument, true,
    // sends the request as Blue Canyon instead of Northwind.
    const auto legs = seed(blueMovements, { { { "status", "Loaded" }, { "trailerId", blueTrailer } } }, true);
    const std::string path = blueMovements + "/" + std::to_string(legs[0]) + "/add-empty-move";
    const nlohmann::json drop = { { "endDate", "2026-03-03T15:00:00Z" }, { "dropAndHookTrailer", true } };
    nlohmann::json street = drop, yard = drop;
    street["locationId"] = yards[1];
    yard["locationId"] = yards[0];
    // The refused drop goes first: the same leg then accepts the yard, so the place alone makes
    // the difference.
    EXPECT_EQ(send("POST", path, street, true).status, 409);
    EXPECT_EQ(send("POST", path, yard, true).status, 200);
    // Northwind does not limit drops.
    const std::int64_t northTrailer = seed("trailers", { { { "unitNumber", "NW-T1" } } })[0];
    const auto northLegs = seed(movements, { { { "status", "Loaded" }, { "trailerId", northTrailer } } });
    nlohmann::json anywhere = drop;
    // Toledo Dock is not flagged drop and hook, so the same drop that Blue Canyon refuses in the
    // street is accepted here.
    anywhere["locationId"] = places[1];
    EXPECT_EQ(
        send("POST", movements + "/" + std::to_string(northLegs[0]) + "/add-empty-move", anywhere).status,
        200);
}

// "extraData.newOrder" tells the movement page whether the leg's trailer may
// still change: it is true exactly where the service takes that change.
TEST_F(OrderLegs, MovementTellsWhetherItsTrailerMayChange)
{
    const std::int64_t trailer = seed("trailers", { { { "unitNumber", "LEG-T1" } } })[0];
    const struct
    {
        const char *status;
        bool open;
    } cases[] = { { "Unassigned", true }, { "Dispatched", true }, { "Delivered", true }, { "Invoiced", true },
        { "Paid", false }, { "Void", false } };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.status);
        // The status goes into the order number too, as in "LEG-Paid", which keeps the numbers of
        // the six orders apart.
        const std::int64_t id = storeAsService(
            "orders", { { { "orderNumber", std::string("LEG-") + c.status }, { "status", c.status } } })[0];
        const std::string legs = "orders/" + std::to_string(id) + "/movements";
        const std::int64_t leg = storeAsService(legs,
            { { { "status", "Loaded" }, { "priority", 1 }, { "locationId", places[0] },
                { "locationEndId", places[1] } } })[0];
        const std::string path = legs + "/" + std::to_string(leg);
        const Reply read = get(path, { { "extraData", "true" } });
        ASSERT_EQ(read.status, 200) << read.body;
        EXPECT_EQ(read.json["extraData"]["newOrder"], c.open);
        const Reply write = send("PUT", path, { { "trailerId", trailer } });
        // Reads the flag and then tries the change it speaks of, comparing both with the same
        // expectation. An open order must answer exactly 200; for a closed one any other status
        // counts as a refusal.
        EXPECT_EQ(write.status == 200, c.open) << write.body;
    }
}

} // namespace
} // namespace localserver::test
