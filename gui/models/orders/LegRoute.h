#pragma once

#include "tools/db/ForeignKey.h"
#include "tools/http/HttpParams.h"

#include <QObject>
#include <QString>
#include <QVariant>
#include <QVariantMap>

#include <functional>

// The road distance of one leg between two stored locations and the route
// details the service computed for it, as "maps/distance" answers them and
// as movement saves send them back.
struct LegRoute
{
    double distance = 0;
    double pointDistance = 0;
    double tollDistance = 0;
    double tollCost = 0;
    QString polyline;
    QString calculatedBy;
    QVariant milesPerState; // as the service gave it; invalid when none

    static LegRoute fromRow(const QVariantMap &row);
    // Without a polyline there is no computed route and nothing is added;
    // "milesPerState" only when asked for and held.
    void insertInto(HttpParams &params, bool withMilesPerState) const;

    // POST "maps/distance" {"ids": [origin, destination]}, no retries. The
    // callback runs once on the GUI thread with the route, or with an error
    // text; never after `context` is gone.
    using Callback = std::function<void(const LegRoute &route, const QString &errorText)>;
    static void request(
        const DB::ForeignKey &origin, const DB::ForeignKey &destination, QObject *context, Callback callback);
};
