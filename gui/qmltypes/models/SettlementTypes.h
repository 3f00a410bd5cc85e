#pragma once

#include "models/settlements/SettlementItemsListModel.h"
#include "models/settlements/SettlementOrdersListModel.h"
#include "models/settlements/SettlementsDriverModel.h"
#include "models/settlements/SettlementsDriversListModel.h"
#include "models/settlements/SettlementsInterface.h"
#include "models/settlements/SettlementsItemsListModel.h"

#include <QQmlEngine>

// The pay runs: the driver payee list, made by the settlements screen;
// the preparation of one payee and its tables come from the list. SettlementItems holds the skip marks
// (SettlementItems.Paid, ...).
struct SettlementsDriversListModelForeign
{
    Q_GADGET
    QML_FOREIGN(SettlementsDriversListModel)
    QML_NAMED_ELEMENT(SettlementsDriversListModel)
};

struct SettlementItemsForeign
{
    Q_GADGET
    QML_FOREIGN(SettlementItemsListModel)
    QML_NAMED_ELEMENT(SettlementItems)
    QML_UNCREATABLE("made by a payee's preparation")
};

struct SettlementOrdersListModelForeign
{
    Q_GADGET
    QML_FOREIGN(SettlementOrdersListModel)
    QML_ANONYMOUS
};

struct SettlementsItemsListModelForeign
{
    Q_GADGET
    QML_FOREIGN(SettlementsItemsListModel)
    QML_ANONYMOUS
};

struct SettlementsInterfaceForeign
{
    Q_GADGET
    QML_FOREIGN(SettlementsInterface)
    QML_ANONYMOUS
};

struct SettlementsDriverModelForeign
{
    Q_GADGET
    QML_FOREIGN(SettlementsDriverModel)
    QML_ANONYMOUS
};
