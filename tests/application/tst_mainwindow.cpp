/*
 * Starts the main window once, in the order application, engine, font, document, context
 * properties, then checks the result: size limits, style, fonts, application name and version
 * strings. It is all one test, so each check relies on the start-up steps above it, and the first
 * failure ends the test.
 */
#include "application/ApplicationMain.h"
#include "application/UiModules.h"
#include "common/QmlWarningGuard.h"
#include "common/TestEnvironment.h"

#include <QApplication>
#include <QFontDatabase>
#include <QFontInfo>
#include <QQmlApplicationEngine>
#include <QQmlContext>
#include <QQuickStyle>
#include <QQuickWindow>
#include <QTest>

class TestMainWindow : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void firstWindowShows()
    {
        // Declared first so that it is destroyed last, after the engine and its window.
        TestEnvironment env;
        // A script error of the main window's documents fails the test.
        QmlWarningGuard::install();
        ApplicationMain::setUpApplication(*qApp);
        QQmlApplicationEngine engine;
        ApplicationMain::setUpEngine(engine);
        QGuiApplication::setFont(ApplicationMain::applicationFont());

        engine.load(QUrl(QString::fromLatin1(ApplicationMain::rootDocument), QUrl::TolerantMode));
        // A document that fails to load leaves this list empty, so the call to first() below
        // depends on this check.
        QCOMPARE(engine.rootObjects().size(), 1);
        ApplicationMain::setContextProperties(engine);

        auto *window = qobject_cast<QQuickWindow *>(engine.rootObjects().first());
        QVERIFY(window);
        QCOMPARE(window->minimumWidth(), 850);
        QCOMPARE(window->minimumHeight(), 700);
        QVERIFY(QTest::qWaitForWindowExposed(window));

        QCOMPARE(QQuickStyle::name(), QStringLiteral("Imagine"));
        QVERIFY(QFontDatabase::families().contains(QStringLiteral("Roboto")));
        const QFont font = QGuiApplication::font();
        QCOMPARE(font.pixelSize(), 11);
        // The font object holds what was requested; QFontInfo gives the face matched, which shows
        // that Roboto is really in use.
        QCOMPARE(QFontInfo(font).family(), QStringLiteral("Roboto"));
        // Headings that name the Windows face keep the program's face here.
        QCOMPARE(QFontInfo(QFont(QStringLiteral("Segoe UI"))).family(), QStringLiteral("Roboto"));
        QCOMPARE(QCoreApplication::applicationName(), QStringLiteral("Ferrow One"));
        QCOMPARE(qApp->property("ReleaseMode").toInt(), 1);

        QQmlContext *context = engine.rootContext();
        QCOMPARE(context->contextProperty(QStringLiteral("APP_VERSION_STR")).toString(),
                 QStringLiteral("10.26.4 (Build 1840)"));
        // Here the string is the name of a context property, not the Qt macro; its value must
        // equal the version of the running Qt library.
        QCOMPARE(context->contextProperty(QStringLiteral("QT_VERSION_STR")).toString(),
                 QString::fromLatin1(qVersion()));
        QVERIFY(!context->contextProperty(QStringLiteral("APP_COPYRIGHT")).toString().isEmpty());
    }
};

QTEST_MAIN(TestMainWindow)
#include "tst_mainwindow.moc"
