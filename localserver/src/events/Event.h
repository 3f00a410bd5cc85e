#pragma once

#include <nlohmann/json.hpp>

#include <cstdint>
#include <string>

namespace localserver {

// One event of a tenant's stream. Ids increase per tenant; userId 0 reaches
// every session of the tenant, another value only that user's sessions.
struct Event
{
    std::int64_t id = 0;
    std::string tenantId;
    std::int64_t userId = 0;
    int action = 0;
    nlohmann::json data = nlohmann::json::object();
};

} // namespace localserver
