#pragma once

#include "testhooks/Fault.h"

#include <map>
#include <mutex>
#include <optional>
#include <vector>

namespace localserver {

// The armed faults, matched in the order they were armed.
class FaultInjector
{
public:
    std::int64_t arm(Fault fault);
    // The first fault matching this request, with one use taken from it.
    std::optional<Fault> take(const std::string &method, const std::string &path,
        const std::multimap<std::string, std::string> &query = {});
    void clear();
    nlohmann::json list() const;

private:
    mutable std::mutex m_mutex;
    std::vector<Fault> m_faults;
    std::int64_t m_nextId = 1;
};

} // namespace localserver
