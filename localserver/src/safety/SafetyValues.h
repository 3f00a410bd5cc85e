#pragma once

#include <nlohmann/json.hpp>

#include <initializer_list>
#include <string_view>

namespace localserver {

struct KindWrite;

// The value checks the safety records share; each throws HttpError 400.
namespace safetyvalues {

struct Enumeration
{
    const char *field;
    std::initializer_list<std::string_view> keys;
};

// Each field given holds one of its keys (or null).
void checkEnums(const nlohmann::json &body, std::initializer_list<Enumeration> enums);
// A state code: two letters, or none.
void checkState(const nlohmann::json &body);
// An "amount" of 0 or more.
void checkAmount(const nlohmann::json &body);
// A field given names one of the company's records of `path` (a system
// user for "users").
void checkReference(const KindWrite &write, const char *name, const char *path);

} // namespace safetyvalues
} // namespace localserver
