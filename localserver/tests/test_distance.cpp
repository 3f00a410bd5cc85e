/*
 * Posts pairs of location ids to maps/distance and checks the mileage answer and the refusals. The
 * fixture seeds three locations before each test, and the tests pick them by position. One test
 * holds the answer against a straight line computed with geo::miles, the other sends input that
 * yields no distance.
 */
#include "RecordTest.h"

#include "maps/GeoMath.h"

namespace localserver::test {
namespace {

class Distance : public RecordTest
{
protected:
    std::vector<std::int64_t> places;

    void SetUp() override
    {
        RecordTest::SetUp();
        // The order matters, since the tests index it: 0 and 1 have coordinates in different
        // states, 2 has none and stands for a place that cannot be measured.
        places = seed("locations",
            { { { "name", "Gary Yard" }, { "state", "IN" }, { "latitude", 41.58 }, { "longitude", -87.33 } },
                { { "name", "Toledo Dock" }, { "state", "OH" }, { "latitude", 41.6528 },
                    { "longitude", -83.5379 } },
                { { "name", "Nowhere" } } });
    }

    Reply distance(const nlohmann::json &ids, bool otherCompany = false)
    {
        return send("POST", "maps/distance", { { "ids", ids } }, otherCompany);
    }
};

TEST_F(Distance, RoadMilesSplitBetweenStatesTheSameEveryTime)
{
    const Reply first = distance({ std::to_string(places[0]), std::to_string(places[1]) });
    ASSERT_EQ(first.status, 200) << first.body;
    const nlohmann::json answer = first.json;
    for (const char *key : { "distance", "pointDistance", "tollDistance", "tollCost", "polyline",
             "calculatedBy", "milesPerState" })
        EXPECT_TRUE(answer.contains(key)) << key;
    const double straight = geo::miles({ 41.58, -87.33 }, { 41.6528, -83.5379 });
    // Road miles are the straight line times 1.17: roughly 196 miles between these two points
    // become about 229.
    EXPECT_NEAR(answer["distance"].get<double>(), straight * 1.17, 0.001);
    EXPECT_NEAR(answer["pointDistance"].get<double>(), straight, 0.001);
    EXPECT_EQ(answer["tollDistance"], 0.0);
    EXPECT_EQ(answer["tollCost"], 0.0);
    double inStates = 0;
    std::vector<std::string> states;
    for (const auto &line : answer["milesPerState"]) {
        states.push_back(line["state"]);
        inStates += line["distance"].get<double>();
    }
    EXPECT_EQ(states, (std::vector<std::string> { "IN", "OH" }));
    // The shares of IN and OH must add up to the whole distance within one mile.
    EXPECT_NEAR(inStates, answer["distance"].get<double>(), 1.0);
    EXPECT_EQ(geo::decodePolyline(answer["polyline"].get<std::string>()).size() > 1, true);

    // Numbers as ids give the same answer.
    const Reply again = distance({ places[0], places[1] });
    ASSERT_EQ(again.status, 200);
    EXPECT_EQ(again.json, answer);
}

TEST_F(Distance, RefusesWhatItCannotMeasure)
{
    EXPECT_EQ(distance({ places[0], places[0] }).status, 400);
    EXPECT_EQ(distance({ places[0] }).status, 400);
    EXPECT_EQ(distance({ places[0], "x" }).status, 400);
    EXPECT_EQ(send("POST", "maps/distance", { { "from", places[0] } }).status, 400);
    // An id of no location of the company is refused naming the member.
    for (const Reply &refused :
        { distance({ places[0], 999999 }), distance({ places[0], places[1] }, true) }) {
        EXPECT_EQ(refused.status, 400);
        // The search text omits the closing quote, so a quoted name that continues after ids
        // matches too.
        EXPECT_NE(refused.message().find("\"ids"), std::string::npos) << refused.message();
    }
    // Both ids are known locations here, so the status is 422 and not the 400 of a malformed or
    // unknown id.
    const Reply noCoordinates = distance({ places[0], places[2] });
    EXPECT_EQ(noCoordinates.status, 422);
    EXPECT_NE(noCoordinates.message(), "");
}

} // namespace
} // namespace localserver::test
