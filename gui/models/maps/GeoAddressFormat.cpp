/*
 * Builds the display line of an address from its parts, skipping empty ones so that no stray
 * separators appear.
 */
#include "GeoAddressFormat.h"

#include <QStringList>

QString formatGeoAddress(const QGeoAddress &address)
{
    QStringList parts;
    const auto add = [&parts](const QString &part) {
        if (!part.isEmpty())
            parts << part;
    };
    add(address.street());
    add(address.city());
    QString stateZip = address.state();
    // The space needs both parts: "IL" and "60601" give "IL 60601", while either alone stays bare.
    if (!stateZip.isEmpty() && !address.postalCode().isEmpty())
        stateZip += QLatin1Char(' ');
    stateZip += address.postalCode();
    add(stateZip);
    add(address.country());
    return parts.join(QLatin1String(", "));
}

QString geoAddressText(const QGeoAddress &address)
{
    return address.isTextGenerated() ? formatGeoAddress(address) : address.text();
}
