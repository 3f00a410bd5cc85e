#pragma once

#include <nlohmann/json.hpp>

#include <string>
#include <string_view>

namespace httplib {
struct Request;
struct Response;
} // namespace httplib

namespace localserver {

void sendJson(httplib::Response &res, int status, const nlohmann::json &body);
void sendMessage(httplib::Response &res, int status, std::string_view message); // {"message": ...}

// This service's own address as the request reached it ("http://127.0.0.1:8088"),
// for links it hands out. A request's Host header is the caller's to choose:
// a link built from it could point anywhere.
std::string ownOrigin(const httplib::Request &req);

} // namespace localserver
