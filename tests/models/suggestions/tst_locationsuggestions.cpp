#include "common/SessionFixture.h"
#include "models/suggestions/LocationSuggestionListModel.h"
#include "tools/configuration/ConfigurationManager.h"

#include <QGeoAddress>
#include <QGeoCoordinate>
#include <QJsonArray>
#include <QJsonDocument>
#include <QSignalSpy>
#include <QTest>
#include <QTextDocument>
#include <QUrlQuery>

using Source = LocationSuggestionListModel::SearchSource;
using Levels = LocationSuggestionListModel::LocationDetailLevels;
Q_DECLARE_METATYPE(QSet<Source>)

// Location suggestions against the local service, signed in to a company on
// Trimble maps.
class TestLocationSuggestions : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<SessionFixture> session;
    LocalServer &server() { return session->server(); }
    static ConfigurationManager *config() { return ConfigurationManager::getInstance(); }

    QList<QUrlQuery> searches()
    {
        QList<QUrlQuery> out;
        for (const QVariant &entry : server().requestLog("locations/search"))
            out.append(QUrlQuery(entry.toMap().value("query").toString()));
        return out;
    }

    static QStringList arrayOf(const QUrlQuery &query, const QString &name)
    {
        QStringList out;
        for (const QJsonValue &v :
            QJsonDocument::fromJson(query.queryItemValue(name, QUrl::FullyDecoded).toUtf8()).array())
            out.append(v.toString());
        out.sort();
        return out;
    }

    static QVariantMap acme(const QString &name = "ACME")
    {
        return { { "name", name }, { "address", "1 MAIN ST" }, { "city", "DALLAS" }, { "state", "TX" },
            { "zip", "75001" } };
    }

private Q_SLOTS:
    void initTestCase()
    {
        session = std::make_unique<SessionFixture>();
        QVERIFY2(session->start(DemoAccounts::blueCanyonDispatcher), qPrintable(session->error()));
    }

    void init()
    {
        config()->setTemporaryValue(ConfigurationManager::MapProvider, "trimble", 0);
        server().clearFaults();
        server().clearRequestLog();
    }

    void minimumLengths_data()
    {
        QTest::addColumn<QString>("provider");
        QTest::addColumn<QSet<Source>>("sources");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("sent"); // the sources sent; empty: nothing sent
        const QSet<Source> places { Source::Places };
        QTest::newRow("places, 4 characters") << "trimble" << places << "Mesa" << QStringList();
        QTest::newRow("places, 5 characters") << "trimble" << places << "Tucso" << QStringList { "places" };
        QTest::newRow("places, not counting blanks out")
            << "trimble" << places << "  M  " << QStringList { "places" };
        QTest::newRow("zips, 2 characters")
            << "trimble" << QSet<Source> { Source::Zips } << "85" << QStringList();
        QTest::newRow("zips, 3 characters")
            << "trimble" << QSet<Source> { Source::Zips } << "850" << QStringList { "zips" };
        QTest::newRow("zips and places, 3 characters")
            << "trimble" << QSet<Source> { Source::Zips, Source::Places } << "Mes"
            << QStringList { "places", "zips" };
        QTest::newRow("locations and places, 1 character")
            << "trimble" << QSet<Source> { Source::Locations, Source::Places } << "P"
            << QStringList { "locations", "places" };
        QTest::newRow("locations, empty text")
            << "trimble" << QSet<Source> { Source::Locations } << "" << QStringList();
        QTest::newRow("places with Google maps") << "google" << places << "Tucson Produce" << QStringList();
        QTest::newRow("places with capital Trimble")
            << "Trimble" << places << "Tucson Produce" << QStringList();
        QTest::newRow("locations and places with Google maps")
            << "google" << QSet<Source> { Source::Locations, Source::Places } << "P"
            << QStringList { "locations" };
        QTest::newRow("no source") << "trimble" << QSet<Source>() << "Phoenix" << QStringList();
    }

    void minimumLengths()
    {
        QFETCH(QString, provider);
        QFETCH(QSet<Source>, sources);
        QFETCH(QString, text);
        QFETCH(QStringList, sent);
        config()->setTemporaryValue(ConfigurationManager::MapProvider, provider, 0);
        LocationSuggestionListModel model;
        QCOMPARE(model.placesSearchAllowed(), provider == "trimble");
        // A list left from before is emptied either way.
        QSignalSpy updated(&model, &SuggestionsListModel::suggestionsUpdated);
        model.fillSuggestion("Phoenix", LocationSuggestionListModel::Address, { Source::Locations });
        QVERIFY(updated.wait(10000));
        QVERIFY(model.rowCount() > 0);
        server().clearRequestLog();

        model.fillSuggestion(
            text, LocationSuggestionListModel::Name | LocationSuggestionListModel::Address, sources);
        if (sent.isEmpty()) {
            QCOMPARE(model.rowCount(), 0);
            QCOMPARE(updated.size(), 1); // nothing announced
            QCOMPARE(server().requestCount("locations/search"), 0);
            return;
        }
        QVERIFY(updated.wait(10000));
        const auto queries = searches();
        QCOMPARE(queries.size(), 1);
        QCOMPARE(arrayOf(queries.first(), "source"), sent);
        QCOMPARE(queries.first().queryItemValue("sourceLimit"), "10");
        QCOMPARE(queries.first().queryItemValue("search", QUrl::FullyDecoded), text);
    }

    void fieldsPerFlagSet_data()
    {
        QTest::addColumn<int>("flags");
        QTest::addColumn<QString>("byField");
        QTest::newRow("name") << int(LocationSuggestionListModel::Name) << "[\"name\"]";
        QTest::newRow("address") << int(LocationSuggestionListModel::Address) << "[\"address\"]";
        QTest::newRow("both") << int(LocationSuggestionListModel::Name | LocationSuggestionListModel::Address)
                              << "[\"name\",\"address\"]";
        QTest::newRow("none") << 0 << "[]";
    }

    void fieldsPerFlagSet()
    {
        QFETCH(int, flags);
        QFETCH(QString, byField);
        LocationSuggestionListModel model;
        QSignalSpy updated(&model, &SuggestionsListModel::suggestionsUpdated);
        model.fillSuggestion("Phoenix", Levels(flags), { Source::Locations });
        QVERIFY(updated.wait(10000));
        const QUrlQuery sent = searches().first();
        QCOMPARE(sent.queryItemValue("byField", QUrl::FullyDecoded), byField);
        QCOMPARE(sent.queryItemValue("source", QUrl::FullyDecoded), "[\"locations\"]");
        QStringList names;
        for (const auto &item : sent.queryItems())
            names.append(item.first);
        QCOMPARE(names, (QStringList { "byField", "source", "sourceLimit", "search" }));
    }

    void textForms_data()
    {
        QTest::addColumn<QVariantMap>("row");
        QTest::addColumn<int>("flags");
        QTest::addColumn<QString>("text");
        const int name = LocationSuggestionListModel::Name;
        const int address = LocationSuggestionListModel::Address;
        const QString line = "1 MAIN ST, DALLAS, TX, 75001";
        QTest::newRow("name") << acme() << name << "ACME - " + line;
        QTest::newRow("name and address") << acme() << (name | address) << "ACME - " + line;
        QTest::newRow("address") << acme() << address << line;
        QTest::newRow("no flags") << acme() << 0 << line;
        QTest::newRow("both, empty name") << acme("") << (name | address) << line;
        QTest::newRow("name, empty name") << acme("") << name << " - " + line;
        QVariantMap blanks = acme();
        blanks["city"] = "   ";
        blanks["state"] = " TX";
        QTest::newRow("blank city, state with a blank") << blanks << address << "1 MAIN ST,  TX, 75001";
        QTest::newRow("no address parts")
            << QVariantMap { { "name", "ACME" } } << (name | address) << "ACME - ";
        QTest::newRow("a %2 in the name") << acme("50%2 OFF") << name << "50%2 OFF - " + line;
        QTest::newRow("markup in the name")
            << acme("<img src=x>") << name << "<img src=x> - " + line;
    }

    void textForms()
    {
        QFETCH(QVariantMap, row);
        QFETCH(int, flags);
        QFETCH(QString, text);
        LocationSuggestionListModel model;
        QCOMPARE(model.formatTextByType(row, Levels(flags)), text);
        QCOMPARE(model.formatNameByType(row, Levels(flags)), row.value("name").toString());
    }

    void markupInANameShowsAsText()
    {
        server().addRecords(DemoAccounts::blueCanyon, "locations",
            QVariantMap {
                { "name", "<img src=x>" }, { "address", "<a href=y>1 Main</a>" }, { "city", "Mesa" } });
        LocationSuggestionListModel model;
        QSignalSpy updated(&model, &SuggestionsListModel::suggestionsUpdated);
        model.fillSuggestion("<img", LocationSuggestionListModel::Name, { Source::Locations });
        QVERIFY(updated.wait(10000));
        QCOMPARE(model.rowCount(), 1);
        const QString shown = model.index(0, 0).data(LocationSuggestionListModel::TextRole).toString();
        // The row shows plain text: the name and the address as they were written.
        QCOMPARE(shown, "<img src=x> - <a href=y>1 Main</a>, Mesa");
        QCOMPARE(model.getLocationByIndex(0).name, "<img src=x>");
    }

    void recordsOfTheReply()
    {
        LocationSuggestionListModel model;
        QSignalSpy updated(&model, &SuggestionsListModel::suggestionsUpdated);
        model.fillSuggestion("Phoenix",
            LocationSuggestionListModel::Name | LocationSuggestionListModel::Address,
            { Source::Locations, Source::Places });
        QVERIFY(updated.wait(10000));
        QCOMPARE(model.rowCount(), 3); // Phoenix Copper Yard and two places
        const auto yard = model.getLocationByIndex(0);
        QCOMPARE(yard.source, "locations");
        QCOMPARE(yard.name, "Phoenix Copper Yard");
        QVERIFY(yard.location.coordinate().isValid()); // the yard has its coordinates
        QCOMPARE(yard.location.address().text(), "2400 E Air Lane"); // the yard's street, as stored
        QCOMPARE(model.getNameById("0"), yard.location.address().text());
        const auto harbor = model.getLocationByIndex(1);
        QCOMPARE(harbor.source, "places");
        QCOMPARE(harbor.id, "plc-1001");
        QCOMPARE(harbor.location.address().text(), "3400 E Sky Harbor Blvd");
        QCOMPARE(harbor.location.coordinate(), QGeoCoordinate(33.4352, -112.0101));
        QCOMPARE(model.index(1, 0).data(LocationSuggestionListModel::ItemIdRole), QVariant(1));
        QCOMPARE(model.roleNames(),
            (QHash<int, QByteArray> { { 257, "text" }, { 258, "itemId" }, { 259, "isValid" } }));

        // Ids are whole row numbers.
        QVERIFY(model.isValidId("2"));
        for (const QString &id : { "3", "-1", "", "abc", " 1", "+1", "1.0" }) {
            QVERIFY2(!model.isValidId(id), qPrintable(id));
            QVERIFY(model.getNameById(id).isEmpty());
            QVERIFY(model.getLocationById(id).id.isEmpty());
        }
        QVERIFY(model.getLocationByIndex(-1).isValid);
        QVERIFY(model.getLocationByIndex(3).id.isEmpty());

        // A failed search empties the list and announces nothing.
        server().armFault("locations/search", 500, 1);
        QSignalSpy reset(&model, &QAbstractItemModel::modelReset);
        model.fillSuggestion("Phoenix", LocationSuggestionListModel::Address, { Source::Locations });
        QVERIFY(reset.wait(10000));
        QCOMPARE(model.rowCount(), 0);
        QCOMPARE(updated.size(), 1);
    }

    void anOlderAnswerIsDropped()
    {
        LocationSuggestionListModel model;
        QSignalSpy updated(&model, &SuggestionsListModel::suggestionsUpdated);
        const Levels both = LocationSuggestionListModel::Name | LocationSuggestionListModel::Address;
        server().armDelay("locations/search", 400, 1);
        model.fillSuggestion("Tucson", both, { Source::Places }); // held back
        QVERIFY(!updated.wait(50));                               // it reaches the service first
        model.fillSuggestion("Flagstaff", both, { Source::Places });
        QVERIFY(updated.wait(10000));
        QCOMPARE(model.getLocationByIndex(0).name, "Flagstaff Rail Yard");
        QVERIFY(!updated.wait(1500)); // the held-back answer changes nothing
        QCOMPARE(model.rowCount(), 1);
        QCOMPARE(model.getLocationByIndex(0).name, "Flagstaff Rail Yard");
    }
};

QTEST_MAIN(TestLocationSuggestions)
#include "tst_locationsuggestions.moc"
