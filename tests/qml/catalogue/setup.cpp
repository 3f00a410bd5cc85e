/*
 * Runs the catalogue's Qt Quick tests in a signed-in session and offers the server and the
 * catalogue's ids to QML as singletons. Qt Quick Test calls the slots of Setup by name: first
 * applicationAvailable, then qmlEngineAvailable, and cleanupTestCase after the tests. The session
 * must exist before an engine is prepared, because its server is registered there.
 */
#include "application/Application.h"
#include "catalogue/lists/Catalogue.h"
#include "common/QuickTestSetup.h"
#include "common/SessionFixture.h"
#include "tools/configuration/ConfigurationManager.h"
#include "tools/timing/Timing.h"

#include <QLocale>
#include <QQmlEngine>
#include <QQuickStyle>
#include <QtQuickTest>
#include <QtWebEngineQuick/qtwebenginequickglobal.h>

#include <memory>

// CatalogueFixture (module ferrow.testing): the ids of the table catalogue.
class CatalogueFixture : public QObject
{
    Q_OBJECT

public:
    Q_INVOKABLE QStringList ids() const { return catalogue::ids(); }
};

// Starts the local service and signs the Northwind administrator in, as
// after the sign-in page, with the date formats the configuration sets.
class Setup : public QObject
{
    Q_OBJECT

public:
    // WebEngine has to be initialized before the application object exists, and the test main
    // constructs Setup before that.
    Setup() { QtWebEngineQuick::initialize(); }

public Q_SLOTS:
    void applicationAvailable()
    {
        session = std::make_unique<SessionFixture>();
        // qFatal ends the program, so the later slots can use the session without checking it.
        if (!session->start())
            qFatal("The session did not start: %s", qPrintable(session->error()));
        Timing::setScale(0.1);
        // A fixed locale keeps number and date texts the same on every machine.
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
        // The style must be chosen before any QML that imports Qt Quick Controls is loaded.
        QQuickStyle::setStyle(QStringLiteral("Imagine"));
        auto *config = ConfigurationManager::getInstance();
        config->setTemporaryValue(ConfigurationManager::DateFormat, QStringLiteral("M/d/yyyy"));
        config->setTemporaryValue(ConfigurationManager::DateTimeFormat, QStringLiteral("M/d/yyyy h:mm"));
    }

    void qmlEngineAvailable(QQmlEngine *engine)
    {
        QuickTestSetup::prepareEngine(engine);
        qmlRegisterSingletonInstance("ferrow.testing", 1, 0, "TestServer", &session->server());
        qmlRegisterSingletonInstance("ferrow.testing", 1, 0, "CatalogueFixture", &fixture);
    }

    // Setup outlives the application object, so the session is ended here while the application
    // still exists.
    void cleanupTestCase() { session.reset(); }

private:
    std::unique_ptr<SessionFixture> session;
    CatalogueFixture fixture;
};

QUICK_TEST_MAIN_WITH_SETUP(catalogue, Setup)
#include "setup.moc"
