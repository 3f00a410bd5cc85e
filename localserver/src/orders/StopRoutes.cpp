/*
 * Serves the stops of an order: reads one, creates or updates one, books the stops that come with
 * a new order, and sets the appointment of a stop linked to a tender. Requests reach it through
 * the closure from extension(), which picks out the stops path under orders, and through the route
 * that registerOn() adds. Each road ends in a create or update of the record store reached through
 * m_legs, so the stops' rules run there and not here. The two HTTP writes read the stop back
 * inside the transaction and call legsChanged() only after it has ended. addStops() opens no
 * transaction and calls no legsChanged(), leaving both to its caller.
 */
#include "orders/StopRoutes.h"

#include "api/Api.h"
#include "database/Database.h"
#include "http/HttpError.h"
#include "http/Responses.h"
#include "orders/OrderLegs.h"
#include "orders/OrderRules.h"
#include "orders/StopKindRules.h"
#include "records/FieldDomainCheck.h"
#include "records/KindRegistry.h"
#include "shapes/BodyReading.h"
#include "shapes/QueryReading.h"
#include "util/DateTimeText.h"

#include <httplib.h>

#include <algorithm>
#include <array>

namespace localserver {
namespace {

// Gives an empty text for a member that is missing, null or not a string, so callers test for
// empty and never meet a type error from the JSON library.
std::string stopTextOf(const nlohmann::json &record, const char *name)
{
    const auto it = record.find(name);
    return it != record.end() && it->is_string() ? it->get<std::string>() : std::string();
}

} // namespace

bool StopRoutes::isTypeKey(const std::string &key)
{
    return StopKindRules::isTypeKey(key);
}

bool StopRoutes::isStatusKey(const std::string &key)
{
    return StopKindRules::isStatusKey(key);
}

// Returns true once it has answered and false for a request it does not handle, with the response
// left untouched. A rest of one part is either max-pay-unit or a stop id, and an empty rest is
// handled only for POST. The closure keeps this, so the StopRoutes object must outlive it.
RecordRoutes::Extension StopRoutes::extension()
{
    return [this](const Session &, const RecordTarget &target, const httplib::Request &req,
               httplib::Response &res) {
        const RecordKind &kind = *target.scope.kind;
        if (!kind.owned || kind.path != "stops" || target.scope.ownerKind != "orders")
            return false;
        const auto &rest = target.rest;
        if (rest.empty() && req.method == "POST") {
            // Id 0 tells write() to create a stop.
            write(target, 0, req, res);
            return true;
        }
        if (rest.size() != 1)
            return false;
        if (rest[0] == "max-pay-unit" && req.method == "GET") {
            sendJson(res, 200, { { "maxPayUnit", maxPayUnit(target.scope.tenantId, target.scope.ownerId) } });
            return true;
        }
        // A zero id has to stop here: passed on to write(), a PUT with it would create a stop
        // instead of changing one.
        const std::int64_t id = RecordRoutes::parseId(rest[0]);
        if (!id)
            return false;
        if (req.method == "GET")
            read(target, id, req, res);
        else if (req.method == "PUT" || req.method == "PATCH")
            write(target, id, req, res);
        else
            return false;
        return true;
    };
}

// Reads within the scope given, so a stop id that is not found under that owner ends in a 404. The
// writes use it too, to answer with the stop as stored rather than as sent.
nlohmann::json StopRoutes::stop(const ListScope &scope, std::int64_t id)
{
    const auto found = m_legs.store().read(scope, id, m_legs.context(scope.tenantId));
    if (!found)
        throw HttpError::notFound("No stops record " + std::to_string(id) + ".");
    return *found;
}

// The first of the two members that holds a number wins, and a zero counts as a number. With
// payUnit null and rate 1200 the result is 1200; with payUnit 0 and rate 1200 it is 0. An order
// that is not found, or has neither number, also gives 0.
double StopRoutes::maxPayUnit(const std::string &tenantId, std::int64_t orderId)
{
    const auto order = m_legs.order(tenantId, orderId);
    if (!order)
        return 0;
    for (const char *key : { "payUnit", "rate" })
        if (order->contains(key) && (*order)[key].is_number())
            return (*order)[key].get<double>();
    return 0;
}

bool StopRoutes::stopEditable(const std::string &tenantId, std::int64_t orderId)
{
    // The stop page is read-only where the stops' rules lock them.
    const auto order = m_legs.order(tenantId, orderId);
    // An order that is not found is asked about with an empty status.
    return StopKindRules::editableIn(order ? stopTextOf(*order, "status") : std::string());
}

void StopRoutes::read(
    const RecordTarget &target, std::int64_t id, const httplib::Request &req, httplib::Response &res)
{
    // The stop is read first, so an unknown id is a 404 before the order is looked up for the
    // extra data.
    nlohmann::json answer = stop(target.scope, id);
    if (QueryReading::of(req).value("extraData") == "true")
        answer["extraData"] = { { "maxPayUnit", maxPayUnit(target.scope.tenantId, target.scope.ownerId) },
            { "isStopEditable", stopEditable(target.scope.tenantId, target.scope.ownerId) } };
    sendJson(res, 200, answer);
}

// Creates a stop when id is 0 and otherwise updates that one, then answers with the stored stop. A
// refusal thrown inside the transaction leaves this method at once, so neither the change notice
// nor the answer follows.
void StopRoutes::write(
    const RecordTarget &target, std::int64_t id, const httplib::Request &req, httplib::Response &res)
{
    const BodyReading body = BodyReading::of(req);
    // (Each member it holds, which its shape declares, goes through the kind's own filter.)
    const nlohmann::json &in = body.json();
    // The stop's own fields of what the form sends (it sends the order's id
    // too); the stops' rules check them as on every other road. The names
    // the service reads of its place go on to the store, which takes them
    // back as read and refuses them changed.
    const RecordKind &kind = *target.scope.kind;
    nlohmann::json fields = nlohmann::json::object();
    // The id comes from the path, so one in the body is left out. Other names the kind does not
    // know as a field, alias or computed field are passed over without an error.
    for (const auto &[key, value] : in.items())
        if (key != "id" && (kind.field(key) || kind.alias(key) || kind.computedField(key)))
            fields[key] = value;

    const std::string &tenantId = target.scope.tenantId;
    // Checked before either kind of write, so a stop is not created under an order id the tenant
    // does not have.
    if (!m_legs.order(tenantId, target.scope.ownerId))
        throw HttpError::notFound("No orders record " + std::to_string(target.scope.ownerId) + ".");
    const auto context = m_legs.context(tenantId);
    nlohmann::json saved;
    m_legs.store().transaction([&] {
        std::int64_t stopId = id;
        if (id == 0) {
            // Arrival and departure come with check-in, never with a new
            // stop: the form's are dropped (a value that is no date-time is
            // refused as on every road). A new stop comes last unless it
            // names its place.
            fielddomain::checkTypes(*target.scope.kind, fields, &context.codec);
            // Only null and text that parses as a date-time are erased. Any other value stays in
            // the fields, so a bad one is not hidden by being dropped.
            for (const char *key : { "actualDateFrom", "actualDateTo" })
                if (const auto it = fields.find(key); it != fields.end()
                    && (it->is_null()
                        || (it->is_string() && datetime::parseDateTime(it->get<std::string>(), 0))))
                    fields.erase(it);
            if (!fields.contains("priority")) {
                // The new place is one above the highest whole-number priority, not the count of
                // stops: priorities 1, 2 and 5 give 6. A null or fractional priority counts as 0,
                // and so does a negative one, so the first stop of an order gets 1. Reading and
                // creating share the transaction, so the number is taken from the same state the
                // stop is added to.
                std::int64_t last = 0;
                // The type is tested on the JSON value before the typed read, because value() with
                // an integer default throws when the member is present but null.
                for (const auto &other : m_legs.children(tenantId, "stops", target.scope.ownerId))
                    last = std::max<std::int64_t>(last,
                        other.value("priority", nlohmann::json(0)).is_number_integer()
                            ? other.value("priority", std::int64_t(0))
                            : 0);
                fields["priority"] = last + 1;
            }
            // A new stop's place in the order is the route's.
            stopId = m_legs.store().create(
                target.scope, fields, context, WriteOptions { &target.author, {}, {}, { "priority" } });
        } else {
            m_legs.store().update(target.scope, id, fields, context, &target.author);
        }
        // For a new stop the id is known only from create(), which is why stopId is kept apart
        // from id.
        saved = stop(target.scope, stopId);
    });
    // Runs after the transaction, so it is told only of a write that went through.
    m_legs.legsChanged(tenantId, target.scope.ownerId);
    sendJson(res, 200, saved);
}

void StopRoutes::registerOn(Api &api)
{
    // The appointment the partner gave, kept in the stop's own domains.
    api.put("edi-tender-stops/(\\d+)/appointment",
        BodyShape::of({ body::optional("dateFrom", body::field("orders/stops.scheduledDateFrom")),
            body::optional("dateTo", body::field("orders/stops.scheduledDateTo")),
            body::optional("lateReason", body::field("orders/stops.lateReason")) }),
        [this](const Session &session, const httplib::Request &req, httplib::Response &res) {
            const std::int64_t stopId = RecordRoutes::parseId(req.matches[1]);
            const BodyReading body = BodyReading::of(req);
            // Stops live under their orders: find the order of this one.
            std::int64_t orderId = 0;
            {
                // The path carries no order id, but a stop's scope needs its owner, so the owner
                // is read straight from the table. The tenant is part of the condition, so another
                // tenant's stop id finds nothing and gives the same 404 as an unknown one. The
                // block ends the statement and the database guard before the store is used again.
                Database &db = m_legs.store().database();
                auto guard = db.lock();
                const RecordKind &orders = m_legs.store().kinds().get("orders");
                const RecordKind *stops = m_legs.store().kinds().findOwned(orders, "stops");
                auto statement = db.prepare("SELECT \"" + std::string(KindRegistry::ownerIdField) + "\" FROM "
                    + stops->table() + " WHERE tenant_id = ?1 AND id = ?2 AND \""
                    + KindRegistry::ownerKindField + "\" = 'orders'");
                statement.bind(1, session.tenantId);
                statement.bind(2, stopId);
                if (statement.step())
                    orderId = statement.integer(0);
            }
            if (!orderId)
                throw HttpError::notFound("No stops record " + std::to_string(stopId) + ".");
            const ListScope scope = m_legs.owned(session.tenantId, "stops", orderId);
            const nlohmann::json stored = stop(scope, stopId);
            // A missing member and a null one both mean that the stop is not linked, and the write
            // is not tried.
            if (stored.value("tenderStopId", nlohmann::json()).is_null())
                throw HttpError::notFound("The stop " + std::to_string(stopId) + " has no tender stop.");
            // Both dates are always part of the update, so one the body leaves out goes in as
            // null. The late reason differs: left out of the body, it stays out of the update.
            nlohmann::json fields = { { "scheduledDateFrom", body.value("dateFrom", nlohmann::json()) },
                { "scheduledDateTo", body.value("dateTo", nlohmann::json()) } };
            const auto lateReason = body.optionalString("lateReason");
            if (lateReason)
                fields["lateReason"] = *lateReason;
            const ChangeAuthor author = m_legs.authorOf(session);
            nlohmann::json saved;
            m_legs.store().transaction([&] {
                m_legs.store().update(scope, stopId, fields, m_legs.context(session.tenantId),
                    StopKindRules::appointment(author));
                saved = stop(scope, stopId);
            });
            // A warning does not undo the write, which has ended by now. It is judged on the saved
            // stop, so a late reason stored earlier counts as well as one sent now. Arriving
            // exactly at the end of the appointment is not late: with an end of 10:00, an arrival
            // at 10:00 gives no warning and one at 10:01 does.
            nlohmann::json warnings = nlohmann::json::array();
            const std::string arrived = stopTextOf(saved, "actualDateFrom");
            const std::string until = stopTextOf(saved, "scheduledDateTo");
            // Stored date-times share one UTC form, so their texts compare in time order.
            if (!arrived.empty() && !until.empty() && arrived > until
                && stopTextOf(saved, "lateReason").empty())
                warnings.push_back("The truck arrived after the appointment: the stop needs a late reason.");
            m_legs.legsChanged(session.tenantId, orderId);
            sendJson(res, 200, { { "id", stopId }, { "warnings", warnings } });
        });
}

} // namespace localserver

namespace localserver {

// Resolves the place of a stop to a location id, where 0 means that it names none. A positive
// locationId wins over a location object and must exist for the tenant. Otherwise the object is
// stored as a new location, without a search here for an equal one, so calling this twice for the
// same stop asks for two locations.
std::int64_t StopRoutes::locationOf(const RecordTarget &target, const nlohmann::json &stop)
{
    const std::string &tenantId = target.scope.tenantId;
    const auto id = stop.find("locationId");
    if (id != stop.end() && id->is_number_integer() && id->get<std::int64_t>() > 0) {
        const ListScope locations { &m_legs.store().kinds().get("locations"), tenantId, {}, 0 };
        if (!m_legs.store().exists(locations, id->get<std::int64_t>()))
            throw HttpError::badRequest(
                "No locations record " + std::to_string(id->get<std::int64_t>()) + ".");
        return id->get<std::int64_t>();
    }
    const auto location = stop.find("location");
    if (location == stop.end() || !location->is_object())
        return 0;
    // All six members are set, as empty text where the input has no string, so the typed reads of
    // name and address below cannot fail.
    nlohmann::json fields = nlohmann::json::object();
    for (const char *key : { "name", "address", "city", "state", "zip", "country" })
        fields[key] = stopTextOf(*location, key);
    // The name falls back to the address, then to a fixed text: an empty name with address "12
    // Dock Rd" is stored under "12 Dock Rd".
    if (fields["name"].get<std::string>().empty())
        fields["name"] = fields["address"].get<std::string>().empty() ? std::string("Unnamed location")
                                                                      : fields["address"].get<std::string>();
    const ListScope locations { &m_legs.store().kinds().get("locations"), tenantId, {}, 0 };
    return m_legs.store().create(locations, fields, m_legs.context(tenantId), &target.author);
}

// Expects an order without stops, since it numbers from 1 and does not look at stored ones. A bad
// entry throws after earlier entries were already created, so the caller's transaction is what
// takes those, and their new locations, back.
void StopRoutes::addStops(const RecordTarget &order, std::int64_t orderId, const nlohmann::json &stops)
{
    const std::string &tenantId = order.scope.tenantId;
    const auto context = m_legs.context(tenantId);
    RecordTarget stopsTarget = order;
    stopsTarget.scope = m_legs.owned(tenantId, "stops", orderId);
    int priority = 0;
    for (const auto &s : stops) {
        if (!s.is_object())
            throw HttpError::badRequest("Every stop must be an object.");
        // This type stays when the entry has none, or one that is neither a whole number nor a
        // string, such as null.
        std::string type = "Stop";
        const auto t = s.find("type");
        if (t != s.end() && t->is_number_integer()) {
            const auto value = t->get<std::int64_t>();
            // The client's numbers have gaps, so a number is turned into its position here and
            // that position picks the key. Number 9 stands at position 7 and gives "Stop"; 5 and 8
            // are not in the list and are refused. This list and typeKeys must keep the same
            // length and order, or numbers would map to the wrong keys.
            const std::int64_t values[] = { 0, 1, 2, 3, 4, 6, 7, 9, 10, 11, 12 };
            const auto at = std::find(std::begin(values), std::end(values), value);
            if (at == std::end(values))
                throw HttpError::badRequest("Unknown stop type " + std::to_string(value) + ".");
            type = StopKindRules::typeKeys[std::size_t(at - std::begin(values))];
        } else if (t != s.end() && t->is_string()) {
            if (!isTypeKey(*t))
                throw HttpError::badRequest("Unknown stop type " + t->get<std::string>() + ".");
            type = *t;
        }
        // Status and priority are set here whatever the entry says, so its place in the array
        // decides its place in the order. A missing scheduled date becomes null.
        nlohmann::json stop = { { "type", type }, { "status", "Available" }, { "priority", ++priority },
            { "scheduledDateFrom", s.value("scheduledDateFrom", nlohmann::json()) },
            { "scheduledDateTo", s.value("scheduledDateTo", nlohmann::json()) } };
        // The field is left out when no place is named, so the 0 that stands for "none" is not
        // stored as an id.
        if (const std::int64_t location = locationOf(order, s))
            stop["locationId"] = location;
        // The stops' rules move the order with its own pickup and delivery.
        m_legs.store().create(
            stopsTarget.scope, stop, context, WriteOptions { &order.author, {}, {}, { "priority" } });
    }
}

} // namespace localserver
