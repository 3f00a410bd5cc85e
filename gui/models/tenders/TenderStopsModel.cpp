/*
 * Keeps the stops of one tender as list rows and hands the same stops to a map as a route.
 * loadModel() empties the list, asks for the stops of the current tender id and rebuilds rows and
 * route from the answer in one model reset. Each request carries the number of its load, so that
 * overlapping loads cannot mix their rows. Changing the tender id only signals; the caller has to
 * load afterwards.
 */
#include "TenderStopsModel.h"

#include "models/maps/GeoAddressFormat.h"
#include "models/orders/OrderStopModel.h"
#include "tools/converters/EnumFromKey.h"
#include "tools/http/HttpPath.h"
#include "tools/http/HttpRequest.h"
#include "tools/http/HttpResult.h"
#include "tools/http/HttpResultParser.h"

#include <QGeoAddress>
#include <QGeoCoordinate>

#include <cmath>

namespace {

// A member of the stop's "location", whether the row holds it dotted or nested.
QVariant locationValue(const QVariantMap &row, const char *key)
{
    const QString name = QLatin1String(key);
    const auto dotted = row.constFind(QStringLiteral("location.") + name);
    // A dotted key wins as soon as it exists, even when its value is null; the nested map is read
    // only when the key is absent.
    if (dotted != row.cend())
        return *dotted;
    return row.value(QStringLiteral("location")).toMap().value(name);
}

// No value (absent or null) is no coordinate; any other value reads as a
// number, 0 for a text that is none.
double coordinate(const QVariant &value)
{
    // NaN makes the QGeoCoordinate invalid, whereas 0 for both values would be a real point on the
    // equator.
    return value.isNull() ? std::nan("") : value.toDouble();
}

} // namespace

TenderStopsModel::TenderStopsModel(QObject *parent)
    : QAbstractListModel(parent)
{ }

void TenderStopsModel::setTenderId(const QString &id)
{
    if (id == m_tenderId.toString())
        return;
    m_tenderId = DB::ForeignKey(id);
    Q_EMIT tenderIdChanged();
}

int TenderStopsModel::rowCount(const QModelIndex &parent) const
{
    Q_UNUSED(parent)
    return int(stops.size());
}

QVariant TenderStopsModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= stops.size())
        return {};
    const TenderStop &stop = stops.at(index.row());
    switch (role) {
    case NameRole:
        return stop.name;
    case LocationRole:
        return stop.locationId.toString();
    case AddressRole:
        return geoAddressText(stop.location.address());
    case DateFromRole:
        return stop.dateFrom;
    case DateToRole:
        return stop.dateTo;
    default:
        return {};
    }
}

QHash<int, QByteArray> TenderStopsModel::roleNames() const
{
    return { { NameRole, "name" }, { LocationRole, "location" }, { AddressRole, "address" },
        { DateFromRole, "dateFrom" }, { DateToRole, "dateTo" } };
}

void TenderStopsModel::clear()
{
    beginResetModel();
    stops.clear();
    endResetModel();
}

void TenderStopsModel::loadModel()
{
    clear();
    // With loads 1 and 2 both under way m_load is 2, so the answer that captured 1 is dropped and
    // the one that captured 2 fills the list, whichever comes first.
    const quint64 load = ++m_load;
    auto *request = new HttpRequest(this);
    request->setAutoDelete(true);
    connect(request, &HttpRequest::finished, this, [this, load](const HttpResult &result) {
        // A later load holds the list: the answer it overtook would add its
        // stops to the later one's.
        if (load != m_load)
            return;
        // The list was emptied when the load began, so after a failure it stays empty and does not
        // show the stops of an earlier load.
        if (!result.isSuccess()) {
            Q_EMIT error(result.errorText);
            return;
        }
        beginResetModel();
        stops.clear();
        Q_EMIT startRoutesChanging();
        QList<QVariant> route;
        if (result.parser) {
            // An empty map marks the end of the rows, so the walk also stops at a row without any
            // values.
            for (QVariantMap row = result.parser->first(); !row.isEmpty(); row = result.parser->next()) {
                TenderStop stop { parseStopName(row),
                    DB::ForeignKey(row.value(QStringLiteral("locationId")).toString()), parseGeoLocation(row),
                    row.value(QStringLiteral("dateFrom")).toDateTime(),
                    row.value(QStringLiteral("dateTo")).toDateTime() };
                // A stop without a coordinate is added too, which keeps positions in the route
                // equal to rows in the list.
                route.append(QVariant::fromValue(stop.location));
                stops.append(stop);
            }
        }
        // Sent with an empty list as well when the answer holds no stops, between the same two
        // signals.
        Q_EMIT addRoute(route);
        Q_EMIT routesChanged();
        endResetModel();
    });
    request->get(HttpPath::format(u"edi-tenders/%1", m_tenderId.toString()) + QStringLiteral("/stops"));
}

QGeoLocation TenderStopsModel::parseGeoLocation(const QVariantMap &row)
{
    QGeoAddress address;
    address.setStreet(locationValue(row, "address").toString());
    address.setCity(locationValue(row, "city").toString());
    address.setState(locationValue(row, "state").toString());
    address.setPostalCode(locationValue(row, "zip").toString());
    address.setCountry(locationValue(row, "country").toString());
    QGeoLocation location;
    location.setAddress(address);
    location.setCoordinate(QGeoCoordinate(
        coordinate(locationValue(row, "latitude")), coordinate(locationValue(row, "longitude"))));
    return location;
}

QString TenderStopsModel::parseStopName(const QVariantMap &row)
{
    // The type arrives as an enumeration key in text form and is turned into the order stops' own
    // type, so tenders and orders share the type names.
    const auto type = enumFromKey<OrderStopModel::Type>(row.value(QStringLiteral("type")).toString());
    // The two-argument arg() replaces both places in one pass, so a "%2" inside a type or place
    // name is left alone.
    return tr("%1: %2").arg(OrderStopModel::getTypeName(type), locationValue(row, "name").toString());
}

#include "moc_TenderStopsModel.cpp"
