#pragma once

#include <string>

namespace localserver {

class Database;

// A company-wide configuration value of the tenant's settings read as a
// switch: on when it is "1" or "true"; off when absent.
bool companyFlag(Database &db, const std::string &tenantId, const std::string &name);

// The stored text of a company-wide configuration value; empty when absent.
std::string companyText(Database &db, const std::string &tenantId, const std::string &name);

} // namespace localserver
