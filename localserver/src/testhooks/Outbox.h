#pragma once

#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <utility>

namespace localserver {

// The last verification code "mailed" to each address, per kind
// ("two-factor", "reset"). Exists only with --test-hooks; kept in memory.
class Outbox
{
public:
    void put(const std::string &email, const std::string &kind, const std::string &code);
    std::optional<std::string> last(const std::string &email, const std::string &kind) const;

private:
    mutable std::mutex m_mutex;
    std::map<std::pair<std::string, std::string>, std::string> m_codes;
};

} // namespace localserver
