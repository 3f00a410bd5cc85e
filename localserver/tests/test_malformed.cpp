/*
 * Feeds the server input it cannot use and checks that it refuses properly and keeps running.
 * Bodies of the wrong shape or size and unknown paths go through the normal HTTP client, which
 * lets status and message be checked. Requests that are not valid HTTP go as bytes over a bare
 * socket, since a proper client would not produce them. The body and broken-HTTP tests end with a
 * real login: its 200 shows that the same server still answers after the bad input.
 */
#include "RawSocket.h"
#include "ServerFixture.h"

#include <httplib.h>

namespace localserver::test {
namespace {

using Malformed = ServerTest;

// Sends raw bytes and returns what came back before the server closed or
// went quiet: the status line is enough here.
std::string rawExchange(int port, const std::string &bytes)
{
    RawSocket socket(port);
    // A failed connection gives an empty text rather than a test failure, so the caller cannot
    // tell it from a server that closed without a word.
    if (!socket.connected())
        return {};
    socket.send(bytes);
    socket.endSending();
    return socket.answer();
}

TEST_F(Malformed, BodiesOfManyShapesGet400AndTheServerGoesOn)
{
    struct Case
    {
        // The body is a std::string and not a char pointer because one case holds a NUL byte, at
        // which a C string would end.
        const char *path;
        std::string body;
    };
    // Well-formed JSON of 2000 characters, nested 1000 levels deep. It tries the depth the parser
    // can take, once as the whole body and once as the value of login.
    const std::string deep = std::string(1000, '[') + std::string(1000, ']');
    const std::string deepObject = "{\"login\":" + deep + "}";
    static const char nulText[] = "{\"login\": \"a\0b\", \"password\": \"x\"}";
    // The array's size counts the closing NUL, hence the minus one; the NUL between a and b stays
    // in. Building the string from the pointer alone would cut it off right after the a.
    const std::string withNul(nulText, sizeof nulText - 1);
    // The cases go from text that is no JSON, through JSON that is no object, to objects with a
    // field missing, empty or of the wrong type. The optional login fields count too: a numeric
    // verificationCode or tenant is refused, not ignored.
    const Case cases[] = {
        { "auth/login", "" },
        { "auth/login", "   " },
        { "auth/login", "not json" },
        { "auth/login", "{\"login\": \"a\", " },
        { "auth/login", "[]" },
        { "auth/login", "\"text\"" },
        { "auth/login", "42" },
        { "auth/login", "null" },
        { "auth/login", "{}" },
        { "auth/login", R"({"login": "admin@northwind.example.com"})" },
        { "auth/login", R"({"login": 5, "password": "x"})" },
        { "auth/login", R"({"login": "a@b.c", "password": ["x"]})" },
        { "auth/login", R"({"login": "", "password": "x"})" },
        { "auth/login", R"({"login": "a@b.c", "password": "x", "verificationCode": 123456})" },
        { "auth/login", R"({"login": "a@b.c", "password": "x", "tenant": 7})" },
        { "auth/login", R"({"login": "a@b.c", "password": "x", "tenant": {}})" },
        { "auth/login", deepObject },
        { "auth/login", deep },
        { "auth/login", "{\"login\": \"\xff\xfe\", \"password\": \"x\"}" },
        { "auth/login", withNul },
        { "auth/create-new-password", R"({"email": "a@b.c"})" },
        { "auth/create-new-password", R"({"email": "a@b.c", "oldPassword": true, "newPassword": "x"})" },
        { "auth/reset-password", R"({"email": null})" },
        { "auth/reset-password", R"({"mail": "a@b.c"})" },
        { "auth/reset-password-code-verify", R"({"email": "a@b.c", "verificationCode": 1})" },
        { "auth/confirm-reset-password", R"({"email": "a@b.c", "password": "Fresh#2027"})" },
        { "auth/refresh-token", R"({"refreshToken": null})" },
        { "auth/refresh-token", R"({"refreshToken": {"a": 1}})" },
        { "auth/refresh-token", "{" },
    };
    for (const Case &k : cases) {
        // The body is sent as it stands, without a session. The failure text shows its first 60
        // characters, which keeps the deeply nested cases readable.
        const Reply reply = client().send("POST", k.path, k.body);
        EXPECT_EQ(reply.status, 400) << k.path << " " << k.body.substr(0, 60);
        EXPECT_FALSE(reply.message().empty()) << k.path << " " << k.body.substr(0, 60);
    }
    EXPECT_EQ(client().login("admin@northwind.example.com", "Demo#2026").status, 200);
}

TEST_F(Malformed, OversizedBodyGets413)
{
    // The text is valid JSON with both fields filled, a little over 70 KiB long, so its size is
    // the reason for the refusal and the status is 413 instead of 400.
    const std::string big = "{\"login\": \"" + std::string(70 * 1024, 'a') + "\", \"password\": \"x\"}";
    const Reply reply = client().send("POST", "auth/login", big);
    EXPECT_EQ(reply.status, 413);
    EXPECT_FALSE(reply.message().empty());
    EXPECT_EQ(client().login("admin@northwind.example.com", "Demo#2026").status, 200);
}

TEST_F(Malformed, UnknownPathsAndMethods)
{
    const Credentials c = client().signIn("admin@northwind.example.com");
    // With a session an unknown path is 404. Without one, the API paths below answer 401 first, so
    // a caller who is not signed in does not learn whether a path exists.
    EXPECT_EQ(client().get("no-such-records/1", TestClient::bearer(c)).status, 404);
    EXPECT_EQ(client().get("auth/login").status, 401); // a GET of it needs a session, and then is unknown
    EXPECT_EQ(client().get("auth/login", TestClient::bearer(c)).status, 404);
    // Paths with a leading slash are taken from the server's root; here 404 comes without any
    // session.
    EXPECT_EQ(client().get("/").status, 404);
    EXPECT_EQ(client().get("/nowhere").json["message"], "Not found.");
    EXPECT_EQ(client().send("PUT", "auth/login", "{}").status, 401);
}

TEST_F(Malformed, BrokenHttpDoesNotStopTheServer)
{
    // Among these are a length of 100 with two bytes behind it, a negative length, a chunk size
    // that is not hexadecimal, and a path and a header of 20000 characters each. The last entry
    // needs its explicit length of 4, as the text would otherwise be empty.
    const std::string requests[] = {
        "garbage\r\n\r\n",
        "GET\r\n\r\n",
        "GET /api/app/server-events HTTP/9.9\r\n\r\n",
        "POST /api/app/auth/login HTTP/1.1\r\nContent-Length: 100\r\n\r\n{}",
        "POST /api/app/auth/login HTTP/1.1\r\nContent-Length: -5\r\n\r\n",
        "POST /api/app/auth/login HTTP/1.1\r\nTransfer-Encoding: chunked\r\n\r\nzz\r\n",
        "GET /" + std::string(20000, 'a') + " HTTP/1.1\r\n\r\n",
        "GET / HTTP/1.1\r\nX: " + std::string(20000, 'b') + "\r\n\r\n",
        std::string("\0\0\0\0", 4),
    };
    // The answers are dropped, because no particular reply is required here; the login afterwards
    // decides the test.
    for (const std::string &request : requests)
        rawExchange(port(), request);
    EXPECT_EQ(client().login("admin@northwind.example.com", "Demo#2026").status, 200);
}

} // namespace
} // namespace localserver::test
