/*
 * Reads customers from Online JSON or from qbXML into the same fields, so that later code need not
 * know which kind of answer they came from. parse() picks the reader by the kind of response, and
 * each reader gives the shared list helpers a function that fills one customer. Both put names and
 * address texts in capitals and pass the phone number through digitsOnly().
 */
#include "QBCustomersParser.h"

#include "QBCustomer.h"
#include "QBListParsing.h"

using namespace QBListParsing;

QList<QBCustomer *> QBCustomersParser::parse(const QBResponseShared &response)
{
    if (!response)
        return {};
    return response->isJson() ? parseJson(response) : parseXml(response);
}

QList<QBCustomer *> QBCustomersParser::parseJson(const QBResponseShared &response)
{
    return readOnlineRecords<QBCustomer>(onlineRecords(response, QStringLiteral("Customer")),
        [](const QJsonObject &object, QBCustomer &customer) {
            customer.id = text(object, QStringLiteral("Id"));
            // Capitals are applied at reading, as in parseXml(); a comparison with text from
            // elsewhere has to allow for that. The email address keeps its case.
            customer.name = text(object, QStringLiteral("DisplayName")).toUpper();
            customer.companyName = text(object, QStringLiteral("CompanyName")).toUpper();
            customer.firstName = text(object, QStringLiteral("GivenName")).toUpper();
            customer.lastName = text(object, QStringLiteral("FamilyName")).toUpper();
            // A missing BillAddr turns into an empty object, so the address fields below can be
            // read without a test. The nested phone, email and terms objects rely on the same
            // behaviour.
            const QJsonObject address = object.value(QLatin1String("BillAddr")).toObject();
            customer.address = text(address, QStringLiteral("Line1")).toUpper();
            customer.city = text(address, QStringLiteral("City")).toUpper();
            customer.state = text(address, QStringLiteral("CountrySubDivisionCode")).toUpper();
            customer.postalCode = text(address, QStringLiteral("PostalCode"));
            customer.country = text(address, QStringLiteral("Country")).toUpper();
            customer.phone = digitsOnly(text(
                object.value(QLatin1String("PrimaryPhone")).toObject(), QStringLiteral("FreeFormNumber")));
            customer.email
                = text(object.value(QLatin1String("PrimaryEmailAddr")).toObject(), QStringLiteral("Address"));
            // A missing Active reads as false, so after this reader the state is always set. In
            // parseXml() a record without IsActive leaves it empty, which getActive() reports as
            // active.
            customer.setActive(object.value(QLatin1String("Active")).toBool());
            // QuickBooks names the terms beside their Id where it knows them.
            customer.terms
                = text(object.value(QLatin1String("SalesTermRef")).toObject(), QStringLiteral("name"));
        });
}

QList<QBCustomer *> QBCustomersParser::parseXml(const QBResponseShared &response)
{
    if (!response)
        return {};
    // Each branch must consume its element completely, including nested ones such as BillAddress
    // and TermsRef; anything unknown is skipped with its children so that its inner elements are
    // not mistaken for customer fields.
    const auto field = [](QXmlStreamReader &reader, QBCustomer &customer) {
        const auto name = reader.name();
        if (name == QLatin1String("ListID"))
            customer.id = reader.readElementText();
        else if (name == QLatin1String("Name"))
            customer.name = reader.readElementText().toUpper();
        else if (name == QLatin1String("CompanyName"))
            customer.companyName = reader.readElementText().toUpper();
        else if (name == QLatin1String("FirstName"))
            customer.firstName = reader.readElementText().toUpper();
        else if (name == QLatin1String("LastName"))
            customer.lastName = reader.readElementText().toUpper();
        else if (name == QLatin1String("BillAddress"))
            readAddress(reader, customer, nullptr);
        else if (name == QLatin1String("Phone"))
            customer.phone = digitsOnly(reader.readElementText());
        else if (name == QLatin1String("Email"))
            customer.email = reader.readElementText();
        else if (name == QLatin1String("TermsRef"))
            readChild(reader, QLatin1String("FullName"), [&] { customer.terms = reader.readElementText(); });
        else if (name == QLatin1String("IsActive"))
            customer.setActive(reader.readElementText() == QLatin1String("true"));
        else
            reader.skipCurrentElement();
    };
    // The last function is empty because no customer field is derived from others, unlike the
    // accounts, which need such a step.
    return readXmlRecords<QBCustomer>(
        response->getResponseText(), QLatin1String("CustomerRet"), field, [](QBCustomer &) {});
}
