#include "application/UiModules.h"
#include "tools/validators/LibphonenumberWebkitWrapper.h"
#include "tools/validators/QPhoneNumberValidator.h"

#include <QQmlEngine>
#include <QTemporaryDir>
#include <QTest>

// The native phone-number service over the library document: one engine
// for all callers, forms of valid numbers, everything else unchanged.
class TestPhoneNumberWrapper : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // The library comes compiled with the program: its first use in a run
    // with a cache folder of its own compiles no script (a library compiled
    // at run time would be here, and the compiler would note the bundle's
    // names used before their declaration).
    void libraryComesCompiled()
    {
        QTemporaryDir cache;
        qputenv("XDG_CACHE_HOME", cache.path().toLocal8Bit());
        static QStringList notes;
        const QtMessageHandler before = qInstallMessageHandler(
            [](QtMsgType, const QMessageLogContext &, const QString &message) {
                if (message.contains(QLatin1String("is used before its declaration")))
                    notes.append(message);
            });
        LibphonenumberWebkitWrapper *wrapper = LibphonenumberWebkitWrapper::instance();
        qInstallMessageHandler(before);
        QVERIFY(wrapper->document());
        QCOMPARE(wrapper->formatInternational(QStringLiteral("2025550143")), QStringLiteral("+1 202 555 0143"));
        QVERIFY2(notes.isEmpty(), qPrintable(notes.join(QLatin1Char('\n'))));
    }

    void oneWrapperForManyValidators()
    {
        LibphonenumberWebkitWrapper *wrapper = LibphonenumberWebkitWrapper::instance();
        QVERIFY(wrapper->document());
        QCOMPARE(wrapper->parent(), QCoreApplication::instance());
        {
            QPhoneNumberValidator first;
            QPhoneNumberValidator second;
        }
        QCOMPARE(LibphonenumberWebkitWrapper::instance(), wrapper);
        QCOMPARE(wrapper->findChildren<QQmlEngine *>().size(), 1);
    }

    void formats_data()
    {
        QTest::addColumn<QString>("number");
        QTest::addColumn<bool>("valid");
        QTest::addColumn<QString>("international");
        QTest::addColumn<QString>("e164");
        QTest::addColumn<QString>("e164WithExtension");
        QTest::newRow("us ten digits") << "2025550143" << true << "+1 202 555 0143"
                                       << "+12025550143"
                                       << "+12025550143";
        QTest::newRow("with extension") << "(202) 555-0143 ext. 12" << true << "+1 202 555 0143 ext. 12"
                                        << "+12025550143"
                                        << "+12025550143x12";
        QTest::newRow("international input") << "+44 20 7946 0958" << true << "+44 20 7946 0958"
                                             << "+442079460958"
                                             << "+442079460958";
        QTest::newRow("invalid kept") << "555" << false << "555"
                                      << "555"
                                      << "555";
        QTest::newRow("empty kept") << "" << false << ""
                                    << ""
                                    << "";
        // Texts the library cannot read as a number at all.
        QTest::newRow("one digit kept") << "1" << false << "1"
                                        << "1"
                                        << "1";
        QTest::newRow("letters kept") << "abc" << false << "abc"
                                      << "abc"
                                      << "abc";
        QTest::newRow("a plus sign kept") << "+" << false << "+"
                                          << "+"
                                          << "+";
    }

    void formats()
    {
        QFETCH(QString, number);
        QFETCH(bool, valid);
        QFETCH(QString, international);
        QFETCH(QString, e164);
        QFETCH(QString, e164WithExtension);
        const LibphonenumberWebkitWrapper *wrapper = LibphonenumberWebkitWrapper::instance();
        // Whatever the text, the document answers without a script error.
        QTest::failOnWarning(QRegularExpression(QStringLiteral("Error")));
        QCOMPARE(wrapper->isValid(number), valid);
        QCOMPARE(wrapper->formatInternational(number), international);
        QCOMPARE(wrapper->formatE164(number, false), e164);
        QCOMPARE(wrapper->formatE164(number, true), e164WithExtension);
    }
};

QTEST_MAIN(TestPhoneNumberWrapper)
#include "tst_phonenumberwrapper.moc"
