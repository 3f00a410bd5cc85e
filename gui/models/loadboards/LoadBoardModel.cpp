/*
 * Turns a load record into the values the dialog binds to. fillData() reads the nested maps
 * through small helpers that give an empty map, an empty text or 0 for a value of the wrong kind,
 * so a partial record still fills every field. It walks the stops once, collecting a place for
 * each and picking the origin and destination, which viewOf() then reduces to display values.
 * Listeners hear of the route first, then of the data and the status.
 */
#include "LoadBoardModel.h"

#include "LoadBoardEquipmentTypeListModel.h"
#include "models/suggestions/AddressFormat.h"
#include "tools/converters/DateHelper.h"

#include <QGeoAddress>
#include <QGeoCoordinate>

#include <limits>

namespace {

// Lets nested lookups be chained without checks: a missing "location" gives an empty map, and
// looking up "address" in that gives an empty map again.
QVariantMap loadBoardModelMapOf(const QVariant &value)
{
    return value.typeId() == QMetaType::QVariantMap ? value.toMap() : QVariantMap();
}

// A number from a number or a numeric text; 0 for anything else.
double loadBoardModelNumberOf(const QVariant &value)
{
    bool ok = false;
    const double number = value.toDouble(&ok);
    // The text "12.5" gives 12.5, while "12 lb" does not convert as a whole and gives 0.
    return ok ? number : 0;
}

// Numbers become their text, so a temperature of -10 reads "-10" and a missing one stays empty,
// distinct from "0".
QString loadBoardModelTextOf(const QVariant &value)
{
    if (value.typeId() == QMetaType::QVariantMap || value.typeId() == QMetaType::QVariantList)
        return {};
    return value.toString();
}

// Empty when the stop names no zone; viewOf() passes it on as it is.
QString stopTimeZone(const QVariantMap &stop)
{
    return loadBoardModelTextOf(
        loadBoardModelMapOf(stop.value(QStringLiteral("location"))).value(QStringLiteral("timeZone")));
}

QString stopFullAddress(const QVariantMap &stop)
{
    const QVariantMap address = loadBoardModelMapOf(
        loadBoardModelMapOf(stop.value(QStringLiteral("location"))).value(QStringLiteral("address")));
    return formatFullAddress(loadBoardModelTextOf(address.value(QStringLiteral("street"))),
        loadBoardModelTextOf(address.value(QStringLiteral("city"))),
        loadBoardModelTextOf(address.value(QStringLiteral("state"))),
        loadBoardModelTextOf(address.value(QStringLiteral("zip"))),
        loadBoardModelTextOf(address.value(QStringLiteral("country"))), QString());
}

} // namespace

LoadBoardModel::LoadBoardModel(QObject *parent)
    : QObject(parent)
{ }

void LoadBoardModel::setCustomerId(const QString &value)
{
    // Normalized before the comparison, so an id that normalizes to the stored text signals
    // nothing. fillData() converts the same way.
    assign(m_customerId, DB::ForeignKey(value).toString());
}

void LoadBoardModel::setStatus(LoadBoardModel::BookStatus status)
{
    if (m_status == status)
        return;
    m_status = status;
    Q_EMIT statusChanged();
}

// Only these four texts are known, matched case-sensitively; Bookable, ValidationFailed and
// Cancelable can come only from a number in fillData() or from setStatus().
LoadBoardModel::BookStatus LoadBoardModel::parseStatus(const QString &text)
{
    if (text == QLatin1String("InProgress"))
        return InProgress;
    if (text == QLatin1String("Booked"))
        return Booked;
    if (text == QLatin1String("Failed"))
        return Failed;
    if (text == QLatin1String("Cancelled"))
        return Cancelled;
    return None;
}

QGeoLocation LoadBoardModel::parseGeoLocation(const QVariantMap &stop)
{
    const QVariantMap location = loadBoardModelMapOf(stop.value(QStringLiteral("location")));
    const QVariantMap address = loadBoardModelMapOf(location.value(QStringLiteral("address")));
    QGeoAddress geoAddress;
    geoAddress.setStreet(loadBoardModelTextOf(address.value(QStringLiteral("street"))));
    geoAddress.setCity(loadBoardModelTextOf(address.value(QStringLiteral("city"))));
    geoAddress.setState(loadBoardModelTextOf(address.value(QStringLiteral("state"))));
    geoAddress.setPostalCode(loadBoardModelTextOf(address.value(QStringLiteral("zip"))));
    geoAddress.setCountry(loadBoardModelTextOf(address.value(QStringLiteral("country"))));
    const auto coordinate = [&location](const QString &key) {
        const QVariant value = location.value(key);
        // Not a number rather than 0, because 0, 0 is a real place on the map. With "lat" 41.9 and
        // no "lon" the coordinate is invalid as a whole, while the address is still kept.
        if (!value.isValid() || value.isNull())
            return std::numeric_limits<double>::quiet_NaN();
        return loadBoardModelNumberOf(value);
    };
    QGeoLocation result;
    result.setAddress(geoAddress);
    result.setCoordinate(QGeoCoordinate(coordinate(QStringLiteral("lat")), coordinate(QStringLiteral("lon"))));
    return result;
}

LoadBoardModel::StopView LoadBoardModel::viewOf(const QVariantMap &stop)
{
    StopView view;
    // Both ends of the time window are converted with the stop's own zone, so origin and
    // destination may show different zones.
    const QString zone = stopTimeZone(stop);
    view.to
        = DateHelper::toTimeZone(loadBoardModelTextOf(stop.value(QStringLiteral("scheduledDateTo"))), zone);
    view.from
        = DateHelper::toTimeZone(loadBoardModelTextOf(stop.value(QStringLiteral("scheduledDateFrom"))), zone);
    view.name = loadBoardModelTextOf(
        loadBoardModelMapOf(stop.value(QStringLiteral("location"))).value(QStringLiteral("name")));
    view.address = stopFullAddress(stop);
    view.commodity = loadBoardModelTextOf(stop.value(QStringLiteral("commodity")));
    view.notes = loadBoardModelTextOf(stop.value(QStringLiteral("notes")));
    view.weight = loadBoardModelNumberOf(stop.value(QStringLiteral("weight")));
    return view;
}

void LoadBoardModel::fillData(const QVariantMap &load)
{
    if (load.isEmpty())
        return;
    // The members are written directly, not through the setters, so that one dataChanged at the
    // end covers them all instead of one signal per field. A key missing from the record clears
    // its field, leaving nothing of the previous load.
    m_loadNumber = loadBoardModelTextOf(load.value(QStringLiteral("loadNumber")));
    m_rate = loadBoardModelNumberOf(load.value(QStringLiteral("rate")));
    m_equipmentType = LoadBoardEquipmentTypeListModel::getTypeName(
        loadBoardModelTextOf(load.value(QStringLiteral("equipmentType"))));
    m_loadedMiles = loadBoardModelNumberOf(load.value(QStringLiteral("loadedMiles")));
    m_weight = loadBoardModelNumberOf(load.value(QStringLiteral("weight")));
    m_minTemperature = loadBoardModelTextOf(load.value(QStringLiteral("minTemperature")));
    m_maxTemperature = loadBoardModelTextOf(load.value(QStringLiteral("maxTemperature")));
    m_notes = loadBoardModelTextOf(load.value(QStringLiteral("notes")));
    m_customerId = DB::ForeignKey(loadBoardModelTextOf(load.value(QStringLiteral("customerId")))).toString();
    m_customerName = loadBoardModelTextOf(
        loadBoardModelMapOf(load.value(QStringLiteral("customer"))).value(QStringLiteral("companyName")));
    bool ok = false;
    const int status = load.value(QStringLiteral("status")).toInt(&ok);
    // The record holds the status as a number: 3 gives InProgress, while 9, -1 or a text that is
    // no number gives None.
    m_status = ok && status >= None && status <= Cancelled ? BookStatus(status) : None;

    Q_EMIT startRoutesChanging();
    QVariantList routes;
    QVariantMap origin;
    QVariantMap destination;
    bool originChosen = false;
    const QVariant stops = load.value(QStringLiteral("stops"));
    for (const QVariant &element : stops.typeId() == QMetaType::QVariantList ? stops.toList() : QVariantList()) {
        // An element that is no map becomes an empty stop: it still adds a place to the route, but
        // has no type and so is never chosen below.
        const QVariantMap stop = loadBoardModelMapOf(element);
        const QString type = loadBoardModelTextOf(stop.value(QStringLiteral("type")));
        routes.append(QVariant::fromValue(parseGeoLocation(stop)));
        if (type == QLatin1String("Delivery")) {
            // Each delivery overwrites the one before, while the flag keeps the first pickup. For
            // pickups A and B followed by deliveries C and D, the origin is A, the destination is
            // D, and the route has all four.
            destination = stop;
        } else if (type == QLatin1String("Pickup") && !originChosen) {
            origin = stop;
            originChosen = true;
        }
    }
    // Sent once with the whole route, also when it is empty. The origin and destination still hold
    // the previous load here, so a listener to the route signals must not read them yet.
    Q_EMIT addRoute(routes);
    Q_EMIT routesChanged();
    // Without a pickup or a delivery the map is empty, and its view resets that side to blank
    // texts and zero weight.
    m_origin = viewOf(origin);
    m_destination = viewOf(destination);
    // Both signals go out even when the new load equals the old one.
    Q_EMIT dataChanged();
    Q_EMIT statusChanged();
}

#include "moc_LoadBoardModel.cpp"
