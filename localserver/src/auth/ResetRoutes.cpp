/*
 * Serves the three steps of a password reset for callers who are not signed in. The first issues
 * and mails a code; the other two both go through checkCode, which asks the brake first and
 * reports failures to it. No state is kept between the calls but the code and the counts, so
 * confirm proves the code anew and does not rely on the verify step having run.
 */
#include "auth/ResetRoutes.h"

#include "api/Api.h"
#include "auth/AccountStore.h"
#include "auth/CodeMailer.h"
#include "auth/PasswordHasher.h"
#include "auth/PasswordPolicy.h"
#include "auth/SignInBrake.h"
#include "auth/VerificationCodes.h"
#include "http/HttpError.h"
#include "http/JsonBody.h"
#include "http/Responses.h"
#include "tokens/TokenService.h"

#include <httplib.h>

namespace localserver {

using Purpose = VerificationCodes::Purpose;

void ResetRoutes::registerOn(Api &api)
{
    api.openPost("auth/reset-password",
        [this](const httplib::Request &req, httplib::Response &res) { requestCode(req, res); });
    api.openPost("auth/reset-password-code-verify",
        [this](const httplib::Request &req, httplib::Response &res) { verifyCode(req, res); });
    api.openPost("auth/confirm-reset-password",
        [this](const httplib::Request &req, httplib::Response &res) { confirm(req, res); });
}

void ResetRoutes::requestCode(const httplib::Request &req, httplib::Response &res)
{
    const auto body = JsonBody::parse(req);
    const std::string email = body.requiredString("email");
    // Counted whether or not the e-mail is an account's, so that the
    // answer tells nothing of it.
    m.brake.codeRequested(email, req.remote_addr);
    // An unknown or disabled account gets no code, yet the reply below is the same.
    if (const auto user = m.accounts.userByEmail(email); user && user->active)
        m.mailer.send(user->email, user->id, Purpose::Reset, m.codes.issue(user->id, Purpose::Reset));
    sendMessage(res, 200, "If the e-mail belongs to an account, a verification code has been sent to it.");
}

User ResetRoutes::checkCode(const httplib::Request &req, const std::string &email, const std::string &code)
{
    // Comes before the lookup and the code check, so a caller who must wait learns nothing about
    // the code.
    m.brake.check(SignInBrake::Attempt::Code, email, req.remote_addr);
    const auto user = m.accounts.userByEmail(email);
    if (!user || !user->active) {
        // An unknown e-mail counts as a failure and answers as if no code had been issued, like an
        // account that has none.
        m.brake.failed(email, req.remote_addr);
        throw HttpError::badRequest(
            VerificationCodes::message(VerificationCodes::Result::Missing, Purpose::Reset));
    }
    // The false leaves a valid code in place: verifyCode and then confirm check the same one.
    const auto result = m.codes.check(user->id, Purpose::Reset, code, false);
    if (result != VerificationCodes::Result::Valid) {
        m.brake.failed(email, req.remote_addr);
        throw HttpError::badRequest(VerificationCodes::message(
            result, Purpose::Reset, m.codes.attemptsLeft(user->id, Purpose::Reset)));
    }
    return *user;
}

void ResetRoutes::verifyCode(const httplib::Request &req, httplib::Response &res)
{
    const auto body = JsonBody::parse(req);
    checkCode(req, body.requiredString("email"), body.requiredString("verificationCode"));
    sendJson(res, 200, nlohmann::json::object());
}

void ResetRoutes::confirm(const httplib::Request &req, httplib::Response &res)
{
    const auto body = JsonBody::parse(req);
    const std::string email = body.requiredString("email");
    const std::string password = body.requiredString("password");
    const User user = checkCode(req, email, body.requiredString("verificationCode"));
    if (const auto problem = PasswordPolicy::problem(password))
        throw HttpError::badRequest(*problem); // the code stays valid for a better password
    // From here on the reset takes effect. The code is discarded first, so it cannot set a second
    // password.
    m.codes.discard(user.id, Purpose::Reset);
    m.accounts.setPassword(user.id, m.hasher.hash(password), false);
    // Sessions opened under the former password end with it.
    m.tokens.revokeUserSessions(user.id);
    m.brake.succeeded(email);
    sendJson(res, 200, nlohmann::json::object());
}

} // namespace localserver
