/*
 * Checks the id filters that the orders list accepts by name, and the requests it refuses. The
 * fixture stores three orders that share drivers, trucks, trailers and carriers in known ways. A
 * test passes a filter name and ids to `matching`, which goes through `search` and returns the
 * order numbers found, or calls `search` directly when only the status matters.
 */
#include "RecordTest.h"

namespace localserver::test {
namespace {

// The orders search names its driver, truck, trailer and carrier filters;
// each keeps the orders of the ids it is given.
class NamedFilters : public RecordTest
{
protected:
    void SetUp() override
    {
        RecordTest::SetUp();
        drivers = seed("drivers",
            { { { "firstName", "Ann" }, { "lastName", "One" } },
                { { "firstName", "Bo" }, { "lastName", "Two" } },
                { { "firstName", "Cy" }, { "lastName", "Three" } } });
        trucks = seed("trucks", { { { "unitNumber", "T-1" } }, { { "unitNumber", "T-2" } } });
        trailers = seed("trailers", { { { "unitNumber", "R-1" } }, { { "unitNumber", "R-2" } } });
        carriers = seed("carriers", { { { "name", "Carrier One" } }, { { "name", "Carrier Two" } } });
        // The first driver drives N-1 and is co-driver on N-2, so a driver filter that looked at
        // driverId alone would miss N-2. N-1 has no carrier, N-2 no trailer and N-3 no truck.
        storeAsService("orders",
            { { { "orderNumber", "N-1" }, { "driverId", drivers[0] }, { "truckId", trucks[0] },
                  { "trailerId", trailers[0] } },
                { { "orderNumber", "N-2" }, { "driverId", drivers[1] }, { "coDriverId", drivers[0] },
                    { "truckId", trucks[1] }, { "carrierId", carriers[0] } },
                { { "orderNumber", "N-3" }, { "driverId", drivers[2] }, { "trailerId", trailers[1] },
                    { "carrierId", carriers[1] } } });
    }

    // Id 7 becomes [["'7'"]].
    static nlohmann::json quoted(std::int64_t id)
    {
        return nlohmann::json::array({ { "'" + std::to_string(id) + "'" } });
    }

    std::vector<std::int64_t> drivers;
    std::vector<std::int64_t> trucks;
    std::vector<std::int64_t> trailers;
    std::vector<std::int64_t> carriers;

    Reply search(const nlohmann::json &filter)
    {
        // The prefix condition keeps orders that other set-up may have stored out of the result.
        const nlohmann::json both
            = { { "$and", { filter, { { "orderNumber", { { "$starts", "N-" } } } } } } };
        return get("orders/list",
            { { "fields", "orderNumber" }, { "sort", "orderNumber||ASC" }, { "search", both.dump() } });
    }
    // A refused search yields one entry such as "status 400", so it cannot pass for an empty
    // result.
    std::vector<std::string> matching(const std::string &name, const nlohmann::json &ids)
    {
        const Reply r = search({ { name, { { "$sqlreplace", ids } } } });
        return r.status == 200 ? values(r.json["items"], "orderNumber")
                               : std::vector<std::string> { "status " + std::to_string(r.status) };
    }
};

TEST_F(NamedFilters, KeepTheOrdersOfTheGivenIds)
{
    // As the client writes them: a list of quoted ids inside the value's list.
    EXPECT_EQ(
        matching("driverSearchFilter", quoted(drivers[0])), (std::vector<std::string> { "N-1", "N-2" }));
    EXPECT_EQ(matching("truckSearchFilter", quoted(trucks[1])), (std::vector<std::string> { "N-2" }));
    const auto text = [](std::int64_t id) { return "'" + std::to_string(id) + "'"; };
    // Two ids in the inner list keep the orders of either.
    EXPECT_EQ(matching("trailerSearchFilter", nlohmann::json::array({ { text(trailers[0]), text(trailers[1]) } })),
        (std::vector<std::string> { "N-1", "N-3" }));
    // A plain number in a flat list works as well as a quoted id.
    EXPECT_EQ(matching("carrierSearchFilter", nlohmann::json::array({ carriers[1] })),
        (std::vector<std::string> { "N-3" }));
    // An id no seeded driver has gives an empty list, not an error.
    EXPECT_EQ(matching("driverSearchFilter", quoted(drivers[2] + 1000)), std::vector<std::string> {});
}

TEST_F(NamedFilters, OtherNamesAndSqlTextAreRefused)
{
    // The value has the accepted form, so the unknown name alone causes the 400.
    EXPECT_EQ(search({ { "ownerSearchFilter", { { "$sqlreplace", { { "'11'" } } } } } }).status, 400);
    EXPECT_EQ(search({ { "driverSearchFilter", { { "$sqlreplace", { "1) OR (1=1" } } } } }).status, 400);
    // An ordinary field does not take $sqlreplace, even with a well-formed id.
    EXPECT_EQ(search({ { "driverId", { { "$sqlreplace", { { "'11'" } } } } } }).status, 400);
    // Named filters belong to their list.
    const Reply other = get("customers/list",
        { { "search",
            nlohmann::json({ { "driverSearchFilter", { { "$sqlreplace", { { "'11'" } } } } } }).dump() } });
    EXPECT_EQ(other.status, 400);
}

} // namespace
} // namespace localserver::test
