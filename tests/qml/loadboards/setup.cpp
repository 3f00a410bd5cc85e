#include "common/QuickTestSetup.h"
#include "common/RecordFixture.h"
#include "common/SessionFixture.h"

#include <QQmlEngine>
#include <QtQuickTest>
#include <QtWebEngineQuick/qtwebenginequickglobal.h>

#include <memory>

// Starts the local service and signs the Northwind administrator in before
// the documents run, as after the sign-in page; the record fixture
// (LoadBoardsFixture in ferrow.testing) reads the records they name.
class Setup : public QObject
{
    Q_OBJECT

public:
    Setup() { QtWebEngineQuick::initialize(); }

public Q_SLOTS:
    void applicationAvailable()
    {
        session = SessionFixture::signedIn();
        fixture = std::make_unique<RecordFixture>(*session, QStringLiteral("LQ"));
        RecordFixture::takeUserId();
        RecordFixture::useFormats();
        QuickTestSetup::useProgramLook(0.1);
    }
    void qmlEngineAvailable(QQmlEngine *engine)
    {
        QuickTestSetup::prepareEngine(engine);
        qmlRegisterSingletonInstance("ferrow.testing", 1, 0, "TestServer", &session->server());
        qmlRegisterSingletonInstance("ferrow.testing", 1, 0, "LoadBoardsFixture", fixture.get());
    }
    void cleanupTestCase()
    {
        fixture.reset();
        session.reset();
    }

private:
    std::unique_ptr<SessionFixture> session;
    std::unique_ptr<RecordFixture> fixture;
};

QUICK_TEST_MAIN_WITH_SETUP(loadboards, Setup)
#include "setup.moc"
