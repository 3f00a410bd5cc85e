#include "testhooks/Outbox.h"

#include <algorithm>
#include <cctype>

namespace localserver {
namespace {
std::string normalised(std::string email)
{
    // The unsigned char parameter matters: std::tolower is undefined for negative char values
    // other than EOF.
    std::transform(
        email.begin(), email.end(), email.begin(), [](unsigned char c) { return std::tolower(c); });
    const auto first = email.find_first_not_of(" \t");
    const auto last = email.find_last_not_of(" \t");
    return first == std::string::npos ? std::string() : email.substr(first, last - first + 1);
}
} // namespace

void Outbox::put(const std::string &email, const std::string &kind, const std::string &code)
{
    std::lock_guard lock(m_mutex);
    m_codes[{ normalised(email), kind }] = code;
}

std::optional<std::string> Outbox::last(const std::string &email, const std::string &kind) const
{
    std::lock_guard lock(m_mutex);
    const auto it = m_codes.find({ normalised(email), kind });
    if (it == m_codes.end())
        return std::nullopt;
    return it->second;
}

} // namespace localserver
