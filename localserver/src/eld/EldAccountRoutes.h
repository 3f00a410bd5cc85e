#pragma once

#include "records/RecordRoutes.h"

#include <nlohmann/json.hpp>

#include <cstdint>
#include <string>

namespace localserver {

class ProviderAccountRoutes;

// The company's ELD provider accounts, under "/api/app/":
//   POST|PUT eld-providers[/<id>]   the stored account
//   GET  eld-providers/<id>      the record, secrets in plain text
//   DELETE eld-providers/<id>
// The checks of an account and the event every change sends are the kind's
// own (EldAccountRules), on these paths and a bulk write alike. The sign-in
// and login paths are ProviderAccountRoutes'.
class EldAccountRoutes
{
public:
    EldAccountRoutes(RecordStore &store, CompanyContext &companies, RecordRoutes &records,
        const ProviderAccountRoutes &accounts)
        : m_store(store)
        , m_companies(companies)
        , m_records(records)
        , m_accounts(accounts)
    { }

    // The shapes it answers under the records' paths, each with the rights
    // its page asks; the router calls answer() only for those.
    std::vector<RecordShape> shapes();
    RecordRoutes::Extension answer();

    // The tenant's active ELD accounts as the sign-in hands them over
    // ({"id", "name"} of each active account of the provider "ELD"), and how
    // many accounts of any provider are active.
    static nlohmann::json portalAccounts(
        RecordStore &store, CompanyContext &companies, const std::string &tenantId);
    static std::int64_t activeCount(RecordStore &store, const std::string &tenantId);

private:
    void save(
        const RecordTarget &target, std::int64_t id, const httplib::Request &req, httplib::Response &res);
    void remove(const RecordTarget &target, std::int64_t id, httplib::Response &res);

    RecordStore &m_store;
    CompanyContext &m_companies;
    RecordRoutes &m_records;
    const ProviderAccountRoutes &m_accounts;
};

} // namespace localserver
