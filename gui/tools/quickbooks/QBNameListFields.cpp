/*
 * Builds the address and contact parts of Online name records, cutting each text to a fixed
 * length.
 */
#include "QBNameListFields.h"

namespace QBNameListFields {

bool hasAddress(const QStringList &parts)
{
    // One non-empty part is enough, and an empty list gives false. Spaces count as content, since
    // nothing is trimmed.
    for (const QString &part : parts)
        if (!part.isEmpty())
            return true;
    return false;
}

QJsonObject onlineAddress(const QString &line1, const QString &city, const QString &state,
    const QString &postalCode, const QString &country)
{
    return QJsonObject { { QStringLiteral("Line1"), line1.left(500) },
        { QStringLiteral("City"), city.left(255) }, { QStringLiteral("Country"), country.left(255) },
        { QStringLiteral("CountrySubDivisionCode"), state.left(255) },
        { QStringLiteral("PostalCode"), postalCode.left(30) } };
}

void insertContacts(QJsonObject &object, const QString &phone, const QString &email)
{
    // An unset phone or email adds no key, so whatever the caller's object already holds under it
    // stays.
    if (!phone.isEmpty())
        object.insert(QStringLiteral("PrimaryPhone"),
            QJsonObject { { QStringLiteral("FreeFormNumber"), phone.left(20) } });
    if (!email.isEmpty())
        object.insert(QStringLiteral("PrimaryEmailAddr"),
            QJsonObject { { QStringLiteral("Address"), email.left(100) } });
}

} // namespace QBNameListFields
