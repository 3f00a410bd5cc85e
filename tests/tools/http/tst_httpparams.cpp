#include "tools/http/HttpParams.h"

#include <QDataStream>
#include <QJsonArray>
#include <QTest>

class TestHttpParams : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { HttpParams::registerMetaType(); }

    void laterPairWinsAndNamesAreOrdered()
    {
        const HttpParams params { { QStringLiteral("b"), 1 }, { QStringLiteral("a"), 2 },
            { QStringLiteral("b"), 3 } };
        QCOMPARE(params.size(), 2);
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
        QCOMPARE(params.value(QStringLiteral("y")).metaType(), QMetaType::fromType<QVariantList>());
        QCOMPARE(params.value(QStringLiteral("y")).toList().size(), 2);
        QCOMPARE(params.value(QStringLiteral("z")).toMap().value(QStringLiteral("n")).toBool(), true);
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
            QVERIFY(QMetaType::fromType<HttpParams>().save(out, &params));
        }
        QDataStream in(bytes);
        HttpParams back;
        QVERIFY(QMetaType::fromType<HttpParams>().load(in, &back));
        QCOMPARE(back, params);
    }
};

QTEST_GUILESS_MAIN(TestHttpParams)
#include "tst_httpparams.moc"
