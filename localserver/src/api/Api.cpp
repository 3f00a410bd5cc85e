/*
 * Wraps each handler in the steps a request passes before and after it, and registers the result
 * with the HTTP server. What a path declares is looked up once, at registration; a request then
 * goes through authentication, rights, path ids, query, body, handler and answer mask, in that
 * order. A step refuses by throwing, and the guard around them all turns the exception into a
 * reply. The callbacks and shapes set on the object are read at each request, while the
 * declarations are fixed when the path is registered.
 */
#include "api/Api.h"

#include "api/ApiAnswers.h"
#include "api/Authenticator.h"
#include "gate/ActionRights.h"
#include "gate/RouteRights.h"
#include "http/HttpError.h"
#include "http/Responses.h"
#include "http/SentBody.h"
#include "records/RecordId.h"
#include "shapes/BodyReading.h"
#include "shapes/QueryReading.h"
#include "util/Log.h"

#include <httplib.h>

namespace localserver {
namespace {
std::string full(const std::string &path)
{
    return std::string(Api::base) + path;
}

// A group of a path that captures a record id ("(\\d+)" or "([0-9]+)"), by
// its number in the match, with what the id names: the kind the segment
// before it names ("companies/(\\d+)": a company), or a record.
struct ApiIdGroup
{
    std::size_t group;
    std::string names;
};

// Makes a singular noun for the 404 text: "companies" gives "company", "express-codes" gives
// "express code". A segment that is no plain plural, such as "bulk" or a pattern, gives "record".
std::string apiNamedBy(std::string_view segment)
{
    std::string word(segment);
    // Tested before the plain "s", which would turn "companies" into "companie".
    if (word.size() > 3 && word.compare(word.size() - 3, 3, "ies") == 0)
        word.replace(word.size() - 3, 3, "y");
    else if (word.size() > 1 && word.back() == 's' && word[word.size() - 2] != 's')
        word.pop_back();
    else
        return "record";
    for (char &c : word)
        if (c == '-')
            c = ' ';
    return word.find_first_not_of("abcdefghijklmnopqrstuvwxyz ") == std::string::npos ? word : "record";
}

// For "orders/(\\d+)/stops/(\\d+)" this gives {1, "order"} and {2, "stop"}.
std::vector<ApiIdGroup> apiIdGroups(const std::string &pattern)
{
    std::vector<ApiIdGroup> groups;
    std::size_t group = 0;
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        // Skips the escaped character too, so an escaped parenthesis is not counted as a group.
        if (pattern[i] == '\\') {
            ++i;
            continue;
        }
        // A group opened with "(?" takes no number in the match.
        if (pattern[i] != '(' || (i + 1 < pattern.size() && pattern[i + 1] == '?'))
            continue;
        // Counts every capturing group, ids or not, to stay equal to the index in req.matches: in
        // "jobs/([^/]+)/(\\d+)" the id is group 2.
        ++group;
        const std::string_view rest = std::string_view(pattern).substr(i);
        if (rest.rfind("(\\d+)", 0) != 0 && rest.rfind("([0-9]+)", 0) != 0)
            continue;
        // Ends before the slash in front of the group, so the last segment left is the one that
        // names the id.
        const std::string_view before = std::string_view(pattern).substr(0, i ? i - 1 : 0);
        const std::size_t slash = before.rfind('/');
        groups.push_back(
            { group, apiNamedBy(slash == std::string_view::npos ? before : before.substr(slash + 1)) });
    }
    return groups;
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
    } catch (const QueryReadingUndeclared &e) {
        // A handler's fault, said plainly so that a sweep of the paths finds it.
        log::error(std::string("request failed: ") + e.what());
        sendMessage(res, 500, e.what());
    } catch (const std::exception &e) {
        // The exception's own words go to the log only; the caller gets a general text.
        log::error(std::string("request failed: ") + e.what());
        sendMessage(res, 500, "Internal server error.");
    }
}

// Runs once for each path, at registration, and returns the handler that runs for each request.
// That handler holds "this", so the Api must outlive the server's use of it.
Api::OpenHandler Api::protect(const char *method, const std::string &path, BodyShape body, Handler handler)
{
    // Copies the shape before it is moved into the shared pointer below; after the move the route
    // table would list an emptied one.
    m_routes.push_back({ method, path, body });
    const std::optional<std::vector<int>> right = gate::routeRight(method, path);
    const std::string reads(gate::routeReads(method, path));
    const std::vector<ApiIdGroup> ids = apiIdGroups(path);
    // A path without a right is still registered, but each request to it is refused. A list of
    // exactly one 0 marks a path as open to everyone.
    if (!right)
        m_undeclared.push_back(std::string(method) + " " + path);
    else if (*right == std::vector<int> { 0 })
        m_open.push_back(std::string(method) + " " + path);
    const bool writes = std::string_view(method) != "GET";
    const std::string route = std::string(method) + " " + path;
    const ApiAnswer *answers = apiAnswerOf(method, path);
    if (!answers)
        m_unanswered.push_back(route);
    // (Shared: the reading a handler gets points into its shape.)
    const auto shape = std::make_shared<const BodyShape>(std::move(body));
    return [this, writes, right, reads, ids, route, shape, answers, handler = std::move(handler)](
               const httplib::Request &req, httplib::Response &res) {
        guard(res, [&] {
            // Authentication stays outside the write scope, so a request refused here never enters
            // it.
            const Session session = m_auth.authenticate(req);
            const Caller caller = m_callerOf ? m_callerOf(session) : Caller::anyone();
            // Lives until the guarded body ends, so the answer mask runs as this caller too.
            const Caller::Scope scope(caller);
            if (!right)
                throw HttpError::forbidden("This path declares no right.");
            const auto answer = [&] {
                try {
                    gate::requireAny(caller, *right);
                } catch (const HttpError &) {
                    // Refused as the kind's own list is.
                    if (reads.empty())
                        throw;
                    throw HttpError::forbidden("You have no right to read " + reads + ".");
                }
                // An id of the path past the range of ids names no record.
                for (const ApiIdGroup &id : ids)
                    if (id.group < req.matches.size() && !recordid::ofText(req.matches[id.group].str()))
                        throw HttpError::notFound(
                            "No " + id.names + " " + req.matches[id.group].str().substr(0, 40) + ".");
                // While no lookup is set, every id counts as existing.
                const BodyContext context { m_kinds, [&](const std::string &kind, std::int64_t id) {
                                               return !m_exists || m_exists(session, kind, id);
                                           } };
                if (m_queries) {
                    // "/api/app/tolls/7" becomes "tolls/7". The min keeps substr from throwing on
                    // a path shorter than the base.
                    const std::string under = req.path.substr(std::min(req.path.size(), base.size()));
                    checkQuery(*m_queries, under, req.params, context);
                    // The handler reads the items its path declares, and no other.
                    auto &params = const_cast<httplib::Request &>(req).params;
                    // Runs after checkQuery, which thus sees the items as sent. erase returns the
                    // next item, so the loop must not step on after it.
                    for (auto it = params.begin(); it != params.end();)
                        it = declaresQuery(*m_queries, under, it->first) ? std::next(it) : params.erase(it);
                    QueryReading::keep(route, *m_queries, under);
                }
                // The handler reads the body as its shape read it, not as it was sent.
                if (std::optional<nlohmann::json> reading = checkBody(*shape, req.body, context)) {
                    // The text must be written out before the reading is moved away on the next
                    // line.
                    SentBody::replace(req, reading->dump());
                    BodyReading::keep(req, route, *shape, std::move(*reading));
                } else if (shape->form == BodyShape::Form::None) {
                    // A path that takes no body still gets a reading, an empty object.
                    BodyReading::keep(req, route, *shape, nlohmann::json::object());
                }
                handler(session, req, res);
                // In a write this is still inside the scope, so an exception from the mask passes
                // through the scope as a handler's does.
                if (answers && m_answerMask && answers->answers.declared())
                    m_answerMask(session, answers->answers, res);
            };
            // The guard is outside the scope: a refusal leaves the scope as an exception before it
            // becomes a reply. With the guard inside, the scope would see a normal return.
            if (writes && m_writeScope)
                m_writeScope(answer);
            else
                answer();
        });
    };
}

// Has the guard only: no session, caller, shape check, write scope or mask, and no entry in
// routes().
void Api::openPost(const std::string &path, OpenHandler handler)
{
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
    // The default shape declares nothing about the body; the path is registered all the same.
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
    // The method text must match the server call beside it, since the rights and the answer's
    // declaration are looked up by it.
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
