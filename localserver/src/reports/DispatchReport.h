#pragma once

#include "reports/ReportInput.h"

#include <string>
#include <vector>

namespace localserver::reports {

// The ids of a report's list (the "ids" items and those of a POST body);
// anything but digits is a 400.
std::vector<std::string> recordIds(const ReportInput &input, const std::string &name);

// "reports/dispatch": the orders of the listed coordinators in the period
// ("byDelivery", "dateFrom", "dateTo", "byOrder") with their totals per
// truck, per coordinator and over all.
ReportWork dispatch(const ReportScope &scope, const ReportInput &input);

// "users/coordinators/short-list": the company's dispatchers (their staff
// records, as the pick dialog lists them) by name, with a
// period only those whose orders fall in it.
nlohmann::json coordinators(
    Database &db, const std::string &tenantId, const std::string &zone, const ReportInput &input);

} // namespace localserver::reports
