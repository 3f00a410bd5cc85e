/*
 * Turns a request's headers into a session or throws. The checks run in a fixed order: the bearer
 * token first (401), then the tenant header against the token's session, then the account's
 * consent to the policies (both 403), so a caller without a valid token learns nothing of the
 * later checks.
 */
#include "api/Authenticator.h"

#include "api/Api.h"
#include "auth/AccountStore.h"
#include "http/HttpError.h"
#include "tokens/TokenService.h"

#include <httplib.h>

#include <strings.h>

namespace localserver {
namespace {

// The paths a login that has not confirmed the changed policies still reaches.
bool authenticatorConsentPath(const std::string &path)
{
    for (const char *open : { "users/confirm-policies", "auth/logout" })
        if (path == std::string(Api::base) + open)
            return true;
    return false;
}

} // namespace

Session Authenticator::authenticate(const httplib::Request &req) const
{
    const std::string header = req.get_header_value("Authorization");
    constexpr std::string_view scheme = "Bearer ";
    // The scheme is matched without regard to case, so "bearer abc" passes. The size test turns
    // away a bare "Bearer " of 7 characters, which leaves no token to verify.
    if (header.size() <= scheme.size() || strncasecmp(header.c_str(), scheme.data(), scheme.size()) != 0)
        throw HttpError::unauthorized("Authorization with a bearer token is required.");
    const auto verified = m_tokens.verifyAccess(std::string_view(header).substr(scheme.size()));
    if (const auto *reason = std::get_if<std::string>(&verified))
        throw HttpError::unauthorized(*reason);
    const Session session = std::get<Session>(verified);
    if (!req.has_header("X-Tenant-ID"))
        throw HttpError::forbidden("The X-Tenant-ID header is required.");
    if (req.get_header_value("X-Tenant-ID") != session.tenantId)
        throw HttpError::forbidden("This session has no access to the requested company.");
    // The consent is read from the account and not from the token.
    if (!authenticatorConsentPath(req.path)) {
        const auto user = m_accounts.userById(session.userId);
        if (user && !user->policiesAccepted)
            throw HttpError::forbidden(policiesConsentPending);
    }
    return session;
}

} // namespace localserver
