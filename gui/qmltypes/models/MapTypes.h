/*
 * Makes the map models known to the QML type system from outside their own classes: each struct is
 * an empty carrier whose macros are read at build time, and QML_FOREIGN points the registration at
 * the real model. The map types get names that QML can use for typed properties and enums but
 * cannot instantiate, while the two list models can be declared in a page.
 */
#pragma once

#include "models/maps/GoogleWebMapModel.h"
#include "models/maps/MapLocationsListModel.h"
#include "models/maps/RoutesInterface.h"
#include "models/maps/TrimbleWebMapModel.h"
#include "models/maps/WebMapModel.h"
#include "models/planning/TruckMapListModel.h"

#include <QQmlEngine>

// The map models: made by WebMapModelFactory for each map view, never in QML.
struct RoutesInterfaceForeign
{
    Q_GADGET
    QML_FOREIGN(RoutesInterface)
    QML_NAMED_ELEMENT(RoutesInterface)
    QML_UNCREATABLE("Map models come from WebMapModelFactory.")
};

struct WebMapModelForeign
{
    Q_GADGET
    QML_FOREIGN(WebMapModel)
    QML_NAMED_ELEMENT(WebMapModel)
    QML_UNCREATABLE("Map models come from WebMapModelFactory.")
};

struct GoogleWebMapModelForeign
{
    Q_GADGET
    QML_FOREIGN(GoogleWebMapModel)
    QML_NAMED_ELEMENT(GoogleWebMapModel)
    QML_UNCREATABLE("Map models come from WebMapModelFactory.")
};

struct TrimbleWebMapModelForeign
{
    Q_GADGET
    QML_FOREIGN(TrimbleWebMapModel)
    QML_NAMED_ELEMENT(TrimbleWebMapModel)
    QML_UNCREATABLE("Map models come from WebMapModelFactory.")
};

// The places of the distance calculator.
struct MapLocationsListModelForeign
{
    // Without QML_UNCREATABLE a page may declare its own instance, so the model must stay
    // default-constructible.
    Q_GADGET
    QML_FOREIGN(MapLocationsListModel)
    QML_NAMED_ELEMENT(MapLocationsListModel)
};

// The trucks of the truck map.
struct TruckMapListModelForeign
{
    Q_GADGET
    QML_FOREIGN(TruckMapListModel)
    QML_NAMED_ELEMENT(TruckMapListModel)
};
