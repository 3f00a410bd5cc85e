#pragma once

#include "records/RecordRoutes.h"

#include <nlohmann/json.hpp>

#include <cstdint>
#include <string>

namespace localserver {

class EventBus;
class ProviderAccountRoutes;

// The company's ELD provider accounts, under "/api/app/":
//   POST|PUT eld-providers[/<id>]   "provider" (ELD, Motive, Samsara,
//        TrackEnsure, AlfaELD, SwiftELD), "matchDocumentBy" (LoadNumber,
//        OrderID), "matchDriverBy" (PhoneNumber, DriverLicense) and
//        "matchTruckBy" (UnitNumber, PlateAndState) key names, "companyId" a
//        company of the tenant: 400 otherwise, unless a value goes back as
//        the record holds it; "loggedIn" is never taken from a client and
//        cleared for a provider other than Motive
//   GET  eld-providers/<id>      the record, secrets in plain text
//   DELETE eld-providers/<id>
// Every change publishes event 1006 {"activeCount" (the tenant's active
// accounts), "provider", "action" (create, update, delete), "id", "name",
// "active"}. The sign-in and login paths are ProviderAccountRoutes'.
class EldAccountRoutes
{
public:
    EldAccountRoutes(RecordStore &store, CompanyContext &companies, RecordRoutes &records, EventBus &events,
        const ProviderAccountRoutes &accounts)
        : m_store(store)
        , m_companies(companies)
        , m_records(records)
        , m_events(events)
        , m_accounts(accounts)
    { }

    // The shapes it answers under the records' paths, each with the rights
    // its page asks; the router calls answer() only for those.
    std::vector<RecordShape> shapes();
    RecordRoutes::Extension answer();

    // The tenant's active ELD accounts as the sign-in hands them over
    // ({"id", "name"} of each active account of the provider "ELD"), and how
    // many accounts of any provider are active.
    static nlohmann::json portalAccounts(RecordStore &store, CompanyContext &companies, const std::string &tenantId);
    static std::int64_t activeCount(RecordStore &store, const std::string &tenantId);

private:
    void save(const RecordTarget &target, std::int64_t id, const httplib::Request &req, httplib::Response &res);
    void remove(const RecordTarget &target, std::int64_t id, httplib::Response &res);
    nlohmann::json checked(const RecordTarget &target, nlohmann::json body, const nlohmann::json &stored);
    void publish(const std::string &tenantId, const char *action, const nlohmann::json &record);

    RecordStore &m_store;
    CompanyContext &m_companies;
    RecordRoutes &m_records;
    EventBus &m_events;
    const ProviderAccountRoutes &m_accounts;
};

} // namespace localserver
