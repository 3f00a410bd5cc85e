// SettlementsCarrierModel: including and leaving out rows, paid marks and the
// movement edits. Each change goes to the service, then the table is fetched
// again so that it shows what the service holds.
#include "SettlementsCarrierModel.h"

#include "SettlementItemsListModel.h"
#include "tools/http/HttpPath.h"
#include "tools/http/HttpRequest.h"

namespace {

// The record type as the mark-include and mark-paid requests name it; both tables share those two
// addresses and differ by this word.
QLatin1String typeOf(SettlementsCarrierModel::Kind kind)
{
    return kind == SettlementsCarrierModel::Movements ? QLatin1String("Movement")
                                                      : QLatin1String("CarrierCharge");
}

} // namespace

// This and the next four methods hide which list a kind uses, so the check and paid code below is
// written once for both tables.
int SettlementsCarrierModel::recordCount(Kind kind) const
{
    return int(kind == Movements ? m_movements.size() : m_charges.size());
}

// The index must be in range, as at() doesn't tolerate a bad one. Callers take it from a counted
// loop or from a recordIndex result they have tested.
quint32 SettlementsCarrierModel::recordId(Kind kind, int index) const
{
    return kind == Movements ? m_movements.at(index).movementId : m_charges.at(index).id;
}

bool SettlementsCarrierModel::recordIncluded(Kind kind, int index) const
{
    return kind == Movements ? m_movements.at(index).settlementInclude
                             : m_charges.at(index).settlementInclude;
}

void SettlementsCarrierModel::setRecordIncluded(Kind kind, int index, bool include)
{
    // recordIndex gives -1 for a record that a fetch has meanwhile removed, and that result is
    // passed straight in here.
    if (index < 0 || index >= recordCount(kind))
        return;
    if (kind == Movements)
        m_movements[index].settlementInclude = include;
    else
        m_charges[index].settlementInclude = include;
}

// Searches by id from the front, since the position of a record can change with every fetch.
// Returns -1 if the id isn't held.
int SettlementsCarrierModel::recordIndex(Kind kind, quint32 id) const
{
    const int count = recordCount(kind);
    for (int index = 0; index < count; ++index)
        if (recordId(kind, index) == id)
            return index;
    return -1;
}

void SettlementsCarrierModel::connectChecks(Kind kind)
{
    SettlementItemsListModel *items = table(kind);
    connect(items, &TableModel::checkedChanged, this,
        [this, kind](const QString &id, bool checked) { checkedOne(kind, id, checked); });
    connect(items, &TableModel::checkedAllChanged, this,
        [this, kind](bool checked) { checkedMany(kind, {}, true, checked); });
    // A shift-click over several rows is sent like check all: otherwise the
    // boxes would show rows the posting leaves out.
    connect(items, &TableModel::checkedRangeChanged, this,
        [this, kind](const QStringList &ids, bool checked) { checkedMany(kind, ids, false, checked); });
}

// A box that already agrees with its record sends nothing. Otherwise the record changes only once
// the service has accepted the mark.
void SettlementsCarrierModel::checkedOne(Kind kind, const QString &id, bool checked)
{
    const int index = recordIndex(kind, id.toUInt());
    if (index < 0 || recordIncluded(kind, index) == checked)
        return;
    // Leaves exactly one step open, which the answer to the refetch in afterChange takes. With a
    // maximum of 2, progress goes back to 1 until then.
    setProgressValue(progressMaximum() - 1);
    HttpParams body;
    body.insert(QStringLiteral("include"), checked);
    body.insert(QStringLiteral("ids"), QStringList { id });
    body.insert(QStringLiteral("type"), typeOf(kind));
    const quint32 recordKey = recordId(kind, index);
    auto *request = new HttpRequest;
    request->setAutoDelete(true);
    connect(
        request, &HttpRequest::finished, this,
        [this, kind, recordKey, checked](const HttpResult &result) {
            // The entry is found again by its id: a fetch meanwhile may have
            // reordered the list.
            if (result.isSuccess())
                setRecordIncluded(kind, recordIndex(kind, recordKey), checked);
            // Runs after the record is updated, so a further click made before the refetch is
            // answered is compared with the accepted state.
            afterChange(kind, result);
        },
        Qt::QueuedConnection);
    request->post(QStringLiteral("settlements/mark-include"), body);
}

// With all set, ids is ignored and the records held here are used. Only records whose state
// differs are sent: if 5 is included and 6 and 7 are not, checking all sends 6 and 7.
void SettlementsCarrierModel::checkedMany(Kind kind, const QStringList &ids, bool all, bool checked)
{
    QStringList send;
    if (all) {
        for (int index = 0; index < recordCount(kind); ++index)
            if (recordIncluded(kind, index) != checked)
                send.append(QString::number(recordId(kind, index)));
    } else {
        for (const QString &id : ids) {
            const int index = recordIndex(kind, id.toUInt());
            // Ids without a record are dropped, as are those already in the wanted state.
            if (index >= 0 && recordIncluded(kind, index) != checked)
                send.append(QString::number(recordId(kind, index)));
        }
    }
    // Tested before progress is touched, because without a request no answer would complete it.
    if (send.isEmpty())
        return;
    setProgressValue(progressMaximum() - 1);
    HttpParams body;
    body.insert(QStringLiteral("include"), checked);
    body.insert(QStringLiteral("ids"), send);
    body.insert(QStringLiteral("type"), typeOf(kind));
    auto *request = new HttpRequest;
    request->setAutoDelete(true);
    connect(
        request, &HttpRequest::finished, this,
        [this, kind](const HttpResult &result) { afterChange(kind, result); }, Qt::QueuedConnection);
    request->post(QStringLiteral("settlements/mark-include"), body);
}

// Common end of every change. The table is fetched after a failure too, so a box or value the
// service refused goes back to what it holds.
void SettlementsCarrierModel::afterChange(Kind kind, const HttpResult &result)
{
    if (!result.isSuccess())
        Q_EMIT error(result.errorText);
    fill(kind);
}

void SettlementsCarrierModel::markPaid(Kind kind, const QString &id, bool paid)
{
    QStringList ids;
    // A null id, the default argument, stands for all included records of the table. A given id is
    // sent alone, whether or not its record is included.
    if (!id.isNull()) {
        ids.append(id);
    } else {
        for (int index = 0; index < recordCount(kind); ++index)
            if (recordIncluded(kind, index))
                ids.append(QString::number(recordId(kind, index)));
    }
    // Nothing is included, so there is nothing to mark and progress stays untouched.
    if (ids.isEmpty())
        return;
    setProgressValue(progressMaximum() - 1);
    HttpParams body;
    body.insert(QStringLiteral("paid"), paid);
    body.insert(QStringLiteral("ids"), ids);
    body.insert(QStringLiteral("type"), typeOf(kind));
    auto *request = new HttpRequest;
    request->setAutoDelete(true);
    connect(
        request, &HttpRequest::finished, this,
        [this, kind](const HttpResult &result) { afterChange(kind, result); }, Qt::QueuedConnection);
    request->post(QStringLiteral("settlements/mark-paid"), body);
}

// The caller must have checked that the movement is held, because its order id becomes part of the
// address. For movement 34 of order 12 the target is orders/12/movements/34, followed by path.
void SettlementsCarrierModel::changeMovement(
    const QString &id, const QString &path, const HttpParams &body, bool put)
{
    auto *request = new HttpRequest;
    request->setAutoDelete(true);
    connect(
        request, &HttpRequest::finished, this,
        [this](const HttpResult &result) { afterChange(Movements, result); }, Qt::QueuedConnection);
    // path is the fixed tail of the action ("/update-pay-unit"), or empty.
    const QString target = HttpPath::format(u"orders/%1/movements/%2", orderId(id), id) + path;
    // The distance is put to the movement itself, while the pay unit is posted to its own action.
    if (put)
        request->put(target, body);
    else
        request->post(target, body);
}

void SettlementsCarrierModel::setDistance(const QString &id, double value)
{
    // A movement this preparation does not hold has no order to send it to.
    if (!movement(id))
        return;
    setProgressValue(progressMaximum() - 1);
    changeMovement(id, QString(), HttpParams { { QStringLiteral("distance"), value } }, true);
}

void SettlementsCarrierModel::setPayUnit(const QString &id, double value)
{
    // The pointer leads into m_movements, which the next fill clears, so it is used at once and
    // not kept.
    const PreparedCarrierMovement *m = movement(id);
    // payUnit was read from the reply's grossPay. Entering the same value again sends nothing.
    if (!m || m->payUnit == value)
        return;
    changeMovement(
        id, QStringLiteral("/update-pay-unit"), HttpParams { { QStringLiteral("payUnit"), value } }, false);
}
