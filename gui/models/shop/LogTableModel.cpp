/*
 * Lists the orders that used one part and lets a row lead back to its order. setPartId only stores
 * the part; a later select() requests the log for whichever part is stored then. Each row holds
 * the values named by rowFields, in that order, and orderId and orderType read two of them by
 * position rather than by name.
 */
#include "LogTableModel.h"

#include "models/tables/ColumnsModel.h"
#include "models/tables/SqlTableColumn.h"
#include "tools/converters/EnumFromKey.h"
#include "tools/http/HttpPath.h"

namespace {

// The row's values: the five columns, then the order's id and kind.
constexpr int OrderIdPosition = 5;
constexpr int OrderTypePosition = 6;

} // namespace

LogTableModel::LogTableModel(QObject *parent)
    : WholeListTableModel(parent)
{
    using C = SqlTableColumn;
    const QFlags<C::Attribute> shown = C::Sortable | C::VisibleByDefault;
    const QFlags<Qt::AlignmentFlag> left = Qt::AlignLeft;
    const QFlags<Qt::AlignmentFlag> centre = Qt::AlignHCenter | Qt::AlignVCenter;
    auto *columns = new ColumnsModel(this);
    columns->addColumn(
        new C(C::AUTO_ID, tr("Date"), QStringLiteral("date"), 130, shown, centre, C::DateTime, 2));
    columns->addColumn(
        new C(C::AUTO_ID, tr("Order"), QStringLiteral("orderName"), 150, shown, left, C::None, 2));
    columns->addColumn(
        new C(C::AUTO_ID, tr("Quantity"), QStringLiteral("quantity"), 100, shown, centre, C::Double, 3));
    columns->addColumn(
        new C(C::AUTO_ID, tr("Price"), QStringLiteral("price"), 100, shown, centre, C::Money, 2));
    columns->addColumn(
        new C(C::AUTO_ID, tr("Activity"), QStringLiteral("activity"), 100, shown, left, C::None, 2));
    setTable(QStringLiteral("part_log"));
    setColumns(columns, QStringLiteral("part_log"), true);
    // Names the date column by its field, the same text that the column and rowFields use.
    setDefaultSort(QStringLiteral("date"), Qt::DescendingOrder);
    setLimitCount(25);
    setHasTotalHeader(false);
    setHasAverageHeader(false);
}

void LogTableModel::setPartId(const QString &id)
{
    m_partId = DB::ForeignKey(id);
}

QString LogTableModel::orderId(int row) const
{
    // The range test comes first because rowItems is meant for a row the table holds.
    if (row < 0 || row >= rowCount())
        return {};
    return rowItems(row).value(OrderIdPosition).toString();
}

LogTableModel::LogOrderType LogTableModel::orderType(int row) const
{
    if (row < 0 || row >= rowCount())
        return None;
    return enumFromKey<LogOrderType>(rowItems(row).value(OrderTypePosition).toString());
}

void LogTableModel::select()
{
    if (!m_partId.isValid())
        return;
    load(HttpPath::of(QStringLiteral("parts"), m_partId.toString()) + QStringLiteral("/log"));
}

QStringList LogTableModel::rowFields() const
{
    // The order here is tied to the two position constants: counting from 0, orderId stands at 5
    // and type at 6. A field put in before them must move both constants, or the order id would be
    // read from the wrong value.
    static const QStringList fields { QStringLiteral("date"), QStringLiteral("orderName"),
        QStringLiteral("quantity"), QStringLiteral("price"), QStringLiteral("activity"),
        QStringLiteral("orderId"), QStringLiteral("type") };
    return fields;
}

#include "moc_LogTableModel.cpp"
