/*
 * Reduces a list of orders to the JSON rows and bars that dashboard widgets show. Each figure
 * picks its orders by day range and status, adds them up in a Tally, and formats the total through
 * the shared money and count texts. Days are whole numbers counted from 1970-01-01, and ranges
 * include both ends. Sums stay unrounded until they are written out. Nothing is kept between
 * calls, so every figure depends on its arguments alone.
 */
#include "widgets/WidgetFigures.h"

#include "util/DateTimeText.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>

namespace localserver::widgets {
namespace {

constexpr std::array<const char *, 7> weekdayNames { "Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat" };

// 0 for Sunday (1970-01-01 was a Thursday).
int weekday(std::int64_t day)
{
    // The second + 7 keeps days before 1970 in range: day -5 gives -1, then 6, a Saturday.
    return int(((day + 4) % 7 + 7) % 7);
}

// "05/13".
std::string monthDay(std::int64_t day)
{
    const std::string date = datetime::civilFromDays(day); // YYYY-MM-DD
    return date.substr(5, 2) + "/" + date.substr(8, 2);
}

std::int64_t widgetFiguresDayOf(const Order &order, bool byPickup)
{
    return byPickup ? order.pickupDay : order.deliveryDay;
}

// A running sum and count. The order of the fields matters, since topLines() fills one by
// position, gross first.
struct Tally
{
    double gross = 0;
    int count = 0;
    void add(const Order &order)
    {
        gross += order.rate;
        ++count;
    }
};

// Adds up the orders of a day range, leaving out those that counts() rejects. Day 0 stands for an
// order without a day and is skipped even if the range covers it.
Tally tally(const std::vector<Order> &orders, std::int64_t from, std::int64_t to, bool byPickup)
{
    Tally t;
    for (const Order &order : orders) {
        const std::int64_t day = widgetFiguresDayOf(order, byPickup);
        if (counts(order) && day && day >= from && day <= to)
            t.add(order);
    }
    return t;
}

double widgetFiguresRounded(double value)
{
    return std::round(value * 100) / 100;
}

std::string grossTip(const Tally &t)
{
    return money(t.gross) + " \u00b7 " + widgets::orders(t.count);
}

// Unlike the bars of the gross charts, the value here is the count as text, and the money goes
// into the tooltip.
nlohmann::json line(const std::string &title, const Tally &t)
{
    return { { "title", title }, { "value", std::to_string(t.count) }, { "tooltip", money(t.gross) } };
}

// The top ten keys of a tally by `better`, then by name.
template<typename Better>
std::vector<std::pair<std::string, Tally>> topTen(const std::map<std::string, Tally> &tallies, Better better)
{
    std::vector<std::pair<std::string, Tally>> rows(tallies.begin(), tallies.end());
    // The map hands over its rows in name order, and only a stable sort keeps that order among
    // equals.
    std::stable_sort(
        rows.begin(), rows.end(), [&](const auto &a, const auto &b) { return better(a.second, b.second); });
    if (rows.size() > 10)
        rows.resize(10);
    return rows;
}

} // namespace

std::string money(double value)
{
    const bool negative = value < 0;
    // Rounds to whole cents before splitting, so that dollars and cents carry together: 1.999
    // becomes 200 cents and "$2.00", not "$1.100".
    const long long cents = std::llround(std::fabs(value) * 100);
    std::string whole = std::to_string(cents / 100);
    // Inserts commas from the right so that earlier positions stay correct: 1234567 becomes
    // 1234,567 and then 1,234,567. Stopping at 0 avoids a leading comma for 123.
    for (int i = int(whole.size()) - 3; i > 0; i -= 3)
        whole.insert(std::size_t(i), ",");
    char fraction[4];
    std::snprintf(fraction, sizeof fraction, "%02lld", cents % 100);
    return std::string(negative ? "-$" : "$") + whole + "." + fraction;
}

std::string orders(int count)
{
    return std::to_string(count) + (count == 1 ? " order" : " orders");
}

// Steps back to the first day of the week, or stays if the day is that one. Adding 7 keeps the
// remainder from going negative: for a Sunday in a Monday week, (0 - 1 + 7) % 7 = 6 days back.
std::int64_t weekStart(std::int64_t day, bool sundayFirst)
{
    const int first = sundayFirst ? 0 : 1;
    return day - ((weekday(day) - first + 7) % 7);
}

// Void and Quote orders stay out of the gross, lane, customer and dispatch figures; orderLines()
// makes its own choice because it reports the void ones.
bool counts(const Order &order)
{
    return order.status != "Void" && order.status != "Quote";
}

// Gives two sets of seven bars, last week first. A day without orders still gets a bar of 0, so
// the bars of both weeks line up by weekday.
nlohmann::json dailyGross(
    const std::vector<Order> &orders, std::int64_t today, bool sundayFirst, bool byPickup)
{
    const std::int64_t thisWeek = weekStart(today, sundayFirst);
    nlohmann::json sets = nlohmann::json::array();
    const std::pair<const char *, std::int64_t> weeks[]
        = { { "Last Week", thisWeek - 7 }, { "This Week", thisWeek } };
    for (const auto &[title, start] : weeks) {
        nlohmann::json bars = nlohmann::json::array();
        for (std::int64_t day = start; day < start + 7; ++day) {
            const Tally t = tally(orders, day, day, byPickup);
            const std::string name = weekdayNames[std::size_t(weekday(day))];
            bars.push_back({ { "title", name + " " + monthDay(day) }, { "shortTitle", name },
                { "value", widgetFiguresRounded(t.gross) }, { "tooltip", grossTip(t) } });
        }
        sets.push_back({ { "title", title }, { "value", bars } });
    }
    return sets;
}

nlohmann::json weeklyGross(
    const std::vector<Order> &orders, std::int64_t today, bool sundayFirst, bool byPickup)
{
    const std::int64_t thisWeek = weekStart(today, sundayFirst);
    nlohmann::json rows = nlohmann::json::array();
    // Goes from seven weeks back to the current one, so there are always eight rows, oldest first.
    // The current week is taken whole, including days after today.
    for (int back = 7; back >= 0; --back) {
        const std::int64_t start = thisWeek - 7 * back;
        const Tally t = tally(orders, start, start + 6, byPickup);
        rows.push_back(
            { { "title", monthDay(start) + " - " + monthDay(start + 6) }, { "shortTitle", monthDay(start) },
                { "value", widgetFiguresRounded(t.gross) }, { "tooltip", grossTip(t) } });
    }
    return rows;
}

// Names a route such as "Dallas, TX - Tulsa, OK". A place with only a city or only a state uses
// what it has; if either end has neither, the result is empty, and topLanes() passes over such
// orders.
std::string lane(const std::string &pickupCity, const std::string &pickupState,
    const std::string &deliveryCity, const std::string &deliveryState)
{
    const auto place = [](const std::string &city, const std::string &state) {
        return state.empty() ? city : city.empty() ? state : city + ", " + state;
    };
    const std::string from = place(pickupCity, pickupState);
    const std::string to = place(deliveryCity, deliveryState);
    return from.empty() || to.empty() ? std::string() : from + " - " + to;
}

// Ranks lanes by number of orders, not by money, and lanes with equal counts come in name order.
// The day is the pickup day; there is no choice of delivery day here.
std::vector<LaneFigure> topLanes(const std::vector<Order> &orders, std::int64_t from, std::int64_t to)
{
    std::map<std::string, Tally> lanes;
    for (const Order &order : orders)
        if (counts(order) && !order.lane.empty() && order.pickupDay >= from && order.pickupDay <= to)
            lanes[order.lane].add(order);
    std::vector<LaneFigure> figures;
    for (const auto &[name, t] :
        topTen(lanes, [](const Tally &a, const Tally &b) { return a.count > b.count; }))
        figures.push_back({ name, t.count, t.gross });
    return figures;
}

nlohmann::json topLines(const std::vector<Order> &orders, std::int64_t from, std::int64_t to)
{
    nlohmann::json rows = nlohmann::json::array();
    for (const LaneFigure &figure : topLanes(orders, from, to))
        rows.push_back({ { "title", figure.lane }, { "value", figure.count },
            { "tooltip", grossTip({ figure.gross, figure.count }) } });
    return rows;
}

nlohmann::json topCustomers(const std::vector<Order> &orders, std::int64_t from, std::int64_t to,
    const std::map<std::int64_t, std::string> &customerNames)
{
    static constexpr std::array<const char *, 10> colors { "#1E88E5", "#43A047", "#FB8C00", "#8E24AA",
        "#E53935", "#00ACC1", "#FDD835", "#6D4C41", "#3949AB", "#7CB342" };
    // By customer id: two customers of one name stay two slices.
    std::map<std::int64_t, Tally> byCustomer;
    // An id of 0 means no customer, and such orders get no slice.
    for (const Order &order : orders)
        if (counts(order) && order.customerId && order.pickupDay >= from && order.pickupDay <= to)
            byCustomer[order.customerId].add(order);
    std::vector<std::pair<std::int64_t, Tally>> rows(byCustomer.begin(), byCustomer.end());
    // Customers with equal gross stay in id order, as the map gave them.
    std::stable_sort(rows.begin(), rows.end(),
        [](const auto &a, const auto &b) { return a.second.gross > b.second.gross; });
    // The limit must not exceed the number of colors above, because colors[i] is read by row
    // without a check.
    if (rows.size() > 10)
        rows.resize(10);
    nlohmann::json answer = nlohmann::json::array();
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const auto name = customerNames.find(rows[i].first);
        // A customer missing from the names keeps its slice, with an empty title.
        answer.push_back({ { "title", name == customerNames.end() ? std::string() : name->second },
            { "value", widgetFiguresRounded(rows[i].second.gross) }, { "tooltip", grossTip(rows[i].second) },
            { "color", colors[i] } });
    }
    return answer;
}

nlohmann::json dispatchLines(
    const std::vector<Order> &orders, std::int64_t from, std::int64_t to, bool byPickup)
{
    Tally dispatched, transit, delivered, late;
    for (const Order &order : orders) {
        const std::int64_t day = widgetFiguresDayOf(order, byPickup);
        if (!counts(order) || !day || day < from || day > to)
            continue;
        // The three stages exclude each other: any counted status other than Assigned, InProgress
        // and Unassigned goes under delivered, including one added later.
        if (order.status == "Assigned")
            dispatched.add(order);
        else if (order.status == "InProgress")
            transit.add(order);
        else if (order.status != "Unassigned")
            delivered.add(order);
        // Late is counted on top of the stage, so one late InProgress order appears in two lines,
        // and an Unassigned one can appear here alone.
        if (order.late)
            late.add(order);
    }
    return nlohmann::json::array({ line("Dispatched", dispatched), line("In Transit", transit),
        line("Delivered", delivered), line("Late", late) });
}

nlohmann::json orderLines(const std::vector<Order> &orders, std::int64_t from, std::int64_t to, bool byPickup)
{
    Tally booked, canceled;
    for (const Order &order : orders) {
        const std::int64_t day = widgetFiguresDayOf(order, byPickup);
        // Does not use counts(), which would drop the Void orders that make up the canceled line;
        // only quotes and orders without a day in range are left out.
        if (!day || day < from || day > to || order.status == "Quote")
            continue;
        if (order.status == "Void")
            canceled.add(order);
        else
            booked.add(order);
    }
    return nlohmann::json::array({ line("Booked", booked), line("Canceled", canceled) });
}

} // namespace localserver::widgets
