#pragma once

#include "gate/Caller.h"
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

    void get(const std::string &path, Handler handler);
    void post(const std::string &path, Handler handler);
    void put(const std::string &path, Handler handler);
    void patch(const std::string &path, Handler handler);
    void del(const std::string &path, Handler handler);

    // Runs a handler body, turning HttpError and other exceptions into replies.
    static void guard(httplib::Response &res, const std::function<void()> &body);

    // "GET orders/groups" for each protected path registered without a declared right.
    const std::vector<std::string> &undeclared() const { return m_undeclared; }
    // "POST work-orders" for each protected path that lets every user of the
    // company through to its handler (which checks the rights of what it
    // touches).
    const std::vector<std::string> &openToEveryone() const { return m_open; }

private:
    OpenHandler protect(const char *method, const std::string &path, Handler handler);

    httplib::Server &m_server;
    const Authenticator &m_auth;
    std::function<Caller(const Session &)> m_callerOf;
    std::vector<std::string> m_undeclared;
    std::vector<std::string> m_open;
};

} // namespace localserver
