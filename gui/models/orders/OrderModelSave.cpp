/*
 * Takes a save from its first checks to the reply. saveModel may stop to ask something; saveOrder
 * does the sending and can also be entered directly, so it repeats the guards. One flag marks an
 * order save as sent, from before the first request until a failed tracking request or the order's
 * reply clears it. The reply handler then updates the record values that the next save compares
 * with.
 */
#include "OrderModel.h"

#include "OrderSaveBody.h"
#include "OrderStopHttpTableModel.h"
#include "models/providers/MacropointOrderModel.h"
#include "models/tables/HttpTableListModel.h"
#include "tools/converters/EnumFromKey.h"
#include "tools/http/HttpPath.h"
#include "tools/http/HttpRequest.h"
#include "tools/http/HttpResult.h"

// Saving: a new order without a rate asks first, an assigned order whose
// pickup moved asks for the truck's start point first; then the order goes
// as PUT (after its tracking settings, when the order can be tracked) or
// as POST, and the reply brings the id, the invoice number and the miles.

bool OrderModel::canSaveExisting() const
{
    // For an order past Unassigned with tracking available, saveOrder also sends the tracking
    // settings. They must have been loaded, or the save would overwrite the stored ones with
    // settings that were never read.
    const bool loadedOnce = EditModel::canSaveExisting();
    if (m_status == Unassigned)
        return loadedOnce;
    if (loadedOnce && m_macropointModel->macropointAvailable())
        return macropointLoaded;
    return loadedOnce;
}

void OrderModel::saveModel()
{
    if (m_rate == 0 && isNew()) {
        Q_EMIT saveWithoutRate();
        return;
    }
    const bool firstStopIsPickup = m_stopsModel->rowCount() > 0
        && OrderStopModel::Type(m_stopsModel->stopType(0)) == OrderStopModel::Type::OrderPickup;
    // The end of the pickup window counts, and its start only if there is no end. The stored dates
    // are reduced by the same rule, so an unchanged window compares equal. Stored as 8:00 to 10:00
    // and now 8:00 to 12:00, the pickup has moved from 10:00 to 12:00.
    const QDateTime newPickup = m_pickupTo.isValid() ? m_pickupTo : m_pickupFrom;
    const QDateTime storedTo = recordValues.value(QStringLiteral("shipperDateTo")).toDateTime();
    const QDateTime storedPickup
        = storedTo.isValid() ? storedTo : recordValues.value(QStringLiteral("shipperDateFrom")).toDateTime();
    if (m_status == Assigned && DB::ForeignKey(m_truckId).isValid() && !m_tonu && newPickup != storedPickup
        && firstStopIsPickup) {
        // The save stops here without sending the order; updateStartPointAndSave goes on with it
        // once a start point is given.
        findSuggestedStartPoint(newPickup, true);
        return;
    }
    saveOrder(true);
}

void OrderModel::saveOrder(bool save)
{
    // Ends the save as not done, without sending anything.
    if (!save) {
        Q_EMIT saved(false);
        return;
    }
    // A save that did not come through save() (a start point taken after a
    // stop was saved) passes the same guards: one save at a time, and never
    // over an order that did not load.
    if (!saving()) {
        if (!isNew() && !canSaveExisting()) {
            m_errorText = tr("The item was not loaded. Reload it before saving.");
            Q_EMIT saved(false);
            return;
        }
        setSaving(true);
    } else if (orderSaveSent) {
        return;
    }
    // Set before the first request, so a second call during the tracking request is turned away as
    // well.
    orderSaveSent = true;
    const bool newOrder = isNew();
    // Built once and captured by value: edits made while the tracking request runs do not get into
    // this save.
    const HttpParams body = OrderSaveBody::build(*this, OrderSaveBody::currentRights());
    const auto send = [this, newOrder, body] {
        HttpRequest *request = newRequest();
        connect(request, &HttpRequest::finished, this,
            [this, newOrder](const HttpResult &result) { handleSaveReply(newOrder, result); });
        if (newOrder)
            request->post(QStringLiteral("orders"), body, 0);
        else
            request->put(HttpPath::format(u"orders/%1", itemId()), body);
    };
    if (newOrder || m_status == Unassigned || !m_macropointModel->macropointAvailable()) {
        send();
        return;
    }
    HttpRequest *tracking = newRequest();
    connect(tracking, &HttpRequest::finished, this, [this, send](const HttpResult &result) {
        if (!result.isSuccess()) {
            // The order itself was not sent, so the flag is cleared here; handleSaveReply will not
            // run for this save.
            orderSaveSent = false;
            m_errorText = result.errorText;
            Q_EMIT error(result.errorText, TextNormal);
            Q_EMIT saved(false);
            return;
        }
        send();
    });
    tracking->put(HttpPath::format(u"orders/%1/macropoint", itemId()), m_macropointModel->params());
}

void OrderModel::handleSaveReply(bool newOrder, const HttpResult &result)
{
    orderSaveSent = false;
    const QVariantMap row = firstRecord(result);
    // A new order gets its id first, since the steps below work on the stored order.
    if (newOrder && result.isSuccess())
        setId(row.value(QStringLiteral("id")).toString());
    const bool success = result.isSuccess();
    if (success) {
        if (!m_needRefreshRoute) {
            m_needRefreshRoute = true;
            Q_EMIT needRefreshRouteChanged();
        }
        setInvoiceNumber(row.value(QStringLiteral("invoiceNumber")).toString());
        // The record values follow what was saved. Without the new pickup dates, the next save
        // would see the pickup as moved again and ask for a start point once more.
        recordValues.insert(QStringLiteral("qBInvoiceRefNumber"), m_invoiceNumber);
        recordValues.insert(QStringLiteral("invoicingCompanyId"), m_invoicingCompanyId.toString());
        recordValues.insert(QStringLiteral("startPointLocationId"), m_startPointLocationId);
        recordValues.insert(QStringLiteral("shipperDateFrom"), m_pickupFrom);
        recordValues.insert(QStringLiteral("shipperDateTo"), m_pickupTo);
        savePhoneInLocation();
        // Orders with a tender keep the stops they have; for the others the list is marked as not
        // loaded and read again.
        if (!DB::ForeignKey(m_tenderId).isValid()) {
            if (m_stopsLoaded) {
                m_stopsLoaded = false;
                Q_EMIT stopsLoadedChanged();
            }
            m_stopsModel->selectData(int(m_status));
        }
        m_macropointModel->updateConstraints();
        // The service computes the miles from the stops.
        m_emptyMiles = row.value(QStringLiteral("emptyMiles")).toDouble();
        m_loadedMiles = row.value(QStringLiteral("loadedMiles")).toDouble();
        m_totalMiles = m_emptyMiles + m_loadedMiles;
    }
    // A failed save keeps the miles the order has: its reply carries none.
    Q_EMIT milesChanged();
    // Set before saved is emitted, so the text belongs to this reply. The history is read again
    // after a failure too.
    m_errorText = result.errorText;
    m_historyModel->select();
    Q_EMIT saved(success);
}

// The status is changed in the record values as well as in the model, and both pickup dates are
// emptied. Nothing is sent here.
void OrderModel::makeQuote()
{
    recordValues.insert(QStringLiteral("status"), QStringLiteral("Quote"));
    setStatus(Quote);
    setPickupFrom(QDateTime());
    setPickupTo(QDateTime());
}

// Applies only with a truck, without m_tonu and with at least one valid date; the end of the
// window goes before its start, as in saveModel.
void OrderModel::checkStartPointAfterStopSave(
    const QString &stopId, const QDateTime &dateFrom, const QDateTime &dateTo)
{
    const QDateTime date = dateTo.isValid() ? dateTo : dateFrom;
    if (!DB::ForeignKey(m_truckId).isValid() || m_tonu || !date.isValid())
        return;
    const int row = int(m_stopsModel->idList().indexOf(stopId));
    // A stop that is not in the list has the index -1 and is ignored.
    if (row < 0)
        return;
    // The first stop counts whatever its type, a later one only as a split pickup. With a pickup,
    // a split pickup and a delivery in rows 0 to 2, saving row 0 or 1 asks for a start point and
    // saving row 2 does not.
    if (row == 0 || OrderStopModel::Type(m_stopsModel->stopType(row)) == OrderStopModel::Type::SplitPickup)
        findSuggestedStartPoint(date, false);
}

void OrderModel::updateStartPointAndSave(const QString &startPointLocationId, const QDateTime &startPointDate)
{
    m_startPointLocationId = DB::ForeignKey(startPointLocationId).toString();
    m_startPointDate = startPointDate;
    Q_EMIT startPointChanged();
    // Goes straight to saveOrder: saveModel would still find the pickup different from the stored
    // one and ask for the start point again.
    saveOrder(true);
}
