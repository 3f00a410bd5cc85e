/*
 * Checks an order while it is being run: what the dispatch window reads, how dispatched stops are
 * rolled back, which statuses lock its stops and charges, and how a cancelled run is paid. The
 * fixture stores orders and stops in a chosen state, and the tests then act on them through the
 * service's requests. Where a change must be announced, the test notes the last event id, makes
 * the change and looks for the order's event after that id. That sequence matters, because an id
 * noted too late would miss the event and one noted too early could accept an older one.
 */
#include "RecordTest.h"

#include <algorithm>

namespace localserver::test {
namespace {

// What the dispatch window reads of an order, rolling back its dispatched
// stops one at a time, and the event that tells clients its legs changed.
class OrderDispatch : public RecordTest
{
protected:
    // Stores one order with the next number, D-1 first, and returns its id, or 0 if none came
    // back. The fields are a copy, so the caller's object is not changed.
    std::int64_t order(nlohmann::json fields)
    {
        fields["orderNumber"] = "D-" + std::to_string(++orders);
        const std::vector<std::int64_t> ids = storeAsService("orders", nlohmann::json::array({ fields }));
        return ids.empty() ? 0 : ids[0];
    }

    std::string path(std::int64_t id) const { return "orders/" + std::to_string(id); }

    // Adds a stop and returns its id, or 0 if the answer has none. A refusal is reported by EXPECT
    // and the test goes on, since ASSERT cannot be used in a function that returns a value.
    std::int64_t addStop(std::int64_t id, const nlohmann::json &stop)
    {
        const Reply reply = send("POST", path(id) + "/stops", stop);
        EXPECT_LT(reply.status, 300) << reply.body;
        return reply.json.value("id", std::int64_t(0));
    }

    std::string stopStatus(std::int64_t id, std::int64_t stop)
    {
        return get(path(id) + "/stops/" + std::to_string(stop)).json.value("status", std::string());
    }

    // Tells whether an event with action 1150 for this order came after the given id. The
    // condition passed to eventsUntil says when to stop reading; it is tested again on the
    // returned events, because that result is what shows whether a match was among them.
    bool eventFor(std::int64_t after, std::int64_t id)
    {
        const auto events = eventsUntil("northwind", after, [id](const nlohmann::json &e) {
            return std::any_of(e.begin(), e.end(),
                [id](const auto &x) { return x["action"] == 1150 && x["data"]["orderId"] == id; });
        });
        return std::any_of(events.begin(), events.end(),
            [id](const auto &x) { return x["action"] == 1150 && x["data"]["orderId"] == id; });
    }

    int orders = 0;
};

TEST_F(OrderDispatch, DispatchInfoNamesTheTrucksPreviousOrder)
{
    const std::int64_t truck = seed("trucks", { { { "unitNumber", "T-77" } } })[0];
    const std::int64_t carrier = seed("carriers", { { { "name", "Swift Haul" } } })[0];
    // The truck's orders are told apart by pickup time: March 1, March 2 at 08:00, March 2 at
    // 09:00 and March 3. The one at 09:00 is nearest before the current order but is Void, so the
    // one at 08:00 must be found.
    const std::int64_t older = order({ { "truckId", truck }, { "pickupFrom", "2026-03-01T08:00:00Z" },
        { "hazMatType", "Flammable" }, { "status", "Delivered" } });
    const std::int64_t before = order({ { "truckId", truck }, { "pickupFrom", "2026-03-02T08:00:00Z" },
        { "hazMatType", "Caustic" }, { "carrierId", carrier }, { "status", "Assigned" } });
    order({ { "truckId", truck }, { "pickupFrom", "2026-03-02T09:00:00Z" }, { "status", "Void" } });
    const std::int64_t current = order({ { "truckId", truck }, { "pickupFrom", "2026-03-03T08:00:00Z" },
        { "hazMatType", "Explosives" }, { "status", "Assigned" } });
    const std::int64_t alone = order({ { "status", "Unassigned" } });

    const Reply info = get(path(current) + "/stops/dispatch-info");
    ASSERT_EQ(info.status, 200) << info.body;
    EXPECT_EQ(info.json["hazMatType"], "Explosives");
    EXPECT_EQ(info.json["previousOrderId"], before);
    EXPECT_EQ(info.json["previousOrderCarrierId"], carrier);
    EXPECT_EQ(info.json["previousHazMatType"], "Caustic");
    // The current order has no carrier, and the previous order's must not appear as its own.
    EXPECT_TRUE(info.json["carrierId"].is_null());

    const Reply first = get(path(older) + "/stops/dispatch-info");
    // An order with nothing before it answers 0, not null, and so does the order below that has no
    // truck at all.
    EXPECT_EQ(first.json["previousOrderId"], 0);
    EXPECT_EQ(get(path(alone) + "/stops/dispatch-info").json["previousOrderId"], 0);
    EXPECT_EQ(get("orders/999999/stops/dispatch-info").status, 404);
}

TEST_F(OrderDispatch, OnlyTheLatestDispatchedStopRollsBack)
{
    // The order and its stops are stored as already under way, so the test needs no dispatch
    // calls.
    const std::int64_t id = order({ { "status", "InProgress" }, { "dispatched", true } });
    const std::int64_t pickup
        = addStop(id, { { "type", "Pickup" }, { "status", "CheckedIn" }, { "priority", 1 } });
    const std::int64_t drop
        = addStop(id, { { "type", "Delivery" }, { "status", "Dispatched" }, { "priority", 2 } });
    // The spare stop comes last by priority but was not dispatched, so it does not stand in the
    // way of rolling back the delivery before it.
    const std::int64_t spare = addStop(id, { { "type", "Stop" }, { "priority", 3 } });
    // The leg its dispatch made.
    const std::int64_t leg = storeAsService(path(id) + "/movements",
        { { { "status", "Loaded" }, { "orderStopId", pickup }, { "orderStopEndId", drop } } })[0];
    ASSERT_NE(leg, 0);
    const auto rollBack
        = [&](const nlohmann::json &body) { return send("POST", path(id) + "/rollback", body); };

    // The delivery comes later and is still dispatched, so the pickup has to wait. A refused call
    // changes nothing, which is why it can be sent twice, once for the status and once for the
    // message.
    EXPECT_EQ(rollBack({ { "stopId", pickup } }).status, 409);
    EXPECT_EQ(rollBack({ { "stopId", pickup } }).json["message"], "Roll back the later stops first");
    EXPECT_EQ(rollBack({ { "stopId", spare } }).status, 409);  // never dispatched
    EXPECT_EQ(rollBack({ { "stopId", 999999 } }).status, 400); // no stop of the company
    EXPECT_EQ(rollBack({ { "stopId", "x" } }).status, 400);

    // Noted after the refused calls and just before the change, so the event found below belongs
    // to this rollback.
    std::int64_t after = lastEventId("northwind");
    Reply reply = rollBack({ { "stopId", drop } });
    ASSERT_EQ(reply.status, 200) << reply.body;
    EXPECT_EQ(reply.json["status"], "InProgress"); // the pickup stays dispatched
    EXPECT_EQ(stopStatus(id, drop), "Available");
    // The leg still holds the checked-in pickup: it stays, to be dispatched
    // over again.
    const auto legs = get(path(id) + "/movements/list").json["items"];
    ASSERT_EQ(legs.size(), 1u);
    EXPECT_EQ(legs[0]["id"], leg);
    EXPECT_TRUE(eventFor(after, id));

    after = lastEventId("northwind");
    reply = rollBack({ { "stopId", pickup } });
    ASSERT_EQ(reply.status, 200) << reply.body;
    // With its last dispatched stop rolled back, the order returns to Assigned and loses its
    // dispatched mark.
    EXPECT_EQ(reply.json["status"], "Assigned");
    EXPECT_EQ(get(path(id)).json["dispatched"], false);
    // Nothing is dispatched any more: the leg is the order's plan again.
    const auto plan = get(path(id) + "/movements/list").json["items"];
    ASSERT_EQ(plan.size(), 1u);
    EXPECT_EQ(plan[0].value("locked", false), false);
    EXPECT_TRUE(eventFor(after, id));
    // Exactly two entries: the two rollbacks that went through. The five refused calls wrote none.
    EXPECT_EQ(values(get(path(id) + "/history/list").json["items"], "action"),
        (std::vector<std::string> { "OrderRollBack", "OrderRollBack" }));

    // An invoiced order takes no new stops: this one had its stop before.
    const std::int64_t invoiced = order({ { "status", "Delivered" } });
    const std::int64_t stop = addStop(invoiced, { { "type", "Stop" }, { "status", "Dispatched" } });
    const Reply invoicing = send("POST", path(invoiced) + "/invoice", { { "date", "2026-03-06" } });
    ASSERT_EQ(invoicing.status, 200) << invoicing.body;
    ASSERT_EQ(get(path(invoiced)).json.value("status", ""), "Invoiced");
    // The stop is dispatched and is the order's only one, so no later stop explains the refusal;
    // the order's status does.
    EXPECT_EQ(send("POST", path(invoiced) + "/rollback", { { "stopId", stop } }).status, 409);
}

// What the stops tab and the stop page of an order refuse by its status, the
// service refuses too (409, nothing stored): an Invoiced order's stops are
// neither added, changed nor deleted, but still move; a bulk write passes
// the same locks as a single one.
TEST_F(OrderDispatch, AnInvoicedOrdersStopsAreLockedAsItsPageLocksThem)
{
    // One request against the stops of an order in a given status, with the answer it must get.
    struct Case
    {
        const char *name;
        const char *status;
        const char *method;
        const char *rest; // after "orders/<id>/stops"; "{stop}" the middle stop
        // A nullptr in the table becomes a JSON null, used for the requests that have nothing to
        // send.
        nlohmann::json body;
        int expected;
    };
    const nlohmann::json newStop = { { "type", "Stop" } };
    const nlohmann::json bulkStop = nlohmann::json::array({ { { "type", "Stop" } } });
    const Case cases[] = {
        { "InvoicedAdds", "Invoiced", "POST", "", newStop, 409 },
        { "InvoicedChanges", "Invoiced", "PUT", "/{stop}", { { "comments", "late" } }, 409 },
        { "InvoicedDeletes", "Invoiced", "DELETE", "/{stop}", nullptr, 409 },
        { "InvoicedAddsInBulk", "Invoiced", "POST", "/bulk", bulkStop, 409 },
        { "InvoicedMovesDown", "Invoiced", "POST", "/{stop}/move-down", nullptr, 200 },
        { "CompletedAddsInBulk", "Completed", "POST", "/bulk", bulkStop, 409 },
        { "DeliveredAdds", "Delivered", "POST", "", newStop, 200 },
        { "AssignedChanges", "Assigned", "PUT", "/{stop}", { { "comments", "late" } }, 200 },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // The stops come while the order runs; it reaches its status by the
        // order's own actions.
        const bool assigned = std::string(c.status) == "Assigned";
        // An Assigned order is stored as such. The others start as Delivered, a status that still
        // takes new stops, and move on from there.
        const std::int64_t id = order({ { "status", assigned ? "Assigned" : "Delivered" } });
        addStop(id, { { "type", "OrderPickup" }, { "priority", 0 } });
        // The stop under test lies between the pickup and the delivery, so it has a stop below it
        // to change places with when moved down.
        const std::int64_t middle
            = addStop(id, { { "type", "Stop" }, { "priority", 1 }, { "comments", "" } });
        addStop(id, { { "type", "OrderDelivery" }, { "priority", 2 } });
        // Runs the actions until the wanted status is reached: none for Assigned or Delivered,
        // "invoice" for Invoiced, and "invoice" then "complete" for Completed.
        for (const char *action : { "invoice", "complete" }) {
            if (get(path(id)).json.value("status", "") == c.status)
                break;
            const nlohmann::json body = std::string(action) == "invoice"
                ? nlohmann::json { { "date", "2026-03-06" } }
                : nlohmann::json();
            ASSERT_EQ(send("POST", path(id) + "/" + action, body).status, 200) << action;
        }
        ASSERT_EQ(get(path(id)).json.value("status", ""), c.status);
        // Taken just before the request, so that a refusal can be checked against the whole list
        // of stops, with every member they answer.
        const nlohmann::json before = get(path(id) + "/stops/list").json["items"];
        std::string rest = c.rest;
        // The 6 is the length of "{stop}". With stop 12, "/{stop}/move-down" becomes
        // "/12/move-down"; a path without the mark is left as it is.
        if (const auto at = rest.find("{stop}"); at != std::string::npos)
            rest.replace(at, 6, std::to_string(middle));
        const Reply reply = send(c.method, path(id) + "/stops" + rest, c.body);
        EXPECT_EQ(reply.status, c.expected) << reply.body;
        if (c.expected == 409) {
            // The message must name the order's status, which ties the 409 to the lock and not to
            // some other conflict.
            EXPECT_NE(reply.message().find(std::string("The order is ") + c.status), std::string::npos)
                << reply.body;
            EXPECT_EQ(get(path(id) + "/stops/list").json["items"], before);
        }
    }
}

// A Completed order's charges stay as they are in a bulk write as well.
TEST_F(OrderDispatch, ACompletedOrdersChargesRefuseABulkWrite)
{
    // The order is stored as Completed directly and has no charges, so an empty list afterwards
    // shows that the refused write stored nothing.
    const std::int64_t id = order({ { "status", "Completed" } });
    const Reply reply = send("POST", path(id) + "/charges/bulk",
        nlohmann::json::array({ { { "type", "Lumper" }, { "rate", 75 } } }));
    EXPECT_EQ(reply.status, 409) << reply.body;
    EXPECT_TRUE(get(path(id) + "/charges/list").json["items"].empty());
}

TEST_F(OrderDispatch, StopAndMovementChangesAreAnnounced)
{
    const std::int64_t id = order({ { "status", "Assigned" } });
    addStop(id, { { "type", "OrderPickup" }, { "priority", 0 } });
    const std::int64_t a = addStop(id, { { "type", "Stop" }, { "priority", 1 } });
    addStop(id, { { "type", "Delivery" }, { "priority", 2 } });
    // The id is noted after the stops were added, and again before each further change, so that no
    // event can count for two of them.
    std::int64_t after = lastEventId("northwind");
    ASSERT_EQ(send("POST", path(id) + "/stops/" + std::to_string(a) + "/move-down").status, 200);
    EXPECT_TRUE(eventFor(after, id));
    after = lastEventId("northwind");
    ASSERT_EQ(send("DELETE", path(id) + "/stops/" + std::to_string(a)).status, 200);
    EXPECT_TRUE(eventFor(after, id));
    after = lastEventId("northwind");
    ASSERT_EQ(send("POST", path(id) + "/clear").status, 200);
    EXPECT_TRUE(eventFor(after, id));
}

// Cancels an order that has a driver and a co-driver, then checks the pay and the movement this
// leaves on the order.
TEST_F(OrderDispatch, MarkTonuPaysTheDriversAndSendsTheTruckOn)
{
    const std::int64_t ann = seed("drivers", { { { "firstName", "Ann" }, { "lastName", "Lee" } } })[0];
    const std::int64_t bo = seed("drivers", { { { "firstName", "Bo" }, { "lastName", "Ray" } } })[0];
    const std::int64_t yard = seed("locations", { { { "name", "Gary Yard" } } })[0];
    const std::int64_t id = order({ { "status", "Assigned" }, { "driverId", ann }, { "coDriverId", bo } });
    const std::int64_t after = lastEventId("northwind");
    // The driver's rate is 80 and the co-driver's 0, so only one of the two gets a charge. The
    // yard and the end date describe where the truck goes next.
    const Reply reply = send("POST", path(id) + "/mark-tonu",
        { { "customerRate", 200 }, { "driverRate", 80 }, { "driverChargeDate", "2026-03-05" },
            { "coDriverRate", 0 }, { "movementDestinationId", yard },
            { "movementEndDate", "2026-03-05T18:00:00Z" } });
    ASSERT_EQ(reply.status, 200) << reply.body;
    const Reply extraPay = get(path(id) + "/driver-charges/list");
    ASSERT_EQ(extraPay.status, 200) << extraPay.body;
    ASSERT_EQ(extraPay.json["items"].size(), 1u); // the co-driver's rate was 0
    EXPECT_EQ(extraPay.json["items"][0]["rate"], 80);
    EXPECT_EQ(extraPay.json["items"][0]["date"], "2026-03-05");
    const nlohmann::json moves = get(path(id) + "/movements/list").json["items"];
    // The order had no stops and no legs, so the one movement found was made by this call: an
    // empty run that ends at the yard.
    ASSERT_EQ(moves.size(), 1u);
    EXPECT_EQ(moves[0]["status"], "Empty");
    EXPECT_EQ(moves[0]["locationEndId"], yard);
    EXPECT_TRUE(eventFor(after, id));
}

} // namespace
} // namespace localserver::test
