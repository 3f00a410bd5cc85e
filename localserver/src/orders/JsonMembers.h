#pragma once

#include <nlohmann/json.hpp>

#include <cstdint>
#include <string>

// Members of a stored record read strictly by type: a member of another type
// reads as absent.
namespace localserver::members {

inline std::string textOf(const nlohmann::json &record, const char *member)
{
    const auto it = record.find(member);
    return it != record.end() && it->is_string() ? it->get<std::string>() : std::string();
}

inline std::int64_t idOf(const nlohmann::json &record, const char *member)
{
    const auto it = record.find(member);
    return it != record.end() && it->is_number_integer() ? it->get<std::int64_t>() : 0;
}

inline bool flagOf(const nlohmann::json &record, const char *member)
{
    const auto it = record.find(member);
    return it != record.end() && it->is_boolean() && it->get<bool>();
}

} // namespace localserver::members
