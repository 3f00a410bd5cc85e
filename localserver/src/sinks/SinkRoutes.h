#pragma once

#include <nlohmann/json.hpp>

#include <deque>
#include <mutex>
#include <string>

namespace httplib {
class Server;
struct Request;
struct Response;
} // namespace httplib

namespace localserver {

class Database;

// The receivers the client reports to outside "/api/app/", without a token:
//   POST /crashreports   multipart: "upload_file_minidump" (the dump file),
//                        "ver", "prod", "build", "os"; 200 {"id"}
//   POST /mp/collect     ?measurement_id=...&api_secret=...: an analytics
//                        hit (JSON); 204 when the pair is a company's, else 403
// With the test hooks they read back as GET /test/crashreports and
// GET /test/analytics (DELETE empties them). The newest `capacity` of each are
// kept, in memory only; API secrets show as fingerprints.
class SinkRoutes
{
public:
    static constexpr std::size_t capacity = 200;
    static constexpr std::size_t maximumKeptDump = 1024 * 1024; // larger dumps keep only their size and hash

    explicit SinkRoutes(Database &db)
        : m_db(db)
    { }

    void registerOn(httplib::Server &server, bool testHooks);

private:
    void crashReport(const httplib::Request &req, httplib::Response &res);
    void collect(const httplib::Request &req, httplib::Response &res);
    bool knownAnalyticsPair(const std::string &measurementId, const std::string &apiSecret);
    void keep(std::deque<nlohmann::json> &entries, nlohmann::json entry);

    Database &m_db;
    std::mutex m_mutex;
    std::deque<nlohmann::json> m_crashReports;
    std::deque<nlohmann::json> m_hits;
    std::int64_t m_nextId = 1;
};

} // namespace localserver
