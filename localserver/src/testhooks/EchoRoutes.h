#pragma once

namespace httplib {
class Server;
}

namespace localserver {

// POST and PUT "/api/app/test-echo" (test hooks only): answers with what
// arrived, so that client tests can see a body as the service parsed it. A
// multipart body comes back as its parts in body order
// {"parts": [{"name", "filename", "contentType", "size", "content"}]}, any
// other body as {"body": text}; both with "method" and "contentType".
class EchoRoutes
{
public:
    static void registerOn(httplib::Server &server);
};

} // namespace localserver
