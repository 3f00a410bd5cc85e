#pragma once

#include "records/KindRules.h"

#include <nlohmann/json.hpp>

#include <cstdint>
#include <string>

namespace localserver {

// The rules of a scheduled job, on every write of one (its page, the
// program's numbered form, bulk writes):
// - values: "type" (None, Settlements, Invoicing) and "action" (None,
//   SettlementsExport, InvoicingExport, SettlementsSending,
//   InvoicingFactoring) are stored as key names, given as their numbers or
//   their names (400 "Unknown ..." for anything else); a "scheduledDate" is
//   a date-time to come (400); the type and action go together (None with
//   None, a Settlements job with a settlements action, an Invoicing job
//   with an invoicing action; 400);
// - keys: the records a job holds ("jobParams"."ids") are of its type
//   (settlements of a Settlements job, orders of an Invoicing job) and of
//   the company, and in no other job still waiting to run (409); a job
//   holding records keeps its type (409);
// - the company a job names ("jobParams"."companyId") is one of the
//   caller's own tenant, and its records are that company's (409);
// - the service's: "status" (a new job is Scheduled) and "resultMessage",
//   which the kind does not declare writable; the job runs as its author
//   ("jobParams"."userId");
// - rights: only the holder of the right of a job's type changes or
//   deletes it (Invoicing for invoicing jobs); a job that ran Successful
//   is kept (409), and a deleted job releases its records (the orders'
//   "scheduledJobID" and "scheduledDate", the settlements' "scheduledJobId").
class ScheduledJobKindRules : public KindRules
{
public:
    void check(KindWrite &write) override;
    void stored(const KindWrite &write) override;

    // The key name of a job's "type" or "action" given as its number or its
    // name; throws HttpError 400 for neither.
    static std::string keyOf(const std::string &member, const nlohmann::json &value);
    // Throws HttpError 400 unless `date` is a date-time at or after `nowMs`.
    static void checkDate(const nlohmann::json &date, std::int64_t nowMs);
};

} // namespace localserver
