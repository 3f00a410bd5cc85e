#pragma once

#include "auth/SignInRoutes.h"

namespace localserver {

// The password reset: "auth/reset-password" mails a code,
// "auth/reset-password-code-verify" checks it, "auth/confirm-reset-password"
// checks it again and sets the new password. The first call answers alike
// whether or not the e-mail belongs to an account, and mails a few codes an
// hour at most (SignInBrake).
class ResetRoutes
{
public:
    explicit ResetRoutes(SignInRoutes::Services services)
        : m(services)
    { }

    void registerOn(Api &api);

private:
    void requestCode(const httplib::Request &req, httplib::Response &res);
    void verifyCode(const httplib::Request &req, httplib::Response &res);
    void confirm(const httplib::Request &req, httplib::Response &res);
    // The account of the e-mail after a valid (not consumed) reset code;
    // a wrong one counts as a failure of the sign-in brake.
    User checkCode(const httplib::Request &req, const std::string &email, const std::string &code);

    SignInRoutes::Services m;
};

} // namespace localserver
