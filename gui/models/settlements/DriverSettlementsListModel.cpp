/*
 * Sets up the table of saved settlements and answers two lookups on its rows. extraFields() names
 * two values kept beside the columns, and vendorId() and invoicingCompanyId() read them back by
 * position through extraNumber(), so the order of that list and the indexes 0 and 1 must change
 * together.
 */
#include "DriverSettlementsListModel.h"

#include "SettlementColumns.h"

DriverSettlementsListModel::DriverSettlementsListModel(QObject *parent)
    : HttpTableListModel(QStringLiteral("settlements"), parent)
{
    setColumns(SettlementColumns::create(this, true), QStringLiteral("driver_settlements"), true);
    setDefaultSort(QStringLiteral("id"), Qt::DescendingOrder);
    setLimitCount(25);
}

int DriverSettlementsListModel::extraNumber(int row, int field) const
{
    if (row < 0 || row >= rowCount())
        return 0;
    bool ok = false;
    const int id = extraData(row, field).toInt(&ok);
    return ok ? id : 0;
}

int DriverSettlementsListModel::vendorId(int row) const
{
    return extraNumber(row, 0);
}

int DriverSettlementsListModel::invoicingCompanyId(int row) const
{
    return extraNumber(row, 1);
}

QStringList DriverSettlementsListModel::extraFields() const
{
    return { QStringLiteral("vendorId"), QStringLiteral("invoicingCompanyId") };
}

#include "moc_DriverSettlementsListModel.cpp"
