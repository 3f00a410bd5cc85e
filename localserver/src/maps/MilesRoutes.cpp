#include "maps/MilesRoutes.h"

#include "gate/Caller.h"
#include "http/HttpError.h"
#include "http/Responses.h"
#include "orders/MeasuredMiles.h"
#include "orders/MovementKindRules.h"
#include "orders/MovementPlaces.h"
#include "orders/OrderJson.h"
#include "orders/OrderMiles.h"
#include "records/CompanyContext.h"
#include "records/KindRegistry.h"
#include "records/RecordQuery.h"
#include "records/RecordStore.h"
#include "shapes/BodyReading.h"

#include <httplib.h>

#include <cmath>

namespace localserver {
namespace {

// The routes of a body its declared shape has checked (dispatchShapesRoutes).
BodyReading routesOf(const httplib::Request &req)
{
    return BodyReading::of(req)["routes"];
}

} // namespace

std::vector<nlohmann::json> MilesRoutes::stopsOf(const RecordTarget &target, std::int64_t orderId,
    const ListContext &context)
{
    ListRequest byPriority;
    byPriority.sort = { { "priority", false }, { "id", false } };
    const RecordKind &orders = m_store.kinds().get("orders");
    return queryRows(m_store, { m_store.kinds().findOwned(orders, "stops"), target.scope.tenantId, "orders", orderId },
        byPriority, context);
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
    const std::vector<BodyReading> routes = routesOf(req).items();
    const auto company = m_companies.of(target.scope.tenantId);
    const auto stops = stopsOf(target, target.scope.ownerId, company.list());
    m_store.transaction([&] {
        for (const auto &route : routes) {
            const std::int64_t id = route.value("routeId", std::int64_t(0));
            const auto leg = m_store.read(target.scope, id, company.list());
            if (!leg)
                throw HttpError::badRequest("Unknown movement " + std::to_string(id));
            // The leg's miles are the router's measure of its own places,
            // unless its user may set his own.
            const double miles = MeasuredMiles::ofRoute(
                Caller::current(), m_store, target.scope.tenantId, route, *leg, stops, company.list());
            nlohmann::json fields = MeasuredMiles::routeFields(route);
            fields.update({ { "miles", miles }, { "distance", miles } });
            const auto start = route.find("startWaypointId");
            if (start != route.end() && !start->is_null())
                fields["startWaypointId"] = *start;
            // The route the map measured is this road's: the leg's miles and
            // its stored points and legs.
            m_store.update(target.scope, id, fields, company.list(),
                MovementKindRules::measured(
                    target.author, { "miles", "waypoints", "pointsDistance", "legs", "startWaypointId" }));
            // A change of the order's miles is a line of its history, as on every road that changes them.
            const nlohmann::json was = leg->value("distance", nlohmann::json());
            if (!was.is_number() || std::abs(was.get<double>() - miles) > 1e-9)
                orderjson::writeHistory(m_store, m_companies, target.scope.tenantId, target.scope.ownerId,
                    target.author.userId, "MovementEdit",
                    "Miles of movement " + std::to_string(id) + " changed from "
                        + (was.is_number() ? orderjson::textOf(*leg, "distance") : std::string("none")) + " to "
                        + orderjson::textOf(fields, "miles"));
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
    const std::vector<BodyReading> read = routesOf(req).items();
    // (The planned routes are stored whole, each with its measured distance.)
    nlohmann::json routes = routesOf(req).json();
    const auto company = m_companies.of(target.scope.tenantId);
    const auto stops = stopsOf(target, orderId, company.list());
    const auto order = m_store.read(target.scope, orderId, company.list());
    const nlohmann::json startPoint = order ? order->value("startPointLocationId", nlohmann::json()) : nullptr;
    const std::int64_t from = startPoint.is_number_integer() ? startPoint.get<std::int64_t>() : 0;
    // The planned miles are the order's loaded and empty miles until its
    // dispatch: measured as the legs its dispatch makes are (the empty run
    // after the load ends at no place the order knows).
    // Route 1 is the load (as the order's miles read it), 0 the empty run
    // before it, any other an empty run after it.
    for (std::size_t i = 0; i < read.size(); ++i) {
        const std::int64_t id = read[i].value("routeId", std::int64_t(0));
        const int phase = id <= 1 ? int(id) : 2;
        routes[i]["distance"] = MeasuredMiles::ofRoute(Caller::current(), m_store, target.scope.tenantId,
            read[i], MovementPlaces::ofPhase(phase, stops, from, 0), stops, company.list());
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
