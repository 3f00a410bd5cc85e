#include "trailers/FleetRecordRoutes.h"

#include "records/KindRegistry.h"
#include "trailers/FleetRights.h"

#include <httplib.h>

namespace localserver {

RecordRoutes::Extension FleetRecordRoutes::answer()
{
    return [this](const Session &session, const RecordTarget &target, const httplib::Request &req,
               httplib::Response &res) {
        const RecordKind &kind = *target.scope.kind;
        if (kind.owned && (kind.path == "inventory" || kind.path == "odometers"))
            return ownedReading(session, target, req, res);
        if (!kind.owned && kind.path == "transponders")
            return transponders(session, target, req, res);
        return false;
    };
}

bool FleetRecordRoutes::ownedReading(
    const Session &session, const RecordTarget &target, const httplib::Request &req, httplib::Response &res)
{
    const std::string &method = req.method;
    if (method == "GET" || method == "HEAD")
        return false;
    if (target.scope.ownerKind == "drivers")
        fleetright::require(m_accounts, session, fleetright::driverEdit, "edit drivers");
    else
        fleetright::require(m_accounts, session, fleetright::truckEdit, "edit trucks");
    (void)res;
    return false; // stored the generic way, under the kind's rules
}

bool FleetRecordRoutes::transponders(
    const Session &session, const RecordTarget &target, const httplib::Request &req, httplib::Response &res)
{
    const std::string &method = req.method;
    const auto &rest = target.rest;
    if (method == "GET" || method == "HEAD")
        return false;
    const bool creating = rest.empty() && method == "POST";
    const std::int64_t id = rest.size() == 1 ? RecordRoutes::parseId(rest[0]) : 0;
    if (id && method == "DELETE") {
        fleetright::require(m_accounts, session, fleetright::transpondersDelete, "delete transponders");
        return false;
    }
    if (!creating && !(id && (method == "PUT" || method == "PATCH")))
        return false;
    fleetright::require(m_accounts, session,
        creating ? fleetright::transpondersAdd : fleetright::transpondersEdit,
        creating ? "add transponders" : "edit transponders");
    (void)res;
    return false; // stored the generic way, under the kind's rules
}

std::vector<RecordShape> FleetRecordRoutes::shapes()
{
    const RecordRoutes::Extension a = answer();
    std::vector<RecordShape> shapes = {
        { "POST", "transponders", ShapeRights::kindAdd(), a },
        { "PUT", "transponders/:id", ShapeRights::kindEdit(), a },
        { "PATCH", "transponders/:id", ShapeRights::kindEdit(), a },
        { "DELETE", "transponders/:id", ShapeRights::kindRemove(), a },
    };
    // The inventory of drivers and trucks and the trucks' odometer readings
    // change with their record.
    for (const std::string base :
        { "drivers/:id/inventory", "trucks/:id/inventory", "trucks/:id/odometers" }) {
        shapes.push_back({ "POST", base, ShapeRights::kindAdd(), a });
        shapes.push_back({ "POST", base + "/bulk", ShapeRights::kindBulk(), a });
        shapes.push_back({ "PUT", base + "/:id", ShapeRights::kindEdit(), a });
        shapes.push_back({ "PATCH", base + "/:id", ShapeRights::kindEdit(), a });
    }
    return shapes;
}

} // namespace localserver
