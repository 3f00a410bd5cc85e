/*
 * Collects a set of filters, asks for the movements that match and turns the answer into one
 * table. A changed filter reaches filtersChanged through setFilter(), and the constructor ties
 * that signal to resetReport(), so the setters need not clear anything themselves. calculate()
 * builds the query, handleResponse() converts the rows by column type, and order() and
 * settlementId() read ids back out of the table by column name.
 */
#include "MovementsHistory.h"

#include "ReportTables.h"

#include "models/orders/OrderStopModel.h"
#include "models/tables/ColumnsModel.h"
#include "models/tables/HtmlReportBuilder.h"
#include "models/tables/SqlTableColumn.h"
#include "models/tables/TableConverter.h"
#include "models/tables/TableModel.h"
#include "tools/converters/DateHelper.h"
#include "tools/db/ForeignKey.h"
#include "tools/db/KeyRules.h"
#include "tools/http/HttpResult.h"
#include "tools/http/HttpResultParser.h"

#include <QHash>
#include <QMetaEnum>

namespace {

using namespace ReportTables;
using MovementsHistoryColumn = ReportColumn;

// handleResponse() fills the cells in this order and reads each from the field named last.
// "OrderID" and "SettlementID" are the names that order() and settlementId() look up, so a rename
// has to be made in both places. The titles are only marked for translation here, under the
// context passed to ReportTables::make().
const MovementsHistoryColumn movementsHistoryColumns[] = {
    { QT_TRANSLATE_NOOP("MovementsHistory", "Order ID"), "OrderID", 90, shown, left, SqlTableColumn::None, 2,
        "orderId" },
    { QT_TRANSLATE_NOOP("MovementsHistory", "Movement ID"), "", 110, shown, left, SqlTableColumn::None, 2,
        "id" },
    { QT_TRANSLATE_NOOP("MovementsHistory", "Load Number"), "", 130, shown, left, SqlTableColumn::None, 2,
        "loadNumber" },
    { QT_TRANSLATE_NOOP("MovementsHistory", "Truck"), "truck", 100, shown, left, SqlTableColumn::None, 2,
        "truckNumber" },
    { QT_TRANSLATE_NOOP("MovementsHistory", "Trailer"), "", 100, shown, left, SqlTableColumn::None, 2,
        "trailerNumber" },
    { QT_TRANSLATE_NOOP("MovementsHistory", "Driver"), "", 130, shown, left, SqlTableColumn::None, 2,
        "driverName" },
    { QT_TRANSLATE_NOOP("MovementsHistory", "Coordinator"), "", 110, shown, left, SqlTableColumn::None, 2,
        "coordinatorName" },
    { QT_TRANSLATE_NOOP("MovementsHistory", "Loaded"), "", 70, shown, centred, SqlTableColumn::None, 2,
        "loaded" },
    { QT_TRANSLATE_NOOP("MovementsHistory", "Distance"), "", 100, shown, right, SqlTableColumn::Double, 3,
        "distance" },
    { QT_TRANSLATE_NOOP("MovementsHistory", "Split/Drop"), "", 100, shown, centred, SqlTableColumn::YesNo, 2,
        "drop" },
    { QT_TRANSLATE_NOOP("MovementsHistory", "Start Date"), "", 110, shown, centred, SqlTableColumn::DateTime,
        2, "startDate" },
    { QT_TRANSLATE_NOOP("MovementsHistory", "Origin"), "", 130, shown, left, SqlTableColumn::None, 2,
        "originAddress" },
    { QT_TRANSLATE_NOOP("MovementsHistory", "End Date"), "", 110, shown, centred, SqlTableColumn::DateTime, 2,
        "endDate" },
    { QT_TRANSLATE_NOOP("MovementsHistory", "Destination"), "", 130, shown, left, SqlTableColumn::None, 2,
        "destinationAddress" },
    { QT_TRANSLATE_NOOP("MovementsHistory", "Type"), "", 100, shown, left, SqlTableColumn::None, 2, "type" },
    { QT_TRANSLATE_NOOP("MovementsHistory", "Settlement ID"), "SettlementID", 120, sortable, left,
        SqlTableColumn::None, 2, "settlementId" },
};

// Takes the enumerator's key as text. The ok flag is needed because keyToValue() returns -1 for an
// unknown key, which alone could not be told from an enumerator of that value. An unknown key
// gives an empty name.
QString stopTypeName(const QString &key)
{
    bool ok = false;
    const int value
        = QMetaEnum::fromType<OrderStopModel::Type>().keyToValue(key.toLatin1().constData(), &ok);
    return ok ? OrderStopModel::getTypeName(OrderStopModel::Type(value)) : QString();
}

// Works on a copy, changing only the time: 20 March 17:45 becomes 20 March 00:00.
QDateTime midnight(const QDateTime &moment)
{
    QDateTime out = moment;
    out.setTime(QTime(0, 0));
    return out;
}

} // namespace

MovementsHistory::MovementsHistory(QObject *parent)
    : ReportsModel(parent)
    , m_table(ReportTables::make(this, "MovementsHistory", movementsHistoryColumns,
          QStringLiteral("movements_history"), QStringLiteral("truck"), Qt::AscendingOrder))
{
    // The chosen ids go out under their own names in calculate() instead.
    sendItemIds = false;
    const QDateTime now = DateHelper::currentServerDateTime();
    // On 20 March the default period runs from 5 March 00:00 to 27 March 00:00.
    m_startDate = midnight(now.addDays(-15));
    m_endDate = midnight(now.addDays(7));

    connect(this, &MovementsHistory::filtersChanged, this, &MovementsHistory::resetReport);
}

// An equal value returns without a signal, so writing the same filter back keeps the result on
// screen. The definition can stay in this file because only the setters below use it, with
// QDateTime, QString and bool.
template<class T> void MovementsHistory::setFilter(T &member, const T &value)
{
    if (member == value)
        return;
    member = value;
    Q_EMIT filtersChanged();
}

void MovementsHistory::setStartDate(const QDateTime &value) { setFilter(m_startDate, value); }
void MovementsHistory::setEndDate(const QDateTime &value) { setFilter(m_endDate, value); }
void MovementsHistory::setTruckId(const QString &value) { setFilter(m_truckId, value); }
void MovementsHistory::setTrailerId(const QString &value) { setFilter(m_trailerId, value); }
void MovementsHistory::setDriverId(const QString &value) { setFilter(m_driverId, value); }
void MovementsHistory::setLocationId(const QString &value) { setFilter(m_locationId, value); }
void MovementsHistory::setOrderId(const QString &value) { setFilter(m_orderId, value); }
void MovementsHistory::setCoordinatorId(const QString &value) { setFilter(m_coordinatorId, value); }
void MovementsHistory::setDrop(bool value) { setFilter(m_drop, value); }
void MovementsHistory::setShowPreassigned(bool value) { setFilter(m_showPreassigned, value); }
void MovementsHistory::setPowerOnly(bool value) { setFilter(m_powerOnly, value); }

void MovementsHistory::clearReport()
{
    m_table->clear();
}

void MovementsHistory::calculate()
{
    // A chosen order is enough by itself; otherwise both dates must be valid. The return comes
    // before the clear, so a refused call leaves the table as it was.
    if (!DB::isKey(m_orderId) && !(m_startDate.isValid() && m_endDate.isValid()))
        return;
    m_table->clear();
    QList<std::pair<QString, QString>> query;
    // Tested again because with an order chosen either date may still be invalid, and is then left
    // out.
    if (m_startDate.isValid())
        query.append({ QStringLiteral("dateFrom"), m_startDate.toString(Qt::ISODate) });
    if (m_endDate.isValid())
        query.append({ QStringLiteral("dateTo"), m_endDate.toString(Qt::ISODate) });
    auto flag = [](bool on) { return on ? QStringLiteral("true") : QStringLiteral("false"); };
    // The three flags are sent even when they are false, unlike the ids below.
    query.append({ QStringLiteral("drop"), flag(m_drop) });
    query.append({ QStringLiteral("showPreassigned"), flag(m_showPreassigned) });
    query.append({ QStringLiteral("powerOnly"), flag(m_powerOnly) });
    const std::pair<const char *, const QString *> ids[] = { { "truckId", &m_truckId },
        { "driverId", &m_driverId }, { "trailerId", &m_trailerId }, { "locationId", &m_locationId },
        { "orderId", &m_orderId }, { "coordinatorId", &m_coordinatorId } };
    // An id that DB::isKey() refuses is left out of the query.
    for (const auto &[name, id] : ids)
        if (DB::isKey(*id))
            query.append({ QString::fromLatin1(name), *id });
    fetch(QStringLiteral("movements-history"), query);
}

void MovementsHistory::handleResponse(const HttpResult &result)
{
    // A failed request sets no data; calculate() has already emptied the table before sending it.
    if (!result.isSuccess()) {
        Q_EMIT error(result.errorText);
        setProgress(-1);
        return;
    }
    // The answer's field names once, and each stop type's name once.
    static const QList<QString> fields = [] {
        // Built once, on the first successful answer, and indexed by i in the loop below, so it
        // needs one entry per column in the same order.
        QList<QString> names;
        for (const MovementsHistoryColumn &c : movementsHistoryColumns)
            names.append(QString::fromLatin1(c.field));
        return names;
    }();
    // Lives for one answer: 500 rows with three different types call stopTypeName() three times.
    QHash<QString, QString> typeNames;
    QList<QList<QVariant>> rows;
    if (result.parser) {
        rows.reserve(result.parser->rows.size());
        // first() and next() report the end of the rows with an empty map.
        for (QVariantMap row = result.parser->first(); !row.isEmpty(); row = result.parser->next()) {
            QList<QVariant> values;
            values.reserve(int(std::size(movementsHistoryColumns)));
            for (int i = 0; i < int(std::size(movementsHistoryColumns)); ++i) {
                const MovementsHistoryColumn &c = movementsHistoryColumns[i];
                const QVariant value = row.value(fields.at(i));
                if (c.type == SqlTableColumn::Double)
                    values.append(value.toDouble());
                else if (c.type == SqlTableColumn::YesNo)
                    values.append(value.toBool());
                else if (qstrcmp(c.field, "type") == 0) {
                    // This column is picked by its field name because its type, None, is shared
                    // with plain text columns.
                    const QString key = value.toString();
                    auto known = typeNames.constFind(key);
                    if (known == typeNames.constEnd())
                        known = typeNames.insert(key, stopTypeName(key));
                    values.append(*known);
                } else
                    values.append(value);
            }
            rows.append(std::move(values));
        }
    }
    // No rows, or no parser at all, is reported as an error too, and the summary and export are
    // not enabled.
    if (rows.isEmpty()) {
        Q_EMIT error(tr("We couldn't find any result for the query"));
        setProgress(-1);
        return;
    }
    setSummaryEnabled(true);
    setExportEnabled(true);
    m_table->setDataSet(rows);
}

// The lookup goes by column name, so moving the column does not break it. A cell that holds no
// number gives 0.
uint MovementsHistory::order(int selectedRow) const
{
    return m_table->cellData(selectedRow, QStringLiteral("OrderID")).toUInt();
}

uint MovementsHistory::settlementId(int selectedRow) const
{
    return m_table->cellData(selectedRow, QStringLiteral("SettlementID")).toUInt();
}

void MovementsHistory::reportToPdf(const QUrl &fileUrl, std::function<void(bool)> done, bool)
{
    // done is moved away here, so nothing later in this method may call it.
    initHtmlReportBuilder(std::move(done));
    builder()->title(tr("Movements History"), m_startDate, m_endDate).table(m_table);
    builder()->printToPdf(fileUrl, QPageLayout::Portrait, 0);
}

QByteArray MovementsHistory::reportToXlsx()
{
    return TableConverter::table2xlsx(m_table);
}

#include "moc_MovementsHistory.cpp"
