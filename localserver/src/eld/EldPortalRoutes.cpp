#include "eld/EldPortalRoutes.h"

#include "api/Api.h"
#include "auth/AccountStore.h"
#include "http/JsonBody.h"
#include "http/Responses.h"
#include "packet/PacketCipher.h"
#include "records/RecordId.h"
#include "tokens/TokenPair.h"
#include "trailers/FleetRights.h"
#include "util/Crypto.h"
#include "util/Encoding.h"

#include <httplib.h>

#include <cctype>

namespace localserver {
namespace {

constexpr const char *loginPage = R"(<!DOCTYPE html>
<html><head><meta charset="utf-8"><title>ELD Portal - Sign in</title></head>
<body>
<h1>ELD Portal</h1>
<form id="login-form" onsubmit="return false;">
<input id="mat-input-0" type="email" placeholder="Login">
<input id="mat-input-1" type="password" placeholder="Password">
<button class="login-btn" type="button">Sign in</button>
<p id="message"></p>
</form>
<script>
document.querySelector('.login-btn').addEventListener('click', function () {
  var body = JSON.stringify({ login: document.getElementById('mat-input-0').value,
                              password: document.getElementById('mat-input-1').value });
  fetch('session', { method: 'POST', headers: { 'Content-Type': 'application/json' }, body: body,
                     credentials: 'same-origin' })
    .then(function (reply) {
      if (!reply.ok) {
        document.getElementById('message').textContent = 'Wrong login or password.';
        return;
      }
      // Back to the page that asked for the sign-in: the fleet or one truck.
      return reply.json().then(function (answer) { window.location.replace(answer.next || 'client/trucks'); });
    });
});
</script>
</body></html>
)";

// A unit number as one segment of a portal address: every byte but the
// unreserved ones percent-encoded, so that it names nothing but the truck.
std::string eldPortalPathSegment(const std::string &text)
{
    static constexpr char hex[] = "0123456789ABCDEF";
    std::string out;
    for (unsigned char c : text) {
        if (std::isalnum(c) || c == '-' || c == '.' || c == '_' || c == '~') {
            out += char(c);
        } else {
            out += '%';
            out += hex[c >> 4];
            out += hex[c & 15];
        }
    }
    return out;
}

// The page a sign-in goes back to, read from its cookie (as the server
// reads a header: percent-decoded): "client/trucks" or "client/trucks/<unit>",
// the unit encoded again as one segment; anything else is the fleet.
std::string eldPortalNextPage(const std::string &cookie)
{
    const std::string fleet = "client/trucks";
    const std::string prefix = fleet + "/";
    if (cookie.rfind(prefix, 0) != 0 || cookie.size() == prefix.size()
        || cookie.find('/', prefix.size()) != std::string::npos)
        return fleet;
    return prefix + eldPortalPathSegment(cookie.substr(prefix.size()));
}

std::string cookieValue(const httplib::Request &req, const std::string &name)
{
    const std::string header = req.get_header_value("Cookie");
    std::size_t start = 0;
    while (start < header.size()) {
        std::size_t end = header.find(';', start);
        if (end == std::string::npos)
            end = header.size();
        std::string part = header.substr(start, end - start);
        const auto first = part.find_first_not_of(' ');
        part = first == std::string::npos ? std::string() : part.substr(first);
        if (part.rfind(name + "=", 0) == 0)
            return part.substr(name.size() + 1);
        start = end + 1;
    }
    return {};
}

} // namespace

void EldPortalRoutes::registerOn(Api &api, httplib::Server &server)
{
    api.get("main/gpstab-view/(\\d+)",
        [this](const Session &session, const httplib::Request &req, httplib::Response &res) {
            // The portal's login opens the provider's portal: only for those
            // who may use the ELD menu.
            fleetright::require(m_accounts, session, eldRight, "open the ELD portal");
            const std::string id = req.matches[1];
            nlohmann::json rows = nlohmann::json::array();
            nlohmann::json portals = nlohmann::json::array();
            if (m_lookup) {
                if (const auto portal = m_lookup(session.tenantId, recordid::ofText(id)))
                    portals.push_back(*portal);
            } else if (const auto tenant = m_accounts.tenant(session.tenantId);
                       tenant && tenant->settings.contains("eldPortals")) {
                portals = tenant->settings["eldPortals"];
            }
            for (const auto &portal : portals) {
                if (!portal.contains("id") || std::to_string(portal["id"].get<std::int64_t>()) != id)
                    continue;
                const std::string login = portal.value("login", "");
                const std::string password = portal.value("password", "");
                {
                    std::lock_guard lock(m_mutex);
                    m_issued[{ login, password }] = session.tenantId;
                }
                rows.push_back({ { "id", portal["id"] }, { "name", portal.value("name", "") },
                    { "host", ownOrigin(req) + portalPath }, { "login", login },
                    { "password", m_cipher.encryptToBase64(password) } });
            }
            sendJson(res, 200, rows);
        });

    const std::string base = portalPath;
    server.Get(base + "/login",
        [](const httplib::Request &, httplib::Response &res) { res.set_content(loginPage, "text/html"); });
    server.Post(base + "/session",
        [this](const httplib::Request &req, httplib::Response &res) { portalSession(req, res); });
    server.Get(
        base, [this](const httplib::Request &req, httplib::Response &res) { portalPage(req, res, {}); });
    server.Get(base + "/client/trucks",
        [this](const httplib::Request &req, httplib::Response &res) { portalPage(req, res, {}); });
    server.Get(base + "/client/trucks/([^/]+)", [this](const httplib::Request &req, httplib::Response &res) {
        portalPage(req, res, req.matches[1]);
    });
}

void EldPortalRoutes::registerHooksOn(httplib::Server &server)
{
    server.Get("/test/eld-portal", [this](const httplib::Request &, httplib::Response &res) {
        std::lock_guard lock(m_mutex);
        sendJson(res, 200, { { "signIns", m_signIns } });
    });
    server.Delete("/test/eld-portal", [this](const httplib::Request &, httplib::Response &res) {
        std::lock_guard lock(m_mutex);
        m_signIns = nlohmann::json::array();
        sendJson(res, 200, { { "cleared", true } });
    });
}

std::optional<std::string> EldPortalRoutes::sessionTenant(const httplib::Request &req) const
{
    const std::string session = cookieValue(req, cookieName);
    std::lock_guard lock(m_mutex);
    const auto it = session.empty() ? m_sessions.end() : m_sessions.find(session);
    if (it == m_sessions.end())
        return std::nullopt;
    return it->second;
}

void EldPortalRoutes::portalSession(const httplib::Request &req, httplib::Response &res)
{
    const auto body = JsonBody::parseValue(req.body);
    if (!body || !body->is_object())
        return sendMessage(res, 400, "The sign-in needs a login and a password.");
    const std::string login = body->value("login", "");
    const std::string password = body->value("password", "");
    std::string session;
    {
        std::lock_guard lock(m_mutex);
        m_signIns.push_back({ { "login", login }, { "password", password } });
        const auto issued = m_issued.find({ login, password });
        if (login.empty() || issued == m_issued.end())
            return sendMessage(res, 401, "Wrong login or password.");
        session = crypto::randomToken(24);
        m_sessions[session] = issued->second;
    }
    res.set_header(
        "Set-Cookie", std::string(cookieName) + "=" + session + "; Path=" + portalPath + "; HttpOnly");
    res.set_header("Set-Cookie", std::string(nextCookieName) + "=; Path=" + portalPath + "; Max-Age=0");
    sendJson(
        res, 200, { { "signedIn", true }, { "next", eldPortalNextPage(cookieValue(req, nextCookieName)) } });
}

void EldPortalRoutes::portalPage(const httplib::Request &req, httplib::Response &res, const std::string &unit)
{
    const auto tenant = sessionTenant(req);
    if (!tenant) {
        // The sign-in comes back here: the fleet, or the truck asked for.
        const std::string next
            = unit.empty() ? "client/trucks" : "client/trucks/" + eldPortalPathSegment(unit);
        res.set_header(
            "Set-Cookie", std::string(nextCookieName) + "=" + next + "; Path=" + portalPath + "; HttpOnly");
        res.set_redirect(std::string(portalPath) + "/login");
        return;
    }
    const nlohmann::json fleet = m_fleet ? m_fleet(*tenant) : nlohmann::json::array();
    const auto cell = [](const nlohmann::json &truck, const char *key) {
        const auto it = truck.find(key);
        return "<td>"
            + (it != truck.end() && it->is_string() ? encoding::html(it->get<std::string>())
                                                    : std::string())
            + "</td>";
    };
    std::string rows;
    for (const auto &truck : fleet) {
        const std::string number = truck.value("unitNumber", nlohmann::json()).is_string()
            ? truck["unitNumber"].get<std::string>()
            : std::string();
        if (!unit.empty() && number != unit)
            continue;
        rows += "<tr><td><a href=\"" + std::string(portalPath) + "/client/trucks/"
            + encoding::html(number) + "\">" + encoding::html(number) + "</a></td>"
            + cell(truck, "driverName") + cell(truck, "locationFullAddress") + cell(truck, "locationDate")
            + "</tr>";
    }
    const std::string title = unit.empty() ? "Trucks" : "Truck " + encoding::html(unit);
    const std::string body = rows.empty()
        ? std::string("<p id=\"empty\">")
            + (unit.empty() ? "No trucks report to this account." : "No report from this truck yet.") + "</p>"
        : "<table id=\"trucks\"><thead><tr><th>Unit</th><th>Driver</th><th>Last "
          "position</th><th>Reported</th></tr>"
          "</thead><tbody>"
            + rows + "</tbody></table>";
    res.set_content("<!DOCTYPE html><html><head><meta charset=\"utf-8\"><title>" + title
            + "</title></head><body><h1 id=\"title\">" + title + "</h1>" + body + "</body></html>",
        "text/html");
}

} // namespace localserver
