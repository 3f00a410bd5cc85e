/*
 * Exercises the provider portal under /eld-portal and the main/gpstab-view route that hands out
 * its login. The two are tied by order: a sign-in succeeds only after gpstab-view has returned the
 * row, so the tests fetch that row before they expect a session. The password leaves the route as
 * an encrypted base64 packet, which a helper decrypts for comparison, and reaches the portal as
 * plain text inside a JSON body. One cookie remembers the page asked for before the sign-in,
 * another opens pages after it. Hooks under /test show what the portal received.
 */
#include "RecordTest.h"

#include "packet/PacketCipher.h"
#include "util/Encoding.h"

#include <algorithm>

namespace localserver::test {
namespace {

using EldPortal = RecordTest;

// Reads Qu"ote\back</script>'1 as text. The quote and the backslash need escaping in JSON, and the
// tag and the apostrophe can end a script or a quoted literal in a page, so a step that pastes the
// password in raw shows up as a mismatch.
const std::string demoPassword = "Qu\"ote\\back</script>'1";

std::string opened(const std::string &base64)
{
    // Maps the standard base64 alphabet to the URL one that the decoder takes: "a+b/" becomes
    // "a-b_". Text already in the URL alphabet passes unchanged.
    std::string url = base64;
    std::replace(url.begin(), url.end(), '+', '-');
    std::replace(url.begin(), url.end(), '/', '_');
    const auto packet = encoding::fromBase64Url(url);
    // Both failure texts differ from the demo password, so a comparison fails and names the stage
    // that broke instead of throwing on an empty optional.
    if (!packet)
        return "<no base64>";
    return PacketCipher(PacketKey::fromDeployment()).decrypt(*packet).value_or("<no packet>");
}

// The path comes without a leading slash: "login" asks for /eld-portal/login. An empty path would
// give "/eld-portal/", so the tests of the bare address call the client directly.
Reply portal(TestClient &client, const std::string &method, const std::string &path,
    const std::string &body = {}, httplib::Headers headers = {})
{
    return client.send(method, std::string("/eld-portal/") + path, body, std::move(headers));
}

std::string sessionCookie(const Reply &reply)
{
    const auto it = reply.headers.find("Set-Cookie");
    if (it == reply.headers.end())
        return {};
    // Keeps "name=value" and drops the attributes after the first semicolon, so the result can go
    // back as a Cookie header. Without a semicolon, find gives npos and substr keeps the whole
    // value.
    return it->second.substr(0, it->second.find(';'));
}

} // namespace

TEST_F(EldPortal, GivesTheProvidersLoginWithThePasswordAsASecretPacket)
{
    const Reply reply = get("main/gpstab-view/1");
    ASSERT_EQ(reply.status, 200) << reply.body;
    ASSERT_EQ(reply.json.size(), 1u) << reply.body;
    const auto &row = reply.json[0];
    EXPECT_EQ(row["id"], 1);
    EXPECT_EQ(row["name"], "Demo ELD");
    EXPECT_EQ(row["login"], "demo@eld.example.com");
    EXPECT_EQ(row["host"], "http://127.0.0.1:" + std::to_string(port()) + "/eld-portal");
    EXPECT_EQ(reply.body.find("</script>"), std::string::npos) << "the password travels sealed";
    EXPECT_EQ(opened(row["password"]), demoPassword);

    // Another id, and a company without providers, get no row.
    EXPECT_EQ(get("main/gpstab-view/2").json, nlohmann::json::array());
    EXPECT_EQ(get("main/gpstab-view/1", {}, true).json, nlohmann::json::array());
    EXPECT_EQ(client().get("main/gpstab-view/1").status, 401);
}

TEST_F(EldPortal, PortalPagesAskForASignInWithAHandedOutLogin)
{
    for (const char *page : { "", "client/trucks", "client/trucks/17" }) {
        // The empty page stands for "/eld-portal" itself, with no slash at its end.
        const Reply reply = client().get(std::string("/eld-portal") + (*page ? "/" : "") + page);
        EXPECT_EQ(reply.status, 302) << page;
        EXPECT_EQ(reply.headers.find("Location")->second, "/eld-portal/login") << page;
    }
    const Reply form = portal(client(), "GET", "login");
    ASSERT_EQ(form.status, 200);
    for (const char *part : { "id=\"mat-input-0\"", "id=\"mat-input-1\"", "class=\"login-btn\"" })
        EXPECT_NE(form.body.find(part), std::string::npos) << part;

    const nlohmann::json signIn = { { "login", "demo@eld.example.com" }, { "password", demoPassword } };
    // Before the service has handed the login out, the portal does not know it.
    EXPECT_EQ(portal(client(), "POST", "session", signIn.dump()).status, 401);
    // This request changes what the portal knows: the same body that got 401 above gets 200 below.
    ASSERT_EQ(get("main/gpstab-view/1").status, 200);
    const nlohmann::json wrong = { { "login", "demo@eld.example.com" }, { "password", "guess" } };
    EXPECT_EQ(portal(client(), "POST", "session", wrong.dump()).status, 401);
    const Reply session = portal(client(), "POST", "session", signIn.dump());
    ASSERT_EQ(session.status, 200) << session.body;
    const std::string cookie = sessionCookie(session);
    ASSERT_FALSE(cookie.empty());

    const Reply truck = portal(client(), "GET", "client/trucks/17", {}, { { "Cookie", cookie } });
    EXPECT_EQ(truck.status, 200);
    EXPECT_NE(truck.body.find("Truck 17"), std::string::npos);
    // %3Cb%3E decodes to <b>, which the page has to write in escaped form.
    const Reply escaped = portal(client(), "GET", "client/trucks/%3Cb%3E", {}, { { "Cookie", cookie } });
    EXPECT_EQ(escaped.body.find("<b>"), std::string::npos) << "a unit id is text, not markup";

    // The hooks hold what was posted, exactly; the request log never shows the password.
    const Reply hooks = client().get("/test/eld-portal");
    ASSERT_EQ(hooks.status, 200);
    // Refused attempts are recorded too: index 0 is the try before the login was handed out, 1 the
    // wrong password, 2 the accepted one.
    ASSERT_EQ(hooks.json["signIns"].size(), 3u);
    EXPECT_EQ(hooks.json["signIns"][2], signIn);
    const Reply log = client().get("/test/requests?path=/eld-portal/session");
    // "back" is a piece of the password that JSON leaves as it is, so it would be found whether
    // the log held the raw or the escaped form.
    EXPECT_EQ(log.body.find("back"), std::string::npos) << log.body;
    EXPECT_EQ(client().send("DELETE", "/test/eld-portal").status, 200);
    EXPECT_TRUE(client().get("/test/eld-portal").json["signIns"].empty());
}

// The portal's truck page asked for before a sign-in: the sign-in comes
// back to that truck, not to the fleet; a unit is one segment of the address.
TEST_F(EldPortal, SignInGoesBackToThePageThatAskedForIt)
{
    ASSERT_EQ(get("main/gpstab-view/1").status, 200);
    const nlohmann::json signIn = { { "login", "demo@eld.example.com" }, { "password", demoPassword } };
    // The asked page, its cookie as the test client reads it (header values
    // arrive percent-decoded) and the cookie a browser sends back as set.
    const struct
    {
        const char *asked;
        const char *read;
        const char *next;
    } cases[] = { { "client/trucks/103", "client/trucks/103", "client/trucks/103" },
        { "client/trucks", "client/trucks", "client/trucks" }, { "", "client/trucks", "client/trucks" },
        { "client/trucks/a%20b", "client/trucks/a b", "client/trucks/a%20b" },
        { "client/trucks/%3Cb%3E", "client/trucks/<b>", "client/trucks/%3Cb%3E" } };
    for (const auto &c : cases) {
        const Reply redirect = client().get(std::string("/eld-portal") + (*c.asked ? "/" : "") + c.asked);
        ASSERT_EQ(redirect.status, 302) << c.asked;
        EXPECT_EQ(redirect.headers.find("Location")->second, "/eld-portal/login") << c.asked;
        EXPECT_EQ(sessionCookie(redirect), std::string("eld_portal_next=") + c.read) << c.asked;
        // The session must return the encoded form: "a%20b" comes back as "a%20b", not "a b",
        // because the value is an address to open.
        const Reply session = portal(client(), "POST", "session", signIn.dump(),
            { { "Cookie", std::string("eld_portal_next=") + c.next } });
        ASSERT_EQ(session.status, 200) << session.body;
        EXPECT_EQ(session.json["next"], c.next) << c.asked;
    }
    // A sign-in without the cookie, or with one that names another place, opens the fleet.
    for (const char *cookie : { "", "eld_portal_next=https://example.com/", "eld_portal_next=client/trucks/../../x" }) {
        const Reply session = portal(client(), "POST", "session", signIn.dump(), { { "Cookie", cookie } });
        ASSERT_EQ(session.status, 200) << session.body;
        EXPECT_EQ(session.json["next"], "client/trucks") << cookie;
    }
}

} // namespace localserver::test
