#pragma once

#include "tokens/TokenPair.h"

#include <functional>
#include <string>
#include <string_view>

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

    void openPost(const std::string &path, OpenHandler handler);

    void get(const std::string &path, Handler handler);
    void post(const std::string &path, Handler handler);
    void put(const std::string &path, Handler handler);
    void patch(const std::string &path, Handler handler);
    void del(const std::string &path, Handler handler);

    // Runs a handler body, turning HttpError and other exceptions into replies.
    static void guard(httplib::Response &res, const std::function<void()> &body);

private:
    OpenHandler protect(Handler handler) const;

    httplib::Server &m_server;
    const Authenticator &m_auth;
};

} // namespace localserver
