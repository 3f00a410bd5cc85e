#include "RecordTest.h"

#include <map>

namespace localserver::test {
namespace {

// What the demo company holds for the truck and trailer pages: the trailers
// standing at the drop-and-hook yard and the plain lot, the highlight rules
// of the fleet dates and the drivers of truck 101's coordinator and of none.
class FleetPages : public RecordTest
{
protected:
    nlohmann::json firstOf(const std::string &path, const std::string &field, const std::string &value)
    {
        const Reply list = get(path + "/list", { { "limit", "500" } });
        for (const auto &item : list.json["items"])
            if (item.value(field, nlohmann::json()).is_string() && item[field] == value)
                return item;
        ADD_FAILURE() << "no " << path << " with " << field << " " << value;
        return {};
    }
    std::vector<std::string> trailersAt(std::int64_t location, const std::string &before)
    {
        const nlohmann::json search
            = { { "locationId", { { "$eq", location } } }, { "locationDate", { { "$lte", before } } } };
        const Reply r = get("trailers/list",
            { { "fields", "unitNumber" }, { "sort", "unitNumber||ASC" }, { "search", search.dump() } });
        return r.status == 200 ? values(r.json["items"], "unitNumber")
                               : std::vector<std::string> { "status " + std::to_string(r.status) };
    }
};

TEST_F(FleetPages, TrailersStandAtTheYardAndTheLot)
{
    const nlohmann::json yard = firstOf("locations", "name", "Fleet Yard D&H");
    const nlohmann::json lot = firstOf("locations", "name", "Fleet Street Lot");
    EXPECT_EQ(yard.value("dropAndHook", false), true) << yard.dump();
    EXPECT_EQ(lot.value("dropAndHook", true), false) << lot.dump();
    const std::string day
        = firstOf("trailers", "unitNumber", "5403")["locationDate"].get<std::string>().substr(0, 10);
    const std::string yesterday
        = firstOf("trailers", "unitNumber", "5402")["locationDate"].get<std::string>().substr(0, 10);
    EXPECT_LT(yesterday, day);
    // The demo writes the yard's own clock (08:00 and 16:00 Chicago time):
    // 5403 stands at the lot by 9 in the morning, 5402 at the yard since
    // 16:00 yesterday, where 5401 stands since truck 102 dropped it days ago.
    EXPECT_EQ(trailersAt(yard["id"], yesterday + "T20:00:00Z"), std::vector<std::string> { "5401" })
        << "16:00 is after 20:00 UTC";
    EXPECT_EQ(
        trailersAt(yard["id"], yesterday + "T23:00:00Z"), (std::vector<std::string> { "5401", "5402" }));
    EXPECT_EQ(trailersAt(yard["id"], day + "T15:00:00Z"), (std::vector<std::string> { "5401", "5402" }));
    EXPECT_EQ(trailersAt(lot["id"], day + "T15:00:00Z"), std::vector<std::string> { "5403" });
    EXPECT_TRUE(trailersAt(lot["id"], day + "T12:00:00Z").empty()) << "08:00 at the lot is after 12:00 UTC";
}

// A trailer's page tells where and since when it stands as the yard's pool
// does: each trailer dropped and not released stands at the drop's place
// since its latest drop (5401, dropped by truck 102 at Fleet Yard D&H).
TEST_F(FleetPages, ATrailersPageAndItsPoolTellOneStory)
{
    const Reply drops = get("trailer-drops/list", { { "limit", "1000" } });
    ASSERT_EQ(drops.status, 200) << drops.body;
    std::map<std::int64_t, nlohmann::json> latest;
    for (const auto &drop : drops.json["items"]) {
        const std::int64_t trailer = drop.value("trailerId", std::int64_t(0));
        const auto seen = latest.find(trailer);
        if (seen == latest.end() || seen->second.value("dropDate", "") < drop.value("dropDate", ""))
            latest[trailer] = drop;
    }
    bool checked5401 = false;
    for (const auto &[trailer, drop] : latest) {
        if (drop.contains("releasedAt") && !drop["releasedAt"].is_null())
            continue;
        const nlohmann::json page = get("trailers/" + std::to_string(trailer)).json;
        SCOPED_TRACE(page.value("unitNumber", std::string()));
        EXPECT_EQ(page["locationId"], drop["locationId"]);
        EXPECT_EQ(page.value("locationDate", std::string()).substr(0, 19),
            drop.value("dropDate", std::string()).substr(0, 19));
        checked5401 = checked5401 || page["unitNumber"] == "5401";
    }
    EXPECT_TRUE(checked5401);
}

TEST_F(FleetPages, CoordinatorsOfTheTwoDrivers)
{
    const nlohmann::json truck = firstOf("trucks", "unitNumber", "101");
    const Reply document = get("trucks/" + std::to_string(truck["id"].get<std::int64_t>()));
    const std::string coordinator = document.json["dispatcherId"].dump();
    for (const auto &[name, same] : { std::pair { "O'Connor", true }, std::pair { "Novak", false } }) {
        const nlohmann::json driver = firstOf("drivers", "lastName", name);
        const Reply reply
            = get("drivers/" + std::to_string(driver["id"].get<std::int64_t>()) + "/coordinator",
                { { "dispatcherId", coordinator } });
        ASSERT_EQ(reply.status, 200) << reply.body;
        if (same)
            EXPECT_EQ(reply.json["dispatcherId"].dump(), coordinator);
        else
            EXPECT_TRUE(reply.json["dispatcherId"].is_null()) << reply.body;
    }
}

TEST_F(FleetPages, HighlightRulesOfTheFleetDates)
{
    const Reply list = get("highlights");
    ASSERT_EQ(list.status, 200) << list.body;
    const std::vector<std::string> names = values(list.json, "name");
    for (const char *rule :
        { "TruckExpirationDays", "TruckTax2290Days", "TruckLiabilityOffDateDays", "TrailerExpirationDays" })
        EXPECT_NE(std::find(names.begin(), names.end(), rule), names.end()) << rule;
}

} // namespace
} // namespace localserver::test
