#pragma once

#include "RouteHandler.h"

// Reads Google answers: a Directions route ("legs" with "distance"."value",
// "start_location", "end_location", "end_waypoint", "polyline"."points") or
// a route of a Routes API computeRoutes answer, whose legs end at a stop as
// the flags say.
class GoogleRouteHandler : public RouteHandler
{
public:
    void handleRoutes(const QJsonObject &route) override;
    void handleComputeRoute(const QJsonObject &route, const QList<bool> &endWaypointFlags);

private:
    void addLeg(double metres, const QGeoCoordinate &start, const QGeoCoordinate &end, bool endsAtStop,
        const QString &polyline);

    double sinceLastStop = 0;
};
