#include "common/DemoAccounts.h"
#include "common/LocalServer.h"
#include "common/MemoryCredentialStore.h"
#include "common/TestEnvironment.h"
#include "models/login/LoginModel.h"
#include "models/users/UserModel.h"
#include "support/LoginTestSupport.h"
#include "tools/configuration/ConfigurationManager.h"
#include "tools/highlights/HighligtsManager.h"
#include "tools/http/HttpManager.h"
#include "tools/rights/RightsChecker.h"
#include "tools/widgets/WidgetsManager.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkDiskCache>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTest>

#include <memory>

using namespace LoginTestSupport;

namespace {
using Name = ConfigurationManager::ConfigurationName;

ConfigurationManager *config()
{
    return ConfigurationManager::getInstance();
}

QVariant session(Name name)
{
    return config()->getValue(name, 0);
}

// The session values the sign-in sets, in the order it sets them.
const QList<Name> sessionNames { ConfigurationManager::GoogleAnalytics4MeasurementId,
    ConfigurationManager::GoogleAnalytics4ApiSecret, ConfigurationManager::TimeZone,
    ConfigurationManager::TenantName, ConfigurationManager::ServerVersion,
    ConfigurationManager::FourkitesEnabled, ConfigurationManager::MacropointEnabled,
    ConfigurationManager::WexEnabled, ConfigurationManager::EldEnabled,
    ConfigurationManager::ActiveEldProviders, ConfigurationManager::DefaultSmtpEmailFrom };

// A credential store that notes the moment a password is remembered.
class NotingStore : public MemoryCredentialStore
{
public:
    std::function<void()> onWrite;

    void writePassword(const QString &service, const QString &key, const QString &secret, QObject *context,
        Callback done) override
    {
        if (onWrite)
            onWrite();
        MemoryCredentialStore::writePassword(service, key, secret, context, std::move(done));
    }
};
} // namespace

// What a successful sign-in hands to the rest of the program, and in which
// order, as the program's services and the local service see it.
class TestLoginHandOver : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<TestEnvironment> env;
    std::unique_ptr<LocalServer> server;

    std::unique_ptr<LoginModel> makeModel(const QString &email)
    {
        auto model = std::make_unique<LoginModel>(std::make_shared<MemoryCredentialStore>(), idleUpdater());
        model->setEmail(email);
        model->setPassword(QString::fromLatin1(DemoAccounts::password));
        return model;
    }

    // The service's own answer to a sign-in, asked for without the client
    // (it opens a session of its own).
    QJsonObject serviceReply(const QString &email, const QString &tenant = QString())
    {
        QJsonObject body { { "login", email }, { "password", DemoAccounts::password } };
        if (!tenant.isEmpty())
            body.insert(QStringLiteral("tenant"), tenant);
        return QJsonDocument::fromJson(
            server->exchange("POST", "/api/app/auth/login", QJsonDocument(body).toJson()).body)
            .object();
    }

    // Signs in, choosing `tenant` when the account offers several.
    bool signIn(LoginModel &model, const QString &tenant = QString())
    {
        QSignalSpy authorized(&model, &LoginModel::authorized);
        connect(&model, &LoginModel::tenantSelectionRequired, &model,
            [&model, tenant] { model.selectTenant(tenant); });
        model.authorize();
        return authorized.wait();
    }

private Q_SLOTS:
    void initTestCase()
    {
        server = startWithService(env);
        QVERIFY(server);
    }

    void init() { server->clearRequestLog(); }

    // The order of the hand-over, as the services see it: each step is
    // noted when it signals; a step without a signal of its own (rights,
    // tokens, cache folder) when the next signal finds it done.
    void handOverInOrder()
    {
        const QString tenant = QString::fromLatin1(DemoAccounts::northwind);
        HttpManager *http = HttpManager::instance();
        RightsChecker *rights = RightsChecker::getInstance();
        auto store = std::make_shared<NotingStore>();
        auto model = std::make_unique<LoginModel>(store, idleUpdater());
        model->setEmail(QString::fromLatin1(DemoAccounts::owner));
        model->setPassword(QString::fromLatin1(DemoAccounts::password));
        model->setRemember(true);

        // Nobody signed in, no values of an earlier sign-in.
        rights->setUserId(0);
        http->setTenantCacheFolder(QString());
        for (Name name : sessionNames)
            config()->setTemporaryValue(name, QVariant(), 0);
        config()->setTemporaryValue(ConfigurationManager::DateTimeFormat, QVariant(), 0);
        config()->setServerSessionOpen(false);
        const QString tokenBefore = http->getAccessToken();
        qputenv("FERROW_ANALYTICS_HOST", server->hostUrl().toUtf8());
        server->clearSinks();

        QStringList steps;
        auto note = [&](const QString &step) {
            auto noteOnce = [&steps](const QString &done) {
                if (!steps.contains(done))
                    steps.append(done);
            };
            if (rights->getUserId() != 0)
                noteOnce(QStringLiteral("rights"));
            if (http->getAccessToken() != tokenBefore)
                noteOnce(QStringLiteral("tokens"));
            if (QDir::cleanPath(http->getMediaCache()->cacheDirectory())
                    .endsWith(QStringLiteral("/media/") + tenant))
                noteOnce(QStringLiteral("cache folder"));
            if (steps.isEmpty() || steps.last() != step)
                steps.append(step);
        };
        connect(config(), &ConfigurationManager::configChanged, model.get(), [&](Name name) {
            if (sessionNames.contains(name))
                note(QStringLiteral("session values"));
            else if (name == ConfigurationManager::DateTimeFormat)
                note(QStringLiteral("configuration"));
        });
        connect(HighligtsManager::getInstance(), &HighligtsManager::loaded, model.get(),
            [&] { note(QStringLiteral("highlights")); });
        connect(WidgetsManager::getInstance(), &WidgetsManager::loaded, model.get(),
            [&] { note(QStringLiteral("widgets")); });
        store->onWrite = [&] { note(QStringLiteral("credentials")); };
        bool sessionOpenAtAuthorized = true;
        connect(model.get(), &LoginModel::authorized, model.get(), [&] {
            note(QStringLiteral("authorized"));
            sessionOpenAtAuthorized = config()->isServerSessionOpen();
        });
        connect(model.get(), &LoginModel::processingChanged, model.get(), [&] {
            if (!model->getProcessing())
                note(QStringLiteral("processing false"));
        });

        QVERIFY(signIn(*model, tenant));
        qunsetenv("FERROW_ANALYTICS_HOST");
        QCOMPARE(steps,
            QStringList({ "rights", "session values", "tokens", "cache folder", "highlights", "widgets",
                "configuration", "credentials", "authorized", "processing false" }));
        // The sign-in's flag for the sign-out comes last of all.
        QVERIFY(!sessionOpenAtAuthorized);
        QVERIFY(config()->isServerSessionOpen());

        // What the service saw: the configuration asked for with the new
        // token and the chosen company, and the sign-in reported to
        // analytics with the account type.
        QTRY_VERIFY(!server->requestLog(QStringLiteral("service-providers/maps")).isEmpty());
        const QVariantMap maps = server->requestLog(QStringLiteral("service-providers/maps")).first().toMap();
        QCOMPARE(maps.value(QStringLiteral("tokenFingerprint")).toString(),
            LocalServer::fingerprint(http->getAccessToken()));
        const QVariantMap headers = maps.value(QStringLiteral("headers")).toMap();
        QCOMPARE(headers.value(QStringLiteral("X-Tenant-ID"), headers.value(QStringLiteral("x-tenant-id")))
                     .toString(),
            tenant);
        QTRY_COMPARE(server->sinkEntries(QStringLiteral("collect")).size(), 1);
        const QVariantMap login
            = server->sinkEntries(QStringLiteral("collect")).first().toMap().value("body").toMap();
        QCOMPARE(login.value("events").toList().value(0).toMap().value("name").toString(),
            QStringLiteral("login"));
        QCOMPARE(login.value("user_properties").toMap().value("user_type").toMap().value("value").toString(),
            UserModel::getAccountTypeName(UserModel::Administrator));
    }

    // Each company's values of the reply become session values; the
    // analytics secret arrives encrypted and is stored opened.
    void sessionValuesFromTheReply_data()
    {
        QTest::addColumn<QString>("email");
        QTest::addColumn<QString>("tenant");
        QTest::addColumn<QString>("timeZone");
        QTest::addColumn<QString>("measurementId");
        QTest::addColumn<QString>("apiSecret");
        QTest::addColumn<QList<bool>>("flags"); // fourkites, macropoint, wex, eld
        QTest::addColumn<int>("eldProviders");
        QTest::addColumn<QString>("sender");

        QTest::newRow("northwind") << QString::fromLatin1(DemoAccounts::admin)
                                   << QString::fromLatin1(DemoAccounts::northwind) << "America/Chicago"
                                   << "G-DEMO000001"
                                   << "demo-analytics-secret" << QList<bool> { false, true, false, true } << 1
                                   << "dispatch@northwind.example.com";
        QTest::newRow("blue canyon, chosen")
            << QString::fromLatin1(DemoAccounts::owner) << QString::fromLatin1(DemoAccounts::blueCanyon)
            << "America/Denver"
            << "G-DEMO000002"
            << "demo-analytics-secret-2" << QList<bool> { true, false, true, false } << 0
            << "office@bluecanyon.example.com";
    }

    void sessionValuesFromTheReply()
    {
        QFETCH(QString, email);
        QFETCH(QString, tenant);
        QFETCH(QString, timeZone);
        QFETCH(QString, measurementId);
        QFETCH(QString, apiSecret);
        QFETCH(QList<bool>, flags);
        QFETCH(int, eldProviders);
        QFETCH(QString, sender);

        auto model = makeModel(email);
        QVERIFY(signIn(*model, tenant));

        QCOMPARE(session(ConfigurationManager::TenantName).toString(), tenant);
        // The media cache lives in the company's folder, also when the
        // account has one company and chose none.
        QVERIFY(QDir::cleanPath(HttpManager::instance()->getMediaCache()->cacheDirectory())
                    .endsWith(QStringLiteral("/media/") + tenant));
        QCOMPARE(session(ConfigurationManager::TimeZone).toString(), timeZone);
        QVERIFY(!session(ConfigurationManager::ServerVersion).toString().isEmpty());
        QCOMPARE(session(ConfigurationManager::GoogleAnalytics4MeasurementId).toString(), measurementId);
        QCOMPARE(session(ConfigurationManager::GoogleAnalytics4ApiSecret).toString(), apiSecret);
        const QList<bool> stored { session(ConfigurationManager::FourkitesEnabled).toBool(),
            session(ConfigurationManager::MacropointEnabled).toBool(),
            session(ConfigurationManager::WexEnabled).toBool(),
            session(ConfigurationManager::EldEnabled).toBool() };
        QCOMPARE(stored, flags);
        QCOMPARE(session(ConfigurationManager::ActiveEldProviders).toList().size(), eldProviders);
        QCOMPARE(session(ConfigurationManager::DefaultSmtpEmailFrom).toString(), sender);

        // The session values never reach the settings file.
        QFile settings(config()->getFileName());
        QVERIFY(settings.open(QIODevice::ReadOnly));
        QVERIFY(!settings.readAll().contains(apiSecret.toUtf8()));

        // The user: id and address from the reply, type and rights from
        // the token.
        const QJsonObject reply = serviceReply(email, tenant);
        RightsChecker *rights = RightsChecker::getInstance();
        QCOMPARE(rights->getUserId(), uint(reply.value("user").toObject().value("id").toInt()));
        QCOMPARE(rights->getUserIp(), QStringLiteral("127.0.0.1"));
        QVERIFY(
            rights->getUserType() == UserModel::Administrator || rights->getUserType() == UserModel::Manager);
    }

    // The user id is the sign-in's; the user record the one the company's
    // users list holds (Blue Canyon's dispatcher: account 14, record 18;
    // the service's operator: user 0 with a record at Northwind). A reply
    // without a record signs in a user whose id is the record.
    void theUserAndTheirRecord_data()
    {
        QTest::addColumn<QString>("email");
        QTest::addColumn<bool>("withoutRecord");
        QTest::newRow("blue canyon's dispatcher")
            << QString::fromLatin1(DemoAccounts::blueCanyonDispatcher) << false;
        QTest::newRow("the service's operator")
            << QString::fromLatin1(DemoAccounts::serviceOperator) << false;
        QTest::newRow("a reply without the record")
            << QString::fromLatin1(DemoAccounts::blueCanyonDispatcher) << true;
    }

    void theUserAndTheirRecord()
    {
        QFETCH(QString, email);
        QFETCH(bool, withoutRecord);
        QJsonObject reply = serviceReply(email);
        QJsonObject user = reply.value("user").toObject();
        const uint id = uint(user.value("id").toInt());
        const uint record = uint(user.value("userRecordId").toInt());
        QVERIFY(record != 0);
        QVERIFY(record != id);
        if (withoutRecord) {
            user.remove(QStringLiteral("userRecordId"));
            reply.insert(QStringLiteral("user"), user);
            QVERIFY(server->armFault(
                QStringLiteral("auth/login"), 200, 1, { { QStringLiteral("body"), reply.toVariantMap() } }));
        }

        auto model = makeModel(email);
        QVERIFY(signIn(*model));
        RightsChecker *rights = RightsChecker::getInstance();
        QCOMPARE(rights->getUserId(), id);
        QCOMPARE(rights->getUserRecordId(), withoutRecord ? id : record);
    }

    // Missing steps read as not asked for: a reply of only the user, the
    // tokens and the configuration signs in at once.
    void minimalReplySignsInDirectly()
    {
        const QString email = QString::fromLatin1(DemoAccounts::accounting);
        const QJsonObject full = serviceReply(email);
        QVERIFY(full.contains(QLatin1String("token")));
        const QJsonObject minimal { { "user", full.value("user") }, { "token", full.value("token") },
            { "config", QJsonArray() } };
        QVERIFY(server->armFault(
            QStringLiteral("auth/login"), 200, 1, { { QStringLiteral("body"), minimal.toVariantMap() } }));

        auto model = makeModel(email);
        QSignalSpy policies(model.get(), &LoginModel::showPoliciesDialog);
        QVERIFY(signIn(*model));
        QCOMPARE(policies.count(), 0);
        QCOMPARE(HttpManager::instance()->getAccessToken(),
            full.value("token").toObject().value("accessToken").toString());
        QCOMPARE(config()->getStringValue(ConfigurationManager::LastLogin), email);
    }

    // The tenant id of the reply names the media cache folder, which the
    // sign-in then empties: whatever id the service sends, the folder stays
    // inside "media" and the cache files beside it stay.
    void hostileTenantIdKeepsTheCacheInsideMedia_data()
    {
        QTest::addColumn<QString>("tenant");
        QTest::newRow("../x") << "../x";
        QTest::newRow("/abs") << "/abs";
        QTest::newRow("a/b") << "a/b";
        QTest::newRow("..") << "..";
        QTest::newRow(".") << ".";
    }

    void hostileTenantIdKeepsTheCacheInsideMedia()
    {
        QFETCH(QString, tenant);
        const QString email = QString::fromLatin1(DemoAccounts::admin);
        QJsonObject reply = serviceReply(email);
        QVERIFY(reply.contains(QLatin1String("token")));
        reply.insert(QStringLiteral("tenant"), tenant);
        QVERIFY(server->armFault(
            QStringLiteral("auth/login"), 200, 1, { { QStringLiteral("body"), reply.toVariantMap() } }));

        const QString cacheRoot = QStandardPaths::writableLocation(QStandardPaths::CacheLocation);
        const QString media = cacheRoot + QStringLiteral("/media");
        const QStringList outside { cacheRoot + QStringLiteral("/x/data8/kept.d"),
            cacheRoot + QStringLiteral("/data8/kept.d"), media + QStringLiteral("/../data9/kept.d") };
        for (const QString &path : outside) {
            QVERIFY(QDir().mkpath(QFileInfo(path).absolutePath()));
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write("kept");
        }

        auto model = makeModel(email);
        QVERIFY(signIn(*model));
        const QString folder
            = QFileInfo(HttpManager::instance()->getMediaCache()->cacheDirectory()).canonicalFilePath();
        QVERIFY2(
            folder.startsWith(QFileInfo(media).canonicalFilePath() + QLatin1Char('/')), qPrintable(folder));
        QCOMPARE(QFileInfo(folder).absolutePath(), QFileInfo(media).canonicalFilePath());
        for (const QString &path : outside) {
            QVERIFY2(QFile::exists(path), qPrintable(path));
            QFile::remove(path);
        }
    }

    // A reply without a default sender leaves the one there was.
    void defaultSenderStaysWhenTheReplyHasNone()
    {
        const QString email = QString::fromLatin1(DemoAccounts::coordinator);
        QJsonObject reply = serviceReply(email);
        QVERIFY(reply.contains(QLatin1String("token")));
        reply.insert(QStringLiteral("defaultEmailFrom"), QString());
        QVERIFY(server->armFault(
            QStringLiteral("auth/login"), 200, 1, { { QStringLiteral("body"), reply.toVariantMap() } }));

        auto model = makeModel(email);
        config()->setTemporaryValue(
            ConfigurationManager::DefaultSmtpEmailFrom, QStringLiteral("kept@example.com"), 0);
        QVERIFY(signIn(*model));
        QCOMPARE(session(ConfigurationManager::DefaultSmtpEmailFrom).toString(),
            QStringLiteral("kept@example.com"));
        QCOMPARE(session(ConfigurationManager::TenantName).toString(),
            QString::fromLatin1(DemoAccounts::northwind));
    }
};

QTEST_GUILESS_MAIN(TestLoginHandOver)
#include "tst_loginhandover.moc"
