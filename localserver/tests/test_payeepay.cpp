#include "PdfText.h"
#include "RecordTest.h"
#include "util/Crypto.h"
#include "util/Encoding.h"
#include "util/DateTimeText.h"
#include "util/TimeZone.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <ctime>
#include <map>

namespace localserver::test {
namespace {

// The carrier and staff pay runs of Northwind Freight Lines: the payees of
// the period, what a carrier's and a staff user's preparation holds, the
// marks, the approvals, the staff total and the settlement post. Demo
// records used: Red River Carriers (legs of NW-1017, Invoiced, NW-1025,
// Delivered, and NW-1008, Assigned: loads HF-9012, LSS-5588 and LSS-5544;
// open charges), Prairie Wind Transport (approved; its NW-1021 is Ready To
// Bill, no run's),
// Grace Kim (flat payment 1,200, her uniforms marked paid) and Owen Brooks
// (900).
class PayeePay : public RecordTest
{
protected:
    nlohmann::json prepare(const std::string &path, bool showHidden = false)
    {
        const Reply reply = send("POST", path,
            { { "settlementCompanyId", company() }, { "cutoffDate", "2099-12-31" },
                { "showHidden", showHidden } });
        EXPECT_EQ(reply.status, 200) << reply.body;
        return reply.json;
    }

    // An amount as the statement prints it: two decimals, thousands grouped.
    static std::string money(double amount)
    {
        char cents[32];
        std::snprintf(cents, sizeof cents, "%.2f", std::fabs(amount));
        const std::string plain = cents;
        const std::size_t point = plain.find('.');
        std::string out = amount < -0.005 ? "-" : "";
        for (std::size_t at = 0; at < plain.size(); ++at) {
            if (at > 0 && at < point && (point - at) % 3 == 0)
                out += ',';
            out += plain[at];
        }
        return out;
    }

    static const nlohmann::json *byId(const nlohmann::json &rows, const char *key, std::int64_t id)
    {
        for (const auto &row : rows)
            if (row.value(key, std::int64_t(0)) == id)
                return &row;
        return nullptr;
    }
};

TEST_F(PayeePay, TheCarriersAndStaffOfThePeriod)
{
    const std::string period = "?invoicingCompanyId=" + std::to_string(company()) + "&cutoffDate=2099-12-31";
    const Reply carriers = get("settlements/carrier-list" + period);
    ASSERT_EQ(carriers.status, 200) << carriers.body;
    const auto *redRiver = byId(carriers.json, "id", idOf("carriers", "name", "Red River Carriers"));
    ASSERT_TRUE(redRiver);
    EXPECT_FALSE((*redRiver)["settlementApproved"].get<bool>());
    // Prairie Wind's one load, NW-1021, is Ready To Bill: nothing of the period.
    EXPECT_FALSE(byId(carriers.json, "id", idOf("carriers", "name", "Prairie Wind Transport")));
    EXPECT_FALSE(byId(carriers.json, "id", idOf("carriers", "name", "Old Route Trucking"))); // inactive

    const Reply staff = get("settlements/staff-list" + period);
    ASSERT_EQ(staff.status, 200) << staff.body;
    const auto *grace = byId(staff.json, "id", idOf("users", "name", "Grace Kim"));
    const auto *owen = byId(staff.json, "id", idOf("users", "name", "Owen Brooks"));
    ASSERT_TRUE(grace && owen);
    EXPECT_EQ((*grace)["flatPayment"].get<double>(), 1200);
    EXPECT_EQ((*owen)["flatPayment"].get<double>(), 900);
    EXPECT_EQ(get("settlements/staff-list?cutoffDate=someday").status, 400);
}

TEST_F(PayeePay, ACarriersLegsAndCharges)
{
    const std::int64_t redRiver = idOf("carriers", "name", "Red River Carriers");
    const nlohmann::json legs
        = prepare("settlements/" + std::to_string(redRiver) + "/carrier-prepare-movements");
    double pay = 0;
    std::map<std::int64_t, std::string> loads; // each leg's load number by its order
    for (const auto &leg : legs["movements"]) {
        EXPECT_TRUE(leg["settlementInclude"].get<bool>());
        pay += leg["grossPay"].get<double>();
        loads[leg["orderId"].get<std::int64_t>()] = leg.value("loadNumber", std::string());
    }
    EXPECT_GE(legs["movements"].size(), 1u);
    // A leg is called by its order's load number, as the orders list calls
    // it; only the loads its run pays are offered: the invoiced NW-1017,
    // not the Delivered NW-1025 (the company leaves Delivered out) nor the
    // Assigned NW-1008.
    EXPECT_EQ(loads[idOf("orders", "orderNumber", "NW-1017")], "HF-9012");
    for (const char *order : { "NW-1025", "NW-1008" })
        EXPECT_EQ(loads.count(idOf("orders", "orderNumber", order)), 0u) << order;
    EXPECT_NEAR(legs["total"]["carrier"]["movements"].get<double>(), pay, 1e-6);
    // With "Include Delivered/TONU orders" the Delivered NW-1025 is offered too, NW-1008 still not.
    const Reply saved = send("POST", "preferences/bulk",
        nlohmann::json::array(
            { { { "key", { { "name", "SettlementsIncludeDelivered" }, { "companyId", company() } } },
                { "value", "1" } } }));
    ASSERT_EQ(saved.status, 200) << saved.body;
    std::map<std::int64_t, std::string> delivered;
    const nlohmann::json withDelivered
        = prepare("settlements/" + std::to_string(redRiver) + "/carrier-prepare-movements");
    for (const auto &leg : withDelivered["movements"])
        delivered[leg["orderId"].get<std::int64_t>()] = leg.value("loadNumber", std::string());
    EXPECT_EQ(delivered[idOf("orders", "orderNumber", "NW-1025")], "LSS-5588");
    EXPECT_EQ(delivered.count(idOf("orders", "orderNumber", "NW-1008")), 0u);
    // Its post refuses the Assigned one's leg.
    const std::int64_t nw1008 = idOf("orders", "orderNumber", "NW-1008");
    const nlohmann::json assigned
        = get("orders/" + std::to_string(nw1008) + "/movements/list", { { "fields", "id" } }).json["items"];
    ASSERT_FALSE(assigned.empty());
    const Reply refused = send("POST", "settlements?sendImmediately=0",
        { { "carrierId", redRiver }, { "date", "2026-12-01" }, { "cutoffDate", "2026-11-30" },
            { "invoicingCompanyId", company() }, { "type", "Carrier" },
            { "movementsForCarrier", { { { "id", assigned[0]["id"] } } } } });
    EXPECT_EQ(refused.status, 409) << refused.body;
    const nlohmann::json charges
        = prepare("settlements/" + std::to_string(redRiver) + "/carrier-prepare-charges");
    // The tarp rental its oldest settlement missed, the insurance share, the
    // scale ticket and the balance its latest settlement carried; the
    // settled ones are not listed.
    ASSERT_EQ(charges["charges"].size(), 4u);
    EXPECT_EQ(charges["total"]["carrier"]["deductions"].get<double>(), 150 + 250);
    EXPECT_EQ(charges["total"]["carrier"]["reimbursements"].get<double>(), 85.5 + 65);
}

TEST_F(PayeePay, AStaffUsersChargesAndMarks)
{
    const std::int64_t grace = idOf("users", "name", "Grace Kim");
    const std::string path = "settlements/" + std::to_string(grace) + "/staff-prepare-charges";
    const nlohmann::json prepared = prepare(path);
    EXPECT_FALSE(prepared["recurring"].empty());
    for (const auto &charge : prepared["charges"])
        EXPECT_NE(charge["description"], "Uniforms"); // marked paid
    const nlohmann::json all = prepare(path, true);
    ASSERT_EQ(all["charges"].size(), prepared["charges"].size() + 1);
    std::int64_t uniforms = 0;
    for (const auto &charge : all["charges"])
        if (charge["description"] == "Uniforms") {
            uniforms = charge["id"].get<std::int64_t>();
            EXPECT_EQ(charge["settlementSkipped"].get<int>(), 1);
            EXPECT_FALSE(charge["settlementInclude"].get<bool>());
        }
    ASSERT_NE(uniforms, 0);
    // Unpaid again it counts; then paid once more.
    const double before = prepared["total"]["user"]["deductions"].get<double>();
    const std::string id = std::to_string(uniforms);
    ASSERT_EQ(send("POST", "settlements/mark-paid",
                  { { "paid", false }, { "ids", { id } }, { "type", "UserCharge" } })
                  .status,
        200);
    EXPECT_EQ(prepare(path)["total"]["user"]["deductions"].get<double>(), before + 60);
    ASSERT_EQ(send("POST", "settlements/mark-paid",
                  { { "paid", true }, { "ids", { id } }, { "type", "UserCharge" } })
                  .status,
        200);
    EXPECT_EQ(prepare(path)["total"]["user"]["deductions"].get<double>(), before);
    // The staff total: the flat payment, or the amount entered by hand.
    const nlohmann::json user = prepare(path)["total"]["user"];
    const double charges = user["reimbursements"].get<double>() + user["earnings"].get<double>()
        - user["deductions"].get<double>();
    const Reply total = send("POST", "settlements/totals",
        { { "type", 2 }, { "cutoffDate", "2099-12-31" }, { "ids", { std::to_string(grace) } },
            { "manualPaychecks", nlohmann::json::array({ { { "id", grace }, { "value", 1000 } } }) } });
    ASSERT_EQ(total.status, 200) << total.body;
    EXPECT_NEAR(total.json["total"].get<double>(), 1000 + charges, 0.005);
}

TEST_F(PayeePay, ApprovalsAndThePostOfAStaffSettlement)
{
    const std::int64_t owen = idOf("users", "name", "Owen Brooks");
    ASSERT_EQ(
        send("POST", "settlements/approve", { { "ids", { std::to_string(owen) } }, { "settlementType", 2 } })
            .status,
        200);
    EXPECT_TRUE(get("users/" + std::to_string(owen)).json["settlementApproved"].get<bool>());
    const std::int64_t grace = idOf("users", "name", "Grace Kim");
    // Another user's charge is refused, and nothing is stored.
    const nlohmann::json charges = prepare("settlements/" + std::to_string(grace) + "/staff-prepare-charges");
    ASSERT_FALSE(charges["charges"].empty());
    const std::int64_t graceCharge = charges["charges"][0]["id"].get<std::int64_t>();
    nlohmann::json body { { "userId", owen }, { "date", "2026-12-01" }, { "cutoffDate", "2026-11-30" },
        { "paycheck", 900 }, { "total", 900 }, { "invoicingCompanyId", company() }, { "type", "Staff" },
        { "userCharges", nlohmann::json::array({ { { "id", graceCharge } } }) } };
    EXPECT_EQ(send("POST", "settlements?sendImmediately=0", body).status, 409);
    body.erase("userCharges");
    const Reply posted = send("POST", "settlements?sendImmediately=0", body);
    ASSERT_EQ(posted.status, 200) << posted.body;
    EXPECT_EQ(posted.json["UserID"].get<std::int64_t>(), owen);
    EXPECT_FALSE(get("users/" + std::to_string(owen)).json["settlementApproved"].get<bool>());
}

// A carrier's or a staff user's negative total waits for the payee's next
// settlement as a deduction, as a driver's does. Demo records used:
// Prairie Wind Transport and Owen Brooks.
TEST_F(PayeePay, ANegativeTotalIsCarriedToTheNextRun)
{
    const std::int64_t prairie = idOf("carriers", "name", "Prairie Wind Transport");
    const std::int64_t owen = idOf("users", "name", "Owen Brooks");
    ASSERT_TRUE(prairie && owen);
    struct Case
    {
        const char *payee;
        nlohmann::json fields;
        const char *link;
        std::string charges;
        nlohmann::json charge; // the deduction the settlement pays, and under which key the post lists it
        const char *listed;
    };
    const Case cases[] = {
        { "Carrier", { { "carrierId", prairie } }, "negativeCarrierChargeId", "carrier-charges/",
            { { "carrierId", prairie } }, "carrierCharges" },
        { "Staff", { { "userId", owen } }, "negativeUserChargeId",
            "users/" + std::to_string(owen) + "/charges/", nlohmann::json::object(), "userCharges" },
    };
    for (const Case &c : cases) {
        // The total is the service's: nothing paid less a deduction of 75.50.
        nlohmann::json deduction = c.charge;
        deduction.update({ { "type", "Deduction" }, { "rate", 75.5 }, { "date", "2026-11-30" } });
        const std::string chargesPath = c.charges.substr(0, c.charges.size() - 1);
        const Reply owed = send("POST", chargesPath, deduction);
        ASSERT_EQ(owed.status, 201) << c.payee << ": " << owed.body;
        nlohmann::json body { { "date", "2026-12-01" }, { "cutoffDate", "2026-11-30" }, { "paycheck", 0 },
            { "driverChargesDeductions", 0 }, { "total", 99 }, { "invoicingCompanyId", company() },
            { "type", c.payee }, { c.listed, { { { "id", owed.json["id"] } } } } };
        body.update(c.fields);
        const Reply posted = send("POST", "settlements?sendImmediately=0", body);
        ASSERT_EQ(posted.status, 200) << c.payee << ": " << posted.body;
        const std::int64_t charge = posted.json.value(c.link, std::int64_t(0));
        ASSERT_NE(charge, 0) << c.payee << ": " << posted.body;
        const Reply read = get(c.charges + std::to_string(charge));
        ASSERT_EQ(read.status, 200) << c.payee << ": " << read.body;
        EXPECT_EQ(read.json["type"], "Deduction") << c.payee;
        EXPECT_DOUBLE_EQ(read.json["rate"].get<double>(), 75.5) << c.payee;
        EXPECT_EQ(read.json["negativeSettlementId"], posted.json["id"]) << c.payee;
        EXPECT_EQ(read.json["date"].get<std::string>().substr(0, 10), "2026-12-01") << c.payee;
    }
}

// The preview of a carrier's and of a staff user's pay run, and the
// statement mailed when it is posted, name the payee and list every checked
// item by table with its totals, money as money. Demo records used: Red
// River Carriers (legs of NW-1017 and NW-1025, the insurance share and the
// scale ticket) and Grace Kim (flat payment 1,200, paid through her vendor).
TEST_F(PayeePay, StatementsListWhatTheyPay)
{
    const std::int64_t redRiver = idOf("carriers", "name", "Red River Carriers");
    const std::int64_t grace = idOf("users", "name", "Grace Kim");
    ASSERT_TRUE(redRiver && grace);
    struct Case
    {
        const char *payee;
        const char *type;
        const char *idField;
        std::int64_t id;
        const char *name;
        const char *mailedTo;
    };
    const Case cases[] = {
        // Red River is paid to its vendor, as its settlements before were.
        { "Carrier", "2", "carrierId", redRiver, "Red River Carriers", "billing@redriver.example.com" },
        { "Staff", "3", "userId", grace, "Grace Kim", "payroll@kimpayroll.example.com" },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.payee);
        const std::string id = std::to_string(c.id);
        const bool carrier = std::string(c.payee) == "Carrier";
        nlohmann::json legs = nlohmann::json::array(), charged = nlohmann::json::array();
        std::vector<std::string> expected { c.name };
        double paycheck = carrier ? 0 : 1200, deductions = 0, credits = 0;
        if (carrier) {
            const nlohmann::json prepared = prepare("settlements/" + id + "/carrier-prepare-movements");
            for (const auto &leg : prepared["movements"]) {
                legs.push_back({ { "id", leg["movementId"] } });
                paycheck += leg["grossPay"].get<double>();
                expected.push_back(leg["loadNumber"].get<std::string>());
                expected.push_back(money(leg["grossPay"].get<double>()));
            }
            ASSERT_GE(legs.size(), 1u);
            expected.push_back("Movements (" + std::to_string(legs.size()) + ")");
        }
        const nlohmann::json charges = prepare(
            "settlements/" + id + (carrier ? "/carrier-prepare-charges" : "/staff-prepare-charges"));
        for (const auto &charge : charges["charges"])
            if (charge["settlementInclude"].get<bool>()) {
                charged.push_back({ { "id", charge["id"] } });
                (charge["type"] == "Deduction" ? deductions : credits) += charge["rate"].get<double>();
                expected.push_back(charge["description"].get<std::string>());
                expected.push_back(money(charge["rate"].get<double>()));
            }
        ASSERT_FALSE(charged.empty());
        expected.push_back("Charges (" + std::to_string(charged.size()) + ")");
        const double total = std::round((paycheck + credits - deductions) * 100) / 100;
        expected.push_back(money(paycheck));
        expected.push_back(money(total));
        const auto expectListed = [&](const std::string &pdf, const char *what) {
            const std::string text = pdfText(pdf);
            for (const std::string &phrase : expected)
                EXPECT_NE(text.find(phrase), std::string::npos) << what << " lacks " << phrase << ":\n"
                                                                << text;
        };

        const Reply preview = send("POST", std::string("settlements/preview?type=") + c.type,
            { { c.idField, c.id }, { "invoicingCompanyId", company() }, { "cutoffDate", "2099-12-31" },
                { "settlementDate", "2026-12-01" } });
        ASSERT_EQ(preview.status, 200) << preview.body;
        expectListed(preview.body, "the preview");
        if (!carrier) { // through the vendor of her record
            EXPECT_NE(pdfText(preview.body).find("Pay to: Kim Payroll Services"), std::string::npos);
        }

        nlohmann::json body { { c.idField, c.id }, { "date", "2026-12-01" }, { "cutoffDate", "2099-12-31" },
            { "paycheck", paycheck }, { "total", total }, { "driverChargesDeductions", deductions },
            { "driverChargesReimbursements", credits }, { "invoicingCompanyId", company() },
            { "type", c.payee } };
        if (carrier) {
            body["movementsForCarrier"] = legs;
            body["carrierCharges"] = charged;
        } else {
            body["userCharges"] = charged;
        }
        const Reply posted = send("POST", "settlements?sendImmediately=1", body);
        ASSERT_EQ(posted.status, 200) << posted.body;
        const Reply file
            = get("settlements/" + std::to_string(posted.json["id"].get<std::int64_t>()) + "/file");
        ASSERT_EQ(file.status, 200) << file.body;
        expectListed(file.body, "the stored statement");
        // The mail carries that same statement.
        const nlohmann::json mails = client().get("/test/sinks/email").json["items"];
        ASSERT_FALSE(mails.empty());
        const nlohmann::json &mail = mails.back();
        EXPECT_EQ(mail["to"], nlohmann::json::array({ c.mailedTo }));
        ASSERT_EQ(mail["files"].size(), 1u) << mail.dump();
        EXPECT_EQ(mail["files"][0]["sha256"], encoding::hex(crypto::sha256(file.body))) << mail.dump();
    }
}

// A statement posted with "send immediately" goes where the settlement's
// e-mail dialog would send it: a staff user's personal address, or, without
// one, the login one. With no address at all nothing is mailed, the
// settlement stays unsent and the answer names the payee. Demo records used:
// Cora Coordinator (a system user with a personal e-mail), Theo Trial (a
// system user whose personal e-mail the test clears), Owen Brooks and
// Prairie Wind Transport (no address).
TEST_F(PayeePay, PostedStatementsGoWhereTheirDialogSends)
{
    struct Case
    {
        const char *path;
        const char *idField;
        const char *name;
        const char *mailedTo; // empty: no address is known
        bool withoutPersonalEmail = false;
    };
    const Case cases[] = {
        { "users", "userId", "Cora Coordinator", "cora.coordinator@example.com" },
        { "users", "userId", "Theo Trial", "trial@northwind.example.com", true },
        { "users", "userId", "Owen Brooks", "" },
        { "carriers", "carrierId", "Prairie Wind Transport", "" },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const std::int64_t payee = idOf(c.path, "name", c.name);
        ASSERT_NE(payee, 0);
        if (c.withoutPersonalEmail) {
            const Reply cleared = send("PUT", "users/" + std::to_string(payee), { { "personalEmail", "" } });
            ASSERT_EQ(cleared.status, 200) << cleared.body;
        }
        const std::size_t mailed = client().get("/test/sinks/email").json["items"].size();
        const bool carrier = std::string(c.path) == "carriers";
        const Reply posted = send("POST", "settlements?sendImmediately=1",
            { { c.idField, payee }, { "date", "2026-12-01" }, { "cutoffDate", "2026-11-30" },
                { "paycheck", 100 }, { "total", 100 }, { "invoicingCompanyId", company() },
                { "type", carrier ? "Carrier" : "Staff" } });
        ASSERT_EQ(posted.status, 200) << posted.body;
        const std::string id = std::to_string(posted.json["id"].get<std::int64_t>());
        const nlohmann::json mails = client().get("/test/sinks/email").json["items"];
        const nlohmann::json stored = get("settlements/" + id).json;
        if (*c.mailedTo) {
            ASSERT_EQ(mails.size(), mailed + 1);
            EXPECT_EQ(mails.back()["to"], nlohmann::json::array({ c.mailedTo }));
            EXPECT_EQ(get("settlements/" + id + "/email").json["email"], c.mailedTo);
            EXPECT_TRUE(stored["emailSentDate"].is_string()) << stored.dump();
            EXPECT_FALSE(posted.json.contains("notMailed")) << posted.body;
        } else {
            EXPECT_EQ(mails.size(), mailed) << mails.back().dump();
            EXPECT_FALSE(stored["emailSentDate"].is_string()) << stored.dump();
            EXPECT_EQ(posted.json.value("notMailed", std::string()),
                "Settlement " + id + " was not mailed: no e-mail address is known for " + c.name + ".");
        }
    }
}

// A staff period is paid once: after the run posted it, the user leaves the
// period's staff list and a second post of the period is refused, whatever
// it holds; a later period is paid as usual. Demo records used: Owen Brooks
// (flat payment 900, no settlement before).
TEST_F(PayeePay, AStaffPeriodIsPaidOnce)
{
    const std::int64_t owen = idOf("users", "name", "Owen Brooks");
    ASSERT_NE(owen, 0);
    const auto listed = [&](const std::string &cutoff) {
        const Reply staff = get("settlements/staff-list?invoicingCompanyId=" + std::to_string(company())
            + "&cutoffDate=" + cutoff);
        EXPECT_EQ(staff.status, 200) << staff.body;
        return byId(staff.json, "id", owen) != nullptr;
    };
    ASSERT_TRUE(listed("2026-12-30"));
    const auto post = [&](const std::string &cutoff, double paycheck) {
        return send("POST", "settlements?sendImmediately=0",
            { { "userId", owen }, { "date", cutoff }, { "cutoffDate", cutoff }, { "paycheck", paycheck },
                { "total", paycheck }, { "invoicingCompanyId", company() }, { "type", "Staff" } });
    };
    const Reply first = post("2026-12-30", 900);
    ASSERT_EQ(first.status, 200) << first.body;
    const std::string id = std::to_string(first.json["id"].get<std::int64_t>());
    EXPECT_FALSE(listed("2026-12-30"));
    EXPECT_FALSE(listed("2026-12-15"));
    EXPECT_TRUE(listed("2027-01-06"));
    const auto count = [&] {
        return get("settlements/list", { { "fields", "id" }, { "limit", "0" } }).json["items"].size();
    };
    const std::size_t stored = count();
    struct Again
    {
        const char *cutoff;
        double paycheck;
    };
    for (const Again &again :
        { Again { "2026-12-30", 900 }, Again { "2026-12-23", 1 }, Again { "2026-12-30", 0 } }) {
        SCOPED_TRACE(again.cutoff);
        const Reply second = post(again.cutoff, again.paycheck);
        EXPECT_EQ(second.status, 409) << second.body;
        EXPECT_EQ(second.json.value("message", std::string()),
            "Owen Brooks is paid up to 12/30/2026 by settlement " + id + ".");
    }
    EXPECT_EQ(count(), stored);
    EXPECT_EQ(send("POST", "settlements?sendImmediately=0",
                  { { "userId", owen }, { "paycheck", 900 }, { "total", 900 }, { "type", "Staff" } })
                  .status,
        400);
    EXPECT_EQ(post("2027-01-06", 900).status, 200);
}

// A staff user's recurring charges come due in the preparation, each date
// once however often the user is prepared: a weekly "Yard parking" of $25
// on Mondays for every Monday since the start of the user's last settled
// period (its settlement took none), and a monthly charge that ended before
// that period books nothing. The user and charges are seeded here.
TEST_F(PayeePay, RecurringStaffChargesComeDueInThePreparation)
{
    const std::string today = client().day();
    const std::int64_t days
        = datetime::daysFromCivil(std::stoi(today.substr(0, 4)), unsigned(std::stoi(today.substr(5, 2))),
            unsigned(std::stoi(today.substr(8, 2))));
    const auto day = [&](int offset) { return datetime::civilFromDays(days + offset); };
    const Reply made = send("POST", "users", { { "name", "Recurring Staff" }, { "flatPayment", 500 } });
    ASSERT_EQ(made.status, 201) << made.body;
    const std::int64_t user = made.json["id"].get<std::int64_t>();
    const std::string charges = "users/" + std::to_string(user) + "/recurring-charges";
    ASSERT_EQ(send("POST", charges,
                  { { "type", "Deduction" }, { "dateFrom", day(-60) }, { "rate", 25 }, { "recurring", "Weekly" },
                      { "deductionDay", "Monday" }, { "description", "Yard parking" } })
                  .status,
        201);
    ASSERT_EQ(send("POST", charges,
                  { { "type", "Deduction" }, { "dateFrom", day(-90) }, { "dateTo", day(-30) }, { "rate", 120 },
                      { "recurring", "Monthly" }, { "deductionDay", "Monday" }, { "description", "Company phone" } })
                  .status,
        201);
    for (const int cutoff : { -16, -2 })
        ASSERT_EQ(send("POST", "settlements?sendImmediately=0",
                      { { "userId", user }, { "date", day(cutoff) }, { "cutoffDate", day(cutoff) }, { "paycheck", 500 },
                          { "total", 500 }, { "invoicingCompanyId", company() }, { "type", "Staff" } })
                      .status,
            200);
    // The Mondays after the period before the last one (1970-01-01 was a Thursday).
    std::vector<std::string> mondays;
    for (int offset = -15; offset <= 0; ++offset)
        if ((days + offset + 3) % 7 == 0)
            mondays.push_back(day(offset));
    const std::string path = "settlements/" + std::to_string(user) + "/staff-prepare-charges";
    for (int pass = 0; pass < 2; ++pass) {
        SCOPED_TRACE(pass);
        const Reply reply = send("POST", path,
            { { "settlementCompanyId", company() }, { "cutoffDate", today }, { "showHidden", false } });
        ASSERT_EQ(reply.status, 200) << reply.body;
        std::vector<std::string> dates;
        for (const auto &charge : reply.json["charges"]) {
            ASSERT_EQ(charge.value("description", std::string()), "Yard parking") << charge.dump();
            EXPECT_EQ(charge["type"], "Deduction");
            EXPECT_DOUBLE_EQ(charge["rate"].get<double>(), 25);
            EXPECT_TRUE(charge["settlementInclude"].get<bool>());
            dates.push_back(charge["date"].get<std::string>().substr(0, 10));
        }
        std::sort(dates.begin(), dates.end());
        EXPECT_EQ(dates, mondays);
        EXPECT_DOUBLE_EQ(reply.json["total"]["user"].value("deductions", 0.0), 25.0 * double(mondays.size()));
    }
}

} // namespace
} // namespace localserver::test
