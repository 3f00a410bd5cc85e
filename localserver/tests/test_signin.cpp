/*
 * Exercises sign-in end to end, sending requests through the fixture's client() and reading status
 * and JSON from the Reply. A login that is complete answers 200 with a "token" object; one that
 * still needs a step also answers 200, but carries a marker such as "tenants" or
 * "verificationRequired" instead of the token. The test then repeats the login with the missing
 * piece, or posts to another endpoint first. Policies consent differs: its flag comes along with
 * the token. Steps within a test build on one another, since codes, passwords, consent and failed
 * attempts change what the server answers next.
 */
#include "ServerFixture.h"

#include "demo/DemoData.h"
#include "packet/PacketCipher.h"
#include "util/Encoding.h"

#include <sodium.h>

namespace localserver::test {
namespace {

constexpr const char *test_signinAdmin = "admin@northwind.example.com";
constexpr const char *owner = "owner@example.com";
constexpr const char *twoFactor = "twofactor@northwind.example.com";
// An e-mail like the others, not a password: this account still has DemoData::temporaryPassword
// and must replace it before it gets a token.
constexpr const char *newPassword = "newpassword@northwind.example.com";
constexpr const char *policies = "policies@northwind.example.com";

// Decodes the middle of the token's three dot-separated parts; the signature is not checked. For
// "aa.bbb.cc" the dots are at 2 and 6, so substr(3, 3) yields "bbb". Text that is not base64url
// gives a null value and malformed JSON a discarded one, without an exception, so callers can test
// is_object().
nlohmann::json claimsOf(const std::string &jwt)
{
    const auto first = jwt.find('.');
    const auto second = jwt.find('.', first + 1);
    const auto payload = encoding::fromBase64Url(jwt.substr(first + 1, second - first - 1));
    return payload ? nlohmann::json::parse(*payload, nullptr, false) : nlohmann::json();
}

using SignIn = ServerTest;

TEST_F(SignIn, SingleTenantAccountSignsInAtOnceWithTheWholeReply)
{
    const Reply reply = client().login(test_signinAdmin, DemoData::password);
    // ASSERT rather than EXPECT: the lookups below make sense only on a successful reply, and the
    // body is printed to show why it failed.
    ASSERT_EQ(reply.status, 200) << reply.body;
    const auto &j = reply.json;
    EXPECT_EQ(j["user"]["email"], test_signinAdmin);
    EXPECT_TRUE(j["user"]["id"].is_number_integer());
    EXPECT_EQ(j["user"]["ipAddress"], "127.0.0.1");
    EXPECT_EQ(j["tenant"], "northwind");
    EXPECT_EQ(j["timezone"], "America/Chicago");
    // The default turns a missing key into an empty string, so absence and emptiness fail the same
    // way.
    EXPECT_FALSE(j.value("serverVersion", "").empty());
    EXPECT_EQ(j["policiesConsentRequired"], false);
    for (const char *key : { "fourkites", "macropoint", "wexCapital", "eld" })
        EXPECT_TRUE(j["servicesEnabled"][key].is_boolean()) << key;
    for (const char *key : { "config", "highlights", "widgets", "gpsTabView" })
        EXPECT_TRUE(j[key].is_array()) << key;
    EXPECT_EQ(j["config"][0]["name"], "CompanyName");
    EXPECT_TRUE(j["config"][0]["value"].is_string());
    EXPECT_EQ(j["defaultEmailFrom"], "dispatch@northwind.example.com");
    EXPECT_EQ(j["googleAnalytics"]["measurementId"], "G-DEMO000001");
    // A finished sign-in carries neither marker of a pending step.
    EXPECT_FALSE(j.contains("tenants"));
    EXPECT_FALSE(j.contains("verificationRequired"));
    const auto &token = j["token"];
    EXPECT_FALSE(token.value("accessToken", "").empty());
    EXPECT_FALSE(token.value("refreshToken", "").empty());
    EXPECT_EQ(token["expiresIn"], 3600);
}

TEST_F(SignIn, AccessTokenCarriesTheClaimsTheClientReads)
{
    const Credentials c = client().signIn("coordinator@northwind.example.com");
    ASSERT_FALSE(c.accessToken.empty());
    const auto claims = claimsOf(c.accessToken);
    ASSERT_TRUE(claims.is_object());
    EXPECT_EQ(claims["userType"], 1);
    EXPECT_TRUE(claims["userRights"].is_string());
    EXPECT_FALSE(claims["userRights"].get<std::string>().empty());
    EXPECT_EQ(claims["customerParseEnable"], true);
    EXPECT_EQ(claims["smsEnabled"], true);
    EXPECT_EQ(claims["emailEnabled"], true);
    EXPECT_EQ(claims["tenantId"], "northwind");
    EXPECT_EQ(claims["userId"], c.userId);
    // Comparing the difference keeps the check independent of the current time: a token issued at
    // 1000 with a lifetime of 3600 must expire at 4600.
    EXPECT_EQ(claims["exp"].get<std::int64_t>() - claims["iat"].get<std::int64_t>(), c.expiresIn);
    // HS256, three parts.
    const auto header = encoding::fromBase64Url(c.accessToken.substr(0, c.accessToken.find('.')));
    ASSERT_TRUE(header);
    EXPECT_EQ(nlohmann::json::parse(*header)["alg"], "HS256");
}

TEST_F(SignIn, AnalyticsSecretIsAPacketOfTheSharedKey)
{
    const Reply reply = client().login(test_signinAdmin, DemoData::password);
    const std::string packet64 = reply.json["googleAnalytics"]["apiSecret"];
    // Base64 turns four characters into at most three bytes, so a buffer as long as the text is
    // always large enough.
    std::string packet(packet64.size(), '\0');
    size_t length = 0;
    // With no ignored characters and no end pointer, libsodium returns 0 only if the whole text
    // was valid base64.
    ASSERT_EQ(
        sodium_base642bin(reinterpret_cast<unsigned char *>(packet.data()), packet.size(), packet64.data(),
            packet64.size(), nullptr, &length, nullptr, sodium_base64_VARIANT_ORIGINAL),
        0);
    // Drops the unused tail; otherwise its zero bytes would go to decrypt() as part of the packet.
    packet.resize(length);
    EXPECT_EQ(PacketCipher(PacketKey::fromDeployment()).decrypt(packet), "demo-analytics-secret");
}

TEST_F(SignIn, AccountOfTwoTenantsChoosesOne)
{
    const Reply choice = client().login(owner, DemoData::password);
    ASSERT_EQ(choice.status, 200);
    ASSERT_TRUE(choice.json["tenants"].is_array());
    ASSERT_EQ(choice.json["tenants"].size(), 2u);
    EXPECT_FALSE(choice.json.contains("token"));
    for (const auto &row : choice.json["tenants"]) {
        for (const char *key : { "id", "name", "mcNumber", "dotNumber" })
            EXPECT_TRUE(row[key].is_string()) << key;
    }
    // The order of the rows is checked too: bluecanyon must come second.
    EXPECT_EQ(choice.json["tenants"][1]["id"], "bluecanyon");

    // The third argument is the verification code, left empty here to reach the tenant in the
    // fourth.
    const Reply chosen = client().login(owner, DemoData::password, {}, "bluecanyon");
    ASSERT_EQ(chosen.status, 200);
    EXPECT_EQ(chosen.json["tenant"], "bluecanyon");
    EXPECT_EQ(claimsOf(chosen.json["token"]["accessToken"])["userType"], 7);

    // The right password does not help: an account cannot enter a tenant it does not belong to by
    // naming it.
    const Reply foreign = client().login(test_signinAdmin, DemoData::password, {}, "bluecanyon");
    EXPECT_EQ(foreign.status, 400);
    EXPECT_FALSE(foreign.message().empty());
}

TEST_F(SignIn, TwoFactorAccountNeedsTheMailedCode)
{
    const Reply first = client().login(twoFactor, DemoData::password);
    ASSERT_EQ(first.status, 200);
    EXPECT_EQ(first.json["verificationRequired"], true);
    EXPECT_FALSE(first.json.contains("token"));
    const std::string code = client().code(twoFactor);
    ASSERT_EQ(code.size(), 6u);

    // A new attempt mails a new code; the old one is void.
    ASSERT_EQ(client().login(twoFactor, DemoData::password).status, 200);
    const std::string second = client().code(twoFactor);
    // Two codes may happen to be equal. The old one would then be valid, and trying it would use
    // up the code needed below.
    if (second != code) {
        EXPECT_EQ(client().login(twoFactor, DemoData::password, code).status, 400);
    }

    const Reply signedIn = client().login(twoFactor, DemoData::password, second);
    ASSERT_EQ(signedIn.status, 200) << signedIn.body;
    EXPECT_TRUE(signedIn.json.contains("token"));
    // One use only.
    EXPECT_EQ(client().login(twoFactor, DemoData::password, second).status, 400);
}

TEST_F(SignIn, TwoFactorCodeHasLimitedAttemptsAndLifetime)
{
    client().login(twoFactor, DemoData::password);
    std::string code = client().code(twoFactor);
    // Must differ from the mailed code, or the first "wrong" attempt would sign in.
    const std::string wrong = code == "000000" ? "111111" : "000000";
    for (int i = 0; i < 4; ++i) {
        const Reply reply = client().login(twoFactor, DemoData::password, wrong);
        EXPECT_EQ(reply.status, 400);
        EXPECT_NE(reply.message().find("attempt"), std::string::npos) << reply.message();
    }
    EXPECT_EQ(client().login(twoFactor, DemoData::password, wrong).status, 400); // the fifth voids it
    // A login still held back is answered 429, which would hide the 400 expected for the voided
    // code.
    client().advanceClock(15); // past the wait the failures brought
    EXPECT_EQ(client().login(twoFactor, DemoData::password, code).status, 400);

    client().advanceClock(60); // the wait the failures brought
    client().login(twoFactor, DemoData::password);
    code = client().code(twoFactor);
    // Eleven minutes outlast the code. The word "expired" in the answer tells this refusal from
    // that of a wrong code.
    client().advanceClock(11 * 60);
    const Reply late = client().login(twoFactor, DemoData::password, code);
    EXPECT_EQ(late.status, 400);
    EXPECT_NE(late.message().find("expired"), std::string::npos) << late.message();
}

TEST_F(SignIn, ForcedNewPasswordThenSignInWithIt)
{
    const Reply first = client().login(newPassword, DemoData::temporaryPassword);
    ASSERT_EQ(first.status, 200);
    EXPECT_EQ(first.json["createNewPasswordRequired"], true);
    EXPECT_FALSE(first.json.contains("token"));

    const auto create = [&](const std::string &oldPassword, const std::string &password) {
        return client().post("auth/create-new-password",
            { { "email", newPassword }, { "oldPassword", oldPassword }, { "newPassword", password } });
    };
    // Each refusal has one cause: a wrong old password, a new one that is too short, then a new
    // one equal to the old. None may change the account, as the accepted call after them still
    // gives the temporary password.
    EXPECT_EQ(create("wrong", "Better#2027").status, 400);
    EXPECT_EQ(create(DemoData::temporaryPassword, "short").status, 400);
    EXPECT_EQ(create(DemoData::temporaryPassword, DemoData::temporaryPassword).status, 400);
    ASSERT_EQ(create(DemoData::temporaryPassword, "Better#2027").status, 200);

    // The change takes effect at once: the temporary password no longer even leads to the request
    // for a new one.
    EXPECT_EQ(client().login(newPassword, DemoData::temporaryPassword).status, 400);
    const Reply signedIn = client().login(newPassword, "Better#2027");
    ASSERT_EQ(signedIn.status, 200);
    EXPECT_TRUE(signedIn.json.contains("token"));
    // Only an account that must change its password may use this path.
    EXPECT_EQ(client()
                  .post("auth/create-new-password",
                      { { "email", test_signinAdmin }, { "oldPassword", DemoData::password },
                          { "newPassword", "Other#2027" } })
                  .status,
        400);
}

TEST_F(SignIn, PoliciesConsentIsAskedUntilConfirmed)
{
    const Reply first = client().login(policies, DemoData::password);
    ASSERT_EQ(first.status, 200);
    EXPECT_EQ(first.json["policiesConsentRequired"], true);
    ASSERT_TRUE(first.json.contains("token")); // the client confirms with these tokens

    // Built by hand from this reply, so that the confirmation uses the very token issued while
    // consent was still pending.
    const Credentials c { first.json["token"]["accessToken"], "", 0, "northwind", 0 };
    // Without the bearer header the call is refused; it comes first, while the consent is still
    // open.
    EXPECT_EQ(client().post("users/confirm-policies", nlohmann::json::object()).status, 401);
    EXPECT_EQ(
        client().post("users/confirm-policies", nlohmann::json::object(), TestClient::bearer(c)).status, 200);
    // A fresh login shows that the consent is kept with the account, not just with the token that
    // confirmed it.
    EXPECT_EQ(client().login(policies, DemoData::password).json["policiesConsentRequired"], false);
}

// Equal status and message keep the answer from telling which e-mails have an account.
TEST_F(SignIn, WrongPasswordAndUnknownAccountAnswerAlike)
{
    const Reply wrong = client().login(test_signinAdmin, "Wrong#2026");
    const Reply unknown = client().login("nobody@example.com", DemoData::password);
    EXPECT_EQ(wrong.status, 400);
    EXPECT_EQ(unknown.status, 400);
    EXPECT_EQ(wrong.message(), unknown.message());
    // E-mails match whatever their case and surrounding blanks.
    EXPECT_EQ(client().login(" ADMIN@Northwind.example.com ", DemoData::password).status, 200);
}

} // namespace
} // namespace localserver::test
