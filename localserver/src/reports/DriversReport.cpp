/*
 * Reads the chosen drivers' order legs with one SQL query, then folds them into lines, sums per
 * driver and a grand total. The input is unpacked at once, while the query runs later inside the
 * returned job, on the database that job is given. Pay, miles and revenue travel as plain sums
 * through each stage, and a rate is divided out only when a row is finished. The database is
 * locked just for the reading.
 */
#include "reports/DriversReport.h"

#include "database/CompanyDays.h"
#include "http/HttpError.h"
#include "jobs/JobQueue.h"
#include "reports/DispatchReport.h"
#include "reports/RateShare.h"

#include <cstdio>
#include <map>
#include <vector>

namespace localserver::reports {
namespace {

// NULL becomes JSON null instead of empty text, so a leg without a truck or co-driver shows as
// having none.
nlohmann::json driversReportTextOrNull(const Statement &s, int column)
{
    return s.isNull(column) ? nlohmann::json() : nlohmann::json(s.text(column));
}

// Any other text gives 0, as does the empty string passed in for a NULL type.
int orderTypeNumber(const std::string &type)
{
    return type == "General" ? 1 : type == "Suborder" ? 2 : 0;
}

// Zero miles would divide by zero, so they give a rate of 0; 1500 over 600 miles gives 2.5.
double perMile(double amount, double miles)
{
    return miles > 0 ? amount / miles : 0.0;
}

} // namespace

// The legs the listed drivers drove in the period (by their end or their
// start, "byDelivery"), one row per leg or per order and driver ("byOrder"),
// with the driver's gross pay, the miles and the average rate per mile (the
// orders' revenue per mile, shared among an order's legs by their loaded miles, as
// the trucks and dispatch reports have it); the sums per driver and over all.
ReportWork drivers(const ReportScope &scope, const ReportInput &input)
{
    const bool byDelivery = input.flag("byDelivery", true);
    const bool byOrder = input.flag("byOrder", true);
    const auto from = input.date("dateFrom");
    const auto to = input.date("dateTo");
    const std::int64_t company = input.id("companyId");
    const std::vector<std::string> groups = recordIds(input, "driverGroupsIds");
    // An empty list here matches no driver, since the query looks the driver up in it, while empty
    // groups or a zero company switch their filter off.
    const std::vector<std::string> ids = recordIds(input, "ids");
    const std::string tenant = scope.tenantId;
    const std::string zone = scope.timeZone;
    // Everything is captured by value because the work runs after this call has returned, when
    // references to scope and input may no longer hold.
    return [=](Database &db, JobContext &job) -> std::optional<ReportOutcome> {
        const char *day = byDelivery ? "m.\"dateTo\"" : "m.\"dateFrom\"";
        std::string sql
            = "SELECT m.\"driverId\", "
              "NULLIF(trim(COALESCE(d.\"firstName\", '') || ' ' || COALESCE(d.\"lastName\", '')), ''), "
              "NULLIF(trim(COALESCE(c.\"firstName\", '') || ' ' || COALESCE(c.\"lastName\", '')), ''), "
              "tr.\"unitNumber\", "
              "(SELECT group_concat(name, ', ') FROM (SELECT g.name AS name FROM "
              " json_each(COALESCE(d.\"groupIds\", '[]')) j JOIN rec_driver_groups g "
              " ON g.id = j.value AND g.tenant_id = d.tenant_id ORDER BY g.name)), "
              "o.id, m.id, o.type, m.origin, m.destination, m.\"dateFrom\", m.\"dateTo\", "
              "COALESCE(m.\"payUnit\", 0), COALESCE(m.distance, m.miles, 0), "
              // The order's revenue (rate and the customer's charges) and all its legs' miles.
              "COALESCE(o.rate, 0) + (SELECT COALESCE(SUM(COALESCE(ch.rate, 0) * COALESCE(ch.quantity, 1)), "
              "0) "
              " FROM rec_charges ch WHERE ch.tenant_id = o.tenant_id AND ch.\"ownerKind\" = 'orders' "
              " AND ch.\"ownerId\" = o.id AND COALESCE(ch.\"customerCharge\", 0) <> 0), "
              "(SELECT SUM(COALESCE(x.distance, x.miles, 0)) FROM rec_movements x WHERE x.tenant_id = "
              "o.tenant_id "
              " AND x.\"ownerKind\" = 'orders' AND x.\"ownerId\" = o.id), "
              // Whether the leg is loaded, and the order's loaded miles.
              "COALESCE(m.status, 'Loaded') <> 'Empty', "
              "(SELECT SUM("
            + loadedMilesSql("x")
            + ") FROM rec_movements x WHERE x.tenant_id = o.tenant_id "
              " AND x.\"ownerKind\" = 'orders' AND x.\"ownerId\" = o.id) "
              "FROM rec_movements m "
              "JOIN rec_orders o ON o.id = m.\"ownerId\" AND o.tenant_id = m.tenant_id "
              "JOIN rec_drivers d ON d.id = m.\"driverId\" AND d.tenant_id = m.tenant_id "
              "LEFT JOIN rec_drivers c ON c.id = m.\"coDriverId\" AND c.tenant_id = m.tenant_id "
              "LEFT JOIN rec_trucks tr ON tr.id = m.\"truckId\" AND tr.tenant_id = m.tenant_id "
              "WHERE m.tenant_id = ?1 AND m.\"ownerKind\" = 'orders' "
              "AND CAST(m.\"driverId\" AS TEXT) IN (SELECT value FROM json_each(?2))";
        // Each optional filter owns fixed placeholder numbers: 3 and 4 the days, 5 the company, 6
        // the groups, 7 the zone. A number is in the SQL only if its filter is, so the binds below
        // must repeat these same conditions.
        if (from)
            sql += companyDayFrom(day, 3, 7);
        if (to)
            sql += companyDayTo(day, 4, 7);
        if (company)
            sql += " AND o.\"invoicingCompanyId\" = ?5";
        // EXISTS keeps a leg to one row even when its driver is in two of the chosen groups; a
        // join would return it twice and double its pay.
        if (!groups.empty())
            sql += " AND EXISTS (SELECT 1 FROM json_each(COALESCE(d.\"groupIds\", '[]')) j "
                   "WHERE CAST(j.value AS TEXT) IN (SELECT value FROM json_each(?6)))";
        // Column 2 is the driver's name. The order by start within a driver matters to the folding
        // below, which takes the origin from the first leg and the destination from the last.
        sql += " ORDER BY 2, m.\"dateFrom\", m.id";
        // The ids go in as JSON arrays, so one placeholder holds a list of any length. They stay
        // strings there, which is why the SQL casts the stored ids to text.
        nlohmann::json chosen = nlohmann::json::array(), chosenGroups = nlohmann::json::array();
        for (const std::string &id : ids)
            chosen.push_back(id);
        for (const std::string &id : groups)
            chosenGroups.push_back(id);

        struct Line
        {
            nlohmann::json row;
            // Kept apart from the row because rates can't be added up; the row gets its figures
            // once the sums are complete.
            double pay = 0, miles = 0, revenue = 0;
        };
        std::vector<Line> lines;
        // Position in lines by driver and order. The driver is part of the key because several
        // drivers can have legs in one order, and a position stays valid when the vector grows,
        // unlike a pointer.
        std::map<std::pair<std::int64_t, std::int64_t>, std::size_t> byDriverOrder;
        {
            auto guard = db.lock();
            Statement s = db.prepare(sql);
            s.bind(1, tenant);
            s.bind(2, chosen.dump());
            if (from)
                s.bind(3, *from);
            if (to)
                s.bind(4, *to);
            if (from || to)
                s.bind(7, zone);
            if (company)
                s.bind(5, company);
            if (!groups.empty())
                s.bind(6, chosenGroups.dump());
            while (s.step()) {
                // Columns are read by position, 0 to 17, so a change to the SELECT list must be
                // carried through here.
                const std::int64_t driver = s.integer(0), order = s.integer(5);
                const double pay = s.real(12), miles = s.real(13);
                // Covers all the order's legs, including other drivers' and those outside the
                // period, so a leg gets only its own part of the revenue.
                const double orderMiles = s.isNull(15) ? 0 : s.real(15);
                // The leg's part of the order's revenue, shared as its gross pay is.
                const double revenue = s.real(14)
                    * rateShare(
                        s.integer(16) != 0 ? miles : 0, s.isNull(17) ? 0 : s.real(17), miles, orderMiles);
                if (byOrder) {
                    // The position is stored before the push_back at the end of the loop, so a new
                    // key points at the line about to be added.
                    const auto [at, added] = byDriverOrder.try_emplace({ driver, order }, lines.size());
                    if (!added) {
                        Line &line = lines[at->second];
                        line.pay += pay;
                        line.miles += miles;
                        line.revenue += revenue;
                        // Legs from A to B and B to C with 300 and 200 miles become one line from
                        // A to C with 500. The start, truck and co-driver stay those of the first
                        // leg.
                        line.row["dateTo"] = driversReportTextOrNull(s, 11);
                        line.row["locationToName"] = driversReportTextOrNull(s, 9);
                        continue;
                    }
                }
                Line line;
                line.pay = pay;
                line.miles = miles;
                line.revenue = revenue;
                // The driver id is only carried along for the sums below and is taken out again
                // there. A line by order may stand for several legs, so it names no movement.
                line.row = { { "driverId", driver }, { "driverName", driversReportTextOrNull(s, 1) },
                    { "coDriverName", driversReportTextOrNull(s, 2) },
                    { "truckUnitNumber", driversReportTextOrNull(s, 3) },
                    { "driverGroups", driversReportTextOrNull(s, 4) }, { "orderId", order },
                    { "movementId", byOrder ? nlohmann::json() : nlohmann::json(s.integer(6)) },
                    { "type", orderTypeNumber(s.isNull(7) ? std::string() : s.text(7)) },
                    { "locationFromName", driversReportTextOrNull(s, 8) },
                    { "locationToName", driversReportTextOrNull(s, 9) },
                    { "dateFrom", driversReportTextOrNull(s, 10) },
                    { "dateTo", driversReportTextOrNull(s, 11) } };
                lines.push_back(std::move(line));
            }
        }
        job.progress(70);
        // A stopped job ends here without a result, before the sums are built.
        if (!job.proceed())
            return std::nullopt;
        nlohmann::json full = nlohmann::json::array();
        std::map<std::int64_t, Line> perDriver;
        // The map sorts by driver id; this list keeps the drivers in the order first met, which is
        // by name.
        std::vector<std::int64_t> order;
        double pay = 0, miles = 0, revenue = 0;
        for (Line &line : lines) {
            const std::int64_t driver = line.row["driverId"].get<std::int64_t>();
            auto [entry, added] = perDriver.try_emplace(driver);
            // The names, truck and groups of the short row come from the driver's first line;
            // later lines add only to the sums.
            if (added) {
                entry->second.row = { { "driverName", line.row["driverName"] },
                    { "coDriverName", line.row["coDriverName"] },
                    { "truckUnitNumber", line.row["truckUnitNumber"] },
                    { "driverGroups", line.row["driverGroups"] } };
                order.push_back(driver);
            }
            entry->second.pay += line.pay;
            entry->second.miles += line.miles;
            entry->second.revenue += line.revenue;
            pay += line.pay;
            miles += line.miles;
            revenue += line.revenue;
            // Must come after the id was read above and before the row is moved into the full
            // report.
            line.row.erase("driverId");
            line.row["payUnit"] = line.pay;
            line.row["distance"] = line.miles;
            line.row["arpm"] = perMile(line.revenue, line.miles);
            full.push_back(std::move(line.row));
        }
        nlohmann::json shortRows = nlohmann::json::array();
        for (const std::int64_t driver : order) {
            Line &sums = perDriver[driver];
            sums.row["payUnit"] = sums.pay;
            sums.row["distance"] = sums.miles;
            // Divides the summed revenue by the summed miles, so long legs weigh more: 600 over
            // 200 miles and 400 over 300 give 1000 / 500 = 2.0, not the 2.17 that averaging both
            // rates would.
            sums.row["arpm"] = perMile(sums.revenue, sums.miles);
            shortRows.push_back(std::move(sums.row));
        }
        ReportOutcome outcome;
        outcome.title = "Drivers Report";
        // A side of the period left open is shown as "...".
        outcome.period = from.value_or("...") + " - " + to.value_or("...");
        // Has to be taken before full is moved into the rows below.
        outcome.rowCount = full.size();
        char gross[32];
        std::snprintf(gross, sizeof gross, "%.2f", pay);
        // These are display texts: the miles lose their fraction, 1234.9 showing as 1234, while
        // totalReport keeps the exact numbers.
        outcome.totals = { { "Gross", gross }, { "Miles", std::to_string(std::int64_t(miles)) } };
        outcome.rows = { { "fullReport", std::move(full) }, { "shortReport", std::move(shortRows) },
            { "totalReport",
                { { "grossPay", pay }, { "distance", miles }, { "arpm", perMile(revenue, miles) } } } };
        return outcome;
    };
}

} // namespace localserver::reports
