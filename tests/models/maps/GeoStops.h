#pragma once

#include <QGeoAddress>
#include <QGeoCoordinate>
#include <QGeoLocation>
#include <QString>

// Stops of the map tests: a place at a coordinate, with an address text when
// one is given, or an address the map has to look up.
inline QGeoLocation stop(double lat, double lng, const QString &text = {})
{
    QGeoLocation location;
    location.setCoordinate(QGeoCoordinate(lat, lng));
    if (!text.isEmpty()) {
        QGeoAddress address;
        address.setText(text);
        location.setAddress(address);
    }
    return location;
}

inline QGeoLocation addressOnly(const QString &text)
{
    QGeoLocation location;
    QGeoAddress address;
    address.setText(text);
    location.setAddress(address);
    return location;
}
