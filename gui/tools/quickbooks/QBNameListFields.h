#pragma once

#include <QJsonObject>
#include <QString>
#include <QStringList>

// What the customer, employee and vendor requests write alike.
namespace QBNameListFields {

// True when one of the address parts is set.
bool hasAddress(const QStringList &parts);
// The QuickBooks Online address object, always with its five keys.
QJsonObject onlineAddress(const QString &line1, const QString &city, const QString &state,
    const QString &postalCode, const QString &country);
// "PrimaryPhone" and "PrimaryEmailAddr", each when set.
void insertContacts(QJsonObject &object, const QString &phone, const QString &email);

} // namespace QBNameListFields
