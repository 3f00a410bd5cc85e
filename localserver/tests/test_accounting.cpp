/*
 * Checks the bookkeeping records through the HTTP API as the Northwind administrator: what a
 * create or update refuses, what the service fills in, and what a read with relations or extra
 * data adds. Each test gets its own in-memory server with demo data, so a voided code or a removed
 * link does not reach another test. Demo records are looked up by a readable key rather than by a
 * fixed id. Most refusals are paired with a close request that succeeds, which shows that the rule
 * under test caused the refusal.
 */
#include "RecordTest.h"

namespace localserver::test {
namespace {

// Express codes with their providers, stops, void and refresh; tolls;
// accounts with their class rule and QuickBooks link; maintenances with
// their driver charges; text messages with their user. Demo records used:
// providers "EFS Money Codes" and "Relay Lumper", code RL-3301 on NW-1001,
// Aisha Khan's toll "PP-2210", accounts "Receivables" and "Fuel", truck 101's
// maintenance "MT-101-7", the text message "Maria, please call dispatch.".
class Accounting : public RecordTest
{
protected:
    // Reads one page of up to 1000 records with just the id and the compared field, and returns
    // the first match. The comparison is between JSON values, so the text "101" does not match the
    // number 101. When nothing matches, the test is marked as failed but goes on with id 0.
    std::int64_t idBy(const std::string &path, const std::string &field, const nlohmann::json &value)
    {
        const Reply list = get(path + "/list", { { "limit", "1000" }, { "fields", "id," + field } });
        for (const auto &item : list.json["items"])
            if (item.value(field, nlohmann::json()) == value)
                return item["id"].get<std::int64_t>();
        ADD_FAILURE() << "no " << path << " with " << field << " " << value.dump();
        return 0;
    }
    std::int64_t provider(const std::string &name) { return idBy("express-code-providers", "name", name); }
    // Gives 0 for an order without stops.
    std::int64_t firstStop(std::int64_t order)
    {
        const Reply stops = get("express-codes/order-stops", { { "orderId", std::to_string(order) } });
        EXPECT_EQ(stops.status, 200) << stops.body;
        return stops.json.empty() ? 0 : stops.json[0]["id"].get<std::int64_t>();
    }
};

TEST_F(Accounting, ProvidersAndOrderStops)
{
    const Reply all = get("express-codes/providers");
    ASSERT_EQ(all.status, 200) << all.body;
    ASSERT_TRUE(all.json.is_array());
    const auto names = values(all.json, "name");
    EXPECT_NE(std::find(names.begin(), names.end(), "EFS Money Codes"), names.end());
    EXPECT_NE(std::find(names.begin(), names.end(), "Relay Lumper"), names.end());
    // The providers are expected for one invoicing company and not for the other: filtered by the
    // brokerage, the list is empty, though the unfiltered one above has entries.
    const std::int64_t brokerage = idBy("companies", "name", "Northwind Brokerage");
    const Reply none
        = get("express-codes/providers", { { "invoicingCompanyId", std::to_string(brokerage) } });
    EXPECT_TRUE(none.json.empty()) << none.body;

    const std::int64_t order = idBy("orders", "orderNumber", "NW-1001");
    const Reply stops = get("express-codes/order-stops", { { "orderId", std::to_string(order) } });
    ASSERT_EQ(stops.status, 200) << stops.body;
    ASSERT_GE(stops.json.size(), 2u);
    EXPECT_FALSE(stops.json[0]["name"].get<std::string>().empty());
    // An unknown order is an error and not an empty list of stops.
    EXPECT_EQ(get("express-codes/order-stops", { { "orderId", "999999" } }).status, 404);
}

TEST_F(Accounting, EfsCodesAreIssuedVoidedAndRefreshed)
{
    const std::int64_t efs = provider("EFS Money Codes");
    const std::int64_t maria = idBy("drivers", "lastName", "Lopez");
    // The request brings no code and no fee, and its reference number is null. The answer must
    // hold all three, so they come from the service.
    const Reply created = send("POST", "express-codes",
        { { "providerId", efs }, { "driverId", maria }, { "originalAmount", 80 }, { "refNumber", nullptr } });
    ASSERT_EQ(created.status, 201) << created.body;
    EXPECT_FALSE(created.json["code"].get<std::string>().empty());
    EXPECT_FALSE(created.json["refNumber"].get<std::string>().empty());
    EXPECT_EQ(created.json["fee"], 2.5);
    const std::string code = "express-codes/" + std::to_string(created.json["id"].get<std::int64_t>());
    const Reply voided = send("POST", code + "/void");
    ASSERT_EQ(voided.status, 200) << voided.body;
    EXPECT_EQ(voided.json["void"], true);
    // Voiding is not repeatable: the second call conflicts with the state that the first one left.
    EXPECT_EQ(send("POST", code + "/void").status, 409);

    // This code is created through the bulk path with just a provider and a driver. The update
    // must leave it with a code and a time of update.
    const std::int64_t bare = seed("express-codes", { { { "providerId", efs }, { "driverId", maria } } })[0];
    const Reply updated = send("POST", "express-codes/" + std::to_string(bare) + "/update");
    ASSERT_EQ(updated.status, 200) << updated.body;
    EXPECT_FALSE(updated.json["code"].get<std::string>().empty());
    EXPECT_TRUE(updated.json["updatedAt"].is_string());
    // A Relay code is neither voided nor refreshed from EFS.
    const std::int64_t relay = idBy("express-codes", "code", "RL-3301");
    EXPECT_EQ(send("POST", "express-codes/" + std::to_string(relay) + "/update").status, 409);
}

TEST_F(Accounting, RelayCodeNeedsAStopOfItsOrder)
{
    const std::int64_t relay = provider("Relay Lumper");
    const std::int64_t order = idBy("orders", "orderNumber", "NW-1001");
    const std::int64_t other = idBy("orders", "orderNumber", "NW-1003");
    // The three requests below start from this body and differ in the stop alone: none at all, one
    // of NW-1003, then one of NW-1001. The first two are refused and the third is accepted, so the
    // stop decides.
    const nlohmann::json code { { "providerId", relay }, { "orderId", order }, { "originalAmount", 200 },
        { "expiration", "2030-01-01T00:00:00Z" } };
    EXPECT_EQ(send("POST", "express-codes", code).status, 400);
    nlohmann::json wrong = code;
    wrong["stopId"] = firstStop(other);
    EXPECT_EQ(send("POST", "express-codes", wrong).status, 400);
    nlohmann::json right = code;
    right["stopId"] = firstStop(order);
    const Reply created = send("POST", "express-codes", right);
    ASSERT_EQ(created.status, 201) << created.body;
    // The time was sent without milliseconds and is read back with them.
    EXPECT_EQ(created.json["expiration"], "2030-01-01T00:00:00.000Z");
    const Reply read = get("express-codes/" + std::to_string(created.json["id"].get<std::int64_t>()),
        { { "relations", R"({"order":true,"driverGroups":true})" }, { "mergeRelations", "true" } });
    ASSERT_EQ(read.status, 200) << read.body;
    // The merged order carries its status as a number, whereas the order's own record reads as a
    // word such as "Paid".
    EXPECT_TRUE(read.json["order"]["status"].is_number_integer()) << read.body;
}

TEST_F(Accounting, TollsKeepShortTranspondersAndShowTheOwner)
{
    // The limit lies between these two values: 17 characters are refused and 16 are accepted.
    EXPECT_EQ(send("POST", "tolls", { { "transponder", "12345678901234567" } }).status, 400);
    EXPECT_EQ(send("POST", "tolls", { { "transponder", "1234567890123456" } }).status, 201);
    const std::int64_t toll = idBy("tolls", "transponder", "PP-2210");
    const Reply read = get("tolls/" + std::to_string(toll),
        { { "extraData", "true" }, { "relations", R"({"driverGroups":true})" },
            { "mergeRelations", "true" } });
    ASSERT_EQ(read.status, 200) << read.body;
    // The toll was asked for its driver group, and the merged driver brings along who bears the
    // tolls and whether there is an owner.
    EXPECT_EQ(read.json["driver"]["deductTolls"], "Owner");
    EXPECT_EQ(read.json["driver"]["extraData"]["hasOwner"], true);
}

TEST_F(Accounting, AccountsKeepTheirClassRuleAndQuickBooksLink)
{
    const std::int64_t lines = idBy("companies", "name", "Northwind Freight Lines");
    const std::int64_t brokerage = idBy("companies", "name", "Northwind Brokerage");
    // Both names exist in the accounts' vocabulary, but an Income type does not belong to the
    // Asset class.
    EXPECT_EQ(send("POST", "accounts",
                  { { "name", "Odd" }, { "accountClass", "Asset" }, { "accountType", "Income" },
                      { "companyId", lines } })
                  .status,
        400);
    EXPECT_EQ(send("POST", "accounts",
                  { { "name", "Odd" }, { "accountClass", "Cash" }, { "accountType", "Bank" },
                      { "companyId", lines } })
                  .status,
        400);
    const std::int64_t fuel = idBy("accounts", "name", "Fuel");
    // Fuel belongs to the freight company, so an account of the brokerage cannot sit under it. The
    // next request keeps the class, type and parent but names the freight company, and it
    // succeeds.
    EXPECT_EQ(send("POST", "accounts",
                  { { "name", "Elsewhere" }, { "accountClass", "Expense" }, { "accountType", "Expense" },
                      { "companyId", brokerage }, { "parentId", fuel } })
                  .status,
        400);
    const Reply sub = send("POST", "accounts",
        { { "name", "Fuel - Dry" }, { "accountClass", "Expense" }, { "accountType", "Expense" },
            { "companyId", lines }, { "parentId", fuel } });
    ASSERT_EQ(sub.status, 201) << sub.body;
    // A change of class alone must bring a type of that class.
    EXPECT_EQ(send("PUT", "accounts/" + std::to_string(fuel), { { "accountClass", "Revenue" } }).status, 400);

    const std::int64_t receivables = idBy("accounts", "name", "Receivables");
    const std::string path = "accounts/" + std::to_string(receivables);
    const Reply linked = get(path, { { "extraData", "true" } });
    ASSERT_EQ(linked.status, 200) << linked.body;
    // The link has to be there first; otherwise the null after the removal would prove nothing.
    EXPECT_TRUE(linked.json["extraData"]["qbListId"].is_string()) << linked.body;
    // The link is addressed by the kind of item, its id and the company together, not by an id of
    // its own.
    const Reply removed = send("POST", "quickbooks/remove-item",
        { { "itemType", "ACCOUNT" }, { "itemId", receivables }, { "companyId", lines } });
    ASSERT_EQ(removed.status, 200) << removed.body;
    EXPECT_TRUE(get(path, { { "extraData", "true" } }).json["extraData"]["qbListId"].is_null());
}

TEST_F(Accounting, MaintenanceChargesAndCounters)
{
    const std::int64_t id = idBy("maintenances", "invoiceNumber", "MT-101-7");
    const std::string path = "maintenances/" + std::to_string(id);
    const Reply read = get(path,
        { { "extraData", "true" }, { "relations", R"({"account":true,"driver":true})" },
            { "mergeRelations", "true" } });
    ASSERT_EQ(read.status, 200) << read.body;
    // The number of charges is checked in three places that must agree: the record's extra data,
    // the counters and the length of the charges list.
    EXPECT_EQ(read.json["extraData"]["countCharges"], 1);
    // Maria has no owner, the opposite case to the driver of the toll PP-2210.
    EXPECT_EQ(read.json["driver"]["extraData"]["hasOwner"], false);
    EXPECT_TRUE(read.json["account"]["companyId"].is_number_integer()) << read.body;
    const Reply counters = get(path + "/counters");
    ASSERT_EQ(counters.status, 200) << counters.body;
    EXPECT_EQ(counters.json["charges"], 1);
    EXPECT_EQ(counters.json["files"], 1);
    const Reply charges = get(path + "/driver-charges/list",
        { { "fields", "id,date,type,driverName,expenseAccount,chargesName,rate,description" } });
    ASSERT_EQ(charges.status, 200) << charges.body;
    // An assertion, because the next line reads the first item and must not run on an empty list.
    ASSERT_EQ(charges.json["items"].size(), 1u);
    EXPECT_EQ(charges.json["items"][0]["driverName"], "Maria Lopez");
    // A charge of another driver cannot name Maria's maintenance.
    const std::int64_t aisha = idBy("drivers", "lastName", "Khan");
    // The charge is posted under Aisha Khan but names the maintenance whose charge belongs to
    // Maria Lopez; the mismatch is refused with 400.
    const Reply foreign = send("POST", "drivers/" + std::to_string(aisha) + "/charges",
        { { "type", "Deduction" }, { "rate", 10 }, { "date", "2026-01-02" }, { "maintenanceId", id } });
    EXPECT_EQ(foreign.status, 400) << foreign.body;
}

TEST_F(Accounting, TextMessageWithItsUser)
{
    // The message is found by its whole text, so a change to the wording in the demo data breaks
    // this lookup.
    const std::int64_t id = idBy("text-messages", "body", "Maria, please call dispatch.");
    const Reply read = get("text-messages/" + std::to_string(id),
        { { "relations", R"({"user":true})" }, { "mergeRelations", "true" } });
    ASSERT_EQ(read.status, 200) << read.body;
    // The error code is kept as text: the number 30003 would not compare equal.
    EXPECT_EQ(read.json["errorCode"], "30003");
    EXPECT_FALSE(read.json["user"]["name"].get<std::string>().empty()) << read.body;
}

} // namespace
} // namespace localserver::test
