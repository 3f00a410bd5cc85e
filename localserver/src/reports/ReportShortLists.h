#pragma once

#include <nlohmann/json.hpp>

#include <string>

namespace httplib {
struct Request;
}

namespace localserver {

class Api;
class CompanyContext;
class Database;

// The candidates that fill a report's item list ({"id", "name"} rows, by
// name), under "/api/app/":
//   GET trucks/short-list, drivers/short-list, users/coordinators/short-list
//   with "report" ("ifta", "mileage", "tolls"), optionally "dateFrom" and
//   "dateTo" (then only those with movements, or tolls for "tolls", in the
//   period; "byDelivery" chooses the loads' date), "companyId" (trucks of
//   that company) and "provider" (read, not used here). Without a period:
//   every active truck, driver or coordinator. An unknown report is 400.
//   Without "report" the trucks and coordinators are those of the trucks and
//   dispatch reports; drivers with "report" "charges" or "drivers" those of
//   the drivers and charges reports.
class ReportShortLists
{
public:
    ReportShortLists(Database &db, CompanyContext &companies)
        : m_db(db)
        , m_companies(companies)
    { }

    void registerOn(Api &api);

    // The drivers' list; the drivers' route hands requests with "report" here.
    static nlohmann::json drivers(
        Database &db, const std::string &tenantId, const std::string &zone, const httplib::Request &req);

private:
    Database &m_db;
    CompanyContext &m_companies;
};

} // namespace localserver
