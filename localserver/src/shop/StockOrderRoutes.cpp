/*
 * Serves stock orders and their part lines over HTTP. Handlers check the caller's right first,
 * then that the order, line or part in the path exists, then the body, and write inside a
 * transaction with the session's user as author. One query reads an order's lines for the answers,
 * the search for a single line, the check for repeated serial numbers and the loops that delete
 * them. A new order needs at least one line, and the kind's lock keeps the last one in place
 * unless the whole set is being deleted.
 */
#include "shop/StockOrderRoutes.h"

#include "api/Api.h"
#include "auth/AccountStore.h"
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

// Part lines have no rights of their own: adding, changing or removing one on a stored order takes
// the edit right, even when all of them go.
constexpr int stockOrderAddRight = 138;
constexpr int stockOrderEditRight = 139;
constexpr int stockOrderDeleteRight = 140;
constexpr int stockOrderViewRight = 141;

// A missing or null price counts as 0; a negative number or a number sent as text is refused.
template<class Line> double stockOrderPriceOf(const Line &line)
{
    const auto it = line.find("price");
    if (it == line.end() || it->is_null())
        return 0;
    if (!it->is_number() || it->template get<double>() < 0)
        throw HttpError::badRequest("\"price\" must be a number of 0 or more.");
    return it->template get<double>();
}

} // namespace

// An account that is not found leaves the email empty and does not stop the write.
ChangeAuthor StockOrderRoutes::author(const Session &session) const
{
    const auto user = m_accounts.userById(session.userId);
    return { session.userId, user ? user->email : std::string() };
}

// Whose records are reached depends on the session's tenant, not on anything in the request.
ListScope StockOrderRoutes::scope(const Session &session, const char *path) const
{
    return { &m_store.kinds().get(path), session.tenantId, {}, 0 };
}

// Membership in the session's tenant is required even of an administrator, who is then spared the
// check of the single right. `what` completes the sentence of the 403.
void StockOrderRoutes::requireRight(const Session &session, int right, const char *what)
{
    const auto member = m_accounts.membership(session.userId, session.tenantId);
    if (!member
        || (member->userType != StaffAccounts::administrator
            && !StaffAccounts::hasRight(member->rights, right)))
        throw HttpError::forbidden(std::string("You have no right to ") + what + " stock orders.");
}

// Checks the right before it looks the order up, so a caller without it gets 403 whether or not
// the id exists. Handlers often call this for those two refusals alone and drop the record. Any
// right but the view right is worded as "change".
nlohmann::json StockOrderRoutes::order(const Session &session, std::int64_t id, int right)
{
    requireRight(session, right, right == stockOrderViewRight ? "view" : "change");
    // Id 0 counts as not found without a read.
    const auto record = id
        ? m_store.read(scope(session, "stock-orders"), id, m_companies.of(session.tenantId).list())
        : std::nullopt;
    if (!record)
        throw HttpError::notFound("No stock-orders record " + std::to_string(id) + ".");
    return *record;
}

// Returns the lines by value, ordered by id. Callers can therefore delete from the store while
// they loop over the result.
nlohmann::json StockOrderRoutes::lines(const Session &session, std::int64_t orderId)
{
    ListRequest request;
    request.fields = { "id", "partId", "quantity", "price", "serialNumber", "stockOrderId", "part.name",
        "part.make", "part.partNumber" };
    request.sort = { { "id", false } };
    request.search = { { "stockOrderId", { { "$eq", orderId } } } };
    nlohmann::json rows = nlohmann::json::array();
    for (auto &row : queryRows(m_store, scope(session, "stock-order-parts"), request,
             m_companies.of(session.tenantId).list())) {
        // The query returns the part's fields under flat keys; they are moved into one object, so
        // "part.name": "Filter" becomes "part": {"name": "Filter"}. A field the row lacks becomes
        // null, which keeps all three keys present.
        nlohmann::json part = nlohmann::json::object();
        for (const char *key : { "name", "make", "partNumber" }) {
            part[key] = row.value(std::string("part.") + key, nlohmann::json());
            row.erase(std::string("part.") + key);
        }
        row["part"] = std::move(part);
        rows.push_back(std::move(row));
    }
    return rows;
}

// Searches the given order's lines rather than the whole kind, so a line id that belongs to
// another order gives 404. Handlers that write a line call this first, because the write itself
// names the line and not the order.
nlohmann::json StockOrderRoutes::line(const Session &session, std::int64_t orderId, std::int64_t lineId)
{
    for (auto &row : lines(session, orderId))
        if (row["id"] == lineId)
            return row;
    throw HttpError::notFound(
        "No part line " + std::to_string(lineId) + " in stock order " + std::to_string(orderId) + ".");
}

// Finds the stock order that bought this unit of the part. Returns 0 when no row matches the
// serial number exactly, letter case included.
std::int64_t StockOrderRoutes::holder(
    const Session &session, std::int64_t partId, const std::string &serialNumber)
{
    ListRequest request;
    request.fields = { "stockOrderId", "serialNumber" };
    request.search = { { "$and",
        nlohmann::json::array({ { { "partId", { { "$eq", partId } } } },
            { { "serialNumber", { { "$eq", serialNumber } } } } }) } };
    // The list compares texts without case; serial numbers keep theirs.
    for (const auto &row : queryRows(
             m_store, scope(session, "stock-order-parts"), request, m_companies.of(session.tenantId).list()))
        if (serialOf(row) == serialNumber)
            return idOf(row.value("stockOrderId", nlohmann::json()));
    return 0;
}

// Turns one sent line into the four values to store, or throws 400. `others` holds the lines it
// must not repeat: those checked so far for a new order, the stored ones for an existing order.
// Other members are dropped, among them a sent stockOrderId, so the caller has to set the order's
// id itself.
nlohmann::json StockOrderRoutes::checkedLine(
    const Session &session, const BodyReading &line, const nlohmann::json &others)
{
    if (!line.is_object())
        throw HttpError::badRequest("Each part line must be a JSON object.");
    const std::int64_t partId = idOf(line.value("partId", nlohmann::json()));
    if (!partId || !m_store.exists(scope(session, "parts"), partId))
        throw HttpError::badRequest("\"partId\" must name a part.");
    const double quantity = quantityOf(line);
    const double price = stockOrderPriceOf(line);
    const std::string serial = serialOf(line);
    if (!serial.empty()) {
        if (quantity != 1)
            throw HttpError::badRequest("A part with a serial number is bought one at a time.");
        // Clashes need the same part and the same serial number: "A1" may appear on two different
        // parts. This covers the lines of one order; those of other orders are left to the kind's
        // rules when the line is created.
        for (const auto &other : others)
            if (idOf(other.value("partId", nlohmann::json())) == partId && serialOf(other) == serial)
                throw HttpError::badRequest("Serial Number is already in use!");
    }
    return { { "partId", partId }, { "quantity", quantity }, { "price", price }, { "serialNumber", serial } };
}

// Registers the handlers, which keep `this`; the object must live as long as the Api can call
// them.
void StockOrderRoutes::registerOn(Api &api)
{
    api.get("stock-orders/(\\d+)",
        [this](const Session &session, const httplib::Request &req, httplib::Response &res) {
            const std::int64_t id = RecordRoutes::parseId(req.matches[1]);
            nlohmann::json record = order(session, id, stockOrderViewRight);
            record["parts"] = lines(session, id);
            sendJson(res, 200, record);
        });
    api.get("stock-orders/(\\d+)/parts",
        [this](const Session &session, const httplib::Request &req, httplib::Response &res) {
            const std::int64_t id = RecordRoutes::parseId(req.matches[1]);
            // Called for its 403 and 404, so an unknown order does not read as one with an empty
            // list.
            order(session, id, stockOrderViewRight);
            sendJson(res, 200, lines(session, id));
        });
    using namespace body;
    // A line of parts bought: the part, how many, at what price, its serial
    // number; the order it goes to is the path's ("0" while the order is new).
    const std::vector<BodyMember> lineMembers { optional("partId", field("stock-order-parts.partId")),
        optional("quantity", field("stock-order-parts.quantity")),
        optional("price", field("stock-order-parts.price")),
        optional("serialNumber", field("stock-order-parts.serialNumber")),
        optional("stockOrderId", text(32).orText()) };
    // The kind's own doors take the record, which the handler and the kind's
    // rules check as every door of the kind, its rights first.
    const BodyShape recordBody = BodyShape::record();
    api.post("stock-orders", recordBody,
        [this](const Session &session, const httplib::Request &req, httplib::Response &res) {
            requireRight(session, stockOrderAddRight, "add");
            // The head's values are the kind's rules (StockOrderRules).
            const BodyReading body = bodyOf(req);
            const auto parts = body.find("parts");
            // Checked before the order is created, because the kind's lock guards the last line on
            // removal and would not notice an order that starts without lines.
            if (parts == body.end() || !parts->is_array() || parts->empty())
                throw HttpError::badRequest("At least one part is required.");
            nlohmann::json checked = nlohmann::json::array();
            for (const auto &line : *parts)
                checked.push_back(checkedLine(session, BodyReading::free(line), checked));
            const auto context = m_companies.of(session.tenantId).list();
            const ChangeAuthor writer = author(session);
            std::int64_t id = 0;
            // The order, its lines and the check of computed values share one transaction, so a
            // refusal at any step leaves no half-written order behind.
            m_store.transaction([&] {
                // Members the body lacks are passed on as null for the kind's rules to judge. The
                // order goes first because its lines need its id, and their rules require that it
                // exists.
                id = m_store.create(scope(session, "stock-orders"),
                    { { "date", body.value("date", nlohmann::json()) },
                        { "invoiceNumber", body.value("invoiceNumber", nlohmann::json()) },
                        { "vendorId", body.value("vendorId", nlohmann::json()) },
                        { "warehouseId", body.value("warehouseId", nlohmann::json()) } },
                    context, &writer);
                // Works on a copy of each checked line, since the id it has to carry is known only
                // from here on.
                for (nlohmann::json line : checked) {
                    line["stockOrderId"] = id;
                    m_store.create(scope(session, "stock-order-parts"), line, context, &writer);
                }
                // What the new order computes (its vendor's name, its total
                // over its lines) goes as it reads with its lines, or as nothing.
                const ListScope orders = scope(session, "stock-orders");
                // Runs after the lines are stored, or the total would be compared before they
                // count. The nullptr stands where an edit passes the earlier reading, which a new
                // order does not have.
                gate::requireComputedWrites(*orders.kind, body.json(), nullptr,
                    m_store.read(orders, id, context).value_or(nlohmann::json()), &context.codec);
            });
            nlohmann::json record = *m_store.read(scope(session, "stock-orders"), id, context);
            record["parts"] = lines(session, id);
            sendJson(res, 200, record);
        });
    api.put("stock-orders/(\\d+)", recordBody,
        [this](const Session &session, const httplib::Request &req, httplib::Response &res) {
            const std::int64_t id = RecordRoutes::parseId(req.matches[1]);
            // Taken before the update, so the check of computed values can compare the body with
            // the order as it was as well as with what it has become.
            const nlohmann::json stored = order(session, id, stockOrderEditRight);
            const BodyReading body = bodyOf(req);
            const auto context = m_companies.of(session.tenantId).list();
            const ChangeAuthor writer = author(session);
            m_store.transaction([&] {
                // The form keeps the warehouse: it is no field of the page's.
                const ListScope orders = scope(session, "stock-orders");
                // A member the body leaves out is passed on as null rather than skipped, so a
                // client should send all three.
                m_store.update(orders, id,
                    { { "date", body.value("date", nlohmann::json()) },
                        { "invoiceNumber", body.value("invoiceNumber", nlohmann::json()) },
                        { "vendorId", body.value("vendorId", nlohmann::json()) } },
                    context, &writer);
                // What the order computes goes back as it was read, or as it reads now.
                gate::requireComputedWrites(*orders.kind, body.json(), stored,
                    m_store.read(orders, id, context).value_or(nlohmann::json()), &context.codec);
            });
            // The answer is the order alone; unlike the read and the add, it carries no "parts".
            sendJson(res, 200, *m_store.read(scope(session, "stock-orders"), id, context));
        });
    api.del("stock-orders/(\\d+)",
        [this](const Session &session, const httplib::Request &req, httplib::Response &res) {
            const std::int64_t id = RecordRoutes::parseId(req.matches[1]);
            requireRight(session, stockOrderDeleteRight, "delete");
            // The lookup asks for the view right too, so deleting an order takes both rights.
            order(session, id, stockOrderViewRight);
            // The lines go with their order: the last line's lock is left out.
            const ChangeAuthor writer = author(session);
            // Without leaving out Locks, the removal of the last line would throw 409 and the
            // order could not be deleted. The order's own removal below does not use these
            // options.
            const WriteOptions withOrder { &writer, { KindRule::Locks } };
            m_store.transaction([&] {
                for (const auto &line : lines(session, id))
                    m_store.remove(
                        scope(session, "stock-order-parts"), line["id"].get<std::int64_t>(), withOrder);
                m_store.remove(scope(session, "stock-orders"), id, &writer);
            });
            sendJson(res, 200, { { "id", id } });
        });
    api.post("stock-orders/(\\d+)/parts", BodyShape::of(lineMembers),
        [this](const Session &session, const httplib::Request &req, httplib::Response &res) {
            const std::int64_t id = RecordRoutes::parseId(req.matches[1]);
            order(session, id, stockOrderEditRight);
            // The stored lines are passed as the ones not to repeat, so a serial number already in
            // this order is refused before the write.
            nlohmann::json line = checkedLine(session, bodyOf(req), lines(session, id));
            line["stockOrderId"] = id;
            const auto context = m_companies.of(session.tenantId).list();
            const ChangeAuthor writer = author(session);
            std::int64_t lineId = 0;
            m_store.transaction([&] {
                lineId = m_store.create(scope(session, "stock-order-parts"), line, context, &writer);
            });
            // This answer is built from the checked values and the new id, not read back, so it
            // has no "part" object as the listed lines do.
            line["id"] = lineId;
            sendJson(res, 200, line);
        });
    // Makes the handler for one of the two single-value paths, with `field` fixed at registration.
    // The handler copies the pointer, which stays valid because the callers pass string literals.
    const auto change = [this](const char *field) {
        return [this, field](const Session &session, const httplib::Request &req, httplib::Response &res) {
            const std::int64_t id = RecordRoutes::parseId(req.matches[1]);
            const std::int64_t lineId = RecordRoutes::parseId(req.matches[2]);
            order(session, id, stockOrderEditRight);
            // Proves that the line belongs to the order in the path, and supplies the serial
            // number checked below.
            const nlohmann::json current = line(session, id, lineId);
            const BodyReading body = bodyOf(req);
            nlohmann::json values;
            if (std::string(field) == "quantity") {
                // Stricter than the kind's rule, which accepts a quantity of 1: here any quantity
                // sent for a line with a serial number is refused.
                if (!serialOf(current).empty())
                    throw HttpError::badRequest("Can not edit quantity of part with Serial Number!");
                values["quantity"] = quantityOf(body);
            } else {
                // stockOrderPriceOf reads a missing price as 0, so without this check an empty
                // body would set the price to 0. An explicit null still does.
                if (!body.contains("price"))
                    throw HttpError::badRequest("\"price\" is required.");
                values["price"] = stockOrderPriceOf(body);
            }
            const auto context = m_companies.of(session.tenantId).list();
            const ChangeAuthor writer = author(session);
            m_store.transaction([&] {
                // Just the one value is sent; the kind's rules take the rest of the line from what
                // is stored.
                m_store.update(scope(session, "stock-order-parts"), lineId, values, context, &writer);
            });
            // Read again after the write, so the answer has the same form as a listed line, with
            // its part's name, make and number.
            sendJson(res, 200, line(session, id, lineId));
        };
    };
    api.put("stock-orders/(\\d+)/parts/(\\d+)/quantity",
        BodyShape::of({ optional("quantity", field("stock-order-parts.quantity")) }), change("quantity"));
    api.put("stock-orders/(\\d+)/parts/(\\d+)/price",
        BodyShape::of({ optional("price", field("stock-order-parts.price")) }), change("price"));
    api.del("stock-orders/(\\d+)/parts/(\\d+)",
        [this](const Session &session, const httplib::Request &req, httplib::Response &res) {
            const std::int64_t id = RecordRoutes::parseId(req.matches[1]);
            const std::int64_t lineId = RecordRoutes::parseId(req.matches[2]);
            order(session, id, stockOrderEditRight);
            // Without this lookup a line of another order could be removed through this path.
            line(session, id, lineId);
            const ChangeAuthor writer = author(session);
            // The options name no rule to leave out, so removing the order's last line is refused
            // with 409 here.
            m_store.transaction(
                [&] { m_store.remove(scope(session, "stock-order-parts"), lineId, &writer); });
            sendJson(res, 200, { { "id", lineId } });
        });
    // Every line of a stored order goes, as before its warehouse changes;
    // the order itself stays.
    api.post("stock-orders/(\\d+)/delete-parts", BodyShape::none("every line of the order goes"),
        [this](const Session &session, const httplib::Request &req, httplib::Response &res) {
            const std::int64_t id = RecordRoutes::parseId(req.matches[1]);
            order(session, id, stockOrderEditRight);
            const BodyReading body = bodyOf(req);
            // Accepts {} and nothing else: a list is refused, and so is an object with any member.
            if (!body.is_object() || !body.empty())
                throw HttpError::badRequest("The body of \"delete-parts\" is an empty JSON object.");
            std::size_t deleted = 0;
            const ChangeAuthor writer = author(session);
            // The loop reaches the last line too, and with Locks in force its removal would throw
            // and undo those before it.
            const WriteOptions everyLine { &writer, { KindRule::Locks } };
            m_store.transaction([&] {
                for (const auto &line : lines(session, id)) {
                    m_store.remove(
                        scope(session, "stock-order-parts"), line["id"].get<std::int64_t>(), everyLine);
                    // Counts the removals for the answer: three lines give 3, an order that has
                    // none gives 0.
                    ++deleted;
                }
            });
            sendJson(res, 200, { { "id", id }, { "deleted", deleted } });
        });
    api.get("stock-orders/(\\d+)/serial-number-in-use",
        [this](const Session &session, const httplib::Request &req, httplib::Response &res) {
            requireRight(session, stockOrderViewRight, "view");
            // The number in this path is a part's id, not a stock order's, so it is looked up
            // among the parts.
            const std::int64_t partId = RecordRoutes::parseId(req.matches[1]);
            if (!partId || !m_store.exists(scope(session, "parts"), partId))
                throw HttpError::notFound("No parts record " + std::to_string(partId) + ".");
            const std::string serial = QueryReading::of(req).value("serialNumber");
            if (serial.empty())
                throw HttpError::badRequest("\"serialNumber\" is required.");
            // A serial number nobody has bought is no error: the answer is 200 with a stockOrderId
            // of 0.
            sendJson(res, 200, { { "stockOrderId", holder(session, partId, serial) } });
        });
}

} // namespace localserver
