/*
 * Posts crash reports, collect calls and analytics actions to the server as a client would, then
 * reads back through /test/sinks what was kept of them. The tests judge a sink by that read-back,
 * so a refused request has to leave no item behind as well as answer with the right status. The
 * counts they expect hold when the sinks start out empty.
 */
#include "ServerFixture.h"

#include "util/Crypto.h"

namespace localserver::test {
namespace {

constexpr const char *test_sinksAdmin = "admin@northwind.example.com";

using SinksTest = ServerTest;

TEST_F(SinksTest, CrashReportKeepsThePartsInTheirOrder)
{
    const std::string boundary = "XyZ";
    std::string body;
    // Appends one form-data part to body, so the order of the calls is the order the server has to
    // keep. An empty type leaves out the Content-Type line; the blank line before the content is
    // needed either way, as it ends the part's headers.
    auto part = [&](const std::string &disposition, const std::string &type, const std::string &content) {
        body += "--" + boundary + "\r\nContent-Disposition: form-data; " + disposition + "\r\n";
        if (!type.empty())
            body += "Content-Type: " + type + "\r\n";
        body += "\r\n" + content + "\r\n";
    };
    part("name=\"upload_file_minidump\"; filename=\"appcore.dmp\"", "application/octet-stream", "dump bytes");
    part("name=\"ver\"", "", "10.26.3");
    part("name=\"build\"", "", "1790");
    body += "--" + boundary + "--\r\n";

    const Reply reply
        = client().send("POST", "/crashreports", body, {}, "multipart/form-data; boundary=" + boundary);
    ASSERT_EQ(reply.status, 200) << reply.body;

    const Reply read = client().get("/test/sinks/crashreports");
    ASSERT_EQ(read.status, 200);
    ASSERT_EQ(read.json["items"].size(), 1u);
    const auto &parts = read.json["items"][0]["parts"];
    ASSERT_EQ(parts.size(), 3u);
    EXPECT_EQ(parts[0]["name"], "upload_file_minidump");
    EXPECT_EQ(parts[0]["filename"], "appcore.dmp");
    EXPECT_EQ(parts[0]["contentType"], "application/octet-stream");
    // A part with a file name is reported by its size and has no value: "dump bytes" is 10
    // characters long.
    EXPECT_EQ(parts[0]["size"], 10);
    EXPECT_FALSE(parts[0].contains("value"));
    EXPECT_EQ(parts[1]["name"], "ver");
    EXPECT_EQ(parts[1]["value"], "10.26.3");
    EXPECT_EQ(parts[2]["value"], "1790");

    EXPECT_EQ(client().send("POST", "/crashreports", "{}").status, 400);
    EXPECT_EQ(client().send("DELETE", "/test/sinks").status, 200);
    EXPECT_TRUE(client().get("/test/sinks/crashreports").json["items"].empty());
}

TEST_F(SinksTest, CollectKeepsTheBodyAndHidesTheSecret)
{
    const Reply reply
        = client().post("/mp/collect?measurement_id=G-1&api_secret=s3cret", { { "client_id", "c" } });
    EXPECT_EQ(reply.status, 204);
    const auto items = client().get("/test/sinks/collect").json["items"];
    ASSERT_EQ(items.size(), 1u);
    EXPECT_EQ(items[0]["query"]["measurement_id"], "G-1");
    // The query is kept with a fingerprint in place of the secret; the test computes the same
    // fingerprint, so it holds no digest of its own.
    EXPECT_EQ(items[0]["query"]["api_secret"], "fingerprint:" + crypto::fingerprint("s3cret"));
    EXPECT_EQ(items[0]["body"]["client_id"], "c");
    EXPECT_EQ(items[0]["contentType"], "application/json");
}

TEST_F(SinksTest, FaultsReachTheSinks)
{
    ASSERT_EQ(client().post("/test/faults", { { "path", "/crashreports" }, { "status", 500 } }).status, 201);
    // The answer is the 500 set up just above, and the report leaves no item in the sink.
    EXPECT_EQ(client().send("POST", "/crashreports", "x", {}, "multipart/form-data; boundary=b").status, 500);
    EXPECT_TRUE(client().get("/test/sinks/crashreports").json["items"].empty());
}

TEST_F(SinksTest, AnalyticsActionsNeedASession)
{
    const nlohmann::json body = { { "actions", { "Driver List", "Driver/General" } } };
    EXPECT_EQ(client().post("main/analytics", body).status, 401);

    const Credentials session = client().signIn(test_sinksAdmin);
    ASSERT_FALSE(session.accessToken.empty());
    EXPECT_EQ(client().post("main/analytics", body, TestClient::bearer(session)).status, 200);
    EXPECT_EQ(
        client().post("main/analytics", { { "actions", { 1 } } }, TestClient::bearer(session)).status, 400);

    const auto items = client().get("/test/sinks/analytics").json["items"];
    // Three posts leave one item: the one without a session and the one with a number as its
    // action were refused and not stored.
    ASSERT_EQ(items.size(), 1u);
    EXPECT_EQ(items[0]["tenantId"], session.tenantId);
    EXPECT_EQ(items[0]["userId"], session.userId);
    EXPECT_EQ(items[0]["body"], body);
}

} // namespace
} // namespace localserver::test
