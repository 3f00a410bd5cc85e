#pragma once

#include "tools/db/ForeignKey.h"

#include <QGeoLocation>
#include <QString>
#include <QVariantMap>

// One point of a dispatch route with the leg that ends at it (from the
// previous point of the same route). A waypoint is a point the route must
// stop at (an order stop, the truck's start or end point); a via point
// (waypoint false, altitude 0 on the map) is one the user dragged the route
// through.
struct DispatchWaypoint
{
    QGeoLocation location;
    DB::ForeignKey orderStopId; // empty for via points and start or end points
    QString polyline;           // encoded polyline of the leg
    double distance = 0;        // miles of the leg
    double tollDistance = 0;    // toll miles of the leg
    double tollCost = 0;        // tolls of the leg
    QVariantMap metadata;       // the leg as the map returned it
    bool waypoint = true;
};
