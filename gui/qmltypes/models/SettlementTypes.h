#pragma once

#include "models/settlements/DriverPayMethodModel.h"
#include "models/settlements/NachaFilesModel.h"
#include "models/settlements/SettlementModel.h"
#include "models/settlements/SettlementItemsListModel.h"
#include "models/settlements/SettlementOrdersListModel.h"
#include "models/settlements/SettlementsCarrierModel.h"
#include "models/settlements/SettlementsCarriersListModel.h"
#include "models/settlements/SettlementsDriverModel.h"
#include "models/settlements/SettlementsDriversListModel.h"
#include "models/settlements/SettlementsInterface.h"
#include "models/settlements/SettlementsItemsListModel.h"
#include "models/settlements/SettlementsPageMediator.h"
#include "models/settlements/SettlementsStaffListModel.h"
#include "models/settlements/SettlementsStaffModel.h"

#include <QQmlEngine>

// The pay runs: the driver, carrier and staff payee lists and the mediator
// that switches the settlements screen between them;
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

struct SettlementsCarriersListModelForeign
{
    Q_GADGET
    QML_FOREIGN(SettlementsCarriersListModel)
    QML_NAMED_ELEMENT(SettlementsCarriersListModel)
};

struct SettlementsStaffListModelForeign
{
    Q_GADGET
    QML_FOREIGN(SettlementsStaffListModel)
    QML_NAMED_ELEMENT(SettlementsStaffListModel)
};

struct SettlementsPageMediatorForeign
{
    Q_GADGET
    QML_FOREIGN(SettlementsPageMediator)
    QML_NAMED_ELEMENT(SettlementsPageMediator)
};

struct SettlementsCarrierModelForeign
{
    Q_GADGET
    QML_FOREIGN(SettlementsCarrierModel)
    QML_ANONYMOUS
};

struct SettlementsStaffModelForeign
{
    Q_GADGET
    QML_FOREIGN(SettlementsStaffModel)
    QML_ANONYMOUS
};

struct DriverPayMethodModelForeign
{
    Q_GADGET
    QML_FOREIGN(DriverPayMethodModel)
    QML_NAMED_ELEMENT(DriverPayMethodModel)
    QML_UNCREATABLE("The edit factory makes the driver pay method of a movement.")
};

// SettlementType: the stored settlement behind the settlement page (made by
// the edit factory), and with it the kinds of pay run and of payee
// (SettlementType.DriverSettlement, SettlementType.Owner, ...).
struct SettlementModelEnumsForeign
{
    Q_GADGET
    QML_FOREIGN(SettlementModel)
    QML_NAMED_ELEMENT(SettlementType)
    QML_UNCREATABLE("Error: only enums")
};

// The NACHA files of the settlements history's page, made by its dialog.
struct NachaFilesModelForeign
{
    Q_GADGET
    QML_FOREIGN(NachaFilesModel)
    QML_NAMED_ELEMENT(NachaFilesModel)
};
