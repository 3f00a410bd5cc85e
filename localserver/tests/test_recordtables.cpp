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

// A part's log, newest first, names the orders that moved it: the
// alternator's two stock orders, the air filter's stock order MTP-4467 and
// its transfer to the Shop Warehouse (which opens no order window).
TEST_F(RecordTables, PartLogNewestFirstNamesItsOrders)
{
    const auto partNamed = [this](const std::string &name) {
        const Reply parts = get("parts/list", { { "fields", "id,name" }, { "limit", "0" } });
        for (const auto &item : parts.json["items"])
            if (item["name"] == name)
                return std::to_string(item["id"].get<std::int64_t>());
        ADD_FAILURE() << "no part " << name;
        return std::string();
    };
    const Reply alternator = get("parts/" + partNamed("Alternator") + "/log");
    ASSERT_EQ(alternator.status, 200) << alternator.body;
    ASSERT_EQ(alternator.json.size(), 2u) << alternator.body;
    std::string previous = "9999";
    for (const auto &row : alternator.json) {
        for (const char *key : { "date", "orderName", "quantity", "price", "activity", "orderId", "type" })
            EXPECT_TRUE(row.contains(key)) << key;
        EXPECT_EQ(row["type"], "StockOrder");
        EXPECT_EQ(get("stock-orders/" + row["orderId"].dump()).status, 200) << row.dump();
        EXPECT_LE(row["date"].get<std::string>(), previous);
        previous = row["date"].get<std::string>();
    }
    // The air filter's transfer, after the stock order that bought six.
    const Reply filter = get("parts/" + partNamed("Air Filter") + "/log");
    ASSERT_EQ(filter.json.size(), 2u) << filter.body;
    EXPECT_EQ(filter.json[0]["type"], "None");
    EXPECT_EQ(filter.json[0]["activity"], "Transferred");
    EXPECT_EQ(filter.json[0]["quantity"], 2);
    EXPECT_EQ(get("transition-orders/" + filter.json[0]["orderId"].dump()).status, 200);
    EXPECT_EQ(filter.json[1]["type"], "StockOrder");
    EXPECT_EQ(filter.json[1]["activity"], "Bought");
    EXPECT_EQ(filter.json[1]["quantity"], 6);
    EXPECT_EQ(get("stock-orders/" + filter.json[1]["orderId"].dump()).json["invoiceNumber"], "MTP-4467");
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
    // The demo's are named by the charges they booked, which keep them; a
    // new one is named by none.
    const std::string demo = std::to_string(charges.json["items"][0]["id"].get<std::int64_t>());
    const Reply kept = send("DELETE", "drivers/" + std::to_string(driver) + "/recurring-charges/" + demo);
    EXPECT_EQ(kept.status, 409) << kept.body;
    EXPECT_NE(kept.message().find("whose \"recurringChargeId\" names it"), std::string::npos) << kept.body;
    const Reply made = send("POST", "drivers/" + std::to_string(driver) + "/recurring-charges",
        { { "driverId", driver }, { "type", "Deduction" }, { "subtype", "None" }, { "recurring", "Weekly" },
            { "dateFrom", "2026-12-01" }, { "rate", 15 }, { "description", "Phone plan" } });
    ASSERT_EQ(made.status / 100, 2) << made.body;
    const std::string charge = std::to_string(made.json["id"].get<std::int64_t>());
    EXPECT_EQ(
        send("DELETE", "drivers/" + std::to_string(driver + 1) + "/recurring-charges/" + charge).status, 404);
    // Deleting a recurring charge is a right of its own.
    const Credentials custom = client().signIn("custom@northwind.example.com");
    EXPECT_EQ(client()
                  .send("DELETE", "drivers/" + std::to_string(driver) + "/recurring-charges/" + charge, "{}",
                      TestClient::bearer(custom))
                  .status,
        403);
    EXPECT_EQ(
        send("DELETE", "drivers/" + std::to_string(driver) + "/recurring-charges/" + charge).status, 200);
    EXPECT_EQ(
        send("DELETE", "drivers/" + std::to_string(driver) + "/recurring-charges/" + charge).status, 404);
}

// The list of every driver's recurring charges and a driver's own tab read
// one store: a charge saved from the driver page is listed with its
// driver's name, its equipment and accounts, and its row opens that charge.
TEST_F(RecordTables, RecurringChargesListAndDriverPageShareOneStore)
{
    const std::int64_t driver = aisha();
    const std::int64_t truck = idOf("trucks", "unitNumber", "101");
    const std::int64_t fuel = idOf("accounts", "name", "Fuel");
    const Reply saved = send("POST", "drivers/" + std::to_string(driver) + "/recurring-charges",
        { { "type", "Deduction" }, { "subtype", "EquipmentLeasingOdometer" }, { "dateFrom", "2026-04-06" },
            { "rate", 0.1 }, { "truckId", truck }, { "accountId", fuel }, { "recurring", "Weekly" },
            { "deductionDay", "Monday" }, { "description", "Odometer lease" } });
    ASSERT_EQ(saved.status, 201) << saved.body;
    const std::int64_t id = saved.json["id"].get<std::int64_t>();
    const Reply list = get("driver-recurring-charges/list",
        { { "fields",
              "id,driverId,driverName,type,subtype,truckName,invoicingCompany,expenseAccount,description" },
            { "limit", "500" } });
    ASSERT_EQ(list.status, 200) << list.body;
    nlohmann::json row;
    std::set<std::int64_t> listed;
    for (const auto &item : list.json["items"]) {
        listed.insert(item["id"].get<std::int64_t>());
        if (item["id"] == id)
            row = item;
    }
    ASSERT_TRUE(row.is_object()) << list.body;
    EXPECT_EQ(row["driverId"], driver);
    EXPECT_EQ(row["driverName"], "Aisha Khan");
    EXPECT_EQ(row["truckName"], "101");
    EXPECT_EQ(row["expenseAccount"], "Fuel");
    EXPECT_EQ(row["invoicingCompany"], "Northwind Freight Lines");
    EXPECT_EQ(row["description"], "Odometer lease");
    // Each row opens its own charge.
    for (const std::int64_t one : listed) {
        const Reply opened = get("driver-recurring-charges/" + std::to_string(one));
        ASSERT_EQ(opened.status, 200) << one << ": " << opened.body;
        EXPECT_EQ(opened.json["id"], one);
    }
    EXPECT_EQ(get("driver-recurring-charges/" + std::to_string(id)).json["description"], "Odometer lease");
    // The driver's tab holds exactly the rows the list names for the driver.
    const Reply tab = get("drivers/" + std::to_string(driver) + "/recurring-charges/list",
        { { "fields", "id" }, { "limit", "500" } });
    const Reply ofDriver = get("driver-recurring-charges/list",
        { { "fields", "id" }, { "limit", "500" },
            { "search", "{\"driverId\":{\"$eq\":" + std::to_string(driver) + "}}" } });
    std::set<std::int64_t> inTab, inList;
    for (const auto &item : tab.json["items"])
        inTab.insert(item["id"].get<std::int64_t>());
    for (const auto &item : ofDriver.json["items"])
        inList.insert(item["id"].get<std::int64_t>());
    EXPECT_EQ(inTab, inList);
    EXPECT_TRUE(inTab.count(id));
    // A truck's recurring charge stays off the drivers' list.
    const Reply truckCharge = send("POST", "trucks/" + std::to_string(truck) + "/recurring-charges",
        { { "type", "Deduction" }, { "dateFrom", "2026-04-06" }, { "rate", 30 },
            { "recurring", "Monthly" } });
    ASSERT_EQ(truckCharge.status, 201) << truckCharge.body;
    EXPECT_EQ(
        get("driver-recurring-charges/" + std::to_string(truckCharge.json["id"].get<std::int64_t>())).status,
        404);
    const Reply again = get("driver-recurring-charges/list", { { "fields", "id" }, { "limit", "500" } });
    for (const auto &item : again.json["items"])
        EXPECT_NE(item["id"], truckCharge.json["id"]);
}

// Truck 101's charge tabs list as many rows, under the truck page's own
// filter, as their badges count.
TEST_F(RecordTables, TruckChargeBadgesCountWhatTheTabsList)
{
    const std::int64_t truck = idOf("trucks", "unitNumber", "101");
    ASSERT_NE(truck, 0);
    const std::string base = "trucks/" + std::to_string(truck) + "/";
    const Reply counters = get(base + "counters", { { "tabs", "recurringCharges,charges" } });
    ASSERT_EQ(counters.status, 200) << counters.body;
    for (const auto &[tab, path] :
        { std::pair { "recurringCharges", "recurring-charges" }, { "charges", "charges" } }) {
        SCOPED_TRACE(tab);
        const Reply rows = get(base + path + "/list",
            { { "fields", "id" }, { "limit", "100" },
                { "search", "{\"TruckID\":{\"$eq\":" + std::to_string(truck) + "}}" } });
        ASSERT_EQ(rows.status, 200) << rows.body;
        EXPECT_GT(counters.json.value(tab, 0), 0);
        EXPECT_EQ(std::int64_t(rows.json["items"].size()), counters.json.value(tab, -1));
    }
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
    // The legs of the two loads it pays (a load's run to its shipper among them).
    ASSERT_GE(own.json.size(), 2u);
    EXPECT_EQ(own.json[0].size(), 17u);
    const Reply owner = get("settlements/" + paired + "/orders",
        { { "isOwnerSettlement", "true" }, { "payToOwnerValue", "12.5" } });
    ASSERT_EQ(owner.status, 200) << owner.body;
    ASSERT_EQ(owner.json.size(), own.json.size());
    for (std::size_t i = 0; i < own.json.size(); ++i)
        EXPECT_NEAR(
            owner.json[i]["paycheck"].get<double>(), own.json[i]["payUnit"].get<double>() * 0.125, 0.005);
    for (const char *bad : { "", "1.23457e+06x", "abc" })
        EXPECT_EQ(get("settlements/" + paired + "/orders",
                      { { "isOwnerSettlement", "true" }, { "payToOwnerValue", bad } })
                      .status,
            400)
            << bad;
    EXPECT_EQ(get("settlements/99999999/orders", { { "payToOwnerValue", "0" } }).status, 404);
}

TEST_F(RecordTables, TrailerPoolHoldsTheTrailersLastDroppedThere)
{
    const auto locationNamed = [this](const std::string &name) {
        return firstId("locations", { { "search", "{\"name\":{\"$eq\":\"" + name + "\"}}" } });
    };
    const std::int64_t chicago = locationNamed("Chicago Cross-Dock");
    const std::int64_t peoria = locationNamed("Peoria Grain Terminal");
    ASSERT_TRUE(chicago && peoria);
    const auto unitsAt = [this](std::int64_t location) {
        const Reply pool = get("locations/" + std::to_string(location) + "/trailer-pool");
        EXPECT_EQ(pool.status, 200) << pool.body;
        std::set<std::string> units;
        for (const auto &row : pool.json) {
            for (const char *key : { "trailer", "truck", "dropDate", "daysIdle", "driver", "coordinator",
                     "dropUser", "orderId", "trailerType", "trailerId", "truckId", "driverId" })
                EXPECT_TRUE(row.contains(key)) << key;
            EXPECT_GE(row["daysIdle"].get<std::int64_t>(), 0);
            EXPECT_TRUE(row["trailerId"].is_number_integer());
            units.insert(row["trailer"].get<std::string>());
        }
        return units;
    };
    // 5304 was dropped at Houston and taken on by NW-1022's run, which left
    // it at Omaha Cold Storage; 5301-5303 were
    // hooked again by their trucks (their drops released); reefer 5305
    // stands at Chicago since truck 104 delivered NW-1024 there. At Fleet
    // Yard D&H, 5402's drop was released three days ago (5401's stands).
    EXPECT_EQ(unitsAt(chicago), (std::set<std::string> { "5305" }));
    EXPECT_EQ(unitsAt(locationNamed("Omaha Cold Storage")), (std::set<std::string> { "5304" }));
    EXPECT_TRUE(unitsAt(peoria).empty());
    const std::int64_t yard = locationNamed("Fleet Yard D&H");
    ASSERT_TRUE(yard);
    EXPECT_EQ(unitsAt(yard), (std::set<std::string> { "5401" }));
    // Each drop names the truck that brought the trailer, its driver and the
    // order it delivered there, in the last days: 5305 with truck 104, Dana
    // Whitfield and NW-1024; no truck holds it.
    for (const auto &row : get("locations/" + std::to_string(chicago) + "/trailer-pool").json) {
        EXPECT_LT(row["daysIdle"].get<std::int64_t>(), 30) << row.dump();
        if (row["trailer"] != "5305")
            continue;
        EXPECT_EQ(row["truck"], "104");
        EXPECT_EQ(row["driver"], "Dana Whitfield");
        const Reply order = get("orders/" + row["orderId"].dump());
        EXPECT_EQ(order.json["orderNumber"], "NW-1024") << row.dump();
        const Reply trailer = get("trailers/" + row["trailerId"].dump());
        EXPECT_TRUE(trailer.json.value("truck", nlohmann::json()).is_null()) << trailer.body;
    }

    // A newer drop elsewhere takes the trailer out of the pool.
    const Reply pool = get("locations/" + std::to_string(chicago) + "/trailer-pool");
    const std::int64_t moved = pool.json[0]["trailerId"].get<std::int64_t>();
    const std::string unit = pool.json[0]["trailer"].get<std::string>();
    std::string latest;
    for (const auto &row : pool.json)
        latest = std::max(latest, row["dropDate"].get<std::string>());
    // Drops are the dispatch's records: booked as the service books them.
    storeAsService("trailer-drops",
        { { { "trailerId", moved }, { "locationId", peoria },
            { "dropDate", latest.substr(0, 10) + "T23:59:00.000Z" }, { "dropUser", "Cora Coordinator" } } });
    EXPECT_EQ(unitsAt(chicago).count(unit), 0u);
    EXPECT_EQ(unitsAt(peoria).count(unit), 1u);
    // Released where it stands, the trailer leaves that pool too.
    const Reply dropped = get(
        "trailer-drops/list", { { "fields", "id,trailerId" }, { "sort", "id||DESC" }, { "limit", "1" } });
    ASSERT_EQ(dropped.json["items"].size(), 1u) << dropped.body;
    ASSERT_EQ(dropped.json["items"][0]["trailerId"], moved);
    storeAsService("trailer-drops",
        { { { "id", dropped.json["items"][0]["id"] },
            { "releasedAt", latest.substr(0, 10) + "T23:59:30.000Z" },
            { "releasedBy", "Cora Coordinator" } } });
    EXPECT_EQ(unitsAt(peoria).count(unit), 0u);
    EXPECT_EQ(unitsAt(chicago).count(unit), 0u);

    EXPECT_EQ(get("locations/99999999/trailer-pool").status, 404);
    EXPECT_EQ(get("locations/" + std::to_string(chicago) + "/trailer-pool", {}, true).status, 404);
}

} // namespace
} // namespace localserver::test
