/*
 * Most calls here start a request and return at once; a lambda bound to the model later stores the
 * answer and emits a signal. The message calls meet in composeMessage: drivers' SMS and email
 * first fetch contacts through requestMessages and handleShortList, while chat and carrier SMS go
 * there directly. The start point search is tied to saving, since findSuggestedStartPoint either
 * resumes saveOrder or passes the pending save on with confirmNewStartPoint. The later methods
 * copy values out of the stops, groups and movements models, and two of them clear a flag that
 * marked the copy as due.
 */
#include "OrderModel.h"

#include "MovementsHttpTableModel.h"
#include "OrderStopHttpTableModel.h"
#include "models/dispatch/TruckStartPointFinder.h"
#include "models/lists/ComboBoxListModel.h"
#include "models/lists/MultiComboBoxModel.h"
#include "tools/configuration/ConfigurationManager.h"
#include "tools/converters/DateHelper.h"
#include "tools/db/KeyRules.h"
#include "tools/http/HttpPath.h"
#include "tools/http/HttpRequest.h"
#include "tools/http/HttpResult.h"
#include "tools/http/HttpResultParser.h"
#include "tools/templates/OrderMessagesTransformer.h"

// Tracking shared with the customer, the drivers' message texts, the
// truck's start point and the small values the page derives from the
// order: sales users, invoice date, main group, target cost, and the
// shipper and consignee taken from the stops.

namespace {
// Travels as a plain int through requestMessages and handleShortList, where anything other than
// Sms is handled as email.
enum MessageKind { Sms, Email };
} // namespace

// A failed request yields an empty row, so all five members are reset to empty values instead of
// keeping the previous state. Listeners get the signal in both cases and tell them apart by the
// error text.
void OrderModel::trackingInfo()
{
    HttpRequest *request = newRequest();
    connect(request, &HttpRequest::finished, this, [this](const HttpResult &result) {
        const QVariantMap row = result.isSuccess() ? firstRecord(result) : QVariantMap();
        m_startTracking = row.value(QStringLiteral("startTracking")).toDateTime();
        m_endTracking = row.value(QStringLiteral("endTracking")).toDateTime();
        m_trackingId = row.value(QStringLiteral("trackingId")).toString();
        m_trackingLink = row.value(QStringLiteral("trackingLink")).toString();
        m_truckEldId = row.value(QStringLiteral("truckLocationId")).toString();
        Q_EMIT trackingChanged(result.errorText);
    });
    request->get(HttpPath::format(u"orders/%1/tracking-info", itemId()));
}

// The period sent is whatever m_startTracking and m_endTracking hold now, so both must be set
// before the call. If the request fails, the earlier id and link stay in place and only the error
// text is passed on.
void OrderModel::startOrderTracking()
{
    HttpRequest *request = newRequest();
    connect(
        request, &HttpRequest::finished, this,
        [this](const HttpResult &result) {
            if (result.isSuccess()) {
                const QVariantMap row = firstRecord(result);
                m_trackingId = row.value(QStringLiteral("trackingId")).toString();
                m_trackingLink = row.value(QStringLiteral("trackingLink")).toString();
            }
            Q_EMIT trackingChanged(result.errorText);
        },
        Qt::QueuedConnection);
    request->post(HttpPath::format(u"orders/%1/start-tracking", itemId()),
        HttpParams { { QStringLiteral("startTracking"), m_startTracking },
            { QStringLiteral("endTracking"), m_endTracking } },
        0);
}

// The members are cleared only once the service confirms, so a failed stop leaves the running
// tracking visible. m_truckEldId is left alone because it comes from trackingInfo and not from
// starting the tracking.
void OrderModel::stopTracking()
{
    HttpRequest *request = newRequest();
    connect(request, &HttpRequest::finished, this, [this](const HttpResult &result) {
        if (result.isSuccess()) {
            m_trackingId.clear();
            m_trackingLink.clear();
            m_startTracking = QDateTime();
            m_endTracking = QDateTime();
        }
        Q_EMIT trackingChanged(result.errorText);
    });
    request->post(HttpPath::format(u"orders/%1/stop-tracking", itemId()), HttpParams(), 0);
}

// Nothing is stored in the model: the record goes straight out with the signal. A failure is
// reported through error, unlike the other tracking calls, which put the text into
// trackingChanged.
void OrderModel::trackingEmailPreview()
{
    HttpRequest *request = newRequest();
    connect(request, &HttpRequest::finished, this, [this](const HttpResult &result) {
        if (!result.isSuccess()) {
            Q_EMIT error(result.errorText, TextNormal);
            return;
        }
        Q_EMIT trackingEmailPreviewChanged(firstRecord(result));
    });
    request->get(HttpPath::format(u"orders/%1/tracking-email-preview", itemId()));
}

// The callback runs after this method has returned, so it is copied into the lambda and must not
// capture locals of its caller by reference. The transformer has the model as its parent and is
// released with deleteLater once its text has been delivered.
void OrderModel::composeMessage(bool sendPayUnit, const std::function<void(const QString &)> &deliver)
{
    auto *transformer = new OrderMessagesTransformer(itemId().toUInt(), sendPayUnit, this);
    connect(
        transformer, &OrderMessagesTransformer::orderTransformed, this,
        [transformer, deliver](const QString &text) {
            deliver(text);
            transformer->deleteLater();
        },
        Qt::QueuedConnection);
    // Started after the connection exists, so that a result cannot arrive before anyone listens.
    transformer->transformOrder();
}

// Both drivers go out under the same "ids" name, which is why the query is a list of pairs and not
// a map that would keep one of them: drivers 12 and 15 give ids=12 and ids=15. With neither key
// set there is no request, no contact and no message text.
void OrderModel::requestMessages(int kind)
{
    QList<std::pair<QString, QString>> ids;
    if (DB::isKey(m_driverId))
        ids.append({ QStringLiteral("ids"), m_driverId });
    if (DB::isKey(m_coDriverId))
        ids.append({ QStringLiteral("ids"), m_coDriverId });
    if (ids.isEmpty())
        return;
    HttpRequest *request = newRequest();
    connect(request, &HttpRequest::finished, this,
        [this, kind](const HttpResult &result) { handleShortList(kind, result); });
    request->setUrlQueryItems(ids);
    request->get(QStringLiteral("drivers/short-list"));
}

// Contacts are announced before the text is composed. A failed lookup reports its error but does
// not stop the message: the text is still composed, with sendPayUnit left at false.
void OrderModel::handleShortList(int kind, const HttpResult &result)
{
    bool sendPayUnit = false;
    if (!result.isSuccess())
        Q_EMIT error(result.errorText, TextNormal);
    else if (result.parser) {
        for (QVariantMap row = result.parser->first(); !row.isEmpty(); row = result.parser->next()) {
            const QString name = row.value(QStringLiteral("name")).toString();
            if (kind == Sms)
                Q_EMIT addPhoneContact(row.value(QStringLiteral("phoneNumber")).toString(), name);
            else
                Q_EMIT addEmailContact(row.value(QStringLiteral("email")).toString(), name);
            // Only the main driver's row decides whether the pay is included. With m_driverId 12,
            // a row 12 holding true and a co-driver row 15 holding false, the result is true,
            // whatever the order of the rows.
            if (row.value(QStringLiteral("id")).toString() == m_driverId)
                sendPayUnit = row.value(QStringLiteral("sendPayUnit")).toBool();
        }
    }
    // An order with just a co-driver ends here: the contact has been added, but no text is
    // composed.
    if (!DB::isKey(m_driverId))
        return;
    composeMessage(sendPayUnit, [this, kind](const QString &text) {
        if (kind == Sms)
            Q_EMIT addTextMessage(text);
        else
            Q_EMIT addEmailMessage(text);
    });
}

// The truck takes precedence: an order with both a truck and a carrier writes to the drivers. The
// carrier branch needs no lookup because phone and name are already in the order, and its text is
// composed without the pay.
void OrderModel::sendSMS()
{
    if (DB::isKey(m_truckId)) {
        requestMessages(Sms);
        return;
    }
    if (!DB::isKey(m_carrierId))
        return;
    // A missing phone number skips only the contact; the text is still composed.
    if (!m_carrierDriverPhone.isEmpty())
        Q_EMIT addPhoneContact(m_carrierDriverPhone, m_carrierDriver);
    composeMessage(false, [this](const QString &text) { Q_EMIT addTextMessage(text); });
}

void OrderModel::sendEmail()
{
    requestMessages(Email);
}

// Chat addresses the driver by id, so no contact lookup is needed. The id is captured now, which
// keeps the message with this driver even if the order gets another one before the text is ready.
void OrderModel::sendInChat()
{
    if (!DB::isKey(m_driverId))
        return;
    const uint driver = m_driverId.toUInt();
    composeMessage(true, [this, driver](const QString &text) { Q_EMIT addChatMessage(driver, text); });
}

// Takes the start point from the truck's own record, replacing one chosen earlier. On failure the
// old point stays and startPointChanged is not emitted.
void OrderModel::resetStartPoint()
{
    HttpRequest *request = newRequest();
    connect(request, &HttpRequest::finished, this, [this](const HttpResult &result) {
        if (!result.isSuccess()) {
            Q_EMIT error(result.errorText, TextNormal);
            return;
        }
        const QVariantMap row = firstRecord(result);
        const uint location = row.value(QStringLiteral("locationId")).toUInt();
        // A missing or zero location becomes an empty string, so "0" is never stored as if it were
        // a location id.
        m_startPointLocationId = location ? QString::number(location) : QString();
        m_startPointDate = row.value(QStringLiteral("locationDate")).toDateTime();
        Q_EMIT startPointChanged();
    });
    request->get(HttpPath::format(u"trucks/%1", m_truckId));
}

// Picks the date in this order: the first split pickup that is neither dispatched nor checked in,
// then the first stop, then the order's own pickup. Within each, the end of the window wins over
// its start. If row 0 ends at 10:00 and row 2 is an open split pickup with only a start of 15:00,
// the result is 15:00.
QDateTime OrderModel::dateToFindTruckStartPoint() const
{
    using X = OrderStopHttpTableModel;
    using Type = OrderStopModel::Type;
    using Status = OrderStopModel::Status;
    QDateTime date = m_pickupTo.isValid() ? m_pickupTo : m_pickupFrom;
    const int rows = m_stopsModel->rowCount();
    if (rows > 0) {
        const QDateTime to = m_stopsModel->extraData(0, X::ScheduledDateTo).toDateTime();
        const QDateTime from = m_stopsModel->extraData(0, X::ScheduledDateFrom).toDateTime();
        if (to.isValid())
            date = to;
        else if (from.isValid())
            date = from;
    }
    for (int row = 0; row < rows; ++row) {
        const auto status = Status(m_stopsModel->stopStatus(row));
        if (Type(m_stopsModel->stopType(row)) != Type::SplitPickup || status == Status::Dispatched
            || status == Status::CheckedIn)
            continue;
        const QDateTime to = m_stopsModel->extraData(row, X::ScheduledDateTo).toDateTime();
        // The first open split pickup ends the search even if it has no dates; the invalid date
        // returned then makes findSuggestedStartPoint skip its search.
        return to.isValid() ? to : m_stopsModel->extraData(row, X::ScheduledDateFrom).toDateTime();
    }
    return date;
}

// With continueOrderSave set, a save is waiting for this search, so each path must either call
// saveOrder or hand the flag on with confirmNewStartPoint, whose receiver then has to resume the
// save.
void OrderModel::findSuggestedStartPoint(const QDateTime &date, bool continueOrderSave)
{
    if (!DB::isKey(m_truckId) || m_tonu || !date.isValid()) {
        if (continueOrderSave)
            saveOrder(true);
        return;
    }
    auto *finder = new TruckStartPointFinder(this);
    connect(finder, &TruckStartPointFinder::startPointFound, this,
        [this, finder, continueOrderSave](
            const QString &locationId, const QDateTime &pointDate, const QString &locationName) {
            finder->deleteLater();
            // Ask only when something differs. With location 7 at 08:00 stored, finding 7 at 08:00
            // lets the save go on, while 7 at 09:00 needs a confirmation.
            if (DB::isKey(locationId) && pointDate.isValid()
                && (locationId != m_startPointLocationId || pointDate != m_startPointDate)) {
                Q_EMIT confirmNewStartPoint(locationId, pointDate, locationName, continueOrderSave);
                return;
            }
            if (continueOrderSave)
                saveOrder(true);
        });
    connect(finder, &TruckStartPointFinder::error, this,
        [this, finder, continueOrderSave](const QString &message) {
            finder->deleteLater();
            Q_EMIT error(message, TextNormal);
            // The save is resumed after a failed search too, but with false where the other paths
            // pass true.
            if (continueOrderSave)
                saveOrder(false);
        });
    finder->findTruckStartPoint(m_truckId, itemId(), date);
}

// Every user received for the bill-to customer is added and then checked. billingInfoLoaded is
// emitted whether or not the request succeeded, so a listener waiting for it is not left hanging.
void OrderModel::fillSalesModel()
{
    HttpRequest *request = newRequest();
    connect(request, &HttpRequest::finished, this, [this](const HttpResult &result) {
        QVariantList ids;
        if (result.isSuccess() && result.parser) {
            for (QVariantMap row = result.parser->first(); !row.isEmpty(); row = result.parser->next()) {
                const QVariant id = row.value(QStringLiteral("id"));
                m_salesModel->add(row.value(QStringLiteral("name")).toString(), id, false);
                ids.append(id);
            }
        }
        m_salesModel->setCheckedValues(ids);
        Q_EMIT billingInfoLoaded(true);
    });
    request->setUrlQueryItems({ { QStringLiteral("customerId"), m_billToCustomerId.toString() } });
    request->get(QStringLiteral("orders/customer-users"));
}

// The actual delivery date is used only if the setting of the invoicing company asks for it and
// the date is known; in all other cases the server's current date is taken, so the signal does not
// depend on the local clock.
void OrderModel::loadDefaultInvoiceDate()
{
    const bool useDelivery
        = ConfigurationManager::getInstance()
              ->getValue(ConfigurationManager::InvoiceUseDeviveryDate, m_invoicingCompanyId.toUInt())
              .toBool();
    QDate date = useDelivery ? m_realDeliveryTo.date() : QDate();
    if (!date.isValid())
        date = DateHelper::currentServerDate();
    Q_EMIT invoiceDateLoaded(date);
}

void OrderModel::fillMainGroups()
{
    // Must be read before the reset on the next line, or the choice could not be restored after
    // the list is rebuilt.
    const QString previous = m_mainGroup;
    setMainGroup(QString());
    m_mainGroupModel->clear();
    m_mainGroupModel->insertItem(0, QStringLiteral(" "), 0);
    const auto checked = m_groupModel->checkedItems();
    for (const auto &item : checked)
        m_mainGroupModel->addItem(item.first, item.second.toString());
    // Row 0 is the blank entry, so only a match from row 1 on is a real group. With blank, A and B
    // in the list, a previous B is found at row 2 and restored. If the group is gone, the first
    // checked one takes over unless needFillMainGroups is set.
    if (m_mainGroupModel->findData(previous) > 0)
        setMainGroup(previous);
    else if (!needFillMainGroups && !checked.isEmpty())
        setMainGroup(checked.first().second.toString());
}

// In any other status the method returns before clearing the flag, so the update stays due until
// the order reaches one of these four.
void OrderModel::updateTargetCost()
{
    if (m_status != Delivered && m_status != Invoiced && m_status != Completed && m_status != TONU)
        return;
    setTargetCost(m_movementsModel->targetCost());
    m_needUpdateTargetCost = false;
}

// The loop runs through all rows, so if a type occurs twice the last row wins. Other stop types,
// such as split pickups, are ignored, and a side without its stop keeps the old values.
void OrderModel::updatePickupDeliveryInfo()
{
    using X = OrderStopHttpTableModel;
    using Type = OrderStopModel::Type;
    for (int row = 0; row < m_stopsModel->rowCount(); ++row) {
        const auto type = Type(m_stopsModel->stopType(row));
        const auto at = [this, row](int field) { return m_stopsModel->extraData(row, field); };
        if (type == Type::OrderPickup) {
            setPickupId(at(X::LocationId).toString());
            setPickupFrom(at(X::ScheduledDateFrom).toDateTime());
            setPickupTo(at(X::ScheduledDateTo).toDateTime());
            setRealPickupFrom(at(X::ActualDateFrom).toDateTime());
            setRealPickupTo(at(X::ActualDateTo).toDateTime());
        } else if (type == Type::OrderDelivery) {
            setDeliveryId(at(X::LocationId).toString());
            setDeliveryFrom(at(X::ScheduledDateFrom).toDateTime());
            setDeliveryTo(at(X::ScheduledDateTo).toDateTime());
            setRealDeliveryFrom(at(X::ActualDateFrom).toDateTime());
            setRealDeliveryTo(at(X::ActualDateTo).toDateTime());
        }
    }
    m_needUpdatePickupDeliveryInfo = false;
}

// Both flags are changed and announced before the reload starts, so listeners already see the
// stops as not loaded while the data is on its way. Passing false does not lower
// m_needRefreshRoute; a refresh requested earlier stays pending.
void OrderModel::updateStopsTable(bool enableRouteCalculating)
{
    if (enableRouteCalculating && !m_needRefreshRoute) {
        m_needRefreshRoute = true;
        Q_EMIT needRefreshRouteChanged();
    }
    if (m_stopsLoaded) {
        m_stopsLoaded = false;
        Q_EMIT stopsLoadedChanged();
    }
    m_stopsModel->selectData(int(m_status));
}

void OrderModel::updateStopsTable()
{
    updateStopsTable(false);
}
