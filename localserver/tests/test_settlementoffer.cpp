#include "RecordTest.h"

#include <map>
#include <string>

namespace localserver::test {
namespace {

// A stored settlement takes only what the pickers of its page offer: an
// item up to its cutoff, a leg of an order its runs pay (not on hold), as
// driver or as co-driver, a charge of its company and side, a fuel row or
// toll of its side that the driver's pay bears, a code that is not void.
// Each case seeds one item of a new driver's settlement (cutoff 2026-11-30)
// and attaches it.
struct OfferCase
{
    const char *name;
    const char *kind;     // the settlement road's kind
    const char *payee;    // "Driver" or "Owner"
    nlohmann::json item;  // the item's fields (a leg's: its order's under "order")
    int status;           // what the attach answers
    const char *why = ""; // a word of the refusal's reason
};

nlohmann::json leg(
    const char *dateTo, const char *status = "Invoiced", bool hold = false, bool coDriven = false)
{
    return { { "dateTo", dateTo }, { "coDriven", coDriven },
        { "order", { { "status", status }, { "hold", hold } } } };
}

const OfferCase offerCases[] = {
    { "LegUpToTheCutoff", "movements", "Driver", leg("2026-11-30T12:00:00Z"), 200 },
    { "LegAfterTheCutoff", "movements", "Driver", leg("2026-12-01T12:00:00Z"), 409, "cutoff" },
    { "LegOfADeliveredOrder", "movements", "Driver", leg("2026-11-20T12:00:00Z", "Delivered"), 409,
        "do not pay" },
    { "LegOfAnOrderInProgress", "movements", "Driver", leg("2026-11-20T12:00:00Z", "InProgress"), 409,
        "do not pay" },
    { "LegOnHold", "movements", "Driver", leg("2026-11-20T12:00:00Z", "Invoiced", true), 409, "on hold" },
    { "CoDrivenLeg", "movements", "Driver", leg("2026-11-20T12:00:00Z", "Completed", false, true), 200 },
    { "CoDrivenLegAfterTheCutoff", "movements", "Driver",
        leg("2026-12-04T12:00:00Z", "Invoiced", false, true), 409, "cutoff" },
    { "CoDrivenLegOnHold", "movements", "Driver", leg("2026-11-20T12:00:00Z", "Invoiced", true, true), 409,
        "on hold" },
    { "Charge", "charges", "Driver", { { "date", "2026-11-29" } }, 200 },
    { "ChargeAfterTheCutoff", "charges", "Driver", { { "date", "2026-12-02" } }, 409, "cutoff" },
    { "ChargeOfAnotherCompany", "charges", "Driver", { { "date", "2026-11-29" }, { "otherCompany", true } },
        409, "company" },
    // A charge that names no company of its own is its expense account's
    // company's, as the demo's driver charges are.
    { "ChargeOnAnAccountOfTheCompany", "charges", "Driver",
        { { "date", "2026-11-29" }, { "account", "own" } }, 200 },
    { "ChargeOnAnAccountOfAnotherCompany", "charges", "Driver",
        { { "date", "2026-11-29" }, { "account", "other" } }, 409, "company" },
    { "OwnersChargeOnTheDrivers", "charges", "Driver", { { "date", "2026-11-29" }, { "ownerCharge", true } },
        409, "owner's" },
    { "OwnersChargeOnTheOwners", "charges", "Owner", { { "date", "2026-11-29" }, { "ownerCharge", true } },
        200 },
    { "ChargeMarkedPaid", "charges", "Driver", { { "date", "2026-11-29" }, { "settlementSkipped", "Paid" } },
        409, "skipped" },
    { "FuelRow", "fuel-card-transactions", "Driver", { { "transactionDate", "2026-11-30T23:00:00Z" } }, 200 },
    { "FuelRowAfterTheCutoff", "fuel-card-transactions", "Driver",
        { { "transactionDate", "2026-12-01T07:00:00Z" } }, 409, "cutoff" },
    { "OwnersFuelRowOnTheDrivers", "fuel-card-transactions", "Driver",
        { { "transactionDate", "2026-11-28T10:00:00Z" }, { "payToOwner", true } }, 409, "owner's" },
    { "Code", "money-codes", "Driver", { { "issuedDate", "2026-11-28" } }, 200 },
    { "CodeAfterTheCutoff", "money-codes", "Driver", { { "issuedDate", "2026-12-03" } }, 409, "cutoff" },
    { "VoidCode", "money-codes", "Driver", { { "issuedDate", "2026-11-28" }, { "void", true } }, 409,
        "void" },
    { "Toll", "tolls", "Driver", { { "transactionDate", "2026-11-27T10:00:00Z" } }, 200 },
    { "TollAfterTheCutoff", "tolls", "Driver", { { "transactionDate", "2026-12-01T10:00:00Z" } }, 409,
        "cutoff" },
    { "DriversTollOnTheOwners", "tolls", "Owner", { { "transactionDate", "2026-11-27T10:00:00Z" } }, 409,
        "driver's" },
    { "OwnersCodeOnTheOwners", "money-codes", "Owner",
        { { "issuedDate", "2026-11-28" }, { "payToOwner", true } }, 200 },
    { "DriversCodeOnTheOwners", "money-codes", "Owner", { { "issuedDate", "2026-11-28" } }, 409, "driver's" },
    // A driver paid to an owner whose tolls or fuel cards are deducted from
    // the owner: every toll or fuel row of his is the owner's, marked or not
    // (as his run lists it).
    { "TollsDeductedFromTheOwnerOnTheOwners", "tolls", "Owner",
        { { "transactionDate", "2026-11-27T10:00:00Z" }, { "driver", { { "deductTolls", "Owner" } } } },
        200 },
    { "TollsDeductedFromTheOwnerOnTheDrivers", "tolls", "Driver",
        { { "transactionDate", "2026-11-27T10:00:00Z" }, { "driver", { { "deductTolls", "Owner" } } } }, 409,
        "owner's" },
    { "TollsDeductedFromTheDriverOnTheOwners", "tolls", "Owner",
        { { "transactionDate", "2026-11-27T10:00:00Z" }, { "driver", { { "deductTolls", "Driver" } } } }, 409,
        "driver's" },
    { "FuelDeductedFromTheOwnerOnTheOwners", "fuel-card-transactions", "Owner",
        { { "transactionDate", "2026-11-28T10:00:00Z" }, { "driver", { { "fuelCardDeducted", "Owner" } } } },
        200 },
    { "FuelDeductedFromTheOwnerOnTheDrivers", "fuel-card-transactions", "Driver",
        { { "transactionDate", "2026-11-28T10:00:00Z" }, { "driver", { { "fuelCardDeducted", "Owner" } } } },
        409, "owner's" },
    { "FuelRowMarkedPaid", "fuel-card-transactions", "Driver",
        { { "transactionDate", "2026-11-28T10:00:00Z" }, { "settlementSkipped", "Paid" } }, 409, "skipped" },
    // Fuel and tolls the driver's pay does not bear are no settlement's, as
    // his run does not list them.
    { "FuelDeductedFromNobody", "fuel-card-transactions", "Driver",
        { { "transactionDate", "2026-11-28T10:00:00Z" }, { "driver", { { "fuelCardDeducted", "None" } } } },
        409, "nobody" },
    { "TollsDeductedFromNobody", "tolls", "Driver",
        { { "transactionDate", "2026-11-27T10:00:00Z" }, { "driver", { { "deductTolls", "None" } } } }, 409,
        "nobody" },
};

class SettlementOffer : public RecordTest, public ::testing::WithParamInterface<OfferCase>
{
protected:
    std::int64_t company(const std::string &name)
    {
        const Reply listed = get("companies/list", { { "fields", "id,name" } });
        for (const auto &row : listed.json["items"])
            if (row["name"] == name)
                return row["id"];
        ADD_FAILURE() << "no company " << name;
        return 0;
    }

    // An owner a driver may be paid to.
    std::int64_t vendor()
    {
        const Reply listed = get("vendors/list", { { "fields", "id" }, { "limit", "1" } });
        if (listed.json["items"].empty()) {
            ADD_FAILURE() << "no vendor";
            return 0;
        }
        return listed.json["items"][0]["id"];
    }
};

TEST_P(SettlementOffer, TheRoadTakesWhatThePickerOffers)
{
    const OfferCase &c = GetParam();
    const std::string kind = c.kind;
    const std::int64_t northwind = company("Northwind Freight Lines");
    nlohmann::json item = c.item;
    // The driver's fuel and tolls are deducted from his pay; he is paid to
    // an owner (a vendor) when the case names how they are deducted.
    nlohmann::json driverFields = { { "firstName", "Offer" }, { "lastName", c.name },
        { "fuelCardDeducted", "Driver" }, { "deductTolls", "Driver" } };
    if (item.contains("driver")) {
        driverFields.update(item["driver"]);
        driverFields["payToOwnerId"] = vendor();
        item.erase("driver");
    }
    const std::int64_t driver = storeAsService("drivers", { driverFields })[0];
    const std::int64_t other
        = storeAsService("drivers", { { { "firstName", "Offer" }, { "lastName", "Other" } } })[0];
    nlohmann::json s = { { "date", "2026-12-01" }, { "cutoffDate", "2026-11-30" },
        { "invoicingCompanyId", northwind }, { "driverId", driver }, { "type", c.payee } };
    const std::int64_t settlement = storeAsService("settlements", { s })[0];

    std::int64_t id = 0;
    if (kind == "movements") {
        const std::int64_t order = storeAsService("orders",
            { { { "orderNumber", std::string("OFFER-") + c.name }, { "status", item["order"]["status"] },
                { "hold", item["order"]["hold"] }, { "rate", 900 },
                { "invoicingCompanyId", northwind } } })[0];
        const bool coDriven = item["coDriven"];
        id = storeAsService("orders/" + std::to_string(order) + "/movements",
            { { { "status", "Loaded" }, { "driverId", coDriven ? other : driver },
                { "coDriverId", coDriven ? nlohmann::json(driver) : nlohmann::json() }, { "distance", 100 },
                { "payUnit", 250 }, { "dateFrom", "2026-11-01T08:00:00Z" },
                { "dateTo", item["dateTo"] } } })[0];
    } else if (kind == "charges") {
        const bool otherCompany = item.value("otherCompany", false);
        const std::string account = item.value("account", "");
        item.erase("otherCompany");
        item.erase("account");
        item.update({ { "type", "Deduction" }, { "rate", 25 } });
        if (account.empty())
            item["companyId"] = otherCompany ? company("Northwind Brokerage") : northwind;
        else
            item["accountId"] = accountOf(account == "own" ? northwind : company("Northwind Brokerage"));
        const std::string charges = "drivers/" + std::to_string(driver) + "/charges";
        id = storeAsService(charges, { item })[0];
        // The charges picker of the settlement's page offers what the road takes.
        const Reply offered = get(charges + "/list",
            { { "fields", "id" },
                { "search",
                    nlohmann::json {
                        { "accountIdSearch", { { "$sqlreplace", { std::to_string(northwind) } } } } }
                        .dump() } });
        ASSERT_EQ(offered.status, 200) << offered.body;
        bool listed = false;
        for (const auto &row : offered.json["items"])
            listed = listed || row["id"] == id;
        EXPECT_EQ(listed, c.status == 200 || std::string(c.why) != "company") << offered.body;
    } else {
        item["driverId"] = driver;
        const char *path = kind == "money-codes" ? "express-codes" : c.kind;
        if (kind == "money-codes")
            item.update({ { "originalAmount", 50 }, { "amountUsed", 50 },
                { "refNumber", std::string("OF-") + c.name } });
        else
            item["amount"] = 12.5;
        id = storeAsService(path, { item })[0];
        // The settlement's picker offers exactly what its attach takes.
        const Reply offered = get("settlements/" + std::to_string(settlement) + "/offer/" + kind + "/list",
            { { "fields", "id" }, { "limit", "1000" } });
        ASSERT_EQ(offered.status, 200) << offered.body;
        bool listed = false;
        for (const auto &row : offered.json["items"])
            listed = listed || row["id"] == id;
        EXPECT_EQ(listed, c.status == 200) << offered.body;
    }
    ASSERT_NE(id, 0);
    const Reply attached
        = send("POST", "settlements/" + std::to_string(settlement) + "/" + kind + "/" + std::to_string(id));
    EXPECT_EQ(attached.status, c.status) << attached.body;
    EXPECT_NE(attached.body.find(c.why), std::string::npos) << attached.body;
}

// A carrier's stored settlement lists each leg at its own rate: the rate of
// its order when it moves the load, none when it runs empty; the movement
// picker lists the legs alike.
TEST_F(SettlementOffer, ACarrierSettlementListsEachLegAtItsRate)
{
    const std::int64_t northwind = company("Northwind Freight Lines");
    const std::int64_t carrier = storeAsService("carriers", { { { "name", "Offer Rate Carrier" } } })[0];
    const std::int64_t settlement = storeAsService("settlements",
        { { { "date", "2026-12-01" }, { "cutoffDate", "2026-11-30" }, { "invoicingCompanyId", northwind },
            { "carrierId", carrier } } })[0];
    const std::int64_t order = storeAsService("orders",
        { { { "orderNumber", "OFFER-RATE" }, { "status", "Invoiced" }, { "rate", 2650 },
            { "invoicingCompanyId", northwind } } })[0];
    const std::map<std::string, double> rates = { { "Loaded", 2650 }, { "Empty", 0 } };
    std::map<std::int64_t, std::string> legs;
    for (const auto &[status, rate] : rates) {
        const std::int64_t leg = storeAsService("orders/" + std::to_string(order) + "/movements",
            { { { "status", status }, { "carrierId", carrier }, { "distance", 100 }, { "payUnit", 250 },
                { "dateFrom", "2026-11-20T08:00:00Z" }, { "dateTo", "2026-11-21T12:00:00Z" } } })[0];
        legs[leg] = status;
        const Reply attached
            = send("POST", "settlements/" + std::to_string(settlement) + "/movements/" + std::to_string(leg));
        ASSERT_EQ(attached.status, 200) << attached.body;
    }
    for (const std::string &path :
        { "settlements/" + std::to_string(settlement) + "/movements/list", std::string("movements/list") }) {
        const Reply listed = get(path, { { "fields", "id,rate" }, { "limit", "5000" } });
        ASSERT_EQ(listed.status, 200) << listed.body;
        std::size_t seen = 0;
        for (const auto &row : listed.json["items"]) {
            const auto leg = legs.find(row["id"].get<std::int64_t>());
            if (leg == legs.end())
                continue;
            ++seen;
            EXPECT_DOUBLE_EQ(row["rate"].get<double>(), rates.at(leg->second)) << path << " " << row.dump();
        }
        EXPECT_EQ(seen, legs.size()) << path << " " << listed.body;
    }
}

INSTANTIATE_TEST_SUITE_P(Items, SettlementOffer, ::testing::ValuesIn(offerCases),
    [](const ::testing::TestParamInfo<OfferCase> &info) { return std::string(info.param.name); });

} // namespace
} // namespace localserver::test
