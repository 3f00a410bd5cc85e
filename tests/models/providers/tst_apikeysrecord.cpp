/*
 * Loads API key records into an ApiKeysModel, saves them again and compares the request bodies the
 * server logged with what the model shows. idByName finds a stored record by its display name,
 * load and save drive the model, and saves gives the bodies sent to one path. To show a value the
 * stored record does not hold, a test changes a local copy of it and arms that copy as the answer
 * to the GET before loading.
 */
#include "common/DemoAccounts.h"
#include "common/EditRecordTestCase.h"
#include "models/lists/ComboBoxListModel.h"
#include "models/providers/ApiKeysModel.h"

// The API keys against the local service: the demo's "Dispatch board"
// (ApiV1, Read) and "Alerts applet" (IFTTT), what a save sends and what it
// leaves out, and how "active" and unknown keys read.
class TestApiKeysRecord : public EditRecordTestCase
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase()
    {
        SessionTestCase::initTestCase();
        QVERIFY(signInAs(DemoAccounts::admin));
    }

    void iftttKeyLoadsAndSavesAsItIs()
    {
        const QString id = idByName(QStringLiteral("api-keys"), QStringLiteral("Alerts applet"));
        ApiKeysModel key;
        QVERIFY(load(key, id));
        QCOMPARE(key.serviceType(), ApiKeysModel::IFTTT);
        QCOMPARE(key.serviceTypeModel()->rowCount(), 1);
        QCOMPARE(key.apiKey().size(), 64);
        const QString issued = key.apiKey();
        key.setName(QStringLiteral("Alerts applet 2"));
        // The typed text must have no effect: the body below has four keys and apiKey is not one
        // of them, and the second load brings back the issued key.
        key.setApiKey(QStringLiteral("typed over"));
        bool ok = false;
        QVERIFY(save(key, &ok));
        QVERIFY2(ok, qPrintable(key.errorText()));
        const QVariantMap body = saves("api-keys/" + id).first().toMap();
        QStringList keys = body.keys();
        keys.sort();
        QCOMPARE(keys, (QStringList { "active", "name", "service", "type" }));
        QCOMPARE(body.value("service").toString(), QStringLiteral("IFTTT"));
        QCOMPARE(body.value("type").toString(), QStringLiteral("Read"));
        QVERIFY(load(key, id));
        QCOMPARE(key.apiKey(), issued);
    }

    void unknownTypeIsSavedEmpty()
    {
        const QString id = idByName(QStringLiteral("api-keys"), QStringLiteral("Dispatch board"));
        QVariantMap record = server().record(tenant(), "api-keys", id.toLongLong());
        record.insert("type", "Admin");
        server().armFault("api-keys/" + id, 200, 1, { { "method", "GET" }, { "body", record } });
        ApiKeysModel key;
        QVERIFY(load(key, id));
        // A type with no matching value reads as -1 instead of falling back to Read. The save then
        // sends it as empty text, which the service refuses.
        QCOMPARE(int(key.keyType()), -1);
        // ok starts as the opposite of the expected result, so a save that leaves it unset fails
        // the test.
        bool ok = true;
        QVERIFY(save(key, &ok));
        QVERIFY(!ok); // the service wants Read or Write
        QCOMPARE(saves("api-keys/" + id).first().toMap().value("type").toString(), QString());
    }

    void activeReadsAsANumber_data()
    {
        QTest::addColumn<QVariant>("sent");
        QTest::addColumn<bool>("active");
        QTest::newRow("0") << QVariant(0) << false;
        QTest::newRow("1") << QVariant(1) << true;
        QTest::newRow("true") << QVariant(true) << true;
        QTest::newRow("false") << QVariant(false) << false;
        // Taken as a number, the boolean true is 1, while the text "true" does not parse and gives
        // 0.
        QTest::newRow("the text \"true\"") << QVariant("true") << false;
    }

    void activeReadsAsANumber()
    {
        QFETCH(QVariant, sent);
        QFETCH(bool, active);
        const QString id = idByName(QStringLiteral("api-keys"), QStringLiteral("Dispatch board"));
        QVariantMap record = server().record(tenant(), "api-keys", id.toLongLong());
        record.insert("active", sent);
        server().armFault("api-keys/" + id, 200, 1, { { "method", "GET" }, { "body", record } });
        ApiKeysModel key;
        QVERIFY(load(key, id));
        QCOMPARE(key.active(), active);
        // active alone could match a default, since a new key starts as active. The name shows
        // that the armed record was really read.
        QCOMPARE(key.name(), QStringLiteral("Dispatch board"));
    }

    void newKeyShowsTheIssuedKeyAndKeepsItsId()
    {
        ApiKeysModel key;
        QVERIFY(load(key, QStringLiteral("0")));
        QCOMPARE(key.keyType(), ApiKeysModel::Read);
        QCOMPARE(key.serviceType(), ApiKeysModel::ApiV1);
        QVERIFY(key.active());
        QCOMPARE(key.apiKey(), QString());
        key.setName(QStringLiteral("Yard screen"));
        key.setKeyType(ApiKeysModel::Write);
        bool ok = false;
        QVERIFY(save(key, &ok));
        QVERIFY2(ok, qPrintable(key.errorText()));
        // The save's answer fills in both the id and the 64-character key, so no second load is
        // needed before they are checked.
        const QString id = key.itemId();
        QVERIFY(!id.isEmpty());
        QCOMPARE(key.apiKey().size(), 64);
        // A stored key's answer never changes its id.
        key.parseData({ { "id", 999 }, { "name", "Yard screen" } });
        QCOMPARE(key.itemId(), id);
    }
};

QTEST_GUILESS_MAIN(TestApiKeysRecord)
#include "tst_apikeysrecord.moc"
