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

namespace {

// The routes the map measured, one a leg (save-miles: `firstRoute` 1, a
// movement's id) or one a phase of the order's trip (preplanning: 0 the
// empty run before the load, 1 the load, 2 the empty run after it): its
// miles, tolls, points and legs, each of the movement's own field it is
// stored in; the points each a place on the globe, the miles between the
// stops each of a leg's miles.
BodyShape dispatchShapesRoutes(double firstRoute)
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
    const BodyDomain points = objects({ required("lat", number(-90, 90)), required("lng", number(-180, 180)),
                                          optional("waypoint", flag().orNull()) },
        10000)
                                  .orNull();
    BodyDomain route = objects(
        { required("routeId", whole(firstRoute, 9007199254740991.0)), optional("distance", leg("distance")),
            optional("tollDistance", leg("tollDistance")), optional("tollCost", leg("tollCost")),
            optional("coordinates", points), optional("pointsDistance", leg("pointsDistance")),
            optional("startWaypointId", leg("startWaypointId")), optional("legs", legs),
            optional("calculatedBy", oneOf({ "trimble" }).orNull()) },
        1000);
    // The miles from stop to stop are a list of numbers, each a leg's miles.
    route.rule = [](const nlohmann::json &item, const std::string &where) {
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
    return BodyShape::of({ required("routes", route) });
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
                dispatchShapesRoutes(1) },
            // The dispatch window's miles before the order is dispatched.
            { "POST", "orders/:id/preplanning-miles", R::named({ "OrderDispatch", "OrderEdit" }),
                dispatchShapesRoutes(0) },
        });
}

} // namespace localserver
