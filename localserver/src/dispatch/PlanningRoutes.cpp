/*
 * Answers the planning screen's requests and saves a truck's planning notes. The handler from
 * extension() looks at path and method and passes the request on, or returns false for one it does
 * not serve. The truck list and the lookup of an order for a day both start from plannedOrders(),
 * which turns stored orders and movements into time spans per truck; the calendar arithmetic is
 * left to the planning namespace. The list settles its truck filters before the list engine runs,
 * then adds day columns and bars to the page it gets back. Dates are read in the company's zone.
 */
#include "dispatch/PlanningRoutes.h"

#include "database/Database.h"
#include "dispatch/PlanningWeek.h"
#include "http/HttpError.h"
#include "http/Responses.h"
#include "orders/OrderRules.h"
#include "records/KindRegistry.h"
#include "records/ListEngine.h"
#include "records/RecordQuery.h"
#include "shapes/BodyReading.h"
#include "shapes/QueryReading.h"
#include "util/DateTimeText.h"
#include "util/TimeZone.h"

#include <httplib.h>

#include <map>
#include <set>
#include <sstream>

namespace localserver {
namespace {

// Counted in code points, as planningCharacters() does. The error text in saveNotes() spells out
// the same number, so the two change together.
constexpr std::size_t maxNotes = 1024;

// Index d is the day d days after the shown Monday, so the order matters. list() uses the same
// index into the result of dayTexts(), which has eight entries; a ninth key would read past its
// end unless shownDays grows too.
const char *const dayKeys[]
    = { "monday", "tuesday", "wednesday", "thursday", "friday", "saturday", "sunday", "nextMonday" };

// Empty parts are dropped, so "3,,7," gives "3" and "7", and an empty text gives an empty list,
// which list() takes as no filter. Spaces are kept.
std::vector<std::string> commaList(const std::string &text)
{
    std::vector<std::string> parts;
    std::stringstream in(text);
    for (std::string part; std::getline(in, part, ',');)
        if (!part.empty())
            parts.push_back(part);
    return parts;
}

// The whole text has to be the number: for "12x" stoi stops after two characters, used is 2
// against a size of 3, and the fallback is returned. Empty text and numbers too large for an int
// make stoi throw and end at the fallback as well.
int planningIntOf(const std::string &text, int fallback)
{
    try {
        std::size_t used = 0;
        const int value = std::stoi(text, &used);
        return used == text.size() ? value : fallback;
    } catch (const std::exception &) {
        return fallback;
    }
}

// Yields 0 for a key that is missing, null or not an integer, so callers can treat 0 as no id.
std::int64_t planningIdOf(const nlohmann::json &row, const char *key)
{
    const auto it = row.find(key);
    return it != row.end() && it->is_number_integer() ? it->get<std::int64_t>() : 0;
}

std::size_t planningCharacters(const std::string &utf8)
{
    std::size_t count = 0;
    // UTF-8 continuation bytes have the form 10xxxxxx and are skipped, so a character counts once,
    // by its first byte: the two bytes C3 A9 count as 1.
    for (const char c : utf8)
        if ((static_cast<unsigned char>(c) & 0xC0) != 0x80)
            ++count;
    return count;
}

// Keeps a search that is already in the request: both conditions then have to hold. Without one
// the new condition stands alone.
void andSearch(ListRequest &request, const nlohmann::json &condition)
{
    request.search
        = request.search.is_null() ? condition : nlohmann::json { { "$and", { request.search, condition } } };
}

} // namespace

RecordRoutes::Extension PlanningRoutes::extension()
{
    // The handler captures this, so the PlanningRoutes object has to outlive the returned
    // extension.
    return [this](const Session &, const RecordTarget &target, const httplib::Request &req,
               httplib::Response &res) {
        // For an owned kind the rest is taken as empty, which makes both path checks below fail,
        // so the request is declined. The conditional yields a temporary vector, and binding it to
        // the const reference keeps it alive until the handler returns.
        const auto &rest = target.scope.kind->owned ? std::vector<std::string> {} : target.rest;
        const std::string &path = target.scope.kind->path;
        if (path == "trucks" && rest.size() == 2 && rest[1] == "notes" && req.method == "PUT") {
            const std::int64_t id = RecordRoutes::parseId(rest[0]);
            if (!id)
                return false;
            saveNotes(target, id, req, res);
            return true;
        }
        if (path != "trucks-planning" || req.method != "GET" || rest.empty())
            return false;
        if (rest.size() == 1 && rest[0] == "list")
            list(target, req, res);
        else if (rest.size() == 1 && rest[0] == "driver-groups")
            driverGroups(target, res);
        else if (rest.size() == 1 && rest[0] == "load-board-posting-providers")
            providers(target, res);
        else if (rest.size() == 1 && rest[0] == "order-for-truck")
            orderForTruck(target, req, res);
        else
            return false;
        return true;
    };
}

namespace {

// Builds one entry per order and truck: first the orders under their own truck, then copies for
// other trucks that run legs of them. A caller can pick out a truck's work by truckId alone, but
// the same order id may appear more than once.
std::vector<planning::PlannedOrder> plannedOrders(
    RecordStore &store, const ListScope &orders, const CompanyContext::Values &company)
{
    ListRequest request;
    request.fields = { "id", "truckId", "loadNumber", "orderNumber", "status", "pickupCity", "deliveryCity",
        "pickupDate", "deliveryDate", "shipperDateFrom", "shipperDateTo", "consigneeDateFrom",
        "consigneeDateTo", "realShipperDateFrom", "realConsigneeDateFrom" };
    request.search = { { "truckId", { { "$notnull", true } } } };
    const std::string &zone = company.codec.zone();
    std::vector<planning::PlannedOrder> planned;
    std::map<std::int64_t, std::size_t> byId;
    for (const auto &row : queryRows(store, orders, request, company.list())) {
        planning::PlannedOrder order;
        // An order without a readable pickup time is left out, and its legs with it, since a leg
        // finds its order through byId.
        if (planning::plannedOrder(row, zone, order)) {
            byId[order.id] = planned.size();
            planned.push_back(std::move(order));
        }
    }
    // A truck that runs a leg of another truck's order (the second truck of
    // a split) has that order on the days of its legs.
    struct Leg
    {
        std::int64_t order = 0, truck = 0;
        nlohmann::json dates;
    };
    std::vector<Leg> legs;
    {
        // The block limits the lock to copying the rows into legs; the merging below needs no
        // database.
        Database &db = store.database();
        auto guard = db.lock();
        auto statement
            = db.prepare("SELECT \"ownerId\", \"truckId\", \"dateFrom\", \"dateTo\" FROM rec_movements "
                         "WHERE tenant_id = ?1 AND \"ownerKind\" = 'orders' AND \"truckId\" IS NOT NULL");
        // This SQL is written out by hand, so the tenant has to be bound here to keep other
        // tenants' movements out.
        statement.bind(1, orders.tenantId);
        while (statement.step()) {
            Leg leg { statement.integer(0), statement.integer(1), nlohmann::json::object() };
            // A null date leaves its key out, which legSpan() takes as not given and fills from
            // the order.
            for (const auto &[column, key] : { std::pair { 2, "dateFrom" }, std::pair { 3, "dateTo" } })
                if (!statement.isNull(column))
                    leg.dates[key] = statement.text(column);
            legs.push_back(std::move(leg));
        }
    }
    std::map<std::pair<std::int64_t, std::int64_t>, planning::PlannedOrder> others;
    for (const Leg &leg : legs) {
        const auto found = byId.find(leg.order);
        const std::int64_t truck = leg.truck;
        // The order's own truck already has the whole order in planned, and a leg whose order is
        // not there has nothing to copy.
        if (found == byId.end() || !truck || truck == planned[found->second].truckId)
            continue;
        const planning::PlannedOrder &order = planned[found->second];
        const auto [from, to] = planning::legSpan(leg.dates, zone, order);
        // The order is copied for the first leg of this order and truck; later legs widen that
        // entry. Legs on 2 to 3 June and 5 to 6 June become one span from 2 to 6 June, the day
        // between included.
        auto [it, first] = others.try_emplace({ order.id, truck }, order);
        planning::PlannedOrder &mine = it->second;
        if (first) {
            mine.truckId = truck;
            mine.start = from;
            mine.end = to;
        } else {
            mine.start = std::min(mine.start, from);
            mine.end = std::max(mine.end, to);
        }
        // The order's own pickup and delivery times are not this truck's.
        mine.plannedPickup = mine.start;
        // With 0 as the actual times no delay shows on this truck's bar, and its length comes from
        // its legs alone.
        mine.actualPickup = 0;
        mine.plannedDelivery = mine.end;
        mine.actualDelivery = 0;
    }
    // Appended once all legs are merged, since a later leg may still widen an entry.
    for (auto &[key, order] : others)
        planned.push_back(std::move(order));
    return planned;
}

} // namespace

void PlanningRoutes::list(const RecordTarget &target, const httplib::Request &req, httplib::Response &res)
{
    ListRequest request = ListRequest::fromQuery(req);
    const std::string &tenantId = target.scope.tenantId;
    const auto company = m_companies.of(tenantId);
    const std::string &zone = company.codec.zone();
    const ListScope orders { m_store.kinds().find("orders"), tenantId, {}, 0 };
    const std::vector<planning::PlannedOrder> planned = plannedOrders(m_store, orders, company);

    // The truck filters become a list of truck ids.
    std::optional<std::set<std::int64_t>> allowed;
    // Filters combine by intersection: trucks {4, 7} by status and {7, 9} by group leave {7}. An
    // unset allowed means that no filter was given, an empty set that no truck matches, so the two
    // must stay distinct.
    const auto narrow = [&](const std::set<std::int64_t> &ids) {
        if (!allowed) {
            allowed = ids;
            return;
        }
        std::set<std::int64_t> both;
        for (const std::int64_t id : ids)
            if (allowed->count(id))
                both.insert(id);
        allowed = std::move(both);
    };
    const std::vector<std::string> statuses = commaList(QueryReading::of(req).value("truckStatuses"));
    if (!statuses.empty()) {
        // The client's status numbers, read as the orders list reads them.
        std::set<std::string> keys;
        for (const std::string &status : statuses)
            keys.insert(OrderRules::keyName("status", status).get<std::string>());
        const std::int64_t today = TimeZone::parseDateTime(company.today, zone).value_or(0);
        std::set<std::int64_t> trucks;
        // An order that ends exactly at today's midnight is over. With today 10 June, one with the
        // plain delivery date 9 June ends at 10 June 00:00 and does not count.
        for (const auto &order : planned)
            if (keys.count(order.status) && order.start < today + planning::dayMs && order.end > today)
                trucks.insert(order.truckId);
        narrow(trucks);
    }
    const std::vector<std::string> groups = commaList(QueryReading::of(req).value("driverGroups"));
    if (!groups.empty()) {
        std::set<std::int64_t> wanted;
        for (const std::string &group : groups)
            wanted.insert(planningIntOf(group, 0));
        // Groups belong to drivers, so this filter takes two steps: from the groups to their
        // drivers, then to the trucks whose driverId is among them.
        ListRequest drivers;
        drivers.fields = { "id", "groupIds" };
        std::set<std::int64_t> inGroups;
        for (const auto &driver : queryRows(
                 m_store, { m_store.kinds().find("drivers"), tenantId, {}, 0 }, drivers, company.list())) {
            const auto ids = driver.find("groupIds");
            if (ids == driver.end() || !ids->is_array())
                continue;
            // An entry may be a plain id or an object with an "id"; both forms are matched.
            for (const auto &id : *ids)
                if ((id.is_number_integer() && wanted.count(id.get<std::int64_t>()))
                    || (id.is_object() && wanted.count(planningIdOf(id, "id"))))
                    inGroups.insert(planningIdOf(driver, "id"));
        }
        ListRequest trucks;
        trucks.fields = { "id", "driverId" };
        std::set<std::int64_t> ids;
        for (const auto &truck :
            queryRows(m_store, { m_store.kinds().find("trucks"), tenantId, {}, 0 }, trucks, company.list()))
            if (inGroups.count(planningIdOf(truck, "driverId")))
                ids.insert(planningIdOf(truck, "id"));
        narrow(ids);
    }
    if (allowed) {
        nlohmann::json ids = nlohmann::json::array({ 0 }); // no truck has id 0: an empty filter keeps none
        for (const std::int64_t id : *allowed)
            ids.push_back(id);
        // Joined to the client's own search instead of replacing it. For trucks 4 and 9 the list
        // is [0, 4, 9].
        andSearch(request, { { "id", { { "$in", ids } } } });
    }

    std::string body;
    // The truck ids have to be in the request before this call, because no row is dropped from the
    // page afterwards. The engine writes text, which is parsed again to add the planning columns.
    m_store.lists().writeList(target.scope, request, company.list(), body);
    nlohmann::json page = nlohmann::json::parse(body);
    // The Monday's midnight with the offset of that Monday.
    const std::int64_t mondayDay
        = planning::mondayOf(company.today, planningIntOf(QueryReading::of(req).value("weekNumber"), 0), 0);
    // With offset 0 mondayOf() gives the Monday as a UTC midnight; its date alone is kept and read
    // again in the company's zone. For 2024-06-10 and a zone at UTC+2 that is 22:00 UTC on 9 June.
    // Today's offset could be an hour off if the clocks change in between.
    const std::int64_t monday
        = TimeZone::parseDateTime(datetime::formatUtc(mondayDay).substr(0, 10), zone).value_or(mondayDay);
    const bool calendar = QueryReading::of(req).value("calendarEnabled") == "1";
    for (auto &item : page["items"]) {
        const std::int64_t truck = planningIdOf(item, "id");
        std::vector<planning::PlannedOrder> mine;
        for (const auto &order : planned)
            if (truck && order.truckId == truck)
                mine.push_back(order);
        const std::vector<std::string> days = planning::dayTexts(mine, monday, zone);
        // A day column is filled only if the row already has it, while calendarItems is set on
        // each row, empty unless asked for.
        for (std::size_t d = 0; d < std::size(dayKeys); ++d)
            if (item.contains(dayKeys[d]))
                item[dayKeys[d]] = days[d];
        item["calendarItems"] = calendar ? planning::calendarItems(mine, monday, zone) : nlohmann::json::array();
    }
    sendJson(res, 200, page);
}

void PlanningRoutes::orderForTruck(
    const RecordTarget &target, const httplib::Request &req, httplib::Response &res)
{
    const std::int64_t truck = RecordRoutes::parseId(QueryReading::of(req).value("truckId"));
    const auto date = datetime::parseDate(QueryReading::of(req).value("date"));
    if (!truck || !date)
        throw HttpError::badRequest("\"truckId\" and \"date\" (YYYY-MM-DD) are required.");
    const auto company = m_companies.of(target.scope.tenantId);
    const std::int64_t from = TimeZone::parseDateTime(*date, company.codec.zone()).value_or(0);
    const std::int64_t to = from + planning::dayMs;
    std::vector<planning::PlannedOrder> orders
        = plannedOrders(m_store, { m_store.kinds().find("orders"), target.scope.tenantId, {}, 0 }, company);
    // When several orders cover the day the earliest start wins, and the lower id on a tie, so the
    // answer does not depend on the order of the rows.
    std::sort(orders.begin(), orders.end(),
        [](const auto &a, const auto &b) { return a.start != b.start ? a.start < b.start : a.id < b.id; });
    nlohmann::json rows = nlohmann::json::array();
    // The order has to overlap the day, not just touch it. A late delivery stretches it: planned
    // to end on 4 June at 18:00 but delivered on 5 June at 09:00, it is still found for 5 June.
    // The break keeps the reply to one row at most.
    for (const auto &order : orders)
        if (order.truckId == truck && order.start < to && std::max(order.end, order.actualDelivery) > from) {
            rows.push_back({ { "id", order.id } });
            break;
        }
    sendJson(res, 200, rows);
}

// Gives one row per company and provider, so a company with two providers appears twice. Companies
// without a provider array, and entries that are not text, add nothing.
void PlanningRoutes::providers(const RecordTarget &target, httplib::Response &res)
{
    const auto company = m_companies.of(target.scope.tenantId);
    ListRequest request;
    request.fields = { "id", "loadBoardProviders" };
    nlohmann::json rows = nlohmann::json::array();
    for (const auto &row : queryRows(m_store,
             { m_store.kinds().find("companies"), target.scope.tenantId, {}, 0 }, request, company.list())) {
        const auto providers = row.find("loadBoardProviders");
        if (providers == row.end() || !providers->is_array())
            continue;
        for (const auto &provider : *providers)
            if (provider.is_string())
                rows.push_back({ { "companyId", planningIdOf(row, "id") }, { "provider", provider } });
    }
    sendJson(res, 200, rows);
}

void PlanningRoutes::driverGroups(const RecordTarget &target, httplib::Response &res)
{
    const auto company = m_companies.of(target.scope.tenantId);
    ListRequest request;
    request.fields = { "id", "name" };
    request.sort = { { "name", false } };
    nlohmann::json rows = nlohmann::json::array();
    // A row without a "name" key is sent with an empty name.
    for (const auto &row :
        queryRows(m_store, { m_store.kinds().find("driver-groups"), target.scope.tenantId, {}, 0 }, request,
            company.list()))
        rows.push_back({ { "id", row["id"] }, { "name", row.value("name", nlohmann::json("")) } });
    sendJson(res, 200, rows);
}

void PlanningRoutes::saveNotes(
    const RecordTarget &target, std::int64_t truckId, const httplib::Request &req, httplib::Response &res)
{
    // The body is its declared shape: the truck's own notes, or null.
    const BodyReading body = BodyReading::of(req);
    // Null becomes empty text, so sending null clears the notes.
    const std::string notes
        = body["planningNotes"].is_string() ? body["planningNotes"].get<std::string>() : "";
    // The board counts its notes in characters, not bytes.
    if (planningCharacters(notes) > maxNotes)
        throw HttpError::badRequest("Planning notes may have at most 1024 characters.");
    const auto company = m_companies.of(target.scope.tenantId);
    // The read serves as an existence check: an unknown id is answered with not found before
    // update() is reached.
    if (!m_store.read(target.scope, truckId, company.list()))
        throw HttpError::notFound("No trucks record " + std::to_string(truckId) + ".");
    m_store.update(target.scope, truckId, { { "planningNotes", notes } }, company.list(), &target.author);
    sendJson(res, 200, { { "id", truckId }, { "planningNotes", notes } });
}

} // namespace localserver
