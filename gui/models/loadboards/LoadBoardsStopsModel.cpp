/*
 * Turns the stops of a board's JSON into order stops, fills in missing streets and writes the
 * stops out for the order body. fill() replaces the list and picks the pickup and the delivery;
 * validateAddressFields() then queues the rows that lack a street and geocodes them one after
 * another, and toVariantList() reads the result. The queue advances through the event loop: a
 * reply stores its street and a zero timer starts the next request. A run number, raised by each
 * fill and validation, ties replies and timers to the list they were meant for. Callers should
 * wait for validationFinished() before they read the addresses.
 */
#include "LoadBoardsStopsModel.h"

#include "tools/converters/DateHelper.h"
#include "tools/http/HttpParams.h"
#include "tools/http/HttpRequest.h"
#include "tools/http/HttpResult.h"
#include "tools/http/HttpResultParser.h"

#include <QJsonObject>
#include <QMetaEnum>
#include <QTimer>

namespace {

// Boards may write the same field as text or as a number, so latitude 41.5 and "41.5" both become
// "41.5". Null, missing, array and object values give empty text.
QString loadBoardsStopsModelTextOf(const QJsonValue &value)
{
    if (value.isString())
        return value.toString();
    if (value.isDouble())
        return value.toVariant().toString();
    if (value.isBool())
        return value.toBool() ? QStringLiteral("true") : QStringLiteral("false");
    return {};
}

// The service takes stop types and statuses by their key names ("OrderPickup", "InProgress").
template<typename E> QString loadBoardsStopsModelKeyOf(E value)
{
    // valueToKey() gives null for a value that has no key, which becomes empty text here.
    return QString::fromLatin1(QMetaEnum::fromType<E>().valueToKey(int(value)));
}

// The whole text must be a number: empty text, "n/a" and "41.5N" all fail.
bool isNumber(const QString &text)
{
    bool ok = false;
    text.toDouble(&ok);
    return ok;
}

} // namespace

LoadBoardsStopsModel::LoadBoardsStopsModel(QObject *parent)
    : QObject(parent)
{ }

void LoadBoardsStopsModel::fill(const QJsonArray &stops)
{
    // Replies still on their way hold row numbers of the old list; the new run number makes
    // handleGeocode() drop them. A validation cut off this way does not emit validationFinished().
    ++m_run;
    m_stops.clear();
    m_pendingGeocodeRows.clear();
    // -1 stands for none found, since 0 is a valid row.
    int lastDelivery = -1;
    int firstPickup = -1;
    for (int i = 0; i < stops.size(); ++i) {
        const QJsonObject object = stops.at(i).toObject();
        const QString type = loadBoardsStopsModelTextOf(object.value(QLatin1String("type")));
        const QJsonObject location = object.value(QLatin1String("location")).toObject();
        const QJsonObject address = location.value(QLatin1String("address")).toObject();
        const QString zone = loadBoardsStopsModelTextOf(location.value(QLatin1String("timeZone")));
        Stop stop;
        stop.scheduledDateFrom = DateHelper::toTimeZone(
            loadBoardsStopsModelTextOf(object.value(QLatin1String("scheduledDateFrom"))), zone);
        stop.scheduledDateTo = DateHelper::toTimeZone(
            loadBoardsStopsModelTextOf(object.value(QLatin1String("scheduledDateTo"))), zone);
        stop.notes = loadBoardsStopsModelTextOf(object.value(QLatin1String("notes"))).left(notesLimit);
        // Only a JSON number counts as a weight; text or a missing value gives 0.
        stop.weight = object.value(QLatin1String("weight")).toDouble();
        stop.commodity = loadBoardsStopsModelTextOf(object.value(QLatin1String("commodity")));
        // Filled by position, in the order of Location's fields. All of them are strings, so a
        // swapped pair would still compile. The coordinates sit beside "address" in the JSON, not
        // inside it.
        stop.location = { loadBoardsStopsModelTextOf(location.value(QLatin1String("name"))),
            loadBoardsStopsModelTextOf(address.value(QLatin1String("street"))),
            loadBoardsStopsModelTextOf(address.value(QLatin1String("city"))),
            loadBoardsStopsModelTextOf(address.value(QLatin1String("state"))),
            loadBoardsStopsModelTextOf(address.value(QLatin1String("zip"))),
            loadBoardsStopsModelTextOf(address.value(QLatin1String("country"))),
            loadBoardsStopsModelTextOf(location.value(QLatin1String("lat"))),
            loadBoardsStopsModelTextOf(location.value(QLatin1String("lon"))) };
        if (type == QLatin1String("Delivery"))
            lastDelivery = i;
        else if (type == QLatin1String("Pickup") && firstPickup < 0)
            firstPickup = i;
        m_stops.append(stop);
    }
    // The types are set after the loop because the last delivery is known only then. Pickup,
    // Pickup, Delivery, Delivery makes row 0 the order's pickup and row 3 its delivery; rows 1 and
    // 2 keep the default Stop.
    if (lastDelivery >= 0)
        m_stops[lastDelivery].type = OrderStopModel::Type::OrderDelivery;
    if (firstPickup >= 0)
        m_stops[firstPickup].type = OrderStopModel::Type::OrderPickup;
}

QVariantList LoadBoardsStopsModel::toVariantList() const
{
    QVariantList list;
    list.reserve(m_stops.size());
    uint priority = 0;
    for (const Stop &stop : m_stops) {
        QVariantMap map { { QStringLiteral("scheduledDateFrom"), stop.scheduledDateFrom },
            { QStringLiteral("scheduledDateTo"), stop.scheduledDateTo },
            { QStringLiteral("priority"), ++priority },
            { QStringLiteral("type"), loadBoardsStopsModelKeyOf(stop.type) },
            { QStringLiteral("status"), loadBoardsStopsModelKeyOf(stop.status) },
            { QStringLiteral("comments"), stop.notes }, { QStringLiteral("weight"), stop.weight } };
        // A stop carries either the id of a stored location or the address written out, not both.
        // An id set through setLocationId() wins over what the board sent.
        if (stop.locationId.isValid()) {
            map.insert(QStringLiteral("locationId"), stop.locationId.toUInt());
        } else {
            // The names change on the way out: the street goes as "address", lat and lon as
            // "latitude" and "longitude".
            const Location &l = stop.location;
            map.insert(QStringLiteral("location"),
                QVariantMap { { QStringLiteral("name"), l.name }, { QStringLiteral("address"), l.street },
                    { QStringLiteral("city"), l.city }, { QStringLiteral("state"), l.state },
                    { QStringLiteral("zip"), l.zip }, { QStringLiteral("country"), l.country },
                    { QStringLiteral("latitude"), l.lat }, { QStringLiteral("longitude"), l.lon } });
        }
        list.append(map);
    }
    return list;
}

QString LoadBoardsStopsModel::getTypeName(unsigned int row) const
{
    // The row is unsigned, so a -1 from the caller becomes a huge number and is caught here too.
    if (row >= uint(m_stops.size()))
        return {};
    switch (m_stops.at(int(row)).type) {
    case OrderStopModel::Type::OrderPickup:
        return tr("Shipper");
    case OrderStopModel::Type::OrderDelivery:
        return tr("Consignee");
    default:
        return OrderStopModel::getTypeName(m_stops.at(int(row)).type);
    }
}

// An invalid id or row is ignored, so this can replace a stop's location id but not remove it;
// fill() starts again without ids.
void LoadBoardsStopsModel::setLocationId(unsigned int row, const DB::ForeignKey &id)
{
    if (row < uint(m_stops.size()) && id.isValid())
        m_stops[int(row)].locationId = id;
}

// fill() marks at most one stop as the order's pickup, so the first match is the only one.
QString LoadBoardsStopsModel::commodity() const
{
    for (const Stop &stop : m_stops)
        if (stop.type == OrderStopModel::Type::OrderPickup)
            return stop.commodity;
    return {};
}

// Starts a new run over the current stops. Stops that have a street, or have no usable pin, are
// not asked for and do not hold up the end.
void LoadBoardsStopsModel::validateAddressFields()
{
    ++m_run;
    m_pendingGeocodeRows.clear();
    for (int row = 0; row < m_stops.size(); ++row) {
        const Location &l = m_stops.at(row).location;
        // A pin needs both numbers: "n/a" would ask for the place at 0, 0.
        if (l.street.isEmpty() && isNumber(l.lat) && isNumber(l.lon))
            m_pendingGeocodeRows.append(row);
    }
    geocodeAddress();
}

void LoadBoardsStopsModel::geocodeAddress()
{
    // With nothing to ask, the signal is emitted within the caller's own validateAddressFields()
    // call, so it must be connected before that call.
    if (m_pendingGeocodeRows.isEmpty()) {
        Q_EMIT validationFinished();
        return;
    }
    // Taken off the queue before the request goes out, so a row that fails is not asked again, and
    // pendingCount() leaves out the row under way.
    const int row = m_pendingGeocodeRows.takeFirst();
    const Location &l = m_stops.at(row).location;
    auto *request = new HttpRequest();
    request->setAutoDelete(true);
    // Copied for the lambda: reading m_run when the reply arrives would give the newest run and
    // defeat the check.
    const quint64 run = m_run;
    connect(request, &HttpRequest::finished, this,
        [this, run, row](const HttpResult &result) { handleGeocode(run, row, result); });
    request->post(QStringLiteral("maps/reverse-geocode"),
        HttpParams { { QStringLiteral("lat"), l.lat.toDouble() }, { QStringLiteral("lng"), l.lon.toDouble() } }, 0);
}

void LoadBoardsStopsModel::handleGeocode(quint64 run, int row, const HttpResult &result)
{
    // A reply to a run that a new fill or validation replaced: that run goes on by itself.
    if (run != m_run)
        return;
    // A failed request leaves the street empty and the run goes on, so validationFinished() means
    // that every queued row was asked, not that each got a street.
    if (result.isSuccess() && row < m_stops.size()) {
        const QVariantMap first = result.parser ? result.parser->first() : QVariantMap();
        m_stops[row].location.street = first.value(QStringLiteral("address")).toString();
    }
    // The next request starts from the event loop, after the current reply has been dealt with. A
    // fill or validation may come in between, so the run is checked once more.
    QTimer::singleShot(0, this, [this, run] {
        if (run == m_run)
            geocodeAddress();
    });
}

#include "moc_LoadBoardsStopsModel.cpp"
