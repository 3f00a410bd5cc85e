/*
 * Turns a QuickBooks answer into vendors: parse() picks the dialect, and the chosen reader gives
 * the shared list helpers a function that fills one vendor from one record. Both readers put names
 * into upper case and reduce the phone to its digits, while the email keeps its case. They differ
 * on absent flags: JSON gives "false", qbXML leaves the field empty.
 */
#include "QBVendorsParser.h"

#include "QBListParsing.h"
#include "QBVendor.h"

using namespace QBListParsing;

namespace {

QString trueOrFalse(bool value)
{
    return value ? QStringLiteral("true") : QStringLiteral("false");
}

// QuickBooks Online hides the digits of a tax identifier as "X"; the vendor
// keeps the last digits in the shape of its kind: "000-00-" for a person
// (given a first name), "00-000" for a business.
QString taxIdOf(const QJsonObject &object)
{
    QString taxId = text(object, QStringLiteral("TaxIdentifier"));
    if (!taxId.isEmpty())
        taxId.replace(QLatin1Char('X'), QLatin1Char('0'));
    else
        taxId = text(object, QStringLiteral("GivenName")).isEmpty() ? QStringLiteral("0000000000")
                                                                    : QStringLiteral("00000000000");
    // The length tells the kinds apart. "XX-XXX6789" has become "00-0006789", 10 characters, and
    // keeps "6789" from position 6; "XXX-XX-6789" has 11 and keeps "6789" from position 7, giving
    // "000-00-6789". A missing identifier ends as "00-0000000" or "000-00-0000".
    if (taxId.size() == 10)
        return QStringLiteral("00-000") + taxId.mid(6);
    return QStringLiteral("000-00-") + taxId.mid(7);
}

} // namespace

QList<QBVendor *> QBVendorsParser::parse(const QBResponseShared &response)
{
    if (!response)
        return {};
    return response->isJson() ? parseJson(response) : parseXml(response);
}

QList<QBVendor *> QBVendorsParser::parseJson(const QBResponseShared &response)
{
    return readOnlineRecords<QBVendor>(
        onlineRecords(response, QStringLiteral("Vendor")), [](const QJsonObject &object, QBVendor &vendor) {
            vendor.id = text(object, QStringLiteral("Id"));
            vendor.name = text(object, QStringLiteral("DisplayName")).toUpper();
            vendor.companyName = text(object, QStringLiteral("CompanyName")).toUpper();
            vendor.firstName = text(object, QStringLiteral("GivenName")).toUpper();
            vendor.lastName = text(object, QStringLiteral("FamilyName")).toUpper();
            // toObject() gives an empty object when the key is missing, so a vendor without an
            // address needs no special case.
            const QJsonObject address = object.value(QLatin1String("BillAddr")).toObject();
            vendor.address = text(address, QStringLiteral("Line1")).toUpper();
            vendor.city = text(address, QStringLiteral("City")).toUpper();
            vendor.state = text(address, QStringLiteral("CountrySubDivisionCode")).toUpper();
            vendor.postalCode = text(address, QStringLiteral("PostalCode")).toUpper();
            vendor.country = text(address, QStringLiteral("Country")).toUpper();
            vendor.phone = digitsOnly(text(
                object.value(QLatin1String("PrimaryPhone")).toObject(), QStringLiteral("FreeFormNumber")));
            vendor.email
                = text(object.value(QLatin1String("PrimaryEmailAddr")).toObject(), QStringLiteral("Address"));
            vendor.accountNumber = text(object, QStringLiteral("AcctNum")).toUpper();
            vendor.taxId = taxIdOf(object);
            // toBool() answers false for a missing key too, so a vendor read from JSON never has
            // the empty "not set" state.
            vendor.active = trueOrFalse(object.value(QLatin1String("Active")).toBool());
            vendor.eligible1099 = trueOrFalse(object.value(QLatin1String("Vendor1099")).toBool());
        });
}

QList<QBVendor *> QBVendorsParser::parseXml(const QBResponseShared &response)
{
    if (!response)
        return {};
    // Each branch has to use up its whole element: readElementText() reads up to the end tag and
    // skipCurrentElement() jumps over the rest. Otherwise the tags inside a nested reference such
    // as TermsRef would be met as fields of the vendor, and its ListID would replace the vendor's
    // id.
    const auto field = [](QXmlStreamReader &reader, QBVendor &vendor) {
        // The name is a view into the reader, good only until it reads on, so the comparisons come
        // before the branch's read.
        const auto name = reader.name();
        if (name == QLatin1String("ListID"))
            vendor.id = reader.readElementText();
        else if (name == QLatin1String("Name"))
            vendor.name = reader.readElementText().toUpper();
        else if (name == QLatin1String("CompanyName"))
            vendor.companyName = reader.readElementText().toUpper();
        else if (name == QLatin1String("FirstName"))
            vendor.firstName = reader.readElementText().toUpper();
        else if (name == QLatin1String("LastName"))
            vendor.lastName = reader.readElementText().toUpper();
        else if (name == QLatin1String("VendorAddress"))
            readAddress(reader, vendor, &vendor.notes);
        else if (name == QLatin1String("Phone"))
            vendor.phone = digitsOnly(reader.readElementText());
        else if (name == QLatin1String("Email"))
            vendor.email = reader.readElementText();
        else if (name == QLatin1String("AccountNumber"))
            vendor.accountNumber = reader.readElementText();
        else if (name == QLatin1String("VendorTaxIdent"))
            vendor.taxId = reader.readElementText();
        else if (name == QLatin1String("IsActive"))
            vendor.active = trueOrFalse(reader.readElementText() == QLatin1String("true"));
        else if (name == QLatin1String("IsVendorEligibleFor1099"))
            vendor.eligible1099 = trueOrFalse(reader.readElementText() == QLatin1String("true"));
        else
            reader.skipCurrentElement();
    };
    return readXmlRecords<QBVendor>(
        response->getResponseText(), QLatin1String("VendorRet"), field, [](QBVendor &) {});
}
