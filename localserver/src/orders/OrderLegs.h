#pragma once

#include "records/CompanyContext.h"
#include "records/RecordRoutes.h"
#include "records/RecordStore.h"

#include <nlohmann/json.hpp>

#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace localserver {

class AccountStore;
class EventBus;

// What the routes of an order's stops and movements share: the scopes of
// the order and of its stops and movements, the signed-in user's rights,
// the order's history and the event that tells clients an order's legs
// changed (1150 {"orderId"}).
class OrderLegs
{
public:
    static constexpr int legsChangedEvent = 1150;
    static constexpr int administrator = 4;

    OrderLegs(RecordStore &store, CompanyContext &companies, EventBus &events, const AccountStore &accounts)
        : m_store(store)
        , m_companies(companies)
        , m_events(events)
        , m_accounts(accounts)
    { }

    RecordStore &store() { return m_store; }
    ListContext context(const std::string &tenantId) { return m_companies.of(tenantId).list(); }
    ListScope orders(const std::string &tenantId) const;
    ListScope owned(const std::string &tenantId, const char *kind, std::int64_t orderId) const;

    std::optional<nlohmann::json> order(const std::string &tenantId, std::int64_t orderId);
    // The order's stops or movements by priority, then id.
    std::vector<nlohmann::json> children(const std::string &tenantId, const char *kind, std::int64_t orderId);

    // Who writes for the signed-in user of a route outside the records' own.
    ChangeAuthor authorOf(const Session &session) const;
    // An administrator holds every right.
    bool hasRight(const Session &session, int right) const;
    // A history line of the order, when orders keep a history.
    void history(const RecordTarget &target, std::int64_t orderId, const std::string &action,
        const std::string &description);
    void legsChanged(const std::string &tenantId, std::int64_t orderId);
    // Called inside the transaction of a stop write: what follows the stops
    // of an order (its miles).
    using StopsMoved = std::function<void(const ListScope &orders, std::int64_t orderId)>;
    void setStopsMoved(StopsMoved stopsMoved) { m_stopsMoved = std::move(stopsMoved); }
    void stopsMoved(const std::string &tenantId, std::int64_t orderId)
    {
        if (m_stopsMoved)
            m_stopsMoved(orders(tenantId), orderId);
    }

private:
    RecordStore &m_store;
    CompanyContext &m_companies;
    EventBus &m_events;
    const AccountStore &m_accounts;
    StopsMoved m_stopsMoved;
};

} // namespace localserver
