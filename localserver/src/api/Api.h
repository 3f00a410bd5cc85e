#pragma once

#include "gate/Caller.h"
#include "records/RecordShape.h"
#include "shapes/BodyShape.h"
#include "shapes/QueryShape.h"
#include "tokens/TokenPair.h"

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace httplib {
class Server;
struct Request;
struct Response;
} // namespace httplib

namespace localserver {

class Authenticator;

// Registers the service's paths under "/api/app/". A path is either open
// (sign-in, reset, refresh) or protected: the handler of a protected path
// runs only for an authenticated session of the right tenant and receives
// it. Paths are regular expressions relative to the base ("orders/(\\d+)").
// Handlers may throw HttpError; any other exception answers 500.
//
// Every protected path passes the gate: the right its method and pattern
// declare (gate/RouteRights) is checked before the handler runs, and the
// handler runs as its caller (Caller::current()), whose masks every answer
// about records applies. A path that declares no right answers 403 and is
// listed by undeclared(), which the tests keep empty.
//
// Every path declares the body it takes beside its handler (shapes/BodyShape.h):
// api.post("preferences/bulk", preferenceBody(), handler). The body is checked
// after the rights and before the handler, which reads only the value the
// shape read (checkBody: ids as numbers, each id of a list once, a declared
// null as its declared value), never the body as sent: BodyReading::of(req),
// whose read of a member the shape does not declare is answered 500. A GET
// or a DELETE takes none; a POST, PUT or PATCH registered without a shape is
// listed by routes() as undeclared, which the route table's test keeps to
// its known list. The query items the service
// reads are declared with their domains (setQueryShape) and checked with
// the body.
//
// Every answer leaves through one mask: a path declares the records and
// the drawn figures its answer carries (api/ApiAnswers, AnswerShape) or
// that it carries none of a kind, and the answer is masked by the caller's
// field rights before it is sent (setAnswerMask), whatever its handler
// wrote. A path, read or write, that declares neither is listed by
// unanswered(), which the tests keep empty.
class Api
{
public:
    static constexpr std::string_view base = "/api/app/";

    using OpenHandler = std::function<void(const httplib::Request &, httplib::Response &)>;
    using Handler = std::function<void(const Session &, const httplib::Request &, httplib::Response &)>;

    Api(httplib::Server &server, const Authenticator &auth)
        : m_server(server)
        , m_auth(auth)
    { }

    // Who a session's user is, for the rights of its requests.
    void setCallers(std::function<Caller(const Session &)> callerOf) { m_callerOf = std::move(callerOf); }

    void openPost(const std::string &path, OpenHandler handler);

    // Where a write runs: every POST, PUT, PATCH and DELETE of a protected
    // path runs its rights, its body's check and its handler inside one
    // call of `scope` (the store's write transaction), so that what the
    // handler checks is what it writes on, whatever other requests do
    // meanwhile, and a refusal stores nothing.
    using WriteScope = std::function<void(const std::function<void()> &)>;
    void setWriteScope(WriteScope scope) { m_writeScope = std::move(scope); }

    // The kinds and the company's records that the bodies' checks read.
    void setBodyContext(const KindRegistry *kinds,
        std::function<bool(const Session &, const std::string &kind, std::int64_t id)> exists)
    {
        m_kinds = kinds;
        m_exists = std::move(exists);
    }

    // The query items the paths declare, checked as the bodies are.
    void setQueryShape(const QueryShape *queries) { m_queries = queries; }

    // Masks a JSON answer of the session's company by what its path
    // declares it carries (records/AnswerMask.h), as its caller.
    using AnswerMasker = std::function<void(const Session &, const AnswerShape &, httplib::Response &)>;
    void setAnswerMask(AnswerMasker masker) { m_answerMask = std::move(masker); }

    void get(const std::string &path, Handler handler);
    void post(const std::string &path, Handler handler);
    void put(const std::string &path, Handler handler);
    void patch(const std::string &path, Handler handler);
    void del(const std::string &path, Handler handler);
    void post(const std::string &path, BodyShape body, Handler handler);
    void put(const std::string &path, BodyShape body, Handler handler);
    void patch(const std::string &path, BodyShape body, Handler handler);
    void del(const std::string &path, BodyShape body, Handler handler);

    // A protected path with the body it takes.
    struct Route
    {
        std::string method;
        std::string path;
        BodyShape body;
    };
    const std::vector<Route> &routes() const { return m_routes; }

    // Runs a handler body, turning HttpError and other exceptions into replies.
    static void guard(httplib::Response &res, const std::function<void()> &body);

    // "GET orders/groups" for each protected path registered without a declared right.
    const std::vector<std::string> &undeclared() const { return m_undeclared; }
    // "POST work-orders" for each protected path that lets every user of the
    // company through to its handler (which checks the rights of what it
    // touches).
    const std::vector<std::string> &openToEveryone() const { return m_open; }
    // "GET jobs/([^/]+)/([^/]+)/result" for each protected path whose
    // answer declares neither what it carries nor that it carries no record.
    const std::vector<std::string> &unanswered() const { return m_unanswered; }

private:
    OpenHandler protect(const char *method, const std::string &path, BodyShape body, Handler handler);

    httplib::Server &m_server;
    const Authenticator &m_auth;
    std::function<Caller(const Session &)> m_callerOf;
    WriteScope m_writeScope;
    std::vector<std::string> m_undeclared;
    std::vector<std::string> m_open;
    std::vector<std::string> m_unanswered;
    AnswerMasker m_answerMask;
    std::vector<Route> m_routes;
    const KindRegistry *m_kinds = nullptr;
    const QueryShape *m_queries = nullptr;
    std::function<bool(const Session &, const std::string &, std::int64_t)> m_exists;
};

} // namespace localserver
