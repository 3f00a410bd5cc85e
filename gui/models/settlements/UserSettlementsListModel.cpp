/*
 * Sets up the paged settlements table and has each row carry its invoicing company as an extra
 * field.
 */
#include "UserSettlementsListModel.h"

#include "SettlementColumns.h"

UserSettlementsListModel::UserSettlementsListModel(QObject *parent)
    : HttpTableListModel(QStringLiteral("settlements"), parent)
{
    setColumns(SettlementColumns::create(this, false), QStringLiteral("user_settlements"), true);
    setDefaultSort(QStringLiteral("id"), Qt::DescendingOrder);
    setLimitCount(25);
}

int UserSettlementsListModel::invoicingCompanyId(int row) const
{
    if (row < 0 || row >= rowCount())
        return 0;
    bool ok = false;
    // Position 0 is the place of invoicingCompanyId in extraFields(); a field put before it there
    // would shift this index.
    const int id = extraData(row, 0).toInt(&ok);
    return ok ? id : 0;
}

QStringList UserSettlementsListModel::extraFields() const
{
    return { QStringLiteral("invoicingCompanyId") };
}

#include "moc_UserSettlementsListModel.cpp"
