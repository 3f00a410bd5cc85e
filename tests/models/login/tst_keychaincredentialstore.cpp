/*
 * Runs KeychainCredentialStore against a real keychain, first directly and then through
 * LoginModel. The store reports through callbacks, so read, write and remove all go through await,
 * which turns one operation into a value the test can compare. The test service, its environment
 * and the one store are made in initTestCase and shared by both tests. The second test signs in,
 * lets a new model pick up the stored password, then signs in without remembering and checks that
 * the entry is gone.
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
#include <QUuid>

#include <memory>
#include <optional>

using namespace LoginTestSupport;

// The system keychain through QtKeychain: scripts/test.sh runs this inside
// a D-Bus session with an unlocked gnome-keyring.
class TestKeychainCredentialStore : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<TestEnvironment> env;
    std::unique_ptr<LocalServer> server;
    std::shared_ptr<KeychainCredentialStore> keychain;

    // Runs one operation and waits for its report.
    template<typename Start> std::optional<ICredentialStore::Result> await(Start start)
    {
        // Stays empty when no report comes in time; an operation that fails but does report still
        // gives a Result with its status.
        std::optional<ICredentialStore::Result> outcome;
        start(this, [&outcome](const ICredentialStore::Result &result) { outcome = result; });
        // On failure the macro executes a plain return, which a function with a return value
        // cannot contain. Inside the lambda it leaves just the lambda, the failure is recorded,
        // and await goes on to return the empty optional.
        [&] { QTRY_VERIFY_WITH_TIMEOUT(outcome.has_value(), 20000); }();
        return outcome;
    }

    std::optional<ICredentialStore::Result> read(const QString &service, const QString &key)
    {
        return await([&](QObject *context, ICredentialStore::Callback done) {
            keychain->readPassword(service, key, context, done);
        });
    }

    std::optional<ICredentialStore::Result> write(
        const QString &service, const QString &key, const QString &secret)
    {
        return await([&](QObject *context, ICredentialStore::Callback done) {
            keychain->writePassword(service, key, secret, context, done);
        });
    }

    std::optional<ICredentialStore::Result> remove(const QString &service, const QString &key)
    {
        return await([&](QObject *context, ICredentialStore::Callback done) {
            keychain->deletePassword(service, key, context, done);
        });
    }

    // The model is gone when this returns, so what a later model shows has to come from the
    // settings and the keychain.
    void signIn(bool remember)
    {
        LoginModel model(keychain, idleUpdater());
        model.setEmail(QString::fromLatin1(DemoAccounts::dataEntry));
        model.setPassword(QString::fromLatin1(DemoAccounts::password));
        model.setRemember(remember);
        // The spy must be connected before authorize(), and wait() looks for a signal that arrives
        // while the event loop runs.
        QSignalSpy authorized(&model, &LoginModel::authorized);
        model.authorize();
        QVERIFY(authorized.wait());
    }

private Q_SLOTS:
    void initTestCase()
    {
        // A skip in initTestCase skips the test functions as well; checking first also avoids
        // starting the server for nothing.
        if (qEnvironmentVariableIsEmpty("DBUS_SESSION_BUS_ADDRESS"))
            QSKIP("Needs a D-Bus session with an unlocked keyring: run it through scripts/test.sh");
        server = startWithService(env);
        QVERIFY(server);
        keychain = std::make_shared<KeychainCredentialStore>();
    }

    void writeReadDelete()
    {
        // A fresh service name per run keeps entries left by an earlier run from turning the first
        // read into a hit.
        const QString service = QStringLiteral("ferrowone-test/") + QUuid::createUuid().toString();
        const QString key = QStringLiteral("someone@example.com");
        // The non-ASCII letter, the # and the spaces show whether the text survives the round trip
        // unchanged.
        const QString secret = QStringLiteral("Säkret#2026 with spaces");

        auto missing = read(service, key);
        QVERIFY(missing);
        QCOMPARE(missing->status, ICredentialStore::Status::NotFound);
        QVERIFY(missing->secret.isEmpty());

        auto written = write(service, key, secret);
        QVERIFY(written);
        QCOMPARE(written->status, ICredentialStore::Status::Ok);
        auto found = read(service, key);
        QVERIFY(found);
        QCOMPARE(found->status, ICredentialStore::Status::Ok);
        QCOMPARE(found->secret, secret);
        // Another key of the same service holds nothing.
        QCOMPARE(
            read(service, QStringLiteral("other@example.com"))->status, ICredentialStore::Status::NotFound);

        QCOMPARE(remove(service, key)->status, ICredentialStore::Status::Ok);
        QCOMPARE(read(service, key)->status, ICredentialStore::Status::NotFound);
    }

    // The sign-in remembers the password under "ferrowone/" (the default
    // profile), the next start fills it in, and signing in with the box
    // clear removes it.
    void signInRemembersInTheKeychain()
    {
        const QString email = QString::fromLatin1(DemoAccounts::dataEntry);
        const QString service = QStringLiteral("ferrowone/");
        QCOMPARE(LoginModel::credentialService(), service);

        signIn(true);
        auto stored = read(service, email);
        QVERIFY(stored);
        QCOMPARE(stored->status, ICredentialStore::Status::Ok);
        QCOMPARE(stored->secret, QString::fromLatin1(DemoAccounts::password));

        {
            LoginModel next(keychain, idleUpdater());
            QCOMPARE(next.getEmail(), email);
            // The e-mail is there at once, but the password arrives with the keychain's answer. A
            // ticked box marks that answer, so the password is compared without another wait.
            QTRY_VERIFY_WITH_TIMEOUT(next.getRemember(), 20000);
            QCOMPARE(next.getPassword(), QString::fromLatin1(DemoAccounts::password));
        }

        signIn(false);
        // The delete is not watched: wait until the keychain no longer has it.
        QTRY_VERIFY_WITH_TIMEOUT(read(service, email)->status == ICredentialStore::Status::NotFound, 20000);
        LoginModel after(keychain, idleUpdater());
        // Clearing the box drops the password, not the last login.
        QCOMPARE(after.getEmail(), email);
        // The keychain answers in order: once this read is answered, so is
        // the model's.
        QCOMPARE(read(service, email)->status, ICredentialStore::Status::NotFound);
        QVERIFY(after.getPassword().isEmpty());
        QVERIFY(!after.getRemember());
    }
};

QTEST_GUILESS_MAIN(TestKeychainCredentialStore)
#include "tst_keychaincredentialstore.moc"
