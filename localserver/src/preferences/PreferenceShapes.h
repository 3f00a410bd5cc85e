#pragma once

#include "shapes/BodyShape.h"

namespace localserver {

// The bodies of the preferences window's own routes: the company's settings
// by name, each value of its setting's type (rates and percents, e-mail and
// phone forms, texts with caps, flags, choices, ids), and a highlighting
// preset's rules.
BodyShape preferenceSettingsBody();
BodyShape highlightRulesBody();

} // namespace localserver
