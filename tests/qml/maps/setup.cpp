#include "BuildConfig.h"
#include "application/UiModules.h"
#include "common/LocalServer.h"
#include "common/MemoryCredentialStore.h"
#include "common/QuickTestSetup.h"
#include "common/TestEnvironment.h"
#include "models/login/LoginModel.h"
#include "tools/configuration/ConfigurationManager.h"

#include <QCoreApplication>
#include <QQmlEngine>
#include <QTimer>
#include <QtQuickTest>
#include <QtWebEngineQuick/qtwebenginequickglobal.h>

#include <memory>

// MapsTest (module ferrow.testing): signs in with the company's map
// settings read, and moves trucks through the service.
class MapsTest : public QObject
{
    Q_OBJECT

public:
    // Signs in and reads the company's map settings; ready(email) reports.
    Q_INVOKABLE void signIn(const QString &email)
    {
        delete m_login;
        m_login = new LoginModel(std::make_shared<MemoryCredentialStore>(), nullptr, this);
        m_login->setRestarter([](const QString &, const QStringList &) { });
        connect(m_login, &LoginModel::authorized, this, [this, email] {
            ConfigurationManager *config = ConfigurationManager::getInstance();
            config->setValue(ConfigurationManager::MapKey, QString(), 0);
            config->readMapsServiceConfig();
            waitForMaps(email, 0);
        });
        m_login->setEmail(email);
        m_login->setPassword(QString::fromLatin1(DemoAccounts::password));
        m_login->authorize();
    }

    // A truck's new last position, as its ELD reports it to the service
    // (the position is the service's own: it is stored as the service
    // stores it); moved(truckId) reports.
    Q_INVOKABLE void moveTruck(const QString &truckId, double latitude, double longitude, const QString &address)
    {
        const QString tenant
            = ConfigurationManager::getInstance()->getStringValue(ConfigurationManager::TenantName, 0);
        const QVariantList stored = m_server->addRecords(tenant, QStringLiteral("trucks"),
            QVariantMap { { QStringLiteral("id"), truckId.toLongLong() },
                { QStringLiteral("latitude"), latitude }, { QStringLiteral("longitude"), longitude },
                { QStringLiteral("locationFullAddress"), address } });
        if (stored.isEmpty()) {
            qWarning("moving truck %s: %s", qPrintable(truckId), qPrintable(m_server->lastError()));
            return;
        }
        // After the caller's wait has begun, as a reply would.
        QTimer::singleShot(0, this, [this, truckId] { Q_EMIT moved(truckId); });
    }

    explicit MapsTest(LocalServer *server)
        : m_server(server)
    { }

Q_SIGNALS:
    void ready(const QString &email);
    void moved(const QString &truckId);

private:
    void waitForMaps(const QString &email, int attempt)
    {
        if (!ConfigurationManager::getInstance()->getStringValue(ConfigurationManager::MapKey, 0).isEmpty()
            || attempt > 200) {
            Q_EMIT ready(email);
            return;
        }
        QTimer::singleShot(50, this, [this, email, attempt] { waitForMaps(email, attempt + 1); });
    }

    LoginModel *m_login = nullptr;
    LocalServer *m_server = nullptr;
};

// Starts the local service, names the program as it runs and shortens every
// delay to a hundredth. TestServer and MapsTest of ferrow.testing.
class Setup : public QObject
{
    Q_OBJECT

public:
    Setup() { QtWebEngineQuick::initialize(); }

public Q_SLOTS:
    void applicationAvailable()
    {
        environment = std::make_unique<TestEnvironment>();
        QCoreApplication::setApplicationName(QStringLiteral("Ferrow One"));
        QCoreApplication::setOrganizationName(QStringLiteral("Talvian Logistics"));
        QCoreApplication::setApplicationVersion(QString::fromLatin1(BuildConfig::applicationVersion));
        QuickTestSetup::useProgramLook(0.01);
        server = std::make_unique<LocalServer>();
        if (!server->isRunning())
            qFatal("The local service did not start: %s", qPrintable(server->lastError()));
        qputenv("FERROW_SERVICE_HOST", server->hostUrl().toUtf8());
        ConfigurationManager::getInstance()->setValue(ConfigurationManager::ServerHost, server->hostUrl(), 0);
        mapsTest = std::make_unique<MapsTest>(server.get());
    }

    void qmlEngineAvailable(QQmlEngine *engine)
    {
        QuickTestSetup::prepareEngine(engine);
        qmlRegisterSingletonInstance("ferrow.testing", 1, 0, "TestServer", server.get());
        qmlRegisterSingletonInstance("ferrow.testing", 1, 0, "MapsTest", mapsTest.get());
    }

    // The service stops with the tests: the web engine's exit does not run
    // the destructors of this object.
    void cleanupTestCase() { server.reset(); }

private:
    std::unique_ptr<TestEnvironment> environment;
    std::unique_ptr<LocalServer> server;
    std::unique_ptr<MapsTest> mapsTest;
};

QUICK_TEST_MAIN_WITH_SETUP(main, Setup)
#include "setup.moc"
