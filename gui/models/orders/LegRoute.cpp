/*
 * Turns the answer of the distance service into a LegRoute and writes its details back into save
 * parameters. request posts the two ids, fromRow reads the reply's first row, and the callback
 * gets either a route or an error text.
 */
#include "LegRoute.h"

#include "tools/http/HttpRequest.h"
#include "tools/http/HttpResultParser.h"

// A missing field becomes 0, an empty string or an invalid QVariant, so an empty row gives a
// default route.
LegRoute LegRoute::fromRow(const QVariantMap &row)
{
    LegRoute route;
    route.distance = row.value(QStringLiteral("distance")).toDouble();
    route.milesPerState = row.value(QStringLiteral("milesPerState"));
    route.pointDistance = row.value(QStringLiteral("pointDistance")).toDouble();
    route.tollDistance = row.value(QStringLiteral("tollDistance")).toDouble();
    route.tollCost = row.value(QStringLiteral("tollCost")).toDouble();
    route.polyline = row.value(QStringLiteral("polyline")).toString();
    route.calculatedBy = row.value(QStringLiteral("calculatedBy")).toString();
    return route;
}

void LegRoute::insertInto(HttpParams &params, bool withMilesPerState) const
{
    // The leg's distance is not added here; the caller sends it under its own name.
    if (polyline.isEmpty())
        return;
    // Both tests are needed, as a QVariant can be valid and still hold null.
    if (withMilesPerState && milesPerState.isValid() && !milesPerState.isNull())
        params.insert(QStringLiteral("milesPerState"), milesPerState);
    params.insert(QStringLiteral("pointDistance"), pointDistance);
    params.insert(QStringLiteral("tollDistance"), tollDistance);
    params.insert(QStringLiteral("tollCost"), tollCost);
    params.insert(QStringLiteral("polyline"), polyline);
    params.insert(QStringLiteral("calculatedBy"), calculatedBy);
}

void LegRoute::request(
    const DB::ForeignKey &origin, const DB::ForeignKey &destination, QObject *context, Callback callback)
{
    auto *request = new HttpRequest;
    request->setAutoDelete(true);
    // With context as receiver, Qt drops the connection when that object is destroyed, so the
    // callback cannot reach a dead one.
    QObject::connect(
        request, &HttpRequest::finished, context,
        [callback](const HttpResult &result) {
            const QVariantMap row = result.parser ? result.parser->first() : QVariantMap();
            if (!result.isSuccess())
                callback({},
                    result.errorText.isEmpty() ? QObject::tr("Unable to calculate the distance.")
                                               : result.errorText);
            else
                callback(fromRow(row), QString()); // an empty row: no route, distance 0
        },
        Qt::QueuedConnection);
    request->post(QStringLiteral("maps/distance"),
        HttpParams { { QStringLiteral("ids"), QVariantList { origin.toString(), destination.toString() } } },
        0);
}
