#pragma once

#include "api/Api.h"
#include "app/ServerOptions.h"
#include "shapes/QueryShape.h"

#include <memory>
#include <string>
#include <vector>

namespace localserver {

class EventBus;
class RecordDispatch;

// The whole service: database, accounts, tokens, event streams, test hooks
// and the HTTP server, bound to 127.0.0.1. bind() then run() (blocking);
// stop() from any thread ends run() after the open streams have closed.
class Server
{
public:
    explicit Server(const ServerOptions &options);
    ~Server();
    Server(const Server &) = delete;
    Server &operator=(const Server &) = delete;

    int bind(); // the port, or throws
    void run();
    void stop();

    EventBus &events(); // where later features publish their events
    // The protected paths registered without a declared right (none, or a test fails).
    const std::vector<std::string> &undeclaredRoutes() const;
    // The protected paths whose handlers alone check rights ("POST work-orders").
    const std::vector<std::string> &routesOpenToEveryone() const;
    // The protected paths outside the records, each with the body it takes.
    const std::vector<Api::Route> &apiRoutes() const;
    // The protected reads outside the records that declare neither what their
    // answers carry nor that they carry no record (none, or a test fails).
    const std::vector<std::string> &unansweredRoutes() const;
    // The shapes the records answer, each with its rights and handler.
    const RecordDispatch &recordDispatch() const;
    // The query items every path declares, with their domains.
    const QueryShape &queryShape() const;

private:
    struct Parts;
    // The steps of the constructor after the database is ready, in this order.
    void installHandlers(const ServerOptions &options); // what every request meets
    void wireServices();                                // the parts told of each other
    void registerRoutes();                              // the paths, in the order they are tried
    std::unique_ptr<Parts> m;
};

} // namespace localserver
