#pragma once

#include "records/RecordRoutes.h"

#include <nlohmann/json.hpp>

namespace localserver {

class AccountStore;

// The charges and recurring charges of staff users, under "/api/app/":
//   GET|POST|PUT|DELETE users/<id>/charges[/<id>] and .../recurring-charges[/<id>]
//       the invoicing company travels as "invoicingCompanyId" (kept as the
//       charge's company), the user is the one of the path; adding needs
//       UserChargesAdd, changing UserChargesEdit, deleting UserChargesDelete
//       (403); a charge paid in a settlement or tied to a negative
//       settlement is neither changed nor deleted (409)
//   GET users/recurring-charges/<id>   a user's recurring charge found by its
//       id alone, with the "userId" it belongs to
class StaffChargeRoutes
{
public:
    StaffChargeRoutes(
        RecordStore &store, CompanyContext &companies, AccountStore &accounts, RecordRoutes &records)
        : m_store(store)
        , m_companies(companies)
        , m_accounts(accounts)
        , m_records(records)
    { }

    RecordRoutes::Extension extension();
    // The shapes extension() answers, with their rights.
    std::vector<RecordShape> shapes();

private:
    bool owned(const Session &session, const RecordTarget &target, const httplib::Request &req,
        httplib::Response &res);
    bool byId(const RecordTarget &target, const httplib::Request &req, httplib::Response &res);
    nlohmann::json forClient(nlohmann::json record, std::int64_t userId) const;
    void require(const Session &session, int right, const std::string &what) const;

    RecordStore &m_store;
    CompanyContext &m_companies;
    AccountStore &m_accounts;
    RecordRoutes &m_records;
};

} // namespace localserver
