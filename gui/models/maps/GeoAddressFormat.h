#pragma once

#include <QGeoAddress>
#include <QString>

// One line of a geographic address: street, city, "state zip" and country,
// the parts that are present, joined with ", ".
QString formatGeoAddress(const QGeoAddress &address);

// The text of a location's address: its own text, or the one-line form when
// that text is generated from the parts.
QString geoAddressText(const QGeoAddress &address);
