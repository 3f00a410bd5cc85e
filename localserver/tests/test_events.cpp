/*
 * Pushes events through the /test/events hook and reads them back as raw text from a live
 * server-events stream. A test signs in, opens a stream with that session, pushes, and waits for
 * the exact text that block() predicts. Order matters: a stream opened without a last event id
 * gets only later events, so replay tests push before they open and the others open first.
 */
#include "ServerFixture.h"
#include "StreamReader.h"

namespace localserver::test {
namespace {

class Events : public ServerTest
{
protected:
    // Gives the id from the reply, or 0 when the hook answers anything but 201 or names no id. It
    // fails no test itself, so a caller that depends on the event checks for an id above 0.
    std::int64_t push(
        const std::string &tenant, int action, const nlohmann::json &data, std::int64_t userId = 0)
    {
        nlohmann::json body = { { "tenantId", tenant }, { "action", action }, { "data", data } };
        // For an event meant for the whole tenant the key is left out, not sent as 0.
        if (userId != 0)
            body["userId"] = userId;
        const Reply reply = client().post("/test/events", body);
        return reply.status == 201 ? reply.json.value("id", 0) : 0;
    }

    std::unique_ptr<StreamReader> open(const Credentials &c, const std::string &lastEventId = {})
    {
        httplib::Headers headers = TestClient::bearer(c);
        headers.emplace("Accept", "text/event-stream");
        if (!lastEventId.empty())
            headers.emplace("Last-Event-ID", lastEventId);
        auto reader = std::make_unique<StreamReader>(port(), "/api/app/server-events", headers);
        // Once this comment has arrived the stream is live, so a push made after open() returns
        // cannot come too early. A failed wait is recorded, yet the reader is still returned.
        EXPECT_TRUE(reader->waitForText(": connected\n\n"));
        return reader;
    }

    // block(7, 1100, {"n":1}) gives "id: 7", a line break, then data:
    // {"action":1100,"data":{"n":1}} and a blank line. The tests compare bytes, so the server must
    // write its keys in the same sorted order and without spaces.
    static std::string block(std::int64_t id, int action, const nlohmann::json &data)
    {
        return "id: " + std::to_string(id)
            + "\ndata: " + nlohmann::json { { "action", action }, { "data", data } }.dump() + "\n\n";
    }

    // Signs in anew at each call; a test that needs the same session twice keeps the result.
    Credentials admin() { return client().signIn("admin@northwind.example.com"); }
};

TEST_F(Events, PushedEventArrivesAsIdAndDataBlock)
{
    auto stream = open(admin());
    EXPECT_EQ(stream->status(), 200);
    const nlohmann::json data = { { "id", "12" }, { "message", "Load 12 delivered" }, { "wasRead", false } };
    const auto id = push("northwind", 1100, data);
    ASSERT_GT(id, 0);
    EXPECT_TRUE(stream->waitForText(block(id, 1100, data))) << stream->text();
    // Ids increase per tenant.
    const auto next = push("northwind", 1002, nlohmann::json::object());
    EXPECT_EQ(next, id + 1);
    EXPECT_TRUE(stream->waitForText(block(next, 1002, nlohmann::json::object())));
}

TEST_F(Events, QuietStreamSendsKeepAliveComments)
{
    auto stream = open(admin());
    // Keep-alive is 100 ms here: three comments arrive while nothing happens.
    EXPECT_TRUE(stream->waitFor([](const std::string &text) {
        std::size_t count = 0;
        // Neighbouring comments share a line break, so the search moves on by one character, not
        // by the whole match. Skipping all four would count only the first and third of three
        // comments in a row.
        for (std::size_t pos = 0; (pos = text.find("\n:\n\n", pos)) != std::string::npos; ++pos)
            ++count;
        return count >= 3;
    }));
    EXPECT_EQ(stream->text().find("data:"), std::string::npos);
}

TEST_F(Events, ReplayAfterLastEventId)
{
    const Credentials c = admin();
    const auto first = push("northwind", 1100, { { "n", 1 } });
    const auto second = push("northwind", 1100, { { "n", 2 } });
    const auto third = push("northwind", 1100, { { "n", 3 } });

    auto stream = open(c, std::to_string(first));
    EXPECT_TRUE(stream->waitForText(block(third, 1100, { { "n", 3 } })));
    const std::string text = stream->text();
    EXPECT_EQ(text.find(block(first, 1100, { { "n", 1 } })), std::string::npos);
    // A second block that never came gives npos, the largest value, and fails this too: presence
    // and order in one check.
    EXPECT_LT(text.find(block(second, 1100, { { "n", 2 } })), text.find(block(third, 1100, { { "n", 3 } })));

    // Without Last-Event-ID only what comes next is sent.
    auto fresh = open(c);
    const auto fourth = push("northwind", 1100, { { "n", 4 } });
    EXPECT_TRUE(fresh->waitForText(block(fourth, 1100, { { "n", 4 } })));
    // The fourth event has arrived by now, so a replayed third would already stand before it in
    // the text.
    EXPECT_EQ(fresh->text().find("\"n\":3"), std::string::npos);
}

TEST_F(Events, TenantsAndUsersSeeOnlyTheirOwn)
{
    const Credentials north = admin();
    const Credentials blue = client().signIn("dispatch@bluecanyon.example.com");
    const Credentials coordinator = client().signIn("coordinator@northwind.example.com");
    auto northStream = open(north);
    auto blueStream = open(blue);
    auto coordinatorStream = open(coordinator);

    push("bluecanyon", 1100, { { "secret", "blue" } });
    push("northwind", 1100, { { "to", "admin only" } }, north.userId);
    const auto everyone = push("northwind", 1001, { { "changed", nlohmann::json::array() } });

    // This event was pushed last for the tenant. Once it is here, the one for the administrator
    // alone has either arrived or been withheld, which gives the checks below their meaning.
    EXPECT_TRUE(northStream->waitForText("\"changed\""));
    EXPECT_TRUE(coordinatorStream->waitForText("\"changed\""));
    EXPECT_TRUE(blueStream->waitForText("\"secret\":\"blue\""));
    EXPECT_NE(northStream->text().find("admin only"), std::string::npos);
    EXPECT_EQ(coordinatorStream->text().find("admin only"), std::string::npos);
    EXPECT_EQ(northStream->text().find("\"secret\""), std::string::npos);
    EXPECT_EQ(blueStream->text().find("changed"), std::string::npos);
    EXPECT_NE(coordinatorStream->text().find("id: " + std::to_string(everyone)), std::string::npos);
}

TEST_F(Events, StreamEndsWithItsSession)
{
    const Credentials c = admin();
    auto stream = open(c);
    ASSERT_EQ(
        client().post("auth/logout", { { "refreshToken", c.refreshToken } }, TestClient::bearer(c)).status,
        200);
    EXPECT_TRUE(stream->waitUntilEnded());
}

TEST_F(Events, MalformedLastEventIdReplaysNothing)
{
    const Credentials c = admin();
    push("northwind", 1100, { { "n", 1 } });
    // The stream must still open as usual, since open() expects the connected comment.
    auto stream = open(c, "abc");
    const auto next = push("northwind", 1100, { { "n", 2 } });
    EXPECT_TRUE(stream->waitForText("id: " + std::to_string(next)));
    EXPECT_EQ(stream->text().find("\"n\":1"), std::string::npos);
}

TEST_F(Events, LastEventIdBeyondTheNewestStartsAfresh)
{
    // As after a restart of an in-memory server: the client's id is ahead.
    auto stream = open(admin(), "500");
    // Sending only ids above the 500 the client named would hold back a new event with a lower id.
    const auto id = push("northwind", 1100, { { "n", 1 } });
    EXPECT_TRUE(stream->waitForText(block(id, 1100, { { "n", 1 } }))) << stream->text();
}

TEST_F(Events, PushHookRejectsBadEvents)
{
    // Sent with post(), because push() would turn each refusal into 0 and hide its status.
    EXPECT_EQ(client().post("/test/events", { { "action", 1100 } }).status, 400);
    EXPECT_EQ(client().post("/test/events", { { "tenantId", "northwind" } }).status, 400);
    EXPECT_EQ(client().post("/test/events", { { "tenantId", "northwind" }, { "action", "x" } }).status, 400);
    EXPECT_EQ(
        client().post("/test/events", { { "tenantId", "northwind" }, { "action", 1 }, { "data", 5 } }).status,
        400);
}

} // namespace
} // namespace localserver::test
