/*
 * Keeps the two ends of an order's route in step with the chosen location ids. A changed id
 * empties that side's details and asks the service for the new ones, and the reply counts only
 * while that id is still the current one. A location created from a zip code goes through the same
 * setters, so its details arrive by the same path. The side is picked by a bool, true for the
 * pickup. The duplicate checks share one filtered list request on the orders and do no more than
 * warn.
 */
#include "OrderModel.h"

#include "OrderStopHttpTableModel.h"
#include "models/locations/LocationModel.h"
#include "tools/configuration/ConfigurationManager.h"
#include "tools/http/HttpPath.h"
#include "tools/http/HttpRequest.h"
#include "tools/http/HttpResult.h"
#include "tools/http/filters/HttpFilterFormatter.h"
#include "tools/http/lists/HttpListRequest.h"

#include <QRegularExpression>
#include <QUrlQuery>

// The shipper (first pickup) and consignee (final delivery) of the order
// with their address, zone, phone and comments; locations made from a zip
// code; the phones written back after a save; duplicate-number warnings.

void OrderModel::setPickupId(const QString &id)
{
    const DB::ForeignKey key(id);
    if (key == m_pickupId)
        return;
    // The member takes the new key before the request goes out, since requestLocationInfo reads
    // the id from it. An id that is no valid key only empties the side; nothing is asked then.
    m_pickupId = key;
    // The old location's details go at once: a save before the new ones
    // arrive must not write the old phone into the new location.
    clearLocationInfo(true);
    if (key.isValid())
        requestLocationInfo(true);
    Q_EMIT pickupIdChanged();
}

void OrderModel::setDeliveryId(const QString &id)
{
    const DB::ForeignKey key(id);
    if (key == m_deliveryId)
        return;
    m_deliveryId = key;
    clearLocationInfo(false);
    if (key.isValid())
        requestLocationInfo(false);
    Q_EMIT deliveryIdChanged();
}

// The phone goes through its setter, the other details are assigned directly, and the one
// dataChanged at the end stands for all of them.
void OrderModel::clearLocationInfo(bool pickup)
{
    if (pickup) {
        setPickupPhone(QString());
        m_pickupAddress.clear();
        m_pickupComments.clear();
        m_pickupTimeZone.clear();
        m_pickupName.clear();
    } else {
        setDeliveryPhone(QString());
        m_deliveryAddress.clear();
        m_deliveryComments.clear();
        m_deliveryTimeZone.clear();
        m_deliveryName.clear();
    }
    Q_EMIT dataChanged();
}

void OrderModel::requestLocationInfo(bool pickup)
{
    // Each side counts its own requests, so a new pickup does not void a delivery reply still on
    // its way. Choosing location 5 and then 8 may give them the numbers 1 and 2: when the reply
    // for 5 comes, the counter stands at 2 and the reply is dropped.
    const int number = ++locationInfoRequests[pickup ? 0 : 1];
    const QString id = pickup ? m_pickupId.toString() : m_deliveryId.toString();
    HttpRequest *request = newRequest();
    connect(request, &HttpRequest::finished, this, [this, pickup, number, id](const HttpResult &result) {
        // Only the answer for the location chosen last counts.
        if (number != locationInfoRequests[pickup ? 0 : 1])
            return;
        // Emptying the location sends no request and so leaves the counter alone; comparing the id
        // catches a reply that arrives after that.
        if (id != (pickup ? m_pickupId.toString() : m_deliveryId.toString()))
            return;
        applyLocationInfo(pickup, result);
    });
    request->get(HttpPath::format(pickup ? u"orders/shipper-info/%1" : u"orders/consignee-info/%1", id));
}

void OrderModel::applyLocationInfo(bool pickup, const HttpResult &result)
{
    // After a failure or an empty record the details stay as clearLocationInfo left them, empty.
    if (!result.isSuccess()) {
        Q_EMIT error(result.errorText, TextNormal);
        return;
    }
    const QVariantMap row = firstRecord(result);
    if (row.isEmpty())
        return;
    // An address that starts with the separator loses it: ", Dallas, TX" becomes "Dallas, TX", and
    // the later comma stays.
    static const QRegularExpression leadingComma(QStringLiteral("^, "));
    const QString zone = LocationModel::getTimeZoneName(row.value(QStringLiteral("timeZone")).toUInt());
    const QString phone = row.value(QStringLiteral("phone")).toString();
    const QString comments = row.value(QStringLiteral("comments")).toString();
    const QString address = row.value(QStringLiteral("address")).toString().remove(leadingComma);
    const QString name = row.value(QStringLiteral("name")).toString();
    // The place first: the page unlocks the phone field for a place with an
    // address, and the phone then arrives in an open field.
    if (pickup) {
        m_pickupTimeZone = zone;
        m_pickupComments = comments;
        m_pickupAddress = address;
        m_pickupName = name;
    } else {
        m_deliveryTimeZone = zone;
        m_deliveryComments = comments;
        m_deliveryAddress = address;
        m_deliveryName = name;
    }
    Q_EMIT dataChanged();
    if (pickup)
        setPickupPhone(phone);
    else
        setDeliveryPhone(phone);
    // With a stop row pending the stops are read again. The loaded flag drops first, with its
    // signal, so the list does not count as loaded while the request runs.
    if (pendingStopRow >= 0) {
        if (m_stopsLoaded) {
            m_stopsLoaded = false;
            Q_EMIT stopsLoadedChanged();
        }
        m_stopsModel->selectData(int(m_status));
    }
    Q_EMIT dataChanged();
}

// An invalid location or an empty phone sends nothing, so a cleared field leaves the number stored
// with the location as it is. Nothing here waits for the replies.
void OrderModel::savePhoneInLocation()
{
    const auto put = [](const DB::ForeignKey &location, const QString &phone) {
        if (!location.isValid() || phone.isEmpty())
            return;
        newRequest()->put(HttpPath::format(u"locations/%1", location.toString()),
            HttpParams { { QStringLiteral("phoneNumber"), phone } });
    };
    put(m_pickupId, m_pickupPhone);
    put(m_deliveryId, m_deliveryPhone);
}

void OrderModel::createLocation(bool pickup, const QString &zip)
{
    // A side that already has a location keeps it. When the configuration demands a location
    // address, a zip code alone is not enough and no location is made.
    if ((pickup ? m_pickupId : m_deliveryId).isValid() || zip.isEmpty())
        return;
    if (ConfigurationManager::getInstance()
            ->getValue(ConfigurationManager::OrderLocationAddressRequired)
            .toBool())
        return;
    HttpRequest *request = newRequest();
    connect(request, &HttpRequest::finished, this, [this, pickup](const HttpResult &result) {
        if (!result.isSuccess()) {
            Q_EMIT error(result.errorText, TextNormal);
            return;
        }
        const DB::ForeignKey id(firstRecord(result).value(QStringLiteral("id")).toString());
        if (!id.isValid())
            return;
        // Through the setter, so the new location's details are fetched and its id is announced
        // like that of a chosen one.
        if (pickup)
            setPickupId(id.toString());
        else
            setDeliveryId(id.toString());
    });
    request->post(
        QStringLiteral("locations/create-by-zip"), HttpParams { { QStringLiteral("zip"), zip } }, 0);
}

void OrderModel::createPickupLocation(const QString &zip)
{
    createLocation(true, zip);
}

void OrderModel::createDeliveryLocation(const QString &zip)
{
    createLocation(false, zip);
}

// The callback runs later, when the reply arrives, and is therefore captured by value. It gets the
// first record unchecked: a record without an id reads as 0, which is what the callers test. A
// failed lookup stays silent.
void OrderModel::findDuplicate(const QString &column, const QString &value, const QStringList &fields,
    const std::function<void(const QVariantMap &)> &found)
{
    HttpFilterFormatter *formatter = HttpFilterFormatter::instance();
    QStringList filters { formatter->formatColumnFilter(
        column, HttpFilterFormatter::Equal, value, QVariant()) };
    // A stored order would match its own number, so its id is excluded; a new order has no id to
    // exclude yet.
    if (!isNew()) {
        filters.append(formatter->formatColumnFilter(
            QStringLiteral("id"), HttpFilterFormatter::NotEqual, itemId(), QVariant()));
    }
    QUrlQuery query;
    HttpListRequest::bindFields(query, fields);
    HttpListRequest::bindSearch(query, filters);
    HttpListRequest::bindSkipCount(query, true);
    HttpListRequest::bindShowToolTipsAndColors(query, false);
    HttpListRequest::bindPageAndLimit(query, 0, 0);
    auto *request = new HttpListRequest();
    request->setAutoDelete(true);
    connect(request, &HttpRequest::finished, this, [found](const HttpResult &result) {
        if (result.isSuccess())
            found(firstRecord(result));
    });
    request->getList(QStringLiteral("orders"), query);
}

void OrderModel::checkLoadNumber()
{
    if (m_loadNumber.isEmpty())
        return;
    findDuplicate(QStringLiteral("loadNumber"), m_loadNumber,
        { QStringLiteral("id"), QStringLiteral("loadNumber") }, [this](const QVariantMap &row) {
            // The field may have been edited while the request ran, so the warning appears only if
            // the number found is still the one in the field.
            if (row.value(QStringLiteral("id")).toUInt() != 0
                && row.value(QStringLiteral("loadNumber")).toString() == m_loadNumber)
                Q_EMIT warning(tr("Load Number already exists"), TextLarge);
        });
}

void OrderModel::checkInvoiceNumber()
{
    if (m_invoiceNumber.isEmpty())
        return;
    findDuplicate(QStringLiteral("qBInvoiceRefNumber"), m_invoiceNumber, { QStringLiteral("id") },
        [this](const QVariantMap &row) {
            if (row.value(QStringLiteral("id")).toUInt() != 0)
                Q_EMIT warning(tr("Invoice # already exists"), TextLarge);
        });
}
