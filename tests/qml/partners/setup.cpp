#include "common/QuickTestSetup.h"
#include "common/RecordFixture.h"
#include "common/SessionFixture.h"

#include <QQmlEngine>
#include <QtQuickTest>
#include <QtWebEngineQuick/qtwebenginequickglobal.h>

#include <memory>

// PartnersFixture (module ferrow.testing): the record fixture with the
// settings the service pushes while a window is open.
class PartnersFixture : public RecordFixture
{
    Q_OBJECT

public:
    explicit PartnersFixture(SessionFixture &session)
        : RecordFixture(session, QStringLiteral("PP"))
    { }

    // Pushes a service event to the signed-in company and waits until the
    // client has handled it.
    Q_INVOKABLE bool deliver(int action, const QVariantMap &data) { return session().deliver(action, data); }
};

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
        fixture = std::make_unique<PartnersFixture>(*session);
        RecordFixture::takeUserId();
        RecordFixture::useFormats();
    }
    void qmlEngineAvailable(QQmlEngine *engine)
    {
        QuickTestSetup::prepareEngine(engine);
        qmlRegisterSingletonInstance("ferrow.testing", 1, 0, "TestServer", &session->server());
        qmlRegisterSingletonInstance("ferrow.testing", 1, 0, "PartnersFixture", fixture.get());
    }
    void cleanupTestCase()
    {
        fixture.reset();
        session.reset();
    }

private:
    std::unique_ptr<SessionFixture> session;
    std::unique_ptr<PartnersFixture> fixture;
};

QUICK_TEST_MAIN_WITH_SETUP(partners, Setup)
#include "setup.moc"
