#pragma once

#include "models/carriers/CarrierChargeModel.h"
#include "models/carriers/CarrierContactModel.h"
#include "models/carriers/CarrierInsuranceModel.h"
#include "models/carriers/CarrierModel.h"
#include "models/carriers/CarrierSettlementsListModel.h"

#include <QQmlEngine>

// The carrier record and the records of its tabs, made by the edit factory;
// their enumerations read as CarrierModel.Conditional,
// CarrierInsuranceModel.Liability and CarrierChargeModel.Earnings.
struct CarrierModelForeign
{
    Q_GADGET
    QML_FOREIGN(CarrierModel)
    QML_NAMED_ELEMENT(CarrierModel)
};

struct CarrierSettlementsListModelForeign
{
    Q_GADGET
    QML_FOREIGN(CarrierSettlementsListModel)
    QML_NAMED_ELEMENT(CarrierSettlementsListModel)
};

struct CarrierChargeModelForeign
{
    Q_GADGET
    QML_FOREIGN(CarrierChargeModel)
    QML_NAMED_ELEMENT(CarrierChargeModel)
};

struct CarrierContactModelForeign
{
    Q_GADGET
    QML_FOREIGN(CarrierContactModel)
    QML_NAMED_ELEMENT(CarrierContactModel)
};

struct CarrierInsuranceModelForeign
{
    Q_GADGET
    QML_FOREIGN(CarrierInsuranceModel)
    QML_NAMED_ELEMENT(CarrierInsuranceModel)
};
