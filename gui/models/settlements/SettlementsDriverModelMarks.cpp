// SettlementsDriverModel: including and leaving out rows, paid marks and the
// movement edits. Each change goes to the service, then the table is fetched
// again so that it shows what the service holds.
#include "SettlementsDriverModel.h"

#include "SettlementOrdersListModel.h"
#include "SettlementsDriversListModel.h"
#include "tools/http/HttpPath.h"
#include "tools/http/HttpRequest.h"

namespace {

// The array is indexed directly by Kind, so its entries must stand in the order of that enum. The
// text goes out as the type field of the include and paid requests.
const char *const kindTypes[] = { "Movement", "DriverCharge", "FuelCard", "MoneyCode", "Toll" };

} // namespace

// Movements and charges have lists of their own; the other kinds share m_items, one list per kind.
// The record helpers below branch the same way, so a kind with its own storage needs a branch in
// each of them.
int SettlementsDriverModel::recordCount(Kind kind) const
{
    if (kind == Movements)
        return int(m_movements.size());
    if (kind == Charges)
        return int(m_charges.size());
    return int(m_items[kind].size());
}

// The index is not checked here: callers keep it from 0 up to, but not including,
// recordCount(kind).
quint32 SettlementsDriverModel::recordId(Kind kind, int index) const
{
    if (kind == Movements)
        return m_movements.at(index).movementId;
    if (kind == Charges)
        return m_charges.at(index).id;
    return m_items[kind].at(index).id;
}

bool SettlementsDriverModel::recordIncluded(Kind kind, int index) const
{
    if (kind == Movements)
        return m_movements.at(index).settlementInclude;
    if (kind == Charges)
        return m_charges.at(index).settlementInclude;
    return m_items[kind].at(index).settlementInclude;
}

// Changes the local flag only and sends nothing. checkedOne() calls it from an answer with an
// index taken when the request went out; the list may have become shorter since, hence the bounds
// check.
void SettlementsDriverModel::setRecordIncluded(Kind kind, int index, bool include)
{
    if (index < 0 || index >= recordCount(kind))
        return;
    if (kind == Movements)
        m_movements[index].settlementInclude = include;
    else if (kind == Charges)
        m_charges[index].settlementInclude = include;
    else
        m_items[kind][index].settlementInclude = include;
}

// Finds a record through a hash that is built up as it is needed, and returns -1 for an unknown
// id. With 3 records indexed and 5 now held, a look-up reads only those at 3 and 4 before it
// answers.
int SettlementsDriverModel::recordIndex(Kind kind, quint32 id) const
{
    QHash<quint32, int> &ids = m_recordIndex[kind];
    int &indexed = m_recordsIndexed[kind];
    const int count = recordCount(kind);
    // Fewer records than were indexed means the list was emptied in between, so the stored
    // positions no longer hold.
    if (indexed > count) {
        ids.clear();
        indexed = 0;
    }
    // The records are only ever appended between two clears: the index
    // takes in those appended since the last look-up.
    for (; indexed < count; ++indexed) {
        const quint32 key = recordId(kind, indexed);
        // When an id occurs twice, the first record keeps it, as a search from the top would find.
        if (!ids.contains(key))
            ids.insert(key, indexed);
    }
    return ids.value(id, -1);
}

// Has to go with each clearing of the records. recordIndex() notices by itself only a list that
// became shorter: 5 records replaced by 5 others would still be looked up at the old positions.
void SettlementsDriverModel::clearRecordIndex(Kind kind)
{
    m_recordIndex[kind].clear();
    m_recordsIndexed[kind] = 0;
}

// Routes the three check signals of a table to the two handlers. Checking all passes an empty id
// list with the flag set, so that it is not taken for an empty range.
void SettlementsDriverModel::connectChecks(Kind kind)
{
    SettlementItemsListModel *items = table(kind);
    connect(items, &TableModel::checkedChanged, this,
        [this, kind](const QString &id, bool checked) { checkedOne(kind, id, checked); });
    connect(items, &TableModel::checkedAllChanged, this,
        [this, kind](bool checked) { checkedMany(kind, {}, true, checked); });
    connect(items, &TableModel::checkedRangeChanged, this,
        [this, kind](const QStringList &ids, bool checked) { checkedMany(kind, ids, false, checked); });
}

// Compares the id with the first cell of each row and skips rows without cells. The loop does not
// stop at a match, so every row showing that id is unchecked.
void SettlementsDriverModel::uncheckRow(SettlementItemsListModel *items, quint32 id)
{
    const auto &rows = items->rows();
    for (int row = 0; row < rows.size(); ++row)
        if (!rows.at(row).isEmpty() && rows.at(row).constFirst().toUInt() == id)
            items->setChecked(row, false);
}

void SettlementsDriverModel::addDriverId(HttpParams &body, Kind kind) const
{
    if (kind == Movements)
        body.insert(QStringLiteral("driverId"), m_driverId);
}

// Sends one ticked or unticked row to the service. An id that is not held, or a record already in
// the wanted state, ends here without a request.
void SettlementsDriverModel::checkedOne(Kind kind, const QString &id, bool checked)
{
    const int index = recordIndex(kind, id.toUInt());
    if (index < 0 || recordIncluded(kind, index) == checked)
        return;
    // An express code with nothing used cannot be included. The tick is taken back and the table
    // redrawn before beginChange(), so no change is counted that no answer would end.
    if (kind == ExpressCodes && checked && m_items[kind].at(index).amountUsed == 0) {
        Q_EMIT error(
            tr("Express Code was not used, set Amount Used if you want to include it to the Settlement"));
        uncheckRow(m_expressCodesModel, recordId(kind, index));
        m_expressCodesModel->select();
        return;
    }
    // Each beginChange() is matched by one afterChange() in the answer, whether that succeeded or
    // not.
    beginChange(kind);
    HttpParams body;
    addDriverId(body, kind);
    body.insert(QStringLiteral("include"), checked);
    body.insert(QStringLiteral("ids"), QStringList { id });
    body.insert(QStringLiteral("type"), QLatin1String(kindTypes[kind]));
    auto *request = new HttpRequest;
    request->setAutoDelete(true);
    connect(
        request, &HttpRequest::finished, this,
        [this, kind, index, checked](const HttpResult &result) {
            // The record is updated before afterChange(), which has the run total computed before
            // the new fetch has answered.
            if (result.isSuccess())
                setRecordIncluded(kind, index, checked);
            afterChange(kind, result);
        },
        Qt::QueuedConnection);
    request->post(QStringLiteral("settlements/mark-include"), body);
}

// Gathers the records whose state really changes and sends them in one request. With codes 7 (50
// used), 8 (0 used) and 9 (already included), checking all sends just 7 and unticks 8. Ids that
// are not held are skipped.
void SettlementsDriverModel::checkedMany(Kind kind, const QStringList &ids, bool all, bool checked)
{
    QList<QString> send;
    bool refused = false;
    const auto consider = [&](int index) {
        if (recordIncluded(kind, index) == checked)
            return;
        if (kind == ExpressCodes && checked && m_items[kind].at(index).amountUsed == 0) {
            uncheckRow(m_expressCodesModel, recordId(kind, index));
            refused = true;
            return;
        }
        send.append(QString::number(recordId(kind, index)));
    };
    if (all) {
        for (int index = 0; index < recordCount(kind); ++index)
            consider(index);
    } else {
        for (const QString &id : ids) {
            const int index = recordIndex(kind, id.toUInt());
            if (index >= 0)
                consider(index);
        }
    }
    updateTable(kind, send, checked, refused);
}

// With no ids nothing is posted, and only a refused express code makes the table redraw itself.
// Otherwise the fetch in afterChange() brings the table up to date.
void SettlementsDriverModel::updateTable(
    Kind kind, const QList<QString> &ids, bool include, bool refreshWhenEmpty)
{
    if (ids.isEmpty()) {
        if (kind == ExpressCodes && refreshWhenEmpty)
            m_expressCodesModel->select();
        return;
    }
    beginChange(kind);
    HttpParams body;
    addDriverId(body, kind);
    body.insert(QStringLiteral("include"), include);
    body.insert(QStringLiteral("ids"), QStringList(ids));
    body.insert(QStringLiteral("type"), QLatin1String(kindTypes[kind]));
    auto *request = new HttpRequest;
    request->setAutoDelete(true);
    connect(
        request, &HttpRequest::finished, this,
        [this, kind](const HttpResult &result) { afterChange(kind, result); }, Qt::QueuedConnection);
    request->post(QStringLiteral("settlements/mark-include"), body);
}

// Changes are counted per kind rather than flagged, because several requests for one table may be
// out together.
void SettlementsDriverModel::beginChange(Kind kind)
{
    ++m_changesOut[kind];
    updateProgress();
}

// Ends a change begun with beginChange(). The table is fetched after a failure too, so that a tick
// the service did not accept does not stay on screen.
void SettlementsDriverModel::afterChange(Kind kind, const HttpResult &result)
{
    if (!result.isSuccess())
        Q_EMIT error(result.errorText);
    if (SettlementsDriversListModel *list = driversList())
        list->calcTotal();
    // The fetch is out before the change stops counting, so the progress
    // does not touch the maximum in between.
    fill(kind);
    if (m_changesOut[kind] > 0)
        --m_changesOut[kind];
    updateProgress();
}

// A null id means all included records of the kind; any other id, even an empty one, is sent
// alone. The local records are left untouched until the fetch in afterChange().
void SettlementsDriverModel::markPaid(Kind kind, const QString &id, bool paid)
{
    QStringList ids;
    if (!id.isNull()) {
        ids.append(id);
    } else {
        for (int index = 0; index < recordCount(kind); ++index)
            if (recordIncluded(kind, index))
                ids.append(QString::number(recordId(kind, index)));
    }
    if (ids.isEmpty())
        return;
    beginChange(kind);
    HttpParams body;
    addDriverId(body, kind);
    body.insert(QStringLiteral("paid"), paid);
    body.insert(QStringLiteral("ids"), ids);
    body.insert(QStringLiteral("type"), QLatin1String(kindTypes[kind]));
    auto *request = new HttpRequest;
    request->setAutoDelete(true);
    connect(
        request, &HttpRequest::finished, this,
        [this, kind](const HttpResult &result) { afterChange(kind, result); }, Qt::QueuedConnection);
    request->post(QStringLiteral("settlements/mark-paid"), body);
}

// The caller must have called beginChange(Movements), since the answer runs afterChange() for that
// kind. For movement 12 of order 5, the pay unit goes to orders/5/movements/12/update-pay-unit,
// and the distance to the same address without the tail.
void SettlementsDriverModel::changeMovement(
    const QString &id, const QString &path, const HttpParams &body, bool put)
{
    auto *request = new HttpRequest;
    request->setAutoDelete(true);
    // The paycheck follows the movement: the run total is asked for again.
    connect(
        request, &HttpRequest::finished, this,
        [this](const HttpResult &result) { afterChange(Movements, result); }, Qt::QueuedConnection);
    // path is the fixed tail of the action ("/update-pay-unit"), or empty.
    const QString target = HttpPath::format(u"orders/%1/movements/%2", orderId(id), id) + path;
    if (put)
        request->put(target, body);
    else
        request->post(target, body);
}

void SettlementsDriverModel::setDistance(const QString &id, double value)
{
    // A movement this preparation does not hold has no order to send it to.
    if (!movement(id))
        return;
    beginChange(Movements);
    changeMovement(id, QString(), HttpParams { { QStringLiteral("distance"), value } }, true);
}

// A value equal to the one held is not sent, so leaving the field unedited costs no request or
// reload.
void SettlementsDriverModel::setPayUnit(const QString &id, double value)
{
    const PreparedMovement *m = movement(id);
    if (!m || m->payUnit == value)
        return;
    beginChange(Movements);
    changeMovement(
        id, QStringLiteral("/update-pay-unit"), HttpParams { { QStringLiteral("payUnit"), value } }, false);
}
