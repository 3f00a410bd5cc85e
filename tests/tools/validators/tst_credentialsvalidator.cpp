/*
 * Runs each row's text through validate() and checks both outcomes: the state is Acceptable, and
 * the string passed in now holds the trimmed text.
 */
#include "tools/validators/CredentialsValidator.h"

#include <QTest>

// Sign-in names and codes: trimmed as typed, never refused.
class TestCredentialsValidator : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void trimsAndAccepts_data()
    {
        QTest::addColumn<QString>("input");
        QTest::addColumn<QString>("text");
        QTest::newRow("word between blanks") << "  ann@example.com \t"
                                             << "ann@example.com";
        // Trimming stops at the first non-blank character on either side, so the space between the
        // words stays.
        QTest::newRow("inner space") << " two words "
                                     << "two words";
        QTest::newRow("blanks only") << "   "
                                     << "";
        QTest::newRow("empty") << ""
                               << "";
    }

    void trimsAndAccepts()
    {
        QFETCH(QString, input);
        QFETCH(QString, text);
        CredentialsValidator validator;
        int position = int(input.size());
        // validate() edits its argument in place, so this call has to come before the comparison
        // of input.
        QCOMPARE(validator.validate(input, position), QValidator::Acceptable);
        QCOMPARE(input, text);
    }
};

QTEST_MAIN(TestCredentialsValidator)
#include "tst_credentialsvalidator.moc"
