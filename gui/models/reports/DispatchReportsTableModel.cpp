/*
 * Shows dispatch results for a list of coordinators in four tables: orders, sums per truck, sums
 * per coordinator and grand totals. select() sends the period and the two calculation switches
 * through fetch(); handleResponse() splits the reply among the fill methods, which turn it into
 * cells by way of the column arrays. All four tables are filled from one reply, so m_fullReport
 * merely decides which pair of them an export shows above the grand total. Changing a date or
 * adding a coordinator resets the report, since its figures belong to the earlier choice.
 */
#include "DispatchReportsTableModel.h"

#include "ReportTables.h"

#include "models/orders/OrderModel.h"
#include "models/tables/HtmlReportBuilder.h"
#include "models/tables/TableModel.h"
#include "models/tables/XlsxReportBuilder.h"
#include "tools/converters/DateHelper.h"
#include "tools/http/HttpRequest.h"
#include "tools/http/HttpResult.h"
#include "tools/http/HttpResultParser.h"

#include <QMetaEnum>

namespace {

using namespace ReportTables;
constexpr auto DispatchReportsTableModelNone = SqlTableColumn::None;
constexpr auto DispatchReportsTableModelMoney = SqlTableColumn::Money;
constexpr auto DispatchReportsTableModelDouble = SqlTableColumn::Double;
constexpr auto DispatchReportsTableModelDate = SqlTableColumn::Date;
constexpr int dispatchReportsTableModelFixed = SqlTableColumn::VisibleByDefault;

// Marks titles and hints for translation under the class name that is also passed to the table
// makers; the text itself stays untranslated in the arrays.
#define DISPATCH_TEXT(text) QT_TRANSLATE_NOOP("DispatchReportsTableModel", text)

// Cells are built in the order of these entries, each from the reply field named after the number
// of decimals. The key "OrderID" is used by orderId() to find its cell, so the two have to be
// renamed together. ARpM is an average and carries `ratio` where the other columns carry `shown`;
// its extra last string spells out the abbreviation.
const ReportColumn orderColumns[] = {
    { DISPATCH_TEXT("Coordinator"), "coordinator", 150, shown, left, DispatchReportsTableModelNone, 2,
        "coordinatorName" },
    { DISPATCH_TEXT("Truck"), "", 70, shown, left, DispatchReportsTableModelNone, 2, "truckUnitNumber" },
    { DISPATCH_TEXT("Driver"), "", 150, shown, left, DispatchReportsTableModelNone, 2, "driverName" },
    { DISPATCH_TEXT("Co-driver"), "", 150, shown, left, DispatchReportsTableModelNone, 2, "coDriverName" },
    { DISPATCH_TEXT("Order ID"), "OrderID", 100, shown, left, DispatchReportsTableModelNone, 2, "orderId" },
    { DISPATCH_TEXT("Type"), "", 95, shown, left, DispatchReportsTableModelNone, 2, "orderType" },
    { DISPATCH_TEXT("Origin"), "", 150, shown, left, DispatchReportsTableModelNone, 2, "originAddress" },
    { DISPATCH_TEXT("Destination"), "", 150, shown, left, DispatchReportsTableModelNone, 2,
        "destinationAddress" },
    { DISPATCH_TEXT("Pickup Date"), "", 110, shown, centred, DispatchReportsTableModelDate, 2, "dateFrom" },
    { DISPATCH_TEXT("Delivery Date"), "", 110, shown, centred, DispatchReportsTableModelDate, 2, "dateTo" },
    { DISPATCH_TEXT("Order Rate"), "", 110, shown, right, DispatchReportsTableModelMoney, 2, "rate" },
    { DISPATCH_TEXT("Order Total"), "", 110, shown, right, DispatchReportsTableModelMoney, 2, "total" },
    { DISPATCH_TEXT("Gross Pay"), "", 110, shown, right, DispatchReportsTableModelMoney, 2, "grossPay" },
    { DISPATCH_TEXT("Distance"), "", 110, shown, right, DispatchReportsTableModelDouble, 3, "distance" },
    { DISPATCH_TEXT("ARpM"), "", 110, ratio, right, DispatchReportsTableModelMoney, 2, "arpm",
        DISPATCH_TEXT("Average Rate per Mile") },
    { DISPATCH_TEXT("Margin"), "", 110, shown, right, DispatchReportsTableModelMoney, 2, "margin" },
};

// One row per truck. This table appears in both kinds of export: as the totals of the full report
// and as the main table of the short one.
const ReportColumn dispatchReportsTableModelTruckColumns[] = {
    { DISPATCH_TEXT("Truck"), "truck", 70, shown, left, DispatchReportsTableModelNone, 2, "truckUnitNumber" },
    { DISPATCH_TEXT("Driver"), "", 150, shown, left, DispatchReportsTableModelNone, 2, "driverName" },
    { DISPATCH_TEXT("Co-driver"), "", 150, shown, left, DispatchReportsTableModelNone, 2, "coDriverName" },
    { DISPATCH_TEXT("Orders Rate"), "", 150, shown, right, DispatchReportsTableModelMoney, 2, "rate" },
    { DISPATCH_TEXT("Orders Total Rate"), "", 150, shown, right, DispatchReportsTableModelMoney, 2, "total" },
    { DISPATCH_TEXT("Gross Pay"), "", 110, shown, right, DispatchReportsTableModelMoney, 2, "grossPay" },
    { DISPATCH_TEXT("Distance"), "", 100, shown, right, DispatchReportsTableModelDouble, 3, "distance" },
    { DISPATCH_TEXT("ARpM"), "", 100, ratio, right, DispatchReportsTableModelMoney, 2, "arpm",
        DISPATCH_TEXT("Average Rate per Mile") },
    { DISPATCH_TEXT("Margin"), "", 100, shown, right, DispatchReportsTableModelMoney, 2, "margin" },
};

// One row per coordinator, with no truck or driver columns. The average per truck, AGpT, is found
// only in this table, and like ARpM it is read from the reply, not worked out here.
const ReportColumn coordinatorColumns[] = {
    { DISPATCH_TEXT("Coordinator"), "coordinator", 150, shown, left, DispatchReportsTableModelNone, 2,
        "coordinatorName" },
    { DISPATCH_TEXT("Orders Rate"), "", 150, shown, right, DispatchReportsTableModelMoney, 2, "rate" },
    { DISPATCH_TEXT("Orders Total Rate"), "", 150, shown, right, DispatchReportsTableModelMoney, 2, "total" },
    { DISPATCH_TEXT("Gross Pay"), "", 110, shown, right, DispatchReportsTableModelMoney, 2, "grossPay" },
    { DISPATCH_TEXT("Distance"), "", 100, shown, right, DispatchReportsTableModelDouble, 3, "distance" },
    { DISPATCH_TEXT("ARpM"), "", 100, ratio, right, DispatchReportsTableModelMoney, 2, "arpm",
        DISPATCH_TEXT("Average Rate per Mile") },
    { DISPATCH_TEXT("AGpT"), "", 100, ratio, right, DispatchReportsTableModelMoney, 2, "agpt",
        DISPATCH_TEXT("Average Gross per Truck") },
    { DISPATCH_TEXT("Margin"), "", 100, shown, right, DispatchReportsTableModelMoney, 2, "margin" },
};

// The fields are flat keys with a dot in the name, such as "totalReport.rate": the lookup does not
// descend into nested maps. The columns use the fixed visibility constant instead of `shown`.
const ReportColumn dispatchReportsTableModelTotalColumns[] = {
    { DISPATCH_TEXT("Orders Rate Total"), "", 150, dispatchReportsTableModelFixed, right,
        DispatchReportsTableModelMoney, 2, "totalReport.rate" },
    { DISPATCH_TEXT("Orders Total"), "", 150, dispatchReportsTableModelFixed, right,
        DispatchReportsTableModelMoney, 2, "totalReport.total" },
    { DISPATCH_TEXT("Gross Pay Total "), "", 110, dispatchReportsTableModelFixed, right,
        DispatchReportsTableModelMoney, 2, "totalReport.grossPay" },
    { DISPATCH_TEXT("Distance Total"), "", 100, dispatchReportsTableModelFixed, right,
        DispatchReportsTableModelDouble, 3, "totalReport.distance" },
    { DISPATCH_TEXT("ARpM Total"), "", 100, dispatchReportsTableModelFixed, right,
        DispatchReportsTableModelMoney, 2, "totalReport.arpm", DISPATCH_TEXT("Average Rate per Mile") },
    { DISPATCH_TEXT("Margin Total"), "", 100, dispatchReportsTableModelFixed, right,
        DispatchReportsTableModelMoney, 2, "totalReport.margin" },
};

// The reply names an order type by its enumerator's text, which is translated here into the
// display name. A text that matches no enumerator gives an empty cell; without the `known` check,
// the -1 that Qt returns for it would be cast to a type.
QString dispatchReportsTableModelTypeName(const QVariant &key)
{
    bool known = false;
    const int value
        = QMetaEnum::fromType<OrderModel::Type>().keyToValue(key.toString().toLatin1().constData(), &known);
    return known ? OrderModel::getTypeName(OrderModel::Type(value)) : QString();
}

// Accepts a ready QDateTime or ISO text with or without milliseconds, and keeps the time of day:
// "2024-03-05T14:30:00.000" stays half past two. Other text gives an invalid value.
QDateTime dateTimeOf(const QVariant &value)
{
    if (value.metaType().id() == QMetaType::QDateTime)
        return value.toDateTime();
    return QDateTime::fromString(value.toString(), Qt::ISODateWithMs);
}

// One table row of a reply row, cell by cell as the columns read it.
QList<QVariant> dispatchReportsTableModelRowOf(std::span<const ReportColumn> columns, const QVariantMap &row)
{
    QList<QVariant> values;
    values.reserve(qsizetype(columns.size()));
    for (const ReportColumn &c : columns) {
        const QString field = QString::fromLatin1(c.field);
        const QVariant value = row.value(field);
        // The order id and type are tested by name first, because their columns are untyped and
        // would otherwise be copied as text. What is left for the last branch are the money and
        // distance columns, which become doubles. A field the row lacks gives 0, empty text or an
        // invalid date, so the cells stay aligned with the columns.
        if (field == QLatin1String("orderId"))
            values.append(value.toUInt());
        else if (field == QLatin1String("orderType"))
            values.append(dispatchReportsTableModelTypeName(value));
        else if (c.type == DispatchReportsTableModelDate)
            values.append(dateTimeOf(value));
        else if (c.type == DispatchReportsTableModelNone)
            values.append(value.toString());
        else
            values.append(value.toDouble());
    }
    return values;
}

// Gives one table row for each entry, in the reply's order; an empty list gives an empty table.
QList<QList<QVariant>> dispatchReportsTableModelRowsOf(
    std::span<const ReportColumn> columns, const QList<QVariant> &list)
{
    QList<QList<QVariant>> rows;
    rows.reserve(list.size());
    for (const QVariant &entry : list)
        rows.append(dispatchReportsTableModelRowOf(columns, entry.toMap()));
    return rows;
}

} // namespace

// The first three tables are made with a totals row and an initial sort key. The grand totals hold
// a single row, so that table is made without either.
DispatchReportsTableModel::DispatchReportsTableModel(QObject *parent)
    : ReportsModel(parent)
    , m_orders(ReportTables::makeWithTotals(this, "DispatchReportsTableModel", orderColumns,
          QStringLiteral("report_dispatch"), QStringLiteral("coordinator"), Qt::AscendingOrder))
    , m_trucks(ReportTables::makeWithTotals(this, "DispatchReportsTableModel",
          dispatchReportsTableModelTruckColumns, QStringLiteral("report_dispatch_long_total"),
          QStringLiteral("truck"), Qt::AscendingOrder))
    , m_coordinators(ReportTables::makeWithTotals(this, "DispatchReportsTableModel", coordinatorColumns,
          QStringLiteral("report_dispatch_short_total"), QStringLiteral("coordinator"), Qt::AscendingOrder))
    , m_total(ReportTables::make(this, "DispatchReportsTableModel", dispatchReportsTableModelTotalColumns,
          QStringLiteral("report_dispatch_general_total"), QString(), Qt::AscendingOrder))
{
    // The default period runs from 15 days before the service's current day up to that day, so on
    // 20 March it starts on 5 March. Assigning the members directly avoids a reset and signals
    // during construction.
    const QDate today = DateHelper::currentServerDate();
    m_dateFrom = today.addDays(-15);
    m_dateTo = today;
}

// Only stores the choice and announces it. The value reaches the service with the next select(),
// which sends it as "byOrder".
void DispatchReportsTableModel::setCalculateByOrder(bool byOrder)
{
    if (m_byOrder == byOrder)
        return;
    m_byOrder = byOrder;
    Q_EMIT calculateByOrderChanged();
}

// Needs no new request, as the tables for both forms are already filled; the flag is read when a
// PDF or XLSX is written.
void DispatchReportsTableModel::setFullReport(bool full)
{
    if (m_fullReport == full)
        return;
    m_fullReport = full;
    Q_EMIT fullReportChanged();
}

// Works like setCalculateByOrder(): the choice is sent as "byDelivery" by the next select().
void DispatchReportsTableModel::setCalculateByDeliveryDate(bool byDelivery)
{
    if (m_byDelivery == byDelivery)
        return;
    m_byDelivery = byDelivery;
    Q_EMIT calculateByDeliveryDateChanged();
}

// Setting the same date again changes nothing, so a shown report survives it. A new date is
// announced first and the report reset afterwards.
void DispatchReportsTableModel::setDateFrom(const QDate &date)
{
    if (m_dateFrom == date)
        return;
    m_dateFrom = date;
    Q_EMIT dateFromChanged();
    resetReport();
}

void DispatchReportsTableModel::setDateTo(const QDate &date)
{
    // An invalid date is ignored as well, so the end of the period keeps its last valid value.
    if (m_dateTo == date || !date.isValid())
        return;
    m_dateTo = date;
    Q_EMIT dateToChanged();
    resetReport();
}

// Empties the tables only; the coordinators, the period and the switches stay.
void DispatchReportsTableModel::clearReport()
{
    for (TableModel *table : { m_orders, m_trucks, m_coordinators, m_total })
        table->clear();
}

// Starts a new calculation. The old rows go and the export is switched off before the request, so
// until handleResponse() has filled the tables there is nothing stale to read or export.
void DispatchReportsTableModel::select()
{
    clearReport();
    setExportEnabled(false);
    // The query holds text only, so the two switches are written out as "true" or "false" and the
    // dates in ISO form, such as 2024-03-05.
    QList<std::pair<QString, QString>> query {
        { QStringLiteral("byDelivery"), m_byDelivery ? QStringLiteral("true") : QStringLiteral("false") },
        { QStringLiteral("dateFrom"), m_dateFrom.toString(Qt::ISODate) },
        { QStringLiteral("dateTo"), m_dateTo.toString(Qt::ISODate) },
        { QStringLiteral("byOrder"), m_byOrder ? QStringLiteral("true") : QStringLiteral("false") },
    };
    fetch(QStringLiteral("dispatch"), query);
}

void DispatchReportsTableModel::addItem(const QString &id, const QString &name)
{
    bool number = false;
    const qulonglong value = id.toULongLong(&number);
    // The id is parsed as 64 bits and then held to 1 to 4294967295, the range of a 32-bit unsigned
    // number: "4294967296" parses but is refused, as are "0", text that is not a number and an
    // empty name.
    if (!number || value < 1 || value > 4294967295ULL || name.isEmpty())
        return;
    // An id already in the list ends the call before any row is announced, so each coordinator is
    // added here once at most.
    for (const Item &item : std::as_const(ListMenuItemsModel::items))
        if (item.id == id)
            return;
    // New entries go to the end, so the current size is the index of the row to announce. The
    // append has to stay between the begin and end calls for attached views to keep in step.
    const int row = int(ListMenuItemsModel::items.size());
    beginInsertRows(QModelIndex(), row, row);
    Item item;
    item.id = id;
    item.text = name;
    ListMenuItemsModel::items.append(item);
    resetReport();
    endInsertRows();
}

// Empties the list first, so the answer replaces the former entries. No filter is sent: the period
// and the switches have no influence on who is listed.
void DispatchReportsTableModel::addAll()
{
    clearEverything();
    listAllItems(QStringLiteral("users/coordinators/short-list"), {});
}

// Returns 0 for a row outside the table, such as -1 when nothing is selected. As addItem() does
// for coordinators, 0 can be taken as no id.
uint DispatchReportsTableModel::orderId(int selectedRow) const
{
    if (selectedRow < 0 || selectedRow >= m_orders->rowCount())
        return 0;
    return m_orders->cellData(selectedRow, QStringLiteral("OrderID")).toUInt();
}

void DispatchReportsTableModel::fillDispatchReports(const QList<QVariant> &rows)
{
    m_orders->setDataSet(dispatchReportsTableModelRowsOf(orderColumns, rows));
}

// The summary depends on the truck rows alone: without them it is disabled, whatever the other
// lists contain.
void DispatchReportsTableModel::fillDispatchTotal(const QList<QVariant> &rows)
{
    setSummaryEnabled(!rows.isEmpty());
    m_trucks->setDataSet(dispatchReportsTableModelRowsOf(dispatchReportsTableModelTruckColumns, rows));
}

void DispatchReportsTableModel::fillDispatchShortTotal(const QList<QVariant> &rows)
{
    m_coordinators->setDataSet(dispatchReportsTableModelRowsOf(coordinatorColumns, rows));
}

// Takes the whole reply object, not a list, because the totals are fields of that object; they
// become the table's only row.
void DispatchReportsTableModel::fillTotal(const QMap<QString, QVariant> &report)
{
    m_total->setDataSet({ dispatchReportsTableModelRowOf(dispatchReportsTableModelTotalColumns, report) });
}

// Passes "topReports" to the orders, "bottomFullReports" to the trucks and "bottomShortReports" to
// the coordinators. An empty report object ends the method before any table is touched, so after
// select() the tables stay empty and the export stays off.
void DispatchReportsTableModel::handleResponse(const HttpResult &result)
{
    const QVariantMap report = reportObject(result);
    if (report.isEmpty())
        return;
    fillDispatchReports(report.value(QStringLiteral("topReports")).toList());
    fillDispatchTotal(report.value(QStringLiteral("bottomFullReports")).toList());
    fillDispatchShortTotal(report.value(QStringLiteral("bottomShortReports")).toList());
    fillTotal(report);
    // The tables are selected only once all four hold the new data, and the export is enabled
    // last.
    for (TableModel *table : { m_orders, m_trucks, m_coordinators, m_total })
        table->select();
    setExportEnabled(true);
}

// The last parameter is unnamed because the choice rests on m_fullReport alone. Set, it prints the
// orders with the truck sums below; not set, the truck sums with the coordinator sums below. The
// grand total closes both forms.
void DispatchReportsTableModel::reportToPdf(const QUrl &fileUrl, std::function<void(bool)> done, bool)
{
    // Creates the builder that the next line dereferences, so it has to come first.
    initHtmlReportBuilder(std::move(done));
    HtmlReportBuilder &pdf = *builder();
    pdf.title(tr("Dispatch Report"), m_dateFrom, m_dateTo);
    pdf.bigText(tr("Report:")).table(m_fullReport ? m_orders : m_trucks).newLine().newLine();
    pdf.bigText(tr("Total:")).table(m_fullReport ? m_trucks : m_coordinators).newLine().newLine();
    pdf.bigText(tr("Grand Total:")).table(m_total);
    pdf.printToPdf(fileUrl, QPageLayout::Landscape, 0);
}

// Picks the tables by the same rule as reportToPdf(), so both formats hold the same data for a
// given m_fullReport.
QByteArray DispatchReportsTableModel::reportToXlsx()
{
    XlsxReportBuilder xlsx;
    xlsx.table(tr("Report"), m_fullReport ? m_orders : m_trucks);
    xlsx.table(tr("Total"), m_fullReport ? m_trucks : m_coordinators);
    xlsx.table(tr("Grand Total"), m_total);
    return xlsx.generate();
}

#undef DISPATCH_TEXT

#include "moc_DispatchReportsTableModel.cpp"
