#include "maps/MilesRoutes.h"

#include "gate/Caller.h"
#include "http/HttpError.h"
#include "http/JsonBody.h"
#include "http/Responses.h"
#include "orders/MeasuredMiles.h"
#include "orders/MovementKindRules.h"
#include "orders/OrderMiles.h"
#include "records/CompanyContext.h"
#include "records/KindRegistry.h"
#include "records/RecordStore.h"

#include <httplib.h>

namespace localserver {
namespace {

const nlohmann::json &routesOf(const JsonBody &body)
{
    const auto it = body.json().find("routes");
    if (it == body.json().end() || !it->is_array())
        throw HttpError::badRequest("\"routes\" must be an array.");
    for (const auto &route : *it)
        if (!route.is_object())
            throw HttpError::badRequest("Every element of \"routes\" must be an object.");
    return *it;
}

std::int64_t routeIdOf(const nlohmann::json &route)
{
    const auto it = route.find("routeId");
    if (it == route.end() || !it->is_number_integer() || it->get<std::int64_t>() <= 0)
        throw HttpError::badRequest("Every route needs a \"routeId\".");
    return it->get<std::int64_t>();
}

double milesNumberOf(const nlohmann::json &route, const char *name)
{
    const auto it = route.find(name);
    if (it == route.end() || it->is_null())
        return 0;
    if (!it->is_number())
        throw HttpError::badRequest(std::string("\"") + name + "\" must be a number.");
    return it->get<double>();
}

} // namespace

double MilesRoutes::measuredOf(const RecordTarget &target, const nlohmann::json &route, const ListContext &context)
{
    milesNumberOf(route, "distance"); // 400 for a distance that is no number
    return MeasuredMiles::distance(Caller::current(), route.value("distance", nlohmann::json()),
        MeasuredMiles::ofPoints(m_store, target.scope.tenantId, route.value("coordinates", nlohmann::json()), context));
}

RecordRoutes::Extension MilesRoutes::extension()
{
    return [this](const Session &, const RecordTarget &target, const httplib::Request &req,
               httplib::Response &res) {
        if (req.method != "POST")
            return false;
        const RecordKind &kind = *target.scope.kind;
        if (kind.owned && kind.path == "movements" && target.scope.ownerKind == "orders"
            && target.rest.size() == 1 && target.rest[0] == "save-miles") {
            saveMiles(target, req, res);
            return true;
        }
        if (!kind.owned && kind.path == "orders" && target.rest.size() == 2
            && target.rest[1] == "preplanning-miles") {
            const std::int64_t id = RecordRoutes::parseId(target.rest[0]);
            if (!id || !m_store.exists(target.scope, id))
                throw HttpError::notFound("No orders record " + target.rest[0] + ".");
            savePreplanning(target, id, req, res);
            return true;
        }
        return false;
    };
}

void MilesRoutes::saveMiles(const RecordTarget &target, const httplib::Request &req, httplib::Response &res)
{
    const JsonBody body = JsonBody::parse(req);
    const nlohmann::json &routes = routesOf(body);
    const auto company = m_companies.of(target.scope.tenantId);
    m_store.transaction([&] {
        for (const auto &route : routes) {
            const std::int64_t id = routeIdOf(route);
            if (!m_store.exists(target.scope, id))
                throw HttpError::badRequest("Unknown movement " + std::to_string(id));
            // The leg's miles are the router's measure of the route, unless
            // its user may set his own.
            const double miles = measuredOf(target, route, company.list());
            nlohmann::json fields = { { "miles", miles }, { "distance", miles },
                { "tollDistance", milesNumberOf(route, "tollDistance") },
                { "tollCost", milesNumberOf(route, "tollCost") },
                { "waypoints", route.value("coordinates", nlohmann::json::array()) },
                { "pointsDistance", route.value("pointsDistance", nlohmann::json::array()) },
                { "legs", route.value("legs", nlohmann::json::array()) },
                { "calculatedBy", route.value("calculatedBy", nlohmann::json()) } };
            const auto start = route.find("startWaypointId");
            if (start != route.end() && !start->is_null()) {
                if (!start->is_number_integer())
                    throw HttpError::badRequest("\"startWaypointId\" must be a waypoint id.");
                fields["startWaypointId"] = *start;
            }
            // The route the map measured is this road's: the leg's miles and
            // its stored points and legs.
            m_store.update(target.scope, id, fields, company.list(),
                MovementKindRules::measured(
                    target.author, { "miles", "waypoints", "pointsDistance", "legs", "startWaypointId" }));
        }
        // The order's miles are its movements'.
        OrderMiles::update(m_store, { &m_store.kinds().get("orders"), target.scope.tenantId, {}, 0 },
            target.scope.ownerId, company.list());
    });
    sendJson(res, 200, { { "saved", routes.size() } });
}

void MilesRoutes::savePreplanning(
    const RecordTarget &target, std::int64_t orderId, const httplib::Request &req, httplib::Response &res)
{
    const JsonBody body = JsonBody::parse(req);
    nlohmann::json routes = routesOf(body);
    const auto company = m_companies.of(target.scope.tenantId);
    // The planned miles are the order's loaded and empty miles until its
    // dispatch: measured as a leg's are.
    for (auto &route : routes) {
        routeIdOf(route);
        route["distance"] = measuredOf(target, route, company.list());
    }
    m_store.transaction([&] {
        // The planned route is this road's; its dispatch clears it.
        m_store.update(target.scope, orderId, { { "preplanningRoutes", routes } }, company.list(),
            WriteOptions { &target.author, {}, {}, { "preplanningRoutes" } });
        OrderMiles::update(m_store, target.scope, orderId, company.list());
    });
    sendJson(res, 200, { { "saved", routes.size() } });
}

} // namespace localserver
