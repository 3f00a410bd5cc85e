/*
 * Turns the selected rows into requests and the answers into signals. Connecting and disconnecting
 * share one path: reduce the rows to the orders concerned, stop if none or too many remain, switch
 * the buttons off, post, and reload the tables, whose rowsLoaded signal brings the buttons back.
 * The two lookups use only the first row of their answer and stay silent when it fails or is
 * empty. Each handler is bound to this object, so an answer that comes after the page is gone is
 * dropped.
 */
#include "OrderPlanning.h"

#include "OrdersPlanningListModel.h"
#include "TrucksPlanningListModel.h"
#include "models/orders/OrderModel.h"
#include "models/providers/MacropointOrderModel.h"
#include "tools/converters/DateHelper.h"
#include "tools/converters/EnumFromKey.h"
#include "tools/http/HttpRequest.h"
#include "tools/http/HttpResultParser.h"
#include "tools/http/lists/HttpListSearch.h"
#include "tools/http/lists/HttpListSearchRequest.h"

// The requests of the planning actions: connecting and disconnecting
// orders, the search in other statuses and the order of a calendar day.

namespace {

// Repeats the same key for each order: ids 4 and 9 become ids=4&ids=9.
QList<std::pair<QString, QString>> idItems(const QStringList &ids)
{
    QList<std::pair<QString, QString>> items;
    items.reserve(ids.size());
    for (const QString &id : ids)
        items.append({ QStringLiteral("ids"), id });
    return items;
}

// The service names statuses by their keys; older answers by their numbers.
int statusOf(const QVariant &value)
{
    // The text "3" is taken as status 3; anything that is not an unsigned number is looked up as a
    // key. The caller drops a negative result.
    bool isNumber = false;
    const uint number = value.toString().toUInt(&isNumber);
    if (isNumber)
        return int(number);
    return int(enumFromKey<OrderModel::Status>(value.toString()));
}

} // namespace

void OrderPlanning::connectTruck(bool dispatched)
{
    if (m_orderSelectedRows.isEmpty())
        return;
    // Truck id 0 means that there is no truck to connect, and nothing is sent.
    const uint truck = m_trucksModel->truckId(m_truckSelectedRow);
    if (truck != 0)
        orderConnect(false, truck, dispatched);
}

void OrderPlanning::connectTruck()
{
    connectTruck(true);
}

void OrderPlanning::connectTruckFrom(
    bool dispatched, const QString &startPointLocationId, const QDateTime &startPointDate)
{
    if (m_orderSelectedRows.isEmpty())
        return;
    const uint truck = m_trucksModel->truckId(m_truckSelectedRow);
    if (truck == 0)
        return;
    // Both start values are optional and independent: location "0" with a valid date sends only
    // the date, and the connect goes ahead either way.
    HttpParams start;
    bool isNumber = false;
    const uint location = startPointLocationId.toUInt(&isNumber);
    if (isNumber && location != 0)
        start.insert(QStringLiteral("startPointLocationId"), location);
    if (startPointDate.isValid())
        start.insert(QStringLiteral("startPointDate"), startPointDate);
    orderConnect(false, truck, dispatched, start);
}

void OrderPlanning::disconnectTruck()
{
    if (!m_orderSelectedRows.isEmpty())
        orderDisconnect(false);
}

void OrderPlanning::connectCarrier(uint carrierId)
{
    // The false is a mere placeholder, as orderConnect() does not send dispatched for a carrier.
    if (carrierId != 0 && !m_orderSelectedRows.isEmpty())
        orderConnect(true, carrierId, false);
}

void OrderPlanning::disconnectCarrier()
{
    if (!m_orderSelectedRows.isEmpty())
        orderDisconnect(true);
}

// Called just before a request is posted, so that a second click cannot send the same change while
// the first is under way.
void OrderPlanning::clearConnectFlags()
{
    setConnectTruckEnabled(false);
    setDisconnectTruckEnabled(false);
    setConnectCarrierEnabled(false);
    setDisconnectCarrierEnabled(false);
}

void OrderPlanning::orderConnect(bool carrier, uint id, bool dispatched, const HttpParams &start)
{
    QStringList ids;
    for (const int row : std::as_const(m_orderSelectedRows)) {
        const uint order = orderId(row);
        // Orders that have a truck or a carrier already keep it.
        if (order != 0 && m_ordersModel->carrierId(row) == 0 && m_ordersModel->truckId(row) == 0)
            ids.append(QString::number(order));
    }
    if (ids.isEmpty())
        return;
    // The cap applies to the orders left after filtering: of 120 selected orders, 30 already taken
    // leave 90, which pass.
    if (ids.size() > maxOrders) {
        Q_EMIT error(tr("Maximum 100 orders are allowed at one time"));
        return;
    }
    // Comes after the checks, because a refused action causes no reload that would switch the
    // buttons on again.
    clearConnectFlags();
    auto *request = new HttpRequest;
    request->setAutoDelete(true);
    // The order ids travel in the URL, while the body holds what is common to all of them.
    request->setUrlQueryItems(idItems(ids));
    HttpParams body = m_macropointModel->params();
    if (carrier) {
        body.insert(QStringLiteral("carrierId"), id);
    } else {
        body.insert(QStringLiteral("truckId"), id);
        body.insert(QStringLiteral("dispatched"), dispatched);
        for (auto it = start.cbegin(); it != start.cend(); ++it)
            body.insert(it.key(), it.value());
    }
    // Stays set until the answer arrives and is reset on success and failure alike.
    m_macropointModel->setProcessing(true);
    connect(request, &HttpRequest::finished, this, [this](const HttpResult &result) {
        if (!result.isSuccess()) {
            Q_EMIT error(tr("Error: %1").arg(result.errorText));
            Q_EMIT m_macropointModel->macropointOrderCreationFinished(false);
        } else {
            Q_EMIT m_macropointModel->macropointOrderCreationFinished(true);
        }
        // A warning can accompany a success as well as a failure. An answer without a parser or
        // without rows yields an empty text and no signal.
        const QString warningText
            = result.parser ? result.parser->first().value(QStringLiteral("warning")).toString() : QString();
        if (!warningText.isEmpty())
            Q_EMIT warning(warningText);
        // Reloads after a failure too, since the buttons were switched off above and return only
        // with enableButtons().
        reloadAfterChange();
        m_macropointModel->setProcessing(false);
    });
    request->post(QStringLiteral("orders/connect"), body, 0);
}

// An order given to a truck or taken from it changes that truck's week as
// much as the orders list: both are read again.
void OrderPlanning::reloadAfterChange()
{
    m_ordersModel->select();
    if (m_truckTableVisible)
        m_trucksModel->select();
}

// The request names only the orders, so carrier serves to pick rows: with order 21 on a carrier
// and order 22 on a truck, disconnecting the carrier sends 21 alone.
void OrderPlanning::orderDisconnect(bool carrier)
{
    QStringList ids;
    for (const int row : std::as_const(m_orderSelectedRows)) {
        const uint order = orderId(row);
        const uint asset = carrier ? m_ordersModel->carrierId(row) : m_ordersModel->truckId(row);
        if (order != 0 && asset != 0)
            ids.append(QString::number(order));
    }
    if (ids.isEmpty())
        return;
    if (ids.size() > maxOrders) {
        Q_EMIT error(tr("Maximum 100 orders are allowed at one time"));
        return;
    }
    clearConnectFlags();
    auto *request = new HttpRequest;
    request->setAutoDelete(true);
    request->setUrlQueryItems(idItems(ids));
    connect(request, &HttpRequest::finished, this, [this](const HttpResult &result) {
        if (!result.isSuccess())
            Q_EMIT error(tr("Error: %1").arg(result.errorText));
        reloadAfterChange();
    });
    request->post(QStringLiteral("orders/disconnect"), HttpParams(), 0);
}

void OrderPlanning::searchForOtherStatuses(const QStringList &filters)
{
    if (filters.isEmpty())
        return;
    auto *request = new HttpListSearchRequest;
    request->setAutoDelete(true);
    QUrlQuery query;
    // Only the status is asked for; sorting by it makes the first row, the only one read, decide
    // which status is reported.
    HttpListRequest::bindFields(query, { QStringLiteral("status") });
    HttpListRequest::bindSearch(query, filters);
    HttpListRequest::bindSort(
        query, { HttpListRequest::getSortParams(QStringLiteral("status"), Qt::AscendingOrder) });
    connect(request, &HttpRequest::finished, this, [this](const HttpResult &result) {
        if (!result.isSuccess() || !result.parser)
            return;
        const QVariantMap first = result.parser->first();
        if (first.isEmpty())
            return;
        const int status = statusOf(first.value(QStringLiteral("status")));
        // The signal carries an unsigned number, so a negative status must not reach it.
        if (status >= 0)
            Q_EMIT foundInStatus(uint(status));
    });
    getListSearch(request, QStringLiteral("orders"), query);
}

void OrderPlanning::openOrderForTruck(uint truckId, int columnId)
{
    if (truckId == 0 || columnId < 0)
        return;
    // A negative day number means that the column stands for no day.
    const int day = TrucksPlanningListModel::getDayNumber(columnId);
    if (day < 0)
        return;
    const QDate today = DateHelper::currentServerDate();
    // Steps back to the Monday of the current week, then adds the day, 0 being Monday, and whole
    // weeks. On a Wednesday (3), day 4 with week number 1 gives 4 - 3 + 1 + 7 = 9 days ahead, the
    // Friday of next week.
    const QDate date = today.addDays(day - today.dayOfWeek() + 1 + 7 * m_trucksModel->currentWeekNumber());
    auto *request = new HttpRequest;
    request->setAutoDelete(true);
    request->setUrlQueryItems({ { QStringLiteral("truckId"), QString::number(truckId) },
        { QStringLiteral("date"), date.toString(Qt::ISODate) } });
    connect(request, &HttpRequest::finished, this, [this](const HttpResult &result) {
        if (!result.isSuccess() || !result.parser)
            return;
        const QVariantMap first = result.parser->first();
        // A day without an order gives an empty row, and nothing is opened.
        if (!first.isEmpty())
            Q_EMIT openOrder(first.value(QStringLiteral("id")).toUInt());
    });
    request->get(QStringLiteral("trucks-planning/order-for-truck"));
}
