/*
 * Holds a stock order's header fields and part lines, and keeps the parts table and the total in
 * step with them. m_lines is the source: whatever changes it calls showLines, which rebuilds the
 * rows and the total. A new order's lines live only in memory and travel with the first save; a
 * stored order's lines come from the service through reloadLines, which also runs after each save.
 * The QuickBooks actions are switched off when loading starts and on again once a stored order is
 * read or a save succeeds.
 */
#include "StockOrderModel.h"

#include "LinesTableModel.h"
#include "models/edit/QBRecordProcessor.h"
#include "models/edit/RecordReply.h"
#include "models/files/FilesListHttpModel.h"
#include "models/files/RecordFileColumns.h"
#include "models/tables/ColumnsModel.h"
#include "models/tables/SqlTableColumn.h"
#include "models/tables/TableModel.h"
#include "tools/converters/DateHelper.h"
#include "tools/converters/MoneyConverter.h"
#include "tools/http/HttpParams.h"
#include "tools/http/HttpPath.h"
#include "tools/rights/RightsChecker.h"

namespace {

using C = SqlTableColumn;

// The columns must stay in the order in which showLines appends its values: name, make, part
// number, serial number, quantity and, last, the price.
ColumnsModel *stockOrderModelPartColumns(bool showPrices, QObject *parent)
{
    struct Row
    {
        const char *title;
        const char *key;
        int width;
        Qt::AlignmentFlag align;
        C::Type type;
        int precision;
    };
    const Row rows[] = {
        { QT_TRANSLATE_NOOP("StockOrderModel", "Name"), "name", 150, Qt::AlignLeft, C::None, 2 },
        { QT_TRANSLATE_NOOP("StockOrderModel", "Make"), "", 150, Qt::AlignLeft, C::None, 2 },
        { QT_TRANSLATE_NOOP("StockOrderModel", "Part Number"), "", 150, Qt::AlignLeft, C::None, 2 },
        { QT_TRANSLATE_NOOP("StockOrderModel", "Serial Number"), "SerialNumber", 150, Qt::AlignLeft, C::None,
            2 },
        { QT_TRANSLATE_NOOP("StockOrderModel", "Quantity"), "Quantity", 80, Qt::AlignRight, C::Double, 3 },
        { QT_TRANSLATE_NOOP("StockOrderModel", "Price"), "Price", 85, Qt::AlignRight, C::Money, 2 },
    };
    auto *columns = new ColumnsModel(parent);
    for (const Row &row : rows) {
        // Must follow the same flag as the price value in showLines, or rows and columns would
        // differ in number. Only the column goes; the lines keep their prices.
        if (!showPrices && QLatin1String(row.key) == QLatin1String("Price"))
            continue;
        // The table holds the titles untranslated; tr looks them up here, so the context in
        // QT_TRANSLATE_NOOP has to remain the class name.
        columns->addColumn(new C(C::AUTO_ID, StockOrderModel::tr(row.title), QString::fromLatin1(row.key),
            row.width, C::VisibleByDefault, row.align, row.type, row.precision));
    }
    return columns;
}

// A value that is null or absent from the reply becomes an empty text.
QString stockOrderModelText(const QVariant &value)
{
    return value.isNull() ? QString() : value.toString();
}

// A key of a reply as text: empty unless a number of 32 bits above 0.
QString stockOrderModelKeyOf(const QVariant &value)
{
    bool ok = false;
    const uint id = stockOrderModelText(value).toUInt(&ok);
    // The text is written anew from the number, so "007" becomes "7" and compares equal to other
    // keys of that part, while "0", "abc" and "4294967296" give an empty text.
    return ok && id != 0 ? QString::number(id) : QString();
}

} // namespace

// The right to see prices is read once, before the parts columns are built from it, and stays
// fixed for the life of the model.
StockOrderModel::StockOrderModel(QObject *parent)
    : EditModel(QStringLiteral("qrc:///qml/pages/edit/StockOrderPage.qml"), parent)
    , m_showPrices(RightsChecker::getInstance()->hasRight(RightsChecker::WorkOrderApprove))
    , m_partsModel(new LinesTableModel(this))
    , m_filesModel(new FilesListHttpModel(QStringLiteral("stock_order_files"), this))
{
    // The lines table shows the lines in their own order and sorts nothing
    // itself, so that row n is always line n.
    // The QuickBooks actions wait for a stored order that has loaded.
    qbProcessor = QBRecordProcessor::makeFor(staticMetaObject, this);
    m_filesModel->initColumns(recordFileColumns("StockOrderModel",
        { { QT_TRANSLATE_NOOP("StockOrderModel", "ID"), "id", 50, 13, Qt::AlignLeft, C::None },
            { QT_TRANSLATE_NOOP("StockOrderModel", "Date"), "date", 130, 9, Qt::AlignCenter, C::DateTime },
            { QT_TRANSLATE_NOOP("StockOrderModel", "Name"), "name", 250, 13, Qt::AlignLeft, C::None },
            { QT_TRANSLATE_NOOP("StockOrderModel", "Comments"), "comments", 350, 9, Qt::AlignLeft,
                C::None } }));
    m_partsModel->setColumns(
        stockOrderModelPartColumns(m_showPrices, m_partsModel), QStringLiteral("stock_order_parts"), true);
    // afterSave hears of failed saves too, through the flag it is given.
    connect(this, &EditModel::saved, this, &StockOrderModel::afterSave);
}

TableModel *StockOrderModel::filesModel() const
{
    return m_filesModel;
}

void StockOrderModel::setDate(const QDateTime &date)
{
    if (m_date == date)
        return;
    m_date = date;
    Q_EMIT dataChanged();
}

void StockOrderModel::setInvoiceNumber(const QString &text)
{
    if (m_invoiceNumber == text)
        return;
    m_invoiceNumber = text;
    Q_EMIT dataChanged();
}

void StockOrderModel::setVendorId(const QString &id)
{
    if (m_vendorId.toString() == id)
        return;
    m_vendorId = DB::ForeignKey(id);
    Q_EMIT dataChanged();
}

// The lines belong to the warehouse they were picked for, so choosing another one empties the list
// and brings the total to 0. Writing the same id again keeps the lines, and on a stored order the
// call does nothing.
void StockOrderModel::setWarehouseId(const QString &id)
{
    if (m_warehouseId.toString() == id || !isNew())
        return;
    m_lines.clear();
    showLines();
    m_warehouseId = DB::ForeignKey(id);
    Q_EMIT dataChanged();
}

PartLines::Line StockOrderModel::lineFrom(const QVariantMap &values)
{
    PartLines::Line line;
    line.id = stockOrderModelKeyOf(values.value(QStringLiteral("id")));
    line.partId = stockOrderModelKeyOf(values.value(QStringLiteral("partId")));
    line.quantity = values.value(QStringLiteral("quantity")).toDouble();
    line.price = values.value(QStringLiteral("price")).toDouble();
    line.serialNumber = stockOrderModelText(values.value(QStringLiteral("serialNumber")));
    const QVariantMap part = values.value(QStringLiteral("part")).toMap();
    // The part's texts may come nested, as "part" with a "name" inside, or flat, as "part.name".
    // The flat keys are read only when the nested map is missing or empty.
    const auto partValue = [&](const QString &key) {
        return part.isEmpty() ? stockOrderModelText(values.value(QStringLiteral("part.") + key))
                              : stockOrderModelText(part.value(key));
    };
    line.name = partValue(QStringLiteral("name"));
    line.make = partValue(QStringLiteral("make"));
    line.partNumber = partValue(QStringLiteral("partNumber"));
    return line;
}

// The table and the total from the lines, in the lines' order.
void StockOrderModel::showLines()
{
    double total = 0;
    QList<QList<QVariant>> rows;
    rows.reserve(m_lines.size());
    for (const PartLines::Line &line : m_lines.lines()) {
        // These values go by position, so a new one needs its column at the same place in
        // stockOrderModelPartColumns.
        QList<QVariant> row { line.name, line.make, line.partNumber, line.serialNumber, line.quantity };
        if (m_showPrices)
            row.append(line.price);
        rows.append(row);
        // The price is rounded to two places before it is multiplied, the product is not: 2.5
        // pieces at 10.239 add 2.5 × 10.24 = 25.6. The total counts prices even when their column
        // is hidden.
        total += line.quantity * MoneyConverter::roundMoney(line.price, 2);
    }
    m_partsModel->setDataSet(rows);
    m_total = total;
    Q_EMIT totalChanged();
}

// There is no stored record to read, so the order starts with the server's current time as its
// date. The date is set after loaded(false) has been emitted; the dataChanged that follows
// announces it.
void StockOrderModel::loadNew()
{
    setQbEnabled(false);
    Q_EMIT loaded(false);
    m_date = DateHelper::currentServerDateTime();
    Q_EMIT dataChanged();
}

void StockOrderModel::loadExisting()
{
    // Off until the callback below runs, so that the QuickBooks actions cannot start on an order
    // whose fields are not filled yet.
    setQbEnabled(false);
    readRecord(HttpPath::of(QStringLiteral("stock-orders"), itemId()), [this] {
        setQbEnabled(true);
        m_date = recordValues.value(QStringLiteral("date")).toDateTime();
        m_invoiceNumber = stockOrderModelText(recordValues.value(QStringLiteral("invoiceNumber")));
        m_vendorId = DB::ForeignKey(stockOrderModelText(recordValues.value(QStringLiteral("vendorId"))));
        m_warehouseId
            = DB::ForeignKey(stockOrderModelText(recordValues.value(QStringLiteral("warehouseId"))));
    });
}

void StockOrderModel::loadTables()
{
    loadTabsCounters();
    reloadLines();
}

void StockOrderModel::loadTabsCounters()
{
    askFilesCount(this, QStringLiteral("stock-orders"), itemId(), m_filesModel);
}

void StockOrderModel::onIdChanged()
{
    // The files table is tied to the order by this path and id, so it has to be told of every new
    // id.
    m_filesModel->setForeignKeys(QStringLiteral("stock-orders"), itemId());
}

// Reads a stored order's lines again. Only the latest reload counts; a
// failed one leaves the lines last shown and reports why.
void StockOrderModel::reloadLines()
{
    // A new order has nothing to read; its lines in memory are just shown again.
    if (isNew()) {
        showLines();
        return;
    }
    // Several line changes in a row each start a reload. If loads 1, 2 and 3 are under way, only
    // the answer to 3 is used; a late answer to 1 or 2 is dropped, its error included.
    const int load = ++m_linesLoad;
    getQueued(
        this, HttpPath::format(u"stock-orders/%1/parts", itemId()), [this, load](const HttpResult &result) {
            if (load != m_linesLoad)
                return;
            if (!result.isSuccess()) {
                Q_EMIT error(result.errorText);
                return;
            }
            QList<PartLines::Line> lines;
            // An empty row ends the loop. A successful answer without a parser leaves the list
            // empty, and the table is then emptied too.
            if (result.parser)
                for (QVariantMap row = result.parser->first(); !row.isEmpty(); row = result.parser->next())
                    lines.append(lineFrom(row));
            m_lines.replace(lines);
            showLines();
        });
}

// A stored order sends only its date, invoice number and vendor, because its warehouse is fixed
// and its lines are changed by requests of their own. A new order adds the warehouse and all its
// lines to the same body, so one request stores the whole.
void StockOrderModel::saveModel()
{
    HttpParams params;
    params.insert(QStringLiteral("date"), m_date);
    params.insert(QStringLiteral("invoiceNumber"), m_invoiceNumber);
    params.insert(QStringLiteral("vendorId"), m_vendorId);
    if (!isNew()) {
        writeRecord(HttpPath::of(QStringLiteral("stock-orders"), itemId()), params);
        return;
    }
    params.insert(QStringLiteral("warehouseId"), m_warehouseId);
    QVariantList parts;
    // The lines of an order not stored yet belong to order "0".
    const QString orderId = itemId().isEmpty() ? QStringLiteral("0") : itemId();
    // Prices go out as held, not rounded as in the total. The lines carry no id, since the service
    // gives them one.
    for (const PartLines::Line &line : m_lines.lines())
        parts.append(QVariantMap { { QStringLiteral("price"), line.price },
            { QStringLiteral("stockOrderId"), orderId },
            { QStringLiteral("serialNumber"), line.serialNumber }, { QStringLiteral("partId"), line.partId },
            { QStringLiteral("quantity"), line.quantity } });
    params.insert(QStringLiteral("parts"), parts);
    writeRecord(QStringLiteral("stock-orders"), params);
}

// Once stored, the lines are the service's, with their ids. A failed save
// of a new order leaves nothing to send to QuickBooks; a stored order keeps
// its actions.
void StockOrderModel::afterSave(bool success)
{
    if (success)
        setQbEnabled(true);
    // Runs after a failure as well: an order that is still new just shows its lines from memory
    // again, so what was entered stays for another try.
    reloadLines();
}

#include "moc_StockOrderModel.cpp"
