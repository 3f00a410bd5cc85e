/*
 * Sets up the columns, the sort and the page size of the extra-pay table in the constructor and
 * passes them to HttpTableListModel under driver_charges. The driver's id has no column of its
 * own: it travels with each row as an extra field, and driverId() reads it back from there.
 */
#include "OrderExtraPayHttpTableModel.h"

#include "models/tables/ColumnsModel.h"
#include "models/tables/SqlTableColumn.h"

OrderExtraPayHttpTableModel::OrderExtraPayHttpTableModel(QObject *parent)
    : HttpTableListModel(QStringLiteral("driver_charges"), parent)
{
    auto *columns = new ColumnsModel(this);
    using C = SqlTableColumn;
    const auto shown = C::Sortable | C::VisibleByDefault;
    // Fixes the arguments the columns share, so a call below names just what differs; only the id
    // adds Required.
    const auto add = [columns](const QString &title, const char *key, int width,
                         QFlags<C::Attribute> attributes, Qt::AlignmentFlag align, C::Type type) {
        columns->addColumn(
            new C(C::AUTO_ID, title, QString::fromLatin1(key), width, attributes, align, type, 2));
    };
    add(tr("ID"), "id", 100, shown | C::Required, Qt::AlignLeft, C::None);
    add(tr("Date"), "date", 110, shown, Qt::AlignCenter, C::Date);
    add(tr("Type"), "type", 100, shown, Qt::AlignLeft, C::DriverRecurringChargeType);
    add(tr("Driver"), "driverName", 150, shown, Qt::AlignLeft, C::None);
    add(tr("Invoicing Company"), "invoicingCompany", 150, shown, Qt::AlignLeft, C::None);
    add(tr("Expense Account"), "expenseAccount", 150, shown, Qt::AlignLeft, C::None);
    add(tr("Distribute"), "rate", 110, shown, Qt::AlignRight, C::Money);
    add(tr("Description"), "description", 200, shown, Qt::AlignLeft, C::None);
    add(tr("Created By"), "createdByName", 100, shown, Qt::AlignLeft, C::None);
    setColumns(columns, QStringLiteral("order_extrapay"), true);
    setDefaultSort(QStringLiteral("id"), Qt::DescendingOrder);
    setLimitCount(25);
}

uint OrderExtraPayHttpTableModel::driverId(int row) const
{
    if (row < 0 || row >= rowCount())
        return 0;
    // Index 0 is the place of driverId in extraFields(); a field put before it there would shift
    // it here.
    return extraData(row, 0).toUInt();
}

#include "moc_OrderExtraPayHttpTableModel.cpp"
