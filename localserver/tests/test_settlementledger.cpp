// A posted settlement is a ledger entry: it keeps every figure it counted
// and what it counted them by, whatever the company's switches and the
// payees' pay become after; a correction of it carries its balance as a
// post does; a period paid by a flat salary is paid once; a post pays what
// is due up to a cutoff it names; a settlement mailed at its post is not
// mailed again by its sending job; and a run's total is what its posts pay.
#include "PdfText.h"
#include "RecordTest.h"

#include "settlements/SettlementCount.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <ctime>
#include <functional>
#include <map>
#include <string>

namespace localserver::test {
namespace {

double amountIn(const nlohmann::json &j, const char *key)
{
    const auto it = j.find(key);
    return it != j.end() && it->is_number() ? it->get<double>() : 0;
}

class SettlementLedger : public RecordTest
{
protected:
    // The service's day, `days` away (yyyy-MM-dd).
    std::string day(int days = 0)
    {
        const std::time_t now
            = std::time_t(client().get("/test/clock").json.value("now", std::int64_t(0))) + days * 24 * 3600;
        char out[16];
        std::strftime(out, sizeof out, "%Y-%m-%d", std::gmtime(&now));
        return out;
    }

    void approve(std::int64_t id, int type)
    {
        const Reply approved
            = send("POST", "settlements/approve", { { "ids", { id } }, { "settlementType", type } });
        ASSERT_EQ(approved.status, 200) << approved.body;
    }

    // A charge of the payee's kind, dated two days back: its path in a
    // stored settlement's corrections is ".../charges/<id>".
    std::int64_t charge(
        const std::string &ownerPath, const nlohmann::json &fields, double rate, std::string date = {})
    {
        nlohmann::json body = fields;
        body.update({ { "type", "Earnings" }, { "rate", rate }, { "date", date.empty() ? day(-2) : date } });
        const Reply made = send("POST", ownerPath, body);
        EXPECT_EQ(made.status, 201) << ownerPath << ": " << made.body;
        return made.json.value("id", std::int64_t(0));
    }

    nlohmann::json figures(std::int64_t settlement)
    {
        const Reply read = get("settlements/" + std::to_string(settlement));
        EXPECT_EQ(read.status, 200) << read.body;
        nlohmann::json out = nlohmann::json::object();
        for (const char *key : { "paycheck", "total", "fuelCards", "moneyCodes", "tolls",
                 "driverChargesDeductions", "driverChargesReimbursements", "driverChargesEarnings",
                 "distanceLoaded", "distanceEmpty", "distanceTotal", "payValueOwner",
                 "negativeDriverChargeId", "negativeCarrierChargeId", "negativeUserChargeId" })
            out[key] = read.json.value(key, nlohmann::json());
        return out;
    }

    std::string statement(std::int64_t settlement)
    {
        const Reply file = get("settlements/" + std::to_string(settlement) + "/file");
        EXPECT_EQ(file.status, 200) << file.body;
        return flatText(pdfText(file.body));
    }

    // The driver's toll at the plaza that is neither settled nor marked paid.
    std::int64_t toll(std::int64_t driver, const std::string &plaza)
    {
        const Reply listed = get("tolls/list",
            { { "fields", "id,driverId,plaza,settlementId,settlementSkipped" }, { "limit", "10000" } });
        for (const auto &row : listed.json["items"])
            if (row.value("driverId", nlohmann::json()) == driver
                && row.value("plaza", std::string()) == plaza
                && row.value("settlementId", nlohmann::json()).is_null()
                && row.value("settlementSkipped", std::string()) == "NoSkip")
                return row["id"];
        ADD_FAILURE() << "no toll of driver " << driver << " at " << plaza;
        return 0;
    }

    std::size_t settlementCount()
    {
        return get("settlements/list", { { "fields", "id" }, { "limit", "100000" } }).json["items"].size();
    }
};

// One settlement of each payee (Maria Lopez with two fuel rows and a toll,
// Dana Whitfield on a flat salary, Aisha Khan with her owner's pair, Prairie
// Wind Transport, Owen Brooks) and the demo's settlements of Maria, Aisha
// (and her owner), Tom Becker, Grace Kim and Red River Carriers, then every
// input the count reads changed: each stored figure and statement stays as
// posted (the demo's as seeded), and stays so after an unrelated charge is
// added (counted as it stood) and removed again.
TEST_F(SettlementLedger, APostedSettlementKeepsEveryFigureItCounted)
{
    const std::int64_t lines = company();
    const std::int64_t maria = idOf("drivers", "lastName", "Lopez");
    const std::int64_t dana = idOf("drivers", "lastName", "Whitfield");
    const std::int64_t aisha = idOf("drivers", "lastName", "Khan");
    const std::int64_t prairie = idOf("carriers", "name", "Prairie Wind Transport");
    const std::int64_t owen = idOf("users", "name", "Owen Brooks");
    ASSERT_TRUE(maria && dana && aisha && prairie && owen);
    const std::string cutoff = day();
    const nlohmann::json common = { { "date", cutoff }, { "cutoffDate", cutoff },
        { "invoicingCompanyId", lines }, { "vendorId", 0 } };
    const auto post = [&](nlohmann::json body) {
        body.update(common, true);
        const Reply posted = send("POST", "settlements?sendImmediately=0", body);
        EXPECT_EQ(posted.status, 200) << posted.body;
        return posted.json;
    };

    struct Posted
    {
        std::string payee;
        std::int64_t id;
        std::string charges; // where an unrelated charge of the payee is made
        nlohmann::json fields;
        std::string chargeDate = {}; // the charge's date; two days back when empty
    };
    std::vector<Posted> posted;
    // The demo's settlements of the same payees and Tom Becker's, each
    // counted by its driver's pay as the demo stands (an owner's by his
    // share) and by a fuel rule of its own, as a post keeps them.
    const std::int64_t tom = idOf("drivers", "lastName", "Becker");
    const std::int64_t grace = idOf("users", "name", "Grace Kim");
    const std::int64_t redRiver = idOf("carriers", "name", "Red River Carriers");
    ASSERT_TRUE(tom && grace && redRiver);
    const Reply demo = get("settlements/list",
        { { "fields", "id,driverId,UserID,carrierId,type,cutoffDate" }, { "limit", "100000" } });
    ASSERT_EQ(demo.status, 200) << demo.body;
    struct DemoPayee
    {
        const char *name;
        const char *field;
        std::int64_t id;
        std::string charges;
        nlohmann::json fields;
    };
    const DemoPayee demoPayees[] = {
        { "Maria Lopez", "driverId", maria, "drivers/" + std::to_string(maria) + "/charges", {} },
        { "Aisha Khan", "driverId", aisha, "drivers/" + std::to_string(aisha) + "/charges", {} },
        { "Tom Becker", "driverId", tom, "drivers/" + std::to_string(tom) + "/charges", {} },
        { "Grace Kim", "UserID", grace, "users/" + std::to_string(grace) + "/charges", {} },
        { "Red River Carriers", "carrierId", redRiver, "carrier-charges", { { "carrierId", redRiver } } },
    };
    std::size_t demoDrivers = 0;
    for (const DemoPayee &payee : demoPayees) {
        int n = 0;
        for (const auto &row : demo.json["items"]) {
            if (row.value(payee.field, nlohmann::json()) != payee.id
                && row.value(payee.field, nlohmann::json()) != std::to_string(payee.id))
                continue;
            const bool owner = row.value("type", std::string()) == "Owner";
            const std::string name = std::string(payee.name) + (owner ? "'s owner" : "")
                + "'s demo settlement " + std::to_string(++n);
            const std::int64_t id = row["id"];
            if (std::string(payee.field) == "driverId") {
                ++demoDrivers;
                const nlohmann::json s = get("settlements/" + std::to_string(id)).json;
                const nlohmann::json driver = get("drivers/" + std::to_string(payee.id)).json;
                EXPECT_TRUE(s.value("fuelFeesExcluded", nlohmann::json()).is_boolean()) << name << s.dump();
                EXPECT_TRUE(s.value("fuelDiscountExcluded", nlohmann::json()).is_boolean()) << name;
                EXPECT_TRUE(s.value("fuelCharged", nlohmann::json()).is_object()) << name;
                if (!owner) {
                    EXPECT_EQ(
                        s.value("payMethod", nlohmann::json()), driver.value("payMethod", nlohmann::json()))
                        << name << " keeps the pay method it was paid by";
                    for (const char *kept : { "payValue", "payValue2" })
                        EXPECT_DOUBLE_EQ(amountIn(s, kept), amountIn(driver, kept))
                            << name << " keeps the " << kept << " it was paid by";
                }
            }
            // The unrelated charge falls in its period; none beside an owner's.
            posted.push_back({ name, id, owner ? std::string() : payee.charges, payee.fields,
                row.value("cutoffDate", std::string()).substr(0, 10) });
        }
    }
    ASSERT_GE(demoDrivers, 3u) << "the demo's settlements of Maria, Aisha and Tom";
    // Maria: her Chicago diesel and a toll, a fee and a discount on the first.
    approve(maria, 0);
    const nlohmann::json mariaPost = post({ { "driverId", maria }, { "type", "Driver" },
        { "fuelCardEntities",
            { idOf("fuel-card-transactions", "invoice", "NW-FC-1001"),
                idOf("fuel-card-transactions", "invoice", "EFS-55120") } },
        { "tollEntities", { toll(maria, "Belvidere Plaza 5") } } });
    EXPECT_DOUBLE_EQ(amountIn(mariaPost, "fuelCards"), 170.62) << mariaPost.dump();
    posted.push_back({ "Maria Lopez", mariaPost.value("id", std::int64_t(0)),
        "drivers/" + std::to_string(maria) + "/charges", nlohmann::json::object() });
    // Dana: a flat salary of 2,000 with an earning of 100.
    ASSERT_EQ(send("PATCH", "drivers/" + std::to_string(dana),
                  { { "payMethod", "FlatSalary" }, { "payValue", 2000 } })
                  .status,
        200);
    approve(dana, 0);
    const std::int64_t bonus = charge("drivers/" + std::to_string(dana) + "/charges", {}, 100);
    const nlohmann::json danaPost
        = post({ { "driverId", dana }, { "type", "Driver" }, { "driverCharges", { { { "id", bonus } } } } });
    EXPECT_DOUBLE_EQ(amountIn(danaPost, "paycheck"), 2000) << danaPost.dump();
    EXPECT_DOUBLE_EQ(amountIn(danaPost, "total"), 2100) << danaPost.dump();
    posted.push_back({ "Dana Whitfield", danaPost.value("id", std::int64_t(0)),
        "drivers/" + std::to_string(dana) + "/charges", nlohmann::json::object() });
    // Aisha and her owner, of the legs her run offers.
    nlohmann::json legs = nlohmann::json::array();
    const Reply offered = send("POST", "settlements/" + std::to_string(aisha) + "/driver-prepare-movements",
        { { "settlementCompanyId", lines }, { "cutoffDate", cutoff }, { "showHidden", false },
            { "flatPaymentRate", -1 }, { "flatPaymentUnits", -1 } });
    for (const auto &row : offered.json["movements"])
        if (row.value("settlementInclude", false))
            legs.push_back({ { "id", row["movementId"] } });
    ASSERT_FALSE(legs.empty()) << offered.body;
    approve(aisha, 0);
    nlohmann::json pair = common;
    pair.update({ { "type", "Owner" }, { "movementsForDriver", legs } });
    const nlohmann::json aishaPost = post({ { "driverId", aisha }, { "type", "Driver" },
        { "movementsForDriver", legs }, { "pairedSettlement", pair } });
    ASSERT_TRUE(aishaPost.contains("pairedSettlement")) << aishaPost.dump();
    EXPECT_GT(amountIn(aishaPost["pairedSettlement"], "paycheck"), 0) << aishaPost.dump();
    posted.push_back({ "Aisha Khan", aishaPost.value("id", std::int64_t(0)),
        "drivers/" + std::to_string(aisha) + "/charges", nlohmann::json::object() });
    posted.push_back(
        { "Khan Trucking LLC", aishaPost["pairedSettlement"].value("id", std::int64_t(0)), {}, {} });
    // The carrier and the staff user, each with an earning.
    approve(prairie, 1);
    const std::int64_t haul = charge("carrier-charges", { { "carrierId", prairie } }, 250);
    const nlohmann::json carrierPost = post(
        { { "carrierId", prairie }, { "type", "Carrier" }, { "carrierCharges", { { { "id", haul } } } } });
    posted.push_back({ "Prairie Wind Transport", carrierPost.value("id", std::int64_t(0)), "carrier-charges",
        { { "carrierId", prairie } } });
    approve(owen, 2);
    const nlohmann::json staffPost = post({ { "userId", owen }, { "type", "Staff" }, { "paycheck", 900 } });
    posted.push_back({ "Owen Brooks", staffPost.value("id", std::int64_t(0)),
        "users/" + std::to_string(owen) + "/charges", nlohmann::json::object() });

    std::map<std::int64_t, nlohmann::json> stored;
    std::map<std::int64_t, std::string> papers;
    for (const Posted &p : posted) {
        ASSERT_NE(p.id, 0) << p.payee;
        stored[p.id] = figures(p.id);
        papers[p.id] = statement(p.id);
    }

    // Every input the count reads, changed.
    for (const SettlementCount::Input &input : SettlementCount::inputs()) {
        const std::string kind = input.kind, name = input.name;
        if (kind == "preferences") {
            const Reply saved = send("POST", "preferences/bulk",
                nlohmann::json::array(
                    { { { "key", { { "name", name }, { "companyId", lines } } }, { "value", "1" } } }));
            EXPECT_EQ(saved.status, 200) << name << ": " << saved.body;
            continue;
        }
        std::vector<std::string> records;
        if (kind == "drivers")
            for (const std::int64_t driver : { maria, dana, aisha, tom })
                records.push_back("drivers/" + std::to_string(driver));
        else if (kind == "users")
            records.push_back("users/" + std::to_string(owen));
        else
            ADD_FAILURE() << "the count reads " << kind << "." << name << ": give this test a change of it";
        for (const std::string &record : records) {
            const nlohmann::json now = get(record).json.value(name, nlohmann::json());
            nlohmann::json changed;
            if (name == "payMethod")
                changed = now == "FlatSalary" ? "Miles" : "FlatSalary";
            else if (name == "fuelDiscountType")
                changed = now == "Empty" ? "PerGallon" : "Empty";
            else if (now.is_number() || now.is_null())
                changed = (now.is_number() ? now.get<double>() : 0) + 7.5;
            else
                ADD_FAILURE() << "the count reads " << kind << "." << name
                              << ": give this test a change of it";
            const Reply saved = send("PATCH", record, { { name, changed } });
            EXPECT_EQ(saved.status, 200) << record << " " << name << ": " << saved.body;
        }
    }

    for (const Posted &p : posted) {
        EXPECT_EQ(figures(p.id), stored[p.id]) << p.payee << " after the changes";
        EXPECT_EQ(statement(p.id), papers[p.id]) << p.payee << " after the changes";
        if (p.charges.empty())
            continue;
        // An unrelated charge added is counted as it stands, and taken off again.
        const std::int64_t extra = charge(p.charges, p.fields, 12.34, p.chargeDate);
        const std::string item = "settlements/" + std::to_string(p.id) + "/charges/" + std::to_string(extra);
        const Reply added = send("POST", item);
        ASSERT_EQ(added.status, 200) << p.payee << ": " << added.body;
        EXPECT_NEAR(amountIn(added.json, "total"), amountIn(stored[p.id], "total") + 12.34, 0.001)
            << p.payee << ": " << added.body;
        const Reply removed = send("DELETE", item);
        ASSERT_EQ(removed.status, 200) << p.payee << ": " << removed.body;
        for (const Posted &q : posted) {
            EXPECT_EQ(figures(q.id), stored[q.id])
                << q.payee << " after a charge of " << p.payee << " came and went";
            EXPECT_EQ(statement(q.id), papers[q.id])
                << q.payee << " after a charge of " << p.payee << " came and went";
        }
    }
}

// A fuel row taken later is kept as charged when it was taken (the switch
// as it stood then), the rows posted before stay as posted, and taking it off
// takes away what was kept of it, whatever the switch reads by then.
TEST_F(SettlementLedger, AFuelRowIsKeptAsChargedWhenTheSettlementTookIt)
{
    const std::int64_t lines = company();
    const std::int64_t maria = idOf("drivers", "lastName", "Lopez");
    const auto feesSwitch = [&](bool on) {
        const Reply saved = send("POST", "preferences/bulk",
            nlohmann::json::array(
                { { { "key", { { "name", "SettlementsNotIncludeFuelFees" }, { "companyId", lines } } },
                    { "value", on ? "1" : "0" } } }));
        ASSERT_EQ(saved.status, 200) << saved.body;
    };
    feesSwitch(false);
    approve(maria, 0);
    const Reply posted = send("POST", "settlements?sendImmediately=0",
        { { "driverId", maria }, { "date", day() }, { "cutoffDate", day() }, { "invoicingCompanyId", lines },
            { "vendorId", 0 }, { "type", "Driver" },
            { "fuelCardEntities", { idOf("fuel-card-transactions", "invoice", "NW-FC-1001") } } });
    ASSERT_EQ(posted.status, 200) << posted.body;
    // 77.98 with its fee of 1.50, less 1.00 off.
    EXPECT_DOUBLE_EQ(amountIn(posted.json, "fuelCards"), 78.48) << posted.body;
    const std::string settlement = "settlements/" + std::to_string(posted.json["id"].get<std::int64_t>());
    const Reply purchase = send("POST", "fuel-card-transactions",
        { { "driverId", maria }, { "type", "Fuel" }, { "cardNumber", "7083000000009901" },
            { "transactionDate", day(-2) + "T10:00:00Z" }, { "invoice", "LEDGER-1" }, { "quantity", 25 },
            { "amount", 100 }, { "fees", 4 }, { "discount", 0 } });
    ASSERT_EQ(purchase.status / 100, 2) << purchase.body;
    const std::string item
        = settlement + "/fuel-card-transactions/" + std::to_string(purchase.json["id"].get<std::int64_t>());

    feesSwitch(true);
    const Reply added = send("POST", item);
    ASSERT_EQ(added.status, 200) << added.body;
    EXPECT_DOUBLE_EQ(amountIn(added.json, "fuelCards"), 178.48) << added.body;
    feesSwitch(false);
    const Reply rows = get(settlement + "/fuel-card-transactions/list",
        { { "fields", "id,invoice,fees,total" }, { "limit", "100" } });
    ASSERT_EQ(rows.status, 200) << rows.body;
    std::map<std::string, double> shown;
    for (const auto &row : rows.json["items"])
        shown[row.value("invoice", std::string())] = amountIn(row, "total");
    EXPECT_DOUBLE_EQ(shown["NW-FC-1001"], 78.48) << rows.body;
    EXPECT_DOUBLE_EQ(shown["LEDGER-1"], 100) << rows.body;
    const std::string paper = statement(posted.json["id"]);
    EXPECT_NE(paper.find("178.48"), std::string::npos) << paper;
    EXPECT_EQ(paper.find("182.48"), std::string::npos) << paper;
    EXPECT_DOUBLE_EQ(amountIn(get(settlement).json, "fuelCards"), 178.48);

    const Reply removed = send("DELETE", item);
    ASSERT_EQ(removed.status, 200) << removed.body;
    EXPECT_DOUBLE_EQ(amountIn(removed.json, "fuelCards"), 78.48) << removed.body;
}

// Grace Kim's settlement carrying a negative total: a correction of its
// paycheck that lifts the total above zero withdraws the balance it carried
// (the charge goes, the statement says nothing is carried); one that takes
// it below zero again carries it once more, once.
TEST_F(SettlementLedger, ACorrectionCarriesItsBalanceAsAPostDoes)
{
    const std::int64_t grace = idOf("users", "name", "Grace Kim");
    const Reply listed = get("settlements/list",
        { { "fields", "id,UserID,total,negativeUserChargeId,date,paycheck" }, { "limit", "1000" } });
    nlohmann::json carrying;
    for (const auto &row : listed.json["items"])
        if (row.value("UserID", nlohmann::json()) == grace && amountIn(row, "total") < 0
            && row.value("negativeUserChargeId", nlohmann::json()).is_number())
            carrying = row;
    ASSERT_TRUE(carrying.is_object()) << "a settlement of Grace Kim carries a balance: " << listed.body;
    const std::string path = "settlements/" + std::to_string(carrying["id"].get<std::int64_t>());
    const std::int64_t balance = carrying["negativeUserChargeId"];
    const std::string charges = "users/" + std::to_string(grace) + "/charges/";
    ASSERT_EQ(get(charges + std::to_string(balance)).status, 200);
    const double paycheck = amountIn(carrying, "paycheck"), total = amountIn(carrying, "total");
    const std::string date = carrying["date"].get<std::string>().substr(0, 10);

    const Reply lifted = send("PUT", path, { { "date", date }, { "paycheck", paycheck - total + 20 } });
    ASSERT_EQ(lifted.status, 200) << lifted.body;
    EXPECT_NEAR(amountIn(lifted.json, "total"), 20, 0.001) << lifted.body;
    EXPECT_TRUE(lifted.json.value("negativeUserChargeId", nlohmann::json()).is_null()) << lifted.body;
    EXPECT_EQ(get(charges + std::to_string(balance)).status, 404) << "the balance charge is withdrawn";
    const std::string paper = statement(carrying["id"]);
    EXPECT_EQ(paper.find("carried to the next settlement"), std::string::npos) << paper;

    const Reply lowered = send("PUT", path, { { "date", date }, { "paycheck", paycheck - total - 45 } });
    ASSERT_EQ(lowered.status, 200) << lowered.body;
    EXPECT_NEAR(amountIn(lowered.json, "total"), -45, 0.001) << lowered.body;
    const nlohmann::json again = lowered.json.value("negativeUserChargeId", nlohmann::json());
    ASSERT_TRUE(again.is_number()) << lowered.body;
    const Reply carried = get(charges + std::to_string(again.get<std::int64_t>()));
    EXPECT_EQ(carried.json.value("type", std::string()), "Deduction") << carried.body;
    EXPECT_NEAR(amountIn(carried.json, "rate"), 45, 0.001) << carried.body;
    EXPECT_NE(statement(carrying["id"]).find("carried to the next settlement"), std::string::npos);
    // Saved again as it is, nothing is carried twice.
    ASSERT_EQ(send("PUT", path, { { "date", date }, { "paycheck", paycheck - total - 45 } }).status, 200);
    EXPECT_EQ(get(path).json.value("negativeUserChargeId", nlohmann::json()), again);
}

std::string amountText(double amount)
{
    char out[32];
    std::snprintf(out, sizeof out, "%.2f", amount);
    return out;
}

// The statement says what a correction did to the balance: Grace Kim's
// settlement carrying a negative total corrected by its paycheck, and a
// carrier's posted settlement corrected by a deduction added and taken off.
// Lifted to 0 or above, the balance it carried is withdrawn; taken below 0
// again, it is carried anew, by the correction.
TEST_F(SettlementLedger, TheStatementSaysWhatACorrectionDidToTheBalance)
{
    const std::int64_t grace = idOf("users", "name", "Grace Kim");
    const std::int64_t prairie = idOf("carriers", "name", "Prairie Wind Transport");
    const Reply listed = get("settlements/list",
        { { "fields", "id,UserID,total,negativeUserChargeId,date,paycheck" }, { "limit", "1000" } });
    nlohmann::json carrying;
    for (const auto &row : listed.json["items"])
        if (row.value("UserID", nlohmann::json()) == grace && amountIn(row, "total") < 0
            && row.value("negativeUserChargeId", nlohmann::json()).is_number())
            carrying = row;
    ASSERT_TRUE(carrying.is_object()) << "a settlement of Grace Kim carries a balance: " << listed.body;
    const std::int64_t graces = carrying["id"];
    const double paycheck = amountIn(carrying, "paycheck"), total = amountIn(carrying, "total");
    const std::string date = carrying["date"].get<std::string>().substr(0, 10);

    // The carrier's settlement, of an earning of 250.
    approve(prairie, 1);
    const std::int64_t haul = charge("carrier-charges", { { "carrierId", prairie } }, 250);
    const Reply posted = send("POST", "settlements?sendImmediately=0",
        { { "carrierId", prairie }, { "type", "Carrier" }, { "date", day() }, { "cutoffDate", day() },
            { "invoicingCompanyId", company() }, { "vendorId", 0 },
            { "carrierCharges", { { { "id", haul } } } } });
    ASSERT_EQ(posted.status, 200) << posted.body;
    const std::int64_t carriers = posted.json["id"];
    const double carrierTotal = amountIn(posted.json, "total");
    nlohmann::json deduction = { { "carrierId", prairie }, { "type", "Deduction" },
        { "rate", carrierTotal + 60 }, { "date", day(-1) } };
    const Reply made = send("POST", "carrier-charges", deduction);
    ASSERT_EQ(made.status, 201) << made.body;
    const std::string item = "settlements/" + std::to_string(carriers) + "/charges/"
        + std::to_string(made.json["id"].get<std::int64_t>());

    const std::string carried = " is carried to the next settlement as a deduction.";
    struct Step
    {
        const char *what;
        std::int64_t settlement;
        std::function<Reply()> correct;
        std::string says;    // the sentence the statement holds after it
        std::string saysNot; // a sentence it no longer holds
    };
    const Step steps[] = {
        { "Grace Kim's, as seeded", graces, nullptr, "The negative total of " + amountText(total) + carried,
            {} },
        { "Grace Kim's, lifted to 20", graces,
            [&] {
                return send("PUT", "settlements/" + std::to_string(graces),
                    { { "date", date }, { "paycheck", paycheck - total + 20 } });
            },
            "Corrected to a total of 20.00, the negative total of " + amountText(total)
                + " it carried is withdrawn from the next settlement.",
            carried },
        { "Grace Kim's, lowered to -45", graces,
            [&] {
                return send("PUT", "settlements/" + std::to_string(graces),
                    { { "date", date }, { "paycheck", paycheck - total - 45 } });
            },
            "Corrected, the negative total of -45.00" + carried, "withdrawn" },
        { "the carrier's, as posted", carriers, nullptr, {}, " negative total" },
        { "the carrier's, a deduction added", carriers, [&] { return send("POST", item); },
            "Corrected, the negative total of -60.00" + carried, {} },
        { "the carrier's, the deduction taken off", carriers, [&] { return send("DELETE", item); },
            "Corrected to a total of " + amountText(carrierTotal) + ", the negative total of -60.00"
                + " it carried is withdrawn from the next settlement.",
            carried },
    };
    for (const Step &step : steps) {
        if (step.correct) {
            const Reply corrected = step.correct();
            ASSERT_EQ(corrected.status, 200) << step.what << ": " << corrected.body;
        }
        const std::string paper = statement(step.settlement);
        if (!step.says.empty()) {
            EXPECT_NE(paper.find(step.says), std::string::npos) << step.what << ": " << paper;
        }
        if (!step.saysNot.empty()) {
            EXPECT_EQ(paper.find(step.saysNot), std::string::npos) << step.what << ": " << paper;
        }
    }
}

// Nick Foster's flat salary pays a period once: a second post of the
// period is refused with the staff post's sentence, storing nothing, and
// his run does not offer him again for it; the next period is paid.
TEST_F(SettlementLedger, AFlatSalaryPaysAPeriodOnce)
{
    const std::int64_t nick = idOf("drivers", "lastName", "Foster");
    const std::int64_t lines = company();
    const std::string cutoff = day();
    const auto listedForRun = [&](const std::string &upTo) {
        const Reply run = get("settlements/driver-list",
            { { "invoicingCompanyId", std::to_string(lines) }, { "cutoffDate", upTo } });
        EXPECT_EQ(run.status, 200) << run.body;
        for (const auto &row : run.json)
            if (row.value("id", std::int64_t(0)) == nick)
                return true;
        return false;
    };
    const auto post = [&](const std::string &upTo) {
        approve(nick, 0);
        return send("POST", "settlements?sendImmediately=0",
            { { "driverId", nick }, { "date", upTo }, { "cutoffDate", upTo }, { "invoicingCompanyId", lines },
                { "type", "Driver" } });
    };
    EXPECT_TRUE(listedForRun(cutoff));
    const Reply first = post(cutoff);
    ASSERT_EQ(first.status, 200) << first.body;
    EXPECT_DOUBLE_EQ(amountIn(first.json, "paycheck"), 1150) << first.body;
    EXPECT_FALSE(listedForRun(cutoff)) << "the run offers a paid period again";
    EXPECT_FALSE(listedForRun(day(-3)));
    const std::size_t before = settlementCount();
    for (const std::string &again : { cutoff, day(-3) }) {
        const Reply second = post(again);
        EXPECT_EQ(second.status, 409) << second.body;
        const std::string paidTo
            = cutoff.substr(5, 2) + "/" + cutoff.substr(8, 2) + "/" + cutoff.substr(0, 4);
        EXPECT_EQ(second.json.value("message", std::string()),
            "Nick Foster is paid up to " + paidTo + " by settlement "
                + std::to_string(first.json["id"].get<std::int64_t>()) + ".")
            << second.body;
    }
    EXPECT_EQ(settlementCount(), before);
    EXPECT_TRUE(listedForRun(day(14)));
    EXPECT_EQ(post(day(14)).status, 200);
}

// A post names its cutoff: without one (absent, null, empty) a driver's and
// a carrier's post are refused naming "cutoffDate", storing nothing, and a
// charge of the future is never taken.
TEST_F(SettlementLedger, APostWithoutACutoffIsRefusedNamingIt)
{
    const std::int64_t lines = company();
    const std::int64_t maria = idOf("drivers", "lastName", "Lopez");
    const std::int64_t prairie = idOf("carriers", "name", "Prairie Wind Transport");
    const std::int64_t future = charge("drivers/" + std::to_string(maria) + "/charges", {}, 40);
    ASSERT_EQ(send("PATCH", "drivers/" + std::to_string(maria) + "/charges/" + std::to_string(future),
                  { { "date", day(150) } })
                  .status,
        200);
    const std::int64_t carrierFuture = charge("carrier-charges", { { "carrierId", prairie } }, 40);
    ASSERT_EQ(
        send("PATCH", "carrier-charges/" + std::to_string(carrierFuture), { { "date", day(150) } }).status,
        200);
    struct Case
    {
        const char *payee;
        nlohmann::json body;
        int type;
        std::int64_t id;
    };
    const Case payees[] = {
        { "Driver",
            { { "driverId", maria }, { "type", "Driver" }, { "driverCharges", { { { "id", future } } } } }, 0,
            maria },
        { "Carrier",
            { { "carrierId", prairie }, { "type", "Carrier" },
                { "carrierCharges", { { { "id", carrierFuture } } } } },
            1, prairie },
    };
    struct Cutoff
    {
        const char *shown;
        bool present;
        nlohmann::json value;
    };
    const Cutoff cutoffs[]
        = { { "absent", false, nullptr }, { "null", true, nullptr }, { "empty", true, "" } };
    for (const Case &c : payees)
        for (const Cutoff &cutoff : cutoffs) {
            approve(c.id, c.type);
            nlohmann::json body = c.body;
            body.update({ { "date", day() }, { "invoicingCompanyId", lines }, { "vendorId", 0 } });
            if (cutoff.present)
                body["cutoffDate"] = cutoff.value;
            const std::string shown = cutoff.shown;
            const std::size_t before = settlementCount();
            const Reply posted = send("POST", "settlements?sendImmediately=0", body);
            EXPECT_EQ(posted.status, 400) << c.payee << " " << shown << ": " << posted.body;
            EXPECT_NE(posted.json.value("message", std::string()).find("\"cutoffDate\""), std::string::npos)
                << c.payee << " " << shown << ": " << posted.body;
            EXPECT_EQ(settlementCount(), before) << c.payee << " " << shown;
        }
}

// A settlement posted with "send immediately" into a sending job is mailed
// once: the job, when its time comes, skips it and says so.
TEST_F(SettlementLedger, ASettlementSentAtItsPostIsNotMailedAgainByItsJob)
{
    const std::time_t soon
        = std::time_t(client().get("/test/clock").json.value("now", std::int64_t(0))) + 600;
    char when[32];
    std::strftime(when, sizeof when, "%Y-%m-%dT%H:%M:00.000Z", std::gmtime(&soon));
    const Reply job = send("POST", "scheduled-jobs",
        { { "scheduledDate", when }, { "type", 1 }, { "action", 3 },
            { "jobParams", { { "companyId", company() } } } });
    ASSERT_EQ(job.status, 201) << job.body;
    const std::string jobId = std::to_string(job.json["id"].get<std::int64_t>());
    const std::int64_t maria = idOf("drivers", "lastName", "Lopez");
    approve(maria, 0);
    client().send("DELETE", "/test/sinks");
    const Reply posted = send("POST", "settlements?sendImmediately=1&jobId=" + jobId,
        { { "driverId", maria }, { "date", day() }, { "cutoffDate", day() },
            { "invoicingCompanyId", company() }, { "vendorId", 0 }, { "type", "Driver" },
            { "tollEntities", { toll(maria, "Belvidere Plaza 5") } } });
    ASSERT_EQ(posted.status, 200) << posted.body;
    const std::int64_t settlement = posted.json["id"];
    ASSERT_FALSE(get("settlements/" + std::to_string(settlement)).json["emailSentDate"].is_null());
    EXPECT_EQ(client().get("/test/sinks/email").json["items"].size(), 1u);
    client().advanceClock(15 * 60);
    const Reply done = get("scheduled-jobs/" + jobId);
    EXPECT_EQ(done.json["status"], "Successful") << done.body;
    EXPECT_EQ(client().get("/test/sinks/email").json["items"].size(), 1u) << "mailed again by the job";
    EXPECT_NE(
        done.json.value("resultMessage", std::string()).find(std::to_string(settlement)), std::string::npos)
        << done.body;
    EXPECT_NE(done.json.value("resultMessage", std::string()).find("not mailed again"), std::string::npos)
        << done.body;
}

// Dana Whitfield's weekly phone plan has come due and is not booked yet:
// the run's total counts it, as the post of the run pays it.
TEST_F(SettlementLedger, ARunsTotalIsWhatItsPostPays)
{
    const std::int64_t dana = idOf("drivers", "lastName", "Whitfield");
    const std::int64_t lines = company();
    const std::string cutoff = day();
    const Reply total = send("POST", "settlements/totals",
        { { "ids", { dana } }, { "invoicingCompanyId", lines }, { "cutoffDate", cutoff } });
    ASSERT_EQ(total.status, 200) << total.body;
    // The run as the program posts it: the recurring charges booked when the
    // driver is selected, then everything its tables include.
    ASSERT_EQ(
        send("POST", "drivers/" + std::to_string(dana) + "/recurring-charges/create-charges").status, 200);
    nlohmann::json body = { { "driverId", dana }, { "date", cutoff }, { "cutoffDate", cutoff },
        { "invoicingCompanyId", lines }, { "vendorId", 0 }, { "type", "Driver" } };
    const auto included = [&](const char *what, const char *rows, const char *id, const char *key) {
        const Reply run = send("POST", "settlements/" + std::to_string(dana) + "/driver-prepare-" + what,
            { { "settlementCompanyId", lines }, { "cutoffDate", cutoff }, { "showHidden", false },
                { "flatPaymentRate", -1 }, { "flatPaymentUnits", -1 } });
        ASSERT_EQ(run.status, 200) << run.body;
        body[key] = nlohmann::json::array();
        for (const auto &row : run.json[rows])
            if (row.value("settlementInclude", false) && !row.value("payToOwner", false))
                body[key].push_back({ { "id", row[id] } });
    };
    included("movements", "movements", "movementId", "movementsForDriver");
    included("charges", "charges", "id", "driverCharges");
    included("fuel-cards", "items", "id", "fuelCardEntities");
    included("express-codes", "items", "id", "moneyCodeEntities");
    included("tolls", "items", "id", "tollEntities");
    approve(dana, 0);
    const Reply posted = send("POST", "settlements?sendImmediately=0", body);
    ASSERT_EQ(posted.status, 200) << posted.body;
    EXPECT_NEAR(amountIn(total.json, "total"), amountIn(posted.json, "total"), 0.001)
        << "run " << total.body << " posted " << posted.body;
}

} // namespace
} // namespace localserver::test
