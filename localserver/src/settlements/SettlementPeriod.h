#pragma once

#include <cstdint>
#include <string>
#include <utility>

namespace localserver {

class RecordStore;

// A period is paid once: a payee paid by the period (a staff user's flat
// payment, a driver's flat salary or flat pay) is paid up to the latest
// cutoff of his settlements, and a post of a period up to then is refused.
class SettlementPeriod
{
public:
    enum class Payee { Driver, Staff };

    // The settlement paying `payee` `id` up to `cutoff` or later, with its
    // cutoff (yyyy-MM-dd), the cutoffs read as days of the company's `zone`;
    // { 0, "" } when none does. A driver's owner settlements pay the owner,
    // not the driver's period.
    static std::pair<std::int64_t, std::string> paidThrough(RecordStore &store, const std::string &tenantId,
        const std::string &zone, Payee payee, std::int64_t id, const std::string &cutoff);

    // "<name> is paid up to <MM/dd/yyyy> by settlement <id>."
    static std::string sentence(const std::string &name, std::int64_t settlement, const std::string &paidTo);
};

} // namespace localserver
