#pragma once

#include <nlohmann/json.hpp>

namespace localserver::qboaccounts {

// What the QuickBooks Online stand-in checks and fills in on an account it
// stores, as QuickBooks does: "AccountType" is one of its fifteen types
// ("Other Current Asset"), an "AccountSubType" (detail type) belongs to
// that type (a missing one becomes the one `previous` held, else the type's
// first), and "Classification" follows from the type. A new account without
// a type, an unknown type and a detail type of another type are refused
// (400, QboFault). `previous` is the stored account an update changes, else null.
void check(nlohmann::json &account, const nlohmann::json &previous);
// Fills the detail type and class of a seeded account that lacks them.
void complete(nlohmann::json &account);

} // namespace localserver::qboaccounts
