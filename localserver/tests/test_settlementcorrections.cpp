#include "RecordTest.h"

#include <cmath>
#include <string>
#include <vector>

namespace localserver::test {
namespace {

// A stored settlement corrected on its page counts its figures as its post
// does: each case posts a settlement of one leg (A: 303.1 loaded miles,
// gross 800), adds a second (B: 120 empty miles, gross 200) and the payee's
// other items, removes them again, and finally deletes the settlement and
// posts the same items anew, whose figures are those the corrections
// counted. The payees are the test's own (drivers "Corr <case>", their
// owner "Corr Owner LLC", carrier "Corr Carriers") on an invoiced load of
// Northwind Freight Lines.
struct CorrectionCase
{
    const char *name;
    const char *payee;  // "Driver", "Owner" or "Carrier"
    const char *method; // the driver's pay method
    double value;
    double value2;
    bool coDriven; // the driver co-drives leg B
    double paycheckA;
    double paycheckAB;
};

// clang-format off
const CorrectionCase correctionCases[] = {
    { "PerMile", "Driver", "Miles", 0.5, 0, false, 151.55, 211.55 },
    { "Percent", "Driver", "Percent", 25, 0, false, 200, 250 },
    // Guaranteed miles pay each leg as miles do: 400 guaranteed miles take
    // no part in the paycheck.
    { "GuaranteedMiles", "Driver", "GuaranteedMiles", 0.5, 400, false, 151.55, 211.55 },
    { "GuaranteedMilesCoDriven", "Driver", "GuaranteedMiles", 0.5, 400, true, 151.55, 211.55 },
    // The owner is paid 80 percent of the gross of his driver's legs.
    { "Owner", "Owner", "Miles", 0.5, 0, false, 640, 800 },
    { "Carrier", "Carrier", "None", 0, 0, false, 800, 1000 },
};
// clang-format on

const char *const correctionFigures[] = { "paycheck", "total", "distanceLoaded", "distanceEmpty",
    "distanceTotal", "driverChargesDeductions", "driverChargesReimbursements", "driverChargesEarnings",
    "fuelCards", "moneyCodes", "tolls" };

class SettlementCorrections : public RecordTest, public ::testing::WithParamInterface<CorrectionCase>
{
protected:
    struct Item
    {
        std::string kind; // the correction road's ("tolls", "charges", ...)
        std::string read; // where the item is read
        std::string link; // its link to the settlement
        std::string post; // the post's list of it
        std::int64_t id = 0;
    };

    std::int64_t company()
    {
        const Reply listed = get("companies/list", { { "fields", "id,name" } });
        for (const auto &row : listed.json["items"])
            if (row["name"] == "Northwind Freight Lines")
                return row["id"];
        return 0;
    }

    nlohmann::json figures(std::int64_t settlement)
    {
        const Reply read = get("settlements/" + std::to_string(settlement));
        EXPECT_EQ(read.status, 200) << read.body;
        nlohmann::json out = nlohmann::json::object();
        for (const char *key : correctionFigures) {
            const nlohmann::json &value = read.json[key];
            out[key] = std::round((value.is_number() ? value.get<double>() : 0) * 1000) / 1000;
        }
        return out;
    }

    void change(const char *method, std::int64_t settlement, const std::string &kind, std::int64_t item)
    {
        const Reply changed = send(method,
            "settlements/" + std::to_string(settlement) + "/" + kind + "/" + std::to_string(item));
        ASSERT_EQ(changed.status, 200) << method << " " << kind << ": " << changed.body;
    }

    nlohmann::json ids(const std::vector<std::int64_t> &list)
    {
        nlohmann::json out = nlohmann::json::array();
        for (const std::int64_t id : list)
            out.push_back({ { "id", id } });
        return out;
    }
};

TEST_P(SettlementCorrections, CountAsThePostCountsAndADeletionReleasesEveryItem)
{
    const CorrectionCase &c = GetParam();
    const std::string payee = c.payee;
    const bool carrier = payee == "Carrier";
    const std::int64_t northwind = company();
    const std::int64_t owner = seed("vendors", { { { "name", "Corr Owner LLC" } } })[0];
    // His fuel and tolls are taken off his own pay.
    nlohmann::json pay = { { "firstName", "Corr" }, { "lastName", c.name }, { "payMethod", c.method },
        { "payValue", c.value }, { "payValue2", c.value2 }, { "fuelCardDeducted", "Driver" },
        { "deductTolls", "Driver" } };
    if (payee == "Owner")
        pay.update({ { "payToOwnerId", owner }, { "payValueOwner", 80 } });
    const std::int64_t driver = storeAsService("drivers", { pay })[0];
    const std::int64_t other = storeAsService("drivers", { { { "firstName", "Corr" }, { "lastName", "Other" } } })[0];
    const std::int64_t haul = seed("carriers", { { { "name", "Corr Carriers" } } })[0];
    const std::int64_t order = storeAsService("orders",
        { { { "orderNumber", std::string("CORR-") + c.name }, { "status", "Invoiced" }, { "rate", 1200 },
            { "invoicingCompanyId", northwind } } })[0];
    nlohmann::json legA = { { "status", "Loaded" }, { "distance", 303.1 }, { "payUnit", 800 },
        { "dateTo", "2026-11-20T12:00:00Z" } };
    nlohmann::json legB = { { "status", "Empty" }, { "distance", 120 }, { "payUnit", 200 },
        { "dateTo", "2026-11-21T12:00:00Z" } };
    if (carrier) {
        legA["carrierId"] = haul;
        legB["carrierId"] = haul;
    } else {
        legA["driverId"] = driver;
        legB["driverId"] = c.coDriven ? other : driver;
        if (c.coDriven)
            legB["coDriverId"] = driver;
    }
    const std::string legs = "orders/" + std::to_string(order) + "/movements";
    const std::vector<std::int64_t> leg = storeAsService(legs, { legA, legB });

    std::vector<Item> items;
    if (carrier) {
        items.push_back({ "charges", "carrier-charges", "settlementId", "carrierCharges",
            seed("carrier-charges",
                { { { "carrierId", haul }, { "type", "Deduction" }, { "rate", 40 }, { "date", "2026-11-19" },
                    { "companyId", northwind } } })[0] });
    } else {
        items.push_back({ "tolls", "tolls", "settlementId", "tollEntities",
            storeAsService("tolls",
                { { { "driverId", driver }, { "amount", 12.5 }, { "transactionDate", "2026-11-19T10:00:00Z" } } })[0] });
        // An express code counts the amount used plus its fee, not its issued amount.
        items.push_back({ "money-codes", "express-codes", "settlementId", "moneyCodeEntities",
            storeAsService("express-codes",
                { { { "driverId", driver }, { "originalAmount", 300 }, { "amountUsed", 2.5 }, { "fee", 1.5 },
                    { "refNumber", std::string("CORR-") + c.name }, { "issuedDate", "2026-11-19" } } })[0] });
        items.push_back({ "fuel-card-transactions", "fuel-card-transactions", "settlementId", "fuelCardEntities",
            storeAsService("fuel-card-transactions",
                { { { "driverId", driver }, { "amount", 150.25 }, { "total", 150.25 },
                    { "transactionDate", "2026-11-19T10:00:00Z" } } })[0] });
        items.push_back({ "charges", "drivers/" + std::to_string(driver) + "/charges", "settlementID", "driverCharges",
            storeAsService("drivers/" + std::to_string(driver) + "/charges",
                { { { "type", "Deduction" }, { "rate", 40 }, { "date", "2026-11-19" },
                    { "companyId", northwind } } })[0] });
    }

    // The pay run's post of the legs and items named.
    const auto post = [&](const std::vector<std::int64_t> &paid, bool withItems) {
        nlohmann::json body = { { "date", "2026-12-01" }, { "cutoffDate", "2099-12-31" },
            { "invoicingCompanyId", northwind }, { "type", carrier ? "Carrier" : "Driver" } };
        if (carrier) {
            body["carrierId"] = haul;
            body["movementsForCarrier"] = ids(paid);
        } else {
            EXPECT_EQ(send("POST", "settlements/approve", { { "ids", { driver } }, { "settlementType", 0 } }).status,
                200);
            body["driverId"] = driver;
            body["vendorId"] = 0;
            std::vector<std::int64_t> driven, coDriven;
            for (const std::int64_t id : paid)
                (c.coDriven && id == leg[1] ? coDriven : driven).push_back(id);
            body["movementsForDriver"] = ids(driven);
            body["movementsForCoDriver"] = ids(coDriven);
            if (payee == "Owner")
                body["pairedSettlement"] = { { "date", "2026-12-01" }, { "cutoffDate", "2099-12-31" },
                    { "invoicingCompanyId", northwind }, { "vendorId", owner }, { "type", "Owner" } };
        }
        if (withItems)
            for (const Item &item : items)
                body[item.post] = ids({ item.id });
        const Reply posted = send("POST", "settlements?sendImmediately=0", body);
        EXPECT_EQ(posted.status, 200) << posted.body;
        const std::int64_t id = posted.json.value("id", std::int64_t(0));
        const std::int64_t paired = posted.json.contains("pairedSettlement")
            ? posted.json["pairedSettlement"].value("id", std::int64_t(0))
            : 0;
        return std::pair { id, paired };
    };
    // The settlement whose paycheck the case names: the owner's for an owner.
    const auto [settlement, ownerSettlement] = post({ leg[0] }, false);
    ASSERT_NE(settlement, 0);
    const std::int64_t paid = payee == "Owner" ? ownerSettlement : settlement;
    ASSERT_NE(paid, 0);
    const nlohmann::json postedA = figures(settlement);
    const nlohmann::json ownerA = payee == "Owner" ? figures(ownerSettlement) : nlohmann::json();
    EXPECT_DOUBLE_EQ(figures(paid)["paycheck"].get<double>(), c.paycheckA);

    // Leg B added, on the owner's settlement for an owner: the driver's
    // settlement holds it, and both are counted again.
    change("POST", paid, "movements", leg[1]);
    EXPECT_DOUBLE_EQ(figures(paid)["paycheck"].get<double>(), c.paycheckAB);
    if (c.coDriven) {
        // Its row pays the co-driver's miles, not the leg's gross.
        const Reply rows = get("settlements/" + std::to_string(settlement) + "/orders", { { "payToOwnerValue", "0" } });
        bool found = false;
        for (const auto &row : rows.json)
            if (row["id"] == leg[1]) {
                found = true;
                EXPECT_DOUBLE_EQ(row["paycheck"].get<double>(), 60) << row;
            }
        EXPECT_TRUE(found) << rows.body;
    }
    for (const Item &item : items)
        change("POST", settlement, item.kind, item.id);
    const nlohmann::json corrected = figures(settlement);
    const nlohmann::json ownerCorrected = payee == "Owner" ? figures(ownerSettlement) : nlohmann::json();
    if (!carrier) {
        EXPECT_DOUBLE_EQ(corrected["moneyCodes"].get<double>(), 4) << corrected;
        EXPECT_DOUBLE_EQ(corrected["fuelCards"].get<double>(), 150.25) << corrected;
        EXPECT_DOUBLE_EQ(corrected["tolls"].get<double>(), 12.5) << corrected;
    }
    EXPECT_DOUBLE_EQ(corrected["driverChargesDeductions"].get<double>(), 40) << corrected;

    // Removed again, in reverse: the figures of the first post.
    for (auto it = items.rbegin(); it != items.rend(); ++it)
        change("DELETE", settlement, it->kind, it->id);
    change("DELETE", paid, "movements", leg[1]);
    EXPECT_EQ(figures(settlement), postedA);
    if (payee == "Owner") {
        EXPECT_EQ(figures(ownerSettlement), ownerA);
    }

    // Everything back, then the settlement deleted: nothing stays linked to it.
    change("POST", paid, "movements", leg[1]);
    for (const Item &item : items)
        change("POST", settlement, item.kind, item.id);
    if (payee == "Owner") {
        const Reply alone = send("DELETE", "settlements/" + std::to_string(ownerSettlement));
        EXPECT_EQ(alone.status, 409) << alone.body;
        EXPECT_NE(alone.body.find("delete settlement " + std::to_string(settlement)), std::string::npos)
            << alone.body;
        EXPECT_EQ(figures(ownerSettlement), ownerCorrected);
    }
    const Reply removed = send("DELETE", "settlements/" + std::to_string(settlement));
    ASSERT_EQ(removed.status, 200) << removed.body;
    EXPECT_EQ(get("settlements/" + std::to_string(settlement)).status, 404);
    if (payee == "Owner") {
        EXPECT_EQ(get("settlements/" + std::to_string(ownerSettlement)).status, 404);
    }
    for (const std::int64_t id : leg) {
        const Reply read = get(legs + "/" + std::to_string(id));
        for (const char *link : { "driverSettlementId", "coDriverSettlementId", "carrierSettlementId" })
            EXPECT_TRUE(read.json.value(link, nlohmann::json()).is_null()) << link << ": " << read.body;
    }
    for (const Item &item : items) {
        const Reply read = get(item.read + "/" + std::to_string(item.id));
        EXPECT_TRUE(read.json.value(item.link, nlohmann::json()).is_null()) << item.kind << ": " << read.body;
    }
    const Reply rows = get("settlement-movements/list",
        { { "fields", "id" }, { "search", nlohmann::json { { "settlementId", { { "$eq", settlement } } } }.dump() } });
    EXPECT_TRUE(rows.json["items"].empty()) << rows.body;

    // The post of the same items counts what the corrections counted.
    std::vector<std::int64_t> both(leg.begin(), leg.end());
    const auto [again, ownerAgain] = post(both, true);
    ASSERT_NE(again, 0);
    EXPECT_EQ(figures(again), corrected);
    if (payee == "Owner") {
        EXPECT_EQ(figures(ownerAgain), ownerCorrected);
    }
}

void PrintTo(const CorrectionCase &c, std::ostream *out)
{
    *out << c.name;
}

INSTANTIATE_TEST_SUITE_P(Payees, SettlementCorrections, ::testing::ValuesIn(correctionCases),
    [](const ::testing::TestParamInfo<CorrectionCase> &info) { return std::string(info.param.name); });

// A settlement left in debt carries its balance to the payee's next one:
// while that one holds it, the first is not deleted (the answer names the
// one to delete first); deleted in turn, the balance goes with the first and
// its deduction is open again. Driver "Corr Debt" is the test's own.
TEST_F(SettlementCorrections, ACarriedBalanceIsDeletedWithItsSettlementOnly)
{
    const std::int64_t northwind = company();
    const std::int64_t driver = storeAsService("drivers",
        { { { "firstName", "Corr" }, { "lastName", "Debt" }, { "payMethod", "Miles" }, { "payValue", 0.5 } } })[0];
    const std::string charges = "drivers/" + std::to_string(driver) + "/charges";
    const std::int64_t deduction = storeAsService(charges,
        { { { "type", "Deduction" }, { "rate", 500 }, { "date", "2026-11-19" } } })[0];
    // The balance is carried past the cutoff: the next week's run takes it.
    const auto post = [&](std::int64_t charge, const char *cutoff) {
        const Reply posted = send("POST", "settlements?sendImmediately=0",
            { { "driverId", driver }, { "date", "2026-12-01" }, { "cutoffDate", cutoff },
                { "invoicingCompanyId", northwind }, { "vendorId", 0 }, { "type", "Driver" },
                { "driverCharges", ids({ charge }) } });
        EXPECT_EQ(posted.status, 200) << posted.body;
        return posted.json;
    };
    const nlohmann::json first = post(deduction, "2026-11-30");
    const std::int64_t carried = first.value("negativeDriverChargeId", std::int64_t(0));
    ASSERT_NE(carried, 0) << first.dump();
    const std::int64_t next = post(carried, "2026-12-07").value("id", std::int64_t(0));
    const std::string firstPath = "settlements/" + std::to_string(first.value("id", std::int64_t(0)));

    const Reply refused = send("DELETE", firstPath);
    EXPECT_EQ(refused.status, 409) << refused.body;
    EXPECT_NE(refused.body.find("delete settlement " + std::to_string(next) + " first"), std::string::npos)
        << refused.body;
    EXPECT_EQ(get(firstPath).status, 200);
    EXPECT_EQ(get(charges + "/" + std::to_string(deduction)).json["settlementID"], first["id"]);

    ASSERT_EQ(send("DELETE", "settlements/" + std::to_string(next)).status, 200);
    EXPECT_TRUE(get(charges + "/" + std::to_string(carried)).json["settlementID"].is_null());
    ASSERT_EQ(send("DELETE", firstPath).status, 200);
    EXPECT_EQ(get(charges + "/" + std::to_string(carried)).status, 404);
    EXPECT_TRUE(get(charges + "/" + std::to_string(deduction)).json["settlementID"].is_null());
}

} // namespace
} // namespace localserver::test
