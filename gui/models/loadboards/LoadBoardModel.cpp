#include "LoadBoardModel.h"

#include "LoadBoardEquipmentTypeListModel.h"
#include "models/suggestions/AddressFormat.h"
#include "tools/converters/DateHelper.h"

#include <QGeoAddress>
#include <QGeoCoordinate>

#include <limits>

namespace {

QVariantMap mapOf(const QVariant &value)
{
    return value.typeId() == QMetaType::QVariantMap ? value.toMap() : QVariantMap();
}

// A number from a number or a numeric text; 0 for anything else.
double numberOf(const QVariant &value)
{
    bool ok = false;
    const double number = value.toDouble(&ok);
    return ok ? number : 0;
}

QString textOf(const QVariant &value)
{
    if (value.typeId() == QMetaType::QVariantMap || value.typeId() == QMetaType::QVariantList)
        return {};
    return value.toString();
}

QString stopTimeZone(const QVariantMap &stop)
{
    return textOf(mapOf(stop.value(QStringLiteral("location"))).value(QStringLiteral("timeZone")));
}

QString stopFullAddress(const QVariantMap &stop)
{
    const QVariantMap address = mapOf(mapOf(stop.value(QStringLiteral("location"))).value(QStringLiteral("address")));
    return formatFullAddress(textOf(address.value(QStringLiteral("street"))),
        textOf(address.value(QStringLiteral("city"))), textOf(address.value(QStringLiteral("state"))),
        textOf(address.value(QStringLiteral("zip"))), textOf(address.value(QStringLiteral("country"))), QString());
}

} // namespace

LoadBoardModel::LoadBoardModel(QObject *parent)
    : QObject(parent)
{ }

void LoadBoardModel::setCustomerId(const QString &value)
{
    assign(m_customerId, DB::ForeignKey(value).toString());
}

void LoadBoardModel::setStatus(LoadBoardModel::BookStatus status)
{
    if (m_status == status)
        return;
    m_status = status;
    Q_EMIT statusChanged();
}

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
    const QVariantMap location = mapOf(stop.value(QStringLiteral("location")));
    const QVariantMap address = mapOf(location.value(QStringLiteral("address")));
    QGeoAddress geoAddress;
    geoAddress.setStreet(textOf(address.value(QStringLiteral("street"))));
    geoAddress.setCity(textOf(address.value(QStringLiteral("city"))));
    geoAddress.setState(textOf(address.value(QStringLiteral("state"))));
    geoAddress.setPostalCode(textOf(address.value(QStringLiteral("zip"))));
    geoAddress.setCountry(textOf(address.value(QStringLiteral("country"))));
    const auto coordinate = [&location](const QString &key) {
        const QVariant value = location.value(key);
        if (!value.isValid() || value.isNull())
            return std::numeric_limits<double>::quiet_NaN();
        return numberOf(value);
    };
    QGeoLocation result;
    result.setAddress(geoAddress);
    result.setCoordinate(QGeoCoordinate(coordinate(QStringLiteral("lat")), coordinate(QStringLiteral("lon"))));
    return result;
}

LoadBoardModel::StopView LoadBoardModel::viewOf(const QVariantMap &stop)
{
    StopView view;
    const QString zone = stopTimeZone(stop);
    view.to = DateHelper::toTimeZone(textOf(stop.value(QStringLiteral("scheduledDateTo"))), zone);
    view.from = DateHelper::toTimeZone(textOf(stop.value(QStringLiteral("scheduledDateFrom"))), zone);
    view.name = textOf(mapOf(stop.value(QStringLiteral("location"))).value(QStringLiteral("name")));
    view.address = stopFullAddress(stop);
    view.commodity = textOf(stop.value(QStringLiteral("commodity")));
    view.notes = textOf(stop.value(QStringLiteral("notes")));
    view.weight = numberOf(stop.value(QStringLiteral("weight")));
    return view;
}

void LoadBoardModel::fillData(const QVariantMap &load)
{
    if (load.isEmpty())
        return;
    m_loadNumber = textOf(load.value(QStringLiteral("loadNumber")));
    m_rate = numberOf(load.value(QStringLiteral("rate")));
    m_equipmentType
        = LoadBoardEquipmentTypeListModel::getTypeName(textOf(load.value(QStringLiteral("equipmentType"))));
    m_loadedMiles = numberOf(load.value(QStringLiteral("loadedMiles")));
    m_weight = numberOf(load.value(QStringLiteral("weight")));
    m_minTemperature = textOf(load.value(QStringLiteral("minTemperature")));
    m_maxTemperature = textOf(load.value(QStringLiteral("maxTemperature")));
    m_notes = textOf(load.value(QStringLiteral("notes")));
    m_customerId = DB::ForeignKey(textOf(load.value(QStringLiteral("customerId")))).toString();
    m_customerName = textOf(mapOf(load.value(QStringLiteral("customer"))).value(QStringLiteral("companyName")));
    bool ok = false;
    const int status = load.value(QStringLiteral("status")).toInt(&ok);
    m_status = ok && status >= None && status <= Cancelled ? BookStatus(status) : None;

    Q_EMIT startRoutesChanging();
    QVariantList routes;
    QVariantMap origin;
    QVariantMap destination;
    bool originChosen = false;
    const QVariant stops = load.value(QStringLiteral("stops"));
    for (const QVariant &element : stops.typeId() == QMetaType::QVariantList ? stops.toList() : QVariantList()) {
        const QVariantMap stop = mapOf(element);
        const QString type = textOf(stop.value(QStringLiteral("type")));
        routes.append(QVariant::fromValue(parseGeoLocation(stop)));
        if (type == QLatin1String("Delivery")) {
            destination = stop;
        } else if (type == QLatin1String("Pickup") && !originChosen) {
            origin = stop;
            originChosen = true;
        }
    }
    Q_EMIT addRoute(routes);
    Q_EMIT routesChanged();
    m_origin = viewOf(origin);
    m_destination = viewOf(destination);
    Q_EMIT dataChanged();
    Q_EMIT statusChanged();
}
