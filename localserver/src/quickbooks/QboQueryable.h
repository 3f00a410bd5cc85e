#pragma once

#include <nlohmann/json.hpp>

#include <string>

namespace localserver::qboqueryable {

// The property of `entity` that QuickBooks Online lets a query filter and
// sort on, under its own spelling ("accounttype" gives "AccountType"); empty
// when the entity has no such filterable property.
std::string property(const std::string &entity, const std::string &name);

// The value a query compares for `property` of a record: a member of a
// member for "MetaData.CreateTime", a reference's "value" for "CustomerRef",
// "Active" as QuickBooks reads it (true when absent); null when missing.
nlohmann::json valueOf(const nlohmann::json &record, const std::string &property);

} // namespace localserver::qboqueryable
