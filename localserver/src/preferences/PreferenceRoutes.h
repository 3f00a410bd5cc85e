#pragma once

#include <nlohmann/json.hpp>

#include <string>

namespace localserver {

class AccountStore;
class Api;
class BodyReading;
class EventBus;
class RecordStore;
struct Session;

// The company's own settings ("config" of the tenant), written by the
// preferences window, under "/api/app/":
//   POST preferences/bulk            [{"key": {"name", "companyId"}, "value"}]
//        every name one of the preference settings or message templates,
//        companyId 0 (the whole company) or one of the tenant's companies,
//        else 400 {"message"} and nothing stored; Administrators only (403);
//        the administrator settings (maps provider, sign-in, ...) only for
//        the service's own staff (403, nothing stored). Values are kept as
//        text ("1"/"0" for booleans). Then event 1001 {"changed": [{name,
//        value, companyId}]}.
//   POST preferences/default-order-id {"orderId"}: the next new order takes
//        that id; at or below an existing order's id 409 {"message"}.
//   POST preferences/reload-config   {}: event 1001 without changes.
class PreferenceRoutes
{
public:
    PreferenceRoutes(RecordStore &store, AccountStore &accounts, EventBus &events)
        : m_store(store)
        , m_accounts(accounts)
        , m_events(events)
    { }

    void registerOn(Api &api);

    // The stored text of a setting value: booleans "1"/"0", whole numbers
    // without a fraction, texts unchanged; 400 for lists, objects and null.
    static std::string storedText(const nlohmann::json &value);

private:
    void requireAdministrator(const Session &session) const;
    void saveBulk(const Session &session, const BodyReading &rows);
    void setNextOrderId(const Session &session, const nlohmann::json &body);

    RecordStore &m_store;
    AccountStore &m_accounts;
    EventBus &m_events;
};

} // namespace localserver
