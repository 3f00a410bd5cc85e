/*
 * Covers two views of the same password rules. validate() gives one state for the whole text and
 * emits sigValid, while validateExtraFilters() sets a flag for each rule and emits dataChanged. A
 * text that merely lacks something is Intermediate, but one holding a forbidden character is
 * Invalid even if it meets each rule.
 */
#include "tools/validators/PasswordValidator.h"

#include <QSignalSpy>
#include <QTest>

class TestPasswordValidator : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void validate_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("state");
        QTest::newRow("empty") << QString() << int(QValidator::Intermediate);
        QTest::newRow("every rule") << QStringLiteral("Abcdefg1!") << int(QValidator::Acceptable);
        QTest::newRow("underscore is special") << QStringLiteral("Abcdefg1_") << int(QValidator::Acceptable);
        QTest::newRow("no special character") << QStringLiteral("Abcdefg12") << int(QValidator::Intermediate);
        // Has both cases, a digit and a special character, so length alone holds it back: seven is
        // one short of the eight that pass in ruleFlags_data().
        QTest::newRow("seven characters") << QStringLiteral("Abcd1!x") << int(QValidator::Intermediate);
        QTest::newRow("no upper case") << QStringLiteral("abcdefg1!") << int(QValidator::Intermediate);
        QTest::newRow("blank") << QStringLiteral("Abc defg1!") << int(QValidator::Invalid);
        QTest::newRow("tab") << QStringLiteral("Abcdefg1!\t") << int(QValidator::Invalid);
        // Lies within Latin-1 but is still refused as a blank, unlike the letter U+00FF in the
        // last row.
        QTest::newRow("no-break space") << QStringLiteral("Abcdefg1!\u00a0") << int(QValidator::Invalid);
        QTest::newRow("line break") << QStringLiteral("Abcdefg1!\n") << int(QValidator::Invalid);
        QTest::newRow("NUL") << QStringLiteral("Abcdefg1!") + QChar(0) << int(QValidator::Invalid);
        QTest::newRow("euro sign") << QStringLiteral("Abcdefg1\u20ac") << int(QValidator::Invalid);
        // Refused at once and not Intermediate, although the text is also too short: a forbidden
        // character outweighs missing ones.
        QTest::newRow("beyond Latin-1 alone") << QStringLiteral("\u0100") << int(QValidator::Invalid);
        QTest::newRow("Latin-1 letter is special")
            << QStringLiteral("Abcdefg1\u00ff") << int(QValidator::Acceptable);
    }

    void validate()
    {
        QFETCH(QString, text);
        QFETCH(int, state);
        PasswordValidator validator;
        QSignalSpy judged(&validator, &Validator::sigValid);
        int position = 0;
        QCOMPARE(int(validator.validate(text, position)), state);
        // Counted before the one-argument validate() runs below, so that whatever that call emits
        // can't affect the result. Each judgement gives exactly one signal, also for empty and
        // refused texts.
        QCOMPARE(judged.size(), 1);
        QCOMPARE(judged.first().first().toBool(), state == QValidator::Acceptable);
        QCOMPARE(validator.validate(text), state == QValidator::Acceptable);
    }

    void ruleFlags_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("length");
        QTest::addColumn<bool>("digits");
        QTest::addColumn<bool>("letters");
        QTest::addColumn<bool>("special");
        QTest::newRow("empty") << QString() << false << false << false << false;
        QTest::newRow("eight letters and a digit")
            << QStringLiteral("Abcdefg1") << true << true << true << false;
        // Eight letters satisfy the length, but the letters flag needs both upper and lower case.
        QTest::newRow("one case") << QStringLiteral("abcdefgh") << true << false << false << false;
        QTest::newRow("digits only") << QStringLiteral("12345678") << true << true << false << false;
        QTest::newRow("short with all kinds") << QStringLiteral("aB1$") << false << true << true << true;
        // Counts as special and not as a letter, which matches U+00FF completing a password in
        // validate_data().
        QTest::newRow("non-ASCII letter") << QStringLiteral("é") << false << false << false << true;
    }

    void ruleFlags()
    {
        QFETCH(QString, text);
        QFETCH(bool, length);
        QFETCH(bool, digits);
        QFETCH(bool, letters);
        QFETCH(bool, special);
        PasswordValidator validator;
        QSignalSpy changed(&validator, &PasswordValidator::dataChanged);
        validator.validateExtraFilters(text);
        // One dataChanged covers all four flags, and it comes even for the empty text, where each
        // of them is false.
        QCOMPARE(changed.size(), 1);
        QCOMPARE(validator.acceptableLength(), length);
        QCOMPARE(validator.acceptableDigits(), digits);
        QCOMPARE(validator.acceptableLetters(), letters);
        QCOMPARE(validator.acceptableSpecialCharacters(), special);
    }
};

QTEST_GUILESS_MAIN(TestPasswordValidator)
#include "tst_passwordvalidator.moc"
