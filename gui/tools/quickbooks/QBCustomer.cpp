/*
 * Sends a customer to QuickBooks as qbXML or Online JSON and supplies the lookup that finds an
 * existing one. Unset fields are left out of both forms. The forms differ in their length limits,
 * in how they refer to the payment terms and in the layout of the billing address.
 */
#include "QBCustomer.h"

#include "QBCustomerQuery.h"
#include "QBNameListFields.h"

QBCustomer::QBCustomer(QObject *parent)
    : IQBAddFieldRequest(parent)
{
    entityName = QStringLiteral("Customer");
}

bool QBCustomer::getActive() const
{
    // An unset state counts as active here, yet it is left out of the data sent, so empty and
    // "true" are not interchangeable.
    return active != QLatin1String("false");
}

void QBCustomer::setActive(bool isActive)
{
    active = isActive ? QStringLiteral("true") : QStringLiteral("false");
}

IQBQueryFieldRequest *QBCustomer::query() const
{
    // Created without a parent, so the caller must delete it.
    auto *lookup = new QBCustomerQuery(1, 100, nullptr);
    lookup->id = id;
    lookup->name = name;
    return lookup;
}

QString QBCustomer::xmlData() const
{
    QString xml;
    if (!name.isEmpty())
        xml += textElement(QStringLiteral("Name"), name, 41);
    if (!active.isEmpty())
        xml += element(QStringLiteral("IsActive"), active);
    if (!companyName.isEmpty())
        xml += textElement(QStringLiteral("CompanyName"), companyName, 41);
    // The company name is not among the tested values, so it alone does not produce an address
    // block. When there is an address, the company takes Addr1 and the street moves to Addr2.
    if (QBNameListFields::hasAddress({ address, city, state, postalCode, country }))
        xml += QStringLiteral("<BillAddress>") + textElement(QStringLiteral("Addr1"), companyName, 41)
            + textElement(QStringLiteral("Addr2"), address, 41)
            + textElement(QStringLiteral("City"), city, 31) + textElement(QStringLiteral("State"), state, 21)
            + textElement(QStringLiteral("PostalCode"), postalCode, 13)
            + textElement(QStringLiteral("Country"), country, 31) + QStringLiteral("</BillAddress>");
    if (!phone.isEmpty())
        xml += textElement(QStringLiteral("Phone"), phone, 21);
    if (!email.isEmpty())
        xml += textElement(QStringLiteral("Email"), email, 1023);
    // The terms are matched by their full name, so the text is escaped but not shortened; a cut
    // name would refer to other terms.
    if (!terms.isEmpty())
        xml += QStringLiteral("<TermsRef>") + element(QStringLiteral("FullName"), encodeXmlValue(terms))
            + QStringLiteral("</TermsRef>");
    return xml;
}

QJsonObject QBCustomer::jsonData() const
{
    QJsonObject object;
    if (!id.isEmpty())
        object.insert(QStringLiteral("Id"), id);
    // Online takes up to 100 characters of the name, where the qbXML form passes a limit of 41.
    if (!name.isEmpty())
        object.insert(QStringLiteral("DisplayName"), name.left(100));
    if (!companyName.isEmpty())
        object.insert(QStringLiteral("CompanyName"), companyName.left(50));
    if (!active.isEmpty())
        object.insert(QStringLiteral("Active"), active);
    QBNameListFields::insertContacts(object, phone, email);
    if (!terms.isEmpty())
        object.insert(QStringLiteral("SalesTermRef"), QJsonObject { { QStringLiteral("value"), termsId } });
    if (QBNameListFields::hasAddress({ address, city, state, postalCode, country }))
        object.insert(QStringLiteral("BillAddr"),
            QBNameListFields::onlineAddress(address, city, state, postalCode, country));
    return object;
}
