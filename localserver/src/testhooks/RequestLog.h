#pragma once

#include <nlohmann/json.hpp>

#include <deque>
#include <mutex>
#include <string>

namespace httplib {
struct Request;
}

namespace localserver {

// What the service received, for tests: method, path, query, headers, body
// (parsed, and as text when it holds no secret) and the status answered. Secrets never appear: the bearer token and the
// secret body fields (passwords, refresh tokens, codes) are replaced by their
// fingerprints. Keeps the newest `capacity` requests.
class RequestLog
{
public:
    static constexpr std::size_t capacity = 5000;
    static constexpr std::size_t maximumBodyText = 64 * 1024; // longer bodies are cut, unparsed

    void record(const httplib::Request &req, int status);
    nlohmann::json entries(const std::string &pathPattern) const; // all when empty
    void clear();

    static nlohmann::json redacted(nlohmann::json body);

private:
    mutable std::mutex m_mutex;
    std::deque<nlohmann::json> m_entries;
    std::int64_t m_nextSeq = 1;
};

} // namespace localserver
