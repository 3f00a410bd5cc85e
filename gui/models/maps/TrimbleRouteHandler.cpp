/*
 * Reads a route report into its own fields and those inherited from RouteHandler. Leg miles come
 * first, because the stop-to-stop distances and the total are summed from them; points, polylines
 * and tolls follow independently. Most results are appended or added to what is already there, so
 * a handler serves one report.
 */
#include "TrimbleRouteHandler.h"

#include <QJsonArray>

TrimbleRouteHandler::~TrimbleRouteHandler() = default;

namespace {

// A missing or non-numeric value, NaN or infinity counts as 0, so one bad leg can't spoil the toll
// sums.
double numberOrZero(const QVariant &value)
{
    bool ok = false;
    const double number = value.toDouble(&ok);
    return ok && qIsFinite(number) ? number : 0;
}

} // namespace

void TrimbleRouteHandler::handleRoutes(const QJsonObject &route)
{
    const QJsonArray stops = route.value(QLatin1String("_stopPoints")).toArray();

    QList<double> legMiles;
    for (const QJsonValue &value : route.value(QLatin1String("_routePolylineDistances")).toArray())
        legMiles.append(value.isDouble() ? value.toDouble() : 0);
    if (legMiles.isEmpty()) {
        // The first mileage line is the route's start and has no miles of its own.
        const QJsonArray lines = route.value(QLatin1String("MileageReportLines")).toArray();
        for (qsizetype i = 1; i < lines.size(); ++i) {
            bool ok = false;
            const double miles
                = lines.at(i).toObject().value(QLatin1String("LMiles")).toString().toDouble(&ok);
            legMiles.append(ok ? miles : 0);
        }
    }
    polylineDistances = legMiles;

    double sum = 0;
    for (qsizetype i = 0; i < legMiles.size(); ++i) {
        sum += legMiles.at(i);
        // Legs of 10, 5 and 20 miles over stop, pass-through point, stop, stop give 15 and 20, so
        // distance becomes 35. Without points, each leg stands as its own distance.
        if (stops.isEmpty() || i + 1 >= stops.size()
            || stops.at(i + 1).toObject().value(QLatin1String("waypoint")).toBool()) {
            pointsDistance.append(sum);
            sum = 0;
        }
    }
    for (double miles : pointsDistance)
        distance += miles;

    for (const QJsonValue &value : stops) {
        const QJsonObject stop = value.toObject();
        QGeoCoordinate point(
            stop.value(QLatin1String("lat")).toDouble(), stop.value(QLatin1String("lon")).toDouble());
        // A two-argument QGeoCoordinate has NaN as its altitude, which isStop() reads as a stop; 0
        // marks the pass-through point.
        if (!stop.value(QLatin1String("waypoint")).toBool())
            point.setAltitude(0);
        coordinates.append(point);
    }

    for (const QJsonValue &value : route.value(QLatin1String("_routePolylines")).toArray())
        polylines.append(value.toString());

    legMetrics = route.value(QLatin1String("_legMetrics")).toArray().toVariantList();
    for (const QVariant &leg : legMetrics) {
        const QVariantMap map = leg.toMap();
        tollCost += numberOrZero(map.value(QStringLiteral("tollCost")));
        tollDistance += numberOrZero(map.value(QStringLiteral("tollDistance")));
    }
}
