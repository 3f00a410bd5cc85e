#pragma once

#include <nlohmann/json.hpp>

#include <functional>
#include <mutex>
#include <string>

namespace httplib {
class Server;
} // namespace httplib

namespace localserver {

class Api;
struct Session;

// What the service's neighbours and the service itself receive of the
// client's reports, kept so that tests can read them:
//   POST /crashreports             crash-report upload, multipart form data: 200
//   POST /mp/collect               analytics measurement protocol, JSON: 204
//   POST /api/app/main/analytics   the places a user visited, {"actions": [...]}: 200
// With the test hooks:
//   GET /test/sinks/crashreports   {"items": [{"parts": [{"name", "filename",
//                                  "contentType", "size", "value" (fields without a file)}]}]}
//   GET /test/sinks/collect        {"items": [{"query": {...}, "contentType", "body"}]}
//                                  ("api_secret" shown as its fingerprint)
//   GET /test/sinks/analytics      {"items": [{"tenantId", "userId", "body"}]}
//   GET /test/sinks/email          {"items": [the messages of "send/email"]}
//   DELETE /test/sinks             forgets them all
class Sinks
{
public:
    static constexpr std::size_t capacity = 1000;

    // Also given the actions of every accepted "main/analytics" post (the record store keeps them).
    using ActionRecorder = std::function<void(const Session &session, const nlohmann::json &actions)>;
    void setActionRecorder(ActionRecorder recorder) { m_recordActions = std::move(recorder); }
    // Checks the body of every "main/analytics" post as a write of its
    // records, before its actions are read (throws HttpError).
    using ActionCheck = std::function<void(const nlohmann::json &body)>;
    void setActionCheck(ActionCheck check) { m_checkActions = std::move(check); }

    void registerOn(httplib::Server &server, Api &api);
    // An accepted e-mail message (EmailRoutes).
    void keepEmail(nlohmann::json message) { keep(m_email, std::move(message)); }
    void registerHooksOn(httplib::Server &server);

    // The paths outside "/api/app/" that faults may be armed for.
    static bool isSinkPath(const std::string &path);

private:
    void keep(nlohmann::json &list, nlohmann::json entry);

    std::mutex m_mutex;
    nlohmann::json m_crashReports = nlohmann::json::array();
    nlohmann::json m_collect = nlohmann::json::array();
    nlohmann::json m_analytics = nlohmann::json::array();
    nlohmann::json m_email = nlohmann::json::array();
    ActionRecorder m_recordActions;
    ActionCheck m_checkActions;
};

} // namespace localserver
