/*
 * Checks LoadBoardProviderModel on its own and against the test server: which login type it picks,
 * which fields a save sends for each board, and a full Uber Freight sign-in. Accounts are found by
 * display name, and armed GET answers supply records that the stored data does not hold. In the
 * sign-in round the test plays the part of the browser: it takes the page address the model
 * reports, calls the service directly, and hands the end address back to the model. The model and
 * the stored record are checked separately, since each learns of the connection in its own way.
 */
#include "common/DemoAccounts.h"
#include "common/EditRecordTestCase.h"
#include "models/lists/ComboBoxListModel.h"
#include "models/providers/LoadBoardProviderModel.h"

// The load-board accounts against the local service: Northwind Freight
// Lines' "DAT One", "Truckstop Main", "CHR Portal" and "Uber Freight"
// (OAuth), Northwind Brokerage's "Uber Freight Brokerage" (client
// credentials); the login type read from the record, what a save sends per
// board, and the sign-in round through the service's stand-in page.
class TestLoadBoardProviderRecord : public EditRecordTestCase
{
    Q_OBJECT

    using Provider = LoadBoardProviderModel::Provider;
    using LoginType = LoadBoardProviderModel::UberFreightLoginType;

    QString account(const char *name)
    {
        return idByName(QStringLiteral("load-board-providers"), QString::fromUtf8(name));
    }

private Q_SLOTS:
    void initTestCase()
    {
        SessionTestCase::initTestCase();
        QVERIFY(signInAs(DemoAccounts::admin));
    }

    void loginTypeSwitchClearsCredentials()
    {
        LoadBoardProviderModel model;
        model.setProvider(Provider::UberFreight);
        model.setUberFreightLoginType(LoginType::ClientCredentials);
        model.setClientId(QStringLiteral("id"));
        model.setClientSecret(QStringLiteral("secret"));
        QSignalSpy changed(&model, &LoadBoardProviderModel::uberFreightLoginTypeChanged);
        // Setting the type it already has must do nothing: no signal is sent and the typed
        // credentials stay.
        model.setUberFreightLoginType(LoginType::ClientCredentials);
        QCOMPARE(changed.size(), 0);
        QCOMPARE(model.clientId(), QStringLiteral("id"));
        model.setUberFreightLoginType(LoginType::OAuth);
        QCOMPARE(changed.size(), 1);
        QCOMPARE(model.clientId(), QString());
        QCOMPARE(model.clientSecret(), QString());
        model.setClientId(QStringLiteral("again"));
        // The clearing works in both directions, so a client id typed under OAuth is not carried
        // over to ClientCredentials.
        model.setUberFreightLoginType(LoginType::ClientCredentials);
        QCOMPARE(model.clientId(), QString());
    }

    void loginTypeReadFromTheRecord_data()
    {
        QTest::addColumn<QString>("clientId");
        QTest::addColumn<bool>("loggedIn");
        QTest::addColumn<int>("type");
        QTest::newRow("no credentials") << QString() << false << int(LoginType::OAuth);
        QTest::newRow("a client id") << QStringLiteral("uf-1") << false << int(LoginType::ClientCredentials);
        // Being connected outweighs the client id. The same "uf-1" gives ClientCredentials when
        // loggedIn is false and OAuth when it is true.
        QTest::newRow("connected, whatever it holds")
            << QStringLiteral("uf-1") << true << int(LoginType::OAuth);
    }

    void loginTypeReadFromTheRecord()
    {
        QFETCH(QString, clientId);
        QFETCH(bool, loggedIn);
        QFETCH(int, type);
        const QString id = account("Uber Freight");
        QVariantMap record = server().record(tenant(), "load-board-providers", id.toLongLong());
        record.insert("clientId", clientId);
        record.insert("loggedIn", loggedIn);
        server().armFault("load-board-providers/" + id, 200, 1, { { "method", "GET" }, { "body", record } });
        LoadBoardProviderModel model;
        QVERIFY(load(model, id));
        QCOMPARE(int(model.uberFreightLoginType()), type);
        QCOMPARE(model.loggedIn(), loggedIn);
    }

    void saveSendsWhatTheBoardUses_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QStringList>("keys");
        // These four keys go out for each board, and a row adds what its board needs. DAT is the
        // one row without customerId.
        const QStringList common { "active", "companyId", "name", "provider" };
        QTest::newRow("DAT, no customer")
            << "DAT One" << (common + QStringList { "clientId", "clientSecret" });
        QTest::newRow("Truckstop") << "Truckstop Main"
                                   << (common + QStringList { "customerId", "integrationId" });
        QTest::newRow("C.H. Robinson")
            << "CHR Portal" << (common + QStringList { "carrierCode", "customerId" });
        QTest::newRow("Uber Freight")
            << "Uber Freight" << (common + QStringList { "clientId", "clientSecret", "customerId" });
    }

    void saveSendsWhatTheBoardUses()
    {
        QFETCH(QString, name);
        QFETCH(QStringList, keys);
        const QString id = idByName(QStringLiteral("load-board-providers"), name);
        LoadBoardProviderModel model;
        QVERIFY(load(model, id));
        bool ok = false;
        QVERIFY(save(model, &ok));
        QVERIFY2(ok, qPrintable(model.errorText()));
        QStringList sent = saves("load-board-providers/" + id).first().toMap().keys();
        sent.sort();
        keys.sort();
        // The whole key lists are compared, so a key too many fails the test just as a missing one
        // does.
        QCOMPARE(sent, keys);
    }

    void nestedValuesComeBackFromAdditionalData()
    {
        LoadBoardProviderModel chr;
        QVERIFY(load(chr, account("CHR Portal")));
        QCOMPARE(chr.provider(), Provider::CHRobinson);
        QCOMPARE(chr.carrierCode(), QStringLiteral("T2204781"));
        QVERIFY(!chr.billToCustomerId().isEmpty());
        LoadBoardProviderModel truckstop;
        QVERIFY(load(truckstop, account("Truckstop Main")));
        QCOMPARE(truckstop.integrationId(), QStringLiteral("TS-88213"));
        LoadBoardProviderModel dat;
        QVERIFY(load(dat, account("DAT One")));
        QCOMPARE(dat.provider(), Provider::DAT);
        QCOMPARE(dat.clientSecret(), QStringLiteral("Dat#2026"));
        // A carrier code only at the top level is not read.
        const QString id = account("CHR Portal");
        QVariantMap record = server().record(tenant(), "load-board-providers", id.toLongLong());
        // additionalData is emptied while a top-level carrierCode is added. A model that fell back
        // to the top level would show "TOP" instead of an empty code.
        record.insert("additionalData", QVariantMap());
        record.insert("carrierCode", "TOP");
        server().armFault("load-board-providers/" + id, 200, 1, { { "method", "GET" }, { "body", record } });
        LoadBoardProviderModel top;
        QVERIFY(load(top, id));
        QCOMPARE(top.carrierCode(), QString());
    }

    void names()
    {
        QCOMPARE(LoadBoardProviderModel::getProviderName(Provider::None), QStringLiteral(" "));
        // Values outside the named ones give an empty string, which differs from the single space
        // that stands for None.
        QCOMPARE(LoadBoardProviderModel::getProviderName(Provider(6)), QString());
        QCOMPARE(LoadBoardProviderModel::getLoginTypeName(LoginType(2)), QString());
        LoadBoardProviderModel model;
        QCOMPARE(model.providerModel()->rowCount(), 6);
    }

    void newAccountGetsItsSignInAddress()
    {
        LoadBoardProviderModel model;
        QVERIFY(load(model, QStringLiteral("0")));
        QCOMPARE(model.uberFreightLoginType(), LoginType::OAuth);
        QVERIFY(model.active());
        model.setName(QStringLiteral("LB Uber New"));
        model.setProvider(Provider::UberFreight);
        // The company, and the customer below it, are copied from the stored "Uber Freight"
        // account, so the new record refers to ids that the service already has.
        model.setCompanyId(QString::number(
            server()
                .record(tenant(), "load-board-providers", account("Uber Freight").toLongLong())
                .value("companyId")
                .toInt()));
        model.setBillToCustomerId(QString::number(
            server()
                .record(tenant(), "load-board-providers", account("Uber Freight").toLongLong())
                .value("customerId")
                .toInt()));
        bool ok = false;
        QVERIFY(save(model, &ok));
        QVERIFY2(ok, qPrintable(model.errorText()));
        QVERIFY(!model.itemId().isEmpty());
        // The sign-in address contains the record's id, so a new account can have one only after
        // its first save has brought the id back.
        QVERIFY(model.loginUrl().endsWith("load-board-providers/" + model.itemId() + "/login"));
    }

    // The whole round without a view: the service's redirect, its provider
    // page's "Allow", the end page, and the record connected.
    void signInRound()
    {
        const QString id = account("Uber Freight");
        LoadBoardProviderModel model;
        QVERIFY(load(model, id));
        QSignalSpy authorized(&model, &LoadBoardProviderModel::uberFreightUrlAuthorized);
        model.authorizeUberFreightRedirect();
        QVERIFY(authorized.wait(10000));
        QVERIFY(authorized.first().at(0).toBool());
        const QUrl page(authorized.first().at(1).toString());
        QCOMPARE(page.path(), QStringLiteral("/provider-sign-in/uberfreight"));
        // exchange takes the path and query of a request, so the scheme and host are cut off the
        // page's address first.
        const LocalServer::Reply shown
            = server().exchange("GET", page.toString(QUrl::RemoveScheme | QUrl::RemoveAuthority).toUtf8());
        QCOMPARE(shown.status, 200);
        // The state in the page's address ties the callback to this sign-in. Sending it to the
        // callback does what "Allow" on the page would do, and the service then marks the record
        // as connected.
        const QByteArray state = QUrlQuery(page).queryItemValue("state").toUtf8();
        const LocalServer::Reply allowed = server().exchange("GET", "/uberfreight/callback?state=" + state);
        QCOMPARE(allowed.status, 302);
        QVERIFY(
            server().record(tenant(), "load-board-providers", id.toLongLong()).value("loggedIn").toBool());
        // A state is good once.
        const LocalServer::Reply again = server().exchange("GET", "/uberfreight/callback?state=" + state);
        QCOMPARE(again.status, 302);
        // The callback changed the record on the service, but the model learns of it from the end
        // address, which is passed in here by hand.
        model.login(QStringLiteral("http://x/integrations?connected=1"));
        QVERIFY(model.loggedIn());
        model.logout();
        // Signing out goes through the service, so the model is polled until it shows the change.
        // The stored record is checked after that and must agree.
        QVERIFY(QTest::qWaitFor([&] { return !model.loggedIn(); }, 10000));
        QVERIFY(
            !server().record(tenant(), "load-board-providers", id.toLongLong()).value("loggedIn").toBool());
    }
};

QTEST_GUILESS_MAIN(TestLoadBoardProviderRecord)
#include "tst_loadboardproviderrecord.moc"
