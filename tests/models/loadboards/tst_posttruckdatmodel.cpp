/*
 * Opens a truck posting form on a test service, changes it through its setters, saves it and
 * compares the request body, the form's state and its signals. opened() gives a form whose first
 * load has ended, and saveAndRead() runs one save and hands back the body the service received. A
 * form without a posting id saves to the post path and one with an id to the update path, so a
 * test's earlier steps decide which path it must read. Truck 101 is shared by most tests and has
 * to stay unposted between them.
 */
#include "common/EditRecordTestCase.h"
#include "models/lists/MultiComboBoxModel.h"
#include "models/loadboards/PostTruckDATModel.h"
#include "models/suggestions/ZipSuggestionListModel.h"

#include <functional>
#include <memory>

// The DAT posting of a truck against the local service: the bodies of a
// post and an update, the lane rules, each reply's effect and how each call
// ends. Trucks 101 (reefer 5301, not posted) and 104 (posted as
// "DAT-104-77") of the demo; the board's answers a test needs of its own
// are armed on the service.
class TestPostTruckDATModel : public EditRecordTestCase
{
    Q_OBJECT

    using Setup = std::function<void(PostTruckDATModel &)>;

    // Ids as strings, read once in initTestCase(); they are used in request paths as well as in
    // comparisons.
    QString truck101;
    QString truck104;
    QString freightLines;

    // A form opened on `truck` as the hosts open it, its first run ended.
    std::unique_ptr<PostTruckDATModel> opened(const QString &truck, const QString &postingId = QString())
    {
        auto model = std::make_unique<PostTruckDATModel>();
        // Suits real trucks only. Without a truck the signal comes inside prepareAndLoad(), and
        // wait(), which looks for a new signal, would time out; noTruckAsksNothing() builds its
        // own model for that reason.
        QSignalSpy loaded(model.get(), &EditModel::loaded);
        model->prepareAndLoad(truck, freightLines, postingId);
        // The frame ends its loading state once the event loop runs again.
        if (!loaded.wait(10000) || model->processing()
            || !QTest::qWaitFor([&model] { return !model->loading(); }, 10000))
            return nullptr;
        return model;
    }

    // The origin picked from the suggestions of `zip`.
    static bool pickOrigin(PostTruckDATModel &model, const QString &zip)
    {
        ZipSuggestionListModel *zips = model.originSuggestionModel();
        QSignalSpy suggested(zips, &ZipSuggestionListModel::suggestionsUpdated);
        zips->fillSuggestion(zip);
        if (!suggested.wait(10000))
            return false;
        for (int row = 0; row < zips->rowCount(); ++row)
            if (zips->getZipByIndex(row).zip == zip)
                model.fillOriginInfo(row);
        // Tells whether a suggestion was really picked: if no row had this ZIP, the loop changed
        // nothing.
        return model.originZip() == zip;
    }

    // Saves and answers whether the save succeeded; the body the service got.
    bool saveAndRead(PostTruckDATModel &model, const QString &path, QVariantMap *body)
    {
        // Cleared first, so that the last body found below can only come from this save.
        server().clearRequestLog();
        bool success = false;
        // On this path *body is left as it was. A caller that expects a refused save should also
        // look at the body, as postBody() does, because both cases return false.
        if (!save(model, &success))
            return false;
        const QVariantList bodies = saves(path);
        *body = bodies.isEmpty() ? QVariantMap() : bodies.last().toMap();
        return success;
    }

    static QVariantMap provider(const QString &message, const QString &name = QStringLiteral("dat"))
    {
        // One entry of the "errors" list in a board's answer. With an empty name the "provider"
        // key is left out altogether, which is how an error without a provider arrives.
        QVariantMap error { { "message", message } };
        if (!name.isEmpty())
            error.insert("provider", name);
        return error;
    }

private Q_SLOTS:
    void initTestCase()
    {
        SessionTestCase::initTestCase();
        // The third argument names the field to compare, as trucks are found by unit number here.
        truck101 = idByName("trucks", "101", "unitNumber");
        truck104 = idByName("trucks", "104", "unitNumber");
        freightLines = idByName("companies", "Northwind Freight Lines");
        QVERIFY(!truck101.isEmpty() && !truck104.isEmpty() && !freightLines.isEmpty());
    }
    void init()
    {
        SessionTestCase::init();
        // Drops a fault left behind by a test that stopped before using it.
        server().clearFaults();
    }

    void newPostingTakesTheTrucksDefaults()
    {
        server().clearRequestLog();
        auto model = opened(truck101);
        QVERIFY(model);
        // One request for the whole opening, so the form does not ask for its defaults twice.
        QCOMPARE(server().requestCount("trucks/" + truck101 + "/posting-info", "GET"), 1);
        QCOMPARE(model->equipmentType(), QStringLiteral("R"));
        QCOMPARE(model->length(), 53);
        QCOMPARE(model->weight(), 44000);
        // The reference defaults to the truck's unit number, not to its id.
        QCOMPARE(model->referenceId(), QStringLiteral("101"));
        QCOMPARE(model->availableFrom(), QDate::currentDate());
        QCOMPARE(model->availableTo(), QDate::currentDate());
        QVERIFY(model->postingId().isEmpty());
        QCOMPARE(model->contactVia(), PostTruckDATModel::Phone);
    }

    // Defaults the board answers oddly: a length below 2 is 1, a long
    // reference keeps eight characters, an unknown code is not taken; a
    // failed call keeps the cleared form silently.
    void postingInfoReadings()
    {
        server().armFault("trucks/" + truck101 + "/posting-info", 200, 1,
            { { "body",
                QVariantMap { { "equipmentType", "ZZ" }, { "length", 0 }, { "weight", 1 },
                    { "referenceId", "ABCDEFGHIJ" } } } });
        auto model = opened(truck101);
        QVERIFY(model);
        // The lower bound at work: the answer has length 0 and the form shows 1. The weight of 1
        // next to it is taken unchanged.
        QCOMPARE(model->length(), 1);
        QCOMPARE(model->weight(), 1);
        // The ten characters ABCDEFGHIJ are cut after the eighth.
        QCOMPARE(model->referenceId(), QStringLiteral("ABCDEFGH"));
        QCOMPARE(model->equipmentType(), QString());

        server().armFault("trucks/" + truck101 + "/posting-info", 500, 1,
            { { "body", QVariantMap { { "message", "down" } } } });
        // Built by hand instead of with opened(), so that the error spy is attached before the
        // load starts and would catch an error sent during it.
        auto failed = std::make_unique<PostTruckDATModel>();
        QSignalSpy errors(failed.get(), &EditModel::error);
        QSignalSpy loaded(failed.get(), &EditModel::loaded);
        failed->prepareAndLoad(truck101, freightLines);
        QVERIFY(loaded.wait(10000));
        QCOMPARE(errors.count(), 0);
        // The days are set without the service's help, so they are there even when the call fails.
        QCOMPARE(failed->availableFrom(), QDate::currentDate());
        QVERIFY(!failed->processing());
    }

    // Without a truck nothing is asked, and the form still ends its run.
    void noTruckAsksNothing_data()
    {
        QTest::addColumn<QString>("truck");
        QTest::newRow("empty") << QString();
        QTest::newRow("zero") << QStringLiteral("0");
    }
    void noTruckAsksNothing()
    {
        QFETCH(QString, truck);
        server().clearRequestLog();
        PostTruckDATModel model;
        QSignalSpy loaded(&model, &EditModel::loaded);
        model.prepareAndLoad(truck, freightLines);
        // Counted without running the event loop: the end has to be signalled before
        // prepareAndLoad() returns.
        QCOMPARE(loaded.count(), 1);
        QVERIFY(!model.processing());
        // A round trip of its own: a request the form had sent is logged by then.
        QVERIFY(!idByName("trucks", "101", "unitNumber").isEmpty());
        QCOMPARE(server().requestCount("trucks/*/posting-info"), 0);
        QCOMPARE(server().requestCount("load-boards/*"), 0);
    }

    void postBody_data()
    {
        // Each row brings a function that changes the opened form, so one test body serves all the
        // cases.
        QTest::addColumn<Setup>("setup");
        QTest::addColumn<QVariant>("destination"); // invalid: no "destination" key
        QTest::addColumn<QVariant>("exposure");    // invalid: no "exposure" key

        // The days a new form starts with; rows that do not touch the dates expect them in
        // "exposure".
        const QVariantMap days { { "earliestAvailability", QDate::currentDate().toString(Qt::ISODate) },
            { "latestAvailability", QDate::currentDate().toString(Qt::ISODate) } };
        QTest::newRow("no destination") << Setup([](PostTruckDATModel &) {}) << QVariant() << QVariant(days);
        QTest::newRow("a city without ZIP is open")
            << Setup([](PostTruckDATModel &m) { m.updateDestination("Dallas", "TX"); })
            << QVariant(QVariantMap { { "type", "Open" } }) << QVariant(days);
        QTest::newRow("three states are an area")
            << Setup([](PostTruckDATModel &m) {
                   // Checked as TX, OK, AR but expected in the body as AR, OK, TX: the order of
                   // checking has no influence.
                   m.statesModel()->setCheckedValues(QList<QString> { "TX", "OK", "AR" });
               })
            << QVariant(QVariantMap { { "type", "Area" },
                   { "areaInfo", QVariantMap { { "states", QVariantList { "AR", "OK", "TX" } } } } })
            << QVariant(days);
        QTest::newRow("a place takes the first checked state")
            << Setup([](PostTruckDATModel &m) {
                   // Setting the destination also checks its state in the list. The ZIP that
                   // follows is what turns the type from Open into Place.
                   m.updateDestination("Dallas", "TX");
                   m.setDestinationZip("75201");
               })
            << QVariant(QVariantMap { { "type", "Place" },
                   { "placeInfo",
                       QVariantMap { { "city", "Dallas" }, { "state", "TX" }, { "zip", "75201" } } } })
            << QVariant(days);
        QTest::newRow("a place with no state checked keeps its own")
            << Setup([](PostTruckDATModel &m) {
                   m.updateDestination("Dallas", "TX");
                   m.setDestinationZip("75201");
                   // With nothing checked, the state given to updateDestination() is still sent,
                   // so unchecking does not empty the place.
                   m.statesModel()->uncheckAll();
               })
            << QVariant(QVariantMap { { "type", "Place" },
                   { "placeInfo",
                       QVariantMap { { "city", "Dallas" }, { "state", "TX" }, { "zip", "75201" } } } })
            << QVariant(days);
        QTest::newRow("no valid day, no exposure") << Setup([](PostTruckDATModel &m) {
            m.setAvailableFrom(QDate());
            m.setAvailableTo(QDate());
        }) << QVariant() << QVariant();
        // One valid day is enough for "exposure", which then holds just that day's key and no
        // empty one for the other.
        QTest::newRow("the last day alone") << Setup([](PostTruckDATModel &m) {
            m.setAvailableFrom(QDate());
            m.setAvailableTo(QDate(2099, 12, 31));
        }) << QVariant() << QVariant(QVariantMap { { "latestAvailability", "2099-12-31" } });
    }
    // The origin stays empty: the board refuses it, so no test posts the truck.
    void postBody()
    {
        QFETCH(Setup, setup);
        QFETCH(QVariant, destination);
        QFETCH(QVariant, exposure);
        auto model = opened(truck101);
        QVERIFY(model);
        setup(*model);
        QVariantMap body;
        QVERIFY(!saveAndRead(*model, "load-boards/truck/post", &body));
        // The save has to fail because the request was refused, not because none was sent; a body
        // in the log proves that it went out.
        QVERIFY(!body.isEmpty());
        QCOMPARE(body.value("truckId").toString(), truck101);
        QCOMPARE(body.value("companyId").toString(), freightLines);
        QCOMPARE(body.value("equipmentType"), QVariant("R"));
        QCOMPARE(body.value("referenceId"), QVariant("101"));
        QCOMPARE(body.value("contactType"), QVariant("Phone"));
        // A new post leaves "isExposed" out. It belongs to the update body, where
        // postUpdateDelete() looks for it.
        QVERIFY(body.contains("origin") && !body.contains("isExposed"));
        // The key itself is checked before its value, as an absent destination must not be sent as
        // an empty one.
        QCOMPARE(body.contains("destination"), destination.isValid());
        if (destination.isValid())
            QCOMPARE(body.value("destination"), destination);
        QCOMPARE(body.contains("exposure"), exposure.isValid());
        if (exposure.isValid())
            QCOMPARE(body.value("exposure"), exposure);
    }

    void laneRules()
    {
        auto model = opened(truck101);
        QVERIFY(model);
        model->updateDestination("Dallas", "TX");
        model->setDestinationZip("75201");
        QCOMPARE(model->destination(), QStringLiteral("Dallas, TX"));
        QVERIFY(model->destinationEditable());
        // A set city and a checked state stay through a second ZIP look-up.
        model->updateDestination("Addison", "OK");
        // The second call, with Addison and OK, must change nothing: not the city, the text, the
        // checked states or the kept state.
        QCOMPARE(model->destinationCity(), QStringLiteral("Dallas"));
        QCOMPARE(model->destination(), QStringLiteral("Dallas, TX"));
        QCOMPARE(model->statesModel()->checkedValues(), QVariantList { "TX" });
        QCOMPARE(model->destinationState(), QStringLiteral("TX"));
        // A second state makes an area: the place goes, and stays gone.
        QSignalSpy editable(model.get(), &PostTruckDATModel::destinationEditableChanged);
        model->statesModel()->setCheckedValues(QList<QString> { "TX", "OK" });
        QVERIFY(!model->destinationEditable());
        QVERIFY(editable.count() > 0);
        // All four parts have to go together; a ZIP or state left over would later be sent with
        // the next place.
        QVERIFY(model->destination().isEmpty() && model->destinationZip().isEmpty());
        QVERIFY(model->destinationCity().isEmpty() && model->destinationState().isEmpty());
        // Back to one state the field can be edited again, but the cleared place is not brought
        // back.
        model->statesModel()->setCheckedValues(QList<QString> { "TX" });
        QVERIFY(model->destinationEditable());
        QVERIFY(model->destination().isEmpty() && model->destinationCity().isEmpty());
    }

    // Truck 104's demo posting: an area of Texas and Oklahoma, no place.
    void postedTruckLoads()
    {
        server().clearRequestLog();
        auto model = opened(truck104, "DAT-104-77");
        QVERIFY(model);
        // One request, naming the posting by its id and its provider together.
        const QVariantList gets = saves("load-boards/truck/get");
        QCOMPARE(gets.size(), 1);
        QCOMPARE(gets.first().toMap().value("ids"),
            QVariant(QVariantMap { { "postingId", "DAT-104-77" }, { "provider", "dat" } }));
        QCOMPARE(model->postingId(), QStringLiteral("DAT-104-77"));
        QCOMPARE(model->statesModel()->checkedValues(), (QVariantList { "OK", "TX" }));
        QVERIFY(model->destination().isEmpty() && model->destinationCity().isEmpty());
        QVERIFY(model->destinationZip().isEmpty());
        QCOMPARE(model->origin(), QStringLiteral("Chicago"));
        QCOMPARE(model->originZip(), QStringLiteral("60607"));
        QCOMPARE(model->contactVia(), PostTruckDATModel::Cell);
        QVERIFY(model->isCommentMandatory());
        // The board's own days replace the default, in which both are today.
        QCOMPARE(model->availableTo(), model->availableFrom().addDays(3));
        QVERIFY(model->postDate().isValid() && model->updateDate().isValid());
    }

    void postedTruckReplies()
    {
        // An empty list changes nothing, yet the load ends.
        server().armFault("load-boards/truck/get", 200, 1,
            { { "body", QVariantMap { { "errors", QVariantList() }, { "postedTrucks", QVariantList() } } } });
        auto model = opened(truck104, "DAT-104-77");
        QVERIFY(model);
        QVERIFY(model->comments().isEmpty() && model->origin().isEmpty());
        // 1 is the length of a cleared form, so the empty list has left no value behind.
        QCOMPARE(model->length(), 1);
        // A contact that is no key (case counts) shows no item.
        QVariantMap truck { { "contactType", "phone" }, { "comments", "" }, { "length", 48 } };
        server().armFault("load-boards/truck/refresh", 200, 1,
            { { "body",
                QVariantMap { { "errors", QVariantList() },
                    { "postedTrucks", QVariantList { QVariantMap { { "postedTruckData", truck } } } } } } });
        QSignalSpy loaded(model.get(), &EditModel::loaded);
        model->refresh();
        // Both states are raised before refresh() returns, so the form is already marked as busy
        // while the request is on its way.
        QVERIFY(model->processing() && model->loading());
        QVERIFY(loaded.wait(10000));
        QCOMPARE(int(model->contactVia()), -1);
        QCOMPARE(model->length(), 48);
        QVERIFY(!model->isCommentMandatory());
        QVERIFY(!model->processing());
    }

    // The board's errors, with and without a provider, as one message; a
    // post they answer is no success (the form stays open with them).
    void providerErrorsFailThePost()
    {
        auto model = opened(truck101);
        QVERIFY(model);
        // The status is 200, so the failure can be seen only in the "errors" list. A check of the
        // HTTP status alone would take this post for a success.
        server().armFault("load-boards/truck/post", 200, 1,
            { { "body",
                QVariantMap { { "errors",
                    QVariantList { provider("Origin unknown"), provider("Try later", QString()) } } } } });
        QSignalSpy errors(model.get(), &EditModel::error);
        QSignalSpy changed(model.get(), &PostTruckDATModel::postingIdChanged);
        QVariantMap body;
        QVERIFY(!saveAndRead(*model, "load-boards/truck/post", &body));
        QCOMPARE(errors.count(), 1);
        // The entry with a provider gets the "Provider: dat. " prefix, and the one without is
        // printed bare on its own line.
        QCOMPARE(
            errors.first().at(0).toString(), QStringLiteral("Provider: dat. Origin unknown\r\nTry later"));
        QCOMPARE(changed.count(), 0);
        QVERIFY(model->postingId().isEmpty());
        QVERIFY(!model->processing());
    }

    // Posted, updated, refused an update, deleted: the life of truck 101's posting.
    void postUpdateDelete()
    {
        auto model = opened(truck101);
        QVERIFY(model);
        // A post with an empty origin is refused, as postBody() relies on; this test needs one
        // that goes through.
        QVERIFY(pickOrigin(*model, "60607"));
        model->setComments("No touch freight");
        QSignalSpy changed(model.get(), &PostTruckDATModel::postingIdChanged);
        QVariantMap body;
        QVERIFY(saveAndRead(*model, "load-boards/truck/post", &body));
        QCOMPARE(changed.count(), 1);
        const QString id = changed.first().at(0).toString();
        QVERIFY2(id.startsWith("DAT-101-"), qPrintable(id));
        QCOMPARE(model->postingId(), id);
        // The posting was saved with a comment, and from then on the form requires one. In
        // postedTruckReplies() the posting has an empty comment and none is required.
        QVERIFY(model->isCommentMandatory());
        QCOMPARE(body.value("origin"),
            QVariant(QVariantMap { { "city", "Chicago" }, { "state", "IL" }, { "zip", "60607" } }));

        // The form now has a posting id, so the same save goes to the update path.
        model->setLength(48);
        model->setIsExposed(false);
        QVERIFY(saveAndRead(*model, "load-boards/truck/update", &body));
        QCOMPARE(body.keys(), (QStringList { "companyId", "updatingTruck" }));
        const QVariantMap updating = body.value("updatingTruck").toMap();
        QCOMPARE(updating.value("postingId").toString(), id);
        QCOMPARE(updating.value("provider").toString(), QStringLiteral("dat"));
        const QVariantMap data = updating.value("updatingTruckData").toMap();
        // An update leaves these keys out, although the form still holds values for them.
        for (const char *key : { "truckId", "equipmentType", "referenceId", "origin", "destination" })
            QVERIFY2(!data.contains(key), key);
        QCOMPARE(data.value("isExposed"), QVariant(false));
        QCOMPARE(data.value("length"), QVariant(48));
        QCOMPARE(model->length(), 48);

        // No fault is armed here: the service itself refuses this length. Only the start of the
        // message is compared, so its wording may change.
        model->setLength(250);
        QSignalSpy errors(model.get(), &EditModel::error);
        QVERIFY(!saveAndRead(*model, "load-boards/truck/update", &body));
        QCOMPARE(errors.count(), 1);
        QVERIFY(errors.first().at(0).toString().startsWith("Provider: dat. "));

        // Refused: the id stays and nothing closes.
        QSignalSpy closing(model.get(), &PostTruckDATModel::forceClose);
        server().armFault("load-boards/truck/delete", 200, 1,
            { { "body", QVariantMap { { "errors", QVariantList { provider("Locked") } } } } });
        QSignalSpy loaded(model.get(), &EditModel::loaded);
        model->deleteTruck();
        // Unlike refresh(), a delete does not raise processing(), so the end is awaited through
        // the loaded signal.
        QVERIFY(!model->processing());
        QVERIFY(loaded.wait(10000));
        QCOMPARE(model->postingId(), id);
        QCOMPARE(closing.count(), 0);

        changed.clear();
        // Both signals write to one list, because separate spies would show that each came but not
        // which came first.
        QList<QString> order;
        connect(model.get(), &PostTruckDATModel::postingIdChanged, this,
            [&order](const QString &v) { order << "id:" + v; });
        connect(model.get(), &PostTruckDATModel::forceClose, this, [&order] { order << "close"; });
        model->deleteTruck();
        QVERIFY(loaded.wait(10000));
        // The id is cleared before the form closes, so whoever reacts to the closing already finds
        // no posting.
        QCOMPARE(order, (QList<QString> { "id:", "close" }));
        QVERIFY(model->postingId().isEmpty());
        // The service's own record is empty too, which leaves truck 101 unposted, as the other
        // tests expect to find it.
        QVERIFY(server()
                    .record(tenant(), "trucks", truck101.toLongLong())
                    .value("postingData")
                    .toList()
                    .isEmpty());
    }
};

QTEST_MAIN(TestPostTruckDATModel)
#include "tst_posttruckdatmodel.moc"
