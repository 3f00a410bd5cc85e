/*
 * Sends the order's connect, disconnect, distance and tender requests and copies the replies into
 * the model. Connecting a truck and connecting a carrier differ only in their parameters: both go
 * through one request and one reply handler, which takes over the whole returned order. The
 * connect button is off while a connect or disconnect runs, and each way out of the reply turns it
 * on again. Total miles below zero mean that a distance request is still open. Accepting and
 * rejecting a tender share a handler that reads the order again on success.
 */
#include "OrderModel.h"
#include "models/lists/ComboBoxListModel.h"
#include "models/lists/MultiComboBoxModel.h"
#include "models/providers/MacropointOrderModel.h"
#include "models/tables/HttpTableListModel.h"
#include "models/tenders/HttpEdiTenderRequest.h"
#include "models/tenders/RejectTenderListModel.h"
#include "models/tenders/TenderModel.h"
#include "tools/converters/EnumFromKey.h"
#include "tools/db/KeyRules.h"
#include "tools/http/HttpParams.h"
#include "tools/http/HttpPath.h"
#include "tools/http/HttpRequest.h"
#include "tools/http/HttpResult.h"
#include "tools/http/HttpResultParser.h"

#include <QPointer>

// Giving the order its truck or carrier and taking them off, reading its
// miles again, and answering its EDI load tender.

namespace {

// Text that is not a whole unsigned number gives 0: "42" gives 42, while "", "abc" and "-1" give
// 0.
uint idNumber(const QString &text)
{
    bool ok = false;
    const uint id = text.toUInt(&ok);
    return ok ? id : 0;
}

// Auto-delete is switched on here, so the callers only connect to the request and start it, and do
// not delete it.
HttpEdiTenderRequest *orderModelOperationsTenderRequest()
{
    auto *request = new HttpEdiTenderRequest();
    request->setAutoDelete(true);
    return request;
}

} // namespace

// The start point goes along as a number, so an empty location id is sent as 0.
void OrderModel::connectTruck(
    const QString &id, const QString &startPointLocationId, const QDateTime &startPointDate, bool dispatched)
{
    HttpParams params;
    params.insert(QStringLiteral("truckId"), idNumber(id));
    params.insert(QStringLiteral("dispatched"), dispatched);
    params.insert(QStringLiteral("startPointLocationId"), idNumber(startPointLocationId));
    params.insert(QStringLiteral("startPointDate"), startPointDate);
    connectRequest(params);
}

// Only the carrier's id is added here; the start point and the dispatched flag belong to a truck's
// connect.
void OrderModel::connectCarrier(const QString &id)
{
    connectRequest(HttpParams { { QStringLiteral("carrierId"), idNumber(id) } });
}

void OrderModel::connectRequest(const HttpParams &params)
{
    if (!hasOrderKey())
        return;
    // The tracking settings go in first, the truck's or carrier's entries after them. This happens
    // in a copy, so the tracking model's own settings do not change.
    HttpParams merged = m_macropointModel->params();
    for (auto it = params.begin(); it != params.end(); ++it)
        merged.insert(it.key(), it.value());
    // Off before the request is sent, so that the button cannot start a second connect or
    // disconnect while this one runs.
    setOperationFlag(
        m_connectDisconnectButtonEnabled, &OrderModel::connectDisconnectButtonEnabledChanged, false);
    m_macropointModel->setProcessing(true);
    operationRequest([this](const HttpResult &result) {
        handleConnectReply(result);
    })->post(HttpPath::format(u"orders/%1/connect", itemId()), merged, 0);
}

void OrderModel::handleConnectReply(const HttpResult &result)
{
    // Takes back what connectRequest set. Each return below has to call it first, or the tracking
    // model would stay in processing and the button would stay off.
    const auto done = [this] {
        m_macropointModel->setProcessing(false);
        setOperationFlag(
            m_connectDisconnectButtonEnabled, &OrderModel::connectDisconnectButtonEnabledChanged, true);
    };
    if (!result.isSuccess()) {
        Q_EMIT error(result.errorText, TextNormal);
        Q_EMIT m_macropointModel->macropointOrderCreationFinished(false);
        done();
        return;
    }
    m_historyModel->select();
    const QVariantMap reply = firstRecord(result);
    const QVariantList items = reply.value(QStringLiteral("items")).toList();
    if (items.isEmpty()) {
        // Connected, but the service sent no order back: read it again
        // rather than show the page as it was.
        done();
        load(itemId());
        return;
    }
    const QVariantMap o = items.first().toMap();
    // The connected order as stored: a save reads its keys back from it.
    recordValues = o;
    setCarrierId(DB::keyText(o.value(QStringLiteral("carrierId"))));
    m_driverId = DB::keyText(o.value(QStringLiteral("driverId")));
    m_coDriverId = DB::keyText(o.value(QStringLiteral("coDriverId")));
    m_truckId = DB::keyText(o.value(QStringLiteral("truckId")));
    m_dispatched = o.value(QStringLiteral("dispatched")).toBool();
    m_trailerId = DB::keyText(o.value(QStringLiteral("trailerId")));
    m_dispatcher = DB::keyText(o.value(QStringLiteral("planningUserId")));
    // The ids are pulled out of the group records, so groups with the ids 3 and 7 become the list
    // 3, 7. They are ticked only if the group list has rows.
    if (m_driverGroupsModel->rowCount() > 0) {
        QList<QVariant> groups;
        for (const QVariant &group : o.value(QStringLiteral("driverGroups")).toList())
            groups.append(group.toMap().value(QStringLiteral("id")));
        m_driverGroupsModel->setCheckedValues(groups);
    }
    // A trailer rules out power only. Without a trailer the flag keeps its value, as the reply
    // does not decide it.
    if (DB::isKey(m_trailerId))
        m_powerOnly = false;
    m_carrierDriverPhone = o.value(QStringLiteral("carrierDriverPhone")).toString();
    m_carrierTruck = o.value(QStringLiteral("carrierTruck")).toString();
    m_carrierTrailer = o.value(QStringLiteral("carrierTrailer")).toString();
    m_carrierDriver = o.value(QStringLiteral("carrierDriver")).toString();
    m_carrierDispatch = o.value(QStringLiteral("carrierDispatch")).toString();
    // The status follows from the successful connect; it is not read from the reply.
    setStatus(Assigned);
    // A truck's connect gives an order without gross pay the pay its driver
    // is reckoned from; the page shows it (and a save sends it) at once.
    setTargetCost(o.value(QStringLiteral("payUnit")).toDouble());
    m_emptyMiles = o.value(QStringLiteral("emptyMiles")).toDouble();
    m_loadedMiles = o.value(QStringLiteral("loadedMiles")).toDouble();
    // The total is summed here, not taken from the reply: 120 empty and 480 loaded miles give 600.
    // This also replaces a -1 left by a distance request that is still open.
    m_totalMiles = m_emptyMiles + m_loadedMiles;
    Q_EMIT milesChanged();
    // Puts a driver of the order into the driver list under the name from the reply. An order
    // without a co-driver adds no second entry. The record is captured by reference, which holds
    // because the lambda is used only inside this method.
    const auto addDriver = [this, &o](const QString &key, const char *member) {
        if (!DB::isKey(key))
            return;
        const QVariantMap driver = o.value(QLatin1String(member)).toMap();
        m_driversModel->addItem(
            QStringLiteral("%1 %2").arg(driver.value(QStringLiteral("firstName")).toString(),
                driver.value(QStringLiteral("lastName")).toString()),
            key, QString(), driver.value(QStringLiteral("payToOwnerId")).toUInt());
    };
    addDriver(m_driverId, "driver");
    addDriver(m_coDriverId, "coDriver");
    trackingInfo();
    m_startPointDate = o.value(QStringLiteral("startPointDate")).toDateTime();
    m_startPointLocationId = DB::keyText(o.value(QStringLiteral("startPointLocationId")));
    Q_EMIT startPointChanged();
    // A warning comes with a connect that succeeded: it is shown, and the rest goes on as usual.
    const QString warningText = reply.value(QStringLiteral("warning")).toString();
    if (!warningText.isEmpty())
        Q_EMIT warning(warningText, TextNormal);
    Q_EMIT dataChanged();
    // The values just taken over came from the service, so they are no edit waiting to be saved.
    Q_EMIT saveEnabled(false);
    Q_EMIT m_macropointModel->macropointOrderCreationFinished(true);
    done();
}

void OrderModel::orderDisconnect()
{
    if (!hasOrderKey())
        return;
    setOperationFlag(
        m_connectDisconnectButtonEnabled, &OrderModel::connectDisconnectButtonEnabledChanged, false);
    operationRequest([this](const HttpResult &result) {
        if (result.isSuccess()) {
            // Both drivers leave the list before the reply overwrites their ids, since the old ids
            // are needed to find them.
            m_driversModel->removeItem(m_driverId);
            m_driversModel->removeItem(m_coDriverId);
            const QVariantMap o = firstRecord(result);
            setCarrierId(DB::keyText(o.value(QStringLiteral("carrierId"))));
            m_driverId = DB::keyText(o.value(QStringLiteral("driverId")));
            m_coDriverId = DB::keyText(o.value(QStringLiteral("coDriverId")));
            m_truckId = DB::keyText(o.value(QStringLiteral("truckId")));
            m_trailerId = DB::keyText(o.value(QStringLiteral("trailerId")));
            m_dispatched = o.value(QStringLiteral("dispatched")).toBool();
            if (!m_truckEldId.isEmpty())
                m_truckEldId.clear();
            // As with the connect, the status follows from the success of the request, not from a
            // field of the reply.
            setStatus(Unassigned);
            Q_EMIT trackingChanged(QString());
            Q_EMIT dataChanged();
            m_emptyMiles = o.value(QStringLiteral("emptyMiles")).toDouble();
            m_loadedMiles = o.value(QStringLiteral("loadedMiles")).toDouble();
            m_totalMiles = m_emptyMiles + m_loadedMiles;
            Q_EMIT milesChanged();
        } else {
            Q_EMIT error(result.errorText, TextNormal);
        }
        // After success and failure alike; otherwise a failed disconnect would leave the button
        // off.
        setOperationFlag(
            m_connectDisconnectButtonEnabled, &OrderModel::connectDisconnectButtonEnabledChanged, true);
    })->post(HttpPath::format(u"orders/%1/disconnect", itemId()), HttpParams(), 0);
}

void OrderModel::updateOrderDistance()
{
    // The number goes up even if no request follows, so a reply still on its way is dropped once
    // the order no longer qualifies.
    const quint64 serial = ++distanceRequestSerial;
    // A tender stands in for the two locations: an order that has one is asked for even when a
    // pickup or delivery id is missing.
    const bool routed = (m_pickupId.isValid() && m_deliveryId.isValid()) || DB::isKey(m_tenderId);
    const bool open
        = m_status == Unassigned || m_status == Assigned || m_status == InProgress || m_status == Quote;
    if (!routed || !open || !hasOrderKey()) {
        // An earlier request may have left the total at -1, and its reply will now be dropped, so
        // the total is settled here. With 50 empty and 450 loaded miles it goes from -1 back to
        // 500.
        if (m_totalMiles < 0) {
            m_totalMiles = m_emptyMiles + m_loadedMiles;
            Q_EMIT milesChanged();
        }
        return;
    }
    m_totalMiles = -1.0; // being computed
    Q_EMIT milesChanged();
    const QString id = itemId();
    HttpRequest *request = newRequest();
    connect(request, &HttpRequest::finished, this, [this, serial, id](const HttpResult &result) {
        // Drops the reply if a later call has taken over or the model holds another order by now.
        if (serial != distanceRequestSerial || id != itemId())
            return;
        if (result.isSuccess()) {
            const QVariantMap o = firstRecord(result);
            m_emptyMiles = o.value(QStringLiteral("emptyMiles")).toDouble();
            m_loadedMiles = o.value(QStringLiteral("loadedMiles")).toDouble();
        } else {
            // The miles the order had stay: a failed answer is no distance of 0.
            Q_EMIT error(result.errorText, TextNormal);
        }
        // Outside both branches, because a failure must replace the -1 as well.
        m_totalMiles = m_emptyMiles + m_loadedMiles;
        Q_EMIT milesChanged();
    });
    request->get(HttpPath::format(u"orders/%1", id));
}

// Loading is set before the request goes out. The shared handler then either reports loaded(false)
// or reads the order again.
void OrderModel::acceptTender()
{
    if (!DB::isKey(m_tenderId))
        return;
    setLoading(true);
    HttpEdiTenderRequest *request = orderModelOperationsTenderRequest();
    connect(request, &HttpRequest::finished, this,
        [this](const HttpResult &result) { handleAcceptOrReject(result, true); });
    request->accept(idNumber(m_tenderId));
}

// Works in two passes. The first finds the list empty, adds a row with the tender, the load number
// and an empty reason, and emits startReject. The second finds that row, takes it out and sends
// its id and reason.
void OrderModel::rejectTender()
{
    if (!DB::isKey(m_tenderId))
        return;
    if (m_rejectTenderModel->rowCount() == 0) {
        m_rejectTenderModel->append(idNumber(m_tenderId), m_loadNumber, QString());
        Q_EMIT startReject();
        return;
    }
    setLoading(true);
    const auto [id, reason] = m_rejectTenderModel->takeFirst();
    HttpEdiTenderRequest *request = orderModelOperationsTenderRequest();
    connect(request, &HttpRequest::finished, this, [this](const HttpResult &result) {
        handleAcceptOrReject(result, false);
        // Cleared whether or not the rejection went through, so the next call starts with the
        // first pass again.
        m_rejectTenderModel->clear();
    });
    request->reject(id, reason);
}

void OrderModel::handleAcceptOrReject(const HttpResult &result, bool accepted)
{
    // A failure leaves the order's status and flags alone and does not read the order again.
    if (!result.isSuccess()) {
        Q_EMIT error(result.errorText, TextNormal);
        Q_EMIT loaded(false);
        return;
    }
    const QStringList warnings = firstRecord(result).value(QStringLiteral("warnings")).toStringList();
    if (!warnings.isEmpty())
        Q_EMIT warning(warnings.join(QLatin1Char('\n')), TextNormal);
    // A rejected tender voids the order and lifts its hold at once, before the order is read again
    // below.
    if (!accepted) {
        setOperationFlag(m_tenderRejected, &OrderModel::tenderRejectedChanged, true);
        setStatus(Void);
        setOperationFlag(m_hold, &OrderModel::holdChanged, false);
    }
    load(itemId());
}

// Asks quietly: a failed reply shows no message and leaves the tender's status and flag as they
// were.
void OrderModel::checkUpdateFromEdi()
{
    if (!DB::isKey(m_tenderId))
        return;
    HttpEdiTenderRequest *request = orderModelOperationsTenderRequest();
    connect(request, &HttpRequest::finished, this, [this](const HttpResult &result) {
        if (!result.isSuccess())
            return;
        const QVariantMap reply = firstRecord(result);
        // The service names the status in text. It is kept as an int, which getTenderStatusName
        // casts back to the enum.
        setTenderStatus(
            int(enumFromKey<TenderModel::Status>(reply.value(QStringLiteral("status")).toString())));
        // The tender's own flag: the order record has no "rejected" of its own.
        setOperationFlag(m_tenderRejected, &OrderModel::tenderRejectedChanged,
            reply.value(QStringLiteral("rejected")).toBool());
    });
    request->retrieve(idNumber(m_tenderId));
}

// Without a tender the status number has no meaning for the order, so the name is empty.
QString OrderModel::getTenderStatusName() const
{
    if (!DB::isKey(m_tenderId))
        return {};
    return TenderModel::getStatusName(TenderModel::Status(m_tenderStatus));
}
