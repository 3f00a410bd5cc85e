#pragma once

#include "RouteHandler.h"

#include <QVariantList>

// Reads one route report of the Trimble map page: its points ("_stopPoints"),
// leg miles ("_routePolylineDistances", else the mileage lines' "LMiles"),
// leg polylines and per-leg metrics with the tolls and miles per state.
class TrimbleRouteHandler : public RouteHandler
{
public:
    ~TrimbleRouteHandler() override;
    void handleRoutes(const QJsonObject &route) override;

    // One map per leg: "milesPerState", "tollDistance", "tollCost".
    QVariantList legMetrics;
};
