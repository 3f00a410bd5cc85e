/*
 * Judges and normalises e-mail addresses for storing, mailing and counting. The control character
 * test backs the variant that throws, and loginKey builds on trimmed, so stored text and lookup
 * keys drop the same outer white space.
 */
#include "auth/EmailAddress.h"

#include "http/HttpError.h"

#include <algorithm>
#include <cctype>

namespace localserver::emailaddress {

bool hasControlCharacter(std::string_view address)
{
    // Taken as unsigned char, the bytes of a UTF-8 letter lie above 0x7f and do not count as
    // control characters.
    return std::any_of(address.begin(), address.end(), [](unsigned char c) { return c < 0x20 || c == 0x7f; });
}

void requireNoControlCharacter(std::string_view address)
{
    if (hasControlCharacter(address))
        throw HttpError::badRequest(
            "An e-mail address may not hold a line break or another control character.");
}

bool isPlain(std::string_view text)
{
    const std::size_t at = text.find('@');
    if (at == std::string_view::npos || at == 0 || text.find('@', at + 1) != std::string_view::npos)
        return false;
    const std::string_view domain = text.substr(at + 1);
    // The shortest domain that passes is "a.b", three characters.
    if (domain.size() < 3 || domain.find('.') == std::string_view::npos || domain.front() == '.'
        || domain.back() == '.' || domain.find("..") != std::string_view::npos)
        return false;
    return std::none_of(text.begin(), text.end(), [](unsigned char c) {
        // Stricter than the control character test: spaces and all non-ASCII bytes fail here too.
        return c <= ' ' || c >= 0x7f || std::string_view("<>()[]\\,;:\"").find(char(c)) != std::string_view::npos;
    });
}

std::string trimmed(std::string_view address)
{
    while (!address.empty() && std::isspace(static_cast<unsigned char>(address.front())))
        address.remove_prefix(1);
    while (!address.empty() && std::isspace(static_cast<unsigned char>(address.back())))
        address.remove_suffix(1);
    return std::string(address);
}

std::string loginKey(std::string_view address)
{
    std::string key = trimmed(address);
    // ASCII only, as the stored column's NOCASE comparison folds it.
    for (char &c : key)
        c = char(std::tolower(static_cast<unsigned char>(c)));
    return key;
}

} // namespace localserver::emailaddress
