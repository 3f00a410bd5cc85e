/*
 * Builds the tolls report in two stages: the filters are read and checked at once, and the
 * returned work runs later as a job. The work reads the tenant's tolls of the period under the
 * database lock, releases it, then drops the tolls that the other filters exclude. What remains
 * fills a list of transactions and, in the same pass, the sums per truck and transponder and the
 * grand total. A job told to stop between reading and summing gives no outcome.
 */
#include "http/HttpError.h"

#include "database/CompanyDays.h"
#include "jobs/JobQueue.h"
#include "reports/FleetMiles.h"
#include "reports/ReportInput.h"

#include <algorithm>
#include <map>
#include <set>
#include <sstream>

namespace localserver::reports {
namespace {

// One row of the query, held in memory so that filtering and summing can run after the database
// lock is gone. An id of 0 stands for no truck, driver or coordinator.
struct Toll
{
    std::string date, transponder, truck, driver, coordinator, location, plaza, agency;
    std::int64_t truckId = 0, driverId = 0, coordinatorId = 0;
    std::set<std::int64_t> groupIds;
    std::vector<std::string> groupNames;
    double amount = 0;
};

// The names by name, as the drivers report lists a driver's groups.
std::string tollReportJoined(std::vector<std::string> names)
{
    // Sorting puts empty names first, where they add neither text nor a separator: "", "West",
    // "East" becomes "East, West".
    std::sort(names.begin(), names.end());
    std::string out;
    for (const std::string &name : names)
        out += (out.empty() ? "" : ", ") + name;
    return out;
}

} // namespace

// The toll transactions of a period for the listed trucks, drivers or
// coordinators ("filterType"), narrowed to the "transponder" values (an empty
// value alone filters nothing) and to the "driverGroupsIds"; with their sums
// per truck and transponder and the grand total.
ReportWork tolls(const ReportScope &scope, const ReportInput &input)
{
    const auto from = dayOf(input.date("dateFrom"));
    const auto to = dayOf(input.date("dateTo"));
    const std::string filterType = input.text("filterType");
    if (filterType != "Trucks" && filterType != "Drivers" && filterType != "Coordinators")
        throw HttpError::badRequest("\"filterType\" is Trucks, Drivers or Coordinators.");
    const std::vector<std::int64_t> idList = input.ids();
    const std::set<std::int64_t> ids(idList.begin(), idList.end());
    std::set<std::string> transponders;
    // The client sends the parts of its comma list as typed: blanks around
    // a number are no part of it, an empty part filters nothing.
    for (const std::string &value : input.all("transponder")) {
        // A value such as " T1 " is kept as "T1". One of blanks alone has no first character and
        // is skipped, so it can't become a filter that matches tolls with no transponder.
        const auto first = value.find_first_not_of(" \t");
        if (first != std::string::npos)
            transponders.insert(value.substr(first, value.find_last_not_of(" \t") - first + 1));
    }
    std::set<std::int64_t> groups;
    for (const std::string &value : input.all("driverGroupsIds")) {
        ReportInput one;
        one.items.emplace("driverGroupsIds", value);
        if (const std::int64_t id = one.id("driverGroupsIds"))
            groups.insert(id);
    }
    const std::string tenant = scope.tenantId;
    const std::string zone = scope.timeZone;

    // The values are captured by copy because the input and the scope are references that may be
    // gone when the job runs.
    return [=](Database &db, JobContext &job) -> std::optional<ReportOutcome> {
        std::vector<Toll> found;
        {
            auto guard = db.lock();
            // The truck of a toll is its own, else its driver's; the
            // coordinator is the truck's, else the driver's.
            std::string sql
                = "SELECT t.\"transactionDate\", COALESCE(t.transponder, ''), "
                  "COALESCE(tr.\"unitNumber\", ''), "
                  "COALESCE(NULLIF(trim(COALESCE(d.\"firstName\", '') || ' ' || COALESCE(d.\"lastName\", "
                  "'')), ''), ''), "
                  "COALESCE(t.location, ''), COALESCE(t.plaza, ''), COALESCE(t.\"facilityAgency\", ''), "
                  "COALESCE(t.amount, 0), COALESCE(tr.id, 0), COALESCE(t.\"driverId\", 0), "
                  "COALESCE(tr.\"dispatcherId\", d.\"dispatcherId\", 0), "
                  "(SELECT NULLIF(u.name, '') FROM rec_users u WHERE u.tenant_id = t.tenant_id "
                  " AND u.id = COALESCE(tr.\"dispatcherId\", d.\"dispatcherId\")), "
                  // The toll's own groups, else its driver's, as the
                  // drivers report names them.
                  "COALESCE(NULLIF(t.\"driverGroups\", '[]'), d.\"groupIds\", '[]') "
                  "FROM rec_tolls t "
                  "LEFT JOIN rec_drivers d ON d.id = t.\"driverId\" AND d.tenant_id = t.tenant_id "
                  "LEFT JOIN rec_trucks tr ON tr.tenant_id = t.tenant_id AND tr.id = COALESCE(t.\"truckId\", "
                  " (SELECT MIN(x.id) FROM rec_trucks x WHERE x.tenant_id = t.tenant_id "
                  "  AND x.\"driverId\" = t.\"driverId\")) "
                  "WHERE t.tenant_id = ?1";
            if (from)
                sql += companyDayFrom("t.\"transactionDate\"", 2, 4);
            if (to)
                sql += companyDayTo("t.\"transactionDate\"", 3, 4);
            // This order carries into the full report and decides which toll describes a summed
            // row: the newest.
            sql += " ORDER BY t.\"transactionDate\" DESC, t.id DESC";
            Statement s = db.prepare(sql);
            s.bind(1, tenant);
            if (from)
                s.bind(2, *from);
            if (to)
                s.bind(3, *to);
            if (from || to)
                s.bind(4, zone);
            std::map<std::int64_t, std::string> groupNames;
            {
                Statement g
                    = db.prepare("SELECT id, COALESCE(name, '') FROM rec_driver_groups WHERE tenant_id = ?1");
                g.bind(1, tenant);
                while (g.step())
                    groupNames[g.integer(0)] = g.text(1);
            }
            while (s.step()) {
                Toll t;
                t.date = s.text(0);
                t.transponder = s.text(1);
                t.truck = s.text(2);
                t.driver = s.text(3);
                t.location = s.text(4);
                t.plaza = s.text(5);
                t.agency = s.text(6);
                t.amount = s.real(7);
                t.truckId = s.integer(8);
                t.driverId = s.integer(9);
                t.coordinatorId = s.integer(10);
                t.coordinator = s.isNull(11) ? std::string() : s.text(11);
                // Parsing without exceptions turns malformed text into a value that is no array,
                // which leaves the toll without groups rather than failing the report.
                const auto list = nlohmann::json::parse(s.text(12), nullptr, false);
                if (list.is_array())
                    for (const auto &entry : list) {
                        // Both forms are accepted: [{"id": 4}, 7] gives the groups 4 and 7.
                        // Entries without an integer id are passed over.
                        const auto id = entry.is_object() ? entry.value("id", nlohmann::json()) : entry;
                        if (id.is_number_integer()) {
                            t.groupIds.insert(id.get<std::int64_t>());
                            // An id with no group record yields an empty name, which the joined
                            // text leaves out, while the id still counts for the filter.
                            t.groupNames.push_back(groupNames[id.get<std::int64_t>()]);
                        }
                    }
                found.push_back(std::move(t));
            }
        }
        job.progress(60);
        if (!job.proceed())
            return std::nullopt;
        nlohmann::json full = nlohmann::json::array();
        std::map<std::pair<std::string, std::string>, nlohmann::json> byTruck;
        double total = 0;
        for (const Toll &t : found) {
            // The listed ids are compared with the id of the chosen kind; with no ids listed, this
            // test passes all tolls. A toll whose id is 0 can't match a list of real ids.
            const std::int64_t unit = filterType == "Trucks" ? t.truckId
                : filterType == "Drivers"                    ? t.driverId
                                                             : t.coordinatorId;
            if (!ids.empty() && !ids.count(unit))
                continue;
            if (!transponders.empty() && !transponders.count(t.transponder))
                continue;
            // One shared group is enough: a toll in groups 4 and 7 passes a filter of 7 and 9.
            if (!groups.empty() && std::none_of(t.groupIds.begin(), t.groupIds.end(), [&](std::int64_t g) {
                    return groups.count(g);
                }))
                continue;
            const std::string groupText = tollReportJoined(t.groupNames);
            full.push_back({ { "date", t.date }, { "transponder", t.transponder },
                { "truckUnitNumber", t.truck }, { "driverName", t.driver }, { "driverGroups", groupText },
                { "coordinatorName", t.coordinator }, { "location", t.location }, { "plaza", t.plaza },
                { "agency", t.agency }, { "amount", t.amount } });
            // Looking up a new pair creates a null entry, which marks the first toll of that truck
            // and transponder. That toll sets the driver, groups and coordinator shown; later ones
            // add only their amount.
            nlohmann::json &sum = byTruck[{ t.truck, t.transponder }];
            if (sum.is_null())
                sum = { { "truckUnitNumber", t.truck }, { "transponder", t.transponder },
                    { "driverName", t.driver }, { "driverGroups", groupText },
                    { "coordinatorName", t.coordinator }, { "amount", 0.0 } };
            // Rounding after each addition keeps binary fractions from building up, so 0.1 and 0.2
            // give 0.3. The grand total is rounded once, at the end.
            sum["amount"] = round(sum["amount"].get<double>() + t.amount, 2);
            total += t.amount;
        }
        nlohmann::json shortReport = nlohmann::json::array();
        // The map's order sorts these rows by unit number as text, then by transponder, so "10"
        // comes before "9".
        for (auto &[key, row] : byTruck)
            shortReport.push_back(std::move(row));
        ReportOutcome outcome;
        outcome.title = "Tolls Report";
        // An open side shows as "..."; with no dates at all the period is empty.
        outcome.period = from || to ? from.value_or("...") + " - " + to.value_or("...") : std::string();
        outcome.rows
            = { { "fullReport", full }, { "shortReport", shortReport }, { "total", round(total, 2) } };
        std::ostringstream sum;
        sum.setf(std::ios::fixed);
        sum.precision(2);
        sum << total;
        outcome.totals = { { "Transactions", std::to_string(full.size()) }, { "Total", "$" + sum.str() } };
        return outcome;
    };
}

} // namespace localserver::reports
