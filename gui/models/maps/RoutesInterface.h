#pragma once

#include "RouteRecord.h"

#include <QMap>
#include <QObject>
#include <QVariantList>

// What every map model knows of its routes: the routing options, the routes
// by id and their figures. Every walk over the routes runs in ascending id.
class RoutesInterface : public QObject
{
    Q_OBJECT
    Q_PROPERTY(uint hazMatType READ getHazMatType WRITE setHazMatType NOTIFY hazMatTypeChanged)

public:
    explicit RoutesInterface(QObject *parent = nullptr);

    bool highwayOnly = false;
    bool avoidHighways = false;
    bool avoidTolls = false;
    bool showTollInfo = false;
    bool closeBorders = true;
    uint routingType = 0; // 0 Practical, 1 Shortest, 2 Fastest
    QString mapKey;       // handed to the page at run time only, never logged

    uint getHazMatType() const { return hazMatType; }
    void setHazMatType(uint type);

    // A copy of one route; the default record for an unknown id.
    RouteRecord route(uint routeId) const { return routes.value(routeId); }
    QList<uint> routeIds() const { return routes.keys(); }

    Q_INVOKABLE double distance(uint routeId = 0) const;
    Q_INVOKABLE double tollDistance(uint routeId = 0) const;
    Q_INVOKABLE double tollCost(uint routeId = 0) const;
    Q_INVOKABLE QList<double> pointsDistance(uint routeId = 0) const;
    Q_INVOKABLE QList<QGeoLocation> coordinates(uint routeId = 0) const;

public Q_SLOTS:
    virtual void setRouteLocations(const QList<QGeoLocation> &locations, uint routeId) = 0;

Q_SIGNALS:
    void hazMatTypeChanged();

protected:
    QMap<uint, RouteRecord> routes;
    uint hazMatType = 0;
};
