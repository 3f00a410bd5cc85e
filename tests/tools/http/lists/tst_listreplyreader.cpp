#include "common/TestEnvironment.h"
#include "tools/configuration/ConfigurationManager.h"
#include "tools/http/HttpResultParser.h"
#include "tools/http/lists/HttpListResultParser.h"
#include "tools/http/support/TestZones.h"

#include <QTest>

#include <memory>

namespace {
// The rows the generic parser makes of the same items: the reference.
QList<QVariantList> genericRows(const QByteArray &reply, const QStringList &fields)
{
    HttpResultParser parser(fields);
    parser.parseDocument(QJsonDocument(QJsonDocument::fromJson(reply).object().value("items").toArray()));
    return parser.rows;
}
} // namespace

// List replies are read straight from their bytes; the names and rows must
// be those the generic parser makes of the same document.
class TestListReplyReader : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<TestEnvironment> env;

private Q_SLOTS:
    void initTestCase()
    {
        QVERIFY(TestZones::computerZonePinned);
        env = std::make_unique<TestEnvironment>();
        TestZones::setCompanyZone();
    }

    void sameRowsAsTheGenericParser_data()
    {
        QTest::addColumn<QByteArray>("reply");
        QTest::addColumn<QStringList>("fields");

        const QStringList plain { "id", "name", "amount", "flag", "none", "missing" };
        QTest::newRow("plain values")
            << QByteArray(R"({"total":2,"items":[{"id":1,"name":"A","amount":2.5,"flag":true,"none":null},)"
                          R"({"flag":false,"amount":-0,"id":-7,"name":""}]})")
            << plain;
        QTest::newRow("numbers as Qt reads them") << QByteArray(
            R"({"items":[{"a":2.0,"b":1.5e3,"c":12345678901234567890,"d":-1.25E-2,"e":1.,"f":0}]})")
                                                  << QStringList { "a", "b", "c", "d", "e", "f" };
        QTest::newRow("escapes and unicode") << QByteArray(
            "{\"items\":[{\"t\":\"a\\\"b\\\\c\\/d\\n\\t\\u00e9\\ud83d\\ude00 \xc3\xa9\xe2\x82\xac\","
            "\"k\\u0065y\":\"escaped name\",\"raw\":\"tab\there\",\"odd\":\"\\x\\ud800x\"}]}")
                                             << QStringList { "t", "key", "raw", "odd" };
        QTest::newRow("dotted fields")
            << QByteArray(
                   R"({"items":[{"customer":{"name":"Acme","address":{"city":"Tulsa"}},"id":1},)"
                   R"({"customer":"none","id":2},{"id":3},{"customer":{"name":"B"},"customer":{"id":9}}]})")
            << QStringList { "customer.name", "customer.address.city", "customer.id", "id" };
        QTest::newRow("whole nested values") << QByteArray(
            R"({"items":[{"customer":{"name":"Acme","at":"2024-03-05T20:30:00Z","deep":{"at":"2024-03-05T20:30:00Z"},)"
            R"("list":["2024-03-05T20:30:00Z"]},"stops":[{"at":"2024-03-05T20:30:00Z"},"2024-03-05T20:30:00Z",3]}]})")
                                             << QStringList { "customer", "customer.name", "stops" };
        QTest::newRow("date-times") << QByteArray(
            R"({"items":[{"a":"2024-03-05T20:30:00Z","b":"2024-07-01T12:00:00.250+05:30","c":"2024-03-05",)"
            R"("d":"2024-13-05T20:30:00Z","e":"2024-03-05T20:30:00","f":"2024-03-05t20:30:00z","g":"2024-03-05T20:30:00X123Z",)"
            R"("h":"2024-03-05T20:30:00-0600","i":"2024-02-30T10:00:00Z","j":"2024-03-05T24:00:00Z"}]})")
                                    << QStringList { "a", "b", "c", "d", "e", "f", "g", "h", "i", "j" };
        QTest::newRow("items that are no objects")
            << QByteArray(R"({"items":[1,"x",null,[],{"id":4}]})") << QStringList { "id" };
        QTest::newRow("repeated names")
            << QByteArray(R"({"items":[{"id":1,"id":2}],"items":[{"id":3,"name":"x","id":4}]})")
            << QStringList { "id", "name" };
        QTest::newRow("white space everywhere") << QByteArray(
            " { \"items\" : [ { \"id\" : 1 , \"n\" : { \"x\" : [ 1 , 2 ] } } ] , \"total\" : 1 } \n")
                                                << QStringList { "id", "n.x" };
        QTest::newRow("no items") << QByteArray(R"({"total":3})") << QStringList { "id" };
    }

    void sameRowsAsTheGenericParser()
    {
        QFETCH(QByteArray, reply);
        QFETCH(QStringList, fields);
        HttpListResultParser parser;
        parser.setFields(fields);
        QJsonDocument document;
        QString error;
        QVERIFY2(parser.parseBody(reply, document, &error), qPrintable(error));
        QCOMPARE(parser.rows, genericRows(reply, fields));
        QVERIFY(!document.object().contains("items"));
    }

    // Without request fields the names come from the items, as the generic
    // parser finds them; the rows follow those names.
    void sameNamesAndRowsWithoutRequestFields_data()
    {
        QTest::addColumn<QByteArray>("reply");
        QTest::newRow("keys in ascending order, first found first")
            << QByteArray(R"({"items":[{"b":1,"a":{"y":2,"x":1}},{"c":3,"b":4}],"total":2})");
        QTest::newRow("a key that is an object in one item and a value in another")
            << QByteArray(R"({"items":[{"k":{"x":1}},{"k":5},{"k":{"z":"2024-03-05T20:30:00Z"}}]})");
        QTest::newRow("an empty nested object gives no name") << QByteArray(R"({"items":[{"e":{},"id":1}]})");
        QTest::newRow("nesting followed one level only")
            << QByteArray(R"({"items":[{"a":{"b":{"c":1}},"d":[{"e":1}]}]})");
        QTest::newRow("repeated keys: the last holds")
            << QByteArray(R"({"items":[{"k":{"x":1},"k":2,"j":1,"j":{"y":3}}]})");
        QTest::newRow("items of many shapes")
            << QByteArray(R"({"items":[{"id":1},{"name":"A"},{"id":2,"name":"B"},{"zeta":true},{"id":3}]})");
        QTest::newRow("escaped keys") << QByteArray(R"({"items":[{"k\u0065y":1,"\u00e9":{"\u00e8":2}}]})");
        QTest::newRow("items that are no objects") << QByteArray(R"({"items":[1,"x",null,[],{"id":4}]})");
        QTest::newRow("a later items array replaces the names")
            << QByteArray(R"({"items":[{"old":1}],"items":[{"new":2}]})");
        QTest::newRow("no items") << QByteArray(R"({"total":3})");
    }

    void sameNamesAndRowsWithoutRequestFields()
    {
        QFETCH(QByteArray, reply);
        HttpResultParser generic;
        generic.parseDocument(
            QJsonDocument(QJsonDocument::fromJson(reply).object().value("items").toArray()));
        HttpListResultParser parser;
        QJsonDocument document;
        QString error;
        QVERIFY2(parser.parseBody(reply, document, &error), qPrintable(error));
        QCOMPARE(parser.fields, generic.fields);
        QCOMPARE(parser.rows, generic.rows);
    }

    // The big list of the table above, read without request fields.
    void sameRowsWithoutRequestFields_data() { sameRowsAsTheGenericParser_data(); }

    void sameRowsWithoutRequestFields()
    {
        QFETCH(QByteArray, reply);
        HttpResultParser generic;
        generic.parseDocument(
            QJsonDocument(QJsonDocument::fromJson(reply).object().value("items").toArray()));
        HttpListResultParser parser;
        QJsonDocument document;
        QString error;
        QVERIFY2(parser.parseBody(reply, document, &error), qPrintable(error));
        QCOMPARE(parser.fields, generic.fields);
        QCOMPARE(parser.rows, generic.rows);
    }

    void membersBesideTheItems()
    {
        HttpListResultParser parser;
        parser.setFields({ "id" });
        QJsonDocument document;
        QVERIFY(parser.parseBody(
            R"({"colors":[{"index":1,"color":"red"}],"items":[{"id":1},{"id":2}],"total":120,)"
            R"("toolTips":[{"index":0,"toolTip":"Late"}]})",
            document, nullptr));
        QCOMPARE(parser.rows.size(), 2);
        QCOMPARE(parser.total, 120);
        QCOMPARE(parser.colors.value(1).color, QStringLiteral("red"));
        QCOMPARE(parser.toolTips.value(0).toolTip, QStringLiteral("Late"));
        QCOMPARE(document.object().value("total").toInt(), 120);
    }

    void equalTextsShareOneCopy()
    {
        HttpListResultParser parser;
        parser.setFields({ "status" });
        QJsonDocument document;
        QVERIFY(parser.parseBody(
            R"({"items":[{"status":"Dispatched"},{"status":"Dispatched"}]})", document, nullptr));
        const QString first = parser.rows.at(0).at(0).toString();
        const QString second = parser.rows.at(1).at(0).toString();
        QCOMPARE(first, second);
        QCOMPARE(first.constData(), second.constData());
    }

    void invalidJsonIsAnError_data()
    {
        QTest::addColumn<QByteArray>("reply");
        QTest::newRow("cut short") << QByteArray(R"({"items":[{"id":1},{"id")");
        QTest::newRow("cut in a skipped value") << QByteArray(R"({"items":[{"other":[1,2)");
        QTest::newRow("garbage after") << QByteArray(R"({"items":[]} x)");
        QTest::newRow("leading zero") << QByteArray(R"({"items":[{"id":01}]})");
        QTest::newRow("bad escape") << QByteArray(R"({"items":[{"id":"\u00"}]})");
        QTest::newRow("bad escape in a skipped value") << QByteArray(R"({"items":[{"z":"\u12"}]})");
        QTest::newRow("infinite number") << QByteArray(R"({"items":[{"id":1e400}]})");
        QTest::newRow("bad literal") << QByteArray(R"({"items":[{"id":tru}]})");
        QTest::newRow("invalid utf-8") << QByteArray("{\"items\":[{\"id\":\"\xff\"}]}");
        QTest::newRow("bad member beside the items") << QByteArray(R"({"items":[],"total":[1,}})");
        QTest::newRow("missing colon") << QByteArray(R"({"items" [] })");
    }

    void invalidJsonIsAnError()
    {
        QFETCH(QByteArray, reply);
        QVERIFY(QJsonDocument::fromJson(reply).isNull()); // Qt refuses it as well
        // With request fields and without them (names taken from the items).
        for (const QStringList &fields : { QStringList { "id" }, QStringList() }) {
            HttpListResultParser parser;
            parser.setFields(fields);
            QJsonDocument document;
            QString error;
            QVERIFY(!parser.parseBody(reply, document, &error));
            QVERIFY(!error.isEmpty());
            QVERIFY(parser.rows.isEmpty());
        }
    }

    void replyThatIsNoObjectGoesTheGenericWay()
    {
        HttpListResultParser parser;
        parser.setFields({ "id" });
        QJsonDocument document;
        QVERIFY(parser.parseBody(R"([{"id":1}])", document, nullptr));
        QVERIFY(parser.rows.isEmpty());
        QCOMPARE(parser.total, -1);
        QVERIFY(document.isArray());
    }
};

QTEST_GUILESS_MAIN(TestListReplyReader)
#include "tst_listreplyreader.moc"
