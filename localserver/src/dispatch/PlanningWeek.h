#pragma once

#include <nlohmann/json.hpp>

#include <cstdint>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace localserver::planning {

constexpr std::int64_t dayMs = 86'400'000;

// One order as the planning calendar draws it, its times in milliseconds
// since the epoch.
struct PlannedOrder
{
    std::int64_t id = 0;
    std::int64_t truckId = 0;
    std::string number; // the load number, else the order number
    std::string status;
    std::string from;
    std::string to;
    std::int64_t start = 0;
    std::int64_t end = 0;
    std::int64_t plannedPickup = 0; // the latest planned pickup
    std::int64_t actualPickup = 0;  // 0: not yet
    std::int64_t plannedDelivery = 0;
    std::int64_t actualDelivery = 0;
};

// The order's planned times from its stored fields (a date-time, else the
// date's start or end of day) on the zone's clock; false when it has no
// pickup date at all.
bool plannedOrder(const nlohmann::json &row, const std::string &zone, PlannedOrder &order);

// The span of one movement of order on the zone's clock: its own dates,
// else the order's pickup and delivery times.
std::pair<std::int64_t, std::int64_t> legSpan(
    const nlohmann::json &movement, const std::string &zone, const PlannedOrder &order);

// Midnight (company time) of the Monday `week` weeks from the week of today.
std::int64_t mondayOf(const std::string &today, int week, int offsetMinutes);

// The orders (load numbers, one a line) of each of the eight days from monday,
// the days and the bars (below) counted on the zone's wall clock: in a week
// with a clock change a day is 23 or 25 hours long.
std::vector<std::string> dayTexts(
    const std::vector<PlannedOrder> &orders, std::int64_t monday, const std::string &zone);

// The calendar bars of one truck's orders within the eight days from monday,
// their tool tips' times on the zone's wall clock.
nlohmann::json calendarItems(std::vector<PlannedOrder> orders, std::int64_t monday, const std::string &zone);

} // namespace localserver::planning
