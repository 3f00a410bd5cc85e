#include "RecordTest.h"

namespace localserver::test {
namespace {

// Parts that stand for each other, in the demo shop: Air Filter linked with
// Oil Filter; Brake Chamber linked with nothing.
class PartLinks : public RecordTest
{
protected:
    void SetUp() override
    {
        RecordTest::SetUp();
        const Reply catalogue = get("parts/list", { { "fields", "id,name" }, { "limit", "100" } });
        for (const auto &p : catalogue.json["items"])
            ids[p["name"].get<std::string>()] = p["id"].get<std::int64_t>();
        ASSERT_TRUE(ids.count("Air Filter") && ids.count("Oil Filter") && ids.count("Brake Chamber"));
    }

    std::string links(const std::string &part) { return "parts/" + std::to_string(ids[part]) + "/cross-reference-parts"; }
    std::vector<std::string> linked(const std::string &part)
    {
        const Reply list = get(links(part) + "/list", { { "fields", "partId,partName" } });
        EXPECT_EQ(list.status, 200) << list.body;
        return values(list.json["items"], "partName");
    }

    std::map<std::string, std::int64_t> ids;
};

TEST_F(PartLinks, ALinkShowsOnBothParts)
{
    EXPECT_EQ(linked("Air Filter"), (std::vector<std::string> { "Oil Filter" }));
    const nlohmann::json brake = { { "id", ids["Brake Chamber"] }, { "partId", ids["Air Filter"] } };
    EXPECT_EQ(send("POST", links("Air Filter"), brake).status, 200);
    EXPECT_EQ(send("POST", links("Air Filter"), brake).status, 409);
    EXPECT_EQ(linked("Brake Chamber"), (std::vector<std::string> { "Air Filter" }));
    EXPECT_EQ(get("parts/" + std::to_string(ids["Brake Chamber"]) + "/counters", { { "tabs", "crossReferences" } })
                  .json.value("crossReferences", -1),
        1);
    EXPECT_EQ(send("POST", links("Air Filter"), { { "id", ids["Air Filter"] } }).status, 400);
    EXPECT_EQ(send("POST", links("Air Filter"), { { "id", 99999999 } }).status, 400);
    EXPECT_EQ(send("DELETE", links("Brake Chamber") + "/" + std::to_string(ids["Oil Filter"])).status, 404);
    EXPECT_EQ(send("DELETE", links("Brake Chamber") + "/" + std::to_string(ids["Air Filter"])).status, 200);
    EXPECT_EQ(linked("Air Filter"), (std::vector<std::string> { "Oil Filter" }));
    EXPECT_TRUE(linked("Brake Chamber").empty());
}

// The Items tab: a part's units per warehouse and serial number, counted as
// the lists count them.
TEST_F(PartLinks, ItemsPerWarehouse)
{
    const Reply alternator = get("warehouses/" + std::to_string(ids["Alternator"]) + "/parts/list");
    ASSERT_EQ(alternator.status, 200) << alternator.body;
    EXPECT_EQ(values(alternator.json["items"], "serialNumber"),
        (std::vector<std::string> { "ALT-1001", "ALT-1002", "ALT-1003" }));
    EXPECT_EQ(values(alternator.json["items"], "warehouseName"),
        (std::vector<std::string> { "Main Warehouse", "Main Warehouse", "Main Warehouse" }));
    const Reply oil = get("warehouses/" + std::to_string(ids["Oil Filter"]) + "/parts/list");
    ASSERT_EQ(oil.json["items"].size(), 2u) << oil.body;
    EXPECT_EQ(oil.json["items"][0]["quantity"], 30.0);
    EXPECT_EQ(oil.json["items"][1]["warehouseName"], "Shop Warehouse");
    // Work order WO-1001 of the Shop Warehouse used two of its ten: the tab
    // adds up to the part's quantity.
    EXPECT_EQ(oil.json["items"][1]["quantity"], 8.0);
    const Reply part = get("parts/" + std::to_string(ids["Oil Filter"]));
    ASSERT_EQ(part.status, 200) << part.body;
    EXPECT_EQ(part.json["quantity"], 38.0);
    EXPECT_EQ(get("warehouses/99999999/parts/list").status, 404);
}

// The Log tab: the oil filters bought on a stock order and used on WO-1001.
TEST_F(PartLinks, LogOfTheOilFilter)
{
    const Reply log = get("parts/" + std::to_string(ids["Oil Filter"]) + "/log");
    ASSERT_EQ(log.status, 200) << log.body;
    std::vector<std::string> lines;
    for (const auto &row : log.json)
        lines.push_back(row.value("activity", std::string()) + " " + std::to_string(row.value("quantity", 0))
            + " " + row.value("type", std::string()));
    EXPECT_EQ(lines, (std::vector<std::string> { "Used 2 WorkOrder", "Bought 2 StockOrder" })) << log.body;
}

} // namespace
} // namespace localserver::test
