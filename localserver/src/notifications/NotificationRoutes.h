#pragma once

#include <nlohmann/json.hpp>

#include <cstdint>
#include <string>

namespace localserver {

class Api;
class CompanyContext;
class EventBus;
class RecordStore;

// The signed-in user's own in-app notifications:
//   GET notifications?page&limit   [{id, message, date, wasRead}], newest
//                                  first; page from 1, limit 10 unless given
//   GET notifications/unread-count {"count"}
//   GET notifications/<id>/read    marks one read; 404 for another user's
//   GET notifications/read-all     marks every one of the user's read
// Nothing else of "notifications" is served to a session: a user never
// reaches another user's notifications through the record paths.
// A notification stored for a user (the test hooks' records path) is pushed
// to that user's streams alone as event 1100 with the same four values.
class NotificationRoutes
{
public:
    static constexpr int notificationEvent = 1100;
    static constexpr std::int64_t defaultLimit = 10;

    NotificationRoutes(RecordStore &store, CompanyContext &companies, EventBus &events)
        : m_store(store)
        , m_companies(companies)
        , m_events(events)
    { }

    void registerOn(Api &api);
    // Publishes a stored notification to its user.
    void stored(const std::string &tenantId, const nlohmann::json &record);

    // The wire form of a stored notification.
    static nlohmann::json wire(const nlohmann::json &record);

private:
    RecordStore &m_store;
    CompanyContext &m_companies;
    EventBus &m_events;
};

} // namespace localserver
