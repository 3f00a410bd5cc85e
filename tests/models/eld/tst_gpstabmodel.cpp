/*
 * Checks which page and login addresses a GPSTabModel builds from a host and a unit, and when it
 * answers an opened address with a sign-in script. Each test hands the model its data through
 * setCredentials, passes an address to login and counts the runScript signals that follow. The
 * script caught by the spy is then run by runOnForm in a QJSEngine, so the test judges what ends
 * up in the inputs, not how the script is written. The rows without a host rely on the environment
 * variable that initTestCase sets before the first model exists.
 */
#include "models/eld/GPSTabModel.h"

#include <QJSEngine>
#include <QSignalSpy>
#include <QTest>

// The portal window's addresses and its sign-in script: filled only on the
// exact login address, with the login and password reaching the form as
// they are, whatever they hold.
class TestGPSTabModel : public QObject
{
    Q_OBJECT

private:
    // Runs a sign-in script against a page holding the two inputs and the
    // button; what the inputs hold afterwards and whether the button was
    // clicked, or "not run" when the page elements were never touched.
    static QStringList runOnForm(const QString &script)
    {
        // A new engine for each call, so both inputs start empty and clicked starts false,
        // whatever an earlier script did.
        QJSEngine engine;
        // QJSEngine has no browser page, so the few objects the script uses are defined here.
        // Event has to exist as a function and the inputs need dispatchEvent, or the script would
        // stop with an error before the click. Another element id gives undefined, and another
        // class name gives an empty array.
        engine.evaluate(QStringLiteral(
            "var clicked = false; var inputs = { 'mat-input-0': { value: '' }, 'mat-input-1': { value: '' } "
            "};"
            "function Event() {}"
            "inputs['mat-input-0'].dispatchEvent = function () {};"
            "inputs['mat-input-1'].dispatchEvent = function () {};"
            "var document = { getElementById: function (id) { return inputs[id]; },"
            " getElementsByClassName: function (name) {"
            "  return name === 'login-btn' ? [{ click: function () { clicked = true; } }] : []; } };"));
        const QJSValue result = engine.evaluate(script);
        // A script that throws gives a list of one text. It can't equal the three texts expected
        // by the caller, so the test fails and the output shows the script's error.
        if (result.isError())
            return { QStringLiteral("error: ") + result.toString() };
        // The script leaves its results in the engine's global objects, so the same engine is
        // asked for them afterwards.
        return { engine.evaluate(QStringLiteral("inputs['mat-input-0'].value")).toString(),
            engine.evaluate(QStringLiteral("inputs['mat-input-1'].value")).toString(),
            engine.evaluate(QStringLiteral("String(clicked)")).toString() };
    }

private Q_SLOTS:
    // The value ends in a slash while the expected addresses have a single one before "client", so
    // these rows also check how the parts are joined.
    void initTestCase() { qputenv("FERROW_ELD_PORTAL_HOST", "https://portal.example.test/"); }

    void addresses_data()
    {
        QTest::addColumn<QString>("host");
        QTest::addColumn<QString>("unitId");
        QTest::addColumn<QString>("url");
        QTest::addColumn<QString>("loginUrl");
        // With a host given, the unit changes the page address but not the login address, which is
        // the host plus "/login".
        QTest::newRow("host and unit") << "http://127.0.0.1:9000/eld-portal"
                                       << "17"
                                       << "http://127.0.0.1:9000/eld-portal/client/trucks/17"
                                       << "http://127.0.0.1:9000/eld-portal/login";
        QTest::newRow("host, fleet") << "http://127.0.0.1:9000/eld-portal"
                                     << ""
                                     << "http://127.0.0.1:9000/eld-portal"
                                     << "http://127.0.0.1:9000/eld-portal/login";
        // Without a host the login address lies under client/trucks, where the unit number would
        // otherwise stand: trucks/17 becomes trucks/login.
        QTest::newRow("default portal, unit") << ""
                                              << "17"
                                              << "https://portal.example.test/client/trucks/17"
                                              << "https://portal.example.test/client/trucks/login";
        QTest::newRow("default portal, fleet") << ""
                                               << ""
                                               << "https://portal.example.test/client/trucks"
                                               << "https://portal.example.test/client/trucks/login";
    }

    void addresses()
    {
        QFETCH(QString, host);
        QFETCH(QString, unitId);
        QFETCH(QString, url);
        QFETCH(QString, loginUrl);
        GPSTabModel model;
        QSignalSpy changed(&model, &GPSTabModel::urlPathChanged);
        QSignalSpy scripts(&model, &GPSTabModel::runScript);
        model.setCredentials(QStringLiteral("demo@eld"), QStringLiteral("pw"), unitId, host);
        QCOMPARE(model.urlPath().toString(), url);
        QCOMPARE(changed.count(), 1);
        // Guards against a needless reload: urlPathChanged may be emitted only when the address
        // differs from the one before.
        model.setCredentials(QStringLiteral("demo@eld"), QStringLiteral("pw"), unitId, host);
        QCOMPARE(changed.count(), 1); // the same address again announces nothing

        // The page address itself must not trigger the script. The count of 0 here and 1 after the
        // login address shows that the second call caused it.
        model.login(QUrl(url));
        QCOMPARE(scripts.count(), 0);
        model.login(QUrl(loginUrl));
        QCOMPARE(scripts.count(), 1);
    }

    // Only the exact login address: scheme, host, port and path.
    void otherAddressesGetNoScript_data()
    {
        QTest::addColumn<QString>("url");
        QTest::newRow("other host") << "http://evil.example.test:9000/eld-portal/login";
        QTest::newRow("other port") << "http://127.0.0.1:9001/eld-portal/login";
        QTest::newRow("other scheme") << "https://127.0.0.1:9000/eld-portal/login";
        QTest::newRow("other path") << "http://127.0.0.1:9000/other/login";
        QTest::newRow("deeper path") << "http://127.0.0.1:9000/eld-portal/login/x";
        // Host, port and path all match here, so comparing just those would let this address
        // through.
        QTest::newRow("user part") << "http://x@127.0.0.1:9000/eld-portal/login";
    }

    void otherAddressesGetNoScript()
    {
        QFETCH(QString, url);
        GPSTabModel model;
        QSignalSpy scripts(&model, &GPSTabModel::runScript);
        model.setCredentials(QStringLiteral("demo@eld"), QStringLiteral("pw"), QString(),
            QStringLiteral("http://127.0.0.1:9000/eld-portal"));
        model.login(QUrl(url));
        QCOMPARE(scripts.count(), 0);
    }

    void credentialsReachTheFormExactly_data()
    {
        QTest::addColumn<QString>("login");
        QTest::addColumn<QString>("password");
        QTest::newRow("plain") << "demo@eld"
                               << "secret";
        QTest::newRow("quotes") << "o'neil"
                                << "say \"hi\" 'now'";
        // As C++ literals these are a\b and \'; alert(1); //. If the quote were escaped but not
        // the backslash before it, the text would become \\' and close the string early.
        QTest::newRow("backslash") << "a\\b"
                                   << "\\'; alert(1); //";
        QTest::newRow("script end") << "x"
                                    << "</script><script>alert(1)</script>";
        // U+2028 counts as a line end in older JavaScript string literals, so it needs escaping as
        // much as \n and \r do.
        QTest::newRow("line breaks") << "a\nb"
                                     << "c\r\nd\u2028e";
        // Filling a template with chained QString::arg calls would replace the %1 and %2 that
        // belong to the login itself.
        QTest::newRow("placeholders") << "%1%2"
                                      << "%2%1";
        // Empty credentials still produce a script, and the button is still clicked.
        QTest::newRow("empty") << ""
                               << "";
    }

    void credentialsReachTheFormExactly()
    {
        QFETCH(QString, login);
        QFETCH(QString, password);
        GPSTabModel model;
        QSignalSpy scripts(&model, &GPSTabModel::runScript);
        model.setCredentials(login, password, QString(), QStringLiteral("http://127.0.0.1:9000/eld-portal"));
        model.login(QUrl(QStringLiteral("http://127.0.0.1:9000/eld-portal/login")));
        QCOMPARE(scripts.count(), 1);
        // The first argument of the first runScript signal is the script text.
        const QString script = scripts.at(0).at(0).toString();
        QVERIFY(!script.contains(QStringLiteral("</script")));
        QCOMPARE(runOnForm(script), (QStringList { login, password, QStringLiteral("true") }));
    }
};

QTEST_GUILESS_MAIN(TestGPSTabModel)
#include "tst_gpstabmodel.moc"
