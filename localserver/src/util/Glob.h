#pragma once

#include <string_view>

namespace localserver {

// Path patterns of the test hooks: '*' stands for any run of characters
// (slashes included), every other character for itself.
bool globMatch(std::string_view pattern, std::string_view text);

} // namespace localserver
