#include "RecordTest.h"

namespace localserver::test {
namespace {

// The orders search's places: pick-up and delivery within a radius of a
// saved location or a zip code (the demo zip list's coordinates), and the
// order groups; the trucks near a zip.
class PlaceFilters : public RecordTest
{
protected:
    void SetUp() override
    {
        RecordTest::SetUp();
        // Downtown Chicago, Elk Grove Village (about 20 miles away) and Dallas.
        storeAsService("orders",
            { { { "orderNumber", "P-1" }, { "pickupZip", "60606" }, { "deliveryZip", "75201" },
                  { "orderGroups", nlohmann::json::array({ { { "id", 1 } }, { { "id", 2 } } }) } },
                { { "orderNumber", "P-2" }, { "pickupZip", "60007" }, { "deliveryZip", "60606" },
                    { "orderGroups", nlohmann::json::array({ { { "id", 2 } } }) } },
                { { "orderNumber", "P-3" }, { "pickupZip", "75201" }, { "deliveryZip", "60007" } } });
        location = seed("locations",
            { { { "name", "Loop Dock" }, { "zip", "60606" } },
                { { "name", "Dallas Yard" }, { "latitude", 32.78 }, { "longitude", -96.80 } } });
    }

    std::vector<std::string> orders(httplib::Params query)
    {
        query.emplace("fields", "orderNumber");
        query.emplace("sort", "orderNumber||ASC");
        query.emplace("search", R"x({"orderNumber": {"$starts": "P-"}})x");
        const Reply r = get("orders/list", query);
        return r.status == 200 ? values(r.json["items"], "orderNumber")
                               : std::vector<std::string> { "status " + std::to_string(r.status) };
    }

    std::vector<std::int64_t> location;
};

using Names = std::vector<std::string>;

TEST_F(PlaceFilters, RadiusAroundAZipOrALocation)
{
    EXPECT_EQ(orders({ { "pickupZip", "60606" }, { "pickupRadius", "5" } }), (Names { "P-1" }));
    EXPECT_EQ(orders({ { "pickupZip", "60606" }, { "pickupRadius", "30" } }), (Names { "P-1", "P-2" }));
    // A radius of 0 (what the client sends without one) keeps every order.
    EXPECT_EQ(orders({ { "pickupZip", "60606" }, { "pickupRadius", "0" }, { "pickupLocationId", "" } }),
        (Names { "P-1", "P-2", "P-3" }));
    // A location counts from its coordinates, else from its zip code.
    EXPECT_EQ(orders({ { "deliveryLocationId", std::to_string(location[1]) }, { "deliveryRadius", "10" } }),
        (Names { "P-1" }));
    EXPECT_EQ(orders({ { "pickupLocationId", std::to_string(location[0]) }, { "pickupRadius", "30" },
                  { "deliveryZip", "60007" }, { "deliveryRadius", "1" } }),
        Names {});
    EXPECT_EQ(orders({ { "deliveryZip", "60007" }, { "deliveryRadius", "25" } }), (Names { "P-2", "P-3" }));
    // A place the service cannot locate has nothing near it.
    EXPECT_EQ(orders({ { "pickupZip", "59001" }, { "pickupRadius", "500" } }), Names {});
    EXPECT_EQ(orders({ { "pickupZip", "60606" }, { "pickupRadius", "ten" } }), (Names { "status 400" }));
}

TEST_F(PlaceFilters, GroupsKeepTheOrdersOfAnyOfThem)
{
    EXPECT_EQ(orders({ { "groups", "1" } }), (Names { "P-1" }));
    EXPECT_EQ(orders({ { "groups", "1,2" } }), (Names { "P-1", "P-2" }));
    EXPECT_EQ(orders({ { "groups", "" } }), (Names { "P-1", "P-2", "P-3" }));
    EXPECT_EQ(orders({ { "groups", "1;DROP TABLE x" } }), (Names { "status 400" }));
}

TEST_F(PlaceFilters, TrucksNearAZip)
{
    // Two trucks as their tracking last placed them: Chicago and Dallas.
    storeAsService("trucks",
        { { { "unitNumber", "NZ-1" }, { "latitude", 41.88 }, { "longitude", -87.63 } },
            { { "unitNumber", "NZ-2" }, { "latitude", 32.79 }, { "longitude", -96.80 } },
            { { "unitNumber", "NZ-3" } } });
    const auto near = [&](const std::string &zip, const std::string &radius) {
        const Reply r = get("trucks-planning/list",
            { { "fields", "unitNumber" }, { "sort", "unitNumber||ASC" },
                { "search", R"x({"unitNumber": {"$starts": "NZ-"}})x" }, { "nearbyZip", zip },
                { "nearbyRadius", radius }, { "nearbyDate", "2026-12-28" } });
        return r.status == 200 ? values(r.json["items"], "unitNumber") : Names { std::to_string(r.status) };
    };
    EXPECT_EQ(near("60606", "25"), (Names { "NZ-1" }));
    EXPECT_EQ(near("75201", "25"), (Names { "NZ-2" }));
    EXPECT_EQ(near("60606", "0"), (Names { "NZ-1", "NZ-2", "NZ-3" }));
}

} // namespace
} // namespace localserver::test
