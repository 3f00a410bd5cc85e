#pragma once

#include "database/Database.h"

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace localserver::reports {

// The miles one truck drove in one state, as the routes of its movements
// stored them, and the fuel it bought there.
struct StateFigures
{
    double loaded = 0;
    double empty = 0;
    double gallons = 0;
    double miles() const { return loaded + empty; }
};

struct TruckFigures
{
    std::int64_t id = 0;
    std::string unitNumber;
    double mpg = 0; // the truck record's own figure, 0 when unset
    std::int64_t companyId = 0;
    std::map<std::string, StateFigures> states; // by state code
    double gallons() const;
    double miles() const;
};

// Which movements count: those that started, or ended, from `from` to `to`
// (whole days, "YYYY-MM-DD"; an open end takes everything on that side).
struct FleetPeriod
{
    std::optional<std::string> from;
    std::optional<std::string> to;
    bool byPickupDate = false;
    std::string zone; // the company's: the days are its calendar's
};

// One leg of an order's trip with its miles by state, as the order's IFTA
// tab reads it.
struct OrderLegStates
{
    std::int64_t truckId = 0;
    bool empty = false;
    bool movement = false; // false for the run from the start point that no movement holds
    std::string dateFrom;
    std::string dateTo;
    std::map<std::string, double> states;
};

// Every leg of one order (of the report's tenant) as its IFTA tab reads it.
using OrderLegsOf = std::function<std::vector<OrderLegStates>(std::int64_t orderId)>;

// The trucks of the tenant named by `ids` (all when empty), in the order of
// `ids` (else by unit number), with the miles of their order movements in
// the period by state and the gallons of their fuel-card purchases in each
// state in the period. A movement's miles by state are those of the
// order's IFTA tab: most movements stored them with their route and are
// read here at once; the legs of an order with a movement that stored none,
// or with a run from its start point that no movement holds, come from
// `legsOf` (without it such an order counts the movements that stored
// their states only).
std::vector<TruckFigures> fleetFigures(Database &db, const std::string &tenantId,
    const std::vector<std::int64_t> &ids, const FleetPeriod &period, const OrderLegsOf &legsOf = {});

// "2026-03-31T00:00:00-05:00" and "2026-03-31" both give "2026-03-31".
std::optional<std::string> dayOf(const std::optional<std::string> &date);

double round(double value, int decimals);

} // namespace localserver::reports
