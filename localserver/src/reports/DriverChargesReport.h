#pragma once

#include "reports/ReportInput.h"

#include <string>

namespace localserver::reports {

// "reports/driver/charge": the listed drivers' charges of the period
// ("dateFrom", "dateTo", "chargesCode", "types", "subtypes",
// "driverGroupsIds") as "fullReport", their sums per driver as
// "shortReport" and the sums of the three types as "totals".
ReportWork driverCharges(const ReportScope &scope, const ReportInput &input);

// "drivers/short-list" with "report": the drivers a report of the period
// can list, by name [{id, name, payTo}]: "charges" those with such charges
// ("chargesCode", "chargesTypes", "chargesSubtypes"), "drivers" those with
// legs ("byDelivery", "companyId", "payMethod", "taxForm"); "type" keeps
// one driver type.
nlohmann::json reportDrivers(
    Database &db, const std::string &tenantId, const std::string &zone, const ReportInput &input);

} // namespace localserver::reports
