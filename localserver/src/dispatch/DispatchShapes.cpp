// The shapes the dispatch and planning routes answer, each with the right
// its page asks.
#include "dispatch/DispatchRoutes.h"
#include "dispatch/PlanningRoutes.h"
#include "dispatch/StartPointRoutes.h"
#include "dispatch/TruckAssignmentRoutes.h"
#include "dispatch/TruckMapRoutes.h"
#include "http/HttpError.h"
#include "maps/MilesRoutes.h"

namespace localserver {

namespace {

// The routes the map measured, one a leg: its miles, tolls, points and
// legs, each of the movement's own field it is stored in. A route names the
// movement it is saved to (`routeId`), or the phase of the trip it plans:
// 0 the empty run before the load, 1 the load, 2 (a dispatch) or any other
// (the planned miles) the empty run after it.
BodyDomain dispatchShapesRouteList(BodyDomain routeId, std::size_t most)
{
    using namespace body;
    const auto leg = [](const char *name) { return field(std::string("orders/movements.") + name); };
    const BodyDomain legs = objects(
        { optional("distance", leg("distance")), optional("polyline", leg("polyline")),
            optional("milesPerState", leg("milesPerState")), optional("pointDistance", leg("pointDistance")),
            optional("tollDistance", leg("tollDistance")), optional("tollCost", leg("tollCost")),
            optional("calculatedBy", leg("calculatedBy")) },
        10000)
                                .orNull();
    // The points each a place on the globe; each a waypoint unless it says
    // not (null says nothing).
    const BodyDomain points = objects({ required("lat", number(-90, 90)), required("lng", number(-180, 180)),
                                          optional("waypoint", flag().orNull(true)) },
        10000)
                                  .orNull();
    BodyDomain route = objects(
        { required("routeId", std::move(routeId)), optional("distance", leg("distance")),
            optional("tollDistance", leg("tollDistance")), optional("tollCost", leg("tollCost")),
            optional("coordinates", points), optional("pointsDistance", leg("pointsDistance")),
            optional("startWaypointId", leg("startWaypointId")), optional("legs", legs),
            optional("calculatedBy", oneOf({ "trimble" }).orNull()) },
        most);
    // The tolls are numbers, as the leg's own rules take them (its field
    // takes their texts too, which every door of the leg refuses), and the
    // miles from stop to stop a list of numbers, each a leg's miles.
    route.rule = [](const nlohmann::json &item, const std::string &where) {
        for (const char *name : { "tollDistance", "tollCost" })
            if (const auto toll = item.find(name); toll != item.end() && !toll->is_null() && !toll->is_number())
                throw HttpError::badRequest(
                    "The member \"" + where + "." + name + "\" must be a number of at least 0.");
        const auto it = item.find("pointsDistance");
        if (it == item.end() || it->is_null())
            return;
        if (!it->is_array())
            throw HttpError::badRequest("The member \"" + where + ".pointsDistance\" must be a list of miles.");
        for (std::size_t i = 0; i < it->size(); ++i) {
            const std::optional<double> number = body::numberOf((*it)[i], false);
            if (!number || *number < 0 || *number > 1e7)
                throw HttpError::badRequest("The member \"" + where + ".pointsDistance\" holds "
                    + (*it)[i].dump().substr(0, 40) + " at " + std::to_string(i)
                    + ", which is no number of miles from 0 to 10000000.");
        }
    };
    return route;
}

// The stops the dispatch window sends: each with its dates, the truck's
// start point (the first stop) or end point (the last), the trailer it
// drops or picks up, its gross pay and that of the LTL loads it drops, and
// the late reason of a stop under way; the movements' miles it shows beside
// them. Each member meets the stop's (or the order's, the movement's) own
// field; ids name records of the company (0: none, as the window sends it).
BodyDomain dispatchShapesStops()
{
    using namespace body;
    const auto stop = [](const char *name) { return field(std::string("orders/stops.") + name); };
    const BodyDomain miles = field("orders/movements.distance");
    const BodyDomain splitDrops = objects(
        { optional("generalStopId", id("orders/stops").orNull()),
            optional("dropPayUnit", field("orders.payUnit")), optional("dropRate", money().orNull()),
            optional("orderId", id("orders").orNull()), optional("ltlOrderId", id("orders").orNull()) },
        1000)
                                      .orNull();
    return objects(
        { required("id", id("orders/stops")), optional("dateFrom", stop("actualDateFrom")),
            optional("dateTo", stop("actualDateTo")), optional("locationStartId", id("locations").orNull()),
            optional("locationEndId", id("locations").orNull()),
            optional("startPointDate", stop("locationPointDate")),
            optional("emptyMoveToDate", stop("locationPointDate")), optional("loadedDistance", miles),
            optional("emptyFirstDistance", miles), optional("emptyLastDistance", miles),
            optional("grossPay", stop("dropPayUnit")), optional("dropTrailer", flag()),
            optional("newTrailerId", id("trailers").orNull()),
            optional("additionalDetails", stop("additionalDetails")),
            optional("lateReason", stop("lateReason")), optional("ltlStopSplitDropData", splitDrops),
            optional("sendLocationUpdate", flag()) },
        1000);
}

} // namespace

std::vector<RecordShape> DispatchRoutes::shapes()
{
    using R = ShapeRights;
    return shapesOf(extension(),
        {
            // The dispatch window, and the stops' roll back it offers.
            { "GET", "orders/:id/prepare-dispatch", R::named({ "OrderDispatch", "OrderView" }) },
            { "POST", "orders/:id/stops/dispatch", R::named({ "OrderDispatch" }),
                BodyShape::of({ body::required("stops", dispatchShapesStops()),
                    body::optional("routes", dispatchShapesRouteList(body::whole(0, 2), 3)) }) },
            { "GET", "orders/:id/stops/prepare-rollback", R::named({ "OrderRollBack", "OrderView" }) },
        });
}

std::vector<RecordShape> PlanningRoutes::shapes()
{
    using R = ShapeRights;
    // The order planning board.
    return shapesOf(extension(),
        {
            { "GET", "trucks-planning/list", R::kindView().andOneOf({ "OrderPlanningView" }) },
            { "GET", "trucks-planning/driver-groups", R::named({ "OrderPlanningView" }) },
            { "GET", "trucks-planning/load-board-posting-providers", R::named({ "OrderPlanningView" }) },
            { "GET", "trucks-planning/order-for-truck", R::named({ "OrderPlanningView" }) },
            { "PUT", "trucks/:id/notes", R::named({ "OrderPlanningEditNotes" }),
                BodyShape::of({ body::required("planningNotes", body::field("trucks.planningNotes")) }) },
        });
}

std::vector<RecordShape> StartPointRoutes::shapes()
{
    // Where the dispatch and connect dialogs start a truck's next trip.
    return shapesOf(
        extension(), { { "GET", "trucks/:id/start-point", ShapeRights::named({ "OrderView" }) } });
}

std::vector<RecordShape> TruckAssignmentRoutes::shapes()
{
    // The truck page's assignment dialog.
    return shapesOf(extension(), { { "GET", "trucks/reassignment-info", ShapeRights::kindView() } });
}

std::vector<RecordShape> TruckMapRoutes::shapes()
{
    // The planning board's map.
    return shapesOf(
        extension(), { { "GET", "trucks-planning/truck-map", ShapeRights::named({ "OrderPlanningView" }) } });
}

std::vector<RecordShape> MilesRoutes::shapes()
{
    using R = ShapeRights;
    return shapesOf(extension(),
        {
            // The movements' distances: the movement page, the order's
            // movements tab and the settlements screen's distance dialog.
            { "POST", "orders/:id/movements/save-miles",
                R::named({ "OrderEditMovements", "OrderEdit", "OrderEditDistance", "Settlements" }),
                BodyShape::of({ body::required(
                    "routes", dispatchShapesRouteList(body::whole(1, 9007199254740991.0), 1000)) }) },
            // The dispatch window's miles before the order is dispatched.
            { "POST", "orders/:id/preplanning-miles", R::named({ "OrderDispatch", "OrderEdit" }),
                BodyShape::of({ body::required(
                    "routes", dispatchShapesRouteList(body::whole(0, 9007199254740991.0), 1000)) }) },
        });
}

} // namespace localserver
