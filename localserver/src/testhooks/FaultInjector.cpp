/*
 * Keeps armed faults in a vector and hands them out by use: arm appends and take searches from the
 * front, so a later fault for the same requests waits until the earlier one is spent. Each method
 * that touches the list holds the one mutex while it does so.
 */
#include "testhooks/FaultInjector.h"

#include "util/Glob.h"

#include <algorithm>

namespace localserver {

nlohmann::json Fault::toJson() const
{
    return { { "id", id }, { "path", pattern }, { "method", method }, { "status", status },
        { "retryAfter", retryAfter }, { "location", location }, { "delayMs", delayMs }, { "drop", drop },
        { "remaining", remaining }, { "cutShort", cutShort } };
}

std::int64_t FaultInjector::arm(Fault fault)
{
    std::lock_guard lock(m_mutex);
    // Ids go on counting after clear, so none is given out twice.
    fault.id = m_nextId++;
    m_faults.push_back(std::move(fault));
    return m_faults.back().id;
}

std::optional<Fault> FaultInjector::take(
    const std::string &method, const std::string &path, const std::multimap<std::string, std::string> &query)
{
    auto hasItems = [&query](const Fault &fault) {
        return std::all_of(fault.query.begin(), fault.query.end(), [&query](const auto &item) {
            // A name may occur several times in the request; one equal value among them is enough.
            const auto [first, last] = query.equal_range(item.first);
            return std::any_of(
                first, last, [&item](const auto &found) { return found.second == item.second; });
        });
    };
    std::lock_guard lock(m_mutex);
    for (auto it = m_faults.begin(); it != m_faults.end(); ++it) {
        if ((!it->method.empty() && it->method != method) || !globMatch(it->pattern, path) || !hasItems(*it))
            continue;
        // Copied before the count drops, since erase destroys the element; the copy still shows
        // the count before this use.
        Fault taken = *it;
        if (--it->remaining <= 0)
            m_faults.erase(it);
        return taken;
    }
    return std::nullopt;
}

void FaultInjector::clear()
{
    std::lock_guard lock(m_mutex);
    m_faults.clear();
}

nlohmann::json FaultInjector::list() const
{
    std::lock_guard lock(m_mutex);
    nlohmann::json items = nlohmann::json::array();
    for (const Fault &fault : m_faults)
        items.push_back(fault.toJson());
    return items;
}

} // namespace localserver
