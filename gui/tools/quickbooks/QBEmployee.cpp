/*
 * Sends an employee to QuickBooks as qbXML or Online JSON and supplies the lookup that finds an
 * existing one. Fields that are not set are left out. The qbXML form carries more, namely the
 * emergency contact and the notes, while the country goes out only in the JSON form.
 */
#include "QBEmployee.h"

#include "QBEmployeeQuery.h"
#include "QBNameListFields.h"

QBEmployee::QBEmployee(QObject *parent)
    : IQBAddFieldRequest(parent)
{
    entityName = QStringLiteral("Employee");
}

bool QBEmployee::getActive() const
{
    // Only the exact text "false" means inactive; an empty state counts as active but is not sent.
    return active != QLatin1String("false");
}

void QBEmployee::setActive(bool isActive)
{
    active = isActive ? QStringLiteral("true") : QStringLiteral("false");
}

IQBQueryFieldRequest *QBEmployee::query() const
{
    // Created without a parent, so the caller must delete it. The name parts are handed over
    // separately, and the query joins them itself.
    auto *lookup = new QBEmployeeQuery(nullptr);
    lookup->id = id;
    lookup->firstName = firstName;
    lookup->lastName = lastName;
    return lookup;
}

QString QBEmployee::xmlData() const
{
    QString xml;
    if (!active.isEmpty())
        xml += element(QStringLiteral("IsActive"), active);
    if (!firstName.isEmpty())
        xml += textElement(QStringLiteral("FirstName"), firstName, 25);
    if (!lastName.isEmpty())
        xml += textElement(QStringLiteral("LastName"), lastName, 25);
    // The country is not tested because this form does not send it: an employee with only a
    // country gets no EmployeeAddress. jsonData() does test it, since there the country is part of
    // the address.
    if (QBNameListFields::hasAddress({ address, city, state, postalCode }))
        xml += QStringLiteral("<EmployeeAddress>") + textElement(QStringLiteral("Addr1"), address, 41)
            + textElement(QStringLiteral("City"), city, 31) + textElement(QStringLiteral("State"), state, 21)
            + textElement(QStringLiteral("PostalCode"), postalCode, 13)
            + QStringLiteral("</EmployeeAddress>");
    if (!phone.isEmpty())
        xml += textElement(QStringLiteral("Phone"), phone, 21);
    if (!email.isEmpty())
        xml += textElement(QStringLiteral("Email"), email, 1023);
    // Name and number are sent only as a pair; if either is empty, the whole contact block is left
    // out.
    if (!emergencyContact.isEmpty() && !emergencyPhone.isEmpty())
        xml += QStringLiteral("<EmergencyContacts><PrimaryContact>")
            + textElement(QStringLiteral("ContactName"), emergencyContact, 41)
            + textElement(QStringLiteral("ContactValue"), emergencyPhone, 31)
            + QStringLiteral("</PrimaryContact></EmergencyContacts>");
    if (!gender.isEmpty())
        xml += element(QStringLiteral("Gender"), gender.left(10));
    // Keeps the date part of a longer text: "2024-03-05T08:00:00" becomes "2024-03-05". The text
    // is not checked to be a date.
    if (!hireDate.isEmpty())
        xml += element(QStringLiteral("HiredDate"), hireDate.left(10));
    if (!birthDate.isEmpty())
        xml += element(QStringLiteral("BirthDate"), birthDate.left(10));
    if (!notes.isEmpty())
        xml += textElement(QStringLiteral("Notes"), notes, 4095);
    return xml;
}

QJsonObject QBEmployee::jsonData() const
{
    QJsonObject object;
    if (!id.isEmpty())
        object.insert(QStringLiteral("Id"), id);
    // Cut to 25 characters, the same limit that xmlData() passes for the first and last name.
    if (!firstName.isEmpty())
        object.insert(QStringLiteral("GivenName"), firstName.left(25));
    if (!lastName.isEmpty())
        object.insert(QStringLiteral("FamilyName"), lastName.left(25));
    if (!active.isEmpty())
        object.insert(QStringLiteral("Active"), active);
    QBNameListFields::insertContacts(object, phone, email);
    if (QBNameListFields::hasAddress({ address, city, state, postalCode, country }))
        object.insert(QStringLiteral("PrimaryAddr"),
            QBNameListFields::onlineAddress(address, city, state, postalCode, country));
    if (!gender.isEmpty())
        object.insert(QStringLiteral("Gender"), gender.left(6));
    if (!hireDate.isEmpty())
        object.insert(QStringLiteral("HiredDate"), hireDate.left(10));
    if (!birthDate.isEmpty())
        object.insert(QStringLiteral("BirthDate"), birthDate.left(10));
    return object;
}
