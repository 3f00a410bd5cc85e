#pragma once

#include <initializer_list>
#include <string>

namespace localserver {

// The rights string (hexadecimal text) that a demo user of this account type
// (0..8) carries: the type's default rights, the rights an administrator's
// choice of that type brings. The custom user (0), whose type brings none,
// holds a small hand-picked set; an administrator (4) holds none and passes
// every check.
std::string demoRightsHex(int userType);
// The type's default rights with `added` (right numbers) besides: what an
// administrator ticked for one user in the rights tree.
std::string demoRightsHex(int userType, std::initializer_list<int> added);

} // namespace localserver
