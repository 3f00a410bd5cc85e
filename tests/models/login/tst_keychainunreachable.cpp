/*
 * Signs in with remembering on while the session bus address leads nowhere, so both the keychain
 * write and the later read fail. main sets up that environment before the application exists, and
 * a message handler gathers the warnings the two failures cause. The test waits for each warning,
 * then searches the collected text and the settings file for the password.
 */
#include "common/DemoAccounts.h"
#include "common/LocalServer.h"
#include "common/TestEnvironment.h"
#include "models/login/KeychainCredentialStore.h"
#include "models/login/LoginModel.h"
#include "support/LoginTestSupport.h"
#include "tools/configuration/ConfigurationManager.h"

#include <QSignalSpy>
#include <QTest>

#include <memory>

using namespace LoginTestSupport;

namespace {
QStringList warnings;

void collectWarnings(QtMsgType type, const QMessageLogContext &, const QString &message)
{
    // Messages of other types are dropped while this handler is installed.
    if (type == QtWarningMsg)
        warnings.append(message);
}
} // namespace

// A keychain that cannot be reached (no D-Bus session here): sign-in goes
// on, nothing is kept anywhere else, and the warnings never carry the
// password.
class TestKeychainUnreachable : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<TestEnvironment> env;
    std::unique_ptr<LocalServer> server;

private Q_SLOTS:
    void initTestCase()
    {
        server = startWithService(env);
        QVERIFY(server);
    }

    void signInWorksAndTheSecretStaysOutOfTheLog()
    {
        const QString password = QString::fromLatin1(DemoAccounts::password);
        auto keychain = std::make_shared<KeychainCredentialStore>();
        const QtMessageHandler previous = qInstallMessageHandler(collectWarnings);
        {
            LoginModel model(keychain, idleUpdater());
            model.setEmail(QString::fromLatin1(DemoAccounts::shop));
            model.setPassword(password);
            model.setRemember(true);
            QSignalSpy authorized(&model, &LoginModel::authorized);
            model.authorize();
            QVERIFY(authorized.wait());
            // The failed write is reported on its own schedule, before or after authorized, so it
            // is polled for.
            QTRY_VERIFY_WITH_TIMEOUT(
                !warnings.filter(QStringLiteral("Keychain write failed")).isEmpty(), 20000);

            LoginModel next(keychain, idleUpdater());
            QCOMPARE(next.getEmail(), QString::fromLatin1(DemoAccounts::shop));
            QTRY_VERIFY_WITH_TIMEOUT(
                !warnings.filter(QStringLiteral("Keychain read failed")).isEmpty(), 20000);
            QVERIFY(next.getPassword().isEmpty());
            QVERIFY(!next.getRemember());
        }
        // Both models are destroyed by now, so warnings from their destruction were collected too.
        qInstallMessageHandler(previous);
        for (const QString &warning : std::as_const(warnings))
            QVERIFY2(!warning.contains(password), qPrintable(warning));
        // One warning from the write and one from the read, each naming the service.
        QVERIFY(warnings.filter(QStringLiteral("ferrowone/")).size() >= 2);

        // Nothing fell back to the settings file.
        QFile settings(ConfigurationManager::getInstance()->getFileName());
        // Reading an unopened file gives no bytes, and the password check would then pass without
        // testing anything.
        QVERIFY(settings.open(QIODevice::ReadOnly));
        QVERIFY(!settings.readAll().contains(password.toUtf8()));
    }
};

int main(int argc, char **argv)
{
    // The address must be in place before anything connects to the session bus; QTEST_GUILESS_MAIN
    // would create the application first.
    qputenv("DBUS_SESSION_BUS_ADDRESS", "unix:path=/nonexistent/ferrow-test-bus");
    qunsetenv("DISPLAY");
    QCoreApplication app(argc, argv);
    TestKeychainUnreachable test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_keychainunreachable.moc"
