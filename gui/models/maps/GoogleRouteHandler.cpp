/*
 * Flattens the legs of a Google route into the lists and totals of RouteHandler. Both readers only
 * extract fields from their own JSON format; addLeg() does all the accumulating, so legs must
 * arrive in travel order. Missing numbers read as 0 and missing polylines as empty text.
 */
#include "GoogleRouteHandler.h"

#include <QJsonArray>

namespace {

QGeoCoordinate latLng(const QJsonObject &object, const char *lat, const char *lng)
{
    return QGeoCoordinate(
        object.value(QLatin1String(lat)).toDouble(), object.value(QLatin1String(lng)).toDouble());
}

} // namespace

void GoogleRouteHandler::addLeg(double metres, const QGeoCoordinate &start, const QGeoCoordinate &end,
    bool endsAtStop, const QString &polyline)
{
    const double miles = metresToMiles(metres);
    // Only the first leg adds its start; later legs begin where the previous one ended, so n legs
    // give n + 1 coordinates.
    if (coordinates.isEmpty())
        coordinates.append(start);
    QGeoCoordinate last = end;
    // Altitude 0 marks a point that is not a stop; a stop keeps the unset altitude that latLng()
    // leaves.
    if (!endsAtStop)
        last.setAltitude(0);
    coordinates.append(last);
    polylines.append(polyline);
    polylineDistances.append(miles);
    distance += miles;
    sinceLastStop += miles;
    // Legs of 5 miles to a via point and 7 to a stop add one entry of 12 here, but 5 and 7 to
    // polylineDistances.
    if (endsAtStop) {
        pointsDistance.append(sinceLastStop);
        sinceLastStop = 0;
    }
}

void GoogleRouteHandler::handleRoutes(const QJsonObject &route)
{
    for (const QJsonValue &value : route.value(QLatin1String("legs")).toArray()) {
        const QJsonObject leg = value.toObject();
        addLeg(leg.value(QLatin1String("distance")).toObject().value(QLatin1String("value")).toDouble(),
            latLng(leg.value(QLatin1String("start_location")).toObject(), "lat", "lng"),
            latLng(leg.value(QLatin1String("end_location")).toObject(), "lat", "lng"),
            leg.value(QLatin1String("end_waypoint")).toBool(true),
            leg.value(QLatin1String("polyline")).toObject().value(QLatin1String("points")).toString());
    }
}

void GoogleRouteHandler::handleComputeRoute(const QJsonObject &route, const QList<bool> &endWaypointFlags)
{
    const QJsonArray legs = route.value(QLatin1String("legs")).toArray();
    for (qsizetype i = 0; i < legs.size(); ++i) {
        const QJsonObject leg = legs.at(i).toObject();
        const auto point = [&leg](const char *name) {
            return latLng(leg.value(QLatin1String(name)).toObject().value(QLatin1String("latLng")).toObject(),
                "latitude", "longitude");
        };
        // A leg beyond the end of the flags counts as ending at a stop.
        addLeg(leg.value(QLatin1String("distanceMeters")).toDouble(), point("startLocation"),
            point("endLocation"), i < endWaypointFlags.size() ? endWaypointFlags.at(i) : true,
            leg.value(QLatin1String("polyline"))
                .toObject()
                .value(QLatin1String("encodedPolyline"))
                .toString());
    }
}
