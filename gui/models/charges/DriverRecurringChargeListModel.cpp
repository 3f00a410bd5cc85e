/*
 * Lists recurring charges and deletes one by its row, checking both the charge id and the driver
 * id before the address is built.
 */
#include "DriverRecurringChargeListModel.h"

#include "tools/db/ForeignKey.h"
#include "tools/http/HttpPath.h"
#include "tools/http/HttpRequest.h"

DriverRecurringChargeListModel::DriverRecurringChargeListModel(QObject *parent)
    : HttpTableListModel(QStringLiteral("driver_recurring_charges"), parent)
{ }

bool DriverRecurringChargeListModel::removeRow(int row, const QModelIndex &)
{
    QString id;
    if (!idFromColumn(row, &id) || !DB::ForeignKey(id).isValid())
        return false;
    bool ok = false;
    // Index 0 is driverId, the only entry of extraFields; text that is no number, and 0, delete
    // nothing.
    const uint driver = extraData(row, 0).toString().toUInt(&ok);
    if (!ok || driver == 0)
        return false;
    removeResource(id, HttpPath::format(u"drivers/%1/recurring-charges/%2", driver, id));
    return true;
}

#include "moc_DriverRecurringChargeListModel.cpp"
