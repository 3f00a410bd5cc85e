/*
 * Acts as a location search field would: it enters a text, waits for suggestions, picks a row and
 * checks what the helper reports and what the local service received. A saved location yields its
 * id at once. A map place is either created by a POST or first needs details, asked for through
 * requestLocationEdit and answered with completeLocationCreation(). The service's answer to a
 * creation comes later as idChanged or error, so the spies are set up before the action.
 */
#include "common/SessionFixture.h"
#include "models/search/CompositeLocationSearchHelper.h"
#include "models/suggestions/LocationSuggestionListModelExtension.h"
#include "tools/configuration/ConfigurationManager.h"

#include <QGeoAddress>
#include <QGeoCoordinate>
#include <QSignalSpy>
#include <QTest>

// The location search field's helper against the local service, signed in
// to a company on Trimble maps that requires addresses on its locations.
class TestCompositeLocationSearch : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<SessionFixture> session;
    LocalServer &server() { return session->server(); }
    static ConfigurationManager *config() { return ConfigurationManager::getInstance(); }

    static std::unique_ptr<CompositeLocationSearchHelper> helper()
    {
        auto made = std::make_unique<CompositeLocationSearchHelper>();
        made->setTable("locations");
        made->setField("name");
        return made;
    }

    static bool suggested(CompositeLocationSearchHelper &h, const QString &text)
    {
        // The spy has to exist before the search starts, and wait() is satisfied only by a signal
        // that comes after it begins, so the suggestions must arrive through the event loop.
        QSignalSpy changed(&h, &SearchTextFieldHelper::suggestionsModelChanged);
        h.setText(text);
        h.initSuggestions();
        return changed.wait(10000);
    }

    // The field's row whose text holds the words, or -1.
    static int rowOf(CompositeLocationSearchHelper &h, const QString &words)
    {
        // These are the rows left after filtering, and setIdByIndex() takes the same numbering.
        // The unfiltered locationSuggestions() can hold more rows, so row numbers must not be
        // mixed between the two.
        QAbstractItemModel *shown = h.suggestionsModel();
        for (int row = 0; row < shown->rowCount(); ++row)
            if (shown->index(row, 0).data(LocationSuggestionListModel::TextRole).toString().contains(words))
                return row;
        return -1;
    }

    // Searches are logged under "locations/search" and do not count here, so after init() the size
    // is the number of creation requests.
    QVariantList posted() { return server().requestLog("locations"); }

    static QString itemId(CompositeLocationSearchHelper &h, int row)
    {
        return h.suggestionsModel()->index(row, 0).data(LocationSuggestionListModel::ItemIdRole).toString();
    }

private Q_SLOTS:
    void initTestCase()
    {
        session = std::make_unique<SessionFixture>();
        QVERIFY2(session->start(DemoAccounts::blueCanyonDispatcher), qPrintable(session->error()));
        // This saved location has a name but no address; addressesRequired() needs it to show that
        // saved rows are filtered too.
        server().addRecords(
            DemoAccounts::blueCanyon, "locations", QVariantMap { { "name", "Bare Canyon Lot" } });
    }

    void init()
    {
        // Temporary values outlive a test: whatIsSearchedAndShown() switches the provider to
        // "google" and addressesRequired() ends with "0", so both are set again each time.
        config()->setTemporaryValue(ConfigurationManager::MapProvider, "trimble", 0);
        config()->setTemporaryValue(ConfigurationManager::OrderLocationAddressRequired, "1", 0);
        server().clearFaults();
        server().clearRequestLog();
    }

    void aSavedPickSetsTheId()
    {
        auto h = helper();
        QVERIFY(suggested(*h, "Phoenix Copper"));
        const int row = rowOf(*h, "Phoenix Copper Yard");
        QVERIFY(row >= 0);
        const QString id = itemId(*h, row);
        QVERIFY(id.toInt() > 0);
        QCOMPARE(h->suggestionsModel()->index(row, 0).data(LocationSuggestionListModel::TextRole).toString(),
            "Phoenix Copper Yard - 2400 E Air Lane, Phoenix, AZ, 85034");
        QSignalSpy idChanged(h.get(), &SearchTextFieldHelper::idChanged);
        h->setIdByIndex(row);
        QCOMPARE(h->id(), id);
        QCOMPARE(idChanged.size(), 1);
        QCOMPARE(server().requestCount("locations", "POST"), 0);
        // Rows the field does not have do nothing.
        h->setIdByIndex(99);
        // -1 is also what rowOf() gives when no row matches, so passing on a miss must leave the
        // id as it was.
        h->setIdByIndex(-1);
        QCOMPARE(h->id(), id);
    }

    void whatIsSearchedAndShown()
    {
        auto h = helper();
        QVERIFY(suggested(*h, "P"));
        const QUrlQuery sent(
            server().requestLog("locations/search").first().toMap().value("query").toString());
        // Though the helper's field is "name", the search covers the address too.
        QCOMPARE(sent.queryItemValue("byField", QUrl::FullyDecoded), "[\"name\",\"address\"]");
        QVERIFY(sent.queryItemValue("source", QUrl::FullyDecoded).contains("places"));
        const int harbor = rowOf(*h, "Sky Harbor");
        QVERIFY(harbor >= 0);
        // A place from the map has no record yet, so its item id is the provider's name and not a
        // number.
        QCOMPARE(itemId(*h, harbor), "Trimble");
        auto *list = h->locationSuggestions();
        QCOMPARE(list->data(list->index(list->rowCount(), 0), LocationSuggestionListModel::ItemIdRole),
            QVariant(QString()));

        // Without Trimble maps only saved locations are searched.
        config()->setTemporaryValue(ConfigurationManager::MapProvider, "google", 0);
        auto google = helper();
        // Cleared so that first() below is the new helper's query and not the one sent with
        // Trimble maps.
        server().clearRequestLog();
        QVERIFY(suggested(*google, "P"));
        const QUrlQuery saved(
            server().requestLog("locations/search").first().toMap().value("query").toString());
        QCOMPARE(saved.queryItemValue("source", QUrl::FullyDecoded), "[\"locations\"]");
        QCOMPARE(rowOf(*google, "Sky Harbor"), -1);
    }

    void aNamedPlaceIsCreatedOnce()
    {
        auto h = helper();
        QVERIFY(suggested(*h, "Sky Harbor"));
        const int row = rowOf(*h, "Sky Harbor");
        QSignalSpy idChanged(h.get(), &SearchTextFieldHelper::idChanged);
        QSignalSpy edit(h.get(), &CompositeLocationSearchHelper::requestLocationEdit);
        h->setIdByIndex(row);
        // This pick comes while the first POST is still unanswered and must be ignored, or the
        // service would get two POSTs for one place.
        h->setIdByIndex(row); // a double click
        QVERIFY(idChanged.wait(10000));
        QCOMPARE(edit.size(), 0);
        const QVariantList posts = posted();
        QCOMPARE(posts.size(), 1);
        const QVariantMap body = posts.first().toMap().value("body").toMap();
        QCOMPARE(body.value("name"), "SKY HARBOR FREIGHT CENTER");
        QCOMPARE(body.value("address"), "3400 E SKY HARBOR BLVD");
        QCOMPARE(body.value("city"), "PHOENIX");
        QCOMPARE(body.value("zip"), "85034");
        QCOMPARE(body.value("latitude").toDouble(), 33.4352);
        QVERIFY(h->isValidItemId());
        QCOMPARE(server().record(DemoAccounts::blueCanyon, "locations", h->id().toLongLong()).value("name"),
            "SKY HARBOR FREIGHT CENTER");
        // A further OK has nothing left to create.
        h->completeLocationCreation();
        QCOMPARE(posted().size(), 1);
    }

    void aNamelessPlaceAsksForItsName()
    {
        auto h = helper();
        QVERIFY(suggested(*h, "Winslow"));
        const int row = rowOf(*h, "Winslow");
        QVERIFY(row >= 0);
        QSignalSpy edit(h.get(), &CompositeLocationSearchHelper::requestLocationEdit);
        h->setIdByIndex(row);
        // The request for details is emitted within setIdByIndex(), so no wait is needed, and
        // nothing is posted until the dialog answers.
        QCOMPARE(edit.size(), 1);
        QCOMPARE(posted().size(), 0);
        QVariantMap map = edit.first().first().toMap();
        QCOMPARE(map,
            (QVariantMap { { "name", "" }, { "address", "" }, { "street", "" }, { "city", "Winslow" },
                { "state", "AZ" }, { "country", "US" }, { "zip", "86047" } }));
        for (const QVariant &value : map)
            QVERIFY(!value.toString().contains("<br/>"));

        // The dialog's OK, twice: one record, named, keeping the coordinate.
        map["name"] = "Winslow Yard";
        QSignalSpy idChanged(h.get(), &SearchTextFieldHelper::idChanged);
        // The map has no coordinate, so the helper has to hold on to the picked place until the
        // dialog is done and take latitude 35.0242 from there. The second call finds the creation
        // already under way and posts nothing.
        h->completeLocationCreation(map);
        h->completeLocationCreation(map);
        QVERIFY(idChanged.wait(10000));
        const QVariantList posts = posted();
        QCOMPARE(posts.size(), 1);
        const QVariantMap body = posts.first().toMap().value("body").toMap();
        QCOMPARE(body.value("name"), "WINSLOW YARD");
        QCOMPARE(body.value("address"), "");
        QCOMPARE(body.value("latitude").toDouble(), 35.0242);
    }

    void changesToThePendingPlace()
    {
        auto h = helper();
        LocationSuggestionListModel::Location place;
        QGeoAddress address;
        address.setCity("Mesa");
        address.setState("AZ");
        place.location.setAddress(address);
        place.location.setCoordinate(QGeoCoordinate(33.4, -111.8));
        place.name = "Old";

        // Each case changes its own copy of the place. Here the city is the same, the address is
        // as empty as before and "other" is not a known key, so the name changes and the
        // coordinate stays.
        auto renamed = place;
        h->updateLocationFromMap(
            renamed, { { "name", "New" }, { "city", "Mesa" }, { "address", "" }, { "other", 1 } });
        QCOMPARE(renamed.name, "New");
        QVERIFY(renamed.location.coordinate().isValid());

        auto moved = place;
        // Keys that are absent leave their fields alone, so the state stays AZ. The coordinate
        // 33.4, -111.8 belongs to the place in Mesa, so a move to Tempe has to drop it.
        h->updateLocationFromMap(moved, { { "city", "Tempe" } });
        QCOMPARE(moved.location.address().city(), "Tempe");
        QCOMPARE(moved.location.address().state(), "AZ");
        QVERIFY(!moved.location.coordinate().isValid());

        auto same = place;
        h->updateLocationFromMap(same, {});
        QCOMPARE(same.name, "Old");
        QVERIFY(same.location.coordinate().isValid());

        // Against the service: a changed city posts no coordinate.
        QVERIFY(suggested(*h, "Winslow"));
        QSignalSpy edit(h.get(), &CompositeLocationSearchHelper::requestLocationEdit);
        h->setIdByIndex(rowOf(*h, "Winslow"));
        QVariantMap map = edit.first().first().toMap();
        map["name"] = "Holbrook Lot";
        map["city"] = "Holbrook";
        QSignalSpy idChanged(h.get(), &SearchTextFieldHelper::idChanged);
        h->completeLocationCreation(map);
        QVERIFY(idChanged.wait(10000));
        const QVariantMap body = posted().first().toMap().value("body").toMap();
        QCOMPARE(body.value("city"), "HOLBROOK");
        // The keys are left out altogether, since a latitude and longitude of 0 would be a valid
        // point.
        QVERIFY(!body.contains("latitude"));
        QVERIFY(!body.contains("longitude"));
    }

    void addressesRequired_data()
    {
        QTest::addColumn<QString>("required");
        QTest::newRow("required") << "1";
        QTest::newRow("not required") << "0";
    }

    void addressesRequired()
    {
        QFETCH(QString, required);
        config()->setTemporaryValue(ConfigurationManager::OrderLocationAddressRequired, required, 0);
        auto h = helper();
        const bool hidden = required == "1";
        QVERIFY(suggested(*h, "Painted Desert"));
        // The search finds the place either way and only the filter hides it: the two row counts
        // are 1 and 0 when an address is required, 1 and 1 when it is not.
        QCOMPARE(h->locationSuggestions()->rowCount(), 1);
        QCOMPARE(h->suggestionsModel()->rowCount(), hidden ? 0 : 1);
        QVERIFY(suggested(*h, "Bare Canyon"));
        QCOMPARE(h->suggestionsModel()->rowCount(), hidden ? 0 : 1);
        // A place with a city only is shown either way.
        QVERIFY(suggested(*h, "Winslow"));
        QVERIFY(rowOf(*h, "Winslow, AZ, 86047") >= 0);

        if (!hidden)
            return;
        QSignalSpy error(h.get(), &SearchTextFieldHelper::error);
        // The list still holds the Winslow result, so the search is repeated to make row 0 the
        // place without an address. The field does not show that row, so setIdByIndex() cannot
        // reach it; it is passed to handleLocationCreation() directly, which has to refuse it
        // before any request is sent.
        QVERIFY(suggested(*h, "Painted Desert"));
        h->handleLocationCreation(h->locationSuggestions()->getLocationByIndex(0));
        QCOMPARE(error.size(), 1);
        QCOMPARE(error.first().first().toString(), "Address required");
        QVERIFY(!h->creating());
        QCOMPARE(posted().size(), 0);
        QVERIFY(h->id().isEmpty());
    }

    void aRefusedCreationGivesTheError()
    {
        server().armFault("locations", 400, 1,
            { { "method", "POST" },
                { "body", QVariantMap { { "message", "A location of that name exists." } } } });
        auto h = helper();
        QVERIFY(suggested(*h, "Mesa Distribution"));
        QSignalSpy error(h.get(), &SearchTextFieldHelper::error);
        QSignalSpy idChanged(h.get(), &SearchTextFieldHelper::idChanged);
        h->setIdByIndex(rowOf(*h, "Mesa Distribution"));
        // The message from the service's answer is passed on as it is. After a failed creation
        // creating() has to be false again and the id still empty, or the field would look busy or
        // filled.
        QVERIFY(error.wait(10000));
        QCOMPARE(error.first().first().toString(), "A location of that name exists.");
        QCOMPARE(idChanged.size(), 0);
        QVERIFY(h->id().isEmpty());
        QVERIFY(!h->creating());
    }
};

QTEST_MAIN(TestCompositeLocationSearch)
#include "tst_compositelocationsearch.moc"
