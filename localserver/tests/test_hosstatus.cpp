/*
 * Asks the hos-status route of eld-providers about one truck at a time and checks what it answers
 * from stored records. One test gives the truck's provider two accounts, the other covers a truck
 * with no provider, an unknown id and malformed ids.
 */
#include "RecordTest.h"

namespace localserver::test {
namespace {

class HosStatus : public RecordTest
{
protected:
    // Takes the id as text, so that an empty or malformed one reaches the route just as written.
    Reply status(const std::string &truckId)
    {
        return get("eld-providers/hos-status", { { "truckId", truckId } });
    }
};

TEST_F(HosStatus, ATruckReportsThroughItsProviderAccount)
{
    // Stored before the active account, so a lookup that took the first "SwiftELD" match would
    // answer this id and fail the providerId check.
    const std::int64_t inactive
        = seed("eld-providers", { { { "provider", "SwiftELD" }, { "name", "Old" }, { "active", false } } })[0];
    const std::int64_t account
        = seed("eld-providers", { { { "provider", "SwiftELD" }, { "name", "Fleet" } } })[0];
    ASSERT_GT(inactive, 0);
    ASSERT_GT(account, 0);
    // A truck as its provider's link left it.
    const std::int64_t truck = storeAsService("trucks",
        { { { "unitNumber", "H-1" }, { "eldProviderName", "SwiftELD" }, { "eldId", "sam-77" },
            { "locationFullAddress", "Gary, IN" } } })[0];
    const Reply reply = status(std::to_string(truck));
    ASSERT_EQ(reply.status, 200) << reply.body;
    EXPECT_EQ(reply.json["eldProvider"], "SwiftELD");
    EXPECT_EQ(reply.json["providerId"], account);
    EXPECT_EQ(reply.json["truckEld"], "sam-77");
    EXPECT_EQ(reply.json["driverEld"], "");
    EXPECT_EQ(reply.json["unitId"], "H-1");
    EXPECT_EQ(reply.json["location"], "Gary, IN");
    EXPECT_FALSE(reply.json.contains("driveTime")) << "no clocks without a provider to ask";
}

TEST_F(HosStatus, NoProviderUnknownTruckAndBadIds)
{
    const std::int64_t truck = seed("trucks", { { { "unitNumber", "H-2" } } })[0];
    const Reply none = status(std::to_string(truck));
    ASSERT_EQ(none.status, 200) << none.body;
    EXPECT_EQ(none.json["eldProvider"], "None");
    // Having no provider is a normal answer: status 200, with "None" and 0 in place of an account.
    EXPECT_EQ(none.json["providerId"], 0);
    EXPECT_EQ(status("999999").status, 404);
    for (const char *bad : { "", "0", "-3", "7x", "1 OR 1=1" })
        EXPECT_EQ(status(bad).status, 400) << bad;
}

} // namespace
} // namespace localserver::test
