/*
 * Makes the catalogue's own list classes known to QML by name and refuses to let QML create them.
 * Control runs one way: C++ builds a table and passes it to a page, which reads its properties and
 * calls its invokable methods through this type information. The gadgets are never the models
 * themselves; they only carry the macros that QML_FOREIGN redirects, so a property added to a
 * model needs no change here.
 */
#pragma once

#include "models/accounting/OrdersAccountingListModel.h"
#include "models/charges/DriverRecurringChargeListModel.h"
#include "models/lists/GroupsTableListModel.h"
#include "models/orders/OrdersListModel.h"
#include "models/planning/OrdersPlanningListModel.h"
#include "models/planning/TrucksPlanningListModel.h"
#include "models/scheduling/ScheduledJobsListModel.h"
#include "models/settlements/SettlementsListModel.h"
#include "models/shop/StockPartsListModel.h"
#include "models/tenders/TendersListModel.h"

#include <QQmlEngine>

// The list tables of the catalogue that have a model class of their own;
// pages receive them from TablesFactory, never make them.

struct OrdersListModelForeign
{
    Q_GADGET
    QML_FOREIGN(OrdersListModel)
    QML_NAMED_ELEMENT(OrdersListModel)
    QML_UNCREATABLE("List tables are made by TablesFactory.")
};

struct OrdersPlanningListModelForeign
{
    Q_GADGET
    QML_FOREIGN(OrdersPlanningListModel)
    QML_NAMED_ELEMENT(OrdersPlanningListModel)
    QML_UNCREATABLE("List tables are made by TablesFactory.")
};

struct TrucksPlanningListModelForeign
{
    Q_GADGET
    QML_FOREIGN(TrucksPlanningListModel)
    QML_NAMED_ELEMENT(TrucksPlanningListModel)
    QML_UNCREATABLE("List tables are made by TablesFactory.")
};

// OrdersListModel, OrdersPlanningListModel and this class are separate types to QML; a property
// typed with one name accepts another's object only if the C++ classes derive from each other.
struct OrdersAccountingListModelForeign
{
    Q_GADGET
    QML_FOREIGN(OrdersAccountingListModel)
    QML_NAMED_ELEMENT(OrdersAccountingListModel)
    QML_UNCREATABLE("List tables are made by TablesFactory.")
};

struct GroupsTableListModelForeign
{
    Q_GADGET
    QML_FOREIGN(GroupsTableListModel)
    QML_NAMED_ELEMENT(GroupsTableListModel)
    QML_UNCREATABLE("List tables are made by TablesFactory.")
};

struct DriverRecurringChargeListModelForeign
{
    Q_GADGET
    QML_FOREIGN(DriverRecurringChargeListModel)
    QML_NAMED_ELEMENT(DriverRecurringChargeListModel)
    QML_UNCREATABLE("List tables are made by TablesFactory.")
};

// The uncreatable mark stops only creation from QML. C++ can still construct the model, and
// enumerations registered with the class stay readable through the QML name.
struct SettlementsListModelForeign
{
    Q_GADGET
    QML_FOREIGN(SettlementsListModel)
    QML_NAMED_ELEMENT(SettlementsListModel)
    QML_UNCREATABLE("List tables are made by TablesFactory.")
};

struct StockPartsListModelForeign
{
    Q_GADGET
    QML_FOREIGN(StockPartsListModel)
    QML_NAMED_ELEMENT(StockPartsListModel)
    QML_UNCREATABLE("List tables are made by TablesFactory.")
};

struct TendersListModelForeign
{
    Q_GADGET
    QML_FOREIGN(TendersListModel)
    QML_NAMED_ELEMENT(TendersListModel)
    QML_UNCREATABLE("List tables are made by TablesFactory.")
};

struct ScheduledJobsListModelForeign
{
    Q_GADGET
    QML_FOREIGN(ScheduledJobsListModel)
    QML_NAMED_ELEMENT(ScheduledJobsListModel)
    QML_UNCREATABLE("List tables are made by TablesFactory.")
};
