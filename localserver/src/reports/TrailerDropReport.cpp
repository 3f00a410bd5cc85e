/*
 * Builds two reports over one table of trailer drops: the drops of a period with their idle days,
 * and the trailers still standing or already released. Both check their input when called and
 * return work that runs as a job on copies of it. The work assembles SQL with fixed parameter
 * numbers, adding a condition only for a filter in use, and binds just those numbers under the
 * database lock. Rows go into the outcome as they are read, and the totals are computed after the
 * lock is released.
 */
#include "jobs/JobQueue.h"

#include "database/CompanyDays.h"
#include "http/HttpError.h"
#include "reports/ReportInput.h"
#include "trailers/TrailerIdleDays.h"

#include <cctype>
#include <cstdio>
#include <set>

namespace localserver::reports {
namespace {

// Keeps a missing value apart from an empty one: NULL becomes JSON null, and an empty text stays
// "".
nlohmann::json trailerDropReportTextOrNull(const Statement &s, int column)
{
    return s.isNull(column) ? nlohmann::json() : nlohmann::json(s.text(column));
}

nlohmann::json trailerDropReportKeyOrNull(const Statement &s, int column)
{
    return s.isNull(column) ? nlohmann::json() : nlohmann::json(s.integer(column));
}

// The day a drop ends: the trailer's next drop, its release, else today.
const char *idleUntil = "COALESCE((SELECT MIN(n.\"dropDate\") FROM rec_trailer_drops n "
                        " WHERE n.tenant_id = p.tenant_id AND n.\"trailerId\" = p.\"trailerId\" "
                        " AND n.\"dropDate\" > p.\"dropDate\"), p.\"releasedAt\", ?2)";

// With only a start it gives the start followed by " - ..."; with neither date it gives an empty
// text, as for the report of standing trailers.
std::string period(const std::optional<std::string> &from, const std::optional<std::string> &to)
{
    return from || to ? from.value_or("...") + " - " + to.value_or("...") : std::string();
}

} // namespace

// The trailers dropped in a period: where, by whom, and for how many days
// each stood idle (to its next drop or its release, else to today).
ReportWork trailerDrops(const ReportScope &scope, const ReportInput &input)
{
    const auto from = input.date("dateFrom");
    const auto to = input.date("dateTo");
    const std::int64_t trailer = input.id("trailerId");
    const std::int64_t location = input.id("locationId");
    std::vector<std::string> states;
    // Checked before the work is made, so a bad code throws to the caller and not inside the job.
    for (const std::string &state : input.all("states")) {
        if (state.size() != 2 || !std::isalpha(static_cast<unsigned char>(state[0]))
            || !std::isalpha(static_cast<unsigned char>(state[1])))
            throw HttpError::badRequest("\"states\" are two-letter codes.");
        states.push_back(state);
    }
    const ReportScope at = scope;
    return [=](Database &db, JobContext &job) -> std::optional<ReportOutcome> {
        // The idle end is column 2 and the drop date column 3. The text of the idle end names the
        // drop as p and today as ?2, so that alias and that number must stay.
        std::string sql = "SELECT p.\"trailerId\", tl.\"unitNumber\", " + std::string(idleUntil)
            + ", "
              "p.\"dropDate\", l.name, l.city, l.state, tl.type, tr.\"unitNumber\", "
              "NULLIF(trim(COALESCE(d.\"firstName\", '') || ' ' || COALESCE(d.\"lastName\", '')), ''), "
              "p.coordinator, p.\"orderId\", p.\"dropUser\" "
              "FROM rec_trailer_drops p "
              "LEFT JOIN rec_trailers tl ON tl.id = p.\"trailerId\" AND tl.tenant_id = p.tenant_id "
              "LEFT JOIN rec_locations l ON l.id = p.\"locationId\" AND l.tenant_id = p.tenant_id "
              "LEFT JOIN rec_trucks tr ON tr.id = p.\"truckId\" AND tr.tenant_id = p.tenant_id "
              "LEFT JOIN rec_drivers d ON d.id = p.\"driverId\" AND d.tenant_id = p.tenant_id "
              "WHERE p.tenant_id = ?1";
        // Parameters 3 and 4 hold the days, and 7 the time zone that both bounds share. The
        // numbers don't shift when a filter is absent, so the bindings below repeat the same
        // tests.
        if (from)
            sql += companyDayFrom("p.\"dropDate\"", 3, 7);
        if (to)
            sql += companyDayTo("p.\"dropDate\"", 4, 7);
        if (trailer)
            sql += " AND p.\"trailerId\" = ?5";
        if (location)
            sql += " AND p.\"locationId\" = ?6";
        // Two states give "upper(l.state) IN (?10, ?11)"; numbering from 10 keeps clear of the
        // fixed parameters. A drop whose location or state is unknown doesn't match.
        if (!states.empty()) {
            sql += " AND upper(l.state) IN (";
            for (std::size_t i = 0; i < states.size(); ++i)
                sql += (i ? ", ?" : "?") + std::to_string(10 + i);
            sql += ")";
        }
        sql += " ORDER BY p.\"dropDate\" DESC, p.id DESC";
        ReportOutcome outcome;
        outcome.title = "Drop Trailer Report";
        outcome.period = period(from, to);
        std::int64_t idle = 0;
        {
            auto guard = db.lock();
            Statement s = db.prepare(sql);
            s.bind(1, at.tenantId);
            s.bind(2, at.today);
            if (from)
                s.bind(3, *from);
            if (to)
                s.bind(4, *to);
            if (from || to)
                s.bind(7, at.timeZone);
            if (trailer)
                s.bind(5, trailer);
            if (location)
                s.bind(6, location);
            // The query upper-cases the stored state, so the code must be upper case too: "tx" is
            // bound as "TX".
            for (std::size_t i = 0; i < states.size(); ++i) {
                std::string upper = states[i];
                for (char &c : upper)
                    c = char(std::toupper(static_cast<unsigned char>(c)));
                s.bind(int(10 + i), upper);
            }
            while (s.step()) {
                // A drop with a missing start or end, or one whose days can't be worked out,
                // counts as 0 days and still gets a row.
                const std::int64_t days = s.isNull(2) || s.isNull(3)
                    ? 0
                    : trailers::idleDays(s.text(3), s.text(2), at.timeZone).value_or(0);
                idle += days;
                // "ID" is the trailer's id, not the drop's, so a trailer dropped twice gives two
                // rows with the same value. The average below depends on this.
                outcome.rows.push_back({ { "ID", trailerDropReportKeyOrNull(s, 0) },
                    { "trailerUnitNumber", trailerDropReportTextOrNull(s, 1) }, { "daysIdle", days },
                    { "dropDate", trailerDropReportTextOrNull(s, 3) },
                    { "locationName", trailerDropReportTextOrNull(s, 4) },
                    { "city", trailerDropReportTextOrNull(s, 5) },
                    { "state", trailerDropReportTextOrNull(s, 6) },
                    { "trailerType", trailerDropReportTextOrNull(s, 7) },
                    { "truckUnitNumber", trailerDropReportTextOrNull(s, 8) },
                    { "driverName", trailerDropReportTextOrNull(s, 9) },
                    { "coordinatorName", trailerDropReportTextOrNull(s, 10) },
                    { "orderId", trailerDropReportKeyOrNull(s, 11) },
                    { "userName", trailerDropReportTextOrNull(s, 12) } });
            }
        }
        job.progress(80);
        if (!job.proceed())
            return std::nullopt;
        // Over the trailers dropped, as the client reads it.
        std::set<std::int64_t> trailers;
        // Repeated drops of a trailer count once: trailer 7 idle 3 and 4 days and trailer 9 idle 2
        // give 9 days over 2 trailers, "4.500", beside 3 drops.
        for (const nlohmann::json &row : outcome.rows)
            if (const auto id = row.find("ID"); id != row.end() && id->is_number_integer())
                trailers.insert(id->get<std::int64_t>());
        // The initial text is the answer when no trailer was found, which avoids a division by
        // zero.
        char average[32] = "0.000";
        if (!trailers.empty())
            std::snprintf(average, sizeof average, "%.3f", double(idle) / double(trailers.size()));
        outcome.totals
            = { { "Drops", std::to_string(outcome.rows.size()) }, { "Average days idle", average } };
        return outcome;
    };
}

// The trailers standing at their last drop ("released" false) or released
// from a drop in the period, with the order that brought them there.
ReportWork trailerReleases(const ReportScope &scope, const ReportInput &input, bool released)
{
    // An absent type means 1, all trailers. Only a single digit from 1 to 3 gets past the test,
    // which lets the subtraction turn it into a number.
    const std::string typeText = input.text("trailerType");
    int type = 1;
    if (!typeText.empty()) {
        if (typeText != "1" && typeText != "2" && typeText != "3")
            throw HttpError::badRequest("\"trailerType\" is 1 (all), 2 (empty) or 3 (loaded).");
        type = typeText[0] - '0';
    }
    // Standing trailers are not bounded by dates, so in that mode the dates are not even read.
    const auto from = released ? input.date("dateFrom") : std::nullopt;
    const auto to = released ? input.date("dateTo") : std::nullopt;
    const std::int64_t coordinator = input.id("coordinatorId");
    const std::string search = input.text("trailerSearch");
    const std::string tenant = scope.tenantId;
    const std::string zone = scope.timeZone;
    return [=](Database &db, JobContext &job) -> std::optional<ReportOutcome> {
        // The address is joined with commas, then stripped of commas and blanks at both ends: with
        // no street, ", Dallas, TX" becomes "Dallas, TX", and with no part at all it becomes null.
        // The co-driver comes from the order, the driver from the drop.
        std::string sql
            = "SELECT NULLIF(trim(COALESCE(d.\"firstName\", '') || ' ' || COALESCE(d.\"lastName\", '')), "
              "''), "
              "NULLIF(trim(COALESCE(c.\"firstName\", '') || ' ' || COALESCE(c.\"lastName\", '')), ''), "
              "tr.\"unitNumber\", tl.\"unitNumber\", COALESCE(p.loaded, 0), l.name, "
              "NULLIF(trim(COALESCE(l.address, '') || ', ' || COALESCE(l.city, '') || ', ' "
              "|| COALESCE(l.state, ''), ', '), ''), o.\"pickupDate\", o.\"deliveryDate\", "
              "p.\"releasedAt\", p.\"releasedBy\" "
              "FROM rec_trailer_drops p "
              "LEFT JOIN rec_trailers tl ON tl.id = p.\"trailerId\" AND tl.tenant_id = p.tenant_id "
              "LEFT JOIN rec_locations l ON l.id = p.\"locationId\" AND l.tenant_id = p.tenant_id "
              "LEFT JOIN rec_trucks tr ON tr.id = p.\"truckId\" AND tr.tenant_id = p.tenant_id "
              "LEFT JOIN rec_drivers d ON d.id = p.\"driverId\" AND d.tenant_id = p.tenant_id "
              "LEFT JOIN rec_orders o ON o.id = p.\"orderId\" AND o.tenant_id = p.tenant_id "
              "LEFT JOIN rec_drivers c ON c.id = o.\"coDriverId\" AND c.tenant_id = p.tenant_id "
              "WHERE p.tenant_id = ?1";
        // The two modes split on the release time. Among unreleased drops, equal dates are told
        // apart by id, so at most one drop per trailer is left.
        if (released) {
            sql += " AND p.\"releasedAt\" IS NOT NULL";
            if (from)
                sql += companyDayFrom("p.\"releasedAt\"", 2, 6);
            if (to)
                sql += companyDayTo("p.\"releasedAt\"", 3, 6);
        } else {
            // Only a trailer's newest drop: an older one ended with the next.
            sql += " AND p.\"releasedAt\" IS NULL AND NOT EXISTS (SELECT 1 FROM rec_trailer_drops n "
                   "WHERE n.tenant_id = p.tenant_id AND n.\"trailerId\" = p.\"trailerId\" "
                   "AND (n.\"dropDate\" > p.\"dropDate\" OR (n.\"dropDate\" = p.\"dropDate\" AND n.id > "
                   "p.id)))";
        }
        // A missing loaded mark counts as empty; type 1 adds no test.
        if (type == 2)
            sql += " AND COALESCE(p.loaded, 0) = 0";
        if (type == 3)
            sql += " AND COALESCE(p.loaded, 0) <> 0";
        // The coordinator is read from the order, so this filter also removes drops with no order.
        if (coordinator)
            sql += " AND o.\"planningUserId\" = ?4";
        // A part of the unit number is enough, in upper or lower case. instr takes % and _ as
        // plain characters, which LIKE would not.
        if (!search.empty())
            sql += " AND instr(lower(COALESCE(tl.\"unitNumber\", '')), lower(?5)) > 0";
        sql += " ORDER BY tl.\"unitNumber\", p.id";
        ReportOutcome outcome;
        outcome.title = released ? "Trailers Report" : "Unreleased Trailers Report";
        outcome.period = period(from, to);
        {
            auto guard = db.lock();
            Statement s = db.prepare(sql);
            s.bind(1, tenant);
            if (from)
                s.bind(2, *from);
            if (to)
                s.bind(3, *to);
            if (released && (from || to))
                s.bind(6, zone);
            if (coordinator)
                s.bind(4, coordinator);
            if (!search.empty())
                s.bind(5, search);
            while (s.step()) {
                // "type" here is the drop's loaded flag, not the number accepted as "trailerType".
                nlohmann::json row = { { "driverName", trailerDropReportTextOrNull(s, 0) },
                    { "coDriverName", trailerDropReportTextOrNull(s, 1) },
                    { "truckUnitNumber", trailerDropReportTextOrNull(s, 2) },
                    { "trailerUnitNumber", trailerDropReportTextOrNull(s, 3) }, { "type", s.integer(4) != 0 },
                    { "locationName", trailerDropReportTextOrNull(s, 5) },
                    { "locationAddress", trailerDropReportTextOrNull(s, 6) },
                    { "pickupDate", trailerDropReportTextOrNull(s, 7) },
                    { "deliveryDate", trailerDropReportTextOrNull(s, 8) } };
                if (released) {
                    row["dateReleased"] = trailerDropReportTextOrNull(s, 9);
                    row["userReleased"] = trailerDropReportTextOrNull(s, 10);
                }
                outcome.rows.push_back(std::move(row));
            }
        }
        job.progress(80);
        if (!job.proceed())
            return std::nullopt;
        outcome.totals = { { "Trailers", std::to_string(outcome.rows.size()) } };
        return outcome;
    };
}

} // namespace localserver::reports
