#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace localserver {

class Database;

// A setting of a tenant's preferences as one invoicing company reads it:
// the company's own value, else the whole account's; none when neither is
// set (or the value is null).
std::optional<std::string> companySetting(
    Database &db, const std::string &tenantId, const char *name, std::int64_t companyId);

} // namespace localserver
