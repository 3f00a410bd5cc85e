#pragma once

#include <nlohmann/json.hpp>

#include <string>

namespace localserver {

// The enumerations of charges and recurring charges. Clients write them as
// numbers (or key names); they are stored and answered as key names.
namespace chargeenum {

enum class Field { Type, Subtype, DriverRecurring, AssetRecurring, WeekDay };

// Turns the member `name` of `body` into its key name in place; a number
// outside the enumeration throws HttpError 400. Null stays null; a text
// stays as it came and meets the field's domain as it is stored (which
// takes back a key the charge holds and refuses another).
void normalise(nlohmann::json &body, const char *name, Field field);

} // namespace chargeenum

} // namespace localserver
