/*
 * Checks how the validator judges and rewrites typed addresses, with setCount() choosing between
 * two behaviours. With a count of 1 the text loses its outer blanks and commas and sigValid
 * reports the verdict; with 5 the text stays as typed and nothing is reported. Each table
 * therefore carries the count, and each test sets it before calling validate(). The static
 * isValid() is tested separately, without a validator object.
 */
#include "tools/validators/EmailValidator.h"

#include <QSignalSpy>
#include <QTest>

class TestEmailValidator : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void validate_data()
    {
        QTest::addColumn<uint>("count");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("kept");
        QTest::addColumn<int>("state");
        QTest::newRow("empty") << 1u << QString() << QString() << int(QValidator::Intermediate);
        QTest::newRow("empty, several") << 5u << QString() << QString() << int(QValidator::Intermediate);
        // Cutting the outer blanks and commas leaves nothing, so this ends like the empty row:
        // Intermediate, which lets the user go on typing. QCOMPARE treats a null and an empty
        // QString as equal.
        QTest::newRow("only blanks and commas")
            << 1u << QStringLiteral(" , ") << QString() << int(QValidator::Intermediate);
        QTest::newRow("address") << 1u << QStringLiteral("ann@example.com")
                                 << QStringLiteral("ann@example.com") << int(QValidator::Acceptable);
        QTest::newRow("blanks and commas cut")
            << 1u << QStringLiteral(" ann@example.com, ") << QStringLiteral("ann@example.com")
            << int(QValidator::Acceptable);
        QTest::newRow("host without a dot") << 1u << QStringLiteral("ann@example")
                                            << QStringLiteral("ann@example") << int(QValidator::Intermediate);
        // An address inside other words is enough for Acceptable, and the words are kept, so
        // Acceptable doesn't mean the whole text is one address.
        QTest::newRow("words around it")
            << 1u << QStringLiteral("to ann@example.com please")
            << QStringLiteral("to ann@example.com please") << int(QValidator::Acceptable);
        QTest::newRow("no address at all") << 1u << QStringLiteral("hello world")
                                           << QStringLiteral("hello world") << int(QValidator::Intermediate);
        QTest::newRow("two addresses kept")
            << 5u << QStringLiteral("ann@example.com, bob@example.org")
            << QStringLiteral("ann@example.com, bob@example.org") << int(QValidator::Acceptable);
        // One complete address makes the list Acceptable even while the next is half typed;
        // otherwise the state would drop back as soon as a second address is begun.
        QTest::newRow("unfinished second")
            << 5u << QStringLiteral("ann@example.com, bo") << QStringLiteral("ann@example.com, bo")
            << int(QValidator::Acceptable);
        // The same text as in the row with count 1, but here the trailing comma and blank survive,
        // since they are what a user types before the next address.
        QTest::newRow("several keep their blanks")
            << 5u << QStringLiteral(" ann@example.com, ") << QStringLiteral(" ann@example.com, ")
            << int(QValidator::Acceptable);
    }

    void validate()
    {
        QFETCH(uint, count);
        QFETCH(QString, typed);
        QFETCH(QString, kept);
        QFETCH(int, state);
        EmailValidator validator;
        validator.setCount(count);
        int position = int(typed.size());
        // typed is rewritten by this call, so the next line compares the edited text and not the
        // row's input.
        QCOMPARE(int(validator.validate(typed, position)), state);
        QCOMPARE(typed, kept);
    }

    void isValid_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("valid");
        QTest::newRow("two letters") << QStringLiteral("a@b.io") << true;
        QTest::newRow("eleven letters") << QStringLiteral("a@b.abcdefghijk") << true;
        QTest::newRow("longer last part") << QStringLiteral("a@b.abcdefghijklm") << true;
        QTest::newRow("one letter") << QStringLiteral("a@b.c") << false;
        // The dot before the at sign doesn't count; the host part needs one of its own.
        QTest::newRow("no dot after the at sign") << QStringLiteral("a.b@example") << false;
        QTest::newRow("local part ends with a dot") << QStringLiteral(".@b.io") << false;
    }

    void isValid()
    {
        QFETCH(QString, text);
        QFETCH(bool, valid);
        QCOMPARE(EmailValidator::isValid(text), valid);
    }

    void countChangesOnce()
    {
        EmailValidator validator;
        QSignalSpy changed(&validator, &EmailValidator::countChanged);
        validator.setCount(5);
        validator.setCount(5);
        // Zero is ignored: the count stays 5 and no signal follows. With the repeated 5 also
        // silent, three calls give one countChanged.
        validator.setCount(0);
        QCOMPARE(changed.count(), 1);
        QCOMPARE(validator.count(), 5u);
    }

    void reportsValidity_data()
    {
        QTest::addColumn<uint>("count");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<int>("reports");
        QTest::addColumn<bool>("valid");
        QTest::newRow("address kept after trimming") << 1u << QStringLiteral("ann@example.com ,") << 1 << true;
        QTest::newRow("empty") << 1u << QString() << 1 << false;
        QTest::newRow("no address") << 1u << QStringLiteral("ann@") << 1 << false;
        // With no report expected, the last column is never compared and its false is a filler.
        QTest::newRow("several, empty") << 5u << QString() << 0 << false;
        QTest::newRow("several") << 5u << QStringLiteral("ann@example.com") << 0 << false;
    }

    // A single-address field reports whether what it kept is an address; a
    // field for several reports nothing.
    void reportsValidity()
    {
        QFETCH(uint, count);
        QFETCH(QString, typed);
        QFETCH(int, reports);
        QFETCH(bool, valid);
        EmailValidator validator;
        validator.setCount(count);
        QSignalSpy judged(&validator, &Validator::sigValid);
        int position = 0;
        validator.validate(typed, position);
        QCOMPARE(judged.count(), reports);
        // first() on an empty spy would fail, so the verdict is read only where a report is
        // expected.
        if (reports > 0)
            QCOMPARE(judged.first().first().toBool(), valid);
    }
};

QTEST_APPLESS_MAIN(TestEmailValidator)
#include "tst_emailvalidator.moc"
