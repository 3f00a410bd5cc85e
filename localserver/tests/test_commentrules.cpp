/*
 * Checks over HTTP which scores a comment may carry and who may change it. Comments live under the
 * path of their owner, so an owner record is created before each of them. Plain send acts as the
 * default user, and the helper below sends the same kind of request as somebody else, which lets
 * one comment be tried by its author and by another user.
 */
#include "RecordTest.h"

namespace localserver::test {
namespace {

// The rules of comments on records: the author, the score's range, and the
// alert comment that only its author or an administrator may change.
class CommentRules : public RecordTest
{
protected:
    // A null body, which is the default, goes out as an empty request body; dumping it would send
    // the text "null" instead.
    Reply as(const Credentials &who, const std::string &method, const std::string &path,
        const nlohmann::json &body = nullptr)
    {
        return client().send(
            method, path, body.is_null() ? std::string() : body.dump(), TestClient::bearer(who));
    }
};

TEST_F(CommentRules, ScoreFromZeroToTen)
{
    const std::int64_t carrier = seed("carriers", { { { "name", "Scored" } } })[0];
    const std::string path = "carriers/" + std::to_string(carrier) + "/comments";
    // The list takes its element type from the one entry that spells out std::pair. Both ends of
    // the range are allowed, 11 and -1 lie just outside it, null means no score, and a fraction or
    // a number sent as text is refused.
    for (const auto &[score, status] : { std::pair { nlohmann::json(0), 201 }, { nlohmann::json(10), 201 },
             { nlohmann::json(nullptr), 201 }, { nlohmann::json(11), 400 }, { nlohmann::json(-1), 400 },
             { nlohmann::json(2.5), 400 }, { nlohmann::json("7"), 400 } }) {
        const Reply created = send("POST", path, { { "comments", "Scored" }, { "score", score } });
        EXPECT_EQ(created.status, status) << score.dump() << ": " << created.body;
    }
    // Every owner kind takes comments.
    for (const char *owner : { "inspections", "claims", "parts", "accidents", "tickets" }) {
        const std::int64_t id = send("POST", owner, nlohmann::json::object()).json.value("id", 0);
        ASSERT_NE(id, 0) << owner;
        EXPECT_EQ(send("POST", std::string(owner) + "/" + std::to_string(id) + "/comments",
                      { { "comments", "Seen" } })
                      .status,
            201)
            << owner;
    }
}

TEST_F(CommentRules, AlertCommentIsTheAuthorsOrAnAdministrators)
{
    const Credentials coordinator = client().signIn("coordinator@northwind.example.com");
    const std::int64_t truck = seed("trucks", { { { "unitNumber", "CR-1" } } })[0];
    const std::string path = "trucks/" + std::to_string(truck) + "/comments";
    // Sent as the default user, who thereby becomes the author the coordinator is measured
    // against.
    const Reply alert
        = send("POST", path, { { "comments", "Check brakes" }, { "alert", true }, { "score", 3 } });
    ASSERT_EQ(alert.status, 201) << alert.body;
    const std::string mine = path + "/" + std::to_string(alert.json.value("id", 0));
    EXPECT_EQ(as(coordinator, "PUT", mine, { { "comments", "Done" } }).status, 403);
    EXPECT_EQ(as(coordinator, "DELETE", mine).status, 403);
    // A PUT keeps the keys it does not send.
    EXPECT_EQ(send("PUT", mine, { { "comments", "Checked" } }).status, 200);
    const Reply read = get(mine);
    EXPECT_EQ(read.json["comments"], "Checked");
    EXPECT_EQ(read.json["alert"], true);
    EXPECT_EQ(read.json["score"], 3);

    // The coordinator's own alert comment, and one without an alert, are theirs to change.
    const Reply theirs = as(coordinator, "POST", path, { { "comments", "Low tire" }, { "alert", true } });
    ASSERT_EQ(theirs.status, 201) << theirs.body;
    const std::string theirPath = path + "/" + std::to_string(theirs.json.value("id", 0));
    EXPECT_EQ(as(coordinator, "PUT", theirPath, { { "comments", "Tire changed" } }).status, 200);
    // This user did not write the comment and passes by role, while the coordinator passed just
    // above as its author.
    EXPECT_EQ(send("PUT", theirPath, { { "comments", "Seen by admin" } }).status, 200);
    // Makes sure the two comments really have different authors. Both defaults are 0, so answers
    // without the key would fail here too.
    EXPECT_NE(theirs.json.value("createdById", 0), alert.json.value("createdById", 0));
    const Reply plain = send("POST", path, { { "comments", "Washed" } });
    const std::string plainPath = path + "/" + std::to_string(plain.json.value("id", 0));
    // The default user wrote this one, so it is the missing alert that opens it to the
    // coordinator. The DELETE comes last because the PUT needs the row.
    EXPECT_EQ(as(coordinator, "PUT", plainPath, { { "comments", "Washed twice" } }).status, 200);
    EXPECT_EQ(as(coordinator, "DELETE", plainPath).status, 200);
}

} // namespace
} // namespace localserver::test
