#pragma once

#include "reports/ReportInput.h"

#include <string>

namespace localserver::reports {

// "reports/truck": per movement ("fullReport") and per truck
// ("shortReport") of the listed trucks, or of the trucks on the listed
// coordinators' orders ("byTruck" false), in the period ("dateFrom",
// "dateTo", "byDelivery"), of one invoicing company ("companyId"): revenue,
// accessorials, paychecks, miles, tolls, express codes and fuel (all, the
// drivers' part, net), driver, owner and truck charges, maintenance, cost and
// profit; "totalReport" over all with "numOfTrucks".
ReportWork trucks(const ReportScope &scope, const ReportInput &input);

// "trucks/short-list": the trucks of an invoicing company by unit number
// [{id, name}], with a period those with movements in it.
nlohmann::json truckList(
    Database &db, const std::string &tenantId, const std::string &zone, const ReportInput &input);

} // namespace localserver::reports
