#include "testhooks/RequestLog.h"

#include "http/JsonBody.h"
#include "http/SentBody.h"
#include "util/Crypto.h"
#include "util/Glob.h"

#include <httplib.h>

#include <array>
#include <strings.h>

namespace localserver {
namespace {

constexpr std::array secretFields
    = { "password", "oldPassword", "newPassword", "refreshToken", "accessToken", "verificationCode",
          "api_secret", "apiSecret", "apiKey", "accessKey", "clientSecret", "emailSmtpPassword" };

bool isSecret(const std::string &key)
{
    for (const char *field : secretFields)
        if (key == field)
            return true;
    return false;
}

// cpp-httplib adds the connection's endpoints to the headers it parsed.
bool isPseudoHeader(const std::string &name)
{
    return name == "REMOTE_ADDR" || name == "REMOTE_PORT" || name == "LOCAL_ADDR" || name == "LOCAL_PORT";
}

} // namespace

nlohmann::json RequestLog::redacted(nlohmann::json body)
{
    // Iterative walk: the body's depth is bounded by the JSON parser's limit,
    // but a work list keeps this free of recursion anyway.
    std::vector<nlohmann::json *> pending { &body };
    while (!pending.empty()) {
        nlohmann::json *node = pending.back();
        pending.pop_back();
        if (node->is_object()) {
            for (auto &[key, value] : node->items()) {
                if (isSecret(key) && value.is_string())
                    value = "fingerprint:" + crypto::fingerprint(value.get<std::string>());
                else
                    pending.push_back(&value);
            }
        } else if (node->is_array()) {
            for (auto &value : *node)
                pending.push_back(&value);
        }
    }
    return body;
}

void RequestLog::record(const httplib::Request &req, int status)
{
    nlohmann::json headers = nlohmann::json::object();
    std::string tokenFingerprint;
    for (const auto &[name, value] : req.headers) {
        if (isPseudoHeader(name))
            continue;
        std::string shown = value;
        if (strcasecmp(name.c_str(), "Authorization") == 0) {
            const auto space = value.find(' ');
            const std::string token = space == std::string::npos ? value : value.substr(space + 1);
            tokenFingerprint = crypto::fingerprint(token);
            shown = (space == std::string::npos ? std::string() : value.substr(0, space + 1))
                + "fingerprint:" + tokenFingerprint;
        }
        if (headers.contains(name))
            headers[name] = headers[name].get<std::string>() + ", " + shown;
        else
            headers[name] = shown;
    }

    // From the address only: req.params also holds the fields of a form body.
    const auto question = req.target.find('?');
    std::string query = question == std::string::npos ? std::string() : req.target.substr(question + 1);
    httplib::Params queryItems;
    httplib::detail::parse_query_text(query, queryItems);
    bool secretInQuery = false; // the analytics receiver takes its API secret in the address
    for (auto &[name, value] : queryItems) {
        if (isSecret(name)) {
            value = "fingerprint:" + crypto::fingerprint(value);
            secretInQuery = true;
        }
    }
    if (secretInQuery)
        query = httplib::detail::params_to_query_str(queryItems);
    nlohmann::json params = nlohmann::json::object();
    for (const auto &[name, value] : queryItems) {
        if (!params.contains(name))
            params[name] = value;
        else if (params[name].is_array())
            params[name].push_back(value);
        else
            params[name] = nlohmann::json::array({ params[name], value });
    }

    nlohmann::json body = nullptr;
    // The body exactly as it arrived (key order, spacing), for tests of what a
    // client writes; left out when it holds a secret.
    nlohmann::json bodyText = nullptr;
    // What the client sent, not the reading its handler was given.
    const std::string &sent = SentBody::of(req);
    if (sent.size() > maximumBodyText) {
        body = sent.substr(0, maximumBodyText) + "...";
    } else if (!sent.empty()) {
        if (auto parsed = JsonBody::parseValue(sent)) {
            body = redacted(*parsed);
            if (body == *parsed)
                bodyText = sent;
        } else {
            body = sent;
            bodyText = body;
        }
    }

    // The parts of a form body, by name: {"name", "filename", "contentType", "size", "value"}
    // (the value only for parts that are no file).
    nlohmann::json parts = nullptr;
    if (req.is_multipart_form_data()) {
        parts = nlohmann::json::array();
        for (const auto &[name, part] : req.files) {
            nlohmann::json item = { { "name", part.name }, { "filename", part.filename },
                { "contentType", part.content_type }, { "size", part.content.size() } };
            if (part.filename.empty())
                item["value"]
                    = isSecret(part.name) ? "fingerprint:" + crypto::fingerprint(part.content) : part.content;
            parts.push_back(std::move(item));
        }
    }

    nlohmann::json entry = {
        { "method", req.method },
        { "parts", parts },
        { "path", req.path },
        // The path as it came, before the server decoded it: what the client encoded.
        { "rawPath", req.target.substr(0, req.target.find('?')) },
        { "query", query },
        { "params", params },
        { "headers", headers },
        { "tokenFingerprint", tokenFingerprint },
        { "body", body },
        { "bodyText", bodyText },
        { "status", status },
    };
    std::lock_guard lock(m_mutex);
    entry["seq"] = m_nextSeq++;
    m_entries.push_back(std::move(entry));
    if (m_entries.size() > capacity)
        m_entries.pop_front();
}

nlohmann::json RequestLog::entries(const std::string &pathPattern) const
{
    std::lock_guard lock(m_mutex);
    nlohmann::json items = nlohmann::json::array();
    for (const auto &entry : m_entries)
        if (pathPattern.empty() || globMatch(pathPattern, entry["path"].get<std::string>()))
            items.push_back(entry);
    return items;
}

void RequestLog::clear()
{
    std::lock_guard lock(m_mutex);
    m_entries.clear();
}

} // namespace localserver
