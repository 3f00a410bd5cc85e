#pragma once

#include "shapes/BodyShape.h"

#include <string>

namespace localserver {

// The bodies of the preferences window's own routes: the company's settings
// by name, each value of its setting's type (rates and percents, e-mail and
// phone forms, texts with caps, flags, choices, ids), and a highlighting
// preset's rules.
BodyShape preferenceSettingsBody();
BodyShape highlightRulesBody();

// The kind a setting that names a record names ("ShopPartsIncomeAccount":
// "accounts", "CompanyID": "companies"); nullptr for any other setting.
const char *preferenceSettingKind(const std::string &name);

} // namespace localserver
