// What a driver is charged for a fuel purchase, as Preferences -> Accounting
// of the settlement's company says ("Not include Fuel Fees", "Fuel Without
// Discount"), and as every road counts it: his pay run's row and total, the
// preview of his statement, the posted settlement's figures, rows and
// statement, and its figures counted again when the row is taken off and
// added back. Each case seeds a driver of Northwind Freight Lines whose fuel
// is deducted from his pay and one purchase of 400.00 with a fee of 3.00
// and a discount of 12.00 (a total of 391.00).
#include "PdfText.h"
#include "RecordTest.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

namespace localserver::test {
namespace {

struct FuelCase
{
    const char *name;
    bool withoutFees;     // "Not include Fuel Fees"
    bool withoutDiscount; // "Fuel Without Discount"
    const char *ownDiscount; // the driver's "Fuel Discount": "Empty" leaves it to the company
    double charged;
};

// clang-format off
const FuelCase fuelCases[] = {
    { "BothOff",                      false, false, "Empty",     391.00 },
    { "NotIncludeFuelFees",           true,  false, "Empty",     388.00 },
    { "FuelWithoutDiscount",          false, true,  "Empty",     403.00 },
    { "BothOn",                       true,  true,  "Empty",     400.00 },
    // A driver's own discount stands instead of the company's switch.
    { "OwnDiscountStands",            false, true,  "PerGallon", 391.00 },
    { "OwnDiscountStandsWithoutFees", true,  true,  "PerGallon", 388.00 },
};
// clang-format on

void PrintTo(const FuelCase &c, std::ostream *out)
{
    *out << c.name;
}

std::string fuelMoney(double value)
{
    char out[32];
    std::snprintf(out, sizeof out, "%.2f", value);
    return out;
}

class FuelAmount : public RecordTest, public ::testing::WithParamInterface<FuelCase>
{
protected:
    std::int64_t company()
    {
        const Reply listed = get("companies/list", { { "fields", "id,name" }, { "limit", "1000" } });
        for (const auto &row : listed.json["items"])
            if (row.value("name", std::string()) == "Northwind Freight Lines")
                return row["id"];
        ADD_FAILURE() << "no Northwind Freight Lines";
        return 0;
    }

    void setting(const std::string &name, bool on, std::int64_t companyId)
    {
        const Reply saved = send("POST", "preferences/bulk",
            nlohmann::json::array({ { { "key", { { "name", name }, { "companyId", companyId } } },
                { "value", on ? "1" : "0" } } }));
        ASSERT_EQ(saved.status, 200) << saved.body;
    }

    static double number(const nlohmann::json &j, const char *key)
    {
        const auto it = j.find(key);
        return it != j.end() && it->is_number() ? it->get<double>() : -1;
    }
};

TEST_P(FuelAmount, TheRunThePostAndTheStatementChargeOneAmount)
{
    const FuelCase &c = GetParam();
    const std::int64_t northwind = company();
    ASSERT_NE(northwind, 0);
    setting("SettlementsNotIncludeFuelFees", c.withoutFees, northwind);
    setting("SettlementsFuelWithoutDiscount", c.withoutDiscount, northwind);

    nlohmann::json driverFields = { { "firstName", "Fuel" }, { "lastName", c.name }, { "type", "Company" },
        { "payMethod", "Miles" }, { "payValue", 0.5 }, { "fuelCardDeducted", "Driver" },
        { "fuelDiscountType", c.ownDiscount } };
    if (std::string(c.ownDiscount) == "PerGallon")
        driverFields["fuelDiscount"] = 0.12;
    const Reply driver = send("POST", "drivers", driverFields);
    ASSERT_EQ(driver.status / 100, 2) << driver.body;
    const std::int64_t driverId = driver.json["id"];
    const Reply purchase = send("POST", "fuel-card-transactions",
        { { "driverId", driverId }, { "type", "Fuel" }, { "cardNumber", "7083000000009901" },
            { "transactionDate", "2026-11-20T10:00:00Z" }, { "invoice", std::string("FUEL-") + c.name },
            { "quantity", 100 }, { "amount", 400 }, { "fees", 3 }, { "discount", 12 } });
    ASSERT_EQ(purchase.status / 100, 2) << purchase.body;
    const std::int64_t fuelId = purchase.json["id"];
    ASSERT_DOUBLE_EQ(number(purchase.json, "total"), 391.0) << purchase.body;

    // The run: its row and its total.
    const Reply run = send("POST", "settlements/" + std::to_string(driverId) + "/driver-prepare-fuel-cards",
        { { "settlementCompanyId", northwind }, { "cutoffDate", "2026-11-30" }, { "showHidden", false } });
    ASSERT_EQ(run.status, 200) << run.body;
    ASSERT_EQ(run.json["items"].size(), 1u) << run.body;
    const nlohmann::json &row = run.json["items"][0];
    EXPECT_DOUBLE_EQ(number(row, "total"), c.charged) << run.body;
    // The row adds up as its columns read.
    EXPECT_DOUBLE_EQ(number(row, "amount") + number(row, "fees") - number(row, "discount"), c.charged)
        << run.body;
    EXPECT_DOUBLE_EQ(number(run.json["total"]["driver"], "items"), c.charged) << run.body;

    // The preview of the statement.
    const std::string amount = fuelMoney(c.charged);
    const auto charges = [&](const std::string &pdf, const std::string &where) {
        const std::string text = flatText(pdfText(pdf));
        EXPECT_NE(text.find(amount), std::string::npos) << where << " lacks " << amount << ":\n" << text;
        for (const double other : { 391.0, 388.0, 403.0, 400.0 }) {
            if (other == c.charged)
                continue;
            EXPECT_EQ(text.find(fuelMoney(other)), std::string::npos) << where << " shows " << other << ":\n"
                                                                      << text;
        }
    };
    const Reply preview = send("POST", "settlements/preview?type=0",
        { { "driverId", driverId }, { "invoicingCompanyId", northwind }, { "isOwner", false },
            { "cutoffDate", "2026-11-30" }, { "settlementDate", "2026-12-01" } });
    ASSERT_EQ(preview.status, 200) << preview.body;
    charges(preview.body, "the preview");

    // The post and the stored settlement.
    ASSERT_EQ(send("POST", "settlements/approve", { { "ids", { driverId } }, { "settlementType", 0 } }).status, 200);
    const Reply posted = send("POST", "settlements?sendImmediately=0",
        { { "driverId", driverId }, { "date", "2026-12-01" }, { "cutoffDate", "2026-11-30" },
            { "invoicingCompanyId", northwind }, { "vendorId", 0 }, { "type", "Driver" },
            { "fuelCardEntities", { { { "id", fuelId } } } } });
    ASSERT_EQ(posted.status, 200) << posted.body;
    EXPECT_DOUBLE_EQ(number(posted.json, "fuelCards"), c.charged) << posted.body;
    EXPECT_DOUBLE_EQ(number(posted.json, "total"), -c.charged) << posted.body;
    const std::string settlement = "settlements/" + std::to_string(posted.json["id"].get<std::int64_t>());
    const Reply rows = get(settlement + "/fuel-card-transactions/list",
        { { "fields", "id,amount,fees,discount,total" }, { "limit", "100" } });
    ASSERT_EQ(rows.status, 200) << rows.body;
    ASSERT_EQ(rows.json["items"].size(), 1u) << rows.body;
    EXPECT_DOUBLE_EQ(number(rows.json["items"][0], "total"), c.charged) << rows.body;
    EXPECT_DOUBLE_EQ(number(rows.json["items"][0], "fees"), number(row, "fees")) << rows.body;
    EXPECT_DOUBLE_EQ(number(rows.json["items"][0], "discount"), number(row, "discount")) << rows.body;
    const Reply statement = get(settlement + "/file");
    ASSERT_EQ(statement.status, 200) << statement.body;
    charges(statement.body, "the statement");

    // Taken off and added back, it is counted as the post counted it.
    const std::string item = settlement + "/fuel-card-transactions/" + std::to_string(fuelId);
    const Reply removed = send("DELETE", item);
    ASSERT_EQ(removed.status, 200) << removed.body;
    EXPECT_DOUBLE_EQ(number(removed.json, "fuelCards"), 0.0) << removed.body;
    const Reply added = send("POST", item);
    ASSERT_EQ(added.status, 200) << added.body;
    EXPECT_DOUBLE_EQ(number(added.json, "fuelCards"), c.charged) << added.body;
}

INSTANTIATE_TEST_SUITE_P(Settlements, FuelAmount, ::testing::ValuesIn(fuelCases),
    [](const ::testing::TestParamInfo<FuelCase> &info) { return std::string(info.param.name); });

// Demo: Dana Whitfield has no fuel discount of her own and her next run
// holds her Omaha diesel NW-FC-1004 (72.38, a fee of 1.50, 1.00 off):
// "Fuel Without Discount" of Freight Lines shows it without its discount,
// for every fuel row of every driver of the run who leaves it to the company.
class FuelAmountDemo : public FuelAmount
{ };

TEST_F(FuelAmountDemo, TheCompanysSwitchShowsOnADemoRun)
{
    const std::int64_t lines = company();
    const std::int64_t dana = idOf("drivers", "lastName", "Whitfield");
    ASSERT_EQ(get("drivers/" + std::to_string(dana)).json.value("fuelDiscountType", std::string()), "Empty");
    const auto fuelRows = [&] {
        const Reply run = send("POST", "settlements/" + std::to_string(dana) + "/driver-prepare-fuel-cards",
            { { "settlementCompanyId", lines }, { "cutoffDate", "2099-12-31" }, { "showHidden", false },
                { "flatPaymentRate", -1 }, { "flatPaymentUnits", -1 } });
        EXPECT_EQ(run.status, 200) << run.body;
        return run.json.value("items", nlohmann::json::array());
    };
    const auto omaha = [&](const nlohmann::json &rows) {
        for (const auto &row : rows)
            if (row.value("invoice", std::string()) == "NW-FC-1004")
                return row;
        return nlohmann::json();
    };
    setting("SettlementsFuelWithoutDiscount", false, lines);
    const nlohmann::json with = omaha(fuelRows());
    ASSERT_TRUE(with.is_object()) << "NW-FC-1004 is in Dana's run";
    EXPECT_DOUBLE_EQ(number(with, "discount"), 1);
    EXPECT_DOUBLE_EQ(number(with, "total"), 72.88);
    setting("SettlementsFuelWithoutDiscount", true, lines);
    const nlohmann::json without = omaha(fuelRows());
    ASSERT_TRUE(without.is_object());
    EXPECT_DOUBLE_EQ(number(without, "discount"), 0);
    EXPECT_DOUBLE_EQ(number(without, "total"), 73.88);
}

} // namespace
} // namespace localserver::test
