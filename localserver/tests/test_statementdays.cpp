// The dates a settlement statement prints are the company's days
// (Northwind's America/Chicago), not the UTC days of the stored times: a
// fuel purchase made on an evening in Chicago and a toll paid before its
// midnight print their own day on the preview of the pay run and on the
// posted settlement's statement. The test seeds its own driver, fuel
// purchase and toll.
#include "PdfText.h"
#include "RecordTest.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>

namespace localserver::test {
namespace {

class StatementDays : public RecordTest
{
protected:
    // The line of the PDF's text that holds `key`; empty when none does.
    static std::string lineWith(const std::string &text, const std::string &key)
    {
        std::istringstream lines(text);
        for (std::string line; std::getline(lines, line);)
            if (line.find(key) != std::string::npos)
                return line;
        return {};
    }

    void expectDays(const std::string &pdf, const std::string &where)
    {
        const std::string text = pdfText(pdf);
        // Bought at 19:30 on 12/24 in Chicago (01:30 on 12/25 in UTC).
        const std::string fuel = lineWith(text, "TZ-FUEL-1");
        EXPECT_NE(fuel.find("12/24/2026"), std::string::npos) << where << ":\n" << text;
        EXPECT_EQ(fuel.find("12/25/2026"), std::string::npos) << where << ": " << fuel;
        // Paid at 23:15 on 12/30 in Chicago (05:15 on 12/31 in UTC).
        const std::string toll = lineWith(text, "Night Plaza 6");
        EXPECT_NE(toll.find("12/30/2026"), std::string::npos) << where << ":\n" << text;
        EXPECT_EQ(toll.find("12/31/2026"), std::string::npos) << where << ": " << toll;
    }
};

TEST_F(StatementDays, FuelAndTollRowsPrintTheCompanysDay)
{
    const std::int64_t northwind = company();
    const Reply driver = send("POST", "drivers",
        { { "firstName", "Evening" }, { "lastName", "Buyer" }, { "type", "Company" },
            { "payMethod", "Miles" }, { "payValue", 0.5 }, { "fuelCardDeducted", "Driver" },
            { "deductTolls", "Driver" } });
    ASSERT_EQ(driver.status / 100, 2) << driver.body;
    const std::int64_t driverId = driver.json["id"];
    const Reply fuel = send("POST", "fuel-card-transactions",
        { { "driverId", driverId }, { "type", "Fuel" }, { "cardNumber", "7083000000009902" },
            { "transactionDate", "2026-12-24T19:30:00" }, { "invoice", "TZ-FUEL-1" }, { "quantity", 50 },
            { "amount", 200 } });
    ASSERT_EQ(fuel.status / 100, 2) << fuel.body;
    ASSERT_EQ(fuel.json["transactionDate"], "2026-12-25T01:30:00.000Z") << fuel.body;
    const auto toll = storeAsService("tolls",
        { { { "driverId", driverId }, { "transactionDate", "2026-12-30T23:15:00" },
            { "plaza", "Night Plaza 6" }, { "location", "Gary, IN" }, { "amount", 6.5 } } });
    ASSERT_EQ(toll.size(), 1u);

    const nlohmann::json run = { { "driverId", driverId }, { "invoicingCompanyId", northwind },
        { "isOwner", false }, { "cutoffDate", "2026-12-31" }, { "settlementDate", "2027-01-02" } };
    const Reply preview = send("POST", "settlements/preview?type=0", run);
    ASSERT_EQ(preview.status, 200) << preview.body;
    expectDays(preview.body, "the preview");

    ASSERT_EQ(
        send("POST", "settlements/approve", { { "ids", { driverId } }, { "settlementType", 0 } }).status,
        200);
    const Reply posted = send("POST", "settlements?sendImmediately=0",
        { { "driverId", driverId }, { "date", "2027-01-02" }, { "cutoffDate", "2026-12-31" },
            { "invoicingCompanyId", northwind }, { "vendorId", 0 }, { "type", "Driver" },
            { "fuelCardEntities", { { { "id", fuel.json["id"] } } } },
            { "tollEntities", { { { "id", toll[0] } } } } });
    ASSERT_EQ(posted.status, 200) << posted.body;
    const Reply statement
        = get("settlements/" + std::to_string(posted.json["id"].get<std::int64_t>()) + "/file");
    ASSERT_EQ(statement.status, 200) << statement.body;
    expectDays(statement.body, "the statement");
}

} // namespace
} // namespace localserver::test
