#pragma once

#include <QGeoLocation>
#include <QJsonArray>
#include <QList>
#include <QString>

// Pieces of the scripts a map model runs in its page.
namespace MapScript {

// A text as a JSON string literal, quotes included: quotes, backslashes and
// line breaks in it stay inside the string.
QString text(const QString &value);
// A JSON value in compact form.
QString json(const QJsonArray &value);
QString json(const QJsonObject &value);
QString boolean(bool value);
// A coordinate number in general format with 6 significant digits.
QString number(double value);
// The text with HTML's special characters as entities and each "\r\n" as "<br/>".
QString htmlText(const QString &value);

// [[lat1, lng1], [lat2, lng2]] per pair of consecutive locations, or [] when
// either has no valid coordinate: straight legs to draw when polylines are missing.
QJsonArray coordinateLegs(const QList<QGeoLocation> &locations);

} // namespace MapScript
