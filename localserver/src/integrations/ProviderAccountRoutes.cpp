#include "integrations/ProviderAccountRoutes.h"

#include "api/Api.h"
#include "database/Database.h"
#include "http/HttpError.h"
#include "http/Responses.h"
#include "packet/PacketCipher.h"
#include "records/CompanyContext.h"
#include "records/KindRegistry.h"
#include "shapes/BodyReading.h"
#include "shapes/QueryReading.h"
#include "util/Clock.h"
#include "util/Crypto.h"
#include "util/Encoding.h"

#include <httplib.h>

#include <algorithm>
#include <array>
#include <string_view>

namespace localserver {
namespace {

constexpr std::int64_t stateLifetime = 10 * 60;

constexpr std::array<std::string_view, 8> callbackWords { "apex", "quickbooks", "google", "yahoo",
    "microsoft", "outlook", "motive", "uberfreight" };

bool isAccountKind(const std::string &path)
{
    return path == "factoring-providers" || path == "email-smtp-providers" || path == "load-board-providers"
        || path == "fuel-card-providers" || path == "express-code-providers"
        || path == "quickbooks-providers";
}

bool hasSignIn(const std::string &path)
{
    return isAccountKind(path) || path == "eld-providers";
}

std::string providerAccountTextOf(const nlohmann::json &body, const char *member)
{
    const auto it = body.find(member);
    return it != body.end() && it->is_string() ? it->get<std::string>() : std::string();
}

BodyReading providerAccountBodyObject(const httplib::Request &req)
{
    const BodyReading value = BodyReading::of(req);
    if (!value.is_object())
        throw HttpError::badRequest("The body must be a JSON object.");
    return value;
}

void sendPage(httplib::Response &res, int status, const std::string &title, const std::string &body)
{
    res.status = status;
    res.set_content("<!DOCTYPE html><html><head><meta charset=\"utf-8\"><title>"
            + encoding::html(title) + "</title></head><body>" + body + "</body></html>",
        "text/html");
}

std::string providerTitle(const std::string &word)
{
    static const std::map<std::string, std::string> titles { { "apex", "Apex Capital" },
        { "quickbooks", "QuickBooks Online" }, { "google", "Google" }, { "yahoo", "Yahoo!" },
        { "microsoft", "Microsoft Exchange" }, { "outlook", "Outlook" }, { "motive", "Motive" },
        { "uberfreight", "Uber Freight" } };
    const auto it = titles.find(word);
    return it == titles.end() ? word : it->second;
}

} // namespace

std::string ProviderAccountRoutes::signInWord(const std::string &path, const nlohmann::json &record)
{
    if (path == "factoring-providers")
        return providerAccountTextOf(record, "provider") == "Apex" ? "apex" : "";
    if (path == "email-smtp-providers") {
        const std::string type = providerAccountTextOf(record, "authType");
        if (type == "Gmail")
            return "google";
        if (type == "Outlook")
            return "outlook";
        if (type == "MicrosoftExchange")
            return "microsoft";
        if (type == "Yahoo")
            return "yahoo";
        return "";
    }
    if (path == "load-board-providers")
        return providerAccountTextOf(record, "provider") == "UberFreight" ? "uberfreight" : "";
    if (path == "eld-providers" || path == "fuel-card-providers")
        return providerAccountTextOf(record, "provider") == "Motive" ? "motive" : "";
    if (path == "quickbooks-providers")
        return providerAccountTextOf(record, "type") == "Online" ? "quickbooks" : "";
    return "";
}

nlohmann::json ProviderAccountRoutes::plain(const RecordKind &kind, nlohmann::json record) const
{
    for (const FieldSpec &spec : kind.fields) {
        if (spec.type != FieldType::Secret)
            continue;
        const auto it = record.find(spec.name);
        if (it == record.end() || !it->is_string() || it->get<std::string>().empty()
            || it->get<std::string>() == credentialMarker)
            continue;
        std::string packet = it->get<std::string>();
        std::replace(packet.begin(), packet.end(), '+', '-');
        std::replace(packet.begin(), packet.end(), '/', '_');
        const auto bytes = encoding::fromBase64Url(packet);
        const auto text = bytes ? m_cipher.decrypt(*bytes) : std::nullopt;
        *it = text ? *text : std::string();
    }
    return record;
}

void ProviderAccountRoutes::save(
    const RecordTarget &target, std::int64_t id, const httplib::Request &req, httplib::Response &res)
{
    const auto company = m_companies.of(target.scope.tenantId);
    nlohmann::json stored = nlohmann::json::object();
    if (id) {
        const auto record = m_store.read(target.scope, id, company.list());
        if (!record)
            throw HttpError::notFound(
                "No " + target.scope.kind->path + " record " + std::to_string(id) + ".");
        stored = *record;
    }
    nlohmann::json answer;
    m_store.transaction([&] {
        // The record's id is its path's; its checks are the kind's rules.
        nlohmann::json body = providerAccountBodyObject(req).json();
        body.erase("id");
        if (id)
            m_store.update(target.scope, id, body, company.list(), &target.author);
        else
            id = m_store.create(target.scope, body, company.list(), &target.author);
        answer = plain(*target.scope.kind, m_records.readRecord(target, id, req));
    });
    sendJson(res, stored.empty() ? 201 : 200, answer);
}

void ProviderAccountRoutes::login(const Session &session, const RecordTarget &target, std::int64_t id,
    const httplib::Request &req, httplib::Response &res)
{
    const auto record = m_store.read(target.scope, id, m_companies.of(target.scope.tenantId).list());
    if (!record)
        throw HttpError::notFound("No " + target.scope.kind->path + " record " + std::to_string(id) + ".");
    const std::string word = signInWord(target.scope.kind->path, *record);
    if (word.empty())
        throw HttpError(409, "This provider has no web sign-in.");
    const std::string state = crypto::randomToken(24);
    {
        std::lock_guard lock(m_mutex);
        const std::int64_t now = m_clock.nowSeconds();
        for (auto it = m_states.begin(); it != m_states.end();)
            it = it->second.expires < now ? m_states.erase(it) : std::next(it);
        m_states[state]
            = { session.tenantId, target.scope.kind->path, id, session.userId, word, now + stateLifetime };
    }
    res.set_redirect(ownOrigin(req) + "/provider-sign-in/" + word + "?state=" + state);
}

void ProviderAccountRoutes::setLoggedIn(
    const std::string &tenantId, const std::string &path, std::int64_t id, bool on)
{
    const RecordKind *kind = m_store.kinds().find(path);
    if (!kind)
        return;
    const ListScope scope { kind, tenantId, {}, 0 };
    const auto company = m_companies.of(tenantId);
    m_store.transaction([&] {
        if (m_store.read(scope, id, company.list()))
            m_store.update(scope, id, { { "loggedIn", on } }, company.list());
    });
}

RecordRoutes::Extension ProviderAccountRoutes::answer()
{
    return [this](const Session &session, const RecordTarget &target, const httplib::Request &req,
               httplib::Response &res) {
        const std::string &path = target.scope.kind->path;
        if (!target.ownerPath.empty() || !hasSignIn(path))
            return false;
        const std::int64_t id = target.rest.empty() ? 0 : RecordRoutes::parseId(target.rest[0]);
        if (target.rest.size() == 2 && id) {
            const std::string &action = target.rest[1];
            if (action == "login" && req.method == "GET") {
                login(session, target, id, req, res);
                return true;
            }
            if (action == "logout" && req.method == "POST") {
                if (!m_store.read(target.scope, id, m_companies.of(target.scope.tenantId).list()))
                    throw HttpError::notFound("No " + path + " record " + std::to_string(id) + ".");
                setLoggedIn(target.scope.tenantId, path, id, false);
                sendJson(res, 200, { { "loggedIn", false } });
                return true;
            }
            if (action == "public-key" && req.method == "GET" && path == "factoring-providers") {
                const auto record
                    = m_store.read(target.scope, id, m_companies.of(target.scope.tenantId).list());
                if (!record || providerAccountTextOf(*record, "provider") != "Triumph")
                    throw HttpError::notFound("This provider has no public key.");
                const std::string name = "triumph-" + std::to_string(id) + ".pub";
                res.set_header("Content-Disposition", "attachment; filename=\"" + name + "\"");
                res.set_content("-----BEGIN PGP PUBLIC KEY BLOCK-----\n" + name + "\n"
                        + encoding::base64(target.scope.tenantId + ":" + std::to_string(id))
                        + "\n-----END PGP PUBLIC KEY BLOCK-----\n",
                    "application/pgp-keys");
                return true;
            }
            return false;
        }
        if (!isAccountKind(path))
            return false;
        if (target.rest.empty() && req.method == "POST") {
            save(target, 0, req, res);
            return true;
        }
        if (target.rest.size() == 1 && id && (req.method == "PUT" || req.method == "PATCH")) {
            save(target, id, req, res);
            return true;
        }
        if (target.rest.size() == 1 && id && req.method == "GET") {
            sendJson(res, 200, plain(*target.scope.kind, m_records.readRecord(target, id, req)));
            return true;
        }
        return false;
    };
}

void ProviderAccountRoutes::registerOn(httplib::Server &server)
{
    server.Get("/provider-sign-in/([a-z]+)", [this](const httplib::Request &req, httplib::Response &res) {
        const std::string word = req.matches[1];
        const std::string state = QueryReading::of(req).value("state");
        bool valid = false;
        {
            std::lock_guard lock(m_mutex);
            const auto it = m_states.find(state);
            valid = it != m_states.end() && it->second.word == word
                && it->second.expires >= m_clock.nowSeconds();
        }
        if (!valid)
            return sendPage(res, 400, "Sign-in", "<h1>This sign-in link is no longer valid.</h1>");
        const std::string title = providerTitle(word);
        sendPage(res, 200, title + " - Sign in",
            "<h1 id=\"title\">" + encoding::html(title) + "</h1><p>Ferrow One asks to reach your "
                + encoding::html(title) + " account.</p><p><a id=\"allow\" href=\"/" + word
                + "/callback?state=" + state
                + "\">Allow</a> <a id=\"deny\" href=\"/integrations?connected=0\">Deny</a></p>");
    });
    for (const std::string_view word : callbackWords) {
        const std::string name(word);
        server.Get(
            "/" + name + "/callback", [this, name](const httplib::Request &req, httplib::Response &res) {
                State taken;
                bool valid = false;
                {
                    std::lock_guard lock(m_mutex);
                    const auto it = m_states.find(QueryReading::of(req).value("state"));
                    if (it != m_states.end()) {
                        taken = it->second;
                        m_states.erase(it);
                        valid = taken.word == name && taken.expires >= m_clock.nowSeconds();
                    }
                }
                if (valid)
                    setLoggedIn(taken.tenantId, taken.path, taken.recordId, true);
                res.set_redirect(valid ? "/integrations?connected=1" : "/integrations?connected=0");
            });
    }
    server.Get("/integrations", [](const httplib::Request &req, httplib::Response &res) {
        const bool connected = QueryReading::of(req).value("connected") == "1";
        sendPage(res, 200, connected ? "Connected" : "Not connected",
            connected ? "<h1 id=\"title\">The account is connected.</h1>"
                      : "<h1 id=\"title\">The account was not connected.</h1>");
    });
}

std::vector<RecordShape> ProviderAccountRoutes::shapes()
{
    const RecordRoutes::Extension a = answer();
    // The company's accounts with outside services are kept in Preferences,
    // which only an administrator opens: connecting one, signing it out and
    // reading its sign-in are his. The QuickBooks accounts are written with
    // the QuickBooks right.
    std::vector<RecordShape> shapes;
    for (const std::string kind : { "factoring-providers", "email-smtp-providers", "load-board-providers",
             "fuel-card-providers", "express-code-providers", "quickbooks-providers", "eld-providers" }) {
        const bool quickBooks = kind == "quickbooks-providers";
        // The account is its kind's record, which the store checks.
        const BodyShape account = quickBooks ? BodyShape {} : BodyShape::record();
        shapes.push_back({ "GET", kind + "/:id/login", ShapeRights::administrator(), a });
        shapes.push_back({ "POST", kind + "/:id/logout", ShapeRights::administrator(), a,
            BodyShape::none("the account is signed out of its service") });
        if (kind == "eld-providers")
            continue; // its other paths are EldAccountRoutes'
        shapes.push_back(
            { "POST", kind, quickBooks ? ShapeRights::kindAdd() : ShapeRights::administrator(), a, account });
        for (const char *method : { "PUT", "PATCH" })
            shapes.push_back({ method, kind + "/:id",
                quickBooks ? ShapeRights::kindEdit() : ShapeRights::administrator(), a, account });
        shapes.push_back({ "GET", kind + "/:id",
            quickBooks ? ShapeRights::named({ "QuickBooks" }) : ShapeRights::administrator(), a });
    }
    shapes.push_back({ "GET", "factoring-providers/:id/public-key", ShapeRights::administrator(), a });
    return shapes;
}

} // namespace localserver
