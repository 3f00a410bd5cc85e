/*
 * Adds comments to drivers, trucks and trailers and reads back those flagged as alerts. One
 * endpoint answers for a single record, the other for an order, with a section for each of four
 * ids. The first two tests make their own records, while the last reads the rows numbered 1 of the
 * demo data.
 */
#include "RecordTest.h"

namespace localserver::test {
namespace {

class CommentAlerts : public RecordTest
{
protected:
    // Seeds one owner, with a first and last name for a driver and a unit number otherwise, and
    // posts the comments one by one. They are therefore created in the order given, which the
    // oldest-first check relies on.
    std::int64_t addComments(const std::string &owner, const nlohmann::json &comments)
    {
        const nlohmann::json record = owner == "drivers"
            ? nlohmann::json { { "firstName", "Test" }, { "lastName", "Driver" } }
            : nlohmann::json { { "unitNumber", "T-1" } };
        const std::int64_t id = seed(owner, nlohmann::json::array({ record }))[0];
        for (const auto &comment : comments)
            EXPECT_EQ(send("POST", owner + "/" + std::to_string(id) + "/comments", comment).status, 201);
        return id;
    }
};

TEST_F(CommentAlerts, RecordAnswersItsAlertCommentsOldestFirst)
{
    for (const std::string owner : { "drivers", "trucks", "trailers" }) {
        const std::int64_t id = addComments(owner,
            { { { "comments", "A" }, { "alert", true } }, { { "comments", "not shown" } },
                { { "comments", "B" }, { "alert", true }, { "score", 3 } } });
        const Reply reply = get(owner + "/" + std::to_string(id) + "/comments-allert-popup");
        ASSERT_EQ(reply.status, 200) << owner << reply.body;
        // The whole answer is compared, so each row may hold the Comments key alone: the score
        // sent with B must not show up.
        EXPECT_EQ(reply.json, nlohmann::json::parse(R"([{"Comments": "A"}, {"Comments": "B"}])")) << owner;
        EXPECT_EQ(get(owner + "/999999/comments-allert-popup").status, 404) << owner;
        // Another company's record is unknown there.
        EXPECT_EQ(get(owner + "/" + std::to_string(id) + "/comments-allert-popup", {}, true).status, 404);
    }
    // The {} becomes a null json, and a loop over null runs zero times, so this driver has no
    // comments. The answer must then be an empty list and not a 404.
    const Reply none
        = get("drivers/" + std::to_string(addComments("drivers", {})) + "/comments-allert-popup");
    EXPECT_EQ(none.json, nlohmann::json::array());
}

TEST_F(CommentAlerts, OrderAnswersFourSections)
{
    const std::int64_t driver = addComments("drivers", { { { "comments", "d" }, { "alert", true } } });
    const std::int64_t truck = addComments("trucks", { { { "comments", "t" }, { "alert", true } } });
    // An id of 0 gives an empty section, where the endpoint of a single record answers 404 for an
    // id it does not know.
    const Reply reply = get("orders/comments-allert-popup",
        { { "driverId", std::to_string(driver) }, { "coDriverId", "0" }, { "truckId", std::to_string(truck) },
            { "trailerId", "0" } });
    ASSERT_EQ(reply.status, 200) << reply.body;
    EXPECT_EQ(reply.json,
        nlohmann::json::parse(
            R"({"driver": [{"Comments": "d"}], "coDriver": [], "truck": [{"Comments": "t"}], "trailer": []})"));
    // The same driver as co-driver; ids left out count as 0.
    const Reply co = get("orders/comments-allert-popup", { { "coDriverId", std::to_string(driver) } });
    EXPECT_EQ(co.json["coDriver"].size(), 1u);
    EXPECT_EQ(co.json["driver"], nlohmann::json::array());

    // An id must be a whole number and not negative. An empty text is refused as well, although
    // leaving the key out counts as 0.
    for (const char *bad : { "x", "-1", "1.5", "" }) {
        const Reply refused = get("orders/comments-allert-popup", { { "truckId", bad } });
        EXPECT_EQ(refused.status, 400) << bad;
        EXPECT_FALSE(refused.message().empty());
    }
}

TEST_F(CommentAlerts, DemoRecordsCarryAlerts)
{
    const Reply reply = get(
        "orders/comments-allert-popup", { { "driverId", "1" }, { "truckId", "1" }, { "trailerId", "1" } });
    ASSERT_EQ(reply.status, 200);
    EXPECT_EQ(reply.json["driver"].size(), 1u);
    EXPECT_EQ(reply.json["truck"][0]["Comments"], "Reefer unit due for service");
    EXPECT_EQ(reply.json["trailer"][0]["Comments"], "Left door seal damaged");
}

} // namespace
} // namespace localserver::test
