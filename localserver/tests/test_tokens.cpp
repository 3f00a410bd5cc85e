/*
 * Follows a session's two tokens through their life: sign-in, refresh, logout, expiry and a
 * password change. Most checks work by status code alone: a request for a path that does not exist
 * answers 404 when the token is accepted, and 401 or 403 when it is not. Time is moved with the
 * client's clock call instead of waiting, against an access token lifetime that the fixture sets
 * to 60 seconds. Each test signs in afresh, because a refresh uses up the token it is given.
 */
#include "ServerFixture.h"

namespace localserver::test {
namespace {

constexpr const char *test_tokensAdmin = "admin@northwind.example.com";

class Tokens : public ServerTest
{
protected:
    ServerOptions options() const override
    {
        ServerOptions o = ServerTest::options();
        // The tests count on this figure: "expiresIn" must be 60, and moving the clock by 61
        // seconds must expire an access token.
        o.tokenLifetime = std::chrono::seconds(60);
        return o;
    }

    // Tells whether the credentials are accepted without needing a real resource: 404 means they
    // passed and only the path failed, 401 means they were refused.
    int status(const Credentials &c) { return client().get("no-such-path", TestClient::bearer(c)).status; }
};

TEST_F(Tokens, RefreshRotatesThePair)
{
    const Credentials c = client().signIn(test_tokensAdmin);
    // The second argument is the idempotency key, which lets a client repeat a refresh whose
    // answer it lost.
    const Reply reply = client().refresh(c.refreshToken, "5f0c6f6e-1f2a-4c3b-9d4e-0a1b2c3d4e5f");
    ASSERT_EQ(reply.status, 200) << reply.body;
    const auto &token = reply.json["token"];
    EXPECT_NE(token["accessToken"], c.accessToken);
    EXPECT_NE(token["refreshToken"], c.refreshToken);
    EXPECT_EQ(token["expiresIn"], 60);
    // The new pair is put together with the old tenant and user, as a refresh changes the tokens
    // but not whose session it is.
    const Credentials next { token["accessToken"], token["refreshToken"], 60, c.tenantId, c.userId };
    EXPECT_EQ(status(next), 404); // authorised: only the path is unknown
    EXPECT_EQ(client().refresh(next.refreshToken, "another-key").status, 200);
}

TEST_F(Tokens, SameIdempotencyKeyAnswersTheSamePair)
{
    const Credentials c = client().signIn(test_tokensAdmin);
    const Reply first = client().refresh(c.refreshToken, "retry-key");
    const Reply again = client().refresh(c.refreshToken, "retry-key");
    ASSERT_EQ(first.status, 200);
    ASSERT_EQ(again.status, 200);
    // Compares the whole token object, so the retry must get the stored answer and not a second,
    // newly made pair.
    EXPECT_EQ(first.json["token"], again.json["token"]);
    // The repeated pair is a working one.
    EXPECT_EQ(client().refresh(again.json["token"]["refreshToken"], "next").status, 200);
    // Once the answered token has been used, the retry no longer gets it.
    EXPECT_EQ(client().refresh(c.refreshToken, "retry-key").status, 401);
}

TEST_F(Tokens, UsedRefreshTokenIsRefused)
{
    // An empty string stands for a refresh sent without a key.
    struct Case
    {
        const char *firstKey;
        const char *secondKey;
    };
    // A used token with another key, without a key, or a first refresh
    // without a key repeated: all refused.
    for (const Case &k :
        { Case { "key-a", "key-b" }, Case { "key-a", "" }, Case { "", "" }, Case { "", "key-a" } }) {
        // A new sign-in for each case, since the refresh below spends the token.
        const Credentials c = client().signIn(test_tokensAdmin);
        // Has to succeed first, or the 401 that follows would not show that reuse was the reason.
        ASSERT_EQ(client().refresh(c.refreshToken, k.firstKey).status, 200);
        const Reply reused = client().refresh(c.refreshToken, k.secondKey);
        EXPECT_EQ(reused.status, 401) << k.firstKey << " / " << k.secondKey;
        EXPECT_FALSE(reused.message().empty());
    }
}

TEST_F(Tokens, UnknownOrMalformedRefreshToken)
{
    // A string that is no known token, even an empty one, is an authentication failure (401); a
    // field of the wrong type or a missing one is a bad request (400).
    EXPECT_EQ(client().refresh("not-a-token", "k").status, 401);
    EXPECT_EQ(client().refresh("", "k").status, 401);
    EXPECT_EQ(client().post("auth/refresh-token", { { "refreshToken", 12 } }).status, 400);
    EXPECT_EQ(client().post("auth/refresh-token", nlohmann::json::object()).status, 400);
    const Credentials c = client().signIn(test_tokensAdmin);
    // The refresh token is a good one here, so the 400 comes from the key of 300 characters.
    EXPECT_EQ(client().refresh(c.refreshToken, std::string(300, 'k')).status, 400);
}

TEST_F(Tokens, LogoutRevokesSessionAndRefreshToken)
{
    const Credentials c = client().signIn(test_tokensAdmin);
    const Credentials other = client().signIn(test_tokensAdmin);
    // Logout itself needs the bearer token: knowing the refresh token is not enough. The refused
    // call must also leave the session alone, as the next one still signs it out with 200.
    EXPECT_EQ(client().post("auth/logout", { { "refreshToken", c.refreshToken } }).status, 401);
    ASSERT_EQ(
        client().post("auth/logout", { { "refreshToken", c.refreshToken } }, TestClient::bearer(c)).status,
        200);
    EXPECT_EQ(client().refresh(c.refreshToken, "after-logout").status, 401);
    EXPECT_EQ(status(c), 401);
    EXPECT_EQ(status(other), 404); // another session of the same user goes on
}

TEST_F(Tokens, ExpiredAccessTokenIsRefusedAndRefreshHelps)
{
    const Credentials c = client().signIn(test_tokensAdmin);
    // One second past the 60 of the fixture's lifetime.
    client().advanceClock(61);
    const Reply expired = client().get("server-events", TestClient::bearer(c));
    EXPECT_EQ(expired.status, 401);
    // The message has to name the expiry, so that a client can tell this 401 from one for a bad
    // token and refresh.
    EXPECT_NE(expired.message().find("expired"), std::string::npos) << expired.message();
    const Reply refreshed = client().refresh(c.refreshToken, "k");
    ASSERT_EQ(refreshed.status, 200);
    // The blank refresh token and the zeros are fillers; the request is expected to pass on the
    // access token and tenant alone.
    EXPECT_EQ(status({ refreshed.json["token"]["accessToken"], "", 0, c.tenantId, 0 }), 404);
}

TEST_F(Tokens, RefreshTokenExpires)
{
    const Credentials c = client().signIn(test_tokensAdmin);
    // 31 days, or 2,678,400 seconds. With the test above, this places the refresh token's life
    // somewhere between 61 seconds and 31 days.
    client().advanceClock(31LL * 24 * 3600);
    EXPECT_EQ(client().refresh(c.refreshToken, "k").status, 401);
}

TEST_F(Tokens, BearerAndTenantRules)
{
    const Credentials c = client().signIn(test_tokensAdmin);
    // Keeps everything up to and including the last dot and replaces what follows, so "h.p.s"
    // becomes "h.p.AAAA". The claims stay as issued and the signature alone is wrong.
    const std::string forged = c.accessToken.substr(0, c.accessToken.rfind('.') + 1) + "AAAA";
    // A missing or bad token gives 401; a good token with a missing, foreign or unknown tenant
    // gives 403.
    struct Case
    {
        const char *name;
        httplib::Headers headers;
        int status;
    };
    const Case cases[] = {
        { "no token", { { "X-Tenant-ID", "northwind" } }, 401 },
        { "not a bearer", { { "Authorization", "Basic " + c.accessToken }, { "X-Tenant-ID", "northwind" } },
            401 },
        { "empty bearer", { { "Authorization", "Bearer " }, { "X-Tenant-ID", "northwind" } }, 401 },
        { "garbage", { { "Authorization", "Bearer abc.def.ghi" }, { "X-Tenant-ID", "northwind" } }, 401 },
        { "forged signature", TestClient::bearer(forged, "northwind"), 401 },
        { "no tenant header", { { "Authorization", "Bearer " + c.accessToken } }, 403 },
        { "other tenant", TestClient::bearer(c.accessToken, "bluecanyon"), 403 },
        { "unknown tenant", TestClient::bearer(c.accessToken, "nobody"), 403 },
        { "own tenant", TestClient::bearer(c), 200 },
    };
    for (const Case &k : cases) {
        // server-events answers 200 at once; unknown paths ask for the same rules.
        if (k.status == 200) {
            EXPECT_EQ(client().get("no-such-path", k.headers).status, 404) << k.name;
            continue;
        }
        const Reply events = client().get("server-events", k.headers);
        EXPECT_EQ(events.status, k.status) << k.name;
        EXPECT_FALSE(events.message().empty()) << k.name;
        EXPECT_EQ(
            client().post("users/confirm-policies", nlohmann::json::object(), k.headers).status, k.status)
            << k.name;
        // The refusal comes before the path is looked up: an unknown path gives 401 or 403 here,
        // not 404.
        EXPECT_EQ(client().get("no-such-path", k.headers).status, k.status) << k.name;
    }
}

TEST_F(Tokens, OpenPathsNeedNoToken)
{
    for (const char *path : { "auth/login", "auth/reset-password", "auth/reset-password-code-verify",
             "auth/confirm-reset-password", "auth/create-new-password", "auth/refresh-token" }) {
        const Reply reply = client().post(path, nlohmann::json::object());
        EXPECT_EQ(reply.status, 400) << path; // the body is incomplete, but no token is asked for
    }
}

TEST_F(Tokens, NewPasswordEndsOtherSessions)
{
    const Credentials c = client().signIn(test_tokensAdmin);
    ASSERT_EQ(client().post("auth/reset-password", { { "email", test_tokensAdmin } }).status, 200);
    // Must follow the reset request, which is what makes the code.
    const std::string code = client().code(test_tokensAdmin, "reset");
    ASSERT_EQ(
        client()
            .post("auth/confirm-reset-password",
                { { "email", test_tokensAdmin }, { "password", "Fresh#2027" }, { "verificationCode", code } })
            .status,
        200);
    // This session took no part in the reset, yet both its access token and its refresh token end
    // with the old password.
    EXPECT_EQ(status(c), 401);
    EXPECT_EQ(client().refresh(c.refreshToken, "k").status, 401);
}

} // namespace
} // namespace localserver::test
