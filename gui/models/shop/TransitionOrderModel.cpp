/*
 * Edits a transfer order and its part lines in two ways, split by isNew(). For a new order the
 * lines live only in m_lines, each change is redrawn by showLines(), and saveModel() sends them
 * with the order. For a stored order a line change goes out through changeLines(), and m_lines
 * stays as it is until reloadLines() replaces it. addPart() brings lines in: a part with a serial
 * number passes checkSerialNumber() before postLine(), while one without may just raise the
 * quantity of a line already there.
 */
#include "TransitionOrderModel.h"

#include "LinesTableModel.h"
#include "models/tables/ColumnsModel.h"
#include "models/tables/SqlTableColumn.h"
#include "models/tables/TableModel.h"
#include "tools/converters/DateHelper.h"
#include "tools/http/HttpParams.h"
#include "tools/http/HttpPath.h"
#include "tools/http/HttpRequest.h"
#include "tools/http/HttpResult.h"
#include "tools/http/HttpResultParser.h"

#include <QJsonDocument>
#include <QJsonObject>

namespace {

using C = SqlTableColumn;

// The order of these columns must match the order of the values that showLines() puts into each
// row. The titles are only marked for translation in the table and translated by tr() when the
// columns are made, so the marked context has to stay the name of the class.
ColumnsModel *transitionOrderModelPartColumns(QObject *parent)
{
    struct Row
    {
        const char *title;
        const char *key;
        int width;
        Qt::AlignmentFlag align;
        C::Type type;
    };
    const Row rows[] = {
        { QT_TRANSLATE_NOOP("TransitionOrderModel", "Name"), "name", 150, Qt::AlignLeft, C::None },
        { QT_TRANSLATE_NOOP("TransitionOrderModel", "Make"), "", 150, Qt::AlignLeft, C::None },
        { QT_TRANSLATE_NOOP("TransitionOrderModel", "Part Number"), "", 150, Qt::AlignLeft, C::None },
        { QT_TRANSLATE_NOOP("TransitionOrderModel", "Serial Number"), "SerialNumber", 150, Qt::AlignLeft,
            C::None },
        { QT_TRANSLATE_NOOP("TransitionOrderModel", "Quantity"), "Quantity", 80, Qt::AlignRight, C::Double }
    };
    auto *columns = new ColumnsModel(parent);
    for (const Row &row : rows)
        columns->addColumn(new C(C::AUTO_ID, TransitionOrderModel::tr(row.title),
            QString::fromLatin1(row.key), row.width, C::VisibleByDefault, row.align, row.type, 3));
    return columns;
}

QString transitionOrderModelText(const QVariant &value)
{
    return value.isNull() ? QString() : value.toString();
}

// A key of a reply as text: empty unless a number of 32 bits above 0.
QString transitionOrderModelKeyOf(const QVariant &value)
{
    // toUInt() clears ok for text that is no number or does not fit, so "abc" and "4294967296"
    // both give an empty key. Writing the number out again gives one spelling per id: "007"
    // becomes "7".
    bool ok = false;
    const uint id = transitionOrderModelText(value).toUInt(&ok);
    return ok && id != 0 ? QString::number(id) : QString();
}

} // namespace

TransitionOrderModel::TransitionOrderModel(QObject *parent)
    : EditModel(QStringLiteral("qrc:///qml/pages/edit/TransitionOrderPage.qml"), parent)
    , m_partsModel(new LinesTableModel(this))
{
    // The table shows the lines in their own order and sorts nothing
    // itself, so that row n is always line n.
    m_partsModel->setColumns(
        transitionOrderModelPartColumns(m_partsModel), QStringLiteral("transition_order_parts"), true);
    connect(this, &EditModel::saved, this, &TransitionOrderModel::afterSave);
}

// dataChanged is the notify signal of the date and of both warehouses, so bindings to all three
// are evaluated again after any one of them changes.
void TransitionOrderModel::setDate(const QDateTime &date)
{
    if (m_date == date)
        return;
    m_date = date;
    Q_EMIT dataChanged();
}

void TransitionOrderModel::setWarehouseFromId(const QString &id)
{
    if (m_warehouseFromId.toString() == id || !isNew())
        return;
    // The lines were chosen for the old source warehouse and do not carry over to another. They go
    // before the new key is stored and dataChanged is sent, so no listener sees old lines beside
    // the new warehouse.
    clearLines();
    m_warehouseFromId = DB::ForeignKey(id);
    Q_EMIT dataChanged();
}

// Unlike the source, the destination can be changed on a stored order too, and the lines stay. The
// new value reaches the service with the next saveModel().
void TransitionOrderModel::setWarehouseToId(const QString &id)
{
    if (m_warehouseToId.toString() == id)
        return;
    m_warehouseToId = DB::ForeignKey(id);
    Q_EMIT dataChanged();
}

TransitionOrderModel::Line TransitionOrderModel::lineFrom(const QVariantMap &values)
{
    Line line;
    line.id = transitionOrderModelKeyOf(values.value(QStringLiteral("id")));
    line.partId = transitionOrderModelKeyOf(values.value(QStringLiteral("partId")));
    // A missing quantity, or one that is no number, becomes 0.
    line.quantity = values.value(QStringLiteral("quantity")).toDouble();
    line.serialNumber = transitionOrderModelText(values.value(QStringLiteral("serialNumber")));
    const QVariantMap part = values.value(QStringLiteral("part")).toMap();
    // The nested record wins as a whole as soon as it has any entry; the flat keys are not asked
    // for what it lacks. With "part" holding only the name "Belt" and "part.make" holding "X", the
    // line gets the name "Belt" and an empty make.
    const auto partValue = [&](const QString &key) {
        return part.isEmpty() ? transitionOrderModelText(values.value(QStringLiteral("part.") + key))
                              : transitionOrderModelText(part.value(key));
    };
    line.name = partValue(QStringLiteral("name"));
    line.make = partValue(QStringLiteral("make"));
    line.partNumber = partValue(QStringLiteral("partNumber"));
    return line;
}

// Lines and table are emptied together, because a row number from the table is used directly as an
// index into m_lines.
void TransitionOrderModel::clearLines()
{
    m_lines.clear();
    m_partsModel->setDataSet({});
}

// Shows the lines in their order.
void TransitionOrderModel::showLines()
{
    QList<QList<QVariant>> rows;
    rows.reserve(m_lines.size());
    // The values stand in the order of transitionOrderModelPartColumns(). The table holds copies,
    // so every change to m_lines has to be followed by this method, or rows and lines drift apart.
    for (const Line &line : m_lines.lines())
        rows.append({ line.name, line.make, line.partNumber, line.serialNumber, line.quantity });
    m_partsModel->setDataSet(rows);
}

// The lines are ordered by part name, so the new one need not come last. That is why the whole
// table is filled again instead of one row being added at its end.
void TransitionOrderModel::appendLine(const Line &line)
{
    m_lines.append(line);
    showLines();
}

void TransitionOrderModel::clear()
{
    EditModel::clear();
    m_date = QDateTime();
    m_warehouseFromId = DB::ForeignKey();
    m_warehouseToId = DB::ForeignKey();
    clearLines();
    // Sent last, so that whoever reads the properties in answer finds all of them reset.
    Q_EMIT dataChanged();
}

void TransitionOrderModel::loadNew()
{
    Q_EMIT loaded(false);
    // A new order starts with the server's time rather than this machine's, and the extra
    // dataChanged makes the date visible after loaded has been sent.
    m_date = DateHelper::currentServerDateTime();
    Q_EMIT dataChanged();
}

void TransitionOrderModel::loadExisting()
{
    // Empties the table first, so that the lines of an order shown before do not stand there while
    // this one is being read.
    clearLines();
    // As compact JSON this is {"parts":{"part":true}}: the order with its lines, and each line
    // with its part nested inside, the form lineFrom() looks for first. Braces and quotes may not
    // stand bare in a query, hence the percent encoding.
    const QJsonObject relations { { QStringLiteral("parts"),
        QJsonObject { { QStringLiteral("part"), true } } } };
    const QString query = HttpRequest::percentEncoded(
        QString::fromUtf8(QJsonDocument(relations).toJson(QJsonDocument::Compact)));
    readRecord(HttpPath::of(QStringLiteral("transition-orders"), itemId()) + QStringLiteral("?relations=")
            + query + QStringLiteral("&mergeRelations=true"),
        [this] {
            m_date = recordValues.value(QStringLiteral("date")).toDateTime();
            m_warehouseFromId = DB::ForeignKey(
                transitionOrderModelText(recordValues.value(QStringLiteral("warehouseFromId"))));
            m_warehouseToId = DB::ForeignKey(
                transitionOrderModelText(recordValues.value(QStringLiteral("warehouseToId"))));
            // The lines are gathered first and swapped in with one replace(), so nothing of the
            // former list remains and the table is filled once.
            QList<Line> lines;
            for (const QVariant &value : recordValues.value(QStringLiteral("parts")).toList())
                lines.append(lineFrom(value.toMap()));
            m_lines.replace(lines);
            showLines();
        });
}

// Reads a stored order's lines again. Only the latest reload counts; a
// failed one leaves the lines last shown and reports why.
void TransitionOrderModel::reloadLines()
{
    auto *request = new HttpRequest();
    request->setAutoDelete(true);
    // Each reload takes the next number, and its reply is used only while that number is still the
    // newest. With reloads 4 and 5 under way, reply 4 is dropped even when it arrives last, so
    // older lines cannot overwrite newer ones.
    const int load = ++m_linesLoad;
    connect(request, &HttpRequest::finished, this, [this, load](const HttpResult &result) {
        if (load != m_linesLoad)
            return;
        if (!result.isSuccess()) {
            Q_EMIT error(result.errorText);
            return;
        }
        QList<Line> lines;
        // An empty row marks the end of the reply. A success without a parser gives no lines, and
        // the list is then emptied.
        if (result.parser)
            for (QVariantMap row = result.parser->first(); !row.isEmpty(); row = result.parser->next())
                lines.append(lineFrom(row));
        m_lines.replace(lines);
        showLines();
    });
    request->get(HttpPath::format(u"transition-orders/%1/parts", itemId()));
}

void TransitionOrderModel::saveModel()
{
    HttpParams params;
    params.insert(QStringLiteral("date"), m_date);
    params.insert(QStringLiteral("warehouseFromId"), m_warehouseFromId);
    params.insert(QStringLiteral("warehouseToId"), m_warehouseToId);
    // Lines travel with the order only on its first save. Once it is stored, they have been sent
    // by requests of their own, and a save writes just the date and the warehouses.
    if (isNew()) {
        QVariantList parts;
        // Only the part id, quantity and serial number are sent; name, make and part number are
        // there for display.
        for (const Line &line : m_lines.lines())
            parts.append(QVariantMap { { QStringLiteral("partId"), line.partId },
                { QStringLiteral("quantity"), line.quantity },
                { QStringLiteral("serialNumber"), line.serialNumber } });
        params.insert(QStringLiteral("parts"), parts);
        writeRecord(QStringLiteral("transition-orders"), params);
    } else {
        writeRecord(HttpPath::format(u"transition-orders/%1", itemId()), params);
    }
}

// After a save the lines are those of the service once the order is
// stored, else the model's own.
void TransitionOrderModel::afterSave()
{
    // Reading the lines back also brings the ids the service gave them. setPartQuantity() and
    // deletePart() need those in their paths, and lines added by addPart() have none.
    if (isNew())
        showLines();
    else
        reloadLines();
}

// Adds one piece of a part. With a serial number it becomes a line of its own, after a check with
// the service. Without one, a part already listed has its quantity raised, say from 2 to 3, and
// only a part not yet listed gets a new line.
void TransitionOrderModel::addPart(const QString &id, const QString &serialNumber, const QString &name,
    const QString &make, const QString &partNumber)
{
    bool isNumber = false;
    if (id.toUInt(&isNumber) == 0 || !isNumber) // a number of 32 bits above 0
        return;
    Line line;
    // Writes the id in the same form as lineFrom() does, so "007" is stored as "7". find() and
    // unitKey() work on this text, and another spelling would pass for a different part.
    line.partId = QString::number(id.toUInt());
    line.quantity = 1.0;
    line.name = name;
    line.make = make;
    line.partNumber = partNumber;
    line.serialNumber = serialNumber;
    if (!serialNumber.isEmpty()) {
        if (unitTaken(line)) {
            Q_EMIT error(tr("Serial Number is already in use!"));
            return;
        }
        checkSerialNumber(line);
        return;
    }
    // Looks for the line of this part that has no serial number. Lines with one must not grow, and
    // setPartQuantity() would refuse them.
    const int row = m_lines.find(line.partId, QString());
    if (row >= 0) {
        setPartQuantity(row, m_lines.at(row).quantity + 1);
        return;
    }
    postLine(line);
}

// Asks in two places, since a unit being checked or added is in no line yet and m_lines alone
// would let a second scan through.
bool TransitionOrderModel::unitTaken(const Line &line) const
{
    return m_lines.find(line.partId, line.serialNumber) >= 0 || m_unitsUnderWay.contains(unitKey(line));
}

// A serial number is taken only when the source warehouse holds that unit.
// The unit counts as taken from the check on, so that a second scan of it
// while the first is checked or added makes no second line.
void TransitionOrderModel::checkSerialNumber(const Line &line)
{
    // The key joins part id and serial number with a line break, so part 1 with "2A" and part 12
    // with "A" stay apart. Every way out of the reply must remove it again, here or through
    // postLine(), or the unit could not be scanned a second time.
    m_unitsUnderWay.insert(unitKey(line));
    auto *request = new HttpRequest();
    request->setAutoDelete(true);
    connect(request, &HttpRequest::finished, this, [this, line](const HttpResult &result) {
        // A reply without a parser reads as an empty record, whose count is 0, so a success that
        // says nothing is treated as no such unit.
        const QVariantMap reply = result.parser ? result.parser->first() : QVariantMap();
        if (!result.isSuccess() || reply.value(QStringLiteral("count")).toDouble() <= 0) {
            m_unitsUnderWay.remove(unitKey(line));
            Q_EMIT error(result.isSuccess()
                    ? tr("There are no parts with this serial number in the selected warehouse")
                    : result.errorText);
            return;
        }
        // A second look: the lines may hold the unit by now.
        if (m_lines.find(line.partId, line.serialNumber) >= 0) {
            m_unitsUnderWay.remove(unitKey(line));
            Q_EMIT error(tr("Serial Number is already in use!"));
            return;
        }
        postLine(line);
    });
    request->setUrlQueryItems({ { QStringLiteral("serialNumber"), line.serialNumber } });
    request->get(HttpPath::format(u"warehouses/%1/parts/%2/serial-number-in-use", line.partId.toUInt(),
        m_warehouseFromId.toString().toUInt()));
}

// A request that changes a stored order's lines: afterwards the lines are
// read again, or the service's refusal is reported.
HttpRequest *TransitionOrderModel::changeLines()
{
    // The request is returned unsent: the caller chooses the method and path and may connect more
    // handlers. The one below is connected first and so runs before those. listDataChanged is sent
    // after a refusal as well.
    auto *request = new HttpRequest();
    request->setAutoDelete(true);
    connect(request, &HttpRequest::finished, this, [this](const HttpResult &result) {
        if (result.isSuccess())
            reloadLines();
        else
            Q_EMIT error(result.errorText);
        Q_EMIT listDataChanged();
    });
    return request;
}

void TransitionOrderModel::postLine(const Line &line)
{
    if (isNew()) {
        // The line is listed before its key is released, so unitTaken() finds the unit without a
        // gap. For a part without a serial number no key was inserted, and the removal does
        // nothing.
        appendLine(line);
        m_unitsUnderWay.remove(unitKey(line));
        return;
    }
    HttpParams params;
    params.insert(QStringLiteral("quantity"), 1);
    params.insert(QStringLiteral("partId"), line.partId);
    params.insert(QStringLiteral("serialNumber"), line.serialNumber);
    params.insert(QStringLiteral("transitionOrderId"), itemId());
    HttpRequest *request = changeLines();
    // The unit is the lines' once they are read again, or free after a refusal.
    connect(request, &HttpRequest::finished, this,
        [this, key = unitKey(line)](const HttpResult &) { m_unitsUnderWay.remove(key); });
    request->post(HttpPath::format(u"transition-orders/%1/parts", itemId()), params);
}

void TransitionOrderModel::setPartQuantity(int row, double value)
{
    if (!inRange(row))
        return;
    // A serial number stands for a single piece, so the quantity of such a line is fixed.
    if (!m_lines.at(row).serialNumber.isEmpty()) {
        Q_EMIT error(tr("Can not edit quantity of part with Serial Number!"));
        return;
    }
    if (isNew()) {
        m_lines.setQuantity(row, value);
        showLines();
        return;
    }
    // The line in m_lines is not touched here. The new quantity shows once the lines have been
    // read again, and after a refusal the old one simply stays.
    HttpParams params;
    params.insert(QStringLiteral("quantity"), value);
    changeLines()->put(
        HttpPath::format(u"transition-orders/%1/parts/%2/quantity", itemId(), m_lines.at(row).id), params);
}

void TransitionOrderModel::deletePart(int row)
{
    // This comes before the range check, so with a single line left any row number, even one
    // outside the list, gets the message. On an empty list the range check ends the call silently.
    if (m_lines.size() == 1) {
        Q_EMIT error(tr("Cannot remove last part! At least one part required!"));
        return;
    }
    if (!inRange(row))
        return;
    if (isNew()) {
        m_lines.removeAt(row);
        showLines();
        return;
    }
    // The id is empty when the reply held no usable one. Without it the path would not name a
    // line, so nothing is sent.
    if (m_lines.at(row).id.isEmpty())
        return;
    changeLines()->deleteResource(
        HttpPath::format(u"transition-orders/%1/parts/%2", itemId(), m_lines.at(row).id));
}

// A row outside the list gives 0 instead of reading past the end, so a view may ask with a row of
// -1 when nothing is selected.
double TransitionOrderModel::partQuantity(int row) const
{
    return inRange(row) ? m_lines.at(row).quantity : 0;
}

// addPart() and lineFrom() store either a 32-bit number above 0 or, in the latter, an empty text.
// So 0 means a row outside the list or a line without a usable part id.
uint TransitionOrderModel::partId(int row) const
{
    return inRange(row) ? m_lines.at(row).partId.toUInt() : 0;
}

// The texts given are used only for a new order. For a stored one the service is asked again and
// they are ignored.
void TransitionOrderModel::updateParts(
    int row, const QString &name, const QString &make, const QString &partNumber)
{
    if (!inRange(row))
        return;
    if (!isNew()) {
        reloadLines();
        return;
    }
    // As lines are ordered by part name, a new name can move the line, and the row number may then
    // belong to another one. lineKey(), taken beforehand, and lineRow() find it again.
    m_lines.rename(row, name, make, partNumber);
    showLines();
}

#include "moc_TransitionOrderModel.cpp"
