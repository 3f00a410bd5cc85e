#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace localserver {

// What a new password must be: 8 to 128 characters with a letter, a digit and
// a character that is neither, no white space. Answers the reason it is refused.
class PasswordPolicy
{
public:
    static std::optional<std::string> problem(std::string_view password);
};

} // namespace localserver
