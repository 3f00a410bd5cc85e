#pragma once

namespace httplib {
struct Request;
}

namespace localserver {

// Closes the connection a request came on, without an answer: the client
// sees the peer hang up. Finds the socket by the request's two endpoints.
class ConnectionDropper
{
public:
    static bool drop(const httplib::Request &req);
};

} // namespace localserver
