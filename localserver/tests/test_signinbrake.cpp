// Guessing before sign-in is slowed down: failed sign-ins, two-factor and
// reset codes per login and per address, reset codes mailed per hour;
// successful sign-ins are never slowed. Time moves by the service's clock,
// held at one second for each test: the waits are told in whole seconds, and a
// slow machine would otherwise cross a second's turn between a failure and
// the sentence that counts from it.
#include "ServerFixture.h"

#include "auth/SignInBrake.h"
#include "demo/DemoData.h"

#include <cctype>

namespace localserver::test {
namespace {

constexpr const char *brakeAdmin = "admin@northwind.example.com";
constexpr const char *brakeTwoFactor = "twofactor@northwind.example.com";
constexpr const char *brakeResetLogin = "safety@northwind.example.com";

class SignInBrakes : public ServerTest
{
protected:
    void SetUp() override
    {
        ServerTest::SetUp();
        client().holdClock();
    }
};

std::string retryAfter(const Reply &reply)
{
    const auto found = reply.headers.find("Retry-After");
    return found == reply.headers.end() ? std::string() : found->second;
}

void expectBraked(const Reply &reply, const std::string &sentence, const std::string &seconds)
{
    EXPECT_EQ(reply.status, 429) << reply.body;
    EXPECT_EQ(reply.message(), sentence);
    EXPECT_EQ(retryAfter(reply), seconds);
}

TEST_F(SignInBrakes, WrongPasswordsOfOneLoginWaitLongerAndLonger)
{
    for (int i = 0; i < SignInBrake::freeLoginFailures; ++i)
        EXPECT_EQ(client().login(brakeAdmin, "wrong").status, 400) << i;
    // Past the few free failures even the right password waits, and the
    // sentence says how long.
    expectBraked(client().login(brakeAdmin, DemoData::password),
        "Too many failed sign-ins; try again in 15 seconds.", "15");
    client().advanceClock(10);
    expectBraked(
        client().login(brakeAdmin, "wrong"), "Too many failed sign-ins; try again in 5 seconds.", "5");
    client().advanceClock(5);
    // Each further failure doubles the wait.
    EXPECT_EQ(client().login(brakeAdmin, "wrong").status, 400);
    expectBraked(client().login(brakeAdmin, DemoData::password),
        "Too many failed sign-ins; try again in 30 seconds.", "30");
    // Another login from the same address is not held by this one's failures.
    EXPECT_EQ(client().login("coordinator@northwind.example.com", DemoData::password).status, 200);
    client().advanceClock(30);
    const Reply signedIn = client().login(brakeAdmin, DemoData::password);
    ASSERT_EQ(signedIn.status, 200) << signedIn.body;
    EXPECT_TRUE(signedIn.json.contains("token"));
    // Signing in forgets the failures.
    for (int i = 0; i < SignInBrake::freeLoginFailures; ++i)
        EXPECT_EQ(client().login(brakeAdmin, "wrong").status, 400) << i;
}

TEST_F(SignInBrakes, ManyFailuresFromOneAddressHoldItsOtherLogins)
{
    // Unknown logins count as failures too.
    for (int i = 0; i < SignInBrake::freeAddressFailures; ++i)
        EXPECT_EQ(client().login("nobody" + std::to_string(i) + "@example.com", "wrong").status, 400) << i;
    expectBraked(client().login(brakeAdmin, DemoData::password),
        "Too many failed sign-ins; try again in 15 seconds.", "15");
    client().advanceClock(15);
    EXPECT_EQ(client().login(brakeAdmin, DemoData::password).status, 200);
}

TEST_F(SignInBrakes, SuccessfulSignInsAreNeverSlowed)
{
    for (int i = 0; i < 3 * SignInBrake::freeAddressFailures; ++i)
        ASSERT_EQ(client().login(brakeAdmin, DemoData::password).status, 200) << i;
}

TEST_F(SignInBrakes, NewTwoFactorCodesDoNotRestoreTheAttempts)
{
    // A new code with every attempt: the login's failures still add up.
    for (int i = 0; i < SignInBrake::freeLoginFailures; ++i) {
        ASSERT_EQ(client().login(brakeTwoFactor, DemoData::password).status, 200) << i;
        const std::string code = client().code(brakeTwoFactor);
        EXPECT_EQ(
            client().login(brakeTwoFactor, DemoData::password, code == "000000" ? "111111" : "000000").status,
            400)
            << i;
    }
    expectBraked(client().login(brakeTwoFactor, DemoData::password),
        "Too many failed sign-ins; try again in 15 seconds.", "15");
    expectBraked(client().login(brakeTwoFactor, DemoData::password, "123456"),
        "Too many wrong verification codes; try again in 15 seconds.", "15");
    client().advanceClock(15);
    ASSERT_EQ(client().login(brakeTwoFactor, DemoData::password).status, 200);
    const Reply signedIn = client().login(brakeTwoFactor, DemoData::password, client().code(brakeTwoFactor));
    EXPECT_EQ(signedIn.status, 200) << signedIn.body;
    EXPECT_TRUE(signedIn.json.contains("token"));
}

TEST_F(SignInBrakes, ResetCodesAreMailedAFewTimesAnHour)
{
    const auto request = [&](const std::string &email) {
        return client().post("auth/reset-password", { { "email", email } });
    };
    std::string last;
    for (int i = 0; i < SignInBrake::codesPerLoginHour; ++i) {
        ASSERT_EQ(request(brakeResetLogin).status, 200) << i;
        last = client().code(brakeResetLogin, "reset");
    }
    // The next is refused and mails nothing, for an account and for an
    // e-mail that is none alike.
    const Reply refused = request(brakeResetLogin);
    EXPECT_EQ(refused.status, 429) << refused.body;
    EXPECT_EQ(refused.message(), "Too many verification codes asked for; try again in 60 minutes.");
    // An hour from the first code.
    EXPECT_EQ(retryAfter(refused), "3600");
    EXPECT_EQ(client().code(brakeResetLogin, "reset"), last);
    for (int i = 0; i < SignInBrake::codesPerLoginHour; ++i)
        EXPECT_EQ(request("nobody@example.com").status, 200) << i;
    EXPECT_EQ(request("nobody@example.com").status, 429);
    client().advanceClock(3600);
    EXPECT_EQ(request(brakeResetLogin).status, 200);
}

TEST_F(SignInBrakes, WrongResetCodesAddUpOverNewCodes)
{
    const auto verify = [&](const std::string &code) {
        return client().post("auth/reset-password-code-verify",
            { { "email", brakeResetLogin }, { "verificationCode", code } });
    };
    client().post("auth/reset-password", { { "email", brakeResetLogin } });
    std::string code = client().code(brakeResetLogin, "reset");
    const std::string wrong = code == "123456" ? "654321" : "123456";
    for (int i = 0; i < SignInBrake::freeLoginFailures - 1; ++i)
        EXPECT_EQ(verify(wrong).status, 400) << i;
    // A new code has its own attempts, but not the login's free failures.
    client().post("auth/reset-password", { { "email", brakeResetLogin } });
    code = client().code(brakeResetLogin, "reset");
    EXPECT_EQ(verify(code == "123456" ? "654321" : "123456").status, 400);
    expectBraked(verify(code), "Too many wrong verification codes; try again in 15 seconds.", "15");
    client().advanceClock(15);
    EXPECT_EQ(verify(code).status, 200);
}

// One login however it is typed: the account lookup takes it trimmed and
// in any case, and so does every count kept for it.
const char *const brakeShapes[] = { "       %s", "%s ", "\t%s\r\n", " %S" };

std::string brakeShaped(const char *shape, const std::string &login)
{
    std::string out;
    for (const char *c = shape; *c; ++c) {
        if (c[0] == '%' && (c[1] == 's' || c[1] == 'S')) {
            for (char l : login)
                out += c[1] == 'S' ? char(std::toupper(static_cast<unsigned char>(l))) : l;
            ++c;
        } else {
            out += *c;
        }
    }
    return out;
}

TEST_F(SignInBrakes, ALoginTypedWithBlanksOrCapitalsIsBrakedAsItself)
{
    constexpr const char *login = "policies@northwind.example.com";
    // The shapes' failures add up to the one login's.
    for (int i = 0; i < SignInBrake::freeLoginFailures; ++i)
        EXPECT_EQ(client().login(brakeShaped(brakeShapes[i % 4], login), "wrong").status, 400) << i;
    for (const char *shape : brakeShapes)
        expectBraked(client().login(brakeShaped(shape, login), DemoData::password),
            "Too many failed sign-ins; try again in 15 seconds.", "15");
    expectBraked(client().login(login, DemoData::password),
        "Too many failed sign-ins; try again in 15 seconds.", "15");
    client().advanceClock(15);
    // The lookup takes the shape it is typed in as the account, and a
    // success of one shape forgets the failures of all.
    const Reply signedIn = client().login(brakeShaped(brakeShapes[0], login), DemoData::password);
    EXPECT_EQ(signedIn.status, 200) << signedIn.body;
    for (int i = 0; i < SignInBrake::freeLoginFailures; ++i)
        EXPECT_EQ(client().login(login, "wrong").status, 400) << i;
}

TEST_F(SignInBrakes, WrongCodesOfAShapedLoginCountOnTheLogin)
{
    for (int i = 0; i < SignInBrake::freeLoginFailures; ++i) {
        const std::string shaped = brakeShaped(brakeShapes[i % 4], brakeTwoFactor);
        ASSERT_EQ(client().login(shaped, DemoData::password).status, 200) << i;
        const std::string code = client().code(brakeTwoFactor);
        EXPECT_EQ(
            client().login(shaped, DemoData::password, code == "000000" ? "111111" : "000000").status, 400)
            << i;
    }
    for (const char *shape : brakeShapes)
        expectBraked(client().login(brakeShaped(shape, brakeTwoFactor), DemoData::password, "123456"),
            "Too many wrong verification codes; try again in 15 seconds.", "15");
    expectBraked(client().login(brakeTwoFactor, DemoData::password),
        "Too many failed sign-ins; try again in 15 seconds.", "15");

    // Wrong reset codes likewise.
    constexpr const char *resetLogin = brakeResetLogin;
    ASSERT_EQ(client().post("auth/reset-password", { { "email", resetLogin } }).status, 200);
    const std::string code = client().code(resetLogin, "reset");
    const std::string wrong = code == "123456" ? "654321" : "123456";
    for (int i = 0; i < SignInBrake::freeLoginFailures; ++i)
        EXPECT_EQ(client()
                      .post("auth/reset-password-code-verify",
                          { { "email", brakeShaped(brakeShapes[i % 4], resetLogin) },
                              { "verificationCode", wrong } })
                      .status,
            400)
            << i;
    expectBraked(client().post("auth/reset-password-code-verify",
                     { { "email", resetLogin }, { "verificationCode", code } }),
        "Too many wrong verification codes; try again in 15 seconds.", "15");
}

TEST_F(SignInBrakes, ResetCodesOfAShapedLoginCountOnTheLogin)
{
    constexpr const char *login = "newpassword@northwind.example.com";
    const auto request = [&](const std::string &email) {
        return client().post("auth/reset-password", { { "email", email } });
    };
    std::string last;
    for (int i = 0; i < SignInBrake::codesPerLoginHour; ++i) {
        ASSERT_EQ(request(brakeShaped(brakeShapes[i % 4], login)).status, 200) << i;
        const std::string mailed = client().code(login, "reset");
        EXPECT_NE(mailed, last) << i << ": a code is mailed to the account for each shape";
        last = mailed;
    }
    // Past the cap no shape of the login is mailed another code.
    for (const char *shape : brakeShapes) {
        const Reply refused = request(brakeShaped(shape, login));
        EXPECT_EQ(refused.status, 429) << shape << ": " << refused.body;
        EXPECT_EQ(refused.message(), "Too many verification codes asked for; try again in 60 minutes.");
    }
    EXPECT_EQ(request(login).status, 429);
    EXPECT_EQ(client().code(login, "reset"), last);
}

} // namespace
} // namespace localserver::test
