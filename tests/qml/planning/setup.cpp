#include "common/QuickTestSetup.h"
#include "common/SessionFixture.h"
#include "tools/configuration/ConfigurationManager.h"
#include "tools/http/HttpManager.h"
#include "tools/rights/RightsChecker.h"

#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QQmlEngine>
#include <QtQuickTest>
#include <QtWebEngineQuick/qtwebenginequickglobal.h>

#include <memory>

// PlanningFixture (module ferrow.testing): records of the planning tests on
// the local service, as the signed-in user sees them.
class PlanningFixture : public QObject
{
    Q_OBJECT

public:
    explicit PlanningFixture(SessionFixture &session)
        : m_session(session)
    { }

    // A record stored as it stands (any status); its id.
    Q_INVOKABLE QString addRecord(const QString &path, const QVariantMap &fields)
    {
        const QVariantList stored = m_session.server().addRecords(m_session.tenant(), path, fields);
        return stored.isEmpty() ? QString() : stored.first().toMap().value(QStringLiteral("id")).toString();
    }
    // A stored record as the service holds it.
    Q_INVOKABLE QVariantMap record(const QString &path, const QString &id) const
    {
        return m_session.server().record(m_session.tenant(), path, id.toLongLong());
    }
    // Where the picture of the window goes (FERROW_SCREENSHOT), empty for none.
    Q_INVOKABLE QString screenshotPath() const { return qEnvironmentVariable("FERROW_SCREENSHOT"); }
    Q_INVOKABLE qint64 fileSize(const QString &path) const { return QFileInfo(path).size(); }

    // The user id and formats the sign-in page hands over.
    static void takeSignIn()
    {
        const QStringList parts = HttpManager::instance()->getAccessToken().split(u'.');
        const QByteArray payload
            = QByteArray::fromBase64(parts.value(1).toLatin1(), QByteArray::Base64UrlEncoding);
        RightsChecker::getInstance()->setUserId(
            uint(QJsonDocument::fromJson(payload).object().value(QLatin1String("userId")).toInteger()));
        ConfigurationManager *config = ConfigurationManager::getInstance();
        config->setTemporaryValue(ConfigurationManager::DateFormat, QStringLiteral("M/d/yyyy"), 0);
        config->setTemporaryValue(ConfigurationManager::DateTimeFormat, QStringLiteral("M/d/yyyy h:mm"), 0);
    }

private:
    SessionFixture &m_session;
};

class Setup : public QObject
{
    Q_OBJECT

public:
    // The dispatch window opened from the page draws its map in a web view.
    Setup() { QtWebEngineQuick::initialize(); }

public Q_SLOTS:
    void applicationAvailable()
    {
        QuickTestSetup::useProgramLook(0.1);
        session = SessionFixture::signedIn();
        fixture = std::make_unique<PlanningFixture>(*session);
        PlanningFixture::takeSignIn();
    }
    void qmlEngineAvailable(QQmlEngine *engine)
    {
        QuickTestSetup::prepareEngine(engine);
        qmlRegisterSingletonInstance("ferrow.testing", 1, 0, "TestServer", &session->server());
        qmlRegisterSingletonInstance("ferrow.testing", 1, 0, "PlanningFixture", fixture.get());
    }
    void cleanupTestCase()
    {
        fixture.reset();
        session.reset();
    }

private:
    std::unique_ptr<SessionFixture> session;
    std::unique_ptr<PlanningFixture> fixture;
};

QUICK_TEST_MAIN_WITH_SETUP(planning, Setup)
#include "setup.moc"
