/*
 * Keeps the stops as menu rows, each holding a name, an address line and a QGeoLocation in the
 * row's value. The adders build the location and pass it to append(), which does the model
 * bookkeeping, and data() decides which of the two texts a view sees. Removing rows announces a
 * change through the connection made in the constructor, while addAddress() and the long
 * addLocation() emit locationsChanged() themselves.
 */
#include "MapLocationsListModel.h"

#include <QGeoAddress>
#include <QGeoCoordinate>

MapLocationsListModel::MapLocationsListModel(QObject *parent)
    : ListMenuItemsModel(parent)
{
    connect(this, &QAbstractItemModel::rowsRemoved, this, &MapLocationsListModel::locationsChanged);
}

void MapLocationsListModel::addAddress(const QString &address)
{
    QGeoAddress geoAddress;
    geoAddress.setText(address);
    QGeoLocation location;
    location.setAddress(geoAddress);
    if (!address.isEmpty())
        append(QString(), address, location);
    Q_EMIT locationsChanged();
}

void MapLocationsListModel::addLocation(
    const QString &name, const QString &address, const QGeoLocation &location)
{
    if (!address.isEmpty())
        append(name, address, location);
}

void MapLocationsListModel::addLocation(const QString &address, const QString &city, const QString &state,
    const QString &zip, const QString &country, double latitude, double longitude, const QString &name,
    const QString &fullAddress)
{
    // A record without a name is dropped without a signal.
    if (name.isEmpty())
        return;
    QGeoAddress geoAddress;
    geoAddress.setStreet(address);
    geoAddress.setCity(city);
    geoAddress.setState(state);
    geoAddress.setPostalCode(zip);
    geoAddress.setCountry(country);
    QGeoLocation location;
    location.setAddress(geoAddress);
    location.setCoordinate(QGeoCoordinate(latitude, longitude));
    if (!fullAddress.isEmpty())
        append(name, fullAddress, location);
    Q_EMIT locationsChanged();
}

QVariant MapLocationsListModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() < 0 || index.row() >= items.size()
        || (role != TextRole && role != ExtraTextRole))
        return ListMenuItemsModel::data(index, role);
    const Item &item = items.at(index.row());
    if (role == TextRole)
        return item.text.isEmpty() ? item.extraText : item.text;
    // With "Depot" and "1 Main St" both lines show; with an empty name the address moves to the
    // main line and this one stays empty.
    return item.text.isEmpty() || item.text == item.extraText ? QString() : item.extraText;
}

void MapLocationsListModel::append(const QString &name, const QString &address, const QGeoLocation &location)
{
    Item item;
    item.text = name;
    item.extraText = address;
    item.value = QVariant::fromValue(location);
    const int row = int(items.size());
    // Views need the row range before the list grows; a single row has the same first and last
    // index, so the first item is announced as 0 to 0.
    beginInsertRows(QModelIndex(), row, row);
    items.append(item);
    endInsertRows();
}

#include "moc_MapLocationsListModel.cpp"
