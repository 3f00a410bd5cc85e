#pragma once

#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

namespace httplib {
class Server;
struct Request;
struct Response;
} // namespace httplib

namespace localserver {

class AccountStore;
class Api;
class PacketCipher;

// The tenants' ELD provider portals and a stand-in for the provider's web
// portal itself.
//   GET main/gpstab-view/<id>   [{id, name, host, login, password}] of the
//       tenant's active ELD account <id> (the portal lookup, or else the
//       tenant setting "eldPortals"), the password as a Base64 secret
//       packet; [] for an unknown id; 403 without the ELD right. The host
//       is this server's portal at the address the request reached.
//   /eld-portal/login           the sign-in form: inputs "mat-input-0" and
//       "mat-input-1", a ".login-btn" button that posts {login, password}
//       as JSON to "session"
//   POST /eld-portal/session    signs in with a login this server has handed
//       out; sets the session cookie and answers {signedIn, next}: the page
//       that sent the browser to sign in ("client/trucks/<unit>", else
//       "client/trucks"), which the form then opens
//   /eld-portal, /eld-portal/client/trucks[/<unit>]   the fleet of the
//       company that handed the login out (unit, driver, last position and
//       its time) and one truck; without the session cookie they redirect
//       to "login"
// The values posted to "session" are kept for the test hooks
// (GET /test/eld-portal, DELETE clears) and never logged.
class EldPortalRoutes
{
public:
    static constexpr const char *portalPath = "/eld-portal";
    static constexpr int eldRight = 110; // the ELD menu's right; administrators hold every right
    static constexpr const char *cookieName = "eld_portal_session";
    // The page a sign-in goes back to ("client/trucks[/<unit>]").
    static constexpr const char *nextCookieName = "eld_portal_next";

    EldPortalRoutes(const AccountStore &accounts, const PacketCipher &cipher)
        : m_accounts(accounts)
        , m_cipher(cipher)
    { }

    // The portal login of a tenant's account: {"id", "name", "login",
    // "password" (plain)}, or nothing for an account without one.
    using PortalLookup
        = std::function<std::optional<nlohmann::json>(const std::string &tenantId, std::int64_t id)>;
    void setPortalLookup(PortalLookup lookup) { m_lookup = std::move(lookup); }
    // The trucks a tenant's portal shows: [{"unitNumber", "driverName",
    // "locationFullAddress", "locationDate"}].
    using FleetLookup = std::function<nlohmann::json(const std::string &tenantId)>;
    void setFleetLookup(FleetLookup lookup) { m_fleet = std::move(lookup); }

    void registerOn(Api &api, httplib::Server &server);
    void registerHooksOn(httplib::Server &server);

private:
    void portalLogin(const httplib::Request &req, httplib::Response &res);
    void portalSession(const httplib::Request &req, httplib::Response &res);
    void portalPage(const httplib::Request &req, httplib::Response &res, const std::string &unit);
    // The tenant of the request's portal session; empty when it has none.
    std::optional<std::string> sessionTenant(const httplib::Request &req) const;

    const AccountStore &m_accounts;
    const PacketCipher &m_cipher;
    PortalLookup m_lookup;
    FleetLookup m_fleet;
    mutable std::mutex m_mutex;
    // The login and password handed out, and the tenant that asked for them.
    std::map<std::pair<std::string, std::string>, std::string> m_issued;
    std::map<std::string, std::string> m_sessions; // session, tenant
    nlohmann::json m_signIns = nlohmann::json::array(); // what "session" received
};

} // namespace localserver
