#include "RecordTest.h"

#include <set>

namespace localserver::test {
namespace {

class RecordTables : public RecordTest
{
protected:
    std::int64_t firstId(const std::string &path, const httplib::Params &query = {})
    {
        httplib::Params params = query;
        params.emplace("fields", "id");
        params.emplace("limit", "1");
        const Reply list = get(path + "/list", params);
        EXPECT_EQ(list.status, 200) << list.body;
        return list.json["items"].empty() ? 0 : list.json["items"][0]["id"].get<std::int64_t>();
    }

    std::int64_t aisha()
    {
        const Reply list = get("drivers/list", { { "fields", "id,firstName" }, { "limit", "200" } });
        for (const auto &item : list.json["items"])
            if (item["firstName"] == "Aisha")
                return item["id"].get<std::int64_t>();
        ADD_FAILURE() << "no Aisha";
        return 0;
    }
};

TEST_F(RecordTables, PartLogNewestFirstWithBothOrderKinds)
{
    const std::int64_t part = firstId("parts", { { "sort", "id||ASC" } });
    const Reply log = get("parts/" + std::to_string(part) + "/log");
    ASSERT_EQ(log.status, 200) << log.body;
    ASSERT_EQ(log.json.size(), 6u);
    std::set<std::string> kinds;
    std::string previous = "9999";
    for (const auto &row : log.json) {
        for (const char *key : { "date", "orderName", "quantity", "price", "activity", "orderId", "type" })
            EXPECT_TRUE(row.contains(key)) << key;
        kinds.insert(row["type"].get<std::string>());
        EXPECT_LE(row["date"].get<std::string>(), previous);
        previous = row["date"].get<std::string>();
    }
    EXPECT_EQ(kinds, (std::set<std::string> { "StockOrder", "WorkOrder" }));
    EXPECT_EQ(get("parts/99999999/log").status, 404);
}

TEST_F(RecordTables, RecurringChargeGoesOnlyUnderItsDriver)
{
    const std::int64_t driver = aisha();
    const Reply charges = get("driver-recurring-charges/list",
        { { "fields", "id,driverId" },
            { "search", "{\"driverId\":{\"$eq\":" + std::to_string(driver) + "}}" } });
    ASSERT_EQ(charges.status, 200) << charges.body;
    ASSERT_GE(charges.json["items"].size(), 2u);
    const std::string charge = std::to_string(charges.json["items"][0]["id"].get<std::int64_t>());
    EXPECT_EQ(
        send("DELETE", "drivers/" + std::to_string(driver + 1) + "/recurring-charges/" + charge).status, 404);
    EXPECT_EQ(
        send("DELETE", "drivers/" + std::to_string(driver) + "/recurring-charges/" + charge).status, 200);
    EXPECT_EQ(
        send("DELETE", "drivers/" + std::to_string(driver) + "/recurring-charges/" + charge).status, 404);
}

TEST_F(RecordTables, DriverSettlementsAndTheMovementsTheyPay)
{
    const std::int64_t driver = aisha();
    const Reply list = get("drivers/" + std::to_string(driver) + "/settlements/list",
        { { "fields", "id,type,vendorId,invoicingCompanyId,pairedSettlementId,companyName" },
            { "sort", "id||DESC" } });
    ASSERT_EQ(list.status, 200) << list.body;
    const auto &items = list.json["items"];
    ASSERT_EQ(items.size(), 4u);
    EXPECT_EQ(list.json["total"], 4);
    EXPECT_EQ(items[0]["type"], "Owner");
    EXPECT_EQ(items[0]["pairedSettlementId"], items[1]["id"]);
    EXPECT_TRUE(items[1]["invoicingCompanyId"].is_number_integer());
    EXPECT_EQ(get("drivers/99999999/settlements/list").status, 404);

    const std::string paired = std::to_string(items[1]["id"].get<std::int64_t>());
    const Reply own = get("settlements/" + paired + "/orders",
        { { "isOwnerSettlement", "false" }, { "payToOwnerValue", "0" },
            { "driverId", std::to_string(driver) } });
    ASSERT_EQ(own.status, 200) << own.body;
    ASSERT_EQ(own.json.size(), 2u);
    EXPECT_EQ(own.json[0].size(), 17u);
    const Reply owner = get("settlements/" + paired + "/orders",
        { { "isOwnerSettlement", "true" }, { "payToOwnerValue", "12.5" } });
    ASSERT_EQ(owner.status, 200) << owner.body;
    ASSERT_EQ(owner.json.size(), 2u);
    for (std::size_t i = 0; i < 2; ++i)
        EXPECT_DOUBLE_EQ(
            owner.json[i]["paycheck"].get<double>(), own.json[i]["payUnit"].get<double>() * 0.125);
    for (const char *bad : { "", "1.23457e+06x", "abc" })
        EXPECT_EQ(get("settlements/" + paired + "/orders",
                      { { "isOwnerSettlement", "true" }, { "payToOwnerValue", bad } })
                      .status,
            400)
            << bad;
    EXPECT_EQ(get("settlements/99999999/orders", { { "payToOwnerValue", "0" } }).status, 404);
}

} // namespace
} // namespace localserver::test
