/*
 * Runs the claims Qt Quick tests on a signed-in session, with the plain record fixture registered
 * under the name ClaimsFixture. The session comes first, as the fixture is built on it and the
 * engine registers its server.
 */
#include "common/QuickTestSetup.h"
#include "common/RecordFixture.h"
#include "common/SessionFixture.h"

#include <QQmlEngine>
#include <QtQuickTest>
#include <QtWebEngineQuick/qtwebenginequickglobal.h>

#include <memory>

class Setup : public QObject
{
    Q_OBJECT

public:
    Setup() { QtWebEngineQuick::initialize(); }

public Q_SLOTS:
    void applicationAvailable()
    {
        QuickTestSetup::useProgramLook(0.1);
        session = SessionFixture::signedIn();
        fixture = std::make_unique<RecordFixture>(*session, QStringLiteral("CL"));
        RecordFixture::takeUserId();
        RecordFixture::useFormats();
    }
    void qmlEngineAvailable(QQmlEngine *engine)
    {
        QuickTestSetup::prepareEngine(engine);
        qmlRegisterSingletonInstance("ferrow.testing", 1, 0, "TestServer", &session->server());
        qmlRegisterSingletonInstance("ferrow.testing", 1, 0, "ClaimsFixture", fixture.get());
    }
    void cleanupTestCase()
    {
        // The fixture was built on the session, so it goes first; both go while the application
        // object still exists.
        fixture.reset();
        session.reset();
    }

private:
    std::unique_ptr<SessionFixture> session;
    std::unique_ptr<RecordFixture> fixture;
};

QUICK_TEST_MAIN_WITH_SETUP(claims, Setup)
#include "setup.moc"
