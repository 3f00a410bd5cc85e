#pragma once

#include <string>
#include <string_view>

namespace localserver::emailaddress {

// A control character (a line break, a tab, NUL, DEL) in an address would
// forge lines of a mail's head: no stored or mailed address holds one.
bool hasControlCharacter(std::string_view address);
// HttpError 400 for an address with a control character.
void requireNoControlCharacter(std::string_view address);

// One plain address a mail's head takes as it stands: a local part, "@", a
// domain with a dot; nothing that would make it two addresses, a display
// name or a line of the head.
bool isPlain(std::string_view address);

// An address as it is stored: without the white space around it.
std::string trimmed(std::string_view address);
// The one login an address names however it was typed: trimmed and
// lower-cased. The account lookup and every count kept per login (the
// sign-in brake, the reset codes mailed) key on it, so that " Name@x" and
// "name@x" are one login to both.
std::string loginKey(std::string_view address);

} // namespace localserver::emailaddress
