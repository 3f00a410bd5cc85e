/*
 * Lists the stops of an order over HTTP and answers questions about a row from extra fields loaded
 * beside the visible columns. selectData() starts a load, handleResult() notes whether it failed,
 * and rowsLoaded then triggers afterLoad(). That step rewrites the status column to suit the
 * order's status and compares the route with the one from the previous good load. Each comparison
 * ends in updateDistanceRequired, with true or false.
 */
#include "OrderStopHttpTableModel.h"

#include "OrderModel.h"
#include "models/tables/ColumnsModel.h"
#include "models/tables/SqlTableColumn.h"
#include "tools/converters/EnumFromKey.h"
#include "tools/http/HttpResult.h"

#include <QMetaEnum>

OrderStopHttpTableModel::OrderStopHttpTableModel(QObject *parent)
    : HttpTableListModel(QStringLiteral("order_stops"), parent)
{
    auto *columns = new ColumnsModel(this);
    using C = SqlTableColumn;
    const QFlags<C::Attribute> shown = C::VisibleByDefault | C::NotSearchable;
    const QFlags<C::Attribute> hidden = C::Hidden | C::NotSearchable;
    // Unlike the two sets above, this one lacks NotSearchable and does not make a column visible
    // by default.
    const QFlags<C::Attribute> optional = C::Sortable;
    const QFlags<Qt::AlignmentFlag> left = Qt::AlignLeft;
    const QFlags<Qt::AlignmentFlag> right = Qt::AlignRight;
    const QFlags<Qt::AlignmentFlag> centre = Qt::AlignHCenter | Qt::AlignVCenter;
    // The lambda holds the counter by reference, so columns are numbered in the order of the
    // calls: ID gets 0, Type 1, and so on. A call inserted in the middle shifts the numbers of
    // those after it.
    int index = 0;
    const auto add = [columns, &index](const QString &title, const char *key, int width,
                         QFlags<C::Attribute> attributes, QFlags<Qt::AlignmentFlag> align, C::Type type) {
        columns->addColumn(
            new C(index++, title, QString::fromLatin1(key), width, attributes, align, type, 2));
    };
    add(tr("ID"), "id", 50, shown | C::Required, left, C::None);
    add(tr("Type"), "type", 130, shown, centre, C::OrderStopType);
    add(tr("Scheduled Date From"), "scheduledDateFrom", 150, shown, centre, C::DateTime);
    add(tr("Scheduled Date To"), "scheduledDateTo", 150, shown, centre, C::DateTime);
    add(tr("Actual Date From"), "actualDateFrom", 130, shown, centre, C::DateTime);
    add(tr("Actual Date To"), "actualDateTo", 120, shown, centre, C::DateTime);
    add(tr("LTL Order ID"), "ltlOrderId", 110, shown, left, C::None);
    add(tr("Status"), "status", 110, shown, centre, C::OrderStopStatus);
    add(tr("Late Reason"), "lateReason", 200, hidden, centre, C::OrderStopLateReason);
    add(tr("Late Reason Details"), "additionalDetails", 150, hidden, left, C::None);
    add(tr("Container/Trailer"), "trailer", 150, shown, left, C::None);
    add(tr("Stop Number"), "stopNumber", 150, shown, left, C::None);
    add(tr("Location"), "locationName", 150, shown, left, C::None);
    add(tr("Address"), "address", 250, shown, left, C::None);
    add(tr("Gross Pay"), "dropPayUnit", 110, shown, right, C::Money);
    add(tr("Comments"), "comments", 300, optional, left, C::None);
    add(tr("Tender Stop ID"), "tenderStopId", 110, optional, left, C::None);
    setColumns(columns, QStringLiteral("order_stops"), true);
    setHasAverageHeader(false);
    // Before any owner's handler: owners read the rewritten rows.
    connect(this, &HttpTableModel::rowsLoaded, this, &OrderStopHttpTableModel::afterLoad);
    // Another order's stops are no change of this one's route.
    connect(this, &HttpTableModel::pathChanged, this, [this] {
        // Without a reference the next load only sets a new baseline and reports false, whatever
        // stops it brings.
        referenceStops.clear();
        referenceTaken = false;
    });
}

QStringList OrderStopHttpTableModel::extraFields() const
{
    // The position in this list is the number by which extraData() is asked, so it must match the
    // Extra enumeration: "type" is 0 and TypeField, "priority" is 9 and Priority. A name added
    // here alone, in the middle, would make the later fields read their neighbour's value.
    return { QStringLiteral("type"), QStringLiteral("status"), QStringLiteral("ltlOrderId"),
        QStringLiteral("tenderStopId"), QStringLiteral("scheduledDateFrom"),
        QStringLiteral("scheduledDateTo"), QStringLiteral("actualDateFrom"), QStringLiteral("actualDateTo"),
        QStringLiteral("locationId"), QStringLiteral("priority") };
}

QList<QPair<QString, Qt::SortOrder>> OrderStopHttpTableModel::extraSortFields() const
{
    // firstPickupRow() takes the first match from the top and the route check compares row by row,
    // so both rely on this sorting.
    return { { QStringLiteral("priority"), Qt::AscendingOrder } };
}

void OrderStopHttpTableModel::handleResult(const HttpResult &result)
{
    // Set before the base class handles the result, because the check that follows rowsLoaded
    // reads it.
    lastLoadFailed = !result.isSuccess();
    HttpTableListModel::handleResult(result);
}

int OrderStopHttpTableModel::stopType(int row) const
{
    // 0 is also the number of Type::None.
    if (row < 0 || row >= rowCount())
        return 0;
    return int(enumFromKey<OrderStopModel::Type>(extraData(row, TypeField).toString()));
}

int OrderStopHttpTableModel::stopStatus(int row) const
{
    // 0 is also the number of Status::InProgress, so a caller that must tell the two apart has to
    // check the row itself.
    if (row < 0 || row >= rowCount())
        return 0;
    return int(enumFromKey<OrderStopModel::Status>(extraData(row, StatusField).toString()));
}

uint OrderStopHttpTableModel::extraNumber(int row, int field) const
{
    if (row < 0 || row >= rowCount())
        return 0;
    bool ok = false;
    // The text "17" gives 17; an empty text, "abc" or "-3" fails to convert and gives 0.
    const uint value = extraData(row, field).toString().toUInt(&ok);
    return ok ? value : 0;
}

uint OrderStopHttpTableModel::stopLtlOrderId(int row) const
{
    return extraNumber(row, LtlOrderId);
}

uint OrderStopHttpTableModel::tenderStopId(int row) const
{
    return extraNumber(row, TenderStopId);
}

bool OrderStopHttpTableModel::isStopCloneable(int selectedRow) const
{
    if (selectedRow < 0 || selectedRow >= rowCount())
        return false;
    // An unknown type key arrives as -1, equals none of the listed types and so is not cloneable.
    return OrderStopModel::isCloneableType(OrderStopModel::Type(stopType(selectedRow)));
}

int OrderStopHttpTableModel::firstPickupRow() const
{
    for (int row = 0; row < rowCount(); ++row) {
        const auto type = OrderStopModel::Type(stopType(row));
        // SplitPickup is not among the matches. The rows Stop, SplitPickup, Pickup give 2, while
        // Stop, Delivery give 0 through the fallback below.
        if (type == OrderStopModel::Type::Pickup || type == OrderStopModel::Type::LTLPickup
            || type == OrderStopModel::Type::OrderPickup)
            return row;
    }
    return rowCount() > 0 ? 0 : -1;
}

bool OrderStopHttpTableModel::isStopCheckedIn(int row) const
{
    if (row < 0 || row >= rowCount())
        return false;
    // The actual start date decides, not the status field, so the rewritten status column has no
    // influence here.
    return !extraData(row, ActualDateFrom).toString().isEmpty();
}

bool OrderStopHttpTableModel::isFirstPickupCheckedIn() const
{
    // With no rows the index is -1, which isStopCheckedIn() answers with false.
    return isStopCheckedIn(firstPickupRow());
}

bool OrderStopHttpTableModel::isCheckedInAfterFirstPickup() const
{
    const int first = firstPickupRow();
    for (int row = 0; row < rowCount(); ++row) {
        if (row != first && isStopCheckedIn(row))
            return true;
    }
    return false;
}

void OrderStopHttpTableModel::selectData(int orderStatus)
{
    // Kept before the load starts, because showStatusForOrder() reads it once the rows arrive.
    m_orderStatus = orderStatus;
    select();
}

void OrderStopHttpTableModel::afterLoad()
{
    // The rewrite does not count as a route change, since the comparison leaves the status out.
    showStatusForOrder();
    checkIfDistanceUpdateRequired();
}

void OrderStopHttpTableModel::showStatusForOrder()
{
    const int column = columnIndex(QStringLiteral("status"));
    if (column < 0)
        return;
    const bool waiting = m_orderStatus == OrderModel::Unassigned || m_orderStatus == OrderModel::Assigned;
    const auto shownStatus = waiting ? OrderStopModel::Status::Available : OrderStopModel::Status::InProgress;
    // The cell holds the name of the enumeration key, not its number or a translated text, just as
    // a loaded status does.
    const QString shownKey
        = QString::fromLatin1(QMetaEnum::fromType<OrderStopModel::Status>().valueToKey(int(shownStatus)));
    for (int row = 0; row < rowCount(); ++row) {
        const QModelIndex cell = index(row, column);
        const QVariant stored = rowItems(row).value(columnWithOffset(column));
        const auto status = enumFromKey<OrderStopModel::Status>(stored.toString());
        // These two statuses tell of the stop itself and stay. Any other value is overwritten, an
        // unknown key included: for an Assigned order, CheckedIn, InProgress, Available become
        // CheckedIn, Available, Available.
        if (status == OrderStopModel::Status::Dispatched || status == OrderStopModel::Status::CheckedIn)
            continue;
        setData(cell, shownKey, Qt::EditRole);
    }
}

void OrderStopHttpTableModel::checkIfDistanceUpdateRequired()
{
    // A failed load brought nothing to compare.
    if (lastLoadFailed) {
        // The flag speaks for one load only. The reference is left alone, so the next good load is
        // compared with the last good one.
        lastLoadFailed = false;
        Q_EMIT updateDistanceRequired(false);
        return;
    }
    QList<QVariant> current;
    current.reserve(rowCount() * 4);
    // Each row adds four values, so two stops make a list of eight. Row order is part of the
    // comparison: two stops that swap places count as a change.
    for (int row = 0; row < rowCount(); ++row) {
        current.append(rowId(row, true));
        current.append(extraData(row, LocationId));
        current.append(extraData(row, Priority));
        current.append(extraData(row, TypeField));
    }
    // The first load has nothing to compare with and gives false. The reference is then replaced,
    // so a change is reported once and a further load of the same stops gives false again.
    const bool required = referenceTaken && current != referenceStops;
    referenceStops = current;
    referenceTaken = true;
    Q_EMIT updateDistanceRequired(required);
}

#include "moc_OrderStopHttpTableModel.cpp"
