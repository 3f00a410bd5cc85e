/*
 * Writes JSON answers, with sendMessage() going through sendJson(), and builds the service's own
 * origin from the local address and port of the connection.
 */
#include "http/Responses.h"

#include <httplib.h>

namespace localserver {

void sendJson(httplib::Response &res, int status, const nlohmann::json &body)
{
    res.status = status;
    // Replacement characters instead of an exception for text that is not UTF-8.
    res.set_content(body.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace), "application/json");
}

void sendMessage(httplib::Response &res, int status, std::string_view message)
{
    sendJson(res, status, nlohmann::json { { "message", message } });
}

std::string ownOrigin(const httplib::Request &req)
{
    const std::string &address = req.local_addr;
    return "http://" + (address.find(':') != std::string::npos ? "[" + address + "]" : address) + ":"
        + std::to_string(req.local_port);
}

} // namespace localserver
