/*
 * Compares two locations and writes a display title into a location's address text; both work on
 * Qt's location types and keep no state.
 */
#include "DispatchLocations.h"

#include "models/maps/GeoAddressFormat.h"

#include <QGeoAddress>
#include <QGeoCoordinate>

bool isSameLocation(const QGeoLocation &a, const QGeoLocation &b)
{
    const QGeoCoordinate ca = a.coordinate();
    const QGeoCoordinate cb = b.coordinate();
    // Coordinates are rebuilt without altitude, so stops at one point match even if only one
    // carries a height.
    if (ca.isValid() && cb.isValid())
        return QGeoCoordinate(ca.latitude(), ca.longitude()) == QGeoCoordinate(cb.latitude(), cb.longitude());
    return a.address().postalCode() == b.address().postalCode();
}

void setLocationTitle(QGeoLocation &location, const QString &title)
{
    QGeoAddress address = location.address();
    QString text = formatGeoAddress(address).trimmed();
    if (text.isEmpty())
        text = geoAddressText(address).trimmed();
    const QString head = title.trimmed();
    QString result = text;
    // Title "Depot" over "1 Main St" gives "Depot", a line break, then "1 Main St"; without an
    // address the title stands alone.
    if (!head.isEmpty()) {
        if (text.isEmpty())
            result = head;
        else if (text != head && !text.startsWith(head + QLatin1Char('\n')))
            result = head + QLatin1Char('\n') + text;
    }
    if (!result.isEmpty())
        address.setText(result);
    // address() returned a copy, so the change must be written back.
    location.setAddress(address);
}
