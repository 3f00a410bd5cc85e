/*
 * Checks how LoginModel ties profiles, last logins and remembered passwords together, with an
 * in-memory credential store in place of the keychain. The configuration is one shared instance,
 * so init puts it back to a lone Default profile and makes a new store before each test. A model
 * asks the store for a password when it starts or changes to a profile with a last login, and the
 * answer comes later through the event loop. Some tests therefore wait until the store has
 * answered, while others change the model first to see a late answer ignored.
 */
#include "common/DemoAccounts.h"
#include "common/LocalServer.h"
#include "common/MemoryCredentialStore.h"
#include "common/TestEnvironment.h"
#include "models/lists/ComboBoxListModel.h"
#include "models/login/LoginModel.h"
#include "support/LoginTestSupport.h"
#include "tools/configuration/ConfigurationManager.h"

#include <QSignalSpy>
#include <QTest>

#include <memory>

using namespace LoginTestSupport;

namespace {
// The default profile adds no name after the slash; a profile named Test uses "ferrowone/Test".
const QString defaultService = QStringLiteral("ferrowone/");
const QString email = QString::fromLatin1(DemoAccounts::admin);
const QString password = QString::fromLatin1(DemoAccounts::password);

ConfigurationManager *config()
{
    return ConfigurationManager::getInstance();
}

// Reads the rows through the list model's text role, so both the names and their order are
// compared.
QStringList profileRows(const LoginModel &model)
{
    QStringList rows;
    const ComboBoxListModel *profiles = model.getProfileModel();
    for (int row = 0; row < profiles->rowCount(); ++row)
        rows.append(profiles->index(row).data(ComboBoxListModel::TextRole).toString());
    return rows;
}
} // namespace

// Sign-in profiles and the remembered credentials: the last login per
// profile in the settings, the password in the credential store under the
// profile's service name.
class TestLoginCredentials : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<TestEnvironment> env;
    std::unique_ptr<LocalServer> server;
    std::shared_ptr<MemoryCredentialStore> store;

    // Returns while the store's answer is still pending; tests that need the filled-in password
    // use startAndSettle() or wait themselves.
    std::unique_ptr<LoginModel> start() { return std::make_unique<LoginModel>(store, idleUpdater()); }

    // A model made now, once the credential store has answered everything
    // asked so far.
    std::unique_ptr<LoginModel> startAndSettle()
    {
        auto model = start();
        // The store lists each request in operations and counts the answers, so equal numbers mean
        // nothing is pending. The lambda is there because the macro returns without a value on
        // failure.
        [&] { QTRY_COMPARE(store->answered(), int(store->operations.size())); }();
        return model;
    }

    void signIn(LoginModel &model, bool remember)
    {
        model.setEmail(email);
        model.setPassword(password);
        model.setRemember(remember);
        // Connected before authorize() so that the signal cannot be missed. If the wait fails,
        // only this helper returns early; the calling test runs on with the failure recorded.
        QSignalSpy authorized(&model, &LoginModel::authorized);
        model.authorize();
        QVERIFY(authorized.wait());
    }

    // Last logins are kept per profile and setValue writes to the current one, so the profile is
    // switched for the write and then put back. Call it before making the model that should see
    // the value.
    void setLastLogin(const QString &profile, const QString &login)
    {
        const QString current = config()->getProfile();
        config()->setProfile(profile);
        config()->setValue(ConfigurationManager::LastLogin, login, 0);
        config()->setProfile(current);
    }

private Q_SLOTS:
    void initTestCase()
    {
        server = startWithService(env);
        QVERIFY(server);
    }

    // Only the default profile, pointing at the server, with no last login.
    void init()
    {
        // Setting an invalid QVariant removes a dynamic property from the application object.
        qApp->setProperty("ReleaseMode", QVariant());
        // Default becomes current first, so the loop never removes the profile in use.
        config()->setProfile(QStringLiteral("Default"));
        for (const QString &profile : config()->getProfiles()) {
            if (profile != QLatin1String("Default"))
                config()->removeProfile(profile);
        }
        useServer(*server);
        // Without a last login a new model has nothing to ask the store for; tests that want a
        // remembered login set one themselves.
        config()->setValue(ConfigurationManager::LastLogin, QString(), 0);
        store = std::make_shared<MemoryCredentialStore>();
    }

    // Remember on: the password goes to the store under the default
    // profile's service name (ending with the slash), and the next start
    // fills both fields and ticks the box.
    void rememberOnStoresThePasswordForTheNextStart()
    {
        auto model = start();
        signIn(*model, true);
        QCOMPARE(config()->getStringValue(ConfigurationManager::LastLogin), email);
        // Exactly one entry, so the password was not also stored under a second service or key.
        QCOMPARE(store->items.size(), 1);
        QCOMPARE(store->secret(defaultService, email), password);

        auto next = startAndSettle();
        QCOMPARE(next->getEmail(), email);
        QCOMPARE(next->getPassword(), password);
        QVERIFY(next->getRemember());
    }

    // Remember off: a password remembered earlier for that login goes.
    void rememberOffRemovesThePassword()
    {
        // Just the password and the last login are prepared, so the ticked box below has to follow
        // from the store finding a password.
        store->items.insert({ defaultService, email }, password);
        config()->setValue(ConfigurationManager::LastLogin, email, 0);
        auto model = startAndSettle();
        QVERIFY(model->getRemember());

        signIn(*model, false);
        QVERIFY(!store->contains(defaultService, email));
        // The last request must be the delete for this very service and login, and nothing may be
        // asked of the store after it.
        QCOMPARE(store->operations.last(), QStringLiteral("delete %1 %2").arg(defaultService, email));

        auto next = startAndSettle();
        // The last login is kept whether or not the password is remembered.
        QCOMPARE(next->getEmail(), email);
        QVERIFY(next->getPassword().isEmpty());
        QVERIFY(!next->getRemember());
    }

    // A keychain that cannot be reached keeps nothing and stops nothing.
    void unreachableStoreLeavesSignInWorking()
    {
        // Set before the model exists, so the write and the next start's read both meet the
        // failure. A failed request still counts as answered, or startAndSettle() would time out.
        store->reachable = false;
        auto model = start();
        signIn(*model, true);
        QVERIFY(store->items.isEmpty());
        auto next = startAndSettle();
        QCOMPARE(next->getEmail(), email);
        QVERIFY(next->getPassword().isEmpty());
        QVERIFY(!next->getRemember());
    }

    void namedProfileHasItsOwnServiceAndLogin()
    {
        auto model = start();
        QSignalSpy changed(model.get(), &LoginModel::profileChanged);
        model->addProfile(QStringLiteral("Test"), server->hostUrl());
        QCOMPARE(model->getProfile(), QStringLiteral("Test"));
        // Adding a profile also switches to it, and that switch is announced once.
        QCOMPARE(changed.count(), 1);
        QCOMPARE(profileRows(*model), QStringList({ "Default", "Test" }));
        QCOMPARE(model->getProfileHost(), server->hostUrl());

        signIn(*model, true);
        QCOMPARE(store->secret(QStringLiteral("ferrowone/Test"), email), password);
        // The same e-mail under two services makes two separate entries, so a password saved for
        // Test must not show up for the default profile.
        QVERIFY(!store->contains(defaultService, email));

        // The default profile has no last login of its own.
        model->setProfile(QStringLiteral("Default"));
        QVERIFY(model->getEmail().isEmpty());
        model->setProfile(QStringLiteral("Test"));
        // Switching back reads the login saved for Test again, after Default had emptied the
        // field.
        QCOMPARE(model->getEmail(), email);
    }

    void addProfileChecksTheName_data()
    {
        QTest::addColumn<QString>("name");
        // An empty error text means that the name is accepted.
        QTest::addColumn<QString>("error");
        QTest::newRow("empty") << QString() << QStringLiteral("Please enter profile name.");
        QTest::newRow("existing") << QStringLiteral("Default") << QStringLiteral("Profile already exists.");
        // Names are compared with case, so "default" can stand beside "Default".
        QTest::newRow("other case is another profile") << QStringLiteral("default") << QString();
    }

    void addProfileChecksTheName()
    {
        QFETCH(QString, name);
        QFETCH(QString, error);
        auto model = start();
        QSignalSpy errors(model.get(), &LoginModel::error);
        model->addProfile(name, QStringLiteral("https://test.example.com"));
        if (error.isEmpty()) {
            QCOMPARE(errors.count(), 0);
            QCOMPARE(model->getProfile(), name);
            QCOMPARE(config()->getProfile(), name);
            QCOMPARE(model->getProfileHost(), QStringLiteral("https://test.example.com"));
        } else {
            // A refused name gives one error and changes neither the current profile nor the list.
            QCOMPARE(errors.count(), 1);
            QCOMPARE(errors.first().first().toString(), error);
            QCOMPARE(model->getProfile(), QStringLiteral("Default"));
            QCOMPARE(profileRows(*model), QStringList { QStringLiteral("Default") });
        }
        // Holds on both paths: a refused name must not leave the model marked as busy either.
        QVERIFY(!model->getProcessing());
    }

    void editProfileChangesTheCurrentHost()
    {
        auto model = start();
        model->addProfile(QStringLiteral("Test"), QStringLiteral("https://old.example.com"));
        model->editProfile(QStringLiteral("https://new.example.com"));
        QCOMPARE(model->getProfileHost(), QStringLiteral("https://new.example.com"));
        // The edit touched just the current profile, so Default still has the server's address.
        model->setProfile(QStringLiteral("Default"));
        QCOMPARE(model->getProfileHost(), server->hostUrl());
    }

    // Deleting the current profile switches to the first one listed, with
    // that profile's last login and remembered password.
    void deletingTheCurrentProfileSwitchesToTheFirst()
    {
        setLastLogin(QStringLiteral("Default"), email);
        store->items.insert({ defaultService, email }, password);
        auto model = start();
        model->addProfile(QStringLiteral("Test"), server->hostUrl());
        // Test has no last login, so the empty field shows that the e-mail seen after the deletion
        // is Default's, not a leftover.
        QVERIFY(model->getEmail().isEmpty());

        QSignalSpy changed(model.get(), &LoginModel::profileChanged);
        model->deleteProfile();
        QCOMPARE(model->getProfile(), QStringLiteral("Default"));
        QCOMPARE(config()->getProfile(), QStringLiteral("Default"));
        QCOMPARE(changed.count(), 1);
        QCOMPARE(profileRows(*model), QStringList { QStringLiteral("Default") });
        QCOMPARE(model->getEmail(), email);
        QCOMPARE(store->operations.last(), QStringLiteral("read %1 %2").arg(defaultService, email));
        // The e-mail is set during the switch itself, but the password has to wait for the store's
        // answer.
        QTRY_COMPARE(model->getPassword(), password);
        QVERIFY(model->getRemember());
    }

    void deletingTheOnlyProfileIsRefused()
    {
        auto model = start();
        QSignalSpy errors(model.get(), &LoginModel::error);
        model->deleteProfile();
        QCOMPARE(errors.count(), 1);
        QCOMPARE(errors.first().first().toString(),
            QStringLiteral("Can not remove profile. At least one profile should be present."));
        // The refusal must leave the stored profiles as they were, not just the model's view of
        // them.
        QCOMPARE(config()->getProfiles(), QStringList { QStringLiteral("Default") });
        QCOMPARE(model->getProfile(), QStringLiteral("Default"));
    }

    void profileWithoutLastLoginAsksNothing()
    {
        auto model = start();
        model->addProfile(QStringLiteral("Empty"), server->hostUrl());
        // Taken after the profile is added, so the comparison covers just the two switches.
        // Neither profile has a last login, so the list must not grow.
        const QStringList before = store->operations;
        model->setProfile(QStringLiteral("Default"));
        model->setProfile(QStringLiteral("Empty"));
        QCOMPARE(store->operations, before);
        QVERIFY(model->getEmail().isEmpty());
        QVERIFY(model->getPassword().isEmpty());
        QVERIFY(!model->getRemember());
    }

    // The answer for a profile the user has left meanwhile is dropped: it
    // would fill another profile's page with this password.
    void answerForAnEarlierProfileIsDropped()
    {
        setLastLogin(QStringLiteral("Default"), email);
        store->items.insert({ defaultService, email }, password);
        // Other is prepared straight in the configuration, with a host but no last login. Going
        // back to Default afterwards makes the new model start there.
        config()->setProfile(QStringLiteral("Other"));
        config()->setValue(ConfigurationManager::ServerHost, server->hostUrl(), 0);
        config()->setProfile(QStringLiteral("Default"));

        auto model = start(); // asks for the default profile's password
        // No event loop may run between the start and this switch, or the answer would arrive
        // while Default is still current.
        model->setProfile(QStringLiteral("Other"));
        QTRY_COMPARE(store->answered(), 2);
        QCOMPARE(model->getProfile(), QStringLiteral("Other"));
        QVERIFY(model->getPassword().isEmpty());
        QVERIFY(!model->getRemember());
    }

    // So is an answer for an e-mail the user has typed over, and one that
    // comes after the user has typed a password.
    void answerAfterTheUserTypedIsDropped_data()
    {
        QTest::addColumn<QString>("typedEmail");
        QTest::addColumn<QString>("typedPassword");
        // Each row changes one thing: the first another e-mail with no password, the second a
        // typed password with the e-mail left the same.
        QTest::newRow("other e-mail") << QString::fromLatin1(DemoAccounts::manager) << QString();
        QTest::newRow("password typed") << email << QStringLiteral("Typed#2026");
    }

    void answerAfterTheUserTypedIsDropped()
    {
        QFETCH(QString, typedEmail);
        QFETCH(QString, typedPassword);
        config()->setValue(ConfigurationManager::LastLogin, email, 0);
        store->items.insert({ defaultService, email }, password);
        auto model = start();
        model->setEmail(typedEmail);
        model->setPassword(typedPassword);
        QTRY_COMPARE(store->answered(), 2);
        // In the first row this expects an empty password, in the second the typed one; the stored
        // password must appear in neither.
        QCOMPARE(model->getPassword(), typedPassword);
        QVERIFY(!model->getRemember());
    }
};

QTEST_GUILESS_MAIN(TestLoginCredentials)
#include "tst_logincredentials.moc"
