#include "tools/db/ForeignKey.h"

#include <QBuffer>
#include <QDataStream>
#include <QTest>

using DB::ForeignKey;

class TestForeignKey : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { ForeignKey::registerMetaType(); }

    void validityAndText_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("valid");
        QTest::addColumn<QString>("kept");
        QTest::addColumn<quint32>("number");

        QTest::newRow("number") << "15" << true << "15" << 15u;
        QTest::newRow("empty") << "" << false << "" << 0u;
        QTest::newRow("zero") << "0" << false << "" << 0u;
        QTest::newRow("zeros") << "000" << false << "" << 0u;
        QTest::newRow("not a number") << "abc" << true << "abc" << 0u;
        QTest::newRow("past 32 bits") << "4294967296" << true << "4294967296" << 0u;
        QTest::newRow("largest") << "4294967295" << true << "4294967295" << 4294967295u;
    }

    void validityAndText()
    {
        QFETCH(QString, text);
        QFETCH(bool, valid);
        QFETCH(QString, kept);
        QFETCH(quint32, number);
        const ForeignKey key(text);
        QCOMPARE(key.isValid(), valid);
        QCOMPARE(key.toString(), kept);
        QCOMPARE(key.toUInt(), number);
    }

    void metaTypeNameAndDefault()
    {
        const QMetaType type = QMetaType::fromName("DB::ForeignKey");
        QVERIFY(type.isValid());
        QCOMPARE(type, QMetaType::fromType<ForeignKey>());
        QCOMPARE(QVariant(type).value<ForeignKey>(), ForeignKey());
        QVERIFY(type.id() >= QMetaType::User);
    }

    void conversionsToTheKey_data()
    {
        QTest::addColumn<QVariant>("value");
        QTest::addColumn<QString>("text");
        QTest::newRow("text") << QVariant(QStringLiteral("42")) << "42";
        QTest::newRow("int") << QVariant(42) << "42";
        QTest::newRow("unsigned") << QVariant(42u) << "42";
        QTest::newRow("64-bit") << QVariant(qlonglong(42)) << "42";
        QTest::newRow("zero int") << QVariant(0) << "";
        QTest::newRow("negative") << QVariant(-3) << "";
    }

    void conversionsToTheKey()
    {
        QFETCH(QVariant, value);
        QFETCH(QString, text);
        QVERIFY(QMetaType::canConvert(value.metaType(), QMetaType::fromType<ForeignKey>()));
        QCOMPARE(value.value<ForeignKey>().toString(), text);
    }

    void variantRoundTripAndOrdering()
    {
        const QVariant held = QVariant::fromValue(ForeignKey(QStringLiteral("7")));
        QCOMPARE(held.metaType(), QMetaType::fromType<ForeignKey>());
        QCOMPARE(held.toString(), QStringLiteral("7"));
        QVERIFY(ForeignKey(QStringLiteral("10")) < ForeignKey(QStringLiteral("9"))); // texts compare
        QVERIFY(ForeignKey(QStringLiteral("a")) != ForeignKey(QStringLiteral("A")));
    }

    void dataStreamKeepsTheText()
    {
        QByteArray bytes;
        {
            QDataStream out(&bytes, QIODevice::WriteOnly);
            out << ForeignKey(QStringLiteral("123"));
        }
        QDataStream in(bytes);
        ForeignKey back;
        in >> back;
        QCOMPARE(back, ForeignKey(QStringLiteral("123")));
    }
};

QTEST_GUILESS_MAIN(TestForeignKey)
#include "tst_foreignkey.moc"
