/*
 * Drives the one HttpManager of the process through its start, its tenant cache folders, token
 * storage and logout, without a working server: host names point at a closed port. The slots run
 * in the order they are declared and share that manager, the ConfigurationManager session values
 * and a fake clock, so each slot starts from what the previous ones left. Storing tokens signs the
 * manager in, the two logout slots leave it signed out, and the last slot stores tokens again to
 * show that it recovers. Moving or inserting a slot can therefore change the result of a later
 * one.
 */
#include "common/TestEnvironment.h"
#include "tools/configuration/ConfigurationManager.h"
#include "tools/http/HttpManager.h"
#include "tools/rights/RightsChecker.h"

#include <QDir>
#include <QDirIterator>
#include <QFileInfo>
#include <QJsonDocument>
#include <QNetworkAccessManager>
#include <QNetworkDiskCache>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTcpServer>
#include <QTest>

#include <memory>

namespace {
// Builds a three-part token around the given payload. The first and last parts are fixed text, so
// a test varies nothing but the JSON in the middle. The URL-safe alphabet contains no dot, so the
// result splits into exactly three parts.
QString token(const QJsonObject &payload)
{
    const QByteArray middle = QJsonDocument(payload)
                                  .toJson(QJsonDocument::Compact)
                                  .toBase64(QByteArray::Base64UrlEncoding | QByteArray::OmitTrailingEquals);
    return QStringLiteral("eyJhbGciOiJIUzI1NiJ9.%1.c2ln").arg(QString::fromLatin1(middle));
}

QVariant sessionValue(ConfigurationManager::ConfigurationName name)
{
    return ConfigurationManager::getInstance()->getValue(name, 0);
}

// An address where nothing listens, found by closing a listening port.
QString closedHost()
{
    QTcpServer server;
    // No port is given, so the system picks a free one.
    server.listen(QHostAddress::LocalHost);
    // Read before close(), because a server that is not listening reports port 0.
    const quint16 port = server.serverPort();
    server.close();
    return QStringLiteral("http://127.0.0.1:%1").arg(port);
}
} // namespace

class TestHttpManager : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<TestEnvironment> env;
    // The time the manager sees. tokenLifetime moves it forward by 600 seconds in all and does not
    // set it back, so later slots run at the later time.
    QDateTime now = QDateTime(QDate(2024, 5, 1), QTime(9, 0));

    // Worked out at each call because the cache location contains the organization and application
    // names. A call made before initTestCase() sets them would give another folder.
    QString mediaFolder() const
    {
        return QStandardPaths::writableLocation(QStandardPaths::CacheLocation) + QStringLiteral("/media");
    }

private Q_SLOTS:
    void initTestCase()
    {
        env = std::make_unique<TestEnvironment>();
        // Both names must be set before the manager is first used and before mediaFolder() is
        // called, so that the two agree on the path.
        QCoreApplication::setApplicationName(QStringLiteral("Ferrow One"));
        QCoreApplication::setOrganizationName(QStringLiteral("Talvian Logistics"));
        // A file left by the previous run: every start empties the cache.
        QDir().mkpath(mediaFolder() + QStringLiteral("/tenant-old/data8"));
        // Uses the folder name and the .d suffix of QNetworkDiskCache, so the file looks like a
        // real cache entry to the cleanup.
        QFile stale(mediaFolder() + QStringLiteral("/tenant-old/data8/stale.d"));
        QVERIFY(stale.open(QIODevice::WriteOnly));
        stale.write("x");
        stale.close();
        // The stale file is already on disk when this slot first asks for the manager, which lets
        // startEmptiesTheMediaCache see that it was removed. The clock reads the member at each
        // call, so a test moves the manager's time by assigning to it, without waiting.
        HttpManager::instance()->setClock([this] { return now; });
    }

    void oneInstanceWithThreeManagers()
    {
        HttpManager *manager = HttpManager::instance();
        QCOMPARE(HttpManager::instance(), manager);
        QVERIFY(manager->getRestManager() && manager->getRefreshManager() && manager->getMediaManager());
        // Milliseconds: REST calls give up after 100 seconds. For the other two managers 0 means
        // that no transfer timeout is set.
        QCOMPARE(manager->getRestManager()->transferTimeout(), 100000);
        QCOMPARE(manager->getRefreshManager()->transferTimeout(), 0);
        QCOMPARE(manager->getMediaManager()->transferTimeout(), 0);
        QCOMPARE(manager->getMediaManager()->cache(), manager->getMediaCache());
        // 500 * 1024 * 1024 bytes, that is 500 MiB.
        QCOMPARE(manager->getMediaCache()->maximumCacheSize(), qint64(524288000));
    }

    void startEmptiesTheMediaCache()
    {
        HttpManager *manager = HttpManager::instance();
        // Compared as absolute paths because the cache may report its folder with a trailing
        // slash, which mediaFolder() does not have.
        QCOMPARE(QDir(manager->getMediaCache()->cacheDirectory()).absolutePath(),
            QDir(mediaFolder()).absolutePath());
        QVERIFY(!QFile::exists(mediaFolder() + QStringLiteral("/tenant-old/data8/stale.d")));
    }

    void tenantFolderIsInsideMedia()
    {
        HttpManager *manager = HttpManager::instance();
        manager->setTenantCacheFolder(QStringLiteral("acme"));
        QCOMPARE(QDir(manager->getMediaCache()->cacheDirectory()).absolutePath(),
            QDir(mediaFolder() + QStringLiteral("/acme")).absolutePath());
        QCOMPARE(manager->getMediaCache()->cacheSize(), qint64(0));
        // A null tenant goes back to "media" itself, which later slots use as their starting
        // point.
        manager->setTenantCacheFolder(QString());
        QCOMPARE(QDir(manager->getMediaCache()->cacheDirectory()).absolutePath(),
            QDir(mediaFolder()).absolutePath());
    }

    // A tenant id names one folder inside "media", whatever the service
    // sends; the cache files that clear() would delete outside it stay.
    void hostileTenantIdStaysInsideMedia_data()
    {
        // Separators are dropped and other characters stay, so "../x" becomes the plain name
        // "..x". A name that is nothing but one or two dots has them replaced by underscores, and
        // "//", which has nothing left, becomes "_" instead of selecting "media" itself.
        QTest::addColumn<QString>("tenant");
        QTest::addColumn<QString>("folder");
        QTest::newRow("../x") << "../x"
                              << "..x";
        QTest::newRow("../../x") << "../../x"
                                 << "....x";
        QTest::newRow("/abs") << "/abs"
                              << "abs";
        QTest::newRow("a/b") << "a/b"
                             << "ab";
        QTest::newRow("..") << ".."
                            << "__";
        QTest::newRow(".") << "."
                           << "_";
        QTest::newRow("only separators") << "//"
                                         << "_";
        // The empty folder is a marker for the test body: the tenant is expected to be turned down
        // and the previous folder kept.
        QTest::newRow("a link inside media that leads out") << "outside"
                                                            << "";
    }

    void hostileTenantIdStaysInsideMedia()
    {
        QFETCH(QString, tenant);
        QFETCH(QString, folder);
        const QString cacheRoot = QStandardPaths::writableLocation(QStandardPaths::CacheLocation);
        // One file at each place a raw id would lead to: "../x" gives x beside "media", ".." the
        // cache root, "../../x" a folder above the root, and the link its target "elsewhere".
        const QStringList canaries { cacheRoot + QStringLiteral("/x/data8/canary.d"),
            cacheRoot + QStringLiteral("/data8/canary.d"), cacheRoot + QStringLiteral("/../x/data8/canary.d"),
            cacheRoot + QStringLiteral("/elsewhere/data8/canary.d") };
        // The canaries sit in data8 and end in .d like real entries. With other names a cleanup
        // would pass over them and the check below would prove nothing.
        for (const QString &canary : canaries) {
            QVERIFY(QDir().mkpath(QFileInfo(canary).absolutePath()));
            QFile file(canary);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write("keep");
        }
        // Creating a link fails when its name is taken, so leftovers of an earlier row or run have
        // to go first.
        QDir(mediaFolder()).removeRecursively();
        QVERIFY(QDir().mkpath(mediaFolder()));
        QVERIFY(QFile::link(
            cacheRoot + QStringLiteral("/elsewhere"), mediaFolder() + QStringLiteral("/outside")));

        HttpManager *manager = HttpManager::instance();
        // A known folder other than "media" makes "kept the previous folder" distinguishable from
        // "went back to the default".
        manager->setTenantCacheFolder(QStringLiteral("before"));
        manager->setTenantCacheFolder(tenant);
        const QString expected = folder.isEmpty() ? QStringLiteral("/before") : QLatin1Char('/') + folder;
        QCOMPARE(QDir(manager->getMediaCache()->cacheDirectory()).absolutePath(),
            QDir(mediaFolder() + expected).absolutePath());
        for (const QString &canary : canaries)
            QVERIFY2(QFile::exists(canary), qPrintable(canary));

        // Leaves the tenant folder before the tree is deleted, so the next slot starts from
        // "media". Deleting the tree removes the link but not what it points to.
        manager->setTenantCacheFolder(QString());
        QDir(mediaFolder()).removeRecursively();
        for (const QString &canary : canaries)
            QFile::remove(canary);
    }

    void payloadFeedsTheSessionValues_data()
    {
        QTest::addColumn<QString>("accessToken");
        QTest::addColumn<bool>("features");
        QTest::addColumn<int>("userType");

        // This row comes first on purpose: it switches the values on, so the broken tokens after
        // it show that an unreadable payload resets them to false and 0 instead of leaving the old
        // ones.
        QTest::newRow("all on") << token(QJsonObject { { "userType", 2 }, { "userRights", "ff" },
            { "customerParseEnable", true }, { "smsEnabled", true }, { "emailEnabled", true } })
                                << true << 2;
        QTest::newRow("two parts") << QStringLiteral("abc.def") << false << 0;
        QTest::newRow("not base64") << QStringLiteral("a.%%%.c") << false << 0;
        QTest::newRow("not json") << QStringLiteral("a.bm90IGpzb24.c") << false << 0;
    }

    void payloadFeedsTheSessionValues()
    {
        QFETCH(QString, accessToken);
        QFETCH(bool, features);
        QFETCH(int, userType);
        HttpManager *manager = HttpManager::instance();
        // Set before the tokens, because storing them opens the event stream, which must not reach
        // a real service.
        manager->setHostName(closedHost());
        manager->updateTokens(
            QJsonObject { { "accessToken", accessToken }, { "refreshToken", "r" }, { "expiresIn", 60 } });
        QCOMPARE(sessionValue(ConfigurationManager::CustomerParseEnable).toBool(), features);
        QCOMPARE(sessionValue(ConfigurationManager::SmsEnabled).toBool(), features);
        QCOMPARE(sessionValue(ConfigurationManager::EmailEnabled).toBool(), features);
        QCOMPARE(int(RightsChecker::getInstance()->getUserType()), userType);
    }

    // Despite its name, checkTokenExpiration() is true while the token can still be used. A
    // lifetime of 0 is over at once. With 600 seconds the token is good after 599 and expired at
    // exactly 600, so the end itself no longer counts. Each updateTokens() raises the generation
    // by one.
    void tokenLifetime()
    {
        HttpManager *manager = HttpManager::instance();
        const quint64 generation = manager->getTokenGeneration();
        manager->updateTokens(
            QJsonObject { { "accessToken", "a.b.c" }, { "refreshToken", "r" }, { "expiresIn", 0 } });
        QCOMPARE(manager->getTokenGeneration(), generation + 1);
        QVERIFY(!manager->checkTokenExpiration());

        manager->updateTokens(
            QJsonObject { { "accessToken", "a.b.c" }, { "refreshToken", "r" }, { "expiresIn", 600 } });
        now = now.addSecs(599);
        QVERIFY(manager->checkTokenExpiration());
        now = now.addSecs(1);
        QVERIFY(!manager->checkTokenExpiration());
    }

    // Needs the tokens stored by the slots before it, since a signed-out manager starts no
    // refresh. No event loop runs between the refresh and the logout, so the refused connection
    // cannot end the refresh first. Waiters get one signal with the expiry text, while
    // serverLogout carries the text given to logout(), here an empty one.
    void logoutDuringARefreshEndsTheWaiters()
    {
        HttpManager *manager = HttpManager::instance();
        manager->setHostName(closedHost());
        QSignalSpy refreshed(manager, &HttpManager::accessTokenRefreshed);
        QSignalSpy serverLogout(ConfigurationManager::getInstance(), &ConfigurationManager::serverLogout);
        manager->refreshAccessToken(60);
        QVERIFY(manager->isRefreshing());

        manager->logout(QString(), false);
        QCOMPARE(refreshed.count(), 1);
        QCOMPARE(refreshed.at(0).at(0).toString(),
            QStringLiteral("Your session has expired. Please login again."));
        QCOMPARE(serverLogout.count(), 1);
        QCOMPARE(serverLogout.at(0).at(0).toString(), QString());
        QVERIFY(!manager->isRefreshing());
        QVERIFY(!manager->isStreamOpen());
        QVERIFY(!ConfigurationManager::getInstance()->isServerSessionOpen());
    }

    void afterLogoutNothingStarts()
    {
        HttpManager *manager = HttpManager::instance();
        QSignalSpy refreshed(manager, &HttpManager::accessTokenRefreshed);
        QSignalSpy serverLogout(ConfigurationManager::getInstance(), &ConfigurationManager::serverLogout);

        // Signing out again still reports the new text. The previous slot passed false and left
        // the server session closed; passing true here is expected to leave it open.
        manager->logout(QStringLiteral("Signed in elsewhere"), true);
        QCOMPARE(refreshed.count(), 0); // no refresh was running
        QCOMPARE(serverLogout.count(), 1);
        QCOMPARE(serverLogout.at(0).at(0).toString(), QStringLiteral("Signed in elsewhere"));
        QVERIFY(ConfigurationManager::getInstance()->isServerSessionOpen());

        manager->listenEvents();
        QVERIFY(!manager->isStreamOpen());
        manager->refreshAccessToken(60);
        QVERIFY(!manager->isRefreshing());
        bool ran = false;
        manager->enqueueRefreshResume(this, [&ran] { ran = true; });
        // Gives queued calls their chance to run, so a false flag means the callback was dropped
        // and not merely delayed.
        QCoreApplication::processEvents();
        QVERIFY(!ran);
    }

    void storingTokensAgainOpensTheStream()
    {
        HttpManager *manager = HttpManager::instance();
        // Ends the signed-out state left by the two slots above. The host is still the closed
        // port, and no events are processed before the checks, so an open stream here means a
        // request was started, not that a connection exists.
        manager->updateTokens(
            QJsonObject { { "accessToken", "a.b.c" }, { "refreshToken", "r" }, { "expiresIn", 60 } });
        QVERIFY(!manager->isSignedOut());
        QVERIFY(manager->isStreamOpen());
    }
};

QTEST_GUILESS_MAIN(TestHttpManager)
#include "tst_httpmanager.moc"
