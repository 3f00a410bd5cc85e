/*
 * Turns stored order rows into time spans and lays them out on an eight-day grid, as text per day
 * and as calendar bars. plannedOrder() comes first: it settles start, end and planned times, with
 * 0 left for an actual time not yet known. Spans are kept as instants in epoch milliseconds and
 * shifted to the zone's wall clock when they are compared with the grid, where a day is exactly
 * dayMs long. A span that ends at midnight does not reach into the day that begins there.
 */
#include "dispatch/PlanningWeek.h"

#include "util/DateTimeText.h"
#include "util/TimeZone.h"

#include <algorithm>

namespace localserver::planning {
namespace {

// The route that fills the day columns indexes the result of dayTexts() by its own list of day
// names, so that list must not be longer than this.
constexpr int shownDays = 8;

// Missing, empty and unreadable times all come back as 0, which is what the fallbacks in
// plannedOrder() and legSpan() test for.
std::int64_t timeOf(const nlohmann::json &row, const char *key, const std::string &zone)
{
    const auto it = row.find(key);
    if (it == row.end() || !it->is_string() || it->get_ref<const std::string &>().empty())
        return 0;
    return TimeZone::parseDateTime(it->get_ref<const std::string &>(), zone).value_or(0);
}

std::string planningWeekTextOf(const nlohmann::json &row, const char *key)
{
    const auto it = row.find(key);
    return it != row.end() && it->is_string() ? it->get<std::string>() : std::string();
}

std::int64_t planningWeekIdOf(const nlohmann::json &row, const char *key)
{
    const auto it = row.find(key);
    return it != row.end() && it->is_number_integer() ? it->get<std::int64_t>() : 0;
}

std::string colourOf(const std::string &status)
{
    static const std::map<std::string, std::string> colours { { "Unassigned", "#9E9E9E" },
        { "Assigned", "#1E97D4" }, { "InProgress", "#F5A623" }, { "Delivered", "#4CAF50" },
        { "Invoiced", "#7E57C2" } };
    const auto it = colours.find(status);
    return it == colours.end() ? std::string("#607D8B") : it->second;
}

// An instant as the zone's wall clock reads it, in milliseconds counted as
// if that clock were UTC: the days of a week with a clock change then stay
// whole calendar days, as the grid draws them.
std::int64_t wallTime(std::int64_t ms, const std::string &zone)
{
    // Rounds down for times before 1970 too: -1 ms gives second -1, where plain division would
    // give 0.
    const std::int64_t seconds = ms >= 0 ? ms / 1000 : -((-ms + 999) / 1000);
    return ms + std::int64_t(TimeZone::offsetMinutes(zone, seconds)) * 60'000;
}

// A span in days from monday (both on the zone's wall clock), cut to the
// shown days.
nlohmann::json event(std::int64_t from, std::int64_t to, std::int64_t monday, const std::string &zone)
{
    // Both ends are clamped before the width is taken, so a bar that runs over the edge is cut
    // there. Tuesday 12:00 to Thursday 00:00 gives xBegin 1.5 and partOfWeek 1.5; a span wholly
    // outside gets width 0.
    const double begin = std::clamp(double(wallTime(from, zone) - monday) / dayMs, 0.0, double(shownDays));
    const double end = std::clamp(double(wallTime(to, zone) - monday) / dayMs, 0.0, double(shownDays));
    return { { "xBegin", begin }, { "partOfWeek", std::max(0.0, end - begin) } };
}

nlohmann::json none()
{
    return { { "xBegin", 0 }, { "partOfWeek", 0 } };
}

// Expects a time already shifted by wallTime(), since the formatting itself adds no zone. Sixteen
// characters keep the date, hours and minutes.
std::string wallClock(std::int64_t ms)
{
    return datetime::formatUtc(ms).substr(0, 16);
}

} // namespace

// Each time falls back from the most exact field to the plain date. On false the order is only
// partly filled and has to be discarded.
bool plannedOrder(const nlohmann::json &row, const std::string &zone, PlannedOrder &order)
{
    order.id = planningWeekIdOf(row, "id");
    order.truckId = planningWeekIdOf(row, "truckId");
    // The order goes by its customer's load number, as the lists and the
    // order window call it; one entered without one by its order number.
    order.number = planningWeekTextOf(row, "loadNumber");
    if (order.number.empty())
        order.number = planningWeekTextOf(row, "orderNumber");
    order.status = planningWeekTextOf(row, "status");
    order.from = planningWeekTextOf(row, "pickupCity");
    order.to = planningWeekTextOf(row, "deliveryCity");
    order.start = timeOf(row, "shipperDateFrom", zone);
    if (!order.start)
        order.start = timeOf(row, "pickupDate", zone);
    if (!order.start)
        return false;
    order.end = timeOf(row, "consigneeDateTo", zone);
    if (!order.end)
        order.end = timeOf(row, "consigneeDateFrom", zone);
    // A plain delivery date means the whole day: 5 June ends at 6 June 00:00.
    if (!order.end)
        if (const std::int64_t day = timeOf(row, "deliveryDate", zone))
            order.end = day + dayMs;
    // Also catches an order with no delivery time at all, whose end is still 0: it gets one day
    // from its start.
    if (order.end < order.start)
        order.end = order.start + dayMs;
    order.plannedPickup = timeOf(row, "shipperDateTo", zone);
    if (!order.plannedPickup)
        order.plannedPickup = order.start;
    order.actualPickup = timeOf(row, "realShipperDateFrom", zone);
    // Has to follow the fallbacks above, so that lateness is measured against the settled end.
    order.plannedDelivery = order.end;
    order.actualDelivery = timeOf(row, "realConsigneeDateFrom", zone);
    return true;
}

std::pair<std::int64_t, std::int64_t> legSpan(
    const nlohmann::json &movement, const std::string &zone, const PlannedOrder &order)
{
    std::int64_t from = timeOf(movement, "dateFrom", zone);
    std::int64_t to = timeOf(movement, "dateTo", zone);
    // A missing start is the order's, but not later than the leg's own end: with an end on 3 June
    // and an order starting on 5 June the leg starts on 3 June. A missing end is treated the same
    // way in reverse.
    if (!from)
        from = to ? std::min(to, order.start) : order.start;
    if (!to)
        to = std::max(from, order.end);
    // Takes effect only when both dates are given in the wrong order; the leg then has no length.
    if (to < from)
        to = from;
    return { from, to };
}

// The text has to begin with YYYY-MM-DD, as the digits are cut out by position; stoi throws if
// they are not numbers.
std::int64_t mondayOf(const std::string &today, int week, int offsetMinutes)
{
    const int year = std::stoi(today.substr(0, 4));
    const unsigned month = unsigned(std::stoi(today.substr(5, 2)));
    const unsigned day = unsigned(std::stoi(today.substr(8, 2)));
    const std::int64_t days = datetime::daysFromCivil(year, month, day);
    // The second modulo keeps the result in 0 to 6 for days before 1970. For Wednesday 2024-06-12
    // it is 2, so week 1 gives 12 - 2 + 7, Monday 17 June.
    const std::int64_t weekday = ((days + 3) % 7 + 7) % 7; // 0 Monday (1970-01-01 was a Thursday)
    return (days - weekday + 7 * std::int64_t(week)) * dayMs - std::int64_t(offsetMinutes) * 60'000;
}

std::vector<std::string> dayTexts(
    const std::vector<PlannedOrder> &orders, std::int64_t monday, const std::string &zone)
{
    const std::int64_t wallMonday = wallTime(monday, zone);
    std::vector<std::string> days(shownDays);
    for (int d = 0; d < shownDays; ++d) {
        const std::int64_t from = wallMonday + d * dayMs;
        const std::int64_t to = from + dayMs;
        for (const PlannedOrder &order : orders) {
            // A late delivery keeps the order on the grid past its planned end. One from Monday
            // 14:00 to Wednesday 00:00 is listed on Monday and Tuesday.
            if (wallTime(order.start, zone) >= to
                || wallTime(std::max(order.end, order.actualDelivery), zone) <= from)
                continue;
            days[std::size_t(d)] += (days[std::size_t(d)].empty() ? "" : "\n") + order.number;
        }
    }
    return days;
}

nlohmann::json calendarItems(std::vector<PlannedOrder> orders, std::int64_t monday, const std::string &zone)
{
    const std::int64_t wallMonday = wallTime(monday, zone);
    const std::int64_t last = wallMonday + shownDays * dayMs;
    // This lambda hides the function of the same name, so the call inside has to be qualified; the
    // same goes for wallClock below.
    const auto event = [&zone, wallMonday](std::int64_t from, std::int64_t to) {
        return planning::event(from, to, wallMonday, zone);
    };
    const auto wallClock = [&zone](std::int64_t ms) { return planning::wallClock(wallTime(ms, zone)); };
    std::sort(orders.begin(), orders.end(), [](const PlannedOrder &a, const PlannedOrder &b) {
        return a.start != b.start ? a.start < b.start : a.id < b.id;
    });
    // Indexed by position after the sort, so the orders must not be rearranged from here on.
    std::vector<nlohmann::json> pickupOverlap(orders.size(), none());
    std::vector<nlohmann::json> deliveryOverlap(orders.size(), none());
    for (std::size_t i = 0; i < orders.size(); ++i)
        for (std::size_t j = i + 1; j < orders.size(); ++j) {
            // The sort by start makes this break valid: all later orders start no earlier than
            // this one. Orders that merely touch do not overlap.
            if (orders[j].start >= orders[i].end)
                break;
            const std::int64_t to = std::min(orders[i].end, orders[j].end);
            // The shared stretch marks the end of the earlier bar and the start of the later one.
            // Monday 08:00 to Wednesday 12:00 and Tuesday 12:00 to Thursday 12:00 share xBegin 1.5
            // with width 1.0.
            deliveryOverlap[i] = event(orders[j].start, to);
            pickupOverlap[j] = event(orders[j].start, to);
        }
    nlohmann::json items = nlohmann::json::array();
    for (std::size_t i = 0; i < orders.size(); ++i) {
        const PlannedOrder &o = orders[i];
        const std::int64_t end = std::max(o.end, o.actualDelivery);
        if (wallTime(o.start, zone) >= last || wallTime(end, zone) <= wallMonday)
            continue;
        // An actual time of 0 is not later than the planned one, so an open pickup or delivery
        // shows no delay.
        const bool lateAtPickup = o.actualPickup > o.plannedPickup;
        const bool lateAtDelivery = o.actualDelivery > o.plannedDelivery;
        std::string tip = "Order " + o.number + "\n" + o.from + " - " + o.to
            + "\nPickup: " + wallClock(o.start) + "\nDelivery: " + wallClock(o.end);
        if (lateAtPickup)
            tip += "\nPicked up late: " + wallClock(o.actualPickup);
        if (lateAtDelivery)
            tip += "\nDelivered late: " + wallClock(o.actualDelivery);
        items.push_back({ { "id", o.id }, { "tableName", "orders" }, { "title", o.number },
            { "color", colourOf(o.status) }, { "toolTip", tip },
            { "orderEvent", event(o.start, end) },
            { "pickupDelay", lateAtPickup ? event(o.plannedPickup, o.actualPickup) : none() },
            { "deliveryDelay", lateAtDelivery ? event(o.plannedDelivery, o.actualDelivery) : none() },
            { "pickupOverlap", pickupOverlap[i] }, { "deliveryOverlap", deliveryOverlap[i] } });
    }
    return items;
}

} // namespace localserver::planning
