#pragma once

#include <QGeoCoordinate>
#include <QGeoLocation>
#include <QList>
#include <QString>
#include <QVariant>
#include <QVariantMap>

// One route of a web map model: a movement, a locked part of one, or any
// sequence of stops a screen wants drawn. A location whose coordinate has no
// altitude is a stop; one with an altitude (0) is a pass-through point the
// user added by dragging the route.
struct RouteRecord
{
    double distance = 0;          // miles
    double tollDistance = 0;      // miles on toll roads
    double tollCost = 0;          // in the company currency
    bool saveEnabled = true;      // may be saved and dragged
    bool locked = false;          // shown from stored data only: never recomputed, saved or dragged
    bool storedPolylines = false; // the stored leg polylines are complete
    int routeOrder = -1;          // drawing and labelling order; negative: the route id
    QVariant startWaypointId;     // the movement waypoint the route starts at
    QList<double> pointsDistance; // miles between consecutive stops
    QList<QGeoLocation> locations;
    QList<double> polylineDistances; // miles of each leg
    QList<QString> polylines;        // encoded polyline of each leg
    QList<QVariant> legs;            // provider data of each leg (tolls, "milesPerState")

    // Clears what a computation produces; the points, polylines, flags,
    // order and start waypoint stay.
    void resetResults()
    {
        distance = 0;
        tollDistance = 0;
        tollCost = 0;
        pointsDistance.clear();
        legs.clear();
    }
};

// A named marker (a truck, a place) of a model that shows markers.
struct MapMarker
{
    QString info;
    QGeoCoordinate coordinate;
};

// Whether a route point is a stop (no altitude) rather than a pass-through point.
inline bool isStop(const QGeoCoordinate &coordinate)
{
    return qIsNaN(coordinate.altitude());
}
