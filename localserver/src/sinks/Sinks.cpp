/*
 * Records crash uploads, analytics hits, logged actions and e-mail messages in four bounded JSON
 * lists, which the hook routes read back and empty. Entries enter the lists through keep(), under
 * the mutex that the hooks take as well. Logged actions go a longer way: the check callback, the
 * test that they are texts, the recorder callback, and only then the list. Both callbacks are
 * optional and are read without the mutex, so they must be set before requests arrive.
 */
#include "sinks/Sinks.h"

#include "api/Api.h"
#include "http/HttpError.h"
#include "http/JsonBody.h"
#include "http/Responses.h"
#include "shapes/BodyReading.h"
#include "tokens/TokenPair.h"
#include "util/Crypto.h"

#include <httplib.h>

namespace localserver {
namespace {

// This path and the next serve both the routes and isSinkPath, which keeps the two in step.
constexpr const char *crashReportsPath = "/crashreports";
constexpr const char *collectPath = "/mp/collect";
// The most bytes kept of one form field's value; a longer value is cut, not refused.
constexpr std::size_t maximumFieldValue = 4096;

nlohmann::json parsedOrText(const std::string &body)
{
    // A body that does not parse is kept as a JSON text, so a test can still see what was sent.
    auto parsed = JsonBody::parseValue(body);
    return parsed ? *parsed : nlohmann::json(body);
}

} // namespace

bool Sinks::isSinkPath(const std::string &path)
{
    // The match is exact: "/crashreports/" with a closing slash is no sink path.
    return path == crashReportsPath || path == collectPath;
}

void Sinks::keep(nlohmann::json &list, nlohmann::json entry)
{
    std::lock_guard lock(m_mutex);
    // Room is made before the append, so a list holds at most 1000 entries. The caller must not
    // hold m_mutex, as one thread cannot lock it twice.
    if (list.size() >= capacity)
        list.erase(list.begin());
    list.push_back(std::move(entry));
}

void Sinks::registerOn(httplib::Server &server, Api &api)
{
    server.Post(crashReportsPath,
        [this](const httplib::Request &req, httplib::Response &res, const httplib::ContentReader &reader) {
            // The body is still unread at this point, so a request of another type is refused
            // before anything is read or kept.
            if (!req.is_multipart_form_data()) {
                sendMessage(res, 400, "A crash report is multipart form data.");
                return;
            }
            // The parts in the order they were sent.
            nlohmann::json parts = nlohmann::json::array();
            // The first callback opens a part, the second brings its data, perhaps in several
            // pieces. The data therefore belongs to the last element of the list, and its size is
            // added up piece by piece.
            reader(
                [&parts](const httplib::MultipartFormData &part) {
                    parts.push_back({ { "name", part.name }, { "filename", part.filename },
                        { "contentType", part.content_type }, { "size", 0 } });
                    // Returning true lets the reader go on; false would break off the upload.
                    return true;
                },
                [&parts](const char *data, std::size_t length) {
                    auto &part = parts.back();
                    part["size"] = part["size"].get<std::size_t>() + length;
                    // A part with a file name has its bytes counted but not kept; only a plain
                    // field gets a "value".
                    if (part["filename"].get<std::string>().empty()) {
                        std::string value = part.value("value", std::string());
                        // With 4000 bytes held and a piece of 200, 96 are appended, and later
                        // pieces add none. The inner min keeps the unsigned subtraction from
                        // wrapping below 0. The size above still counts the bytes that are cut.
                        value.append(data,
                            std::min(length, maximumFieldValue - std::min(value.size(), maximumFieldValue)));
                        part["value"] = value;
                    }
                    return true;
                });
            keep(m_crashReports, { { "parts", parts } });
            sendJson(res, 200, nlohmann::json::object());
        });

    server.Post(collectPath, [this](const httplib::Request &req, httplib::Response &res) {
        nlohmann::json query = nlohmann::json::object();
        // A name sent more than once ends up with a single value, as each assignment replaces the
        // one before.
        for (const auto &[name, value] : req.params)
            query[name] = name == "api_secret" ? "fingerprint:" + crypto::fingerprint(value) : value;
        keep(m_collect,
            { { "query", query }, { "contentType", req.get_header_value("Content-Type") },
                { "body", parsedOrText(req.body) } });
        res.status = 204;
    });

    // The kind's own door: its fields are checked as the kind's (a field
    // the service writes alone is refused so), then the actions, each a text.
    BodyShape logged = BodyShape::record();
    logged.reason = "the actions the program logged, checked as the kind's fields";
    api.post("main/analytics", logged,
        [this](const Session &session, const httplib::Request &req, httplib::Response &res) {
            const BodyReading body = BodyReading::of(req);
            // Runs ahead of the tests below, so a body with a refused field gets that answer even
            // when "actions" is missing too.
            if (m_checkActions)
                m_checkActions(body.json());
            if (!body.json().contains("actions") || !body.json()["actions"].is_array())
                throw HttpError::badRequest("The field \"actions\" must be a list of texts.");
            // The whole list is tested before the recorder sees it, so one item that is no text
            // keeps the entire post from being recorded. An empty list passes.
            for (const auto &action : body.json()["actions"]) {
                if (!action.is_string())
                    throw HttpError::badRequest("The field \"actions\" must be a list of texts.");
            }
            // Recorded before it is kept: if the recorder throws, the post does not show up in the
            // list either.
            if (m_recordActions)
                m_recordActions(session, body.json()["actions"]);
            keep(m_analytics,
                { { "tenantId", session.tenantId }, { "userId", session.userId }, { "body", body.json() } });
            sendJson(res, 200, nlohmann::json::object());
        });
}

void Sinks::registerHooksOn(httplib::Server &server)
{
    // The lists are captured by reference. The DELETE route assigns new arrays to the same
    // members, so these handlers stay valid and then show empty lists.
    auto reader = [this](const nlohmann::json &list) {
        return [this, &list](const httplib::Request &, httplib::Response &res) {
            std::lock_guard lock(m_mutex);
            sendJson(res, 200, { { "items", list } });
        };
    };
    server.Get("/test/sinks/crashreports", reader(m_crashReports));
    server.Get("/test/sinks/collect", reader(m_collect));
    server.Get("/test/sinks/analytics", reader(m_analytics));
    server.Get("/test/sinks/email", reader(m_email));
    server.Delete("/test/sinks", [this](const httplib::Request &, httplib::Response &res) {
        // One lock spans all four lists, so no entry can come in while they are being emptied.
        std::lock_guard lock(m_mutex);
        m_crashReports = nlohmann::json::array();
        m_collect = nlohmann::json::array();
        m_analytics = nlohmann::json::array();
        m_email = nlohmann::json::array();
        sendJson(res, 200, nlohmann::json::object());
    });
}

} // namespace localserver
