/*
 * Feeds number texts to PlainDecimal::read and checks whether it accepts each text and whether an
 * accepted value matches what Qt's own parsers give. A data row holds the text, the expected
 * answer and whether commas may separate groups. Rows that expect a refusal end early, after a
 * check that the output was left alone. A refusal does not mean that the text is no number: 1e5 is
 * refused here, though the general parsers can read it.
 */
#include "tools/converters/PlainDecimal.h"

#include <QLocale>
#include <QTest>

// The quick reader must agree with the general parsers wherever it answers.
class TestPlainDecimal : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void agreesWithTheParsers_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("plain");
        QTest::addColumn<bool>("grouped");

        QTest::newRow("integer") << "1234" << true << false;
        QTest::newRow("decimals") << "1234.5678" << true << false;
        QTest::newRow("negative") << "-0.25" << true << false;
        QTest::newRow("plus sign") << "+5" << true << false;
        QTest::newRow("leading zeros") << "007.50" << true << false;
        QTest::newRow("point first") << ".5" << true << false;
        QTest::newRow("minus point first") << "-.5" << true << false;
        QTest::newRow("minus zero") << "-0" << true << false;
        QTest::newRow("long fraction") << "0.1000000000000000055511151231257827" << true << false;
        QTest::newRow("many digits") << "123456789012345678901234567890" << true << false;
        QTest::newRow("empty") << "" << false << false;
        QTest::newRow("sign only") << "-" << false << false;
        QTest::newRow("point only") << "." << false << false;
        QTest::newRow("two points") << "1.2.3" << false << false;
        QTest::newRow("two signs") << "+-5" << false << false;
        QTest::newRow("blank") << " 5" << false << false;
        QTest::newRow("group separator") << "1,234.5" << false << false;
        // The text is the same as in the row above; only the permitted comma turns the refusal
        // into an answer.
        QTest::newRow("groups") << "1,234.5" << true << true;
        QTest::newRow("groups without a point") << "-12,345,678" << true << true;
        QTest::newRow("groups and plus") << "+123,456.75" << true << true;
        QTest::newRow("ungrouped with groups allowed") << "1234.5" << true << true;
        QTest::newRow("short later group") << "1,23.5" << false << true;
        QTest::newRow("long later group") << "1,2345" << false << true;
        QTest::newRow("long first group") << "1234,567" << false << true;
        QTest::newRow("leading separator") << ",123" << false << true;
        QTest::newRow("separator before the point") << "1,.5" << false << true;
        QTest::newRow("separator in the decimals") << "1.234,5" << false << true;
        QTest::newRow("trailing separator") << "1," << false << true;
        QTest::newRow("exponent") << "1e5" << false << false;
        QTest::newRow("word") << "inf" << false << false;
        QTest::newRow("other digits") << "١٢" << false << false;
        // Seventy ones make about 1.1e69, which a double can hold, so the length is what rules
        // this text out, not the size of the value.
        QTest::newRow("too long") << QString(70, QLatin1Char('1')) << false << false;
    }
    void agreesWithTheParsers()
    {
        QFETCH(QString, text);
        QFETCH(bool, plain);
        QFETCH(bool, grouped);
        // No row's text stands for -42, so finding it after a refusal shows that read() did not
        // write to value.
        double value = -42;
        QCOMPARE(PlainDecimal::read(text, value, grouped ? QLatin1Char(',') : QChar()), plain);
        if (!plain) {
            QCOMPARE(value, -42.0);
            return;
        }
        bool ok = false;
        if (!grouped) {
            QCOMPARE(value, text.toDouble(&ok));
            QVERIFY(ok);
        }
        QCOMPARE(value, QLocale(QLocale::English, QLocale::UnitedStates).toDouble(text, &ok));
        QVERIFY(ok);
    }
};

QTEST_GUILESS_MAIN(TestPlainDecimal)
#include "tst_plaindecimal.moc"
