/*
 * Answers the dashboard's widget reads. The path segment is first matched to a widget setting, and
 * checkVisible() refuses with 403 unless the user's type may see that widget. The records needed
 * are then read through queryRows(), dates become day counts in the company's time zone, and the
 * figures are worked out by the functions of WidgetFigures or counted here. A request that is not
 * a known widget read returns false with the response untouched. The small field readers turn a
 * missing or mistyped value into a default rather than throw.
 */
#include "widgets/WidgetRoutes.h"

#include "http/HttpError.h"
#include "http/JsonBody.h"
#include "http/Responses.h"
#include "records/CompanyFlags.h"
#include "records/KindRegistry.h"
#include "records/RecordQuery.h"
#include "shapes/QueryReading.h"
#include "users/StaffAccounts.h"
#include "util/DateTimeText.h"
#include "util/TimeZone.h"
#include "widgets/WidgetFigures.h"

#include <httplib.h>

#include <set>
#include <sstream>

namespace localserver {
namespace {

// The widget setting that shows each path, by the name the settings use.
const std::map<std::string, std::string> widgetNames { { "daily-gross", "DailyGross" },
    { "top-ten-lines", "TopTenRoutes" }, { "top-ten-customers", "TopTenCustomers" },
    { "dispatch", "Dispatch" }, { "orders", "Orders" }, { "driver-equipment", "DriversAndEquipment" },
    { "quick-access", "QuickAccess" } };

// Rights by the numbers the client knows them by.
namespace widgetRight {
constexpr int driverView = 1;
constexpr int orderView = 29;
constexpr int orderAdd = 30;
constexpr int orderPlanningView = 53;
constexpr int dispatchReport = 58;
constexpr int partView = 137;
constexpr int workOrderAdd = 142;
constexpr int workOrderView = 145;
} // namespace widgetRight

// Gives empty text for a missing, null or non-text field, so callers need no test of their own.
std::string widgetTextOf(const nlohmann::json &row, const char *key)
{
    const auto it = row.find(key);
    return it != row.end() && it->is_string() ? it->get<std::string>() : std::string();
}

// Ids are read through this, with 0 standing for no id: a truck whose driverId is missing or null
// counts as one without a driver.
std::int64_t widgetIntOf(const nlohmann::json &row, const char *key)
{
    const auto it = row.find(key);
    return it != row.end() && it->is_number() ? it->get<std::int64_t>() : 0;
}

// The caller decides what a missing or non-boolean flag means: a widget setting without "active"
// stays hidden, while a driver, truck or trailer without it counts as active.
bool widgetFlagOf(const nlohmann::json &row, const char *key, bool otherwise)
{
    const auto it = row.find(key);
    return it != row.end() && it->is_boolean() ? it->get<bool>() : otherwise;
}

// Days since the epoch of the company's day of a date or time (a date as
// written, a time by its day in `zone`); 0 when it is none.
std::int64_t widgetDayOf(const std::string &text, const std::string &zone)
{
    // A yyyy-MM-dd date takes ten characters, so shorter text cannot hold one.
    if (text.size() < 10)
        return 0;
    const auto date = datetime::parseDate(TimeZone::dayOf(text, zone));
    if (!date)
        return 0;
    // The parts are cut at fixed places: "2024-03-15" gives 2024, 3 and 15. As 0 is kept for no
    // date, the day 1970-01-01 itself reads as none.
    return datetime::daysFromCivil(std::stoi(date->substr(0, 4)), unsigned(std::stoi(date->substr(5, 2))),
        unsigned(std::stoi(date->substr(8, 2))));
}

std::int64_t requiredDay(const httplib::Request &req, const char *name)
{
    const std::string text = QueryReading::of(req).value(name);
    // Exactly ten characters are taken, so a full time such as "2024-03-15T08:00:00" is refused
    // rather than cut to its day.
    const std::int64_t day = text.size() == 10 ? widgetDayOf(text, {}) : 0;
    if (!day)
        throw HttpError::badRequest(std::string("\"") + name + "\" must be a date (yyyy-MM-dd).");
    return day;
}

// True for `first`, false for `second`. There is no default: period=month answers 400 with a
// sentence naming "day" and "week".
bool choice(const httplib::Request &req, const char *name, const char *first, const char *second)
{
    const std::string value = QueryReading::of(req).value(name);
    if (value == first)
        return true;
    if (value == second)
        return false;
    throw HttpError::badRequest(
        std::string("\"") + name + "\" must be \"" + first + "\" or \"" + second + "\".");
}

// Lets SQLite unfold the "config" list of the tenant's settings and picks the entry by its "name";
// empty text when there is no such entry.
std::string configValue(RecordStore &store, const std::string &tenantId, const char *name)
{
    Database &db = store.database();
    // Locals are destroyed in reverse order, so taking the lock before preparing the statement
    // keeps it held until the statement is gone.
    auto guard = db.lock();
    auto statement = db.prepare(
        "SELECT json_extract(c.value, '$.value') FROM tenants, json_each(tenants.settings, '$.config') AS c "
        "WHERE tenants.id = ?1 AND json_extract(c.value, '$.name') = ?2 LIMIT 1");
    statement.bind(1, tenantId);
    statement.bind(2, std::string(name));
    return statement.step() ? statement.text(0) : std::string();
}

// `icon` is the bare name of a PNG among the client's resources; the folder and the extension are
// added here.
nlohmann::json tile(const char *windowName, const char *windowType, const char *icon, const char *title)
{
    return { { "windowName", windowName }, { "windowType", windowType },
        { "iconSource", std::string("qrc:/icons/ferrow/20x20@4/") + icon + ".png" }, { "title", title } };
}

} // namespace

// Returns at the first active setting of this name whose user types include the member's; reaching
// the end is the refusal. Several settings of one name add up, since a single match is enough.
void WidgetRoutes::checkVisible(const Session &session, const ListScope &widgets, const std::string &name)
{
    const auto member = m_accounts.membership(session.userId, session.tenantId);
    if (!member)
        throw HttpError::forbidden("You do not see this widget.");
    ListRequest request;
    request.fields = { "name", "active", "userTypes" };
    const auto company = m_companies.of(session.tenantId);
    for (const auto &row : queryRows(m_store, widgets, request, company.list())) {
        if (widgetTextOf(row, "name") != name || !widgetFlagOf(row, "active", false))
            continue;
        std::stringstream types(widgetTextOf(row, "userTypes"));
        // Whole parts are compared: type 4 passes "4,6,5". A setting with empty "userTypes" has no
        // parts and so shows its widget to nobody.
        for (std::string type; std::getline(types, type, ',');)
            if (type == std::to_string(member->userType))
                return;
    }
    throw HttpError::forbidden("You do not see this widget.");
}

RecordRoutes::Extension WidgetRoutes::answer()
{
    // The handler keeps `this`, so the WidgetRoutes object must outlive the shapes that hold it.
    // It returns true once it has answered.
    return [this](const Session &session, const RecordTarget &target, const httplib::Request &req,
               httplib::Response &res) {
        const auto &rest = target.rest;
        if (req.method != "GET" || target.scope.kind->path != "widgets" || rest.size() != 1)
            return false;
        // Paths and settings use different names: "top-ten-lines" is governed by the setting
        // "TopTenRoutes".
        const auto name = widgetNames.find(rest[0]);
        if (name == widgetNames.end())
            return false;
        // Visibility is tested before the query parameters, so a hidden widget answers 403 even
        // when its dates are malformed.
        checkVisible(session, target.scope, name->second);
        const std::string &tenantId = target.scope.tenantId;
        const auto company = m_companies.of(tenantId);
        const std::string &zone = company.codec.zone();
        // Today is put on the same scale as the orders' days, a count in the company's zone, so
        // that the two can be compared directly.
        const std::int64_t today = widgetDayOf(company.today, zone);
        const bool sundayFirst = configValue(m_store, tenantId, "OrderPlanningWeekType") == "sun-sat";
        // Reads one kind's rows for this company, asking only for the named fields. A field read
        // later but left out of the list would turn into 0, false or empty text without an error,
        // so the list and its readers must change together.
        const auto rows = [&](const char *kind, std::vector<std::string> fields) {
            ListRequest request;
            request.fields = std::move(fields);
            request.sort = { { "id", false } };
            return queryRows(
                m_store, { m_store.kinds().find(kind), tenantId, {}, 0 }, request, company.list());
        };
        // A lambda, so that the orders are read only on the paths that need them and after their
        // parameters have passed. Each call reads them anew.
        const auto orders = [&] {
            std::vector<widgets::Order> list;
            for (const auto &row : rows("orders",
                     { "id", "status", "pickupDate", "deliveryDate", "rate", "customerId", "pickupCity",
                         "pickupState", "deliveryCity", "deliveryState", "late" })) {
                widgets::Order order;
                order.status = widgetTextOf(row, "status");
                // A time counts on its day in the company's zone, which can differ from the day
                // written in the text.
                order.pickupDay = widgetDayOf(widgetTextOf(row, "pickupDate"), zone);
                order.deliveryDay = widgetDayOf(widgetTextOf(row, "deliveryDate"), zone);
                const auto rate = row.find("rate");
                order.rate = rate != row.end() && rate->is_number() ? rate->get<double>() : 0;
                order.customerId = widgetIntOf(row, "customerId");
                order.lane = widgets::lane(widgetTextOf(row, "pickupCity"), widgetTextOf(row, "pickupState"),
                    widgetTextOf(row, "deliveryCity"), widgetTextOf(row, "deliveryState"));
                order.late = widgetFlagOf(row, "late", false);
                list.push_back(std::move(order));
            }
            return list;
        };

        const std::string &path = rest[0];
        if (path == "daily-gross") {
            const bool perDay = choice(req, "period", "day", "week");
            const bool byPickup = choice(req, "type", "pickup", "delivery");
            sendJson(res, 200,
                perDay ? widgets::dailyGross(orders(), today, sundayFirst, byPickup)
                       : widgets::weeklyGross(orders(), today, sundayFirst, byPickup));
        } else if (path == "top-ten-lines" || path == "top-ten-customers") {
            const std::int64_t from = requiredDay(req, "dateFrom");
            const std::int64_t to = requiredDay(req, "dateTo");
            if (path == "top-ten-lines") {
                sendJson(res, 200, widgets::topLines(orders(), from, to));
            } else {
                // Orders carry only a customerId, so the names are gathered by id for
                // topCustomers().
                std::map<std::int64_t, std::string> names;
                for (const auto &row : rows("customers", { "id", "name" }))
                    names[widgetIntOf(row, "id")] = widgetTextOf(row, "name");
                sendJson(res, 200, widgets::topCustomers(orders(), from, to, names));
            }
        } else if (path == "dispatch" || path == "orders") {
            const std::int64_t from = requiredDay(req, "dateFrom");
            const std::int64_t to = requiredDay(req, "dateTo");
            const bool byPickup = choice(req, "type", "pickup", "delivery");
            sendJson(res, 200,
                path == "dispatch" ? widgets::dispatchLines(orders(), from, to, byPickup)
                                   : widgets::orderLines(orders(), from, to, byPickup));
        } else if (path == "driver-equipment") {
            // Compares ids across three kinds, using inactive records for none of the counts. Sets
            // keep a driver or trailer that two trucks name from being counted twice.
            std::set<std::int64_t> drivers;
            for (const auto &row : rows("drivers", { "id", "active" }))
                if (widgetFlagOf(row, "active", true))
                    drivers.insert(widgetIntOf(row, "id"));
            std::set<std::int64_t> driven;
            std::set<std::int64_t> hooked;
            int trucksWithoutDriver = 0;
            for (const auto &row : rows("trucks", { "id", "active", "driverId", "trailerId" })) {
                // A skipped truck adds nothing to `driven` or `hooked`, so a driver or trailer
                // named only by an inactive truck still counts as free.
                if (!widgetFlagOf(row, "active", true))
                    continue;
                const std::int64_t driver = widgetIntOf(row, "driverId");
                if (driver)
                    driven.insert(driver);
                else
                    ++trucksWithoutDriver;
                if (const std::int64_t trailer = widgetIntOf(row, "trailerId"))
                    hooked.insert(trailer);
            }
            int withoutTruck = 0;
            // The sizes cannot simply be subtracted, as a truck may name a driver who is not
            // active: with active drivers 1, 2 and 3 and trucks naming 1 and 9, two drivers are
            // without a truck, not one.
            for (const std::int64_t driver : drivers)
                withoutTruck += driven.count(driver) ? 0 : 1;
            int inYards = 0;
            // In a yard means only that no active truck names the trailer; its actual place is not
            // looked at.
            for (const auto &row : rows("trailers", { "id", "active" }))
                if (widgetFlagOf(row, "active", true) && !hooked.count(widgetIntOf(row, "id")))
                    ++inYards;
            const auto figure = [](const char *title, int value, const char *tip) {
                return nlohmann::json { { "title", title }, { "value", std::to_string(value) },
                    { "tooltip", tip } };
            };
            sendJson(res, 200,
                nlohmann::json::array({ figure("Active Drivers", int(drivers.size()), ""),
                    figure("Drivers without Truck", withoutTruck, "Active drivers no truck names"),
                    figure("Trucks without Driver", trucksWithoutDriver, "Active trucks without a driver"),
                    figure("Trailers in Yards", inYards, "Active trailers no truck pulls") }));
        } else {
            // The tiles depend on the member's own rights, so the membership is read here too;
            // checkVisible() has already answered 403 if there was none.
            const auto member = m_accounts.membership(session.userId, session.tenantId);
            // An administrator passes whatever the rights text holds; others need the right behind
            // the tile.
            const auto may = [&](int r) {
                return member->userType == StaffAccounts::administrator
                    || StaffAccounts::hasRight(member->rights, r);
            };
            // The order of the tests is the order of the tiles in the answer. A user with none of
            // the rights gets an empty array, not an error.
            nlohmann::json tiles = nlohmann::json::array();
            if (may(widgetRight::orderView))
                tiles.push_back(tile("orders", "Table", "order", "Orders"));
            if (may(widgetRight::orderAdd))
                tiles.push_back(tile("orders", "EditView", "add", "New Order"));
            if (may(widgetRight::orderPlanningView))
                tiles.push_back(tile("planning/OrderPlanningPage", "Page", "planning", "Planning"));
            if (may(widgetRight::dispatchReport))
                tiles.push_back(
                    tile("reports/DispatchReportPage", "Page", "dispatch_report", "Dispatch Report"));
            if (may(widgetRight::driverView))
                tiles.push_back(tile("drivers", "Table", "driver", "Drivers"));
            // The shop's own: its work orders and the stock, offered as the
            // program's Shop menu offers them, not at all where the company
            // hides its shop.
            const bool shop = !companyFlag(m_store.database(), session.tenantId, "HideShop");
            if (shop && may(widgetRight::workOrderView))
                tiles.push_back(tile("work_orders", "Table", "work_order", "Work Orders"));
            if (shop && may(widgetRight::workOrderAdd))
                tiles.push_back(tile("work_orders", "EditView", "add", "New Work Order"));
            if (shop && may(widgetRight::partView))
                tiles.push_back(tile("parts", "Table", "parts", "Stock"));
            sendJson(res, 200, tiles);
        }
        return true;
    };
}

std::vector<RecordShape> WidgetRoutes::shapes()
{
    // Both shapes share one handler, which answers GET only and returns false for the POST.
    const RecordRoutes::Extension a = answer();
    return {
        { "POST", "widgets/bulk", ShapeRights::kindBulk(), a },
        { "GET", "widgets/*", ShapeRights::open(), a },
    };
}

} // namespace localserver
