/*
 * Pins down the order that QVariantHelper::isLess gives to two variants, one data row per pair.
 * The left value's type picks the comparison and the right value is converted to it, so swapping
 * the arguments can change the rule and not just the sign. Values that cannot be ordered, such as
 * NaN or lists, answer false. Code that sorts by this function depends on these answers, including
 * the odd ones for characters and mixed types.
 */
#include "tools/converters/QVariantHelper.h"

#include <QDate>
#include <QDateTime>
#include <QTest>

#include <limits>

class TestQVariantHelper : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void isLess_data()
    {
        QTest::addColumn<QVariant>("left");
        QTest::addColumn<QVariant>("right");
        QTest::addColumn<bool>("less");

        const QVariant invalid;
        // Unlike the invalid variant, this one has a type, nullptr_t, but still counts as null;
        // both are expected to sort before a text.
        const QVariant null = QVariant::fromValue(nullptr);
        const double notANumber = std::numeric_limits<double>::quiet_NaN();

        // As texts, "10" comes before "9" because '1' is less than '9'. The next row swaps the
        // sides, compares 9 with 10 as integers, and is true as well.
        QTest::newRow("text 10 before integer 9, as texts") << QVariant("10") << QVariant(9) << true;
        QTest::newRow("integer 9 before text 10, as integers") << QVariant(9) << QVariant("10") << true;
        QTest::newRow("equal integers") << QVariant(3) << QVariant(3) << false;
        // A text that is no number converts to 0, so -1 is less than "abc" while 5 in the next row
        // is not.
        QTest::newRow("integer and unreadable text (0)") << QVariant(-1) << QVariant("abc") << true;
        QTest::newRow("integer and unreadable text, positive") << QVariant(5) << QVariant("abc") << false;
        // Converted to unsigned 32-bit, -1 becomes 4294967295, so 1 is less. With the signed value
        // on the left, the next row compares -1 with 1.
        QTest::newRow("unsigned, right -1 wraps") << QVariant(1u) << QVariant(-1) << true;
        QTest::newRow("signed, right unsigned") << QVariant(-1) << QVariant(1u) << true;
        QTest::newRow("64-bit") << QVariant(qlonglong(-5000000000)) << QVariant(qlonglong(1)) << true;
        QTest::newRow("unsigned 64-bit")
            << QVariant(qulonglong(5000000000)) << QVariant(qulonglong(4)) << false;
        QTest::newRow("double") << QVariant(1.5) << QVariant(2) << true;
        // Comparisons with NaN are false in both directions, so neither value sorts before the
        // other.
        QTest::newRow("double and NaN") << QVariant(2.0) << QVariant(notANumber) << false;
        QTest::newRow("NaN and double") << QVariant(notANumber) << QVariant(2.0) << false;
        QTest::newRow("false before true") << QVariant(false) << QVariant(true) << true;
        QTest::newRow("true after false") << QVariant(true) << QVariant(false) << false;
        QTest::newRow("true and true") << QVariant(true) << QVariant(true) << false;
        QTest::newRow("characters") << QVariant(QChar('a')) << QVariant(QChar('b')) << true;
        // The low byte 0xE9 read as a signed 8-bit number is -23, which is below 'a' at 97.
        QTest::newRow("characters by signed low byte")
            << QVariant(QChar(0x00e9)) << QVariant(QChar('a')) << true;
        // Only 0x61 is left of 0x0161, and that is below 0x62. By whole code units the answer
        // would be the opposite.
        QTest::newRow("characters, low byte only")
            << QVariant(QChar(0x0161)) << QVariant(QChar(0x0062)) << true;
        // 'B' is 0x42 and 'a' is 0x61, so upper case goes first; a comparison that ignores case or
        // follows the locale would fail here.
        QTest::newRow("texts by code unit: B before a") << QVariant("B") << QVariant("a") << true;
        QTest::newRow("texts by code unit: a after B") << QVariant("a") << QVariant("B") << false;
        QTest::newRow("prefix first") << QVariant("ab") << QVariant("abc") << true;
        QTest::newRow("no value before a text") << invalid << QVariant("a") << true;
        QTest::newRow("null before a text") << null << QVariant("a") << true;
        QTest::newRow("text after no value") << QVariant("a") << invalid << false;
        QTest::newRow("no value and no value") << invalid << invalid << false;
        QTest::newRow("no value and empty text") << invalid << QVariant(QString()) << false;
        QTest::newRow("dates") << QVariant(QDate(2024, 1, 1)) << QVariant(QDate(2024, 1, 2)) << true;
        QTest::newRow("later date") << QVariant(QDate(2024, 1, 2)) << QVariant(QDate(2024, 1, 1)) << false;
        QTest::newRow("invalid date first") << QVariant(QDate()) << QVariant(QDate(1, 1, 1)) << true;
        QTest::newRow("valid date after invalid")
            << QVariant(QDate(2024, 1, 1)) << QVariant(QDate()) << false;
        QTest::newRow("date and ISO text") << QVariant(QDate(2024, 1, 1)) << QVariant("2024-01-02") << true;
        QTest::newRow("date-times") << QVariant(QDateTime(QDate(2024, 1, 1), QTime(10, 0), Qt::UTC))
                                    << QVariant(QDateTime(QDate(2024, 1, 1), QTime(10, 0, 1), Qt::UTC))
                                    << true;
        // Ten o'clock at one hour ahead of UTC is 09:00 UTC, which is before 09:30, although the
        // written clock time is later.
        QTest::newRow("date-times by instant")
            << QVariant(QDateTime(QDate(2024, 1, 1), QTime(10, 0), Qt::OffsetFromUTC, 3600))
            << QVariant(QDateTime(QDate(2024, 1, 1), QTime(9, 30), Qt::UTC)) << true;
        QTest::newRow("invalid date-time first")
            << QVariant(QDateTime()) << QVariant(QDateTime(QDate(2024, 1, 1), QTime(0, 0))) << true;
        QTest::newRow("date-time after invalid")
            << QVariant(QDateTime(QDate(2024, 1, 1), QTime(0, 0))) << QVariant(QDateTime()) << false;
        QTest::newRow("other types never")
            << QVariant(QVariantList { 1 }) << QVariant(QVariantList { 2 }) << false;
        // A float variant has its own type id, apart from double, and is not compared as a number:
        // 1.0f is not less than 2.0f here.
        QTest::newRow("float is another type") << QVariant(1.0f) << QVariant(2.0f) << false;
    }

    void isLess()
    {
        QFETCH(QVariant, left);
        QFETCH(QVariant, right);
        QFETCH(bool, less);
        QCOMPARE(QVariantHelper::isLess(left, right), less);
    }
};

QTEST_GUILESS_MAIN(TestQVariantHelper)
#include "tst_qvarianthelper.moc"
