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
//   a date-time to come (400).
class ScheduledJobKindRules : public KindRules
{
public:
    void check(KindWrite &write) override;

    // The key name of a job's "type" or "action" given as its number or its
    // name; throws HttpError 400 for neither.
    static std::string keyOf(const std::string &member, const nlohmann::json &value);
    // Throws HttpError 400 unless `date` is a date-time at or after `nowMs`.
    static void checkDate(const nlohmann::json &date, std::int64_t nowMs);
};

} // namespace localserver
