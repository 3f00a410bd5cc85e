#include "RecordTest.h"

#include <functional>
#include <map>

namespace localserver::test {
namespace {

// A kind's rules hold on every road that stores a row of it: each refused
// write below is sent through each door it has (a plain write, a bulk item,
// an import row, an action) and must be refused there with the same
// sentence, storing nothing. A kind whose rule lived in one route only
// fails the rows of the other doors.
class KindRulesThroughEveryDoor : public RecordTest
{
public:
    // Records stored as the service's own bookings store them (in any status).
    std::vector<std::int64_t> booked(const std::string &path, const nlohmann::json &records)
    {
        return storeAsService(path, records);
    }

protected:
    Reply sendAs(const std::string &login, const std::string &method, const std::string &to,
        const nlohmann::json &body)
    {
        if (login.empty())
            return send(method, to, body);
        if (!m_sessions.count(login))
            m_sessions[login] = client().signIn(login);
        return client().send(method, to, body.dump(), TestClient::bearer(m_sessions[login]));
    }

    // The rows of `path` whose `field` is `value`, as the administrator reads them.
    int countOf(const std::string &path, const std::string &field, const std::string &value)
    {
        const Reply list = get(path + "/list",
            { { "fields", "id" }, { "search", nlohmann::json { { field, { { "$eq", value } } } }.dump() } });
        EXPECT_EQ(list.status, 200) << list.body;
        return list.json.value("total", -1);
    }

    std::map<std::string, Credentials> m_sessions;
};

// What a case writes to: the records' path ("orders", "orders/7/movements"),
// the stored record (0 for a new one) and an action that makes the same
// write, if there is one.
struct DoorTarget
{
    std::string path;
    std::int64_t id = 0;
    std::string action {}; // "orders/7/movements/3/update-driver-pay-method", or empty
    nlohmann::json actionBody {};
    bool imported
        = false; // the lists import the kind: its bulk write without "answer=records" is the import save
};

// One rule of a kind: who breaks it, on what, with which write, and how
// each door refuses it. Rows of other kinds go here alike.
struct RuleCase
{
    const char *rule;
    const char *login; // empty: the administrator
    std::function<DoorTarget(KindRulesThroughEveryDoor &)> target;
    nlohmann::json body; // the refused write
    int status;
    std::string sentence;
    const char *kept;         // the stored field that must stay; for a new record, the field it is found by
    bool plain = true;        // the plain write is a door (a form that ignores the field is none)
    nlohmann::json importRow {}; // the import row of the same write; null where the kind imports none
    // The bulk write is a door: a field only an action sets is refused there
    // by its declaration, and the rule is the action's.
    bool bulk = true;
};

const char *const coordinator = "coordinator@northwind.example.com";
const char *const dataEntry = "dataentry@northwind.example.com";

std::function<DoorTarget(KindRulesThroughEveryDoor &)> anOrder(nlohmann::json order)
{
    return [order](KindRulesThroughEveryDoor &t) {
        return DoorTarget { "orders", t.booked("orders", nlohmann::json::array({ order }))[0] };
    };
}

std::function<DoorTarget(KindRulesThroughEveryDoor &)> aNewOne(const char *path)
{
    return [path](KindRulesThroughEveryDoor &) { return DoorTarget { path, 0 }; };
}

std::function<DoorTarget(KindRulesThroughEveryDoor &)> aCustomer(const char *name)
{
    return [name](KindRulesThroughEveryDoor &t) {
        return DoorTarget { "customers", t.booked("customers", { { { "name", name } } })[0], {}, {}, true };
    };
}

// A movement of an order of its own; `settled`: a generated settlement pays
// its driver; `payAction`: the write is the action that sets a driver's pay.
std::function<DoorTarget(KindRulesThroughEveryDoor &)> aMovement(bool settled, bool payAction = false)
{
    return [settled, payAction](KindRulesThroughEveryDoor &t) {
        const std::int64_t order
            = t.booked("orders", { { { "orderNumber", "DOOR-M" }, { "status", "Delivered" } } })[0];
        const std::string path = "orders/" + std::to_string(order) + "/movements";
        nlohmann::json movement
            = { { "status", "Loaded" }, { "payUnit", 100 }, { "distance", 10 }, { "driverId", 1 } };
        if (settled) {
            movement["driverSettlementId"] = 5;
            movement["settlementDriverSkipped"] = "Paid";
        }
        const std::int64_t id = t.booked(path, nlohmann::json::array({ movement }))[0];
        if (!payAction)
            return DoorTarget { path, id };
        return DoorTarget { path, id, path + "/" + std::to_string(id) + "/update-driver-pay-method",
            { { "payMethod", 1 }, { "payValue", 0.5 }, { "payValue2", 0 }, { "driverId", 1 } } };
    };
}

// A charge of an order of its own, in `status`.
std::function<DoorTarget(KindRulesThroughEveryDoor &)> aCharge(const char *status = "Unassigned")
{
    return [status](KindRulesThroughEveryDoor &t) {
        const std::int64_t order
            = t.booked("orders", { { { "orderNumber", "DOOR-C" }, { "status", status } } })[0];
        const std::string path = "orders/" + std::to_string(order) + "/charges";
        return DoorTarget { path,
            t.booked(path,
                nlohmann::json::array({ { { "type", "Other" }, { "rate", 10 }, { "quantity", 2 },
                    { "date", "2026-12-01" } } }))[0] };
    };
}

const RuleCase ruleCases[] = {
    // Orders: the steps of a status, the state that locks them, the rights of their fields.
    { "a delivered order is not paid by a write", coordinator,
        anOrder({ { "orderNumber", "DOOR-1" }, { "status", "Delivered" } }), { { "status", "Paid" } }, 409,
        "The status of an order changes through its operations, not from Delivered to Paid.", "status" },
    { "a delivered order is not voided by a write", coordinator,
        anOrder({ { "orderNumber", "DOOR-2" }, { "status", "Delivered" } }), { { "status", "Void" } }, 409,
        "The status of an order changes through its operations, not from Delivered to Void.", "status" },
    { "an invoiced order keeps its rate", coordinator,
        anOrder({ { "orderNumber", "DOOR-3" }, { "status", "Invoiced" }, { "rate", 1500 } }),
        { { "rate", 1 } }, 403, "You may not change the rate or billing of a Invoiced order.", "rate" },
    { "a paid order no longer changes", coordinator,
        anOrder({ { "orderNumber", "DOOR-4" }, { "status", "Paid" }, { "loadNumber", "L-4" } }),
        { { "loadNumber", "L-5" } }, 409, "The order is Paid and can no longer be changed.", "loadNumber" },
    { "a new order is not paid", coordinator, aNewOne("orders"),
        { { "status", "Paid" }, { "loadNumber", "DOOR-NEW" } }, 400,
        "A new order is \"Unassigned\" or a \"Quote\".", "loadNumber" },
    { "the gross pay needs its right", dataEntry,
        anOrder({ { "orderNumber", "DOOR-6" }, { "status", "Unassigned" }, { "payUnit", 800 } }),
        { { "payUnit", 850 } }, 403, "You may not change the gross pay of this order.", "payUnit" },
    { "an order's driver groups are the company's", coordinator,
        anOrder({ { "orderNumber", "DOOR-7" }, { "status", "Unassigned" } }),
        { { "driverGroups", { { { "id", 987654 } } } } }, 400, "Unknown group in \"driverGroups\".",
        "driverGroups" },

    // Customers: the blacklist right and the checks of their values (the
    // administrator alone of the demo users imports customers).
    { "blacklisting needs its right", coordinator, aCustomer("Door Freight 1"), { { "blacklisted", true } },
        403, "You do not have permission to perform the action", "blacklisted" },
    { "a billing method is one of its keys", "", aCustomer("Door Freight 2"),
        { { "billingMethod", "<script>x</script>" } }, 400,
        "\"billingMethod\" must be None, Prepaid, Collect or COD.", "billingMethod", true,
        { { "name", "Door Import 2" }, { "billingMethod", "<script>x</script>" } } },
    { "a credit rating is one of its keys", "", aCustomer("Door Freight 3"), { { "creditRating", "ZZZ" } },
        400, "\"creditRating\" must be one of A, B, C, D, N, F, I or empty.", "creditRating", true,
        { { "name", "Door Import 3" }, { "creditRating", "ZZZ" } } },

    // Movements: the rights of their pay, what a settlement covers, the service's own fields.
    { "a movement's gross pay needs its right", dataEntry, aMovement(false), { { "payUnit", 9999 } }, 403,
        "You have no right to edit the gross pay.", "payUnit" },
    { "a settled movement keeps its gross pay", "", aMovement(true), { { "payUnit", 1 } }, 409,
        "Settlement 5 holds this movement: its \"payUnit\" stays as the settlement counted it until the movement "
        "is removed from the settlement.",
        "payUnit" },
    // The movement form's PUT takes only its own fields, so these have no plain door.
    { "a movement's settlement is the service's", "", aMovement(true), { { "driverSettlementId", nullptr } },
        403, "The field \"driverSettlementId\" of movements is written by the service alone.",
        "driverSettlementId", false },
    { "a settled driver's pay stays", "", aMovement(true, true), { { "driverPayMethod", 1 } }, 409,
        "Settlement 5 holds this movement: its \"driverPayMethod\" stays as the settlement counted it until the "
        "movement is removed from the settlement.",
        "driverPayMethod", false, nullptr,
        false },
    { "a loaded movement keeps its origin", "", aMovement(false), { { "locationId", 3 } }, 409,
        "The origin of this movement cannot be changed.", "locationId" },

    // Fuel-card transactions: their keys (the lists import them).
    { "a fuel-card transaction's type is one of its keys", "",
        [](KindRulesThroughEveryDoor &) {
            return DoorTarget { "fuel-card-transactions", 0, {}, {}, true };
        },
        { { "cardNumber", "DOOR-FC-1" }, { "transactionDate", "2026-12-01T08:00:00.000Z" },
            { "type", "Bogus" } },
        400, "\"type\" must be NonFuel, Fuel, Reefer or CashAdvance.", "cardNumber" },

    // Scheduled jobs: their action's key and a date to come. Their route
    // checks them, so they take no bulk write, the administrator's neither.
    { "a job's action is one of its keys", "",
        [](KindRulesThroughEveryDoor &t) {
            return DoorTarget { "scheduled-jobs",
                t.booked("scheduled-jobs",
                    { { { "type", "Settlements" }, { "action", "SettlementsExport" },
                        { "status", "Scheduled" }, { "scheduledDate", "2099-01-01T08:00:00.000Z" } } })[0] };
        },
        { { "action", "Launch" } }, 400, "Unknown \"action\" \"Launch\".", "action", true, nullptr, false },

    // Order charges: their type and quantity.
    { "a charge's type is one of its keys", coordinator, aCharge(), { { "type", "Bribe" } }, 400,
        "\"Bribe\" is no type of accessorial charge.", "type" },
    { "a charge's quantity is a whole number from 1", coordinator, aCharge(), { { "quantity", -5 } }, 400,
        "The quantity is a whole number from 1 to 9999999.", "quantity" },
    { "a paid order's charges are locked", coordinator, aCharge("Paid"), { { "rate", 999 } }, 409,
        "The charges of a Paid order cannot change.", "rate" },
};

TEST_F(KindRulesThroughEveryDoor, EachRefusedWriteIsRefusedAlikeAndStoresNothing)
{
    for (const RuleCase &c : ruleCases) {
        SCOPED_TRACE(c.rule);
        const DoorTarget target = c.target(*this);
        const std::string record = target.path + "/" + std::to_string(target.id);
        const nlohmann::json before
            = target.id ? get(record).json.value(c.kept, nlohmann::json()) : nlohmann::json();
        const auto unchanged = [&](const char *door) {
            if (target.id) {
                EXPECT_EQ(get(record).json.value(c.kept, nlohmann::json()), before) << door;
            } else {
                EXPECT_EQ(countOf(target.path, c.kept, c.body[c.kept].get<std::string>()), 0) << door;
            }
        };

        if (c.plain) {
            const Reply plain = target.id ? sendAs(c.login, "PUT", record, c.body)
                                          : sendAs(c.login, "POST", target.path, c.body);
            EXPECT_EQ(plain.status, c.status) << "plain: " << plain.body;
            EXPECT_EQ(plain.message(), c.sentence) << "plain";
            unchanged("plain");
        }

        if (c.bulk) {
            nlohmann::json item = c.body;
            if (target.id)
                item["id"] = target.id;
            // An importable kind's bulk write without "answer=records" is its import save.
            const std::string bulkPath = target.path + (target.imported ? "/bulk?answer=records" : "/bulk");
            const Reply bulk = sendAs(c.login, "POST", bulkPath, nlohmann::json::array({ item }));
            EXPECT_EQ(bulk.status, c.status) << "bulk: " << bulk.body;
            EXPECT_EQ(bulk.message(), "Item 1: " + c.sentence) << "bulk";
            unchanged("bulk");
        }

        if (!c.importRow.is_null()) {
            const Reply import
                = sendAs(c.login, "POST", target.path + "/bulk", nlohmann::json::array({ c.importRow }));
            ASSERT_EQ(import.status, 200) << "import: " << import.body;
            EXPECT_EQ(import.json.value("errorCount", -1), 1) << import.body;
            EXPECT_EQ(import.json.value("errorMessages", nlohmann::json::array()),
                nlohmann::json::array({ "Record 1: " + c.sentence }))
                << "import";
            EXPECT_EQ(countOf(target.path, "name", c.importRow["name"].get<std::string>()), 0) << "import";
        }

        if (!target.action.empty()) {
            const Reply action = sendAs(c.login, "POST", target.action, target.actionBody);
            EXPECT_EQ(action.status, c.status) << "action: " << action.body;
            EXPECT_EQ(action.message(), c.sentence) << "action";
            unchanged("action");
        }
    }
}

// A charge of an order recounts the order's totals (the orders list's
// Total) on every road that books one: its tab, the TONU action, its delete.
TEST_F(KindRulesThroughEveryDoor, AnOrdersChargesRecountItsTotalsOnEveryRoad)
{
    const Reply created = send(
        "POST", "orders", { { "status", "Unassigned" }, { "loadNumber", "DOOR-TONU" }, { "rate", 1600 } });
    ASSERT_EQ(created.status, 201) << created.body;
    const std::string order = "orders/" + std::to_string(created.json["id"].get<std::int64_t>());
    const auto listedTotal = [&] {
        const Reply list = get("orders/list",
            { { "fields", "id,orderTotal,accessorialsTotal" },
                { "search", nlohmann::json { { "loadNumber", { { "$eq", "DOOR-TONU" } } } }.dump() } });
        EXPECT_EQ(list.status, 200) << list.body;
        return list.json["items"].empty() ? -1.0 : list.json["items"][0].value("orderTotal", -1.0);
    };
    EXPECT_EQ(listedTotal(), 1600);

    const Reply charge = send("POST", order + "/charges", { { "type", "Detention" }, { "rate", 100 } });
    ASSERT_EQ(charge.status, 201) << charge.body;
    EXPECT_EQ(listedTotal(), 1700) << "the charges tab";

    const Reply tonu = send("POST", order + "/mark-tonu", { { "customerRate", 250 } });
    ASSERT_EQ(tonu.status, 200) << tonu.body;
    EXPECT_EQ(listedTotal(), 1950) << "the TONU action";

    const Reply removed
        = send("DELETE", order + "/charges/" + std::to_string(charge.json["id"].get<std::int64_t>()));
    ASSERT_EQ(removed.status, 200) << removed.body;
    EXPECT_EQ(listedTotal(), 1850) << "a deleted charge";
}

} // namespace
} // namespace localserver::test
