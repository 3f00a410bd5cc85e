/*
 * Exercises the server's test hooks over HTTP: faults that change coming answers, the request log,
 * the sent codes and the clock. A fault is armed with a path pattern and, if wanted, a method, a
 * query and a count; matching requests use it up, and then the route answers by itself again. Many
 * tests tell the two apart by posting an empty object to auth/login, which the route itself
 * answers with 400. Armed faults and logged requests stay on the server between calls, so the
 * order of requests within a test is part of what it checks.
 */
#include "RawSocket.h"
#include "ServerFixture.h"

#include "util/Crypto.h"

#include <chrono>
#include <thread>

namespace localserver::test {
namespace {

using Faults = ServerTest;

// Returns the whole reply unchecked, as some tests expect 201 and others 400. A pattern with no
// leading slash is taken below /api/app: "reports/summary" matches the raw upload to
// /api/app/reports/summary further down.
Reply arm(TestClient &client, nlohmann::json fault)
{
    return client.post("/test/faults", fault);
}

TEST_F(Faults, QueryItemsNarrowTheMatch)
{
    // With no count the fault serves one request. Its query holds the plain text "b c" while the
    // request sends b%20c, so values are compared after decoding.
    ASSERT_EQ(
        arm(client(), { { "path", "auth/*" }, { "status", 418 }, { "query", { { "s", "b c" } } } }).status,
        201);
    // Neither of these two may use up the single fault, or the matching request after them would
    // not get its 418.
    EXPECT_NE(client().get("auth/other?s=a").status, 418);
    EXPECT_NE(client().get("auth/other").status, 418);
    // An extra item such as x=1 does not spoil the match; only the items the fault names have to
    // agree.
    EXPECT_EQ(client().get("auth/other?x=1&s=b%20c").status, 418);
    EXPECT_NE(client().get("auth/other?s=b%20c").status, 418); // used up
    EXPECT_EQ(arm(client(), { { "path", "x" }, { "query", { { "s", 1 } } } }).status, 400);
    EXPECT_EQ(arm(client(), { { "path", "x" }, { "query", "s=1" } }).status, 400);
}

TEST_F(Faults, StatusWithHeadersForTheNextMatchingRequests)
{
    struct Case
    {
        const char *name;
        // Holds only what differs between cases; the loop adds the path and the count.
        nlohmann::json fault;
        int status;
        // Null when the case has no header to check.
        const char *header;
        const char *value;
    };
    const Case cases[] = {
        { "503 with Retry-After", { { "status", 503 }, { "retryAfter", 3 } }, 503, "Retry-After", "3" },
        { "429 with a date", { { "status", 429 }, { "retryAfter", "Wed, 21 Oct 2037 07:28:00 GMT" } }, 429,
            "Retry-After", "Wed, 21 Oct 2037 07:28:00 GMT" },
        { "502", { { "status", 502 } }, 502, nullptr, nullptr },
        { "522", { { "status", 522 } }, 522, nullptr, nullptr },
        { "504", { { "status", 504 } }, 504, nullptr, nullptr },
        { "301 with Location", { { "status", 301 }, { "location", "http://127.0.0.1:1/api/app/auth/login" } },
            301, "Location", "http://127.0.0.1:1/api/app/auth/login" },
        { "401", { { "status", 401 } }, 401, nullptr, nullptr },
        { "custom body", { { "status", 409 }, { "body", { { "message", "Busy" } } } }, 409, nullptr,
            nullptr },
    };
    for (const Case &k : cases) {
        nlohmann::json fault = k.fault;
        fault["path"] = "auth/login";
        // Two uses for the two rounds below; the third request then shows that the count has run
        // out.
        fault["count"] = 2;
        ASSERT_EQ(arm(client(), fault).status, 201) << k.name;
        for (int round = 0; round < 2; ++round) {
            // By itself this body gets 400, a status no case uses, so the expected one can only
            // come from the fault.
            const Reply reply = client().post("auth/login", nlohmann::json::object());
            EXPECT_EQ(reply.status, k.status) << k.name;
            // Applies to the cases that give no body as well: the server must supply a message of
            // its own.
            EXPECT_FALSE(reply.message().empty()) << k.name;
            if (k.header) {
                EXPECT_EQ(reply.headers.find(k.header)->second, k.value) << k.name;
            }
        }
        // Used up: the request is served again (an empty body is a bad request).
        EXPECT_EQ(client().post("auth/login", nlohmann::json::object()).status, 400) << k.name;
    }
    EXPECT_EQ(
        client().post("auth/login", nlohmann::json::object()).message(), "The field \"login\" is required.");
}

TEST_F(Faults, PatternsAndMethodsChooseTheRequests)
{
    ASSERT_EQ(
        arm(client(), { { "path", "auth/reset-*" }, { "method", "POST" }, { "status", 503 }, { "count", 5 } })
            .status,
        201);
    EXPECT_EQ(client().post("auth/reset-password", { { "email", "x@example.com" } }).status, 503);
    EXPECT_EQ(client().post("auth/reset-password-code-verify", nlohmann::json::object()).status, 503);
    EXPECT_EQ(client().post("auth/login", nlohmann::json::object()).status, 400);
    EXPECT_EQ(client().get("auth/reset-password").status, 401); // GET is not matched; no such GET path

    const Reply listed = client().get("/test/faults");
    ASSERT_EQ(listed.json["items"].size(), 1u);
    // Armed with 5, less the two POSTs that matched. The login POST and the GET cost nothing.
    EXPECT_EQ(listed.json["items"][0]["remaining"], 3);
    // Clears the fault with three uses left, which is why the next reset is served.
    EXPECT_EQ(client().send("DELETE", "/test/faults").status, 200);
    EXPECT_EQ(client().post("auth/reset-password", { { "email", "x@example.com" } }).status, 200);
    // The hooks themselves are never faulted.
    arm(client(), { { "path", "/*" }, { "status", 500 } });
    // A fault on every path would otherwise block the very calls that list and clear faults.
    EXPECT_EQ(client().get("/test/faults").status, 200);
}

TEST_F(Faults, DroppedConnectionGetsNoAnswer)
{
    ASSERT_EQ(arm(client(), { { "path", "auth/login" }, { "drop", true } }).status, 201);
    const Reply dropped = client().post("auth/login", nlohmann::json::object());
    // Status 0 is how the client reports that no HTTP answer came.
    EXPECT_EQ(dropped.status, 0);
    EXPECT_EQ(client().post("auth/login", nlohmann::json::object()).status, 400);
    const Reply log = client().get("/test/requests?path=auth/login");
    // The dropped request is logged as well, ahead of the one that was served.
    ASSERT_EQ(log.json["items"].size(), 2u);
    EXPECT_EQ(log.json["items"][0]["status"], 0);
}

// An answer given before the request's body was read (a fault armed on an
// upload) reaches a client that sends its whole body before it reads, as
// the client's network library does: the rest of the body is taken in
// and dropped, and no reset ends the send and the answer with it.
TEST_F(Faults, AnAnswerBeforeTheBodyReachesTheUploader)
{
    ASSERT_EQ(arm(client(),
                  { { "path", "reports/summary" }, { "status", 422 }, { "body", { { "message", "Busy." } } } })
                  .status,
        201);
    const std::string body(4 * 1024 * 1024, 'x');
    // Goes out with the headers. Of the 4194304 bytes that Content-Length promises, 4128768 are
    // then still unsent when the fault answers.
    const std::size_t first = 64 * 1024;
    // A raw socket lets the test choose when each part of the body leaves and read nothing in
    // between.
    RawSocket upload(port());
    ASSERT_TRUE(upload.connected());
    ASSERT_TRUE(upload.send("POST /api/app/reports/summary HTTP/1.1\r\nHost: 127.0.0.1\r\n"
                            "Content-Type: application/octet-stream\r\nContent-Length: "
        + std::to_string(body.size()) + "\r\n\r\n" + body.substr(0, first)));
    // The answer goes out and the service ends its side meanwhile.
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    // Sent after the server has had time to answer; a reset connection would make this fail or
    // lose the answer.
    EXPECT_TRUE(upload.send(body.substr(first)));
    upload.endSending();
    const std::string answer = upload.answer();
    // Searching backwards from position 0 can match only at the start, so this tests a prefix.
    EXPECT_EQ(answer.rfind("HTTP/1.1 422", 0), 0u) << answer.substr(0, 200);
    EXPECT_NE(answer.find("Busy."), std::string::npos) << answer.substr(0, 200);
    EXPECT_TRUE(upload.closed());
    // The fault is used up, so the 422 was its doing.
    EXPECT_EQ(client().get("/test/faults").json["items"].size(), 0u);
}

TEST_F(Faults, DelayHoldsTheAnswer)
{
    // A delay is enough for a valid fault: with no status the request goes on to its route
    // afterwards.
    ASSERT_EQ(arm(client(), { { "path", "auth/login" }, { "delayMs", 300 } }).status, 201);
    const auto start = std::chrono::steady_clock::now();
    const Reply delayed = client().post("auth/login", nlohmann::json::object());
    // Only a lower bound, since a slow machine may add any time; the steady clock ignores changes
    // of the system time.
    EXPECT_GE(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(300));
    EXPECT_EQ(delayed.status, 400); // then served as usual

    ASSERT_EQ(arm(client(), { { "path", "auth/login" }, { "delayMs", 200 }, { "status", 504 } }).status, 201);
    EXPECT_EQ(client().post("auth/login", nlohmann::json::object()).status, 504);
}

TEST_F(Faults, BadFaultsAreRefused)
{
    // The second case names a path but nothing to do there. The others leave out the path or give
    // a value of the wrong type or range, such as the status 99 or a retryAfter that is a list.
    const nlohmann::json cases[] = {
        nlohmann::json::object(),
        { { "path", "auth/login" } },
        { { "path", "auth/login" }, { "status", 99 } },
        { { "path", "auth/login" }, { "status", "503" } },
        { { "path", 5 }, { "status", 503 } },
        { { "path", "auth/login" }, { "status", 503 }, { "retryAfter", nlohmann::json::array() } },
        { { "path", "auth/login" }, { "drop", "yes" } },
    };
    for (const auto &fault : cases)
        EXPECT_EQ(arm(client(), fault).status, 400) << fault.dump();
    // A refused fault must not stay armed in part.
    EXPECT_EQ(client().get("/test/faults").json["items"].size(), 0u);
}

TEST_F(Faults, RequestLogShowsRequestsWithoutSecrets)
{
    const Credentials c = client().signIn("admin@northwind.example.com");
    client().refresh(c.refreshToken, "key-1");
    client().get("no-such-path?limit=50&search=a%20b&search=c", TestClient::bearer(c));

    const Reply log = client().get("/test/requests");
    ASSERT_EQ(log.status, 200);
    const auto &items = log.json["items"];
    // Sign-in, refresh and the unknown path, oldest first. The checks below go by position, so
    // another request added above would shift them; the call that reads the log is not listed.
    ASSERT_EQ(items.size(), 3u);
    EXPECT_EQ(items[0]["path"], "/api/app/auth/login");
    EXPECT_EQ(items[0]["body"]["login"], "admin@northwind.example.com");
    // The test computes the fingerprint with the same function, so it can tell which secret was
    // sent though the log never shows it.
    EXPECT_EQ(items[0]["body"]["password"], "fingerprint:" + crypto::fingerprint("Demo#2026"));
    EXPECT_EQ(items[1]["body"]["refreshToken"], "fingerprint:" + crypto::fingerprint(c.refreshToken));
    EXPECT_EQ(items[1]["headers"]["Idempotency-Key"], "key-1");
    EXPECT_EQ(items[2]["tokenFingerprint"], crypto::fingerprint(c.accessToken));
    EXPECT_EQ(
        items[2]["headers"]["Authorization"], "Bearer fingerprint:" + crypto::fingerprint(c.accessToken));
    // The query is kept as it was sent, while params holds decoded values: a name given once is a
    // text, a name given twice a list in the order sent.
    EXPECT_EQ(items[2]["query"], "limit=50&search=a%20b&search=c");
    EXPECT_EQ(items[2]["params"]["limit"], "50");
    EXPECT_EQ(items[2]["params"]["search"], nlohmann::json::array({ "a b", "c" }));
    EXPECT_EQ(items[2]["status"], 404);
    // Searches the raw body of the log, so a secret would be found in whatever field it turned up.
    EXPECT_EQ(log.body.find(c.accessToken), std::string::npos);
    EXPECT_EQ(log.body.find(c.refreshToken), std::string::npos);
    EXPECT_EQ(log.body.find("Demo#2026"), std::string::npos);

    EXPECT_EQ(client().get("/test/requests?path=auth/*").json["items"].size(), 2u);
    EXPECT_EQ(client().send("DELETE", "/test/requests").status, 200);
    EXPECT_EQ(client().get("/test/requests").json["items"].size(), 0u);
}

TEST_F(Faults, CodesHookAnswersOnlyWhatWasSent)
{
    EXPECT_EQ(client().get("/test/codes?email=nobody@example.com").status, 404);
    EXPECT_EQ(client().get("/test/codes").status, 400);
    EXPECT_EQ(client().get("/test/codes?email=a@example.com&kind=other").status, 400);
    // Sent with capitals and looked up below in lower case: the case of the address must not
    // matter.
    client().post("auth/reset-password", { { "email", "Shop@Northwind.example.com" } });
    EXPECT_EQ(client().code("shop@northwind.example.com", "reset").size(), 6u);
    // Codes are kept by kind, so a reset code does not answer for another one.
    EXPECT_TRUE(client().code("shop@northwind.example.com", "two-factor").empty());
}

TEST_F(Faults, ClockOnlyMovesForward)
{
    const auto before = client().get("/test/clock").json["now"].get<std::int64_t>();
    const Reply moved = client().post("/test/clock", { { "advanceSeconds", 3600 } });
    ASSERT_EQ(moved.status, 200);
    // At least, not exactly: the clock runs on between the two calls.
    EXPECT_GE(moved.json["now"].get<std::int64_t>(), before + 3600);
    EXPECT_EQ(client().post("/test/clock", { { "advanceSeconds", -5 } }).status, 400);
    EXPECT_EQ(client().post("/test/clock", { { "advanceSeconds", "5" } }).status, 400);
    EXPECT_EQ(client().post("/test/clock", nlohmann::json::object()).status, 400);
}

TEST_F(Faults, AHeldClockKeepsItsSecondUntilMovedOrLetGo)
{
    const Reply held = client().post("/test/clock", { { "held", true } });
    ASSERT_EQ(held.status, 200) << held.body;
    EXPECT_TRUE(held.json["held"].get<bool>());
    const auto at = held.json["now"].get<std::int64_t>();
    // Longer than a second, so a running clock would have to show a new value.
    std::this_thread::sleep_for(std::chrono::milliseconds(1100));
    EXPECT_EQ(client().get("/test/clock").json["now"].get<std::int64_t>(), at);
    EXPECT_EQ(client().post("/test/clock", { { "advanceSeconds", 20 } }).json["now"].get<std::int64_t>(), at + 20);
    const Reply running = client().post("/test/clock", { { "held", false } });
    EXPECT_FALSE(running.json["held"].get<bool>());
    // Time that passed while the clock was held counts again on release. Held at 1000 and moved by
    // 20 it shows 1020; with the 1.1 seconds slept it must then show 1021 or more.
    EXPECT_GE(running.json["now"].get<std::int64_t>(), at + 21);
    EXPECT_EQ(client().post("/test/clock", { { "held", "yes" } }).status, 400);
}

class WithoutHooks : public ServerTest
{
protected:
    ServerOptions options() const override
    {
        // Starts from the usual options, so the hooks are the only difference from the other
        // tests.
        ServerOptions o = ServerTest::options();
        o.testHooks = false;
        return o;
    }
};

TEST_F(WithoutHooks, TestPathsDoNotExist)
{
    for (const char *path : { "/test/faults", "/test/requests", "/test/codes?email=a@b.c", "/test/clock" })
        EXPECT_EQ(client().get(path).status, 404) << path;
    // The body is well formed, so the 404 speaks of the path and not of the request's content.
    EXPECT_EQ(client().post("/test/events", { { "tenantId", "northwind" }, { "action", 1000 } }).status, 404);
    EXPECT_EQ(client().post("/test/clock", { { "advanceSeconds", 100 } }).status, 404);
}

} // namespace
} // namespace localserver::test
