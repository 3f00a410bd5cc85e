/*
 * Answers one GET with the names of two coordinators: the one stored on the driver and the one
 * whose id the query sends. Both ids are looked up among the company's users; nothing is written.
 */
#include "trucks/DriverCoordinatorRoutes.h"

#include "http/HttpError.h"
#include "http/Responses.h"
#include "records/KindRegistry.h"
#include "shapes/QueryReading.h"

#include <httplib.h>

namespace localserver {

RecordRoutes::Extension DriverCoordinatorRoutes::answer()
{
    return [this](const Session &, const RecordTarget &target, const httplib::Request &req,
               httplib::Response &res) {
        const RecordKind &kind = *target.scope.kind;
        const auto &rest = target.rest;
        // Any other request returns false before the response is touched.
        if (kind.owned || kind.path != "drivers" || req.method != "GET" || rest.size() != 2
            || rest[1] != "coordinator")
            return false;
        const std::int64_t id = RecordRoutes::parseId(rest[0]);
        const auto context = m_companies.of(target.scope.tenantId).list();
        const auto driver = id ? m_store.read(target.scope, id, context) : std::nullopt;
        if (!driver)
            throw HttpError::notFound("No drivers record " + rest[0] + ".");
        const ListScope users { m_store.kinds().find("users"), target.scope.tenantId, {}, 0 };
        // An id of 0 or a user that is not found gives an empty name and no error, so one missing
        // coordinator does not spoil the answer for the other.
        const auto nameOf = [&](std::int64_t user) {
            const auto record = user ? m_store.read(users, user, context) : std::nullopt;
            return record ? record->value("name", std::string()) : std::string();
        };
        // A "dispatcherId" that is absent, null or not a whole number counts as 0, which is
        // answered as null.
        const nlohmann::json coordinator = driver->value("dispatcherId", nlohmann::json());
        const std::int64_t driverCoordinator
            = coordinator.is_number_integer() ? coordinator.get<std::int64_t>() : 0;
        // The truck's coordinator is taken from the query as sent; no truck record is read or
        // compared.
        const std::int64_t truckCoordinator
            = RecordRoutes::parseId(QueryReading::of(req).value("dispatcherId"));
        sendJson(res, 200,
            { { "dispatcherId", driverCoordinator ? nlohmann::json(driverCoordinator) : nlohmann::json() },
                { "driverDispatcher", nameOf(driverCoordinator) },
                { "truckDispatcher", nameOf(truckCoordinator) } });
        return true;
    };
}

std::vector<RecordShape> DriverCoordinatorRoutes::shapes()
{
    const RecordRoutes::Extension a = answer();
    return { { "GET", "drivers/:id/coordinator", ShapeRights::kindView(), a } };
}

} // namespace localserver
