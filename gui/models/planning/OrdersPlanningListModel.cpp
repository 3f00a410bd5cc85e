/*
 * Extends the orders list with four extra values per row and its own text for one column.
 * extraFields() names the values, and the row getters read them back by position through
 * extraData(), after checking that the row is loaded. formatData() rewrites the files column and
 * leaves the other active columns to the base class.
 */
#include "OrdersPlanningListModel.h"

#include "models/orders/OrderFileTypeNames.h"
#include "models/orders/OrderModel.h"
#include "models/tables/ActiveColumnsModel.h"
#include "models/tables/ColumnsModel.h"
#include "tools/converters/EnumFromKey.h"

namespace {

// Positions in the list that extraFields() returns, so both must keep the same order: Hold is 3
// and reads "hold".
enum OrdersPlanningListModelExtra {
    OrdersPlanningListModelTruckId,
    OrdersPlanningListModelCarrierId,
    OrdersPlanningListModelType,
    Hold
};

constexpr int ordersPlanningListModelFilesColumnId = 70;

} // namespace

OrdersPlanningListModel::OrdersPlanningListModel(QObject *parent)
    : OrdersListModel(parent)
{ }

void OrdersPlanningListModel::setDispatchEnabled(bool enabled)
{
    if (m_dispatchEnabled == enabled)
        return;
    m_dispatchEnabled = enabled;
    Q_EMIT dispatchEnabledChanged();
}

uint OrdersPlanningListModel::truckId(int row) const
{
    return isLoadedRow(row) ? extraData(row, OrdersPlanningListModelTruckId).toUInt() : 0;
}

uint OrdersPlanningListModel::carrierId(int row) const
{
    return isLoadedRow(row) ? extraData(row, OrdersPlanningListModelCarrierId).toUInt() : 0;
}

int OrdersPlanningListModel::orderType(int row) const
{
    if (!isLoadedRow(row))
        return 0;
    const QString key = extraData(row, OrdersPlanningListModelType).toString();
    // A loaded row with an empty type gives -1, unlike the 0 of a row that is not loaded.
    return key.isEmpty() ? -1 : int(enumFromKey<OrderModel::Type>(key));
}

bool OrdersPlanningListModel::onHold(int row) const
{
    return isLoadedRow(row) && extraData(row, Hold).toBool();
}

QStringList OrdersPlanningListModel::extraFields() const
{
    return { QStringLiteral("truckId"), QStringLiteral("carrierId"), QStringLiteral("type"),
        QStringLiteral("hold") };
}

QVariant OrdersPlanningListModel::formatData(int column, const QVariant &value) const
{
    const ActiveColumnsModel *active = activeColumns();
    if (!active || column < 0 || column >= active->rowCount())
        return value;
    // The column number is only a position among the active columns, so the column's id is looked
    // up there before it is compared.
    if (active->index(column, 0).data(ColumnsModel::IdRole).toInt() != ordersPlanningListModelFilesColumnId)
        return OrdersListModel::formatData(column, value);
    return orderFileTypeNames(value.toString());
}

#include "moc_OrdersPlanningListModel.cpp"
