#pragma once

#include <QGeoLocation>
#include <QString>

// Two locations are one place when both coordinates are valid and their
// latitude and longitude are equal (altitude marks ignored), else when their
// postal codes are equal (two empty codes included).
bool isSameLocation(const QGeoLocation &a, const QGeoLocation &b);

// Puts `title` as a first line before the location's one-line address, so
// the map shows "Start Point: Depot" over the address. A title that already
// heads the text is not added twice; an empty title leaves the address line.
void setLocationTitle(QGeoLocation &location, const QString &title);
