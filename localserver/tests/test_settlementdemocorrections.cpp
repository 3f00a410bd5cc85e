#include "RecordTest.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace localserver::test {
namespace {

// The corrections of the demo's stored settlements as Theo Trial
// (trial@, who may change and delete settlements) makes them on their
// pages: Tom Becker's (guaranteed miles) takes a leg he co-drove, Aisha
// Khan's owner settlement (Khan Trucking LLC) a leg of hers, and a
// settlement holding a part-used express code takes a leg and is deleted.
// The legs are those the drivers' pay runs offer; a settlement takes only
// legs up to its cutoff, so the legs of the next run go to a settlement of
// the next run, posted with none.
// A member as text: a text's own, a number's digits, "" for none.
std::string textOf(const nlohmann::json &j, const char *key)
{
    const auto it = j.find(key);
    if (it == j.end() || it->is_null())
        return {};
    return it->is_string() ? it->get<std::string>() : it->dump();
}

double numberIn(const nlohmann::json &j, const char *key)
{
    const auto it = j.find(key);
    return it != j.end() && it->is_number() ? it->get<double>() : 0;
}

std::int64_t idIn(const nlohmann::json &j, const char *key)
{
    const std::string id = textOf(j, key);
    return id.empty() ? 0 : std::stoll(id);
}

class SettlementDemoCorrections : public RecordTest
{
protected:
    void SetUp() override
    {
        RecordTest::SetUp();
        trial = client().signIn("trial@northwind.example.com");
    }

    Reply asTrial(const std::string &method, const std::string &path)
    {
        return client().send(method, path, std::string(), TestClient::bearer(trial));
    }

    std::int64_t driver(const std::string &lastName)
    {
        const Reply listed = get("drivers/list", { { "fields", "id,lastName" }, { "limit", "1000" } });
        for (const auto &row : listed.json["items"])
            if (row["lastName"] == lastName)
                return row["id"];
        ADD_FAILURE() << "no driver " << lastName;
        return 0;
    }

    // The driver's newest settlement of the payee kind ("Driver", "Owner").
    nlohmann::json settlementOf(std::int64_t driverId, const std::string &type)
    {
        nlohmann::json newest;
        const Reply listed = get("settlements/list", { { "fields", "id,driverId,type" }, { "limit", "1000" } });
        for (const auto &row : listed.json["items"])
            if (idIn(row, "driverId") == driverId && textOf(row, "type") == type
                && (newest.is_null() || row["id"].get<std::int64_t>() > newest["id"].get<std::int64_t>()))
                newest = row;
        return newest;
    }

    // The legs the driver's pay run up to the cutoff offers, as it shows
    // them: those a settlement of that cutoff may take.
    nlohmann::json offered(std::int64_t driverId, const std::string &cutoff)
    {
        const Reply prepared = send("POST", "settlements/" + std::to_string(driverId) + "/driver-prepare-movements",
            { { "cutoffDate", cutoff }, { "showHidden", false }, { "flatPaymentRate", -1 },
                { "flatPaymentUnits", -1 } });
        EXPECT_EQ(prepared.status, 200) << prepared.body;
        return prepared.json["movements"];
    }

    nlohmann::json rowOf(std::int64_t settlement, std::int64_t leg)
    {
        const Reply listed = get("settlements/" + std::to_string(settlement) + "/orders", { { "payToOwnerValue", "0" } });
        for (const auto &row : listed.json)
            if (row["id"] == leg)
                return row;
        return nullptr;
    }

    std::string cutoffOf(std::int64_t settlement)
    {
        return textOf(get("settlements/" + std::to_string(settlement)).json, "cutoffDate").substr(0, 10);
    }

    // The driver's settlement of the next run, posted as the pay run posts
    // it with nothing included (an owner's pair with the driver's, the
    // owner's returned), of the company and date of `like`.
    std::int64_t nextRun(std::int64_t driverId, std::int64_t like)
    {
        const nlohmann::json before = get("settlements/" + std::to_string(like)).json;
        EXPECT_EQ(send("POST", "settlements/approve", { { "ids", { driverId } }, { "settlementType", 0 } }).status,
            200);
        const nlohmann::json common = { { "date", textOf(before, "date").substr(0, 10) }, { "cutoffDate", nextCutoff },
            { "invoicingCompanyId", idIn(before, "invoicingCompanyId") } };
        nlohmann::json body = common;
        body.update({ { "driverId", driverId }, { "vendorId", 0 }, { "type", "Driver" } });
        const bool owner = textOf(before, "type") == "Owner";
        if (owner) {
            body["pairedSettlement"] = common;
            body["pairedSettlement"].update({ { "vendorId", idIn(before, "vendorId") }, { "type", "Owner" } });
        }
        const Reply posted = send("POST", "settlements?sendImmediately=0", body);
        EXPECT_EQ(posted.status, 200) << posted.body;
        return owner ? posted.json["pairedSettlement"].value("id", std::int64_t(0))
                     : posted.json.value("id", std::int64_t(0));
    }

    // The cutoff of the next run: every leg of the demo is delivered by then.
    static constexpr const char *nextCutoff = "2099-12-31";

    double figure(std::int64_t settlement, const char *key)
    {
        return numberIn(get("settlements/" + std::to_string(settlement)).json, key);
    }

    Credentials trial;
};

TEST_F(SettlementDemoCorrections, ACoDrivenLegIsPaidAtTheCoDriversPay)
{
    const std::int64_t tom = driver("Becker");
    const nlohmann::json last = settlementOf(tom, "Driver");
    ASSERT_TRUE(last.is_object());
    // The leg is the next run's: his last settlement, of an earlier cutoff, refuses it.
    nlohmann::json leg;
    for (const auto &row : offered(tom, nextCutoff))
        if (row["coDriverId"] == tom)
            leg = row;
    ASSERT_TRUE(leg.is_object()) << "a leg Tom co-drove";
    const Reply refused
        = asTrial("POST", "settlements/" + last["id"].dump() + "/movements/" + leg["movementId"].dump());
    EXPECT_EQ(refused.status, 409) << refused.body;
    const std::int64_t id = nextRun(tom, last["id"]);
    ASSERT_NE(id, 0);
    leg = nullptr;
    for (const auto &row : offered(tom, cutoffOf(id)))
        if (row["coDriverId"] == tom)
            leg = row;
    ASSERT_TRUE(leg.is_object()) << "a leg Tom co-drove";
    const Reply added = asTrial("POST", "settlements/" + std::to_string(id) + "/movements/" + leg["movementId"].dump());
    ASSERT_EQ(added.status, 200) << added.body;
    const nlohmann::json row = rowOf(id, leg["movementId"]);
    ASSERT_TRUE(row.is_object());
    EXPECT_DOUBLE_EQ(row["paycheck"].get<double>(), leg["paycheck"].get<double>()) << row;
    EXPECT_NE(row["paycheck"].get<double>(), leg["payUnit"].get<double>()) << row;
    // Guaranteed miles pay each leg as miles do: the paycheck is the sum of
    // the rows, the guarantee takes no part.
    const nlohmann::json pay = get("drivers/" + std::to_string(tom)).json;
    ASSERT_EQ(pay["payMethod"], "GuaranteedMiles");
    double expected = 0;
    const Reply rows = get("settlements/" + std::to_string(id) + "/orders", { { "payToOwnerValue", "0" } });
    for (const auto &each : rows.json)
        expected += each["paycheck"].get<double>();
    EXPECT_NEAR(figure(id, "paycheck"), std::round(expected * 100) / 100, 0.005);
}

TEST_F(SettlementDemoCorrections, AnOwnersSettlementAndItsDriversFollowALegAdded)
{
    const std::int64_t aisha = driver("Khan");
    const nlohmann::json last = settlementOf(aisha, "Owner");
    ASSERT_TRUE(last.is_object());
    const std::int64_t ownerId = nextRun(aisha, last["id"]);
    ASSERT_NE(ownerId, 0);
    const std::int64_t paired = idIn(get("settlements/" + std::to_string(ownerId)).json, "pairedSettlementId");
    ASSERT_NE(paired, 0);
    const nlohmann::json legs = offered(aisha, cutoffOf(ownerId));
    ASSERT_FALSE(legs.empty());
    const nlohmann::json leg = legs[0];
    const double ownerBefore = figure(ownerId, "paycheck");
    const double driverBefore = figure(paired, "paycheck");
    const double share = numberIn(get("settlements/" + std::to_string(ownerId)).json, "payValueOwner");
    ASSERT_GT(share, 0);
    const Reply added
        = asTrial("POST", "settlements/" + std::to_string(ownerId) + "/movements/" + leg["movementId"].dump());
    ASSERT_EQ(added.status, 200) << added.body;
    EXPECT_NEAR(figure(ownerId, "paycheck") - ownerBefore, leg["payUnit"].get<double>() * share / 100, 0.011);
    EXPECT_NEAR(figure(paired, "paycheck") - driverBefore, leg["paycheck"].get<double>(), 0.011);
    const Reply read = get("orders/" + leg["orderId"].dump() + "/movements/" + leg["movementId"].dump());
    EXPECT_EQ(read.json.value("driverSettlementId", nlohmann::json()), paired) << read.body;
}

TEST_F(SettlementDemoCorrections, AnExpressCodeCountsWhatWasUsedAndADeletionReleasesIt)
{
    // A settlement holding a code of which less was used than issued.
    nlohmann::json code;
    const Reply codes = get("express-codes/list",
        { { "fields", "id,settlementId,driverId,originalAmount,amountUsed,fee" }, { "limit", "1000" } });
    for (const auto &row : codes.json["items"])
        if (idIn(row, "settlementId") && row["originalAmount"].is_number() && row["amountUsed"].is_number()
            && row["originalAmount"] != row["amountUsed"])
            code = row;
    ASSERT_TRUE(code.is_object()) << "a part-used express code of a settlement";
    const std::int64_t id = idIn(code, "settlementId");
    const nlohmann::json stored = get("settlements/" + std::to_string(id)).json;
    const std::int64_t driverId = idIn(stored, "driverId");
    const std::string cutoff = cutoffOf(id);
    // A load of its run that it missed: delivered on its cutoff.
    const std::int64_t order = storeAsService("orders",
        { { { "orderNumber", "CORR-MISSED" }, { "status", "Invoiced" }, { "rate", 900 },
            { "invoicingCompanyId", idIn(stored, "invoicingCompanyId") } } })[0];
    storeAsService("orders/" + std::to_string(order) + "/movements",
        { { { "status", "Loaded" }, { "driverId", driverId }, { "distance", 120 }, { "payUnit", 300 },
            { "dateFrom", cutoff + "T06:00:00Z" }, { "dateTo", cutoff + "T12:00:00Z" } } });
    const nlohmann::json legs = offered(driverId, cutoff);
    ASSERT_FALSE(legs.empty());
    const nlohmann::json leg = legs[0];
    const double codesBefore = figure(id, "moneyCodes");
    const double paycheck = figure(id, "paycheck");
    const double total = figure(id, "total");
    ASSERT_EQ(asTrial("POST", "settlements/" + std::to_string(id) + "/movements/" + leg["movementId"].dump()).status,
        200);
    EXPECT_DOUBLE_EQ(figure(id, "moneyCodes"), codesBefore);
    EXPECT_NEAR(figure(id, "total") - total, figure(id, "paycheck") - paycheck, 0.005);

    // Deleted: the legs, the code and the rows are its no more.
    const nlohmann::json paidLegs
        = get("settlements/" + std::to_string(id) + "/orders", { { "payToOwnerValue", "0" } }).json;
    ASSERT_FALSE(paidLegs.empty());
    const Reply removed = asTrial("DELETE", "settlements/" + std::to_string(id));
    ASSERT_EQ(removed.status, 200) << removed.body;
    const Reply freed = get("express-codes/" + code["id"].dump());
    EXPECT_TRUE(freed.json.value("settlementId", nlohmann::json()).is_null()) << freed.body;
    for (const auto &row : paidLegs) {
        const Reply read = get("orders/" + row["orderId"].dump() + "/movements/" + row["id"].dump());
        for (const char *link : { "driverSettlementId", "coDriverSettlementId" })
            EXPECT_NE(read.json.value(link, nlohmann::json()), nlohmann::json(id)) << link << ": " << read.body;
    }
    const Reply rows = get("settlement-movements/list",
        { { "fields", "id" }, { "search", nlohmann::json { { "settlementId", { { "$eq", id } } } }.dump() } });
    EXPECT_TRUE(rows.json["items"].empty()) << rows.body;
    // The legs it paid are offered again.
    bool offeredAgain = false;
    for (const auto &row : offered(driverId, cutoff))
        offeredAgain = offeredAgain || row["movementId"] == leg["movementId"];
    EXPECT_TRUE(offeredAgain);
}

} // namespace
} // namespace localserver::test
