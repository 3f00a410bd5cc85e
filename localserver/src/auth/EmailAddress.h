#pragma once

#include <string_view>

namespace localserver::emailaddress {

// A control character (a line break, a tab, NUL, DEL) in an address would
// forge lines of a mail's head: no stored or mailed address holds one.
bool hasControlCharacter(std::string_view address);
// HttpError 400 for an address with a control character.
void requireNoControlCharacter(std::string_view address);

} // namespace localserver::emailaddress
