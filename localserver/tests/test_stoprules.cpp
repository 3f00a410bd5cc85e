/*
 * Sends writes of an order's stops, loads and bids to the server's routes and checks that a
 * refusal carries the expected status and sentence and leaves the records as they were. The tests
 * are mostly tables: a row reads the record, sends the same write through one or more routes, and
 * reads the record again to compare. One fixture works on the demo company's orders by their fixed
 * numbers, the other seeds its own orders as the service and signs each login in once. Accepted
 * writes are tested too, so that a server refusing everything would not pass.
 */
#include "DemoWorld.h"
#include "RecordTest.h"

#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <string>

namespace localserver::test {
namespace {

// The administrator prepares and reads the demo records. The other three send the refused writes,
// and the tables count on their rights: data entry is refused gross pay, accounting is refused a
// dispatch, and the coordinator is refused only for what the write or the order's state holds.
const char *const stopAdmin = "admin@northwind.example.com";
const char *const stopCoordinator = "coordinator@northwind.example.com";
const char *const stopDataEntry = "dataentry@northwind.example.com";
const char *const stopAccounting = "accounting@northwind.example.com";

// The demo company as its users find it, with the test paths on.
class StopWorld : public DemoWorld
{
public:
    StopWorld()
        : DemoWorld(4, true)
    { }

    // A null body is sent as empty text. Dumping it would send the four letters "null" instead,
    // which is a JSON document and not an absent body.
    Reply call(const std::string &email, const std::string &method, const std::string &path,
        const nlohmann::json &body = nullptr)
    {
        return send(email, method, path, body.is_null() ? std::string() : body.dump());
    }

    // A record as the administrator reads it.
    nlohmann::json read(const std::string &path)
    {
        const Reply reply = call(stopAdmin, "GET", path);
        // This has to be EXPECT: gtest's ASSERT macros return without a value and so do not
        // compile in a method that returns JSON. After a failed read the caller goes on with
        // whatever the reply held, and the path in the message tells which read it was.
        EXPECT_EQ(reply.status, 200) << path << ": " << reply.body;
        return reply.json;
    }

    // The id of the order's first stop of the type.
    std::int64_t stopOf(int order, const std::string &type)
    {
        // The filter is sent as the administrator, so the lookup does not depend on the rights of
        // the login under test. std::stoll throws if the id is not a number, which ends the test
        // as a failure.
        return std::stoll(idOf(
            stopAdmin, "orders/" + std::to_string(order) + "/stops", { { "type", { { "$eq", type } } } }));
    }
};

// One refused write of a demo stop: who sends it, where, what each door
// answers. `stop` 0 names the order's own pickup stop; an action that makes
// the same write is one more door.
struct StopDoorCase
{
    const char *rule;
    const char *login;
    int order;
    std::int64_t stop;
    // The fields for the stop's form and, with the id added, for the bulk item. Rows with `plain`
    // false leave it null because it is never sent.
    nlohmann::json body;
    int status;
    // Compared as a whole, not searched for. The bulk door must answer the same words behind "Item
    // 1: ".
    std::string sentence;
    // Empty skips the action door. Otherwise it is the last part of the path under the order's
    // stops, and `actionStop` is sent as the only element of its "stops" list.
    std::string action {}; // "dispatch": the order's dispatch of the stop with `actionStop`
    nlohmann::json actionStop = nullptr;
    bool plain = true;     // the stop's own doors (form, bulk) take the write
    std::string also = {}; // another record that must stay as it was
};

// The reproductions of the stop writes that went past the stop form's
// checks: every door refuses them with the form's sentence, and none of
// them stores anything of the stop, its order or the order it names.
TEST(StopRulesInTheDemo, EveryDoorRefusesWhatTheStopFormRefuses)
{
    StopWorld world;
    // Order 148's pickup goes out first, as the administrator dispatches it.
    const Reply sent = world.call(stopAdmin, "POST", "orders/148/stops/dispatch",
        { { "stops", { { { "id", 41 }, { "dateFrom", "2027-01-01T08:00:00Z" } } } },
            { "routes", nlohmann::json::array() } });
    // The first two rows below are about a stop already dispatched, so the test ends here if the
    // dispatch fails; going on would report refusals missing for the wrong reason.
    ASSERT_EQ(sent.status, 200) << sent.body;
    ASSERT_EQ(world.read("orders/148/stops/41")["status"], "Dispatched");
    // Order 147 is left undispatched, so the rows on the dispatch right meet a stop that could
    // still go out. Its id is looked up, while stops 41, 42 and 11 are named by number.
    const std::int64_t open = world.stopOf(147, "OrderPickup");

    // One arrival time serves both shapes of the write: `actualDateFrom` on the stop's form and
    // `dateFrom` in the dispatch action.
    const nlohmann::json arrived = "2027-01-01T10:00:00Z";
    // The row with four bad values expects the sentence about the type alone; the rows after it
    // send the bad status and the bad priority by themselves, so each check is also seen without
    // the type in front of it. The last two rows go only through the dispatch, since the drop list
    // is a member of that action, and they name in `also` the order whose pay the write tried to
    // set.
    const StopDoorCase cases[] = {
        { "a dispatched stop keeps its location", stopCoordinator, 148, 41, { { "locationId", 3 } }, 409,
            "The stop is dispatched: its type and location cannot be changed." },
        { "a dispatched stop keeps its type", stopCoordinator, 148, 41, { { "type", "Stop" } }, 409,
            "The stop is dispatched: its type and location cannot be changed." },
        { "a stop of bad values stores none of them", stopCoordinator, 148, 42,
            { { "type", "Nonsense" }, { "status", "Bogus" }, { "payUnit", 777 }, { "priority", -5 } }, 400, "\"type\" must be a stop type key such as \"Pickup\"." },
        { "a status is one of its keys", stopCoordinator, 148, 42, { { "status", "Bogus" } }, 400,
            "\"status\" must be a stop status key such as \"InProgress\"." },
        { "a priority is not negative", stopCoordinator, 148, 42, { { "priority", -5 } }, 400,
            "\"priority\" must not be negative." },
        { "the tender stop is the service's", stopCoordinator, 148, 42, { { "tenderStopId", 123456 } }, 403,
            "The field \"tenderStopId\" of stops is written by the service alone." },
        { "a stop's gross pay needs its right", stopDataEntry, 148, 42, { { "payUnit", 777 } }, 403,
            "You may not change the gross pay of this stop." },
        { "a drop's pay needs the gross pay right", stopDataEntry, 148, 42, { { "dropPayUnit", 777 } }, 403,
            "You may not change the gross pay of this stop." },
        { "dispatching a stop needs the dispatch right", stopAccounting, 147, open,
            { { "status", "Dispatched" }, { "actualDateFrom", arrived } }, 403,
            "You do not have permission to perform the action", "dispatch",
            { { "id", open }, { "dateFrom", arrived } } },
        { "an arrival needs the dispatch right", stopAccounting, 147, open, { { "actualDateFrom", arrived } },
            403, "You do not have permission to perform the action" },
        { "a Void order's stops stay", stopCoordinator, 134, 11, { { "comments", "moved" } }, 409,
            "The order is Void and its stops can no longer be added or changed.", "dispatch",
            { { "id", 11 } } },
        { "an LTL drop names a load of the order", stopCoordinator, 148, 42, nullptr, 400,
            "Order 132 is no LTL load of this order.", "dispatch",
            { { "id", 42 },
                { "ltlStopSplitDropData", { { { "ltlOrderId", 132 }, { "dropPayUnit", 99999 } } } } },
            false, "orders/132" },
        { "an Invoiced order is no load of another", stopCoordinator, 148, 42, nullptr, 400,
            "Order 145 is no LTL load of this order.", "dispatch",
            { { "id", 42 },
                { "ltlStopSplitDropData", { { { "ltlOrderId", 145 }, { "dropPayUnit", 0.01 } } } } },
            false, "orders/145" },
    };

    for (const StopDoorCase &c : cases) {
        SCOPED_TRACE(c.rule);
        const std::string order = "orders/" + std::to_string(c.order);
        const std::string stop = order + "/stops/" + std::to_string(c.stop);
        // Read anew for each row, after the set-up dispatch and any earlier row, so a difference
        // found below belongs to this row's writes.
        const nlohmann::json stopBefore = world.read(stop);
        const nlohmann::json orderBefore = world.read(order);
        const nlohmann::json alsoBefore = c.also.empty() ? nlohmann::json() : world.read(c.also);
        // Called after each door and not once at the end, so a failure names the door that stored
        // something. The order is compared as well as the stop, because a stop's write can move
        // its order, as a dispatch does with the order's status.
        const auto unchanged = [&](const char *door) {
            EXPECT_EQ(world.read(stop), stopBefore) << door;
            EXPECT_EQ(world.read(order), orderBefore) << door;
            if (!c.also.empty()) {
                EXPECT_EQ(world.read(c.also), alsoBefore) << door;
            }
        };

        if (c.plain) {
            const Reply plain = world.call(c.login, "PUT", stop, c.body);
            EXPECT_EQ(plain.status, c.status) << "plain: " << plain.body;
            EXPECT_EQ(plain.message(), c.sentence) << "plain";
            unchanged("plain");

            // A bulk item is the form's body plus the stop's id: { "locationId": 3 } becomes {
            // "locationId": 3, "id": 41 }. The path of the bulk door names only the order, so the
            // id must travel in the item.
            nlohmann::json item = c.body;
            item["id"] = c.stop;
            // The bulk door is tried with and without the query that asks for records in the
            // answer; a refusal must read the same either way.
            for (const char *bulk : { "/stops/bulk", "/stops/bulk?answer=records" }) {
                const Reply reply
                    = world.call(c.login, "POST", order + bulk, nlohmann::json::array({ item }));
                EXPECT_EQ(reply.status, c.status) << bulk << ": " << reply.body;
                EXPECT_EQ(reply.message(), "Item 1: " + c.sentence) << bulk;
                unchanged(bulk);
            }
        }

        // The action writes to the same stop by another path, so it has to meet the same status
        // and sentence, this time without the "Item 1: " of the bulk door.
        if (!c.action.empty()) {
            const Reply action = world.call(c.login, "POST", order + "/stops/" + c.action,
                { { "stops", { c.actionStop } }, { "routes", nlohmann::json::array() } });
            EXPECT_EQ(action.status, c.status) << "action: " << action.body;
            EXPECT_EQ(action.message(), c.sentence) << "action";
            unchanged("action");
        }
    }
    // A dispatch was tried on this order above. Its own comparison shows that nothing changed;
    // this shows that the order was Void to begin with, which is what that row is about.
    EXPECT_EQ(world.read("orders/134")["status"], "Void");
}

// A new stop is refused alike by the stops tab's form and by a bulk item,
// and neither adds a stop.
TEST(StopRulesInTheDemo, ANewStopIsRefusedAlikeByEveryDoor)
{
    StopWorld world;
    struct Case
    {
        const char *rule;
        const char *login;
        int order;
        // Holds no id, since the stop does not exist yet. Apart from the row on the type itself,
        // the bodies give the valid type "Stop", so that the field or order named by the rule is
        // what gets refused.
        nlohmann::json body;
        int status;
        std::string sentence;
    };
    const Case cases[] = {
        { "a type is one of its keys", stopCoordinator, 147, { { "type", "Nonsense" } }, 400,
            "\"type\" must be a stop type key such as \"Pickup\"." },
        { "a priority is not negative", stopCoordinator, 147, { { "type", "Stop" }, { "priority", -5 } }, 400,
            "\"priority\" must not be negative." },
        { "the tender stop is the service's", stopCoordinator, 147,
            { { "type", "Stop" }, { "tenderStopId", 5 } }, 403,
            "The field \"tenderStopId\" of stops is written by the service alone." },
        { "a stop's gross pay needs its right", stopDataEntry, 147, { { "type", "Stop" }, { "payUnit", 5 } },
            403, "You may not change the gross pay of this stop." },
        { "an arrival is a date-time", stopCoordinator, 147,
            { { "type", "Stop" }, { "actualDateFrom", 123 } }, 400,
            "The field \"actualDateFrom\" must be an ISO 8601 date-time." },
        { "a Void order takes no stop", stopCoordinator, 134, { { "type", "Stop" } }, 409,
            "The order is Void and its stops can no longer be added or changed." },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.rule);
        const std::string stops = "orders/" + std::to_string(c.order) + "/stops";
        // Asks the list again at each call and takes its total, not the length of the page
        // returned, so a page limit cannot hide an added stop.
        const auto count = [&] { return world.read(stops + "/list?fields=id").value("total", -1); };
        const int before = count();
        const Reply plain = world.call(c.login, "POST", stops, c.body);
        EXPECT_EQ(plain.status, c.status) << "plain: " << plain.body;
        EXPECT_EQ(plain.message(), c.sentence) << "plain";
        const Reply bulk = world.call(c.login, "POST", stops + "/bulk", nlohmann::json::array({ c.body }));
        EXPECT_EQ(bulk.status, c.status) << "bulk: " << bulk.body;
        EXPECT_EQ(bulk.message(), "Item 1: " + c.sentence) << "bulk";
        // One count after both doors is enough: a stop added by either the form or the bulk item
        // would raise it.
        EXPECT_EQ(count(), before);
    }
}

// The administrator still dispatches, rolls back and changes stops, and a
// bulk write of the order's own pickup moves the order as the form does.
TEST(StopRulesInTheDemo, TheAdministratorDispatchesRollsBackAndMovesStops)
{
    StopWorld world;
    // The nested braces build JSON: { "id", 41 } is a pair, a brace around pairs makes an object,
    // and one more makes the list, giving "stops": [ { "id": 41 } ]. Dropping a level would send
    // an object where the list belongs.
    const Reply sent = world.call(stopAdmin, "POST", "orders/148/stops/dispatch",
        { { "stops", { { { "id", 41 } } } }, { "routes", nlohmann::json::array() } });
    ASSERT_EQ(sent.status, 200) << sent.body;
    EXPECT_EQ(world.read("orders/148")["status"], "InProgress");
    // The order's history tells what happened, its status with it: a
    // dispatch, no roll back.
    const Reply history = world.call(stopAdmin, "GET", "orders/148/history/list?fields=action,comment");
    ASSERT_EQ(history.status, 200) << history.body;
    // Keyed by the comment, so the order of the history does not matter. If two lines share a
    // comment the later one stays.
    std::map<std::string, std::string> lines;
    for (const auto &line : history.json["items"])
        lines[line.value("comment", "")] = line.value("action", "");
    // The change of status must be told inside the dispatch's own line, not as a second line
    // beside it. In the next check, operator[] gives an empty action for a missing comment, which
    // differs from "InfoSent" and so fails.
    EXPECT_EQ(lines.count("Assigned to InProgress"), 0u) << history.body;
    EXPECT_EQ(lines["1 stop(s) dispatched, Assigned to InProgress"], "InfoSent") << history.body;

    // The roll back undoes both halves of the dispatch: the order goes from InProgress to
    // Assigned, checked in the reply, and the stop returns to Available, checked by a fresh read.
    const Reply back = world.call(stopAdmin, "POST", "orders/148/rollback", { { "stopId", 41 } });
    ASSERT_EQ(back.status, 200) << back.body;
    EXPECT_EQ(back.json["status"], "Assigned");
    EXPECT_EQ(world.read("orders/148/stops/41")["status"], "Available");

    const std::int64_t pickup = world.stopOf(147, "OrderPickup");
    const Reply moved = world.call(stopAdmin, "POST", "orders/147/stops/bulk",
        nlohmann::json::array({ { { "id", pickup }, { "locationId", 3 } } }));
    ASSERT_EQ(moved.status, 200) << moved.body;
    // The bulk item changed only the stop's location, yet the order's own `pickupId` must follow
    // it to 3.
    EXPECT_EQ(world.read("orders/147")["pickupId"], 3);
    const Reply changed = world.call(
        stopAdmin, "PUT", "orders/147/stops/" + std::to_string(pickup), { { "comments", "Dock 4" } });
    ASSERT_EQ(changed.status, 200) << changed.body;
    EXPECT_EQ(changed.json["comments"], "Dock 4");
}

// Orders seeded as the service books them, for the loads and tender stops
// the demo has none of.
class StopActionRules : public RecordTest
{
protected:
    // Signs the login in at its first use and keeps the session for later calls. Unlike the demo
    // world's call, the body is always dumped, so a null one goes out as the text "null".
    Reply sendAs(const std::string &login, const std::string &method, const std::string &to,
        const nlohmann::json &body)
    {
        if (!m_sessions.count(login))
            m_sessions[login] = client().signIn(login);
        return client().send(method, to, body.dump(), TestClient::bearer(m_sessions[login]));
    }

    // Shares the sessions with sendAs, so asking for the id of a login that has already written
    // does not sign it in again.
    std::int64_t userOf(const std::string &login)
    {
        if (!m_sessions.count(login))
            m_sessions[login] = client().signIn(login);
        return m_sessions[login].userId;
    }

    // Keyed by login. gtest builds a new fixture for each test, so a session is not carried from
    // one test to the next.
    std::map<std::string, Credentials> m_sessions;
};

// The drop pay the dispatch sets on an LTL load is that load's gross pay:
// it takes the gross pay right and the load's lock as the load's own form
// does, and names a load of the dispatched order only.
TEST_F(StopActionRules, AnLtlDropsPayIsItsLoadsGrossPay)
{
    const std::int64_t general = storeAsService(
        "orders", { { { "orderNumber", "LTL-G" }, { "status", "Assigned" }, { "driverId", 1 } } })[0];
    const std::string base = "orders/" + std::to_string(general);
    const std::int64_t stop = storeAsService(base + "/stops", { { { "type", "Stop" } } })[0];
    // The ids come back in the order given, and the rows below rely on it: loads[0] is an open
    // load of the general order, loads[1] is one already Paid, and loads[2] is an LTL order
    // without a `generalOrderId`, so it belongs to no other order.
    const auto loads = storeAsService("orders",
        { { { "orderNumber", "LTL-1" }, { "status", "Unassigned" }, { "ltl", true },
              { "generalOrderId", general }, { "payUnit", 100 } },
            { { "orderNumber", "LTL-2" }, { "status", "Paid" }, { "ltl", true },
                { "generalOrderId", general }, { "payUnit", 327.78 } },
            { { "orderNumber", "LTL-3" }, { "status", "Unassigned" }, { "ltl", true }, { "payUnit", 50 } } });

    struct Case
    {
        const char *rule;
        const char *login;
        std::int64_t load;
        double pay;
        int status;
        std::string sentence;
        // True where the load itself is the reason, by its pay right or its Paid lock. The other
        // two rows fail on the tie between load and dispatched order, which the load's own form
        // does not look at.
        bool plain; // the load's own form refuses the same
    };
    const Case cases[] = {
        { "the gross pay right", stopDataEntry, loads[0], 5555, 403,
            "You may not change the gross pay of this order.", true },
        { "a paid load keeps its pay", stopCoordinator, loads[1], 99999, 409,
            "The order is Paid and can no longer be changed.", true },
        { "another order's load", stopCoordinator, loads[2], 1, 400,
            "Order " + std::to_string(loads[2]) + " is no LTL load of this order.", false },
        { "no order of the company", stopCoordinator, 987654, 1, 400,
            "The member \"stops[0].ltlStopSplitDropData[0].ltlOrderId\" names no orders record of this "
            "company: "
            "987654.",
            false },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.rule);
        const std::string load = "orders/" + std::to_string(c.load);
        // Null stands in where the answer has no `payUnit`, as for the id that names no order, so
        // before and after can still be compared.
        const nlohmann::json before = get(load).json.value("payUnit", nlohmann::json());
        const Reply dispatched = sendAs(c.login, "POST", base + "/stops/dispatch",
            { { "stops",
                  { { { "id", stop },
                      { "ltlStopSplitDropData",
                          { { { "ltlOrderId", c.load }, { "dropPayUnit", c.pay } } } } } } },
                { "routes", nlohmann::json::array() } });
        EXPECT_EQ(dispatched.status, c.status) << dispatched.body;
        EXPECT_EQ(dispatched.message(), c.sentence);
        if (c.plain) {
            // Sends the same pay straight to the load. Both doors must say "this order", the
            // load's sentence, and not the "this stop" used for a stop's own pay.
            const Reply plain = sendAs(c.login, "PUT", load, { { "payUnit", c.pay } });
            EXPECT_EQ(plain.status, c.status) << plain.body;
            EXPECT_EQ(plain.message(), c.sentence);
        }
        EXPECT_EQ(get(load).json.value("payUnit", nlohmann::json()), before);
        // The refusal concerns one drop, but the whole dispatch must be given up: the stop stays
        // Available and the order Assigned.
        EXPECT_EQ(get(base + "/stops/" + std::to_string(stop)).json["status"], "Available");
        EXPECT_EQ(get(base).json["status"], "Assigned");
    }

    // With the right, the load of the order takes its drop pay, and its history tells so.
    const Reply dispatched = sendAs(stopCoordinator, "POST", base + "/stops/dispatch",
        { { "stops",
              { { { "id", stop },
                  { "ltlStopSplitDropData",
                      { { { "ltlOrderId", loads[0] }, { "dropPayUnit", 120 } } } } } } },
            { "routes", nlohmann::json::array() } });
    // The stop used here is the one refused four times above, so this also shows that those
    // attempts left it ready to dispatch. The load's pay goes from 100 to 120.
    ASSERT_EQ(dispatched.status, 200) << dispatched.body;
    EXPECT_EQ(get("orders/" + std::to_string(loads[0])).json["payUnit"], 120);
    const Reply history
        = get("orders/" + std::to_string(loads[0]) + "/history/list", { { "fields", "action" } });
    ASSERT_EQ(history.status, 200) << history.body;
    // Must come before the first item is read, since indexing an empty constant JSON array is
    // undefined.
    ASSERT_FALSE(history.json["items"].empty()) << history.body;
    EXPECT_EQ(history.json["items"][0]["action"], "GrossPay");
}

// The dispatch and its roll back move the order under its own steps: a
// Void, Invoiced or Paid order is neither dispatched nor rolled back, and
// stores nothing of the attempt.
TEST_F(StopActionRules, TheDispatchAndItsRollBackTakeTheOrdersSteps)
{
    struct Case
    {
        const char *status;
        const char *stopStatus;
        const char *action;
        int expected;
        std::string sentence;
    };
    // Void, Paid and Invoiced are stopped by the lock on the order's stops, with one sentence for
    // both actions. Quote and TONU orders are not locked but have no such step, so their sentence
    // names the action. The roll back rows seed a Dispatched stop to have something to roll back.
    const Case cases[] = {
        { "Void", "Available", "dispatch", 409,
            "The order is Void and its stops can no longer be added or changed." },
        { "Paid", "Available", "dispatch", 409,
            "The order is Paid and its stops can no longer be added or changed." },
        { "Invoiced", "Available", "dispatch", 409,
            "The order is Invoiced and its stops can no longer be added or changed." },
        { "Quote", "Available", "dispatch", 409, "An order that is Quote cannot be dispatched." },
        { "TONU", "Available", "dispatch", 409, "An order that is TONU cannot be dispatched." },
        { "Void", "Dispatched", "rollback", 409,
            "The order is Void and its stops can no longer be added or changed." },
        { "TONU", "Dispatched", "rollback", 409, "A stop of an order that is TONU cannot be rolled back." },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string(c.action) + " of a " + c.status + " order");
        const std::int64_t order = storeAsService("orders",
            { { { "orderNumber", std::string("STEP-") + c.status }, { "status", c.status },
                { "driverId", 1 } } })[0];
        const std::string base = "orders/" + std::to_string(order);
        const std::int64_t stop
            = storeAsService(base + "/stops", { { { "type", "Stop" }, { "status", c.stopStatus } } })[0];
        // Read after the stop is stored, so that any effect of adding it is already in the copy.
        // The whole order is compared later, not only its status.
        const nlohmann::json before = get(base).json;
        // Converted to std::string so that the text is compared and not the pointers. The dispatch
        // takes a list of stops, the roll back a single `stopId` on the order's own path.
        const Reply reply = std::string(c.action) == "dispatch"
            ? sendAs(stopCoordinator, "POST", base + "/stops/dispatch",
                { { "stops", { { { "id", stop } } } }, { "routes", nlohmann::json::array() } })
            : sendAs(stopCoordinator, "POST", base + "/rollback", { { "stopId", stop } });
        EXPECT_EQ(reply.status, c.expected) << reply.body;
        EXPECT_EQ(reply.message(), c.sentence);
        EXPECT_EQ(get(base).json, before);
        EXPECT_EQ(get(base + "/stops/" + std::to_string(stop)).json["status"], c.stopStatus);
    }
}

// Rejecting an order's approved bid unassigns only an Assigned order: a
// running or closed order keeps its status and carrier, and the bid stays
// approved.
TEST_F(StopActionRules, RejectingTheApprovedBidTakesTheOrdersSteps)
{
    struct Case
    {
        const char *status;
        int expected;
        std::string sentence;
        const char *after;
    };
    // Only Assigned lets the bid go. InProgress and Invoiced are refused by the rule on bids, Paid
    // and Void by the order's general lock, which is why the sentences differ.
    const Case cases[] = {
        { "Assigned", 200, "", "Unassigned" },
        { "InProgress", 409, "The bids of an order that is InProgress no longer change it.", "InProgress" },
        { "Invoiced", 409, "The bids of an order that is Invoiced no longer change it.", "Invoiced" },
        { "Paid", 409, "The order is Paid and can no longer be changed.", "Paid" },
        { "Void", 409, "The order is Void and can no longer be changed.", "Void" },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.status);
        // Order and bid are seeded with the same carrier and the same 900, so the Approved bid is
        // the one the order runs on.
        const std::int64_t order = storeAsService("orders",
            { { { "orderNumber", std::string("BID-") + c.status }, { "status", c.status }, { "carrierId", 1 },
                { "payUnit", 900 } } })[0];
        const std::string base = "orders/" + std::to_string(order);
        const std::int64_t bid = storeAsService(
            base + "/bids", { { { "carrierId", 1 }, { "price", 900 }, { "status", "Approved" } } })[0];
        const Reply reply
            = sendAs(stopCoordinator, "POST", base + "/bids/" + std::to_string(bid) + "/reject", {});
        EXPECT_EQ(reply.status, c.expected) << reply.body;
        if (!c.sentence.empty()) {
            EXPECT_EQ(reply.message(), c.sentence);
        }
        EXPECT_EQ(get(base).json["status"], c.after);
        // The bid has to move together with the order: Rejected if the call succeeded, still
        // Approved after a refusal.
        EXPECT_EQ(get(base + "/bids/" + std::to_string(bid)).json["status"],
            c.expected == 200 ? "Rejected" : "Approved");
    }
}

// A tender stop's new appointment is a write of the stop by its user: the
// order's lock, the text cap and sane dates hold, and the change log names
// who made it.
TEST_F(StopActionRules, AnAppointmentIsAWriteOfItsStop)
{
    const auto orders = storeAsService("orders",
        { { { "orderNumber", "APT-V" }, { "status", "Void" } },
            { { "orderNumber", "APT-A" }, { "status", "Assigned" } } });
    // Stored as the service because a user may not set `tenderStopId`; the stop's form refuses
    // that field.
    const auto stopOf = [&](std::int64_t order) {
        return storeAsService("orders/" + std::to_string(order) + "/stops",
            { { { "type", "Delivery" }, { "tenderStopId", 77 },
                { "scheduledDateFrom", "2027-01-03T08:00:00Z" },
                { "scheduledDateTo", "2027-01-03T09:00:00Z" } } })[0];
    };
    const std::int64_t voided = stopOf(orders[0]);
    const std::int64_t open = stopOf(orders[1]);
    const nlohmann::json later
        = { { "dateFrom", "2027-01-04T08:00:00Z" }, { "dateTo", "2027-01-04T09:00:00Z" } };
    nlohmann::json huge = later;
    // 2 * 1024 * 1024 makes 2,097,152 characters. The rest of the body is a valid appointment on
    // an open order, so the size alone is at fault.
    huge["lateReason"] = std::string(2 * 1024 * 1024, 'x');
    nlohmann::json backwards
        = { { "dateFrom", "2027-01-04T09:00:00Z" }, { "dateTo", "2027-01-04T08:00:00Z" } };

    struct Case
    {
        const char *rule;
        std::int64_t order;
        std::int64_t stop;
        nlohmann::json body;
        int status;
        std::string sentence; // empty: not compared
    };
    const Case cases[] = {
        { "a Void order's stop", orders[0], voided, later, 409,
            "The order is Void and its stops can no longer be added or changed." },
        { "a late reason past the cap", orders[1], open, huge, 413, "" },
        { "an appointment that ends before it starts", orders[1], open, backwards, 400,
            "The stop's window ends before it starts." },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.rule);
        const std::string stop = "orders/" + std::to_string(c.order) + "/stops/" + std::to_string(c.stop);
        const nlohmann::json before = get(stop).json;
        // The path takes the stop's own id, not the 77 in its `tenderStopId`.
        const Reply reply = sendAs(
            stopCoordinator, "PUT", "edi-tender-stops/" + std::to_string(c.stop) + "/appointment", c.body);
        // Cut to 300 characters so that a long reply does not flood the test's output.
        EXPECT_EQ(reply.status, c.status) << reply.body.substr(0, 300);
        // The row without a sentence skips the stop's form as well: the form is sent only the two
        // dates, under its own names, and they are valid in that row.
        if (!c.sentence.empty()) {
            EXPECT_EQ(reply.message(), c.sentence);
            // The stop form answers the same.
            const Reply plain = sendAs(stopCoordinator, "PUT", stop,
                { { "scheduledDateFrom", c.body["dateFrom"] }, { "scheduledDateTo", c.body["dateTo"] } });
            EXPECT_EQ(plain.status, c.status) << plain.body;
            EXPECT_EQ(plain.message(), c.sentence);
        }
        EXPECT_EQ(get(stop).json, before);
    }

    nlohmann::json excused = later;
    excused["lateReason"] = "BE"; // Road Conditions
    const Reply saved = sendAs(
        stopCoordinator, "PUT", "edi-tender-stops/" + std::to_string(open) + "/appointment", excused);
    ASSERT_EQ(saved.status, 200) << saved.body;
    // Newest first and at most 20 rows, so the entry of the write just made is near the top.
    const Reply log = get("changes-logs/list",
        { { "fields", "id,RecordID,UserID,stateAfter" }, { "sort", "id||DESC" }, { "limit", "20" } });
    ASSERT_EQ(log.status, 200) << log.body;
    std::optional<nlohmann::json> entry;
    // Takes the newest row of this stop that holds the reason. The check for a string comes before
    // the conversion, which throws on any other JSON type.
    for (const auto &row : log.json["items"])
        if (row["RecordID"] == open && row["stateAfter"].is_string()
            && row["stateAfter"].get<std::string>().find("lateReason=BE") != std::string::npos) {
            entry = row;
            break;
        }
    // Ends the test when no row matched, since reading an empty optional is undefined.
    ASSERT_TRUE(entry.has_value()) << log.body;
    // The entry must carry the coordinator's id: the stop was seeded by the service, but the
    // appointment is the user's own write.
    EXPECT_EQ((*entry)["UserID"], userOf(stopCoordinator));
}

} // namespace
} // namespace localserver::test
