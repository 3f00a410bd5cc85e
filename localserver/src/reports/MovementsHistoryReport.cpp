/*
 * Lists order legs as JSON rows with a count and a total distance. The request is read once, up
 * front, into plain values; the returned work then builds one SQL text from the filters that are
 * set, binds their values by fixed number and turns each result row into JSON. The filters, the
 * binds and the column numbers must stay in step.
 */
#include "jobs/JobQueue.h"
#include "reports/MovementPeriods.h"
#include "reports/ReportInput.h"
#include "util/TimeZone.h"

#include <cmath>

namespace localserver::reports {
namespace {

// The legs of orders not yet under way: shown only with "showPreassigned".
constexpr const char *plannedStatuses = "'Booked', 'Available', 'Assigned', 'Planned', 'Preassigned'";

// Keeps a missing value as JSON null, apart from a stored empty text.
nlohmann::json movementsHistoryReportTextOrNull(const Statement &s, int column)
{
    return s.isNull(column) ? nlohmann::json() : nlohmann::json(s.text(column));
}

nlohmann::json movementsHistoryReportKeyOrNull(const Statement &s, int column)
{
    return s.isNull(column) ? nlohmann::json() : nlohmann::json(s.integer(column));
}

} // namespace

// The order movements of a period (a leg counts when its start-to-end span
// overlaps it), one row per movement with its order, equipment, people, the
// type of the stop it ends at and the settlement that paid it.
ReportWork movementsHistory(const ReportScope &scope, const ReportInput &input)
{
    const auto from = input.moment("dateFrom", scope.timeZone);
    const auto to = input.moment("dateTo", scope.timeZone);
    const bool drop = input.flag("drop", false);
    const bool preassigned = input.flag("showPreassigned", true);
    const bool powerOnly = input.flag("powerOnly", false);
    const std::int64_t truck = input.id("truckId"), driver = input.id("driverId"),
                       trailer = input.id("trailerId"), location = input.id("locationId"),
                       order = input.id("orderId"), coordinator = input.id("coordinatorId");
    std::string period;
    // The heading shows the days as the request wrote them, the first ten characters, with "..."
    // for an open end.
    if (from || to)
        period = (from ? input.text("dateFrom").substr(0, 10) : std::string("...")) + " - "
            + (to ? input.text("dateTo").substr(0, 10) : std::string("..."));
    const std::string tenant = scope.tenantId;

    // Everything is captured by value, so the work holds no reference to the scope or the input,
    // which may be gone when it runs.
    return [=](Database &db, JobContext &job) -> std::optional<ReportOutcome> {
        // The columns are read by position below, from 0 for the id to 15 for the settlement, so a
        // change to this list must move those numbers too. The order is an inner join and a leg
        // without one drops out; the left joins keep a leg that lacks a truck, trailer, driver or
        // end stop.
        std::string sql
            = "SELECT m.id, m.\"ownerId\", o.\"loadNumber\", tr.\"unitNumber\", tl.\"unitNumber\", "
              "NULLIF(trim(COALESCE(d.\"firstName\", '') || ' ' || COALESCE(d.\"lastName\", '')), ''), "
              "(SELECT u.\"name\" FROM rec_users u WHERE u.tenant_id = m.tenant_id "
              " AND u.id = COALESCE(m.\"coordinatorId\", o.\"planningUserId\")), "
              "m.status, COALESCE(m.distance, m.miles, 0), "
              "(COALESCE(m.\"splitDrop\", 0) <> 0 OR s.type = 'SplitDrop'), m.\"dateFrom\", m.origin, "
              "m.\"dateTo\", m.destination, s.type, "
              "COALESCE(m.\"driverSettlementId\", m.\"carrierSettlementId\", m.\"coDriverSettlementId\") "
              "FROM rec_movements m "
              "JOIN rec_orders o ON o.id = m.\"ownerId\" AND o.tenant_id = m.tenant_id "
              "LEFT JOIN rec_trucks tr ON tr.id = m.\"truckId\" AND tr.tenant_id = m.tenant_id "
              "LEFT JOIN rec_trailers tl ON tl.id = m.\"trailerId\" AND tl.tenant_id = m.tenant_id "
              "LEFT JOIN rec_drivers d ON d.id = m.\"driverId\" AND d.tenant_id = m.tenant_id "
              "LEFT JOIN rec_stops s ON s.id = m.\"orderStopEndId\" AND s.tenant_id = m.tenant_id "
              "WHERE m.tenant_id = ?1 AND m.\"ownerKind\" = 'orders'";
        // Every value below is bound; only fixed texts are joined into the SQL.
        // The spans' R-tree finds the period's legs; the dates' own test
        // below keeps exactly those that overlap it.
        if (from || to) {
            // "WHERE 1" lets either end be added with AND, whichever is set. The placeholders ?2
            // and ?3 are used again in the exact test, so one bind serves both.
            sql += std::string(" AND m.id IN (SELECT id FROM ") + MovementPeriods::spanTable + " WHERE 1";
            if (from)
                sql += " AND hi >= ?2";
            if (to)
                sql += " AND lo <= ?3";
            sql += ")";
        }
        // A leg counts when it ends at or after the period's start, even if it began earlier: with
        // a start of 1 April, a leg from 30 March to 2 April stays. A leg with one date is tested
        // by that date at both ends.
        if (from)
            sql += " AND julianday(COALESCE(m.\"dateTo\", m.\"dateFrom\")) >= ?2";
        if (to)
            sql += " AND julianday(COALESCE(m.\"dateFrom\", m.\"dateTo\")) <= ?3";
        // Without an end stop s.type is null, so such a leg passes only by its own splitDrop.
        if (drop)
            sql += " AND (COALESCE(m.\"splitDrop\", 0) <> 0 OR s.type = 'SplitDrop')";
        // The order's status decides here, not the leg's. NOT IN gives null for an order without a
        // status, so that order's legs are left out as well.
        if (!preassigned)
            sql += std::string(" AND o.status NOT IN (") + plannedStatuses + ")";
        if (powerOnly)
            sql += " AND m.\"trailerId\" IS NULL";
        // An id of 0 means no filter, here and for the ids that follow. Each filter keeps its own
        // placeholder number, so leaving one out does not renumber the others.
        if (truck)
            sql += " AND m.\"truckId\" = ?4";
        if (driver)
            sql += " AND (m.\"driverId\" = ?5 OR m.\"coDriverId\" = ?5)";
        if (trailer)
            sql += " AND m.\"trailerId\" = ?6";
        if (location)
            sql += " AND (m.\"locationId\" = ?7 OR m.\"locationEndId\" = ?7)";
        if (order)
            sql += " AND m.\"ownerId\" = ?8";
        // Uses the same fallback to the order's planning user as the name column, so the filter
        // matches the person shown.
        if (coordinator)
            sql += " AND COALESCE(m.\"coordinatorId\", o.\"planningUserId\") = ?9";
        // The id settles ties, so legs of one truck with the same start keep a fixed order.
        sql += " ORDER BY tr.\"unitNumber\", m.\"dateFrom\", m.id";

        ReportOutcome outcome;
        outcome.title = "Movements History";
        outcome.period = period;
        double miles = 0;
        {
            // The inner block ends the statement and then the lock before the job reports
            // progress.
            auto guard = db.lock();
            Statement s = db.prepare(sql);
            s.bind(1, tenant);
            if (from)
                s.bind(2, julian(*from));
            if (to)
                s.bind(3, julian(*to));
            const std::pair<int, std::int64_t> ids[] = { { 4, truck }, { 5, driver }, { 6, trailer },
                { 7, location }, { 8, order }, { 9, coordinator } };
            // Only ids whose filter was added are bound, as SQLite refuses an index above the
            // statement's highest placeholder.
            for (const auto &[index, value] : ids)
                if (value)
                    s.bind(index, value);
            while (s.step()) {
                const double distance = s.real(8);
                miles += distance;
                outcome.rows.push_back({ { "id", s.integer(0) },
                    { "orderId", movementsHistoryReportKeyOrNull(s, 1) },
                    { "loadNumber", movementsHistoryReportTextOrNull(s, 2) },
                    { "truckNumber", movementsHistoryReportTextOrNull(s, 3) },
                    { "trailerNumber", movementsHistoryReportTextOrNull(s, 4) },
                    { "driverName", movementsHistoryReportTextOrNull(s, 5) },
                    { "coordinatorName", movementsHistoryReportTextOrNull(s, 6) },
                    { "loaded", s.text(7) == "Empty" ? "Empty" : "Loaded" }, { "distance", distance },
                    { "drop", s.integer(9) != 0 }, { "startDate", movementsHistoryReportTextOrNull(s, 10) },
                    { "originAddress", movementsHistoryReportTextOrNull(s, 11) },
                    { "endDate", movementsHistoryReportTextOrNull(s, 12) },
                    { "destinationAddress", movementsHistoryReportTextOrNull(s, 13) },
                    { "type", movementsHistoryReportTextOrNull(s, 14) },
                    { "settlementId", movementsHistoryReportKeyOrNull(s, 15) } });
            }
        }
        job.progress(80);
        // No outcome is returned for a job that may not go on, and the rows gathered so far are
        // dropped.
        if (!job.proceed())
            return std::nullopt;
        // Only the total is rounded: two legs of 10.4 give "21 mi", while their rows keep 10.4.
        outcome.totals = { { "Movements", std::to_string(outcome.rows.size()) },
            { "Distance", std::to_string(std::llround(miles)) + " mi" } };
        return outcome;
    };
}

} // namespace localserver::reports
