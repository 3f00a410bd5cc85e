/*
 * Runs LoginModel through sign-ins against one LocalServer and checks both ends: the signals,
 * status text and processing flag of the model, and the request bodies the server logged. A test
 * builds a model, attaches its signal spies, calls authorize() and then lets the event loop run
 * until the answer arrives. The server is started once in initTestCase() and shared; init()
 * empties its log and its armed faults, so request counts start from zero in each test. The
 * settings in ConfigurationManager are shared too, but init() does not restore them, so a test
 * that changes the host must leave a usable one behind.
 */
#include "common/DemoAccounts.h"
#include "common/LocalServer.h"
#include "common/MemoryCredentialStore.h"
#include "common/TestEnvironment.h"
#include "models/login/LoginModel.h"
#include "models/login/TenantsListModel.h"
#include "support/LoginTestSupport.h"
#include "tools/configuration/ConfigurationManager.h"
#include "tools/http/HttpManager.h"

#include <QElapsedTimer>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTest>

#include <memory>

using namespace LoginTestSupport;

namespace {
// Compared literally wherever a sign-in has ended or never began, so it has to change together
// with the version the model reports.
const QString versionStatus = QStringLiteral("Version: 10.26.4");

// Turns the character constants of DemoAccounts into QString for comparisons and test data. Each
// byte becomes one character, so text outside Latin-1 would come out wrong.
QString text(const char *latin1)
{
    return QString::fromLatin1(latin1);
}
} // namespace

// The steps of one sign-in against the local service: what is sent, what
// the page is asked to do, and where each answer leaves the page.
class TestLoginModel : public QObject
{
    Q_OBJECT

private:
    // Declared before the server and therefore destroyed after it, as members go in reverse order.
    std::unique_ptr<TestEnvironment> env;
    std::unique_ptr<LocalServer> server;

    // Each model gets a new credential store of its own, so nothing one model stores there can
    // fill in the fields of the next.
    std::unique_ptr<LoginModel> makeModel(const QString &email, const QString &password)
    {
        auto model = std::make_unique<LoginModel>(std::make_shared<MemoryCredentialStore>(), idleUpdater());
        model->setEmail(email);
        model->setPassword(password);
        return model;
    }
    // Takes DemoAccounts constants and plain literals as they are and hands them to the overload
    // above.
    std::unique_ptr<LoginModel> makeModel(const char *email, const char *password)
    {
        return makeModel(text(email), text(password));
    }

    // Bodies of the sign-in requests since the log was last cleared, oldest first: at(0) is the
    // first request of a test, last() the newest.
    QList<QVariantMap> logins() { return bodiesSentTo(*server, QStringLiteral("auth/login")); }

private Q_SLOTS:
    void initTestCase()
    {
        server = startWithService(env);
        // A failure here makes Qt Test skip the test functions, so they can use the server without
        // checking the pointer.
        QVERIFY(server);
    }

    // Qt Test calls this before every test function and also before every data row. A fault that
    // one test armed but did not use up can therefore not answer a request of the next.
    void init()
    {
        server->clearRequestLog();
        server->clearFaults();
    }

    // Each row leaves at least one of the two fields empty; either one missing must be enough to
    // stop the sign-in.
    void missingInputSendsNothing_data()
    {
        QTest::addColumn<QString>("email");
        QTest::addColumn<QString>("password");
        QTest::newRow("both empty") << QString() << QString();
        QTest::newRow("no password") << text(DemoAccounts::admin) << QString();
        QTest::newRow("no e-mail") << QString() << text(DemoAccounts::password);
    }

    void missingInputSendsNothing()
    {
        QFETCH(QString, email);
        QFETCH(QString, password);
        const auto model = makeModel(email, password);
        QSignalSpy errors(model.get(), &LoginModel::error);
        QSignalSpy focus(model.get(), &LoginModel::forceFocus);

        model->authorize();
        // There is no wait before this: the error has to be emitted inside authorize(), before it
        // returns.
        QCOMPARE(errors.count(), 1);
        QCOMPARE(errors.first().first().toString(), QStringLiteral("Please enter login and password!"));
        QCOMPARE(focus.count(), 1);
        QVERIFY(!model->getProcessing());
        QCOMPARE(model->getStatus(), versionStatus);
        // Gives a request that was merely postponed to the event loop the chance to go out.
        // Without this turn an empty log would prove little.
        QTest::qWait(0);
        QVERIFY(server->requestLog().isEmpty());
    }

    // Both rows expect the same sentence, so the answer does not tell a wrong password from an
    // account that does not exist.
    void refusalShowsTheServiceMessage_data()
    {
        QTest::addColumn<QString>("email");
        QTest::addColumn<QString>("password");
        QTest::addColumn<QString>("message");
        const QString refused = QStringLiteral("The e-mail or the password is not correct.");
        QTest::newRow("wrong password")
            << text(DemoAccounts::admin) << QStringLiteral("Wrong#2026") << refused;
        QTest::newRow("unknown account")
            << QStringLiteral("nobody@example.com") << text(DemoAccounts::password) << refused;
    }

    void refusalShowsTheServiceMessage()
    {
        QFETCH(QString, email);
        QFETCH(QString, password);
        QFETCH(QString, message);
        const auto model = makeModel(email, password);
        QSignalSpy errors(model.get(), &LoginModel::error);
        QSignalSpy authorized(model.get(), &LoginModel::authorized);

        model->authorize();
        // Read before the event loop runs again, so no answer can have been handled yet:
        // authorize() itself must set the flag and the status.
        QVERIFY(model->getProcessing());
        QCOMPARE(model->getStatus(), QStringLiteral("Connecting..."));
        QVERIFY(errors.wait());
        QCOMPARE(errors.first().first().toString(), message);
        QCOMPARE(model->getStatus(), versionStatus);
        QVERIFY(!model->getProcessing());
        QCOMPARE(authorized.count(), 0);
        // E-mail and password stay for the next try.
        QCOMPARE(model->getEmail(), email);
        QCOMPARE(model->getPassword(), password);
    }

    // Past a few wrong passwords the service makes the login wait (429 with
    // the time to wait): the answer comes at once with the service's
    // sentence, sent once, and the form is free again; the same holds for a
    // login typed with blanks around it. Once the wait is over the right
    // password signs in.
    void aBrakedLoginSaysWhenToTryAgainAtOnce()
    {
        // All five failures still get the ordinary refusal; the attempt after them is the first to
        // be told to wait. Every round uses a new model, so the count cannot come from the model.
        for (int i = 0; i < 5; ++i) {
            const auto wrong = makeModel(DemoAccounts::trial, "Wrong#2026");
            QSignalSpy refused(wrong.get(), &LoginModel::error);
            wrong->authorize();
            QVERIFY(refused.wait());
            QCOMPARE(refused.first().first().toString(),
                QStringLiteral("The e-mail or the password is not correct."));
        }
        // The service counts the wait in whole seconds of its clock.
        const QRegularExpression braked(
            QStringLiteral("^Too many failed sign-ins; try again in 1[45] seconds\\.$"));
        for (const QString &login :
            { text(DemoAccounts::trial), QStringLiteral("   ") + text(DemoAccounts::trial) }) {
            // Cleared in each round, so that the count of one at the end covers this login alone
            // and not the attempts before it.
            server->clearRequestLog();
            // The password is the right one here, so a refusal can only come from the wait and not
            // from a mismatch.
            const auto model = makeModel(login, text(DemoAccounts::password));
            QSignalSpy errors(model.get(), &LoginModel::error);
            QSignalSpy authorized(model.get(), &LoginModel::authorized);
            QElapsedTimer clock;
            clock.start();
            model->authorize();
            // Two limits with different jobs: 5000 ms only ends a test that hangs, while the 3000
            // ms below is the actual requirement. A client that sat out the announced 14 or 15
            // seconds before reporting would fail.
            QVERIFY(errors.wait(5000));
            QVERIFY2(clock.elapsed() < 3000, qPrintable(QString::number(clock.elapsed())));
            const QString said = errors.first().first().toString();
            QVERIFY2(braked.match(said).hasMatch(), qPrintable(said));
            QCOMPARE(authorized.count(), 0);
            QVERIFY(!model->getProcessing());
            QCOMPARE(model->getStatus(), versionStatus);
            QCOMPARE(logins().size(), 1); // not sent again
        }

        // Moves the service's clock instead of sleeping. 15 is the longest wait the pattern above
        // accepts, so the brake is over whichever of the two numbers was announced.
        server->advanceClock(15);
        const auto model = makeModel(DemoAccounts::trial, DemoAccounts::password);
        QSignalSpy authorized(model.get(), &LoginModel::authorized);
        model->authorize();
        QVERIFY(authorized.wait());
    }

    // No service at the host: the client's own text, after its retries.
    void unreachableServiceIsAnError()
    {
        ConfigurationManager::getInstance()->setValue(
            ConfigurationManager::ServerHost, QStringLiteral("http://127.0.0.1:9"), 0);
        auto model = makeModel(DemoAccounts::admin, DemoAccounts::password);
        QSignalSpy errors(model.get(), &LoginModel::error);
        model->authorize();
        // wait() gives up after 5 seconds by default; the retries need a longer limit.
        QVERIFY(errors.wait(20000));
        // Comes before the comparisons on purpose: a failing QCOMPARE leaves the function at once,
        // and the later tests would then inherit the unreachable host.
        useServer(*server);
        QCOMPARE(errors.first().first().toString(), QStringLiteral("Unable to connect to the server"));
        QVERIFY(!model->getProcessing());
        QCOMPARE(model->getStatus(), versionStatus);
    }

    // One company offered is taken at once: the next sign-in names it, and
    // the page is never asked.
    void oneTenantIsTakenWithoutAsking()
    {
        const QVariantMap offer { { "tenants",
            QVariantList { QVariantMap { { "id", "northwind" }, { "name", "Northwind Freight Lines" } } } } };
        // Armed for one request: the first login gets this body with status 200, and the second
        // one, which names the company, reaches the service's normal answer.
        QVERIFY(
            server->armFault(QStringLiteral("auth/login"), 200, 1, { { QStringLiteral("body"), offer } }));
        auto model = makeModel(DemoAccounts::admin, DemoAccounts::password);
        QSignalSpy asked(model.get(), &LoginModel::tenantSelectionRequired);
        QSignalSpy authorized(model.get(), &LoginModel::authorized);

        model->authorize();
        QVERIFY(authorized.wait());
        QCOMPARE(asked.count(), 0);
        const QList<QVariantMap> sent = logins();
        // One authorize() leads to two requests: the first without a company, the second with
        // "northwind", taken from the id in the offer and not from its name.
        QCOMPARE(sent.size(), 2);
        QVERIFY(!sent.at(0).contains(QStringLiteral("tenant")));
        QCOMPARE(sent.at(1).value(QStringLiteral("tenant")).toString(), text(DemoAccounts::northwind));
        // The list is filled even though the page was not asked to show it.
        QCOMPARE(model->getTenantsModel()->rowCount(), 1);
    }

    // A single company whose id came as no text cannot be named in the next
    // sign-in; it is offered to the user instead of being asked for again
    // and again.
    void oneTenantWithoutTextIdIsOffered()
    {
        // The id is the number 12, not the text "12". With a text id the model would go on by
        // itself, as in the test above.
        const QVariantMap offer { { "tenants",
            QVariantList { QVariantMap { { "id", 12 }, { "name", "Numbered" } } } } };
        QVERIFY(
            server->armFault(QStringLiteral("auth/login"), 200, 1, { { QStringLiteral("body"), offer } }));
        auto model = makeModel(DemoAccounts::admin, DemoAccounts::password);
        QSignalSpy asked(model.get(), &LoginModel::tenantSelectionRequired);
        model->authorize();
        QVERIFY(asked.wait());
        // A single request shows that the model stopped to ask. It stays in processing because the
        // choice belongs to the sign-in still under way.
        QCOMPARE(logins().size(), 1);
        QVERIFY(model->getProcessing());
    }

    // Here the service's own answer offers the companies, with no fault armed. selectTenant()
    // carries the sign-in on by itself, so authorize() is called only once.
    void severalTenantsAskForAChoice()
    {
        auto model = makeModel(DemoAccounts::owner, DemoAccounts::password);
        QSignalSpy asked(model.get(), &LoginModel::tenantSelectionRequired);
        QSignalSpy authorized(model.get(), &LoginModel::authorized);

        model->authorize();
        QVERIFY(asked.wait());
        QVERIFY(model->getProcessing());
        TenantsListModel *tenants = model->getTenantsModel();
        QVERIFY(tenants);
        QStringList offered;
        // The ids are collected first and then looked up, so the test does not depend on the order
        // of the rows; the joined list shows up in the message if one is absent.
        for (int row = 0; row < tenants->rowCount(); ++row)
            offered << tenants->index(row).data(TenantsListModel::IdRole).toString();
        QVERIFY2(offered.contains(text(DemoAccounts::northwind)), qPrintable(offered.join(',')));
        QVERIFY2(offered.contains(text(DemoAccounts::blueCanyon)), qPrintable(offered.join(',')));

        model->selectTenant(text(DemoAccounts::blueCanyon));
        QVERIFY(authorized.wait());
        QCOMPARE(logins().last().value(QStringLiteral("tenant")).toString(), text(DemoAccounts::blueCanyon));
        // What is kept in the settings after the sign-in is the id that was sent, not the
        // company's display name.
        QCOMPARE(ConfigurationManager::getInstance()->getStringValue(ConfigurationManager::TenantName),
            text(DemoAccounts::blueCanyon));
        QCOMPARE(asked.count(), 1);
    }

    // Cancelling the choice keeps the company list; a refused sign-in
    // forgets the chosen company and empties the list.
    void failedSignInForgetsTheChosenTenant()
    {
        auto model = makeModel(DemoAccounts::owner, DemoAccounts::password);
        QSignalSpy asked(model.get(), &LoginModel::tenantSelectionRequired);
        QSignalSpy errors(model.get(), &LoginModel::error);
        model->authorize();
        QVERIFY(asked.wait());
        // Going back frees the form, yet both rows remain, so a company can still be chosen
        // without another authorize().
        model->returnToLoginStep();
        QVERIFY(!model->getProcessing());
        QCOMPARE(model->getStatus(), versionStatus);
        QCOMPARE(model->getTenantsModel()->rowCount(), 2);

        // A company the account does not belong to.
        model->selectTenant(QStringLiteral("elsewhere"));
        QVERIFY(errors.wait());
        QCOMPARE(errors.first().first().toString(),
            QStringLiteral("This account does not belong to the chosen company."));
        QCOMPARE(model->getTenantsModel()->rowCount(), 0);

        model->authorize();
        // wait() needs a new emission; the one recorded at the start of the test does not satisfy
        // it.
        QVERIFY(asked.wait());
        const QList<QVariantMap> sent = logins();
        // The three requests in order: no company, then "elsewhere", then again none. Had the
        // refused choice been kept, the third would repeat "elsewhere" and be refused again.
        QCOMPARE(sent.size(), 3);
        QCOMPARE(sent.at(1).value(QStringLiteral("tenant")).toString(), QStringLiteral("elsewhere"));
        QVERIFY(!sent.at(2).contains(QStringLiteral("tenant")));
    }

    // Once a company is chosen, an answer that lists companies again is
    // read on: here it asks for a two-factor code.
    void tenantsWhileOneIsChosenAreReadOn()
    {
        auto model = makeModel(DemoAccounts::owner, DemoAccounts::password);
        QSignalSpy asked(model.get(), &LoginModel::tenantSelectionRequired);
        QSignalSpy codeAsked(model.get(), &LoginModel::twoFactorRequested);
        model->authorize();
        QVERIFY(asked.wait());
        const QVariantMap again { { "tenants", QVariantList { QVariantMap { { "id", "northwind" } } } },
            { "verificationRequired", true } };
        // Armed only after the first answer has arrived; any earlier, the first login would use it
        // up, before a company is chosen.
        QVERIFY(
            server->armFault(QStringLiteral("auth/login"), 200, 1, { { QStringLiteral("body"), again } }));
        model->selectTenant(text(DemoAccounts::northwind));
        QVERIFY(codeAsked.wait());
        // Would be 2 if the repeated list had been taken as a new question.
        QCOMPARE(asked.count(), 1);
    }

    // The code is sent once, with the next sign-in, and forgotten after
    // the answer.
    void twoFactorCodeIsSentOnceAndCleared()
    {
        auto model = makeModel(DemoAccounts::twoFactor, DemoAccounts::password);
        QSignalSpy codeAsked(model.get(), &LoginModel::twoFactorRequested);
        QSignalSpy codeChanged(model.get(), &LoginModel::twoFactorCodeChanged);
        QSignalSpy authorized(model.get(), &LoginModel::authorized);
        model->authorize();
        QVERIFY(codeAsked.wait());
        // The signal carries the e-mail of the account whose code is wanted.
        QCOMPARE(codeAsked.first().first().toString(), text(DemoAccounts::twoFactor));
        QVERIFY(model->getProcessing());

        const QString code = server->twoFactorCode(text(DemoAccounts::twoFactor));
        QCOMPARE(code.size(), 6);
        model->setTwoFactorCode(code);
        // Sent from the property write itself.
        QCOMPARE(codeChanged.count(), 1);
        QVERIFY(authorized.wait());
        QVERIFY(model->getTwoFactorCode().isEmpty());
        // One change for the code written above, one for the clearing after the answer.
        QCOMPARE(codeChanged.count(), 2);

        const QList<QVariantMap> sent = logins();
        QCOMPARE(sent.size(), 2);
        QVERIFY(!sent.at(0).contains(QStringLiteral("verificationCode")));
        // The code travels in its fingerprinted form, so the plain digits would not match here.
        QCOMPARE(sent.at(1).value(QStringLiteral("verificationCode")).toString(), fingerprinted(code));
    }

    // A wrong code comes back as a failure; the next Login asks for a new
    // code without sending the old one; writing the same code again sends it.
    void wrongTwoFactorCodeIsClearedAndCanBeSentAgain()
    {
        auto model = makeModel(DemoAccounts::twoFactor, DemoAccounts::password);
        QSignalSpy codeAsked(model.get(), &LoginModel::twoFactorRequested);
        QSignalSpy errors(model.get(), &LoginModel::error);
        model->authorize();
        QVERIFY(codeAsked.wait());
        const QString code = server->twoFactorCode(text(DemoAccounts::twoFactor));
        // Picks a code sure to differ from the one just read: "000000" normally, "111111" if the
        // real code happens to be "000000".
        const QString wrong
            = code == QLatin1String("000000") ? QStringLiteral("111111") : QStringLiteral("000000");

        model->setTwoFactorCode(wrong);
        QVERIFY(errors.wait());
        QVERIFY(model->getTwoFactorCode().isEmpty());
        QVERIFY(!model->getProcessing());
        QCOMPARE(model->getStatus(), versionStatus);

        model->authorize();
        QVERIFY(codeAsked.wait());
        // The property was emptied by the failure, so writing the same text is a change of value
        // again.
        model->setTwoFactorCode(wrong);
        QVERIFY(errors.wait());

        const QList<QVariantMap> sent = logins();
        // The four requests in order: no code, the wrong code, no code, the wrong code. The third
        // proves that a new Login does not carry the old code along.
        QCOMPARE(sent.size(), 4);
        QVERIFY(!sent.at(2).contains(QStringLiteral("verificationCode")));
        QCOMPARE(sent.at(1).value(QStringLiteral("verificationCode")), QVariant(fingerprinted(wrong)));
        QCOMPARE(sent.at(3).value(QStringLiteral("verificationCode")), QVariant(fingerprinted(wrong)));
    }

    // A refused new password returns to the sign-in step with the service's
    // words; an accepted one signs in again with it.
    void forcedNewPasswordSignsInAgainWithIt()
    {
        const QString email = text(DemoAccounts::newPassword);
        const QString temporary = text(DemoAccounts::temporaryPassword);
        const QString fresh = QStringLiteral("Chosen#2026b");
        auto model = makeModel(DemoAccounts::newPassword, DemoAccounts::temporaryPassword);
        QSignalSpy demanded(model.get(), &LoginModel::createNewPasswordRequired);
        QSignalSpy errors(model.get(), &LoginModel::error);
        QSignalSpy authorized(model.get(), &LoginModel::authorized);

        model->authorize();
        QVERIFY(demanded.wait());
        QVERIFY(model->getProcessing());
        // The service turns this one down, not the model: the log below holds two requests for a
        // new password, and this is the first.
        model->onCreateNewPassword(QStringLiteral("weak"));
        QVERIFY(errors.wait());
        QVERIFY(!model->getProcessing());
        QCOMPARE(model->getStatus(), versionStatus);
        // The temporary password must survive the refusal, since the next authorize() signs in
        // with it to be asked for a new one again.
        QCOMPARE(model->getPassword(), temporary);

        model->authorize();
        QVERIFY(demanded.wait());
        model->onCreateNewPassword(fresh);
        QVERIFY(authorized.wait());
        QCOMPARE(model->getPassword(), fresh);

        const QList<QVariantMap> created = bodiesSentTo(*server, QStringLiteral("auth/create-new-password"));
        QCOMPARE(created.size(), 2);
        // The whole body is compared, so an added or a lost field fails as well. Both passwords
        // are fingerprinted, the e-mail is sent as typed.
        QCOMPARE(created.last(),
            QVariantMap({ { "newPassword", fingerprinted(fresh) }, { "email", email },
                { "oldPassword", fingerprinted(temporary) } }));
        QCOMPARE(logins().last().value(QStringLiteral("password")).toString(), fingerprinted(fresh));
        // The one error is the refusal of "weak"; the second round adds none.
        QCOMPARE(errors.count(), 1);
    }

    // The consent is confirmed with the tokens already in place; a failed
    // confirmation asks again; authorized comes only after the service
    // has the consent.
    void policiesConsentIsConfirmedBeforeAuthorized()
    {
        auto model = makeModel(DemoAccounts::policies, DemoAccounts::password);
        QSignalSpy dialog(model.get(), &LoginModel::showPoliciesDialog);
        QSignalSpy errors(model.get(), &LoginModel::error);
        // The spies count their own signal only; this list records the sequence across three
        // signals.
        QStringList order;
        connect(model.get(), &LoginModel::showPoliciesDialog, this,
            [&] { order.append(QStringLiteral("dialog")); });
        connect(model.get(), &LoginModel::error, this, [&] { order.append(QStringLiteral("error")); });
        // Reads the server's log at the very moment of the signal. Checked after the wait, a
        // confirmation that came later than authorized could go unnoticed.
        connect(model.get(), &LoginModel::authorized, this, [&] {
            const QVariantList confirmed = server->requestLog(QStringLiteral("users/confirm-policies"));
            order.append(QStringLiteral("authorized after %1 confirmations, last %2")
                             .arg(confirmed.size())
                             .arg(confirmed.last().toMap().value(QStringLiteral("status")).toInt()));
        });

        model->authorize();
        QVERIFY(dialog.wait());
        QVERIFY(model->getProcessing());
        // The sign-in has already brought the token and opened the session, although authorized is
        // still held back until the consent is stored.
        QVERIFY(!HttpManager::instance()->getAccessToken().isEmpty());
        QVERIFY(ConfigurationManager::getInstance()->isServerSessionOpen());

        // Refuses the first confirmation only; the second one reaches the service's normal answer.
        QVERIFY(server->armFault(QStringLiteral("users/confirm-policies"), 400, 1,
            { { QStringLiteral("body"), QVariantMap { { "message", "Consent could not be stored." } } } }));
        model->acceptPoliciesAndLogin(model->getEmail());
        QVERIFY(errors.wait());
        QCOMPARE(errors.first().first().toString(), QStringLiteral("Consent could not be stored."));

        QSignalSpy authorized(model.get(), &LoginModel::authorized);
        model->acceptPoliciesAndLogin(model->getEmail());
        QVERIFY(authorized.wait());
        QVERIFY(!model->getProcessing());
        // The first dialog comes from the sign-in. The failed confirmation opens the dialog again
        // before it reports the error. The last entry counts the refused and the accepted
        // confirmation, the latter with status 200.
        QCOMPARE(order,
            QStringList({ "dialog", "dialog", "error", "authorized after 2 confirmations, last 200" }));
    }

    // The program always runs as a release build: the model points the
    // sign-in at the deployment's service host.
    void releaseBuildSignsInToTheDeploymentHost()
    {
        ConfigurationManager *config = ConfigurationManager::getInstance();
        // A host that must not survive: if the model left the setting alone, the comparison below
        // would find this address.
        config->setValue(ConfigurationManager::ServerHost, QStringLiteral("https://stale.example.com"), 0);
        qputenv("FERROW_SERVICE_HOST", server->hostUrl().toUtf8());
        qApp->setProperty("ReleaseMode", 1);
        // The variable and the property are set only around the construction, which is when the
        // model has to read them. They are removed right after it, so models made later are not
        // affected; an invalid QVariant deletes a dynamic property.
        auto model = makeModel(DemoAccounts::admin, DemoAccounts::password);
        qApp->setProperty("ReleaseMode", QVariant());
        qunsetenv("FERROW_SERVICE_HOST");

        // Still true with the property gone, so the model keeps the answer it got when it was
        // made.
        QVERIFY(model->getIsReleaseBuild());
        QCOMPARE(config->getStringValue(ConfigurationManager::ServerHost), server->hostUrl());
        QSignalSpy authorized(model.get(), &LoginModel::authorized);
        model->authorize();
        QVERIFY(authorized.wait());
    }
};

// Runs on a QCoreApplication, which needs no display; the tests here create no window and load no
// QML.
QTEST_GUILESS_MAIN(TestLoginModel)
#include "tst_loginmodel.moc"
