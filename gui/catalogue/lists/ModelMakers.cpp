/*
 * Creates the model behind each kind of list table. The makers share one signature so that an
 * entry can store any of them as its ModelMaker, and they leave unnamed the arguments they do not
 * use. Each call returns a new object, and no maker adds columns.
 */
#include "ModelMakers.h"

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

namespace catalogue {

HttpTableListModel *makeList(const QString &id, QObject *)
{
    // The plain list has no class of its own, so the id is what tells one such table from another.
    // The parent is not passed on, and the caller has to set it.
    return new HttpTableListModel(id);
}

// The id is ignored here: the class alone determines the model, so a second entry using this maker
// would get the same kind of model whatever its id.
HttpTableListModel *makeOrders(const QString &, QObject *)
{
    return new OrdersListModel;
}

HttpTableListModel *makeOrdersPlanning(const QString &, QObject *)
{
    return new OrdersPlanningListModel;
}

HttpTableListModel *makeTrucksPlanning(const QString &, QObject *)
{
    return new TrucksPlanningListModel;
}

HttpTableListModel *makeOrdersAccounting(const QString &, QObject *)
{
    return new OrdersAccountingListModel;
}

HttpTableListModel *makeDriverGroups(const QString &id, QObject *parent)
{
    // Driver and truck groups share one class; the literal tells them apart and is separate from
    // the table id. The parent goes in at construction.
    return new GroupsTableListModel(id, QStringLiteral("driver"), parent);
}

HttpTableListModel *makeTruckGroups(const QString &id, QObject *parent)
{
    return new GroupsTableListModel(id, QStringLiteral("truck"), parent);
}

HttpTableListModel *makeStockParts(const QString &, QObject *)
{
    return new StockPartsListModel;
}

HttpTableListModel *makeSettlements(const QString &, QObject *)
{
    return new SettlementsListModel;
}

HttpTableListModel *makeDriverRecurringCharges(const QString &, QObject *)
{
    return new DriverRecurringChargeListModel;
}

HttpTableListModel *makeTenders(const QString &, QObject *)
{
    return new TendersListModel;
}

HttpTableListModel *makeScheduledJobs(const QString &, QObject *)
{
    return new ScheduledJobsListModel;
}

} // namespace catalogue
