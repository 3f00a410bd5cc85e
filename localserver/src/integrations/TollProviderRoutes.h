#pragma once

#include "records/RecordRoutes.h"

#include <nlohmann/json.hpp>

#include <cstdint>
#include <string>

namespace localserver {

class ProviderAccountRoutes;

// The tenant's toll pass accounts, under "/api/app/":
//   POST|PUT toll-providers[/<id>]   "provider" a key name (EZPass, IPass,
//        Bestpass, Ktag, Expresstoll, PrePass; 400 otherwise), "name"
//        required, "accountNumber" required for PrePass and Bestpass,
//        "startDate" required and, for a new account, not before the same
//        day two months back (a day that month lacks runs on into the
//        next: 30 April allows 2 March); the provider, the start date
//        and the login of a saved account cannot change (409)
//   GET  toll-providers/<id>         the record, secrets in plain text
// The checks of a write are the kind's rules (TollProviderKindRules).
class TollProviderRoutes
{
public:
    TollProviderRoutes(RecordStore &store, CompanyContext &companies, RecordRoutes &records,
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

    // The earliest start date of a new account on `today` ("YYYY-MM-DD").
    static std::string earliestStartDate(const std::string &today);

private:
    void save(
        const RecordTarget &target, std::int64_t id, const httplib::Request &req, httplib::Response &res);

    RecordStore &m_store;
    CompanyContext &m_companies;
    RecordRoutes &m_records;
    const ProviderAccountRoutes &m_accounts;
};

} // namespace localserver
