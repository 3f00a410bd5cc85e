/*
 * Checks how customer, employee and vendor records turn into request text in two dialects: the
 * qbXML fragment from xmlData() and the Online object from jsonData(). A data row gives the text
 * fields to set and both expected results; assign() writes the fields into a new record through a
 * table of member pointers, and the test slot then compares the two outputs. The XML is compared
 * as plain text, so element order counts, while the JSON is compared as parsed objects, so key
 * order does not. Fields a row leaves out keep their initial value, which is how the rows show
 * what a request omits.
 */
#include "tools/quickbooks/QBCustomer.h"
#include "tools/quickbooks/QBEmployee.h"
#include "tools/quickbooks/QBVendor.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QTest>

namespace {

using Fields = QMap<QString, QString>;

// Fills the text members named in `fields`.
template<typename T>
void assign(T &request, const Fields &fields, const QHash<QString, QString T::*> &members)
{
    // The map is walked in sorted key order, not in the order the row lists its fields. That
    // changes nothing, since each key sets a different member.
    for (auto it = fields.cbegin(); it != fields.cend(); ++it) {
        // Without this check an unknown key would give a null member pointer, which must not be
        // dereferenced. The macro returns from this helper alone, so the calling slot still goes
        // on to its own comparisons.
        QVERIFY2(members.contains(it.key()), qPrintable(it.key()));
        // The call binds tighter than .*, so the member pointer is looked up first and then
        // applied to the request.
        request.*members.value(it.key()) = it.value();
    }
}

// Expected objects are written with ` for ".
QJsonObject json(QString text)
{
    // Backticks are replaced wherever they stand, so an expected value cannot itself contain one.
    // The text was passed by value, and the row's own string stays as it is.
    text.replace('`', '"');
    QJsonParseError error;
    // Text that fails to parse yields an empty object, the same as a correct "{}", so the parse
    // error has to be looked at separately.
    const QJsonObject object = QJsonDocument::fromJson(text.toUtf8(), &error).object();
    // A typing error in a row stops the whole run here. Otherwise it could pass unnoticed in a row
    // that expects nothing in the JSON.
    if (error.error != QJsonParseError::NoError)
        qFatal("bad expected JSON: %s", qPrintable(text));
    return object;
}

// The pointer type admits QString members only. The number termsId therefore has no entry, and
// customer() sets it from a column of its own; active fits because the record keeps it as text.
const QHash<QString, QString QBCustomer::*> customerMembers { { "name", &QBCustomer::name },
    { "companyName", &QBCustomer::companyName }, { "phone", &QBCustomer::phone },
    { "email", &QBCustomer::email }, { "address", &QBCustomer::address }, { "city", &QBCustomer::city },
    { "state", &QBCustomer::state }, { "postalCode", &QBCustomer::postalCode },
    { "country", &QBCustomer::country }, { "terms", &QBCustomer::terms }, { "active", &QBCustomer::active } };

// Keys are the spellings the rows use. A new text field needs an entry here before a row can set
// it, or assign() fails that row.
const QHash<QString, QString QBEmployee::*> employeeMembers { { "firstName", &QBEmployee::firstName },
    { "lastName", &QBEmployee::lastName }, { "address", &QBEmployee::address }, { "city", &QBEmployee::city },
    { "state", &QBEmployee::state }, { "postalCode", &QBEmployee::postalCode },
    { "country", &QBEmployee::country }, { "phone", &QBEmployee::phone }, { "email", &QBEmployee::email },
    { "emergencyContact", &QBEmployee::emergencyContact }, { "emergencyPhone", &QBEmployee::emergencyPhone },
    { "hireDate", &QBEmployee::hireDate }, { "birthDate", &QBEmployee::birthDate },
    { "gender", &QBEmployee::gender }, { "notes", &QBEmployee::notes }, { "active", &QBEmployee::active } };

// Both flags, active and eligible1099, are text members here, so rows write "true" or "false" for
// them rather than a bool.
const QHash<QString, QString QBVendor::*> vendorMembers { { "name", &QBVendor::name },
    { "companyName", &QBVendor::companyName }, { "firstName", &QBVendor::firstName },
    { "lastName", &QBVendor::lastName }, { "address", &QBVendor::address }, { "city", &QBVendor::city },
    { "state", &QBVendor::state }, { "postalCode", &QBVendor::postalCode }, { "country", &QBVendor::country },
    { "phone", &QBVendor::phone }, { "email", &QBVendor::email },
    { "accountNumber", &QBVendor::accountNumber }, { "notes", &QBVendor::notes },
    { "taxId", &QBVendor::taxId }, { "active", &QBVendor::active },
    { "eligible1099", &QBVendor::eligible1099 } };

// 40 letters, an ampersand as the 41st character, then 19 more: 60 in all.
const QString longName = QString(40, 'A') + "&" + QString(19, 'B');

// The column names must match the names the slots fetch. Rows stream their values in this order:
// fields, XML, JSON, and after these whatever column a data slot adds itself.
void addColumns()
{
    QTest::addColumn<Fields>("fields");
    QTest::addColumn<QString>("xml");
    QTest::addColumn<QString>("json");
}

} // namespace

// Qt Test runs the private slots as tests and takes the rows of a slot from the one with the same
// name plus _data.
class TestQBNameRequests : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void customer_data()
    {
        // The shared columns come first, so termsId is the fourth value in each customer row.
        addColumns();
        QTest::addColumn<int>("termsId");
        // The ampersand is escaped for XML but stands as it is in the JSON value. Active is
        // expected as the text "true", not as a JSON boolean.
        QTest::newRow("name and active") << Fields { { "name", "A & B" }, { "active", "true" } }
                                         << "<Name>A &amp; B</Name><IsActive>true</IsActive>"
                                         << "{`DisplayName`:`A & B`,`Active`:`true`}" << 0;
        // A company name does not count as part of an address: although it heads the address when
        // there is one, it does not bring one about.
        QTest::newRow("company alone: no address")
            << Fields { { "companyName", "Ace" } } << "<CompanyName>Ace</CompanyName>"
            << "{`CompanyName`:`Ace`}" << 0;
        // One filled part is enough to write the complete address in both dialects, with the other
        // parts present but empty.
        QTest::newRow("city alone: the whole address")
            << Fields { { "city", "Joliet" } }
            << "<BillAddress><Addr1></Addr1><Addr2></Addr2><City>Joliet</City><State></State><PostalCode></"
               "PostalCode>"
               "<Country></Country></BillAddress>"
            << "{`BillAddr`:{`Line1`:``,`City`:`Joliet`,`Country`:``,`CountrySubDivisionCode`:``,`PostalCode`"
               ":``}}"
            << 0;
        // In qbXML the company takes Addr1 and moves the street to Addr2. The Online address has
        // no company line, so the street stays in Line1.
        QTest::newRow("company heads the address")
            << Fields { { "companyName", "Ace" }, { "address", "1 Main St" }, { "state", "IL" } }
            << "<CompanyName>Ace</CompanyName><BillAddress><Addr1>Ace</Addr1><Addr2>1 Main "
               "St</Addr2><City></City>"
               "<State>IL</State><PostalCode></PostalCode><Country></Country></BillAddress>"
            << "{`CompanyName`:`Ace`,`BillAddr`:{`Line1`:`1 Main "
               "St`,`City`:``,`Country`:``,`CountrySubDivisionCode`:`IL`,`PostalCode`:``}}"
            << 0;
        // The qbXML name is cut to 41 characters first, 40 letters and the ampersand, and only
        // then escaped, which makes it 45 characters long. Escaping first and cutting after would
        // leave a lone "&" at the end, which is not valid XML. The Online name keeps its 60
        // characters.
        QTest::newRow("cut before escaping")
            << Fields { { "name", longName } } << "<Name>" + QString(40, 'A') + "&amp;</Name>"
            << "{`DisplayName`:`" + longName + "`}" << 0;
        // qbXML refers to the terms by name, Online by number. The 3 comes from termsId and is a
        // JSON number, not text.
        QTest::newRow("terms by name and by number")
            << Fields { { "terms", "Net 30" } } << "<TermsRef><FullName>Net 30</FullName></TermsRef>"
            << "{`SalesTermRef`:{`value`:3}}" << 3;
        // Characters special to XML affect the qbXML name only, since the Online reference carries
        // just the number.
        QTest::newRow("terms name escaped")
            << Fields { { "terms", "Net 30 & <EOM>" } }
            << "<TermsRef><FullName>Net 30 &amp; &lt;EOM&gt;</FullName></TermsRef>"
            << "{`SalesTermRef`:{`value`:3}}" << 3;
        // The number alone is not enough: with termsId 3 but an empty terms name, SalesTermRef is
        // left out.
        QTest::newRow("no terms name: no terms number") << Fields { { "name", "Ace" } } << "<Name>Ace</Name>"
                                                        << "{`DisplayName`:`Ace`}" << 3;
        // The limits differ by one character. qbXML keeps 21, up to the first digit of the
        // extension, and Online keeps 20, which ends in the blank after "ext.".
        QTest::newRow("phone and e-mail cut")
            << Fields { { "phone", "(815) 555-0100 ext. 1234" }, { "email", "ap@ace.example" } }
            << "<Phone>(815) 555-0100 ext. 1</Phone><Email>ap@ace.example</Email>"
            << "{`PrimaryPhone`:{`FreeFormNumber`:`(815) 555-0100 ext. "
               "`},`PrimaryEmailAddr`:{`Address`:`ap@ace.example`}}"
            << 0;
        // This row fixes the order of the qbXML elements, with the address between company and
        // phone and the terms last. The order of the JSON keys is not tested.
        QTest::newRow("every field in order")
            << Fields { { "name", "Ace" }, { "active", "false" }, { "companyName", "Ace Inc" },
                   { "address", "1 Main" }, { "city", "Joliet" }, { "state", "IL" },
                   { "postalCode", "60431" }, { "country", "US" }, { "phone", "1" }, { "email", "e" },
                   { "terms", "Net 15" } }
            << "<Name>Ace</Name><IsActive>false</IsActive><CompanyName>Ace Inc</CompanyName><BillAddress>"
               "<Addr1>Ace Inc</Addr1><Addr2>1 Main</Addr2><City>Joliet</City><State>IL</State>"
               "<PostalCode>60431</PostalCode><Country>US</Country></BillAddress><Phone>1</Phone><Email>e</"
               "Email>"
               "<TermsRef><FullName>Net 15</FullName></TermsRef>"
            << "{`DisplayName`:`Ace`,`CompanyName`:`Ace "
               "Inc`,`Active`:`false`,`PrimaryPhone`:{`FreeFormNumber`:`1`},`PrimaryEmailAddr`:{`Address`:`e`"
               "},`SalesTermRef`:{`value`:2},`BillAddr`:{`Line1`:`1 "
               "Main`,`City`:`Joliet`,`Country`:`US`,`CountrySubDivisionCode`:`IL`,`PostalCode`:`60431`}}"
            << 2;
    }
    void customer()
    {
        QFETCH(Fields, fields);
        QFETCH(QString, xml);
        QFETCH(QString, json);
        QFETCH(int, termsId);
        // A new record per row keeps fields set by an earlier row from leaking into this one.
        QBCustomer customer(nullptr);
        assign(customer, fields, customerMembers);
        customer.termsId = termsId;
        QCOMPARE(customer.xmlData(), xml);
        // The fetched string hides the helper of the same name, so the scope operator is needed to
        // reach the function.
        QCOMPARE(customer.jsonData(), ::json(json));
    }

    // The flag is stored as text with three states: empty means nobody has set it, and getActive()
    // reads that as active.
    void customerActive()
    {
        QBCustomer customer(nullptr);
        QVERIFY(customer.getActive());
        // Unset must stay empty rather than "true", because a request leaves out an Active value
        // that is empty.
        QCOMPARE(customer.active, QString());
        customer.setActive(false);
        QCOMPARE(customer.active, QStringLiteral("false"));
        QVERIFY(!customer.getActive());
        // Another word for no does not switch the record off; of the values tried here, only
        // "false" does.
        customer.active = "no";
        QVERIFY(customer.getActive());
        QBEmployee employee(nullptr);
        QVERIFY(employee.getActive());
        // Setting the default explicitly still writes the text, so from then on the request states
        // it.
        employee.setActive(true);
        QCOMPARE(employee.active, QStringLiteral("true"));
    }

    void employee_data()
    {
        addColumns();
        // A contact name without a phone number writes nothing, not even an empty
        // EmergencyContacts element.
        QTest::newRow("emergency contact without phone: left out")
            << Fields { { "emergencyContact", "Ann" } } << ""
            << "{}";
        // Name and number are nested together in qbXML. Online gets neither, so the expected
        // object is empty.
        QTest::newRow("emergency contact with phone")
            << Fields { { "emergencyContact", "Ann & Bo" }, { "emergencyPhone", "815" } }
            << "<EmergencyContacts><PrimaryContact><ContactName>Ann &amp; Bo</ContactName><ContactValue>815"
               "</ContactValue></PrimaryContact></EmergencyContacts>"
            << "{}";
        // The first ten characters are what remains, whether a T or a blank separates the time.
        QTest::newRow("dates cut to their day")
            << Fields { { "hireDate", "2024-03-01T08:00:00" }, { "birthDate", "1980-12-24 00:00" } }
            << "<HiredDate>2024-03-01</HiredDate><BirthDate>1980-12-24</BirthDate>"
            << "{`HiredDate`:`2024-03-01`,`BirthDate`:`1980-12-24`}";
        // The employee address in qbXML has no Country element, so a country alone does not start
        // one there. Online has the key and writes the complete address around it.
        QTest::newRow("country alone: Online only") << Fields { { "country", "US" } } << ""
                                                    << "{`PrimaryAddr`:{`Line1`:``,`City`:``,`Country`:`US`,`"
                                                       "CountrySubDivisionCode`:``,`PostalCode`:``}}";
        // Online keeps six characters, "Nonbin", while the nine of "Nonbinary" pass whole in
        // qbXML.
        QTest::newRow("gender cut per dialect")
            << Fields { { "gender", "Nonbinary" } } << "<Gender>Nonbinary</Gender>"
            << "{`Gender`:`Nonbin`}";
        QTest::newRow("notes: qbXML only")
            << Fields { { "notes", "<night shift>" } } << "<Notes>&lt;night shift&gt;</Notes>"
            << "{}";
        // Here both dialects share one limit, so 30 letters become 25 in each. The apostrophe
        // becomes an entity in qbXML only.
        QTest::newRow("names cut to 25")
            << Fields { { "firstName", QString(30, 'F') }, { "lastName", "O'Neil" } }
            << "<FirstName>" + QString(25, 'F') + "</FirstName><LastName>O&apos;Neil</LastName>"
            << "{`GivenName`:`" + QString(25, 'F') + "`,`FamilyName`:`O'Neil`}";
        // With all fields set, Country is missing from the qbXML address, and the emergency
        // contact and the notes are missing from the JSON.
        QTest::newRow("every field in order")
            << Fields { { "active", "true" }, { "firstName", "Ann" }, { "lastName", "Lee" },
                   { "address", "1 Main" }, { "city", "Joliet" }, { "state", "IL" },
                   { "postalCode", "60431" }, { "country", "US" }, { "phone", "815" }, { "email", "a@b" },
                   { "emergencyContact", "Bo" }, { "emergencyPhone", "816" }, { "gender", "Female" },
                   { "hireDate", "2024-03-01" }, { "birthDate", "1980-12-24" }, { "notes", "n" } }
            << "<IsActive>true</IsActive><FirstName>Ann</FirstName><LastName>Lee</LastName><EmployeeAddress>"
               "<Addr1>1 Main</Addr1><City>Joliet</City><State>IL</State><PostalCode>60431</PostalCode>"
               "</EmployeeAddress><Phone>815</Phone><Email>a@b</Email><EmergencyContacts><PrimaryContact>"
               "<ContactName>Bo</ContactName><ContactValue>816</ContactValue></PrimaryContact></"
               "EmergencyContacts>"
               "<Gender>Female</Gender><HiredDate>2024-03-01</HiredDate><BirthDate>1980-12-24</BirthDate>"
               "<Notes>n</Notes>"
            << "{`GivenName`:`Ann`,`FamilyName`:`Lee`,`Active`:`true`,`PrimaryPhone`:{`FreeFormNumber`:`815`}"
               ",`PrimaryEmailAddr`:{`Address`:`a@b`},`Gender`:`Female`,`HiredDate`:`2024-03-01`,`BirthDate`:"
               "`1980-12-24`,`PrimaryAddr`:{`Line1`:`1 "
               "Main`,`City`:`Joliet`,`Country`:`US`,`CountrySubDivisionCode`:`IL`,`PostalCode`:`60431`}}";
    }
    void employee()
    {
        QFETCH(Fields, fields);
        QFETCH(QString, xml);
        QFETCH(QString, json);
        QBEmployee employee(nullptr);
        assign(employee, fields, employeeMembers);
        QCOMPARE(employee.xmlData(), xml);
        QCOMPARE(employee.jsonData(), ::json(json));
    }

    void vendor_data()
    {
        addColumns();
        // As with customers, the company heads the qbXML address. Notes go to qbXML only, and the
        // 1099 flag is sent as text in both dialects.
        QTest::newRow("every field in order")
            << Fields { { "name", "Ace" }, { "active", "true" }, { "companyName", "Ace Inc" },
                   { "firstName", "Ann" }, { "lastName", "Lee" }, { "address", "1 Main" },
                   { "city", "Joliet" }, { "state", "IL" }, { "postalCode", "60431" }, { "country", "US" },
                   { "phone", "815" }, { "email", "a@b" }, { "accountNumber", "A&1" }, { "notes", "n" },
                   { "taxId", "12-3456789" }, { "eligible1099", "false" } }
            << "<Name>Ace</Name><IsActive>true</IsActive><CompanyName>Ace "
               "Inc</CompanyName><FirstName>Ann</FirstName>"
               "<LastName>Lee</LastName><VendorAddress><Addr1>Ace Inc</Addr1><Addr2>1 "
               "Main</Addr2><City>Joliet</City>"
               "<State>IL</State><PostalCode>60431</PostalCode><Country>US</Country></"
               "VendorAddress><Phone>815</Phone>"
               "<Email>a@b</Email><AccountNumber>A&amp;1</AccountNumber><Notes>n</Notes>"
               "<VendorTaxIdent>12-3456789</VendorTaxIdent><IsVendorEligibleFor1099>false</"
               "IsVendorEligibleFor1099>"
            << "{`DisplayName`:`Ace`,`Active`:`true`,`CompanyName`:`Ace "
               "Inc`,`GivenName`:`Ann`,`FamilyName`:`Lee`,`Vendor1099`:`false`,`PrimaryPhone`:{`"
               "FreeFormNumber`:`815`},`PrimaryEmailAddr`:{`Address`:`a@b`},`AcctNum`:`A&1`,`TaxIdentifier`:`"
               "12-3456789`,`BillAddr`:{`Line1`:`1 "
               "Main`,`City`:`Joliet`,`Country`:`US`,`CountrySubDivisionCode`:`IL`,`PostalCode`:`60431`}}";
        // Of 21 digits, qbXML keeps 15 and Online 20, so each dialect must cut the original value,
        // not the other's result.
        QTest::newRow("tax id cut per dialect") << Fields { { "taxId", "123456789012345678901" } }
                                                << "<VendorTaxIdent>123456789012345</VendorTaxIdent>"
                                                << "{`TaxIdentifier`:`12345678901234567890`}";
        QTest::newRow("company alone: no address")
            << Fields { { "companyName", "Ace" } } << "<CompanyName>Ace</CompanyName>"
            << "{`CompanyName`:`Ace`}";
        // The 15 characters are cut to 13 in qbXML, "60431-1234-56", and pass whole in the Online
        // address.
        QTest::newRow("postal code alone: the whole address")
            << Fields { { "postalCode", "60431-1234-5678" } }
            << "<VendorAddress><Addr1></Addr1><Addr2></Addr2><City></City><State></State>"
               "<PostalCode>60431-1234-56</PostalCode><Country></Country></VendorAddress>"
            << "{`BillAddr`:{`Line1`:``,`City`:``,`Country`:``,`CountrySubDivisionCode`:``,`PostalCode`:`"
               "60431-1234-5678`}}";
    }
    void vendor()
    {
        QFETCH(Fields, fields);
        QFETCH(QString, xml);
        QFETCH(QString, json);
        QBVendor vendor(nullptr);
        assign(vendor, fields, vendorMembers);
        QCOMPARE(vendor.xmlData(), xml);
        QCOMPARE(vendor.jsonData(), ::json(json));
    }

    // A record that already has an id must send it in the Online object. toString() gives an empty
    // string for a number, so the comparison also shows that the id is written as text.
    void knownRecordsCarryTheirId()
    {
        QBCustomer customer(nullptr);
        customer.id = "58";
        QCOMPARE(customer.jsonData().value("Id").toString(), QStringLiteral("58"));
        QBEmployee employee(nullptr);
        employee.id = "59";
        QCOMPARE(employee.jsonData().value("Id").toString(), QStringLiteral("59"));
        QBVendor vendor(nullptr);
        vendor.id = "60";
        QCOMPARE(vendor.jsonData().value("Id").toString(), QStringLiteral("60"));
    }
};

// The guiless main sets up a core application without a display. The moc include below is needed
// because the Q_OBJECT class is declared in a .cpp file.
QTEST_GUILESS_MAIN(TestQBNameRequests)
#include "tst_qbnamerequests.moc"
