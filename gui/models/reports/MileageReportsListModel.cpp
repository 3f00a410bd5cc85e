/*
 * Builds a mileage report from a truck list, a period, a set of states and a tax rate, and keeps
 * it in two tables, one for the rows and one for a single line of totals. select() turns these
 * inputs into a query, and handleResponse() fills both tables by walking the column arrays, so the
 * arrays set the headings as well as the fields read from the answer. The setters go through
 * clearAll(), so a result does not outlive the inputs it came from. The PDF and XLSX exports read
 * the same two tables.
 */
#include "MileageReportsListModel.h"

#include "ReportShortList.h"
#include "ReportTables.h"

#include "models/lists/MultiComboBoxModel.h"
#include "models/tables/HtmlReportBuilder.h"
#include "models/tables/TableModel.h"
#include "models/tables/XlsxReportBuilder.h"
#include "tools/converters/DateHelper.h"
#include "tools/converters/StatesConverter.h"
#include "tools/http/HttpResult.h"
#include "tools/http/HttpResultParser.h"

#include <cmath>

namespace {

using namespace ReportTables;
constexpr int hiddenOnly = SqlTableColumn::Hidden;
constexpr int shownUnsorted = SqlTableColumn::VisibleByDefault;

// The order here is the order of the cells in each row that handleResponse() builds. The last name
// is the field read from the answer, and the type decides the cell: None gives text, Double and
// Money give a number. Tax Amount sits at index 7, which taxColumn repeats, so a column put in
// before it means changing that constant too.
const ReportColumn reportColumns[] = {
    { QT_TRANSLATE_NOOP("MileageReportsListModel", "Truck"), "truck", 100, shown, left, SqlTableColumn::None, 2, "truckUnitNumber" },
    { QT_TRANSLATE_NOOP("MileageReportsListModel", "State"), "", 75, shown, left, SqlTableColumn::None, 2, "state" },
    { QT_TRANSLATE_NOOP("MileageReportsListModel", "Total Miles"), "", 150, shown, right, SqlTableColumn::Double, 3, "totalMiles" },
    { QT_TRANSLATE_NOOP("MileageReportsListModel", "Empty Miles"), "", 150, shown, right, SqlTableColumn::Double, 3, "emptyMiles" },
    { QT_TRANSLATE_NOOP("MileageReportsListModel", "Loaded Miles"), "", 150, shown, right, SqlTableColumn::Double, 3, "loadedMiles" },
    { QT_TRANSLATE_NOOP("MileageReportsListModel", "Gallons"), "", 150, shownUnsorted, right, SqlTableColumn::Double, 3, "gallons" },
    { QT_TRANSLATE_NOOP("MileageReportsListModel", "MpG"), "", 150, shownUnsorted, right, SqlTableColumn::Double, 2, "mpg" },
    { QT_TRANSLATE_NOOP("MileageReportsListModel", "Tax Amount"), "", 150, hiddenOnly, right, SqlTableColumn::Money, 1, "taxAmount" },
};

// These are all read as numbers and make up one row. Total Tax Amount is at index 5 and must match
// totalTaxColumn.
const ReportColumn mileageReportsListModelTotalColumns[] = {
    { QT_TRANSLATE_NOOP("MileageReportsListModel", "Miles Driven Total"), "", 150, shown, right,
        SqlTableColumn::Double, 3, "milesDrivenTotal" },
    { QT_TRANSLATE_NOOP("MileageReportsListModel", "Empty Miles Total"), "", 150, shown, right,
        SqlTableColumn::Double, 3, "emptyMilesTotal" },
    { QT_TRANSLATE_NOOP("MileageReportsListModel", "Loaded Miles Total"), "", 150, shown, right,
        SqlTableColumn::Double, 3, "loadedMilesTotal" },
    { QT_TRANSLATE_NOOP("MileageReportsListModel", "Gallons Total"), "", 150, shownUnsorted, right,
        SqlTableColumn::Double, 3, "gallonsTotal",
        QT_TRANSLATE_NOOP("MileageReportsListModel", "The fuel the trucks bought in these states") },
    // Not the miles over the gallons bought: a truck that bought no fuel
    // still used some.
    { QT_TRANSLATE_NOOP("MileageReportsListModel", "MpG Average"), "", 150, shownUnsorted, right,
        SqlTableColumn::Double, 2, "mpgAverage",
        QT_TRANSLATE_NOOP("MileageReportsListModel",
            "The miles over the gallons they used: each truck at the MpG of the fuel it bought, a truck "
            "that bought none at its own MpG") },
    { QT_TRANSLATE_NOOP("MileageReportsListModel", "Total Tax Amount"), "", 150, hiddenOnly, right,
        SqlTableColumn::Money, 1, "totalTaxAmount" },
};

// A missing, empty or non-numeric value counts as 0: "12.5" gives 12.5 and "n/a" gives 0.
double mileageReportsListModelNumberOf(const QVariant &value)
{
    bool ok = false;
    const double number = value.toDouble(&ok);
    return ok ? number : 0;
}

QString mileageReportsListModelBoolText(bool value)
{
    return value ? QStringLiteral("true") : QStringLiteral("false");
}

} // namespace

MileageReportsListModel::MileageReportsListModel(QObject *parent)
    : ReportsModel(parent)
    , m_report(new TableModel(this))
    , m_total(new TableModel(this))
    , m_states(new MultiComboBoxModel(this))
{
    const QDate today = DateHelper::currentServerDate();
    // With today at 20 March, the period starts on 5 March.
    m_dateFrom = today.addDays(-15);
    m_dateTo = today;
    const QMap<QString, QString> states = StatesConverter::getUsaStatesMap();
    for (auto it = states.constBegin(); it != states.constEnd(); ++it)
        m_states->add(it.key() + QStringLiteral(" - ") + it.value(), it.key(), it.key(), it.key(), false);
    // Connected after the states are in the list, so filling it does not run clearAll() while the
    // tables have no columns yet.
    connect(m_states, &MultiComboBoxModel::displayTextChanged, this, &MileageReportsListModel::clearAll);
    ReportTables::attach(m_report, "MileageReportsListModel", reportColumns, QStringLiteral("report_mileage"),
        QStringLiteral("truck"), Qt::AscendingOrder);
    ReportTables::attach(m_total, "MileageReportsListModel", mileageReportsListModelTotalColumns,
        QStringLiteral("report_mileage_total"), QString(), Qt::AscendingOrder);
    // Has to follow both attach() calls, as it addresses the tax columns by position.
    hideTaxRateColumn(true);
}

void MileageReportsListModel::setDateFrom(const QDate &date)
{
    if (m_dateFrom == date)
        return;
    m_dateFrom = date;
    clearAll();
    Q_EMIT dateFilterChanged();
}

void MileageReportsListModel::setDateTo(const QDate &date)
{
    if (m_dateTo == date)
        return;
    m_dateTo = date;
    clearAll();
    Q_EMIT dateFilterChanged();
}

void MileageReportsListModel::setTaxRate(double rate)
{
    // An emptied money field hands over no number; "%g" would send "nan".
    if (!std::isfinite(rate))
        rate = 0;
    // NaN is unequal even to itself, so without the replacement above this test would let each
    // repeated NaN through and clear the result again.
    if (m_taxRate == rate)
        return;
    m_taxRate = rate;
    clearAll();
    Q_EMIT taxRateChanged();
}

// Shares dateFilterChanged with the two dates, so a handler cannot tell from the signal which of
// the three changed.
void MileageReportsListModel::setCalculateByDeliveryDate(bool byDelivery)
{
    if (m_byDelivery == byDelivery)
        return;
    m_byDelivery = byDelivery;
    clearAll();
    Q_EMIT dateFilterChanged();
}

void MileageReportsListModel::clearAll()
{
    resetReport();
}

void MileageReportsListModel::clearReport()
{
    // Rows and totals are emptied together, so no totals are left beside an empty report.
    m_report->clear();
    m_total->clear();
}

void MileageReportsListModel::addItem(const QString &id, const QString &unitNumber)
{
    if (!ReportShortList::isRecordId(id) || unitNumber.isEmpty())
        return;
    // An id already listed is refused here, and the shown result stays.
    for (const Item &item : std::as_const(ListMenuItemsModel::items))
        if (item.id == id)
            return;
    // The new row's index is the size before the append: with three trucks listed it is 3.
    // beginInsertRows() must run before the list grows.
    const int row = int(ListMenuItemsModel::items.size());
    beginInsertRows(QModelIndex(), row, row);
    ListMenuItemsModel::items.append(ReportShortList::item(id, unitNumber));
    initModel(row);
    clearAll();
    endInsertRows();
}

void MileageReportsListModel::addAll()
{
    addAllItems(false);
}

void MileageReportsListModel::addAllForPeriod()
{
    addAllItems(true);
}

void MileageReportsListModel::addAllItems(bool forPeriod)
{
    clearEverything();
    clearAll();
    QList<std::pair<QString, QString>> query;
    // The dates go out only as a pair; with either one invalid the query is the same as for
    // addAll().
    if (forPeriod && m_dateFrom.isValid() && m_dateTo.isValid()) {
        query.append({ QStringLiteral("dateFrom"), m_dateFrom.toString(Qt::ISODate) });
        query.append({ QStringLiteral("dateTo"), m_dateTo.toString(Qt::ISODate) });
    }
    query.append({ QStringLiteral("byDelivery"), mileageReportsListModelBoolText(m_byDelivery) });
    query.append({ QStringLiteral("report"), QStringLiteral("mileage") });
    listAllItems(QStringLiteral("trucks/short-list"), query);
}

void MileageReportsListModel::select()
{
    clearAll();
    // This query names the pickup date, so the flag is negated: with m_byDelivery true it sends
    // byPickupDate=false, where addAllItems() sends byDelivery=true.
    QList<std::pair<QString, QString>> query { { QStringLiteral("dateFrom"),
                                                   m_dateFrom.toString(Qt::ISODate) },
        { QStringLiteral("dateTo"), m_dateTo.toString(Qt::ISODate) },
        { QStringLiteral("byPickupDate"), mileageReportsListModelBoolText(!m_byDelivery) } };
    const QVariantList checked = m_states->checkedValues();
    // The rate goes out only when exactly one state is checked. "%g" keeps six significant digits,
    // so 0.1234567 is sent as 0.123457.
    if (checked.size() == 1)
        query.append({ QStringLiteral("taxRate"), QString::asprintf("%g", m_taxRate) });
    // Each state is a pair of its own under the same name: TX and OK give states=TX and states=OK.
    // A map in place of the list would keep only one of them.
    for (const QVariant &state : checked)
        query.append({ QStringLiteral("states"), state.toString() });
    fetch(QStringLiteral("mileage"), query);
}

void MileageReportsListModel::handleResponse(const HttpResult &result)
{
    const QVariantMap answer = reportObject(result);
    // An empty answer skips the whole block: neither table gets new data, and the summary and
    // export switches stay as they are.
    if (!answer.isEmpty()) {
        QList<QList<QVariant>> rows;
        for (const QVariant &element : answer.value(QStringLiteral("data")).toList()) {
            const QVariantMap row = element.toMap();
            QList<QVariant> values;
            for (const ReportColumn &c : reportColumns) {
                const QVariant value = row.value(QString::fromLatin1(c.field));
                values.append(c.type == SqlTableColumn::None
                        ? QVariant(value.toString())
                        : QVariant(mileageReportsListModelNumberOf(value)));
            }
            rows.append(values);
        }
        m_report->setDataSet(rows);
        // An answer without rows turns the summary off, yet still fills the totals and enables the
        // export.
        setSummaryEnabled(!rows.isEmpty());
        QList<QVariant> totals;
        for (const ReportColumn &c : mileageReportsListModelTotalColumns)
            totals.append(mileageReportsListModelNumberOf(answer.value(QString::fromLatin1(c.field))));
        m_total->setDataSet({ totals });
        setExportEnabled(true);
    }
    m_report->select();
    m_total->select();
}

bool MileageReportsListModel::removeRows(int row, int count, const QModelIndex &parent)
{
    const bool removed = ReportsModel::removeRows(row, count, parent);
    if (removed)
        clearAll();
    return removed;
}

void MileageReportsListModel::hideTaxRateColumn(bool hide)
{
    ReportTables::setColumnHidden(m_report, taxColumn, hide);
    ReportTables::setColumnHidden(m_total, totalTaxColumn, hide);
    m_report->select();
    m_total->select();
}

void MileageReportsListModel::reportToPdf(const QUrl &fileUrl, std::function<void(bool)> done, bool)
{
    // done is moved away here and must not be used further down. The unnamed flag has no effect:
    // both tables are printed either way.
    initHtmlReportBuilder(std::move(done));
    builder()
        ->title(tr("Mileage Report"), m_dateFrom, m_dateTo)
        .newLine()
        .bigText(tr("Report:"))
        .table(m_report)
        .newLine()
        .newLine()
        .bigText(tr("Total:"))
        .table(m_total)
        .newLine();
    builder()->printToPdf(fileUrl, QPageLayout::Portrait, 0);
}

QByteArray MileageReportsListModel::reportToXlsx()
{
    XlsxReportBuilder workbook;
    // "Total", not "Total:": a colon is not allowed in a sheet name.
    workbook.table(tr("Report"), m_report);
    workbook.table(tr("Total"), m_total);
    return workbook.generate();
}

#include "moc_MileageReportsListModel.cpp"
