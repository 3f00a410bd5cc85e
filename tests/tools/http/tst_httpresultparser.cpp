/*
 * Pins down how HttpResultParser turns JSON into rows: which field names it derives, how values
 * convert and how the row cursor moves. The parsing slots feed it a document or a body and read
 * the rows back; others append rows by hand or call the static formatData() directly. The
 * date-time expectations depend on the zones set up in initTestCase(), which runs before the other
 * slots.
 */
#include "common/TestEnvironment.h"
#include "tools/configuration/ConfigurationManager.h"
#include "tools/http/HttpResultParser.h"
#include "tools/http/support/TestZones.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QTest>

#include <memory>

namespace {
QJsonDocument json(const char *text)
{
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(QByteArray(text), &error);
    // Q_ASSERT is compiled out where QT_NO_DEBUG is defined; a mistyped literal then yields a null
    // document instead of a stop here.
    Q_ASSERT(error.error == QJsonParseError::NoError);
    return document;
}

// An object nested `levels` deep, a date-time text beside the next level at
// every depth.
QJsonObject nested(int levels)
{
    QJsonObject inner { { QStringLiteral("at"), QStringLiteral("2024-03-05T20:30:00Z") } };
    // Counting starts at 1 because the innermost object is itself a level: nested(1) skips the
    // loop, nested(3) wraps twice.
    for (int i = 1; i < levels; ++i)
        inner = QJsonObject { { QStringLiteral("at"), QStringLiteral("2024-03-05T20:30:00Z") },
            { QStringLiteral("next"), inner } };
    return inner;
}
} // namespace

class TestHttpResultParser : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<TestEnvironment> env;
    // Both texts belong to the same input: 20:30Z is 14:30 at -06:00, and the expected text joins
    // that wall time with the offset +01:00. Comparisons are by text, so the milliseconds and the
    // offset must match too.
    const QString shown = QStringLiteral("2024-03-05T14:30:00.000+01:00");
    const QString sent = QStringLiteral("2024-03-05T20:30:00Z");

private Q_SLOTS:
    void initTestCase()
    {
        // A failed check in initTestCase() makes Qt Test skip the test functions, so no date-time
        // is compared under an unpinned zone.
        QVERIFY(TestZones::computerZonePinned);
        env = std::make_unique<TestEnvironment>();
        TestZones::setCompanyZone();
    }

    void fieldNamesFromTheDocument_data()
    {
        QTest::addColumn<QByteArray>("reply");
        QTest::addColumn<QStringList>("fields");

        // QJsonObject keeps its keys sorted, so id comes before name although the reply has them
        // the other way round.
        QTest::newRow("object") << QByteArray(R"({"name":"A","id":"7"})") << QStringList { "id", "name" };
        QTest::newRow("nested one level") << QByteArray(R"({"customer":{"name":"C","id":3}})")
                                          << QStringList { "customer.id", "customer.name" };
        // The first object yields a.x, a.y and b; the second adds only c, since b is already
        // listed.
        QTest::newRow("first found, no repeats") << QByteArray(R"([{"b":1,"a":{"y":1,"x":2}},{"c":3,"b":4}])")
                                                 << QStringList { "a.x", "a.y", "b", "c" };
        QTest::newRow("second level stays one value")
            << QByteArray(R"({"a":{"b":{"c":1}}})") << QStringList { "a.b" };
        // Null and an array count as values and get a name, while an empty object has no keys to
        // build one from.
        QTest::newRow("empty nested object gives nothing")
            << QByteArray(R"({"a":{},"b":null,"c":[1]})") << QStringList { "b", "c" };
        QTest::newRow("array of non-objects") << QByteArray(R"([1,"x"])") << QStringList {};
    }

    void fieldNamesFromTheDocument()
    {
        QFETCH(QByteArray, reply);
        QFETCH(QStringList, fields);
        HttpResultParser parser;
        parser.parseDocument(QJsonDocument::fromJson(reply));
        QCOMPARE(parser.fields, fields);
        for (const QVariantList &row : std::as_const(parser.rows))
            QCOMPARE(row.size(), fields.size());
    }

    void objectReplyReadsAsOneRow()
    {
        HttpResultParser parser;
        parser.parseDocument(json(R"({"id":"7","name":"A"})"));
        const QVariantMap row = parser.first();
        QCOMPARE(row, (QVariantMap { { "id", "7" }, { "name", "A" } }));
        QVERIFY(parser.next().isEmpty());
    }

    // A path that leads nowhere gives an invalid QVariant, whether customer is absent (id 2) or is
    // no object (id 3). For id 2 the key is still in the map, so contains() alone does not prove a
    // value.
    void requestFieldsReachIntoNestedObjects()
    {
        HttpResultParser parser(QStringList { "id", "customer.name" });
        parser.parseDocument(json(R"([{"id":1,"customer":{"name":"Acme"}},{"id":2},{"id":3,"customer":5}])"));
        QCOMPARE(parser.rows.size(), 3);
        QCOMPARE(parser.first(), (QVariantMap { { "id", qlonglong(1) }, { "customer.name", "Acme" } }));
        const QVariantMap second = parser.next();
        QCOMPARE(second.value("id"), QVariant(qlonglong(2)));
        QVERIFY(second.contains("customer.name"));
        QVERIFY(!second.value("customer.name").isValid());
        QVERIFY(!parser.next().value("customer.name").isValid());
        QVERIFY(parser.next().isEmpty());
    }

    void valuesConvertAsQtConvertsJson()
    {
        HttpResultParser parser(QStringList { "i", "d", "t", "b", "n", "o", "a", "missing" });
        parser.parseDocument(json(R"({"i":3,"d":1.5,"t":"x","b":true,"n":null,"o":{"k":1},"a":[1,2]})"));
        const QVariantList &row = parser.rows.first();
        QCOMPARE(row.at(0).metaType(), QMetaType::fromType<qlonglong>());
        QCOMPARE(row.at(1).metaType(), QMetaType::fromType<double>());
        QCOMPARE(row.at(2).metaType(), QMetaType::fromType<QString>());
        QCOMPARE(row.at(3).metaType(), QMetaType::fromType<bool>());
        // JSON null becomes a valid QVariant holding a null, whereas the absent field at index 7
        // gives an invalid one, so the two can be told apart.
        QVERIFY(row.at(4).isNull() && row.at(4).isValid());
        QCOMPARE(row.at(5).metaType(), QMetaType::fromType<QVariantMap>());
        QCOMPARE(row.at(6).metaType(), QMetaType::fromType<QVariantList>());
        QVERIFY(!row.at(7).isValid());
    }

    void dateTimesTurnIntoDisplayTime_data()
    {
        QTest::addColumn<QByteArray>("reply");
        QTest::addColumn<QString>("field");
        QTest::addColumn<QVariant>("expected");

        const QVariantMap convertedInside { { "at", shown } };
        const QVariantMap keptInside { { "list", QVariantList { sent } } };

        QTest::newRow("field value") << QByteArray(R"({"at":"2024-03-05T20:30:00Z"})") << "at"
                                     << QVariant(shown);
        QTest::newRow("with milliseconds and offset")
            << QByteArray(R"({"at":"2024-03-05T14:30:00.000-06:00"})") << "at" << QVariant(shown);
        QTest::newRow("inside a nested object") << QByteArray(R"({"o":{"x":{"at":"2024-03-05T20:30:00Z"}}})")
                                                << "o.x" << QVariant(convertedInside);
        QTest::newRow("inside objects of an array") << QByteArray(R"({"a":[{"at":"2024-03-05T20:30:00Z"}]})")
                                                    << "a" << QVariant(QVariantList { convertedInside });
        // A text directly inside an array stays as sent, though the same text in an object inside
        // an array is converted.
        QTest::newRow("an array element itself")
            << QByteArray(R"({"a":["2024-03-05T20:30:00Z"]})") << "a" << QVariant(QVariantList { sent });
        QTest::newRow("an array held by an object")
            << QByteArray(R"({"o":{"x":{"list":["2024-03-05T20:30:00Z"]}}})") << "o.x"
            << QVariant(keptInside);
        QTest::newRow("a date alone") << QByteArray(R"({"d":"2024-03-05"})") << "d" << QVariant("2024-03-05");
        QTest::newRow("a space for T")
            << QByteArray(R"({"d":"2024-03-05 20:30:00"})") << "d" << QVariant("2024-03-05 20:30:00");
        // The text has the shape of a date-time but there is no month 13, so the value becomes
        // null rather than staying as text. The nullptr is a marker that the test function looks
        // for.
        QTest::newRow("no such month")
            << QByteArray(R"({"d":"2024-13-05T20:30:00Z"})") << "d" << QVariant::fromValue(nullptr);
    }

    void dateTimesTurnIntoDisplayTime()
    {
        QFETCH(QByteArray, reply);
        QFETCH(QString, field);
        QFETCH(QVariant, expected);
        HttpResultParser parser(QStringList { field });
        parser.parseDocument(QJsonDocument::fromJson(reply));
        const QVariant value = parser.first().value(field);
        if (expected.metaType() == QMetaType::fromType<std::nullptr_t>())
            QVERIFY(value.isValid() && value.isNull());
        else
            QCOMPARE(value, expected);
    }

    void cursorAndExtraValues()
    {
        HttpResultParser parser(QStringList { "a" });
        // Rows may be wider or narrower than the field list. The spare values at index 1 and 2 get
        // the keys data1 and data2, and the row holding only 4 gets no such keys.
        parser.append(QVariantList { 1, 2, 3 });
        parser.append(QVariantList { 4 });
        // next() before first() starts at the first row.
        QCOMPARE(parser.next(), (QVariantMap { { "a", 1 }, { "data1", 2 }, { "data2", 3 } }));
        QCOMPARE(parser.next(), (QVariantMap { { "a", 4 } }));
        QVERIFY(parser.next().isEmpty());
        QCOMPARE(parser.first().value("a"), QVariant(1));
        QCOMPARE(parser.resultMap(), parser.resultMap(0));
        QVERIFY(parser.resultMap(-1).isEmpty());
    }

    // Row maps are keyed by field name, so with two columns named a the 1 is overwritten by the 2
    // and one entry remains.
    void equalFieldNamesKeepTheLaterValue()
    {
        HttpResultParser parser(QStringList { "a", "a" });
        parser.append(QVariantList { 1, 2 });
        QCOMPARE(parser.first(), (QVariantMap { { "a", 2 } }));
    }

    void setFieldsKeepsTheListForAnEmptyOne()
    {
        HttpResultParser parser(QStringList { "a" });
        parser.setFields(QStringList());
        QCOMPARE(parser.fields, QStringList { "a" });
        parser.appendFieldName("b");
        QCOMPARE(parser.fields, (QStringList { "a", "b" }));
    }

    void deepNestingStopsConvertingWithOneWarning()
    {
        const QJsonObject value = nested(101);
        // Has to be set before the call: Qt Test then swallows this warning and fails the test if
        // it never arrives.
        QTest::ignoreMessage(QtWarningMsg, "Maximum recursion depth exceeded!");
        const QJsonValue formatted = HttpResultParser::formatData(value);

        QJsonObject level = formatted.toObject();
        for (int depth = 1; depth <= 100; ++depth) {
            QCOMPARE(level.value("at").toString(), shown);
            level = level.value("next").toObject();
        }
        QCOMPARE(level.value("at").toString(), sent); // the 101st level
    }

    void hundredLevelsAreAllConverted()
    {
        const QJsonValue formatted = HttpResultParser::formatData(nested(100));
        QJsonObject level = formatted.toObject();
        // Only the innermost object lacks next, so the walk ends on level 100, the deepest that is
        // still converted.
        while (level.contains("next"))
            level = level.value("next").toObject();
        QCOMPARE(level.value("at").toString(), shown);
    }

    void bodyThatIsNoJsonIsRefused()
    {
        HttpResultParser parser;
        QJsonDocument document;
        QString reason;
        QVERIFY(!parser.parseBody("{\"a\":", document, &reason));
        QVERIFY(!reason.isEmpty());
        QVERIFY(parser.rows.isEmpty());
        // The same parser is used again after the refusal, so the single row also shows that the
        // failed body left none behind.
        QVERIFY(parser.parseBody("[{\"a\":1}]", document, &reason));
        QCOMPARE(parser.rows.size(), 1);
        QVERIFY(document.isArray());
    }
};

QTEST_GUILESS_MAIN(TestHttpResultParser)
#include "tst_httpresultparser.moc"
