/*
 * Fetches pay, distance and rate per mile for a list of drivers and shows them in three tables:
 * order lines, totals by driver and a grand total. The add methods fill the driver list, either
 * one by one or from a filtered request to the service; select() then sends the period and
 * filters, and handleResponse() turns the answer into table rows. The column arrays drive both the
 * tables and the conversion, so a row's values follow the order of its array. Changing a date, the
 * company or the list resets the report. The PDF and XLSX exports print the tables as last filled.
 */
#include "DriversReportsListModel.h"

#include "ReportTables.h"

#include "models/drivers/DriverModel.h"
#include "models/lists/MultiComboBoxModel.h"
#include "models/lists/TaxFormComboBoxListModel.h"
#include "models/orders/DriverGroupsLoader.h"
#include "models/orders/OrderModel.h"
#include "models/tables/HtmlReportBuilder.h"
#include "models/tables/TableModel.h"
#include "models/tables/XlsxReportBuilder.h"
#include "tools/converters/DateHelper.h"
#include "tools/db/ForeignKey.h"
#include "tools/http/HttpRequest.h"
#include "tools/http/HttpResult.h"
#include "tools/http/HttpResultParser.h"

#include <QMetaEnum>

namespace {

using namespace ReportTables;
constexpr auto DriversReportsListModelNone = SqlTableColumn::None;
constexpr auto DriversReportsListModelMoney = SqlTableColumn::Money;
constexpr auto DriversReportsListModelDouble = SqlTableColumn::Double;
constexpr auto DriversReportsListModelDate = SqlTableColumn::Date;
// Visible but without the Sortable flag, for the totals table, which holds a single row.
constexpr int driversReportsListModelFixed = SqlTableColumn::VisibleByDefault;
constexpr int offered = SqlTableColumn::Sortable; // sortable, hidden until the user shows it

// QT_TRANSLATE_NOOP only marks the literal for the translation tools and leaves it unchanged,
// which is what lets it stand in a constant array. Its context has to equal the
// "DriversReportsListModel" string passed to ReportTables::make().
#define DRIVERS_TEXT(text) QT_TRANSLATE_NOOP("DriversReportsListModel", text)

// The last key of an entry, such as "payUnit", is looked up in each element of the answer's
// "fullReport" list. The names in the second place matter to code as well: the constructor passes
// "driver" to make() along with the ascending order, and orderId() reads the cell named "OrderID".
const ReportColumn lineColumns[] = {
    { DRIVERS_TEXT("Driver"), "driver", 150, shown, left, DriversReportsListModelNone, 2, "driverName" },
    { DRIVERS_TEXT("Co-driver"), "", 150, shown, left, DriversReportsListModelNone, 2, "coDriverName" },
    { DRIVERS_TEXT("Truck"), "", 150, shown, left, DriversReportsListModelNone, 2, "truckUnitNumber" },
    { DRIVERS_TEXT("Driver Groups"), "", 150, shown, left, DriversReportsListModelNone, 2, "driverGroups" },
    { DRIVERS_TEXT("Order ID"), "OrderID", 100, shown, left, DriversReportsListModelNone, 2, "orderId" },
    { DRIVERS_TEXT("Movement ID"), "", 100, offered, left, DriversReportsListModelNone, 2, "movementId" },
    { DRIVERS_TEXT("Type"), "", 95, shown, left, DriversReportsListModelNone, 2, "type" },
    { DRIVERS_TEXT("Origin"), "", 150, shown, left, DriversReportsListModelNone, 2, "locationFromName" },
    { DRIVERS_TEXT("Destination"), "", 150, shown, left, DriversReportsListModelNone, 2, "locationToName" },
    { DRIVERS_TEXT("Start Date"), "", 110, shown, centred, DriversReportsListModelDate, 2, "dateFrom" },
    { DRIVERS_TEXT("End Date"), "", 110, shown, centred, DriversReportsListModelDate, 2, "dateTo" },
    { DRIVERS_TEXT("Gross"), "", 110, shown, right, DriversReportsListModelMoney, 2, "payUnit" },
    { DRIVERS_TEXT("Distance"), "", 110, shown, right, DriversReportsListModelDouble, 3, "distance" },
    { DRIVERS_TEXT("ARpM"), "", 110, shown, right, DriversReportsListModelMoney, 2, "arpm",
        DRIVERS_TEXT("Average Rate per Mile") },
};

// Filled from the answer's "shortReport" list. The keys are the same as for the lines, so here
// "payUnit" and "distance" carry figures for a driver and not for an order.
const ReportColumn driversReportsListModelDriverColumns[] = {
    { DRIVERS_TEXT("Driver"), "driver", 150, shown, left, DriversReportsListModelNone, 2, "driverName" },
    { DRIVERS_TEXT("Co-driver"), "", 150, shown, left, DriversReportsListModelNone, 2, "coDriverName" },
    { DRIVERS_TEXT("Truck"), "", 70, shown, left, DriversReportsListModelNone, 2, "truckUnitNumber" },
    { DRIVERS_TEXT("Driver Groups"), "", 150, shown, left, DriversReportsListModelNone, 2, "driverGroups" },
    { DRIVERS_TEXT("Gross"), "", 150, shown, right, DriversReportsListModelMoney, 2, "payUnit" },
    { DRIVERS_TEXT("Distance"), "", 150, shown, right, DriversReportsListModelDouble, 3, "distance" },
    { DRIVERS_TEXT("ARpM"), "", 100, shown, right, DriversReportsListModelMoney, 2, "arpm",
        DRIVERS_TEXT("Average Rate per Mile") },
};

// The dots belong to the key: the row conversion looks up "totalReport.grossPay" as one flat name
// in the answer and doesn't descend into a nested map.
const ReportColumn driversReportsListModelTotalColumns[] = {
    { DRIVERS_TEXT("Gross Total"), "", 150, driversReportsListModelFixed, right, DriversReportsListModelMoney,
        2, "totalReport.grossPay" },
    { DRIVERS_TEXT("Distance Total"), "", 150, driversReportsListModelFixed, right,
        DriversReportsListModelDouble, 3, "totalReport.distance" },
    { DRIVERS_TEXT("ARpM Total"), "", 150, driversReportsListModelFixed, right, DriversReportsListModelMoney,
        2, "totalReport.arpm" },
};

// Builds one table row by walking the columns and converting the value under each column's key.
// The result has exactly one value per column, in column order, whatever keys the answer holds.
QList<QVariant> driversReportsListModelRowOf(std::span<const ReportColumn> columns, const QVariantMap &row)
{
    QList<QVariant> values;
    values.reserve(qsizetype(columns.size()));
    for (const ReportColumn &c : columns) {
        const QString field = QString::fromLatin1(c.field);
        // A missing key gives an invalid QVariant, which the branches below turn into 0 for ids
        // and numbers, an empty string for text and type, and an invalid date for dates.
        const QVariant value = row.value(field);
        // The ids and the type have columns of kind None, so they must be tested by key before the
        // None branch, which would turn them into plain text; as numbers the ids compare by value,
        // 9 before 10. For dates only the day is kept: "2024-03-05T08:30:00" is cut to its first
        // 10 characters, "2024-03-05".
        if (field == QLatin1String("orderId") || field == QLatin1String("movementId"))
            values.append(value.toUInt());
        else if (field == QLatin1String("type"))
            values.append(value.isValid() && !value.isNull()
                    ? OrderModel::getTypeName(OrderModel::Type(value.toInt()))
                    : QString());
        else if (c.type == DriversReportsListModelDate)
            values.append(value.metaType().id() == QMetaType::QDateTime
                    ? value.toDateTime().date()
                    : QDate::fromString(value.toString().left(10), Qt::ISODate));
        else if (c.type == DriversReportsListModelNone)
            values.append(value.toString());
        else
            values.append(value.toDouble());
    }
    return values;
}

// Gives one row per list entry. An entry that isn't a map converts to an empty one and still
// yields a row, of zeros and blanks.
QList<QList<QVariant>> driversReportsListModelRowsOf(
    std::span<const ReportColumn> columns, const QList<QVariant> &list)
{
    QList<QList<QVariant>> rows;
    rows.reserve(list.size());
    for (const QVariant &entry : list)
        rows.append(driversReportsListModelRowOf(columns, entry.toMap()));
    return rows;
}

// Makes a query parameter whose value is the enumerator's name: pairOf("type",
// DriverModel::Company) gives type=Company. Renaming an enumerator therefore changes what is sent
// to the service. The enum must be known to Qt's meta-object system, and a value without a name
// gives an empty string.
template<class E> std::pair<QString, QString> pairOf(const char *name, E value)
{
    return { QString::fromLatin1(name),
        QString::fromLatin1(QMetaEnum::fromType<E>().valueToKey(int(value))) };
}

} // namespace

// The tables and the group list get this object as their parent. The driver list starts empty,
// while the driver groups are requested at once so the filter can offer them.
DriversReportsListModel::DriversReportsListModel(QObject *parent)
    : ReportsModel(parent)
    , m_lines(ReportTables::make(this, "DriversReportsListModel", lineColumns,
          QStringLiteral("report_drivers"), QStringLiteral("driver"), Qt::AscendingOrder))
    , m_drivers(ReportTables::make(this, "DriversReportsListModel", driversReportsListModelDriverColumns,
          QStringLiteral("report_drivers_total"), QStringLiteral("driver"), Qt::AscendingOrder))
    , m_total(ReportTables::make(this, "DriversReportsListModel", driversReportsListModelTotalColumns,
          QStringLiteral("report_drivers_general_total"), QString(), Qt::AscendingOrder))
    , m_groups(new MultiComboBoxModel(this))
{
    // The default period is counted from the server's date, not the local clock: on March 20 it
    // runs from March 5 to March 20.
    const QDate today = DateHelper::currentServerDate();
    m_dateFrom = today.addDays(-15);
    m_dateTo = today;
    m_groupsLoader = new DriverGroupsLoader(m_groups, this);
    // Connected before load() so that no failure of the request can go unreported.
    connect(m_groupsLoader, &DriverGroupsLoader::failed, this, &DriversReportsListModel::error);
    m_groupsLoader->load([] {});
}

// Needs no reset, unlike the dates: each answer fills both the lines and the driver table, so
// switching only changes which one is shown and exported.
void DriversReportsListModel::setFullReport(bool full)
{
    if (m_fullReport == full)
        return;
    m_fullReport = full;
    Q_EMIT fullReportChanged();
}

// Setting the same date again returns early and keeps the loaded report. On a real change the
// report is reset before the signal, so listeners don't meet figures of the old period.
void DriversReportsListModel::setDateFrom(const QDate &date)
{
    if (m_dateFrom == date)
        return;
    m_dateFrom = date;
    resetReport();
    Q_EMIT dateFromChanged();
}

void DriversReportsListModel::setDateTo(const QDate &date)
{
    if (m_dateTo == date)
        return;
    m_dateTo = date;
    resetReport();
    Q_EMIT dateToChanged();
}

// Stores the id as given; whether it names a company is decided by chosenCompany() when a query is
// built.
void DriversReportsListModel::setCompanyId(const QString &id)
{
    if (m_companyId == id)
        return;
    m_companyId = id;
    resetReport();
}

// Lets callers test for an empty string instead of repeating the key check, so an invalid id
// simply means no company filter.
QString DriversReportsListModel::chosenCompany() const
{
    return DB::ForeignKey(m_companyId).isValid() ? m_companyId : QString();
}

// Empties the result tables only; the driver list and the filters stay.
void DriversReportsListModel::clearReport()
{
    for (TableModel *table : { m_lines, m_drivers, m_total })
        table->clear();
}

// Appends one driver and silently ignores an id that isn't a positive whole number ("", "abc",
// "-3", "0"), an empty name, or an id already listed.
void DriversReportsListModel::addItem(const QString &id, const QString &fullName)
{
    bool number = false;
    const uint value = id.toUInt(&number);
    if (!number || value == 0 || fullName.isEmpty())
        return;
    for (const Item &item : std::as_const(ListMenuItemsModel::items))
        if (item.id == id)
            return;
    // The new item goes to the end, so its row is the current size. The rows must be announced
    // before the list grows, or attached views lose step with the model.
    const int row = int(ListMenuItemsModel::items.size());
    beginInsertRows(QModelIndex(), row, row);
    Item item;
    item.id = id;
    item.text = fullName;
    ListMenuItemsModel::items.append(item);
    resetReport();
    endInsertRows();
}

// The base class does the removal; the report is reset only if it succeeded, since the figures
// then no longer match the list.
bool DriversReportsListModel::removeRows(int row, int count, const QModelIndex &parent)
{
    const bool removed = ReportsModel::removeRows(row, count, parent);
    if (removed)
        resetReport();
    return removed;
}

// The empty pair means no filter parameter is sent.
void DriversReportsListModel::addAll()
{
    addAllDrivers({});
}

void DriversReportsListModel::addAllCompanyDrivers()
{
    addAllDrivers(pairOf("type", DriverModel::Company));
}

void DriversReportsListModel::addAllOwnerOperators()
{
    addAllDrivers(pairOf("type", DriverModel::Owner));
}

void DriversReportsListModel::addAllLeasePurchaseDrivers()
{
    addAllDrivers(pairOf("type", DriverModel::Lease));
}

// Sends payMethod=Miles; LoadedMiles and GuaranteedMiles are separate values with their own
// methods below.
void DriversReportsListModel::addTotalMilesPayMethodDrivers()
{
    addAllDrivers(pairOf("payMethod", DriverModel::PayMethod::Miles));
}

void DriversReportsListModel::addLoadedMilesPayMethodDrivers()
{
    addAllDrivers(pairOf("payMethod", DriverModel::PayMethod::LoadedMiles));
}

void DriversReportsListModel::addPercentPayMethodDrivers()
{
    addAllDrivers(pairOf("payMethod", DriverModel::PayMethod::Percent));
}

void DriversReportsListModel::addFlatSalaryPayMethodDrivers()
{
    addAllDrivers(pairOf("payMethod", DriverModel::PayMethod::FlatSalary));
}

void DriversReportsListModel::addGuaranteedMilesPayMethodDrivers()
{
    addAllDrivers(pairOf("payMethod", DriverModel::PayMethod::GuaranteedMiles));
}

// The value sent is F1099, with the letter, because it is the enumerator's name.
void DriversReportsListModel::add1099TaxFormDrivers()
{
    addAllDrivers(pairOf("taxForm", TaxFormComboBoxListModel::TaxForm::F1099));
}

void DriversReportsListModel::addW2TaxFormDrivers()
{
    addAllDrivers(pairOf("taxForm", TaxFormComboBoxListModel::TaxForm::W2));
}

// Empties the list first, then asks the service for the drivers that match the period, the two
// calculation flags, the company and the filter.
void DriversReportsListModel::addAllDrivers(const std::pair<QString, QString> &filter)
{
    clearEverything();
    resetReport();
    const auto flag = [](bool on) { return on ? QStringLiteral("true") : QStringLiteral("false"); };
    QList<std::pair<QString, QString>> query;
    // The period is sent only when both ends are valid, never half of it.
    if (m_dateFrom.isValid() && m_dateTo.isValid()) {
        query.append({ QStringLiteral("dateFrom"), m_dateFrom.toString(Qt::ISODate) });
        query.append({ QStringLiteral("dateTo"), m_dateTo.toString(Qt::ISODate) });
    }
    query.append({ QStringLiteral("byDelivery"), flag(m_byDelivery) });
    query.append({ QStringLiteral("byOrder"), flag(m_byOrder) });
    if (!chosenCompany().isEmpty())
        query.append({ QStringLiteral("companyId"), chosenCompany() });
    if (!filter.first.isEmpty())
        query.append(filter);
    query.append({ QStringLiteral("report"), QStringLiteral("drivers") });

    listAllItems(QStringLiteral("drivers/short-list"), query);
}

// Resets first, so the old figures don't stand beside the new filters while the answer is on its
// way.
void DriversReportsListModel::select()
{
    resetReport();
    const auto flag = [](bool on) { return on ? QStringLiteral("true") : QStringLiteral("false"); };
    QList<std::pair<QString, QString>> query {
        { QStringLiteral("byDelivery"), flag(m_byDelivery) },
        { QStringLiteral("dateFrom"), m_dateFrom.toString(Qt::ISODate) },
        { QStringLiteral("dateTo"), m_dateTo.toString(Qt::ISODate) },
        { QStringLiteral("byOrder"), flag(m_byOrder) },
    };
    if (!chosenCompany().isEmpty())
        query.append({ QStringLiteral("companyId"), chosenCompany() });
    // One parameter per checked group under the same name: groups 3 and 8 give driverGroupsIds=3
    // and driverGroupsIds=8. With none checked the parameter is absent.
    for (const QVariant &value : m_groups->checkedValues())
        query.append({ QStringLiteral("driverGroupsIds"), value.toString() });
    fetch(QStringLiteral("driver"), query);
}

// Finds the cell by column name, so rearranging lineColumns doesn't affect it. A line without an
// order id also gives 0, as the conversion stores 0 for it.
uint DriversReportsListModel::orderId(int selectedRow) const
{
    if (selectedRow < 0 || selectedRow >= m_lines->rowCount())
        return 0;
    return m_lines->cellData(selectedRow, QStringLiteral("OrderID")).toUInt();
}

// An empty report object changes nothing, so the tables stay as select() left them.
void DriversReportsListModel::handleResponse(const HttpResult &result)
{
    const QVariantMap report = reportObject(result);
    if (report.isEmpty())
        return;
    const QList<QVariant> lines = report.value(QStringLiteral("fullReport")).toList();
    const QList<QVariant> drivers = report.value(QStringLiteral("shortReport")).toList();
    m_lines->setDataSet(driversReportsListModelRowsOf(lineColumns, lines));
    m_drivers->setDataSet(driversReportsListModelRowsOf(driversReportsListModelDriverColumns, drivers));
    // Either list is enough to enable the summary, while export is enabled for any report object
    // that isn't empty, even with both lists empty.
    setSummaryEnabled(!lines.isEmpty() || !drivers.isEmpty());
    // The totals lie in the report object itself, so that object serves as the single row.
    m_total->setDataSet({ driversReportsListModelRowOf(driversReportsListModelTotalColumns, report) });
    setExportEnabled(true);
}

// A complete report prints both the lines and the driver totals, whatever m_fullReport says;
// otherwise the flag picks one of them. The grand total closes each variant.
void DriversReportsListModel::reportToPdf(
    const QUrl &fileUrl, std::function<void(bool)> done, bool completeReport)
{
    // Has to come before builder() is dereferenced; it also takes over the completion callback.
    initHtmlReportBuilder(std::move(done));
    HtmlReportBuilder &pdf = *builder();
    pdf.title(tr("Drivers Report"), m_dateFrom, m_dateTo);
    if (completeReport) {
        pdf.newLine().bigText(tr("Report:")).table(m_lines).newLine();
        pdf.bigText(tr("Total by Drivers:")).table(m_drivers).newLine();
    } else if (m_fullReport) {
        pdf.newLine().table(m_lines).newLine();
    } else {
        pdf.newLine().bigText(tr("Total by Drivers:")).table(m_drivers).newLine();
    }
    pdf.newLine().bigText(tr("Total:")).table(m_total).newLine();
    pdf.printToPdf(fileUrl, QPageLayout::Portrait, 0);
}

// Writes two sheets: the lines or the driver totals, as m_fullReport says, then the grand total.
QByteArray DriversReportsListModel::reportToXlsx()
{
    // Sheet names hold no ":" (the format refuses it).
    XlsxReportBuilder xlsx;
    if (m_fullReport)
        xlsx.table(tr("Report"), m_lines);
    else
        xlsx.table(tr("Total by Drivers"), m_drivers);
    xlsx.table(tr("Total"), m_total);
    return xlsx.generate();
}

#undef DRIVERS_TEXT

#include "moc_DriversReportsListModel.cpp"
