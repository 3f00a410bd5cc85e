#pragma once

#include "models/fleet/DriverInventoryModel.h"
#include "models/fleet/TrailerEngineHourModel.h"
#include "models/fleet/TrailerModel.h"
#include "models/fleet/TransponderModel.h"
#include "models/fleet/TruckInventoryModel.h"
#include "models/fleet/TruckOdometerModel.h"

#include <QQmlEngine>

// The trailer record and the small fleet records edited in popups of the
// driver, truck and trailer pages: inventory items, odometer readings,
// engine hours and toll transponders.
struct TrailerModelForeign
{
    Q_GADGET
    QML_FOREIGN(TrailerModel)
    QML_NAMED_ELEMENT(TrailerModel)
};

struct DriverInventoryModelForeign
{
    Q_GADGET
    QML_FOREIGN(DriverInventoryModel)
    QML_NAMED_ELEMENT(DriverInventoryModel)
};

struct TruckInventoryModelForeign
{
    Q_GADGET
    QML_FOREIGN(TruckInventoryModel)
    QML_NAMED_ELEMENT(TruckInventoryModel)
};

struct TruckOdometerModelForeign
{
    Q_GADGET
    QML_FOREIGN(TruckOdometerModel)
    QML_NAMED_ELEMENT(TruckOdometerModel)
};

struct TrailerEngineHourModelForeign
{
    Q_GADGET
    QML_FOREIGN(TrailerEngineHourModel)
    QML_NAMED_ELEMENT(TrailerEngineHourModel)
};

struct TransponderModelForeign
{
    Q_GADGET
    QML_FOREIGN(TransponderModel)
    QML_NAMED_ELEMENT(TransponderModel)
};

// The shared bases of the twins above.
struct InventoryItemModelForeign
{
    Q_GADGET
    QML_FOREIGN(InventoryItemModel)
    QML_ANONYMOUS
};

struct ReadingModelForeign
{
    Q_GADGET
    QML_FOREIGN(ReadingModel)
    QML_ANONYMOUS
};
