// What a driver's post takes of an owner's settlement beside it, and what a
// stored settlement shows of the legs it took: an owner's settlement is
// posted only for a driver whose pay goes to an owner, a member of it the
// post would drop is refused naming it, and a settled leg's rate, miles and
// gross pay are read from the settlement's own rows whatever its order
// becomes after.
#include "PdfText.h"
#include "RecordTest.h"

#include <gtest/gtest.h>

namespace localserver::test {
namespace {

class SettlementPairs : public RecordTest
{
protected:
    // What a driver's run includes for the driver of one of its lists.
    nlohmann::json included(std::int64_t driver, const char *list, const char *rows, const char *id = "id")
    {
        const Reply reply = send("POST", "settlements/" + std::to_string(driver) + "/driver-prepare-" + list,
            { { "settlementCompanyId", company() }, { "cutoffDate", "2099-12-31" }, { "showHidden", false },
                { "flatPaymentRate", -1 }, { "flatPaymentUnits", -1 } });
        EXPECT_EQ(reply.status, 200) << reply.body;
        nlohmann::json ids = nlohmann::json::array();
        for (const auto &row : reply.json[rows])
            if (row.value("settlementInclude", false))
                ids.push_back({ { "id", row[id] } });
        return ids;
    }

    nlohmann::json post(std::int64_t driver, const nlohmann::json &legs)
    {
        return { { "driverId", driver }, { "date", "2026-12-01" }, { "cutoffDate", "2099-12-31" },
            { "invoicingCompanyId", company() }, { "type", "Driver" }, { "movementsForDriver", legs } };
    }

    std::int64_t settlementsOf(std::int64_t driver)
    {
        const Reply listed = get("settlements/list",
            { { "fields", "id" }, { "search", nlohmann::json { { "driverId", { { "$eq", driver } } } }.dump() } });
        EXPECT_EQ(listed.status, 200) << listed.body;
        return listed.json.value("total", std::int64_t(-1));
    }
};

// The requests found answered 200 with a pair the post does not take: each
// is refused naming the member, and the driver keeps the settlements he had.
TEST_F(SettlementPairs, APairThePostDoesNotTakeIsRefusedNamingItsMember)
{
    struct Case
    {
        const char *name;
        const char *driver;
        // The pair as the program sends it, changed as the case says.
        std::function<void(nlohmann::json &pair, const nlohmann::json &legs)> change;
        const char *named;
    };
    const std::int64_t maria = idOf("drivers", "lastName", "Lopez");
    const std::int64_t brokerage = company("Northwind Brokerage");
    const Case cases[] = {
        { "an owner's settlement of a driver without an owner", "Lopez",
            [](nlohmann::json &, const nlohmann::json &) {}, "\"pairedSettlement\"" },
        { "a leg the driver's settlement does not take", "Khan",
            [](nlohmann::json &pair, const nlohmann::json &legs) {
                pair["movementsForDriver"] = nlohmann::json::array({ legs[0] });
            },
            "\"pairedSettlement.movementsForDriver\"" },
        { "another driver", "Khan",
            [maria](nlohmann::json &pair, const nlohmann::json &) { pair["driverId"] = maria; },
            "\"pairedSettlement.driverId\"" },
        { "another invoicing company", "Khan",
            [brokerage](
                nlohmann::json &pair, const nlohmann::json &) { pair["invoicingCompanyId"] = brokerage; },
            "\"pairedSettlement.invoicingCompanyId\"" },
    };
    for (const Case &c : cases) {
        const std::int64_t driver = idOf("drivers", "lastName", c.driver);
        const nlohmann::json legs = included(driver, "movements", "movements", "movementId");
        ASSERT_FALSE(legs.empty()) << c.name;
        ASSERT_EQ(send("POST", "settlements/approve", { { "ids", { driver } }, { "settlementType", 0 } }).status, 200);
        const std::int64_t before = settlementsOf(driver);
        // The driver's own settlement takes none of the legs the pair names.
        nlohmann::json body = post(driver, nlohmann::json::array());
        nlohmann::json pair = post(driver, nlohmann::json::array());
        pair["type"] = "Owner";
        c.change(pair, legs);
        body["pairedSettlement"] = pair;
        const Reply posted = send("POST", "settlements?sendImmediately=0", body);
        EXPECT_EQ(posted.status, 400) << c.name << ": " << posted.body;
        EXPECT_NE(posted.json.value("message", std::string()).find(c.named), std::string::npos)
            << c.name << ": " << posted.body;
        EXPECT_EQ(settlementsOf(driver), before) << c.name;
    }
}

// The program's own post of a driver paid to an owner names the driver's
// legs in both settlements: the owner's is paid its share of them.
TEST_F(SettlementPairs, TheOwnersSettlementOfTheDriversLegsIsPosted)
{
    const std::int64_t aisha = idOf("drivers", "lastName", "Khan");
    const nlohmann::json legs = included(aisha, "movements", "movements", "movementId");
    ASSERT_FALSE(legs.empty());
    ASSERT_EQ(send("POST", "settlements/approve", { { "ids", { aisha } }, { "settlementType", 0 } }).status, 200);
    nlohmann::json body = post(aisha, legs);
    nlohmann::json owner = post(aisha, legs);
    owner["type"] = "Owner";
    body["pairedSettlement"] = owner;
    const Reply posted = send("POST", "settlements?sendImmediately=0", body);
    ASSERT_EQ(posted.status, 200) << posted.body;
    EXPECT_EQ(posted.json["pairedSettlement"].value("type", std::string()), "Owner");
}

// A settled leg keeps what its settlement counted on every list of the
// settlement, whatever its order's rate becomes after a roll back.
TEST_F(SettlementPairs, ASettledLegShowsWhatItsSettlementCounted)
{
    const std::int64_t maria = idOf("drivers", "lastName", "Lopez");
    const nlohmann::json legs = included(maria, "movements", "movements", "movementId");
    ASSERT_FALSE(legs.empty());
    ASSERT_EQ(send("POST", "settlements/approve", { { "ids", { maria } }, { "settlementType", 0 } }).status, 200);
    const Reply posted = send("POST", "settlements?sendImmediately=0", post(maria, legs));
    ASSERT_EQ(posted.status, 200) << posted.body;
    const std::string settlement = "settlements/" + posted.json["id"].dump();
    const auto rows = [&] {
        const Reply listed = get(settlement + "/movements/list", { { "fields", "id,orderId,rate,distance,payUnit" } });
        EXPECT_EQ(listed.status, 200) << listed.body;
        return listed.json["items"];
    };
    const nlohmann::json counted = rows();
    ASSERT_FALSE(counted.empty());
    const auto statement = [&] {
        const Reply pdf = get(settlement + "/file");
        EXPECT_EQ(pdf.status, 200);
        return flatText(pdfText(pdf.body));
    };
    const std::string printed = statement();
    ASSERT_FALSE(printed.empty());
    const std::string order = "orders/" + counted[0]["orderId"].dump();
    // The order is given another rate once it is rolled back as far as its
    // rate may change.
    for (int step = 0; step < 4; ++step)
        if (send("POST", order + "/rollback", nlohmann::json::object()).status != 200)
            break;
    const Reply changed = send("PUT", order, { { "rate", 9999 } });
    ASSERT_EQ(changed.status, 200) << changed.body;
    ASSERT_EQ(get(order).json.value("rate", 0.0), 9999.0);
    EXPECT_EQ(rows(), counted);
    EXPECT_EQ(statement(), printed);
}

} // namespace
} // namespace localserver::test
