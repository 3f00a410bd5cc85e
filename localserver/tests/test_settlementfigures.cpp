#include "RecordTest.h"

#include <cmath>
#include <set>
#include <string>

namespace localserver::test {
namespace {

// A member as a number ("12" or 12), 0 for none.
double settlementFiguresNumber(const nlohmann::json &j, const char *key)
{
    const auto it = j.find(key);
    if (it == j.end() || it->is_null())
        return 0;
    if (it->is_string())
        return it->get<std::string>().empty() ? 0 : std::stod(it->get<std::string>());
    return it->is_number() ? it->get<double>() : 0;
}

std::int64_t settlementFiguresId(const nlohmann::json &j, const char *key)
{
    return std::llround(settlementFiguresNumber(j, key));
}

double settlementFiguresCents(double value)
{
    return std::round(value * 100) / 100;
}

// A stored settlement's figures as its rows and items show them, and the
// balance it carries: the demo's settlements as their pages and the pay
// runs' post and corrections leave them.
class SettlementFigures : public RecordTest
{
protected:
    std::string path(std::int64_t id) const { return "settlements/" + std::to_string(id); }

    nlohmann::json settlement(std::int64_t id, bool otherCompany = false)
    {
        return get(path(id), {}, otherCompany).json;
    }

    // The settlements of a company, as its list answers them.
    nlohmann::json settlements(bool otherCompany = false)
    {
        return get("settlements/list", { { "limit", "1000" } }, otherCompany).json["items"];
    }

    // The rows of the movements a settlement pays, as its Movements tab lists them.
    nlohmann::json rows(std::int64_t id, bool otherCompany = false)
    {
        return get(path(id) + "/orders", { { "payToOwnerValue", "0" } }, otherCompany).json;
    }

    // The first settlement of the list `where` holds; null for none.
    nlohmann::json firstWhere(const std::function<bool(const nlohmann::json &)> &where)
    {
        for (const auto &s : settlements())
            if (where(s))
                return s;
        return nullptr;
    }

    // What the settlement's paycheck is, counted from what its page shows:
    // a driver's the pay of its rows, an owner's the shares its rows show
    // of its pair's legs, a carrier's the gross of its legs; NAN for a staff member's
    // (his page's own).
    double paycheckOfRows(const nlohmann::json &s, bool otherCompany)
    {
        const std::int64_t id = s["id"];
        const std::string type = s.value("type", "");
        double sum = 0;
        if (type == "Driver") {
            const nlohmann::json driver
                = get("drivers/" + std::to_string(settlementFiguresId(s, "driverId")), {}, otherCompany).json;
            if (driver.value("payMethod", "") == "FlatSalary")
                return NAN;
            for (const auto &row : rows(id, otherCompany))
                sum += settlementFiguresNumber(row, "paycheck");
            return settlementFiguresCents(sum);
        }
        if (type == "Owner") {
            // The owner's rows as his Movements tab lists them: his share of
            // each of his pair's legs, in cents; the paycheck is their sum.
            const Reply listed = get(path(settlementFiguresId(s, "pairedSettlementId")) + "/orders",
                { { "isOwnerSettlement", "true" }, { "payToOwnerValue", std::to_string(settlementFiguresNumber(s, "payValueOwner")) } },
                otherCompany);
            for (const auto &row : listed.json)
                sum += settlementFiguresNumber(row, "paycheck");
            return settlementFiguresCents(sum);
        }
        if (type == "Carrier") {
            const Reply listed = get(path(id) + "/movements/list", { { "limit", "1000" } }, otherCompany);
            for (const auto &row : listed.json["items"])
                sum += settlementFiguresNumber(row, "payUnit");
            return settlementFiguresCents(sum);
        }
        return NAN;
    }
};

// Every settlement of the demo, of both companies: its paycheck is what
// its rows add up to, and its total the paycheck with its charges and
// items, as the post and every correction count them.
TEST_F(SettlementFigures, EverySeededSettlementIsTheCountOfItsRows)
{
    int counted = 0;
    for (const bool other : { false, true })
        for (const auto &s : settlements(other)) {
            SCOPED_TRACE(s.value("name", "") + " " + s["id"].dump());
            const double paycheck = paycheckOfRows(s, other);
            if (!std::isnan(paycheck)) {
                ++counted;
                EXPECT_NEAR(settlementFiguresNumber(s, "paycheck"), paycheck, 0.005);
            }
            const double total = settlementFiguresNumber(s, "paycheck")
                + settlementFiguresNumber(s, "driverChargesEarnings")
                + settlementFiguresNumber(s, "driverChargesReimbursements")
                - settlementFiguresNumber(s, "driverChargesDeductions")
                - settlementFiguresNumber(s, "fuelCards") - settlementFiguresNumber(s, "moneyCodes")
                - settlementFiguresNumber(s, "tolls");
            EXPECT_NEAR(settlementFiguresNumber(s, "total"), total, 0.005);
        }
    EXPECT_GT(counted, 0);
}

// Tom Becker is paid by guaranteed miles: each leg at his rate a mile (a
// leg he co-drove at its co-driver's pay), and the paycheck is the sum of
// the rows, however many miles they add up to; a leg added and removed
// leaves the settlement as it was. Each row names its pay method and
// carries its order's type beside the leg's status.
TEST_F(SettlementFigures, AGuaranteedMilesPaycheckIsTheSumOfItsRows)
{
    const std::set<std::string> programsNames { "Total Miles", "Percent", "Flat Salary", "Loaded Miles",
        "Movement Flat Rate", "Guaranteed Miles" };
    const nlohmann::json tom = firstWhere([](const nlohmann::json &s) {
        return s.value("name", "") == "Tom Becker" && s.value("type", "") == "Driver";
    });
    ASSERT_TRUE(tom.is_object());
    const std::int64_t id = tom["id"];
    const nlohmann::json before = settlement(id);
    const Reply run = send("POST", path(settlementFiguresId(tom, "driverId")) + "/driver-prepare-movements",
        { { "cutoffDate", "2099-12-31" }, { "showHidden", false } });
    ASSERT_EQ(run.status, 200) << run.body;
    double legs = 0;
    for (const auto &row : run.json["movements"])
        legs += settlementFiguresNumber(row, "paycheck");
    ASSERT_FALSE(run.json["movements"].empty());
    EXPECT_NEAR(run.json["total"]["driver"]["movements"].get<double>(), settlementFiguresCents(legs), 0.005);

    // The leg goes to Tom's next settlement, posted as the pay run posts it
    // with nothing included: his stored one's cutoff lies before every leg
    // the run offers, and a stored settlement takes none after its cutoff.
    const nlohmann::json leg = run.json["movements"][0];
    ASSERT_EQ(send("POST", "settlements/approve",
                  { { "ids", { settlementFiguresId(tom, "driverId") } }, { "settlementType", 0 } })
                  .status,
        200);
    const Reply next = send("POST", "settlements?sendImmediately=0",
        { { "date", before.value("date", nlohmann::json("")).get<std::string>().substr(0, 10) },
            { "cutoffDate", "2099-12-31" },
            { "invoicingCompanyId", settlementFiguresId(tom, "invoicingCompanyId") },
            { "driverId", settlementFiguresId(tom, "driverId") }, { "vendorId", 0 }, { "type", "Driver" } });
    ASSERT_EQ(next.status, 200) << next.body;
    const std::int64_t nextId = next.json.value("id", std::int64_t(0));
    ASSERT_NE(nextId, 0) << next.body;
    const nlohmann::json nextBefore = settlement(nextId);
    const std::string item = path(nextId) + "/movements/" + leg["movementId"].dump();
    ASSERT_EQ(send("POST", item).status, 200);
    double sum = 0;
    bool added = false;
    const nlohmann::json order = get("orders/" + leg["orderId"].dump()).json;
    for (const auto &row : rows(nextId)) {
        sum += settlementFiguresNumber(row, "paycheck");
        EXPECT_TRUE(programsNames.count(row.value("payMethodName", ""))) << row.dump();
        EXPECT_TRUE(row.value("type", "") != "Loaded" && row.value("type", "") != "Empty") << row.dump();
        if (row["id"] == leg["movementId"]) {
            added = true;
            EXPECT_EQ(row["type"], order["type"]) << row.dump();
            EXPECT_EQ(row["status"], leg["isLoaded"].get<bool>() ? "Loaded" : "Empty") << row.dump();
        }
    }
    EXPECT_TRUE(added);
    EXPECT_NEAR(settlement(nextId)["paycheck"].get<double>(), settlementFiguresCents(sum), 0.005);
    ASSERT_EQ(send("DELETE", item).status, 200);
    const nlohmann::json after = settlement(nextId);
    for (const char *figure : { "paycheck", "total", "distanceTotal" })
        EXPECT_NEAR(
            settlementFiguresNumber(after, figure), settlementFiguresNumber(nextBefore, figure), 0.0005)
            << figure;
    // The stored settlement keeps the count of its own rows.
    double stored = 0;
    for (const auto &row : rows(id))
        stored += settlementFiguresNumber(row, "paycheck");
    EXPECT_NEAR(settlementFiguresNumber(before, "paycheck"), settlementFiguresCents(stored), 0.005);
}

// A correction that lifts a settlement in debt to 0 or above withdraws the
// balance it carried (the next run offers it no more); one that takes a
// settlement below 0 carries the balance, and its amount follows the total.
TEST_F(SettlementFigures, ACorrectionCarriesTheBalanceAsThePostDoes)
{
    // Red River Carriers' settlement in debt, and a leg of the carrier's
    // that its run offers.
    const nlohmann::json carrier = firstWhere([](const nlohmann::json &s) {
        return s.value("type", "") == "Carrier" && settlementFiguresNumber(s, "total") < 0;
    });
    ASSERT_TRUE(carrier.is_object());
    const std::int64_t carried = settlementFiguresId(carrier, "negativeCarrierChargeId");
    ASSERT_NE(carried, 0);
    ASSERT_EQ(get("carrier-charges/" + std::to_string(carried)).status, 200);
    const Reply offered
        = send("POST", path(settlementFiguresId(carrier, "carrierId")) + "/carrier-prepare-movements",
            { { "cutoffDate", "2099-12-31" }, { "showHidden", false } });
    ASSERT_EQ(offered.status, 200) << offered.body;
    nlohmann::json leg;
    for (const auto &row : offered.json["movements"])
        if (settlementFiguresNumber(row, "grossPay") > -settlementFiguresNumber(carrier, "total"))
            leg = row;
    ASSERT_TRUE(leg.is_object()) << offered.body;
    const std::int64_t id = carrier["id"];
    ASSERT_EQ(send("POST", path(id) + "/movements/" + leg["movementId"].dump()).status, 200);
    const nlohmann::json lifted = settlement(id);
    EXPECT_GE(settlementFiguresNumber(lifted, "total"), 0);
    EXPECT_TRUE(lifted.value("negativeCarrierChargeId", nlohmann::json()).is_null()) << lifted.dump();
    EXPECT_EQ(get("carrier-charges/" + std::to_string(carried)).status, 404);
    const Reply charges
        = send("POST", path(settlementFiguresId(carrier, "carrierId")) + "/carrier-prepare-charges",
            { { "cutoffDate", "2099-12-31" }, { "showHidden", false } });
    ASSERT_EQ(charges.status, 200) << charges.body;
    EXPECT_EQ(charges.body.find("Balance of settlement " + std::to_string(id)), std::string::npos)
        << charges.body;

    // A driver's settlement taken below 0 by a deduction attached to it,
    // then above again.
    const nlohmann::json driver = firstWhere([](const nlohmann::json &s) {
        return s.value("type", "") == "Driver" && settlementFiguresNumber(s, "total") > 0
            && settlementFiguresId(s, "pairedSettlementId") == 0;
    });
    ASSERT_TRUE(driver.is_object());
    const std::int64_t driverSettlement = driver["id"];
    const std::string charges0
        = "drivers/" + std::to_string(settlementFiguresId(driver, "driverId")) + "/charges";
    const double total = settlementFiguresNumber(driver, "total");
    const std::vector<std::int64_t> deduction = seed(charges0,
        { { { "type", "Deduction" }, { "rate", settlementFiguresCents(total + 488.25) },
            { "date", driver.value("cutoffDate", nlohmann::json("2027-01-01")) },
            { "companyId", settlementFiguresId(driver, "invoicingCompanyId") },
            { "description", "Trailer repair" } } });
    ASSERT_EQ(deduction.size(), 1u);
    const std::string item = path(driverSettlement) + "/charges/" + std::to_string(deduction[0]);
    const Reply attached = send("POST", item);
    ASSERT_EQ(attached.status, 200) << attached.body;
    const nlohmann::json down = settlement(driverSettlement);
    EXPECT_NEAR(settlementFiguresNumber(down, "total"), -488.25, 0.005);
    const std::int64_t balance = settlementFiguresId(down, "negativeDriverChargeId");
    ASSERT_NE(balance, 0) << down.dump();
    const nlohmann::json booked = get(charges0 + "/" + std::to_string(balance)).json;
    EXPECT_EQ(booked["type"], "Deduction");
    EXPECT_NEAR(settlementFiguresNumber(booked, "rate"), 488.25, 0.005);
    EXPECT_EQ(booked["description"], "Balance of settlement " + std::to_string(driverSettlement));
    ASSERT_EQ(send("DELETE", item).status, 200);
    const nlohmann::json up = settlement(driverSettlement);
    EXPECT_NEAR(settlementFiguresNumber(up, "total"), total, 0.005);
    EXPECT_TRUE(up.value("negativeDriverChargeId", nlohmann::json()).is_null()) << up.dump();
    EXPECT_EQ(get(charges0 + "/" + std::to_string(balance)).status, 404);
}

// A user who may run settlements but not read drivers' pay (accounting@)
// sees a run's rows without the method and its values, and each leg's gross
// pay and paycheck as the administrator does: the figures its totals and
// statement show.
TEST_F(SettlementFigures, ARunShowsNoFigureOfAMaskedPayRate)
{
    const Credentials accounting = client().signIn("accounting@northwind.example.com");
    const nlohmann::json aisha = firstWhere([](const nlohmann::json &s) {
        return s.value("name", "") == "Aisha Khan" && s.value("type", "") == "Driver";
    });
    ASSERT_TRUE(aisha.is_object());
    const std::string run = path(settlementFiguresId(aisha, "driverId")) + "/driver-prepare-movements";
    const nlohmann::json body = { { "cutoffDate", "2099-12-31" }, { "settlementCompanyId", 0 } };
    const Reply masked = client().post(run, body, TestClient::bearer(accounting));
    ASSERT_EQ(masked.status, 200) << masked.body;
    const Reply whole = send("POST", run, body);
    ASSERT_FALSE(masked.json["movements"].empty());
    ASSERT_EQ(masked.json["movements"].size(), whole.json["movements"].size());
    for (std::size_t i = 0; i < masked.json["movements"].size(); ++i) {
        const nlohmann::json &row = masked.json["movements"][i];
        for (const char *figure : { "driverPayMethod", "driverPayValue", "driverPayValue2" }) {
            EXPECT_FALSE(row.contains(figure)) << figure << ": " << row.dump();
            EXPECT_TRUE(whole.json["movements"][i].contains(figure)) << figure;
        }
        for (const char *figure : { "grossPay", "paycheck" })
            EXPECT_EQ(row.value(figure, nlohmann::json()),
                whole.json["movements"][i].value(figure, nlohmann::json()))
                << figure << ": " << row.dump();
    }
}

} // namespace
} // namespace localserver::test
