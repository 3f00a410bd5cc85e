#include "common/QuickTestSetup.h"
#include "common/SessionFixture.h"
#include "tools/configuration/ConfigurationManager.h"
#include "tools/http/HttpManager.h"
#include "tools/rights/RightsChecker.h"

#include <QDir>
#include <QJsonDocument>
#include <QJsonObject>
#include <QQmlEngine>
#include <QTemporaryDir>
#include <QtQuickTest>
#include <QtWebEngineQuick/qtwebenginequickglobal.h>

#include <memory>

// PartnersFixture (module ferrow.testing): the tests' own records on the
// local service, sign-ins of the demo users, settings pushed by the service
// and a folder for downloads.
class PartnersFixture : public QObject
{
    Q_OBJECT

public:
    explicit PartnersFixture(SessionFixture &session)
        : m_session(session)
    { }

    Q_INVOKABLE QString addRecord(const QString &path, const QVariantMap &fields)
    {
        const QVariantList stored = m_session.server().addRecords(m_session.tenant(), path, fields);
        return stored.isEmpty() ? QString() : stored.first().toMap().value(QStringLiteral("id")).toString();
    }
    Q_INVOKABLE QVariantMap record(const QString &path, const QString &id) const
    {
        return m_session.server().record(m_session.tenant(), path, id.toLongLong());
    }
    Q_INVOKABLE bool signIn(const QString &email)
    {
        const bool signedIn = m_session.signIn(email.toLatin1().constData());
        takeUserId();
        useFormats();
        return signedIn;
    }
    Q_INVOKABLE QString tenant() const { return m_session.tenant(); }
    // Pushes a service event and waits until the client has handled it.
    Q_INVOKABLE bool deliver(int action, const QVariantMap &data) { return m_session.deliver(action, data); }
    Q_INVOKABLE QString screenshotPath() const { return qEnvironmentVariable("FERROW_SCREENSHOT"); }
    Q_INVOKABLE QString folder() const { return m_folder.path(); }

    // The signed-in user's id, as the sign-in page hands it over: from the access token.
    static void takeUserId()
    {
        const QStringList parts = HttpManager::instance()->getAccessToken().split(u'.');
        const QByteArray payload
            = QByteArray::fromBase64(parts.value(1).toLatin1(), QByteArray::Base64UrlEncoding);
        RightsChecker::getInstance()->setUserId(
            uint(QJsonDocument::fromJson(payload).object().value(QLatin1String("userId")).toInteger()));
    }
    // The formats the sign-in hands over from the company's settings.
    static void useFormats()
    {
        ConfigurationManager *config = ConfigurationManager::getInstance();
        config->setTemporaryValue(ConfigurationManager::DateFormat, QStringLiteral("M/d/yyyy"), 0);
        config->setTemporaryValue(ConfigurationManager::DateTimeFormat, QStringLiteral("M/d/yyyy h:mm"), 0);
    }

private:
    SessionFixture &m_session;
    QTemporaryDir m_folder;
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
        PartnersFixture::takeUserId();
        PartnersFixture::useFormats();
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
