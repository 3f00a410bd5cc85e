/*
 * Serves work orders themselves: reading, creating, saving and deleting them, plus their totals,
 * their warehouse and two look-ups for the order's page. A save goes through header(), which
 * parses the head, then makeMaintenance() if asked for, and then the store, where the kinds' rules
 * run. Creating an order also stores its lines and mechanics, and everything one request writes
 * shares a transaction, so a refused line leaves no half-made order. The line paths are registered
 * from here as well and use the same scope, rights and author helpers.
 */
#include "shop/WorkOrderRoutes.h"

#include "api/Api.h"
#include "auth/AccountStore.h"
#include "gate/Caller.h"
#include "gate/Gate.h"
#include "http/HttpError.h"
#include "http/Responses.h"
#include "orders/OrderJson.h"
#include "records/KindRegistry.h"
#include "records/RecordQuery.h"
#include "shapes/BodyReading.h"
#include "shapes/QueryReading.h"
#include "shop/PartLineValues.h"
#include "shop/PartUnits.h"
#include "shop/WorkOrderTerms.h"
#include "users/StaffAccounts.h"
#include "util/DateTimeText.h"

#include <httplib.h>

#include <algorithm>
#include <cmath>

namespace localserver {
namespace {

using orderjson::bodyOf;
using orderjson::idOf;
using partline::serialOf;

// Numbers of the staff rights as StaffAccounts::hasRight() takes them. The edit and view numbers
// are repeated in WorkOrderLineRoutes.cpp and have to change together.
constexpr int workOrderAddRight = 142;
constexpr int workOrderEditRight = 143;
constexpr int workOrderDeleteRight = 144;
constexpr int workOrderViewRight = 145;

// Missing and null both give the fallback, which is how a save keeps a stored number that the body
// does not send. Any other type is refused, so the text "5" is not read as 5.
double numberOr(const nlohmann::json &body, const char *key, double fallback)
{
    const auto it = body.find(key);
    if (it == body.end() || it->is_null())
        return fallback;
    if (!it->is_number())
        throw HttpError::badRequest(std::string("\"") + key + "\" must be a number.");
    return it->get<double>();
}

// Follows numberOr() for flags: only true and false are accepted, not 0, 1 or "true".
bool flagOr(const nlohmann::json &body, const char *key, bool fallback)
{
    const auto it = body.find(key);
    if (it == body.end() || it->is_null())
        return fallback;
    if (!it->is_boolean())
        throw HttpError::badRequest(std::string("\"") + key + "\" must be true or false.");
    return it->get<bool>();
}

// There is no fallback to a stored value: a text the body leaves out becomes null, even when an
// existing order is saved.
nlohmann::json workOrderTextOrNull(const nlohmann::json &body, const char *key)
{
    const auto it = body.find(key);
    if (it == body.end() || it->is_null())
        return nullptr;
    if (!it->is_string())
        throw HttpError::badRequest(std::string("\"") + key + "\" must be a text.");
    return *it;
}

} // namespace

// Ties a kind to the user's company. Store calls in this class go through it, which is what keeps
// one company's ids from reaching the records of another.
ListScope WorkOrderRoutes::scope(const Session &session, const char *path) const
{
    return { &m_store.kinds().get(path), session.tenantId, {}, 0 };
}

// A user without a membership in the company holds nothing, while an administrator holds every
// right, whatever the rights list says.
bool WorkOrderRoutes::holds(const Session &session, int right) const
{
    const auto member = m_accounts.membership(session.userId, session.tenantId);
    return member
        && (member->userType == StaffAccounts::administrator
            || StaffAccounts::hasRight(member->rights, right));
}

void WorkOrderRoutes::requireRight(const Session &session, int right, const char *what) const
{
    if (!holds(session, right))
        throw HttpError::forbidden(std::string("You have no right to ") + what + " work orders.");
}

ChangeAuthor WorkOrderRoutes::author(const Session &session) const
{
    // The name recorded with a change is the account's email, or an empty text if the account is
    // not found; the write is not stopped for that.
    const auto user = m_accounts.userById(session.userId);
    return { session.userId, user ? user->email : std::string() };
}

// The entry check of nearly all paths here. The right is tested before the record is read, so a
// user without it gets the same refusal whether or not the order exists. An id of 0 is not looked
// up and ends in the 404.
nlohmann::json WorkOrderRoutes::order(const Session &session, std::int64_t id, int right)
{
    requireRight(session, right, right == workOrderViewRight ? "view" : "change");
    const auto record = id
        ? m_store.read(scope(session, "work-orders"), id, m_companies.of(session.tenantId).list())
        : std::nullopt;
    if (!record)
        throw HttpError::notFound("No work-orders record " + std::to_string(id) + ".");
    return *record;
}

nlohmann::json WorkOrderRoutes::qbListId(const Session &session, std::int64_t orderId)
{
    return workorder::qbListId(m_store, session.tenantId, m_companies.of(session.tenantId).list(), orderId);
}

// The header keys of a save, parsed; `stored` is the order as it is (null
// for a create).
nlohmann::json WorkOrderRoutes::header(
    const Session &session, const BodyReading &body, const nlohmann::json *stored)
{
    nlohmann::json values;
    // The maintenance is the one the save books (makeMaintenance()): a body
    // that names another is refused as the kind declares it, before anything else.
    if (body.is_object() && body.contains("maintenanceId")) {
        // Uses the kind's own declaration to decide whether the body may write this field. For a
        // new order there is no stored record to compare with, so null is passed instead.
        const auto context = m_companies.of(session.tenantId).list();
        gate::requireFieldWrites(Caller::current(), *scope(session, "work-orders").kind,
            { { "maintenanceId", body["maintenanceId"].json() } }, stored ? *stored : nlohmann::json(),
            &context.codec, {}, {});
    }
    // The date is required on every save, also of an existing order; unlike the flags and numbers
    // below, it has no stored value to fall back on.
    const auto date = body.find("date");
    if (date == body.end() || !date->is_string() || !datetime::parseDateTime(date->get<std::string>(), 0))
        throw HttpError::badRequest("\"date\" must be a date and time.");
    values["date"] = *date;
    // Checks one link to another record and puts it in `values`. Null clears the link, a value
    // that gives no id is refused, and an id must exist in the user's company. A key the body
    // leaves out counts as null, so a save has to send the links it wants to keep.
    const auto key = [&](const char *name, const char *path) {
        const nlohmann::json &given = body.value(name, nlohmann::json());
        const std::int64_t id = idOf(given);
        if (!given.is_null() && !id)
            throw HttpError::badRequest(std::string("\"") + name + "\" must be a record id or null.");
        if (id && !m_store.exists(scope(session, path), id))
            throw HttpError::badRequest(std::string("\"") + name + "\" must name a " + path + " record.");
        values[name] = orderjson::keyOrNull(id);
    };
    key("customerId", "customers");
    key("truckId", "trucks");
    key("trailerId", "trailers");
    key("maintenanceId", "maintenances");
    // The maintenance is the one the save booked (makeMaintenance()): a body
    // that leaves it out keeps it, one that names another is refused by the
    // kind's declaration.
    if (!body.contains("maintenanceId"))
        values["maintenanceId"]
            = stored ? stored->value("maintenanceId", nlohmann::json()) : nlohmann::json();
    key("multipointInspectionId", "multipoint-inspections");
    values["comments"] = workOrderTextOrNull(body.picked({ "comments" }), "comments");
    values["invoiceNumber"] = workOrderTextOrNull(body.picked({ "invoiceNumber" }), "invoiceNumber");
    // Flags and numbers keep their stored value when the body lacks them, and start as false and 0
    // on a new order.
    values["approved"]
        = flagOr(body.picked({ "approved" }), "approved", stored ? stored->value("approved", false) : false);
    values["taxable"]
        = flagOr(body.picked({ "taxable" }), "taxable", stored ? stored->value("taxable", false) : false);
    for (const char *number : { "tax", "margin", "subtotal", "taxTotal" })
        values[number] = numberOr(body.picked({ number }), number, stored ? stored->value(number, 0.0) : 0.0);
    return values;
}

// A save that asks for a maintenance record while the order has none makes
// one for the truck (else the trailer) and links it.
bool WorkOrderRoutes::makeMaintenance(
    const Session &session, const ChangeAuthor &writer, nlohmann::json &values, const nlohmann::json *stored)
{
    // A record named by the save wins, so nothing is booked. The return value tells the caller
    // whether one was made in this call, which saving() needs to know.
    if (!values["maintenanceId"].is_null())
        return false;
    // Prevents a second record for an order that already has one, even if the body sent null. The
    // save then puts the stored link back itself.
    if (stored && idOf(stored->value("maintenanceId", nlohmann::json())))
        return false;
    const auto context = m_companies.of(session.tenantId).list();
    // Built from the parsed head, so header() must have run before. A null result means there is
    // neither a truck nor a trailer to book the record for.
    nlohmann::json record = workorder::maintenanceOf(m_store, session.tenantId, context, values);
    if (record.is_null())
        throw HttpError::badRequest("A maintenance record needs a truck or a trailer.");
    // The record is the user's, as the maintenance page would make it: with
    // its add right, its author and its change log.
    const ListScope maintenances = scope(session, "maintenances");
    // The work order rights do not cover this: a user who may save orders but not add maintenance
    // records is refused here, before anything is created.
    gate::requireWrite(Caller::current(), *maintenances.kind, {}, gate::Action::Add);
    // Writes the new id into the caller's values, to be stored with the order. Callers run this in
    // the same transaction as the order, so that a refused save does not leave a maintenance
    // record behind.
    values["maintenanceId"] = m_store.create(maintenances, record, context, &writer);
    return true;
}

// How a save stores its order: the maintenance it booked just now is the
// service's to link; any other is the body's, under the kind's declaration.
WriteOptions WorkOrderRoutes::saving(const ChangeAuthor &writer, bool booked)
{
    // The named field is handed over only when the link was made by this save. Naming it at other
    // times would treat a link that came from the body as the service's own.
    return booked ? WriteOptions { &writer, {}, {}, { "maintenanceId" } }
                  : WriteOptions { &writer, {}, {}, {} };
}

// Registers the order paths and then those of its lines. A path may be passed as a pattern, whose
// groups the handlers read as ids in the order they appear.
void WorkOrderRoutes::registerOn(Api &api)
{
    // Before "work-orders/<id>": its own path.
    api.get("work-orders/max-price/(\\d+)",
        [this](const Session &session, const httplib::Request &req, httplib::Response &res) {
            requireRight(session, workOrderViewRight, "view");
            const std::int64_t partId = RecordRoutes::parseId(req.matches[1]);
            // Tests the part first, so that an unknown one answers 404 instead of whatever price
            // its missing units would give.
            if (!partId || !m_store.exists(scope(session, "parts"), partId))
                throw HttpError::notFound("No parts record " + std::to_string(partId) + ".");
            // The units keep the context by reference: it lives as long as they do.
            const ListContext context = m_companies.of(session.tenantId).list();
            PartUnits units(m_store, session.tenantId, context);
            sendJson(res, 200,
                { { "price", units.maxPrice(partId, QueryReading::of(req).value("serialNumber")) } });
        });
    api.get("work-orders-service-mechanics/users",
        [this](const Session &session, const httplib::Request &req, httplib::Response &res) {
            requireRight(session, workOrderViewRight, "view");
            const std::int64_t lineId
                = idOf(nlohmann::json(QueryReading::of(req).value("workOrderServiceId")));
            // Stays empty without a line id, as for a line not saved yet; the list of users then
            // comes back with nobody checked.
            std::vector<std::int64_t> on;
            if (lineId) {
                ListRequest request;
                request.fields = { "mechanicId" };
                request.search = { { "workOrderServiceId", { { "$eq", lineId } } } };
                for (const auto &row : queryRows(m_store, scope(session, "work-order-service-mechanics"),
                         request, m_companies.of(session.tenantId).list()))
                    on.push_back(idOf(row.value("mechanicId", nlohmann::json())));
            }
            // Only active users are offered, in line with WorkOrderMechanicRules. A mechanic who
            // has since become inactive is therefore missing from the list, although the line
            // still has the row.
            ListRequest request;
            request.fields = { "id", "name" };
            request.sort = { { "name", false } };
            request.search = { { "active", { { "$eq", true } } } };
            nlohmann::json rows = nlohmann::json::array();
            for (const auto &row : queryRows(
                     m_store, scope(session, "users"), request, m_companies.of(session.tenantId).list())) {
                const std::int64_t id = idOf(row.value("id", nlohmann::json()));
                rows.push_back({ { "id", id }, { "name", row.value("name", nlohmann::json()) },
                    { "checked", std::find(on.begin(), on.end(), id) != on.end() } });
            }
            sendJson(res, 200, rows);
        });
    api.get("work-orders/(\\d+)",
        [this](const Session &session, const httplib::Request &req, httplib::Response &res) {
            const std::int64_t id = RecordRoutes::parseId(req.matches[1]);
            nlohmann::json record = order(session, id, workOrderViewRight);
            // The extra query is made only for the exact text "true"; any other value gives the
            // plain record.
            if (QueryReading::of(req).value("extraData") == "true")
                record["extraData"] = { { "qbListId", qbListId(session, id) } };
            sendJson(res, 200, record);
        });
    using namespace body;
    // A saved order comes back as it was read, its computed values and all,
    // and a new one with its lines: the handler reads the head's values and
    // the lines, which the kinds' rules check, its rights first.
    BodyShape saved = BodyShape::record();
    saved.reason
        = "the order's record: its head and lines are read by the handler and checked by the kinds' rules";
    api.post("work-orders", saved,
        [this](const Session &session, const httplib::Request &req, httplib::Response &res) {
            requireRight(session, workOrderAddRight, "add");
            const BodyReading body = bodyOf(req);
            nlohmann::json values = header(session, body, nullptr);
            // header() does not read the warehouse. It is set here for a new order and later only
            // through the warehouse path, which also deals with the part lines.
            const std::int64_t warehouse = idOf(body.value("warehouseId", nlohmann::json()));
            if (warehouse && !m_store.exists(scope(session, "warehouses"), warehouse))
                throw HttpError::badRequest("\"warehouseId\" must name a warehouse.");
            values["warehouseId"] = orderjson::keyOrNull(warehouse);
            // A missing list counts as empty, while a value of another type is refused before
            // anything is written.
            const auto listOf = [&](const char *name) {
                const nlohmann::json &list = body.value(name, nlohmann::json::array());
                if (!list.is_array())
                    throw HttpError::badRequest(std::string("\"") + name + "\" must be a list.");
                return list;
            };
            const nlohmann::json parts = listOf("parts");
            const nlohmann::json services = listOf("services");
            // An order of services alone may go without a warehouse, and null is stored then.
            if (!parts.empty() && !warehouse)
                throw HttpError::badRequest("Parts come from a warehouse: \"warehouseId\" is required.");
            const auto context = m_companies.of(session.tenantId).list();
            const ChangeAuthor writer = author(session);
            std::int64_t id = 0;
            // The order is created first because its lines need its id, then the lines, then each
            // service line's mechanics, which need the line's id. An exception from any of these
            // steps undoes the earlier ones, the booked maintenance included.
            m_store.transaction([&] {
                const bool booked = flagOr(body.picked({ "createMaintenance" }), "createMaintenance", false)
                    && makeMaintenance(session, writer, values, nullptr);
                id = m_store.create(scope(session, "work-orders"), values, context, saving(writer, booked));
                for (const auto &line : parts) {
                    // (The lines of the order's record, which the kinds' rules read.)
                    nlohmann::json parsed = partValues(session, BodyReading::free(line));
                    parsed["workOrderId"] = id;
                    m_store.create(scope(session, "work-order-parts"), parsed, context, &writer);
                }
                for (const auto &line : services) {
                    nlohmann::json parsed = serviceValues(session, BodyReading::free(line));
                    const nlohmann::json mechanics = line.is_object()
                        ? line.value("mechanics", nlohmann::json::array())
                        : nlohmann::json::array();
                    parsed["workOrderId"] = id;
                    const std::int64_t lineId
                        = m_store.create(scope(session, "work-order-services"), parsed, context, &writer);
                    // A mechanic may come as an object or as a bare id: { "mechanicId": 5 } and 5
                    // both give 5. An object without the member gives null, which the mechanics'
                    // rules then refuse.
                    nlohmann::json ids = nlohmann::json::array();
                    if (mechanics.is_array())
                        for (const auto &mechanic : mechanics)
                            ids.push_back(mechanic.is_object()
                                    ? mechanic.value("mechanicId", nlohmann::json())
                                    : mechanic);
                    setMechanics(session, lineId, ids);
                }
                // What the new order computes over its lines goes as it reads
                // with them, or as nothing (its figures are what its lines make).
                const ListScope orders = scope(session, "work-orders");

                // Placed after the lines because the order is read again for the comparison, and
                // its computed values depend on them. It is still inside the transaction, so a
                // refusal here takes the new order back.
                gate::requireComputedWrites(*orders.kind, body.json(), nullptr,
                    m_store.read(orders, id, context).value_or(nlohmann::json()), &context.codec);
            });
            sendJson(res, 200, *m_store.read(scope(session, "work-orders"), id, context));
        });
    api.put("work-orders/(\\d+)", saved,
        [this](const Session &session, const httplib::Request &req, httplib::Response &res) {
            const std::int64_t id = RecordRoutes::parseId(req.matches[1]);
            const nlohmann::json stored = order(session, id, workOrderEditRight);
            const BodyReading body = bodyOf(req);
            // `stored` was read before the transaction. It supplies the values a body leaves out
            // and later the comparison for the computed ones.
            nlohmann::json values = header(session, body, &stored);
            const auto context = m_companies.of(session.tenantId).list();
            const ChangeAuthor writer = author(session);
            m_store.transaction([&] {
                const bool booked = flagOr(body.picked({ "createMaintenance" }), "createMaintenance", false)
                    && makeMaintenance(session, writer, values, &stored);
                // Covers the case where makeMaintenance() booked nothing because the order already
                // had a record. With 7 stored, null sent and a maintenance asked for, 7 is put
                // back; otherwise the save would send null for the link.
                if (values["maintenanceId"].is_null() && idOf(stored.value("maintenanceId", nlohmann::json()))
                    && flagOr(body.picked({ "createMaintenance" }), "createMaintenance", false))
                    values["maintenanceId"] = stored["maintenanceId"];
                const ListScope orders = scope(session, "work-orders");
                // Must follow the two steps above, which may still change "maintenanceId". Lines
                // are not touched by this path; they have their own.
                m_store.update(orders, id, values, context, saving(writer, booked));
                // What the order computes (its total, the names of what it
                // names) goes back as it was read, or as it reads now.
                gate::requireComputedWrites(*orders.kind, body.json(), stored,
                    m_store.read(orders, id, context).value_or(nlohmann::json()), &context.codec);
            });
            sendJson(res, 200, *m_store.read(scope(session, "work-orders"), id, context));
        });
    api.del("work-orders/(\\d+)",
        [this](const Session &session, const httplib::Request &req, httplib::Response &res) {
            const std::int64_t id = RecordRoutes::parseId(req.matches[1]);
            // Deleting takes two rights: the delete right here and the view right in order()
            // below, which also makes sure that the order exists.
            requireRight(session, workOrderDeleteRight, "delete");
            order(session, id, workOrderViewRight);
            const ChangeAuthor writer = author(session);
            m_store.transaction([&] {
                // Who may delete the order deletes its lines with it.
                removeLines(session, id, false, { KindRule::Locks, KindRule::Rights });
                removeLines(session, id, true, { KindRule::Locks, KindRule::Rights });
                m_store.remove(scope(session, "work-orders"), id, &writer);
            });
            sendJson(res, 200, { { "id", id } });
        });
    api.put("work-orders/(\\d+)/total",
        BodyShape::of({ body::optional("subtotal", body::field("work-orders.subtotal")),
            body::optional("taxTotal", body::field("work-orders.taxTotal")) }),
        [this](const Session &session, const httplib::Request &req, httplib::Response &res) {
            const std::int64_t id = RecordRoutes::parseId(req.matches[1]);
            order(session, id, workOrderEditRight);
            const BodyReading body = bodyOf(req);
            // The totals the page sends after each change of its lines, as
            // the order's rules take them: each one it sends is what the
            // lines make (or what it read), and what is stored is the count.
            nlohmann::json values = nlohmann::json::object();
            // A total that is not sent stays out of the update altogether, so one can be sent
            // without the other being set to 0.
            for (const char *key : { "subtotal", "taxTotal" })
                if (body.has(key))
                    values[key] = numberOr(body.picked({ key }), key, 0);
            const auto context = m_companies.of(session.tenantId).list();
            const ChangeAuthor writer = author(session);
            const ListScope orders = scope(session, "work-orders");
            m_store.transaction([&] { m_store.update(orders, id, values, context, &writer); });
            // Read again because the order's rules may store other figures than those sent; the
            // page gets what is stored.
            const auto now = m_store.read(orders, id, context);
            sendJson(res, 200,
                { { "subtotal", now->value("subtotal", nlohmann::json(0)) },
                    { "taxTotal", now->value("taxTotal", nlohmann::json(0)) } });
        });
    api.put("work-orders/(\\d+)/warehouse",
        BodyShape::of({ body::optional("warehouseId", body::id("warehouses").orNull()) }),
        [this](const Session &session, const httplib::Request &req, httplib::Response &res) {
            const std::int64_t id = RecordRoutes::parseId(req.matches[1]);
            const nlohmann::json stored = order(session, id, workOrderEditRight);
            const std::int64_t warehouse = idOf(bodyOf(req).value("warehouseId", nlohmann::json()));
            const auto context = m_companies.of(session.tenantId).list();
            // Null passes the declared shape but not this test: the path can change a warehouse,
            // not clear it.
            const auto target
                = warehouse ? m_store.read(scope(session, "warehouses"), warehouse, context) : std::nullopt;
            if (!target)
                throw HttpError::badRequest("\"warehouseId\" must name a warehouse.");
            // This check has to be made here, because removeLines() below skips the locks, and
            // with them the rule that keeps the lines of an exported order.
            if (!qbListId(session, id).is_null())
                throw HttpError(409, "Changing Warehouse is not allowed for the Work Order exported to QB");
            const double warehouseMargin = target->value("margin", nlohmann::json(0.0)).is_number()
                ? (*target)["margin"].get<double>()
                : 0.0;
            // A warehouse with a margin above 0 brings its own, else the order keeps its margin.
            // With 30 on the order, a warehouse at 25 gives 25 and one at 0 leaves 30.
            const double margin = warehouseMargin > 0 ? warehouseMargin : stored.value("margin", 0.0);
            const ChangeAuthor writer = author(session);
            m_store.transaction([&] {
                // Part lines are dropped since their units come from the old warehouse; service
                // lines stay. Only the locks are skipped, so an approved order still needs an
                // approver here, and the last line may go.
                removeLines(session, id, false, { KindRule::Locks });
                m_store.update(scope(session, "work-orders"), id,
                    { { "warehouseId", warehouse }, { "margin", margin } }, context, &writer);
            });
            // The id can be given as null without another query, since an order that has one was
            // refused above.
            sendJson(res, 200, { { "qbListId", nullptr }, { "margin", margin } });
        });
    registerLines(api);
    registerServiceLines(api);
}

} // namespace localserver
