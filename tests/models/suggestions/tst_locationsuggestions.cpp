/*
 * Checks what the location suggestion model asks the service for, how it words its rows, and how
 * its records are looked up by row or id. A search is steered by the text, the flags for name and
 * address and the set of sources, while the map provider setting decides whether places may be
 * asked for at all. The searching tests can read the logged query back through searches(), so they
 * check what was sent as well as what came back; textForms and idsNameRows use the model without a
 * search.
 */
#include "common/SessionFixture.h"
#include "models/suggestions/LocationSuggestionListModel.h"
#include "tools/configuration/ConfigurationManager.h"

#include <QGeoAddress>
#include <QGeoCoordinate>
#include <QJsonArray>
#include <QJsonDocument>
#include <QSignalSpy>
#include <QTest>
#include <QTextBlock>
#include <QTextDocument>
#include <QUrlQuery>

using Source = LocationSuggestionListModel::SearchSource;
using Levels = LocationSuggestionListModel::LocationDetailLevels;
// QTest keeps data columns as metatypes, so addColumn and QFETCH need this for the set of sources.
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

    // Gives one parsed query per logged search, so the size of the list is also the number of
    // requests.
    QList<QUrlQuery> searches()
    {
        QList<QUrlQuery> out;
        for (const QVariant &entry : server().requestLog("locations/search"))
            out.append(QUrlQuery(entry.toMap().value("query").toString()));
        return out;
    }

    // Reads a query item that holds a JSON array of strings, such as ["zips","places"]. A missing
    // item or one that is no array gives an empty list.
    static QStringList arrayOf(const QUrlQuery &query, const QString &name)
    {
        QStringList out;
        for (const QJsonValue &v :
            QJsonDocument::fromJson(query.queryItemValue(name, QUrl::FullyDecoded).toUtf8()).array())
            out.append(v.toString());
        // The sources start out in a QSet, which has no fixed order. Sorting makes the comparison
        // stable, so expected lists must be written in alphabetical order.
        out.sort();
        return out;
    }

    // A row with a name and all four address parts; the tests copy it and blank or replace single
    // fields.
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
        // The configuration outlives a test, and minimumLengths leaves other providers in it.
        // Without this line later place searches would not be sent.
        config()->setTemporaryValue(ConfigurationManager::MapProvider, "trimble", 0);
        server().clearFaults();
        server().clearRequestLog();
    }

    // The lowest minimum among the chosen sources holds for the whole search. Locations need one
    // character, zips three and places five, so "Mes" goes to places as well once zips are chosen,
    // and "P" once locations are.
    void minimumLengths_data()
    {
        QTest::addColumn<QString>("provider");
        QTest::addColumn<QSet<Source>>("sources");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("sent"); // the sources sent; empty: nothing sent
        const QSet<Source> places { Source::Places };
        QTest::newRow("places, 4 characters") << "trimble" << places << "Mesa" << QStringList();
        QTest::newRow("places, 5 characters") << "trimble" << places << "Tucso" << QStringList { "places" };
        // One letter but five characters: blanks count towards the minimum here, unlike the outer
        // blanks in the customer model, and they are sent along untouched.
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
        // The provider is compared in its exact case, so "Trimble" rules places out just as
        // "google" does.
        QTest::newRow("places with capital Trimble")
            << "Trimble" << places << "Tucson Produce" << QStringList();
        // Only the places source falls away; the search still goes out for the remaining one.
        QTest::newRow("locations and places with Google maps")
            << "google" << QSet<Source> { Source::Locations, Source::Places } << "P"
            << QStringList { "locations" };
        // Without a source nothing is sent, however long the text is.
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
        // Asks for locations only, which works with each provider, so every data row begins with a
        // filled list.
        model.fillSuggestion("Phoenix", LocationSuggestionListModel::Address, { Source::Locations });
        QVERIFY(updated.wait(10000));
        QVERIFY(model.rowCount() > 0);
        // Takes the filling search out of the log, so the checks below see only the search under
        // test.
        server().clearRequestLog();

        model.fillSuggestion(
            text, LocationSuggestionListModel::Name | LocationSuggestionListModel::Address, sources);
        if (sent.isEmpty()) {
            QCOMPARE(model.rowCount(), 0);
            // The one signal belongs to the first fill. A refused text empties this list without a
            // signal, where the customer model would announce it.
            QCOMPARE(updated.size(), 1); // nothing announced
            QCOMPARE(server().requestCount("locations/search"), 0);
            return;
        }
        QVERIFY(updated.wait(10000));
        const auto queries = searches();
        // One request carries all the sources; there is not one request per source.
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
        // No flag does not stop the search: it goes out with an empty byField array.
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
        // Compared as a string, so the order inside the array and the compact form without blanks
        // matter too.
        QCOMPARE(sent.queryItemValue("byField", QUrl::FullyDecoded), byField);
        QCOMPARE(sent.queryItemValue("source", QUrl::FullyDecoded), "[\"locations\"]");
        QStringList names;
        for (const auto &item : sent.queryItems())
            names.append(item.first);
        // queryItems() keeps the order of the query string, so this fixes the order of the items
        // and shows that nothing else is sent.
        QCOMPARE(names, (QStringList { "byField", "source", "sourceLimit", "search" }));
    }

    // The flags choose one of three forms. Name alone gives markup with the name in bold, name and
    // address together give plain text with both, and address alone or no flag gives just the
    // address line.
    void textForms_data()
    {
        QTest::addColumn<QVariantMap>("row");
        QTest::addColumn<int>("flags");
        QTest::addColumn<QString>("text");
        const int name = LocationSuggestionListModel::Name;
        const int address = LocationSuggestionListModel::Address;
        const QString line = "1 MAIN ST, DALLAS, TX, 75001";
        QTest::newRow("name") << acme() << name << "<b>ACME</b> - " + line;
        QTest::newRow("name and address") << acme() << (name | address) << "ACME - " + line;
        QTest::newRow("address") << acme() << address << line;
        QTest::newRow("no flags") << acme() << 0 << line;
        QTest::newRow("both, empty name") << acme("") << (name | address) << line;
        // Only the combined form drops an empty name together with its dash; the name form keeps
        // the empty bold tags and the dash.
        QTest::newRow("name, empty name") << acme("") << name << "<b></b> - " + line;
        QVariantMap blanks = acme();
        blanks["city"] = "   ";
        blanks["state"] = " TX";
        // The blank city goes together with its comma, while the state is not trimmed: the
        // separator ", " followed by " TX" makes the two blanks before TX.
        QTest::newRow("blank city, state with a blank") << blanks << address << "1 MAIN ST,  TX, 75001";
        // With no address part at all the separator after the name still stays.
        QTest::newRow("no address parts")
            << QVariantMap { { "name", "ACME" } } << (name | address) << "ACME - ";
        // Were name and address put in by chained arg() calls, the "%2" in the name would be
        // filled with the address. It has to come through unchanged.
        QTest::newRow("a %2 in the name") << acme("50%2 OFF") << name << "<b>50%2 OFF</b> - " + line;
        QTest::newRow("no address parts, name")
            << QVariantMap { { "name", "ACME" } } << name << "<b>ACME</b> - ";
        // The bold name is the only markup of a row: what the record holds
        // is text.
        QVariantMap markup = acme("<img src=x>");
        markup["address"] = "<a href=y>1 Main</a>";
        markup["city"] = "A&B";
        // Only the name form is markup, so only there are the <, > and & of the record escaped.
        QTest::newRow("markup in the name and address, name")
            << markup << name << "<b>&lt;img src=x&gt;</b> - &lt;a href=y&gt;1 Main&lt;/a&gt;, A&amp;B, TX, 75001";
        // This form and the address form are plain text: escaping them would put a literal "&lt;"
        // into the row.
        QTest::newRow("markup in the name and address, both")
            << markup << (name | address) << "<img src=x> - <a href=y>1 Main</a>, A&B, TX, 75001";
        QTest::newRow("markup in the address, address")
            << markup << address << "<a href=y>1 Main</a>, A&B, TX, 75001";
    }

    void textForms()
    {
        QFETCH(QVariantMap, row);
        QFETCH(int, flags);
        QFETCH(QString, text);
        LocationSuggestionListModel model;
        QCOMPARE(model.formatTextByType(row, Levels(flags)), text);
        // The bare name comes back whatever the flags are, neither bold nor escaped.
        QCOMPARE(model.formatNameByType(row, Levels(flags)), row.value("name").toString());
    }

    void markupInANameShowsAsText()
    {
        // The record stays in the service for the tests that follow, so its fields must not match
        // their searches: recordsOfTheReply counts the rows found for "Phoenix".
        server().addRecords(DemoAccounts::blueCanyon, "locations",
            QVariantMap {
                { "name", "<img src=x>" }, { "address", "<a href=y>1 Main</a>" }, { "city", "Mesa" } });
        LocationSuggestionListModel model;
        QSignalSpy updated(&model, &SuggestionsListModel::suggestionsUpdated);
        model.fillSuggestion("<img", LocationSuggestionListModel::Name, { Source::Locations });
        QVERIFY(updated.wait(10000));
        QCOMPARE(model.rowCount(), 1);
        const QString shown = model.index(0, 0).data(LocationSuggestionListModel::TextRole).toString();
        // As the field draws the row: the name in bold, the name and the
        // address as they were written.
        QTextDocument drawn;
        // Unescaped, the img and a tags would be read as elements here and the plain text would
        // lose them.
        drawn.setHtml(shown);
        QCOMPARE(drawn.toPlainText(), "<img src=x> - <a href=y>1 Main</a>, Mesa");
        const QTextBlock block = drawn.firstBlock();
        QList<std::pair<QString, bool>> runs;
        // A fragment is a run of text in one format, so two fragments mean one bold stretch
        // followed by one plain stretch, with no link or image in between.
        for (auto it = block.begin(); !it.atEnd(); ++it)
            runs.append({ it.fragment().text(), it.fragment().charFormat().fontWeight() == QFont::Bold });
        QCOMPARE(runs,
            (QList<std::pair<QString, bool>> { { "<img src=x>", true }, { " - <a href=y>1 Main</a>, Mesa", false } }));
        // The record keeps the name as it was written; the escaping belongs to the row text alone.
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
        // getNameById takes a row number written as text and returns the street address, not the
        // name.
        QCOMPARE(model.getNameById("0"), yard.location.address().text());
        const auto harbor = model.getLocationByIndex(1);
        QCOMPARE(harbor.source, "places");
        QCOMPARE(harbor.id, "plc-1001");
        QCOMPARE(harbor.location.address().text(), "3400 E Sky Harbor Blvd");
        QCOMPARE(harbor.location.coordinate(), QGeoCoordinate(33.4352, -112.0101));
        // The item id is the row number, not the record's own id "plc-1001". The lookups by id
        // below expect this number.
        QCOMPARE(model.index(1, 0).data(LocationSuggestionListModel::ItemIdRole), QVariant(1));
        QCOMPARE(model.roleNames(),
            (QHash<int, QByteArray> { { 257, "text" }, { 258, "itemId" }, { 259, "isValid" } }));

        QVERIFY(model.isValidId("2"));
        QCOMPARE(model.getLocationById("1").id, "plc-1001");
        QVERIFY(!model.isValidId("3"));
        QVERIFY(model.getNameById("3").isEmpty());
        // A row outside the list gives a default record whose isValid is true, so that field alone
        // does not tell whether the row exists.
        QVERIFY(model.getLocationByIndex(-1).isValid);
        QVERIFY(model.getLocationByIndex(3).id.isEmpty());

        // A failed search empties the list and announces nothing.
        server().armFault("locations/search", 500, 1);
        // The failure shows only as a modelReset after fillSuggestion has returned, so the test
        // waits for that. The count of suggestionsUpdated stays at one, from the first search.
        QSignalSpy reset(&model, &QAbstractItemModel::modelReset);
        model.fillSuggestion("Phoenix", LocationSuggestionListModel::Address, { Source::Locations });
        QVERIFY(reset.wait(10000));
        QCOMPARE(model.rowCount(), 0);
        QCOMPARE(updated.size(), 1);
    }

    // The row an id names: read as a whole number, so an id that is no
    // number names the first row.
    void idsNameRows_data()
    {
        QTest::addColumn<QString>("id");
        QTest::addColumn<int>("row"); // -1: none
        QTest::newRow("0") << "0" << 0;
        QTest::newRow("2") << "2" << 2;
        // The test adds three rows, so 2 is the last row and 3 the first number past the end.
        QTest::newRow("the row count") << "3" << -1;
        QTest::newRow("minus one") << "-1" << -1;
        QTest::newRow("not a number") << "abc" << 0;
        QTest::newRow("empty") << "" << 0;
        // As with QString::toInt, text that cannot be read in full gives 0, so "1.0" names row 0
        // and not row 1.
        QTest::newRow("a fraction") << "1.0" << 0;
        QTest::newRow("a plus sign") << "+2" << 2;
        // Row 1 exists, but its record is marked invalid, which hides it from all three lookups by
        // id.
        QTest::newRow("an invalid record") << "1" << -1;
    }
    void idsNameRows()
    {
        QFETCH(QString, id);
        QFETCH(int, row);
        LocationSuggestionListModel model;
        for (const char *name : { "Depot", "Withdrawn", "Yard" }) {
            LocationSuggestionListModel::Location location;
            location.id = QString::fromLatin1(name);
            QGeoAddress address;
            address.setText(QStringLiteral("1 %1 St").arg(QString::fromLatin1(name)));
            location.location.setAddress(address);
            // qstrcmp gives 0 for equal strings, so only "Withdrawn", at row 1, becomes invalid.
            location.isValid = qstrcmp(name, "Withdrawn") != 0;
            model.addLocation(location);
        }
        const QStringList ids { "Depot", "Withdrawn", "Yard" };
        QCOMPARE(model.isValidId(id), row >= 0);
        QCOMPARE(model.getLocationById(id).id, row >= 0 ? ids.at(row) : QString());
        QCOMPARE(model.getNameById(id), row >= 0 ? "1 " + ids.at(row) + " St" : QString());
        // A single row: 1 names none, minus one neither, a word the row.
        LocationSuggestionListModel one;
        one.addLocation(model.getLocationByIndex(0));
        QVERIFY(!one.isValidId("1"));
        QVERIFY(!one.isValidId("-1"));
        QVERIFY(one.isValidId("x"));
    }

    void anOlderAnswerIsDropped()
    {
        LocationSuggestionListModel model;
        QSignalSpy updated(&model, &SuggestionsListModel::suggestionsUpdated);
        const Levels both = LocationSuggestionListModel::Name | LocationSuggestionListModel::Address;
        // Only the first search is delayed, so the answer to the second overtakes it.
        server().armDelay("locations/search", 400, 1);
        model.fillSuggestion("Tucson", both, { Source::Places }); // held back
        QVERIFY(!updated.wait(50));                               // it reaches the service first
        model.fillSuggestion("Flagstaff", both, { Source::Places });
        QVERIFY(updated.wait(10000));
        QCOMPARE(model.getLocationByIndex(0).name, "Flagstaff Rail Yard");
        // Long enough for the delayed answer to come in while the spy watches. If the model took
        // it, the Tucson places would replace Flagstaff.
        QVERIFY(!updated.wait(1500)); // the held-back answer changes nothing
        QCOMPARE(model.rowCount(), 1);
        QCOMPARE(model.getLocationByIndex(0).name, "Flagstaff Rail Yard");
    }
};

// The class with Q_OBJECT is defined in a .cpp, so its moc output has to be included after it.
QTEST_MAIN(TestLocationSuggestions)
#include "tst_locationsuggestions.moc"
