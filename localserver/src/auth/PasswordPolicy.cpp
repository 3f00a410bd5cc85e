/*
 * Checks a proposed password against length and character class rules and returns the first
 * problem found, or nullopt when it passes.
 */
#include "auth/PasswordPolicy.h"

#include <cctype>

namespace localserver {

std::optional<std::string> PasswordPolicy::problem(std::string_view password)
{
    // Lengths are in bytes, so a two-byte UTF-8 letter counts twice.
    if (password.size() < 8)
        return "The password must have at least 8 characters.";
    if (password.size() > 128)
        return "The password must have at most 128 characters.";
    bool letter = false, digit = false, other = false;
    for (unsigned char c : password) {
        if (std::isspace(c))
            return "The password must not contain spaces.";
        if (std::isalpha(c))
            letter = true;
        else if (std::isdigit(c))
            digit = true;
        else
            other = true;
    }
    // "abcdefg1" is long enough but fails here; "abcdef1!" passes.
    if (!letter || !digit || !other)
        return "The password must contain a letter, a digit and a special character.";
    return std::nullopt;
}

} // namespace localserver
