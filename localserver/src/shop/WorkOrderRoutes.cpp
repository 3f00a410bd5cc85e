#include "shop/WorkOrderRoutes.h"

#include "auth/AccountStore.h"
#include "http/Api.h"
#include "http/HttpError.h"
#include "http/Responses.h"
#include "orders/OrderJson.h"
#include "records/KindRegistry.h"
#include "records/RecordQuery.h"
#include "shop/PartLineValues.h"
#include "shop/PartUsageLog.h"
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

constexpr int workOrderAddRight = 142;
constexpr int workOrderEditRight = 143;
constexpr int workOrderDeleteRight = 144;
constexpr int workOrderViewRight = 145;
constexpr int approveRight = 150;
constexpr int workOrderItemType = 12; // WORK_ORDER_INVOICE of the QuickBooks links

double numberOr(const nlohmann::json &body, const char *key, double fallback)
{
    const auto it = body.find(key);
    if (it == body.end() || it->is_null())
        return fallback;
    if (!it->is_number())
        throw HttpError::badRequest(std::string("\"") + key + "\" must be a number.");
    return it->get<double>();
}

bool flagOr(const nlohmann::json &body, const char *key, bool fallback)
{
    const auto it = body.find(key);
    if (it == body.end() || it->is_null())
        return fallback;
    if (!it->is_boolean())
        throw HttpError::badRequest(std::string("\"") + key + "\" must be true or false.");
    return it->get<bool>();
}

nlohmann::json workOrderTextOrNull(const nlohmann::json &body, const char *key, std::size_t limit)
{
    const auto it = body.find(key);
    if (it == body.end() || it->is_null())
        return nullptr;
    if (!it->is_string())
        throw HttpError::badRequest(std::string("\"") + key + "\" must be a text.");
    if (it->get<std::string>().size() > limit)
        throw HttpError::badRequest(
            std::string("\"") + key + "\" takes at most " + std::to_string(limit) + " characters.");
    return *it;
}

} // namespace

ListScope WorkOrderRoutes::scope(const Session &session, const char *path) const
{
    return { &m_store.kinds().get(path), session.tenantId, {}, 0 };
}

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

void WorkOrderRoutes::requireApprover(const Session &session) const
{
    if (!holds(session, approveRight))
        throw HttpError::forbidden("You have no right to approve or price work orders.");
}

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
    ListRequest request;
    request.fields = { "qbListId" };
    request.search = { { "$and",
        nlohmann::json::array({ { { "itemType", { { "$eq", workOrderItemType } } } },
            { { "itemId", { { "$eq", orderId } } } } }) } };
    for (const auto &row :
        queryRows(m_store, scope(session, "quickbooks"), request, m_companies.of(session.tenantId).list()))
        if (row.value("qbListId", nlohmann::json()).is_string())
            return row["qbListId"];
    return nullptr;
}

// The header keys of a save, checked; `stored` is the order as it is (null
// for a create), whose approval and taxability only an approver changes.
nlohmann::json WorkOrderRoutes::header(
    const Session &session, const nlohmann::json &body, const nlohmann::json *stored)
{
    nlohmann::json values;
    const auto date = body.find("date");
    if (date == body.end() || !date->is_string() || !datetime::parseDateTime(date->get<std::string>(), 0))
        throw HttpError::badRequest("\"date\" must be a date and time.");
    values["date"] = *date;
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
    key("multipointInspectionId", "multipoint-inspections");
    values["comments"] = workOrderTextOrNull(body, "comments", 1000);
    values["invoiceNumber"] = workOrderTextOrNull(body, "invoiceNumber", 25);
    const bool approved = flagOr(body, "approved", stored ? stored->value("approved", false) : false);
    const bool taxable = flagOr(body, "taxable", stored ? stored->value("taxable", false) : false);
    const bool approvedBefore = stored ? stored->value("approved", false) : false;
    const bool taxableBefore = stored ? stored->value("taxable", false) : taxable;
    if (approved != approvedBefore || taxable != taxableBefore)
        requireApprover(session);
    values["approved"] = approved;
    values["taxable"] = taxable;
    for (const char *number : { "tax", "margin", "subtotal", "taxTotal" })
        values[number] = numberOr(body, number, stored ? stored->value(number, 0.0) : 0.0);
    return values;
}

// A save that asks for a maintenance record while the order has none makes
// one for the truck (else the trailer) and links it.
void WorkOrderRoutes::makeMaintenance(
    const Session &session, nlohmann::json &values, const nlohmann::json *stored)
{
    if (!values["maintenanceId"].is_null())
        return;
    if (stored && idOf(stored->value("maintenanceId", nlohmann::json())))
        return;
    nlohmann::json record = { { "dateFrom", values["date"] }, { "invoiceNumber", values["invoiceNumber"] },
        { "description", values["comments"] } };
    if (!values["truckId"].is_null())
        record["truckId"] = values["truckId"];
    else if (!values["trailerId"].is_null())
        record["trailerId"] = values["trailerId"];
    else
        throw HttpError::badRequest("A maintenance record needs a truck or a trailer.");
    values["maintenanceId"]
        = m_store.create(scope(session, "maintenances"), record, m_companies.of(session.tenantId).list());
}

double WorkOrderRoutes::maxPrice(const Session &session, std::int64_t partId, const std::string &serial)
{
    ListRequest request;
    request.fields = { "price", "serialNumber" };
    request.search = { { "partId", { { "$eq", partId } } } };
    double price = 0;
    for (const auto &row : queryRows(
             m_store, scope(session, "stock-order-parts"), request, m_companies.of(session.tenantId).list()))
        if (serial.empty() || serialOf(row) == serial)
            price = std::max(price,
                row.value("price", nlohmann::json(0.0)).is_number() ? row["price"].get<double>() : 0.0);
    return price;
}

void WorkOrderRoutes::registerOn(Api &api)
{
    // Before "work-orders/<id>": its own path.
    api.get("work-orders/max-price/(\\d+)",
        [this](const Session &session, const httplib::Request &req, httplib::Response &res) {
            requireRight(session, workOrderViewRight, "view");
            const std::int64_t partId = RecordRoutes::parseId(req.matches[1]);
            if (!partId || !m_store.exists(scope(session, "parts"), partId))
                throw HttpError::notFound("No parts record " + std::to_string(partId) + ".");
            sendJson(
                res, 200, { { "price", maxPrice(session, partId, req.get_param_value("serialNumber")) } });
        });
    api.get("work-orders-service-mechanics/users",
        [this](const Session &session, const httplib::Request &req, httplib::Response &res) {
            requireRight(session, workOrderViewRight, "view");
            const std::int64_t lineId = idOf(nlohmann::json(req.get_param_value("workOrderServiceId")));
            std::vector<std::int64_t> on;
            if (lineId) {
                ListRequest request;
                request.fields = { "mechanicId" };
                request.search = { { "workOrderServiceId", { { "$eq", lineId } } } };
                for (const auto &row : queryRows(m_store, scope(session, "work-order-service-mechanics"),
                         request, m_companies.of(session.tenantId).list()))
                    on.push_back(idOf(row.value("mechanicId", nlohmann::json())));
            }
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
            if (req.get_param_value("extraData") == "true")
                record["extraData"] = { { "qbListId", qbListId(session, id) } };
            sendJson(res, 200, record);
        });
    api.post(
        "work-orders", [this](const Session &session, const httplib::Request &req, httplib::Response &res) {
            requireRight(session, workOrderAddRight, "add");
            const nlohmann::json body = bodyOf(req);
            nlohmann::json values = header(session, body, nullptr);
            const std::int64_t warehouse = idOf(body.value("warehouseId", nlohmann::json()));
            if (warehouse && !m_store.exists(scope(session, "warehouses"), warehouse))
                throw HttpError::badRequest("\"warehouseId\" must name a warehouse.");
            values["warehouseId"] = orderjson::keyOrNull(warehouse);
            const auto listOf = [&](const char *name) {
                const nlohmann::json &list = body.value(name, nlohmann::json::array());
                if (!list.is_array())
                    throw HttpError::badRequest(std::string("\"") + name + "\" must be a list.");
                return list;
            };
            const nlohmann::json parts = listOf("parts");
            const nlohmann::json services = listOf("services");
            if (!parts.empty() && !warehouse)
                throw HttpError::badRequest("Parts come from a warehouse: \"warehouseId\" is required.");
            const auto context = m_companies.of(session.tenantId).list();
            std::int64_t id = 0;
            m_store.transaction([&] {
                if (flagOr(body, "createMaintenance", false))
                    makeMaintenance(session, values, nullptr);
                id = m_store.create(scope(session, "work-orders"), values, context);
                for (const auto &line : parts) {
                    nlohmann::json checked = partValues(session, line, warehouse);
                    checked["workOrderId"] = id;
                    m_store.create(scope(session, "work-order-parts"), checked, context);
                }
                for (const auto &line : services) {
                    nlohmann::json checked = serviceValues(session, line);
                    const nlohmann::json mechanics = line.is_object()
                        ? line.value("mechanics", nlohmann::json::array())
                        : nlohmann::json::array();
                    checked["workOrderId"] = id;
                    const std::int64_t lineId
                        = m_store.create(scope(session, "work-order-services"), checked, context);
                    nlohmann::json ids = nlohmann::json::array();
                    if (mechanics.is_array())
                        for (const auto &mechanic : mechanics)
                            ids.push_back(mechanic.is_object()
                                    ? mechanic.value("mechanicId", nlohmann::json())
                                    : mechanic);
                    setMechanics(session, lineId, ids);
                }
                partusage::writeWorkOrder(m_store, session.tenantId, context, id);
            });
            sendJson(res, 200, *m_store.read(scope(session, "work-orders"), id, context));
        });
    api.put("work-orders/(\\d+)",
        [this](const Session &session, const httplib::Request &req, httplib::Response &res) {
            const std::int64_t id = RecordRoutes::parseId(req.matches[1]);
            const nlohmann::json stored = order(session, id, workOrderEditRight);
            const nlohmann::json body = bodyOf(req);
            nlohmann::json values = header(session, body, &stored);
            const auto context = m_companies.of(session.tenantId).list();
            m_store.transaction([&] {
                if (flagOr(body, "createMaintenance", false))
                    makeMaintenance(session, values, &stored);
                if (values["maintenanceId"].is_null() && idOf(stored.value("maintenanceId", nlohmann::json()))
                    && flagOr(body, "createMaintenance", false))
                    values["maintenanceId"] = stored["maintenanceId"];
                m_store.update(scope(session, "work-orders"), id, values, context);
                partusage::writeWorkOrder(m_store, session.tenantId, context, id);
            });
            sendJson(res, 200, *m_store.read(scope(session, "work-orders"), id, context));
        });
    api.del("work-orders/(\\d+)",
        [this](const Session &session, const httplib::Request &req, httplib::Response &res) {
            const std::int64_t id = RecordRoutes::parseId(req.matches[1]);
            requireRight(session, workOrderDeleteRight, "delete");
            order(session, id, workOrderViewRight);
            m_store.transaction([&] {
                removeLines(session, id, false);
                removeLines(session, id, true);
                m_store.remove(scope(session, "work-orders"), id);
                partusage::writeWorkOrder(m_store, session.tenantId, m_companies.of(session.tenantId).list(), id);
            });
            sendJson(res, 200, { { "id", id } });
        });
    api.put("work-orders/(\\d+)/total",
        [this](const Session &session, const httplib::Request &req, httplib::Response &res) {
            const std::int64_t id = RecordRoutes::parseId(req.matches[1]);
            const nlohmann::json stored = order(session, id, workOrderEditRight);
            const nlohmann::json body = bodyOf(req);
            const nlohmann::json values = { { "subtotal", numberOr(body, "subtotal", 0) },
                { "taxTotal", numberOr(body, "taxTotal", 0) } };
            // The totals the page sends after each change of its lines; an
            // approved order's change only with the right to approve, and
            // one in QuickBooks keeps them (sending them unchanged passes).
            const auto same = [&](const char *name) {
                return std::abs(values[name].get<double>() - numberOr(stored, name, 0)) < 0.005;
            };
            if (!same("subtotal") || !same("taxTotal")) {
                if (!qbListId(session, id).is_null())
                    throw HttpError(409, "A work order exported to QuickBooks keeps its totals.");
                if (stored.value("approved", nlohmann::json(false)) == true)
                    requireApprover(session);
            }
            const auto context = m_companies.of(session.tenantId).list();
            m_store.transaction([&] { m_store.update(scope(session, "work-orders"), id, values, context); });
            sendJson(res, 200, values);
        });
    api.put("work-orders/(\\d+)/warehouse",
        [this](const Session &session, const httplib::Request &req, httplib::Response &res) {
            const std::int64_t id = RecordRoutes::parseId(req.matches[1]);
            const nlohmann::json stored = order(session, id, workOrderEditRight);
            const std::int64_t warehouse = idOf(bodyOf(req).value("warehouseId", nlohmann::json()));
            const auto context = m_companies.of(session.tenantId).list();
            const auto target
                = warehouse ? m_store.read(scope(session, "warehouses"), warehouse, context) : std::nullopt;
            if (!target)
                throw HttpError::badRequest("\"warehouseId\" must name a warehouse.");
            if (!qbListId(session, id).is_null())
                throw HttpError(409, "Changing Warehouse is not allowed for the Work Order exported to QB");
            const double warehouseMargin = target->value("margin", nlohmann::json(0.0)).is_number()
                ? (*target)["margin"].get<double>()
                : 0.0;
            const double margin = warehouseMargin > 0 ? warehouseMargin : stored.value("margin", 0.0);
            m_store.transaction([&] {
                removeLines(session, id, false);
                m_store.update(scope(session, "work-orders"), id,
                    { { "warehouseId", warehouse }, { "margin", margin } }, context);
                partusage::writeWorkOrder(m_store, session.tenantId, context, id);
            });
            sendJson(res, 200, { { "qbListId", nullptr }, { "margin", margin } });
        });
    registerLines(api);
    registerServiceLines(api);
}

} // namespace localserver
