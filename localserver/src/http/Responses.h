#pragma once

#include <nlohmann/json.hpp>

#include <string_view>

namespace httplib {
struct Response;
}

namespace localserver {

void sendJson(httplib::Response &res, int status, const nlohmann::json &body);
void sendMessage(httplib::Response &res, int status, std::string_view message); // {"message": ...}

} // namespace localserver
