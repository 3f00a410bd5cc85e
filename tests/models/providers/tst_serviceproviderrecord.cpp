/*
 * Runs ServiceProviderModel against the local test service by loading accounts, changing them
 * through setters, saving, and reading back the request bodies the server recorded.
 * ConfigurationManager is one instance shared by the whole run, so a company setting written in
 * one test is still there in the next. Two tests save an account and then wait for the company
 * settings to change, which happens through the server's event stream. That stream has to be open
 * before they run, so the setup waits for it.
 */
#include "common/DemoAccounts.h"
#include "common/EditRecordTestCase.h"
#include "common/ServerEvents.h"
#include "models/lists/ComboBoxListModel.h"
#include "models/providers/ServiceProviderModel.h"
#include "models/tables/TableValueFormatter.h"
#include "tools/configuration/ConfigurationManager.h"

// The service provider accounts against the local service: Northwind's demo
// Maps (Google, avoiding tolls), Twilio, Driveroo and Macropoint accounts as
// they load, the bodies each kind saves, the labels by kind, and the Maps
// and Macropoint accounts acting on the company settings when saved.
class TestServiceProviderRecord : public EditRecordTestCase
{
    Q_OBJECT

    static QString accountOf(const char *type)
    {
        // The last argument names the field to match, so an account is found by its kind and not
        // by its display name. The returned id is a string and goes straight into load and into
        // request paths.
        return idByName(
            QStringLiteral("service-providers"), QString::fromLatin1(type), QStringLiteral("type"));
    }

    static ConfigurationManager *config() { return ConfigurationManager::getInstance(); }

private Q_SLOTS:
    void initTestCase()
    {
        // This slot hides the base class's slot of the same name, so the base setup has to be
        // called by hand, before the sign-in.
        SessionTestCase::initTestCase();
        QVERIFY(signInAs(DemoAccounts::admin));
        // The Maps and Macropoint tests save and then wait for a setting pushed by the service. An
        // event sent before the stream is open could be missed, and those waits would run out.
        QVERIFY(ServerEvents::waitForStream(server(), tenant()));
    }

    void newAccountDefaults()
    {
        // The provider is set to something other than the "google" used elsewhere, so the check on
        // mapsProvider shows that a new account takes the company's value. The last line of this
        // test puts "google" back for the tests that follow.
        config()->setTemporaryValue(ConfigurationManager::MapProvider, QStringLiteral("trimble"), 0);
        ServiceProviderModel account;
        QVERIFY(account.sandbox()); // until the first load clears it
        // The id "0" asks for a new account, so this load brings defaults instead of a stored
        // record.
        QVERIFY(load(account, QStringLiteral("0")));
        QCOMPARE(account.type(), ServiceProviderModel::None);
        QVERIFY(account.active());
        QVERIFY(!account.sandbox());
        QCOMPARE(account.mapsProvider(), QStringLiteral("trimble"));
        QCOMPARE(account.mapsRoutingType(), ServiceProviderModel::Practical);
        // The list is shorter than the enum: the kinds labelled Express Codes, Carrier 411, RTS
        // Pro and Transflo below have names but cannot be picked here. The first entry is a single
        // space, the blank choice.
        QStringList offered;
        for (int row = 0; row < account.typesModel()->rowCount(); ++row)
            offered.append(account.typesModel()->index(row).data(ComboBoxListModel::TextRole).toString());
        QCOMPARE(offered, (QStringList { " ", "Maps", "Twilio", "Fourkites", "Driveroo", "Macropoint" }));
        config()->setTemporaryValue(ConfigurationManager::MapProvider, QStringLiteral("google"), 0);
    }

    void labels_data()
    {
        // The values in each row must follow the order of these columns. The type is passed as a
        // plain int so that a row can also hold a number outside the enum.
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("service");
        QTest::addColumn<QString>("login");
        QTest::addColumn<QString>("password");
        QTest::newRow("None") << 0 << ""
                              << ""
                              << "Password";
        QTest::newRow("MoneyCode") << 1 << "Express Codes"
                                   << "Login"
                                   << "Password";
        QTest::newRow("Maps") << 2 << "Maps"
                              << ""
                              << "Key";
        QTest::newRow("Twilio") << 3 << "Twilio"
                                << "SID"
                                << "Token/Secret";
        QTest::newRow("Carrier411") << 4 << "Carrier 411"
                                    << "Login"
                                    << "Password";
        QTest::newRow("RtsPro") << 5 << "RTS Pro"
                                << "Username"
                                << "Password";
        QTest::newRow("Transflo") << 6 << "Transflo"
                                  << ""
                                  << "Token";
        QTest::newRow("Fourkites") << 7 << "Fourkites"
                                   << ""
                                   << "API Key";
        QTest::newRow("Driveroo") << 8 << "Driveroo"
                                  << ""
                                  << "Password";
        QTest::newRow("Macropoint") << 9 << "Macropoint"
                                    << "Username"
                                    << "Password";
        // For a value without an enumerator valueToKey returns a null pointer, which fromLatin1
        // turns into a null string. The formatter has to answer that with an empty text, as it
        // does for None.
        QTest::newRow("no kind") << -1 << ""
                                 << ""
                                 << "Password";
    }

    void labels()
    {
        QFETCH(int, type);
        QFETCH(QString, service);
        QFETCH(QString, login);
        QFETCH(QString, password);
        ServiceProviderModel account;
        // The labels depend on the type alone, so no load is needed and the server is not
        // involved.
        account.setType(ServiceProviderModel::ServiceType(type));
        QCOMPARE(account.loginDisplayName(), login);
        QCOMPARE(account.passwordDisplayName(), password);
        QCOMPARE(ServiceProviderModel::getServiceName(ServiceProviderModel::ServiceType(type)), service);
        // The formatter is given the enum key as text and not the number. For value 3 it gets
        // "Twilio" and must show the same name that getServiceName gives for the number.
        const char *key = QMetaEnum::fromType<ServiceProviderModel::ServiceType>().valueToKey(type);
        QCOMPARE(
            TableValueFormatter::format(SqlTableColumn::ServiceType, 0, QString::fromLatin1(key)).toString(),
            service);
    }

    void demoAccountsLoadTheirSettings()
    {
        // Set again here and not taken over from the first test, because a failed check there
        // leaves the function before its last line.
        config()->setTemporaryValue(ConfigurationManager::MapProvider, QStringLiteral("google"), 0);
        ServiceProviderModel twilio;
        QVERIFY(load(twilio, accountOf("Twilio")));
        QCOMPARE(twilio.type(), ServiceProviderModel::Twilio);
        QCOMPARE(twilio.phone(), QStringLiteral("+13125550142"));
        QCOMPARE(twilio.accountSid(), QStringLiteral("AC-demo-0042"));
        QCOMPARE(twilio.login(), QStringLiteral("SK-demo-northwind"));
        QVERIFY(twilio.active());

        ServiceProviderModel driveroo;
        QVERIFY(load(driveroo, accountOf("Driveroo")));
        QCOMPARE(driveroo.inspectionsFeedUuid(), QStringLiteral("6f1c2a40-8d3e-4b7a-9c21-5e4f3a2b1c0d"));
        QCOMPARE(driveroo.workOrderFeedUuid(), QStringLiteral("8b3d4e60-1a2b-4c3d-8e4f-6a7b8c9d0e1f"));

        // The routing provider shown is the company's, whatever the reply says.
        const QString maps = accountOf("Maps");
        // The stored record serves as the base of the altered reply, so the fields not touched
        // here, such as the toll setting, keep their demo values.
        QVariantMap record = server().record(tenant(), "service-providers", maps.toLongLong());
        // toMap returns a copy, so the changed map has to be inserted back into the record before
        // the reply is armed.
        QVariantMap extra = record.value("additionalData").toMap();
        extra.insert("mapsProvider", "trimble");
        extra.insert("mapsRoutingType", 2);
        record.insert("additionalData", extra);
        // The flag goes out as the number 0, and the model must read it as false.
        record.insert("active", 0);
        server().armFault("service-providers/" + maps, 200, 1, { { "method", "GET" }, { "body", record } });
        ServiceProviderModel account;
        QVERIFY(load(account, maps));
        QCOMPARE(account.type(), ServiceProviderModel::Maps);
        QVERIFY(account.mapsAvoidTolls());
        QVERIFY(!account.mapsHighwayOnly());
        // The number 2 in the reply is read as Fastest, while the "trimble" beside it loses to the
        // company's "google".
        QCOMPARE(account.mapsRoutingType(), ServiceProviderModel::Fastest);
        QCOMPARE(account.mapsProvider(), QStringLiteral("google"));
        QVERIFY(!account.active());
    }

    void newTwilioAccountSendsItsOwnFields()
    {
        ServiceProviderModel account;
        QVERIFY(load(account, QStringLiteral("0")));
        account.setType(ServiceProviderModel::Twilio);
        account.setLogin(QStringLiteral("SK-new"));
        account.setPassword(QStringLiteral("token"));
        account.setPhone(QStringLiteral("+13125550199"));
        account.setAccountSid(QStringLiteral("AC-new"));
        bool ok = false;
        // The return value of save and ok say different things: save can return true for a save
        // that was refused, and ok holds the outcome. Both need a check.
        QVERIFY(save(account, &ok));
        QVERIFY2(ok, qPrintable(account.errorText()));
        const QVariantMap body = saves(QStringLiteral("service-providers")).first().toMap();
        QStringList keys = body.keys();
        keys.sort();
        // The whole key list is compared, so a Maps or Driveroo field slipping into a Twilio body
        // fails here, and so does a new common field until it is added to the list.
        QCOMPARE(keys,
            (QStringList { "accountPhone", "accountSid", "active", "login", "password", "sandbox", "type" }));
        QCOMPARE(body.value("type").toString(), QStringLiteral("Twilio"));
        QCOMPARE(body.value("accountPhone").toString(), QStringLiteral("+13125550199"));
        // The created account came back: its id and what the service stored.
        QVERIFY(!account.itemId().isEmpty());
        QCOMPARE(account.phone(), QStringLiteral("+13125550199"));
    }

    void mapsAccountSendsTheRoutingTypeByName()
    {
        const QString maps = accountOf("Maps");
        ServiceProviderModel account;
        QVERIFY(load(account, maps));
        account.setMapsRoutingType(ServiceProviderModel::Shortest);
        account.setMapsAvoidHighways(true);
        QSignalSpy routing(config(), &ConfigurationManager::configChanged);
        bool ok = false;
        QVERIFY(save(account, &ok));
        QVERIFY2(ok, qPrintable(account.errorText()));
        const QVariantMap body = saves("service-providers/" + maps).first().toMap();
        // Names differ by direction: a reply holds mapsRoutingType as a number inside
        // additionalData, while the body has routingType as a key at its top level.
        QCOMPARE(body.value("routingType").toString(), QStringLiteral("Shortest"));
        QCOMPARE(body.value("provider").toString(), QStringLiteral("google"));
        QCOMPARE(body.value("avoidTolls"), QVariant(true));
        QCOMPARE(body.value("avoidHighways"), QVariant(true));
        QVERIFY(!body.contains("accountSid"));
        // The service tells every session at once (event 1004).
        QTRY_COMPARE_WITH_TIMEOUT(
            config()->getStringValue(ConfigurationManager::MapRoutingType), QStringLiteral("1"), 10000);
        // Read without a wait of its own, so it relies on this setting having arrived together
        // with the routing type.
        QVERIFY(config()->getValue(ConfigurationManager::MapAvoidHighways).toBool());
    }

    void macropointAccountSwitchesTracking()
    {
        const QString macropoint = accountOf("Macropoint");
        ServiceProviderModel account;
        QVERIFY(load(account, macropoint));
        QCOMPARE(account.partnerMacropointId(), QStringLiteral("MP-NW-1001"));
        // Switched on locally first, so that the wait below can pass only once the save has turned
        // it off. With the setting already false it would pass at once.
        config()->setTemporaryValue(ConfigurationManager::MacropointEnabled, true, 0);
        account.setActive(false);
        bool ok = false;
        QVERIFY(save(account, &ok));
        QVERIFY2(ok, qPrintable(account.errorText()));
        QCOMPARE(
            saves("service-providers/" + macropoint).first().toMap().value("partnerMacropointId").toString(),
            QStringLiteral("MP-NW-1001"));
        QTRY_VERIFY_WITH_TIMEOUT(
            !config()->getValue(ConfigurationManager::MacropointEnabled).toBool(), 10000);
        // The same model is saved a second time without a new load, to show that the setting
        // follows the account in both directions.
        account.setActive(true);
        QVERIFY(save(account, &ok));
        QTRY_VERIFY_WITH_TIMEOUT(config()->getValue(ConfigurationManager::MacropointEnabled).toBool(), 10000);
    }

    void sameValueIsNoChange()
    {
        ServiceProviderModel account;
        // The spy is attached before any setter and the model is never loaded. The one signal
        // expected comes from None changing to Maps: the second setType repeats that value, and
        // false and an empty login equal what a fresh model holds.
        QSignalSpy changed(&account, &EditModel::dataChanged);
        account.setType(ServiceProviderModel::Maps);
        account.setType(ServiceProviderModel::Maps);
        account.setMapsAvoidTolls(false);
        account.setLogin(QString());
        QCOMPARE(changed.size(), 1);
    }
};

// Runs on a QCoreApplication, without a GUI. The moc include below is needed because the Q_OBJECT
// class is declared in this .cpp file.
QTEST_GUILESS_MAIN(TestServiceProviderRecord)
#include "tst_serviceproviderrecord.moc"
