/*
 * Checks how CarrierModel loads, saves and reports, by driving it over HTTP and comparing both its
 * properties and the requests the service logged. Each test builds its own model and goes through
 * load() and save(), which wait for the reply; their return value tells that it came, and the ok
 * flag tells whether the save was accepted. The tests share redRiver, looked up once in
 * initTestCase, and the records held by the service. Tests that save add or create a carrier of
 * their own, so Red River keeps its demo values. Faults and delays are armed on a path just before
 * the request that should meet them.
 */
#include "CarrierTestSupport.h"
#include "application/Application.h"
#include "common/QmlObject.h"
#include "common/RequestLog.h"
#include "models/carriers/CarrierInsuranceModel.h"
#include "models/carriers/CarrierModel.h"
#include "models/carriers/CarrierSettlementsListModel.h"
#include "models/tables/ColumnsModel.h"
#include "models/tables/EnumColumnNames.h"
#include "models/tables/HttpTableListModel.h"
#include "tools/configuration/ConfigurationManager.h"
#include "tools/rights/RightsChecker.h"

#include <QCryptographicHash>
#include <QQmlEngine>

#include <algorithm>

// The carrier record against the local service: the demo carrier with its
// rating and dates, the body it saves, a new carrier bound to its tables
// before it reports, stale and failed loads, the tab counters and the
// settlements table.
class TestCarrierRecord : public CarrierTestCase
{
    Q_OBJECT

    QString redRiver;

    // Goes through the property name, as QML would, and not through the typed getters. The cast
    // gives null for an unknown property or another kind of object, so a name added to tables must
    // be a property holding an HttpTableListModel.
    static HttpTableListModel *table(CarrierModel &carrier, const char *property)
    {
        return qobject_cast<HttpTableListModel *>(carrier.property(property).value<QObject *>());
    }
    // newCarrierIsBoundBeforeItReports expects one path for each name here, so its count of 6 has
    // to change together with this list.
    static constexpr const char *tables[] = { "filesModel", "commentsModel", "chargesModel",
        "settlementsModel", "contactsModel", "insuranceModel" };

private Q_SLOTS:
    // This slot hides the base class's slot of the same name, so the base set-up is called by
    // hand, and before the first lookup.
    void initTestCase()
    {
        CarrierTestCase::initTestCase();
        redRiver = carrierId(QStringLiteral("Red River Carriers"));
        // A failed check here makes Qt Test skip the test functions. Without it an empty id would
        // turn the loads below into new carriers, because load() with an empty id starts one.
        QVERIFY(!redRiver.isEmpty());
    }

    // Both spies are connected before the load, so they show that a whole load is told once and
    // not once per field.
    void demoCarrierReadsBack()
    {
        CarrierModel carrier;
        QSignalSpy zips(&carrier, &CarrierModel::zipChanged);
        QSignalSpy changes(&carrier, &EditModel::dataChanged);
        QVERIFY(load(carrier, redRiver));
        QCOMPARE(carrier.errorText(), QString());
        QCOMPARE(zips.count(), 1);
        QCOMPARE(changes.count(), 1);
        QCOMPARE(carrier.name(), QStringLiteral("Red River Carriers"));
        QCOMPARE(carrier.zip(), QStringLiteral("71101"));
        QCOMPARE(carrier.safetyRating(), CarrierModel::Satisfactory);
        QCOMPARE(carrier.macropointCarrierId(), QStringLiteral("MP-RRC-0042"));
        QCOMPARE(carrier.daysToPay(), 30u);
        QVERIFY(carrier.monitor());
        QVERIFY(carrier.contractDate().isValid());
        QVERIFY(carrier.active());
        // A stored carrier can be sent to QuickBooks and unlinked.
        QCOMPARE(carrier.qbEnabled(), int(EditModel::QBAll));
        // The closing slash matters: with id 4, a path such as carriers/42/charges would pass a
        // check for carriers/4 alone.
        for (const char *name : tables)
            QVERIFY2(table(carrier, name)->path().startsWith("carriers/" + redRiver + "/"), name);
        QCOMPARE(table(carrier, "chargesModel")->path(), "carriers/" + redRiver + "/charges");

        // The same value again changes nothing; a new zip tells only itself.
        changes.clear();
        // Dropping the signals of the load leaves counts that belong to the two setters alone.
        zips.clear();
        carrier.setName(carrier.name());
        // The zip goes from 71101 to 71102 in the model only. It is not saved, so the other tests
        // still find the demo value.
        carrier.setZip(QStringLiteral("71102"));
        QCOMPARE(changes.count(), 0);
        QCOMPARE(zips.count(), 1);
    }

    // Changes five fields and then looks at the PUT the service received, since the keys and value
    // formats of the body differ from the property names and types.
    void savesTheWholeBody()
    {
        const qint64 id = add("carriers", { { "name", "Body Check" } });
        CarrierModel carrier;
        QVERIFY(load(carrier, QString::number(id)));
        carrier.setDaysToPay(45);
        carrier.setMonitor(true);
        carrier.setMacropointCarrierId(QStringLiteral("MP-77"));
        carrier.setContractDate(QDate(2026, 3, 4));
        carrier.setSafetyRating(CarrierModel::Conditional);
        bool ok = false;
        QVERIFY(save(carrier, &ok));
        QVERIFY2(ok, qPrintable(carrier.errorText()));
        const QVariantMap body = lastBody(QStringLiteral("carriers/%1").arg(id), QStringLiteral("PUT"));
        // The PUT carries the full record and not just the five changed fields. A field added to
        // or taken from the body changes this number.
        QCOMPARE(body.size(), 29);
        // toInt() would also accept the text "45", so the type is checked first to prove that a
        // JSON number was sent.
        QCOMPARE(body.value("daysToPay").typeId(), QMetaType::LongLong);
        QCOMPARE(body.value("daysToPay").toInt(), 45);
        QCOMPARE(body.value("monitorIns").toBool(), true);
        QCOMPARE(body.value("macropointId").toString(), QStringLiteral("MP-77"));
        QCOMPARE(body.value("contractDate").toString(), QStringLiteral("2026-03-04"));
        // A key that is absent from the map also reads as null, so contains() is needed to prove
        // that an unset date is sent as an explicit null.
        QVERIFY(body.contains("creditCheckDate") && body.value("creditCheckDate").isNull());
        QVERIFY(body.value("safetyRatingDate").isNull());
        QCOMPARE(body.value("safetyRating").toString(), QStringLiteral("Conditional"));
        // The property is called monitor but travels as monitorIns; the property's own name must
        // not slip into the body as well.
        QVERIFY(!body.contains("monitor"));

        // A second model has nothing in memory, so what it shows must have come back from the
        // service.
        CarrierModel again;
        QVERIFY(load(again, QString::number(id)));
        QCOMPARE(again.safetyRating(), CarrierModel::Conditional);
        QCOMPARE(again.contractDate(), QDate(2026, 3, 4));
        QCOMPARE(again.macropointCarrierId(), QStringLiteral("MP-77"));
    }

    // A save the service refuses takes the QuickBooks actions away until a
    // save goes through.
    void quickBooksActionsFollowTheSave()
    {
        const qint64 id = add("carriers", { { "name", "Books Check" } });
        CarrierModel carrier;
        QVERIFY(load(carrier, QString::number(id)));
        QCOMPARE(carrier.qbEnabled(), int(EditModel::QBAll));
        // Armed after the load, because the load asks for the same path and would use up the
        // single fault meant for the save.
        server().armFault(QStringLiteral("carriers/%1").arg(id), 400, 1,
            { { "body", QVariantMap { { "message", "The carrier is locked" } } } });
        carrier.setDaysToPay(15);
        // Starts as true, so the check for false below proves that save() really wrote the result.
        bool ok = true;
        QVERIFY(save(carrier, &ok));
        QVERIFY(!ok);
        // No QuickBooks flag is left after the refusal. The fault is spent by now, so the next
        // save reaches the service normally and brings QBAll back.
        QCOMPARE(carrier.qbEnabled(), 0);
        QVERIFY(save(carrier, &ok));
        QVERIFY2(ok, qPrintable(carrier.errorText()));
        QCOMPARE(carrier.qbEnabled(), int(EditModel::QBAll));
    }

    // "Provisional" matches no rating and reads as -1. The name of -1 is an empty string, so a
    // body built from the enum alone would erase the stored text; the model has to send back the
    // key it was given.
    void unknownRatingGoesBackAsItCame()
    {
        const qint64 id = add("carriers", { { "name", "Odd Rating" }, { "safetyRating", "Provisional" } });
        CarrierModel carrier;
        QVERIFY(load(carrier, QString::number(id)));
        QCOMPARE(int(carrier.safetyRating()), -1);
        bool ok = false;
        QVERIFY(save(carrier, &ok));
        // The service refuses the key it does not know; what matters is that
        // the client did not wipe it.
        QCOMPARE(lastBody(QStringLiteral("carriers/%1").arg(id), QStringLiteral("PUT")).value("safetyRating"),
            QVariant("Provisional"));
        // Looks at the stored record itself, which the refused PUT must have left alone.
        QCOMPARE(server().record(tenant(), "carriers", id).value("safetyRating").toString(), "Provisional");
    }

    // Loads a stored carrier first, so that values, paths and requests left over from it would
    // show up in the new one.
    void newCarrierIsBoundBeforeItReports()
    {
        CarrierModel carrier;
        QVERIFY(load(carrier, redRiver));
        // The stored carrier's counters go out after its load.
        QVERIFY(QTest::qWaitFor(
            [&] { return server().requestCount("carriers/" + redRiver + "/counters") > 0; }, 10000));
        // The counters request has to be seen before the log is cleared. Sent later, it would land
        // in the emptied log and break the check below that a new carrier sends nothing.
        server().clearRequestLog();
        // A new carrier in a used model starts from the defaults and lists nothing.
        QVERIFY(load(carrier, QString()));
        QVERIFY(carrier.isNew());
        QCOMPARE(carrier.name(), QString());
        QCOMPARE(carrier.safetyRating(), CarrierModel::None);
        QCOMPARE(carrier.daysToPay(), 0u);
        QVERIFY(carrier.active());
        QVERIFY(!carrier.monitor());
        QVERIFY(!carrier.contractDate().isValid());
        for (const char *name : tables)
            QVERIFY2(table(carrier, name)->path().isEmpty(), name);
        // The wildcard covers the counters and the table requests alike: a carrier without an id
        // has nothing to ask for.
        QCOMPARE(server().requestCount("carriers/*"), 0);

        carrier.setName(QStringLiteral("Fresh Haul"));
        QStringList pathsAtSave;
        // The paths are read inside the saved signal, because that is when a listener may start
        // using the tables. Reading them after save() would also pass if they were set too late.
        connect(&carrier, &EditModel::saved, this, [&](bool) {
            for (const char *name : tables)
                pathsAtSave << table(carrier, name)->path();
        });
        bool ok = false;
        QVERIFY(save(carrier, &ok));
        QVERIFY2(ok, qPrintable(carrier.errorText()));
        // The id exists only from here on, since the service gives it in its answer to the POST.
        const QString id = carrier.itemId();
        QVERIFY(!carrier.isNew());
        // Six paths also mean that saved was emitted once; a second signal would have made twelve.
        QCOMPARE(pathsAtSave.size(), 6);
        for (const QString &path : pathsAtSave)
            QVERIFY2(path.startsWith("carriers/" + id + "/"), qPrintable(path));
        const QVariantMap body = lastBody(QStringLiteral("carriers"), QStringLiteral("POST"));
        QCOMPARE(body.value("name").toString(), QStringLiteral("Fresh Haul"));
        // The untouched default rating is sent by its key, not as an empty string or a number.
        QCOMPARE(body.value("safetyRating").toString(), QStringLiteral("None"));
        QCOMPARE(body.value("active").toBool(), true);
    }

    void failedAndStaleLoads()
    {
        CarrierModel carrier;
        // An answer with status 200 and an empty body counts as a failed load: the load finishes,
        // but with an error text and a blank carrier.
        server().armFault("carriers/" + redRiver, 200, 1, { { "body", QVariantMap() } });
        QVERIFY(load(carrier, redRiver));
        QCOMPARE(carrier.errorText(), QStringLiteral("Not found!"));
        QCOMPARE(carrier.name(), QString());

        // Only the latest load is applied, however the answers come.
        const QString prairie = carrierId(QStringLiteral("Prairie Wind Transport"));
        // Red River's answer is held back for 600 ms, so the carrier asked for first normally
        // answers last.
        server().armDelay("carriers/" + redRiver, 600);
        // Created after the failed load above, so it counts the signals of the two competing loads
        // only.
        QSignalSpy loaded(&carrier, &EditModel::loaded);
        carrier.load(redRiver);
        carrier.load(prairie);
        QVERIFY(loaded.wait(10000));
        // Waits past the 600 ms delay so that the late answer has time to arrive. Checking at once
        // would pass even if the stale answer later replaced Prairie Wind.
        QTest::qWait(900);
        QCOMPARE(loaded.count(), 1);
        QCOMPARE(carrier.name(), QStringLiteral("Prairie Wind Transport"));
        QCOMPARE(carrier.safetyRating(), CarrierModel::Conditional);
    }

    void counters()
    {
        CarrierModel carrier;
        QVERIFY(load(carrier, redRiver));
        TableModel *charges = carrier.chargesModel();
        // Charges come first on purpose: counted follows this order, and counted.first() is
        // compared with the charges tab further down.
        const QList<TableModel *> tabs { charges, carrier.settlementsModel(), carrier.contactsModel(),
            carrier.insuranceModel(), carrier.commentsModel(), carrier.filesModel() };
        // Red River has records on every tab; each counter names as many as
        // the tab then lists.
        QVERIFY(QTest::qWaitFor(
            [&] {
                return std::all_of(
                    tabs.begin(), tabs.end(), [](TableModel *t) { return t->totalCount() > 0; });
            },
            10000));
        // The counters are asked for without any query parameters.
        QVERIFY(RequestLog::queries(server(), "carriers/" + redRiver + "/counters").last().isEmpty());
        // The numbers are copied before the tables are selected, because a listing sets
        // totalCount() too and the comparison would then be of a value with itself.
        QList<int> counted;
        for (TableModel *tab : tabs)
            counted << tab->totalCount();
        for (int i = 0; i < tabs.size(); ++i) {
            auto *list = qobject_cast<HttpTableListModel *>(tabs.at(i));
            QVERIFY(list);
            // The spy must exist before select(), or wait() could miss the signal.
            QSignalSpy listed(list, &HttpTableModel::rowsLoaded);
            list->select();
            QVERIFY(listed.wait(10000));
            QCOMPARE(list->totalCount(), counted.at(i));
        }

        // A failing reply changes nothing; a missing key counts 0.
        server().armFault("carriers/*/counters", 500);
        QVERIFY(load(carrier, redRiver));
        // An empty fault list means that the service has used the fault. The reply may still be on
        // its way to the model, hence the short wait that follows.
        QVERIFY(QTest::qWaitFor([&] { return server().armedFaults().isEmpty(); }, 10000));
        QTest::qWait(200);
        QCOMPARE(charges->totalCount(), counted.first());
        // A count no demo tab holds, so that the answer shows when it lands.
        server().armFault("carriers/*/counters", 200, 1, { { "body", QVariantMap { { "charges", 917 } } } });
        QVERIFY(load(carrier, redRiver));
        QVERIFY(QTest::qWaitFor([&] { return charges->totalCount() == 917; }, 10000));
        // Both tabs had a count above 0 earlier, so 0 here shows that keys left out of the answer
        // reset their tab and do not keep the old number.
        QCOMPARE(carrier.settlementsModel()->totalCount(), 0);
        QCOMPARE(carrier.filesModel()->totalCount(), 0);
    }

    // Follows the settlements tab from its default columns through one listing to the stored
    // column layout.
    void settlementsTable()
    {
        CarrierModel carrier;
        QVERIFY(load(carrier, redRiver));
        auto *settlements = qobject_cast<CarrierSettlementsListModel *>(carrier.settlementsModel());
        QVERIFY(settlements);
        QCOMPARE(settlements->tableName(), QStringLiteral("settlements"));
        QCOMPARE(settlements->limitCount(), 25);
        QCOMPARE(settlements->columns()->listActiveColumns(),
            QStringList({ "id", "date", "cutoffDate", "emailSentDate", "total" }));
        QSignalSpy loaded(settlements, &HttpTableModel::rowsLoaded);
        settlements->select();
        QVERIFY(loaded.wait(10000));
        // At least two rows are needed for the order check on the next line to mean anything.
        QVERIFY(settlements->rowCount() > 1); // Red River has been paid more than once
        QVERIFY(settlements->rowId(0).toInt() > settlements->rowId(settlements->rowCount() - 1).toInt());
        const QUrlQuery sent
            = RequestLog::queries(server(), "carriers/" + redRiver + "/settlements/list").last();
        // invoicingCompanyId is not among the active columns, yet it must be requested, as
        // invoicingCompanyId() reads it per row. Splitting at the commas compares whole field
        // names.
        QVERIFY2(sent.queryItemValue("fields", QUrl::FullyDecoded).split(',').contains("invoicingCompanyId"),
            qPrintable(sent.toString()));
        QVERIFY(sent.queryItemValue("sort", QUrl::FullyDecoded).startsWith("id||DESC"));
        QCOMPARE(sent.queryItemValue("limit"), "25");
        QVERIFY(settlements->invoicingCompanyId(0) > 0);
        // 0 stands for no company. Row -1, the usual index for no selection, gives it, and so does
        // row 3 with the demo data.
        QCOMPARE(settlements->invoicingCompanyId(-1), 0);
        QCOMPARE(settlements->invoicingCompanyId(3), 0);

        // The user's columns are kept under the table's own key.
        ColumnsModel *columns = settlements->columns();
        QSignalSpy written(columns, &ColumnsModel::stateChanged);
        columns->move(1, 0, 1);
        // The state may be written during move() or later. wait() sees only signals still to come,
        // so the count is looked at first.
        QVERIFY(written.count() > 0 || written.wait());
        // The key ends in a digest of the column titles run together: ID, Date, Cutoff Date, Date
        // Submitted, Total. Renaming a title or changing this order gives another key, and a
        // layout stored before is no longer found.
        const QByteArray digest
            = QCryptographicHash::hash("IDDateCutoff DateDate SubmittedTotal", QCryptographicHash::Md5)
                  .toHex();
        const QString key = QStringLiteral("ColumnOptions_%1_carrier_settlements_%2")
                                .arg(RightsChecker::getInstance()->getUserId())
                                .arg(QString::fromLatin1(digest));
        QVERIFY(!ConfigurationManager::getInstance()->getLocalValue(key).toString().isEmpty());
    }

    // The columns travel as int and are cast back to the enum in the test.
    void ratingsAndTypesByName_data()
    {
        QTest::addColumn<int>("column");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("name");
        QTest::newRow("rating") << int(SqlTableColumn::CarrierSafetyRating) << "Conditional"
                                << "Conditional";
        // A known key without a rating gives a single space, while an unknown key gives an empty
        // string, so the two stay distinguishable.
        QTest::newRow("no rating") << int(SqlTableColumn::CarrierSafetyRating) << "None"
                                   << " ";
        QTest::newRow("unknown rating") << int(SqlTableColumn::CarrierSafetyRating) << "Great"
                                        << "";
        QTest::newRow("policy") << int(SqlTableColumn::CarrierInsuranceType) << "CompanyWorkers"
                                << "Company Workers Insurance";
        QTest::newRow("unknown policy") << int(SqlTableColumn::CarrierInsuranceType) << "Auto"
                                        << "";
    }
    void ratingsAndTypesByName()
    {
        QFETCH(int, column);
        QFETCH(QString, key);
        QTEST(EnumColumnNames::name(SqlTableColumn::Type(column), key), "name");
        // 4 and -1 name no rating. -1 does occur in practice, as the value of a stored key the
        // model does not know.
        QCOMPARE(CarrierModel::getSafetyRating(CarrierModel::SafetyRating(4)), QString());
        QCOMPARE(CarrierModel::getSafetyRating(CarrierModel::SafetyRating(-1)), QString());
    }

    // Builds an object from QML text to prove that the four carrier types, their enum values and
    // the rating list can be used from there.
    void reachedFromQml()
    {
        // The types must be registered before the engine compiles the import, or object comes back
        // null with the reason in error.
        Application::registerQmlTypes();
        QQmlEngine engine;
        QString error;
        auto object = createQmlObject(engine,
            "import QtQml\nimport ferrow.models\nQtObject {\n"
            "  property CarrierModel carrier: CarrierModel {}\n"
            "  property CarrierInsuranceModel policy: CarrierInsuranceModel {}\n"
            "  property CarrierChargeModel charge: CarrierChargeModel {}\n"
            "  property CarrierContactModel contact: CarrierContactModel {}\n"
            "  property int conditional: CarrierModel.Conditional\n"
            "  property int liability: CarrierInsuranceModel.Liability\n"
            "  property int earnings: CarrierChargeModel.Earnings\n"
            "  property int ratings: carrier.safetyRatingModel.rowCount()\n"
            "}\n",
            &error);
        QVERIFY2(object, qPrintable(error));
        // None of the expected values is 0, the default of an int property, so a name that did not
        // resolve cannot pass unnoticed.
        QCOMPARE(object->property("conditional").toInt(), 2);
        QCOMPARE(object->property("liability").toInt(), 2);
        QCOMPARE(object->property("earnings").toInt(), 3);
        QCOMPARE(object->property("ratings").toInt(), 4);
    }

    // Emits the manager's signal by hand and stores no setting, so the test works from whatever
    // value is current and leaves the configuration as it was.
    void macropointFollowsTheSetting()
    {
        ConfigurationManager *config = ConfigurationManager::getInstance();
        CarrierModel carrier;
        const bool before = carrier.macropointCarrierIdVisible();
        QSignalSpy visible(&carrier, &CarrierModel::macropointCarrierIdVisibleChanged);
        // The right setting with an unchanged value must stay silent.
        Q_EMIT config->configChanged(ConfigurationManager::MacropointEnabled, before, 0);
        QCOMPARE(visible.count(), 0);
        // A changed value under another setting must be ignored; a model that did not look at the
        // key would flip here.
        Q_EMIT config->configChanged(ConfigurationManager::CompanyID, !before, 0);
        QCOMPARE(visible.count(), 0);
        Q_EMIT config->configChanged(ConfigurationManager::MacropointEnabled, !before, 4);
        QCOMPARE(visible.count(), 1);
        QCOMPARE(carrier.macropointCarrierIdVisible(), !before);
    }
};

// The moc output is included below because the class with Q_OBJECT is defined in this source file
// and not in a header.
QTEST_MAIN(TestCarrierRecord)
#include "tst_carrierrecord.moc"
