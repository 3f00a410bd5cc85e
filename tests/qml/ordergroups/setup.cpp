#include "common/QuickTestSetup.h"
#include "common/SessionFixture.h"

#include <QQmlEngine>
#include <QtQuickTest>
#include <QtWebEngineQuick/qtwebenginequickglobal.h>

#include <memory>

// Session (module ferrow.testing): the signed-in company's tenant, for
// reading and seeding its records on the local service.
class Session : public QObject
{
    Q_OBJECT

public:
    explicit Session(SessionFixture &session)
        : m_session(session)
    { }
    Q_INVOKABLE QString tenant() const { return m_session.tenant(); }

private:
    SessionFixture &m_session;
};

// Starts the local service and signs the Northwind administrator in before
// the documents run, as after the sign-in page.
class Setup : public QObject
{
    Q_OBJECT

public:
    Setup() { QtWebEngineQuick::initialize(); }

public Q_SLOTS:
    void applicationAvailable()
    {
        session = SessionFixture::signedIn();
        tenant = std::make_unique<Session>(*session);
        QuickTestSetup::useProgramLook(0.1);
    }
    void qmlEngineAvailable(QQmlEngine *engine)
    {
        QuickTestSetup::prepareEngine(engine);
        qmlRegisterSingletonInstance("ferrow.testing", 1, 0, "TestServer", &session->server());
        qmlRegisterSingletonInstance("ferrow.testing", 1, 0, "TestSession", tenant.get());
    }
    void cleanupTestCase()
    {
        tenant.reset();
        session.reset();
    }

private:
    std::unique_ptr<SessionFixture> session;
    std::unique_ptr<Session> tenant;
};

QUICK_TEST_MAIN_WITH_SETUP(ordergroups, Setup)
#include "setup.moc"
