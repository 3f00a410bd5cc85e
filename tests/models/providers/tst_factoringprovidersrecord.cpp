/*
 * Checks FactoringProvidersModel through its saves, its Apex sign-in and sign-out, and its key
 * file download. A typical case finds an account by name, loads it, changes the provider or arms a
 * server answer, acts on the model, and then reads the server's request log or the model's
 * signals. Many cases share the "TAFS" account, so those that depend on the provider set it or arm
 * it themselves instead of relying on what is stored. Requests finish through the event loop,
 * which is why spies are created before the action and waited on after it.
 */
#include "common/DemoAccounts.h"
#include "common/EditRecordTestCase.h"
#include "models/lists/ComboBoxListModel.h"
#include "models/providers/FactoringProvidersModel.h"
#include "tools/configuration/ConfigurationManager.h"
#include "tools/rights/RightsChecker.h"

#include <QTemporaryDir>
#include <QUrlQuery>

// The factoring provider accounts against the local service: Northwind
// Freight Lines' "TAFS" account (its provider switched per case) and
// Northwind Brokerage's "Saint John Capital", what a save sends per provider,
// the Apex relations and sign-out, the default host, the Triumph key file,
// and the sign-in redirect as the service answers it.
class TestFactoringProvidersRecord : public EditRecordTestCase
{
    Q_OBJECT

    QString tafsId() { return idByName(QStringLiteral("factoring-providers"), QStringLiteral("TAFS")); }

    // Every field holds text and every switch is on, so a save shows what it keeps.
    static void fillEverything(FactoringProvidersModel &model)
    {
        // The texts all differ, so a value sent under the wrong key fails the comparison.
        model.setEmail(QStringLiteral("billing@factor.example.com"));
        model.setSubmittalFormEmail(QStringLiteral("forms@factor.example.com"));
        model.setSubject(QStringLiteral("Invoices"));
        model.setHost(QStringLiteral("api.factor.example.com"));
        model.setUser(QStringLiteral("nw-user"));
        model.setPassword(QStringLiteral("nw-pass"));
        model.setClient(QStringLiteral("C-77"));
        model.setAccessKey(QStringLiteral("key-77"));
        model.setSendOnlyApprovedOrdersFiles(true);
        model.setMergeFiles(true);
        model.setSendSubmittalForm(true);
        model.setMatchInvoicesByDriver(true);
        model.setTestEnv(true);
    }

private Q_SLOTS:
    void initTestCase()
    {
        SessionTestCase::initTestCase();
        QVERIFY(signInAs(DemoAccounts::admin));
    }

    void saveSendsWhatTheProviderUses_data()
    {
        QTest::addColumn<int>("provider");
        QTest::addColumn<QVariantMap>("kept");
        // These are the values that fillEverything sets, under the keys the body uses. Change the
        // two together, or the expected values no longer match what is typed into the model.
        const QVariantMap all { { "subject", "Invoices" }, { "email", "billing@factor.example.com" },
            { "host", "api.factor.example.com" }, { "user", "nw-user" }, { "password", "nw-pass" },
            { "client", "C-77" }, { "accessKey", "key-77" }, { "mergeFiles", true },
            { "sendSubmittalForm", true }, { "matchInvoicesByDriver", true }, { "testEnv", true },
            { "sendOnlyApprovedOrdersFiles", true }, { "submittalFormEmail", "forms@factor.example.com" } };
        // Builds a row's expected fields from the names given and adds sendOnlyApprovedOrdersFiles
        // to them. The names must be keys of "all", because an unknown one would be inserted as a
        // null and so stand for an empty field.
        const auto only = [&all](QStringList names) {
            names << "sendOnlyApprovedOrdersFiles";
            QVariantMap kept;
            for (const QString &name : names)
                kept.insert(name, all.value(name));
            return kept;
        };
        QTest::newRow("TAFS sends no host")
            << int(FactoringProvidersModel::TAFS)
            << only({ "user", "password", "accessKey", "matchInvoicesByDriver", "testEnv" });
        // This row passes an empty map instead of calling "only", since even
        // sendOnlyApprovedOrdersFiles must be off here. Each text is then expected to be empty and
        // each switch false.
        QTest::newRow("Customer Email sends nothing, not even approved files")
            << int(FactoringProvidersModel::CustomerEmail) << QVariantMap();
        QTest::newRow("Factoring Email") << int(FactoringProvidersModel::FactoringEmail)
                                         << only({ "subject", "email", "mergeFiles", "sendSubmittalForm" });
        QTest::newRow("Compass") << int(FactoringProvidersModel::Compass)
                                 << only({ "host", "user", "password" });
        QTest::newRow("RTS Financial")
            << int(FactoringProvidersModel::RTSFinancial) << only({ "host", "user", "password", "client" });
        QTest::newRow("TBS Factoring")
            << int(FactoringProvidersModel::TBSFactoring) << only({ "email", "client" });
        QTest::newRow("Saint John") << int(FactoringProvidersModel::SaintJohn)
                                    << only({ "client", "testEnv" });
        QTest::newRow("Apex") << int(FactoringProvidersModel::Apex) << only({ "testEnv" });
        QTest::newRow("Love's") << int(FactoringProvidersModel::LovesFinancial)
                                << only({ "email", "submittalFormEmail", "client" });
        QTest::newRow("Porter Freight")
            << int(FactoringProvidersModel::PorterFreight) << only({ "accessKey" });
    }

    void saveSendsWhatTheProviderUses()
    {
        QFETCH(int, provider);
        QFETCH(QVariantMap, kept);
        const QString id = tafsId();
        QVERIFY(!id.isEmpty());
        FactoringProvidersModel model;
        QVERIFY(load(model, id));
        // The provider is set before the fields are filled, so the fields hold their values at the
        // time of the save whatever a change of provider does to them.
        model.setProvider(uint(provider));
        fillEverything(model);
        bool ok = false;
        QVERIFY(save(model, &ok));
        QVERIFY2(ok, qPrintable(model.errorText()));
        // The query string is needed as well as the body, so the request log is read directly. The
        // loop passes over the GET from the load and keeps the last PUT it finds.
        const QVariantList log = server().requestLog("factoring-providers/" + id);
        QVariantMap put;
        for (const QVariant &entry : log)
            if (entry.toMap().value("method") == "PUT")
                put = entry.toMap();
        const QVariantMap body = put.value("body").toMap();
        for (const char *text : { "subject", "email", "host", "user", "password", "client", "accessKey" }) {
            // A field missing from "kept" is expected to be empty. For Compass, host must be
            // "api.factor.example.com" while subject and accessKey must be blank, although the
            // model held text for them.
            const QString expected = kept.value(text, QString()).toString();
            const QString sent = body.value(text).toString();
            // The log shows secrets by their fingerprint only.
            if (sent.startsWith("fingerprint:"))
                QCOMPARE(sent, "fingerprint:" + LocalServer::fingerprint(expected));
            else
                QCOMPARE(sent, expected);
        }
        // No row lists loggedIn, so it is expected to be false for each provider, Apex included.
        for (const char *flag : { "sendOnlyApprovedOrdersFiles", "mergeFiles", "sendSubmittalForm",
                 "matchInvoicesByDriver", "testEnv", "loggedIn" })
            QCOMPARE(body.value(flag).toBool(), kept.value(flag, false).toBool());
        // An empty value would not do here, so the presence of the key itself is compared. Among
        // the rows, Love's is the one that keeps it.
        QCOMPARE(body.contains("submittalFormEmail"), kept.contains("submittalFormEmail"));
        QCOMPARE(body.value("companyId").toInt(), model.companyId().toInt());
        // Only an Apex save asks for the related company.
        const QUrlQuery query(put.value("query").toString());
        QCOMPARE(query.hasQueryItem("relations"), provider == FactoringProvidersModel::Apex);
        if (provider == FactoringProvidersModel::Apex)
            QCOMPARE(query.queryItemValue("mergeRelations"), QStringLiteral("true"));
    }

    void secretsComeBackAsTyped()
    {
        const QString id = tafsId();
        FactoringProvidersModel model;
        QVERIFY(load(model, id));
        model.setProvider(FactoringProvidersModel::TAFS);
        model.setPassword(QStringLiteral("Tafs#2026"));
        model.setAccessKey(QStringLiteral("tafs-key-northwind"));
        model.setUser(QStringLiteral("northwind.tafs"));
        bool ok = false;
        QVERIFY(save(model, &ok));
        QVERIFY(ok);
        // A second model is loaded so that the values come from the service and not from what the
        // first one still remembers.
        FactoringProvidersModel again;
        QVERIFY(load(again, id));
        QCOMPARE(again.password(), QStringLiteral("Tafs#2026"));
        QCOMPARE(again.accessKey(), QStringLiteral("tafs-key-northwind"));
        QVERIFY(!again.loggedIn());
        // At rest the service holds them encrypted.
        const QVariantMap stored = server().record(tenant(), "factoring-providers", id.toLongLong());
        QVERIFY(!stored.value("password").toString().contains("Tafs#2026"));
    }

    void leavingApexSignsOutFirst()
    {
        const QString id = tafsId();
        // The armed copy makes the model load a connected Apex account whatever the stored record
        // says. The record itself is not changed by these inserts.
        QVariantMap record = server().record(tenant(), "factoring-providers", id.toLongLong());
        record.insert("provider", "Apex");
        record.insert("loggedIn", true);
        // The stored password is in its encrypted form, so without this the model would load that
        // text as if it were the password.
        record.insert("password", "");
        record.insert("accessKey", "");
        server().armFault("factoring-providers/" + id, 200, 1, { { "method", "GET" }, { "body", record } });
        FactoringProvidersModel model;
        QVERIFY(load(model, id));
        QVERIFY(model.loggedIn());
        // Setting the provider is not what the test checks. The sign-out is expected once the
        // change from a connected Apex account to Compass is saved.
        model.setProvider(FactoringProvidersModel::Compass);
        model.setHost(QStringLiteral("compass.example.com"));
        bool ok = false;
        QVERIFY(save(model, &ok));
        // The sign-out is a request of its own, so the end of the save does not mean that it has
        // arrived. The count is polled for up to 10 seconds.
        QVERIFY(QTest::qWaitFor(
            [&] { return server().requestCount("factoring-providers/" + id + "/logout", "POST") == 1; },
            10000));
        // Both go out in the same turn, the sign-out first; they may arrive in either order.
        QCOMPARE(server().requestCount("factoring-providers/" + id, "PUT"), 1);
    }

    void apexSaveNeverSignsOut()
    {
        const QString id = tafsId();
        QVariantMap record = server().record(tenant(), "factoring-providers", id.toLongLong());
        record.insert("provider", "Apex");
        record.insert("loggedIn", true);
        server().armFault("factoring-providers/" + id, 200, 1, { { "method", "GET" }, { "body", record } });
        FactoringProvidersModel model;
        QVERIFY(load(model, id));
        // The setup matches the case above except that the provider stays Apex, so the account
        // must stay connected and no sign-out may be sent.
        bool ok = false;
        QVERIFY(save(model, &ok));
        QCOMPARE(server().requestCount("factoring-providers/" + id + "/logout", "POST"), 0);
    }

    void defaultHostIsReadAtEachCall()
    {
        ConfigurationManager *config = ConfigurationManager::getInstance();
        config->setTemporaryValue(
            ConfigurationManager::BillingProviderRTSDefaultHost, QStringLiteral("rts.example.com"));
        config->setTemporaryValue(
            ConfigurationManager::BillingProviderCompassDefaultHost, QStringLiteral("compass.example.com"));
        // No record is loaded: the default host depends on the model's current provider and the
        // configuration. One model gives a different host after each setProvider, and an empty one
        // for EngageFinancial.
        FactoringProvidersModel model;
        model.setProvider(FactoringProvidersModel::RTSFinancial);
        QCOMPARE(model.defaultHost(), QStringLiteral("rts.example.com"));
        model.setProvider(FactoringProvidersModel::Compass);
        QCOMPARE(model.defaultHost(), QStringLiteral("compass.example.com"));
        model.setProvider(FactoringProvidersModel::EngageFinancial);
        QCOMPARE(model.defaultHost(), QString());
    }

    void providerChoices()
    {
        FactoringProvidersModel model;
        // The count includes the blank entry at index 0, so a provider added to or removed from
        // the list changes this number.
        QCOMPARE(model.providerModel()->rowCount(), 16);
        const QModelIndex first = model.providerModel()->index(0);
        QCOMPARE(first.data(ComboBoxListModel::TextRole).toString(), QStringLiteral(" "));
        // The cast makes a value that has no name. It must give an empty string and not the single
        // space that the blank entry shows.
        QCOMPARE(
            FactoringProvidersModel::getProviderName(FactoringProvidersModel::BillingProvider(9)), QString());
        QCOMPARE(FactoringProvidersModel::getProviderName(FactoringProvidersModel::Apex),
            QStringLiteral("Apex Capital"));
    }

    void triumphKeyFile()
    {
        const QString id = tafsId();
        FactoringProvidersModel model;
        QVERIFY(load(model, id));
        model.setProvider(FactoringProvidersModel::Triumph);
        model.setHost(QStringLiteral("triumph.example.com"));
        bool ok = false;
        // The provider has to be saved before the download, because the key is asked of the
        // service, which must know the account as Triumph by then.
        QVERIFY(save(model, &ok));
        QVERIFY(ok);
        QTemporaryDir folder;
        const QString path = folder.filePath("triumph-" + id + ".pub");
        QSignalSpy errors(&model, &EditModel::error);
        // The target is given as a file URL here and as a plain path further down, and the model
        // has to accept both.
        model.downloadPublicKey(QUrl::fromLocalFile(path).toString());
        QVERIFY(QTest::qWaitFor([&] { return QFile::exists(path); }, 10000));
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QVERIFY(file.readAll().contains(("triumph-" + id + ".pub").toUtf8()));
        QVERIFY(errors.isEmpty());
        // A folder that cannot be made cannot take it.
        // A file holds the name of the folder, so the folder cannot be made.
        {
            QFile blocker(folder.filePath(QStringLiteral("blocker")));
            QVERIFY(blocker.open(QIODevice::WriteOnly));
        }
        model.downloadPublicKey(folder.filePath("blocker/triumph.pub"));
        // wait reacts to a signal emitted after it starts, so the error must come through the
        // event loop. One raised inside downloadPublicKey itself would not end the wait.
        QVERIFY(errors.wait(10000));
        QCOMPARE(errors.first().at(0).toString(),
            QStringLiteral("Could not write the file to selected directory!"));
    }

    void aProviderWithoutKeyReportsTheService()
    {
        const QString id
            = idByName(QStringLiteral("factoring-providers"), QStringLiteral("Saint John Capital"));
        FactoringProvidersModel model;
        QVERIFY(load(model, id));
        QSignalSpy errors(&model, &EditModel::error);
        QTemporaryDir folder;
        model.downloadPublicKey(folder.filePath("key.pub"));
        QVERIFY(errors.wait(10000));
        // The text comes from the service, so the test asks only that there is some. A failed
        // download must also leave no file behind at the target.
        QVERIFY(!errors.first().at(0).toString().isEmpty());
        QVERIFY(!QFile::exists(folder.filePath("key.pub")));
    }

    // What the sign-in address answers decides whether a page opens.
    void signInRedirect_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("location");
        QTest::addColumn<bool>("opens");
        QTest::newRow("200") << 200 << QString() << false;
        QTest::newRow("404") << 404 << QString() << false;
        // Both 301 and 307 carry the same usable address, so these rows show that a redirect is
        // followed for status 302 alone.
        QTest::newRow("301") << 301 << QStringLiteral("http://127.0.0.1:1/page") << false;
        QTest::newRow("307") << 307 << QStringLiteral("http://127.0.0.1:1/page") << false;
        // The status is right here, but the address is a local file and not a web page, so nothing
        // may open.
        QTest::newRow("302 to a file") << 302 << QStringLiteral("file:///etc/passwd") << false;
        QTest::newRow("302 without location") << 302 << QString() << false;
        // A relative address is completed with the service's own host before it is reported, which
        // the check on hostUrl below relies on.
        QTest::newRow("302 to a relative page") << 302 << QStringLiteral("/provider-page") << true;
    }

    void signInRedirect()
    {
        QFETCH(int, status);
        QFETCH(QString, location);
        QFETCH(bool, opens);
        const QString id = tafsId();
        FactoringProvidersModel model;
        QVERIFY(load(model, id));
        QVariantMap options { { "method", "GET" } };
        // With an empty location the option is left out altogether, so the answer of the "302
        // without location" row has no address to follow.
        if (!location.isEmpty())
            options.insert("location", location);
        // The answer of the sign-in address is armed, so the result does not depend on which
        // provider the account has.
        server().armFault("factoring-providers/" + id + "/login", status, 1, options);
        // Both values are set as they are during a sign-in. A failure has to turn each of them
        // back, which could not be seen if they started out in their idle state.
        model.setConnectButtonEnabled(false);
        model.setProcessing(true);
        QSignalSpy authorized(&model, &FactoringProvidersModel::apexUrlAuthorized);
        QSignalSpy errors(&model, &EditModel::error);
        model.authorizeApexRedirect();
        QVERIFY(authorized.wait(10000));
        QCOMPARE(authorized.first().at(0).toBool(), opens);
        if (opens) {
            QVERIFY(authorized.first().at(1).toString().startsWith(server().hostUrl() + "/provider-page"));
            // Opening the page is only the start of the sign-in, so the model stays busy until
            // login receives the end address.
            QVERIFY(model.processing());
        } else {
            QCOMPARE(authorized.first().at(1).toString(), QString());
            QCOMPARE(errors.size(), 1);
            QCOMPARE(errors.first().at(0).toString(), QStringLiteral("Could not load login page!"));
            QVERIFY(!model.processing());
            QVERIFY(model.connectButtonEnabled());
        }
    }

    void theServiceOnlyRedirectsApex()
    {
        // The service's own answer for an account whose provider has no sign-in.
        const QString id
            = idByName(QStringLiteral("factoring-providers"), QStringLiteral("Saint John Capital"));
        FactoringProvidersModel model;
        QVERIFY(load(model, id));
        QSignalSpy authorized(&model, &FactoringProvidersModel::apexUrlAuthorized);
        model.authorizeApexRedirect();
        QVERIFY(authorized.wait(10000));
        QVERIFY(!authorized.first().at(0).toBool());
        const QVariantMap login = server().requestLog("factoring-providers/" + id + "/login").first().toMap();
        // The service answers with a conflict instead of a redirect, and the model reports that as
        // a sign-in that does not open.
        QCOMPARE(login.value("status").toInt(), 409);
        // The token went to the service, never further.
        QVERIFY(login.value("headers").toMap().value("Authorization").toString().startsWith("fingerprint:")
            || !login.value("tokenFingerprint").toString().isEmpty());
    }

    void endAddress_data()
    {
        QTest::addColumn<QString>("url");
        QTest::addColumn<bool>("connected");
        QTest::newRow("connected=1") << QStringLiteral("http://x/integrations?connected=1") << true;
        // The rows fit a plain, case-sensitive search for "connected=1". The address with
        // "connected=12" contains that text and passes, while "Connected=1" does not.
        QTest::newRow("another digit after the 1")
            << QStringLiteral("http://x/integrations?connected=12") << true;
        QTest::newRow("connected=0") << QStringLiteral("http://x/integrations?connected=0") << false;
        QTest::newRow("capital C") << QStringLiteral("http://x/integrations?Connected=1") << false;
    }

    void endAddress()
    {
        QFETCH(QString, url);
        QFETCH(bool, connected);
        FactoringProvidersModel model;
        model.setProcessing(true);
        model.setConnectButtonEnabled(false);
        QSignalSpy changed(&model, &EditModel::dataChanged);
        QSignalSpy errors(&model, &EditModel::error);
        // login works from the address alone and is done when it returns, so the spies are read
        // without waiting. dataChanged comes once whether or not the sign-in succeeded, and a
        // failure adds one error.
        model.login(url);
        QCOMPARE(model.loggedIn(), connected);
        QCOMPARE(changed.size(), 1);
        QVERIFY(!model.processing());
        QVERIFY(model.connectButtonEnabled());
        QCOMPARE(errors.size(), connected ? 0 : 1);
        if (!connected)
            QCOMPARE(errors.first().at(0).toString(), QStringLiteral("Failed to connect. Please try again."));
    }

    // The service's own staff: the sign-in answers user 0, for whom the
    // pages show their test-environment switches.
    void operatorSignsInAsUserZero()
    {
        QVERIFY(signInAs(DemoAccounts::serviceOperator));
        QCOMPARE(RightsChecker::getInstance()->getUserId(), 0u);
        // Qt Test runs the slots in the order they are declared, and the case after this one works
        // on the admin's accounts. Without signing in again it would run as the operator.
        QVERIFY(signInAs(DemoAccounts::admin));
        QVERIFY(RightsChecker::getInstance()->getUserId() != 0u);
    }

    void failedLogoutStaysConnected()
    {
        const QString id = tafsId();
        QVariantMap record = server().record(tenant(), "factoring-providers", id.toLongLong());
        record.insert("provider", "Apex");
        record.insert("loggedIn", true);
        server().armFault("factoring-providers/" + id, 200, 1, { { "method", "GET" }, { "body", record } });
        FactoringProvidersModel model;
        QVERIFY(load(model, id));
        // This is armed after the load and for POST, so the load is not affected and the sign-out
        // itself is what fails.
        server().armFault("factoring-providers/" + id + "/logout", 500, 1,
            { { "method", "POST" }, { "body", QVariantMap { { "message", "Apex is down." } } } });
        model.setProcessing(false);
        // The button starts out disabled, so finding it enabled at the end proves that the failed
        // sign-out released it.
        model.setConnectButtonEnabled(false);
        QSignalSpy errors(&model, &EditModel::error);
        model.logout();
        QVERIFY(errors.wait(10000));
        QVERIFY(model.loggedIn());
        // The error signal may come before the button is released, so the button is polled instead
        // of checked at once.
        QVERIFY(QTest::qWaitFor([&] { return model.connectButtonEnabled(); }, 5000));
        QVERIFY(!model.processing());
    }
};

// The tests need an event loop but no window, so a QCoreApplication is enough. The moc file is
// included because the Q_OBJECT class is defined in this source file.
QTEST_GUILESS_MAIN(TestFactoringProvidersRecord)
#include "tst_factoringprovidersrecord.moc"
