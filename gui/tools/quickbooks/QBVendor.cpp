/*
 * Writes one vendor's fields as qbXML elements or as an Online JSON object, and builds the query
 * that looks the same vendor up. Apart from the parts left to the address and contact helpers,
 * both writers test each field and leave out an empty one instead of sending it blank. Each
 * dialect has its own names and length limits, so a field sent to both needs a line in each
 * writer.
 */
#include "QBVendor.h"

#include "QBNameListFields.h"
#include "QBVendorQuery.h"

QBVendor::QBVendor(QObject *parent)
    : IQBAddFieldRequest(parent)
{
    entityName = QStringLiteral("Vendor");
}

IQBQueryFieldRequest *QBVendor::query() const
{
    // The lookup has no parent, so the caller must take ownership of it. It asks for up to 100
    // records from position 1 and carries this vendor's id and name.
    auto *lookup = new QBVendorQuery(1, 100, nullptr);
    lookup->id = id;
    lookup->name = name;
    return lookup;
}

QString QBVendor::xmlData() const
{
    // qbXML is strict about the order of elements, so a new field has to go in at its place in the
    // schema, not simply at the end.
    QString xml;
    if (!name.isEmpty())
        xml += textElement(QStringLiteral("Name"), name, 41);
    if (!active.isEmpty())
        xml += element(QStringLiteral("IsActive"), active);
    if (!companyName.isEmpty())
        xml += textElement(QStringLiteral("CompanyName"), companyName, 41);
    if (!firstName.isEmpty())
        xml += textElement(QStringLiteral("FirstName"), firstName, 25);
    if (!lastName.isEmpty())
        xml += textElement(QStringLiteral("LastName"), lastName, 25);
    // companyName isn't among the fields asked about, so it fills Addr1 but does not bring about
    // an address on its own.
    if (QBNameListFields::hasAddress({ address, city, state, postalCode, country }))
        xml += QStringLiteral("<VendorAddress>") + textElement(QStringLiteral("Addr1"), companyName, 41)
            + textElement(QStringLiteral("Addr2"), address, 41)
            + textElement(QStringLiteral("City"), city, 31) + textElement(QStringLiteral("State"), state, 21)
            + textElement(QStringLiteral("PostalCode"), postalCode, 13)
            + textElement(QStringLiteral("Country"), country, 31) + QStringLiteral("</VendorAddress>");
    if (!phone.isEmpty())
        xml += textElement(QStringLiteral("Phone"), phone, 21);
    if (!email.isEmpty())
        xml += textElement(QStringLiteral("Email"), email, 1023);
    if (!accountNumber.isEmpty())
        xml += textElement(QStringLiteral("AccountNumber"), accountNumber, 99);
    if (!notes.isEmpty())
        xml += textElement(QStringLiteral("Notes"), notes, 4095);
    if (!taxId.isEmpty())
        xml += textElement(QStringLiteral("VendorTaxIdent"), taxId, 15);
    if (!eligible1099.isEmpty())
        xml += element(QStringLiteral("IsVendorEligibleFor1099"), eligible1099);
    return xml;
}

QJsonObject QBVendor::jsonData() const
{
    QJsonObject object;
    if (!id.isEmpty())
        object.insert(QStringLiteral("Id"), id);
    if (!name.isEmpty())
        object.insert(QStringLiteral("DisplayName"), name.left(100));
    if (!active.isEmpty())
        object.insert(QStringLiteral("Active"), active);
    // left() cuts what is too long: a company name of 60 characters goes out as its first 50,
    // where qbXML is given a limit of 41.
    if (!companyName.isEmpty())
        object.insert(QStringLiteral("CompanyName"), companyName.left(50));
    if (!firstName.isEmpty())
        object.insert(QStringLiteral("GivenName"), firstName.left(25));
    if (!lastName.isEmpty())
        object.insert(QStringLiteral("FamilyName"), lastName.left(25));
    if (!eligible1099.isEmpty())
        object.insert(QStringLiteral("Vendor1099"), eligible1099);
    if (QBNameListFields::hasAddress({ address, city, state, postalCode, country }))
        object.insert(QStringLiteral("BillAddr"),
            QBNameListFields::onlineAddress(address, city, state, postalCode, country));
    QBNameListFields::insertContacts(object, phone, email);
    if (!accountNumber.isEmpty())
        object.insert(QStringLiteral("AcctNum"), accountNumber.left(100));
    if (!taxId.isEmpty())
        object.insert(QStringLiteral("TaxIdentifier"), taxId.left(20));
    return object;
}
