#pragma once

#include "auth/Account.h"

#include <string>

namespace httplib {
struct Request;
struct Response;
} // namespace httplib

namespace localserver {

class AccountStore;
class Api;
class CodeMailer;
class LoginReply;
class PasswordHasher;
class SignInBrake;
class TokenService;
class VerificationCodes;

// "auth/login" with its branches (tenant choice, two-factor code, forced new
// password, policies consent), "auth/create-new-password" and
// "users/confirm-policies".
class SignInRoutes
{
public:
    struct Services
    {
        AccountStore &accounts;
        const PasswordHasher &hasher;
        VerificationCodes &codes;
        CodeMailer &mailer;
        TokenService &tokens;
        const LoginReply &reply;
        SignInBrake &brake;
    };

    explicit SignInRoutes(Services services)
        : m(services)
    { }

    void registerOn(Api &api);

    // The user whose e-mail and password these are, else HttpError 400 (the
    // same answer for an unknown e-mail and a wrong password).
    static User checkCredentials(
        const Services &services, const std::string &email, const std::string &password);

private:
    // checkCredentials() within the brake: a caller past a few failures
    // waits (429), and a wrong e-mail or password counts as one.
    User braked(
        const httplib::Request &req, const std::string &email, const std::string &password, bool withCode);
    void login(const httplib::Request &req, httplib::Response &res);
    void createNewPassword(const httplib::Request &req, httplib::Response &res);

    Services m;
};

} // namespace localserver
