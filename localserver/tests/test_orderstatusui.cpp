/*
 * Checks, over the service's HTTP interface, the search text of trucks, the tracking link of an
 * order and the list of an order's movements. Each test first stores the records it asks about and
 * then reads them back through the call under test. The fixture adds nothing to RecordTest and
 * only names the group.
 */
#include "RecordTest.h"

namespace localserver::test {
namespace {

class OrderStatusUi : public RecordTest
{
};

// Trucks are found for a connect by unit number and by their driver's name.
TEST_F(OrderStatusUi, TrucksAreSearchedByUnitAndDriver)
{
    const auto drivers = seed("drivers", { { { "firstName", "Ann" }, { "lastName", "Lee" } } });
    // CS-103 is left without a driver, so its search text is the bare unit number, without the
    // dash that joins the name in "CS-101 - Ann Lee".
    seed("trucks",
        { { { "unitNumber", "CS-101" }, { "driverId", drivers[0] } }, { { "unitNumber", "CS-103" } } });
    const Reply byDriver = get("trucks/list",
        { { "search", R"({"connectTruckSearch": {"$cont": "Ann Lee"}})" },
            { "fields", "id,unitNumber,connectTruckSearch" } });
    ASSERT_EQ(byDriver.status, 200) << byDriver.body;
    ASSERT_EQ(byDriver.json["items"].size(), 1u) << byDriver.body;
    EXPECT_EQ(byDriver.json["items"][0]["connectTruckSearch"], "CS-101 - Ann Lee");
    const Reply byUnit = get("trucks/list",
        { { "search", R"({"connectTruckSearch": {"$cont": "CS-103"}})" },
            { "fields", "id,connectTruckSearch" } });
    ASSERT_EQ(byUnit.json["items"].size(), 1u) << byUnit.body;
    EXPECT_EQ(byUnit.json["items"][0]["connectTruckSearch"], "CS-103");
}

// A tracking window of no length may be shared; the link leads back to the
// service on the host the client reached it by.
TEST_F(OrderStatusUi, TrackingOfAnEqualWindowLinksToTheService)
{
    const Reply order = send("POST", "orders", { { "status", "Unassigned" } });
    ASSERT_EQ(order.status, 201) << order.body;
    const std::string path = "orders/" + std::to_string(order.json["id"].get<std::int64_t>());
    const Reply started = send("POST", path + "/start-tracking",
        { { "startTracking", "2026-03-02T14:00:00Z" }, { "endTracking", "2026-03-02T14:00:00Z" } });
    ASSERT_EQ(started.status, 200) << started.body;
    const std::string link = started.json["trackingLink"].get<std::string>();
    // rfind from position 0 can match only at the very start, so a result of 0 means the link
    // begins with this host; the port after the colon is left open.
    EXPECT_EQ(link.rfind("http://127.0.0.1:", 0), 0u) << link;
    EXPECT_NE(link.find(started.json["trackingId"].get<std::string>()), std::string::npos) << link;
    EXPECT_EQ(send("POST", path + "/stop-tracking").status, 200);
    // Here the start is a minute after the end, 14:01 against 14:00: equal times pass, a reversed
    // window gets 400.
    EXPECT_EQ(send("POST", path + "/start-tracking",
                  { { "startTracking", "2026-03-02T14:01:00Z" }, { "endTracking", "2026-03-02T14:00:00Z" } })
                  .status,
        400);
}

// The order's movements table lists its legs with the order's coordinator.
TEST_F(OrderStatusUi, MovementsListTheirCoordinator)
{
    const Reply order = send("POST", "orders", { { "status", "Unassigned" }, { "planningUserId", 1 } });
    ASSERT_EQ(order.status, 201) << order.body;
    const std::string path = "orders/" + std::to_string(order.json["id"].get<std::int64_t>()) + "/movements";
    // The movement is stored with no coordinator of its own, so the list has to take the name from
    // the order.
    storeAsService(path, { { { "status", "Loaded" }, { "priority", 1 } } });
    const Reply list = get(path + "/list", { { "fields", "id,status,coordinatorName" } });
    ASSERT_EQ(list.status, 200) << list.body;
    ASSERT_EQ(list.json["items"].size(), 1u) << list.body;
    EXPECT_TRUE(list.json["items"][0].contains("coordinatorName")) << list.body;
}

} // namespace
} // namespace localserver::test
