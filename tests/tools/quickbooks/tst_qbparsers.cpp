/*
 * Runs answers in both dialects, from fixture files or written inline, through the customer,
 * vendor and account parsers and compares the records that come out. answer() wraps the text in
 * the response type of its dialect, parse() chooses the reading from that response, and read()
 * flattens the records to lists of text and frees them. Faults, unreadable text and answers about
 * other entities are expected to give an empty list. The last slots cover phone clean-up and an
 * element found where plain text belongs.
 */
#include "tools/quickbooks/QBAccount.h"
#include "tools/quickbooks/QBAccountsParser.h"
#include "tools/quickbooks/QBCustomer.h"
#include "tools/quickbooks/QBCustomersParser.h"
#include "tools/quickbooks/QBOnlineResponse.h"
#include "tools/quickbooks/QBVendor.h"
#include "tools/quickbooks/QBVendorsParser.h"
#include "tools/quickbooks/QBXmlResponse.h"

#include <QFile>
#include <QTest>

namespace {

using Records = QList<QStringList>;

// TEST_DATA_DIR has to be a string literal supplied by the build, as it is joined to the slash at
// compile time.
QString fixture(const QString &name)
{
    QFile file(QStringLiteral(TEST_DATA_DIR "/") + name);
    // Stopping the run matters: a missing file read as empty text would look like an answer
    // without records, which several rows expect.
    if (!file.open(QIODevice::ReadOnly))
        qFatal("missing fixture %s", qPrintable(name));
    return QString::fromUtf8(file.readAll());
}

// The answer of a fixture in the dialect its name says.
QBResponseShared answer(const QString &name)
{
    // A name without a dot is no file at all but the answer text itself, always as an Online
    // answer. "Service Unavailable" and the empty string arrive this way, so inline text in a row
    // must not contain a dot.
    if (name.endsWith(".json") || !name.contains('.'))
        return QBResponseShared(new QBOnlineResponse(name.contains('.') ? fixture(name) : name));
    return QBResponseShared(new QBXmlResponse(fixture(name)));
}

// The position in this list is the position in the expected rows, 14 texts per customer. Adding or
// moving a field means changing the customer rows too.
QStringList fieldsOf(const QBCustomer &c)
{
    return { c.id, c.name, c.companyName, c.firstName, c.lastName, c.address, c.city, c.state, c.postalCode,
        c.country, c.phone, c.email, c.terms, c.active };
}

// Vendors have 17 texts, with the account number, notes and tax id between the e-mail and the two
// flags.
QStringList fieldsOf(const QBVendor &v)
{
    return { v.id, v.name, v.companyName, v.firstName, v.lastName, v.address, v.city, v.state, v.postalCode,
        v.country, v.phone, v.email, v.accountNumber, v.notes, v.taxId, v.active, v.eligible1099 };
}

// The enums are written as their numbers, so renumbering them breaks the account rows even when
// the parser is right. The two bool members become words to keep the rows readable.
QStringList fieldsOf(const QBAccount &a)
{
    return { a.id, a.name, a.accountNumber, QString::number(int(a.type)),
        QString::number(int(a.classification)), a.subAccount ? "sub" : "top", a.parentId,
        a.active ? "active" : "inactive" };
}

// Takes over the records: after the call the pointers in the caller's list are no longer valid.
// The overload of fieldsOf() follows from the record type.
template<typename T> Records read(const QList<T *> &records)
{
    Records fields;
    for (T *record : records) {
        // Parsed records must come without a parent, because whoever calls the parser is the one
        // to delete them.
        if (record->parent())
            qFatal("a parsed record has a parent");
        fields.append(fieldsOf(*record));
    }
    // Deleting is possible at this point because the lists hold their own strings, not references
    // into the records.
    qDeleteAll(records);
    return fields;
}

void addColumns()
{
    QTest::addColumn<QString>("answer");
    QTest::addColumn<Records>("records");
}

} // namespace

class TestQBParsers : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void customers_data()
    {
        addColumns();
        // Names and streets are expected in capitals, but the postal code in small letters and the
        // e-mail in mixed case, so a parser that capitalised all its text would fail. The terms
        // name stays empty in this dialect.
        QTest::newRow("Online")
            << "customers-online.json"
            << Records { { "58", "ACE FREIGHT LLC", "ACE FREIGHT LLC", "ANN", "LEE", "12 W MAIN ST", "JOLIET",
                             "IL", "k1a 0b1", "US", "18155550100", "AP@Ace.example", "", "true" },
                   { "59", "BO DIAZ", "", "", "", "", "", "", "", "", "", "", "", "false" },
                   { "61", "COLD CHAIN", "", "", "", "", "", "", "", "", "", "", "", "false" } };
        // Unlike the Online row, the first record carries a terms name, "Net 30".
        QTest::newRow("qbXML") << "customers.xml"
                               << Records { { "80000001-1", "ACE FREIGHT", "ACE FREIGHT", "ANN", "LEE",
                                                "12 W MAIN ST", "JOLIET", "IL", "k1a 0b1", "US",
                                                "18155550100", "AP@Ace.example", "Net 30", "true" },
                                      { "80000002-1", "BO DIAZ", "", "BO", "", "BO LANE 5", "AURORA", "", "",
                                          "", "", "", "", "false" },
                                      { "80000003-1", "COLD CHAIN", "COLD CHAIN INC", "", "", "4 ICE WAY", "",
                                          "", "", "", "", "", "", "false" } };
        // What was read before the text broke off is kept. Fields not reached stay empty, and so
        // does active, which the complete answers fill with "true" or "false".
        QTest::newRow("qbXML cut off mid-record")
            << "customers-cut.xml"
            << Records { { "80000001-1", "ACE FREIGHT", "", "", "", "", "", "", "", "", "", "", "", "" },
                   { "80000002-1", "BO DIAZ", "", "", "", "", "", "", "", "", "", "", "", "" } };
        QTest::newRow("fault") << "fault.json" << Records {};
        // Valid JSON with an empty QueryResponse is an ordinary result without matches, and not
        // told apart from a fault by the returned list.
        QTest::newRow("no records on the page") << "{\"QueryResponse\":{},\"time\":\"t\"}" << Records {};
        QTest::newRow("not JSON") << "Service Unavailable" << Records {};
        QTest::newRow("empty") << "" << Records {};
    }
    void customers()
    {
        QFETCH(QString, answer);
        QFETCH(Records, records);
        // The row's text hides the helper answer(), hence the scope operator. read() also frees
        // what parse() returned.
        QCOMPARE(read(QBCustomersParser::parse(::answer(answer))), records);
    }

    void vendors_data()
    {
        addColumns();
        // The expected tax ids of the two vendors with a first name are grouped 3-2-4, as in
        // 000-00-1234; those of the two without are grouped 2-7, as in 00-0001234.
        QTest::newRow("Online") << "vendors-online.json"
                                << Records { { "7", "ANN LEE", "LEE HAULING", "ANN", "LEE", "3 OAK ST",
                                                 "JOLIET", "IL", "K1A 0B1", "CA", "8155550101",
                                                 "Ann@Lee.example", "AB-1", "", "000-00-1234", "true",
                                                 "true" },
                                       { "8", "BO DIAZ", "", "BO", "", "", "", "", "", "", "", "", "", "",
                                           "000-00-0000", "false", "false" },
                                       { "9", "DIAZ FUEL INC", "", "", "", "", "", "", "", "", "", "", "", "",
                                           "00-0000000", "false", "false" },
                                       { "10", "QUICK TIRES", "", "", "", "", "", "", "", "", "", "", "", "",
                                           "00-0001234", "false", "false" } };
        // The last vendor leaves both flags empty while the one before it has "false" twice, so a
        // flag that is not filled in remains distinct from a false one.
        QTest::newRow("qbXML") << "vendors.xml"
                               << Records { { "80000010-1", "LEE HAULING", "LEE HAULING", "ANN", "LEE",
                                                "3 OAK ST", "JOLIET", "IL", "k1a 0b1", "CA", "8155550101",
                                                "Ann@Lee.example", "ab-1", "Side gate", "12-3456789", "false",
                                                "true" },
                                      { "80000011-1", "QUICK TIRES", "", "", "", "", "", "", "", "", "", "",
                                          "", "", "", "false", "false" },
                                      { "80000012-1", "DIAZ FUEL", "", "", "", "", "", "", "", "", "", "", "",
                                          "", "", "", "" } };
        QTest::newRow("fault") << "fault.json" << Records {};
        // The answer is sound and has records, but of another entity, so the vendor parser must
        // pass over them.
        QTest::newRow("a customer answer holds no vendors") << "customers-online.json" << Records {};
    }
    void vendors()
    {
        QFETCH(QString, answer);
        QFETCH(Records, records);
        QCOMPARE(read(QBVendorsParser::parse(::answer(answer))), records);
    }

    void accounts_data()
    {
        addColumns();
        // After the account number come the type and the classification as numbers; the last
        // account shows that a classification can be -1. A sub-account names its parent by id,
        // here "1".
        QTest::newRow("Online") << "accounts-online.json"
                                << Records { { "1", "Fuel", "6100", "1", "3", "top", "", "active" },
                                       { "2", "Fuel - Reefer", "", "5", "3", "sub", "1", "inactive" },
                                       { "3", "Tolls", "", "10", "-1", "top", "", "inactive" } };
        // The fuel account has type 1 and classification 3 in both dialects, so the two readings
        // must map their own wording to the same enum values.
        QTest::newRow("qbXML")
            << "accounts.xml"
            << Records { { "80000020-1", "Fuel & Oil", "6100", "1", "3", "top", "", "active" },
                   { "80000021-1", "Reefer", "", "5", "3", "sub", "80000020-1", "inactive" },
                   { "80000022-1", "Operating", "", "11", "1", "top", "", "active" } };
        QTest::newRow("fault") << "fault.json" << Records {};
        // The markup has no dot, so it is wrapped as an Online answer and fails as JSON; it does
        // not reach the qbXML reading.
        QTest::newRow("not JSON") << "<html/>" << Records {};
    }
    void accounts()
    {
        QFETCH(QString, answer);
        QFETCH(Records, records);
        QCOMPARE(read(QBAccountsParser::parse(::answer(answer))), records);
    }

    // Calls the two readings directly, past the choice that parse() makes, to show that a mismatch
    // ends in an empty list.
    void dialectByAnswer()
    {
        // The qbXML reading of an Online answer, and the reverse, find nothing.
        QCOMPARE(read(QBCustomersParser::parseXml(answer("customers-online.json"))), Records {});
        QCOMPARE(read(QBCustomersParser::parseJson(answer("customers.xml"))), Records {});
        // An empty response pointer is valid input to parse() and yields no records.
        QCOMPARE(read(QBAccountsParser::parse(QBResponseShared())), Records {});
    }

    void phoneDigits_data()
    {
        QTest::addColumn<QString>("phone");
        QTest::addColumn<QString>("digits");
        QTest::newRow("brackets, blanks and a dash") << "(815) 555-0100"
                                                     << "8155550100";
        QTest::newRow("plus and dots") << "+1.815.555.0100"
                                       << "18155550100";
        // Digits of an extension are not separated: 8155550100 and 12 run together into twelve
        // digits.
        QTest::newRow("extension letters") << "815-555-0100 ext 12"
                                           << "815555010012";
        QTest::newRow("no digits") << "call dispatch"
                                   << "";
        // These are Arabic-Indic digits, which QChar::isDigit() accepts, so the filter has to
        // compare with 0 to 9 instead.
        QTest::newRow("other digits are not 0 to 9") << "٨١٥"
                                                     << "";
    }
    void phoneDigits()
    {
        QFETCH(QString, phone);
        QFETCH(QString, digits);
        // The phone text is inserted into the JSON and the XML unescaped, so a row must not use
        // quotes, backslashes, ampersands or angle brackets.
        const QString online
            = "{\"QueryResponse\":{\"Vendor\":[{\"Id\":\"1\",\"PrimaryPhone\":{\"FreeFormNumber\":\"" + phone
            + "\"}}]}}";
        const QList<QBVendor *> vendors
            = QBVendorsParser::parse(QBResponseShared(new QBOnlineResponse(online)));
        // A failed comparison leaves the slot, which keeps first() from being called on an empty
        // list.
        QCOMPARE(vendors.size(), 1);
        QCOMPARE(vendors.first()->phone, digits);
        qDeleteAll(vendors);
        // The same phone goes through the customer parser as qbXML, so each row checks one parser
        // per dialect against one result.
        const QString xml = "<QBXML><QBXMLMsgsRs><CustomerQueryRs><CustomerRet><ListID>1</ListID><Phone>"
            + phone + "</Phone></CustomerRet></CustomerQueryRs></QBXMLMsgsRs></QBXML>";
        const QList<QBCustomer *> customers
            = QBCustomersParser::parse(QBResponseShared(new QBXmlResponse(xml)));
        QCOMPARE(customers.size(), 1);
        QCOMPARE(customers.first()->phone, digits);
        qDeleteAll(customers);
    }

    // The XML is well formed, but the second account has an element inside its name. Reading stops
    // there: the first account survives, while the second and the intact third are not returned.
    void elementInsideTextEndsTheReading()
    {
        const QString xml
            = "<QBXML><QBXMLMsgsRs><AccountQueryRs><AccountRet><ListID>1</ListID></AccountRet>"
              "<AccountRet><ListID>2</ListID><Name>A<b>B</b></Name></AccountRet>"
              "<AccountRet><ListID>3</ListID></AccountRet></AccountQueryRs></QBXMLMsgsRs></QBXML>";
        const Records records = read(QBAccountsParser::parse(QBResponseShared(new QBXmlResponse(xml))));
        QCOMPARE(records.size(), 1);
        QCOMPARE(records.first().first(), QStringLiteral("1"));
    }
};

// No window system is needed, since the parsers are tested on text alone.
QTEST_GUILESS_MAIN(TestQBParsers)
#include "tst_qbparsers.moc"
