/*
 * Fetches the trucks report for a period and spreads one answer over three tables: movements,
 * totals per truck and a single row of grand totals. select() sends the filters, and
 * handleResponse() builds the rows by walking the column arrays, which therefore fix both the
 * layout of a table and the order of its data. Rows of the first two tables carry one value more
 * than they have columns, a colour that TrucksReportTableModel reads back. A change of period,
 * company or listed items empties the tables. The flag m_byTruck decides whether the list holds
 * trucks or coordinators.
 */
#include "TrucksReportsListModel.h"

#include "ReportTables.h"
#include "TrucksReportTableModel.h"

#include "models/orders/OrderModel.h"
#include "models/tables/HtmlReportBuilder.h"
#include "models/tables/TableModel.h"
#include "models/tables/XlsxReportBuilder.h"
#include "tools/converters/DateHelper.h"
#include "tools/db/ForeignKey.h"
#include "tools/http/HttpRequest.h"
#include "tools/http/HttpResult.h"
#include "tools/http/HttpResultParser.h"

#include <QCoreApplication>

namespace {

using namespace ReportTables;

// Marks a text for translation and leaves it unchanged, so the arrays can stay constant. The
// translation is looked up later under the same context name, which the constructor passes along
// with each array.
#define TRUCKS_TEXT(text) QT_TRANSLATE_NOOP("TrucksReportsListModel", text)

// One entry per cell of a movement row, in order. The second field is the name by which code finds
// a column: "truck" is the sort column set in the constructor, and "OrderID" is what orderId()
// reads, so a rename here must be made there too. The key near the end is looked up in the answer,
// and for "orderId", "movementId", "loaded" and "orderType" it also decides in cellsOf() how the
// value is converted.
const ReportColumn movementColumns[] = {
    { TRUCKS_TEXT("Driver"), "", 150, 9, left, SqlTableColumn::None, 2, "driverName", nullptr },
    { TRUCKS_TEXT("Co-driver"), "", 150, 9, left, SqlTableColumn::None, 2, "coDriverName", nullptr },
    { TRUCKS_TEXT("Truck"), "truck", 100, 9, left, SqlTableColumn::None, 2, "truckUnitNumber", nullptr },
    { TRUCKS_TEXT("Driver Groups"), "", 150, 9, left, SqlTableColumn::None, 2, "driverGroups", nullptr },
    { TRUCKS_TEXT("Active"), "", 70, 9, centred, SqlTableColumn::YesNo, 2, "isTruckActive", nullptr },
    { TRUCKS_TEXT("Order ID"), "OrderID", 100, 9, left, SqlTableColumn::None, 2, "orderId", nullptr },
    { TRUCKS_TEXT("Movement ID"), "", 100, 1, left, SqlTableColumn::None, 2, "movementId", nullptr },
    { TRUCKS_TEXT("Loaded"), "", 75, 9, left, SqlTableColumn::None, 2, "loaded", nullptr },
    { TRUCKS_TEXT("Type"), "", 95, 9, left, SqlTableColumn::None, 2, "orderType", nullptr },
    { TRUCKS_TEXT("Split"), "", 70, 9, centred, SqlTableColumn::YesNo, 2, "splitDrop", nullptr },
    { TRUCKS_TEXT("Origin"), "", 150, 9, left, SqlTableColumn::None, 2, "origin", nullptr },
    { TRUCKS_TEXT("Destination"), "", 150, 9, left, SqlTableColumn::None, 2, "destination", nullptr },
    { TRUCKS_TEXT("Pickup Date"), "", 110, 9, centred, SqlTableColumn::Date, 2, "dateFrom", nullptr },
    { TRUCKS_TEXT("Delivery Date"), "", 110, 9, centred, SqlTableColumn::Date, 2, "dateTo", nullptr },
    { TRUCKS_TEXT("Order Rate"), "", 110, 9, right, SqlTableColumn::Money, 2, "orderRate", nullptr },
    { TRUCKS_TEXT("Gross Pay"), "", 110, 9, right, SqlTableColumn::Money, 2, "grossPay", nullptr },
    { TRUCKS_TEXT("Margin"), "", 110, 9, right, SqlTableColumn::Money, 2, "margin", nullptr },
    { TRUCKS_TEXT("Order Accessorials"), "", 150, 9, right, SqlTableColumn::Money, 2, "orderAccessorials",
        nullptr },
    { TRUCKS_TEXT("Order Total"), "", 110, 9, right, SqlTableColumn::Money, 2, "orderTotal", nullptr },
    { TRUCKS_TEXT("ARpM"), "", 100, ratio, right, SqlTableColumn::Money, 2, "arpm",
        TRUCKS_TEXT("Average Rate per Mile") },
    { TRUCKS_TEXT("Distance"), "", 110, 9, right, SqlTableColumn::Double, 3, "distance", nullptr },
    { TRUCKS_TEXT("Driver Paycheck"), "", 150, 1, right, SqlTableColumn::Money, 2, "paycheck", nullptr },
    { TRUCKS_TEXT("Owner Paycheck"), "", 150, 1, right, SqlTableColumn::Money, 2, "ownerPaycheck", nullptr },
    { TRUCKS_TEXT("Paycheck Total"), "", 150, 9, right, SqlTableColumn::Money, 2, "totalPaycheck", nullptr },
};

// Nothing is added up on this side: the net, total, cost and profit columns are each read from a
// key of their own in the answer. The last field explains a short title in full, or is null where
// the title says enough. The miles total is read from "distance", the same key that the movements
// table shows as the distance.
const ReportColumn trucksReportsListModelTruckColumns[] = {
    { TRUCKS_TEXT("Truck"), "truck", 100, 9, left, SqlTableColumn::None, 2, "truckUnitNumber", nullptr },
    { TRUCKS_TEXT("Active"), "", 70, 9, centred, SqlTableColumn::YesNo, 2, "isTruckActive", nullptr },
    { TRUCKS_TEXT("Rate"), "", 150, 3, right, SqlTableColumn::Money, 2, "rate", nullptr },
    { TRUCKS_TEXT("Gross Pay"), "", 110, 9, right, SqlTableColumn::Money, 2, "grossPay", nullptr },
    { TRUCKS_TEXT("Margin"), "", 110, 9, right, SqlTableColumn::Money, 2, "margin", nullptr },
    { TRUCKS_TEXT("Accessorials"), "", 150, 3, right, SqlTableColumn::Money, 2, "accessorials", nullptr },
    { TRUCKS_TEXT("Order Total"), "", 150, 9, right, SqlTableColumn::Money, 2, "orderTotal", nullptr },
    { TRUCKS_TEXT("Miles Total"), "", 150, 9, right, SqlTableColumn::Double, 3, "distance", nullptr },
    { TRUCKS_TEXT("Loaded Miles"), "", 150, 9, right, SqlTableColumn::Double, 3, "loadedMiles", nullptr },
    { TRUCKS_TEXT("Empty Miles"), "", 150, 9, right, SqlTableColumn::Double, 3, "emptyMiles", nullptr },
    { TRUCKS_TEXT("ARpM"), "", 100, ratio, right, SqlTableColumn::Money, 2, "arpm",
        TRUCKS_TEXT("Average Rate per Mile") },
    { TRUCKS_TEXT("Tolls: All"), "", 130, 3, right, SqlTableColumn::Money, 2, "tollsAll",
        TRUCKS_TEXT("All tolls charged to the company") },
    { TRUCKS_TEXT("Tolls: Driver"), "", 130, 3, right, SqlTableColumn::Money, 2, "tollsDriver",
        TRUCKS_TEXT("Tolls charged to the driver, i.e. included on their settlements") },
    { TRUCKS_TEXT("Tolls: Net"), "", 130, 9, right, SqlTableColumn::Money, 2, "tollsNet",
        TRUCKS_TEXT(
            "The difference between all tolls charged to the company and the amount charged to the driver") },
    { TRUCKS_TEXT("Express Codes: All"), "", 130, 3, right, SqlTableColumn::Money, 2, "expressCodesAll",
        TRUCKS_TEXT("All express codes charged to the company") },
    { TRUCKS_TEXT("Express Codes: Driver"), "", 130, 3, right, SqlTableColumn::Money, 2, "expressCodesDriver",
        TRUCKS_TEXT("Express codes charged to the driver, i.e. included on their settlements") },
    { TRUCKS_TEXT("Express Codes: Net"), "", 110, 9, right, SqlTableColumn::Money, 2, "expressCodesNet",
        TRUCKS_TEXT("The difference between all express codes charged to the company and the amount charged "
                    "to the driver") },
    { TRUCKS_TEXT("Fuel: All"), "", 130, 3, right, SqlTableColumn::Money, 2, "fuelCardsAll",
        TRUCKS_TEXT("All fuel transactions charged to the company") },
    { TRUCKS_TEXT("Fuel: Driver"), "", 130, 3, right, SqlTableColumn::Money, 2, "fuelCardsDriver",
        TRUCKS_TEXT("Fuel transactions charged to the driver, i.e. included on their settlements") },
    { TRUCKS_TEXT("Fuel: Net"), "", 130, 9, right, SqlTableColumn::Money, 2, "fuelCardsNet",
        TRUCKS_TEXT("The difference between all fuel transactions charged to the company and the amount "
                    "charged to the driver") },
    { TRUCKS_TEXT("Fuel Gallons"), "", 130, 9, right, SqlTableColumn::Double, 3, "fuelGallons", nullptr },
    { TRUCKS_TEXT("MpG"), "", 100, hiddenRatio, right, SqlTableColumn::Double, 2, "milePerGallon",
        TRUCKS_TEXT("Miles per Gallon") },
    { TRUCKS_TEXT("FpM"), "", 100, hiddenRatio, right, SqlTableColumn::Money, 2, "fuelPerMile",
        TRUCKS_TEXT("Fuel per Mile") },
    { TRUCKS_TEXT("Driver Groups"), "", 150, 9, left, SqlTableColumn::None, 2, "driverGroups", nullptr },
    { TRUCKS_TEXT("Driver Paycheck"), "", 160, 1, right, SqlTableColumn::Money, 2, "paycheck", nullptr },
    { TRUCKS_TEXT("Owner Paycheck"), "", 150, 1, right, SqlTableColumn::Money, 2, "ownerPaycheck", nullptr },
    { TRUCKS_TEXT("Paycheck Total"), "", 150, 9, right, SqlTableColumn::Money, 2, "totalPaycheck", nullptr },
    { TRUCKS_TEXT("Driver Charges"), "", 130, 1, right, SqlTableColumn::Money, 2, "driverCharges", nullptr },
    { TRUCKS_TEXT("Owner Charges"), "", 130, 1, right, SqlTableColumn::Money, 2, "ownerCharges", nullptr },
    { TRUCKS_TEXT("Charges Total"), "", 130, 9, right, SqlTableColumn::Money, 2, "totalCharges", nullptr },
    { TRUCKS_TEXT("Truck Charges"), "", 130, 9, right, SqlTableColumn::Money, 2, "truckCharges", nullptr },
    { TRUCKS_TEXT("Maintenance Expenses"), "", 150, 9, right, SqlTableColumn::Money, 2, "maintenance",
        nullptr },
    { TRUCKS_TEXT("Cost"), "", 110, 9, right, SqlTableColumn::Money, 2, "cost", nullptr },
    { TRUCKS_TEXT("Cost Per Mile"), "", 150, ratio, right, SqlTableColumn::Money, 2, "costPerMile", nullptr },
    { TRUCKS_TEXT("Profit"), "", 150, 1, right, SqlTableColumn::Money, 2, "profit", nullptr },
};

// The prefix "totalReport." is part of each key. The row map is searched for the whole string, so
// the object from reportObject() must hold flat keys such as "totalReport.rate", and a nested
// object wouldn't be found. These keys sit beside the two lists, which is why handleResponse()
// passes the whole answer as the row.
const ReportColumn trucksReportsListModelTotalColumns[] = {
    { TRUCKS_TEXT("Number of Trucks"), "", 150, 8, right, SqlTableColumn::Integer, 2,
        "totalReport.numOfTrucks", nullptr },
    { TRUCKS_TEXT("Rate Total"), "", 150, 8, right, SqlTableColumn::Money, 2, "totalReport.rate", nullptr },
    { TRUCKS_TEXT("Gross Pay Total"), "", 150, 8, right, SqlTableColumn::Money, 2, "totalReport.grossPay",
        nullptr },
    { TRUCKS_TEXT("Margin"), "", 150, 8, right, SqlTableColumn::Money, 2, "totalReport.margin", nullptr },
    { TRUCKS_TEXT("Accessorials Total"), "", 150, 8, right, SqlTableColumn::Money, 2,
        "totalReport.accessorials", nullptr },
    { TRUCKS_TEXT("Order Total"), "", 150, 8, right, SqlTableColumn::Money, 2, "totalReport.orderTotal",
        nullptr },
    { TRUCKS_TEXT("Miles Total"), "", 150, 8, right, SqlTableColumn::Double, 3, "totalReport.miles",
        nullptr },
    { TRUCKS_TEXT("Loaded Miles Total"), "", 150, 8, right, SqlTableColumn::Double, 3,
        "totalReport.loadedMiles", nullptr },
    { TRUCKS_TEXT("Empty Miles Total"), "", 150, 8, right, SqlTableColumn::Double, 3,
        "totalReport.emptyMiles", nullptr },
    { TRUCKS_TEXT("ARpM Total"), "", 100, 8, right, SqlTableColumn::Money, 2, "totalReport.arpm",
        TRUCKS_TEXT("Average Rate per Mile") },
    { TRUCKS_TEXT("Tolls: Total"), "", 130, 3, right, SqlTableColumn::Money, 2, "totalReport.tollsAll",
        TRUCKS_TEXT("All tolls charged to the company") },
    { TRUCKS_TEXT("Tolls: Driver Total"), "", 130, 3, right, SqlTableColumn::Money, 2,
        "totalReport.tollsDriver",
        TRUCKS_TEXT("Tolls charged to the driver, i.e. included on their settlements") },
    { TRUCKS_TEXT("Tolls: Net Total"), "", 130, 8, right, SqlTableColumn::Money, 2, "totalReport.tollsNet",
        nullptr },
    { TRUCKS_TEXT("Express Codes: Total"), "", 130, 3, right, SqlTableColumn::Money, 2,
        "totalReport.expressCodesAll", TRUCKS_TEXT("All express codes charged to the company") },
    { TRUCKS_TEXT("Express Codes: Driver Total"), "", 130, 3, right, SqlTableColumn::Money, 2,
        "totalReport.expressCodesDriver",
        TRUCKS_TEXT("Express codes charged to the driver, i.e. included on their settlements") },
    { TRUCKS_TEXT("Express Codes: Net Total"), "", 150, 8, right, SqlTableColumn::Money, 2,
        "totalReport.expressCodesNet", nullptr },
    { TRUCKS_TEXT("Fuel: Total"), "", 130, 3, right, SqlTableColumn::Money, 2, "totalReport.fuelCardsAll",
        TRUCKS_TEXT("All fuel transactions charged to the company") },
    { TRUCKS_TEXT("Fuel: Driver Total"), "", 130, 3, right, SqlTableColumn::Money, 2,
        "totalReport.fuelCardsDriver",
        TRUCKS_TEXT("Fuel transactions charged to the driver, i.e. included on their settlements") },
    { TRUCKS_TEXT("Fuel: Net Total"), "", 130, 8, right, SqlTableColumn::Money, 2, "totalReport.fuelCardsNet",
        nullptr },
    { TRUCKS_TEXT("Fuel Gallons Total"), "", 130, 8, right, SqlTableColumn::Double, 3,
        "totalReport.fuelGallons", nullptr },
    { TRUCKS_TEXT("MpG"), "", 100, 2, right, SqlTableColumn::Double, 2, "totalReport.milePerGallon",
        TRUCKS_TEXT("Miles per Gallon") },
    { TRUCKS_TEXT("FpM"), "", 100, 2, right, SqlTableColumn::Money, 2, "totalReport.fuelPerMile",
        TRUCKS_TEXT("Fuel per Mile") },
    { TRUCKS_TEXT("Driver Paycheck Total"), "", 160, 1, right, SqlTableColumn::Money, 2,
        "totalReport.paycheck", nullptr },
    { TRUCKS_TEXT("Owner Paycheck Total"), "", 150, 1, right, SqlTableColumn::Money, 2,
        "totalReport.ownerPaycheck", nullptr },
    { TRUCKS_TEXT("Paycheck Total"), "", 150, 9, right, SqlTableColumn::Money, 2, "totalReport.totalPaycheck",
        nullptr },
    { TRUCKS_TEXT("Driver Charges Total"), "", 130, 1, right, SqlTableColumn::Money, 2,
        "totalReport.driverCharges", nullptr },
    { TRUCKS_TEXT("Owner Charges Total"), "", 130, 1, right, SqlTableColumn::Money, 2,
        "totalReport.ownerCharges", nullptr },
    { TRUCKS_TEXT("Charges Total"), "", 130, 9, right, SqlTableColumn::Money, 2, "totalReport.totalCharges",
        nullptr },
    { TRUCKS_TEXT("Truck Charges Total"), "", 130, 8, right, SqlTableColumn::Money, 2,
        "totalReport.truckCharges", nullptr },
    { TRUCKS_TEXT("Maintenance Expenses Total"), "", 150, 8, right, SqlTableColumn::Money, 2,
        "totalReport.maintenance", nullptr },
    { TRUCKS_TEXT("Cost Total"), "", 110, 8, right, SqlTableColumn::Money, 2, "totalReport.cost", nullptr },
    { TRUCKS_TEXT("Cost per Mile Total"), "", 150, 8, right, SqlTableColumn::Money, 2,
        "totalReport.costPerMile", nullptr },
    { TRUCKS_TEXT("Profit Total"), "", 150, 2, right, SqlTableColumn::Money, 2, "totalReport.profit",
        nullptr },
};

// How a column's cell is made from the answer's value.
enum class Conversion { Text, YesNo, Unsigned, LoadedOrEmpty, OrderType, Number, WholeNumber, Moment };

// A column's answer key and conversion, worked out once per table.
struct Cell
{
    QString field;
    Conversion conversion;
};

// Chooses a conversion for each column in two stages, first by its key and then by its column
// type. Money and Double columns match none of the tests and keep the Number set at the start. So
// "orderId" becomes Unsigned by its key, "splitDrop" becomes YesNo by its type, and "distance"
// stays a Number.
QList<Cell> cellsOf(std::span<const ReportColumn> columns)
{
    QList<Cell> cells;
    for (const ReportColumn &c : columns) {
        const QLatin1String field(c.field);
        Conversion conversion = Conversion::Number;
        // The key tests must stay ahead of the type tests. The four columns they catch have the
        // type None, so the last test would otherwise turn them into plain text.
        if (field == QLatin1String("orderId") || field == QLatin1String("movementId"))
            conversion = Conversion::Unsigned;
        else if (field == QLatin1String("loaded"))
            conversion = Conversion::LoadedOrEmpty;
        else if (field == QLatin1String("orderType"))
            conversion = Conversion::OrderType;
        else if (c.type == SqlTableColumn::YesNo)
            conversion = Conversion::YesNo;
        else if (c.type == SqlTableColumn::Integer)
            conversion = Conversion::WholeNumber;
        else if (c.type == SqlTableColumn::Date)
            conversion = Conversion::Moment;
        else if (c.type == SqlTableColumn::None)
            conversion = Conversion::Text;
        // Kept as a QString, the key type of QVariantMap, so that the lookups for each row need no
        // new conversion from Latin-1.
        cells.append({ QString(field), conversion });
    }
    return cells;
}

// A key missing from the answer arrives as an invalid value and still gives a cell of the column's
// kind: 0 for numbers, false for a yes or no, an empty text, "Empty" for the load state and an
// invalid moment for a date.
QVariant valueOf(Conversion conversion, const QVariant &value)
{
    switch (conversion) {
    case Conversion::Unsigned:
        // A value that can't be read as an unsigned number becomes 0, the same number orderId()
        // returns when there is no order.
        return value.toUInt();
    case Conversion::LoadedOrEmpty:
        // A free function has no tr() of its own, so the context is named here. It must match the
        // class name used for the column titles.
        return value.toBool() ? QCoreApplication::translate("TrucksReportsListModel", "Loaded")
                              : QCoreApplication::translate("TrucksReportsListModel", "Empty");
    case Conversion::OrderType:
        // The answer holds the type as a number, and the cell gets the name for it.
        return OrderModel::getTypeName(OrderModel::Type(value.toInt()));
    case Conversion::YesNo:
        return value.toBool();
    case Conversion::WholeNumber:
        return value.toLongLong();
    case Conversion::Moment:
        // The moment as the answer gives it: the cell shows its day and
        // sorts by the time.
        return value.metaType().id() == QMetaType::QDateTime
            ? value.toDateTime()
            : QDateTime::fromString(value.toString(), Qt::ISODateWithMs);
    case Conversion::Text:
        return value.toString();
    // Leaves the switch for the return at the end, which gives each path a value. As there is no
    // default label, a compiler that warns about unhandled enum values can point here when a
    // conversion is added.
    case Conversion::Number:
        break;
    }
    // A text is read as a number too, so "12.50" gives 12.5, and one that isn't a number gives 0.
    return value.toDouble();
}

// Builds one row with a cell per column in column order. With withColor it adds the truck group's
// colour, which must stay the last value, because rowColor() looks for it at the index equal to
// the number of columns. If the answer has no colour, an empty text is added, and rowColor() then
// returns none.
QList<QVariant> trucksReportsListModelRowOf(const QList<Cell> &cells, const QVariantMap &row, bool withColor)
{
    QList<QVariant> values;
    // The one extra place is for the colour, so the list needn't grow while it is filled.
    values.reserve(cells.size() + 1);
    for (const Cell &cell : cells)
        values.append(valueOf(cell.conversion, row.value(cell.field)));
    if (withColor)
        values.append(row.value(QStringLiteral("truckGroupColor")).toString());
    return values;
}

// The rows of a list of the answer, each followed by its truck group's colour.
QList<QList<QVariant>> coloredRows(std::span<const ReportColumn> columns, const QList<QVariant> &list)
{
    // Done once ahead of the loop, so the key comparisons run once per column and not once per
    // cell: 24 times for the movements table, where 1000 rows would otherwise take 24,000.
    const QList<Cell> cells = cellsOf(columns);
    QList<QList<QVariant>> rows;
    rows.reserve(list.size());
    for (const QVariant &entry : list)
        rows.append(trucksReportsListModelRowOf(cells, entry.toMap(), true));
    return rows;
}

} // namespace

TrucksReportsListModel::TrucksReportsListModel(QObject *parent)
    : ReportsModel(parent)
    , m_movements(new TrucksReportTableModel(this))
    , m_trucks(new TrucksReportTableModel(this))
{
    // These two tables are created as TrucksReportTableModel in the initialiser list, because only
    // that class reads the row colour, and are then set up here. The totals table needs no colour,
    // so make() below creates it and sets it up in one step.
    ReportTables::setUp(m_movements, "TrucksReportsListModel", movementColumns,
        QStringLiteral("report_trucks"), QStringLiteral("truck"), Qt::AscendingOrder, true);
    ReportTables::setUp(m_trucks, "TrucksReportsListModel", trucksReportsListModelTruckColumns,
        QStringLiteral("report_trucks_total"), QStringLiteral("truck"), Qt::AscendingOrder, true);
    // The sort column is empty because the table holds a single row.
    m_total = ReportTables::make(this, "TrucksReportsListModel", trucksReportsListModelTotalColumns,
        QStringLiteral("report_trucks_general_total"), QString(), Qt::AscendingOrder);
    // With a server date of 31 March the default period is 16 to 31 March. The fields are set
    // directly, so no signal is emitted during construction.
    const QDate today = DateHelper::currentServerDate();
    m_dateFrom = today.addDays(-15);
    m_dateTo = today;
}

TableModel *TrucksReportsListModel::reportModel() const
{
    // Turning the pointer into one to the base class needs the full definition of
    // TrucksReportTableModel, which this source file includes.
    return m_movements;
}

TableModel *TrucksReportsListModel::trucksTotalModel() const
{
    return m_trucks;
}

void TrucksReportsListModel::setDateFrom(const QDate &date)
{
    if (m_dateFrom == date)
        return;
    m_dateFrom = date;
    // Comes before the signal, so a receiver that looks at the tables finds them already empty.
    resetReport();
    Q_EMIT dateFromChanged();
}

void TrucksReportsListModel::setDateTo(const QDate &date)
{
    // An invalid date is ignored without a signal, so a valid end of the period can't be replaced
    // by an invalid one.
    if (m_dateTo == date || !date.isValid())
        return;
    m_dateTo = date;
    resetReport();
    Q_EMIT dateToChanged();
}

// Decides which short list addAllItems() asks for and is sent as "byTruck" by select(). It also
// decides whether addItem() compares companies and whether a change of company empties the list.
void TrucksReportsListModel::setCalculateByTruck(bool byTruck)
{
    if (m_byTruck == byTruck)
        return;
    m_byTruck = byTruck;
    Q_EMIT calculateByTruckChanged();
}

void TrucksReportsListModel::setFullReport(bool full)
{
    if (m_fullReport == full)
        return;
    // Nothing is cleared or fetched, because one answer fills both tables and the flag only picks
    // the one to export.
    m_fullReport = full;
    Q_EMIT fullReportChanged();
}

void TrucksReportsListModel::setCompanyId(const QString &id)
{
    if (m_companyId == id)
        return;
    const DB::ForeignKey key(id);
    // An id that isn't a valid key is stored as an empty text, which stands for no company: the
    // requests then leave "companyId" out, and addItem() takes trucks of any company.
    m_companyId = key.isValid() ? id : QString();
    // The listed trucks may be another company's.
    if (m_byTruck)
        clearEverything();
    // Runs for coordinators too, because select() sends the company in both modes and the shown
    // result was made with the old one.
    resetReport();
}

void TrucksReportsListModel::clearReport()
{
    // The casts give the three pointers one common type, without which the loop couldn't deduce
    // the type of the braced list.
    for (TableModel *table :
        { static_cast<TableModel *>(m_movements), static_cast<TableModel *>(m_trucks), m_total })
        table->clear();
}

// Ignores a bad item without a message. The id must be a whole number above zero that fits a uint,
// so "0", "-3" and "12a" are all refused, and so are an empty text and an id that is already
// listed.
void TrucksReportsListModel::addItem(const QString &id, const QString &text, const QString &companyId)
{
    bool number = false;
    const uint value = id.toUInt(&number);
    if (!number || value == 0 || text.isEmpty())
        return;
    // Reading through as_const keeps the loop from detaching Qt's implicitly shared list, which
    // could copy it.
    for (const Item &item : std::as_const(ListMenuItemsModel::items))
        if (item.id == id)
            return;
    // Applies only while trucks are listed and a company is chosen. With company "3" chosen, a
    // truck of company "5" is refused, and so is one that comes without a company.
    if (m_byTruck && !m_companyId.isEmpty() && companyId != m_companyId)
        return;
    // The item is appended, so its row is the old size: with 4 items listed, row 4 is announced as
    // both the first and the last new row. The announcement must come before the append.
    const int row = int(ListMenuItemsModel::items.size());
    beginInsertRows(QModelIndex(), row, row);
    Item item;
    item.id = id;
    item.text = text;
    ListMenuItemsModel::items.append(item);
    resetReport();
    endInsertRows();
}

bool TrucksReportsListModel::removeRows(int row, int count, const QModelIndex &parent)
{
    const bool removed = ReportsModel::removeRows(row, count, parent);
    // The result is dropped only when rows were really removed; after a refused call it still fits
    // the list.
    if (removed)
        resetReport();
    return removed;
}

void TrucksReportsListModel::addAll()
{
    addAllItems(false);
}

void TrucksReportsListModel::addAllForPeriod()
{
    addAllItems(true);
}

// Replaces the list and doesn't add to it: the old items and the result go first, then the new
// short list is asked for. For coordinators the query stays empty, as the period, the delivery
// flag and the company narrow only the list of trucks.
void TrucksReportsListModel::addAllItems(bool forPeriod)
{
    clearEverything();
    resetReport();
    QList<std::pair<QString, QString>> query;
    if (m_byTruck) {
        // The period is sent only with both ends valid. With one of them missing the trucks are
        // asked for as if no period had been wanted, but the delivery flag and the company still
        // apply.
        if (forPeriod && m_dateFrom.isValid() && m_dateTo.isValid()) {
            query.append({ QStringLiteral("dateFrom"), m_dateFrom.toString(Qt::ISODate) });
            query.append({ QStringLiteral("dateTo"), m_dateTo.toString(Qt::ISODate) });
        }
        query.append({ QStringLiteral("byDelivery"),
            m_byDelivery ? QStringLiteral("true") : QStringLiteral("false") });
        if (!m_companyId.isEmpty())
            query.append({ QStringLiteral("companyId"), m_companyId });
    }
    listAllItems(
        m_byTruck ? QStringLiteral("trucks/short-list") : QStringLiteral("users/coordinators/short-list"),
        query);
}

// Starts a run with the filters as they stand. The tables are emptied first, so nothing of the
// previous result is left while the answer is awaited or if it fails. The dates go out in ISO
// form, such as 2024-03-05, whatever the user's locale is.
void TrucksReportsListModel::select()
{
    resetReport();
    const auto flag = [](bool on) { return on ? QStringLiteral("true") : QStringLiteral("false"); };
    QList<std::pair<QString, QString>> query {
        { QStringLiteral("dateFrom"), m_dateFrom.toString(Qt::ISODate) },
        { QStringLiteral("dateTo"), m_dateTo.toString(Qt::ISODate) },
        { QStringLiteral("byDelivery"), flag(m_byDelivery) },
        { QStringLiteral("byTruck"), flag(m_byTruck) },
    };
    if (!m_companyId.isEmpty())
        query.append({ QStringLiteral("companyId"), m_companyId });
    fetch(QStringLiteral("truck"), query);
}

// Returns 0 for a row outside the table, such as -1 when nothing is selected, so a caller must
// take 0 as no order. The cell is found by the column's name and not by its position, so
// movementColumns can be reordered without a change here.
uint TrucksReportsListModel::orderId(int selectedRow) const
{
    if (selectedRow < 0 || selectedRow >= m_movements->rowCount())
        return 0;
    return m_movements->cellData(selectedRow, QStringLiteral("OrderID")).toUInt();
}

void TrucksReportsListModel::handleResponse(const HttpResult &result)
{
    const QVariantMap report = reportObject(result);
    // With nothing to show, the method leaves before it touches a table or a switch, so the empty
    // state made by select() remains.
    if (report.isEmpty())
        return;
    const QList<QVariant> movements = report.value(QStringLiteral("fullReport")).toList();
    const QList<QVariant> trucks = report.value(QStringLiteral("shortReport")).toList();
    m_movements->setDataSet(coloredRows(movementColumns, movements));
    // Must follow setDataSet(), because the colours arrive inside the rows, as the value behind
    // the last cell. The same holds for the trucks table below.
    m_movements->updateRowColors();
    m_trucks->setDataSet(coloredRows(trucksReportsListModelTruckColumns, trucks));
    m_trucks->updateRowColors();
    // Rows in either list are enough, so a period with no movements still gets its summary if it
    // has truck totals.
    setSummaryEnabled(!movements.isEmpty() || !trucks.isEmpty());
    // The whole answer is the map for this one row, since the total keys sit at its top level. No
    // colour is added, so the row has exactly one value per column.
    m_total->setDataSet(
        { trucksReportsListModelRowOf(cellsOf(trucksReportsListModelTotalColumns), report, false) });
    // Not tied to the number of rows: an answer with two empty lists can still be exported, with
    // its totals.
    setExportEnabled(true);
}

void TrucksReportsListModel::reportToPdf(
    const QUrl &fileUrl, std::function<void(bool)> done, bool completeReport)
{
    // Creates what builder() returns on the next line, so the two can't be swapped. The callback
    // is moved away here and mustn't be called below.
    initHtmlReportBuilder(std::move(done));
    HtmlReportBuilder &pdf = *builder();
    pdf.title(tr("Trucks Report"), m_dateFrom, m_dateTo);
    // The complete report prints both tables and overrides m_fullReport, which otherwise picks one
    // of them. The totals are printed after either choice.
    if (completeReport) {
        pdf.bigText(tr("Report:")).table(m_movements).newLine();
        pdf.bigText(tr("Total by Trucks:")).table(m_trucks);
    } else if (m_fullReport) {
        pdf.bigText(tr("Report:")).table(m_movements).newLine();
    } else {
        pdf.bigText(tr("Total by Trucks:")).table(m_trucks);
    }
    pdf.newLine().bigText(tr("Total:")).table(m_total).newLine();
    // Its tables are wide: across the page.
    pdf.printToPdf(fileUrl, QPageLayout::Landscape, 0);
}

QByteArray TrucksReportsListModel::reportToXlsx()
{
    XlsxReportBuilder xlsx;
    // There is no complete form here as in the PDF. To get both tables as workbooks, the export
    // has to be run once with m_fullReport on and once with it off.
    if (m_fullReport)
        xlsx.table(tr("Report"), m_movements);
    else
        xlsx.table(tr("Total by Trucks"), m_trucks);
    xlsx.table(tr("Total"), m_total);
    return xlsx.generate();
}

#undef TRUCKS_TEXT

#include "moc_TrucksReportsListModel.cpp"
