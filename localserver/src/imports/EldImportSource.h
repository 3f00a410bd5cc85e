#pragma once

#include <nlohmann/json.hpp>

#include <string>

namespace localserver {

// The stand-in for what an ELD provider's account lists: the drivers and
// trucks the provider knows, as "drivers/parse" and "trucks/parse" answer
// them for {"providerId"}. Only the demo's "Demo ELD" account has lists;
// every record carries "eld" {eldId, providerId}.
class EldImportSource
{
public:
    // `kind` is "drivers" or "trucks"; an empty array for an account
    // without lists.
    static nlohmann::json records(const std::string &kind, const std::string &accountName, std::int64_t accountId);
};

} // namespace localserver
