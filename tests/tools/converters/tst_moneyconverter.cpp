/*
 * Pins down how money amounts are rounded, written as text and read back by `MoneyConverter`.
 * Tables of rows cover the three functions one by one; the round trip test then chains them, and
 * the last test calls them from QML. Expected texts use the grouping and the currency symbol of
 * the US locale, which `initTestCase` makes the default for the process. A test that changes that
 * locale has to put it back, because the ones after it read the same setting.
 */
#include "application/Application.h"
#include "common/QmlObject.h"
#include "common/TestEnvironment.h"
#include "tools/converters/MoneyConverter.h"

#include <QQmlEngine>
#include <QTest>

#include <limits>
#include <memory>

namespace {
constexpr double notANumber = std::numeric_limits<double>::quiet_NaN();
constexpr double infinity = std::numeric_limits<double>::infinity();
} // namespace

class TestMoneyConverter : public QObject
{
    Q_OBJECT

private:
    // Created before the QML types are registered and kept until the test object is destroyed.
    std::unique_ptr<TestEnvironment> env;

private Q_SLOTS:
    void initTestCase()
    {
        env = std::make_unique<TestEnvironment>();
        // As the program sets it at start.
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
        Application::registerQmlTypes();
    }

    void roundMoney_data()
    {
        QTest::addColumn<double>("money");
        QTest::addColumn<int>("precision");
        QTest::addColumn<double>("rounded");

        QTest::newRow("half up") << 0.125 << 2 << 0.13;
        QTest::newRow("half away from zero") << -0.125 << 2 << -0.13;
        QTest::newRow("whole, half up") << 2.5 << 0 << 3.0;
        QTest::newRow("whole, half down") << -2.5 << 0 << -3.0;
        // The comparison in `roundMoney` uses `==`, which takes -0.0 and 0.0 as equal. That no
        // minus sign is left over is checked by the text row "rounds to zero without a sign".
        QTest::newRow("below half a cent") << -0.004 << 2 << 0.0;
        // The double nearest to 1.005 is slightly smaller than 1.005, so in cents it is just under
        // 100.5 and goes down to 100. Rounding works on the stored value, not on the decimal
        // digits as typed.
        QTest::newRow("1.005 is stored below") << 1.005 << 2 << 1.0;
        QTest::newRow("three places") << 1234.5675 << 3 << 1234.568;
        // A negative precision rounds to the left of the decimal point: with -2 the unit is 100,
        // and 123.45 units become 123.
        QTest::newRow("to hundreds") << 12345.0 << -2 << 12300.0;
        QTest::newRow("to hundreds, half") << -12350.0 << -2 << -12400.0;
        // `QCOMPARE` allows doubles to differ by about one part in 10^12, here about 0.012, which
        // is more than a cent. This row is the one that needs the exact comparison.
        QTest::newRow("large but roundable") << 12345678901.125 << 2 << 12345678901.13;
        // In cents this would be 1e19, more than a signed 64-bit integer holds. Neighbouring
        // doubles of this size are 16 apart, so there are no cents to round and the amount comes
        // back unchanged.
        QTest::newRow("too large to round") << 1e17 << 2 << 1e17;
        QTest::newRow("too large, negative") << -1e17 << 2 << -1e17;
        // 10^400 is beyond the range of a double. With a unit this fine nothing needs rounding, so
        // the amount is returned as it is.
        QTest::newRow("precision too fine") << 0.1234 << 400 << 0.1234;
        // The unit would be 10^400, and 1e300 is far less than half of it, so the nearest multiple
        // is zero.
        QTest::newRow("precision too coarse") << 1e300 << -400 << 0.0;
        QTest::newRow("NaN") << notANumber << 2 << 0.0;
        QTest::newRow("infinity") << infinity << 2 << 0.0;
        QTest::newRow("minus infinity") << -infinity << 0 << 0.0;
    }

    void roundMoney()
    {
        QFETCH(double, money);
        QFETCH(int, precision);
        QFETCH(double, rounded);
        // Exactly: a cent off is well within QCOMPARE's tolerance for large amounts.
        const double actual = MoneyConverter::roundMoney(money, precision);
        // Seventeen significant digits identify a double exactly, so a failure message shows
        // differences that a shorter form would hide.
        QVERIFY2(actual == rounded, qPrintable(QString::number(actual, 'g', 17)));
    }

    void roundMoneyDefaultsToCents() { QCOMPARE(MoneyConverter::roundMoney(10.555), 10.56); }

    void money2String_data()
    {
        QTest::addColumn<double>("money");
        QTest::addColumn<QString>("prefix");
        QTest::addColumn<int>("precision");
        QTest::addColumn<QString>("text");

        QTest::newRow("grouping") << 1234.5 << "$" << 2 << "$1,234.50";
        QTest::newRow("minus after the prefix") << -1234.5 << "$" << 2 << "$-1,234.50";
        QTest::newRow("no prefix") << 1234.5 << "" << 2 << "1,234.50";
        QTest::newRow("no prefix, negative") << -1234.5 << "" << 2 << "-1,234.50";
        QTest::newRow("rounded first") << 0.125 << "$" << 2 << "$0.13";
        // The sign is kept apart from the rounding: 0.125 becomes 0.13 and the minus then stands
        // between prefix and digits.
        QTest::newRow("rounded first, negative") << -0.125 << "$" << 2 << "$-0.13";
        QTest::newRow("rounds to zero without a sign") << -0.004 << "$" << 2 << "$0.00";
        // Rounding has to come before grouping: 999999.999 has two groups, but its rounded value
        // 1,000,000.00 has three.
        QTest::newRow("carries into a new group") << 999999.999 << "$" << 2 << "$1,000,000.00";
        QTest::newRow("three digits, no group") << 999.0 << "$" << 2 << "$999.00";
        QTest::newRow("millions") << -1234567.891 << "$" << 3 << "$-1,234,567.891";
        QTest::newRow("no decimals") << 0.5 << "$" << 0 << "$1";
        // With a negative precision the text has no decimals at all, and the zeros left by the
        // rounding are written out.
        QTest::newRow("to hundreds") << 12345.0 << "$" << -2 << "$12,300";
        QTest::newRow("other prefix") << 100.0 << "CAD " << 2 << "CAD 100.00";
        QTest::newRow("very large") << 1e17 << "$" << 2 << "$100,000,000,000,000,000.00";
        QTest::newRow("NaN") << notANumber << "$" << 2 << "$0.00";
        QTest::newRow("infinity") << infinity << "$" << 2 << "$0.00";
        QTest::newRow("zero") << 0.0 << "$" << 2 << "$0.00";
        QTest::newRow("negative zero") << -0.0 << "$" << 2 << "$0.00";
    }

    void money2String()
    {
        QFETCH(double, money);
        QFETCH(QString, prefix);
        QFETCH(int, precision);
        QFETCH(QString, text);
        QCOMPARE(MoneyConverter::money2String(money, prefix, precision), text);
    }

    void money2StringDefaults()
    {
        QCOMPARE(MoneyConverter::money2String(-1234.5), QStringLiteral("$-1,234.50"));
        // A number as the second argument selects the overload that takes the precision and keeps
        // the dollar prefix: 1234.5 becomes 1235 without decimals.
        QCOMPARE(MoneyConverter::money2String(1234.5, 0), QStringLiteral("$1,235"));
        QCOMPARE(MoneyConverter::money2String(1234.5, QStringLiteral("€")), QStringLiteral("€1,234.50"));
    }

    void string2Money_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<double>("money");

        QTest::newRow("formatted") << "$1,234.50" << 1234.5;
        QTest::newRow("minus after the symbol") << "$-1,234.50" << -1234.5;
        QTest::newRow("minus before the symbol") << "-$1,234.50" << -1234.5;
        QTest::newRow("plain") << "1234.5" << 1234.5;
        QTest::newRow("plus sign") << "+5" << 5.0;
        QTest::newRow("blanks around") << " 12.5 " << 12.5;
        // The comma is dropped as the group separator and the point stays the decimal one, so
        // 1.234,50 is read as 1.23450. The result is a small number, not an error and not 1234.5.
        QTest::newRow("European form") << "1.234,50" << 1.2345;
        QTest::newRow("empty") << "" << 0.0;
        QTest::newRow("symbol only") << "$" << 0.0;
        QTest::newRow("not a number") << "abc" << 0.0;
        // The currency symbol is dropped, but a currency code is not, so the text is no number and
        // gives zero.
        QTest::newRow("currency code") << "USD 5" << 0.0;
        QTest::newRow("nan") << "nan" << 0.0;
        QTest::newRow("infinity") << "-inf" << 0.0;
        // Text that reads as infinite or not a number gives zero too, so callers get a finite
        // amount in these cases.
        QTest::newRow("overflow") << "1e999" << 0.0;
    }

    void string2Money()
    {
        QFETCH(QString, text);
        QFETCH(double, money);
        QCOMPARE(MoneyConverter::string2Money(text), money);
    }

    // The symbol dropped is the one of the default locale of the moment.
    void string2MoneyFollowsTheDefaultLocale()
    {
        // A default-constructed `QLocale` is a copy of the current default, so this keeps the US
        // locale for the restore below.
        const QLocale before;
        QCOMPARE(MoneyConverter::string2Money(QStringLiteral("$12.5")), 12.5);
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedKingdom));
        QCOMPARE(MoneyConverter::string2Money(QStringLiteral("£1,012.5")), 1012.5);
        // Under the British locale the dollar sign is an ordinary character, which makes the whole
        // text unreadable and the result zero.
        QCOMPARE(MoneyConverter::string2Money(QStringLiteral("$12.5")), 0.0);
        QLocale::setDefault(before);
        QCOMPARE(MoneyConverter::string2Money(QStringLiteral("$12.5")), 12.5);
    }

    // What the money field shows reads back as the rounded amount.
    void textRoundTrip_data()
    {
        QTest::addColumn<double>("money");
        QTest::addColumn<QString>("prefix");
        QTest::addColumn<int>("precision");

        // Ten amounts with two prefixes give twenty rows. They include halves of a cent, and
        // 999999.995, which lies at the edge of a new digit group.
        for (double money :
            { 0.0, 0.01, -0.01, 0.125, -0.125, 1234.5, -1234.5, 999999.995, 4.2e12, -98765432.1 })
            for (const char *prefix : { "$", "" })
                QTest::addRow("%g, \"%s\"", money, prefix) << money << QString::fromLatin1(prefix) << 2;
        QTest::newRow("three places") << -1234567.8915 << "$" << 3;
        QTest::newRow("whole") << 1234567.5 << "$" << 0;
    }

    void textRoundTrip()
    {
        QFETCH(double, money);
        QFETCH(QString, prefix);
        QFETCH(int, precision);
        const QString text = MoneyConverter::money2String(money, prefix, precision);
        // Reading gives the rounded amount, not the one started from: 0.125 is shown as "$0.13"
        // and read as 0.13.
        QCOMPARE(MoneyConverter::string2Money(text), MoneyConverter::roundMoney(money, precision));
        // Once rounded, an amount keeps its text, so showing and reading it again does not make it
        // drift.
        QCOMPARE(MoneyConverter::money2String(MoneyConverter::string2Money(text), prefix, precision), text);
    }

    void reachableFromQml()
    {
        QQmlEngine engine;
        // QML chooses the overload by the type of the second argument: a string is the prefix and
        // a number the precision. The `one` property and the `rounded` one also show that default
        // arguments work from there.
        const auto object = createQmlObject(engine,
            "import QtQml\nimport ferrow.utils\nQtObject {\n"
            "  property string one: MoneyConverter.money2String(-1234.5)\n"
            "  property string prefixed: MoneyConverter.money2String(1234.5, \"\")\n"
            "  property string all: MoneyConverter.money2String(1234.5, \"CAD \", 0)\n"
            "  property string places: MoneyConverter.money2String(1234.567, 3)\n"
            "  property double rounded: MoneyConverter.roundMoney(0.125)\n"
            "  property double tens: MoneyConverter.roundMoney(125, -1)\n"
            "  property double read: MoneyConverter.string2Money(\"$-1,234.50\")\n}\n");
        QVERIFY(object);
        QCOMPARE(object->property("one").toString(), QStringLiteral("$-1,234.50"));
        QCOMPARE(object->property("prefixed").toString(), QStringLiteral("1,234.50"));
        QCOMPARE(object->property("all").toString(), QStringLiteral("CAD 1,235"));
        QCOMPARE(object->property("places").toString(), QStringLiteral("$1,234.567"));
        QCOMPARE(object->property("rounded").toDouble(), 0.13);
        // 125 is 12.5 tens; the half goes away from zero to 13 tens.
        QCOMPARE(object->property("tens").toDouble(), 130.0);
        QCOMPARE(object->property("read").toDouble(), -1234.5);
    }
};

QTEST_MAIN(TestMoneyConverter)
#include "tst_moneyconverter.moc"
