#pragma once

#include <string>

namespace localserver {

// The rights string (hexadecimal text) that a demo user of this account type
// (0..8) carries. Placeholders until the default rights of each type are
// built from the rights catalogue; only this file changes then.
std::string demoRightsHex(int userType);

} // namespace localserver
