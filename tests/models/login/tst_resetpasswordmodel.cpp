/*
 * Walks the password reset through its steps against a local service and checks both ends: the
 * step, fields and signals of the model, and the paths and bodies that the service logged. One
 * server, started in initTestCase, serves the whole class, and its request log is emptied before
 * each test, so tests can compare absolute counts. Sending happens in the background: next()
 * returns before the answer is there, so a test waits for a signal, a step or a log entry before
 * it goes on. Each test that requests a code uses its own demo account.
 */
#include "common/DemoAccounts.h"
#include "common/LocalServer.h"
#include "common/MemoryCredentialStore.h"
#include "common/TestEnvironment.h"
#include "models/login/LoginModel.h"
#include "models/login/ResetPasswordModel.h"
#include "support/LoginTestSupport.h"

#include <QSignalSpy>
#include <QTest>

#include <memory>

using namespace LoginTestSupport;
using Step = ResetPasswordModel::ResetPasswordStep;

class TestResetPasswordModel : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<TestEnvironment> env;
    std::unique_ptr<LocalServer> server;

    // How many requests to `path` the service has answered.
    int answered(const QString &path) const { return int(server->requestLog(path).size()); }

    // Asks for a code for `email` and waits until the service has mailed it.
    QString requestCode(ResetPasswordModel &reset, const QString &email)
    {
        // A relative count, so the helper also works after earlier requests: with 2 in the log it
        // waits for 3.
        const int before = answered(QStringLiteral("auth/reset-password"));
        reset.setEmail(email);
        reset.next();
        // QTRY_COMPARE leaves its function with a plain return, which a function returning a
        // QString does not allow; the lambda gives it a void one. On a timeout the test is marked
        // failed, but only the lambda ends and the helper still returns.
        [&] { QTRY_COMPARE(answered(QStringLiteral("auth/reset-password")), before + 1); }();
        return server->resetCode(email);
    }

private Q_SLOTS:
    void initTestCase()
    {
        server = startWithService(env);
        QVERIFY(server);
    }

    void init() { server->clearRequestLog(); }

    // Every step with its body, in order, and then the sign-in: with the
    // account the reset was made for, not with what the page held.
    void resetThenSignInWithTheResetEmail()
    {
        const QString email = QString::fromLatin1(DemoAccounts::manager);
        const QString newPassword = QStringLiteral("Reset#2026x");
        auto store = std::make_shared<MemoryCredentialStore>();
        LoginModel login(store, idleUpdater());
        // Differs from the reset's address, so the check of login.getEmail() below proves that
        // onPasswordReset() replaced it.
        login.setEmail(QStringLiteral("typed.before@example.com"));

        ResetPasswordModel reset;
        QStringList seen;
        // Both signals write to one list, which shows their order; two spies would give only
        // counts.
        connect(&reset, &ResetPasswordModel::stepChanged, this,
            [&] { seen.append(QStringLiteral("step %1").arg(reset.getStep())); });
        connect(&reset, &ResetPasswordModel::passwordCreated, this,
            [&] { seen.append(QStringLiteral("created")); });
        QSignalSpy errors(&reset, &ResetPasswordModel::error);

        reset.setEmail(email);
        reset.next();
        // The step moves before the service has answered.
        QCOMPARE(reset.getStep(), uint(Step::SendVerificationCode));
        QCOMPARE(answered(QStringLiteral("auth/reset-password")), 0);
        QTRY_COMPARE(answered(QStringLiteral("auth/reset-password")), 1);
        const QString code = server->resetCode(email);
        QVERIFY(!code.isEmpty());
        QCOMPARE(reset.getStep(), uint(Step::SendVerificationCode));

        reset.setVerificationCode(code);
        reset.next();
        // Unlike the first step, this one moves only when the service has accepted the code, so it
        // is polled.
        QTRY_COMPARE(reset.getStep(), uint(Step::CreateNewPassword));

        reset.setNewPassword(newPassword);
        QSignalSpy created(&reset, &ResetPasswordModel::passwordCreated);
        reset.next();
        QVERIFY(created.wait());
        // The number is read inside the handler, so this also proves that the model holds the new
        // step before it emits stepChanged, and that the last step is reached before
        // passwordCreated.
        QCOMPARE(seen, QStringList({ "step 1", "step 2", "step 3", "created" }));
        QCOMPARE(errors.count(), 0);

        QSignalSpy authorized(&login, &LoginModel::authorized);
        login.onPasswordReset(reset.getNewPassword(), reset.getEmail());
        QVERIFY(authorized.wait());
        QCOMPARE(login.getEmail(), email);

        QCOMPARE(pathsReceived(*server).mid(0, 4),
            QStringList({ "auth/reset-password", "auth/reset-password-code-verify",
                "auth/confirm-reset-password", "auth/login" }));
        const QList<QVariantMap> bodies = bodiesSentTo(*server, QStringLiteral("auth/*"));
        QCOMPARE(bodies.at(0), QVariantMap({ { "email", email } }));
        // Maps are compared whole, so an additional field fails too. The code and the password are
        // expected as fingerprinted() gives them, the e-mail as typed.
        QCOMPARE(
            bodies.at(1), QVariantMap({ { "email", email }, { "verificationCode", fingerprinted(code) } }));
        QCOMPARE(bodies.at(2),
            QVariantMap({ { "email", email }, { "password", fingerprinted(newPassword) },
                { "verificationCode", fingerprinted(code) } }));
        QCOMPARE(
            bodies.at(3), QVariantMap({ { "login", email }, { "password", fingerprinted(newPassword) } }));
    }

    // A refused step shows the service's words and stays where it was, so
    // that the user can correct the input and press Next again.
    void wrongCodeStaysAtTheCodeStep()
    {
        ResetPasswordModel reset;
        const QString code = requestCode(reset, QString::fromLatin1(DemoAccounts::coordinator));
        QVERIFY(!code.isEmpty());
        QSignalSpy errors(&reset, &ResetPasswordModel::error);
        // Sure to be wrong: a mailed 000000 is answered with 111111, any other code with 000000.
        reset.setVerificationCode(
            code == QLatin1String("000000") ? QStringLiteral("111111") : QStringLiteral("000000"));
        reset.next();
        QVERIFY(errors.wait());
        QVERIFY(!errors.first().first().toString().isEmpty());
        QCOMPARE(reset.getStep(), uint(Step::SendVerificationCode));

        // The right code still goes on.
        reset.setVerificationCode(code);
        reset.next();
        QTRY_COMPARE(reset.getStep(), uint(Step::CreateNewPassword));
    }

    void weakPasswordStaysAtThePasswordStep()
    {
        ResetPasswordModel reset;
        // The argument runs first, so the e-mail is set and the model is at the code step before
        // the code goes in.
        reset.setVerificationCode(requestCode(reset, QString::fromLatin1(DemoAccounts::safety)));
        reset.next();
        QTRY_COMPARE(reset.getStep(), uint(Step::CreateNewPassword));

        QSignalSpy errors(&reset, &ResetPasswordModel::error);
        QSignalSpy created(&reset, &ResetPasswordModel::passwordCreated);
        reset.setNewPassword(QStringLiteral("short"));
        reset.next();
        QVERIFY(errors.wait());
        QCOMPARE(reset.getStep(), uint(Step::CreateNewPassword));
        QCOMPARE(created.count(), 0);
    }

    // A code request the service refuses leaves the code step; Next with
    // an empty code asks again.
    void failedCodeRequestCanBeRepeated()
    {
        const QString email = QString::fromLatin1(DemoAccounts::trial);
        // Hits the first request only; the second next() below gets its code.
        QVERIFY(server->armFault(QStringLiteral("auth/reset-password"), 400, 1,
            { { QStringLiteral("body"), QVariantMap { { "message", "Mail is down for a moment." } } } }));
        ResetPasswordModel reset;
        QSignalSpy errors(&reset, &ResetPasswordModel::error);
        reset.setEmail(email);
        reset.next();
        QVERIFY(errors.wait());
        QCOMPARE(errors.first().first().toString(), QStringLiteral("Mail is down for a moment."));
        QCOMPARE(reset.getStep(), uint(Step::SendVerificationCode));

        reset.next();
        // The refused request is in the log as well: one refused and one answered make 2.
        QTRY_COMPARE(answered(QStringLiteral("auth/reset-password")), 2);
        QVERIFY(!server->resetCode(email).isEmpty());
        QCOMPARE(errors.count(), 1);
    }

    // Back is not simply one step less: from the password step it goes to the e-mail, since the
    // code step would find neither e-mail nor code after back() has cleared them.
    void backClearsEmailAndCode_data()
    {
        QTest::addColumn<uint>("from");
        QTest::addColumn<uint>("to");
        QTest::newRow("code step") << uint(Step::SendVerificationCode) << uint(Step::EnterEmail);
        QTest::newRow("password step starts again")
            << uint(Step::CreateNewPassword) << uint(Step::EnterEmail);
        QTest::newRow("finish") << uint(Step::Finish) << uint(Step::CreateNewPassword);
        QTest::newRow("e-mail step stays") << uint(Step::EnterEmail) << uint(Step::EnterEmail);
    }

    void backClearsEmailAndCode()
    {
        QFETCH(uint, from);
        QFETCH(uint, to);
        ResetPasswordModel reset;
        // Comes before the spies, so its own stepChanged is not counted.
        reset.setStep(from);
        reset.setEmail(QStringLiteral("owner@example.com"));
        reset.setNewPassword(QStringLiteral("Kept#2026a"));
        QSignalSpy email(&reset, &ResetPasswordModel::emailChanged);
        QSignalSpy code(&reset, &ResetPasswordModel::verificationCodeChanged);
        QSignalSpy step(&reset, &ResetPasswordModel::stepChanged);

        reset.back();
        QCOMPARE(reset.getStep(), to);
        QVERIFY(reset.getEmail().isEmpty());
        QVERIFY(reset.getVerificationCode().isEmpty());
        QCOMPARE(reset.getNewPassword(), QStringLiteral("Kept#2026a"));
        // Announced even when nothing was there to clear.
        QCOMPARE(email.count(), 1);
        QCOMPARE(code.count(), 1);
        // Holds for the e-mail row too, where the step stays the same: a guard against equal
        // values in back() would break it.
        QCOMPARE(step.count(), 1);
    }

    void stepOutsideTheStepsIsRefused()
    {
        ResetPasswordModel reset;
        reset.setStep(7);
        QCOMPARE(reset.getStep(), uint(Step::EnterEmail));
    }
};

QTEST_GUILESS_MAIN(TestResetPasswordModel)
#include "tst_resetpasswordmodel.moc"
