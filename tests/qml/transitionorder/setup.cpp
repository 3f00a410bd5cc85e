#include "common/QuickTestSetup.h"
#include "common/SessionFixture.h"
#include "tools/rights/RightsChecker.h"

#include <QJsonDocument>
#include <QJsonObject>

#include <QQmlEngine>
#include <QtQuickTest>
#include <QtWebEngineQuick/qtwebenginequickglobal.h>

#include <memory>

// Session (module ferrow.testing): the signed-in company's tenant, and a
// sign-in as another demo user of it.
class Session : public QObject
{
    Q_OBJECT

public:
    explicit Session(SessionFixture &session)
        : m_session(session)
    { }
    Q_INVOKABLE QString tenant() const { return m_session.tenant(); }
    // Signs the demo user in and, as the sign-in page does, takes the
    // user's id from the service's answer.
    Q_INVOKABLE bool signIn(const QString &email)
    {
        const QByteArray login = email.toUtf8();
        if (!m_session.signIn(login.constData()))
            return false;
        const QJsonObject body { { QStringLiteral("login"), email },
            { QStringLiteral("password"), QString::fromLatin1(DemoAccounts::password) } };
        const LocalServer::Reply reply
            = m_session.server().exchange("POST", "/api/app/auth/login", QJsonDocument(body).toJson());
        const QJsonObject user = QJsonDocument::fromJson(reply.body).object().value(QLatin1String("user")).toObject();
        RightsChecker::getInstance()->setUserId(uint(user.value(QLatin1String("id")).toInteger()));
        return true;
    }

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

QUICK_TEST_MAIN_WITH_SETUP(transitionorder, Setup)
#include "setup.moc"
