/*
 * Stores orders directly in a chosen status, sends them operations as requests, and reads the
 * record and its history back to see what was accepted and what changed. One table-driven test
 * holds the rules for which status allows which operation. The others follow single orders through
 * side effects on stops, movements, charges and assets, through status edits by PUT, and through
 * the rights of two signed-in users. Inside a test the steps depend on each other, because an
 * accepted operation leaves the status that the next request starts from.
 */
#include "RecordTest.h"

namespace localserver::test {
namespace {

// The operations that move an order through its statuses.
class OrderStatus : public RecordTest
{
protected:
    // Puts an order into any starting status without walking it through the earlier operations, so
    // its history is still empty when the test begins. The fields are copied before the number is
    // added, which leaves a table row's own JSON unchanged. When nothing was stored the result is
    // 0, and the requests that follow then go to orders/0 and fail their expectations.
    std::int64_t order(const nlohmann::json &fields)
    {
        nlohmann::json record = fields;
        record["orderNumber"] = "S-" + std::to_string(++orders);
        const std::vector<std::int64_t> ids = storeAsService("orders", nlohmann::json::array({ record }));
        return ids.empty() ? 0 : ids[0];
    }

    std::string path(std::int64_t id) const { return "orders/" + std::to_string(id); }

    // Sorting by ascending id makes the order of the actions fixed, so callers can compare the
    // whole list and catch an extra entry as well as a missing one.
    std::vector<std::string> history(std::int64_t id)
    {
        return values(get(path(id) + "/history/list", { { "sort", "id||ASC" } }).json["items"], "action");
    }

    // GoogleTest builds a new fixture for each test, so numbering restarts and the first order a
    // test stores is S-1.
    int orders = 0;
};

// One row of the table: the order to store, the operation to send, and the expected outcome. A row
// with status 409 repeats its starting status in the fourth field and has a null action.
struct Step
{
    const char *operation;
    nlohmann::json stored;
    int status;
    const char *after;  // the status afterwards (also when refused)
    const char *action; // the history entry, null when refused
};

TEST_F(OrderStatus, OperationsByStartingStatus)
{
    // Two fields besides the status decide some rows. A hold blocks the invoice of a Delivered
    // order, and the tonu flag picks the rollback target: Invoiced goes back to Delivered without
    // it and to TONU with it.
    const Step steps[] = {
        { "invoice", { { "status", "Delivered" } }, 200, "Invoiced", "OrderInvoiced" },
        { "invoice", { { "status", "TONU" } }, 200, "Invoiced", "OrderInvoiced" },
        { "invoice", { { "status", "Assigned" } }, 409, "Assigned", nullptr },
        { "invoice", { { "status", "Delivered" }, { "hold", true } }, 409, "Delivered", nullptr },
        { "complete", { { "status", "Invoiced" } }, 200, "Completed", "OrderCompleted" },
        { "complete", { { "status", "Delivered" } }, 409, "Delivered", nullptr },
        { "hold", { { "status", "Assigned" } }, 200, "Assigned", "OrderHold" },
        { "hold", { { "status", "Invoiced" } }, 409, "Invoiced", nullptr },
        { "unhold", { { "status", "Assigned" }, { "hold", true } }, 200, "Assigned", "OrderHold" },
        { "unhold", { { "status", "Assigned" } }, 409, "Assigned", nullptr },
        { "clear", { { "status", "InProgress" } }, 200, "Unassigned", "OrderClear" },
        { "clear", { { "status", "Quote" } }, 409, "Quote", nullptr },
        { "void", { { "status", "Delivered" } }, 200, "Void", "OrderVoid" },
        { "void", { { "status", "Void" } }, 409, "Void", nullptr },
        { "rollback", { { "status", "InProgress" } }, 200, "Unassigned", "OrderRollBack" },
        { "rollback", { { "status", "Delivered" } }, 200, "InProgress", "OrderRollBack" },
        { "rollback", { { "status", "Invoiced" } }, 200, "Delivered", "OrderRollBack" },
        { "rollback", { { "status", "Invoiced" }, { "tonu", true } }, 200, "TONU", "OrderRollBack" },
        { "rollback", { { "status", "Completed" } }, 200, "Invoiced", "OrderRollBack" },
        { "rollback", { { "status", "Void" } }, 200, "Unassigned", "OrderRollBack" },
        { "rollback", { { "status", "Assigned" } }, 409, "Assigned", nullptr },
        { "rollback", { { "status", "TONU" } }, 409, "TONU", nullptr },
    };
    for (const Step &step : steps) {
        // A new order per row keeps the rows independent, so its history holds at most the entry
        // written by that row's operation.
        const std::int64_t id = order(step.stored);
        // The operation is a C string, so it is wrapped in std::string to compare text instead of
        // pointers. Invoice gets a date and hold gets a reason; the remaining operations send a
        // null body.
        const nlohmann::json body = std::string(step.operation) == "invoice"
            ? nlohmann::json { { "date", "2026-03-04" } }
            : std::string(step.operation) == "hold" ? nlohmann::json { { "reason", "Missing BOL" } }
                                                    : nlohmann::json(nullptr);
        const Reply reply = send("POST", path(id) + "/" + step.operation, body);
        const std::string label = std::string(step.operation) + " from " + step.stored.dump();
        EXPECT_EQ(reply.status, step.status) << label << " " << reply.body;
        // A refusal has to carry a message as well as its status code.
        if (step.status != 200) {
            EXPECT_FALSE(reply.message().empty()) << label;
        }
        EXPECT_EQ(get(path(id)).json["status"], step.after) << label;
        const std::vector<std::string> actions = history(id);
        // The branch is needed because a std::string can't be built from a null pointer. A null
        // action means the refused operation must leave no history at all.
        if (step.action)
            EXPECT_EQ(actions, std::vector<std::string> { step.action }) << label;
        else
            EXPECT_TRUE(actions.empty()) << label;
    }
}

TEST_F(OrderStatus, InvoiceNeedsADateAndNumbersTheInvoice)
{
    const std::int64_t id = order({ { "status", "Delivered" } });
    // February 30 is well formed but not a calendar day, so it is refused with 400, just as a
    // missing date is. The valid request afterwards succeeds only from an order that can still be
    // invoiced, which shows that the two refusals didn't move it on.
    EXPECT_EQ(send("POST", path(id) + "/invoice", { { "date", "2026-02-30" } }).status, 400);
    EXPECT_EQ(send("POST", path(id) + "/invoice").status, 400);
    ASSERT_EQ(send("POST", path(id) + "/invoice", { { "date", "2026-03-04" } }).status, 200);
    // The invoice number equals the order number, S-1 for the first order of this test.
    EXPECT_EQ(get(path(id)).json["invoiceNumber"], "S-1");
}

TEST_F(OrderStatus, HoldKeepsTheReasonAndUnholdDropsIt)
{
    const std::int64_t id = order({ { "status", "Assigned" } });
    ASSERT_EQ(send("POST", path(id) + "/hold", { { "reason", "Missing BOL" } }).status, 200);
    EXPECT_EQ(get(path(id)).json["hold"], true);
    EXPECT_EQ(get(path(id)).json["holdReason"], "Missing BOL");
    ASSERT_EQ(send("POST", path(id) + "/unhold").status, 200);
    EXPECT_EQ(get(path(id)).json["hold"], false);
    EXPECT_TRUE(get(path(id)).json["holdReason"].is_null());
}

TEST_F(OrderStatus, ClearTakesOffWhatTheFlagsName)
{
    const std::int64_t driver = seed("drivers", { { { "firstName", "Ann" }, { "lastName", "Lee" } } })[0];
    // Starts with a driver, the dispatched flag, a dispatched stop, a movement and a charge, so
    // that one clear can show which of them it removes and which it keeps.
    const std::int64_t id
        = order({ { "status", "InProgress" }, { "driverId", driver }, { "dispatched", true } });
    const std::string stops = path(id) + "/stops";
    ASSERT_EQ(send("POST", stops, { { "type", "Stop" }, { "status", "Dispatched" } }).status, 200);
    // A leg its dispatch made.
    ASSERT_NE(storeAsService(path(id) + "/movements", { { { "miles", 20 } } })[0], 0);
    ASSERT_EQ(
        send("POST", path(id) + "/charges", { { "type", "Detention" }, { "rate", 50 } }).status, 201);
    ASSERT_EQ(
        send("POST", path(id) + "/clear?clearAssets=false&clearAccessorials=true&clearExtraPay=false").status,
        200);
    // With clearAssets=false the driver stays, while the dispatched flag is reset, the stop
    // returns to Available and the movements go, none of which has a flag in the request. The
    // charge goes because clearAccessorials=true.
    const nlohmann::json cleared = get(path(id)).json;
    EXPECT_EQ(cleared["status"], "Unassigned");
    EXPECT_EQ(cleared["driverId"], driver); // the assets stay unless asked
    EXPECT_EQ(cleared["dispatched"], false);
    EXPECT_EQ(get(stops + "/list").json["items"][0]["status"], "Available");
    EXPECT_EQ(get(path(id) + "/movements/list").json["items"].size(), 0u);
    EXPECT_EQ(get(path(id) + "/charges/list").json["items"].size(), 0u);

    // The void starts from the Unassigned order that the clear left, still holding its driver.
    // This time clearAssets=true takes the driver off.
    ASSERT_EQ(
        send("POST", path(id) + "/void?clearAssets=true&clearAccessorials=false&clearExtraPay=false").status,
        200);
    EXPECT_EQ(get(path(id)).json["status"], "Void");
    EXPECT_TRUE(get(path(id)).json["driverId"].is_null());
}

TEST_F(OrderStatus, DispatchedAndTheRollBackOfATonuOrderThroughTheRecord)
{
    const std::int64_t driver = seed("drivers", { { { "firstName", "Ann" }, { "lastName", "Lee" } } })[0];
    // Setting dispatched takes both an Assigned status and a driver. The first order has the
    // driver but is Unassigned, the second is Assigned without a driver, and both get 409; the
    // third has both and is accepted.
    const std::int64_t open = order({ { "status", "Unassigned" }, { "driverId", driver } });
    EXPECT_EQ(send("PUT", path(open), { { "dispatched", true } }).status, 409);
    const std::int64_t noDriver = order({ { "status", "Assigned" } });
    EXPECT_EQ(send("PUT", path(noDriver), { { "dispatched", true } }).status, 409);
    const std::int64_t assigned = order({ { "status", "Assigned" }, { "driverId", driver } });
    ASSERT_EQ(send("PUT", path(assigned), { { "dispatched", true } }).status, 200);
    EXPECT_EQ(history(assigned), std::vector<std::string> { "InfoSent" });

    // A plain PUT of the status can take a TONU order back to Assigned but not to Delivered, and
    // it is recorded as a rollback. The rollback operation itself refuses TONU in the table above.
    const std::int64_t tonu = order({ { "status", "TONU" } });
    EXPECT_EQ(send("PUT", path(tonu), { { "status", "Delivered" } }).status, 409);
    ASSERT_EQ(send("PUT", path(tonu), { { "status", "Assigned" } }).status, 200);
    EXPECT_EQ(get(path(tonu)).json["status"], "Assigned");
    EXPECT_EQ(history(tonu), std::vector<std::string> { "OrderRollBack" });
}

TEST_F(OrderStatus, MarkTonuChargesTheCustomerOnce)
{
    const std::int64_t id = order({ { "status", "Assigned" } });
    ASSERT_EQ(
        send("POST", path(id) + "/stops", { { "type", "OrderPickup" }, { "status", "CheckedIn" } }).status,
        200);
    // The customer rate of 150 becomes one charge on the order, and the driver rate of 0 adds no
    // second one.
    ASSERT_EQ(
        send("POST", path(id) + "/mark-tonu", { { "customerRate", 150 }, { "driverRate", 0 } }).status, 200);
    const nlohmann::json stored = get(path(id)).json;
    EXPECT_EQ(stored["status"], "TONU");
    EXPECT_EQ(stored["tonu"], true);
    const nlohmann::json charges = get(path(id) + "/charges/list").json["items"];
    ASSERT_EQ(charges.size(), 1u);
    EXPECT_EQ(charges[0]["rate"], 150);
    EXPECT_EQ(history(id), std::vector<std::string> { "TONU" });
    EXPECT_EQ(send("POST", path(id) + "/mark-tonu").status, 409); // already TONU

    // Here the checked-in stop is the later one, at priority 1, while the pickup was added without
    // a status. The order is refused, unlike the first one, whose pickup itself was CheckedIn.
    const std::int64_t delivered = order({ { "status", "InProgress" } });
    ASSERT_EQ(
        send("POST", path(delivered) + "/stops", { { "type", "OrderPickup" }, { "priority", 0 } }).status,
        200);
    ASSERT_EQ(send("POST", path(delivered) + "/stops",
                  { { "type", "Stop" }, { "status", "CheckedIn" }, { "priority", 1 } })
                  .status,
        200);
    EXPECT_EQ(send("POST", path(delivered) + "/mark-tonu").status, 409);
}

TEST_F(OrderStatus, RightsOfTheOperations)
{
    const Credentials coordinator = client().signIn("coordinator@northwind.example.com");
    const Credentials accounting = client().signIn("accounting@northwind.example.com");
    // Sends through the client with the given user's bearer token, so the rights checked are that
    // user's. The length test comes first because where.size() - 8 would wrap around for a shorter
    // path and compare would throw.
    const auto as = [this](const Credentials &who, const std::string &where) {
        // An invoice is dated; the other steps take no date.
        const bool invoice = where.size() >= 8 && where.compare(where.size() - 8, 8, "/invoice") == 0;
        return client().send("POST", where,
            invoice ? nlohmann::json { { "date", "2026-03-04" } }.dump() : std::string("{}"),
            TestClient::bearer(who));
    };
    const std::int64_t delivered = order({ { "status", "Delivered" } });
    const auto refused = as(coordinator, path(delivered) + "/invoice");
    EXPECT_EQ(refused.status, 403);
    EXPECT_NE(refused.body.find("invoice"), std::string::npos) << refused.body;
    // The refused invoice left the order Delivered, so the same user can still roll it back.
    // Rolling back an Invoiced order is refused to this user below and allowed to accounting.
    EXPECT_EQ(as(coordinator, path(delivered) + "/rollback").status, 200); // right 171

    const std::int64_t invoiced = order({ { "status", "Invoiced" } });
    EXPECT_EQ(as(coordinator, path(invoiced) + "/rollback").status, 403);
    EXPECT_EQ(as(accounting, path(invoiced) + "/rollback").status, 200);
    EXPECT_EQ(get(path(invoiced)).json["status"], "Delivered");
}

} // namespace
} // namespace localserver::test
