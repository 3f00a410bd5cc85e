/*
 * Carries out the changes to a stock order's part lines. Each change takes one of two ways: on a
 * new order it alters m_lines and redraws at once, while on a stored order it sends a request and
 * leaves m_lines alone until changeLines has the lines read again. addPart decides between a new
 * line and a higher quantity, and a serial number first passes a check at the service.
 */
#include "StockOrderModel.h"

#include "models/edit/RecordReply.h"
#include "tools/http/HttpParams.h"
#include "tools/http/HttpPath.h"

namespace {

// The part of a call as the lines hold it: the decimal text of a number of
// 32 bits above 0, else empty.
QString partKey(const QString &id)
{
    bool ok = false;
    const uint number = id.toUInt(&ok);
    return ok && number != 0 ? QString::number(number) : QString();
}

} // namespace

// A request that changes a stored order's lines: afterwards the lines are
// read again, or the service's refusal is reported.
HttpRequest *StockOrderModel::changeLines(bool listChanged)
{
    HttpRequest *request = newRecordRequest();
    // The queued connection runs the handler from the event loop, after the request's own emit has
    // returned.
    connect(
        request, &HttpRequest::finished, this,
        [this, listChanged](const HttpResult &result) {
            if (result.isSuccess())
                reloadLines();
            else
                Q_EMIT error(result.errorText);
            // Adding and deleting pass true, quantity and price changes false. The signal follows
            // a refusal too, and after a success it comes before the new lines arrive, because
            // reloadLines only starts the reading.
            if (listChanged)
                Q_EMIT listDataChanged();
        },
        Qt::QueuedConnection);
    // The request is not sent yet; the caller picks the verb and path.
    return request;
}

// A part with a serial number gets a line of its own, with quantity 1. Without one, a second call
// for the same part raises the quantity of its line that has no serial number, say from 1 to 2.
void StockOrderModel::addPart(const QString &id, const QString &serialNumber, const QString &name,
    const QString &make, const QString &partNumber)
{
    const QString part = partKey(id);
    if (part.isEmpty())
        return;
    // The last price other than 0 among this part's lines is taken over: lines at 0, 12.5 and 13
    // give 13.
    double knownPrice = 0;
    for (const PartLines::Line &line : m_lines.lines())
        if (line.partId == part && line.price != 0)
            knownPrice = line.price;
    PartLines::Line line;
    line.partId = part;
    line.quantity = 1;
    line.price = knownPrice;
    line.name = name;
    line.make = make;
    line.partNumber = partNumber;
    line.serialNumber = serialNumber;
    if (!serialNumber.isEmpty()) {
        if (m_lines.find(part, serialNumber) >= 0) {
            Q_EMIT error(tr("Serial Number is already in use!"));
            return;
        }
        checkSerialNumber(line);
        return;
    }
    const int row = m_lines.find(part, QString());
    if (row < 0) {
        addLine(line);
        return;
    }
    // A copy, so that the price tested below is the one from before the quantity change.
    const PartLines::Line found = m_lines.at(row);
    changeQuantity(found, found.quantity + 1);
    // A line still without a price takes the one known from another line of the part. On a stored
    // order this is a second request beside the quantity's.
    if (found.price < 0.001 && knownPrice > 0.001)
        changePrice(found, knownPrice);
}

// A serial number is taken only when no other stock order holds that unit;
// a check that fails adds nothing.
void StockOrderModel::checkSerialNumber(const PartLines::Line &line)
{
    HttpRequest *request = newRecordRequest();
    connect(
        request, &HttpRequest::finished, this,
        [this, line](const HttpResult &result) {
            if (!result.isSuccess()) {
                Q_EMIT error(result.errorText);
                return;
            }
            // A row without the key reads as 0, which means that no order holds the unit.
            const int order = firstRowOf(result).value(QStringLiteral("stockOrderId")).toInt();
            if (order != 0) {
                Q_EMIT error(tr("Serial Number is already in use by Stock Order %1!").arg(order));
                return;
            }
            // Checked again because the list may have changed while the request was under way, for
            // example when the same number was entered twice quickly.
            if (m_lines.find(line.partId, line.serialNumber) >= 0) {
                Q_EMIT error(tr("Serial Number is already in use!"));
                return;
            }
            addLine(line);
        },
        Qt::QueuedConnection);
    request->setUrlQueryItems({ { QStringLiteral("serialNumber"), line.serialNumber } });
    request->get(HttpPath::format(u"stock-orders/%1/serial-number-in-use", line.partId));
}

void StockOrderModel::addLine(const PartLines::Line &line)
{
    if (isNew()) {
        m_lines.append(line);
        showLines();
        return;
    }
    HttpParams params;
    // Matches the line's own quantity, which addPart sets to 1 for every line that gets here.
    params.insert(QStringLiteral("quantity"), 1);
    params.insert(QStringLiteral("partId"), line.partId);
    params.insert(QStringLiteral("serialNumber"), line.serialNumber);
    params.insert(QStringLiteral("stockOrderId"), itemId());
    params.insert(QStringLiteral("price"), line.price);
    changeLines(true)->post(HttpPath::format(u"stock-orders/%1/parts", itemId()), params, 0);
}

void StockOrderModel::changeQuantity(const PartLines::Line &line, double value)
{
    // A serial number names a single unit, so its line stays at 1; the price of such a line can
    // still be changed.
    if (!line.serialNumber.isEmpty()) {
        Q_EMIT error(tr("Can not edit quantity of part with Serial Number!"));
        return;
    }
    if (isNew()) {
        // The line is looked up again, since the caller hands over a line and not its row.
        m_lines.setQuantity(m_lines.rowOf(line), value);
        showLines();
        return;
    }
    HttpParams params;
    params.insert(QStringLiteral("quantity"), value);
    changeLines(false)->put(
        HttpPath::format(u"stock-orders/%1/parts/%2/quantity", itemId(), line.id), params);
}

void StockOrderModel::changePrice(const PartLines::Line &line, double value)
{
    if (isNew()) {
        m_lines.setPrice(m_lines.rowOf(line), value);
        showLines();
        return;
    }
    HttpParams params;
    params.insert(QStringLiteral("price"), value);
    changeLines(false)->put(HttpPath::format(u"stock-orders/%1/parts/%2/price", itemId(), line.id), params);
}

void StockOrderModel::setPartQuantity(int row, double value)
{
    if (m_lines.inRange(row))
        changeQuantity(m_lines.at(row), value);
}

void StockOrderModel::setPartPrice(int row, double value)
{
    if (m_lines.inRange(row))
        changePrice(m_lines.at(row), value);
}

void StockOrderModel::deletePart(int row)
{
    // This test comes before the range check, so with one line left any row gives the message.
    // With more lines, a row outside the list is ignored silently.
    if (m_lines.size() == 1) {
        Q_EMIT error(tr("Cannot remove last part! At least one part required!"));
        return;
    }
    if (!m_lines.inRange(row))
        return;
    if (isNew()) {
        m_lines.removeAt(row);
        showLines();
        return;
    }
    const QString lineId = m_lines.at(row).id;
    // Without a valid line id the path would name no single line, so nothing is sent.
    if (!DB::ForeignKey(lineId).isValid())
        return;
    changeLines(true)->deleteResource(HttpPath::format(u"stock-orders/%1/parts/%2", itemId(), lineId));
}

double StockOrderModel::partQuantity(int row) const
{
    return m_lines.value(row).quantity;
}

double StockOrderModel::partPrice(int row) const
{
    return m_lines.value(row).price;
}

uint StockOrderModel::partId(int row) const
{
    // An empty part id gives 0.
    return m_lines.value(row).partId.toUInt();
}

void StockOrderModel::updateParts(
    int row, const QString &name, const QString &make, const QString &partNumber)
{
    if (!m_lines.inRange(row))
        return;
    // For a stored order the service has the part's texts, so the lines are read again; the texts
    // passed in matter only for a new order.
    if (!isNew()) {
        reloadLines();
        return;
    }
    m_lines.rename(row, name, make, partNumber);
    showLines();
}

QString StockOrderModel::lineKey(int row) const
{
    // Reloading replaces the whole list, and a row number kept across it may then point to another
    // line. Take the key first and ask lineRow for the row afterwards.
    return m_lines.key(row);
}

int StockOrderModel::lineRow(const QString &key) const
{
    return m_lines.rowOfKey(key);
}
