#include "application/ApplicationMain.h"
#include "application/UiModules.h"
#include "common/DemoAccounts.h"
#include "common/LocalServer.h"
#include "common/MemoryCredentialStore.h"
#include "common/QmlWarningGuard.h"
#include "common/TestEnvironment.h"
#include "models/login/LoginModel.h"
#include "tools/configuration/ConfigurationManager.h"
#include "tools/http/HttpManager.h"
#include "tools/rights/RightsChecker.h"
#include "tools/timing/Timing.h"
#include "tools/update/Updater.h"

#include <QAbstractButton>
#include <QApplication>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMessageBox>
#include <QQmlApplicationEngine>
#include <QQmlProperty>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QTest>

#include <memory>

namespace {
const QString closeQuestion = QStringLiteral("         Do you want to close Ferrow?                ");
} // namespace

// The application window against the local service: the question before
// closing, the forced sign-out box, the tray's Quit, the window state per
// user and the page pushed after sign-in. Its native boxes are the
// toolkit's message boxes here (no platform dialogs), found among the top
// level widgets.
class TestApplicationWindow : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<TestEnvironment> env;
    std::unique_ptr<LocalServer> server;
    std::unique_ptr<QQmlApplicationEngine> engine;
    QQuickWindow *window = nullptr;

    static ConfigurationManager *config() { return ConfigurationManager::getInstance(); }

    static QMessageBox *visibleBox()
    {
        for (QWidget *widget : QApplication::topLevelWidgets()) {
            auto *box = qobject_cast<QMessageBox *>(widget);
            if (box && box->isVisible())
                return box;
        }
        return nullptr;
    }

    QObject *part(const char *name) const { return window->findChild<QObject *>(QString::fromLatin1(name)); }

    QVariant call(const char *function)
    {
        QVariant result;
        QMetaObject::invokeMethod(window, function, Q_RETURN_ARG(QVariant, result));
        return result;
    }

    // The service's id of a demo user, asked without the client.
    uint userIdOf(const char *email)
    {
        const QJsonObject body { { "login", QString::fromLatin1(email) },
            { "password", QString::fromLatin1(DemoAccounts::password) } };
        const LocalServer::Reply reply = server->exchange(
            "POST", "/api/app/auth/login", QJsonDocument(body).toJson(QJsonDocument::Compact));
        return uint(
            QJsonDocument::fromJson(reply.body).object().value("user").toObject().value("id").toInt());
    }

    // Signs in through the page and waits for the page that follows.
    bool signIn(const char *email)
    {
        QObject *page = part("loginPage");
        QObject *model = page ? page->findChild<QObject *>(QStringLiteral("loginModel")) : nullptr;
        if (!model)
            return false;
        model->setProperty("email", QString::fromLatin1(email));
        model->setProperty("password", QString::fromLatin1(DemoAccounts::password));
        QMetaObject::invokeMethod(page, "login");
        return QTest::qWaitFor([this] { return part("mainMenuBar") != nullptr; }, 10000);
    }

private Q_SLOTS:
    void initTestCase()
    {
        env = std::make_unique<TestEnvironment>();
        // A script error of the window's documents fails the test.
        QmlWarningGuard::install();
        ApplicationMain::setUpApplication(*qApp);
        Timing::setScale(0.01);
        server = std::make_unique<LocalServer>();
        QVERIFY2(server->isRunning(), qPrintable(server->lastError()));
        qputenv("FERROW_SERVICE_HOST", server->hostUrl().toUtf8());
        LoginModel::setDefaultCredentialStore(std::make_shared<MemoryCredentialStore>());
    }

    void cleanupTestCase() { LoginModel::setDefaultCredentialStore(nullptr); }

    void init()
    {
        RightsChecker::getInstance()->setUserId(0);
        engine = std::make_unique<QQmlApplicationEngine>();
        // The style, icon theme, types and fonts are the process's, set up once.
        static bool processSetUp = false;
        if (!processSetUp)
            ApplicationMain::setUpEngine(*engine);
        else
            engine->addImportPath(QStringLiteral("qrc:/"));
        processSetUp = true;
        engine->load(QUrl(QString::fromLatin1(ApplicationMain::rootDocument), QUrl::TolerantMode));
        QCOMPARE(engine->rootObjects().size(), 1);
        // As the program does once its window is made.
        ApplicationMain::setContextProperties(*engine);
        window = qobject_cast<QQuickWindow *>(engine->rootObjects().first());
        QVERIFY(window);
        QVERIFY(QTest::qWaitForWindowExposed(window));
        QObject *status = part("statusLabel");
        QVERIFY(status);
        QTRY_COMPARE(status->property("text").toString(), QStringLiteral("Version: 10.26.4"));
        server->clearRequestLog();
    }

    void cleanup()
    {
        if (QMessageBox *box = visibleBox())
            box->hide();
        Updater::getInstance()->setProcessing(false);
        engine.reset();
        window = nullptr;
        // The program ends after a sign-out; this process goes on to the
        // next case, so the former session's tokens, stream and any refresh
        // still on its way are dropped here, or they would meet the next
        // sign-in (the refusal of a revoked refresh token signs it out).
        HttpManager::instance()->logout(QString(), false);
    }

    void startsWithTheSignInPage()
    {
        QCOMPARE(window->width(), 850);
        QCOMPARE(window->height(), 700);
        QCOMPARE(window->minimumWidth(), 850);
        QCOMPARE(window->minimumHeight(), 700);
        QCOMPARE(window->title(), QStringLiteral("Ferrow One"));
        QCOMPARE(window->property("analyticsName").toString(), QStringLiteral("Main Window"));
        QCOMPARE(QQmlProperty::read(window, "menuBar").value<QObject *>(), nullptr);
        QObject *stack = part("stackView");
        QCOMPARE(stack->property("depth").toInt(), 1);
        QCOMPARE(stack->property("currentItem").value<QObject *>(), part("loginPage"));
    }

    // Nobody signed in: Yes quits at once, with no window state and nothing
    // sent to the service.
    void closingWithoutSessionQuitsAtOnce()
    {
        QSignalSpy quit(engine.get(), &QQmlEngine::quit);
        QSignalSpy loggedOut(config(), &ConfigurationManager::loggedOut);
        QVERIFY(!config()->isServerSessionOpen());
        window->close();
        QMessageBox *box = visibleBox();
        QVERIFY(box);
        QCOMPARE(box->text(), closeQuestion);
        box->button(QMessageBox::Yes)->click();
        QTRY_COMPARE(quit.count(), 1);
        QCOMPARE(loggedOut.count(), 1);
        QVERIFY(window->isVisible()); // the window stays until the program ends
        QVERIFY(!config()->getLocalValue(QStringLiteral("WindowOptions_0_generalWindow")).isValid());
        QVERIFY(server->requestLog(QStringLiteral("auth/logout")).isEmpty());
    }

    // Signed in: Yes signs out on the service first and quits after
    // loggedOut; closing again meanwhile asks nothing and sends nothing more.
    void closingSignsOutFirst()
    {
        QVERIFY(signIn(DemoAccounts::admin));
        QVERIFY(config()->isServerSessionOpen());
        server->clearRequestLog();
        QSignalSpy quit(engine.get(), &QQmlEngine::quit);
        window->close();
        QMessageBox *box = visibleBox();
        QVERIFY(box);
        box->button(QMessageBox::Yes)->click();
        QCOMPARE(quit.count(), 0); // not before loggedOut
        window->close();
        QVERIFY(!visibleBox());
        QVERIFY(quit.wait());
        QCOMPARE(quit.count(), 1);
        QTRY_COMPARE(server->requestLog(QStringLiteral("auth/logout")).size(), 1);
    }

    // The forced sign-out box, however it is closed, ends the program, and
    // signs out once although the box reports both its rejection and its
    // hiding.
    void forcedSignOutBoxQuitsWhenClosed()
    {
        QSignalSpy quit(engine.get(), &QQmlEngine::quit);
        QSignalSpy loggedOut(config(), &ConfigurationManager::loggedOut);
        Q_EMIT config()->serverLogout(QStringLiteral("Your session has expired. Please login again."));
        QMessageBox *box = visibleBox();
        QVERIFY(box);
        QCOMPARE(box->text(), QStringLiteral("Your session has expired. Please login again."));
        QCOMPARE(quit.count(), 0);
        box->reject(); // the box's own close button
        QTRY_COMPARE(quit.count(), 1);
        QCOMPARE(loggedOut.count(), 1);
    }

    // The question, the sign-out box and the tray are made after the first
    // frame; a window closed before it still asks.
    void closingBeforeTheFirstFrameAsks()
    {
        QQmlApplicationEngine early;
        early.addImportPath(QStringLiteral("qrc:/"));
        early.load(QUrl(QString::fromLatin1(ApplicationMain::rootDocument), QUrl::TolerantMode));
        QCOMPARE(early.rootObjects().size(), 1);
        auto *earlyWindow = qobject_cast<QQuickWindow *>(early.rootObjects().first());
        QVERIFY(earlyWindow);
        QVERIFY(!earlyWindow->findChild<QObject *>(QStringLiteral("closeDialog")));
        QSignalSpy quit(&early, &QQmlEngine::quit);
        earlyWindow->close();
        QMessageBox *box = visibleBox();
        QVERIFY(box);
        QCOMPARE(box->text(), closeQuestion);
        box->button(QMessageBox::No)->click();
        QTRY_VERIFY(!visibleBox());
        QCOMPARE(quit.count(), 0);
        QVERIFY(earlyWindow->isVisible());
        // Made once: the tray that follows the first frame is the same.
        QTRY_VERIFY(earlyWindow->findChild<QObject *>(QStringLiteral("systemTray")));
        QCOMPARE(earlyWindow->findChildren<QObject *>(QStringLiteral("closeDialog")).size(), 1);
    }

    void answeringNoKeepsTheWindow()
    {
        QSignalSpy quit(engine.get(), &QQmlEngine::quit);
        window->close();
        QMessageBox *box = visibleBox();
        QVERIFY(box);
        box->button(QMessageBox::No)->click();
        QTRY_VERIFY(!visibleBox());
        QCoreApplication::processEvents();
        QCOMPARE(quit.count(), 0);
        QVERIFY(window->isVisible());
        window->close();
        QVERIFY2(visibleBox(), "asked again");
    }

    // While the updater looks for or installs an update, closing is dropped
    // without a word; the tray's Quit still ends the program, unasked.
    void updaterBlocksClosingButNotQuit()
    {
        QSignalSpy quit(engine.get(), &QQmlEngine::quit);
        Updater::getInstance()->setProcessing(true);
        window->close();
        QCoreApplication::processEvents();
        QVERIFY(!visibleBox());
        QVERIFY(window->isVisible());
        // The tray comes once the first frame is out.
        QObject *quitItem = nullptr;
        QTRY_VERIFY((quitItem = part("quitItem")));
        QVERIFY(QMetaObject::invokeMethod(quitItem, "triggered"));
        QTRY_COMPARE(quit.count(), 1);
        QVERIFY(!visibleBox());
    }

    void restoreWindowState_data()
    {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<bool>("maximized");
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("height");
        QTest::newRow("maximized") << QStringLiteral("1:900:700") << true << 0 << 0;
        QTest::newRow("size") << QStringLiteral("0:900:720") << false << 900 << 720;
        QTest::newRow("two fields") << QStringLiteral("0:900") << false << 1000 << 800;
        QTest::newRow("below the minimum") << QStringLiteral("0:600:500") << false << 850 << 700;
        QTest::newRow("nothing stored") << QString() << false << 1000 << 800;
        QTest::newRow("no number") << QStringLiteral("0:wide:720") << false << 1000 << 720;
        QTest::newRow("empty field") << QStringLiteral("0: :720") << false << 1000 << 720;
    }

    void restoreWindowState()
    {
        QFETCH(QString, stored);
        QFETCH(bool, maximized);
        QFETCH(int, width);
        QFETCH(int, height);
        RightsChecker::getInstance()->setUserId(4242);
        if (!stored.isEmpty())
            config()->setLocalValue(QStringLiteral("WindowOptions_4242_generalWindow"), stored);
        window->resize(1000, 800);
        call("restoreWindowState");
        if (maximized) {
            QTRY_COMPARE(window->visibility(), QWindow::Maximized);
            QVERIFY(window->width() != 900);
        } else {
            QCOMPARE(window->visibility(), QWindow::Windowed);
            QCOMPARE(window->width(), width);
            QCOMPARE(window->height(), height);
        }
        config()->setLocalValue(QStringLiteral("WindowOptions_4242_generalWindow"), QVariant());
    }

    void eachUserHasItsOwnWindowState()
    {
        config()->setLocalValue(
            QStringLiteral("WindowOptions_1_generalWindow"), QStringLiteral("0:1200:900"));
        RightsChecker::getInstance()->setUserId(2);
        call("restoreWindowState");
        QCOMPARE(window->width(), 850);
        QCOMPARE(window->height(), 700);
    }

    void closingSavesTheSignedInUsersWindowState()
    {
        RightsChecker::getInstance()->setUserId(4243);
        window->resize(1000, 750);
        QSignalSpy quit(engine.get(), &QQmlEngine::quit);
        call("closeApp");
        QCOMPARE(config()->getLocalValue(QStringLiteral("WindowOptions_4243_generalWindow")).toString(),
            QStringLiteral("0:1000:750"));
        QTRY_COMPARE(quit.count(), 1);
    }

    void unreadCountMarksTheTrayIcon_data()
    {
        QTest::addColumn<int>("count");
        QTest::addColumn<QString>("icon");
        QTest::newRow("none") << 0 << QStringLiteral("qrc:/images/ferrowone.png");
        QTest::newRow("five") << 5 << QStringLiteral("qrc:/images/ferrowone_mark.png");
        QTest::newRow("many") << 120 << QStringLiteral("qrc:/images/ferrowone_mark.png");
    }

    void unreadCountMarksTheTrayIcon()
    {
        QFETCH(int, count);
        QFETCH(QString, icon);
        QObject *tray = nullptr;
        QTRY_VERIFY((tray = part("systemTray")));
        Q_EMIT config()->countNotificationsChanged(7);
        Q_EMIT config()->countNotificationsChanged(unsigned(count));
        QCOMPARE(tray->property("countNotification").toInt(), count);
        QCOMPARE(QQmlProperty::read(tray, "icon.source").toUrl().toString(), icon);
    }

    void signInPushesThePageAndRestoresTheUsersSize()
    {
        const uint id = userIdOf(DemoAccounts::admin);
        QVERIFY(id != 0);
        config()->setLocalValue(
            QStringLiteral("WindowOptions_%1_generalWindow").arg(id), QStringLiteral("0:1111:777"));
        QVERIFY(signIn(DemoAccounts::admin));
        QCOMPARE(RightsChecker::getInstance()->getUserId(), id);
        QObject *stack = part("stackView");
        QCOMPARE(stack->property("depth").toInt(), 2);
        QVERIFY(!part("loginPage")->property("enabled").toBool());
        QCOMPARE(window->width(), 1111);
        QCOMPARE(window->height(), 777);
        // The main page names the window after the company and lends it its menu bar.
        QCOMPARE(window->title(), QStringLiteral("Northwind Freight Lines"));
        QCOMPARE(window->property("menuBar").value<QObject *>(), part("mainMenuBar"));
    }

    // A sign-out pushed by the service shows its message; OK ends the
    // program, after the session was closed on the service.
    void forcedSignOutShowsTheMessageAndQuitsAfterSigningOut()
    {
        QVERIFY(signIn(DemoAccounts::admin));
        const uint id = RightsChecker::getInstance()->getUserId();
        server->clearRequestLog();
        QSignalSpy quit(engine.get(), &QQmlEngine::quit);
        QSignalSpy loggedOut(config(), &ConfigurationManager::loggedOut);
        const QString message = QStringLiteral("An administrator has ended your session.");
        QVERIFY(server->pushEvent(
            QString::fromLatin1(DemoAccounts::northwind), 1000, { { "message", message } }, id));
        QTRY_VERIFY_WITH_TIMEOUT(visibleBox(), 10000);
        QMessageBox *box = visibleBox();
        QCOMPARE(box->text(), message);
        QCOMPARE(quit.count(), 0);
        box->button(QMessageBox::Ok)->click();
        QTRY_COMPARE(quit.count(), 1);
        QCOMPARE(loggedOut.count(), 1);
        QTRY_COMPARE(server->requestLog(QStringLiteral("auth/logout")).size(), 1);
        const QVariantMap logout = server->requestLog(QStringLiteral("auth/logout")).first().toMap();
        QCOMPARE(logout.value("method").toString(), QStringLiteral("POST"));
        QVERIFY(logout.value("body").toMap().value("refreshToken").toString().startsWith("fingerprint:"));
        QCOMPARE(server->requestLog(QStringLiteral("auth/logout")).size(), 1);
    }
};

QTEST_MAIN(TestApplicationWindow)
#include "tst_applicationwindow.moc"
