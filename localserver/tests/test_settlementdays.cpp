// A pay run's cutoff is a day of the company's calendar (Northwind's
// America/Chicago), not a UTC day: a leg delivered, diesel bought or a toll
// paid at 23:30 in Chicago on the cutoff day (already the next day in UTC)
// is the run's, and one of 00:30 the day after is not; the run's rows, its
// post, the statement's dates and the miles a lease per mile counts agree.
// The cutoff is three days before the service's today; the test seeds its
// own driver, orders, fuel and tolls.
#include "PdfText.h"
#include "RecordTest.h"

#include <gtest/gtest.h>

#include <set>
#include <sstream>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

namespace localserver::test {
namespace {

class SettlementDays : public RecordTest
{
protected:
    void SetUp() override
    {
        RecordTest::SetUp();
        cutoff = client().day(-3);
        evening = cutoff + "T23:30:00";             // Chicago time: the next day in UTC
        nextNight = client().day(-2) + "T00:30:00"; // the day after the cutoff
        const Reply driver = send("POST", "drivers",
            { { "firstName", "Cutoff" }, { "lastName", "Evening" }, { "type", "Company" },
                { "payMethod", "Miles" }, { "payValue", 0.5 }, { "fuelCardDeducted", "Driver" },
                { "deductTolls", "Driver" } });
        ASSERT_EQ(driver.status / 100, 2) << driver.body;
        driverId = driver.json["id"];
    }

    // An invoiced load of the test's own with one leg of the driver's on
    // truck 101 that ends at `end` (Chicago time); the leg's id.
    std::int64_t leg(const std::string &load, const std::string &end, double miles)
    {
        const std::int64_t order = storeAsService("orders",
            { { { "orderNumber", load }, { "loadNumber", load }, { "status", "Invoiced" }, { "rate", 900 },
                { "invoicingCompanyId", company() } } })[0];
        return storeAsService("orders/" + std::to_string(order) + "/movements",
            { { { "status", "Loaded" }, { "driverId", driverId }, { "distance", miles }, { "payUnit", 300 },
                { "truckId", idOf("trucks", "unitNumber", "101") }, { "origin", "Chicago, IL" },
                { "destination", "Gary, IN" }, { "dateFrom", cutoff + "T08:00:00" },
                { "dateTo", end } } })[0];
    }

    std::int64_t fuel(const std::string &invoice, const std::string &at)
    {
        const Reply bought = send("POST", "fuel-card-transactions",
            { { "driverId", driverId }, { "type", "Fuel" }, { "cardNumber", "7083000000009903" },
                { "transactionDate", at }, { "invoice", invoice }, { "quantity", 40 }, { "amount", 150 } });
        EXPECT_EQ(bought.status / 100, 2) << bought.body;
        return bought.json.value("id", std::int64_t(0));
    }

    std::int64_t toll(const std::string &plaza, const std::string &at)
    {
        return storeAsService("tolls",
            { { { "driverId", driverId }, { "transactionDate", at }, { "plaza", plaza },
                { "location", "Gary, IN" }, { "amount", 4.5 } } })[0];
    }

    nlohmann::json prepare(const std::string &what)
    {
        const Reply reply
            = send("POST", "settlements/" + std::to_string(driverId) + "/driver-prepare-" + what,
                { { "settlementCompanyId", company() }, { "cutoffDate", cutoff }, { "showHidden", false },
                    { "flatPaymentRate", -1 }, { "flatPaymentUnits", -1 } });
        EXPECT_EQ(reply.status, 200) << reply.body;
        return reply.json;
    }

    static std::set<std::int64_t> idsOf(const nlohmann::json &rows, const char *key)
    {
        std::set<std::int64_t> ids;
        for (const auto &row : rows)
            ids.insert(row.value(key, std::int64_t(0)));
        return ids;
    }

    Reply post(std::int64_t movement, std::int64_t fuelId, std::int64_t tollId)
    {
        return send("POST", "settlements?sendImmediately=0",
            { { "driverId", driverId }, { "date", client().day(-1) }, { "cutoffDate", cutoff },
                { "invoicingCompanyId", company() }, { "vendorId", 0 }, { "type", "Driver" },
                { "movementsForDriver", { { { "id", movement } } } },
                { "fuelCardEntities", { { { "id", fuelId } } } },
                { "tollEntities", { { { "id", tollId } } } } });
    }

    // The cutoff as a statement prints it, "MM/dd/yyyy".
    std::string printed(const std::string &day) const
    {
        return day.substr(5, 2) + "/" + day.substr(8, 2) + "/" + day.substr(0, 4);
    }

    std::string cutoff, evening, nextNight;
    std::int64_t driverId = 0;
};

std::string lineWith(const std::string &text, const std::string &key)
{
    std::istringstream lines(text);
    for (std::string line; std::getline(lines, line);)
        if (line.find(key) != std::string::npos)
            return line;
    return {};
}

TEST_F(SettlementDays, TheRunTakesAChicagoEveningOnTheCutoffDayAndNotTheNightAfter)
{
    const std::int64_t inLeg = leg("SD-EVENING", evening, 100);
    const std::int64_t outLeg = leg("SD-NIGHT", nextNight, 40);
    const std::int64_t inFuel = fuel("SD-FUEL-IN", evening);
    const std::int64_t outFuel = fuel("SD-FUEL-OUT", nextNight);
    const std::int64_t inToll = toll("Evening Plaza", evening);
    const std::int64_t outToll = toll("Night Plaza", nextNight);

    // The run's rows, as the pay run's tables list them.
    EXPECT_EQ(idsOf(prepare("movements")["movements"], "movementId"), std::set<std::int64_t> { inLeg });
    EXPECT_EQ(idsOf(prepare("fuel-cards")["items"], "id"), std::set<std::int64_t> { inFuel });
    EXPECT_EQ(idsOf(prepare("tolls")["items"], "id"), std::set<std::int64_t> { inToll });

    // The post takes the evening's items and refuses the night's.
    ASSERT_EQ(
        send("POST", "settlements/approve", { { "ids", { driverId } }, { "settlementType", 0 } }).status,
        200);
    for (const auto &[movement, fuelId, tollId] : { std::tuple { outLeg, inFuel, inToll },
             std::tuple { inLeg, outFuel, inToll }, std::tuple { inLeg, inFuel, outToll } }) {
        const Reply refused = post(movement, fuelId, tollId);
        EXPECT_EQ(refused.status, 409) << movement << " " << fuelId << " " << tollId << ": " << refused.body;
    }
    const Reply posted = post(inLeg, inFuel, inToll);
    ASSERT_EQ(posted.status, 200) << posted.body;

    // The statement prints the leg's end, the diesel and the toll on the
    // cutoff day, not the UTC day after it.
    const Reply statement
        = get("settlements/" + std::to_string(posted.json["id"].get<std::int64_t>()) + "/file");
    ASSERT_EQ(statement.status, 200) << statement.body;
    const std::string text = pdfText(statement.body);
    const std::string after = printed(client().day(-2));
    for (const char *key : { "SD-EVENING", "SD-FUEL-IN", "Evening Plaza" }) {
        const std::string line = lineWith(text, key);
        EXPECT_NE(line.find(printed(cutoff)), std::string::npos) << key << ":\n" << text;
        EXPECT_EQ(line.find(after), std::string::npos) << key << ": " << line;
    }
}

// A carrier's run reads the same day: the leg Red River Carriers ended on
// the Chicago evening of the cutoff day is offered, the night's is not.
TEST_F(SettlementDays, ACarriersRunTakesTheEveningsLeg)
{
    const std::int64_t redRiver = idOf("carriers", "name", "Red River Carriers");
    std::vector<std::int64_t> legs;
    for (const auto &[load, end] :
        { std::pair { "SD-CARRIER-EVENING", evening }, std::pair { "SD-CARRIER-NIGHT", nextNight } }) {
        const std::int64_t order = storeAsService("orders",
            { { { "orderNumber", load }, { "loadNumber", load }, { "status", "Invoiced" }, { "rate", 700 },
                { "invoicingCompanyId", company() } } })[0];
        legs.push_back(storeAsService("orders/" + std::to_string(order) + "/movements",
            { { { "status", "Loaded" }, { "carrierId", redRiver }, { "distance", 80 }, { "payUnit", 500 },
                { "origin", "Chicago, IL" }, { "destination", "Gary, IN" },
                { "dateFrom", cutoff + "T08:00:00" }, { "dateTo", end } } })[0]);
    }
    const Reply run = send("POST", "settlements/" + std::to_string(redRiver) + "/carrier-prepare-movements",
        { { "settlementCompanyId", company() }, { "cutoffDate", cutoff }, { "showHidden", false } });
    ASSERT_EQ(run.status, 200) << run.body;
    const std::set<std::int64_t> offered = idsOf(run.json["movements"], "movementId");
    EXPECT_TRUE(offered.count(legs[0])) << run.body;
    EXPECT_FALSE(offered.count(legs[1])) << run.body;
}

// A lease per mile counts the miles of the legs that ended in its period by
// the company's day: the evening's 100 miles are the cutoff day's, the
// night's 40 the next period's.
TEST_F(SettlementDays, LeaseMilesCountTheLegsOfTheCompanysDays)
{
    leg("SD-LEASE-EVENING", evening, 100);
    leg("SD-LEASE-NIGHT", nextNight, 40);
    const std::string driver = "drivers/" + std::to_string(driverId);
    const Reply lease = send("POST", driver + "/recurring-charges",
        { { "recurring", "Monthly" }, { "dateFrom", cutoff }, { "dateTo", cutoff },
            { "collectDataFrom", client().day(-10) }, { "subtype", "EquipmentLeasingMiles" },
            { "fixedCharge", 0 }, { "ratePerMile", 1 }, { "type", "Deduction" } });
    ASSERT_EQ(lease.status, 201) << lease.body;
    const Reply booked = send("POST", driver + "/recurring-charges/create-charges", nlohmann::json::object());
    ASSERT_EQ(booked.status, 200) << booked.body;
    ASSERT_EQ(booked.json.value("created", -1), 1) << booked.body;

    const nlohmann::json charges = prepare("charges")["charges"];
    ASSERT_EQ(charges.size(), 1u) << charges.dump();
    EXPECT_EQ(charges[0].value("date", std::string()), cutoff) << charges.dump();
    EXPECT_DOUBLE_EQ(charges[0].value("rate", 0.0), 100) << charges.dump();
}

} // namespace
} // namespace localserver::test
