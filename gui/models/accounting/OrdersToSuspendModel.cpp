/*
 * Keeps a checkable list of order numbers in which a row's text is also its id. addItem screens
 * each text before it becomes a row, so the two number lists simply parse the ids back, and a
 * change of the check role is passed on as checkedListChanged.
 */
#include "OrdersToSuspendModel.h"

#include "OrderIdText.h"

OrdersToSuspendModel::OrdersToSuspendModel(QObject *parent)
    : ListMenuItemsModel(parent)
{
    connect(this, &QAbstractItemModel::dataChanged, this,
        [this](const QModelIndex &, const QModelIndex &, const QList<int> &roles) {
            if (roles.contains(CheckedRole))
                Q_EMIT checkedListChanged();
        });
}

void OrdersToSuspendModel::addItem(const QString &text)
{
    if (!orderIdFromText(text))
        return;
    // Duplicates are matched on the exact text, not on the parsed number.
    for (const Item &item : std::as_const(items))
        if (item.id == text)
            return;
    beginInsertRows(QModelIndex(), rowCount(), rowCount());
    Item item;
    item.id = text;
    item.text = text;
    items.append(item);
    endInsertRows();
}

void OrdersToSuspendModel::checkAll()
{
    // all_of is true for an empty list, so with no rows this takes the uncheckAll branch.
    const bool allChecked
        = std::all_of(items.cbegin(), items.cend(), [](const Item &item) { return item.checked; });
    if (allChecked)
        uncheckAll();
    else
        ListMenuItemsModel::checkAll();
}

QList<uint> OrdersToSuspendModel::allOrders() const
{
    QList<uint> orders;
    for (const Item &item : items)
        orders.append(orderIdFromText(item.id));
    return orders;
}

QList<uint> OrdersToSuspendModel::checkedOrders() const
{
    QList<uint> orders;
    for (const Item &item : items)
        if (item.checked)
            orders.append(orderIdFromText(item.id));
    return orders;
}

#include "moc_OrdersToSuspendModel.cpp"
