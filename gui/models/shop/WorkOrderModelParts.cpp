/*
 * Keeps the part lines of a work order in step with the table, the totals and the service. While
 * the order is new, an edit changes m_parts and the table and totals are rebuilt from it at once.
 * Once the order is stored, an edit goes out as a request from lineRequest, and m_parts changes
 * when the list has been read again. Adding a part can chain requests: a serial number check, then
 * a price, then addPricedPart. Table rows are built in the order of m_parts, so the list has to be
 * sorted before it is shown for a row number to mean the same line in both.
 */
#include "WorkOrderModel.h"

#include "models/edit/RecordReply.h"
#include "models/tables/TableModel.h"
#include "tools/converters/MoneyConverter.h"
#include "tools/http/HttpParams.h"
#include "tools/http/HttpPath.h"
#include "tools/http/HttpRecordPath.h"

#include <algorithm>

// The part lines of a work order and what both line lists share: their
// order, their keys and the requests that change a stored order's lines.
namespace {

// A whole number from 1 to 4,294,967,295 in base 10; 0 for anything else.
uint catalogueId(const QString &id)
{
    // The flag is needed because a failed conversion and the text "0" both give 0; callers treat
    // either as no part at all.
    bool ok = false;
    const uint number = id.toUInt(&ok, 10);
    return ok ? number : 0;
}

// Orders lines by name, then by stored id, then by arrival. The name comparison is case sensitive,
// so "Zinc" comes before "bolt".
template<typename Line> bool workOrderModelPartsBefore(const Line &a, const Line &b)
{
    const int names = QString::compare(a.name, b.name, Qt::CaseSensitive);
    if (names != 0)
        return names < 0;
    // Ids are compared as numbers, so 9 comes before 10, which a text comparison would reverse.
    // Text that is not a number counts as 0, which leaves lines without a stored id to be ordered
    // by arrival.
    const qulonglong left = a.id.toString().toULongLong();
    const qulonglong right = b.id.toString().toULongLong();
    if (left != right)
        return left < right;
    return a.arrival < b.arrival;
}

// Gives a line a name that outlives sorting, which a row number does not. A stored line uses its
// id, so the key also survives a new reading; a line without an id uses its arrival number, for
// example "new:7". A row outside the list gives an empty key.
template<typename Line> QString workOrderModelPartsKeyOf(const QList<Line> &lines, int row)
{
    if (row < 0 || row >= lines.size())
        return QString();
    const Line &line = lines.at(row);
    return line.id.isValid() ? line.id.toString() : QStringLiteral("new:%1").arg(line.arrival);
}

// Finds the row that a key stands for now, or -1 when its line is gone. An empty key is refused
// first because it is what a missing row yields.
template<typename Line> int rowOfKey(const QList<Line> &lines, const QString &key)
{
    if (key.isEmpty())
        return -1;
    for (int row = 0; row < lines.size(); ++row)
        if (workOrderModelPartsKeyOf(lines, row) == key)
            return row;
    return -1;
}

// Turns a null value from an answer into empty text, so that later isEmpty() tests, such as the
// one on serial numbers, see it as absent.
QString workOrderModelPartsText(const QVariant &value)
{
    return value.isNull() ? QString() : value.toString();
}

} // namespace

// Adds the margin, a percentage of the cost, and rounds to 2 places. With a margin of 25, a cost
// of 80 gives 80 * 1.25 = 100.
double WorkOrderModel::salePrice(double price) const
{
    return MoneyConverter::roundMoney(price * (m_margin / 100.0 + 1.0), 2);
}

// Moves lines to other rows, so a row number taken before this call may name another line
// afterwards; partLineKey and partLineRow carry a line across it.
void WorkOrderModel::sortPartsList()
{
    std::stable_sort(m_parts.begin(), m_parts.end(), workOrderModelPartsBefore<WorkOrderPart>);
}

void WorkOrderModel::sortServicesList()
{
    std::stable_sort(m_services.begin(), m_services.end(), workOrderModelPartsBefore<WorkOrderService>);
}

QString WorkOrderModel::partLineKey(int row) const
{
    return workOrderModelPartsKeyOf(m_parts, row);
}

int WorkOrderModel::partLineRow(const QString &key) const
{
    return rowOfKey(m_parts, key);
}

QString WorkOrderModel::serviceLineKey(int row) const
{
    return workOrderModelPartsKeyOf(m_services, row);
}

int WorkOrderModel::serviceLineRow(const QString &key) const
{
    return rowOfKey(m_services, key);
}

// "work-orders/<id>/parts/<line>[/<what>]" (or services).
QString WorkOrderModel::linePath(bool services, const DB::ForeignKey &lineId, const QString &what) const
{
    QString path = HttpPath::format(u"work-orders/%1/%2/%3", itemId(),
        services ? QStringLiteral("services") : QStringLiteral("parts"), lineId.toString());
    if (!what.isEmpty())
        path += QLatin1Char('/') + what;
    return path;
}

// A request that changes a stored order's lines: afterwards that list is
// read again (its totals sent when `sendTotals`), or the service's refusal
// is reported.
HttpRequest *WorkOrderModel::lineRequest(bool services, bool sendTotals, bool listChanged)
{
    HttpRequest *request = newRecordRequest();
    connect(
        request, &HttpRequest::finished, this,
        [this, services, sendTotals, listChanged](const HttpResult &result) {
            if (!result.isSuccess())
                Q_EMIT error(result.errorText);
            else if (services)
                updateServicesTable(sendTotals);
            else
                updatePartsTable(sendTotals);
            // This goes out after a refusal too, and on success it does not wait for the new
            // reading, which has only been started by then.
            if (listChanged)
                Q_EMIT listDataChanged();
        },
        Qt::QueuedConnection);
    return request;
}

// Derives the tax from m_partsTotal, so that total must be up to date first. Parts worth 200 at a
// rate of 8.25 give 200 * 8.25 / 100 = 16.5; an order that is not taxable gets 0.
void WorkOrderModel::takeTax()
{
    m_taxTotal = m_taxable ? MoneyConverter::roundMoney(m_partsTotal * m_tax / 100, 2) : 0;
}

// Rebuilds the table and sums the parts total in the same pass, then takes the tax from the
// finished sum. It reads m_parts in its present order and does not sort.
void WorkOrderModel::showParts()
{
    const QString marginText = tr("%1 percent").arg(QString::number(m_margin, 'f', 2));
    QList<QList<QVariant>> rows;
    rows.reserve(m_parts.size());
    m_partsTotal = 0;
    for (const WorkOrderPart &part : m_parts) {
        QList<QVariant> row { part.name, part.make, part.partNumber, part.serialNumber, part.quantity };
        // Without m_canApprove a row has five columns and no prices; with it there are nine. The
        // amount is added to the total in both cases, so the totals do not depend on who is
        // looking.
        if (m_canApprove)
            row << part.price << marginText << part.salePrice << part.amount;
        rows.append(row);
        m_partsTotal += part.amount;
    }
    m_partsModel->setDataSet(rows);
    takeTax();
}

// A new order's table is rebuilt from its lines at once; a stored order's
// lines are read again, and only the latest reading counts. A failed one
// keeps the lines and totals last shown and reports why.
void WorkOrderModel::updatePartsTable(bool sendTotals)
{
    if (isNew()) {
        showParts();
        Q_EMIT totalChanged();
        return;
    }
    reloadParts(sendTotals);
}

void WorkOrderModel::reloadParts(bool sendTotals)
{
    // Each reading takes the next number. If readings 4 and 5 are both under way, m_partsLoad is 5
    // and the answer to 4 is dropped, whether it succeeded or failed, so that older lines cannot
    // replace newer ones.
    const int load = ++m_partsLoad;
    HttpRequest *request = newRecordRequest();
    connect(request, &HttpRequest::finished, this, [this, load, sendTotals](const HttpResult &result) {
        if (load != m_partsLoad)
            return;
        if (!result.isSuccess()) {
            // Bit 1 stands for parts and bit 2 for services. The failure is recorded only if the
            // parts were read successfully before: with m_linesRead at 2, 2 & 1 is 0 and
            // m_linesFailed stays as it was.
            m_linesFailed |= m_linesRead & 1;
            Q_EMIT error(result.errorText);
            return;
        }
        // Clears the parts bit alone, so a failure noted for the services remains: 3 becomes 2.
        m_linesFailed &= ~1;
        QList<WorkOrderPart> lines;
        // An empty row marks the end of the answer. A successful answer without a parser skips the
        // loop and leaves the order with no part lines.
        if (result.parser)
            for (QVariantMap row = result.parser->first(); !row.isEmpty(); row = result.parser->next()) {
                WorkOrderPart part;
                part.id = DB::ForeignKey(workOrderModelPartsText(row.value(QStringLiteral("id"))));
                part.partId = DB::ForeignKey(workOrderModelPartsText(row.value(QStringLiteral("partId"))));
                part.quantity = row.value(QStringLiteral("quantity")).toDouble();
                part.price = row.value(QStringLiteral("price")).toDouble();
                part.salePrice = row.value(QStringLiteral("salePrice")).toDouble();
                part.amount = row.value(QStringLiteral("amount")).toDouble();
                part.name = workOrderModelPartsText(HttpRecordPath::value(row, QStringLiteral("part.name")));
                part.make = workOrderModelPartsText(HttpRecordPath::value(row, QStringLiteral("part.make")));
                part.partNumber
                    = workOrderModelPartsText(HttpRecordPath::value(row, QStringLiteral("part.partNumber")));
                part.serialNumber = workOrderModelPartsText(row.value(QStringLiteral("serialNumber")));
                part.arrival = ++m_arrivals;
                lines.append(part);
            }
        // The old lines are replaced only after the whole answer has been read. Sorting and
        // showing follow in that order, and the totals are sent last because showParts is what
        // recalculates them.
        m_parts = lines;
        m_linesRead |= 1;
        sortPartsList();
        showParts();
        if (sendTotals)
            updateTotal();
        Q_EMIT totalChanged();
    });
    request->get(HttpPath::format(u"work-orders/%1/parts", itemId()));
}

// A row outside the list gives 0 here and in the two getters below, so callers need no range check
// of their own. For partId, 0 cannot be mistaken for a part, since catalogueId refuses it.
double WorkOrderModel::partQuantity(int row) const
{
    return row >= 0 && row < m_parts.size() ? m_parts.at(row).quantity : 0;
}

double WorkOrderModel::partPrice(int row) const
{
    return row >= 0 && row < m_parts.size() ? m_parts.at(row).price : 0;
}

uint WorkOrderModel::partId(int row) const
{
    return row >= 0 && row < m_parts.size() ? m_parts.at(row).partId.toUInt() : 0;
}

// Changes how many units a line holds. A line with a serial number stands for one particular unit,
// so its quantity is refused for new and stored orders alike.
void WorkOrderModel::setPartQuantity(int row, double value)
{
    if (row < 0 || row >= m_parts.size())
        return;
    if (!m_parts.at(row).serialNumber.isEmpty()) {
        Q_EMIT error(tr("Can not edit quantity of part with Serial Number!"));
        return;
    }
    if (isNew()) {
        WorkOrderPart &part = m_parts[row];
        part.quantity = value;
        // The amount follows the sale price, not the cost: 3 units at 12.50 give 37.50.
        part.amount = MoneyConverter::roundMoney(value * part.salePrice, 2);
        updatePartsTable(false);
        editLinesKeptHere();
        return;
    }
    // A line the service does not know yet has no path to change.
    if (!m_parts.at(row).id.isValid())
        return;
    // The line in m_parts is left alone here. The new quantity and amount appear when the service
    // has accepted the change and the list has been read again.
    HttpParams params;
    params.insert(QStringLiteral("quantity"), value);
    lineRequest(false, true, false)
        ->put(linePath(false, m_parts.at(row).id, QStringLiteral("quantity")), params);
}

// Takes the cost, not the sale price. For a new order the rest is derived from it: with a margin
// of 25 and 2 units, a cost of 40 gives a sale price of 50 and an amount of 100. For a stored
// order only the cost is sent.
void WorkOrderModel::setPartPrice(int row, double value)
{
    if (row < 0 || row >= m_parts.size())
        return;
    if (isNew()) {
        WorkOrderPart &part = m_parts[row];
        part.price = value;
        part.salePrice = salePrice(value);
        part.amount = MoneyConverter::roundMoney(part.salePrice * part.quantity, 2);
        updatePartsTable(false);
        editLinesKeptHere();
        return;
    }
    if (!m_parts.at(row).id.isValid())
        return;
    HttpParams params;
    params.insert(QStringLiteral("price"), value);
    lineRequest(false, true, false)
        ->put(linePath(false, m_parts.at(row).id, QStringLiteral("price")), params);
}

// Adds one unit of a catalogue part and ignores an id that is not a positive whole number. With a
// serial number, the unit must be new to this order and known to the warehouse before its price is
// asked for. Without one, a matching line simply grows by one.
void WorkOrderModel::addPart(const QString &id, const QString &serialNumber, const QString &name,
    const QString &make, const QString &partNumber)
{
    const uint number = catalogueId(id);
    if (number == 0)
        return;
    const DB::ForeignKey part(number);
    if (!serialNumber.isEmpty()) {
        for (const WorkOrderPart &line : std::as_const(m_parts))
            if (line.partId == part && line.serialNumber == serialNumber) {
                Q_EMIT error(tr("Serial Number is already in use!"));
                return;
            }
        // The service names the part first and the warehouse second.
        HttpRequest *request = newRecordRequest();
        connect(
            request, &HttpRequest::finished, this,
            [this, id, serialNumber, name, make, partNumber](const HttpResult &result) {
                // A failed request and a count of 0 end the same way, with no line added and the
                // same message.
                if (result.isSuccess() && firstRowOf(result).value(QStringLiteral("count")).toUInt() != 0)
                    requestPartPrice(id, serialNumber, name, make, partNumber);
                else
                    Q_EMIT error(tr("There are no parts with this serial number in the selected warehouse"));
            },
            Qt::QueuedConnection);
        request->setUrlQueryItems({ { QStringLiteral("serialNumber"), serialNumber } });
        request->get(
            HttpPath::format(u"warehouses/%1/parts/%2/serial-number-in-use", number, m_warehouseId.toUInt()));
        return;
    }
    // Only a line without a serial number may grow; a line of the same part that names a unit is
    // passed over. A quantity of 2 becomes 3, and no price is requested because the line already
    // has one.
    for (int row = 0; row < m_parts.size(); ++row)
        if (m_parts.at(row).partId == part && m_parts.at(row).serialNumber.isEmpty()) {
            setPartQuantity(row, m_parts.at(row).quantity + 1);
            return;
        }
    requestPartPrice(id, serialNumber, name, make, partNumber);
}

// A part's cost is the highest the shop paid for it (or for that unit).
void WorkOrderModel::requestPartPrice(const QString &id, const QString &serialNumber, const QString &name,
    const QString &make, const QString &partNumber)
{
    HttpRequest *request = newRecordRequest();
    connect(
        request, &HttpRequest::finished, this,
        [this, id, serialNumber, name, make, partNumber](const HttpResult &result) {
            if (!result.isSuccess()) {
                Q_EMIT error(result.errorText);
                return;
            }
            // An answer whose row has no price gives 0, and the part is then added at that cost.
            addPricedPart(id, serialNumber, name, make, partNumber,
                firstRowOf(result).value(QStringLiteral("price")).toDouble());
        },
        Qt::QueuedConnection);
    if (!serialNumber.isEmpty())
        request->setUrlQueryItems({ { QStringLiteral("serialNumber"), serialNumber } });
    request->get(HttpPath::of(QStringLiteral("work-orders/max-price"), id));
}

// Last step of adding a part, reached once its cost is known.
void WorkOrderModel::addPricedPart(const QString &id, const QString &serialNumber, const QString &name,
    const QString &make, const QString &partNumber, double price)
{
    const double sale = salePrice(price);
    // The line is looked for again because the list may have changed while the price was on its
    // way. If the same part is added twice in quick succession to a new order, both calls ask for
    // a price, and the second answer finds the line made by the first and raises it to 2.
    int found = -1;
    for (int row = 0; row < m_parts.size() && found < 0; ++row)
        if (m_parts.at(row).partId.toString() == id && m_parts.at(row).serialNumber == serialNumber)
            found = row;
    if (!isNew()) {
        const double quantity = found >= 0 ? m_parts.at(found).quantity + 1 : 1;
        HttpParams params;
        // The amount covers the whole line after the addition, not just the added unit: with 2
        // units present and a sale price of 50, it is 150.
        params.insert(QStringLiteral("amount"), MoneyConverter::roundMoney(sale * quantity, 2));
        params.insert(QStringLiteral("price"), price);
        params.insert(QStringLiteral("salePrice"), sale);
        params.insert(QStringLiteral("workOrderId"), itemId());
        params.insert(QStringLiteral("partId"), id);
        params.insert(QStringLiteral("serialNumber"), serialNumber);
        params.insert(QStringLiteral("quantity"), quantity);
        HttpRequest *request = lineRequest(false, true, true);
        if (found < 0)
            request->post(HttpPath::format(u"work-orders/%1/parts", itemId()), params, 0);
        else
            request->put(HttpPath::format(u"work-orders/%1/parts/%2", itemId(), id), params);
        return;
    }
    if (found < 0) {
        WorkOrderPart part;
        part.partId = DB::ForeignKey(catalogueId(id));
        part.quantity = 1;
        part.price = price;
        part.salePrice = sale;
        part.amount = sale;
        part.name = name;
        part.make = make;
        part.partNumber = partNumber;
        part.serialNumber = serialNumber;
        // The arrival number has to be set before sorting, which uses it to separate equal names,
        // and it also forms the key of a line that has no id yet.
        part.arrival = ++m_arrivals;
        m_parts.append(part);
        sortPartsList();
    } else {
        WorkOrderPart &part = m_parts[found];
        part.quantity += 1;
        // The line keeps its own sale price instead of the one just worked out, so a price set by
        // hand through setPartPrice is not overwritten.
        part.amount = MoneyConverter::roundMoney(part.salePrice * part.quantity, 2);
    }
    updatePartsTable(false);
    editLinesKeptHere();
}

void WorkOrderModel::deletePart(int row)
{
    // An order must keep at least one line across both lists. One part and no services is refused;
    // one part beside one service may go.
    if (m_parts.size() == 1 && m_services.isEmpty()) {
        Q_EMIT error(tr("Cannot remove last part! At least one part/service required!"));
        return;
    }
    if (row < 0 || row >= m_parts.size())
        return;
    if (isNew()) {
        m_parts.removeAt(row);
        updatePartsTable(false);
        editLinesKeptHere();
        return;
    }
    if (!m_parts.at(row).id.isValid())
        return;
    lineRequest(false, true, true)->deleteResource(linePath(false, m_parts.at(row).id));
}

void WorkOrderModel::updateParts(int row, const QString &name, const QString &make, const QString &partNumber)
{
    if (row < 0 || row >= m_parts.size())
        return;
    if (isNew()) {
        WorkOrderPart &part = m_parts[row];
        part.name = name;
        part.make = make;
        part.partNumber = partNumber;
        // A new name can change the line's place, so the list is sorted before it is shown, and
        // `row` may then name another line.
        sortPartsList();
    }
    // For a stored order nothing is changed here; the list is read again to pick up the part's new
    // details.
    updatePartsTable(false);
}
