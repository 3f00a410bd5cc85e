/*
 * Protects the tenant's main company from being switched off or deleted, and applies the vendors'
 * business checks to what is written. The main company is looked up in the tenant's settings at
 * the time of the write.
 */
#include "companies/CompanyKindRules.h"

#include "database/Database.h"
#include "http/HttpError.h"
#include "records/ListRequest.h"
#include "records/RecordRoutes.h"
#include "records/RecordStore.h"
#include "vendors/VendorKindRules.h"

namespace localserver {

void CompanyKindRules::check(KindWrite &write)
{
    if (write.runs(KindRule::Locks)) {
        // A body without "active" counts as active, so an ordinary edit is no deactivation and
        // needs no settings query.
        const bool deactivating = !write.creating() && !write.removing() && write.body.is_object()
            && write.body.value("active", nlohmann::json(true)) == false;
        if ((deactivating || write.removing())
            && write.id == mainCompany(write.store.database(), write.scope.tenantId))
            throw HttpError(409, mainCompanyMessage);
    }
    if (!write.removing() && write.runs(KindRule::Values))
        VendorKindRules::checkBusiness(write.body);
}

std::int64_t CompanyKindRules::mainCompany(Database &db, const std::string &tenantId)
{
    auto guard = db.lock();
    // The settings hold a list of name and value pairs: {"name":"CompanyID","value":"12"} gives
    // 12.
    auto statement = db.prepare(
        "SELECT json_extract(c.value, '$.value') FROM tenants, json_each(tenants.settings, '$.config') AS c "
        "WHERE tenants.id = ?1 AND json_extract(c.value, '$.name') = 'CompanyID' LIMIT 1");
    statement.bind(1, tenantId);
    if (!statement.step())
        return 0;
    return RecordRoutes::parseId(statement.text(0));
}

} // namespace localserver
