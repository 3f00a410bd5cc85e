#pragma once

#include "models/charges/DriverChargeModel.h"
#include "models/charges/DriverRecurringChargeModel.h"
#include "models/charges/TrailerRecurringChargeModel.h"
#include "models/charges/TruckRecurringChargeModel.h"

#include <QQmlEngine>

// DriverRecurringCharge: the subtypes and driver selections of recurring charges
// (DriverRecurringCharge.Escrow, ...).
struct DriverRecurringChargeModelEnumsForeign
{
    Q_GADGET
    QML_FOREIGN(DriverRecurringChargeModel)
    QML_NAMED_ELEMENT(DriverRecurringCharge)
    QML_UNCREATABLE("Error: only enums")
};

// DriverChargePage: the screens a driver charge opens from (DriverChargePage.Settlement, ...).
struct DriverChargeModelEnumsForeign
{
    Q_GADGET
    QML_FOREIGN(DriverChargeModel)
    QML_NAMED_ELEMENT(DriverChargePage)
    QML_UNCREATABLE("Error: only enums")
};

// TruckRecurringCharge: how often a truck's recurring charge repeats (TruckRecurringCharge.Quarterly, ...).
struct TruckRecurringChargeModelEnumsForeign
{
    Q_GADGET
    QML_FOREIGN(TruckRecurringChargeModel)
    QML_NAMED_ELEMENT(TruckRecurringCharge)
    QML_UNCREATABLE("Error: only enums")
};

// TrailerRecurringCharge: how often a trailer's recurring charge repeats (TrailerRecurringCharge.Quarterly,
// ...).
struct TrailerRecurringChargeModelEnumsForeign
{
    Q_GADGET
    QML_FOREIGN(TrailerRecurringChargeModel)
    QML_NAMED_ELEMENT(TrailerRecurringCharge)
    QML_UNCREATABLE("Error: only enums")
};
