/*
 * Reports what the orders of chosen coordinators brought in, paid out and ran in miles, and lists
 * the coordinators to choose from. dispatch() reads and checks its input at once, then returns a
 * closure that does the database work later. The closure builds one SQL statement, turns its rows
 * into JSON under the database lock, and after releasing the lock adds those same rows up per
 * truck, per coordinator and overall. The placeholder numbers in the SQL text and the later bind
 * calls must stay in step, as must the column order and the indexes read from each row.
 * coordinators() runs its query directly and returns the list.
 */
#include "reports/DispatchReport.h"

#include "database/CompanyDays.h"
#include "http/HttpError.h"
#include "jobs/JobQueue.h"
#include "reports/RateShare.h"
#include "util/DateTimeText.h"
#include "util/TimeZone.h"

#include <cctype>
#include <cstdio>
#include <map>
#include <set>

namespace localserver::reports {
namespace {

nlohmann::json dispatchReportTextOrNull(const Statement &s, int column)
{
    return s.isNull(column) ? nlohmann::json() : nlohmann::json(s.text(column));
}

// A date of the order table as the start of its day in the company's zone,
// written as the instant (UTC), so that the client reads every pickup and
// delivery the same way (a date-time) and shows the order's own day.
nlohmann::json dayStart(const Statement &s, int column, const std::string &zone)
{
    // An absent date and an empty one both reach the client as null.
    if (s.isNull(column) || s.text(column).empty())
        return nullptr;
    const std::string text = s.text(column);
    // Only a ten-character value is treated as a plain date. Anything longer, or a date that does
    // not parse, is passed on as stored.
    const auto utcMidnight = text.size() == 10 ? datetime::parseDateTime(text, 0) : std::nullopt;
    if (!utcMidnight)
        return text;
    const std::int64_t midnight = *utcMidnight / 1000;
    // The offset in effect at that midnight (a zone change happens at night,
    // never at midnight in the zones served).
    std::int64_t start = midnight - std::int64_t(TimeZone::offsetMinutes(zone, midnight)) * 60;
    // The first pass took the offset at UTC midnight, which is another moment than midnight in the
    // zone; this one takes it at the estimated start, so a zone change between the two is
    // respected. For a July date in Chicago the offset is -300 minutes, and the day starts at
    // 05:00 UTC.
    start = midnight - std::int64_t(TimeZone::offsetMinutes(zone, start)) * 60;
    return datetime::formatUtc(start * 1000);
}

// Running sums over report rows. The ratios are worked out from the sums in figures(), not
// averaged from the rows: 100 over 100 miles and 900 over 300 miles give an arpm of 1000 / 400 =
// 2.5, not 2.
struct Sums
{
    double rate = 0, total = 0, grossPay = 0, distance = 0;
    std::set<std::string> trucks;

    void add(const nlohmann::json &row)
    {
        rate += row["rate"].get<double>();
        total += row["total"].get<double>();
        grossPay += row["grossPay"].get<double>();
        distance += row["distance"].get<double>();
        // A set, so a truck with several orders counts once; rows without a unit number add money
        // and miles but no truck.
        if (row["truckUnitNumber"].is_string())
            trucks.insert(row["truckUnitNumber"].get<std::string>());
    }
    nlohmann::json figures() const
    {
        // Without miles arpm is 0, which avoids a division by zero.
        return { { "rate", rate }, { "total", total }, { "grossPay", grossPay }, { "distance", distance },
            { "arpm", distance > 0 ? total / distance : 0.0 }, { "margin", total - grossPay } };
    }
};

// Rounds for the headline totals only; the rows and their sums keep the full doubles.
std::string dispatchReportMoney(double value)
{
    char text[32];
    std::snprintf(text, sizeof text, "%.2f", value);
    return text;
}

} // namespace

std::vector<std::string> recordIds(const ReportInput &input, const std::string &name)
{
    std::vector<std::string> ids = input.all(name);
    // Ids in a POST body belong to the "ids" list alone; a list under another name, such as the
    // driver groups, takes just its own items.
    if (name == "ids")
        ids.insert(ids.end(), input.bodyIds.begin(), input.bodyIds.end());
    for (const std::string &id : ids) {
        // An empty item fails as well, and so does one longer than 12 digits.
        bool digits = !id.empty() && id.size() <= 12;
        for (const char c : id)
            digits = digits && std::isdigit(static_cast<unsigned char>(c));
        if (!digits)
            throw HttpError::badRequest("\"" + name + "\" are record ids.");
    }
    return ids;
}

// The orders of the listed coordinators whose pickup (or delivery) falls in
// the period, leaving out voided orders and quotes (nothing was hauled): one row per order, or per order and
// truck when the orders' legs ran on several trucks (the legs without a truck, a carrier's or those not yet
// assigned, make one row of their own). The order's rate and its billed accessorials are shared among those
// rows by their part of the miles; the gross pay and the miles are those of each row's legs, empty and loaded
// alike, as the legs' own miles (for an order without legs its own total miles, to the thousandth as the
// orders list shows them).
ReportWork dispatch(const ReportScope &scope, const ReportInput &input)
{
    // Everything is read here so that bad input throws before any work is handed out. The closure
    // captures these values by copy and does not touch scope or input, whose lifetime it therefore
    // does not depend on.
    const bool byDelivery = input.flag("byDelivery", true);
    const bool byOrder = input.flag("byOrder", false);
    const auto from = input.date("dateFrom");
    const auto to = input.date("dateTo");
    const std::vector<std::string> ids = recordIds(input, "ids");
    const std::string tenant = scope.tenantId;
    const std::string zone = scope.timeZone;
    return [=](Database &db, JobContext &job) -> std::optional<ReportOutcome> {
        const char *day = byDelivery ? "o.\"deliveryDate\"" : "o.\"pickupDate\"";
        // ?2 picks one of two groupings of the legs. At 0 the join m yields a row per order and
        // truck, with all truckless legs in one group because GROUP BY puts nulls together;
        // otherwise w yields one row per order. A missing m.orderId thus means "no legs, or one
        // row per order", and then truck and drivers come from the order itself. The test is on
        // orderId because truckId is also null for truckless legs. When several drivers ran the
        // same truck, MIN takes the lowest id.
        std::string sql
            = "SELECT o.id, o.type, "
              "co.name, "
              "CASE WHEN m.orderId IS NULL THEN ot.\"unitNumber\" ELSE mt.\"unitNumber\" END, "
              "NULLIF(trim(COALESCE(d.\"firstName\", '') || ' ' || COALESCE(d.\"lastName\", '')), ''), "
              "NULLIF(trim(COALESCE(c.\"firstName\", '') || ' ' || COALESCE(c.\"lastName\", '')), ''), "
              "COALESCE(NULLIF(trim(COALESCE(pl.city, '') || ', ' || COALESCE(pl.state, ''), ', '), ''), "
              "o.\"pickupCity\"), "
              "COALESCE(NULLIF(trim(COALESCE(dl.city, '') || ', ' || COALESCE(dl.state, ''), ', '), ''), "
              "o.\"deliveryCity\"), "
              "o.\"pickupDate\", o.\"deliveryDate\", COALESCE(o.rate, 0), "
              "(SELECT COALESCE(SUM(COALESCE(ch.rate, 0) * COALESCE(ch.quantity, 1)), 0) FROM rec_charges ch "
              " WHERE ch.tenant_id = o.tenant_id AND ch.\"ownerKind\" = 'orders' AND ch.\"ownerId\" = o.id "
              " AND COALESCE(ch.\"customerCharge\", 0) <> 0), "
              "CASE WHEN ?2 <> 0 THEN COALESCE(w.pay, 0) ELSE COALESCE(m.pay, 0) END, "
              "CASE WHEN ?2 <> 0 THEN COALESCE(w.miles, o.\"orderTotalMiles\", o.miles, 0) "
              "ELSE COALESCE(m.miles, o.\"orderTotalMiles\", o.miles, 0) END, "
              "(SELECT SUM(COALESCE(a.distance, a.miles, 0)) FROM rec_movements a "
              " WHERE a.tenant_id = o.tenant_id AND a.\"ownerKind\" = 'orders' AND a.\"ownerId\" = o.id), "
              "CASE WHEN ?2 <> 0 THEN COALESCE(w.loaded, 0) ELSE COALESCE(m.loaded, 0) END, "
              "(SELECT SUM("
            + loadedMilesSql("a")
            + ") FROM rec_movements a "
              " WHERE a.tenant_id = o.tenant_id AND a.\"ownerKind\" = 'orders' AND a.\"ownerId\" = o.id) "
              "FROM rec_orders o "
              "LEFT JOIN (SELECT \"ownerId\" AS orderId, \"truckId\" AS truckId, MIN(\"driverId\") AS "
              "driverId, "
              "  MIN(\"coDriverId\") AS coDriverId, SUM(COALESCE(\"payUnit\", 0)) AS pay, "
              "  SUM(COALESCE(distance, miles, 0)) AS miles, SUM("
            + loadedMilesSql("rec_movements")
            + ") AS loaded "
              "  FROM rec_movements WHERE tenant_id = ?1 AND \"ownerKind\" = 'orders' "
              "  GROUP BY \"ownerId\", \"truckId\") m ON ?2 = 0 AND m.orderId = o.id "
              "LEFT JOIN (SELECT \"ownerId\" AS orderId, SUM(COALESCE(\"payUnit\", 0)) AS pay, "
              "  SUM(COALESCE(distance, miles, 0)) AS miles, SUM("
            + loadedMilesSql("rec_movements")
            + ") AS loaded "
              "  FROM rec_movements "
              "  WHERE tenant_id = ?1 AND \"ownerKind\" = 'orders' GROUP BY \"ownerId\") w "
              "  ON ?2 <> 0 AND w.orderId = o.id "
              "JOIN rec_users co ON co.tenant_id = o.tenant_id AND co.id = o.\"planningUserId\" "
              "LEFT JOIN rec_trucks mt ON mt.id = m.truckId AND mt.tenant_id = o.tenant_id "
              "LEFT JOIN rec_trucks ot ON ot.id = o.\"truckId\" AND ot.tenant_id = o.tenant_id "
              "LEFT JOIN rec_drivers d ON d.id = CASE WHEN m.orderId IS NULL THEN o.\"driverId\" ELSE "
              "m.driverId END AND d.tenant_id = o.tenant_id "
              "LEFT JOIN rec_drivers c ON c.id = CASE WHEN m.orderId IS NULL THEN o.\"coDriverId\" ELSE "
              "m.coDriverId END AND c.tenant_id = o.tenant_id "
              "LEFT JOIN rec_locations pl ON pl.id = o.\"pickupId\" AND pl.tenant_id = o.tenant_id "
              "LEFT JOIN rec_locations dl ON dl.id = o.\"deliveryLocationId\" AND dl.tenant_id = o.tenant_id "
              "WHERE o.tenant_id = ?1 AND COALESCE(o.status, '') NOT IN ('Void', 'Quote')";
        // The zone is ?6 in both conditions, so it is bound once for whichever of them is present.
        if (from)
            sql += companyDayFrom(day, 3, 6);
        if (to)
            sql += companyDayTo(day, 4, 6);
        // The whole id list travels as one JSON array of strings, hence the cast of the user id to
        // text. An empty list selects no orders.
        sql += " AND CAST(co.id AS TEXT) IN (SELECT value FROM json_each(?5))";
        sql += " ORDER BY o.id, CASE WHEN m.orderId IS NULL THEN ot.\"unitNumber\" ELSE mt.\"unitNumber\" "
               "END";

        // The ids stay strings in the array, to match the text comparison in the SQL.
        nlohmann::json chosen = nlohmann::json::array();
        for (const std::string &id : ids)
            chosen.push_back(id);
        ReportOutcome outcome;
        outcome.title = "Dispatch Report";
        outcome.period = from.value_or("...") + " - " + to.value_or("...");
        nlohmann::json top = nlohmann::json::array();
        {
            // The block ends the lock before the summing below, which needs no database.
            auto guard = db.lock();
            Statement s = db.prepare(sql);
            s.bind(1, tenant);
            s.bind(2, byOrder);
            if (from)
                s.bind(3, *from);
            if (to)
                s.bind(4, *to);
            s.bind(5, chosen.dump());
            // ?6 is in the statement only when a day condition was added, so it is bound under the
            // same test.
            if (from || to)
                s.bind(6, zone);
            while (s.step()) {
                const double miles = s.real(13);
                // The order's leg miles are null when it has no legs, although column 13 may still
                // hold the order's own miles.
                const double orderMiles = s.isNull(14) ? 0 : s.real(14);
                // A truck's part of the order, shared as its legs' gross
                // pay is; the whole order on one row.
                const double share
                    = byOrder ? 1.0 : rateShare(s.real(15), s.isNull(16) ? 0 : s.real(16), miles, orderMiles);
                // Rate and accessorials belong to the whole order and are split; pay and miles
                // already belong to this row and are not. With a rate of 1000, accessorials of 200
                // and a share of 0.25, the row gets a rate of 250 and a total of 300.
                const double rate = s.real(10) * share;
                const double total = (s.real(10) + s.real(11)) * share;
                const double pay = s.real(12);
                const std::string type = s.isNull(1) ? std::string("None") : s.text(1);
                // An order type other than General or Suborder is shown as "None". The figure
                // names here are the ones Sums::add reads back.
                top.push_back({ { "orderId", s.integer(0) },
                    { "orderType", type == "General" || type == "Suborder" ? type : std::string("None") },
                    { "coordinatorName", dispatchReportTextOrNull(s, 2) },
                    { "truckUnitNumber", dispatchReportTextOrNull(s, 3) },
                    { "driverName", dispatchReportTextOrNull(s, 4) },
                    { "coDriverName", dispatchReportTextOrNull(s, 5) },
                    { "originAddress", dispatchReportTextOrNull(s, 6) },
                    { "destinationAddress", dispatchReportTextOrNull(s, 7) },
                    { "dateFrom", dayStart(s, 8, zone) }, { "dateTo", dayStart(s, 9, zone) },
                    { "rate", rate }, { "total", total }, { "grossPay", pay }, { "distance", miles },
                    { "arpm", miles > 0 ? total / miles : 0.0 }, { "margin", total - pay } });
            }
        }
        job.progress(60);
        // A job told not to go on ends without an outcome, and the rows read so far are dropped.
        if (!job.proceed())
            return std::nullopt;

        // Both maps are keyed by the text shown, with an empty key for a missing name or unit
        // number, and they also set the row order. That order is by character, so truck "10" comes
        // before "9".
        std::map<std::string, std::pair<nlohmann::json, Sums>> byTruck;
        std::map<std::string, Sums> byCoordinator;
        Sums all;
        for (const auto &row : top) {
            const std::string truck
                = row["truckUnitNumber"].is_string() ? row["truckUnitNumber"].get<std::string>() : "";
            auto &entry = byTruck[truck];
            // A new map entry starts with a null value, so the first row of a truck supplies the
            // driver names for its whole line.
            if (entry.first.is_null())
                entry.first = { { "truckUnitNumber", row["truckUnitNumber"] },
                    { "driverName", row["driverName"] }, { "coDriverName", row["coDriverName"] } };
            entry.second.add(row);
            byCoordinator[row["coordinatorName"].is_string() ? row["coordinatorName"].get<std::string>() : ""]
                .add(row);
            all.add(row);
        }
        nlohmann::json full = nlohmann::json::array();
        for (auto &[truck, entry] : byTruck) {
            nlohmann::json row = entry.first;
            // Adds the figures beside the truck and driver names already in the row.
            row.update(entry.second.figures());
            full.push_back(std::move(row));
        }
        nlohmann::json shortRows = nlohmann::json::array();
        for (const auto &[name, sums] : byCoordinator) {
            nlohmann::json row = sums.figures();
            // The empty key turns back into null for the client.
            row["coordinatorName"] = name.empty() ? nlohmann::json() : nlohmann::json(name);
            // Average gross per truck: the coordinator's total over the trucks it ran on.
            row["agpt"] = sums.trucks.empty() ? 0.0 : sums.total / double(sums.trucks.size());
            shortRows.push_back(std::move(row));
        }
        // Must be read before top is moved into the outcome below, which leaves it without its
        // rows.
        outcome.rowCount = top.size();
        outcome.totals = { { "Orders total", dispatchReportMoney(all.total) },
            { "Gross pay", dispatchReportMoney(all.grossPay) },
            { "Margin", dispatchReportMoney(all.total - all.grossPay) } };
        outcome.rows = { { "topReports", std::move(top) }, { "bottomFullReports", std::move(full) },
            { "bottomShortReports", std::move(shortRows) }, { "totalReport", all.figures() } };
        return outcome;
    };
}

nlohmann::json coordinators(
    Database &db, const std::string &tenantId, const std::string &zone, const ReportInput &input)
{
    const bool byDelivery = input.flag("byDelivery", true);
    const auto from = input.date("dateFrom");
    const auto to = input.date("dateTo");
    const char *day = byDelivery ? "o.\"deliveryDate\"" : "o.\"pickupDate\"";
    std::string sql = "SELECT u.id, u.name FROM rec_users u "
                      "JOIN memberships ms ON ms.user_id = u.\"accountId\" AND ms.tenant_id = u.tenant_id "
                      "WHERE u.tenant_id = ?1 AND COALESCE(u.\"systemUser\", 0) <> 0 AND ms.user_type = 1";
    // With no period every dispatcher is listed. EXISTS only tests for an order, so a coordinator
    // with many orders is still listed once for them.
    if (from || to) {
        sql += " AND EXISTS (SELECT 1 FROM rec_orders o WHERE o.tenant_id = ?1 AND o.\"planningUserId\" = "
               "u.id";
        if (from)
            sql += companyDayFrom(day, 2, 4);
        if (to)
            sql += companyDayTo(day, 3, 4);
        sql += ")";
    }
    // Sorting ignores letter case, and the id settles equal names so that the order is stable.
    sql += " ORDER BY lower(u.name), u.id";
    nlohmann::json list = nlohmann::json::array();
    auto guard = db.lock();
    Statement s = db.prepare(sql);
    s.bind(1, tenantId);
    if (from)
        s.bind(2, *from);
    if (to)
        s.bind(3, *to);
    // ?4 appears only inside the day conditions, so it is bound only when one of them was written.
    if (from || to)
        s.bind(4, zone);
    while (s.step())
        list.push_back({ { "id", s.integer(0) }, { "name", s.text(1) } });
    return list;
}

} // namespace localserver::reports
