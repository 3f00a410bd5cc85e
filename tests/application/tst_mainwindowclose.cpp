/*
 * Drives the closing of the main window with a local server at hand. The environment and server
 * last for the whole run, while init() builds a new engine and window for each test and cleanup()
 * destroys them. Spies on the engine's quit and the configuration's loggedOut show when the
 * program would end, and the server's request log shows whether a sign-out was sent.
 */
#include "application/ApplicationMain.h"
#include "common/DemoAccounts.h"
#include "common/LocalServer.h"
#include "common/TestEnvironment.h"
#include "tools/configuration/ConfigurationManager.h"
#include "tools/http/support/HttpTestSupport.h"
#include "tools/timing/Timing.h"

#include <QApplication>
#include <QQmlApplicationEngine>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QTest>
#include <QtQml/qqmlextensionplugin.h>

#include <memory>

// Links in the static QML plugin, which the linker would otherwise be free to drop.
Q_IMPORT_QML_PLUGIN(qmlPlugin)

// The main window's way out: closing it, or the message box of a forced
// sign-out, signs out through Config.logout() and quits on loggedOut.
class TestMainWindowClose : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<TestEnvironment> env;
    std::unique_ptr<LocalServer> server;
    std::unique_ptr<QQmlApplicationEngine> engine;
    QQuickWindow *window = nullptr;

    ConfigurationManager *config() { return ConfigurationManager::getInstance(); }

private Q_SLOTS:
    void initTestCase()
    {
        env = std::make_unique<TestEnvironment>();
        ApplicationMain::setUpApplication(*qApp);
        Timing::setScale(0.01);
        server = std::make_unique<LocalServer>();
        QVERIFY2(server->isRunning(), qPrintable(server->lastError()));
    }

    void init()
    {
        engine = std::make_unique<QQmlApplicationEngine>();
        ApplicationMain::setUpEngine(*engine);
        engine->load(QUrl(QString::fromLatin1(ApplicationMain::rootDocument), QUrl::TolerantMode));
        QCOMPARE(engine->rootObjects().size(), 1);
        window = qobject_cast<QQuickWindow *>(engine->rootObjects().first());
        QVERIFY(window);
        QVERIFY(QTest::qWaitForWindowExposed(window));
    }

    void cleanup()
    {
        // The engine deletes its root window, so the pointer has to be cleared along with it.
        engine.reset();
        window = nullptr;
    }

    void closingWithoutSessionQuitsAtOnce()
    {
        QSignalSpy quit(engine.get(), &QQmlEngine::quit);
        QSignalSpy loggedOut(config(), &ConfigurationManager::loggedOut);
        // Needs a closed session; Qt Test runs the slots in declaration order, so this comes
        // before the test that signs in.
        QVERIFY(!config()->isServerSessionOpen());
        window->close();
        QTRY_COMPARE(quit.count(), 1);
        QCOMPARE(loggedOut.count(), 1);
        QVERIFY(window->isVisible()); // the window stays until the program ends
        QVERIFY(server->requestLog("auth/logout").isEmpty());
    }

    void closingSignsOutFirst()
    {
        QVERIFY(HttpTestSupport::signIn(*server, DemoAccounts::admin));
        config()->setServerSessionOpen(true);
        // Drops the entries of the sign-in, so that the log holds just what follows.
        server->clearRequestLog();
        QSignalSpy quit(engine.get(), &QQmlEngine::quit);
        window->close();
        QCOMPARE(quit.count(), 0); // not before loggedOut
        window->close();           // a second close sends nothing more
        // wait() succeeds only for a signal that arrives while it runs the event loop, so the quit
        // has to come after both close() calls have returned.
        QVERIFY(quit.wait());
        QCOMPARE(quit.count(), 1);
        QTRY_COMPARE(server->requestLog("auth/logout").size(), 1);
    }

    void forcedSignOutBoxQuitsWhenClosed()
    {
        QSignalSpy quit(engine.get(), &QQmlEngine::quit);
        QObject *box = nullptr;
        for (QObject *child : window->findChildren<QObject *>()) {
            // inherits() compares class names, so the dialog's type need not be declared here; if
            // several children match, the last one is used.
            if (child->inherits("QQuickDialog"))
                box = child;
        }
        QVERIFY(box);
        Q_EMIT config()->serverLogout(QStringLiteral("Your session has expired. Please login again."));
        QTRY_VERIFY(box->property("opened").toBool());
        QCOMPARE(quit.count(), 0);
        // The box is known here only as a QObject, so accept() is called by name through the
        // meta-object system.
        QVERIFY(QMetaObject::invokeMethod(box, "accept"));
        QTRY_COMPARE(quit.count(), 1);
    }
};

QTEST_MAIN(TestMainWindowClose)
#include "tst_mainwindowclose.moc"
