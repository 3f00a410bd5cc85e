#pragma once

#include <nlohmann/json.hpp>

namespace localserver {

class Api;
class CompanyContext;
class RecordStore;

// What the pay-run and invoicing screens show of their scheduled sendings:
//   GET scheduled-jobs/short-list?type&action
//       [{id, message, scheduledDate, status}] of the jobs of that type and
//       action (numbers: type None 0, Settlements 1, Invoicing 2; action
//       None 0, SettlementsExport 1, InvoicingExport 2, SettlementsSending 3,
//       InvoicingFactoring 4): the waiting ones first, soonest first, then the
//       latest finished, at most `limit` in all. "message" is HTML linking each
//       item ("/settlements/<id>", "/orders/<id>"); "status" a number (None 0,
//       Scheduled 1, Successful 2, Error 3, Canceled 4). 400 for a type or
//       action that is no such number.
class ScheduledShortListRoutes
{
public:
    static constexpr std::size_t limit = 10;

    ScheduledShortListRoutes(RecordStore &store, CompanyContext &companies)
        : m_store(store)
        , m_companies(companies)
    { }

    void registerOn(Api &api);

    // The HTML line of one stored job.
    static std::string message(const nlohmann::json &job);

private:
    RecordStore &m_store;
    CompanyContext &m_companies;
};

} // namespace localserver
