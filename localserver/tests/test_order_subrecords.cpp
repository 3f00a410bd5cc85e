/*
 * Exercises the records that hang off an order: stops, joined LTL orders, carrier bids, charges,
 * empty moves and the drivers' extra pay. Each test stores its orders through the fixture, changes
 * the sub-records by request, and then checks the lists, the order's own fields or its history.
 * Most tests send refused requests between accepted ones, so the final lists also show that a
 * refusal changed nothing. The ids returned by earlier requests build the paths of later ones,
 * which fixes the order of the steps.
 */
#include "RecordTest.h"

#include <set>

namespace localserver::test {
namespace {

// The order page's operations on the order's stops, LTL orders, charges,
// bids and empty moves.
class OrderSubRecords : public RecordTest
{
protected:
    // Takes the fields by value, so adding the number doesn't touch the caller's JSON. Numbers run
    // R-1, R-2 and so on within one test. A result of 0 means nothing was stored.
    std::int64_t order(nlohmann::json fields)
    {
        fields["orderNumber"] = "R-" + std::to_string(++orders);
        const std::vector<std::int64_t> ids = storeAsService("orders", nlohmann::json::array({ fields }));
        return ids.empty() ? 0 : ids[0];
    }

    std::string path(std::int64_t id) const { return "orders/" + std::to_string(id); }

    // Expects 200 for a created stop, where charges and bids answer 201. A failure is reported
    // without ending the test, and a reply object without an id gives 0.
    std::int64_t addStop(std::int64_t id, const nlohmann::json &stop)
    {
        const Reply reply = send("POST", path(id) + "/stops", stop);
        EXPECT_EQ(reply.status, 200) << reply.body;
        return reply.json.value("id", std::int64_t(0));
    }

    // Returns the ids by ascending priority, which is the order that move-up and move-down change.
    // Comparing the whole vector therefore checks both which stops remain and their sequence.
    std::vector<std::int64_t> stopIds(std::int64_t id)
    {
        std::vector<std::int64_t> ids;
        const Reply list = get(path(id) + "/stops/list", { { "sort", "priority||ASC" } });
        EXPECT_EQ(list.status, 200) << list.body;
        for (const auto &stop : list.json["items"])
            ids.push_back(stop["id"].get<std::int64_t>());
        return ids;
    }

    int orders = 0;
};

TEST_F(OrderSubRecords, StopsAreDeletedAndMovedByTheRules)
{
    // Explicit priorities 0 to 3 fix the starting sequence as own, dispatched, a, b.
    const std::int64_t id = order({ { "status", "Assigned" } });
    const std::int64_t own = addStop(id, { { "type", "OrderPickup" }, { "priority", 0 } });
    const std::int64_t dispatched
        = addStop(id, { { "type", "Stop" }, { "status", "Dispatched" }, { "priority", 1 } });
    const std::int64_t a = addStop(id, { { "type", "Stop" }, { "priority", 2 } });
    const std::int64_t b = addStop(id, { { "type", "Delivery" }, { "priority", 3 } });
    const std::string stops = path(id) + "/stops/";

    // Two different rules refuse these deletions: the first stop is the order's own pickup, and
    // the second is already dispatched.
    EXPECT_EQ(send("DELETE", stops + std::to_string(own)).status, 409);
    EXPECT_EQ(send("DELETE", stops + std::to_string(dispatched)).status, 409);
    EXPECT_EQ(send("POST", stops + std::to_string(a) + "/move-up").status, 409);   // past a dispatched stop
    EXPECT_EQ(send("POST", stops + std::to_string(b) + "/move-down").status, 409); // the last
    // Moving b up swaps it with a, which isn't dispatched, giving own, dispatched, b, a. Deleting
    // a then leaves the first three.
    ASSERT_EQ(send("POST", stops + std::to_string(b) + "/move-up").status, 200);
    EXPECT_EQ(stopIds(id), (std::vector<std::int64_t> { own, dispatched, b, a }));
    ASSERT_EQ(send("DELETE", stops + std::to_string(a)).status, 200);
    EXPECT_EQ(stopIds(id), (std::vector<std::int64_t> { own, dispatched, b }));
    // The history holds two entries, as many as the accepted move and the accepted delete. Adding
    // four stops and refusing four requests left none.
    EXPECT_EQ(values(get(path(id) + "/history/list").json["items"], "action"),
        (std::vector<std::string> { "MovementEdit", "MovementEdit" }));
}

TEST_F(OrderSubRecords, LtlOrdersJoinAndLeaveWithTheirStops)
{
    const std::int64_t general = order({ { "status", "Assigned" } });
    const std::int64_t ltl = order({ { "status", "Unassigned" }, { "ltl", true } });
    addStop(ltl, { { "type", "OrderPickup" } });
    addStop(ltl, { { "type", "OrderDelivery" } });
    const std::int64_t plain = order({ { "status", "Unassigned" } });
    // This one is an LTL order that is never joined, so removing it tests membership and not the
    // ltl flag.
    const std::int64_t carried
        = order({ { "status", "Unassigned" }, { "ltl", true }, { "carrierId", nullptr } });
    const auto post = [&](const char *what, std::int64_t ltlId) {
        return send("POST", path(general) + "/" + what, { { "ltlOrderId", ltlId } }).status;
    };
    // Neither the plain order nor the general order itself carries the ltl flag, so both conflict
    // with 409. An id of 0 is a bad request instead, hence 400.
    EXPECT_EQ(post("add-ltl", plain), 409);
    EXPECT_EQ(post("add-ltl", general), 409);
    EXPECT_EQ(post("add-ltl", 0), 400);
    EXPECT_EQ(post("delete-ltl", carried), 409); // not on this order
    ASSERT_EQ(post("add-ltl", ltl), 200);
    EXPECT_EQ(get(path(ltl)).json["generalOrderId"], general);
    // The general order had no stops of its own, so both come from the joined order. After the
    // removal below its list is empty again.
    EXPECT_EQ(stopIds(general).size(), 2u);
    EXPECT_EQ(post("add-ltl", ltl), 409); // already on a general order
    ASSERT_EQ(post("delete-ltl", ltl), 200);
    EXPECT_TRUE(get(path(ltl)).json["generalOrderId"].is_null());
    EXPECT_TRUE(stopIds(general).empty());
}

TEST_F(OrderSubRecords, BidsSetAndTakeTheCarrier)
{
    const std::int64_t carrier = seed("carriers", { { { "name", "Swift Haul" } } })[0];
    const std::int64_t other = seed("carriers", { { { "name", "Rapid Freight" } } })[0];
    const std::int64_t id = order({ { "status", "Unassigned" } });
    // Returns the new bid's id as text because it is used as a path segment. Each call also checks
    // that the bid was created with 201.
    const auto bid = [&](std::int64_t who, double price) {
        const Reply reply = send("POST", path(id) + "/bids", { { "carrierId", who }, { "price", price } });
        EXPECT_EQ(reply.status, 201) << reply.body;
        return std::to_string(reply.json.value("id", std::int64_t(0)));
    };
    const std::string first = bid(carrier, 1200);
    const std::string second = bid(other, 1300);
    const Reply approved = send("POST", path(id) + "/bids/" + first + "/approve");
    ASSERT_EQ(approved.status, 200) << approved.body;
    EXPECT_EQ(approved.json["carrierId"], carrier);
    // Approval writes to the order as well as the bid: it becomes Assigned, takes the bid's
    // carrier, and its payUnit takes the bid's price of 1200.
    nlohmann::json stored = get(path(id)).json;
    EXPECT_EQ(stored["status"], "Assigned");
    EXPECT_EQ(stored["carrierId"], carrier);
    EXPECT_EQ(stored["payUnit"], 1200);
    EXPECT_EQ(send("POST", path(id) + "/bids/" + second + "/approve").status, 409); // no longer Unassigned

    // Rejecting works on either bid, but the effect on the order differs. The second bid was never
    // approved, so the carrier stays; rejecting the first, approved bid takes the carrier off and
    // returns the order to Unassigned.
    ASSERT_EQ(send("POST", path(id) + "/bids/" + second + "/reject").status, 200);
    EXPECT_EQ(get(path(id)).json["carrierId"], carrier); // not the approved bid
    ASSERT_EQ(send("POST", path(id) + "/bids/" + first + "/reject").status, 200);
    stored = get(path(id)).json;
    EXPECT_TRUE(stored["carrierId"].is_null());
    EXPECT_EQ(stored["status"], "Unassigned");
}

TEST_F(OrderSubRecords, ChargesAndEmptyMoves)
{
    const std::int64_t id = order({ { "status", "Assigned" } });
    const Reply charge = send("POST", path(id) + "/charges", { { "type", "Lumper" }, { "rate", 75 } });
    ASSERT_EQ(charge.status, 201) << charge.body;
    ASSERT_EQ(
        send("DELETE", path(id) + "/charges/" + std::to_string(charge.json["id"].get<std::int64_t>())).status,
        200);
    // One entry for the charge added, one for it deleted.
    EXPECT_EQ(values(get(path(id) + "/history/list").json["items"], "action"),
        (std::vector<std::string> { "Accessorial", "Accessorial" }));

    // Legs as the dispatch makes them.
    const auto movement = [&](const nlohmann::json &fields) {
        const std::int64_t leg
            = storeAsService(path(id) + "/movements", nlohmann::json::array({ fields }))[0];
        return path(id) + "/movements/" + std::to_string(leg);
    };
    const std::string loaded = movement({ { "status", "Loaded" } });
    const std::string locked = movement({ { "status", "Empty" }, { "locked", true } });
    const std::string empty = movement({ { "status", "Empty" } });
    // A leg must be Empty and not locked to be deleted this way. The loaded one fails the first
    // condition and the locked one the second, so of the three legs two remain.
    EXPECT_EQ(send("POST", loaded + "/delete-empty-move").status, 409);
    EXPECT_EQ(send("POST", locked + "/delete-empty-move").status, 409);
    EXPECT_EQ(send("POST", empty + "/delete-empty-move").status, 200);
    EXPECT_EQ(get(path(id) + "/movements/list").json["items"].size(), 2u);
}

// An order's extra pay is the charges its drivers keep that name it:
// written through the driver (the extra-pay form), as an accessorial's
// driver part or by TONU, listed and counted by the order's Extra Pay tab,
// paid by the driver's run, deleted through the driver and cleared with
// the order.
TEST_F(OrderSubRecords, ExtraPayIsTheDriversChargesOfTheOrder)
{
    const std::int64_t driver = seed("drivers", { { { "firstName", "Extra" }, { "lastName", "Payne" } } })[0];
    const std::int64_t id = order({ { "status", "Assigned" }, { "driverId", driver } });
    const std::string charges = "drivers/" + std::to_string(driver) + "/charges";
    // Reads the order's extra pay as pairs of id and rate, oldest id first, and checks on every
    // call that the rows name this driver and that the tab counter agrees with the list.
    const auto extraPay = [&] {
        const Reply list = get(path(id) + "/driver-charges/list", { { "sort", "id||ASC" } });
        EXPECT_EQ(list.status, 200) << list.body;
        std::vector<std::pair<std::int64_t, double>> rows;
        for (const auto &row : list.json["items"]) {
            EXPECT_EQ(row.value("driverName", std::string()), "Extra Payne") << row.dump();
            EXPECT_EQ(row.value("driverId", std::int64_t(0)), driver) << row.dump();
            rows.emplace_back(row["id"].get<std::int64_t>(), row.value("rate", 0.0));
        }
        const Reply counters = get(path(id) + "/counters", { { "tabs", "extraPays" } });
        // The default of -1 can't equal a row count, so a missing counter fails even when the list
        // is empty.
        EXPECT_EQ(counters.json.value("extraPays", -1), int(rows.size())) << counters.body;
        return rows;
    };
    const Reply added = send("POST", charges,
        { { "type", "Earnings" }, { "rate", 40 }, { "date", "2026-12-30" }, { "orderId", id },
            { "description", "Extra stop" } });
    // Accepts any status below 300, so the test doesn't depend on which success code this request
    // gives.
    ASSERT_LT(added.status, 300) << added.body;
    const std::int64_t form = added.json["id"].get<std::int64_t>();
    EXPECT_EQ(extraPay(), (std::vector<std::pair<std::int64_t, double>> { { form, 40 } }));
    // Another order's extra pay is not this one's.
    const std::int64_t other = order({ { "status", "Assigned" }, { "driverId", driver } });
    ASSERT_LT(send("POST", charges,
                  { { "type", "Earnings" }, { "rate", 5 }, { "date", "2026-12-30" }, { "orderId", other } })
                  .status,
        300);

    // One request creates two charges: 75 on the order, and a driver's part of 25 whose id comes
    // back as driverChargeId. The extra pay lists the part at 25, not at the accessorial's 75.
    const Reply accessorial = send(
        "POST", path(id) + "/charges", { { "type", "Detention" }, { "rate", 75 }, { "driverEarnings", 25 } });
    ASSERT_EQ(accessorial.status, 201) << accessorial.body;
    const std::int64_t part = accessorial.json.value("driverChargeId", std::int64_t(0));
    ASSERT_NE(part, 0) << accessorial.body;
    EXPECT_EQ(extraPay(), (std::vector<std::pair<std::int64_t, double>> { { form, 40 }, { part, 25 } }));
    // The form opens the part as the driver's charge.
    const Reply opened = get(charges + "/" + std::to_string(part));
    ASSERT_EQ(opened.status, 200) << opened.body;
    EXPECT_EQ(opened.json.value("orderId", std::int64_t(0)), id);

    // The driver's run pays both.
    const Reply run = send("POST", "settlements/" + std::to_string(driver) + "/driver-prepare-charges",
        { { "cutoffDate", "2099-12-31" }, { "showHidden", false }, { "flatPaymentRate", -1 },
            { "flatPaymentUnits", -1 } });
    ASSERT_EQ(run.status, 200) << run.body;
    // The run covers the driver, who also has a charge of 5 for the other order, so rows are
    // filtered by orderId first. A set makes the comparison independent of the order of the rows.
    std::set<std::int64_t> paid;
    for (const auto &row : run.json["charges"])
        if (row.value("orderId", std::int64_t(0)) == id)
            paid.insert(row["id"].get<std::int64_t>());
    EXPECT_EQ(paid, (std::set<std::int64_t> { form, part }));

    // Deleting through the driver removes the form's charge and leaves the part of 25 in the
    // order's list. The clear then has that one row to remove, and the other order's charge must
    // survive it.
    ASSERT_EQ(send("DELETE", charges + "/" + std::to_string(form)).status, 200);
    EXPECT_EQ(extraPay(), (std::vector<std::pair<std::int64_t, double>> { { part, 25 } }));
    ASSERT_EQ(send("POST", path(id) + "/clear?clearExtraPay=true").status, 200);
    EXPECT_TRUE(extraPay().empty());
    EXPECT_EQ(get(path(other) + "/driver-charges/list").json["items"].size(), 1u);
}

} // namespace
} // namespace localserver::test
