// The post of a pay run takes exactly what its run offers, by the rule a
// stored settlement's attach reads: each request of the table posts one
// item the run does not offer (for that payee, side, cutoff and company) and
// is refused with the attach's sentence, storing nothing; the same body
// without the item posts. Beside it: the run lists each driver's item on the
// side a stored settlement of that side takes, lists only its company's
// charges, gives a leg its rate by one rule, and the approvals and marks
// act only on ids of the company and kind.
#include "RecordTest.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace localserver::test {
namespace {

class SettlementPostOffer : public RecordTest
{
protected:
    nlohmann::json run(const std::string &payee, std::int64_t id, const std::string &what,
        std::int64_t companyId, const std::string &cutoff = "2099-12-31")
    {
        const Reply reply = send("POST", "settlements/" + std::to_string(id) + "/" + payee + "-prepare-" + what,
            { { "settlementCompanyId", companyId }, { "cutoffDate", cutoff }, { "showHidden", false },
                { "flatPaymentRate", -1 }, { "flatPaymentUnits", -1 } });
        EXPECT_EQ(reply.status, 200) << reply.body;
        return reply.json;
    }

    std::size_t settlementCount()
    {
        return get("settlements/list", { { "fields", "id" }, { "limit", "100000" } }).json["items"].size();
    }
};

// One post of the table: the payee, the list of the body (or of its
// "pairedSettlement") that names the item, and the item's road kind.
struct PostCase
{
    const char *name;
    const char *payee; // "Lopez" (Maria), "Khan" (Aisha, paid to Khan Trucking), "Red River Carriers", "Grace Kim"
    const char *list;
    bool paired;      // the item goes in the owner's settlement
    const char *kind; // the sentence's kind
    const char *why;  // a word of the refusal
    const char *cutoff = "2099-12-31";
};

const PostCase postCases[] = {
    { "VoidExpressCode", "Lopez", "moneyCodeEntities", false, "money-codes", "void" },
    { "TollAfterTheCutoff", "Lopez", "tollEntities", false, "tolls", "cutoff", "2026-12-01" },
    { "ChargeOfAnotherCompanysAccount", "Lopez", "driverCharges", false, "charges", "another invoicing company" },
    { "LegOfAnotherCompanysOrder", "Lopez", "movementsForDriver", false, "movements", "another invoicing company" },
    { "OwnersChargeInTheDriversList", "Khan", "driverCharges", false, "charges", "the owner's" },
    { "OwnersFuelRowInTheDriversList", "Khan", "fuelCardEntities", false, "fuel-card-transactions", "the owner's" },
    { "DriversCodeInTheOwnersList", "Khan", "moneyCodeEntities", true, "money-codes", "the driver's" },
    { "DriversChargeInTheOwnersList", "Khan", "driverCharges", true, "charges", "the driver's" },
    { "CarrierChargeOfAnotherCompany", "Red River Carriers", "carrierCharges", false, "charges", "another invoicing company" },
    { "CarrierLegAfterTheCutoff", "Red River Carriers", "movementsForCarrier", false, "movements", "cutoff",
        "2026-12-01" },
    { "StaffChargeOfAnotherCompany", "Grace Kim", "userCharges", false, "charges", "another invoicing company" },
};

void PrintTo(const PostCase &c, std::ostream *out)
{
    *out << c.name;
}

class PostOffer : public SettlementPostOffer, public ::testing::WithParamInterface<PostCase>
{ };

TEST_P(PostOffer, ThePostTakesOnlyWhatTheRunOffers)
{
    const PostCase &c = GetParam();
    const std::string payee = c.payee;
    const bool carrier = payee == "Red River Carriers";
    const bool staff = payee == "Grace Kim";
    const std::int64_t northwind = company();
    const std::int64_t dedicated = company("NW Dedicated");
    const std::string cutoff = c.cutoff;
    const std::int64_t who = carrier ? idOf("carriers", "name", payee)
        : staff                      ? idOf("users", "name", payee)
                                     : idOf("drivers", "lastName", payee);
    ASSERT_NE(who, 0);

    // The item, as the issue found it or seeded as the service stores it.
    std::int64_t item = 0;
    std::string read; // where the item's settlement link is read
    const char *link = "settlementId";
    const std::string name = c.name;
    if (name == "VoidExpressCode") {
        item = storeAsService("express-codes",
            { { { "driverId", who }, { "originalAmount", 50 }, { "amountUsed", 2.5 }, { "issuedDate", "2026-11-20" },
                { "refNumber", "POST-VOID" }, { "void", true } } })[0];
        read = "express-codes";
    } else if (name == "TollAfterTheCutoff") {
        item = storeAsService("tolls",
            { { { "driverId", who }, { "amount", 50 }, { "transactionDate", "2026-12-30T10:00:00Z" } } })[0];
        read = "tolls";
    } else if (name == "ChargeOfAnotherCompanysAccount") {
        // Maria's detention on NW Dedicated's NW-1010, booked to its driver pay.
        const std::string charges = "drivers/" + std::to_string(who) + "/charges";
        const Reply listed = get(charges + "/list", { { "fields", "id,description,accountId" }, { "limit", "1000" } });
        const std::int64_t account = idOf("accounts", "name", "Dedicated driver pay");
        for (const auto &row : listed.json["items"])
            if (row.value("description", "") == "Detention" && row.value("accountId", nlohmann::json()) == account)
                item = row["id"];
        read = charges;
        link = "settlementID";
    } else if (name == "LegOfAnotherCompanysOrder") {
        const std::int64_t order = storeAsService("orders",
            { { { "orderNumber", "POST-DEDICATED" }, { "status", "Invoiced" }, { "rate", 900 },
                { "invoicingCompanyId", dedicated } } })[0];
        read = "orders/" + std::to_string(order) + "/movements";
        item = storeAsService(read,
            { { { "status", "Loaded" }, { "driverId", who }, { "distance", 100 }, { "payUnit", 250 },
                { "dateFrom", "2026-11-01T08:00:00Z" }, { "dateTo", "2026-11-02T12:00:00Z" } } })[0];
        link = "driverSettlementId";
    } else if (name == "OwnersChargeInTheDriversList" || name == "DriversChargeInTheOwnersList") {
        read = "drivers/" + std::to_string(who) + "/charges";
        item = storeAsService(read,
            { { { "type", "Deduction" }, { "rate", 120 }, { "date", "2026-11-20" }, { "companyId", northwind },
                { "ownerCharge", name == "OwnersChargeInTheDriversList" } } })[0];
        link = "settlementID";
    } else if (name == "OwnersFuelRowInTheDriversList") {
        item = storeAsService("fuel-card-transactions",
            { { { "driverId", who }, { "amount", 80 }, { "total", 80 }, { "transactionDate", "2026-11-20T10:00:00Z" },
                { "payToOwner", true } } })[0];
        read = "fuel-card-transactions";
    } else if (name == "DriversCodeInTheOwnersList") {
        item = storeAsService("express-codes",
            { { { "driverId", who }, { "originalAmount", 40 }, { "amountUsed", 9 }, { "issuedDate", "2026-11-20" },
                { "refNumber", "POST-DRIVERS" } } })[0];
        read = "express-codes";
    } else if (name == "CarrierChargeOfAnotherCompany") {
        item = seed("carrier-charges",
            { { { "carrierId", who }, { "type", "Deduction" }, { "rate", 40 }, { "date", "2026-11-19" },
                { "companyId", dedicated } } })[0];
        read = "carrier-charges";
    } else if (name == "CarrierLegAfterTheCutoff") {
        const std::int64_t order = storeAsService("orders",
            { { { "orderNumber", "POST-CARRIER" }, { "status", "Invoiced" }, { "rate", 900 },
                { "invoicingCompanyId", northwind } } })[0];
        read = "orders/" + std::to_string(order) + "/movements";
        item = storeAsService(read,
            { { { "status", "Loaded" }, { "carrierId", who }, { "distance", 100 }, { "payUnit", 250 },
                { "dateFrom", "2026-12-20T08:00:00Z" }, { "dateTo", "2026-12-21T12:00:00Z" } } })[0];
        link = "carrierSettlementId";
    } else if (name == "StaffChargeOfAnotherCompany") {
        read = "users/" + std::to_string(who) + "/charges";
        item = storeAsService(read,
            { { { "type", "Deduction" }, { "rate", 30 }, { "date", "2026-11-20" }, { "companyId", dedicated },
                { "description", "Parking" } } })[0];
        link = "settlementID";
    }
    ASSERT_NE(item, 0) << c.name;

    nlohmann::json body = { { "date", cutoff }, { "cutoffDate", cutoff }, { "invoicingCompanyId", northwind } };
    if (carrier) {
        ASSERT_EQ(send("POST", "settlements/approve", { { "ids", { who } }, { "settlementType", 1 } }).status, 200);
        body.update({ { "carrierId", who }, { "type", "Carrier" } });
    } else if (staff) {
        ASSERT_EQ(send("POST", "settlements/approve", { { "ids", { who } }, { "settlementType", 2 } }).status, 200);
        body.update({ { "userId", who }, { "type", "Staff" }, { "paycheck", 100 }, { "total", 100 } });
    } else {
        ASSERT_EQ(send("POST", "settlements/approve", { { "ids", { who } }, { "settlementType", 0 } }).status, 200);
        body.update({ { "driverId", who }, { "type", "Driver" }, { "vendorId", 0 } });
        if (payee == "Khan")
            body["pairedSettlement"] = { { "date", cutoff }, { "cutoffDate", cutoff },
                { "invoicingCompanyId", northwind }, { "type", "Owner" } };
    }
    nlohmann::json withItem = body;
    (c.paired ? withItem["pairedSettlement"] : withItem)[c.list] = { { { "id", item } } };

    const std::size_t before = settlementCount();
    const Reply refused = send("POST", "settlements?sendImmediately=0", withItem);
    EXPECT_EQ(refused.status, 409) << refused.body;
    const std::string sentence = std::string("The ") + c.kind + " record " + std::to_string(item) + " is ";
    EXPECT_EQ(refused.message().rfind(sentence, 0), 0u) << refused.message();
    EXPECT_NE(refused.message().find(c.why), std::string::npos) << refused.message();
    // Nothing is stored: no settlement, the item unsettled.
    EXPECT_EQ(settlementCount(), before);
    const Reply after = get(read + "/" + std::to_string(item));
    ASSERT_EQ(after.status, 200) << after.body;
    EXPECT_TRUE(after.json.value(link, nlohmann::json()).is_null()) << after.body;

    // The same post without the item is taken.
    const Reply posted = send("POST", "settlements?sendImmediately=0", body);
    EXPECT_EQ(posted.status, 200) << posted.body;
}

INSTANTIATE_TEST_SUITE_P(Requests, PostOffer, ::testing::ValuesIn(postCases),
    [](const ::testing::TestParamInfo<PostCase> &info) { return std::string(info.param.name); });

// Aisha Khan is paid to Khan Trucking, her fuel cards and tolls deducted
// from the owner: her run lists each of her items on one side, and a stored
// settlement of that side takes it, one of the other side refuses it (her
// Elgin toll is the owner's by her deduction, the Gary toll by its "Owner
// Charge" mark as well; her codes without it are hers).
TEST_F(SettlementPostOffer, TheRunsSideIsTheStoredSettlementsSide)
{
    const std::int64_t aisha = idOf("drivers", "lastName", "Khan");
    const std::int64_t northwind = company();
    nlohmann::json s = { { "date", "2099-12-31" }, { "cutoffDate", "2099-12-31" },
        { "invoicingCompanyId", northwind }, { "driverId", aisha } };
    nlohmann::json driverSide = s, ownerSide = s;
    driverSide["type"] = "Driver";
    ownerSide["type"] = "Owner";
    const std::vector<std::int64_t> stored = storeAsService("settlements", { driverSide, ownerSide });
    const struct
    {
        const char *run, *road, *rows, *side;
    } lists[] = { { "tolls", "tolls", "items", "payToOwner" },
        { "fuel-cards", "fuel-card-transactions", "items", "payToOwner" },
        { "express-codes", "money-codes", "items", "payToOwner" }, { "charges", "charges", "charges", "isOwnerCharge" } };
    int owners = 0, drivers = 0;
    for (const auto &list : lists) {
        const nlohmann::json rows = run("driver", aisha, list.run, northwind)[list.rows];
        for (const auto &row : rows) {
            const bool owner = row.value(list.side, false);
            (owner ? owners : drivers) += 1;
            const std::string item = std::string(list.road) + "/" + row["id"].dump();
            const std::string mine = "settlements/" + std::to_string(stored[owner ? 1 : 0]) + "/" + item;
            const std::string theirs = "settlements/" + std::to_string(stored[owner ? 0 : 1]) + "/" + item;
            const Reply refused = send("POST", theirs);
            EXPECT_EQ(refused.status, 409) << theirs << ": " << refused.body;
            const Reply added = send("POST", mine);
            EXPECT_EQ(added.status, 200) << mine << ": " << added.body;
            EXPECT_EQ(send("DELETE", mine).status, 200) << mine;
        }
    }
    EXPECT_GT(owners, 0);
    EXPECT_GT(drivers, 0);
}

// The run offers only charges of its company (a charge's company is its
// expense account's): Maria's detention on NW Dedicated's load is offered by
// NW Dedicated's run, not by Northwind Freight Lines'; so with a carrier's
// and a staff user's charges.
TEST_F(SettlementPostOffer, TheRunOffersOnlyItsCompanysCharges)
{
    const std::int64_t northwind = company();
    const std::int64_t dedicated = company("NW Dedicated");
    const std::int64_t maria = idOf("drivers", "lastName", "Lopez");
    const std::int64_t account = idOf("accounts", "name", "Dedicated driver pay");
    const auto offered = [&](const nlohmann::json &rows, std::int64_t id) {
        for (const auto &row : rows)
            if (row["id"] == id)
                return true;
        return false;
    };
    std::int64_t detention = 0;
    const Reply charges = get("drivers/" + std::to_string(maria) + "/charges/list",
        { { "fields", "id,description,accountId" }, { "limit", "1000" } });
    for (const auto &row : charges.json["items"])
        if (row.value("description", "") == "Detention" && row.value("accountId", nlohmann::json()) == account)
            detention = row["id"];
    ASSERT_NE(detention, 0);
    EXPECT_FALSE(offered(run("driver", maria, "charges", northwind)["charges"], detention));
    EXPECT_TRUE(offered(run("driver", maria, "charges", dedicated)["charges"], detention));

    const std::int64_t redRiver = idOf("carriers", "name", "Red River Carriers");
    const std::int64_t carrierCharge = seed("carrier-charges",
        { { { "carrierId", redRiver }, { "type", "Deduction" }, { "rate", 40 }, { "date", "2026-11-19" },
            { "accountId", accountOf(dedicated) } } })[0];
    EXPECT_FALSE(offered(run("carrier", redRiver, "charges", northwind)["charges"], carrierCharge));
    EXPECT_TRUE(offered(run("carrier", redRiver, "charges", dedicated)["charges"], carrierCharge));

    const std::int64_t grace = idOf("users", "name", "Grace Kim");
    const std::int64_t userCharge = storeAsService("users/" + std::to_string(grace) + "/charges",
        { { { "type", "Deduction" }, { "rate", 30 }, { "date", "2026-11-20" }, { "companyId", dedicated },
            { "description", "Parking" } } })[0];
    EXPECT_FALSE(offered(run("staff", grace, "charges", northwind)["charges"], userCharge));
    EXPECT_TRUE(offered(run("staff", grace, "charges", dedicated)["charges"], userCharge));
}

// A leg's rate is its order's when it moves the load, none when it runs
// empty: in the run, in a posted settlement's rows, and in the row of a leg
// removed and added back.
TEST_F(SettlementPostOffer, ALegsRateIsItsOrdersWhenLoadedAndNoneWhenEmpty)
{
    const std::int64_t northwind = company();
    const std::int64_t driver = storeAsService("drivers",
        { { { "firstName", "Rate" }, { "lastName", "Legs" }, { "payMethod", "Miles" }, { "payValue", 0.5 } } })[0];
    const std::int64_t order = storeAsService("orders",
        { { { "orderNumber", "RATE-LEGS" }, { "status", "Invoiced" }, { "rate", 2650 },
            { "invoicingCompanyId", northwind } } })[0];
    const std::vector<std::int64_t> legs = storeAsService("orders/" + std::to_string(order) + "/movements",
        { { { "status", "Loaded" }, { "driverId", driver }, { "distance", 900 }, { "payUnit", 450 },
              { "dateTo", "2026-11-20T12:00:00Z" } },
            { { "status", "Empty" }, { "driverId", driver }, { "distance", 100 }, { "payUnit", 50 },
                { "dateTo", "2026-11-21T12:00:00Z" } } });
    const auto rates = [&](const nlohmann::json &rows, const char *id) {
        std::map<std::int64_t, double> out;
        for (const auto &row : rows) {
            const nlohmann::json &rate = row.value("rate", nlohmann::json());
            out[std::int64_t(row.value(id, 0.0))] = rate.is_number() ? rate.get<double>() : -1.0;
        }
        return out;
    };
    const std::map<std::int64_t, double> expected { { legs[0], 2650.0 }, { legs[1], 0.0 } };
    EXPECT_EQ(rates(run("driver", driver, "movements", northwind, "2026-11-30")["movements"], "movementId"),
        expected);

    ASSERT_EQ(send("POST", "settlements/approve", { { "ids", { driver } }, { "settlementType", 0 } }).status, 200);
    const Reply posted = send("POST", "settlements?sendImmediately=0",
        { { "driverId", driver }, { "date", "2026-12-01" }, { "cutoffDate", "2026-11-30" },
            { "invoicingCompanyId", northwind }, { "vendorId", 0 }, { "type", "Driver" },
            { "movementsForDriver", { { { "id", legs[0] } }, { { "id", legs[1] } } } } });
    ASSERT_EQ(posted.status, 200) << posted.body;
    const std::string settlement = "settlements/" + std::to_string(posted.json["id"].get<std::int64_t>());
    const auto rows = [&] {
        const Reply listed = get(settlement + "/orders", { { "payToOwnerValue", "0" } });
        EXPECT_EQ(listed.status, 200) << listed.body;
        return rates(listed.json, "id");
    };
    EXPECT_EQ(rows(), expected);
    for (const std::int64_t leg : legs) {
        const std::string path = settlement + "/movements/" + std::to_string(leg);
        ASSERT_EQ(send("DELETE", path).status, 200) << path;
        ASSERT_EQ(send("POST", path).status, 200) << path;
    }
    EXPECT_EQ(rows(), expected);
}

// Approving, unapproving and marking act only on ids of the company and of
// the kind named: another company's carrier, staff user, charge or leg, or a
// leg that is no carrier's, is refused with 400 naming it, and nothing of
// the body is done.
struct ForeignIdCase
{
    const char *name;
    const char *path;
    nlohmann::json body; // "ids" filled with the foreign id
    const char *kind;    // of Blue Canyon's record: a payee kind or "carrier-charges"
};

void PrintTo(const ForeignIdCase &c, std::ostream *out)
{
    *out << c.name;
}

class ForeignIds : public SettlementPostOffer, public ::testing::WithParamInterface<ForeignIdCase>
{ };

const ForeignIdCase foreignIdCases[] = {
    { "ApproveAnotherCompanysCarrier", "settlements/approve", { { "settlementType", 1 } }, "carriers" },
    { "UnapproveAnotherCompanysCarrier", "settlements/unapprove", { { "settlementType", 1 } }, "carriers" },
    { "ApproveAnotherCompanysStaffUser", "settlements/approve", { { "settlementType", 2 } }, "users" },
    { "UnapproveAnotherCompanysStaffUser", "settlements/unapprove", { { "settlementType", 2 } }, "users" },
    { "ApproveAnotherCompanysDriver", "settlements/approve", { { "settlementType", 0 } }, "drivers" },
    { "MarkPaidAnotherCompanysCarrierCharge", "settlements/mark-paid",
        { { "paid", true }, { "type", "CarrierCharge" } }, "carrier-charges" },
    { "MarkIncludeAnotherCompanysCarrierCharge", "settlements/mark-include",
        { { "include", false }, { "type", "CarrierCharge" } }, "carrier-charges" },
    { "MarkPaidAnotherCompanysToll", "settlements/mark-paid", { { "paid", true }, { "type", "Toll" } }, "tolls" },
    { "MarkIncludeAnotherCompanysFuelRow", "settlements/mark-include",
        { { "include", false }, { "type", "FuelCard" } }, "fuel-card-transactions" },
};

TEST_P(ForeignIds, AreRefusedNamingTheId)
{
    const ForeignIdCase &c = GetParam();
    const std::string kind = c.kind;
    std::int64_t foreign = 0;
    if (kind == "carrier-charges") {
        const std::int64_t carrier = storeAsService("carriers", { { { "name", "Canyon Haul" } } }, true)[0];
        foreign = storeAsService("carrier-charges",
            { { { "carrierId", carrier }, { "type", "Deduction" }, { "rate", 10 }, { "date", "2026-11-19" } } },
            true)[0];
    } else if (kind == "tolls" || kind == "fuel-card-transactions") {
        const std::int64_t driver
            = storeAsService("drivers", { { { "firstName", "Canyon" }, { "lastName", "Driver" } } }, true)[0];
        foreign = storeAsService(kind,
            { { { "driverId", driver }, { "amount", 10 }, { "transactionDate", "2026-11-19T10:00:00Z" } } },
            true)[0];
    } else {
        const Reply listed = get(kind + "/list", { { "fields", "id" }, { "limit", "1" } }, true);
        ASSERT_FALSE(listed.json["items"].empty()) << listed.body;
        foreign = listed.json["items"][0]["id"];
    }
    // What Blue Canyon's administrator reads of it (carrier charges are
    // out of that user's rights: nothing to compare).
    const Reply before = get(kind + "/" + std::to_string(foreign), {}, true);
    nlohmann::json body = c.body;
    body["ids"] = { foreign };
    const Reply refused = send("POST", c.path, body);
    EXPECT_EQ(refused.status, 400) << refused.body;
    EXPECT_NE(refused.message().find(std::to_string(foreign)), std::string::npos) << refused.message();
    const Reply after = get(kind + "/" + std::to_string(foreign), {}, true);
    for (const char *field : { "settlementApproved", "settlementSkipped", "settlementInclude" })
        EXPECT_EQ(after.json.value(field, nlohmann::json()), before.json.value(field, nlohmann::json())) << field;
}

INSTANTIATE_TEST_SUITE_P(Requests, ForeignIds, ::testing::ValuesIn(foreignIdCases),
    [](const ::testing::TestParamInfo<ForeignIdCase> &info) { return std::string(info.param.name); });

} // namespace
} // namespace localserver::test
