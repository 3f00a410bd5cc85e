#include "reports/FleetMiles.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <unordered_map>

namespace localserver::reports {

double TruckFigures::gallons() const
{
    double sum = 0;
    for (const auto &[state, figures] : states)
        sum += figures.gallons;
    return sum;
}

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
    return date->substr(0, 10);
}

double round(double value, int decimals)
{
    const double scale = std::pow(10.0, decimals);
    return std::round(value * scale) / scale;
}

namespace {

std::string fleetMilesUpper(std::string text)
{
    for (char &c : text)
        c = char(std::toupper(static_cast<unsigned char>(c)));
    return text;
}

// " AND <column> IN (?n, ...)" for the ids, numbered from `first`.
std::string idFilter(const char *column, std::size_t count, int first)
{
    if (count == 0)
        return {};
    std::string sql = std::string(" AND ") + column + " IN (";
    for (std::size_t i = 0; i < count; ++i)
        sql += (i ? ", ?" : "?") + std::to_string(first + int(i));
    return sql + ")";
}

} // namespace

std::vector<TruckFigures> fleetFigures(
    Database &db, const std::string &tenantId, const std::vector<std::int64_t> &ids, const FleetPeriod &period)
{
    constexpr int firstId = 4;
    std::vector<TruckFigures> trucks;
    std::unordered_map<std::int64_t, std::size_t> byId;
    std::unordered_map<std::string, std::size_t> byUnit;
    auto guard = db.lock();
    {
        Statement s = db.prepare("SELECT id, \"unitNumber\", COALESCE(\"mpG\", 0), COALESCE(\"companyId\", 0) "
                                 "FROM rec_trucks WHERE tenant_id = ?1"
            + idFilter("id", ids.size(), firstId) + " ORDER BY \"unitNumber\", id");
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
        if (ids.empty()) {
            std::vector<TruckFigures> sorted;
            for (auto &[id, t] : found)
                sorted.push_back(std::move(t));
            std::sort(sorted.begin(), sorted.end(), [](const TruckFigures &a, const TruckFigures &b) {
                return a.unitNumber != b.unitNumber ? a.unitNumber < b.unitNumber : a.id < b.id;
            });
            trucks = std::move(sorted);
        } else {
            for (const std::int64_t id : ids) {
                const auto it = found.find(id);
                if (it != found.end() && !byId.count(id)) {
                    byId[id] = trucks.size();
                    trucks.push_back(it->second);
                }
            }
        }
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
    std::string sql = std::string("SELECT m.\"truckId\", m.status, upper(json_extract(j.value, '$.state')), "
                                  "json_extract(j.value, '$.distance'), m.id, COALESCE(m.distance, m.miles, 0) "
                                  "FROM rec_movements m "
                                  "JOIN rec_orders o ON o.id = m.\"ownerId\" AND o.tenant_id = m.tenant_id, "
                                  // The store keeps Json fields as valid JSON text.
                                  "json_each(COALESCE(m.\"milesPerState\", '[]')) j "
                                  "WHERE m.tenant_id = ?1 AND m.\"ownerKind\" = 'orders'");
    if (period.from)
        sql += std::string(" AND substr(") + dateColumn + ", 1, 10) >= ?2";
    if (period.to)
        sql += std::string(" AND substr(") + dateColumn + ", 1, 10) <= ?3";
    sql += idFilter("m.\"truckId\"", ids.size(), firstId);
    Statement miles = db.prepare(sql);
    miles.bind(1, tenantId);
    if (period.from)
        miles.bind(2, *period.from);
    if (period.to)
        miles.bind(3, *period.to);
    for (std::size_t i = 0; i < ids.size(); ++i)
        miles.bind(firstId + int(i), ids[i]);
    // A movement's miles by state are shares of its own miles: the route's
    // samples over water or outside every state outline, and the rounding of
    // each state, would otherwise leave the states short of the miles the
    // movement drove (which the trucks and drivers reports count). So each
    // movement's miles are shared out over its states in proportion to the
    // stored figures, to the thousandth, what rounding leaves over going to
    // its state with the most miles.
    struct Movement
    {
        std::size_t truck = 0;
        bool empty = false;
        double miles = 0;
        std::vector<std::pair<std::string, double>> states;
    };
    std::vector<Movement> movements;
    std::unordered_map<std::int64_t, std::size_t> movementAt;
    while (miles.step()) {
        const auto it = byId.find(miles.integer(0));
        if (it == byId.end() || miles.isNull(2))
            continue;
        const auto [at, added] = movementAt.try_emplace(miles.integer(4), movements.size());
        if (added)
            movements.push_back({ it->second, miles.text(1) == "Empty", miles.real(5), {} });
        movements[at->second].states.emplace_back(miles.text(2), miles.isNull(3) ? 0.0 : miles.real(3));
    }
    for (const Movement &m : movements) {
        double stored = 0;
        for (const auto &[state, share] : m.states)
            stored += std::max(0.0, share);
        const bool shared = stored > 0 && m.miles > 0;
        double given = 0;
        std::size_t most = 0;
        std::vector<double> parts;
        for (std::size_t i = 0; i < m.states.size(); ++i) {
            const double share = std::max(0.0, m.states[i].second);
            parts.push_back(shared ? round(m.miles * share / stored, 3) : share);
            given += parts.back();
            if (parts.back() > parts[most])
                most = i;
        }
        if (shared && !parts.empty())
            parts[most] = round(parts[most] + m.miles - given, 3);
        for (std::size_t i = 0; i < m.states.size(); ++i) {
            StateFigures &f = trucks[m.truck].states[m.states[i].first];
            (m.empty ? f.empty : f.loaded) += parts[i];
        }
    }

    std::string fuelSql = "SELECT unit, upper(state), SUM(quantity) FROM rec_fuel_card_transactions "
                          "WHERE tenant_id = ?1 AND type = 'Fuel' AND COALESCE(state, '') <> ''";
    if (period.from)
        fuelSql += " AND substr(\"transactionDate\", 1, 10) >= ?2";
    if (period.to)
        fuelSql += " AND substr(\"transactionDate\", 1, 10) <= ?3";
    fuelSql += " GROUP BY unit, upper(state)";
    Statement fuel = db.prepare(fuelSql);
    fuel.bind(1, tenantId);
    if (period.from)
        fuel.bind(2, *period.from);
    if (period.to)
        fuel.bind(3, *period.to);
    while (fuel.step()) {
        const auto it = byUnit.find(fuel.text(0));
        if (it != byUnit.end())
            trucks[it->second].states[fleetMilesUpper(fuel.text(1))].gallons += fuel.real(2);
    }
    return trucks;
}

} // namespace localserver::reports
