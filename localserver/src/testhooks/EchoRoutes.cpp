/*
 * Reads a POST or PUT body through httplib's content reader, piece by piece as it arrives, and
 * gives it back as JSON. One handler serves both methods and holds no state between requests; the
 * multipart and the plain branch each fill their own key of the reply before it is sent.
 */
#include "testhooks/EchoRoutes.h"

#include "http/Responses.h"

#include <httplib.h>
#include <nlohmann/json.hpp>

namespace localserver {
namespace {

constexpr std::size_t maximumEchoedContent = 64 * 1024;

void echo(const httplib::Request &req, httplib::Response &res, const httplib::ContentReader &content)
{
    nlohmann::json reply = { { "method", req.method }, { "contentType", req.get_header_value("Content-Type") } };
    if (req.is_multipart_form_data()) {
        nlohmann::json parts = nlohmann::json::array();
        content(
            [&](const httplib::MultipartFormData &part) {
                parts.push_back({ { "name", part.name }, { "filename", part.filename },
                    { "contentType", part.content_type }, { "size", 0 }, { "content", "" } });
                return true;
            },
            [&](const char *data, std::size_t length) {
                // A part's data follows its header callback, so the last array item is the part
                // being filled; its size counts all bytes, even those past the cap.
                auto &last = parts.back();
                last["size"] = last["size"].get<std::size_t>() + length;
                std::string text = last["content"].get<std::string>();
                if (text.size() < maximumEchoedContent)
                    text.append(data, std::min(length, maximumEchoedContent - text.size()));
                last["content"] = text;
                return true;
            });
        reply["parts"] = parts;
    } else {
        std::string body;
        content([&](const char *data, std::size_t length) {
            // With 65,000 bytes held, a piece of 1,000 adds only 536; returning true keeps the
            // rest of the body being read.
            if (body.size() < maximumEchoedContent)
                body.append(data, std::min(length, maximumEchoedContent - body.size()));
            return true;
        });
        reply["body"] = body;
    }
    sendJson(res, 200, reply);
}

} // namespace

void EchoRoutes::registerOn(httplib::Server &server)
{
    server.Post("/api/app/test-echo", echo);
    server.Put("/api/app/test-echo", echo);
}

} // namespace localserver
