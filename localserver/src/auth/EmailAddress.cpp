#include "auth/EmailAddress.h"

#include "http/HttpError.h"

#include <algorithm>

namespace localserver::emailaddress {

bool hasControlCharacter(std::string_view address)
{
    return std::any_of(address.begin(), address.end(), [](unsigned char c) { return c < 0x20 || c == 0x7f; });
}

void requireNoControlCharacter(std::string_view address)
{
    if (hasControlCharacter(address))
        throw HttpError::badRequest(
            "An e-mail address may not hold a line break or another control character.");
}

} // namespace localserver::emailaddress
