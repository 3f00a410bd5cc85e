#pragma once

class HttpTableListModel;
class QObject;
class QString;

// The model of each kind of list table, made without columns. Only the
// group tables take the parent at once; the factory parents the others.
namespace catalogue {

HttpTableListModel *makeList(const QString &id, QObject *parent);
HttpTableListModel *makeOrders(const QString &id, QObject *parent);
HttpTableListModel *makeOrdersPlanning(const QString &id, QObject *parent);
HttpTableListModel *makeTrucksPlanning(const QString &id, QObject *parent);
HttpTableListModel *makeOrdersAccounting(const QString &id, QObject *parent);
HttpTableListModel *makeDriverGroups(const QString &id, QObject *parent);
HttpTableListModel *makeTruckGroups(const QString &id, QObject *parent);
HttpTableListModel *makeStockParts(const QString &id, QObject *parent);
HttpTableListModel *makeSettlements(const QString &id, QObject *parent);
HttpTableListModel *makeDriverRecurringCharges(const QString &id, QObject *parent);
HttpTableListModel *makeTenders(const QString &id, QObject *parent);
HttpTableListModel *makeScheduledJobs(const QString &id, QObject *parent);

} // namespace catalogue
