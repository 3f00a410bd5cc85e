/*
 * Serves the paths of a work order's part and service lines, from the request to the stored row
 * and back. A handler parses the ids of its path, calls order() to check the user's right and find
 * the order, reads the body, writes inside a store transaction and answers with the line read
 * again. The values builders and line readers here are also used by the save and delete of whole
 * orders, which add the order id or open the transaction themselves. Sale prices and amounts are
 * reckoned here for single-field edits and left to the kinds' rules for new lines that omit them.
 */
#include "shapes/BodyReading.h"
#include "shop/WorkOrderRoutes.h"

#include "api/Api.h"
#include "http/HttpError.h"
#include "http/Responses.h"
#include "orders/OrderJson.h"
#include "records/KindRegistry.h"
#include "records/RecordQuery.h"
#include "shop/PartLineValues.h"
#include "shop/WorkOrderLineBodies.h"
#include "shop/WorkOrderTerms.h"

#include <httplib.h>

#include <cmath>

// The part and service lines of work orders (see WorkOrderRoutes.h). What a
// line keeps on every write is the kinds' own (WorkOrderPartRules,
// WorkOrderServiceRules): these paths name the line and shape its values.
namespace localserver {
namespace {

using orderjson::bodyOf;
using orderjson::idOf;
using partline::quantityOf;
using partline::serialOf;

// The same numbers as the edit and view rights in WorkOrderRoutes.cpp, and they must stay equal.
// order() compares the right it gets with its own view constant to word a refusal, so a view
// number changed here alone would be refused with "change" instead of "view".
constexpr int workOrderLineEditRight = 143;
constexpr int workOrderLineViewRight = 145;

using workorder::money;
using workorder::numberOf;

// A price of a body: 400 unless a number of 0 or more.
double workOrderLinePriceOf(const BodyReading &body, const char *key)
{
    // A missing or null price reads as 0 instead of failing, so a caller that must tell "not sent"
    // from 0 has to look for the key itself, as workOrderLineFigures() and the price paths do.
    const nlohmann::json *it = body.member(key);
    if (!it || it->is_null())
        return 0;
    // The type is tested before the value is read, so a text such as "12" is refused like -1 is,
    // while 0 passes.
    if (!it->is_number() || it->get<double>() < 0)
        throw HttpError::badRequest(std::string("\"") + key + "\" must be a number of 0 or more.");
    return it->get<double>();
}

// The sale price and amount a line's body gives; without them the line's
// rules reckon them from its price and quantity.
void workOrderLineFigures(nlohmann::json &values, const BodyReading &line)
{
    // Only keys with a value are copied. Were a missing sale price written as 0 here,
    // WorkOrderPartRules would find it in the body of a new line and not reckon it: price 100 at a
    // margin of 25 would be kept as 0 instead of 125.
    for (const char *key : { "salePrice", "amount" })
        if (line.contains(key) && !line[key].is_null())
            values[key] = workOrderLinePriceOf(line, key);
}

// A member of a related record, flat ("order.warehouseId") or nested.
nlohmann::json related(const nlohmann::json &row, const std::string &relation, const std::string &key)
{
    // The flat key wins when a row has both forms. With neither, or with a nested member that is
    // no object, the result is null, so callers need no test of their own.
    const auto flat = row.find(relation + "." + key);
    if (flat != row.end())
        return *flat;
    const auto inner = row.find(relation);
    return inner != row.end() && inner->is_object() ? inner->value(key, nlohmann::json()) : nlohmann::json();
}

// Moves "<relation>.<key>" members of a row into one object.
void nest(nlohmann::json &row, const char *relation, std::initializer_list<const char *> keys)
{
    // Each listed key ends up in the object, as null where the row has no value for it. Members of
    // an already nested object that are not listed are dropped.
    nlohmann::json inner = nlohmann::json::object();
    for (const char *key : keys) {
        const std::string flat = std::string(relation) + "." + key;
        inner[key] = related(row, relation, key);
        row.erase(flat);
    }
    // Set only after the loop, because related() may still read the old nested object under this
    // same name; replacing it earlier would lose the values not yet copied.
    row[relation] = std::move(inner);
}

} // namespace

// Reads an order's part lines within the user's company and turns the flat "part." columns into a
// "part" object. It checks no right and does not ask whether the order exists: an unknown order
// gives an empty list, so handlers call order() first.
nlohmann::json WorkOrderRoutes::partLines(const Session &session, std::int64_t orderId)
{
    ListRequest request;
    request.fields = { "id", "workOrderId", "partId", "quantity", "price", "salePrice", "amount",
        "serialNumber", "part.name", "part.make", "part.partNumber" };
    request.sort = { { "id", false } };
    request.search = { { "workOrderId", { { "$eq", orderId } } } };
    nlohmann::json rows = nlohmann::json::array();
    for (auto &row : queryRows(
             m_store, scope(session, "work-order-parts"), request, m_companies.of(session.tenantId).list())) {
        nest(row, "part", { "name", "make", "partNumber" });
        rows.push_back(std::move(row));
    }
    return rows;
}

// Works like partLines(), with one more query per line for its mechanics. The company context is
// taken once and shared by these queries. An order with 3 service lines therefore costs 4 queries.
nlohmann::json WorkOrderRoutes::serviceLines(const Session &session, std::int64_t orderId)
{
    const auto context = m_companies.of(session.tenantId).list();
    ListRequest request;
    request.fields = { "id", "workOrderId", "serviceId", "quantity", "price", "salePrice", "amount",
        "description", "service.name" };
    request.sort = { { "id", false } };
    request.search = { { "workOrderId", { { "$eq", orderId } } } };
    nlohmann::json rows = nlohmann::json::array();
    for (auto &row : queryRows(m_store, scope(session, "work-order-services"), request, context)) {
        // The service's id is stored on the line as "serviceId". It is copied under the flat name
        // first so that nest() can put it beside the name in the "service" object.
        row["service.id"] = row.value("serviceId", nlohmann::json());
        nest(row, "service", { "id", "name" });
        ListRequest names;
        names.fields = { "id", "mechanicId", "mechanic.name" };
        names.sort = { { "id", false } };
        // Mechanics are found by the line's own id, not by the order's, so a line with none gets
        // an empty list and never those of a neighbouring line.
        names.search = { { "workOrderServiceId", { { "$eq", row["id"] } } } };
        nlohmann::json mechanics = nlohmann::json::array();
        // Builds the nested form by hand: the row's own id, the user's id and an object with the
        // user's name, which is null when the query gives none.
        for (const auto &mechanic :
            queryRows(m_store, scope(session, "work-order-service-mechanics"), names, context))
            mechanics.push_back({ { "id", mechanic["id"] }, { "mechanicId", mechanic["mechanicId"] },
                { "mechanic", { { "name", related(mechanic, "mechanic", "name") } } } });
        row["mechanics"] = std::move(mechanics);
        rows.push_back(std::move(row));
    }
    return rows;
}

// Finds the line by walking all lines of the order, so a line id that belongs to another order
// gives the same 404 as one that does not exist. Handlers rely on this twice: before a write to
// tie the line to the order of the path, and after it to answer with the stored values in their
// nested form.
nlohmann::json WorkOrderRoutes::partLine(const Session &session, std::int64_t orderId, std::int64_t lineId)
{
    for (auto &row : partLines(session, orderId))
        if (row["id"] == lineId)
            return row;
    throw HttpError::notFound(
        "No part line " + std::to_string(lineId) + " in work order " + std::to_string(orderId) + ".");
}

// The counterpart of partLine() for services. The mechanics of all the order's lines are read
// along the way, since serviceLines() does the search.
nlohmann::json WorkOrderRoutes::serviceLine(const Session &session, std::int64_t orderId, std::int64_t lineId)
{
    for (auto &row : serviceLines(session, orderId))
        if (row["id"] == lineId)
            return row;
    throw HttpError::notFound(
        "No service line " + std::to_string(lineId) + " in work order " + std::to_string(orderId) + ".");
}

// A part line of a body: the catalogue part and unit it takes, its quantity
// and money.
nlohmann::json WorkOrderRoutes::partValues(const Session &session, const BodyReading &line)
{
    if (!line.is_object())
        throw HttpError::badRequest("Each part line must be a JSON object.");
    // A missing id goes through idOf() as null. An id of 0 is refused before the store is asked,
    // and the scope limits the search to parts of the user's company.
    const std::int64_t partId = idOf(line.value("partId", nlohmann::json()));
    if (!partId || !m_store.exists(scope(session, "parts"), partId))
        throw HttpError::badRequest("\"partId\" must name a part.");
    // The order's id is not part of the result: the caller must add "workOrderId" before it
    // creates the line. Serial number and quantity are only parsed here; whether they fit together
    // and whether the warehouse has the units is decided by WorkOrderPartRules on the write.
    nlohmann::json values = { { "partId", partId }, { "quantity", quantityOf(line) },
        { "price", workOrderLinePriceOf(line, "price") }, { "serialNumber", serialOf(line) } };
    workOrderLineFigures(values, line);
    return values;
}

// Shapes a service line as partValues() shapes a part line, without a serial number. As there, the
// caller adds "workOrderId", and a sale price or amount the body lacks stays out of the values.
nlohmann::json WorkOrderRoutes::serviceValues(const Session &session, const BodyReading &line)
{
    if (!line.is_object())
        throw HttpError::badRequest("Each service line must be a JSON object.");
    const std::int64_t serviceId = idOf(line.value("serviceId", nlohmann::json()));
    if (!serviceId || !m_store.exists(scope(session, "services"), serviceId))
        throw HttpError::badRequest("\"serviceId\" must name a service.");
    const auto description = line.find("description");
    // The description is passed on as it came, with no type check at this point; a body without
    // one stores null.
    nlohmann::json values = { { "serviceId", serviceId }, { "quantity", quantityOf(line) },
        { "price", workOrderLinePriceOf(line, "price") },
        { "description", description != line.end() ? *description : nlohmann::json() } };
    workOrderLineFigures(values, line);
    return values;
}

// Puts exactly the named staff users on the service line (the mechanics'
// rules take active ones only).
void WorkOrderRoutes::setMechanics(const Session &session, std::int64_t lineId, const nlohmann::json &ids)
{
    // Replaces the whole set: the present rows are removed, then one is created for each id, so an
    // empty list just clears the line and a user who stays on it gets a new row. Callers run this
    // inside a transaction, so that an id refused halfway does not leave the line with its old
    // mechanics gone.
    const auto context = m_companies.of(session.tenantId).list();
    const ChangeAuthor writer = author(session);
    ListRequest request;
    request.fields = { "id" };
    request.search = { { "workOrderServiceId", { { "$eq", lineId } } } };
    for (const auto &row :
        queryRows(m_store, scope(session, "work-order-service-mechanics"), request, context))
        m_store.remove(
            scope(session, "work-order-service-mechanics"), row["id"].get<std::int64_t>(), &writer);
    // The ids need no check beforehand: one that idOf() turns into 0, or that names no active
    // user, is refused by WorkOrderMechanicRules when its row is created.
    for (const auto &id : ids)
        m_store.create(scope(session, "work-order-service-mechanics"),
            { { "workOrderServiceId", lineId }, { "mechanicId", idOf(id) } }, context, &writer);
}

// Removes all part lines or all service lines of an order. `skip` names the rules that are not
// run, which is how a caller gets past the refusal to remove the last line. It opens no
// transaction itself; the caller has to, since the lines go one by one.
void WorkOrderRoutes::removeLines(
    const Session &session, std::int64_t orderId, bool services, KindRuleSet skip)
{
    const ChangeAuthor writer = author(session);
    const WriteOptions options { &writer, skip };
    for (const auto &line : services ? serviceLines(session, orderId) : partLines(session, orderId)) {
        const std::int64_t lineId = line["id"].get<std::int64_t>();
        // The mechanics' rows point to the line, so they go before it. They are removed without
        // `skip`, as their rules let removals pass.
        if (services)
            setMechanics(session, lineId, nlohmann::json::array());
        m_store.remove(
            scope(session, services ? "work-order-services" : "work-order-parts"), lineId, options);
    }
}

void WorkOrderRoutes::registerLines(Api &api)
{
    api.get("work-orders/(\\d+)/parts",
        [this](const Session &session, const httplib::Request &req, httplib::Response &res) {
            const std::int64_t id = RecordRoutes::parseId(req.matches[1]);
            // Called for its checks alone: it throws when the user lacks the right or the company
            // has no such order. The record it returns is not needed here.
            order(session, id, workOrderLineViewRight);
            sendJson(res, 200, partLines(session, id));
        });
    using namespace body;
    const BodyShape partBody = BodyShape::of(workOrderPartLine());
    api.post("work-orders/(\\d+)/parts", partBody,
        [this](const Session &session, const httplib::Request &req, httplib::Response &res) {
            const std::int64_t id = RecordRoutes::parseId(req.matches[1]);
            order(session, id, workOrderLineEditRight);
            const auto context = m_companies.of(session.tenantId).list();
            const ChangeAuthor writer = author(session);
            std::int64_t lineId = 0;
            // The body is parsed inside the transaction too, so the look-up of the part and the
            // creation of its line belong to one unit of work. The id is carried out through
            // `lineId` for the answer.
            m_store.transaction([&] {
                nlohmann::json line = partValues(session, bodyOf(req));
                line["workOrderId"] = id;
                lineId = m_store.create(scope(session, "work-order-parts"), line, context, &writer);
            });
            sendJson(res, 200, partLine(session, id, lineId));
        });
    // The line of a catalogue part already on the order takes the body's
    // quantity and prices: the part is named, not the line.
    api.put("work-orders/(\\d+)/parts/(\\d+)", partBody,
        [this](const Session &session, const httplib::Request &req, httplib::Response &res) {
            const std::int64_t id = RecordRoutes::parseId(req.matches[1]);
            const std::int64_t partId = RecordRoutes::parseId(req.matches[2]);
            order(session, id, workOrderLineEditRight);
            const BodyReading body = bodyOf(req);
            const std::string serial = serialOf(body);
            nlohmann::json current;
            // The second number of this path is a part id, unlike in the paths below, where it is
            // a line id. The serial number tells apart lines of the same part: a line without one
            // matches only a body without one. The loop does not stop at a match, so of several
            // equal lines the last one read is taken.
            for (const auto &line : partLines(session, id))
                if (idOf(line["partId"]) == partId && serialOf(line) == serial)
                    current = line;
            if (current.is_null())
                throw HttpError::notFound("No line of part " + std::to_string(partId) + " in work order "
                    + std::to_string(id) + ".");
            const std::int64_t lineId = current["id"].get<std::int64_t>();
            // All four values are written on each call. A price, sale price or amount that the
            // body leaves out is read as 0, so a page changing one of them sends the others along.
            const nlohmann::json values
                = { { "quantity", quantityOf(body) }, { "price", workOrderLinePriceOf(body, "price") },
                      { "salePrice", workOrderLinePriceOf(body, "salePrice") },
                      { "amount", workOrderLinePriceOf(body, "amount") } };
            const auto context = m_companies.of(session.tenantId).list();
            const ChangeAuthor writer = author(session);
            m_store.transaction([&] {
                m_store.update(scope(session, "work-order-parts"), lineId, values, context, &writer);
            });
            sendJson(res, 200, partLine(session, id, lineId));
        });
    api.put("work-orders/(\\d+)/parts/(\\d+)/quantity",
        BodyShape::of({ optional("quantity", field("work-order-parts.quantity")) }),
        [this](const Session &session, const httplib::Request &req, httplib::Response &res) {
            const std::int64_t id = RecordRoutes::parseId(req.matches[1]);
            const std::int64_t lineId = RecordRoutes::parseId(req.matches[2]);
            order(session, id, workOrderLineEditRight);
            const nlohmann::json current = partLine(session, id, lineId);
            // Stricter than the kind's rule, which only refuses a quantity other than 1: on this
            // path a line with a serial number is refused whatever quantity is sent.
            if (!serialOf(current).empty())
                throw HttpError::badRequest("Can not edit quantity of part with Serial Number!");
            const double quantity = quantityOf(bodyOf(req));
            // The amount is written together with the quantity, from the stored sale price: 125 at
            // a new quantity of 3 gives 375. WorkOrderPartRules compares the two for users who may
            // not set prices, so writing the quantity alone would leave the amount out of step.
            const nlohmann::json values = { { "quantity", quantity },
                { "amount", money(numberOf(current, "salePrice") * quantity) } };
            const auto context = m_companies.of(session.tenantId).list();
            const ChangeAuthor writer = author(session);
            m_store.transaction([&] {
                m_store.update(scope(session, "work-order-parts"), lineId, values, context, &writer);
            });
            sendJson(res, 200, partLine(session, id, lineId));
        });
    api.put("work-orders/(\\d+)/parts/(\\d+)/price",
        BodyShape::of({ optional("price", field("work-order-parts.price")) }),
        [this](const Session &session, const httplib::Request &req, httplib::Response &res) {
            const std::int64_t id = RecordRoutes::parseId(req.matches[1]);
            const std::int64_t lineId = RecordRoutes::parseId(req.matches[2]);
            const nlohmann::json stored = order(session, id, workOrderLineEditRight);
            const nlohmann::json current = partLine(session, id, lineId);
            const BodyReading body = bodyOf(req);
            // Needed because workOrderLinePriceOf() reads a missing price as 0, which would
            // otherwise reprice the line to nothing.
            if (!body.contains("price"))
                throw HttpError::badRequest("\"price\" is required.");
            // The sale price follows the order's margin.
            const double price = workOrderLinePriceOf(body, "price");
            // The margin is a percentage on top of the price: 100 at a margin of 25 sells at 125,
            // and 2 units make an amount of 250. The amount is built from the sale price after
            // money() has been applied, so both stored figures agree.
            const double salePrice = money(price * (numberOf(stored, "margin") / 100 + 1));
            const nlohmann::json values = { { "price", price }, { "salePrice", salePrice },
                { "amount", money(salePrice * numberOf(current, "quantity")) } };
            const auto context = m_companies.of(session.tenantId).list();
            const ChangeAuthor writer = author(session);
            m_store.transaction([&] {
                m_store.update(scope(session, "work-order-parts"), lineId, values, context, &writer);
            });
            sendJson(res, 200, partLine(session, id, lineId));
        });
    api.del("work-orders/(\\d+)/parts/(\\d+)",
        [this](const Session &session, const httplib::Request &req, httplib::Response &res) {
            const std::int64_t id = RecordRoutes::parseId(req.matches[1]);
            const std::int64_t lineId = RecordRoutes::parseId(req.matches[2]);
            order(session, id, workOrderLineEditRight);
            // Keeps the path honest: remove() is given the line id alone, so without this look-up
            // a line of another order could be removed through this one.
            partLine(session, id, lineId);
            const ChangeAuthor writer = author(session);
            // No rules are skipped here, unlike in removeLines(), so removing the order's last
            // line is refused with 409.
            m_store.transaction([&] { m_store.remove(scope(session, "work-order-parts"), lineId, &writer); });
            sendJson(res, 200, { { "id", lineId } });
        });
}

// Registers the service line paths, which follow those of the part lines. Price, quantity and
// description share one handler, made by `change`, while mechanics have their own path because
// they are rows of another kind.
void WorkOrderRoutes::registerServiceLines(Api &api)
{
    using namespace body;
    const BodyShape serviceBody = BodyShape::of(workOrderServiceLine());
    api.get("work-orders/(\\d+)/services",
        [this](const Session &session, const httplib::Request &req, httplib::Response &res) {
            const std::int64_t id = RecordRoutes::parseId(req.matches[1]);
            order(session, id, workOrderLineViewRight);
            sendJson(res, 200, serviceLines(session, id));
        });
    api.post("work-orders/(\\d+)/services", serviceBody,
        [this](const Session &session, const httplib::Request &req, httplib::Response &res) {
            const std::int64_t id = RecordRoutes::parseId(req.matches[1]);
            order(session, id, workOrderLineEditRight);
            nlohmann::json line = serviceValues(session, bodyOf(req));
            line["workOrderId"] = id;
            const auto context = m_companies.of(session.tenantId).list();
            const ChangeAuthor writer = author(session);
            std::int64_t lineId = 0;
            m_store.transaction([&] {
                lineId = m_store.create(scope(session, "work-order-services"), line, context, &writer);
            });
            sendJson(res, 200, serviceLine(session, id, lineId));
        });
    // Makes the handler for one field. The name is captured by value because the handler runs long
    // after this method has returned.
    const auto change = [this](const std::string &field) {
        return [this, field](const Session &session, const httplib::Request &req, httplib::Response &res) {
            const std::int64_t id = RecordRoutes::parseId(req.matches[1]);
            const std::int64_t lineId = RecordRoutes::parseId(req.matches[2]);
            order(session, id, workOrderLineEditRight);
            // Both the proof that the line is on this order and the source of the figure the
            // request does not change.
            const nlohmann::json current = serviceLine(session, id, lineId);
            const BodyReading body = bodyOf(req);
            if (!body.contains(field))
                throw HttpError::badRequest("\"" + field + "\" is required.");
            // A service line has no margin: it sells at its price.
            nlohmann::json values;
            if (field == "price") {
                const double price = workOrderLinePriceOf(body, "price");
                // Price and sale price are written as one, so the quantity branch can reckon from
                // "price": at a price of 80, a new quantity of 2 gives an amount of 160. An edit
                // that wrote only one of them would break that.
                values = { { "price", price }, { "salePrice", price },
                    { "amount", money(price * numberOf(current, "quantity")) } };
            } else if (field == "quantity") {
                const double quantity = quantityOf(body);
                values = { { "quantity", quantity },
                    { "amount", money(quantity * numberOf(current, "price")) } };
            } else {
                // Any other field lands here and is written as the description; a further field
                // passed to `change` would need its own branch.
                values = { { "description", body["description"].json() } };
            }
            const auto context = m_companies.of(session.tenantId).list();
            const ChangeAuthor writer = author(session);
            m_store.transaction([&] {
                m_store.update(scope(session, "work-order-services"), lineId, values, context, &writer);
            });
            sendJson(res, 200, serviceLine(session, id, lineId));
        };
    };
    api.put("work-orders/(\\d+)/services/(\\d+)/price",
        BodyShape::of({ optional("price", field("work-order-services.price")) }), change("price"));
    api.put("work-orders/(\\d+)/services/(\\d+)/quantity",
        BodyShape::of({ optional("quantity", field("work-order-services.quantity")) }), change("quantity"));
    api.put("work-orders/(\\d+)/services/(\\d+)/description",
        BodyShape::of({ optional("description", field("work-order-services.description")) }),
        change("description"));
    // The staff users who did the line's work, all of them at once.
    api.put("work-orders/(\\d+)/services/(\\d+)/mechanics",
        BodyShape::of({ optional("ids", ids("users", 1000)) }),
        [this](const Session &session, const httplib::Request &req, httplib::Response &res) {
            const std::int64_t id = RecordRoutes::parseId(req.matches[1]);
            const std::int64_t lineId = RecordRoutes::parseId(req.matches[2]);
            order(session, id, workOrderLineEditRight);
            serviceLine(session, id, lineId);
            const BodyReading body = bodyOf(req);
            // A body without "ids" reads as null and is refused, so that clearing the mechanics
            // takes an explicit empty list.
            if (!body.value("ids", nlohmann::json()).is_array())
                throw HttpError::badRequest("\"ids\" must be a list of user ids.");
            m_store.transaction([&] { setMechanics(session, lineId, body["ids"].json()); });
            sendJson(res, 200, serviceLine(session, id, lineId));
        });
    api.del("work-orders/(\\d+)/services/(\\d+)",
        [this](const Session &session, const httplib::Request &req, httplib::Response &res) {
            const std::int64_t id = RecordRoutes::parseId(req.matches[1]);
            const std::int64_t lineId = RecordRoutes::parseId(req.matches[2]);
            order(session, id, workOrderLineEditRight);
            serviceLine(session, id, lineId);
            const ChangeAuthor writer = author(session);
            m_store.transaction([&] {
                // Same order as in removeLines(): the mechanics first, then the line they point
                // to. Both are in one transaction, so a refused removal of the line also keeps its
                // mechanics.
                setMechanics(session, lineId, nlohmann::json::array());
                m_store.remove(scope(session, "work-order-services"), lineId, &writer);
            });
            sendJson(res, 200, { { "id", lineId } });
        });
}

} // namespace localserver
