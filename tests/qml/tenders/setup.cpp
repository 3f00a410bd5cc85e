#include "common/QuickTestSetup.h"
#include "common/RecordFixture.h"
#include "common/SessionFixture.h"

#include <QQmlEngine>
#include <QtQuickTest>
#include <QtWebEngineQuick/qtwebenginequickglobal.h>

#include <memory>

// Starts the local service and signs the Northwind administrator in before
// the documents run, as after the sign-in page; the record fixture
// (TendersFixture in ferrow.testing) adds the tenders they use.
class Setup : public QObject
{
    Q_OBJECT

public:
    Setup() { QtWebEngineQuick::initialize(); }

public Q_SLOTS:
    void applicationAvailable()
    {
        session = SessionFixture::signedIn();
        fixture = std::make_unique<RecordFixture>(*session, QStringLiteral("TQ"));
        RecordFixture::takeUserId();
        RecordFixture::useFormats();
        QuickTestSetup::useProgramLook(0.1);
    }
    void qmlEngineAvailable(QQmlEngine *engine)
    {
        QuickTestSetup::prepareEngine(engine);
        qmlRegisterSingletonInstance("ferrow.testing", 1, 0, "TestServer", &session->server());
        qmlRegisterSingletonInstance("ferrow.testing", 1, 0, "TendersFixture", fixture.get());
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

QUICK_TEST_MAIN_WITH_SETUP(tenders, Setup)
#include "setup.moc"
