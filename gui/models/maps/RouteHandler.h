#pragma once

#include <QGeoCoordinate>
#include <QJsonObject>
#include <QList>
#include <QString>

// Turns one routing answer into the figures of a route record. A short-lived
// value: made on the stack for each answer, filled by one call (the sums are
// not reset), read out.
class RouteHandler
{
public:
    virtual ~RouteHandler();
    virtual void handleRoutes(const QJsonObject &route) = 0;

    static constexpr double milesPerKilometre = 0.62137119224;
    static double metresToMiles(double metres) { return metres / 1000 * milesPerKilometre; }

    double distance = 0;
    double tollDistance = 0;
    double tollCost = 0;
    // Start of the first leg, then the end of every leg; a stop has no
    // altitude, a pass-through point altitude 0.
    QList<QGeoCoordinate> coordinates;
    QList<QString> polylines;
    QList<double> polylineDistances;
    // Miles from stop to stop; legs ending at pass-through points add to the next.
    QList<double> pointsDistance;
};
