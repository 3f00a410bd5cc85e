/*
 * Signs users in and lets those who must replace their password do so. Both routes pass the
 * credentials through braked, which wraps checkCredentials with the brake's check and failure
 * count. A login then settles the company, the second factor and a due password change in that
 * order, and opens a session only when nothing is left to ask. No progress is kept on the server
 * between these replies, so the client repeats the whole request with the missing field added.
 */
#include "auth/SignInRoutes.h"

#include "api/Api.h"
#include "auth/AccountStore.h"
#include "auth/CodeMailer.h"
#include "auth/LoginReply.h"
#include "auth/PasswordHasher.h"
#include "auth/PasswordPolicy.h"
#include "auth/SignInBrake.h"
#include "auth/VerificationCodes.h"
#include "http/HttpError.h"
#include "http/JsonBody.h"
#include "http/Responses.h"
#include "tokens/TokenService.h"
#include "util/DateTimeText.h"

#include <httplib.h>

#include <algorithm>
#include <chrono>

namespace localserver {

using Purpose = VerificationCodes::Purpose;

void SignInRoutes::registerOn(Api &api)
{
    api.openPost(
        "auth/login", [this](const httplib::Request &req, httplib::Response &res) { login(req, res); });
    api.openPost("auth/create-new-password",
        [this](const httplib::Request &req, httplib::Response &res) { createNewPassword(req, res); });
    // Unlike the two open routes above, this one receives a Session, and the user comes from it
    // and not from the request.
    api.post("users/confirm-policies", BodyShape::none("the signed-in user accepts the policies"),
        [this](const Session &session, const httplib::Request &, httplib::Response &res) {
            m.accounts.setPoliciesAccepted(session.userId);
            sendJson(res, 200, nlohmann::json::object());
        });
}

User SignInRoutes::checkCredentials(const Services &m, const std::string &email, const std::string &password)
{
    static const char *const refused = "The e-mail or the password is not correct.";
    const auto user = m.accounts.userByEmail(email);
    if (!user) {
        // Makes an unknown e-mail take as long as a wrong password; the message is the same for
        // both.
        m.hasher.verifyNothing(password);
        throw HttpError::badRequest(refused);
    }
    if (!m.hasher.verify(user->passwordHash, password))
        throw HttpError::badRequest(refused);
    // Tested after the password, so only someone who knows it learns that the account is disabled.
    if (!user->active)
        throw HttpError::forbidden("This account is disabled.");
    // The plain password is at hand only during a sign-in, so this is where a hash of another cost
    // gets replaced. The mustChangePassword flag is passed on unchanged; a plain false would
    // cancel a pending change.
    if (m.hasher.needsRehash(user->passwordHash))
        m.accounts.setPassword(user->id, m.hasher.hash(password), user->mustChangePassword);
    return *user;
}

User SignInRoutes::braked(
    const httplib::Request &req, const std::string &email, const std::string &password, bool withCode)
{
    // Comes before the hashing, so a refused attempt costs no password verification. The attempt
    // kind only selects the wording of the refusal.
    m.brake.check(
        withCode ? SignInBrake::Attempt::Code : SignInBrake::Attempt::SignIn, email, req.remote_addr);
    try {
        return checkCredentials(m, email, password);
    } catch (const HttpError &e) {
        // Status 400 means wrong credentials. The 403 of a disabled account came after a correct
        // password and is not counted as a guess.
        if (e.status() == 400)
            m.brake.failed(email, req.remote_addr);
        throw;
    }
}

void SignInRoutes::login(const httplib::Request &req, httplib::Response &res)
{
    const auto body = JsonBody::parse(req);
    const std::string email = body.requiredString("login");
    const std::string password = body.requiredString("password");
    const std::string code = body.optionalString("verificationCode").value_or("");
    const std::string tenantId = body.optionalString("tenant").value_or("");

    const User user = braked(req, email, password, !code.empty());

    const auto all = m.accounts.tenantsOf(user.id);
    if (all.empty())
        throw HttpError::forbidden("This account does not belong to any company.");
    // A company whose staff user record of the account is inactive is
    // neither offered nor entered.
    std::vector<Tenant> tenants;
    // An inactive membership is an error only when the caller named that company or has no other;
    // with several companies and none named, it is just left out of the choice.
    for (const Tenant &tenant : all) {
        const auto member = m.accounts.membership(user.id, tenant.id);
        if (member && member->active)
            tenants.push_back(tenant);
        else if (tenant.id == tenantId || (tenantId.empty() && all.size() == 1))
            throw HttpError::forbidden(std::string(TokenService::inactiveMemberMessage));
    }
    // Reached with nothing left when the user has several companies, named none of them and is
    // inactive in each.
    if (tenants.empty())
        throw HttpError::forbidden(std::string(TokenService::inactiveMemberMessage));
    const Tenant *chosen = nullptr;
    if (!tenantId.empty()) {
        const auto it
            = std::find_if(tenants.begin(), tenants.end(), [&](const Tenant &t) { return t.id == tenantId; });
        if (it == tenants.end())
            throw HttpError::badRequest("This account does not belong to the chosen company.");
        // Points into the local vector, which must not change from here on.
        chosen = &*it;
    } else if (tenants.size() == 1) {
        chosen = &tenants.front();
    } else {
        // Several companies and none chosen: the reply lists them without tokens, and the client
        // calls again with "tenant" set.
        nlohmann::json rows = nlohmann::json::array();
        for (const Tenant &tenant : tenants)
            rows.push_back(LoginReply::tenantRow(tenant));
        sendJson(res, 200, { { "tenants", rows } });
        return;
    }

    if (user.twoFactor) {
        // A code is mailed only once the password is right and the company is settled, so the
        // company choice does not cause an extra mail.
        if (code.empty()) {
            m.mailer.send(
                user.email, user.id, Purpose::TwoFactor, m.codes.issue(user.id, Purpose::TwoFactor));
            sendJson(res, 200, { { "verificationRequired", true } });
            return;
        }
        // The true uses up a valid code, unlike the reset check, which passes false so that the
        // code can serve again.
        const auto result = m.codes.check(user.id, Purpose::TwoFactor, code, true);
        // braked has counted only password failures, so a wrong code has to be reported here.
        if (result != VerificationCodes::Result::Valid)
            m.brake.failed(email, req.remote_addr);
        if (result != VerificationCodes::Result::Valid)
            throw HttpError::badRequest(VerificationCodes::message(
                result, Purpose::TwoFactor, m.codes.attemptsLeft(user.id, Purpose::TwoFactor)));
    }

    // Placed after the second factor: if the right password alone cleared the count, wrong codes
    // would never add up to a wait.
    m.brake.succeeded(email);
    // No session is opened yet; the client goes to createNewPassword and then signs in again.
    if (user.mustChangePassword) {
        sendJson(res, 200, { { "createNewPasswordRequired", true } });
        return;
    }

    const TokenPair tokens = m.tokens.openSession(user.id, chosen->id);
    const auto now = std::chrono::duration_cast<std::chrono::milliseconds>(
        std::chrono::system_clock::now().time_since_epoch());
    // Recorded only for sign-ins that opened a session, not for the intermediate replies above.
    m.accounts.recordConnection(user.id, chosen->id, datetime::formatUtc(now.count()),
        req.get_header_value("X-Client-Version"), req.remote_addr);
    sendJson(res, 200, m.reply.build(user, *chosen, tokens, req.remote_addr));
}

void SignInRoutes::createNewPassword(const httplib::Request &req, httplib::Response &res)
{
    const auto body = JsonBody::parse(req);
    const std::string email = body.requiredString("email");
    const std::string oldPassword = body.requiredString("oldPassword");
    const std::string newPassword = body.requiredString("newPassword");

    // The old password is checked under the same brake as a login, so guesses here and there add
    // to one count.
    const User user = braked(req, email, oldPassword, false);
    // Only accounts flagged for a change may use this route; the flag is cleared below, so a
    // second call is refused.
    if (!user.mustChangePassword)
        throw HttpError::badRequest("This account does not need a new password.");
    if (const auto problem = PasswordPolicy::problem(newPassword))
        throw HttpError::badRequest(*problem);
    if (newPassword == oldPassword)
        throw HttpError::badRequest("The new password must differ from the old one.");
    m.accounts.setPassword(user.id, m.hasher.hash(newPassword), false);
    // Ends the sessions opened under the old password. The reply holds no tokens, so the user
    // signs in with the new one.
    m.tokens.revokeUserSessions(user.id);
    sendJson(res, 200, nlohmann::json::object());
}

} // namespace localserver
