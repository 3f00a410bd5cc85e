/*
 * Answers figures by route id from the shared routes map. The getters use QMap::value(), so an
 * unknown id yields zeros or empty lists and adds no route.
 */
#include "RoutesInterface.h"

RoutesInterface::RoutesInterface(QObject *parent)
    : QObject(parent)
{ }

void RoutesInterface::setHazMatType(uint type)
{
    // Writing the same value again emits nothing, which keeps a two-way binding from looping.
    if (hazMatType == type)
        return;
    hazMatType = type;
    Q_EMIT hazMatTypeChanged();
}

double RoutesInterface::distance(uint routeId) const
{
    return routes.value(routeId).distance;
}

double RoutesInterface::tollDistance(uint routeId) const
{
    return routes.value(routeId).tollDistance;
}

double RoutesInterface::tollCost(uint routeId) const
{
    return routes.value(routeId).tollCost;
}

QList<double> RoutesInterface::pointsDistance(uint routeId) const
{
    return routes.value(routeId).pointsDistance;
}

QList<QGeoLocation> RoutesInterface::coordinates(uint routeId) const
{
    return routes.value(routeId).locations;
}

#include "moc_RoutesInterface.cpp"
