/*
 * Pins the text format in which rights are stored: two hexadecimal digits for a byte, eight rights
 * to a byte, the first right in the highest bit. One table covers each direction between
 * hexadecimal and bits, one the way from a list of rights to hexadecimal, and the last test chains
 * both conversions. The functions are called without an instance or shared state, so the tests
 * need no environment and may run in any order.
 */
#include "tools/rights/RightsChecker.h"

#include <QTest>

using Rights = QList<RightsChecker::Right>;
// Makes the list known to Qt's meta type system, which addColumn and QFETCH need to carry it
// through a data table.
Q_DECLARE_METATYPE(Rights)

class TestRightsStrings : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Digits are taken in pairs: "404" splits into "40" and "4", giving 01000000 and 00000100. A
    // pair that is not hexadecimal becomes a zero byte and keeps its place, so the bytes after it
    // do not shift.
    void hexToBits_data()
    {
        QTest::addColumn<QString>("hex");
        QTest::addColumn<QString>("bits");
        QTest::newRow("empty") << ""
                               << "";
        QTest::newRow("one byte") << "40"
                                  << "01000000";
        QTest::newRow("two bytes") << "0040"
                                   << "0000000001000000";
        QTest::newRow("upper case") << "4A"
                                    << "01001010";
        QTest::newRow("lower case") << "4a"
                                    << "01001010";
        // A single trailing digit is a whole byte, not a high nibble.
        QTest::newRow("single digit") << "4"
                                      << "00000100";
        QTest::newRow("odd length") << "404"
                                    << "0100000000000100";
        QTest::newRow("not hexadecimal") << "zz"
                                         << "00000000";
        QTest::newRow("bad byte among good") << "40zz04"
                                             << "010000000000000000000100";
        QTest::newRow("sign is not a digit") << "-1"
                                             << "00000000";
    }

    void hexToBits()
    {
        QFETCH(QString, hex);
        QFETCH(QString, bits);
        QCOMPARE(RightsChecker::hexStringToBinaryString(hex), bits);
    }

    // Bits are taken in chunks of eight, and a short last chunk is filled with zeros on the right:
    // "01" becomes 01000000, so "40". A letter voids its own chunk: "0100000a01" gives "00" and
    // then "40".
    void bitsToHex_data()
    {
        QTest::addColumn<QString>("bits");
        QTest::addColumn<QString>("hex");
        QTest::newRow("empty") << ""
                               << "";
        QTest::newRow("padded on the right") << "01"
                                             << "40";
        QTest::newRow("whole byte") << "01000000"
                                    << "40";
        QTest::newRow("all set is lower case") << "11111111"
                                               << "ff";
        QTest::newRow("second byte") << "0000000001"
                                     << "0040";
        QTest::newRow("letter in a chunk") << "0100000a"
                                           << "00";
        QTest::newRow("letter in one chunk only") << "0100000a01"
                                                  << "0040";
    }

    void bitsToHex()
    {
        QFETCH(QString, bits);
        QFETCH(QString, hex);
        QCOMPARE(RightsChecker::binaryStringToHexString(bits), hex);
    }

    // A right's position picks its byte and bit. 66 zeros are 33 empty bytes, and "10" is
    // 00010000, so the highest right sits at position 33 * 8 + 3 = 267, counted from 0.
    void rightsToHex_data()
    {
        QTest::addColumn<Rights>("rights");
        QTest::addColumn<QString>("hex");
        using R = RightsChecker;
        QTest::newRow("empty set") << Rights {} << "";
        QTest::newRow("driver view") << Rights { R::DriverView } << "40";
        QTest::newRow("trailer view") << Rights { R::TrailerView } << "0040";
        QTest::newRow("truck view") << Rights { R::TruckView } << "04";
        QTest::newRow("repeated") << Rights { R::DriverView, R::DriverView } << "40";
        QTest::newRow("drivers") << Rights { R::DriverView, R::DriverAdd, R::DriverEdit, R::DriverDelete }
                                 << "78";
        QTest::newRow("order does not matter")
            << Rights { R::DriverDelete, R::DriverView, R::DriverEdit, R::DriverAdd } << "78";
        // No trailing zero bytes: the string ends with the highest right's byte.
        QTest::newRow("highest right")
            << Rights { R::TruckGroupDelete } << QString(66, QLatin1Char('0')) + QStringLiteral("10");
    }

    void rightsToHex()
    {
        QFETCH(Rights, rights);
        QFETCH(QString, hex);
        QCOMPARE(RightsChecker::rightsToHexString(rights), hex);
    }

    void bitsRoundTripPadsToWholeBytes_data()
    {
        QTest::addColumn<QString>("bits");
        QTest::newRow("short") << "1";
        QTest::newRow("byte") << "10110001";
        QTest::newRow("byte and a bit") << "101100011";
        QTest::newRow("zero bytes kept") << "0000000000000000";
    }

    void bitsRoundTripPadsToWholeBytes()
    {
        QFETCH(QString, bits);
        // Rounds the length up to a multiple of eight: 9 bits give (9 + 7) / 8 * 8 = 16, while 8
        // bits stay at 15 / 8 * 8 = 8.
        const QString padded = bits.leftJustified((bits.size() + 7) / 8 * 8, QLatin1Char('0'));
        QCOMPARE(
            RightsChecker::hexStringToBinaryString(RightsChecker::binaryStringToHexString(bits)), padded);
    }
};

QTEST_GUILESS_MAIN(TestRightsStrings)
#include "tst_rightsstrings.moc"
