/*
 * Lists the trucks, coordinators and drivers that a report can be narrowed to, as id and name
 * rows. Requests of the miles reports become a Query, from which trucks(), coordinators() or
 * drivers() builds one statement that rows() binds and reads; the others go to the builders of the
 * reports namespace. The statements share one numbering: ?1 tenant, ?2 and ?3 the period's ends,
 * ?4 company, ?5 zone. A number changed in one place must be changed in the builders,
 * periodFilter() and rows() together.
 */
#include "reports/ReportShortLists.h"

#include "api/Api.h"
#include "database/CompanyDays.h"
#include "database/Database.h"
#include "http/HttpError.h"
#include "http/Responses.h"
#include "records/CompanyContext.h"
#include "reports/DispatchReport.h"
#include "reports/DriverChargesReport.h"
#include "reports/ReportInput.h"
#include "reports/TrucksReport.h"
#include "shapes/QueryReading.h"

#include <httplib.h>

namespace localserver {
namespace {

constexpr int dispatcherType = 1;

struct Query
{
    std::string report;
    // Either end may be missing: the period is then open on that side, and with neither there is
    // no period.
    std::optional<std::string> from, to;
    bool byDelivery = true;
    std::int64_t companyId = 0;
    std::string zone; // the company's: the period is a span of its days
};

ReportInput reportShortListsInputOf(const httplib::Request &req)
{
    ReportInput input;
    for (const auto &[name, value] : QueryReading::of(req).items())
        input.items.emplace(name, value);
    return input;
}

// The fleet-miles reports list their own candidates ("report" names one of
// them); the dispatch and trucks reports ask without "report".
bool milesReport(const httplib::Request &req)
{
    return QueryReading::of(req).has("report");
}

// Names outside these three end here with 400, so "charges" and "drivers" must be turned aside
// beforehand, as drivers() does.
Query queryOf(const httplib::Request &req, const std::string &zone)
{
    const ReportInput input = reportShortListsInputOf(req);
    Query q;
    q.report = input.text("report");
    if (q.report != "ifta" && q.report != "mileage" && q.report != "tolls")
        throw HttpError::badRequest("Unknown report \"" + q.report + "\".");
    q.from = input.date("dateFrom");
    q.to = input.date("dateTo");
    q.byDelivery = input.flag("byDelivery", true);
    q.companyId = input.id("companyId");
    q.zone = zone;
    return q;
}

// The period's ends ?2 and ?3 as the company's days (its zone ?5).
std::string periodFilter(const std::string &column, const Query &q)
{
    // Each end brings its own AND for a WHERE clause already begun. The column goes into the SQL
    // as it is, so callers pass fixed names, not request text.
    std::string sql;
    if (q.from)
        sql += companyDayFrom(column, 2, 5);
    if (q.to)
        sql += companyDayTo(column, 3, 5);
    return sql;
}

nlohmann::json rows(Database &db, const std::string &sql, const std::string &tenantId, const Query &q)
{
    // Declared before the statement, so the statement is destroyed first and the lock covers its
    // whole reading.
    auto guard = db.lock();
    Statement s = db.prepare(sql);
    s.bind(1, tenantId);
    if (q.from)
        s.bind(2, *q.from);
    if (q.to)
        s.bind(3, *q.to);
    if (q.companyId)
        s.bind(4, q.companyId);
    // The zone is handed in with or without a period, so the SQL itself is asked: without an end,
    // periodFilter() adds no ?5 to bind.
    if (sql.find("?5") != std::string::npos)
        s.bind(5, q.zone);
    nlohmann::json out = nlohmann::json::array();
    while (s.step())
        out.push_back({ { "id", s.integer(0) }, { "name", s.text(1) } });
    return out;
}

nlohmann::json trucks(Database &db, const std::string &tenantId, const Query &q)
{
    std::string sql = "SELECT tr.id, tr.\"unitNumber\" FROM rec_trucks tr WHERE tr.tenant_id = ?1";
    if (q.companyId)
        sql += " AND tr.\"companyId\" = ?4";
    // Without a period the active trucks are listed, and a null active counts as active. With one,
    // what happened in it decides instead, so a truck since retired still appears. A toll without
    // a truck counts for the truck whose driverId it names: one with driver 5 and no truck lists
    // the truck that has driver 5.
    if (!q.from && !q.to)
        sql += " AND COALESCE(tr.active, 1) <> 0";
    else if (q.report == "tolls")
        sql += " AND EXISTS (SELECT 1 FROM rec_tolls t WHERE t.tenant_id = tr.tenant_id AND (t.\"truckId\" = "
               "tr.id "
               " OR (t.\"truckId\" IS NULL AND t.\"driverId\" = tr.\"driverId\"))"
            + periodFilter("t.\"transactionDate\"", q) + ")";
    else
        sql += " AND EXISTS (SELECT 1 FROM rec_movements m JOIN rec_orders o ON o.id = m.\"ownerId\" "
               " AND o.tenant_id = m.tenant_id WHERE m.tenant_id = tr.tenant_id AND m.\"ownerKind\" = "
               "'orders' "
               " AND m.\"truckId\" = tr.id"
            + periodFilter(q.byDelivery ? "m.\"dateTo\"" : "m.\"dateFrom\"", q) + ")";
    return rows(db, sql + " ORDER BY tr.\"unitNumber\", tr.id", tenantId, q);
}

nlohmann::json coordinators(Database &db, const std::string &tenantId, const Query &q)
{
    // The company's dispatchers by their staff user records, which trucks
    // and drivers name as their coordinators.
    std::string sql = "SELECT u.id, u.name FROM rec_users u "
                      "JOIN memberships ms ON ms.user_id = u.\"accountId\" AND ms.tenant_id = u.tenant_id "
                      "JOIN users a ON a.id = u.\"accountId\" "
                      "WHERE u.tenant_id = ?1 AND COALESCE(u.\"systemUser\", 0) <> 0 AND ms.user_type = "
        + std::to_string(dispatcherType) + " AND a.active <> 0";
    // The truck's dispatcher goes before the driver's: with 7 on the truck and 9 on the driver,
    // the toll belongs to 7. The left joins keep a toll that has just one of the two.
    if (q.from || q.to)
        sql += " AND EXISTS (SELECT 1 FROM rec_tolls t "
               " LEFT JOIN rec_drivers d ON d.id = t.\"driverId\" AND d.tenant_id = t.tenant_id "
               " LEFT JOIN rec_trucks tr ON tr.id = t.\"truckId\" AND tr.tenant_id = t.tenant_id "
               " WHERE t.tenant_id = ?1 AND COALESCE(tr.\"dispatcherId\", d.\"dispatcherId\") = u.id"
            + periodFilter("t.\"transactionDate\"", q) + ")";
    return rows(db, sql + " ORDER BY 2, u.id", tenantId, q);
}

} // namespace

nlohmann::json ReportShortLists::drivers(
    Database &db, const std::string &tenantId, const std::string &zone, const httplib::Request &req)
{
    // The drivers and charges reports name theirs.
    if (const std::string report = QueryReading::of(req).value("report");
        report == "charges" || report == "drivers")
        return reports::reportDrivers(db, tenantId, zone, reportShortListsInputOf(req));
    const Query q = queryOf(req, zone);
    // The trim matters when one part of the name is null: without a first name the join would give
    // " Lee", which would also sort out of place.
    std::string sql
        = "SELECT d.id, trim(COALESCE(d.\"firstName\", '') || ' ' || COALESCE(d.\"lastName\", '')) "
          "FROM rec_drivers d WHERE d.tenant_id = ?1";
    if (q.companyId)
        sql += " AND d.\"companyId\" = ?4";
    // As for trucks, a period replaces the active test, but a toll counts here by its own driverId
    // alone. EXISTS keeps a driver to one row however many loads or tolls match.
    if (!q.from && !q.to)
        sql += " AND COALESCE(d.active, 1) <> 0";
    else if (q.report == "tolls")
        sql += " AND EXISTS (SELECT 1 FROM rec_tolls t WHERE t.tenant_id = d.tenant_id AND t.\"driverId\" = "
               "d.id"
            + periodFilter("t.\"transactionDate\"", q) + ")";
    else
        sql += " AND EXISTS (SELECT 1 FROM rec_movements m JOIN rec_orders o ON o.id = m.\"ownerId\" "
               " AND o.tenant_id = m.tenant_id WHERE m.tenant_id = d.tenant_id AND m.\"ownerKind\" = "
               "'orders' "
               " AND m.\"driverId\" = d.id"
            + periodFilter(q.byDelivery ? "m.\"dateTo\"" : "m.\"dateFrom\"", q) + ")";
    return rows(db, sql + " ORDER BY 2, d.id", tenantId, q);
}

void ReportShortLists::registerOn(Api &api)
{
    // The mere presence of "report" picks the branch, so a mistyped name reaches queryOf() and its
    // 400 and is not answered with another report's list.
    api.get("trucks/short-list",
        [this](const Session &session, const httplib::Request &req, httplib::Response &res) {
            const std::string zone = m_companies.timeZone(session.tenantId);
            sendJson(res, 200,
                milesReport(req)
                    ? trucks(m_db, session.tenantId, queryOf(req, zone))
                    : reports::truckList(m_db, session.tenantId, zone, reportShortListsInputOf(req)));
        });
    api.get("users/coordinators/short-list",
        [this](const Session &session, const httplib::Request &req, httplib::Response &res) {
            const std::string zone = m_companies.timeZone(session.tenantId);
            sendJson(res, 200,
                milesReport(req)
                    ? coordinators(m_db, session.tenantId, queryOf(req, zone))
                    : reports::coordinators(m_db, session.tenantId, zone, reportShortListsInputOf(req)));
        });
}

} // namespace localserver
