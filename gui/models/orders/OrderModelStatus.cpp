/*
 * Runs the order's status actions, from the dispatch mark to rolling back. Invoicing, completing,
 * holding and rolling back follow one path: check the order's key, lower the action's button flag,
 * build a request with operationRequest(), send it, and raise the flag again in the reply after
 * the model was updated or error() emitted. Clearing and voiding share sendClear(), which, like
 * rolling back, refuses to start while loading() is true. markTonu() hands its request to
 * m_tonuModel instead, and orderAvailable() changes only the local status.
 */
#include "OrderExtraPayHttpTableModel.h"
#include "OrderModel.h"
#include "OrderStopHttpTableModel.h"
#include "OrderTonuModel.h"
#include "models/lists/ComboBoxListModel.h"
#include "models/tables/HttpTableListModel.h"
#include "tools/converters/EnumFromKey.h"
#include "tools/db/ForeignKey.h"
#include "tools/http/HttpParams.h"
#include "tools/http/HttpPath.h"
#include "tools/http/HttpRequest.h"
#include "tools/http/HttpResult.h"

#include <QUrlQuery>

// Operations that move the order through its statuses on the service. Each
// sends at most one request; its reply is handled in a later turn of the
// event loop and dropped once the model is gone. The busy flags keep the
// page's buttons disabled while a request runs.

namespace {

QString flagText(bool value)
{
    return value ? QStringLiteral("true") : QStringLiteral("false");
}

} // namespace

// Takes the flag by reference and its signal as a member pointer, so one helper serves several
// buttons. Setting the value it already has emits nothing. The flag is stored before the signal
// goes out, so a handler that reads the property sees the new value.
void OrderModel::setOperationFlag(bool &flag, void (OrderModel::*changed)(), bool value)
{
    if (flag == value)
        return;
    flag = value;
    Q_EMIT(this->*changed)();
}

// The request comes back wired but not sent: the caller must finish it with put(), post() or
// deleteResource(). The handler is connected first, so no reply can arrive before it is in place.
HttpRequest *OrderModel::operationRequest(std::function<void(const HttpResult &)> handler)
{
    HttpRequest *request = newRequest();
    connect(request, &HttpRequest::finished, this, std::move(handler), Qt::QueuedConnection);
    return request;
}

bool OrderModel::hasOrderKey() const
{
    return DB::ForeignKey(itemId()).isValid();
}

void OrderModel::markDispatched()
{
    // Only an order that has an id and has left Unassigned can be marked, and one valid key of the
    // two is enough: a co-driver without a driver still passes.
    if (m_dispatched || m_status == Unassigned || !hasOrderKey()
        || !(DB::ForeignKey(m_driverId).isValid() || DB::ForeignKey(m_coDriverId).isValid()))
        return;
    operationRequest([this](const HttpResult &result) {
        if (!result.isSuccess()) {
            Q_EMIT error(result.errorText, TextNormal);
            return;
        }
        // Set only after the service accepted the change. A failed call can therefore be repeated,
        // while after a success the guard above stops a second one.
        m_dispatched = true;
        Q_EMIT dataChanged();
    })->put(HttpPath::format(u"orders/%1", itemId()), HttpParams { { QStringLiteral("dispatched"), true } });
}

void OrderModel::orderInvoice(const QDate &date)
{
    if (!hasOrderKey())
        return;
    // Lowered before sending and raised in the reply on success and failure alike; raising it only
    // on success would leave the button disabled after an error.
    setOperationFlag(m_invoiceButtonEnabled, &OrderModel::invoiceButtonEnabledChanged, false);
    operationRequest([this](const HttpResult &result) {
        if (result.isSuccess()) {
            setStatus(Invoiced);
            load(itemId());
            Q_EMIT message(tr("Order is invoiced"), TextNormal);
        } else {
            Q_EMIT error(result.errorText, TextNormal);
        }
        setOperationFlag(m_invoiceButtonEnabled, &OrderModel::invoiceButtonEnabledChanged, true);
    })
        ->post(HttpPath::format(u"orders/%1/invoice", itemId()),
            HttpParams { { QStringLiteral("date"), date } }, 0);
}

void OrderModel::orderComplete()
{
    if (!hasOrderKey())
        return;
    setOperationFlag(m_completeButtonEnabled, &OrderModel::completeButtonEnabledChanged, false);
    operationRequest([this](const HttpResult &result) {
        if (result.isSuccess()) {
            // Unlike invoicing, completing does not call load() afterwards: the local status is
            // set directly.
            setStatus(Completed);
            Q_EMIT message(tr("Order is completed"), TextNormal);
            Q_EMIT saveEnabled(false);
        } else {
            Q_EMIT error(result.errorText, TextNormal);
        }
        setOperationFlag(m_completeButtonEnabled, &OrderModel::completeButtonEnabledChanged, true);
    })->post(HttpPath::format(u"orders/%1/complete", itemId()), HttpParams(), 0);
}

void OrderModel::orderAvailable()
{
    // No request is sent here. The status changes in this model alone, and saveEnabled(true)
    // leaves storing it to a later save.
    setStatus(Unassigned);
    Q_EMIT saveEnabled(true);
}

void OrderModel::orderHold(const QString &holdReason)
{
    if (!hasOrderKey())
        return;
    setOperationFlag(m_holdButtonEnabled, &OrderModel::holdButtonEnabledChanged, false);
    // One method both holds and releases by flipping m_hold. With m_hold false, order 57 posts to
    // orders/57/hold with the reason in the body; with m_hold true it posts to orders/57/unhold
    // with an empty body.
    const bool hold = !m_hold;
    HttpParams body;
    if (hold)
        body.insert(QStringLiteral("reason"), holdReason);
    // The target state is captured with the request, so the reply applies what was asked for even
    // if m_hold changed in between. Nothing is stored on failure.
    operationRequest([this, holdReason, hold](const HttpResult &result) {
        if (result.isSuccess()) {
            m_holdReason = holdReason;
            m_hold = hold;
            Q_EMIT holdChanged();
            Q_EMIT holdReasonChanged();
            Q_EMIT saveEnabled(false);
        } else {
            Q_EMIT error(result.errorText, TextNormal);
        }
        setOperationFlag(m_holdButtonEnabled, &OrderModel::holdButtonEnabledChanged, true);
    })
        ->post(HttpPath::format(
                   u"orders/%1/%2", itemId(), hold ? QStringLiteral("hold") : QStringLiteral("unhold")),
            body, 0);
}

// Suits a release: no reason is sent for it, and the null string replaces the stored reason on
// success.
void OrderModel::orderHold()
{
    orderHold(QString());
}

void OrderModel::sendClear(bool voiding, bool clearAssets, bool clearAccessorials, bool clearExtraPay)
{
    // The reference and the signal pointer let the code below work on whichever button was
    // pressed. They are locals that end with this call, so the reply chooses the flag again from
    // voiding.
    bool &busy = voiding ? m_voidButtonEnabled : m_clearButtonEnabled;
    const auto changed
        = voiding ? &OrderModel::voidButtonEnabledChanged : &OrderModel::clearButtonEnabledChanged;
    // The flag doubles as a lock against repeating the same action. loading() also keeps a clear
    // and a void apart, because both set it before sending.
    if (!busy || loading())
        return;
    setLoading(true);
    setOperationFlag(busy, changed, false);
    HttpRequest *request = operationRequest([this, voiding, clearAssets](const HttpResult &result) {
        if (result.isSuccess() && !voiding && isNew()) {
            // Nothing of a new order is stored yet: its own tables are read
            // again and the order stays as it is being written.
            updateMovementsTable();
            if (m_stopsLoaded) {
                m_stopsLoaded = false;
                Q_EMIT stopsLoadedChanged();
            }
            m_stopsModel->selectData(int(m_status));
            // Without an id the stops have no path to read: they are the
            // empty table they were, read at once.
            if (!DB::ForeignKey(itemId()).isValid()) {
                m_stopsModel->clear();
                onStopsLoaded();
            }
            setLoading(false);
        } else if (result.isSuccess()) {
            // This branch leaves the loading flag up because load() follows; the other two
            // outcomes lower it themselves.
            if (clearAssets)
                m_driversModel->clear();
            load(itemId());
            Q_EMIT saveEnabled(false);
        } else {
            setLoading(false);
            Q_EMIT error(result.errorText, TextNormal);
        }
        if (voiding)
            setOperationFlag(m_voidButtonEnabled, &OrderModel::voidButtonEnabledChanged, true);
        else
            setOperationFlag(m_clearButtonEnabled, &OrderModel::clearButtonEnabledChanged, true);
    });
    // The three choices travel in the query string as text, for example clearAssets=true, and the
    // body stays empty.
    request->setUrlQueryItems({ { QStringLiteral("clearAssets"), flagText(clearAssets) },
        { QStringLiteral("clearAccessorials"), flagText(clearAccessorials) },
        { QStringLiteral("clearExtraPay"), flagText(clearExtraPay) } });
    // A new order is "0" to the service.
    const QString order = itemId().isEmpty() ? QStringLiteral("0") : itemId();
    request->post(
        HttpPath::format(u"orders/%1/%2", order, voiding ? QStringLiteral("void") : QStringLiteral("clear")),
        HttpParams(), 0);
}

void OrderModel::orderClear(bool clearAssets, bool clearAccessorials, bool clearExtraPay)
{
    sendClear(false, clearAssets, clearAccessorials, clearExtraPay);
}

void OrderModel::orderVoid(bool clearAssets, bool clearAccessorials, bool clearExtraPay)
{
    sendClear(true, clearAssets, clearAccessorials, clearExtraPay);
}

// Names the status the order lands in, judged from the one it had. An invoiced order goes back to
// TONU if m_tonu is set and to Delivered otherwise. Only a TONU order uses the argument, and a
// status without a case gives an empty text.
QString OrderModel::rolledBackStatusText(Status rollBackToStatus) const
{
    switch (m_status) {
    case InProgress:
    case Void:
        return getStatusName(Unassigned);
    case Delivered:
        return getStatusName(InProgress);
    case Invoiced:
        return m_tonu ? getStatusName(TONU) : getStatusName(Delivered);
    case Completed:
        return getStatusName(Invoiced);
    case TONU:
        return getStatusName(rollBackToStatus);
    default:
        return {};
    }
}

void OrderModel::orderRollBack(OrderModel::Status rollBackToStatus)
{
    if (!m_rollBackButtonEnabled || loading() || !hasOrderKey())
        return;
    const bool tonuOrder = m_status == TONU;
    HttpParams body;
    if (tonuOrder) {
        // The test compares enum values, so it depends on the three statuses named in the message
        // staying next to each other in Status. It runs before the loading and button flags are
        // touched, so this return has nothing to undo.
        if (rollBackToStatus < Unassigned || rollBackToStatus > InProgress) {
            Q_EMIT error(tr("Select Unassigned, Assigned or In Progress status."), TextNormal);
            return;
        }
        insertEnumParam(body, QStringLiteral("status"), rollBackToStatus);
    }
    setLoading(true);
    setOperationFlag(m_rollBackButtonEnabled, &OrderModel::rollBackButtonEnabledChanged, false);
    HttpRequest *request = operationRequest([this, rollBackToStatus](const HttpResult &result) {
        if (result.isSuccess()) {
            // Taken before load(), because the text is worked out from m_status, which must still
            // be the status before the roll back.
            const QString text = rolledBackStatusText(rollBackToStatus);
            load(itemId());
            Q_EMIT message(tr("Order is %1").arg(text), TextNormal);
        } else {
            setLoading(false);
            Q_EMIT error(result.errorText, TextNormal);
        }
        setOperationFlag(m_rollBackButtonEnabled, &OrderModel::rollBackButtonEnabledChanged, true);
    });
    // A TONU order is changed by a put that names the chosen status. For other statuses the
    // argument is not sent at all.
    if (tonuOrder)
        request->put(HttpPath::format(u"orders/%1", itemId()), body);
    else
        request->post(HttpPath::format(u"orders/%1/rollback", itemId()), HttpParams(), 0);
}

void OrderModel::orderRollBack()
{
    orderRollBack(Unassigned);
}

void OrderModel::updateAfterDispatch()
{
    if (!m_needRefreshRoute) {
        m_needRefreshRoute = true;
        Q_EMIT needRefreshRouteChanged();
    }
    load(itemId());
    Q_EMIT saveEnabled(false);
}

void OrderModel::markTonu()
{
    // A second marking while the first runs would charge the customer twice.
    if (m_tonuModel->processing() || !hasOrderKey())
        return;
    setLoading(true);
    // This request is not tied to the model as its context, so the handler may run after the model
    // is gone. The QPointer turns null in that case and the reply is dropped.
    m_tonuModel->markTonu(
        DB::ForeignKey(itemId()), [self = QPointer<OrderModel>(this)](const HttpResult &result) {
            if (!self)
                return;
            if (!result.isSuccess()) {
                self->setLoading(false);
                Q_EMIT self->error(result.errorText, TextNormal);
                return;
            }
            self->load(self->itemId());
            // Only the tables that can have gained a row are read again. With a customer rate of
            // 150 and both driver rates at 0, the charges are reloaded and the extra pay is not.
            if (self->m_tonuModel->customerRate() > 0)
                self->m_chargesModel->select();
            if (self->m_tonuModel->driverRate() > 0 || self->m_tonuModel->coDriverRate() > 0)
                self->m_extraPayModel->select();
        });
}
