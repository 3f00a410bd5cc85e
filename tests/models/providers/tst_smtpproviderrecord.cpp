/*
 * Checks SmtpProviderModel in three ways: the parameters it builds from its fields without a
 * server, what it makes of loaded and saved records, and the test e-mail and sign-in requests that
 * answer through signals. Tests of the last kind attach a spy, start the request and then let the
 * event loop run until a signal comes. The server's request log and its e-mail sink then show what
 * was really sent. Demo accounts are found by their type, since that is what sets them apart here.
 */
#include "common/DemoAccounts.h"
#include "common/EditRecordTestCase.h"
#include "models/lists/ComboBoxListModel.h"
#include "models/providers/SmtpProviderModel.h"
#include "tools/http/HttpParams.h"

// The e-mail accounts against the local service: Northwind's "General"
// (Default), "Settlements" (Custom, smtp.northwind.example.com:587),
// "Invoicing" (Gmail, connected) and Cora Coordinator's "User" account
// (Outlook, not connected); what the body holds per provider and type, the
// sender rule on load, and the test e-mail as typed.
class TestSmtpProviderRecord : public EditRecordTestCase
{
    Q_OBJECT

    QString accountOfType(const QString &type)
    {
        return idByName(SmtpProviderModel::s_endpointPath, type, "type");
    }

private Q_SLOTS:
    void initTestCase()
    {
        SessionTestCase::initTestCase();
        QVERIFY(signInAs(DemoAccounts::admin));
    }

    void dataToMap_data()
    {
        // Provider and type are the input; host, password and the two flags are what the map must
        // hold afterwards. The other fields get the same input in every row.
        QTest::addColumn<int>("provider");
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("host");
        QTest::addColumn<QString>("password");
        QTest::addColumn<bool>("userKept");
        QTest::addColumn<bool>("companyKept");
        QTest::newRow("Gmail, General")
            << int(SmtpProviderModel::EmailProvider::Gmail) << 0 << QString() << QString() << false << false;
        // Type 1 keeps the user id and drops the company id; types 2 and 3 do the reverse, and
        // type 0 keeps neither.
        QTest::newRow("Custom, User")
            << int(SmtpProviderModel::EmailProvider::Custom) << 1 << "smtp.x.example.com"
            << "pw" << true << false;
        QTest::newRow("Custom, Settlements")
            << int(SmtpProviderModel::EmailProvider::Custom) << 2 << "smtp.x.example.com"
            << "pw" << false << true;
        // The provider is hosted, yet the company id stays: which id is kept follows from the
        // type, while host and password follow from the provider.
        QTest::newRow("Default, Invoicing")
            << int(SmtpProviderModel::EmailProvider::Default) << 3 << QString() << QString() << false << true;
        QTest::newRow("unknown provider counts as hosted")
            << -1 << 0 << QString() << QString() << false << false;
    }

    void dataToMap()
    {
        QFETCH(int, provider);
        QFETCH(int, type);
        QFETCH(QString, host);
        QFETCH(QString, password);
        QFETCH(bool, userKept);
        QFETCH(bool, companyKept);
        SmtpProviderModel model;
        model.setProvider(SmtpProviderModel::EmailProvider(provider));
        model.setType(uint(type));
        // Host and password are filled in whatever the provider, so an empty value in the map
        // shows that dataToMap dropped it and not that it was missing.
        model.setHost(QStringLiteral("smtp.x.example.com"));
        model.setPassword(QStringLiteral("pw"));
        // Port 2525 and encryption off both differ from what a hosted account sends, so a value
        // that was not replaced would show.
        model.setPort(2525);
        model.setEncryption(false);
        model.setUserName(QStringLiteral("kept"));
        model.setUserId(QStringLiteral("5"));
        model.setCompanyId(QStringLiteral("2"));
        model.setEmailFrom(QStringLiteral("typed@x.example.com"));
        // This call does more than read: it also writes the replaced host and port back into the
        // model, which is checked further down.
        const HttpParams map = model.dataToMap();
        const bool custom = provider == int(SmtpProviderModel::EmailProvider::Custom);
        QCOMPARE(map.value("emailSmtpHost").toString(), host);
        QCOMPARE(map.value("emailSmtpPassword").toString(), password);
        // Custom sends what was typed, 2525 without encryption. Gmail, Default and the unknown
        // provider -1 send 587 with encryption, whatever was set.
        QCOMPARE(map.value("emailSmtpPort").toUInt(), custom ? 2525u : 587u);
        QCOMPARE(map.value("emailSmtpEncryption").toBool(), !custom);
        QCOMPARE(map.value("emailSmtpUsername").toString(), QStringLiteral("kept"));
        QCOMPARE(map.value("type").toUInt(), uint(type));
        // A dropped id is an invalid ForeignKey in the map, so validity is what tells kept from
        // dropped.
        QCOMPARE(map.value("userId").value<DB::ForeignKey>().isValid(), userKept);
        QCOMPARE(map.value("companyId").value<DB::ForeignKey>().isValid(), companyKept);
        // The model shows what it sent.
        QCOMPARE(model.host(), host);
        QCOMPARE(model.port(), custom ? 2525u : 587u);
        const bool isDefault = provider == int(SmtpProviderModel::EmailProvider::Default);
        // Default replaces the typed sender with the model's default one; the other providers, the
        // unknown one included, send the typed address.
        QCOMPARE(map.value("emailFrom").toString(),
            isDefault ? model.defaultEmailFrom() : QStringLiteral("typed@x.example.com"));
        // The provider travels as its enum key. -1 has no key, so the text must be empty.
        QCOMPARE(map.value("authType").toString(),
            provider < 0 ? QString()
                         : QString::fromLatin1(
                             QMetaEnum::fromType<SmtpProviderModel::EmailProvider>().valueToKey(provider)));
    }

    void senderRuleOnLoad()
    {
        SmtpProviderModel general;
        QVERIFY(load(general, accountOfType("General")));
        QCOMPARE(general.provider(), SmtpProviderModel::EmailProvider::Default);
        QCOMPARE(general.emailFrom(), QStringLiteral("dispatch@northwind.example.com"));
        QCOMPARE(general.defaultEmailFrom(), QStringLiteral("dispatch@northwind.example.com"));
        // A Default account shows the service's sender whatever it holds.
        const QString id = accountOfType("General");
        // The reply is the stored record with another sender put in, so the sender is the one
        // thing that differs from the first load.
        QVariantMap record = server().record(tenant(), "email-smtp-providers", id.toLongLong());
        record.insert("emailFrom", "other@northwind.example.com");
        server().armFault("email-smtp-providers/" + id, 200, 1, { { "method", "GET" }, { "body", record } });
        SmtpProviderModel again;
        // Loaded into a fresh model, so the right address cannot be left over from the first one.
        QVERIFY(load(again, id));
        QCOMPARE(again.emailFrom(), QStringLiteral("dispatch@northwind.example.com"));
        SmtpProviderModel gmail;
        QVERIFY(load(gmail, accountOfType("Invoicing")));
        QCOMPARE(gmail.provider(), SmtpProviderModel::EmailProvider::Gmail);
        // The contrast to Default: a Gmail account shows the address from its own record.
        QCOMPARE(gmail.emailFrom(), QStringLiteral("billing.northwind@gmail.com"));
        QVERIFY(gmail.loggedIn());
        QCOMPARE(gmail.type(), uint(SmtpProviderModel::SMTPType::Invoicing));
    }

    void typeTravelsAsNumberAndComesBackAsKey()
    {
        const QString id = accountOfType("Settlements");
        SmtpProviderModel model;
        QVERIFY(load(model, id));
        QCOMPARE(model.host(), QStringLiteral("smtp.northwind.example.com"));
        QCOMPARE(model.password(), QStringLiteral("Smtp#2026"));
        QCOMPARE(model.port(), 587u);
        bool ok = false;
        QVERIFY(save(model, &ok));
        QVERIFY2(ok, qPrintable(model.errorText()));
        // The body holds the number 2, and the service stores the key "Settlements" for it.
        // Changing the order of the enum would therefore change the type that gets saved.
        QCOMPARE(saves("email-smtp-providers/" + id).first().toMap().value("type").toInt(), 2);
        QCOMPARE(server().record(tenant(), "email-smtp-providers", id.toLongLong()).value("type").toString(),
            QStringLiteral("Settlements"));
    }

    void testEmail_data()
    {
        // The outcome is the exact text of the signal, and sent tells which signal has to carry
        // it: message when true, error when false.
        QTest::addColumn<QString>("host");
        QTest::addColumn<QString>("password");
        QTest::addColumn<QString>("outcome");
        QTest::addColumn<bool>("sent");
        QTest::newRow("accepted") << "smtp.northwind.example.com"
                                  << "Smtp#2026"
                                  << "Email has been sent successfully. Please check your mailbox" << true;
        // The 587 in the expected text is not set by this test; it comes from the loaded account.
        QTest::newRow("unreachable host") << "smtp.northwnd.invalid"
                                          << "Smtp#2026"
                                          << "Could not connect to smtp.northwnd.invalid:587" << false;
        QTest::newRow("wrong password") << "smtp.northwind.example.com"
                                        << "wrong"
                                        << "Authentication failed" << false;
    }

    void testEmail()
    {
        QFETCH(QString, host);
        QFETCH(QString, password);
        QFETCH(QString, outcome);
        QFETCH(bool, sent);
        // Mails from an earlier row would otherwise be counted when the sink is checked for one
        // entry or none.
        server().clearSinks();
        const QString id = accountOfType("Settlements");
        SmtpProviderModel model;
        QVERIFY(load(model, id));
        // Host and password are changed but never saved, so the outcome shows that the test e-mail
        // uses the values on screen and not the stored ones.
        model.setHost(host);
        model.setPassword(password);
        QSignalSpy messages(&model, &EditModel::message);
        QSignalSpy errors(&model, &EditModel::error);
        QSignalSpy changed(&model, &EditModel::dataChanged);
        model.sendTestEmail(QStringLiteral("ops@northwind.example.com"));
        // Either signal ends the wait, so a wrong outcome is reported without sitting through the
        // full ten seconds.
        QVERIFY(QTest::qWaitFor([&] { return !messages.isEmpty() || !errors.isEmpty(); }, 10000));
        QCOMPARE((sent ? messages : errors).first().at(0).toString(), outcome);
        const QVariantMap body = server().requestLog("send/test-email").first().toMap().value("body").toMap();
        QCOMPARE(body.value("emailTo").toString(), QStringLiteral("ops@northwind.example.com"));
        // A saved account sends its id along with the typed values; a new one leaves the key out,
        // as the next test shows.
        QCOMPARE(body.value("emailConfig").toMap().value("id").toString(), id);
        QCOMPARE(server().sinkEntries("email").size(), sent ? 1 : 0);
        if (!sent) {
            // Only the connection is read again; what was typed stays.
            const int before = int(changed.size());
            QVERIFY(QTest::qWaitFor([&] { return changed.size() > before; }, 10000));
            // Two reads of the record: the load at the start and the one after the failed send.
            QCOMPARE(server().requestCount("email-smtp-providers/" + id, "GET"), 2);
            QCOMPARE(model.host(), host);
            QCOMPARE(model.password(), password);
        }
    }

    void newAccountTestCarriesNoId()
    {
        SmtpProviderModel model;
        QVERIFY(load(model, QStringLiteral("0")));
        QCOMPARE(model.port(), 587u);
        QSignalSpy messages(&model, &EditModel::message);
        model.sendTestEmail(QStringLiteral("ops@northwind.example.com"));
        // wait sees only signals that come while it runs, so the answer has to arrive from the
        // event loop and not inside sendTestEmail itself.
        QVERIFY(messages.wait(10000));
        const QVariantMap config = server()
                                       .requestLog("send/test-email")
                                       .first()
                                       .toMap()
                                       .value("body")
                                       .toMap()
                                       .value("emailConfig")
                                       .toMap();
        // The key must be missing altogether; an "id" of "0" or an empty one would fail here.
        QVERIFY(!config.contains("id"));
        QCOMPARE(config.value("authType").toString(), QStringLiteral("Default"));
    }

    void hostedAccountNotConnectedIsRefused()
    {
        SmtpProviderModel model;
        QVERIFY(load(model, accountOfType("User")));
        QCOMPARE(model.provider(), SmtpProviderModel::EmailProvider::Outlook);
        QVERIFY(!model.loggedIn());
        QSignalSpy errors(&model, &EditModel::error);
        model.sendTestEmail(QStringLiteral("ops@northwind.example.com"));
        // The refusal comes as an error signal after the call has returned, so the caller must not
        // expect an answer from sendTestEmail directly.
        QVERIFY(errors.wait(10000));
        QVERIFY(errors.first().at(0).toString().contains("not connected"));
    }

    void choices()
    {
        SmtpProviderModel model;
        // Rows are counted from 0, so index 5 is the last of the six and Custom closes the list.
        QCOMPARE(model.providersModel()->rowCount(), 6);
        QCOMPARE(model.providersModel()->index(5).data(ComboBoxListModel::TextRole).toString(),
            QStringLiteral("Custom"));
        // Numbers without a name, here 7 and 9, give an empty string.
        QCOMPARE(SmtpProviderModel::getTypeName(SmtpProviderModel::SMTPType(7)), QString());
        QCOMPARE(SmtpProviderModel::getProviderName(SmtpProviderModel::EmailProvider(9)), QString());
        // The display name may differ from the enum key, so it cannot stand in for the key sent as
        // authType.
        QCOMPARE(SmtpProviderModel::getProviderName(SmtpProviderModel::EmailProvider::Yahoo),
            QStringLiteral("Yahoo!"));
    }

    void signInAddressIsComposedAtEachCall()
    {
        const QString id = accountOfType("Invoicing");
        SmtpProviderModel model;
        QVERIFY(load(model, id));
        QSignalSpy authorized(&model, &SmtpProviderModel::urlAuthorized);
        model.authorizeRedirect();
        // The signal carries two arguments: whether it worked, and the address to open.
        QVERIFY(authorized.wait(10000));
        QVERIFY(authorized.first().at(0).toBool());
        // Gmail leads to the "google" path. What follows "state=" is left out of the comparison,
        // so the check does not depend on its value.
        QVERIFY(authorized.first().at(1).toString().contains("/provider-sign-in/google?state="));
    }
};

QTEST_GUILESS_MAIN(TestSmtpProviderRecord)
#include "tst_smtpproviderrecord.moc"
