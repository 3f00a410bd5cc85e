#include "tools/quickbooks/QBCustomer.h"
#include "tools/quickbooks/QBOnlineResponse.h"
#include "tools/quickbooks/QBXmlResponse.h"

#include <QMetaType>
#include <QTest>

namespace {

// Answers are written with ` for ".
QString text(QString answer)
{
    return answer.replace('`', '"');
}

const QString fault = text("{`Fault`:{`Error`:[{`Message`:`Duplicate Name Exists Error`,"
                           "`Detail`:`The name supplied already exists.`,`code`:`6240`,`element`:``},"
                           "{`Message`:`Second`,`code`:`1`}],`type`:`ValidationFault`},"
                           "`time`:`2024-07-01T10:00:00.000-07:00`}");

} // namespace

class TestQBAnswers : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void recordObject_data()
    {
        QTest::addColumn<QString>("answer");
        QTest::addColumn<QString>("id");
        QTest::addColumn<QString>("syncToken");
        QTest::newRow("an entity beside time")
            << text("{`Customer`:{`Id`:`58`,`SyncToken`:`3`},`time`:`t`}") << "58"
            << "3";
        QTest::newRow("a query answer: the first of its list") << text(
            "{`QueryResponse`:{`Customer`:[{`Id`:`58`,`SyncToken`:`3`},{`Id`:`59`,`SyncToken`:`0`}],"
            "`maxResults`:2,`startPosition`:1},`time`:`t`}") << "58"
                                                               << "3";
        QTest::newRow("an empty query answer") << text("{`QueryResponse`:{},`time`:`t`}") << ""
                                               << "";
        QTest::newRow("capital keys first: Fault and time skipped")
            << text("{`time`:`t`,`Fault`:{},`Vendor`:{`Id`:`7`}}") << "7"
            << "";
        QTest::newRow("fault in small letters is not skipped")
            << text("{`fault`:{`Id`:`9`},`time`:`t`}") << "9"
            << "";
        QTest::newRow("capital before small: Bill before account")
            << text("{`account`:{`Id`:`2`},`Bill`:{`Id`:`1`}}") << "1"
            << "";
        QTest::newRow("a text value reads as an empty record") << text("{`Customer`:`x`,`Id`:`5`}") << ""
                                                               << "";
        QTest::newRow("only Fault and time: the whole answer") << text("{`Id`:`5`}") << ""
                                                               << "";
        QTest::newRow("empty") << QString() << ""
                               << "";
        QTest::newRow("not JSON") << "<html>Bad gateway</html>"
                                  << ""
                                  << "";
        QTest::newRow("a JSON list") << "[1,2]"
                                     << ""
                                     << "";
    }
    void recordObject()
    {
        QFETCH(QString, answer);
        QFETCH(QString, id);
        QFETCH(QString, syncToken);
        const QBOnlineResponse response(answer);
        QCOMPARE(response.getResponseText(), answer);
        QCOMPARE(response.getId(), id);
        QCOMPARE(response.getElement("SyncToken"), syncToken);
        QVERIFY(response.isJson());
    }

    void wholeAnswerWhenNothingElse()
    {
        const QBOnlineResponse response(text("{`time`:`t`,`Fault`:{`x`:1}}"));
        QVERIFY(response.getJsonObject().contains("Fault"));
        QVERIFY(response.getJsonObject().contains("time"));
    }

    void numbersAndOtherValues_data()
    {
        QTest::addColumn<QString>("value");
        QTest::addColumn<QString>("read");
        QTest::newRow("decimal") << "12.5"
                                 << "12.5";
        QTest::newRow("whole") << "200"
                               << "200";
        QTest::newRow("seven digits: six significant") << "1234567"
                                                       << "1.23457e+06";
        QTest::newRow("small") << "0.0000123"
                               << "1.23e-05";
        QTest::newRow("text unchanged") << "`0012.50`"
                                        << "0012.50";
        QTest::newRow("truth value") << "true"
                                     << "";
        QTest::newRow("null") << "null"
                              << "";
        QTest::newRow("list") << "[1]"
                              << "";
        QTest::newRow("object") << "{`a`:1}"
                                << "";
    }
    void numbersAndOtherValues()
    {
        QFETCH(QString, value);
        QFETCH(QString, read);
        const QBOnlineResponse response(text("{`Invoice`:{`Id`:" + value + ",`TotalAmt`:" + value + "}}"));
        QCOMPARE(response.getElement("TotalAmt"), read);
        QCOMPARE(response.getId(), read);
        QCOMPARE(response.getElement("Missing"), QString());
    }

    void paths_data()
    {
        QTest::addColumn<QStringList>("path");
        QTest::addColumn<int>("index");
        QTest::addColumn<QString>("read");
        const QStringList amount { "Line", "Amount" };
        QTest::newRow("first line") << amount << 1 << "10";
        QTest::newRow("second line") << amount << 2 << "20";
        QTest::newRow("index beyond the list: the first") << amount << 5 << "10";
        QTest::newRow("index 0 across a list: nothing") << amount << 0 << "";
        QTest::newRow("through objects") << QStringList { "CustomerRef", "value" } << 1 << "58";
        QTest::newRow("index 0 without a list") << QStringList { "CustomerRef", "value" } << 0 << "58";
        QTest::newRow("missing key") << QStringList { "Line", "Qty" } << 1 << "";
        QTest::newRow("missing first key") << QStringList { "Nope", "Amount" } << 1 << "";
        QTest::newRow("a path of one") << QStringList { "DocNumber" } << 1 << "1001";
        QTest::newRow("through an empty list") << QStringList { "Empty", "Amount" } << 1 << "";
    }
    void paths()
    {
        QFETCH(QStringList, path);
        QFETCH(int, index);
        QFETCH(QString, read);
        const QBOnlineResponse response(
            text("{`Invoice`:{`DocNumber`:`1001`,`CustomerRef`:{`value`:`58`},`Empty`:[],"
                 "`Line`:[{`Amount`:10},{`Amount`:20}]},`time`:`t`}"));
        QCOMPARE(response.getElement(path, index), read);
    }

    void faults_data()
    {
        QTest::addColumn<QString>("answer");
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("message");
        QTest::newRow("detail") << fault << "6240"
                                << "The name supplied already exists.";
        QTest::newRow("empty detail: the message")
            << text("{`Fault`:{`Error`:[{`Message`:`Stale Object Error`,`Detail`:``,`code`:`5010`}]}}")
            << "5010"
            << "Stale Object Error";
        QTest::newRow("no detail: the message")
            << text("{`Fault`:{`Error`:[{`Message`:`Stale Object Error`,`code`:`5010`}]}}") << "5010"
            << "Stale Object Error";
        QTest::newRow("no fault") << text("{`Customer`:{`Id`:`58`}}") << ""
                                  << "";
        QTest::newRow("empty answer") << QString() << ""
                                      << "";
        QTest::newRow("not JSON") << "Service Unavailable"
                                  << ""
                                  << "";
    }
    void faults()
    {
        QFETCH(QString, answer);
        QFETCH(QString, code);
        QFETCH(QString, message);
        const QBOnlineResponse response(answer);
        QCOMPARE(response.getStatusCode(), code);
        QCOMPARE(response.getStatusMessage(), message);
    }

    void emptyAnswer()
    {
        const QBOnlineResponse response;
        QCOMPARE(response.getResponseText(), QString());
        QVERIFY(response.getJsonObject().isEmpty());
        QCOMPARE(response.getId(), QString());
        QCOMPARE(response.getStatusCode(), QString());
        QCOMPARE(response.getStatusMessage(), QString());
    }

    void lookupIntoRequest()
    {
        QBCustomer customer(nullptr);
        customer.applyQueryResponse(QSharedPointer<QBOnlineResponse>::create(
            text("{`QueryResponse`:{`Customer`:[{`Id`:`58`,`SyncToken`:`3`}]},`time`:`t`}")));
        QCOMPARE(customer.id, QStringLiteral("58"));
        QCOMPARE(customer.editSequence, QStringLiteral("3"));
        // A set id stays; the sync token is replaced, also by nothing.
        customer.id = "60";
        customer.applyQueryResponse(
            QSharedPointer<QBOnlineResponse>::create(text("{`Customer`:{`Id`:`61`}}")));
        QCOMPARE(customer.id, QStringLiteral("60"));
        QCOMPARE(customer.editSequence, QString());
    }

    void sharedAnswerTravelsAsMetaType()
    {
        const QBResponseShared answer(new QBOnlineResponse(text("{`Customer`:{`Id`:`58`}}")));
        QBOnlineResponse registering;
        const QMetaType type = QMetaType::fromName("QBResponseShared");
        QVERIFY(type.isValid());
        QCOMPARE(type, QMetaType::fromType<QBResponseShared>());
        const QVariant value = QVariant::fromValue(answer);
        QVERIFY(value.canConvert<QObject *>());
        QCOMPARE(value.value<QObject *>(), answer.data());
        // Registering again is harmless.
        QBResponse::registerMetaType();
        QBOnlineResponse again;
        QCOMPARE(QMetaType::fromName("QBResponseShared"), type);
    }

    void xmlAnswer_data()
    {
        QTest::addColumn<QString>("answer");
        QTest::addColumn<QString>("status");
        QTest::addColumn<QString>("id");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("city");
        const QString ok
            = "<?xml version=\"1.0\" ?><QBXML><QBXMLMsgsRs><CustomerAddRs requestID=\"requestID_5\" "
              "statusCode=\"0\" statusSeverity=\"Info\" statusMessage=\"Status OK\"><CustomerRet>"
              "<ListID>80000001-1</ListID><EditSequence>2</EditSequence><Name>Ace &amp; Co</Name>"
              "<SalesTaxCodeRef><ListID>TAX-1</ListID></SalesTaxCodeRef>"
              "<BillAddress><Addr1>1 Main</Addr1><City>Joliet</City></BillAddress>"
              "<BillAddress><City>Aurora</City></BillAddress></CustomerRet></CustomerAddRs>"
              "</QBXMLMsgsRs></QBXML>";
        QTest::newRow("a record") << ok << "0"
                                  << "80000001-1"
                                  << "Ace & Co"
                                  << "Aurora";
        QTest::newRow("a transaction")
            << "<QBXML><QBXMLMsgsRs><InvoiceModRs statusCode=\"0\"><InvoiceRet><TxnID>7-1</TxnID>"
               "<CustomerRef><ListID>C-1</ListID></CustomerRef></InvoiceRet></InvoiceModRs></QBXMLMsgsRs></"
               "QBXML>"
            << "0"
            << "7-1"
            << ""
            << "";
        QTest::newRow("an error status, no record")
            << "<QBXML><QBXMLMsgsRs><CustomerQueryRs statusCode=\"3100\" statusMessage=\"The name is in "
               "use\"/>"
               "</QBXMLMsgsRs></QBXML>"
            << "3100"
            << ""
            << ""
            << "";
        QTest::newRow("not XML") << "{}"
                                 << ""
                                 << ""
                                 << ""
                                 << "";
        // Names are read as written: a prefix makes them other names.
        QTest::newRow("prefixed names")
            << "<q:QBXML xmlns:q=\"u\"><q:QBXMLMsgsRs><q:CustomerAddRs statusCode=\"0\"><q:CustomerRet>"
               "<q:ListID>1</q:ListID><q:Name>N</q:Name></q:CustomerRet></q:CustomerAddRs></q:QBXMLMsgsRs>"
               "</q:QBXML>"
            << "" << "" << "" << "";
        // White space alone is no text, also between CDATA and a comment.
        QTest::newRow("CDATA, character entities, comments, white space")
            << "<QBXML><QBXMLMsgsRs><CustomerAddRs statusCode=\"0\"><CustomerRet>"
               "<ListID> <![CDATA[80-1]]> </ListID><Name><![CDATA[A & B]]> <!-- x -->&lt;C&gt;</Name>"
               "<BillAddress><City>Joliet</City></BillAddress><BillAddress><City>   </City></BillAddress>"
               "</CustomerRet></CustomerAddRs></QBXMLMsgsRs></QBXML>"
            << "0" << "80-1" << "A & B<C>" << "";
        QTest::newRow("an entity of the document type")
            << "<!DOCTYPE QBXML [<!ENTITY co \"Ace\">]><QBXML><QBXMLMsgsRs><CustomerAddRs statusCode=\"0\">"
               "<CustomerRet><ListID>1</ListID><Name>&co; Co</Name></CustomerRet></CustomerAddRs>"
               "</QBXMLMsgsRs></QBXML>"
            << "0" << "1" << "Ace Co" << "";
        QTest::newRow("cut short")
            << "<QBXML><QBXMLMsgsRs><CustomerAddRs statusCode=\"0\"><CustomerRet><ListID>1</ListID><Name>Cut"
            << "" << "" << "" << "";
        QTest::newRow("an attribute given twice")
            << "<QBXML><QBXMLMsgsRs><CustomerAddRs statusCode=\"1\" statusCode=\"2\"/></QBXMLMsgsRs></QBXML>"
            << "" << "" << "" << "";
    }
    void xmlAnswer()
    {
        QFETCH(QString, answer);
        QFETCH(QString, status);
        QFETCH(QString, id);
        QFETCH(QString, name);
        QFETCH(QString, city);
        const QBXmlResponse response(answer);
        QVERIFY(!response.isJson());
        QCOMPARE(response.getResponseText(), answer);
        QCOMPARE(response.getStatusCode(), status);
        QCOMPARE(response.getId(), id);
        QCOMPARE(response.getElement("Name"), name);
        // Repeated elements count as a list.
        QCOMPARE(response.getElement({ "BillAddress", "City" }, 2), city);
    }

    void xmlPaths()
    {
        const QBXmlResponse response(
            "<QBXML><QBXMLMsgsRs><InvoiceQueryRs statusCode=\"0\"><InvoiceRet>"
            "<TxnID>7-1</TxnID><InvoiceLineRet><Amount>10.00</Amount></InvoiceLineRet>"
            "<InvoiceLineRet><Amount>20.00</Amount></InvoiceLineRet></InvoiceRet>"
            "</InvoiceQueryRs></QBXMLMsgsRs></QBXML>");
        QCOMPARE(response.getElement({ "InvoiceLineRet", "Amount" }, 1), QStringLiteral("10.00"));
        QCOMPARE(response.getElement({ "InvoiceLineRet", "Amount" }, 2), QStringLiteral("20.00"));
        QCOMPARE(response.getElement({ "InvoiceLineRet", "Amount" }, 9), QStringLiteral("10.00"));
        QCOMPARE(response.getElement({ "InvoiceLineRet", "Amount" }, 0), QString());
        // An aggregate has no text of its own.
        QCOMPARE(response.getElement("InvoiceLineRet"), QString());
    }
};

QTEST_GUILESS_MAIN(TestQBAnswers)
#include "tst_qbanswers.moc"
