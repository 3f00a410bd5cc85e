#pragma once

#include "records/RecordRoutes.h"

#include <nlohmann/json.hpp>

namespace localserver {

class Api;

// Charges codes and wire codes beyond their generic paths, under "/api/app/":
//   POST charges-codes | wire-codes, PUT (PATCH) <codes>/<id>
//        "name" required (not empty); "accountId" null or an active account
//        of the tenant; "users" [{id}] of system users of the tenant;
//        "moveStatuses" whole numbers 1 (Assigned), 2 (In Progress) and
//        3 (Delivered); a charges code's "type" None, Deduction,
//        Reimbursement or Earnings; else 400 {"message"}
//   GET  <codes>/<id>?relations={"account":true,"users":true}&mergeRelations=true
//        the record with its account and "users" as [{id, name}]
//   GET  quickbooks-money-codes-account?companyId=<id>
//        {"moneyCodesAccountId"} of the company's QuickBooks provider (0 when none); a
//        company of another tenant or none 404, an id that is no number 400
class CodeRoutes
{
public:
    CodeRoutes(RecordStore &store, RecordRoutes &records)
        : m_store(store)
        , m_records(records)
    { }

    // The shapes it answers under the records' paths, each with the rights
    // its page asks; the router calls answer() only for those.
    std::vector<RecordShape> shapes();
    RecordRoutes::Extension answer();
    void registerOn(Api &api);

private:
    void check(const RecordTarget &target, const nlohmann::json &body, bool creating);
    void read(
        const RecordTarget &target, std::int64_t id, const httplib::Request &req, httplib::Response &res);
    bool exists(
        const std::string &path, const std::string &tenantId, std::int64_t id, const std::string &where);

    RecordStore &m_store;
    RecordRoutes &m_records;
};

} // namespace localserver
