#pragma once

class ColumnsModel;
class QObject;

// The column sets of a carrier's and a staff user's preparation tables.
namespace SettlementsPayeeColumns {
ColumnsModel *carrierOrders(QObject *parent);
ColumnsModel *carrierCharges(QObject *parent);
ColumnsModel *carrierTotals(QObject *parent);
ColumnsModel *staffCharges(QObject *parent);
ColumnsModel *staffRecurringCharges(QObject *parent);
ColumnsModel *staffTotals(QObject *parent);
} // namespace SettlementsPayeeColumns
