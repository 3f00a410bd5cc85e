/*
 * Runs the QML documents against a signed-in local service: the session opens before the engine
 * hook, which publishes its server to them as TestServer, and closes once they are done.
 */
#include "common/QuickTestSetup.h"
#include "common/SessionFixture.h"

#include <QQmlEngine>
#include <QtQuickTest>
#include <QtWebEngineQuick/qtwebenginequickglobal.h>

#include <memory>

// Starts the local service and signs the Northwind administrator in, as
// after the sign-in page.
class Setup : public QObject
{
    Q_OBJECT

public:
    Setup() { QtWebEngineQuick::initialize(); }

public Q_SLOTS:
    void applicationAvailable()
    {
        session = SessionFixture::signedIn();
        QuickTestSetup::useProgramLook(0.1);
    }

    void qmlEngineAvailable(QQmlEngine *engine)
    {
        QuickTestSetup::prepareEngine(engine);
        qmlRegisterSingletonInstance("ferrow.testing", 1, 0, "TestServer", &session->server());
    }

    // Ends the session while the application still exists; left to the member's destructor, it
    // would outlive the application.
    void cleanupTestCase() { session.reset(); }

private:
    std::unique_ptr<SessionFixture> session;
};

QUICK_TEST_MAIN_WITH_SETUP(searchforms, Setup)
#include "setup.moc"
