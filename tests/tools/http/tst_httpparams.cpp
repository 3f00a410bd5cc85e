/*
 * Checks HttpParams, a map from names to variants that carries request parameters: its order, how
 * duplicates are settled, what types survive, and how it is built from JSON. Further tests cover
 * sending null back for blank form values and passing the map through QVariant and QDataStream.
 * Each test builds its own maps; the only shared step is the type registration at the start.
 */
#include "tools/http/HttpParams.h"

#include <QDataStream>
#include <QJsonArray>
#include <QTest>

class TestHttpParams : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Must come before travelsInVariantsAndStreams, where the type is looked up by its name; an
    // unregistered name gives an invalid type.
    void initTestCase() { HttpParams::registerMetaType(); }

    void laterPairWinsAndNamesAreOrdered()
    {
        const HttpParams params { { QStringLiteral("b"), 1 }, { QStringLiteral("a"), 2 },
            { QStringLiteral("b"), 3 } };
        // Three pairs go in, but "b" occurs twice: its 1 is replaced by 3, which leaves a = 2 and
        // b = 3.
        QCOMPARE(params.size(), 2);
        // The outer parentheses keep the macro from taking the comma inside the braces as an
        // argument separator.
        QCOMPARE(params.keys(), (QStringList { QStringLiteral("a"), QStringLiteral("b") }));
        QCOMPARE(params.value(QStringLiteral("a")).toInt(), 2);
        QCOMPARE(params.value(QStringLiteral("b")).toInt(), 3);
    }

    void namesOrderByCodeUnits()
    {
        HttpParams params;
        params.insert(QStringLiteral("b"), 1);
        params.insert(std::pair<QString, QVariant>(QStringLiteral("B"), 2));
        params.insert(QStringLiteral("a"), 3);
        // Upper case sorts first because B is U+0042 and a is U+0061. A locale-aware order would
        // put "a" before "B".
        QCOMPARE(
            params.keys(), (QStringList { QStringLiteral("B"), QStringLiteral("a"), QStringLiteral("b") }));
        params.insert(QStringLiteral("a"), 4);
        QCOMPARE(params.value(QStringLiteral("a")).toInt(), 4);
    }

    void keysStayKeys()
    {
        HttpParams params;
        params.insert(QStringLiteral("driverId"), DB::ForeignKey());
        params.insert(QStringLiteral("truckId"), DB::ForeignKey(QStringLiteral("12")));
        // Even a default-constructed key keeps its own type in the variant and does not turn into
        // a string or an untyped null.
        QCOMPARE(params.value(QStringLiteral("driverId")).metaType(), QMetaType::fromType<DB::ForeignKey>());
        QCOMPARE(
            params.value(QStringLiteral("truckId")).value<DB::ForeignKey>().toString(), QStringLiteral("12"));
    }

    void fromJsonObject()
    {
        const QJsonObject object { { QStringLiteral("x"), 1.5 }, { QStringLiteral("y"), QJsonArray { 1, 2 } },
            { QStringLiteral("z"), QJsonObject { { QStringLiteral("n"), true } } } };
        const HttpParams params(object);
        QCOMPARE(params.value(QStringLiteral("x")).toDouble(), 1.5);
        // A JSON array arrives as a QVariantList and a nested object as a map, so callers read
        // them with toList() and toMap() and need no JSON types.
        QCOMPARE(params.value(QStringLiteral("y")).metaType(), QMetaType::fromType<QVariantList>());
        QCOMPARE(params.value(QStringLiteral("y")).toList().size(), 2);
        QCOMPARE(params.value(QStringLiteral("z")).toMap().value(QStringLiteral("n")).toBool(), true);
    }

    // A blank value for a member the record holds as null goes back null;
    // any other value, or a member the record holds or lacks, goes as it is.
    void insertKeepingNull_data()
    {
        QTest::addColumn<QVariant>("value");
        QTest::addColumn<QVariantMap>("record");
        QTest::addColumn<QVariant>("sent");
        // The member is present with a null value. This differs from the empty map in the last
        // row, where the member is missing and a blank value is sent unchanged.
        const QVariantMap none { { QStringLiteral("amount"), QVariant() } };
        QTest::newRow("0 for none") << QVariant(0.0) << none << QVariant();
        QTest::newRow("unchecked for none") << QVariant(false) << none << QVariant();
        QTest::newRow("an amount typed") << QVariant(12.5) << none << QVariant(12.5);
        QTest::newRow("checked") << QVariant(true) << none << QVariant(true);
        // The record holds a real 0, so the 0 is a value and not a blank.
        QTest::newRow("0 stored") << QVariant(0.0) << QVariantMap { { QStringLiteral("amount"), 0 } }
                                  << QVariant(0.0);
        QTest::newRow("a new record") << QVariant(false) << QVariantMap() << QVariant(false);
    }
    void insertKeepingNull()
    {
        QFETCH(QVariant, value);
        QFETCH(QVariantMap, record);
        QFETCH(QVariant, sent);
        HttpParams params;
        params.insertKeepingNull(QStringLiteral("amount"), value, record);
        // Checked separately because value() would also give a null for a name that was never
        // inserted.
        QVERIFY(params.contains(QStringLiteral("amount")));
        QCOMPARE(params.value(QStringLiteral("amount")), sent);
        QCOMPARE(params.value(QStringLiteral("amount")).isNull(), sent.isNull());
    }

    void travelsInVariantsAndStreams()
    {
        const HttpParams params { { QStringLiteral("name"), QStringLiteral("Ann") },
            { QStringLiteral("n"), 2 } };
        QVERIFY(QMetaType::fromName("HttpParams").isValid());
        const QVariant held = QVariant::fromValue(params);
        QCOMPARE(held.value<HttpParams>(), params);

        QByteArray bytes;
        {
            QDataStream out(&bytes, QIODevice::WriteOnly);
            // Saving through the meta type fails when the type has no stream operators, so this
            // also proves that they are found.
            QVERIFY(QMetaType::fromType<HttpParams>().save(out, &params));
        }
        QDataStream in(bytes);
        HttpParams back;
        QVERIFY(QMetaType::fromType<HttpParams>().load(in, &back));
        // Equality after loading covers the value types too: one string and one number come back
        // as they were.
        QCOMPARE(back, params);
    }
};

QTEST_GUILESS_MAIN(TestHttpParams)
#include "tst_httpparams.moc"
