/*
 * Reports trailer drops in a period, optionally narrowed to a trailer, a location and some states,
 * with the number of distinct trailers and their average idle days. calculate() clears the old
 * result and sends the filters, and handleResponse() fills the table and both figures. A filter
 * change doesn't clear the result at once: it raises m_pendingResets, and a queued slot does the
 * reset later unless calculate() has set the counter back to zero.
 */
#include "DropTrailerReportModel.h"

#include "ReportTables.h"

#include "models/lists/MultiComboBoxModel.h"
#include "models/tables/HtmlReportBuilder.h"
#include "models/tables/TableConverter.h"
#include "models/tables/TableModel.h"
#include "tools/converters/DateHelper.h"
#include "tools/converters/StatesConverter.h"
#include "tools/db/ForeignKey.h"
#include "tools/http/HttpResult.h"
#include "tools/http/HttpResultParser.h"

#include <QSet>

namespace {

using namespace ReportTables;

// Values go into the table as the service sent them, so the column kinds matter for their display.
// The column named "ID" holds the order id; it isn't the "ID" key of the answer, which
// handleResponse() uses to tell trailers apart.
const ReportColumn dropTrailerReportModelColumns[] = {
    { QT_TRANSLATE_NOOP("DropTrailerReportModel", "Trailer"), "", 100, shown, left, SqlTableColumn::None, 2,
        "trailerUnitNumber" },
    { QT_TRANSLATE_NOOP("DropTrailerReportModel", "Days Idle"), "", 90, shown, centred,
        SqlTableColumn::Integer, 2, "daysIdle" },
    { QT_TRANSLATE_NOOP("DropTrailerReportModel", "Drop Date"), "dropDate", 100, shown, centred,
        SqlTableColumn::DateTime, 2, "dropDate" },
    { QT_TRANSLATE_NOOP("DropTrailerReportModel", "Location"), "", 100, shown, left, SqlTableColumn::None, 2,
        "locationName" },
    { QT_TRANSLATE_NOOP("DropTrailerReportModel", "City"), "", 100, shown, left, SqlTableColumn::None, 2,
        "city" },
    { QT_TRANSLATE_NOOP("DropTrailerReportModel", "State"), "", 60, shown, left, SqlTableColumn::None, 2,
        "state" },
    { QT_TRANSLATE_NOOP("DropTrailerReportModel", "Trailer Type"), "", 100, shown, left,
        SqlTableColumn::TrailerType, 2, "trailerType" },
    { QT_TRANSLATE_NOOP("DropTrailerReportModel", "Truck"), "", 110, shown, left, SqlTableColumn::None, 2,
        "truckUnitNumber" },
    { QT_TRANSLATE_NOOP("DropTrailerReportModel", "Driver"), "", 110, shown, left, SqlTableColumn::None, 2,
        "driverName" },
    { QT_TRANSLATE_NOOP("DropTrailerReportModel", "Coordinator"), "", 110, shown, left, SqlTableColumn::None,
        2, "coordinatorName" },
    { QT_TRANSLATE_NOOP("DropTrailerReportModel", "Order ID"), "ID", 110, shown, left, SqlTableColumn::None,
        2, "orderId" },
    { QT_TRANSLATE_NOOP("DropTrailerReportModel", "User"), "", 110, shown, left, SqlTableColumn::None, 2,
        "userName" },
};

} // namespace

DropTrailerReportModel::DropTrailerReportModel(QObject *parent)
    : ReportsModel(parent)
    , m_table(ReportTables::make(this, "DropTrailerReportModel", dropTrailerReportModelColumns,
          QStringLiteral("report_drop_trailer"), QStringLiteral("dropDate"), Qt::DescendingOrder))
    , m_states(new MultiComboBoxModel(this))
{
    const QDate today = DateHelper::currentServerDate();
    m_dateFrom = today.addDays(-15);
    m_dateTo = today;
    // The report is chosen by filters, not by a list of items.
    sendItemIds = false;
    // A key TX with the value Texas is labelled "TX - Texas". Each state starts unchecked, and
    // with none checked no state filter is sent.
    const QMap<QString, QString> states = StatesConverter::getUsaStatesMap();
    for (auto it = states.constBegin(); it != states.constEnd(); ++it)
        m_states->add(it.key() + QStringLiteral(" - ") + it.value(), it.key(), it.key(), it.key(), false);
    // Connected after the list is filled, so adding the states doesn't raise filtersChanged.
    connect(m_states, &MultiComboBoxModel::displayTextChanged, this, &DropTrailerReportModel::filtersChanged);
    // The result goes on the next pass of the event loop, unless a run
    // started meanwhile: the run's own answer then replaces it.
    connect(this, &DropTrailerReportModel::filtersChanged, this, [this] { ++m_pendingResets; });
    connect(
        this, &DropTrailerReportModel::filtersChanged, this,
        [this] {
            // Three changes in one pass raise the counter to 3 and queue three calls: the first
            // sets it to 0 and resets, the other two return here. The counting slot runs directly
            // at the signal, so it is always ahead of the queued one.
            if (m_pendingResets == 0)
                return;
            m_pendingResets = 0;
            resetReport();
        },
        Qt::QueuedConnection);
}

// Only announces the change; the connections made in the constructor take care of the reset.
void DropTrailerReportModel::setDateFrom(const QDate &date)
{
    if (m_dateFrom == date)
        return;
    m_dateFrom = date;
    Q_EMIT filtersChanged();
}

void DropTrailerReportModel::setDateTo(const QDate &date)
{
    if (m_dateTo == date)
        return;
    m_dateTo = date;
    Q_EMIT filtersChanged();
}

// Any text is accepted, and calculate() leaves out an id that isn't a valid key.
void DropTrailerReportModel::setTrailerId(const QString &id)
{
    if (m_trailerId == id)
        return;
    m_trailerId = id;
    Q_EMIT filtersChanged();
}

void DropTrailerReportModel::setLocationId(const QString &id)
{
    if (m_locationId == id)
        return;
    m_locationId = id;
    Q_EMIT filtersChanged();
}

void DropTrailerReportModel::clearTotals()
{
    m_trailerCount = 0;
    m_averageDaysIdle = 0;
    Q_EMIT totalValueChanged();
}

void DropTrailerReportModel::clearReport()
{
    m_table->clear();
    clearTotals();
}

// Starts a new run with the current filters, dropping the previous rows and totals before the
// request goes out.
void DropTrailerReportModel::calculate()
{
    // Cancels a reset still queued from a filter changed just before, which would otherwise run
    // after the request has started.
    m_pendingResets = 0;
    m_table->clear();
    clearTotals();
    QList<std::pair<QString, QString>> query { { QStringLiteral("dateFrom"), m_dateFrom.toString(Qt::ISODate) },
        { QStringLiteral("dateTo"), m_dateTo.toString(Qt::ISODate) } };
    if (DB::ForeignKey(m_trailerId).isValid())
        query.append({ QStringLiteral("trailerId"), m_trailerId });
    if (DB::ForeignKey(m_locationId).isValid())
        query.append({ QStringLiteral("locationId"), m_locationId });
    // Repeats the parameter for each checked state, such as states=TX and states=OH.
    for (const QVariant &state : m_states->checkedValues())
        query.append({ QStringLiteral("states"), state.toString() });
    fetch(QStringLiteral("trailer/drop"), query);
}

// On failure only the error is passed on; the table and totals stay as calculate() left them,
// empty.
void DropTrailerReportModel::handleResponse(const HttpResult &result)
{
    if (!result.isSuccess()) {
        Q_EMIT error(result.errorText);
        return;
    }
    QList<QList<QVariant>> rows;
    // A set, so a trailer counts once however often it was dropped. Drops of 4 and 6 days for one
    // trailer and 5 for another give 2 trailers, 15 idle days and an average of 7.5.
    QSet<uint> trailers;
    qint64 idle = 0;
    // Without a parser the answer counts as having no rows: the table is emptied, both figures
    // become 0, and summary and export are disabled.
    if (result.parser) {
        // The parser hands out one row at a time, and an empty map ends the loop.
        for (QVariantMap row = result.parser->first(); !row.isEmpty(); row = result.parser->next()) {
            trailers.insert(row.value(QStringLiteral("ID")).toUInt());
            idle += row.value(QStringLiteral("daysIdle")).toLongLong();
            QList<QVariant> values;
            for (const ReportColumn &c : dropTrailerReportModelColumns)
                values.append(row.value(QString::fromLatin1(c.field)));
            rows.append(values);
        }
    }
    setSummaryEnabled(!rows.isEmpty());
    setExportEnabled(!rows.isEmpty());
    m_table->setDataSet(rows);
    m_trailerCount = int(trailers.size());
    // The idle days of every drop over the trailers dropped: a trailer
    // dropped twice brings the days of both drops.
    m_averageDaysIdle = trailers.isEmpty() ? 0 : double(idle) / double(trailers.size());
    // Sent once both figures are set, so a listener reads a matching pair.
    Q_EMIT totalValueChanged();
}

// The last argument is ignored: there is one table, so a complete report would look the same.
void DropTrailerReportModel::reportToPdf(const QUrl &fileUrl, std::function<void(bool)> done, bool)
{
    initHtmlReportBuilder(std::move(done));
    builder()->title(tr("Drop Trailer Report"), m_dateFrom, m_dateTo).table(m_table);
    builder()->printToPdf(fileUrl, QPageLayout::Portrait, 0);
}

// A single table needs no workbook assembled sheet by sheet, so the converter takes it directly.
QByteArray DropTrailerReportModel::reportToXlsx()
{
    return TableConverter::table2xlsx(m_table);
}

#include "moc_DropTrailerReportModel.cpp"
