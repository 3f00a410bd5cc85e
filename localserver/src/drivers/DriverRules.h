#pragma once

#include <vector>

#include <nlohmann/json.hpp>

namespace localserver {

// What a written driver must hold: enumerations by their key names, licence
// codes and stop types from their fixed lists; and which keys are financial.
namespace DriverRules {

// The rights, as bit numbers of a user's rights string.
constexpr int addRight = 2;
constexpr int editRight = 3;
constexpr int deleteRight = 4;
constexpr int financialViewRight = 191;
constexpr int financialEditRight = 192;
constexpr int settlementDeleteRight = 128;

// Throws HttpError 400 for a value the driver cannot hold. A value equal to
// the stored one (`stored`, the record before the write; null when new)
// passes whatever it is, so a record written by an older client can still be
// saved back.
void check(const nlohmann::json &body, const nlohmann::json &stored);

// The keys only financial rights may change.
const std::vector<const char *> &financialFields();

} // namespace DriverRules

} // namespace localserver
