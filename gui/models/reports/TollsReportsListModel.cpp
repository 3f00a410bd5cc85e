/*
 * Runs the tolls report, from its filters to its exports. calculate() empties the tables and sends
 * the period, filter type, transponders and checked driver groups as one query, and
 * handleResponse() fills the tables for transactions, totals per truck and the grand total from
 * the answer. The column arrays serve both ends for the first two tables: they set up the columns
 * and name the answer key each cell is read from. A change of a date, the transponders or the
 * listed items empties the tables, so that an old result doesn't stand beside new filters.
 */
#include "TollsReportsListModel.h"

#include "ReportShortList.h"
#include "ReportTables.h"

#include "models/lists/ComboBoxListModel.h"
#include "models/lists/DriverGroupsListModel.h"
#include "models/lists/MultiComboBoxModel.h"
#include "models/tables/HtmlReportBuilder.h"
#include "models/tables/TableModel.h"
#include "models/tables/XlsxReportBuilder.h"
#include "tools/converters/DateHelper.h"
#include "tools/http/HttpResult.h"
#include "tools/http/HttpResultParser.h"

namespace {

using namespace ReportTables;
// Must equal the context written in the QT_TRANSLATE_NOOP entries below, since Qt finds a
// translation by context and source text together.
constexpr const char *tollsReportsListModelContext = "TollsReportsListModel";

// The order of entries is also the order of the cells in a row, because
// tollsReportsListModelRowsOf() appends one value per entry. The last field is the key in the
// answer. The second is the column's own name, which the constructor uses to sort by "date".
const ReportColumn transactionColumns[] = {
    { QT_TRANSLATE_NOOP("TollsReportsListModel", "Date"), "date", 100, shown, centred, SqlTableColumn::DateTime, 2, "date" },
    { QT_TRANSLATE_NOOP("TollsReportsListModel", "Transponder"), "", 130, shown, left, SqlTableColumn::None, 2, "transponder" },
    { QT_TRANSLATE_NOOP("TollsReportsListModel", "Truck"), "", 100, shown, left, SqlTableColumn::None, 2, "truckUnitNumber" },
    { QT_TRANSLATE_NOOP("TollsReportsListModel", "Driver"), "", 110, shown, left, SqlTableColumn::None, 2, "driverName" },
    { QT_TRANSLATE_NOOP("TollsReportsListModel", "Driver Groups"), "", 150, shown, left, SqlTableColumn::None, 2, "driverGroups" },
    { QT_TRANSLATE_NOOP("TollsReportsListModel", "Coordinator"), "", 110, shown, left, SqlTableColumn::None, 2, "coordinatorName" },
    { QT_TRANSLATE_NOOP("TollsReportsListModel", "Location"), "", 100, shown, left, SqlTableColumn::None, 2, "location" },
    { QT_TRANSLATE_NOOP("TollsReportsListModel", "Plaza"), "", 150, shown, left, SqlTableColumn::None, 2, "plaza" },
    { QT_TRANSLATE_NOOP("TollsReportsListModel", "Agency"), "", 150, shown, left, SqlTableColumn::None, 2, "agency" },
    { QT_TRANSLATE_NOOP("TollsReportsListModel", "Total"), "", 110, shown, right, SqlTableColumn::Money, 2, "amount" },
};

// The sort name "truck" and the answer key "truckUnitNumber" are separate: the constructor uses
// the first, the row builder the second.
const ReportColumn byTruckColumns[] = {
    { QT_TRANSLATE_NOOP("TollsReportsListModel", "Truck"), "truck", 100, shown, left, SqlTableColumn::None, 2, "truckUnitNumber" },
    { QT_TRANSLATE_NOOP("TollsReportsListModel", "Transponder"), "", 130, shown, left, SqlTableColumn::None, 2, "transponder" },
    { QT_TRANSLATE_NOOP("TollsReportsListModel", "Driver"), "", 110, shown, left, SqlTableColumn::None, 2, "driverName" },
    { QT_TRANSLATE_NOOP("TollsReportsListModel", "Driver Groups"), "", 150, shown, left, SqlTableColumn::None, 2, "driverGroups" },
    { QT_TRANSLATE_NOOP("TollsReportsListModel", "Coordinator"), "", 110, shown, left, SqlTableColumn::None, 2, "coordinatorName" },
    { QT_TRANSLATE_NOOP("TollsReportsListModel", "Total"), "", 110, shown, right, SqlTableColumn::Money, 2, "amount" },
};

// handleResponse() builds the only row by hand with a single value, so a second column here needs
// a second value there.
const ReportColumn grandTotalColumns[] = {
    { QT_TRANSLATE_NOOP("TollsReportsListModel", "Grand Total"), "", 110, SqlTableColumn::VisibleByDefault, right,
        SqlTableColumn::Money, 2, "total" },
};

// A missing key or a text that isn't a number gives 0, so a money cell holds a number in any case:
// "12.5" gives 12.5, "n/a" gives 0.
double tollsReportsListModelNumberOf(const QVariant &value)
{
    bool ok = false;
    const double number = value.toDouble(&ok);
    return ok ? number : 0;
}

// Taking the array by reference keeps its length, so the inner loop covers exactly the columns the
// table was set up with. An element that isn't a map is read as an empty one, and its row still
// gets one cell per column: 0, an invalid date or an empty text.
template<std::size_t N>
QList<QList<QVariant>> tollsReportsListModelRowsOf(const QVariantList &list, const ReportColumn (&columns)[N])
{
    QList<QList<QVariant>> rows;
    for (const QVariant &element : list) {
        const QVariantMap row = element.toMap();
        QList<QVariant> values;
        for (const ReportColumn &c : columns) {
            const QVariant value = row.value(QString::fromLatin1(c.field));
            if (c.type == SqlTableColumn::Money)
                values.append(tollsReportsListModelNumberOf(value));
            else if (c.type == SqlTableColumn::DateTime)
                values.append(value.toDateTime());
            else
                values.append(value.toString());
        }
        rows.append(values);
    }
    return rows;
}

} // namespace

TollsReportsListModel::TollsReportsListModel(QObject *parent)
    : ReportsModel(parent)
    , m_report(new TableModel(this))
    , m_byTruck(new TableModel(this))
    , m_total(new TableModel(this))
    , m_groups(new DriverGroupsListModel(this))
    , m_filters(new ComboBoxListModel(this))
{
    // On 31 March the default period is 16 to 31 March. The fields are set directly, not through
    // the setters, which would clear tables that aren't set up yet.
    const QDate today = DateHelper::currentServerDate();
    m_dateFrom = today.addDays(-15);
    m_dateTo = today;
    ReportTables::attach(m_report, tollsReportsListModelContext, transactionColumns,
        QStringLiteral("report_tolls"), QStringLiteral("date"), Qt::DescendingOrder);
    ReportTables::attach(m_byTruck, tollsReportsListModelContext, byTruckColumns,
        QStringLiteral("report_tolls_total"), QStringLiteral("truck"), Qt::AscendingOrder);
    // The sort column is empty because a single row has no order.
    ReportTables::attach(m_total, tollsReportsListModelContext, grandTotalColumns,
        QStringLiteral("report_tolls_general_total"), QString(), Qt::AscendingOrder);
    // The value stored with each text is the enum's number, the same number setFilterType()
    // accepts.
    for (const FilterType type : { FilterType::Trucks, FilterType::Drivers, FilterType::Coordinators })
        m_filters->addItem(getFilterText(type), int(type));
}

MultiComboBoxModel *TollsReportsListModel::driverGroupsModel() const
{
    // The conversion to the base class needs the full definition of DriverGroupsListModel, which
    // the header only declares.
    return m_groups;
}

QString TollsReportsListModel::getFilterText(FilterType filter)
{
    switch (filter) {
    case FilterType::Trucks:
        return tr("Trucks");
    case FilterType::Drivers:
        return tr("Drivers");
    case FilterType::Coordinators:
        return tr("Coordinators");
    }
    // Reached only for a number outside the enum, which the range check in setFilterType() keeps
    // out of m_filterType.
    return {};
}

QStringList TollsReportsListModel::transponderValues(const QString &text)
{
    // Every part between commas as typed, empty ones and blanks included:
    // an empty text is one empty value, which filters nothing.
    return text.split(QLatin1Char(','));
}

void TollsReportsListModel::setDateFrom(const QDate &date)
{
    // Writing the same date again keeps the result and emits nothing, which also stops a two-way
    // binding from going round in circles.
    if (m_dateFrom == date)
        return;
    m_dateFrom = date;
    clearAll();
    Q_EMIT dateFilterChanged();
}

void TollsReportsListModel::setDateTo(const QDate &date)
{
    if (m_dateTo == date)
        return;
    m_dateTo = date;
    clearAll();
    // Both dates share this signal, so a reader bound to either one is told when the other
    // changes.
    Q_EMIT dateFilterChanged();
}

void TollsReportsListModel::setTransponders(const QString &transponders)
{
    if (m_transponders == transponders)
        return;
    m_transponders = transponders;
    clearAll();
    Q_EMIT transpondersChanged();
}

void TollsReportsListModel::setFullReport(bool full)
{
    if (m_fullReport == full)
        return;
    // The tables are kept: one answer fills both, and the flag only picks between them.
    m_fullReport = full;
    Q_EMIT fullReportChanged();
}

void TollsReportsListModel::setFilterType(int type)
{
    // Another value would send an empty path and an empty "filterType".
    if (type < int(FilterType::Trucks) || type > int(FilterType::Coordinators) || type == m_filterType)
        return;
    // The check above also keeps this a valid index into the paths of addAllItems().
    m_filterType = type;
    Q_EMIT filterChanged();
}

void TollsReportsListModel::clearAll()
{
    // Drops the result but not the listed items: addItem() calls this right after appending one.
    resetReport();
}

void TollsReportsListModel::clearReport()
{
    m_report->clear();
    m_byTruck->clear();
    m_total->clear();
}

void TollsReportsListModel::addItem(const QString &id, const QString &text)
{
    if (!ReportShortList::isRecordId(id) || text.isEmpty())
        return;
    for (const Item &item : std::as_const(ListMenuItemsModel::items))
        if (item.id == id)
            return;
    // The new row's index is the old size: with 3 items listed, row 3 is announced before the
    // append, as Qt's models require.
    const int row = int(ListMenuItemsModel::items.size());
    beginInsertRows(QModelIndex(), row, row);
    ListMenuItemsModel::items.append(ReportShortList::item(id, text));
    clearAll();
    endInsertRows();
}

void TollsReportsListModel::addAll()
{
    addAllItems(false);
}

void TollsReportsListModel::addAllForPeriod()
{
    addAllItems(true);
}

void TollsReportsListModel::addAllItems(bool forPeriod)
{
    clearEverything();
    clearAll();
    // Indexed by m_filterType, so the order must follow the FilterType numbers: 1 gives the
    // drivers' path.
    static const QString paths[] = { QStringLiteral("trucks/short-list"), QStringLiteral("drivers/short-list"),
        QStringLiteral("users/coordinators/short-list") };
    QList<std::pair<QString, QString>> query;
    // The period is sent whole or not at all; with one invalid date the list is asked for without
    // it.
    if (forPeriod && m_dateFrom.isValid() && m_dateTo.isValid()) {
        query.append({ QStringLiteral("dateFrom"), m_dateFrom.toString(Qt::ISODate) });
        query.append({ QStringLiteral("dateTo"), m_dateTo.toString(Qt::ISODate) });
    }
    query.append({ QStringLiteral("report"), QStringLiteral("tolls") });
    listAllItems(paths[m_filterType], query);
}

void TollsReportsListModel::calculate()
{
    clearAll();
    // A list of pairs and not a map, because keys repeat: two transponders and two checked groups
    // add four pairs, two under each key.
    QList<std::pair<QString, QString>> query { { QStringLiteral("dateFrom"), m_dateFrom.toString(Qt::ISODate) },
        { QStringLiteral("dateTo"), m_dateTo.toString(Qt::ISODate) },
        { QStringLiteral("filterType"), getFilterText(FilterType(m_filterType)) } };
    for (const QString &value : transponderValues(m_transponders))
        query.append({ QStringLiteral("transponder"), value });
    for (const QVariant &group : m_groups->checkedValues())
        query.append({ QStringLiteral("driverGroupsIds"), group.toString() });
    fetch(QStringLiteral("toll"), query);
}

void TollsReportsListModel::handleResponse(const HttpResult &result)
{
    const QVariantMap answer = reportObject(result);
    // An empty answer changes neither the data nor the summary and export switches. calculate()
    // has already emptied the tables by then.
    if (!answer.isEmpty()) {
        const auto transactions = tollsReportsListModelRowsOf(
            answer.value(QStringLiteral("fullReport")).toList(), transactionColumns);
        const auto byTruck = tollsReportsListModelRowsOf(
            answer.value(QStringLiteral("shortReport")).toList(), byTruckColumns);
        m_report->setDataSet(transactions);
        m_byTruck->setDataSet(byTruck);
        // Rows in either list are enough for the summary, while export needs only an answer with
        // some content.
        setSummaryEnabled(!transactions.isEmpty() || !byTruck.isEmpty());
        m_total->setDataSet({ { tollsReportsListModelNumberOf(answer.value(QStringLiteral("total"))) } });
        setExportEnabled(true);
    }
    m_report->select();
    m_byTruck->select();
    m_total->select();
}

bool TollsReportsListModel::removeRows(int row, int count, const QModelIndex &parent)
{
    const bool removed = ReportsModel::removeRows(row, count, parent);
    // A refused removal leaves the list as it was, so the result still fits it and is kept.
    if (removed)
        clearAll();
    return removed;
}

void TollsReportsListModel::reportToPdf(const QUrl &fileUrl, std::function<void(bool)> done, bool completeReport)
{
    // Must run before builder() is dereferenced below. The callback is moved away here, so don't
    // call done afterwards.
    initHtmlReportBuilder(std::move(done));
    HtmlReportBuilder &b = *builder();
    b.title(tr("Tolls Report"), m_dateFrom, m_dateTo);
    if (completeReport)
        b.bigText(tr("Report:")).table(m_report).newLine().bigText(tr("Total by Trucks:")).table(m_byTruck).newLine();
    else if (m_fullReport)
        b.bigText(tr("Report:")).table(m_report);
    else
        b.newLine().bigText(tr("Total by Trucks:")).table(m_byTruck).newLine();
    b.newLine().bigText(tr("Total:")).table(m_total).newLine();
    b.printToPdf(fileUrl, QPageLayout::Portrait, 0);
}

QByteArray TollsReportsListModel::reportToXlsx()
{
    XlsxReportBuilder workbook;
    // Unlike the PDF, the workbook has no complete form: it holds the table chosen by m_fullReport
    // and then the grand total.
    if (m_fullReport)
        workbook.table(tr("Report"), m_report);
    else
        workbook.table(tr("Total by Trucks"), m_byTruck);
    workbook.table(tr("Total"), m_total);
    return workbook.generate();
}

#include "moc_TollsReportsListModel.cpp"
