#pragma once

#include <string>

namespace httplib {
struct Request;
}

namespace localserver {

// A request's body as its sender sent it, after the router has put the
// reading of its shape in its place (the handler reads that reading; the
// request log tells what came over the wire). Kept per worker thread for the
// request it serves: begin() at each request's start forgets the last one.
class SentBody
{
public:
    static void begin();
    // Puts `reading` in the request's body, keeping what was sent.
    static void replace(const httplib::Request &req, std::string reading);
    // What the sender sent: the kept body of this request, or its body.
    static const std::string &of(const httplib::Request &req);
};

} // namespace localserver
