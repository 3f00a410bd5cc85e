/*
 * Loads records through the edit models that EditFactory builds, changes and saves them, and
 * checks both the model's state and the request bodies the local server recorded. Server replies
 * are bent by faults armed on one path, so a test can feed a model an unknown key, a redirect or a
 * refusal while the other requests run as usual. The whole run shares one admin sign-in, and
 * faults are cleared before each test row. Functions ending in _data supply the rows for the test
 * of the same name. The last tests need no record: they read the item code list, a code file
 * written on the spot and the column name lookup.
 */
#include "catalogue/EditFactory.h"
#include "common/DemoAccounts.h"
#include "common/EditRecordTestCase.h"
#include "models/fuelcards/EfsFuelCardItemsModel.h"
#include "models/fuelcards/FuelCardModel.h"
#include "models/fuelcards/FuelCardsProvidersModel.h"
#include "models/lists/ComboBoxListModel.h"
#include "models/providers/ExpressCodeProviderModel.h"
#include "models/tables/EnumColumnNames.h"
#include "tools/converters/DateHelper.h"
#include "tools/http/HttpManager.h"

#include <QTemporaryDir>

#include <memory>

// The fuel card, fuel-card provider connection and express-code provider
// records against the local service, the EFS item codes and the names list
// cells give types and providers. Demo records used: the card
// "7083-0500-1001" (EFS, on truck 101); the connections "EFS Fleet",
// "TCS Mailbox", "Motive Fuel" and "EFS Mailbox (old)"; the express-code
// accounts "EFS Money Codes" and "Relay Lumper".
class TestFuelCardRecords : public EditRecordTestCase
{
    Q_OBJECT

    template<typename Model> static std::unique_ptr<Model> made(const char *window)
    {
        // The window name must be one for which the factory builds a Model: qobject_cast gives
        // null for another class, and the tests use the result without looking. The unique_ptr
        // deletes the model when the test function ends, also when a failed check returns early.
        return std::unique_ptr<Model>(qobject_cast<Model *>(EditFactory::model(QString::fromLatin1(window))));
    }

    // Keeps row order, so comparing the whole result with a literal list pins the order of the
    // entries as well as their texts.
    static QStringList texts(const ComboBoxListModel *list)
    {
        QStringList out;
        for (int row = 0; row < list->rowCount(); ++row)
            out.append(list->data(list->index(row), ComboBoxListModel::TextRole).toString());
        return out;
    }

    QString connection(const char *name) { return idByName("fuel-card-providers", name); }

    // A record of `path` whose GET answers its stored values with `body` over them, once.
    void answerOnce(const QString &path, const QString &id, const QVariantMap &body)
    {
        // Starting from the stored record keeps the reply complete: a test names just the fields
        // it bends, and insert() replaces those that are already there. With { "port", QVariant()
        // } the port comes back null and the rest is as stored.
        QVariantMap reply = server().record(DemoAccounts::northwind, path, id.toLongLong());
        for (auto it = body.cbegin(); it != body.cend(); ++it)
            reply.insert(it.key(), it.value());
        // A fault with status 200 serves as a prepared reply. It is tied to GET and to one use, so
        // the save that follows in the same test reaches the service's ordinary handling.
        server().armFault(path + "/" + id, 200, 1, { { "method", "GET" }, { "body", reply } });
    }

private Q_SLOTS:
    // This slot stands in for the base class's own, so the base has to be called by name, and
    // before the sign-in. If the sign-in check fails here, Qt Test runs none of the test
    // functions.
    void initTestCase()
    {
        SessionTestCase::initTestCase();
        QVERIFY(signInAs(DemoAccounts::admin));
    }

    // Runs before every data row. A fault that a failed row armed but never used up would
    // otherwise answer a request of the next row.
    void init() { server().clearFaults(); }

    // Fuel cards.

    void newCard()
    {
        auto card = made<FuelCardModel>("fuel_cards");
        // Id "0" stands for a new record. The count is taken before the load and must be the same
        // after it, which shows that the defaults come from the model and not from a GET.
        const int before = server().requestCount("fuel-cards/*", "GET");
        QVERIFY(load(*card, QStringLiteral("0")));
        QCOMPARE(server().requestCount("fuel-cards/*", "GET"), before);
        QVERIFY(card->active());
        QCOMPARE(card->provider(), FuelCardModel::None);
        card->setCardNumber(QStringLiteral("7083-0500-7777"));
        // "0" means no driver here too: the model turns it into an empty id, and the body below
        // carries it as null.
        card->setDriverId(QStringLiteral("0"));
        QCOMPARE(card->driverId(), QString());
        bool ok = false;
        QVERIFY(save(*card, &ok));
        QVERIFY2(ok, qPrintable(card->errorText()));
        const QVariantMap body = saves("fuel-cards").last().toMap();
        // Both halves are needed. QVariantMap::value() gives an invalid variant for a key that is
        // absent, and isNull() is true for that as well, so contains() is what tells a null that
        // was sent from a key left out.
        QVERIFY(body.value("driverId").isNull() && body.contains("driverId"));
        QVERIFY(body.value("truckId").isNull() && body.contains("truckId"));
        QCOMPARE(body.value("provider").toString(), QStringLiteral("None"));
        QCOMPARE(body.value("active").toBool(), true);
        QVERIFY(!card->isNew());
        // The first save gave the card its id, so the second has to go to the card's own path. One
        // body recorded there shows that it updated the card and did not create another.
        QVERIFY(save(*card, &ok));
        QCOMPARE(saves("fuel-cards/" + card->itemId()).size(), 1);
    }

    // Keys match exactly, including case, and a numeral is not read as an enum value. The provider
    // column is an int because the expected -1 for an unknown key is not one of the named
    // providers.
    void cardProviderKeys_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<int>("provider");
        QTest::newRow("QuikQ") << QStringLiteral("QuikQ") << int(FuelCardModel::QuikQ);
        QTest::newRow("another case") << QStringLiteral("Quikq") << -1;
        QTest::newRow("a number") << QStringLiteral("7") << -1;
        QTest::newRow("empty") << QString() << -1;
    }

    void cardProviderKeys()
    {
        QFETCH(QString, key);
        QFETCH(int, provider);
        // A card of its own: the save sends the key back.
        const QString truck = idByName("trucks", "101", "unitNumber");
        // The row's tag becomes part of the card number, as in "7083-0500-QuikQ", so the rows do
        // not share a number. The card is stored with a driver, which the prepared reply then
        // takes away.
        const QVariantList added = server().addRecords(DemoAccounts::northwind, "fuel-cards",
            QVariantMap { { "cardNumber", "7083-0500-" + QString::fromLatin1(QTest::currentDataTag()) },
                { "truckId", truck.toInt() }, { "driverId", 4 } });
        QVERIFY(!added.isEmpty());
        const QString id = added.first().toMap().value("id").toString();
        // The null laid over the stored driver 4 makes the empty driverId() below meaningful: it
        // can only come from this reply, while the truck still comes from the stored record.
        answerOnce("fuel-cards", id, { { "provider", key }, { "driverId", QVariant() } });
        auto card = made<FuelCardModel>("fuel_cards");
        QVERIFY(load(*card, id));
        QCOMPARE(int(card->provider()), provider);
        QCOMPARE(card->driverId(), QString());
        QCOMPARE(card->truckId(), truck);
        bool ok = false;
        QVERIFY(save(*card, &ok));
        // A key this client does not know goes back as it came.
        QCOMPARE(saves("fuel-cards/" + id).last().toMap().value("provider").toString(), key);
    }

    void cardStoredProvider()
    {
        auto card = made<FuelCardModel>("fuel_cards");
        // Cards have no name to look up, so the third argument picks the field to match.
        QVERIFY(load(*card, idByName("fuel-cards", "7083-0500-1001", "cardNumber")));
        QCOMPARE(card->provider(), FuelCardModel::EFS);
        // The first entry is a single space, not an empty string.
        QCOMPARE(texts(card->providerModel()),
            (QStringList { " ", "Comdata", "Compass", "EFS", "TCS", "QuikQ", "Pilot Flying J", "LOVEs",
                "Motive", "Relay" }));
        // Fleet One is not among the entries offered above, yet its name still resolves, so the
        // name lookup covers more than the list lets a user pick. A value without a name gives an
        // empty string.
        QCOMPARE(FuelCardModel::getProviderName(FuelCardModel::FleetOne), QStringLiteral("Fleet One"));
        QCOMPARE(FuelCardModel::getProviderName(FuelCardModel::PageProvider(4)), QString());
    }

    // Express-code provider accounts.

    void expressCodeAccounts_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("login");
        QTest::addColumn<bool>("sandbox");
        // The two accounts differ in login and in sandbox, so a field stuck at one value fails in
        // one of the rows.
        QTest::newRow("EFS") << QStringLiteral("EFS Money Codes") << int(ExpressCodeProviderModel::EFS)
                             << QStringLiteral("northwind.efs.codes") << false;
        QTest::newRow("Relay") << QStringLiteral("Relay Lumper") << int(ExpressCodeProviderModel::Relay)
                               << QString() << true;
    }

    void expressCodeAccounts()
    {
        QFETCH(QString, name);
        QFETCH(int, type);
        QFETCH(QString, login);
        QFETCH(bool, sandbox);
        auto account = made<ExpressCodeProviderModel>("express_code_providers");
        const QString id = idByName("express-code-providers", name);
        QVERIFY(load(*account, id));
        QCOMPARE(int(account->type()), type);
        QCOMPARE(account->login(), login);
        QCOMPARE(account->sandbox(), sandbox);
        bool ok = false;
        QVERIFY(save(*account, &ok));
        QVERIFY2(ok, qPrintable(account->errorText()));
        // Every key goes, whatever the type.
        const QVariantMap body = saves("express-code-providers/" + id).last().toMap();
        // Presence alone is checked, not the values: Relay has an empty login and must still send
        // the key. The key doubles as the failure message, which names the one that is missing.
        for (const char *key :
            { "active", "sandbox", "type", "name", "login", "password", "companyId", "notesRequired" })
            QVERIFY2(body.contains(key), key);
    }

    void expressCodeUnknownType()
    {
        const QString id = idByName("express-code-providers", "Relay Lumper");
        // Bends two fields at once: a type the model has no value for, and "0" as the company id,
        // which has to read as empty like the "0" driver of a card.
        answerOnce("express-code-providers", id, { { "type", "Comcheck" }, { "companyId", "0" } });
        auto account = made<ExpressCodeProviderModel>("express_code_providers");
        QVERIFY(load(*account, id));
        QCOMPARE(int(account->type()), -1);
        QCOMPARE(account->companyId(), QString());
        bool ok = false;
        QVERIFY(save(*account, &ok));
        // The enum value is -1 by now, so the original text can only go back if the model keeps
        // the key it loaded beside the enum.
        const QVariantMap body = saves("express-code-providers/" + id).last().toMap();
        QCOMPARE(body.value("type").toString(), QStringLiteral("Comcheck"));
        QVERIFY(body.contains("companyId"));
        // None and an unknown value look alike on screen but differ: None is named by one space, a
        // value outside the enum by an empty string.
        QCOMPARE(ExpressCodeProviderModel::getTypeName(ExpressCodeProviderModel::None), QStringLiteral(" "));
        QCOMPARE(ExpressCodeProviderModel::getTypeName(ExpressCodeProviderModel::Type(5)), QString());
    }

    // Fuel-card provider connections.

    void subjectRule()
    {
        auto record = made<FuelCardsProvidersModel>("fuel_card_providers");
        QVERIFY(load(*record, QStringLiteral("0")));
        // A new connection already has a subject before any provider is set by hand.
        QCOMPARE(record->subject(), QStringLiteral("EFS Fuel Cards"));
        // A new connection starts on the service's day.
        QCOMPARE(record->startDate(), DateHelper::currentServerDate());
        // Created after the load, so the count covers just the provider changes below: None emits
        // nothing, then Comdata empties "EFS Fuel Cards" and emits once.
        QSignalSpy subject(record.get(), &FuelCardsProvidersModel::subjectChanged);
        record->setProvider(FuelCardsProvidersModel::None);
        QCOMPARE(subject.count(), 0);
        record->setProvider(FuelCardsProvidersModel::Comdata);
        QCOMPARE(record->subject(), QString());
        QCOMPARE(subject.count(), 1);
        record->setSubject(QStringLiteral("Mine"));
        // Setting the provider it already has must not apply the subject rule again. If it did,
        // Comdata would wipe "Mine" as it wiped the default text above.
        record->setProvider(FuelCardsProvidersModel::Comdata);
        QCOMPARE(record->subject(), QStringLiteral("Mine"));
        // A load keeps the record's own subject.
        QVERIFY(load(*record, connection("TCS Mailbox")));
        QCOMPARE(record->subject(), QStringLiteral("TCS Transactions"));
        QCOMPARE(record->provider(), FuelCardsProvidersModel::TcsIMAP);
        // The mailbox name holds the record's id: for id 12 the part before the @ is
        // "northwind-12".
        QCOMPARE(record->loginName(), "northwind-" + record->itemId() + "@fuelcards.example.com");
        QCOMPARE(record->startDate(), QDate(2025, 3, 1));
    }

    // One model passes through new, old mailbox and new again. "EFS (IMAP)" is listed only while
    // the loaded record uses it, so it cannot be picked for another connection.
    void oldEfsMailboxIsReadOnly()
    {
        auto record = made<FuelCardsProvidersModel>("fuel_card_providers");
        QVERIFY(!texts(record->providerModel()).contains("EFS (IMAP)"));
        QVERIFY(load(*record, connection("EFS Mailbox (old)")));
        QVERIFY(record->readOnly());
        QVERIFY(texts(record->providerModel()).contains("EFS (IMAP)"));
        // Loading a new record has to undo both effects of the old one: the read-only state and
        // the extra entry in the provider list.
        QVERIFY(load(*record, QStringLiteral("0")));
        QVERIFY(!record->readOnly());
        QVERIFY(!texts(record->providerModel()).contains("EFS (IMAP)"));
    }

    // "sent" lists keys the body must hold, "left" keys that must be absent altogether, not merely
    // null. A key in neither list goes unchecked, as "type" does for Compass.
    void bodyKeysPerProvider_data()
    {
        QTest::addColumn<int>("provider");
        QTest::addColumn<int>("type");
        QTest::addColumn<QStringList>("sent");
        QTest::addColumn<QStringList>("left");
        // Shared by the three mailbox rows. On top of it, TCS with the Default type sends no
        // sign-in, QuikQ with Custom adds login and password, and the old EFS mailbox sends them
        // even with Default but leaves out the type.
        const QStringList mail { "subject", "host", "port", "encryption" };
        QTest::newRow("TCS, the service's mailbox")
            << int(FuelCardsProvidersModel::TcsIMAP) << int(FuelCardsProvidersModel::Default)
            << mail + QStringList { "type" } << QStringList { "login", "password", "testEnv" };
        QTest::newRow("QuikQ, its own mailbox")
            << int(FuelCardsProvidersModel::QuikqIMAP) << int(FuelCardsProvidersModel::Custom)
            << mail + QStringList { "type", "login", "password" } << QStringList { "testEnv" };
        QTest::newRow("old EFS mailbox")
            << int(FuelCardsProvidersModel::EfsIMAP) << int(FuelCardsProvidersModel::Default)
            << mail + QStringList { "login", "password" } << QStringList { "type", "testEnv" };
        // Relay sends a password without a login, the one row where the two part ways.
        QTest::newRow("Relay") << int(FuelCardsProvidersModel::Relay) << int(FuelCardsProvidersModel::Default)
                               << QStringList { "password", "testEnv", "subject" }
                               << QStringList { "login", "host", "type" };
        QTest::newRow("Motive") << int(FuelCardsProvidersModel::Motive)
                                << int(FuelCardsProvidersModel::Default)
                                << QStringList { "login", "password" }
                                << QStringList { "host", "testEnv", "subject", "type" };
        QTest::newRow("Compass") << int(FuelCardsProvidersModel::Compass)
                                 << int(FuelCardsProvidersModel::Custom)
                                 << QStringList { "login", "password" }
                                 << QStringList { "host", "testEnv", "subject" };
    }

    void bodyKeysPerProvider()
    {
        QFETCH(int, provider);
        QFETCH(int, type);
        QFETCH(QStringList, sent);
        QFETCH(QStringList, left);
        auto record = made<FuelCardsProvidersModel>("fuel_card_providers");
        QVERIFY(load(*record, QStringLiteral("0")));
        record->setName(QStringLiteral("Connection %1").arg(provider));
        record->setProvider(FuelCardsProvidersModel::Provider(provider));
        record->setType(FuelCardsProvidersModel::Type(type));
        // Login and password are filled in for every provider. A key missing from the body is then
        // due to the provider's rule and not to an empty field.
        record->setLoginName(QStringLiteral("login"));
        record->setPassword(QStringLiteral("secret"));
        bool ok = false;
        QVERIFY(save(*record, &ok));
        QVERIFY2(ok, qPrintable(record->errorText()));
        const QVariantMap body = saves("fuel-card-providers").last().toMap();
        // These five go with every provider, so the rows do not repeat them.
        for (const QString &key :
            sent + QStringList { "active", "name", "provider", "companyId", "startDate" })
            QVERIFY2(body.contains(key), qPrintable(key));
        // loggedIn is state the model shows and is never part of a save.
        for (const QString &key : left + QStringList { "loggedIn" })
            QVERIFY2(!body.contains(key), qPrintable(key));
        // The reply gave the new record its id and its sign-in address.
        QVERIFY(!record->isNew());
        // The address is built from the id, so it can only be right once the save's reply has been
        // taken in. For id 12 it ends in "fuel-card-providers/12/login".
        QCOMPARE(record->loginUrl(),
            HttpManager::instance()->getUrl() + "fuel-card-providers/" + record->itemId() + "/login");
    }

    void unknownProviderSentBack()
    {
        const QString id = connection("EFS Fleet");
        // Two odd values in one reply: a provider key without an enum value, read as -1 and shown
        // with an empty name, and a null port, read as 0. The save must still return the
        // provider's text unchanged.
        answerOnce("fuel-card-providers", id, { { "provider", "Wex" }, { "port", QVariant() } });
        auto record = made<FuelCardsProvidersModel>("fuel_card_providers");
        QVERIFY(load(*record, id));
        QCOMPARE(int(record->provider()), -1);
        QCOMPARE(record->port(), 0u);
        QCOMPARE(FuelCardsProvidersModel::getProviderName(record->provider()), QString());
        bool ok = false;
        QVERIFY(save(*record, &ok));
        QCOMPARE(saves("fuel-card-providers/" + id).last().toMap().value("provider").toString(),
            QStringLiteral("Wex"));
    }

    // Status 0 arms no fault, so the service's own redirect is followed up. Only a redirect to a
    // web page opens: a plain 200 has no target, and the script and file targets are turned down
    // although their status is 302.
    void motiveRedirect_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("location");
        QTest::addColumn<bool>("opens");
        QTest::newRow("the service's page") << 0 << QString() << true;
        QTest::newRow("200") << 200 << QString() << false;
        QTest::newRow("500") << 500 << QString() << false;
        QTest::newRow("302 to a script") << 302 << QStringLiteral("javascript:alert(1)") << false;
        QTest::newRow("302 to a file") << 302 << QStringLiteral("file:///etc/passwd") << false;
    }

    void motiveRedirect()
    {
        QFETCH(int, status);
        QFETCH(QString, location);
        QFETCH(bool, opens);
        const QString id = connection("Motive Fuel");
        auto record = made<FuelCardsProvidersModel>("fuel_card_providers");
        QVERIFY(load(*record, id));
        if (status) {
            QVariantMap options { { "method", "GET" } };
            // Without a location the fault is sent with none at all, rather than with an empty
            // one.
            if (!location.isEmpty())
                options.insert("location", location);
            server().armFault("fuel-card-providers/" + id + "/login", status, 1, options);
        }
        // Puts the model in the state of a connection under way. Starting from the opposite values
        // is what lets the failure branch prove that both flags were set back.
        record->setConnectButtonEnabled(false);
        record->setProcessing(true);
        QSignalSpy authorized(record.get(), &FuelCardsProvidersModel::motiveUrlAuthorized);
        QSignalSpy errors(record.get(), &EditModel::error);
        record->authorizeMotiveRedirect();
        // wait() counts only signals that arrive while it runs. authorizeMotiveRedirect()
        // therefore has to report from the event loop; a signal sent before it returned would make
        // this check fail.
        QVERIFY(authorized.wait(10000));
        QCOMPARE(authorized.first().at(0).toBool(), opens);
        if (opens) {
            QVERIFY(authorized.first().at(1).toString().startsWith(
                server().hostUrl() + "/provider-sign-in/motive"));
            // Getting the address is only half of the sign-in, so the model stays busy. It is
            // login(), called with the final address, that ends it.
            QVERIFY(record->processing());
        } else {
            QCOMPARE(authorized.first().at(1).toString(), QString());
            // A failure gives an empty address and exactly one error, with the same text whatever
            // the status was.
            QCOMPARE(errors.size(), 1);
            QCOMPARE(errors.first().at(0).toString(), QStringLiteral("Could not load login page!"));
            QVERIFY(!record->processing());
            QVERIFY(record->connectButtonEnabled());
        }
    }

    void unsavedConnectionHasNoSignIn()
    {
        auto record = made<FuelCardsProvidersModel>("fuel_card_providers");
        QVERIFY(load(*record, QStringLiteral("0")));
        record->setProvider(FuelCardsProvidersModel::Motive);
        // The refusal has to arrive as a later signal here as well, since wait() would miss one
        // sent from within the call. A caller can thus handle saved and unsaved records the same
        // way.
        QSignalSpy authorized(record.get(), &FuelCardsProvidersModel::motiveUrlAuthorized);
        record->authorizeMotiveRedirect();
        QVERIFY(authorized.wait(10000));
        QVERIFY(!authorized.first().at(0).toBool());
    }

    void signInEnd_data()
    {
        QTest::addColumn<QString>("url");
        QTest::addColumn<bool>("connected");
        QTest::newRow("connected=1") << QStringLiteral("http://x/integrations?connected=1") << true;
        QTest::newRow("connected=0") << QStringLiteral("http://x/integrations?connected=0") << false;
    }

    // Needs no loaded record.
    void signInEnd()
    {
        QFETCH(QString, url);
        QFETCH(bool, connected);
        auto record = made<FuelCardsProvidersModel>("fuel_card_providers");
        record->setProcessing(true);
        record->setConnectButtonEnabled(false);
        QSignalSpy errors(record.get(), &EditModel::error);
        // The outcome is read from the "connected" parameter of the address. The checks follow
        // with no wait, so login() has to finish its work before it returns. Either result ends
        // the busy state and frees the button; only connected=0 reports an error.
        record->login(url);
        QCOMPARE(record->loggedIn(), connected);
        QVERIFY(!record->processing());
        QVERIFY(record->connectButtonEnabled());
        QCOMPARE(errors.size(), connected ? 0 : 1);
        if (!connected)
            QCOMPARE(errors.first().at(0).toString(), QStringLiteral("Failed to connect. Please try again."));
    }

    void logout_data()
    {
        QTest::addColumn<bool>("fails");
        QTest::newRow("the service ends it") << false;
        QTest::newRow("the service refuses") << true;
    }

    void logout()
    {
        QFETCH(bool, fails);
        const QString id = connection("Motive Fuel");
        auto record = made<FuelCardsProvidersModel>("fuel_card_providers");
        QVERIFY(load(*record, id));
        // Sets the signed-in state directly through the model, so logout has something to end
        // without going through the provider's page.
        record->login(QStringLiteral("http://x/integrations?connected=1"));
        QVERIFY(record->loggedIn());
        // The fault answers just the POST to the logout path, and its message is what the user has
        // to see in place of a general text.
        if (fails)
            server().armFault("fuel-card-providers/" + id + "/logout", 500, 1,
                { { "method", "POST" }, { "body", QVariantMap { { "message", "Motive is away" } } } });
        QSignalSpy errors(record.get(), &EditModel::error);
        // The button is the sign that logout has finished, whether it worked or not. It must be
        // off first, or the wait below would end at once, before the reply came.
        record->setConnectButtonEnabled(false);
        record->logout();
        QTRY_VERIFY_WITH_TIMEOUT(record->connectButtonEnabled(), 10000);
        // A refused logout leaves the connection signed in, so the expected state equals "fails":
        // true after the 500, false after a normal end.
        QCOMPARE(record->loggedIn(), fails);
        QCOMPARE(errors.size(), fails ? 1 : 0);
        if (fails)
            QCOMPARE(errors.first().at(0).toString(), QStringLiteral("Motive is away"));
    }

    // EFS item codes.

    void efsCodes()
    {
        // The code list is read once per process and shared by the models. Depending on which
        // tests ran earlier, the counter may start at 0 or above: from 0 the two models together
        // bring it to 1, from 1 it stays at 1.
        const int reads = EfsFuelCardItemsModel::resourceReads();
        EfsFuelCardItemsModel first;
        EfsFuelCardItemsModel second;
        QCOMPARE(EfsFuelCardItemsModel::resourceReads(), reads == 0 ? 1 : reads);
        // Both models are checked in full, as at least the second gets its rows without a read of
        // its own.
        for (const EfsFuelCardItemsModel *list : { &first, &second }) {
            QCOMPARE(list->rowCount(), 77);
            const auto at
                = [list](int row, int role) { return list->data(list->index(row), role).toString(); };
            QCOMPARE(at(0, SuggestionsListModel::ItemIdRole), QStringLiteral("ADD"));
            QCOMPARE(at(0, SuggestionsListModel::TextRole), QStringLiteral("ADD - Additives"));
            // This description contains a comma and must still come out whole.
            QCOMPARE(at(68, SuggestionsListModel::TextRole),
                QStringLiteral("UNCL - Unleaded cardlock gas, used at some specific cardlock locations"));
            // The last of the 77 rows, as rows count from 0.
            QCOMPARE(at(76, SuggestionsListModel::ItemIdRole), QStringLiteral("WWFL"));
            QCOMPARE(
                at(76, SuggestionsListModel::TextRole), QStringLiteral("WWFL - Windshield washer fluid"));
        }
    }

    void efsCodeFile()
    {
        QTemporaryDir dir;
        QFile file(dir.filePath("codes.csv"));
        QVERIFY(file.open(QIODevice::WriteOnly));
        // One file holds the edge cases: a CRLF and bare LF line ends, a line without a comma, a
        // blank line, doubled quotes and a comma inside a quoted field, and a last line with no
        // line end.
        file.write("DSL,Diesel\r\nXYZ\n\nQT,\"A \"\"quoted\"\", name\"");
        // Closing writes out what QFile still buffers; the parser opens the file by name and might
        // otherwise find it empty.
        file.close();
        const auto items = EfsFuelCardItemsModel::parseFromFile(file.fileName());
        // Each line gives one pair of code and "code - description". The blank line is kept, as an
        // empty code with " - ", so item numbers match line numbers. "XYZ" without a comma gets an
        // empty description, and each doubled quote becomes a single one.
        QCOMPARE(items.size(), 4);
        QCOMPARE(items.at(0), (QPair<QString, QString>("DSL", "DSL - Diesel")));
        QCOMPARE(items.at(1), (QPair<QString, QString>("XYZ", "XYZ - ")));
        QCOMPARE(items.at(2), (QPair<QString, QString>("", " - ")));
        QCOMPARE(items.at(3), (QPair<QString, QString>("QT", "QT - A \"quoted\", name")));
        // A file that cannot be opened gives an empty list, not an error.
        QVERIFY(EfsFuelCardItemsModel::parseFromFile(dir.filePath("missing.csv")).isEmpty());
    }

    // What list cells show.

    void listCellNames_data()
    {
        QTest::addColumn<int>("column");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("name");
        QTest::newRow("Reefer") << int(SqlTableColumn::FuelCardTransactionType) << "Reefer"
                                << "Reefer";
        QTest::newRow("Cash Advance") << int(SqlTableColumn::FuelCardTransactionType) << "CashAdvance"
                                      << "Cash Advance";
        QTest::newRow("a type of no one") << int(SqlTableColumn::FuelCardTransactionType) << "Diesel"
                                          << "";
        QTest::newRow("EFS connection") << int(SqlTableColumn::FuelCardsProvider) << "EfsSOAP"
                                        << "EFS (SOAP)";
        QTest::newRow("TCS connection") << int(SqlTableColumn::FuelCardsProvider) << "TcsIMAP"
                                        << "TCS";
        QTest::newRow("card of Pilot") << int(SqlTableColumn::FuelCardsPageProvider) << "PilotFlyJ"
                                       << "Pilot Flying J";
        QTest::newRow("card of EFS") << int(SqlTableColumn::FuelCardsPageProvider) << "EFS"
                                     << "EFS";
        QTest::newRow("Relay lumper codes")
            << int(SqlTableColumn::ExpressCodeType) << "Relay" << "Relay Lumper Codes";
        QTest::newRow("card of no one") << int(SqlTableColumn::FuelCardsPageProvider) << "EfsSOAP"
                                        << "";
    }

    void listCellNames()
    {
        QFETCH(int, column);
        QFETCH(QString, key);
        QFETCH(QString, name);
        // Some rows expect an empty name. Checking the column first makes sure this comes from the
        // unknown key and not from a column without any names.
        QVERIFY(EnumColumnNames::has(SqlTableColumn::Type(column)));
        QCOMPARE(EnumColumnNames::name(SqlTableColumn::Type(column), key), name);
    }
};

// Supplies main() with the application object that the waits on signals and replies need. The moc
// include below it is required because a Q_OBJECT class is declared in a .cpp file.
QTEST_MAIN(TestFuelCardRecords)
#include "tst_fuelcardrecords.moc"
