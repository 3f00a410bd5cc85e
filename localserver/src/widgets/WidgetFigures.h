#pragma once

#include <nlohmann/json.hpp>

#include <cstdint>
#include <map>
#include <string>
#include <vector>

// The arithmetic of the dashboard widgets, apart from the routes that read
// the records: every day is a count of days since 1970-01-01.
namespace localserver::widgets {

struct Order
{
    std::string status;
    std::int64_t pickupDay = 0;   // 0: no date
    std::int64_t deliveryDay = 0; // 0: no date
    double rate = 0;
    std::int64_t customerId = 0;
    std::string lane; // "Chicago, IL - Dallas, TX"
    bool late = false;
};

// "$3,450.50".
std::string money(double value);
// "3 orders", "1 order".
std::string orders(int count);
// The first day of the week that holds `day` ("sun-sat": Sunday, else Monday).
std::int64_t weekStart(std::int64_t day, bool sundayFirst);

// Orders that count as business (not void, not a quote).
bool counts(const Order &order);

// An order's lane from its pickup and delivery places ("Chicago, IL -
// Dallas, TX"); empty when either end names no place.
std::string lane(const std::string &pickupCity, const std::string &pickupState,
    const std::string &deliveryCity, const std::string &deliveryState);

// The ten lanes with the most orders picked up from `from` to `to`, with
// their revenue: what the dashboard's Top Lines and the smart report show.
struct LaneFigure
{
    std::string lane;
    int count = 0;
    double gross = 0;
};
std::vector<LaneFigure> topLanes(const std::vector<Order> &orders, std::int64_t from, std::int64_t to);

nlohmann::json dailyGross(
    const std::vector<Order> &orders, std::int64_t today, bool sundayFirst, bool byPickup);
nlohmann::json weeklyGross(
    const std::vector<Order> &orders, std::int64_t today, bool sundayFirst, bool byPickup);
nlohmann::json topLines(const std::vector<Order> &orders, std::int64_t from, std::int64_t to);
nlohmann::json topCustomers(const std::vector<Order> &orders, std::int64_t from, std::int64_t to,
    const std::map<std::int64_t, std::string> &customerNames);
nlohmann::json dispatchLines(
    const std::vector<Order> &orders, std::int64_t from, std::int64_t to, bool byPickup);
nlohmann::json orderLines(
    const std::vector<Order> &orders, std::int64_t from, std::int64_t to, bool byPickup);

} // namespace localserver::widgets
