#include "BuildConfig.h"
#include "application/UiModules.h"
#include "common/LocalServer.h"
#include "common/MemoryCredentialStore.h"
#include "common/QuickTestSetup.h"
#include "common/TestEnvironment.h"
#include "models/eld/EldLog.h"
#include "models/login/LoginModel.h"
#include "tools/configuration/ConfigurationManager.h"
#include "tools/configuration/DeploymentSettings.h"
#include "tools/http/HttpParams.h"
#include "tools/http/HttpRequest.h"
#include "tools/http/HttpResult.h"
#include "tools/rights/RightsChecker.h"
#include "tools/update/FeedUpdateSource.h"
#include "tools/update/Updater.h"

#include <QApplication>
#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QJsonObject>
#include <QQmlContext>
#include <QQmlEngine>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QUrl>
#include <QtQuickTest>
#include <QtWebEngineQuick/qtwebenginequickglobal.h>

#include <memory>

namespace {

bool writeFile(const QString &path, const QByteArray &data)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(data) == data.size();
}

// An update feed in a folder whose answers wait while held.
class HeldFeed : public IUpdateSource
{
public:
    explicit HeldFeed(const QString &folder)
        : m_feed(folder)
    { }

    bool isConfigured() const override { return true; }
    void fetch(const QString &path, const QString &destination, QObject *context,
        std::function<void(const QString &error)> done) override
    {
        if (holding)
            m_held.append([=, this] { m_feed.fetch(path, destination, context, done); });
        else
            m_feed.fetch(path, destination, context, std::move(done));
    }
    void release()
    {
        holding = false;
        const auto held = std::exchange(m_held, {});
        for (const auto &fetch : held)
            fetch();
    }

    bool holding = false;

private:
    FeedUpdateSource m_feed;
    QList<std::function<void()>> m_held;
};

} // namespace

// MainTest (module ferrow.testing): the sign-in, the rights, the update
// feed, the addresses opened outside the program and ELD logs for the tests.
class MainTest : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QStringList openedUrls READ openedUrls NOTIFY openedUrlsChanged)

public:
    MainTest()
    {
        m_feed = std::make_shared<HeldFeed>(m_feedFolder.path());
        writeFile(m_applicationFolder.filePath(QStringLiteral("ferrow-one")), "old program");
        noUpdate();
        m_updater = std::make_unique<Updater>(m_applicationFolder.path(), m_feed);
        Updater::useInstance(m_updater.get());
        QDesktopServices::setUrlHandler(QStringLiteral("https"), this, "openUrl");
        QDesktopServices::setUrlHandler(QStringLiteral("http"), this, "openUrl");
    }
    ~MainTest() override
    {
        QDesktopServices::unsetUrlHandler(QStringLiteral("https"));
        QDesktopServices::unsetUrlHandler(QStringLiteral("http"));
    }

    QStringList openedUrls() const { return m_opened; }

    // Signs in through the sign-in model, as the sign-in page does;
    // signedIn(email) reports.
    Q_INVOKABLE void signIn(const QString &email)
    {
        delete m_login;
        m_login = new LoginModel(std::make_shared<MemoryCredentialStore>(), m_updater.get(), this);
        // An update the tests install must not start the program again.
        m_login->setRestarter([](const QString &, const QStringList &) { });
        connect(m_login, &LoginModel::authorized, this, [this, email] { Q_EMIT signedIn(email); });
        m_login->setEmail(email);
        m_login->setPassword(QString::fromLatin1(DemoAccounts::password));
        m_login->authorize();
    }
    // The signed-in user's rights replaced: a rights string of these rights only.
    Q_INVOKABLE void useRights(const QList<int> &rights, int userType)
    {
        QByteArray bits;
        for (int right : rights) {
            if (right >= bits.size())
                bits.resize(right + 1, '0');
            bits[right] = '1';
        }
        bits.resize((bits.size() + 7) / 8 * 8, '0');
        QByteArray bytes;
        for (int i = 0; i < bits.size(); i += 8)
            bytes.append(char(bits.mid(i, 8).toInt(nullptr, 2)));
        RightsChecker::getInstance()->setUserType(userType);
        RightsChecker::getInstance()->setUserRights(QString::fromLatin1(bytes.toHex()));
    }

    // The dashboard's configured widgets, until the next sign-in.
    Q_INVOKABLE void setActiveWidgets(const QStringList &names)
    {
        ConfigurationManager::getInstance()->setTemporaryValue(ConfigurationManager::ActiveWidgets, names, 0);
    }

    Q_INVOKABLE void noUpdate()
    {
        writeFile(m_feedFolder.filePath(QStringLiteral("Updates.xml")), "<Updates/>");
    }
    // A newer program in the feed; a wrong digest makes the installation fail.
    Q_INVOKABLE void offerUpdate(bool intact = true)
    {
        const QByteArray program = "new program";
        writeFile(m_feedFolder.filePath(QStringLiteral("10.27.0/ferrow-one")), program);
        const QByteArray sha = intact ? QCryptographicHash::hash(program, QCryptographicHash::Sha256).toHex()
                                      : QByteArray(64, '0');
        writeFile(m_feedFolder.filePath(QStringLiteral("Updates.xml")),
            "<Updates><PackageUpdate><Name>" + DeploymentSettings::applicationId().toUtf8()
                + "</Name><Title>Ferrow One</Title><Version>10.27.0</Version>"
                  "<ReleaseDate>2026-05-01</ReleaseDate><File source=\"10.27.0/ferrow-one\" "
                  "destination=\"ferrow-one\" sha256=\""
                + sha + "\"/></PackageUpdate></Updates>");
    }
    // A feed whose list of updates cannot be read.
    Q_INVOKABLE void breakFeed()
    {
        writeFile(m_feedFolder.filePath(QStringLiteral("Updates.xml")), "<Updates><Pack");
    }
    Q_INVOKABLE void holdFeed(bool hold)
    {
        if (hold)
            m_feed->holding = true;
        else
            m_feed->release();
    }
    // The application folder cannot be written: installing needs raised rights.
    Q_INVOKABLE void lockApplicationFolder(bool locked)
    {
        QFile::setPermissions(m_applicationFolder.path(),
            locked ? QFile::ReadOwner | QFile::ExeOwner
                   : QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }
    Q_INVOKABLE bool needsAdminRights() const { return Updater::needAdminRights(m_applicationFolder.path()); }

    Q_INVOKABLE EldLog *makeEldLog(bool hasHOS, bool hasLocation, const QVariantMap &values)
    {
        auto *log = new EldLog(hasHOS, hasLocation, this);
        if (values.contains(QStringLiteral("driveTime")))
            log->setDriveTime(values.value(QStringLiteral("driveTime")).toInt());
        if (values.contains(QStringLiteral("breakTime")))
            log->setBreakTime(values.value(QStringLiteral("breakTime")).toInt());
        log->setUnitId(values.value(QStringLiteral("unitId")).toString());
        log->setError(values.value(QStringLiteral("error")).toString());
        log->setLocation(values.value(QStringLiteral("location")).toString());
        log->setProviderId(values.value(QStringLiteral("providerId")).toUInt());
        return log;
    }

    // Writes (POST) or removes (DELETE) a record as the signed-in user, as
    // its page does, and waits for the answer: the record's id, or "" when
    // the service refused it.
    Q_INVOKABLE QString send(const QString &method, const QString &path, const QVariantMap &fields = {})
    {
        HttpRequest request;
        QSignalSpy done(&request, &HttpRequest::finished);
        if (method == QLatin1String("DELETE"))
            request.deleteResource(path);
        else
            request.post(path, HttpParams(fields));
        if (done.isEmpty() && !done.wait(15000))
            return {};
        const HttpResult result = done.first().at(0).value<HttpResult>();
        if (!result.isSuccess()) {
            qWarning("%s %s refused: %s", qPrintable(method), qPrintable(path), qPrintable(result.errorText));
            return {};
        }
        return result.document.object().value(QLatin1String("id")).toVariant().toString();
    }

public Q_SLOTS:
    void openUrl(const QUrl &url)
    {
        m_opened.append(url.toString());
        Q_EMIT openedUrlsChanged();
    }

Q_SIGNALS:
    void signedIn(const QString &email);
    void openedUrlsChanged();

private:
    QTemporaryDir m_applicationFolder;
    QTemporaryDir m_feedFolder;
    std::shared_ptr<HeldFeed> m_feed;
    std::unique_ptr<Updater> m_updater;
    LoginModel *m_login = nullptr;
    QStringList m_opened;
};

// Starts the local service, names the program as it runs and shortens the
// documents' delays to a tenth. TestServer and MainTest of ferrow.testing.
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
        qApp->setProperty("ReleaseMode", 1);
        QuickTestSetup::useProgramLook(0.1, true);
        server = std::make_unique<LocalServer>();
        if (!server->isRunning())
            qFatal("The local service did not start: %s", qPrintable(server->lastError()));
        qputenv("FERROW_SERVICE_HOST", server->hostUrl().toUtf8());
        // Analytics events go to the service's receiver, where tests read them.
        qputenv("FERROW_ANALYTICS_HOST", server->hostUrl().toUtf8());
        ConfigurationManager::getInstance()->setValue(ConfigurationManager::ServerHost, server->hostUrl(), 0);
        mainTest = std::make_unique<MainTest>();
    }

    void qmlEngineAvailable(QQmlEngine *engine)
    {
        QuickTestSetup::prepareEngine(engine);
        QQmlContext *context = engine->rootContext();
        context->setContextProperty(QStringLiteral("QT_VERSION_STR"), QString::fromLatin1(qVersion()));
        context->setContextProperty(QStringLiteral("APP_VERSION_STR"), QStringLiteral("10.26.4 (1840)"));
        context->setContextProperty(QStringLiteral("APP_COPYRIGHT"), QStringLiteral("Copyright line"));
        qmlRegisterSingletonInstance("ferrow.testing", 1, 0, "TestServer", server.get());
        qmlRegisterSingletonInstance("ferrow.testing", 1, 0, "MainTest", mainTest.get());
    }

    // The service stops with the tests, not at the end of the program: the
    // web engine's exit does not run the destructors of this object.
    void cleanupTestCase()
    {
        server.reset();
    }

private:
    std::unique_ptr<TestEnvironment> environment;
    std::unique_ptr<LocalServer> server;
    std::unique_ptr<MainTest> mainTest;
};

// The dashboard's charts draw through the widgets module: they need a
// QApplication, made before the test runner would make its own.
int main(int argc, char **argv)
{
    QTEST_SET_MAIN_SOURCE_PATH
    Setup setup;
    QApplication app(argc, argv);
    return quick_test_main_with_setup(argc, argv, "main", QUICK_TEST_SOURCE_DIR, &setup);
}

#include "setup.moc"
