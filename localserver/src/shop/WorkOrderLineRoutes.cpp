#include "shop/WorkOrderRoutes.h"

#include "http/Api.h"
#include "http/HttpError.h"
#include "http/Responses.h"
#include "orders/OrderJson.h"
#include "records/KindRegistry.h"
#include "records/RecordQuery.h"
#include "shop/PartLineValues.h"
#include "shop/PartUsageLog.h"

#include <httplib.h>

#include <cmath>

// The part and service lines of work orders (see WorkOrderRoutes.h).
namespace localserver {
namespace {

using orderjson::bodyOf;
using orderjson::idOf;
using partline::quantityOf;
using partline::serialOf;

constexpr int workOrderLineEditRight = 143;
constexpr int workOrderLineViewRight = 145;

double workOrderLineMoney(double value)
{
    return std::round(value * 100) / 100;
}

double workOrderLineNumber(const nlohmann::json &row, const char *key)
{
    const auto it = row.find(key);
    return it != row.end() && it->is_number() ? it->get<double>() : 0.0;
}

// A price of a body: 400 unless a number of 0 or more.
double workOrderLinePriceOf(const nlohmann::json &body, const char *key)
{
    const auto it = body.find(key);
    if (it == body.end() || it->is_null())
        return 0;
    if (!it->is_number() || it->get<double>() < 0)
        throw HttpError::badRequest(std::string("\"") + key + "\" must be a number of 0 or more.");
    return it->get<double>();
}

// A member of a related record, flat ("order.warehouseId") or nested.
nlohmann::json related(const nlohmann::json &row, const std::string &relation, const std::string &key)
{
    const auto flat = row.find(relation + "." + key);
    if (flat != row.end())
        return *flat;
    const auto inner = row.find(relation);
    return inner != row.end() && inner->is_object() ? inner->value(key, nlohmann::json()) : nlohmann::json();
}

// Moves "<relation>.<key>" members of a row into one object.
void nest(nlohmann::json &row, const char *relation, std::initializer_list<const char *> keys)
{
    nlohmann::json inner = nlohmann::json::object();
    for (const char *key : keys) {
        const std::string flat = std::string(relation) + "." + key;
        inner[key] = related(row, relation, key);
        row.erase(flat);
    }
    row[relation] = std::move(inner);
}

} // namespace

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
        row["service.id"] = row.value("serviceId", nlohmann::json());
        nest(row, "service", { "id", "name" });
        ListRequest names;
        names.fields = { "id", "mechanicId", "mechanic.name" };
        names.sort = { { "id", false } };
        names.search = { { "workOrderServiceId", { { "$eq", row["id"] } } } };
        nlohmann::json mechanics = nlohmann::json::array();
        for (const auto &mechanic :
            queryRows(m_store, scope(session, "work-order-service-mechanics"), names, context))
            mechanics.push_back({ { "id", mechanic["id"] }, { "mechanicId", mechanic["mechanicId"] },
                { "mechanic", { { "name", related(mechanic, "mechanic", "name") } } } });
        row["mechanics"] = std::move(mechanics);
        rows.push_back(std::move(row));
    }
    return rows;
}

nlohmann::json WorkOrderRoutes::partLine(const Session &session, std::int64_t orderId, std::int64_t lineId)
{
    for (auto &row : partLines(session, orderId))
        if (row["id"] == lineId)
            return row;
    throw HttpError::notFound(
        "No part line " + std::to_string(lineId) + " in work order " + std::to_string(orderId) + ".");
}

nlohmann::json WorkOrderRoutes::serviceLine(const Session &session, std::int64_t orderId, std::int64_t lineId)
{
    for (auto &row : serviceLines(session, orderId))
        if (row["id"] == lineId)
            return row;
    throw HttpError::notFound(
        "No service line " + std::to_string(lineId) + " in work order " + std::to_string(orderId) + ".");
}

std::size_t WorkOrderRoutes::lineCount(const Session &session, std::int64_t orderId)
{
    return partLines(session, orderId).size() + serviceLines(session, orderId).size();
}

// The units of the part in the warehouse: of that serial number, or all of
// them without one, as the stock sums count them.
double WorkOrderRoutes::units(
    const Session &session, std::int64_t partId, std::int64_t warehouseId, const std::string &serial)
{
    const auto context = m_companies.of(session.tenantId).list();
    if (serial.empty()) {
        ListRequest request;
        request.fields = { "id", "quantitySum" };
        request.items = { { "warehouseId", std::to_string(warehouseId) } };
        request.search = { { "id", { { "$eq", partId } } } };
        const auto rows = queryRows(m_store, scope(session, "parts"), request, context);
        return rows.empty() ? 0 : workOrderLineNumber(rows.front(), "quantitySum");
    }
    // The list compares texts without case; serial numbers keep theirs.
    const auto sum = [&](const char *path, std::vector<std::string> fields,
                         const std::function<double(const nlohmann::json &)> &sign) {
        ListRequest request;
        fields.push_back("serialNumber");
        fields.push_back("quantity");
        request.fields = fields;
        request.search = { { "partId", { { "$eq", partId } } } };
        double total = 0;
        for (const auto &row : queryRows(m_store, scope(session, path), request, context))
            if (serialOf(row) == serial)
                total += sign(row) * workOrderLineNumber(row, "quantity");
        return total;
    };
    const auto in = [warehouseId](const nlohmann::json &row) {
        return idOf(related(row, "order", "warehouseId")) == warehouseId ? 1.0 : 0.0;
    };
    return sum("part-stock", { "warehouseId" },
               [warehouseId](const nlohmann::json &row) {
                   return idOf(row.value("warehouseId", nlohmann::json())) == warehouseId ? 1.0 : 0.0;
               })
        + sum("stock-order-parts", { "order.warehouseId" }, in)
        + sum("transition-order-parts", { "order.warehouseToId", "order.warehouseFromId" },
            [warehouseId](const nlohmann::json &row) {
                return (idOf(related(row, "order", "warehouseToId")) == warehouseId ? 1.0 : 0.0)
                    - (idOf(related(row, "order", "warehouseFromId")) == warehouseId ? 1.0 : 0.0);
            })
        - sum("work-order-parts", { "order.warehouseId" }, in);
}

void WorkOrderRoutes::checkStock(const Session &session, std::int64_t warehouseId, std::int64_t partId,
    const std::string &serial, double quantity)
{
    if (!warehouseId)
        throw HttpError::badRequest("Parts come from a warehouse: the work order has none.");
    if (units(session, partId, warehouseId, serial) + 1e-9 < quantity)
        throw HttpError::badRequest(serial.empty()
                ? "There are not enough parts in the selected warehouse"
                : "There are no parts with this serial number in the selected warehouse");
}

// A part line of a body, checked against the catalogue and the stock of
// the warehouse; a price only an approver may set other than the highest
// bought one.
nlohmann::json WorkOrderRoutes::partValues(
    const Session &session, const nlohmann::json &line, std::int64_t warehouseId)
{
    if (!line.is_object())
        throw HttpError::badRequest("Each part line must be a JSON object.");
    const std::int64_t partId = idOf(line.value("partId", nlohmann::json()));
    if (!partId || !m_store.exists(scope(session, "parts"), partId))
        throw HttpError::badRequest("\"partId\" must name a part.");
    const double quantity = quantityOf(line);
    const std::string serial = serialOf(line);
    if (!serial.empty() && quantity != 1)
        throw HttpError::badRequest("A part with a serial number is used one at a time.");
    const double price = workOrderLinePriceOf(line, "price");
    if (price != maxPrice(session, partId, serial))
        requireApprover(session);
    checkStock(session, warehouseId, partId, serial, quantity);
    return { { "partId", partId }, { "quantity", quantity }, { "price", price },
        { "salePrice", workOrderLinePriceOf(line, "salePrice") },
        { "amount", workOrderLinePriceOf(line, "amount") }, { "serialNumber", serial } };
}

nlohmann::json WorkOrderRoutes::serviceValues(const Session &session, const nlohmann::json &line)
{
    if (!line.is_object())
        throw HttpError::badRequest("Each service line must be a JSON object.");
    const std::int64_t serviceId = idOf(line.value("serviceId", nlohmann::json()));
    const auto context = m_companies.of(session.tenantId).list();
    const auto service
        = serviceId ? m_store.read(scope(session, "services"), serviceId, context) : std::nullopt;
    if (!service)
        throw HttpError::badRequest("\"serviceId\" must name a service.");
    const double price = workOrderLinePriceOf(line, "price");
    if (price != workOrderLineNumber(*service, "price"))
        requireApprover(session);
    const auto description = line.find("description");
    if (description != line.end() && !description->is_null()
        && (!description->is_string() || description->get<std::string>().size() > 1024))
        throw HttpError::badRequest("\"description\" must be a text of at most 1024 characters.");
    return { { "serviceId", serviceId }, { "quantity", quantityOf(line) }, { "price", price },
        { "salePrice", workOrderLinePriceOf(line, "salePrice") },
        { "amount", workOrderLinePriceOf(line, "amount") },
        { "description", description != line.end() ? *description : nlohmann::json() } };
}

// Puts exactly the named active staff users on the service line.
void WorkOrderRoutes::setMechanics(const Session &session, std::int64_t lineId, const nlohmann::json &ids)
{
    const auto context = m_companies.of(session.tenantId).list();
    std::vector<std::int64_t> users;
    for (const auto &id : ids) {
        const std::int64_t user = idOf(id);
        const auto record = user ? m_store.read(scope(session, "users"), user, context) : std::nullopt;
        if (!record || !record->value("active", true))
            throw HttpError::badRequest("Each mechanic must be an active staff user.");
        users.push_back(user);
    }
    ListRequest request;
    request.fields = { "id" };
    request.search = { { "workOrderServiceId", { { "$eq", lineId } } } };
    for (const auto &row :
        queryRows(m_store, scope(session, "work-order-service-mechanics"), request, context))
        m_store.remove(scope(session, "work-order-service-mechanics"), row["id"].get<std::int64_t>());
    for (const std::int64_t user : users)
        m_store.create(scope(session, "work-order-service-mechanics"),
            { { "workOrderServiceId", lineId }, { "mechanicId", user } }, context);
}

void WorkOrderRoutes::removeLines(const Session &session, std::int64_t orderId, bool services)
{
    for (const auto &line : services ? serviceLines(session, orderId) : partLines(session, orderId)) {
        const std::int64_t lineId = line["id"].get<std::int64_t>();
        if (services)
            setMechanics(session, lineId, nlohmann::json::array());
        m_store.remove(scope(session, services ? "work-order-services" : "work-order-parts"), lineId);
    }
}

void WorkOrderRoutes::registerLines(Api &api)
{
    api.get("work-orders/(\\d+)/parts",
        [this](const Session &session, const httplib::Request &req, httplib::Response &res) {
            const std::int64_t id = RecordRoutes::parseId(req.matches[1]);
            order(session, id, workOrderLineViewRight);
            sendJson(res, 200, partLines(session, id));
        });
    api.post("work-orders/(\\d+)/parts",
        [this](const Session &session, const httplib::Request &req, httplib::Response &res) {
            const std::int64_t id = RecordRoutes::parseId(req.matches[1]);
            const nlohmann::json stored = order(session, id, workOrderLineEditRight);
            const auto context = m_companies.of(session.tenantId).list();
            std::int64_t lineId = 0;
            m_store.transaction([&] {
                nlohmann::json line
                    = partValues(session, bodyOf(req), idOf(stored.value("warehouseId", nlohmann::json())));
                line["workOrderId"] = id;
                lineId = m_store.create(scope(session, "work-order-parts"), line, context);
                partusage::writeWorkOrder(m_store, session.tenantId, context, id);
            });
            sendJson(res, 200, partLine(session, id, lineId));
        });
    // The line of a catalogue part already on the order takes the body's
    // quantity and prices: the part is named, not the line.
    api.put("work-orders/(\\d+)/parts/(\\d+)",
        [this](const Session &session, const httplib::Request &req, httplib::Response &res) {
            const std::int64_t id = RecordRoutes::parseId(req.matches[1]);
            const std::int64_t partId = RecordRoutes::parseId(req.matches[2]);
            const nlohmann::json stored = order(session, id, workOrderLineEditRight);
            const nlohmann::json body = bodyOf(req);
            const std::string serial = serialOf(body);
            nlohmann::json current;
            for (const auto &line : partLines(session, id))
                if (idOf(line["partId"]) == partId && serialOf(line) == serial)
                    current = line;
            if (current.is_null())
                throw HttpError::notFound("No line of part " + std::to_string(partId) + " in work order "
                    + std::to_string(id) + ".");
            const double quantity = quantityOf(body);
            if (!serial.empty() && quantity != 1)
                throw HttpError::badRequest("Can not edit quantity of part with Serial Number!");
            const double price = workOrderLinePriceOf(body, "price");
            if (price != workOrderLineNumber(current, "price"))
                requireApprover(session);
            const double more = quantity - workOrderLineNumber(current, "quantity");
            if (more > 0)
                checkStock(
                    session, idOf(stored.value("warehouseId", nlohmann::json())), partId, serial, more);
            const std::int64_t lineId = current["id"].get<std::int64_t>();
            const auto context = m_companies.of(session.tenantId).list();
            m_store.transaction([&] {
                m_store.update(scope(session, "work-order-parts"), lineId,
                    { { "quantity", quantity }, { "price", price },
                        { "salePrice", workOrderLinePriceOf(body, "salePrice") },
                        { "amount", workOrderLinePriceOf(body, "amount") } },
                    context);
                partusage::writeWorkOrder(m_store, session.tenantId, context, id);
            });
            sendJson(res, 200, partLine(session, id, lineId));
        });
    api.put("work-orders/(\\d+)/parts/(\\d+)/quantity",
        [this](const Session &session, const httplib::Request &req, httplib::Response &res) {
            const std::int64_t id = RecordRoutes::parseId(req.matches[1]);
            const std::int64_t lineId = RecordRoutes::parseId(req.matches[2]);
            const nlohmann::json stored = order(session, id, workOrderLineEditRight);
            const nlohmann::json current = partLine(session, id, lineId);
            if (!serialOf(current).empty())
                throw HttpError::badRequest("Can not edit quantity of part with Serial Number!");
            const double quantity = quantityOf(bodyOf(req));
            const double more = quantity - workOrderLineNumber(current, "quantity");
            if (more > 0)
                checkStock(session, idOf(stored.value("warehouseId", nlohmann::json())),
                    idOf(current["partId"]), std::string(), more);
            const auto context = m_companies.of(session.tenantId).list();
            m_store.transaction([&] {
                m_store.update(scope(session, "work-order-parts"), lineId,
                    { { "quantity", quantity },
                        { "amount",
                            workOrderLineMoney(workOrderLineNumber(current, "salePrice") * quantity) } },
                    context);
                partusage::writeWorkOrder(m_store, session.tenantId, context, id);
            });
            sendJson(res, 200, partLine(session, id, lineId));
        });
    api.put("work-orders/(\\d+)/parts/(\\d+)/price",
        [this](const Session &session, const httplib::Request &req, httplib::Response &res) {
            const std::int64_t id = RecordRoutes::parseId(req.matches[1]);
            const std::int64_t lineId = RecordRoutes::parseId(req.matches[2]);
            const nlohmann::json stored = order(session, id, workOrderLineEditRight);
            const nlohmann::json current = partLine(session, id, lineId);
            const nlohmann::json body = bodyOf(req);
            if (!body.contains("price"))
                throw HttpError::badRequest("\"price\" is required.");
            const double price = workOrderLinePriceOf(body, "price");
            if (price != workOrderLineNumber(current, "price"))
                requireApprover(session);
            const double salePrice
                = workOrderLineMoney(price * (workOrderLineNumber(stored, "margin") / 100 + 1));
            const auto context = m_companies.of(session.tenantId).list();
            m_store.transaction([&] {
                m_store.update(scope(session, "work-order-parts"), lineId,
                    { { "price", price }, { "salePrice", salePrice },
                        { "amount",
                            workOrderLineMoney(salePrice * workOrderLineNumber(current, "quantity")) } },
                    context);
                partusage::writeWorkOrder(m_store, session.tenantId, context, id);
            });
            sendJson(res, 200, partLine(session, id, lineId));
        });
    api.del("work-orders/(\\d+)/parts/(\\d+)",
        [this](const Session &session, const httplib::Request &req, httplib::Response &res) {
            const std::int64_t id = RecordRoutes::parseId(req.matches[1]);
            const std::int64_t lineId = RecordRoutes::parseId(req.matches[2]);
            order(session, id, workOrderLineEditRight);
            partLine(session, id, lineId);
            if (lineCount(session, id) == 1)
                throw HttpError(409, "Cannot remove last part! At least one part/service required!");
            m_store.transaction([&] {
                m_store.remove(scope(session, "work-order-parts"), lineId);
                partusage::writeWorkOrder(m_store, session.tenantId, m_companies.of(session.tenantId).list(), id);
            });
            sendJson(res, 200, { { "id", lineId } });
        });
}

void WorkOrderRoutes::registerServiceLines(Api &api)
{
    api.get("work-orders/(\\d+)/services",
        [this](const Session &session, const httplib::Request &req, httplib::Response &res) {
            const std::int64_t id = RecordRoutes::parseId(req.matches[1]);
            order(session, id, workOrderLineViewRight);
            sendJson(res, 200, serviceLines(session, id));
        });
    api.post("work-orders/(\\d+)/services",
        [this](const Session &session, const httplib::Request &req, httplib::Response &res) {
            const std::int64_t id = RecordRoutes::parseId(req.matches[1]);
            order(session, id, workOrderLineEditRight);
            nlohmann::json line = serviceValues(session, bodyOf(req));
            line["workOrderId"] = id;
            const auto context = m_companies.of(session.tenantId).list();
            std::int64_t lineId = 0;
            m_store.transaction(
                [&] { lineId = m_store.create(scope(session, "work-order-services"), line, context); });
            sendJson(res, 200, serviceLine(session, id, lineId));
        });
    const auto change = [this](const std::string &field) {
        return [this, field](const Session &session, const httplib::Request &req, httplib::Response &res) {
            const std::int64_t id = RecordRoutes::parseId(req.matches[1]);
            const std::int64_t lineId = RecordRoutes::parseId(req.matches[2]);
            order(session, id, workOrderLineEditRight);
            const nlohmann::json current = serviceLine(session, id, lineId);
            const nlohmann::json body = bodyOf(req);
            if (!body.contains(field))
                throw HttpError::badRequest("\"" + field + "\" is required.");
            nlohmann::json values;
            if (field == "price") {
                const double price = workOrderLinePriceOf(body, "price");
                if (price != workOrderLineNumber(current, "price"))
                    requireApprover(session);
                values = { { "price", price }, { "salePrice", price },
                    { "amount", workOrderLineMoney(price * workOrderLineNumber(current, "quantity")) } };
            } else if (field == "quantity") {
                const double quantity = quantityOf(body);
                values = { { "quantity", quantity },
                    { "amount", workOrderLineMoney(quantity * workOrderLineNumber(current, "price")) } };
            } else {
                if (!body["description"].is_null()
                    && (!body["description"].is_string()
                        || body["description"].get<std::string>().size() > 1024))
                    throw HttpError::badRequest("\"description\" must be a text of at most 1024 characters.");
                values = { { "description", body["description"] } };
            }
            const auto context = m_companies.of(session.tenantId).list();
            m_store.transaction(
                [&] { m_store.update(scope(session, "work-order-services"), lineId, values, context); });
            sendJson(res, 200, serviceLine(session, id, lineId));
        };
    };
    api.put("work-orders/(\\d+)/services/(\\d+)/price", change("price"));
    api.put("work-orders/(\\d+)/services/(\\d+)/quantity", change("quantity"));
    api.put("work-orders/(\\d+)/services/(\\d+)/description", change("description"));
    api.put("work-orders/(\\d+)/services/(\\d+)/mechanics",
        [this](const Session &session, const httplib::Request &req, httplib::Response &res) {
            const std::int64_t id = RecordRoutes::parseId(req.matches[1]);
            const std::int64_t lineId = RecordRoutes::parseId(req.matches[2]);
            order(session, id, workOrderLineEditRight);
            serviceLine(session, id, lineId);
            const nlohmann::json body = bodyOf(req);
            if (!body.value("ids", nlohmann::json()).is_array())
                throw HttpError::badRequest("\"ids\" must be a list of user ids.");
            m_store.transaction([&] { setMechanics(session, lineId, body["ids"]); });
            sendJson(res, 200, serviceLine(session, id, lineId));
        });
    api.del("work-orders/(\\d+)/services/(\\d+)",
        [this](const Session &session, const httplib::Request &req, httplib::Response &res) {
            const std::int64_t id = RecordRoutes::parseId(req.matches[1]);
            const std::int64_t lineId = RecordRoutes::parseId(req.matches[2]);
            order(session, id, workOrderLineEditRight);
            serviceLine(session, id, lineId);
            if (lineCount(session, id) == 1)
                throw HttpError(409, "Cannot remove last service! At least one part/service required!");
            m_store.transaction([&] {
                setMechanics(session, lineId, nlohmann::json::array());
                m_store.remove(scope(session, "work-order-services"), lineId);
            });
            sendJson(res, 200, { { "id", lineId } });
        });
}

} // namespace localserver
