/*
 * Changes the lists that belong to an order. Methods check the ids they are given, send the
 * change, and on success read the affected tables again instead of editing rows in place; on
 * failure they emit error(). Changes to stops, LTL orders and empty moves also raise the route
 * flag through setRouteChanged(). Bids reach further, into the order itself: approval copies
 * carrier and price into it, and rejection calls load(). Moving a stop is the longest path, since
 * moveStop() lowers m_stopsLoaded early and handleStopMoveResult() has to settle it.
 */
#include "BidsHttpTableModel.h"
#include "MovementsHttpTableModel.h"
#include "OrderExtraPayHttpTableModel.h"
#include "OrderModel.h"
#include "OrderStopHttpTableModel.h"
#include "OrderStopModel.h"
#include "models/tables/HttpTableListModel.h"
#include "tools/db/KeyRules.h"
#include "tools/http/HttpParams.h"
#include "tools/http/HttpPath.h"
#include "tools/http/HttpRequest.h"
#include "tools/http/HttpResult.h"

// Operations on the order's sub-records: stops, LTL orders, charges, extra
// pay, express codes, bids and empty moves. Each sends one request and then
// reloads what it changed. The page confirms deletions before calling them.

void OrderModel::setRouteChanged()
{
    // The flag is only raised here, so several changes in a row emit one signal until other code
    // lowers it.
    if (!m_needRefreshRoute) {
        m_needRefreshRoute = true;
        Q_EMIT needRefreshRouteChanged();
    }
}

// Lowers m_stopsLoaded before the read starts, so the page learns that the rows are out of date.
// If the flag is already down, as after moveStop(), only the read is started.
void OrderModel::reloadStops()
{
    if (m_stopsLoaded) {
        m_stopsLoaded = false;
        Q_EMIT stopsLoadedChanged();
    }
    m_stopsModel->selectData(int(m_status));
}

bool OrderModel::isLastStopAfterDispatchedStop(const QString &id) const
{
    using Stop = OrderStopModel;
    // At least two stops are needed: with one, last is 0, with none it is -1, and both return
    // before last - 1 is used as a row. With three stops, row 2 must carry the id and row 1 must
    // be dispatched or checked in.
    const int last = m_stopsModel->rowCount() - 1;
    if (last <= 0 || m_stopsModel->rowId(last) != id)
        return false;
    const auto type = Stop::Type(m_stopsModel->stopType(last));
    const auto previous = Stop::Status(m_stopsModel->stopStatus(last - 1));
    return (type == Stop::Type::Stop || type == Stop::Type::Delivery)
        && (previous == Stop::Status::Dispatched || previous == Stop::Status::CheckedIn);
}

void OrderModel::deleteStop(const QString &id)
{
    if (!DB::isKey(id) || !hasOrderKey())
        return;
    // Decided before the request goes out, while the table still holds the stop and its neighbour.
    // The reply only receives the answer.
    const bool wholeOrder = isLastStopAfterDispatchedStop(id);
    operationRequest([this, wholeOrder](const HttpResult &result) {
        if (!result.isSuccess()) {
            Q_EMIT error(result.errorText, TextNormal);
            return;
        }
        setRouteChanged();
        if (wholeOrder) {
            // The dispatched stop before it now ends the trip: the service
            // has changed the order itself.
            load(itemId());
            Q_EMIT saveEnabled(false);
        } else {
            reloadStops();
        }
    })->deleteResource(HttpPath::format(u"orders/%1/stops/%2", itemId(), id));
}

void OrderModel::moveStop(int selectedRow, int targetRow)
{
    // Also catches the ends of the list for the two wrappers: moving row 0 up asks for row -1, and
    // moving the last row down asks for rowCount().
    if (selectedRow < 0 || selectedRow >= m_stopsModel->rowCount() || targetRow < 0
        || targetRow >= m_stopsModel->rowCount() || !hasOrderKey())
        return;
    const QString stopId = m_stopsModel->rowId(selectedRow);
    if (!DB::isKey(stopId))
        return;
    // Lowered before sending, not in the reply, so the stops count as not loaded for the whole
    // move.
    if (m_stopsLoaded) {
        m_stopsLoaded = false;
        Q_EMIT stopsLoadedChanged();
    }
    // The path carries a direction, not the target row: moving row 2 to row 1 posts move-up, to
    // row 3 move-down. Callers should therefore pass a neighbouring row, as the wrappers do; the
    // target itself is kept only for the reply.
    operationRequest([this, targetRow](const HttpResult &result) { handleStopMoveResult(result, targetRow); })
        ->post(HttpPath::format(u"orders/%1/stops/%2/%3", itemId(), stopId,
                   targetRow < selectedRow ? QStringLiteral("move-up") : QStringLiteral("move-down")),
            HttpParams(), 0);
}

void OrderModel::moveStopUp(int selectedRow)
{
    moveStop(selectedRow, selectedRow - 1);
}

void OrderModel::moveStopDown(int selectedRow)
{
    moveStop(selectedRow, selectedRow + 1);
}

void OrderModel::handleStopMoveResult(const HttpResult &result, int row)
{
    if (!result.isSuccess()) {
        Q_EMIT error(result.errorText, TextNormal);
        // No new rows were asked for, so those in the table still count. Raising the flag undoes
        // what moveStop() did; without it the stops would stay marked as not loaded.
        if (!m_stopsLoaded) {
            m_stopsLoaded = true;
            Q_EMIT stopsLoadedChanged();
        }
        return;
    }
    // Stored before the reload, so the row is known by the time the new rows arrive.
    pendingStopRow = row;
    // The first stop may have changed: the truck's start point is asked for again.
    connect(
        m_stopsModel, &HttpTableModel::rowsLoaded, this,
        [this] { findSuggestedStartPoint(dateToFindTruckStartPoint(), false); }, Qt::SingleShotConnection);
    // Must come after the connection above, or a read that ends quickly could be missed. That
    // connection is single-shot, so later reads of the stops do not ask for the start point again.
    reloadStops();
    setRouteChanged();
}

void OrderModel::changeLTL(const QString &id, bool add)
{
    bool number = false;
    // The id is sent as a number, so the text must be a whole number above zero: "12" passes,
    // while "0", "-3" and "abc" are refused without a request.
    const uint ltlOrderId = id.toUInt(&number);
    if (!number || ltlOrderId == 0 || !hasOrderKey())
        return;
    operationRequest([this](const HttpResult &result) {
        if (!result.isSuccess()) {
            Q_EMIT error(result.errorText, TextNormal);
            return;
        }
        m_ltlModel->select();
        setRouteChanged();
        reloadStops();
    })
        ->post(HttpPath::format(
                   u"orders/%1/%2", itemId(), add ? QStringLiteral("add-ltl") : QStringLiteral("delete-ltl")),
            HttpParams { { QStringLiteral("ltlOrderId"), ltlOrderId } }, 0);
}

void OrderModel::addLTL(const QString &id)
{
    changeLTL(id, true);
}

void OrderModel::deleteLTL(const QString &id)
{
    changeLTL(id, false);
}

void OrderModel::deleteCharge(const QString &id)
{
    if (!DB::isKey(id) || !hasOrderKey())
        return;
    operationRequest([this](const HttpResult &result) {
        if (!result.isSuccess()) {
            Q_EMIT error(result.errorText, TextNormal);
            return;
        }
        m_historyModel->select();
        m_chargesModel->select();
    })->deleteResource(HttpPath::format(u"orders/%1/charges/%2", itemId(), id));
}

void OrderModel::deleteExpressCodes(const QString &id)
{
    // The order's own key is not needed, because the path names the express code. The code is not
    // deleted: the put empties its orderId, which detaches it from the order.
    if (!DB::isKey(id))
        return;
    operationRequest([this](const HttpResult &result) {
        if (!result.isSuccess()) {
            Q_EMIT error(result.errorText, TextNormal);
            return;
        }
        m_expressCodesModel->select();
        m_historyModel->select();
    })
        ->put(HttpPath::format(u"express-codes/%1", id),
            HttpParams { { QStringLiteral("orderId"), QVariant() } });
}

void OrderModel::deleteExtraPay(const QString &id, const QString &driverId)
{
    // The extra pay belongs to the driver of its row, who may be the co-driver.
    if (!DB::isKey(id) || !DB::isKey(driverId))
        return;
    operationRequest([this](const HttpResult &result) {
        if (!result.isSuccess()) {
            Q_EMIT error(result.errorText, TextNormal);
            return;
        }
        m_extraPayModel->select();
        m_historyModel->select();
    })->deleteResource(HttpPath::format(u"drivers/%1/charges/%2", driverId, id));
}

void OrderModel::approveBids(const QString &id)
{
    if (!DB::isKey(id) || !hasOrderKey())
        return;
    setOperationFlag(m_approveBidsEnabled, &OrderModel::approveBidsEnabledChanged, false);
    operationRequest([this](const HttpResult &result) {
        if (result.isSuccess()) {
            const QVariantMap bid = firstRecord(result);
            setCarrierId(bid.value(QStringLiteral("carrierId")).toString());
            setTargetCost(bid.value(QStringLiteral("price")).toDouble());
            setStatus(Assigned);
            m_bidsModel->select();
        } else {
            Q_EMIT error(result.errorText, TextNormal);
        }
        setOperationFlag(m_approveBidsEnabled, &OrderModel::approveBidsEnabledChanged, true);
    })->post(HttpPath::format(u"orders/%1/bids/%2/approve", itemId(), id), HttpParams(), 0);
}

void OrderModel::rejectBids(const QString &id)
{
    // Both bid actions need the order's id as well as the bid's, since the path names the two.
    if (!DB::isKey(id) || !hasOrderKey())
        return;
    setOperationFlag(m_rejectBidsEnabled, &OrderModel::rejectBidsEnabledChanged, false);
    operationRequest([this](const HttpResult &result) {
        if (result.isSuccess()) {
            // Only the approved bid takes the carrier with it: the order is
            // read again rather than emptied here.
            load(itemId());
            m_bidsModel->select();
        } else {
            Q_EMIT error(result.errorText, TextNormal);
        }
        setOperationFlag(m_rejectBidsEnabled, &OrderModel::rejectBidsEnabledChanged, true);
    })->post(HttpPath::format(u"orders/%1/bids/%2/reject", itemId(), id), HttpParams(), 0);
}

void OrderModel::deleteEmptyMove(uint id)
{
    if (id == 0 || !hasOrderKey())
        return;
    setOperationFlag(m_deleteEmptyMoveEnabled, &OrderModel::deleteEmptyMoveEnabledChanged, false);
    HttpRequest *request = newRequest();
    connect(request, &HttpRequest::finished, this, [this](const HttpResult &result) {
        if (result.isSuccess()) {
            setRouteChanged();
            // Used instead of a plain select() on the movements, because it also sets the previous
            // movement ids aside and raises the loading flag of the info table.
            updateMovementsTable();
        } else {
            Q_EMIT error(result.errorText, TextNormal);
        }
        setOperationFlag(m_deleteEmptyMoveEnabled, &OrderModel::deleteEmptyMoveEnabledChanged, true);
    });
    request->post(
        HttpPath::format(u"orders/%1/movements/%2/delete-empty-move", itemId(), id), HttpParams(), 0);
}
