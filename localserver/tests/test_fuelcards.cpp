/*
 * Checks the fuel-card discounts, transactions, cards and provider connections by sending requests
 * and comparing the status and JSON that come back. The tests know their demo records by a field's
 * value, not by id: idBy turns that value into an id, from which the record's path is built.
 * Within a test the order of requests matters, since later ones build on what earlier ones stored.
 * Where a refused write must leave a record as it was, the test reads the record again afterwards.
 */
#include "RecordTest.h"

namespace localserver::test {
namespace {

// Fuel-card transactions as documents, the driver's discount, card
// providers and the provider connections. Demo records used: Maria Lopez's
// "NW-FC-1001" and "EFS-55120", Comdata's credit "CD-48213C" and Love's
// "LV-90312" (its object has no id), the drivers Maria Lopez (0.05 a gallon) and
// Aisha Khan (3 % of the amount), the card "7083-0500-1001" and the
// connections "TCS Mailbox" and "Motive Fuel".
class FuelCards : public RecordTest
{
protected:
    // Lists up to 1000 records with their id and the compared field, and returns the id of the
    // first whose field equals the value. JSON values are compared, so the text "1" does not match
    // the number 1, and a record lacking the field counts as null. Without a match the test is
    // marked failed and the caller goes on with id 0.
    std::int64_t idBy(const std::string &path, const std::string &field, const nlohmann::json &value)
    {
        const Reply list = get(path + "/list", { { "limit", "1000" }, { "fields", "id," + field } });
        for (const auto &item : list.json["items"])
            if (item.value(field, nlohmann::json()) == value)
                return item["id"].get<std::int64_t>();
        // ADD_FAILURE, because an ASSERT needs a function returning void and this one returns an
        // id.
        ADD_FAILURE() << "no " << path << " with " << field << " " << value.dump();
        return 0;
    }
    std::string transaction(const std::string &invoice)
    {
        return "fuel-card-transactions/" + std::to_string(idBy("fuel-card-transactions", "invoice", invoice));
    }
};

TEST_F(FuelCards, DriverDiscountByItsKind)
{
    const auto discount = [this](const char *lastName, const char *amount, const char *quantity) {
        return get("fuel-card-transactions/discount-for-driver",
            { { "driverId", std::to_string(idBy("drivers", "lastName", lastName)) },
                { "originalAmount", amount }, { "originalDiscount", "4.00" },
                { "originalQuantity", quantity }, { "originalFee", "1.50" } });
    };
    // At 0.05 a gallon, 100.125 gallons give 5.00625, expected rounded to the cent as 5.01.
    const Reply perGallon = discount("Lopez", "300.00", "100.125");
    ASSERT_EQ(perGallon.status, 200) << perGallon.body;
    EXPECT_DOUBLE_EQ(perGallon.json["discount"].get<double>(), 5.01);
    // This rate applies to the amount: 3 % of 300.00 is 9.00.
    EXPECT_DOUBLE_EQ(discount("Khan", "300.00", "100").json["discount"].get<double>(), 9.0);
    // A driver of another company is not found.
    const std::int64_t other = idBy("drivers", "lastName", "Lopez");
    // The same id answered 200 above, so the 404 comes from who asks and not from a missing
    // driver.
    EXPECT_EQ(
        get("fuel-card-transactions/discount-for-driver", { { "driverId", std::to_string(other) } }, true)
            .status,
        404);
}

TEST_F(FuelCards, TransactionKeysAndProviderDates)
{
    const std::string hand = transaction("NW-FC-1001");
    const Reply read = get(hand,
        { { "extraData", "true" }, { "relations", R"({"driverGroups":true})" },
            { "mergeRelations", "true" } });
    ASSERT_EQ(read.status, 200) << read.body;
    EXPECT_EQ(read.json["type"], "Fuel");
    EXPECT_EQ(read.json["driver"]["fuelCardDeducted"], "Driver");
    EXPECT_TRUE(read.json["driverGroups"].is_array());
    EXPECT_TRUE(read.json["extraData"].contains("originalTransaction"));
    EXPECT_EQ(send("PUT", hand, { { "type", "Diesel" } }).status, 400);
    // The provider is the import's that brought the transaction.
    EXPECT_EQ(send("PUT", hand, { { "provider", "Shell" } }).status, 403);
    EXPECT_EQ(send("PUT", hand, { { "driverGroups", { { { "id", 99999 } } } } }).status, 400);
    const Reply changed = send("PUT", hand, { { "fees", 2.5 }, { "type", "Fuel" } });
    ASSERT_EQ(changed.status, 200) << changed.body;
    // The request sends no total, yet the total follows the new fee: 2.5 + 77.98 - 1 = 79.48.
    EXPECT_DOUBLE_EQ(changed.json["total"].get<double>(), 2.5 + 77.98 - 1);

    const std::string efs = transaction("EFS-55120");
    const nlohmann::json date = get(efs).json["transactionDate"];
    // The reported date is kept without a refusal: the edit answers 200 and the old date comes
    // back, unlike the provider above, whose change answers 403.
    const Reply kept = send("PUT", efs, { { "transactionDate", "2020-01-01T00:00:00Z" } });
    ASSERT_EQ(kept.status, 200) << kept.body;
    EXPECT_EQ(kept.json["transactionDate"], date);
}

// A transaction a provider reported answers the provider's object whole,
// and users only read the providers' objects.
TEST_F(FuelCards, ProviderObjectsAsTheyCame)
{
    const std::string credit = transaction("CD-48213C");
    const Reply read = get(credit, { { "extraData", "true" } });
    ASSERT_EQ(read.status, 200) << read.body;
    EXPECT_EQ(read.json["provider"], "Comdata");
    // A reference into read, which lives to the end of the test, so the stored record can be
    // compared with this first answer both before and after the refused writes.
    const nlohmann::json &object = read.json["extraData"]["originalTransaction"];
    ASSERT_TRUE(object.is_object()) << read.body;
    EXPECT_EQ(object["id"], 48213);
    EXPECT_EQ(object["recordIdentifier"], "C1");
    EXPECT_EQ(object["cancelFlag"], true);
    EXPECT_DOUBLE_EQ(object["costOfTractorFuel"].get<double>(), -412.37);
    const std::string stored = "fuel-card-provider-transactions/"
        + std::to_string(read.json["fuelCardTransactionId"].get<std::int64_t>());
    EXPECT_EQ(get(stored).json["transaction"], object);
    // Without a provider's record, and without asking for it: nothing.
    EXPECT_TRUE(get(transaction("NW-FC-1001"), { { "extraData", "true" } })
                    .json["extraData"]["originalTransaction"]
                    .is_null());
    // When it is not asked for, extraData is absent altogether; the case above has the key with a
    // null inside.
    EXPECT_FALSE(get(credit).json.contains("extraData"));
    // The object Love's sent without its own id comes as it is.
    EXPECT_EQ(get(transaction("LV-90312"), { { "extraData", "true" } })
                  .json["extraData"]["originalTransaction"]["id"],
        0);
    EXPECT_EQ(send("PUT", stored, { { "transaction", { { "id", 1 } } } }).status, 403);
    EXPECT_EQ(
        send("POST", "fuel-card-provider-transactions", { { "transaction", { { "id", 1 } } } }).status, 403);
    EXPECT_EQ(send("DELETE", stored).status, 403);
    // A refusal that had stored the new object or deleted the record all the same would show here.
    EXPECT_EQ(get(stored).json["transaction"], object);
}

TEST_F(FuelCards, CardProvidersAreKeys)
{
    const std::string card
        = "fuel-cards/" + std::to_string(idBy("fuel-cards", "cardNumber", "7083-0500-1001"));
    EXPECT_EQ(get(card).json["provider"], "EFS");
    // Provider keys are matched by letter case too: "Quikq" is refused, "QuikQ" below is accepted.
    EXPECT_EQ(send("PUT", card, { { "provider", "Quikq" } }).status, 400);
    EXPECT_EQ(send("PUT", card, { { "provider", "EFS" } }).status, 200);
    EXPECT_EQ(send("PUT", card, { { "provider", "QuikQ" } }).status, 200);
}

// A card is known by its number or its RFID tag: either alone is stored,
// neither is refused on every door, a new card or an edit that empties both.
TEST_F(FuelCards, CardsNeedANumberOrAnRfid)
{
    const std::string needs = "A fuel card needs a card number or an RFID.";
    const Reply tag = send("POST", "fuel-cards", { { "cardNumber", "" }, { "rfid", "RFT-77" } });
    ASSERT_EQ(tag.status, 201) << tag.body;
    const std::string card = "fuel-cards/" + std::to_string(tag.json["id"].get<std::int64_t>());
    EXPECT_EQ(get(card).json["rfid"], "RFT-77");
    // A card number of a single space counts as empty.
    const Reply neither = send("POST", "fuel-cards", { { "cardNumber", " " }, { "rfid", "" } });
    EXPECT_EQ(neither.status, 400);
    EXPECT_NE(neither.body.find(needs), std::string::npos) << neither.body;
    EXPECT_EQ(send("POST", "fuel-cards", { { "active", true } }).status, 400);
    const Reply bulk
        = send("POST", "fuel-cards/bulk", nlohmann::json::array({ nlohmann::json { { "rfid", nullptr } } }));
    EXPECT_NE(bulk.body.find(needs), std::string::npos) << bulk.body;
    // This card was made without a number, so clearing its tag would leave it with neither.
    const Reply emptied = send("PUT", card, { { "rfid", "" } });
    EXPECT_EQ(emptied.status, 400);
    EXPECT_NE(emptied.body.find(needs), std::string::npos) << emptied.body;
    EXPECT_EQ(get(card).json["rfid"], "RFT-77");
    // The tag may go when a number arrives in the same request: the rule looks at the card as the
    // edit leaves it.
    EXPECT_EQ(send("PUT", card, { { "cardNumber", "7083-0500-7700" }, { "rfid", "" } }).status, 200);
    EXPECT_EQ(get(card).json["cardNumber"], "7083-0500-7700");
}

TEST_F(FuelCards, ServiceMailboxAndMotiveSignIn)
{
    const Reply created = send("POST", "fuel-card-providers",
        { { "name", "Pilot mailbox" }, { "provider", "PilotFlyJ" }, { "type", "Default" },
            { "login", "mine" }, { "password", "secret" } });
    ASSERT_EQ(created.status, 201) << created.body;
    const std::int64_t id = created.json["id"].get<std::int64_t>();
    // The login is made from the new record's id, so id 7 would give "northwind-7" before the @.
    // The "mine" that was sent is not kept, nor is the password given back.
    EXPECT_EQ(created.json["login"], "northwind-" + std::to_string(id) + "@fuelcards.example.com");
    EXPECT_TRUE(created.json["password"].is_null() || created.json["password"] == "");
    EXPECT_EQ(send("POST", "fuel-card-providers", { { "name", "x" }, { "provider", "Shell" } }).status, 400);

    const std::string motive
        = "fuel-card-providers/" + std::to_string(idBy("fuel-card-providers", "name", "Motive Fuel"));
    // Signing in answers with a redirect, and the test checks the 302 itself.
    const Reply login = get(motive + "/login");
    EXPECT_EQ(login.status, 302) << login.body;
    EXPECT_EQ(send("POST", motive + "/logout").status, 200);
    EXPECT_EQ(get(motive).json["loggedIn"], false);
    const std::string tcs
        = "fuel-card-providers/" + std::to_string(idBy("fuel-card-providers", "name", "TCS Mailbox"));
    // The mailbox connection exists, so its refusal is a 409 and not a 404.
    EXPECT_EQ(get(tcs + "/login").status, 409);
}

} // namespace
} // namespace localserver::test
