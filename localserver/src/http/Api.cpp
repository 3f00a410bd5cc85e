/*
 * Turns each registered path into a closure that the HTTP library runs for each request. protect()
 * looks up the path's rights once, at registration, and builds a chain: authenticate, find the
 * caller, check the rights, check the body, run the handler. A step refuses by throwing, which
 * skips the later steps, and guard() around the chain makes the reply. The closures reach m_auth,
 * m_callerOf and the other members through `this`, so the Api must outlive the server's use of its
 * routes.
 */
#include "http/Api.h"

#include "gate/ActionRights.h"
#include "gate/RouteRights.h"
#include "http/Authenticator.h"
#include "http/HttpError.h"
#include "http/Responses.h"
#include "util/Log.h"

#include <httplib.h>

namespace localserver {
namespace {
// Only the library sees the base; rights are looked up without it: "orders/groups" is served at
// "/api/app/orders/groups".
std::string full(const std::string &path)
{
    return std::string(Api::base) + path;
}
} // namespace

void Api::guard(httplib::Response &res, const std::function<void()> &body)
{
    try {
        body();
    } catch (const HttpError &e) {
        if (e.retryAfter() > 0)
            res.set_header("Retry-After", std::to_string(e.retryAfter()));
        sendMessage(res, e.status(), e.what());
    } catch (const std::exception &e) {
        // The exception's text goes to the log only; the client gets a fixed message.
        log::error(std::string("request failed: ") + e.what());
        sendMessage(res, 500, "Internal server error.");
    }
}

Api::OpenHandler Api::protect(const char *method, const std::string &path, BodyShape body, Handler handler)
{
    // `body` is copied here because the closure below takes the original by move.
    m_routes.push_back({ method, path, body });
    const std::optional<std::vector<int>> right = gate::routeRight(method, path);
    const std::string reads(gate::routeReads(method, path));
    if (!right)
        m_undeclared.push_back(std::string(method) + " " + path);
    else if (*right == std::vector<int> { 0 })
        m_open.push_back(std::string(method) + " " + path);
    return [this, right, reads, body = std::move(body), handler = std::move(handler)](
               const httplib::Request &req, httplib::Response &res) {
        guard(res, [&] {
            // Comes first, so that a request without a valid session is refused before it can
            // learn whether the path declares a right.
            const Session session = m_auth.authenticate(req);
            // Read at each request, so setCallers() may come after the paths are registered.
            const Caller caller = m_callerOf ? m_callerOf(session) : Caller::anyone();
            // Must live until the handler returns, since the handler runs as this caller.
            const Caller::Scope scope(caller);
            if (!right)
                throw HttpError::forbidden("This path declares no right.");
            try {
                gate::requireAny(caller, *right);
            } catch (const HttpError &) {
                // Refused as the kind's own list is.
                if (reads.empty())
                    throw;
                throw HttpError::forbidden("You have no right to read " + reads + ".");
            }
            // The lambda refers to this request's session, so the context must not outlive the
            // call. While m_exists is unset, every id counts as existing.
            const BodyContext context { m_kinds,
                [&](const std::string &kind, std::int64_t id) { return !m_exists || m_exists(session, kind, id); } };
            // The handler reads the body as checked: its id lists with each id once.
            if (std::optional<std::string> checked = checkBody(body, req.body, context))
                const_cast<httplib::Request &>(req).body = std::move(*checked);
            handler(session, req, res);
        });
    };
}

void Api::openPost(const std::string &path, OpenHandler handler)
{
    // No session or right is checked on this way in; guard() only turns what the handler throws
    // into a reply.
    m_server.Post(
        full(path), [handler = std::move(handler)](const httplib::Request &req, httplib::Response &res) {
            guard(res, [&] { handler(req, res); });
        });
}

void Api::get(const std::string &path, Handler handler)
{
    m_server.Get(full(path), protect("GET", path, BodyShape::none("a read"), std::move(handler)));
}
void Api::post(const std::string &path, Handler handler)
{
    post(path, BodyShape(), std::move(handler));
}
void Api::put(const std::string &path, Handler handler)
{
    put(path, BodyShape(), std::move(handler));
}
void Api::patch(const std::string &path, Handler handler)
{
    patch(path, BodyShape(), std::move(handler));
}
void Api::del(const std::string &path, Handler handler)
{
    del(path, BodyShape::none("a delete names its record in its path"), std::move(handler));
}
void Api::post(const std::string &path, BodyShape body, Handler handler)
{
    m_server.Post(full(path), protect("POST", path, std::move(body), std::move(handler)));
}
void Api::put(const std::string &path, BodyShape body, Handler handler)
{
    m_server.Put(full(path), protect("PUT", path, std::move(body), std::move(handler)));
}
void Api::patch(const std::string &path, BodyShape body, Handler handler)
{
    m_server.Patch(full(path), protect("PATCH", path, std::move(body), std::move(handler)));
}
void Api::del(const std::string &path, BodyShape body, Handler handler)
{
    m_server.Delete(full(path), protect("DELETE", path, std::move(body), std::move(handler)));
}

} // namespace localserver
