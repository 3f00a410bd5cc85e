/*
 * Pins down how a foreign key held as text behaves: which texts count as keys, how it converts to
 * and from numbers, variants and data streams, and how the DB helpers read and assign one. The
 * rule that recurs is that an empty text, or one made only of zeros, means no key and is stored as
 * empty. Most tests take their cases from data rows, and the type is registered once before any of
 * them runs.
 */
#include "tools/db/ForeignKey.h"
#include "tools/db/KeyRules.h"

#include <QBuffer>
#include <QDataStream>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTest>

using DB::ForeignKey;

class TestForeignKey : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Has to run first: QMetaType::fromName() in metaTypeNameAndDefault() finds only registered
    // types.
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
        // A text that is no number is still a valid key, so a toUInt() of 0 does not mean the key
        // is invalid; isValid() decides that.
        QTest::newRow("not a number") << "abc" << true << "abc" << 0u;
        // One above the largest quint32: the text is kept whole while the number reads 0, so
        // toString() is the form that loses nothing.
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

    // A reply's id as the models read it; JSON numbers arrive as 64-bit
    // integers or doubles, nulls as nullptr.
    void keyTextOfAReplyValue_data()
    {
        QTest::addColumn<QVariant>("value");
        QTest::addColumn<QString>("text");
        // Parsing real JSON gives the variants the types Qt itself picks for a reply, which
        // hand-made variants might not match.
        const QVariantMap reply = QJsonDocument::fromJson(R"({"id": 42, "zero": 0, "none": null,
            "whole": 42.0, "text": "42", "word": "abc", "largest": 4294967295})")
                                      .object()
                                      .toVariantMap();
        QTest::newRow("reply number") << reply.value(QStringLiteral("id")) << "42";
        QTest::newRow("reply zero") << reply.value(QStringLiteral("zero")) << "";
        QTest::newRow("reply null") << reply.value(QStringLiteral("none")) << "";
        // A whole double loses its fraction and gives "42", whereas the text "12.0" further down
        // is refused.
        QTest::newRow("reply whole double") << reply.value(QStringLiteral("whole")) << "42";
        QTest::newRow("reply text") << reply.value(QStringLiteral("text")) << "42";
        // keyText() is stricter than ForeignKey here: the word gives no key, although
        // ForeignKey("abc") would keep it.
        QTest::newRow("reply word") << reply.value(QStringLiteral("word")) << "";
        // Does not fit a signed 32-bit integer, so the value must not pass through one on its way
        // to text.
        QTest::newRow("reply largest") << reply.value(QStringLiteral("largest")) << "4294967295";
        QTest::newRow("missing") << QVariant() << "";
        QTest::newRow("int") << QVariant(7) << "7";
        QTest::newRow("text zero") << QVariant(QStringLiteral("0")) << "";
        QTest::newRow("empty text") << QVariant(QString()) << "";
        QTest::newRow("fraction text") << QVariant(QStringLiteral("12.0")) << "";
    }

    void keyTextOfAReplyValue()
    {
        QFETCH(QVariant, value);
        QFETCH(QString, text);
        QCOMPARE(DB::keyText(value), text);
    }

    void assignKeyReportsAChange_data()
    {
        QTest::addColumn<QString>("before");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("changed");
        QTest::addColumn<QString>("after");
        QTest::addColumn<bool>("isKey");
        QTest::newRow("new key") << ""
                                 << "5" << true << "5" << true;
        QTest::newRow("other key") << "5"
                                   << "6" << true << "6" << true;
        QTest::newRow("same key") << "5"
                                  << "5" << false << "5" << true;
        QTest::newRow("emptied") << "5"
                                 << "" << true << "" << false;
        // Zero is turned into an empty key before comparing: from "5" that is a change, while from
        // an empty key, as in the next row, it is none.
        QTest::newRow("zero empties") << "5"
                                      << "0" << true << "" << false;
        QTest::newRow("zero on empty") << ""
                                       << "0" << false << "" << false;
        QTest::newRow("zeros on empty") << ""
                                        << "000" << false << "" << false;
        QTest::newRow("text kept") << ""
                                   << "abc" << true << "abc" << true;
    }

    void assignKeyReportsAChange()
    {
        QFETCH(QString, before);
        QFETCH(QString, text);
        QFETCH(bool, changed);
        QFETCH(QString, after);
        QFETCH(bool, isKey);
        ForeignKey key(before);
        QCOMPARE(DB::assignKey(key, text), changed);
        QCOMPARE(key.toString(), after);
        // isKey() judges the incoming text alone, so the "same key" row expects true here although
        // assignKey() reported no change.
        QCOMPARE(DB::isKey(text), isKey);
    }

    void metaTypeNameAndDefault()
    {
        const QMetaType type = QMetaType::fromName("DB::ForeignKey");
        QVERIFY(type.isValid());
        QCOMPARE(type, QMetaType::fromType<ForeignKey>());
        // A variant made from the type alone holds a default-built value, which must equal
        // ForeignKey().
        QCOMPARE(QVariant(type).value<ForeignKey>(), ForeignKey());
        // Qt gives its own types ids below QMetaType::User, so this confirms a custom
        // registration.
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
        // A negative number is no key and ends up empty, just like zero.
        QTest::newRow("negative") << QVariant(-3) << "";
    }

    void conversionsToTheKey()
    {
        QFETCH(QVariant, value);
        QFETCH(QString, text);
        // value() falls back to a default-built key when no conversion exists, so the conversion
        // itself is checked first; otherwise the rows that expect an empty text could pass without
        // one.
        QVERIFY(QMetaType::canConvert(value.metaType(), QMetaType::fromType<ForeignKey>()));
        QCOMPARE(value.value<ForeignKey>().toString(), text);
    }

    void variantRoundTripAndOrdering()
    {
        const QVariant held = QVariant::fromValue(ForeignKey(QStringLiteral("7")));
        QCOMPARE(held.metaType(), QMetaType::fromType<ForeignKey>());
        QCOMPARE(held.toString(), QStringLiteral("7"));
        // "10" sorts before "9" because '1' comes before '9'; code that needs numeric order cannot
        // rely on this operator.
        QVERIFY(ForeignKey(QStringLiteral("10")) < ForeignKey(QStringLiteral("9"))); // texts compare
        QVERIFY(ForeignKey(QStringLiteral("a")) != ForeignKey(QStringLiteral("A")));
    }

    void dataStreamKeepsTheText()
    {
        QByteArray bytes;
        {
            // The inner scope ends the writing stream before the bytes are read back.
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
