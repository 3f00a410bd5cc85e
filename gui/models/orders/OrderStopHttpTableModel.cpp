#include "OrderStopHttpTableModel.h"

#include "models/tables/ColumnsModel.h"
#include "models/tables/SqlTableColumn.h"
#include "tools/converters/EnumFromKey.h"

OrderStopHttpTableModel::OrderStopHttpTableModel(QObject *parent)
    : HttpTableListModel(QStringLiteral("order_stops"), parent)
{
    auto *columns = new ColumnsModel(this);
    using C = SqlTableColumn;
    const auto shown = C::VisibleByDefault | C::NotSearchable;
    const auto add = [columns](const QString &title, const char *key, int width,
                         QFlags<C::Attribute> attributes, Qt::AlignmentFlag align, C::Type type) {
        columns->addColumn(
            new C(C::AUTO_ID, title, QString::fromLatin1(key), width, attributes, align, type, 2));
    };
    add(tr("ID"), "id", 70, shown | C::Required, Qt::AlignLeft, C::None);
    add(tr("Type"), "type", 110, shown, Qt::AlignLeft, C::OrderStopType);
    add(tr("Status"), "status", 100, shown, Qt::AlignLeft, C::OrderStopStatus);
    add(tr("Location"), "locationName", 200, shown, Qt::AlignLeft, C::None);
    add(tr("Address"), "address", 250, shown, Qt::AlignLeft, C::None);
    add(tr("From"), "scheduledDateFrom", 130, shown, Qt::AlignCenter, C::DateTime);
    add(tr("To"), "scheduledDateTo", 130, shown, Qt::AlignCenter, C::DateTime);
    add(tr("Check In"), "actualDateFrom", 130, shown, Qt::AlignCenter, C::DateTime);
    add(tr("Check Out"), "actualDateTo", 130, shown, Qt::AlignCenter, C::DateTime);
    add(tr("Stop #"), "stopNumber", 100, shown, Qt::AlignLeft, C::None);
    add(tr("Trailer"), "trailer", 100, shown, Qt::AlignLeft, C::None);
    setColumns(columns, QStringLiteral("order_stops"), true);
    setHasAverageHeader(false);
    connect(this, &HttpTableModel::rowsLoaded, this, &OrderStopHttpTableModel::checkIfDistanceUpdateRequired);
}

QStringList OrderStopHttpTableModel::extraFields() const
{
    return { QStringLiteral("type"), QStringLiteral("status"), QStringLiteral("ltlOrderId"),
        QStringLiteral("tenderStopId"), QStringLiteral("scheduledDateFrom"),
        QStringLiteral("scheduledDateTo"), QStringLiteral("actualDateFrom"), QStringLiteral("actualDateTo"),
        QStringLiteral("locationId"), QStringLiteral("priority") };
}

QList<QPair<QString, Qt::SortOrder>> OrderStopHttpTableModel::extraSortFields() const
{
    return { { QStringLiteral("priority"), Qt::AscendingOrder } };
}

int OrderStopHttpTableModel::stopType(int row) const
{
    if (row < 0 || row >= rowCount())
        return 0;
    return int(enumFromKey<OrderStopModel::Type>(extraData(row, TypeField).toString()));
}

int OrderStopHttpTableModel::stopStatus(int row) const
{
    if (row < 0 || row >= rowCount())
        return 0;
    return int(enumFromKey<OrderStopModel::Status>(extraData(row, StatusField).toString()));
}

int OrderStopHttpTableModel::firstPickupRow() const
{
    for (int row = 0; row < rowCount(); ++row) {
        const auto type = OrderStopModel::Type(stopType(row));
        if (type == OrderStopModel::Type::Pickup || type == OrderStopModel::Type::OrderPickup
            || type == OrderStopModel::Type::SplitPickup)
            return row;
    }
    return -1;
}

bool OrderStopHttpTableModel::isFirstPickupCheckedIn() const
{
    const int row = firstPickupRow();
    return row >= 0 && OrderStopModel::Status(stopStatus(row)) == OrderStopModel::Status::CheckedIn;
}

bool OrderStopHttpTableModel::isCheckedInAfterFirstPickup() const
{
    const int first = firstPickupRow();
    if (first < 0)
        return false;
    for (int row = first + 1; row < rowCount(); ++row) {
        if (OrderStopModel::Status(stopStatus(row)) == OrderStopModel::Status::CheckedIn)
            return true;
    }
    return false;
}

void OrderStopHttpTableModel::selectData(int orderStatus)
{
    m_orderStatus = orderStatus;
    select();
}

void OrderStopHttpTableModel::checkIfDistanceUpdateRequired()
{
    QHash<QString, QVariant> current;
    for (int row = 0; row < rowCount(); ++row)
        current.insert(rowId(row, true), extraData(row, LocationId));
    const bool required = locationsTaken && current != previousLocations;
    Q_EMIT updateDistanceRequired(required);
    previousLocations = current;
    locationsTaken = true;
}
