/*
 * Registers two layers of charge classes with QML. The forms of drivers, trucks and trailers get
 * names that pages can use, while the shared bases are registered anonymously, so that the
 * properties a form inherits are known to the QML tools although no page can write the base's
 * name.
 */
#pragma once

#include "models/charges/DriverChargeModel.h"
#include "models/charges/DriverPtoModel.h"
#include "models/charges/DriverRecurringChargeModel.h"
#include "models/charges/TrailerChargeModel.h"
#include "models/charges/TrailerRecurringChargeModel.h"
#include "models/charges/TruckChargeModel.h"
#include "models/charges/TruckRecurringChargeModel.h"

#include <QQmlEngine>

// The charge forms of drivers, trucks and trailers and the paid time off of
// drivers, made by the edit factory for their popups.

struct DriverPtoModelForeign
{
    Q_GADGET
    QML_FOREIGN(DriverPtoModel)
    QML_NAMED_ELEMENT(DriverPtoModel)
};

struct DriverChargeModelForeign
{
    Q_GADGET
    QML_FOREIGN(DriverChargeModel)
    QML_NAMED_ELEMENT(DriverChargeModel)
};

struct DriverRecurringChargeModelForeign
{
    Q_GADGET
    QML_FOREIGN(DriverRecurringChargeModel)
    QML_NAMED_ELEMENT(DriverRecurringChargeModel)
};

struct TruckChargeModelForeign
{
    Q_GADGET
    QML_FOREIGN(TruckChargeModel)
    QML_NAMED_ELEMENT(TruckChargeModel)
};

struct TrailerChargeModelForeign
{
    Q_GADGET
    QML_FOREIGN(TrailerChargeModel)
    QML_NAMED_ELEMENT(TrailerChargeModel)
};

struct TruckRecurringChargeModelForeign
{
    Q_GADGET
    QML_FOREIGN(TruckRecurringChargeModel)
    QML_NAMED_ELEMENT(TruckRecurringChargeModel)
};

struct TrailerRecurringChargeModelForeign
{
    Q_GADGET
    QML_FOREIGN(TrailerRecurringChargeModel)
    QML_NAMED_ELEMENT(TrailerRecurringChargeModel)
};

// The shared bases of the truck and trailer twins.

struct ChargeEditModelForeign
{
    Q_GADGET
    QML_FOREIGN(ChargeEditModel)
    QML_ANONYMOUS
};

// Not included by name above: this class, like ChargeEditModel and AssetRecurringChargeModel,
// reaches this header through the charge model headers, so dropping one of those includes can
// break the registration of a base as well.
struct AssetChargeModelForeign
{
    Q_GADGET
    QML_FOREIGN(AssetChargeModel)
    QML_ANONYMOUS
};

struct AssetRecurringChargeModelForeign
{
    Q_GADGET
    QML_FOREIGN(AssetRecurringChargeModel)
    QML_ANONYMOUS
};
