/*
 * Reads the stored accounting switches of one company and gathers them into the set of bools a
 * printed statement is shaped by, with one shared rule for which stored text counts as on.
 */
#include "settlements/StatementPreferences.h"

#include "database/Database.h"
#include "preferences/CompanySetting.h"

namespace localserver {

bool accountingSwitch(Database &db, const std::string &tenantId, const char *name, std::int64_t companyId)
{
    const std::optional<std::string> value = companySetting(db, tenantId, name, companyId);
    // A switch is on for exactly "1" or "true"; "True", "yes", "0" and an empty text read as off,
    // like a missing value.
    return value && (*value == "1" || *value == "true");
}

StatementPreferences StatementPreferences::of(
    Database &db, const std::string &tenantId, std::int64_t companyId)
{
    const auto on = [&](const char *name) { return accountingSwitch(db, tenantId, name, companyId); };
    StatementPreferences p;
    p.hideEmptyMove = on("SettlementsHideEmptyMove");
    // Stored names and fields differ in places: the pay method switch is kept as
    // "SettlementsHideRate". Changing the text to match the field would look up another setting
    // and ignore the saved one.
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
