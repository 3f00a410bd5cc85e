#pragma once

#include "reports/ReportInput.h"

namespace localserver::reports {

// "reports/driver": the listed drivers' legs of the period ("byDelivery",
// "dateFrom", "dateTo", "byOrder", "companyId", "driverGroupsIds") as
// "fullReport", their sums per driver as "shortReport" and over all as
// "totalReport" (gross pay, distance, gross per mile).
ReportWork drivers(const ReportScope &scope, const ReportInput &input);

} // namespace localserver::reports
