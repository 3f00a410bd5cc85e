#include "settlements/StatementPreferences.h"

#include "database/Database.h"

namespace localserver {

bool accountingSwitch(Database &db, const std::string &tenantId, const char *name, std::int64_t companyId)
{
    auto guard = db.lock();
    auto statement = db.prepare("SELECT json_extract(c.value, '$.value') FROM tenants, "
                                "json_each(tenants.settings, '$.config') AS c "
                                "WHERE tenants.id = ?1 AND json_extract(c.value, '$.name') = ?2 "
                                "AND (COALESCE(json_extract(c.value, '$.companyId'), 0) = ?3 "
                                "OR COALESCE(json_extract(c.value, '$.companyId'), 0) = 0) "
                                "ORDER BY COALESCE(json_extract(c.value, '$.companyId'), 0) = 0 LIMIT 1");
    statement.bind(1, tenantId);
    statement.bind(2, std::string(name));
    statement.bind(3, companyId);
    if (!statement.step() || statement.isNull(0))
        return false;
    const std::string value = statement.text(0);
    return value == "1" || value == "true";
}

StatementPreferences StatementPreferences::of(
    Database &db, const std::string &tenantId, std::int64_t companyId)
{
    const auto on = [&](const char *name) { return accountingSwitch(db, tenantId, name, companyId); };
    StatementPreferences p;
    p.hideEmptyMove = on("SettlementsHideEmptyMove");
    p.hidePayMethod = on("SettlementsHideRate");
    p.showExpressCodeComments = on("SettlementsExpressCodeComments");
    p.hideTractor = on("SettlementsHideTractor");
    p.hideLoadNumber = on("SettlementsHideLoadNumber");
    p.hideYearToDateGross = on("SettlementsHideYearToDateGross");
    p.hideYearToDateNet = on("SettlementsHideYearToDateNet");
    p.hideCutoffDate = on("SettlementsHideCutoffDate");
    p.hideGrossPayAll = on("SettlementsHideGrossPayAll");
    p.hideGrossPayCompany = on("SettlementsHideGrossPay");
    p.hideDistance = on("SettlementsHideDistance");
    p.showOrderId = on("SettlementsShowOrderId");
    p.showArpm = on("SettlementsShowArpm");
    p.showLoadedTrailer = on("SettlementsShowLoadedTrailer");
    p.showEmptyTrailer = on("SettlementsShowEmptyTrailer");
    p.locationsWithoutAddress = on("SettlementsLocWithoutAddr");
    p.showDriverName = on("SettlementsShowDriverName");
    p.showFuelDiscount = on("SettlementsShowFuelDiscount");
    return p;
}

} // namespace localserver
