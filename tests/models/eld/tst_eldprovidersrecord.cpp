/*
 * Loads, edits and saves ELD accounts through the edit model against the local service, and
 * compares the choice lists, the body sent and the menu that results. Tests of the lists and the
 * body work on a model alone, with no request. The others pass through load and save, and a save
 * goes on from the service as an event to an open EldMenuModel. The base class supplies the
 * session, the lookup by name and the recorded save bodies.
 */
#include "common/DemoAccounts.h"
#include "common/EditRecordTestCase.h"
#include "models/eld/EldMenuModel.h"
#include "models/eld/EldProvidersModel.h"
#include "models/lists/ComboBoxListModel.h"
#include "tools/configuration/DeploymentSettings.h"
#include "tools/http/HttpManager.h"

// Northwind's ELD accounts against the local service: "Demo ELD" (the
// portal of the ELD menu), "Samsara" (truck 101's clocks), "Motive" (saved,
// not connected) and the switched-off "Old logs". What a save sends, the
// choice lists, and the ELD menu following saves through event 1006.
class TestEldProvidersRecord : public EditRecordTestCase
{
    Q_OBJECT

    using Provider = EldProvidersModel::Provider;

    // Looks the id up by the account's name, so no test depends on the ids the service gave out.
    QString account(const char *name) { return idByName(QStringLiteral("eld-providers"), QString::fromUtf8(name)); }

    static QStringList texts(const ComboBoxListModel *list)
    {
        QStringList found;
        for (int row = 0; row < list->rowCount(); ++row)
            found.append(list->data(list->index(row, 0), ComboBoxListModel::TextRole).toString());
        return found;
    }
    static QStringList titles(const EldMenuModel &menu)
    {
        QStringList found;
        for (int row = 0; row < menu.rowCount(); ++row)
            found.append(menu.data(menu.index(row), EldMenuModel::TitleRole).toString());
        return found;
    }
    // With nothing saved this is an empty map, so a comparison on it fails instead of reading past
    // an empty list.
    QVariantMap lastSave(const QString &path)
    {
        const QVariantList bodies = saves(path);
        return bodies.isEmpty() ? QVariantMap() : bodies.last().toMap();
    }

private Q_SLOTS:
    void initTestCase()
    {
        // This slot hides the one of the base class, which therefore has to be called by name, and
        // before the sign-in that needs its session.
        SessionTestCase::initTestCase();
        QVERIFY(signInAs(DemoAccounts::admin));
    }

    void theListsInTheirOrder()
    {
        EldProvidersModel model;
        QCOMPARE(texts(model.providerModel()),
            (QStringList { " ", "ELD", "Motive", "Samsara", "TrackEnsure", "AlfaELD", "SwiftELD" }));
        QCOMPARE(texts(model.matchDocumentByModel()), (QStringList { "Order ID", "Load Number" }));
        // The value behind a text is the enum as an int, so the expected side is cast the same
        // way.
        QCOMPARE(model.matchDocumentByModel()->data(model.matchDocumentByModel()->index(0, 0),
                     ComboBoxListModel::ValueRole),
            QVariant(int(EldProvidersModel::MatchDocumentBy::OrderID)));
        QCOMPARE(texts(model.matchDriverByModel()), (QStringList { "By phone number", "By driver license" }));
        QCOMPARE(texts(model.matchTruckByModel()), (QStringList { "By Unit number", "By Plate and State" }));
    }

    void samsaraRenamesTheTruckItem()
    {
        EldProvidersModel model;
        QSignalSpy provider(&model, &EldProvidersModel::providerChanged);
        QSignalSpy data(&model, &EditModel::dataChanged);
        model.setProvider(Provider::Samsara);
        QCOMPARE(provider.count(), 1);
        // Choosing a provider signals its own change but not the general dataChanged.
        QCOMPARE(data.count(), 0);
        QCOMPARE(texts(model.matchTruckByModel()).at(1), QStringLiteral("By Plate"));
        // The static name does not depend on a provider; only the item in the model's list is
        // renamed.
        QCOMPARE(EldProvidersModel::getMatchTruckByName(EldProvidersModel::MatchTruckBy::PlateAndState),
            QStringLiteral("By Plate and State"));
        // Setting the same provider again is no change, so the count stays at 1.
        model.setProvider(Provider::Samsara);
        QCOMPARE(provider.count(), 1);
        model.setProvider(Provider::Motive);
        QCOMPARE(texts(model.matchTruckByModel()).at(1), QStringLiteral("By Plate and State"));
    }

    void readsTheRecordAndKeepsMatchingOnClear()
    {
        EldProvidersModel model;
        QVERIFY(load(model, account("Samsara")));
        QCOMPARE(model.provider(), Provider::Samsara);
        QCOMPARE(model.apiKey(), QStringLiteral("samsara-northwind-key"));
        QCOMPARE(model.matchTruckBy(), EldProvidersModel::MatchTruckBy::PlateAndState);
        QVERIFY(!model.companyId().isEmpty());
        QCOMPARE(texts(model.matchTruckByModel()).at(1), QStringLiteral("By Plate"));
        QCOMPARE(model.loginUrl(),
            HttpManager::instance()->getUrl() + QStringLiteral("eld-providers/%1/login").arg(model.itemId()));
        // A new record starts clean, but keeps the matching choices it had.
        QVERIFY(load(model, QStringLiteral("0")));
        QCOMPARE(model.provider(), Provider::None);
        QCOMPARE(model.apiKey(), QString());
        QCOMPARE(model.companyId(), QString());
        QVERIFY(model.active() && model.importDrivers() && model.importTrucks());
        // The choice survives, but its text is the general one again because the provider is back
        // to None.
        QCOMPARE(model.matchTruckBy(), EldProvidersModel::MatchTruckBy::PlateAndState);
        QCOMPARE(texts(model.matchTruckByModel()).at(1), QStringLiteral("By Plate and State"));
    }

    void unknownKeysReadAsMinusOne()
    {
        const QString id = account("Samsara");
        // The record is copied and changed, and the copy is answered to the GET, so the stored
        // account stays as it is.
        QVariantMap record = server().record(tenant(), "eld-providers", id.toLongLong());
        record.insert("provider", "Geotab");
        record.remove("matchTruckBy");
        server().armFault("eld-providers/" + id, 200, 1, { { "method", "GET" }, { "body", record } });
        EldProvidersModel model;
        QVERIFY(load(model, id));
        // An unknown key and a missing one both end as -1, which is no value of the enum.
        QCOMPARE(int(model.provider()), -1);
        QCOMPARE(int(model.matchTruckBy()), -1);
        // The unknown name is not sent back: -1 reads as an empty string in the body.
        QCOMPARE(model.saveBody().value("provider").toString(), QString());
        QCOMPARE(model.saveBody().value("matchTruckBy").toString(), QString());
    }

    void saveBodyByProvider_data()
    {
        QTest::addColumn<int>("provider");
        QTest::addColumn<QString>("host");
        QTest::addColumn<QString>("sent");
        // Taken from the deployment settings, so the expectation follows whatever host is
        // configured there.
        const QString portal = DeploymentSettings::eldPortalHost();
        // Only an ELD account without a host gets the portal; a host that was typed in wins, and
        // other providers send the empty one.
        QTest::newRow("ELD, no host: the portal") << int(Provider::ELD) << "" << portal;
        QTest::newRow("ELD, a host") << int(Provider::ELD) << "https://eld.example.com" << "https://eld.example.com";
        QTest::newRow("Samsara, no host") << int(Provider::Samsara) << "" << "";
        QTest::newRow("Motive, no host") << int(Provider::Motive) << "" << "";
    }

    void saveBodyByProvider()
    {
        QFETCH(int, provider);
        QFETCH(QString, host);
        QFETCH(QString, sent);
        EldProvidersModel model;
        model.setProvider(Provider(provider));
        model.setHost(host);
        model.setPassword(QStringLiteral("p@ss word"));
        const HttpParams body = model.saveBody();
        QCOMPARE(body.value("host").toString(), sent);
        QStringList keys = body.keys();
        // The order of the keys does not matter, so they are sorted to match the alphabetical
        // list.
        keys.sort();
        QCOMPARE(keys,
            (QStringList { "active", "apiKey", "companyId", "host", "importDrivers", "importTrucks", "login",
                "matchDocumentBy", "matchDriverBy", "matchTruckBy", "name", "password", "provider" }));
        // Secrets go as held; an empty company as null.
        QCOMPARE(body.value("password").toString(), QStringLiteral("p@ss word"));
        // Enums travel as their key names. Nothing was chosen here, so this is also the default of
        // a new model.
        QCOMPARE(body.value("matchDocumentBy").toString(), QStringLiteral("LoadNumber"));
        // An existing ELD record saved without a host keeps its empty host.
        QCOMPARE(model.host(), host);
    }

    void saveAndDeleteMoveTheMenu()
    {
        // Opened before the first save, so each later change of its titles comes from an event.
        // They are compared with the titles it started with, whatever those are.
        EldMenuModel menu;
        const QStringList before = titles(menu);
        const QString company = idByName(QStringLiteral("companies"), QStringLiteral("Northwind Freight Lines"));
        QVERIFY(!company.isEmpty());

        EldProvidersModel model;
        QVERIFY(load(model, QStringLiteral("0")));
        model.setName(QStringLiteral("Portal Two"));
        model.setProvider(Provider::ELD);
        model.setApiKey(QStringLiteral("key-2"));
        model.setCompanyId(company);
        bool ok = false;
        // save() tells whether the save finished and ok whether it succeeded; checked apart, a
        // refusal shows its error text.
        QVERIFY(save(model, &ok));
        QVERIFY2(ok, qPrintable(model.errorText()));
        // The model now holds the id it was given, so the saves below change this account; a
        // second one would show up as an extra title.
        QVERIFY(!model.isNew());
        QCOMPARE(lastSave("eld-providers").value("host").toString(), DeploymentSettings::eldPortalHost());
        QTRY_COMPARE_WITH_TIMEOUT(titles(menu), before + QStringList { "Portal Two" }, 10000);

        model.setName(QStringLiteral("Portal 2"));
        // The && runs left to right, so ok is read only after save() has set it.
        QVERIFY(save(model, &ok) && ok);
        QTRY_COMPARE_WITH_TIMEOUT(titles(menu), before + QStringList { "Portal 2" }, 10000);
        // An account that is switched off leaves the menu though its record remains, and switching
        // it on adds it at the end again.
        model.setActive(false);
        QVERIFY(save(model, &ok) && ok);
        QTRY_COMPARE_WITH_TIMEOUT(titles(menu), before, 10000);
        model.setActive(true);
        QVERIFY(save(model, &ok) && ok);
        QTRY_COMPARE_WITH_TIMEOUT(titles(menu), before + QStringList { "Portal 2" }, 10000);
        // Saved as a Motive account it is no portal of the menu; saved as an
        // ELD account again it is back.
        model.setProvider(Provider::Motive);
        QVERIFY(save(model, &ok) && ok);
        QTRY_COMPARE_WITH_TIMEOUT(titles(menu), before, 10000);
        model.setProvider(Provider::ELD);
        QVERIFY(save(model, &ok) && ok);
        QTRY_COMPARE_WITH_TIMEOUT(titles(menu), before + QStringList { "Portal 2" }, 10000);

        // Besides checking the delete event, this takes the account off the server again for the
        // tests that follow.
        HttpRequest removal;
        QSignalSpy removed(&removal, &HttpRequest::finished);
        removal.deleteResource(QStringLiteral("eld-providers/") + model.itemId());
        QVERIFY(removed.wait(10000));
        QTRY_COMPARE_WITH_TIMEOUT(titles(menu), before, 10000);
    }

    void theServiceRefusesUnknownKeys()
    {
        EldProvidersModel model;
        QVERIFY(load(model, QStringLiteral("0")));
        model.setName(QStringLiteral("No provider"));
        // Starts as true, so the false below must have been written by save().
        bool ok = true;
        QVERIFY(save(model, &ok));
        QVERIFY(!ok);
        QVERIFY(!model.errorText().isEmpty());
        // The refused record gets no id and stays new, so a corrected save would still create it.
        QVERIFY(model.isNew());
    }
};

QTEST_GUILESS_MAIN(TestEldProvidersRecord)
#include "tst_eldprovidersrecord.moc"
