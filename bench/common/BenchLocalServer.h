#pragma once

#include "app/Server.h"

#include <httplib.h>
#include <nlohmann/json.hpp>

#include <memory>
#include <string>
#include <thread>

// A local service for the service benchmarks: in memory with its demo
// companies, listening on a free loopback port and run on its own thread,
// with one keep-alive client. signIn() signs the client in as the
// Northwind administrator.
class BenchLocalServer
{
public:
    // In memory, with the demo data, on a free port.
    static localserver::ServerOptions demoOptions();
    // The same, taking the 64 MiB bodies of bulk seeding, with the test
    // paths that store records as the service's own bookings do (book()).
    static localserver::ServerOptions bulkSeedOptions();

    explicit BenchLocalServer(const localserver::ServerOptions &options = demoOptions());
    ~BenchLocalServer();
    BenchLocalServer(const BenchLocalServer &) = delete;
    BenchLocalServer &operator=(const BenchLocalServer &) = delete;

    // The body of the Northwind administrator's sign-in.
    static std::string signInBody();
    // Signs in and keeps the access headers for post() and get(); false
    // when the sign-in fails.
    bool signIn();

    // A signed-in POST of the body; the parsed answer of a 200, else an
    // empty array.
    nlohmann::json post(const std::string &path, const nlohmann::json &body);
    // Stores Northwind's records of the path ("orders", "orders/5/movements")
    // as the service's own bookings do, past the rules of a user's write (an
    // order in any status); the stored records, else an empty array.
    // Needs bulkSeedOptions().
    nlohmann::json book(const std::string &path, const nlohmann::json &records);
    // A signed-in GET; true for a 200.
    bool get(const std::string &path);

    localserver::Server &server() { return *m_server; }
    httplib::Client &client() { return *m_client; }
    const httplib::Headers &headers() const { return m_headers; }

private:
    std::unique_ptr<localserver::Server> m_server;
    std::thread m_runner;
    std::unique_ptr<httplib::Client> m_client;
    httplib::Headers m_headers;
};
