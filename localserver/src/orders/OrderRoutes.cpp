/*
 * Answers the HTTP operations on orders, and a few on drivers and locations that orders rely on.
 * The function from `extension` gets a request already resolved to a record target, and each
 * handler returns true once it has answered, or false to leave the request to its caller. Changes
 * run inside a store transaction; creating and updating an order then go through `sendOrder`,
 * which reads the record again, announces the change and answers with it. Records are read and
 * written within the tenant of the target or of the session. `registerOn` adds two reads that have
 * paths of their own.
 */
#include "orders/OrderRoutes.h"

#include "api/Api.h"
#include "auth/Account.h"
#include "auth/AccountStore.h"
#include "database/Database.h"
#include "http/HttpError.h"
#include "http/Responses.h"
#include "mail/RecipientListRoutes.h"
#include "maps/GeoMath.h"
#include "orders/OrderGrossPay.h"
#include "orders/OrderKindRules.h"
#include "orders/OrderMiles.h"
#include "orders/OrderPlaces.h"
#include "orders/OrderRules.h"
#include "orders/OrderTotals.h"
#include "records/FieldDomainCheck.h"
#include "records/KindRegistry.h"
#include "records/RecordId.h"
#include "records/RecordQuery.h"
#include "reports/ReportShortLists.h"
#include "shapes/BodyReading.h"
#include "shapes/QueryReading.h"
#include "users/StaffAccounts.h"
#include "util/Clock.h"
#include "util/DateTimeText.h"

#include <httplib.h>

#include <cmath>
#include <cstdlib>
#include <map>
#include <optional>
#include <regex>

namespace localserver {
namespace {

// An order's tracking settings as stored, each member read by its domain
// (the shape a PUT takes): a value outside it reads as absent, so that an
// odd stored value neither fails the read nor the next save.
nlohmann::json macropointSettingsOf(const nlohmann::json &stored)
{
    const nlohmann::json settings = stored.is_object() ? stored : nlohmann::json::object();
    // A value outside 0 to 999 becomes 0 rather than the nearest limit: 1000 reads as 0, not 999.
    const auto whole = [&](const char *name) {
        const auto it = settings.find(name);
        return it != settings.end() && it->is_number_integer() && it->get<std::int64_t>() >= 0
                && it->get<std::int64_t>() <= 999
            ? it->get<std::int64_t>()
            : std::int64_t(0);
    };
    const auto start = settings.find("startTracking");
    const auto created = settings.find("orderCreated");
    nlohmann::json emailTo = nlohmann::json::array();
    // An entry without a whole-number id is dropped, while one that merely lacks a company name is
    // kept with an empty one.
    if (const auto it = settings.find("emailTo"); it != settings.end() && it->is_array())
        for (const nlohmann::json &entry : *it)
            if (entry.is_object() && entry.contains("id") && entry["id"].is_number_integer())
                emailTo.push_back({ { "id", entry["id"] },
                    { "companyName",
                        entry.contains("companyName") && entry["companyName"].is_string()
                            ? entry["companyName"]
                            : nlohmann::json("") } });
    return { { "startTracking", start != settings.end() && start->is_string() ? *start : nlohmann::json() },
        { "trackingDuration", whole("trackingDuration") }, { "trackingInterval", whole("trackingInterval") },
        { "orderCreated", created != settings.end() && created->is_boolean() && created->get<bool>() },
        { "emailTo", std::move(emailTo) } };
}

// Refuses arrays, plain values and the like up front, so the handlers can look up members without
// checking again.
BodyReading orderBodyOf(const httplib::Request &req)
{
    const BodyReading value = BodyReading::of(req);
    if (!value.is_object())
        throw HttpError::badRequest("The request body must be a JSON object.");
    return value;
}

std::int64_t orderIdOf(const nlohmann::json &value)
{
    return recordid::ofValue(value);
}

// Missing, null and non-text members all read as empty text, so callers need one test for "not
// there".
std::string orderTextOf(const nlohmann::json &record, const char *member)
{
    const auto it = record.find(member);
    return it != record.end() && it->is_string() ? it->get<std::string>() : std::string();
}

// The members a client sends that the record keeps under another name or
// does not keep at all; each within its field's domain (or the value the
// order holds, `stored`; null for a new one), or refused before it is left
// out.
void normalize(const RecordKind &kind, nlohmann::json &body, const nlohmann::json &stored = nullptr)
{
    // Both checks need the body whole: emptyMiles and loadedMiles are among the members taken out
    // below, and the miles check could not see them afterwards.
    fielddomain::checkTypes(kind, body, nullptr, stored);
    OrderKindRules::requireMilesUnchanged(kind, body, stored);
    nlohmann::json own = nlohmann::json::object();
    // These members are moved to `own`, checked there and then dropped. A client may therefore
    // send back an order just as it read it, but cannot set its tracking or miles through a plain
    // save; tracking has operations of its own below.
    for (const char *name : { "macropoint", "trackingId", "trackingLink", "startTracking", "endTracking",
             "factoringScheduledDate", "emptyMiles", "loadedMiles" })
        if (const auto it = body.find(name); it != body.end()) {
            own[name] = *it;
            body.erase(it);
        }
    fielddomain::checkDomains(kind, own, stored);
    // A null author is treated as not sent.
    if (body.contains("createdBy") && body["createdBy"].is_null())
        body.erase("createdBy");
}

} // namespace

// The returned function holds `this`, so it must not be called after this object is gone.
RecordRoutes::Extension OrderRoutes::extension()
{
    return [this](const Session &session, const RecordTarget &target, const httplib::Request &req,
               httplib::Response &res) {
        const RecordKind &kind = *target.scope.kind;
        if (subRecordOperation(session, target, req, res))
            return true;
        if (!kind.owned && kind.path == "orders")
            return orders(session, target, req, res);
        if (kind.owned && kind.path == "charges" && target.scope.ownerKind == "orders" && req.method == "POST"
            && target.rest.empty()) {
            // An accessorial of the order: dated today, billed to the customer unless it says otherwise.
            nlohmann::json body = orderBodyOf(req).json();
            // The defaults fill in members that are absent, not ones that are null or false.
            // {"rate": 50} becomes a charge of quantity 1 dated today and billed to the customer,
            // while "customerCharge": false stays false.
            if (!body.contains("date"))
                body["date"] = m_companies.of(target.scope.tenantId).today;
            if (!body.contains("customerCharge"))
                body["customerCharge"] = true;
            if (!body.contains("quantity"))
                body["quantity"] = 1;
            const auto company = m_companies.of(target.scope.tenantId);
            std::int64_t id = 0;
            m_store.transaction(
                [&] { id = m_store.create(target.scope, body, company.list(), &target.author); });
            sendJson(res, 201, *m_store.read(target.scope, id, company.list()));
            return true;
        }
        return false;
    };
}

std::string OrderRoutes::now() const
{
    // The clock counts seconds and `formatUtc` takes milliseconds.
    return datetime::formatUtc(m_companies.clock().nowSeconds() * 1000);
}

// Turns a missing order into a 404. Several operations call it and ignore the result, just to
// refuse an unknown order before doing anything else.
nlohmann::json OrderRoutes::order(const ListScope &scope, std::int64_t id)
{
    const auto record = m_store.read(scope, id, m_companies.of(scope.tenantId).list());
    if (!record)
        throw HttpError::notFound("No orders record " + std::to_string(id) + ".");
    return *record;
}

// The paths that start with a word come first, since after them the first part is read as an order
// id. What remains is sorted by the number of path parts: one for the order itself, three for its
// lists, two for a named operation.
bool OrderRoutes::orders(
    const Session &session, const RecordTarget &target, const httplib::Request &req, httplib::Response &res)
{
    const auto &rest = target.rest;
    const std::string &method = req.method;
    if (rest.empty()) {
        if (method != "POST")
            return false;
        create(session, target, req, res);
        return true;
    }
    if (rest.size() == 2 && (rest[0] == "shipper-info" || rest[0] == "consignee-info") && method == "GET") {
        // A part that is no id parses to 0, which skips the read and ends in the same 404 as an
        // unknown location.
        const std::int64_t location = RecordRoutes::parseId(rest[1]);
        const auto record = location
            ? m_store.read({ m_store.kinds().find("locations"), target.scope.tenantId, {}, 0 }, location,
                m_companies.of(target.scope.tenantId).list())
            : std::nullopt;
        if (!record)
            throw HttpError::notFound("No locations record " + rest[1] + ".");
        const nlohmann::json &l = *record;
        std::string address;
        for (const char *part : { "address", "city", "state", "zip" }) {
            const std::string text = orderTextOf(l, part);
            if (!text.empty())
                address += ", " + text;
        }
        sendJson(res, 200,
            { { "id", location }, { "name", l.value("name", nlohmann::json()) }, { "address", address },
                { "phone", l.value("phone", nlohmann::json()) },
                { "comments", l.value("comments", nlohmann::json()) },
                { "timeZone", l.value("timeZone", nlohmann::json()) } });
        return true;
    }
    if (rest.size() == 1 && rest[0] == "customer-users" && method == "GET") {
        const std::int64_t customer = RecordRoutes::parseId(QueryReading::of(req).value("customerId"));
        const auto record = customer
            ? m_store.read({ m_store.kinds().find("customers"), target.scope.tenantId, {}, 0 }, customer,
                m_companies.of(target.scope.tenantId).list())
            : std::nullopt;
        if (!record)
            throw HttpError::notFound(
                "No customers record " + QueryReading::of(req).value("customerId") + ".");
        nlohmann::json users = nlohmann::json::array();
        const nlohmann::json ids = record->value("salesUserIds", nlohmann::json::array());
        // A customer whose sales users are not a list gets an empty answer, and an id whose user
        // record cannot be read is left out rather than failing the request.
        for (const auto &id : ids.is_array() ? ids : nlohmann::json::array()) {
            const auto user = m_store.read({ m_store.kinds().find("users"), target.scope.tenantId, {}, 0 },
                orderIdOf(id), m_companies.of(target.scope.tenantId).list());
            if (user)
                users.push_back(
                    { { "id", orderIdOf(id) }, { "name", user->value("name", nlohmann::json()) } });
        }
        sendJson(res, 200, users);
        return true;
    }
    if (rest.size() == 1 && (rest[0] == "connect" || rest[0] == "disconnect") && method == "POST") {
        bulkConnect(session, target, rest[0], req, res);
        return true;
    }
    const std::int64_t id = RecordRoutes::parseId(rest[0]);
    // "0" is an order not saved yet, which can only be cleared.
    const bool newOrderClear = rest.size() == 2 && rest[0] == "0" && rest[1] == "clear";
    if (!id && !newOrderClear)
        return false;
    if (rest.size() == 1) {
        // PUT and PATCH are handled alike: the members sent are handed to the store as they are,
        // with no clearing of those left out here.
        if (method == "PUT" || method == "PATCH") {
            update(session, target, id, req, res);
            return true;
        }
        // A GET without extraData=true is not answered here and goes back to the caller.
        if (method == "GET" && QueryReading::of(req).value("extraData") == "true") {
            read(target, id, req, res);
            return true;
        }
        return false;
    }
    if (rest.size() == 3 && rest[2] == "list" && method == "GET"
        && (rest[1] == "driver-charges" || rest[1] == "money-codes")) {
        // An unknown order gives a 404 here instead of an empty list.
        order(target.scope, id);
        ListRequest request = ListRequest::fromQuery(req);
        // Extra pay names its order by number, express codes by text.
        const nlohmann::json mine = { { "orderId",
            { { "$eq",
                rest[1] == "driver-charges" ? nlohmann::json(id) : nlohmann::json(std::to_string(id)) } } } };
        // The client's own search is joined to the order's condition with $and, so it can narrow
        // the list but never reach the records of another order.
        request.search
            = request.search.is_null() ? mine : nlohmann::json { { "$and", { request.search, mine } } };
        const char *kind = rest[1] == "driver-charges" ? "driver-charges" : "express-codes";
        res.body.clear();
        m_store.lists().writeList({ m_store.kinds().find(kind), target.scope.tenantId, {}, 0 }, request,
            m_companies.of(target.scope.tenantId).list(), res.body);
        res.status = 200;
        res.set_header("Content-Type", "application/json");
        return true;
    }
    if (rest.size() != 2)
        return false;
    const std::string &what = rest[1];
    // Whether `tabs` was sent is passed apart from its value, so that "?tabs=" and no `tabs` at
    // all can be told apart.
    if (what == "counters" && method == "GET") {
        std::string answer = m_counters.answer(
            target.scope, id, !QueryReading::of(req).has("tabs"), QueryReading::of(req).value("tabs"));
        res.status = 200;
        res.body = std::move(answer);
        res.set_header("Content-Type", "application/json");
        return true;
    }
    const ListScope &scope = target.scope;
    // The id can be 0 here, for "0/clear" alone; the operations below that need a stored order are
    // not reached with it, as their words differ.
    if (statusOperation(session, target, id, what, req, res))
        return true;
    if (what == "macropoint" && (method == "GET" || method == "PUT")) {
        // A company without the setting gets a 404 for reading and saving alike, before the order
        // is looked up.
        if (!macropointEnabled(scope.tenantId))
            throw HttpError::notFound("Tracking through Macropoint is not enabled for this company.");
        nlohmann::json stored = order(scope, id);
        nlohmann::json settings = stored.value("macropoint", nlohmann::json());
        if (method == "PUT") {
            // The body is its declared shape (orderShapesMacropointOrder):
            // each customer to mail is one of the company's.
            const BodyReading body = orderBodyOf(req);
            const BodyReading request = body["macropointOrder"];
            // A body without a "macropointOrder" object empties the settings: the answer then
            // shows no start, zero duration and interval, orderCreated false and nobody to mail.
            if (request.is_object()) {
                nlohmann::json emailTo = nlohmann::json::array();
                const nlohmann::json customers = request.value("emailToIds", nlohmann::json());
                for (const auto &customerId : customers.is_array() ? customers : nlohmann::json::array()) {
                    const auto customer
                        = m_store.read({ m_store.kinds().find("customers"), scope.tenantId, {}, 0 },
                            RecordRoutes::idOfValue(customerId), m_companies.of(scope.tenantId).list());
                    // One unknown customer refuses the whole save, as nothing has been written
                    // yet. The message quotes at most 40 characters of what was sent.
                    if (!customer)
                        throw HttpError::badRequest("The field \"macropointOrder.emailToIds\" names "
                            + customerId.dump().substr(0, 40) + ", which is no customer of this company.");
                    // The name is stored beside the id, and a later GET answers with that stored
                    // name instead of looking the customer up again.
                    emailTo.push_back({ { "id", RecordRoutes::idOfValue(customerId) },
                        { "companyName", customer->value("name", "") } });
                }
                // The settings are replaced, not merged: a member left out of the request goes
                // back to null or 0. Saving them is also what sets orderCreated.
                settings = { { "startTracking", request.value("startTracking", nlohmann::json()) },
                    { "trackingDuration", request.value("trackingDuration", 0) },
                    { "trackingInterval", request.value("trackingInterval", 0) }, { "orderCreated", true },
                    { "emailTo", emailTo } };
            } else {
                settings = nlohmann::json::object();
            }
            m_store.transaction([&] {
                m_store.update(scope, id, { { "macropoint", settings } },
                    m_companies.of(scope.tenantId).list(), OrderKindRules::action(target.author));
            });
        }
        // Reading and saving answer through the same function, so a client gets one shape whatever
        // is stored.
        sendJson(res, 200, macropointSettingsOf(settings));
        return true;
    }
    if (what == "tracking-info" && method == "GET") {
        const nlohmann::json o = order(scope, id);
        std::string eld;
        // An order without a truck, or whose truck cannot be read, still gets an answer, with an
        // empty "truckLocationId".
        if (orderIdOf(o.value("truckId", nlohmann::json())))
            if (const auto truck = m_store.read({ m_store.kinds().find("trucks"), scope.tenantId, {}, 0 },
                    orderIdOf(o["truckId"]), m_companies.of(scope.tenantId).list()))
                eld = orderTextOf(*truck, "eldId");
        sendJson(res, 200,
            { { "startTracking", o.value("startTracking", nlohmann::json()) },
                { "endTracking", o.value("endTracking", nlohmann::json()) },
                { "trackingId", o.value("trackingId", nlohmann::json()) },
                { "trackingLink", o.value("trackingLink", nlohmann::json()) }, { "truckLocationId", eld } });
        return true;
    }
    if (what == "start-tracking" && method == "POST") {
        order(scope, id);
        // The body is its declared shape: the window's two date-times.
        const BodyReading body = orderBodyOf(req);
        const auto start = datetime::parseDateTime(body["startTracking"].get<std::string>(), 0);
        const auto end = datetime::parseDateTime(body["endTracking"].get<std::string>(), 0);
        if (!start || !end)
            throw HttpError::badRequest("\"startTracking\" and \"endTracking\" are required.");
        // A window of no length is allowed; one that ends before it starts is not.
        if (*end < *start)
            throw HttpError::badRequest("Start Tracking must be earlier than End Tracking.");
        // Built from the order id and the start in whole seconds: order 42 starting at
        // 1765000000000 ms gives "TRK-42-1765000000". Starting again with the same start gives the
        // same id and link; another start replaces them.
        const std::string trackingId = "TRK-" + std::to_string(id) + "-" + std::to_string(*start / 1000);
        // The link is mailed to the customer: it points back at this service
        // itself, never at a host the request named.
        const std::string link = ownOrigin(req) + "/tracking/" + trackingId;
        // These four fields are written together and cleared together by "stop-tracking"; the
        // tracking id is the one tested to tell whether the order is tracked.
        m_store.transaction([&] {
            m_store.update(scope, id,
                { { "trackingId", trackingId }, { "trackingLink", link },
                    { "startTracking", datetime::formatUtc(*start) },
                    { "endTracking", datetime::formatUtc(*end) } },
                m_companies.of(scope.tenantId).list(), OrderKindRules::action(target.author));
        });
        sendJson(res, 200, { { "trackingId", trackingId }, { "trackingLink", link } });
        return true;
    }
    if ((what == "stop-tracking" && method == "POST")
        || (what == "tracking-email-preview" && method == "GET")) {
        const nlohmann::json o = order(scope, id);
        // Stopping an order that is not tracked is a conflict rather than a silent success, and
        // the e-mail preview has no link to show without an id.
        if (orderTextOf(o, "trackingId").empty())
            throw HttpError { 409, "The order is not being tracked." };
        if (what == "stop-tracking") {
            m_store.transaction([&] {
                m_store.update(scope, id,
                    { { "trackingId", nullptr }, { "trackingLink", nullptr }, { "startTracking", nullptr },
                        { "endTracking", nullptr } },
                    m_companies.of(scope.tenantId).list(), OrderKindRules::action(target.author));
            });
            sendJson(res, 200, { { "id", id } });
        } else {
            // The list stays empty when the order's customer cannot be read; a customer without an
            // e-mail is still listed, with an empty address.
            nlohmann::json recipients = nlohmann::json::array();
            if (const auto customer
                = m_store.read({ m_store.kinds().find("customers"), scope.tenantId, {}, 0 },
                    orderIdOf(o.value("customerId", nlohmann::json())),
                    m_companies.of(scope.tenantId).list()))
                recipients.push_back({ { "email", orderTextOf(*customer, "email") },
                    { "name", orderTextOf(*customer, "name") } });
            sendJson(res, 200,
                { { "subject", "Tracking of order " + orderTextOf(o, "orderNumber") },
                    { "body", "Follow your load: " + orderTextOf(o, "trackingLink") },
                    { "recipients", recipients } });
        }
        return true;
    }
    return false;
}

// Answers two requests on other kinds, the drivers' short list and making a location from a ZIP
// code, and returns false for everything else.
bool OrderRoutes::others(
    const Session &, const RecordTarget &target, const httplib::Request &req, httplib::Response &res)
{
    const RecordKind &kind = *target.scope.kind;
    const auto &rest = target.rest;
    const std::string &tenantId = target.scope.tenantId;
    const auto company = m_companies.of(tenantId);
    if (kind.path == "drivers" && !kind.owned && rest.size() == 1 && rest[0] == "short-list"
        && req.method == "GET") {
        // Tested by presence, before `ids` is looked at: a request carrying "report" gets the
        // report's list whatever ids come with it.
        if (QueryReading::of(req).has("report")) {
            sendJson(res, 200,
                ReportShortLists::drivers(m_store.database(), tenantId, m_companies.timeZone(tenantId), req));
            return true;
        }
        const auto count = QueryReading::of(req).count("ids");
        // Without ids: every active driver, the recipient lists' source.
        if (count == 0) {
            sendJson(res, 200,
                RecipientListRoutes::activeDrivers(
                    m_store, target.scope, company.list(), QueryReading::of(req).value("type")));
            return true;
        }
        nlohmann::json drivers = nlohmann::json::array();
        // The answer follows the order of the ids sent, repeats included, and a single unknown id
        // fails the whole request with a 404.
        for (std::size_t i = 0; i < count; ++i) {
            const std::int64_t id = RecordRoutes::parseId(QueryReading::of(req).value("ids", i));
            const auto driver = id ? m_store.read(target.scope, id, company.list()) : std::nullopt;
            if (!driver)
                throw HttpError::notFound("No drivers record " + QueryReading::of(req).value("ids", i) + ".");
            drivers.push_back({ { "id", id },
                { "name", orderTextOf(*driver, "firstName") + " " + orderTextOf(*driver, "lastName") },
                { "phoneNumber", driver->value("phone", nlohmann::json()) },
                { "email", driver->value("email", nlohmann::json()) },
                { "sendPayUnit", driver->value("sendPayUnit", false) } });
        }
        sendJson(res, 200, drivers);
        return true;
    }
    if (kind.path == "locations" && !kind.owned && rest.size() == 1 && rest[0] == "create-by-zip"
        && req.method == "POST") {
        const BodyReading body = orderBodyOf(req);
        const std::string zip = orderTextOf(body.picked({ "zip" }), "zip");
        if (zip.empty())
            throw HttpError::badRequest("\"zip\" is required.");
        // Only a whole ZIP or Canadian postal code names a place.
        static const std::regex zipCode("[0-9]{5}|[A-Za-z][0-9][A-Za-z] [0-9][A-Za-z][0-9]");
        // The whole text must match: "60608" and "K1A 0B1" pass, "60608-1234" and "K1A0B1" do not.
        if (!std::regex_match(zip, zipCode))
            throw HttpError::badRequest("\"" + zip + "\" is no ZIP or postal code.");
        ListRequest request;
        request.search = { { "zip", { { "$eq", zip } } } };
        const auto zips
            = queryRows(m_store, { m_store.kinds().find("zips"), tenantId, {}, 0 }, request, company.list());
        if (zips.empty())
            throw HttpError::notFound("Unknown ZIP code " + zip + ".");
        // When several rows share the code, the first one gives the city and coordinates.
        const nlohmann::json &z = zips.front();
        // The new location is named after its place, as "Chicago, IL 60608"; it has no street
        // address, and its coordinates are those of the ZIP record.
        nlohmann::json location = { { "name",
                                        orderTextOf(z, "city") + ", " + orderTextOf(z, "state") + " " + zip },
            { "city", z.value("city", nlohmann::json()) }, { "state", z.value("state", nlohmann::json()) },
            { "zip", zip }, { "country", z.value("country", nlohmann::json()) },
            { "latitude", z.value("latitude", nlohmann::json()) },
            { "longitude", z.value("longitude", nlohmann::json()) } };
        std::int64_t id = 0;
        m_store.transaction(
            [&] { id = m_store.create(target.scope, location, company.list(), &target.author); });
        sendJson(res, 201, *m_store.read(target.scope, id, company.list()));
        return true;
    }
    return false;
}

void OrderRoutes::create(
    const Session &, const RecordTarget &target, const httplib::Request &req, httplib::Response &res)
{
    nlohmann::json body = orderBodyOf(req).json();
    // The stops the order comes with are records of their own, made after it.
    nlohmann::json stops;
    if (const auto it = body.find("stops"); it != body.end()) {
        if (!it->is_array())
            throw HttpError::badRequest("\"stops\" must be an array.");
        // Taken out before `normalize`, so the stops are not checked as a field of the order.
        stops = std::move(*it);
        body.erase(it);
    }
    normalize(*target.scope.kind, body);
    const auto company = m_companies.of(target.scope.tenantId);
    // The stops it comes with say where it goes: once they are stored, its
    // figures follow them (the order's rules would make its own stops).
    const bool ownStops = stops.is_array() && m_newStops;
    // An empty "stops" array also counts as the order's own stops. Without an `m_newStops` handler
    // the stops sent are left out, and the order is created as if it came with none.
    const WriteOptions options { &target.author,
        ownStops ? KindRuleSet { KindRule::Figures } : KindRuleSet {} };
    std::int64_t id = 0;
    // The order, its stops and its figures belong to one transaction, so a stop that is refused
    // does not leave a half-made order behind. The miles come last because they are counted from
    // the stops just stored.
    m_store.transaction([&] {
        id = m_store.create(target.scope, body, company.list(), options);
        if (ownStops) {
            m_newStops(target, id, stops);
            computeMiles(target.scope, id);
        }
    });
    // Sent after the transaction has ended, so that the change is announced for an order that is
    // really stored.
    sendOrder(target.scope, id, 201, res);
}

nlohmann::json OrderRoutes::enteredBy(const Session &session, const RecordTarget &target)
{
    // The staff user record of whoever is signed in; none for the service's own staff.
    const std::int64_t staff
        = StaffAccounts::recordOf(m_store.database(), target.scope.tenantId, session.userId);
    return staff ? nlohmann::json(staff) : nlohmann::json();
}

void OrderRoutes::update(const Session &, const RecordTarget &target, std::int64_t id,
    const httplib::Request &req, httplib::Response &res)
{
    // The stored order also serves `normalize`, which accepts a value outside a field's domain
    // when the order already holds it.
    const nlohmann::json stored = order(target.scope, id); // 404 for no such order
    nlohmann::json body = orderBodyOf(req).json();
    normalize(*target.scope.kind, body, stored);
    // Who created an order is never changed by saving it, whatever the body says.
    body.erase("createdBy");
    // The order's rules (OrderKindRules) check it and keep its stops,
    // figures and history.
    const auto company = m_companies.of(target.scope.tenantId);
    m_store.transaction([&] { m_store.update(target.scope, id, body, company.list(), &target.author); });
    sendOrder(target.scope, id, 200, res);
}

// Reads the order again instead of echoing the request, because storing it can change members the
// client did not send. Call it after the transaction, as it announces the change.
void OrderRoutes::sendOrder(const ListScope &scope, std::int64_t id, int status, httplib::Response &res)
{
    const nlohmann::json record = order(scope, id);
    m_records.changed(scope, record);
    sendJson(res, status, record);
}

// Answers with the record's JSON text and one added member, "extraData". The record stays text
// throughout; just the customer's name and the scheduled date are parsed out of it.
void OrderRoutes::read(
    const RecordTarget &target, std::int64_t id, const httplib::Request &req, httplib::Response &res)
{
    // The groups are kept in the record itself: asking for them as
    // relations is answered by the record.
    RecordText record = m_records.readRecordText(target, id, req, { "orderGroups", "driverGroups" });
    // The customer charges' fees: only the three fields they are added from are read.
    const RecordKind *chargesKind = m_store.kinds().findOwned(*target.scope.kind, "charges");
    ListRequest charges;
    for (const std::string name : { "customerCharge", "rate", "quantity" }) {
        // A name is asked for when it is a public field of the charges or a computed one; any
        // other is left out of the request.
        const FieldSpec *field = chargesKind->field(name);
        if ((field && !field->internal) || chargesKind->computedField(name))
            charges.fields.push_back(name);
    }
    double fees = 0;
    const ListScope chargesOfOrder { chargesKind, target.scope.tenantId, "orders", id };
    const auto company = m_companies.of(target.scope.tenantId);
    const auto context = company.list();
    // Counted first, on the owner's index: the list in its order reads every
    // charge of the company by date.
    const bool charged = m_store.lists().count(chargesOfOrder, {}, context) > 0;
    for (const auto &charge :
        charged ? queryRows(m_store, chargesOfOrder, charges, context) : std::vector<nlohmann::json>()) {
        // Charges not billed to the customer are passed over. With 150 x 2 and 40 x 1 billed and
        // 75 x 1 not, the fees are 340.
        if (charge.value("customerCharge", nlohmann::json()) == true)
            fees += charge.value("rate", 0.0) * double(charge.value("quantity", 0));
    }
    std::string customer;
    // The member is JSON text, so a leading quote means the name is a string; a null name leaves
    // the customer empty.
    if (const RecordText *billed = record.object("customer"))
        if (const auto name = billed->find("name"); name && name->front() == '"')
            customer = nlohmann::json::parse(*name).get<std::string>();
    const auto scheduled = record.find("factoringScheduledDate");
    const nlohmann::json extraData = { { "customersFees", fees },
        { "scheduledDate", scheduled ? nlohmann::json::parse(*scheduled, nullptr, false) : nlohmann::json() },
        { "billToCustomerName", customer } };
    // Bytes that are not valid UTF-8 are replaced in the output; by default `dump` would throw on
    // them and fail the whole read.
    record.set("extraData", extraData.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace));
    res.status = 200;
    // The record is appended to the body, so anything already there has to go first.
    res.body.clear();
    record.appendTo(res.body);
    res.set_header("Content-Type", "application/json");
}

// Opens no transaction itself; `create` calls it inside its own, after the stops are in.
void OrderRoutes::computeMiles(const ListScope &scope, std::int64_t id)
{
    OrderKindRules::recount(m_store, scope, id, m_companies.of(scope.tenantId).list());
}

// A user id of 0 is stored as null, for an entry that no user stands behind. The date is the
// current time in UTC.
void OrderRoutes::writeHistory(const ListScope &scope, std::int64_t id, std::int64_t userId,
    const std::string &action, const std::string &comment)
{
    const ListScope history { m_store.kinds().findOwned(*scope.kind, "history"), scope.tenantId, "orders",
        id };
    m_store.create(history,
        { { "date", now() }, { "userId", userId ? nlohmann::json(userId) : nlohmann::json() },
            { "action", action }, { "comment", comment } },
        m_companies.of(scope.tenantId).list());
}

void OrderRoutes::registerOn(Api &api)
{
    // Both handlers hold `this`, so this object must live as long as the API serves requests. The
    // pattern lets digits alone through as the id.
    api.get("order-ifta/([0-9]+)/list",
        [this](const Session &s, const httplib::Request &req, httplib::Response &res) {
            sendJson(res, 200, iftaMiles(s.tenantId, RecordRoutes::parseId(req.matches[1])));
        });
    api.get("orders/groups", [this](const Session &s, const httplib::Request &, httplib::Response &res) {
        ListRequest request;
        request.fields = { "id", "name" };
        request.sort = { { "name", false } };
        res.body.clear();
        m_store.lists().writeItems({ m_store.kinds().find("order-groups"), s.tenantId, {}, 0 }, request,
            m_companies.of(s.tenantId).list(), res.body);
        res.status = 200;
        res.set_header("Content-Type", "application/json");
    });
}

// Gives one row for each truck and state, with the miles of the order's legs added up.
nlohmann::json OrderRoutes::iftaMiles(const std::string &tenantId, std::int64_t id)
{
    const ListScope orders { m_store.kinds().find("orders"), tenantId, {}, 0 };
    order(orders, id); // 404 for no such order
    const auto company = m_companies.of(tenantId);
    // The order's trip, empty runs included, in every state it crosses, on
    // the truck that ran each leg (a carrier's leg names none).
    std::map<std::pair<std::int64_t, std::string>, double> byTruckAndState;
    // Legs of one truck in one state add up: 120.5 and 30.25 miles in IL become a single 150.75.
    // Another truck in the same state keeps a row of its own.
    for (const OrderMiles::StateLeg &leg : OrderMiles::stateLegs(m_store, orders, id, company.list()))
        for (const auto &[state, miles] : leg.states)
            byTruckAndState[{ leg.truckId, state }] += miles;
    std::map<std::int64_t, std::string> units;
    // Each truck is read once, however many states it crossed. A truck that cannot be read gets an
    // empty unit number, and its miles still count.
    for (const auto &[key, miles] : byTruckAndState)
        if (key.first > 0 && !units.count(key.first)) {
            const auto truck = m_store.read(
                { m_store.kinds().find("trucks"), tenantId, {}, 0 }, key.first, company.list());
            units[key.first] = truck ? orderTextOf(*truck, "unitNumber") : std::string();
        }
    nlohmann::json rows = nlohmann::json::array();
    // The map's order makes the rows come by truck id and then by state. Rounding to three
    // decimals is done on the sums, so the legs' rounding errors do not pile up.
    for (const auto &[key, miles] : byTruckAndState)
        rows.push_back({ { "unitNumber", key.first > 0 ? units[key.first] : std::string() },
            { "state", key.second }, { "distance", std::round(miles * 1000) / 1000 } });
    return rows;
}

bool OrderRoutes::macropointEnabled(const std::string &tenantId)
{
    Database &db = m_store.database();
    // Held until the function returns. The statement is declared after it and so is destroyed
    // first, while the lock is still held.
    auto guard = db.lock();
    auto statement = db.prepare(
        "SELECT 1 FROM tenants, json_each(tenants.settings, '$.config') AS c WHERE tenants.id = ?1 AND "
        "json_extract(c.value, '$.name') = 'MacropointEnabled' AND json_extract(c.value, '$.value') IN ('1', "
        "'true')");
    statement.bind(1, tenantId);
    // A row means the setting is on: the tenant's config has an entry of that name whose value is
    // the text "1" or "true". A tenant that is unknown or has no such entry gives no row, which
    // reads as off.
    return statement.step();
}

double OrderRoutes::targetCostPercent(const std::string &tenantId)
{
    return ordergrosspay::targetCostPercent(m_store.database(), tenantId);
}

} // namespace localserver
