/*
 * Builds one-line address texts from separate fields, without checking what they contain.
 */
#include "AddressFormat.h"

#include <QStringList>

QString formatFullAddress(const QString &address, const QString &city, const QString &state,
    const QString &zip, const QString &country, const QString &name)
{
    // Trimming drops the space left by a missing half: no state and "60601" gives "60601", and
    // both missing gives empty text, which the loop below skips.
    const QString stateAndZip = QStringLiteral("%1 %2").arg(state, zip).simplified();
    QStringList parts;
    for (const QString &part : { name, address, city, stateAndZip, country })
        if (!part.isEmpty())
            parts.append(part);
    return parts.join(QStringLiteral(", "));
}

// Both halves are used as they are, so the comma stays even when one is empty.
QString formatZipCityState(const ZipSuggestionListModel::Suggestion &suggestion)
{
    return QStringLiteral("%1, %2").arg(suggestion.city, suggestion.state);
}
