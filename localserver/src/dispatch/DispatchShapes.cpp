// The shapes the dispatch and planning routes answer, each with the right
// its page asks.
#include "dispatch/DispatchRoutes.h"
#include "dispatch/PlanningRoutes.h"
#include "dispatch/StartPointRoutes.h"
#include "dispatch/TruckAssignmentRoutes.h"
#include "dispatch/TruckMapRoutes.h"
#include "maps/MilesRoutes.h"

namespace localserver {

std::vector<RecordShape> DispatchRoutes::shapes()
{
    using R = ShapeRights;
    return shapesOf(extension(),
        {
            // The dispatch window, and the stops' roll back it offers.
            { "GET", "orders/:id/prepare-dispatch", R::named({ "OrderDispatch", "OrderView" }) },
            { "POST", "orders/:id/stops/dispatch", R::named({ "OrderDispatch" }) },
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
                BodyShape::of({ body::optional("planningNotes", body::field("trucks.planningNotes")) }) },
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

namespace {

// The routes the map measured, one a leg: its miles, tolls, points and
// legs, each of the movement's own field it is stored in.
BodyShape dispatchShapesRoutes()
{
    using namespace body;
    const auto leg = [](const char *name) { return field(std::string("orders/movements.") + name); };
    const BodyDomain legs = objects({ optional("distance", leg("distance")), optional("polyline", leg("polyline")),
                                        optional("milesPerState", leg("milesPerState")),
                                        optional("pointDistance", leg("pointDistance")),
                                        optional("tollDistance", leg("tollDistance")),
                                        optional("tollCost", leg("tollCost")),
                                        optional("calculatedBy", leg("calculatedBy")) },
        10000)
                                .orNull();
    return BodyShape::of({ required("routes",
        objects({ required("routeId", whole(1, 9007199254740991.0)), optional("distance", leg("distance")),
                    optional("tollDistance", leg("tollDistance")), optional("tollCost", leg("tollCost")),
                    optional("coordinates", leg("waypoints")), optional("pointsDistance", leg("pointsDistance")),
                    optional("startWaypointId", leg("startWaypointId")), optional("legs", legs),
                    optional("calculatedBy", leg("calculatedBy")) },
            1000)) });
}

} // namespace

std::vector<RecordShape> MilesRoutes::shapes()
{
    using R = ShapeRights;
    return shapesOf(extension(),
        {
            // The movements' distances: the movement page, the order's
            // movements tab and the settlements screen's distance dialog.
            { "POST", "orders/:id/movements/save-miles",
                R::named({ "OrderEditMovements", "OrderEdit", "OrderEditDistance", "Settlements" }),
                dispatchShapesRoutes() },
            // The dispatch window's miles before the order is dispatched.
            { "POST", "orders/:id/preplanning-miles", R::named({ "OrderDispatch", "OrderEdit" }),
                dispatchShapesRoutes() },
        });
}

} // namespace localserver
