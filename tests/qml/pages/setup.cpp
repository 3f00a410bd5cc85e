#include "BuildConfig.h"
#include "application/UiModules.h"
#include "common/LocalServer.h"
#include "common/MemoryCredentialStore.h"
#include "common/QuickTestSetup.h"
#include "common/TestEnvironment.h"
#include "models/login/KeychainCredentialStore.h"
#include "models/login/LoginModel.h"
#include "tools/configuration/ConfigurationManager.h"
#include "tools/rights/RightsChecker.h"

#include <QCoreApplication>
#include <QQmlEngine>
#include <QUuid>
#include <QtQuickTest>
#include <QtWebEngineQuick/qtwebenginequickglobal.h>

#include <memory>

// SignInTest (module ferrow.testing): where the sign-in pages keep the
// passwords they remember, and a look into the system keychain.
class SignInTest : public QObject
{
    Q_OBJECT
    Q_PROPERTY(uint userId READ userId)
    // scripts/test.sh runs the tests in a D-Bus session with an unlocked keyring.
    Q_PROPERTY(bool systemKeychain READ systemKeychain CONSTANT)

public:
    explicit SignInTest(std::shared_ptr<MemoryCredentialStore> memory)
        : m_memory(std::move(memory))
    { }

    uint userId() const { return RightsChecker::getInstance()->getUserId(); }
    static bool systemKeychain() { return !qEnvironmentVariableIsEmpty("DBUS_SESSION_BUS_ADDRESS"); }

    // The system keychain (true) or a store in memory (false, the default)
    // for the pages made from now on.
    Q_INVOKABLE void useSystemKeychain(bool system)
    {
        LoginModel::setDefaultCredentialStore(system ? nullptr : m_memory);
    }

    // A settings profile of its own, so that this run's keychain items meet
    // no other test's; the current profile afterwards.
    Q_INVOKABLE QString useNewProfile()
    {
        const QString name = QStringLiteral("pages-") + QUuid::createUuid().toString(QUuid::WithoutBraces);
        ConfigurationManager::getInstance()->setProfile(name);
        return name;
    }

    // Asks the system keychain for the remembered password of a login in
    // the current profile; keychainAnswered(found) reports. The keychain
    // answers in order, so by then it has answered every earlier question.
    Q_INVOKABLE void askKeychain(const QString &login)
    {
        m_keychain.readPassword(
            LoginModel::credentialService(), login, this, [this](const ICredentialStore::Result &result) {
                Q_EMIT keychainAnswered(result.status == ICredentialStore::Status::Ok);
            });
    }

Q_SIGNALS:
    void keychainAnswered(bool found);

private:
    std::shared_ptr<MemoryCredentialStore> m_memory;
    KeychainCredentialStore m_keychain;
};

// Starts the local service, names and versions the program as it runs,
// points the sign-in at the service and shortens every delay of the
// documents to a tenth. The service is TestServer of ferrow.testing.
class Setup : public QObject
{
    Q_OBJECT

public:
    // Runs before the application object exists, as the program's start does.
    Setup() { QtWebEngineQuick::initialize(); }

public Q_SLOTS:
    void applicationAvailable()
    {
        environment = std::make_unique<TestEnvironment>();
        QCoreApplication::setApplicationName(QStringLiteral("Ferrow One"));
        QCoreApplication::setOrganizationName(QStringLiteral("Talvian Logistics"));
        QCoreApplication::setApplicationVersion(QString::fromLatin1(BuildConfig::applicationVersion));
        // As the program runs: the sign-in writes the deployment's service host.
        qApp->setProperty("ReleaseMode", 1);
        QuickTestSetup::useProgramLook(0.1, true);

        server = std::make_unique<LocalServer>();
        if (!server->isRunning())
            qFatal("The local service did not start: %s", qPrintable(server->lastError()));
        qputenv("FERROW_SERVICE_HOST", server->hostUrl().toUtf8());
        // What the sign-in model writes at start, for dialogs tried without it.
        ConfigurationManager::getInstance()->setValue(ConfigurationManager::ServerHost, server->hostUrl(), 0);
        memory = std::make_shared<MemoryCredentialStore>();
        LoginModel::setDefaultCredentialStore(memory);
        signInTest = std::make_unique<SignInTest>(memory);
    }

    void qmlEngineAvailable(QQmlEngine *engine)
    {
        QuickTestSetup::prepareEngine(engine);
        qmlRegisterSingletonInstance("ferrow.testing", 1, 0, "TestServer", server.get());
        qmlRegisterSingletonInstance("ferrow.testing", 1, 0, "SignInTest", signInTest.get());
    }

    void cleanupTestCase() { LoginModel::setDefaultCredentialStore(nullptr); }

private:
    std::unique_ptr<TestEnvironment> environment;
    std::unique_ptr<LocalServer> server;
    std::shared_ptr<MemoryCredentialStore> memory;
    std::unique_ptr<SignInTest> signInTest;
};

QUICK_TEST_MAIN_WITH_SETUP(pages, Setup)
#include "setup.moc"
