/*
 * Finds the settlement that already pays a driver or staff user up to a given cutoff or beyond,
 * and words that finding for a refusal.
 */
#include "settlements/SettlementPeriod.h"

#include "database/CompanyDays.h"
#include "database/Database.h"
#include "records/KindRegistry.h"
#include "records/RecordStore.h"

namespace localserver {

std::pair<std::int64_t, std::string> SettlementPeriod::paidThrough(RecordStore &store,
    const std::string &tenantId, const std::string &zone, Payee payee, std::int64_t id,
    const std::string &cutoff)
{
    Database &db = store.database();
    auto guard = db.lock();
    const std::string whose = payee == Payee::Staff
        ? "CAST(\"UserID\" AS INTEGER) = ?2"
        : "CAST(\"driverId\" AS INTEGER) = ?2 AND COALESCE(\"payeeType\", '') != 'Owner'";
    // The numbers are bind positions: ?3 is the cutoff, ?4 the zone. The latest company day wins,
    // and on equal days the higher id.
    const std::string day = companyDayOf("\"cutoffDate\"", 4);
    auto found = db.prepare("SELECT id, " + day + " FROM \"" + store.kinds().get("settlements").table()
        + "\" WHERE tenant_id = ?1 AND " + whose + companyDayFrom("\"cutoffDate\"", 3, 4) + " ORDER BY " + day
        + " DESC, id DESC LIMIT 1");
    found.bindAll(tenantId, id, cutoff, zone);
    if (!found.step())
        return { 0, std::string() };
    return { found.integer(0), found.text(1) };
}

// Needs a yyyy-MM-dd day: "2024-03-08" prints as 03/08/2024. The empty day of a "none" result
// would make substr throw, so check the id first.
std::string SettlementPeriod::sentence(
    const std::string &name, std::int64_t settlement, const std::string &paidTo)
{
    return name + " is paid up to " + paidTo.substr(5, 2) + "/" + paidTo.substr(8, 2) + "/"
        + paidTo.substr(0, 4) + " by settlement " + std::to_string(settlement) + ".";
}

} // namespace localserver
