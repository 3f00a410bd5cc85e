#include "LogTableModel.h"

#include "models/tables/ColumnsModel.h"
#include "models/tables/SqlTableColumn.h"
#include "tools/converters/EnumFromKey.h"
#include "tools/http/HttpRequest.h"
#include "tools/http/HttpResult.h"
#include "tools/http/HttpResultParser.h"

namespace {

// The row's values: the five columns, then the order's id and kind.
constexpr int OrderIdPosition = 5;
constexpr int OrderTypePosition = 6;

} // namespace

LogTableModel::LogTableModel(QObject *parent)
    : TableModel(parent)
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
    const quint64 serial = ++lastSerial;
    auto *request = new HttpRequest();
    request->setAutoDelete(true);
    connect(
        request, &HttpRequest::finished, this,
        [this, serial](const HttpResult &result) { handleResult(serial, result); }, Qt::QueuedConnection);
    request->get(QStringLiteral("parts/%1/log").arg(m_partId.toString()));
}

void LogTableModel::handleResult(quint64 serial, const HttpResult &result)
{
    // A newer select() is on its way: its answer decides.
    if (serial != lastSerial)
        return;
    if (!result.isSuccess()) {
        Q_EMIT error(result.errorText);
        return;
    }
    static const QStringList fields { QStringLiteral("date"), QStringLiteral("orderName"),
        QStringLiteral("quantity"), QStringLiteral("price"), QStringLiteral("activity"),
        QStringLiteral("orderId"), QStringLiteral("type") };
    beginResetModel();
    dataSet.clear();
    int records = 0;
    if (result.parser) {
        for (QVariantMap record = result.parser->first(); !record.isEmpty(); record = result.parser->next()) {
            QList<QVariant> row;
            row.reserve(fields.size());
            for (const QString &field : fields)
                row.append(record.value(field));
            appendRow(row);
            ++records;
        }
    }
    resetTotalHeader();
    setTotalCount(records);
    endResetModel();
}
