/*
 * Works out the loaded miles, empty miles and fuel gallons of each truck by state for a period.
 * The trucks are picked first and indexed by id and by unit number; movements then find their
 * truck by id and fuel transactions by unit. An order's miles come either from the states stored
 * with its movements or from legsOf, never from both. The totals per truck are summed from the
 * state figures when asked for.
 */
#include "reports/FleetMiles.h"

#include "database/CompanyDays.h"

#include "maps/MovementStateMiles.h"
#include "reports/FuelGallons.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <set>
#include <unordered_map>

namespace localserver::reports {

double TruckFigures::gallons() const
{
    double sum = 0;
    for (const auto &[state, figures] : states)
        sum += figures.gallons;
    return sum;
}

// Holds only miles that were assigned to a state; a movement with no known states adds nothing.
double TruckFigures::miles() const
{
    double sum = 0;
    for (const auto &[state, figures] : states)
        sum += figures.miles();
    return sum;
}

std::optional<std::string> dayOf(const std::optional<std::string> &date)
{
    if (!date)
        return std::nullopt;
    // Keeps the first ten characters, the day of a year-first date text; a shorter text comes back
    // whole.
    return date->substr(0, 10);
}

double round(double value, int decimals)
{
    // Halves round away from zero. 12.346 with 2 decimals becomes 1234.6, then 1235, then 12.35.
    const double scale = std::pow(10.0, decimals);
    return std::round(value * scale) / scale;
}

namespace {

std::string fleetMilesUpper(std::string text)
{
    // The cast is needed because toupper is undefined for the negative values a plain char can
    // hold.
    for (char &c : text)
        c = char(std::toupper(static_cast<unsigned char>(c)));
    return text;
}

// " AND <column> IN (?n, ...)" for the ids, numbered from `first`.
std::string idFilter(const char *column, std::size_t count, int first)
{
    // No ids means no filter, so the query covers all the tenant's trucks.
    if (count == 0)
        return {};
    // A count of 3 from 5 gives "IN (?5, ?6, ?7)"; callers must bind the ids from that same first
    // number.
    std::string sql = std::string(" AND ") + column + " IN (";
    for (std::size_t i = 0; i < count; ++i)
        sql += (i ? ", ?" : "?") + std::to_string(first + int(i));
    return sql + ")";
}

} // namespace

// Trucks with nothing in the period are returned too, with no states. The result follows the order
// of ids, or the unit numbers when ids is empty. legsOf may be empty, and is otherwise called
// while the database lock taken here is held.
std::vector<TruckFigures> fleetFigures(Database &db, const std::string &tenantId,
    const std::vector<std::int64_t> &ids, const FleetPeriod &period, const OrderLegsOf &legsOf)
{
    // ?2 and ?3 the period's days, ?4 the company's zone.
    constexpr int firstId = 5;
    std::vector<TruckFigures> trucks;
    std::unordered_map<std::int64_t, std::size_t> byId;
    std::unordered_map<std::string, std::size_t> byUnit;
    auto guard = db.lock();
    {
        Statement s
            = db.prepare("SELECT id, \"unitNumber\", COALESCE(\"mpG\", 0), COALESCE(\"companyId\", 0) "
                         "FROM rec_trucks WHERE tenant_id = ?1"
                + idFilter("id", ids.size(), firstId) + " ORDER BY \"unitNumber\", id");
        // This query has no ?2 to ?4, but its ids still start at firstId so that one numbering
        // serves every statement with an id list.
        s.bind(1, tenantId);
        for (std::size_t i = 0; i < ids.size(); ++i)
            s.bind(firstId + int(i), ids[i]);
        std::unordered_map<std::int64_t, TruckFigures> found;
        while (s.step()) {
            TruckFigures t;
            t.id = s.integer(0);
            t.unitNumber = s.text(1);
            t.mpg = s.real(2);
            t.companyId = s.integer(3);
            found.emplace(t.id, std::move(t));
        }
        // The hash map has lost the query's order, so the trucks are sorted again. Unit numbers
        // compare as text, "10" before "9", and the id settles ties.
        if (ids.empty()) {
            std::vector<TruckFigures> sorted;
            for (auto &[id, t] : found)
                sorted.push_back(std::move(t));
            std::sort(sorted.begin(), sorted.end(), [](const TruckFigures &a, const TruckFigures &b) {
                return a.unitNumber != b.unitNumber ? a.unitNumber < b.unitNumber : a.id < b.id;
            });
            trucks = std::move(sorted);
        } else {
            // Keeps the caller's order. An id the tenant doesn't have is skipped, and byId serves
            // here as the record of ids already taken, so a repeated one is listed once.
            for (const std::int64_t id : ids) {
                const auto it = found.find(id);
                if (it != found.end() && !byId.count(id)) {
                    byId[id] = trucks.size();
                    trucks.push_back(it->second);
                }
            }
        }
        // Filled anew for both branches, now that the positions in trucks are final.
        byId.clear();
        for (std::size_t i = 0; i < trucks.size(); ++i) {
            byId[trucks[i].id] = i;
            byUnit[trucks[i].unitNumber] = i;
        }
    }
    if (trucks.empty())
        return trucks;

    // Every value is bound; only fixed texts are joined into the SQL.
    // A movement counts by the day it started or ended, as in the trucks and
    // drivers reports, so the three give the same miles for one period.
    const char *dateColumn = period.byPickupDate ? "m.\"dateFrom\"" : "m.\"dateTo\"";
    std::string inPeriod;
    if (period.from)
        inPeriod += companyDayFrom(dateColumn, 2, 4);
    if (period.to)
        inPeriod += companyDayTo(dateColumn, 3, 4);
    // Repeats the conditions under which the placeholders were added; both movement queries share
    // it and so must contain the same period and id filters.
    const auto bindAll = [&](Statement &statement) {
        statement.bind(1, tenantId);
        if (period.from)
            statement.bind(2, *period.from);
        if (period.to)
            statement.bind(3, *period.to);
        if (period.from || period.to)
            statement.bind(4, period.zone);
        for (std::size_t i = 0; i < ids.size(); ++i)
            statement.bind(firstId + int(i), ids[i]);
    };
    // One stored state of a movement's "milesPerState": a {"state",
    // "distance"} row of a list, or a "<state>": miles member of an object.
    const std::string stateOf = "(CASE WHEN json_type(m.\"milesPerState\") = 'object' THEN j.key "
                                "WHEN j.type = 'object' AND json_type(j.value, '$.state') = 'text' "
                                "THEN json_extract(j.value, '$.state') END)";
    // Both {"TX": 120} and [{"state": "TX", "distance": 120}] read as 120 miles in TX. A distance
    // that isn't a number gives NULL, which fails the "> 0" test and drops the entry.
    const std::string milesOf
        = "(CASE WHEN json_type(m.\"milesPerState\") = 'object' "
          "THEN (CASE WHEN j.type IN ('integer', 'real') THEN j.value END) "
          "WHEN j.type = 'object' AND json_type(j.value, '$.distance') IN ('integer', 'real') "
          "THEN json_extract(j.value, '$.distance') END)";
    const std::string movementsOf = " FROM rec_movements m "
                                    "JOIN rec_orders o ON o.id = m.\"ownerId\" AND o.tenant_id = m.tenant_id "
                                    "WHERE m.tenant_id = ?1 AND m.\"ownerKind\" = 'orders'";

    // json_each has to join the FROM list, so the shared text is cut at its first " WHERE " and
    // put in between; a WHERE within the joins would break the cut. Movements with an empty list
    // yield no rows here.
    Statement miles = db.prepare("SELECT m.\"truckId\", m.status, upper(" + stateOf + "), " + milesOf
        + ", m.id, COALESCE(m.distance, m.miles), m.\"ownerId\""
        + movementsOf.substr(0, movementsOf.find(" WHERE "))
        + ", json_each(COALESCE(m.\"milesPerState\", '[]')) j"
        + movementsOf.substr(movementsOf.find(" WHERE ")) + inPeriod
        + idFilter("m.\"truckId\"", ids.size(), firstId) + " AND " + stateOf + " IS NOT NULL AND " + milesOf
        + " > 0");
    bindAll(miles);
    // Each movement's miles are shared out over the states its route stored
    // (see movementStateMiles): a movement without miles of its own drove
    // those of its states.
    struct Movement
    {
        std::int64_t order = 0;
        std::size_t truck = 0;
        bool empty = false;
        // False only if distance and miles are both NULL. A stored 0 counts as the movement's own
        // miles and isn't replaced by the sum of its states.
        bool ownMiles = false;
        double miles = 0;
        std::map<std::string, double> states;
    };
    std::vector<Movement> movements;
    std::unordered_map<std::int64_t, std::size_t> movementAt;
    while (miles.step()) {
        // Without an id filter the query also returns movements whose truck isn't among those
        // loaded; they have nowhere to go.
        const auto it = byId.find(miles.integer(0));
        if (it == byId.end())
            continue;
        // There is one row per stored state, so the first creates the movement and the rest add to
        // it. A state listed twice adds up: 100 and 40 make 140.
        const auto [at, added] = movementAt.try_emplace(miles.integer(4), movements.size());
        if (added)
            movements.push_back({ miles.integer(6), it->second, miles.text(1) == "Empty", !miles.isNull(5),
                miles.isNull(5) ? 0.0 : miles.real(5), {} });
        movements[at->second].states[miles.text(2)] += miles.real(3);
    }

    // The orders whose legs are read whole, as their IFTA tab reads them: a
    // movement of the period that stored no states, or a run from the start
    // point that no empty move holds.
    std::set<std::int64_t> readWhole;
    // Without legsOf no order is read whole, and movements that stored no states stay out of the
    // figures.
    if (legsOf) {
        Statement all
            = db.prepare("SELECT m.id, m.\"ownerId\", o.\"startPointLocationId\" IS NOT NULL AND NOT EXISTS "
                         "(SELECT 1 FROM rec_movements e WHERE e.tenant_id = m.tenant_id "
                         "AND e.\"ownerKind\" = 'orders' AND e.\"ownerId\" = m.\"ownerId\" "
                         "AND e.status = 'Empty')"
                + movementsOf + inPeriod + idFilter("m.\"truckId\"", ids.size(), firstId));
        bindAll(all);
        // One such movement is enough to take its entire order; the set keeps an order with
        // several of them from being read and counted repeatedly.
        while (all.step())
            if (!movementAt.count(all.integer(0)) || all.integer(2) != 0)
                readWhole.insert(all.integer(1));
    }
    const auto add = [&](std::size_t truck, bool empty, const std::map<std::string, double> &states) {
        for (const auto &[state, part] : states) {
            StateFigures &f = trucks[truck].states[state];
            (empty ? f.empty : f.loaded) += part;
        }
    };
    for (const Movement &m : movements) {
        // legsOf supplies all the legs of these orders below, so adding their stored states too
        // would count them twice.
        if (readWhole.count(m.order))
            continue;
        double total = m.miles;
        // With no miles of its own, a movement with states of 120 and 80 gets a total of 200.
        if (!m.ownMiles)
            for (const auto &[state, share] : m.states)
                total += share;
        add(m.truck, m.empty, shareStateMiles(total, m.states));
    }
    // The legs from legsOf haven't passed the SQL period filter, so the same days and zone are
    // checked here.
    const auto counts
        = [&](const std::string &date) { return inCompanyDays(date, period.from, period.to, period.zone); };
    for (const std::int64_t order : readWhole)
        for (const OrderLegStates &leg : legsOf(order)) {
            // An order read whole can include legs of other trucks or outside the period; both are
            // left out.
            const auto it = byId.find(leg.truckId);
            if (it != byId.end() && counts(period.byPickupDate ? leg.dateFrom : leg.dateTo))
                add(it->second, leg.empty, leg.states);
        }

    // A credit returns the gallons it reverses (see fuelGallonsSql).
    std::string fuelSql = "SELECT f.unit, upper(f.state), SUM(" + fuelGallonsSql("f")
        + ") FROM rec_fuel_card_transactions f "
          "WHERE f.tenant_id = ?1 AND f.type = 'Fuel' AND COALESCE(f.state, '') <> ''";
    // Fuel counts by its transaction day, whichever day the movements are counted by.
    if (period.from)
        fuelSql += companyDayFrom("f.\"transactionDate\"", 2, 4);
    if (period.to)
        fuelSql += companyDayTo("f.\"transactionDate\"", 3, 4);
    fuelSql += " GROUP BY f.unit, upper(f.state)";
    // Transactions carry a unit number and no truck id, so this query has no id list and binds its
    // own values instead of using bindAll.
    Statement fuel = db.prepare(fuelSql);
    fuel.bind(1, tenantId);
    if (period.from)
        fuel.bind(2, *period.from);
    if (period.to)
        fuel.bind(3, *period.to);
    if (period.from || period.to)
        fuel.bind(4, period.zone);
    while (fuel.step()) {
        // Fuel of units outside the list is dropped. A state with fuel but no miles still gets its
        // own entry.
        const auto it = byUnit.find(fuel.text(0));
        if (it != byUnit.end())
            trucks[it->second].states[fleetMilesUpper(fuel.text(1))].gallons += fuel.real(2);
    }
    return trucks;
}

} // namespace localserver::reports
