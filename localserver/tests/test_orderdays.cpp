// An order's pickup and delivery days follow its stops on every road that
// writes them: the order page's new order (its shipper's and consignee's
// windows), a stop added, moved or removed. They are the company's days
// (Northwind's America/Chicago) of the first and the last scheduled stop,
// and the order's message reads them. The test seeds its own places.
#include "RecordTest.h"

#include <gtest/gtest.h>

namespace localserver::test {
namespace {

class OrderDays : public RecordTest
{
protected:
    std::vector<std::int64_t> places; // Chicago dock, Omaha dock, Des Moines yard

    void SetUp() override
    {
        RecordTest::SetUp();
        places = seed("locations",
            { { { "name", "Days Chicago Dock" }, { "city", "Chicago" }, { "state", "IL" } },
                { { "name", "Days Omaha Dock" }, { "city", "Omaha" }, { "state", "NE" } },
                { { "name", "Days Des Moines Yard" }, { "city", "Des Moines" }, { "state", "IA" } } });
    }

    std::pair<nlohmann::json, nlohmann::json> daysOf(std::int64_t order)
    {
        const Reply read = get("orders/" + std::to_string(order));
        EXPECT_EQ(read.status, 200) << read.body;
        return { read.json.value("pickupDate", nlohmann::json()),
            read.json.value("deliveryDate", nlohmann::json()) };
    }

    std::int64_t stopOf(std::int64_t order, const char *type)
    {
        const Reply stops = get("orders/" + std::to_string(order) + "/stops/list",
            { { "fields", "id,type" }, { "limit", "100" } });
        for (const auto &row : stops.json["items"])
            if (row.value("type", "") == type)
                return row["id"];
        ADD_FAILURE() << "no " << type << " stop: " << stops.body;
        return 0;
    }
};

TEST_F(OrderDays, PickupAndDeliveryDaysFollowTheStops)
{
    // The order page's new order: the shipper late in the evening of
    // February 1 in Chicago (February 2 in UTC), the consignee on the 3rd.
    const Reply made = send("POST", "orders",
        { { "customerId", idOf("customers", "name", "Great Lakes Paper") }, { "pickupId", places[0] },
            { "deliveryLocationId", places[1] }, { "shipperDateFrom", "2027-02-01T23:30:00" },
            { "shipperDateTo", "2027-02-01T23:59:00" }, { "consigneeDateFrom", "2027-02-03T08:00:00" },
            { "consigneeDateTo", "2027-02-03T12:00:00" } });
    ASSERT_EQ(made.status / 100, 2) << made.body;
    const std::int64_t order = made.json["id"];
    EXPECT_EQ(daysOf(order), std::make_pair(nlohmann::json("2027-02-01"), nlohmann::json("2027-02-03")));
    // Its message names the days.
    const Reply message = get("orders/" + std::to_string(order) + "/message-template");
    ASSERT_EQ(message.status, 200) << message.body;
    const std::string text = message.json.value("message", "");
    EXPECT_NE(text.find("pick up 2027-02-01 in Chicago"), std::string::npos) << text;
    EXPECT_NE(text.find("deliver 2027-02-03 in Omaha"), std::string::npos) << text;

    // A stop added after the consignee: the delivery is its day.
    const std::string stops = "orders/" + std::to_string(order) + "/stops";
    const Reply added = send("POST", stops,
        { { "type", "Stop" }, { "locationId", places[2] }, { "priority", 2000000 },
            { "scheduledDateFrom", "2027-02-05T09:00:00" } });
    ASSERT_EQ(added.status, 200) << added.body;
    EXPECT_EQ(daysOf(order).second, "2027-02-05");
    // Moved, it moves the day.
    const std::string stop = stops + "/" + std::to_string(added.json["id"].get<std::int64_t>());
    ASSERT_EQ(send("PUT", stop, { { "scheduledDateFrom", "2027-02-06T22:00:00" } }).status, 200);
    EXPECT_EQ(daysOf(order).second, "2027-02-06");
    // The shipper's window moved on its stop moves the pickup.
    ASSERT_EQ(send("PUT", stops + "/" + std::to_string(stopOf(order, "OrderPickup")),
                  { { "scheduledDateFrom", "2027-01-31T07:00:00" } })
                  .status,
        200);
    EXPECT_EQ(daysOf(order).first, "2027-01-31");
    // Removed, the consignee's day is the delivery again.
    ASSERT_EQ(send("DELETE", stop).status, 200);
    EXPECT_EQ(daysOf(order), std::make_pair(nlohmann::json("2027-01-31"), nlohmann::json("2027-02-03")));
}

} // namespace
} // namespace localserver::test
