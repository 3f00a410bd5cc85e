#pragma once

#include "shapes/BodyReading.h"

#include <nlohmann/json.hpp>

#include <cstdint>
#include <string>

namespace httplib {
struct Request;
}

namespace localserver {

class CompanyContext;
class RecordStore;

// Small readers of request bodies and records shared by the order paths of
// documents and charges.
namespace orderjson {

// The body as its shape read it ({} when empty); 400 for anything but an object.
BodyReading bodyOf(const httplib::Request &req);
// A record id given as a number or as its text; 0 for anything else.
std::int64_t idOf(const nlohmann::json &value);
// The member as text: a string as it is, another value as JSON, "" when absent or null.
std::string textOf(const nlohmann::json &record, const char *member);
nlohmann::json keyOrNull(std::int64_t id);
// One line of the order's history, dated now.
void writeHistory(RecordStore &store, CompanyContext &companies, const std::string &tenantId,
    std::int64_t orderId, std::int64_t userId, const std::string &action, const std::string &comment);

} // namespace orderjson
} // namespace localserver
