/*
 * Takes crash dumps and analytics hits over HTTP and keeps an entry for each in one of two bounded
 * queues in memory. Each post handler checks its request, builds a JSON entry and hands it to
 * keep(), which numbers it and drops the oldest beyond the capacity. The analytics side also looks
 * the sent pair up in the tenants' settings to decide between 204 and 403. The routes that read
 * and empty the queues exist only with the test hooks.
 */
#include "sinks/SinkRoutes.h"

#include "database/Database.h"
#include "http/Api.h"
#include "http/HttpError.h"
#include "http/JsonBody.h"
#include "http/Responses.h"
#include "util/Crypto.h"
#include "util/Encoding.h"

#include <httplib.h>

#include <chrono>

namespace localserver {
namespace {

// Wall clock time, which can step back when the clock is set; the order of arrival is told by the
// entry's id.
std::int64_t nowMs()
{
    using namespace std::chrono;
    return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

} // namespace

void SinkRoutes::keep(std::deque<nlohmann::json> &entries, nlohmann::json entry)
{
    std::lock_guard lock(m_mutex);
    // Both queues share this counter: a crash report may get 1, a hit 2 and the next crash report
    // 3. Numbering and appending under one lock keeps each queue sorted by id.
    entry["id"] = m_nextId++;
    entry["receivedAtMs"] = nowMs();
    entries.push_back(std::move(entry));
    while (entries.size() > capacity)
        entries.pop_front();
}

void SinkRoutes::registerOn(httplib::Server &server, bool testHooks)
{
    server.Post("/crashreports", [this](const httplib::Request &req, httplib::Response &res) {
        Api::guard(res, [&] { crashReport(req, res); });
    });
    server.Post("/mp/collect", [this](const httplib::Request &req, httplib::Response &res) {
        Api::guard(res, [&] { collect(req, res); });
    });
    if (!testHooks)
        return;
    // The handlers hold references to this object and to its queue, so they show what is kept at
    // the time of the request, and this object must outlive the server's handling of requests.
    auto reader = [this](std::deque<nlohmann::json> &entries) {
        return [this, &entries](const httplib::Request &, httplib::Response &res) {
            std::lock_guard lock(m_mutex);
            sendJson(res, 200, { { "items", nlohmann::json(entries) } });
        };
    };
    // Emptying a queue leaves m_nextId as it is, so ids go on rising and are not used twice.
    auto clearer = [this](std::deque<nlohmann::json> &entries) {
        return [this, &entries](const httplib::Request &, httplib::Response &res) {
            std::lock_guard lock(m_mutex);
            entries.clear();
            sendJson(res, 200, nlohmann::json::object());
        };
    };
    server.Get("/test/crashreports", reader(m_crashReports));
    server.Delete("/test/crashreports", clearer(m_crashReports));
    server.Get("/test/analytics", reader(m_hits));
    server.Delete("/test/analytics", clearer(m_hits));
}

void SinkRoutes::crashReport(const httplib::Request &req, httplib::Response &res)
{
    // The part is tested by name because get_file_value gives an empty file for a missing one,
    // which would be kept as a dump of size 0.
    if (!req.is_multipart_form_data() || !req.has_file("upload_file_minidump"))
        throw HttpError::badRequest(
            "A crash report is multipart/form-data with the part \"upload_file_minidump\".");
    const auto dump = req.get_file_value("upload_file_minidump");
    nlohmann::json entry = {
        { "fileName", dump.filename },
        { "contentType", dump.content_type },
        { "size", dump.content.size() },
        { "sha256", encoding::hex(crypto::sha256(dump.content)) },
    };
    // A field that was not sent becomes an empty text, so an entry has all four members in any
    // case.
    for (const char *field : { "ver", "prod", "build", "os" })
        entry[field] = req.has_file(field) ? req.get_file_value(field).content : std::string();
    // A dump of exactly 1048576 bytes is still kept whole; one byte more and the entry has no
    // "dumpBase64".
    if (dump.content.size() <= maximumKeptDump)
        entry["dumpBase64"] = encoding::base64(dump.content);
    keep(m_crashReports, entry);
    sendJson(res, 200, { { "id", m_crashReports.back()["id"] } });
}

bool SinkRoutes::knownAnalyticsPair(const std::string &measurementId, const std::string &apiSecret)
{
    // Declared before the statement, the lock is released after it, so it covers the whole scan.
    auto guard = m_db.lock();
    auto s = m_db.prepare("SELECT settings FROM tenants");
    while (s.step()) {
        // With exceptions turned off, settings that do not parse give a discarded value, which is
        // no object. That tenant is skipped and the scan goes on.
        const auto settings = nlohmann::json::parse(s.text(0), nullptr, false);
        if (!settings.is_object() || !settings.contains("googleAnalytics")
            || !settings["googleAnalytics"].is_object())
            continue;
        const auto &ga = settings["googleAnalytics"];
        // The secret is compared in constant time, so that the time taken does not tell how much
        // of it matched. A wrong secret does not end the scan, as a later tenant may hold the same
        // measurement id.
        if (ga.value("measurementId", "") == measurementId
            && crypto::equalConstantTime(ga.value("apiSecret", ""), apiSecret))
            return true;
    }
    return false;
}

void SinkRoutes::collect(const httplib::Request &req, httplib::Response &res)
{
    const std::string measurementId = req.get_param_value("measurement_id");
    const std::string apiSecret = req.get_param_value("api_secret");
    const auto body = JsonBody::parseValue(req.body);
    if (!body || !body->is_object())
        throw HttpError::badRequest("An analytics hit is a JSON object.");
    // The tests for empty texts matter: a tenant whose settings lack these members reads as two
    // empty texts, which would match a request that sends neither.
    const bool authorized
        = !measurementId.empty() && !apiSecret.empty() && knownAnalyticsPair(measurementId, apiSecret);
    // Kept ahead of the refusal below, so a hit answered with 403 can still be read back, with
    // "authorized" false.
    keep(m_hits,
        { { "measurementId", measurementId }, { "apiSecretFingerprint", crypto::fingerprint(apiSecret) },
            { "authorized", authorized }, { "contentType", req.get_header_value("Content-Type") },
            { "body", *body } });
    if (!authorized)
        throw HttpError::forbidden("Unknown measurement id or API secret.");
    res.status = 204;
}

} // namespace localserver
