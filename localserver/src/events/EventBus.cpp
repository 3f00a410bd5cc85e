/*
 * Stores events in the database and wakes the threads waiting for them. The database holds the
 * events themselves, while a map in memory holds each tenant's newest id, so waiting needs no
 * queries. Publishing writes the row first, then moves the id on and notifies; a waiter sees the
 * higher id and reads the rows back from the database. Shutdown uses the same condition variable
 * to release the waiters.
 */
#include "events/EventBus.h"

#include "database/Database.h"
#include "util/Clock.h"

namespace localserver {

// Lock order: the database lock first, then m_mutex; waiting holds only m_mutex.

EventBus::EventBus(Database &db, const Clock &clock)
    : m_db(db)
    , m_clock(clock)
{ }

// Queries the database only on a tenant's first use and answers from the map after that. A tenant
// without events gets 0, so its first event has id 1.
std::int64_t EventBus::loadedLastId(const std::string &tenantId)
{
    std::lock_guard lock(m_mutex);
    const auto it = m_lastIds.find(tenantId);
    if (it != m_lastIds.end())
        return it->second;
    auto s = m_db.prepare("SELECT COALESCE(MAX(id), 0) FROM events WHERE tenant_id = ?1");
    s.bind(1, tenantId);
    s.step();
    return m_lastIds[tenantId] = s.integer(0);
}

std::int64_t EventBus::lastId(const std::string &tenantId)
{
    auto guard = m_db.lock();
    return loadedLastId(tenantId);
}

std::int64_t EventBus::publish(
    const std::string &tenantId, int action, nlohmann::json data, std::int64_t userId)
{
    if (!data.is_object())
        data = nlohmann::json::object();
    std::int64_t id = 0;
    {
        // Held from reading the last id until the new one is recorded, so two publishers can't
        // take the same id.
        auto guard = m_db.lock();
        id = loadedLastId(tenantId) + 1;
        m_db.prepare("INSERT INTO events (tenant_id, id, user_id, action, data, created_at) "
                     "VALUES (?1, ?2, ?3, ?4, ?5, ?6)")
            .bindAll(tenantId, id, userId, action, data.dump(), m_clock.nowSeconds())
            .run();
        // With 1000 kept, storing id 1001 deletes id 1 and leaves 2 to 1001.
        m_db.prepare("DELETE FROM events WHERE tenant_id = ?1 AND id <= ?2")
            .bindAll(tenantId, id - retainedPerTenant)
            .run();
        std::lock_guard lock(m_mutex);
        // Set only after the insert, so a failed insert doesn't use up an id or wake a reader for
        // a missing row.
        m_lastIds[tenantId] = id;
    }
    m_changed.notify_all();
    return id;
}

std::vector<Event> EventBus::waitAfter(
    const std::string &tenantId, std::int64_t afterId, std::chrono::milliseconds timeout)
{
    lastId(tenantId); // loads the tenant's newest id before waiting on it
    {
        std::unique_lock lock(m_mutex);
        // The condition is tested before sleeping, so events already past afterId are returned
        // without a wait.
        const bool ready
            = m_changed.wait_for(lock, timeout, [&] { return m_shutDown || m_lastIds[tenantId] > afterId; });
        if (!ready || m_shutDown)
            return {};
    }
    auto guard = m_db.lock();
    auto s = m_db.prepare("SELECT id, user_id, action, data FROM events WHERE tenant_id = ?1 AND id > ?2 "
                          "ORDER BY id LIMIT ?3");
    // A longer backlog comes in batches: the caller passes the last id it got to fetch the next.
    s.bindAll(tenantId, afterId, std::int64_t(batchSize));
    std::vector<Event> events;
    while (s.step()) {
        // With exceptions turned off, unreadable JSON parses to a discarded value, which the check
        // below turns into an empty object.
        Event e { s.integer(0), tenantId, s.integer(1), int(s.integer(2)),
            nlohmann::json::parse(s.text(3), nullptr, false) };
        if (!e.data.is_object())
            e.data = nlohmann::json::object();
        events.push_back(std::move(e));
    }
    return events;
}

void EventBus::shutdown()
{
    {
        std::lock_guard lock(m_mutex);
        m_shutDown = true;
    }
    m_changed.notify_all();
}

bool EventBus::isShutDown() const
{
    std::lock_guard lock(m_mutex);
    return m_shutDown;
}

} // namespace localserver
