#pragma once

#include "records/RecordRoutes.h"

#include <nlohmann/json.hpp>

namespace localserver {

// The stored scheduled jobs beyond their generic paths, under "/api/app/".
// A job holds "type" (None, Settlements, Invoicing), "action" (None,
// SettlementsExport, InvoicingExport, SettlementsSending,
// InvoicingFactoring) and "status" (Scheduled, Successful, Error, Canceled)
// as key names, and "jobParams" {"ids": [...], "companyId"}.
//   PUT    scheduled-jobs/<id>    {"scheduledDate", "type", "action"}: the
//          type and action as numbers (or key names); an unknown one, or a
//          date in the past, 400
//   POST   scheduled-jobs/<id>/add-items    {"ids": [...]}: settlements of a
//          settlements job, orders of an invoicing job, of the job's company
//          and in no other Scheduled job; else 409
//   POST   scheduled-jobs/<id>/remove-items {"ids": [...]}
//   DELETE scheduled-jobs/<id>/remove-item/<i>  (an item not in the job 404)
//   POST   scheduled-jobs         {"scheduledDate", "type", "action", "jobParams"} with
//          the type and action as numbers: a job (Scheduled unless "status"
//          says otherwise) stored under their key names; the same checks as PUT
// Each answers the updated job; any change of a job that is not Scheduled 409.
// List filters may give the type, action and status as their numbers.
class ScheduledJobRoutes
{
public:
    ScheduledJobRoutes(RecordStore &store, CompanyContext &companies)
        : m_store(store)
        , m_companies(companies)
    { }

    RecordRoutes::Extension extension();
    // The shapes extension() answers, with their rights.
    std::vector<RecordShape> shapes();

private:
    bool handle(const RecordTarget &target, const httplib::Request &req, httplib::Response &res);
    // `byNumbers`: the type and action came as numbers (the program's
    // request), which also asks for a date to come and a Scheduled status.
    void create(const RecordTarget &target, const httplib::Request &req, httplib::Response &res, bool byNumbers);
    void update(const RecordTarget &target, std::int64_t id, nlohmann::json job, const nlohmann::json &body,
        httplib::Response &res);
    std::vector<std::int64_t> addable(
        const RecordTarget &target, std::int64_t id, const nlohmann::json &job, const nlohmann::json &ids);

    RecordStore &m_store;
    CompanyContext &m_companies;
};

} // namespace localserver
