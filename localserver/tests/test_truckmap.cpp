/*
 * Reads the truck map and checks which trucks it lists and what a row says of a truck's place. The
 * counts rest on the demo fleet, while the other tests store or seed trucks first and then find
 * their row by unit number.
 */
#include "RecordTest.h"

namespace localserver::test {
namespace {

class TruckMap : public RecordTest
{
protected:
    // EXPECT is used because the ASSERT macros return without a value and cannot stand in a method
    // that returns one.
    nlohmann::json rows(bool otherCompany = false)
    {
        const Reply reply = get("trucks-planning/truck-map", {}, otherCompany);
        EXPECT_EQ(reply.status, 200) << reply.body;
        EXPECT_TRUE(reply.json.is_array()) << reply.body;
        return reply.json;
    }

    // Gives a null value when no row matches; callers tell a missing truck by is_null.
    static nlohmann::json byUnit(const nlohmann::json &rows, const std::string &unit)
    {
        for (const auto &row : rows)
            if (row["unitNumber"] == unit)
                return row;
        return nullptr;
    }
};

TEST_F(TruckMap, EveryTruckWithItsLastPosition)
{
    const nlohmann::json trucks = rows();
    ASSERT_EQ(trucks.size(), 9u); // 105 is inactive
    int withPosition = 0;
    for (const auto &row : trucks) {
        for (const char *key : { "truckId", "unitNumber", "address", "lastDateUpdated", "driverName",
                 "coDriverName", "trailerUnitNumber", "trailerType", "provider", "latitude", "longitude" })
            EXPECT_TRUE(row.contains(key)) << key << " in " << row.dump();
        EXPECT_TRUE(row["truckId"].is_number());
        // A truck without a position still has both keys, with null in them, so presence alone
        // does not count.
        if (row["latitude"].is_number() && row["longitude"].is_number())
            ++withPosition;
    }
    EXPECT_EQ(withPosition, 8); // one truck has never reported (and 105 is inactive)
    EXPECT_EQ(rows(true).size(), 2u);
}

TEST_F(TruckMap, AMovedTruckIsAnsweredAtItsNewPlace)
{
    const nlohmann::json before = rows();
    const nlohmann::json truck = before[0];
    const std::string unit = truck["unitNumber"];
    // Where a truck is is its tracking's to say.
    storeAsService("trucks",
        { { { "id", truck["truckId"] }, { "latitude", 44.9778 }, { "longitude", -93.2650 },
            { "locationFullAddress", "Minneapolis, MN" } } });
    const nlohmann::json after = byUnit(rows(), unit);
    EXPECT_DOUBLE_EQ(after["latitude"].get<double>(), 44.9778);
    EXPECT_DOUBLE_EQ(after["longitude"].get<double>(), -93.2650);
    // The stored locationFullAddress comes out as address.
    EXPECT_EQ(after["address"], "Minneapolis, MN");
}

TEST_F(TruckMap, InactiveTrucksAreLeftOut)
{
    const std::int64_t parked = seed("trucks", { { { "unitNumber", "P-1" }, { "active", false } } })[0];
    ASSERT_GT(parked, 0);
    const nlohmann::json trucks = rows();
    EXPECT_TRUE(byUnit(trucks, "P-1").is_null());
    // No active flag is sent, and the truck is listed: a new truck counts as active.
    const std::int64_t fresh = seed("trucks", { { { "unitNumber", "N-1" } } })[0];
    ASSERT_GT(fresh, 0);
    const nlohmann::json row = byUnit(rows(), "N-1");
    ASSERT_TRUE(row.is_object());
    // Without a report the coordinates are null, but the provider is an empty text.
    EXPECT_TRUE(row["latitude"].is_null());
    EXPECT_EQ(row["provider"], "");
}

} // namespace
} // namespace localserver::test
