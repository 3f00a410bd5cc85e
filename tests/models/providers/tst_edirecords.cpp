/*
 * Drives EdiPartnershipModel and EdiProvider through loads and saves against the test server, and
 * checks how table cells show the update interval. The tests look at both ends of a save: the body
 * the server logged and the state the model is left in. Armed answers stand in for the server's
 * own where a test needs an unknown interval, or an answer that differs from what was sent.
 * Loading id "0" starts a new record with defaults, and such a record takes its id from the answer
 * to its first successful save.
 */
#include "common/DemoAccounts.h"
#include "common/EditRecordTestCase.h"
#include "models/lists/ComboBoxListModel.h"
#include "models/providers/EdiPartnershipModel.h"
#include "models/providers/EdiProvider.h"
#include "models/tables/TableValueFormatter.h"

// The EDI provider and partnership records against the local service: the
// demo's "Northwind EDI Hub" with its partnerships "OBRIEN-EDI-204" and
// "PRAIRIE-EDI", the bodies new records post, and which answers are read
// back.
class TestEdiRecords : public EditRecordTestCase
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase()
    {
        SessionTestCase::initTestCase();
        QVERIFY(signInAs(DemoAccounts::admin));
    }

    void newPartnershipPostsItsDefaults()
    {
        EdiPartnershipModel partnership;
        QVERIFY(load(partnership, QStringLiteral("0")));
        QCOMPARE(partnership.updateInterval(), EdiPartnershipModel::FifteenMinutes);
        QCOMPARE(partnership.updateIntervalModel()->rowCount(), 8);
        bool ok = true;
        QVERIFY(save(partnership, &ok));
        // The service wants a provider, a customer and an id.
        QVERIFY(!ok);
        QVERIFY(!partnership.errorText().isEmpty());
        // A refused save leaves the id empty, so the partnership still counts as new.
        QCOMPARE(partnership.itemId(), QString());
        const QVariantMap body = saves(QStringLiteral("edi-partnerships")).first().toMap();
        QCOMPARE(body.value("updateInterval").toString(), QStringLiteral("FifteenMinutes"));
        QCOMPARE(body.value("sendUpdatesOnDispatch"), QVariant(false));
        for (const char *key : { "providerId", "customerId" }) {
            // value() also gives a null for a key that is not in the map. Checking contains first
            // tells a null that was sent from a key that was left out.
            QVERIFY2(body.contains(key), key);
            QVERIFY2(body.value(key).isNull(), key);
        }
        QCOMPARE(body.value("partnershipId").toString(), QString());
    }

    void intervals_data()
    {
        QTest::addColumn<QString>("sent");
        QTest::addColumn<int>("interval");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("savedAs");
        QTest::addColumn<bool>("accepted");
        // An empty "sent" means that no answer is armed and the stored record is loaded as it is.
        // Its OneDay reads as 1440, which is 24 times 60 minutes.
        QTest::newRow("PRAIRIE-EDI as stored") << QString() << 1440 << "24 hours"
                                               << "OneDay" << true;
        // An unknown key goes back as it came: the service refuses it, but
        // the client erases nothing.
        QTest::newRow("a key this client does not know") << "Weekly" << -1 << ""
                                                         << "Weekly" << false;
    }

    void intervals()
    {
        QFETCH(QString, sent);
        QFETCH(int, interval);
        QFETCH(QString, name);
        QFETCH(QString, savedAs);
        QFETCH(bool, accepted);
        // Partnerships are looked up by their partnershipId field, so the field to match is passed
        // as well.
        const QString id = idByName(QStringLiteral("edi-partnerships"), QStringLiteral("PRAIRIE-EDI"),
            QStringLiteral("partnershipId"));
        QVERIFY(!id.isEmpty());
        const QString path = "edi-partnerships/" + id;
        if (!sent.isEmpty()) {
            QVariantMap record = server().record(tenant(), "edi-partnerships", id.toLongLong());
            record.insert("updateInterval", sent);
            server().armFault(path, 200, 1, { { "method", "GET" }, { "body", record } });
        }
        EdiPartnershipModel partnership;
        QVERIFY(load(partnership, id));
        QCOMPARE(partnership.errorText(), QString());
        QCOMPARE(partnership.partnershipId(), QStringLiteral("PRAIRIE-EDI"));
        QVERIFY(!partnership.providerId().isEmpty());
        QVERIFY(!partnership.customerId().isEmpty());
        // For "Weekly" the enum value is -1 and its name is empty, so neither can give the key
        // back. The model has to keep the text it received for the save below to send "Weekly"
        // again.
        QCOMPARE(int(partnership.updateInterval()), interval);
        QCOMPARE(EdiPartnershipModel::getUpdateIntervalName(
            EdiPartnershipModel::UpdateInterval(partnership.updateInterval())),
            name);
        bool ok = false;
        // The result of save and the value of ok say different things. The refused "Weekly" row
        // must pass this line too, and the refusal shows in ok alone.
        QVERIFY(save(partnership, &ok));
        QCOMPARE(saves(path).first().toMap().value("updateInterval").toString(), savedAs);
        QCOMPARE(ok, accepted);
    }

    void onlyACreatedRecordIsReadBack()
    {
        const QString hub = idByName(QStringLiteral("edi-providers"), QStringLiteral("Northwind EDI Hub"));
        EdiProvider provider;
        QVERIFY(load(provider, hub));
        QCOMPARE(provider.url(), QStringLiteral("https://edi-hub.northwind.example.com/api"));
        QVERIFY(provider.active());
        QVERIFY(!provider.companyId().isEmpty());
        // A stored record's answer changes nothing.
        server().armFault("edi-providers/" + hub, 200, 1,
            { { "method", "PUT" },
                { "body", QVariantMap { { "id", hub.toInt() }, { "name", "Renamed" } } } });
        // The PUT is answered with the name "Renamed", yet the provider must keep the name it was
        // loaded with.
        bool ok = false;
        QVERIFY(save(provider, &ok));
        QVERIFY(ok);
        QCOMPARE(provider.name(), QStringLiteral("Northwind EDI Hub"));
        QCOMPARE(provider.itemId(), hub);

        // A created one takes its id and what the service stored.
        EdiProvider created;
        QVERIFY(load(created, QStringLiteral("0")));
        QVERIFY(created.active());
        created.setName(QStringLiteral("Spare Hub"));
        // The company is borrowed from the stored hub.
        created.setCompanyId(provider.companyId());
        created.setUrl(QStringLiteral("https://spare.example.com"));
        created.setApiKey(QStringLiteral("spare-key"));
        // The armed answer differs from what was typed: the name comes back in capitals and active
        // as false, although the model holds true. The checks after the save can therefore tell
        // values read from the answer from values the model had already.
        server().armFault("edi-providers", 201, 1,
            { { "method", "POST" },
                { "body",
                    QVariantMap { { "id", 4242 }, { "name", "SPARE HUB" }, { "active", false },
                        { "companyId", provider.companyId().toInt() }, { "url", "https://spare.example.com" },
                        { "apiKey", "spare-key" } } } });
        QVERIFY(save(created, &ok));
        QVERIFY(ok);
        QCOMPARE(created.itemId(), QStringLiteral("4242"));
        QCOMPARE(created.name(), QStringLiteral("SPARE HUB"));
        QVERIFY(!created.active());
    }

    void unsetCompanyGoesAsNull()
    {
        EdiProvider provider;
        QVERIFY(load(provider, QStringLiteral("0")));
        provider.setName(QStringLiteral("No company"));
        // "0" stands for no company here and must reach the service as null, not as the number 0.
        provider.setCompanyId(QStringLiteral("0"));
        // false is the opposite of the default, so the reload at the end can show that it was
        // reset.
        provider.setActive(false);
        bool ok = true;
        QVERIFY(save(provider, &ok));
        QVERIFY(!ok);
        const QVariantMap body = saves(QStringLiteral("edi-providers")).first().toMap();
        QVERIFY(body.contains("companyId"));
        QVERIFY(body.value("companyId").isNull());
        QCOMPARE(body.value("active"), QVariant(false));
        // The next load starts from the defaults again.
        QVERIFY(load(provider, QStringLiteral("0")));
        QVERIFY(provider.active());
        QCOMPARE(provider.name(), QString());
    }

    void intervalCells_data()
    {
        QTest::addColumn<QString>("cell");
        QTest::addColumn<QString>("shown");
        QTest::newRow("ThirtyMinutes") << "ThirtyMinutes"
                                       << "30 minutes";
        QTest::newRow("OneDay") << "OneDay"
                                << "24 hours";
        // Cells carry the interval's key, such as "ThirtyMinutes". A count of minutes matches no
        // key, so "15" shows as blank just like an unknown word.
        QTest::newRow("minutes, not a key") << "15"
                                            << "";
        QTest::newRow("unknown") << "Weekly"
                                 << "";
    }

    void intervalCells()
    {
        QFETCH(QString, cell);
        QFETCH(QString, shown);
        QCOMPARE(TableValueFormatter::format(SqlTableColumn::EdiUpdateInterval, 0, cell).toString(), shown);
    }
};

QTEST_GUILESS_MAIN(TestEdiRecords)
#include "tst_edirecords.moc"
