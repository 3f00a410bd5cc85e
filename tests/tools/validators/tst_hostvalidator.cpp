/*
 * Feeds typed host names and addresses to validate() and compares the state with the one in the
 * table. Complete addresses and dotted names are Acceptable, text that further typing or editing
 * could still mend is Intermediate, and text with a character that doesn't belong in a host is
 * Invalid.
 */
#include "tools/validators/HostValidator.h"

#include <QTest>

// The mail server's host as typed: addresses, dotted names, and what a host
// may still grow into.
class TestHostValidator : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void judges_data()
    {
        QTest::addColumn<QString>("input");
        QTest::addColumn<int>("state");
        // The states are stored as int because the column is declared as int, and QTest requires
        // the streamed type to match.
        const int ok = QValidator::Acceptable, partial = QValidator::Intermediate,
                  refused = QValidator::Invalid;
        QTest::newRow("two labels") << "mail.example" << ok;
        QTest::newRow("three labels with hyphen") << "smtp-1.northwind.example.com" << ok;
        QTest::newRow("IPv4") << "10.0.0.1" << ok;
        QTest::newRow("IPv4 with blanks around") << "  10.0.0.1 " << ok;
        QTest::newRow("IPv6 loopback") << "::1" << ok;
        QTest::newRow("IPv6 full") << "2001:0db8:0000:0000:0000:ff00:0042:8329" << ok;
        QTest::newRow("IPv6 with IPv4 tail") << "::ffff:192.168.1.1" << ok;
        QTest::newRow("IPv6 with zone") << "fe80::1%eth0" << ok;
        // An octet above 255 is held back but not refused, so the user can still correct it in the
        // field.
        QTest::newRow("256.1.1.1") << "256.1.1.1" << partial;
        QTest::newRow("leading zero") << "010.0.0.1" << partial;
        QTest::newRow("a single label") << "localhost" << partial;
        QTest::newRow("label ends with hyphen") << "mail-.example.com" << partial;
        QTest::newRow("last label begins with a digit") << "mail.example.1com" << partial;
        QTest::newRow("still typing an address") << "10.0" << partial;
        QTest::newRow("still typing a name") << "smtp." << partial;
        QTest::newRow("empty") << "" << partial;
        QTest::newRow("a slash") << "smtp/example.com" << refused;
        // Blanks are tolerated around a host, as in the IPv4 row above, but not within it.
        QTest::newRow("a blank inside") << "smtp example.com" << refused;
    }

    void judges()
    {
        QFETCH(QString, input);
        QFETCH(int, state);
        HostValidator validator;
        int position = 0;
        QCOMPARE(int(validator.validate(input, position)), state);
    }
};

QTEST_GUILESS_MAIN(TestHostValidator)
#include "tst_hostvalidator.moc"
