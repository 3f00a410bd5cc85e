/*
 * Runs the password reset end to end: ask for a code, check it, then set a new password with it.
 * The helpers post each step and return the reply, while the code itself is read through the test
 * client, since the tests take only status and text from replies. Verify and confirm are tied to
 * one fixed account, and only the request takes an address. Expiry and waits are reached by moving
 * the clock, so the order of requests, failures and clock steps matters.
 */
#include "ServerFixture.h"

#include "demo/DemoData.h"

namespace localserver::test {
namespace {

constexpr const char *email = "safety@northwind.example.com";

class Reset : public ServerTest
{
protected:
    Reply request(const std::string &address)
    {
        return client().post("auth/reset-password", { { "email", address } });
    }
    Reply verify(const std::string &code)
    {
        return client().post(
            "auth/reset-password-code-verify", { { "email", email }, { "verificationCode", code } });
    }
    Reply confirm(const std::string &code, const std::string &password)
    {
        return client().post("auth/confirm-reset-password",
            { { "email", email }, { "password", password }, { "verificationCode", code } });
    }
    // Gives a six-digit code sure to differ from the real one: "123456" yields "654321", anything
    // else yields "123456".
    static std::string wrong(const std::string &code) { return code == "123456" ? "654321" : "123456"; }
};

TEST_F(Reset, CodeVerifiedThenPasswordSet)
{
    ASSERT_EQ(request(email).status, 200);
    const std::string code = client().code(email, "reset");
    ASSERT_EQ(code.size(), 6u);
    EXPECT_EQ(verify(wrong(code)).status, 400);
    ASSERT_EQ(verify(code).status, 200);
    // The last step checks the code again; a weak password keeps it valid.
    EXPECT_EQ(confirm(wrong(code), "Fresh#2027").status, 400);
    EXPECT_EQ(confirm(code, "weak").status, 400);
    ASSERT_EQ(confirm(code, "Fresh#2027").status, 200);

    // The old password must stop working, not just the new one start.
    EXPECT_EQ(client().login(email, DemoData::password).status, 400);
    EXPECT_EQ(client().login(email, "Fresh#2027").status, 200);
    EXPECT_EQ(confirm(code, "Other#2027").status, 400); // used up
}

TEST_F(Reset, UnknownAddressAnswersLikeAKnownOne)
{
    const Reply known = request(email);
    const Reply unknown = request("nobody@example.com");
    EXPECT_EQ(known.status, 200);
    EXPECT_EQ(unknown.status, 200);
    // Equal bodies keep the reply from telling whether an address has an account.
    EXPECT_EQ(known.body, unknown.body);
    EXPECT_TRUE(client().code("nobody@example.com", "reset").empty());
}

TEST_F(Reset, AttemptLimitVoidsTheCode)
{
    request(email);
    const std::string code = client().code(email, "reset");
    for (int attempt = 1; attempt < 5; ++attempt) {
        const Reply reply = verify(wrong(code));
        EXPECT_EQ(reply.status, 400);
        // The count falls from "4 attempt" to "1 attempt"; leaving off the plural matches both
        // forms.
        EXPECT_NE(reply.message().find(std::to_string(5 - attempt) + " attempt"), std::string::npos)
            << reply.message();
    }
    EXPECT_EQ(verify(wrong(code)).status, 400); // the fifth wrong one
    client().advanceClock(15);                  // past the wait the failures brought
    EXPECT_EQ(verify(code).status, 400);        // void now
    client().advanceClock(30);
    EXPECT_EQ(confirm(code, "Fresh#2027").status, 400);

    // A new request gives a new code that works, once the wait the
    // failures brought is over.
    client().advanceClock(60);
    request(email);
    const std::string fresh = client().code(email, "reset");
    // Also proves the request above was accepted, as its own status is not checked.
    EXPECT_EQ(verify(fresh).status, 200);
}

TEST_F(Reset, CodeExpires)
{
    request(email);
    const std::string code = client().code(email, "reset");
    // Moves 601 on, one past 600.
    client().advanceClock(10 * 60 + 1);
    const Reply reply = verify(code);
    EXPECT_EQ(reply.status, 400);
    EXPECT_NE(reply.message().find("expired"), std::string::npos);
}

TEST_F(Reset, CodeOfOneAccountDoesNotOpenAnother)
{
    request("accounting@northwind.example.com");
    const std::string code = client().code("accounting@northwind.example.com", "reset");
    // Sends the other account's code with the fixed address.
    EXPECT_EQ(verify(code).status, 400);
}

} // namespace
} // namespace localserver::test
