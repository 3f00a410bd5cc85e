#pragma once

#include "events/Event.h"

#include <chrono>
#include <condition_variable>
#include <map>
#include <mutex>
#include <vector>

namespace localserver {

class Clock;
class Database;

// The per-tenant event streams. publish() stores the event (so a stream that
// reconnects with "Last-Event-ID" gets what it missed, also across restarts
// with --data) and wakes every open stream of the tenant. The newest
// `retainedPerTenant` events of each tenant are kept.
class EventBus
{
public:
    static constexpr std::int64_t retainedPerTenant = 1000;
    static constexpr std::size_t batchSize = 200;

    EventBus(Database &db, const Clock &clock);

    // Stores the event and returns its id. data must be a JSON object.
    std::int64_t publish(
        const std::string &tenantId, int action, nlohmann::json data, std::int64_t userId = 0);
    std::int64_t lastId(const std::string &tenantId);

    // The tenant's events after afterId, oldest first, waiting up to timeout
    // for one to come. Empty on time-out and after shutdown().
    std::vector<Event> waitAfter(
        const std::string &tenantId, std::int64_t afterId, std::chrono::milliseconds timeout);

    void shutdown(); // wakes and ends every wait
    bool isShutDown() const;

private:
    std::int64_t loadedLastId(const std::string &tenantId); // caller holds the database lock

    Database &m_db;
    const Clock &m_clock;
    mutable std::mutex m_mutex;
    std::condition_variable m_changed;
    std::map<std::string, std::int64_t> m_lastIds;
    bool m_shutDown = false;
};

} // namespace localserver
