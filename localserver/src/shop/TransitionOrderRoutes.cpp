/*
 * Serves the paths of the transition order window and the serial number lookup. A handler checks
 * the caller's right first, then the body, and writes inside a store transaction. Writes carry the
 * user as author, which makes the kinds' rules run as well, so some refusals, such as the one for
 * the last line, come from those rules and not from here. Reads and writes go through scope(),
 * which ties them to the session's company.
 */
#include "shop/TransitionOrderRoutes.h"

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
#include "users/StaffAccounts.h"
#include "util/DateTimeText.h"

#include <httplib.h>

namespace localserver {
namespace {

using orderjson::bodyOf;
using orderjson::idOf;
using partline::quantityOf;
using partline::serialOf;

// Numbers looked up in a member's rights. The work order right opens the serial number lookup
// only.
constexpr int transitionOrderViewRight = 158;
constexpr int viewWorkOrdersRight = 145;
constexpr int transitionOrderAddRight = 155;
constexpr int transitionOrderEditRight = 156;
constexpr int transitionOrderDeleteRight = 157;

} // namespace

// What order() hands back once the right and the id are checked; the read route adds the lines to
// this record before sending it.
struct TransitionOrderRoutes::Order
{
    nlohmann::json record;
    std::int64_t warehouseFromId = 0;
};

// A user id without an account still gives an author, with an empty email.
ChangeAuthor TransitionOrderRoutes::author(const Session &session) const
{
    const auto user = m_accounts.userById(session.userId);
    return { session.userId, user ? user->email : std::string() };
}

// Binds a kind, found by its path, to the session's tenant, so an id of another company is not
// found through it.
ListScope TransitionOrderRoutes::scope(const Session &session, const char *path) const
{
    return { &m_store.kinds().get(path), session.tenantId, {}, 0 };
}

// Throws unless the user is a member of the session's company and is an administrator or holds the
// right. "what" is the verb of the message, as in "You have no right to add transition orders."
void TransitionOrderRoutes::requireRight(const Session &session, int right, const char *what)
{
    const auto member = m_accounts.membership(session.userId, session.tenantId);
    if (!member
        || (member->userType != StaffAccounts::administrator
            && !StaffAccounts::hasRight(member->rights, right)))
        throw HttpError::forbidden(std::string("You have no right to ") + what + " transition orders.");
}

// The common entry of the routes that name an order. The right is checked before the record is
// read, so a caller without it gets the same answer whether or not the order exists. Id 0 is not
// looked up and ends as not found.
TransitionOrderRoutes::Order TransitionOrderRoutes::order(const Session &session, std::int64_t id, int right)
{
    // Each right other than the view right is worded as "change".
    requireRight(session, right, right == transitionOrderViewRight ? "view" : "change");
    const auto record = id
        ? m_store.read(scope(session, "transition-orders"), id, m_companies.of(session.tenantId).list())
        : std::nullopt;
    if (!record)
        throw HttpError::notFound("No transition-orders record " + std::to_string(id) + ".");
    return { *record, idOf(record->value("warehouseFromId", nlohmann::json())) };
}

// Gives the order's lines sorted by id, each with its part's name, make and number; an order
// without lines gives an empty array. Besides the answers, the duplicate check, the order's
// deletion and the line's deletion work from this list.
nlohmann::json TransitionOrderRoutes::lines(const Session &session, std::int64_t orderId)
{
    ListRequest request;
    request.fields = { "id", "partId", "quantity", "serialNumber", "transitionOrderId", "part.name",
        "part.make", "part.partNumber" };
    request.sort = { { "id", false } };
    request.search = { { "transitionOrderId", { { "$eq", orderId } } } };
    nlohmann::json rows = nlohmann::json::array();
    for (auto &row : queryRows(m_store, scope(session, "transition-order-parts"), request,
             m_companies.of(session.tenantId).list())) {
        // The part as the bound relation embeds it.
        nlohmann::json part = nlohmann::json::object();
        // Moves the flat columns into one object: a row with "part.name": "Filter" ends with
        // "part": {"name": "Filter"} and no "part.name". A missing column becomes null.
        for (const char *key : { "name", "make", "partNumber" }) {
            part[key] = row.value(std::string("part.") + key, nlohmann::json());
            row.erase(std::string("part.") + key);
        }
        row["part"] = std::move(part);
        rows.push_back(std::move(row));
    }
    return rows;
}

// The window's fields alone are the user's: the body is checked as the
// record's own doors check it, before this road copies what it takes.
void TransitionOrderRoutes::requireFieldWrites(
    const Session &session, const nlohmann::json &body, const nlohmann::json &stored)
{
    const auto context = m_companies.of(session.tenantId).list();
    gate::requireFieldWrites(
        Caller::current(), m_store.kinds().get("transition-orders"), body, stored, &context.codec);
}

// Shared by the create and the update of an order. The date and both warehouses must be in the
// body each time, so an update cannot send just the field that changed.
void TransitionOrderRoutes::checkWarehouses(const Session &session, const BodyReading &body)
{
    const auto date = body.find("date");
    if (date == body.end() || !date->is_string() || !datetime::parseDateTime(date->get<std::string>(), 0))
        throw HttpError::badRequest("\"date\" must be a date and time.");
    const std::int64_t from = idOf(body.value("warehouseFromId", nlohmann::json()));
    const std::int64_t to = idOf(body.value("warehouseToId", nlohmann::json()));
    const ListScope warehouses = scope(session, "warehouses");
    // Id 0 stands for a missing or null warehouse and is refused without a lookup.
    if (!from || !m_store.exists(warehouses, from))
        throw HttpError::badRequest("\"warehouseFromId\" must name a warehouse.");
    if (!to || !m_store.exists(warehouses, to))
        throw HttpError::badRequest("\"warehouseToId\" must name a warehouse.");
    // TransitionOrderRules holds the same rule for writes that do not come through here.
    if (from == to)
        throw HttpError::badRequest("The parts must go to another warehouse.");
}

// The units with that serial number in the warehouse: its stock rows and
// the stock order lines bought into it, plus those stored transition orders
// brought in, less those they took out.
std::int64_t TransitionOrderRoutes::serialCount(
    const Session &session, std::int64_t partId, std::int64_t warehouseId, const std::string &serialNumber)
{
    // Counts rows, not quantities, which is enough because a line with a serial number holds one
    // unit. The warehouse field is named by the caller, since stock rows carry it themselves and
    // order lines reach it through their order.
    const auto count = [&](const char *path, const char *warehouseField) {
        ListRequest request;
        request.fields = { "id" };
        // One row must meet all three conditions: the part, the warehouse and the serial number.
        request.search = { { "$and",
            nlohmann::json::array(
                { { { "partId", { { "$eq", partId } } } }, { { warehouseField, { { "$eq", warehouseId } } } },
                    { { "serialNumber", { { "$eq", serialNumber } } } } }) } };
        return std::int64_t(
            queryRows(m_store, scope(session, path), request, m_companies.of(session.tenantId).list())
                .size());
    };
    // A unit bought into the warehouse by one stock order line and moved out by one transition
    // line gives 0 + 1 + 0 - 1 - 0 = 0; moved back in later, it gives 1 again. A work order line
    // of the warehouse uses up its unit.
    return count("part-stock", "warehouseId") + count("stock-order-parts", "order.warehouseId")
        + count("transition-order-parts", "order.warehouseToId")
        - count("transition-order-parts", "order.warehouseFromId")
        - count("work-order-parts", "order.warehouseId");
}

// Turns a line from the body into the one to store, or throws. "others" are the lines it may not
// clash with: those checked so far on a create, the stored ones when a line is added. Whether the
// source warehouse has the unit is left to TransitionOrderPartRules, which runs when the line is
// written.
nlohmann::json TransitionOrderRoutes::checkedLine(
    const Session &session, const BodyReading &line, const nlohmann::json &others)
{
    if (!line.is_object())
        throw HttpError::badRequest("Each part line must be a JSON object.");
    const std::int64_t partId = idOf(line.value("partId", nlohmann::json()));
    if (!partId || !m_store.exists(scope(session, "parts"), partId))
        throw HttpError::badRequest("\"partId\" must name a part.");
    const double quantity = quantityOf(line);
    const std::string serial = serialOf(line);
    if (!serial.empty()) {
        if (quantity != 1)
            throw HttpError::badRequest("A part with a serial number is moved one at a time.");
        // Part and serial number must both match: part 7 with "A1" twice is refused, while parts 7
        // and 8 may each have an "A1". Lines without a serial number may repeat a part.
        for (const auto &other : others)
            if (idOf(other.value("partId", nlohmann::json())) == partId && serialOf(other) == serial)
                throw HttpError::badRequest("Serial Number is already in use!");
    }
    // Built afresh from three fields, so other members of the body never reach the store.
    return { { "partId", partId }, { "quantity", quantity }, { "serialNumber", serial } };
}

void TransitionOrderRoutes::registerOn(Api &api)
{
    api.get("transition-orders/(\\d+)",
        [this](const Session &session, const httplib::Request &req, httplib::Response &res) {
            const std::int64_t id = RecordRoutes::parseId(req.matches[1]);
            Order found = order(session, id, transitionOrderViewRight);
            found.record["parts"] = lines(session, id);
            sendJson(res, 200, found.record);
        });
    api.get("transition-orders/(\\d+)/parts",
        [this](const Session &session, const httplib::Request &req, httplib::Response &res) {
            const std::int64_t id = RecordRoutes::parseId(req.matches[1]);
            // Called for its checks alone: without it an unknown order would answer with an empty
            // list instead of not found.
            order(session, id, transitionOrderViewRight);
            sendJson(res, 200, lines(session, id));
        });
    using namespace body;
    // A line of parts moved: the part, how many, its serial number; the order
    // it goes to is the path's.
    const std::vector<BodyMember> lineMembers { optional("partId", field("transition-order-parts.partId")),
        optional("quantity", field("transition-order-parts.quantity")),
        optional("serialNumber", field("transition-order-parts.serialNumber")),
        optional("transitionOrderId", text(32).orText()) };
    // The kind's own doors take the record, whose fields the handler checks
    // as every door of the kind, its rights first.
    const BodyShape recordBody = BodyShape::record();
    api.post("transition-orders", recordBody,
        [this](const Session &session, const httplib::Request &req, httplib::Response &res) {
            // Comes before the body is read, so a caller without the right learns nothing about
            // the body's errors.
            requireRight(session, transitionOrderAddRight, "add");
            const BodyReading body = bodyOf(req);
            // A new order has no stored record to compare with, hence the null.
            requireFieldWrites(session, body.json(), nullptr);
            checkWarehouses(session, body);
            const auto parts = body.find("parts");
            // The order must start with a line, because the lock on removals only keeps the last
            // one from going.
            if (parts == body.end() || !parts->is_array() || parts->empty())
                throw HttpError::badRequest("At least one part is required.");
            const std::int64_t from = idOf(body["warehouseFromId"].json());
            nlohmann::json checked = nlohmann::json::array();
            // "checked" grows as the loop runs, so the third line is compared with the first two
            // and a serial number given twice in one body is caught.
            for (const auto &line : *parts)
                checked.push_back(checkedLine(session, BodyReading::free(line), checked));
            const auto context = m_companies.of(session.tenantId).list();
            const ChangeAuthor writer = author(session);
            std::int64_t id = 0;
            // The order and its lines are stored together: when a rule refuses a line, for
            // instance because the unit is not in the source warehouse, the order must not stay
            // behind with part of its lines.
            m_store.transaction([&] {
                // The order goes first, since its lines need the new id and their rules read the
                // order.
                id = m_store.create(scope(session, "transition-orders"),
                    { { "date", body["date"].json() }, { "warehouseFromId", from },
                        { "warehouseToId", idOf(body["warehouseToId"].json()) } },
                    context, &writer);
                for (nlohmann::json line : checked) {
                    line["transitionOrderId"] = id;
                    m_store.create(scope(session, "transition-order-parts"), line, context, &writer);
                }
            });
            // Read back so that the answer shows what was stored, with line ids and part details.
            nlohmann::json record = *m_store.read(scope(session, "transition-orders"), id, context);
            record["parts"] = lines(session, id);
            sendJson(res, 200, record);
        });
    api.put("transition-orders/(\\d+)", recordBody,
        [this](const Session &session, const httplib::Request &req, httplib::Response &res) {
            const std::int64_t id = RecordRoutes::parseId(req.matches[1]);
            const Order found = order(session, id, transitionOrderEditRight);
            const BodyReading body = bodyOf(req);
            // The stored record goes along so that the body can be judged against the present
            // values.
            requireFieldWrites(session, body.json(), found.record);
            checkWarehouses(session, body);
            const auto context = m_companies.of(session.tenantId).list();
            const ChangeAuthor writer = author(session);
            m_store.transaction([&] {
                // Only these three fields are taken from the body; lines sent along are not
                // written, as they have paths of their own.
                m_store.update(scope(session, "transition-orders"), id,
                    { { "date", body["date"].json() },
                        { "warehouseFromId", idOf(body["warehouseFromId"].json()) },
                        { "warehouseToId", idOf(body["warehouseToId"].json()) } },
                    context, &writer);
            });
            sendJson(res, 200, *m_store.read(scope(session, "transition-orders"), id, context));
        });
    api.del("transition-orders/(\\d+)",
        [this](const Session &session, const httplib::Request &req, httplib::Response &res) {
            const std::int64_t id = RecordRoutes::parseId(req.matches[1]);
            // Deleting takes two rights: this one and, through order() below, the view right.
            requireRight(session, transitionOrderDeleteRight, "delete");
            order(session, id, transitionOrderViewRight);
            // The lines go with their order: the last line's lock is left out.
            const ChangeAuthor writer = author(session);
            const WriteOptions withOrder { &writer, { KindRule::Locks } };
            m_store.transaction([&] {
                // The list is read in full before the first removal, so removing lines does not
                // disturb the loop. The lines go before the order so that none is left naming an
                // order that is gone.
                for (const auto &line : lines(session, id))
                    m_store.remove(
                        scope(session, "transition-order-parts"), line["id"].get<std::int64_t>(), withOrder);
                // Written with the plain author, so no rule is left out for the order itself.
                m_store.remove(scope(session, "transition-orders"), id, &writer);
            });
            sendJson(res, 200, { { "id", id } });
        });
    api.post("transition-orders/(\\d+)/parts", BodyShape::of(lineMembers),
        [this](const Session &session, const httplib::Request &req, httplib::Response &res) {
            const std::int64_t id = RecordRoutes::parseId(req.matches[1]);
            order(session, id, transitionOrderEditRight);
            // The new line is compared with the order's stored lines, so a unit already listed
            // there is refused.
            nlohmann::json line = checkedLine(session, bodyOf(req), lines(session, id));
            // The path decides the order; a "transitionOrderId" in the body is accepted but not
            // used.
            line["transitionOrderId"] = id;
            const auto context = m_companies.of(session.tenantId).list();
            const ChangeAuthor writer = author(session);
            std::int64_t lineId = 0;
            m_store.transaction([&] {
                lineId = m_store.create(scope(session, "transition-order-parts"), line, context, &writer);
            });
            // The answer is the line as it was written plus its id, without the part details that
            // lines() adds.
            line["id"] = lineId;
            sendJson(res, 200, line);
        });
    api.put("transition-orders/(\\d+)/parts/(\\d+)/quantity",
        BodyShape::of({ optional("quantity", field("transition-order-parts.quantity")) }),
        [this](const Session &session, const httplib::Request &req, httplib::Response &res) {
            const std::int64_t id = RecordRoutes::parseId(req.matches[1]);
            const std::int64_t lineId = RecordRoutes::parseId(req.matches[2]);
            order(session, id, transitionOrderEditRight);
            // Checked before the line is looked up, so a bad quantity is reported even when the
            // line does not exist.
            const double quantity = quantityOf(bodyOf(req));
            const ListScope linesScope = scope(session, "transition-order-parts");
            const auto context = m_companies.of(session.tenantId).list();
            const auto line = lineId ? m_store.read(linesScope, lineId, context) : std::nullopt;
            if (!line || idOf(line->value("transitionOrderId", nlohmann::json())) != id)
                throw HttpError::notFound("No part line " + std::to_string(lineId) + " in transition order "
                    + std::to_string(id) + ".");
            // Stricter than the kind's rule, which lets a quantity of 1 through: here even 1 is
            // refused.
            if (!serialOf(*line).empty())
                throw HttpError::badRequest("Can not edit quantity of part with Serial Number!");
            const ChangeAuthor writer = author(session);
            m_store.transaction([&] {
                m_store.update(linesScope, lineId, { { "quantity", quantity } }, context, &writer);
            });
            sendJson(res, 200, *m_store.read(linesScope, lineId, context));
        });
    api.del("transition-orders/(\\d+)/parts/(\\d+)",
        [this](const Session &session, const httplib::Request &req, httplib::Response &res) {
            const std::int64_t id = RecordRoutes::parseId(req.matches[1]);
            const std::int64_t lineId = RecordRoutes::parseId(req.matches[2]);
            // Removing a line changes the order, so it takes the edit right and not the delete
            // right.
            order(session, id, transitionOrderEditRight);
            const nlohmann::json current = lines(session, id);
            bool listed = false;
            // Searching the order's own lines also turns away a line id that belongs to another
            // order.
            for (const auto &line : current)
                listed = listed || line["id"] == lineId;
            if (!listed)
                throw HttpError::notFound("No part line " + std::to_string(lineId) + " in transition order "
                    + std::to_string(id) + ".");
            const ChangeAuthor writer = author(session);
            // Here the Locks rule stays on: when this is the order's only line,
            // TransitionOrderPartRules refuses the removal with 409.
            m_store.transaction(
                [&] { m_store.remove(scope(session, "transition-order-parts"), lineId, &writer); });
            sendJson(res, 200, { { "id", lineId } });
        });
    api.get("warehouses/(\\d+)/parts/(\\d+)/serial-number-in-use",
        [this](const Session &session, const httplib::Request &req, httplib::Response &res) {
            // Work orders check their units here too.
            const auto member = m_accounts.membership(session.userId, session.tenantId);
            // The work order right is enough by itself. Everyone else, administrators and users
            // without a membership too, is settled by requireRight().
            if (!member || !StaffAccounts::hasRight(member->rights, viewWorkOrdersRight))
                requireRight(session, transitionOrderViewRight, "view");
            const std::int64_t partId = RecordRoutes::parseId(req.matches[1]);
            const std::int64_t warehouseId = RecordRoutes::parseId(req.matches[2]);
            if (!partId || !m_store.exists(scope(session, "parts"), partId))
                throw HttpError::notFound("No parts record " + std::to_string(partId) + ".");
            if (!warehouseId || !m_store.exists(scope(session, "warehouses"), warehouseId))
                throw HttpError::notFound("No warehouses record " + std::to_string(warehouseId) + ".");
            const std::string serial = QueryReading::of(req).value("serialNumber");
            // An empty serial number names no unit, so there is nothing to count.
            if (serial.empty())
                throw HttpError::badRequest("\"serialNumber\" is required.");
            // 0 means the warehouse has no such unit left to move; the lock against moving it is
            // in the line rules, not in this answer.
            sendJson(res, 200, { { "count", serialCount(session, partId, warehouseId, serial) } });
        });
}

} // namespace localserver
