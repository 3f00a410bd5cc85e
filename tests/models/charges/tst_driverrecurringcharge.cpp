/*
 * Runs Qt Test slots that drive a recurring-charge model through its setters, loads it and saves
 * it, then checks both the model's state and the requests the service logged. A slot ending in
 * _data fills a table, and the slot of the same base name runs once per row. The ids found in
 * initTestCase are shared by the later slots, while each run builds its own model. Where a reply
 * must have fixed content, it is armed on the server before the load. Order matters throughout:
 * selection and driver go in before a load, form values after it.
 */
#include "ChargeTestCase.h"
#include "models/charges/DriverRecurringChargeModel.h"
#include "models/lists/ComboBoxListModel.h"
#include "tools/http/HttpResult.h"
#include "tools/http/HttpResultParser.h"
#include "tools/http/lists/HttpListRequest.h"

#include <QUrlQuery>

using Model = DriverRecurringChargeModel;

// A driver's recurring charge against the local service: the subtypes each
// type offers, the truck a new charge starts with, the routes of one driver,
// an existing charge and a group, and the replies a load gets.
class TestDriverRecurringCharge : public ChargeTestCase
{
    Q_OBJECT

    QString maria;
    // Ids looked up once in initTestCase and only read afterwards, so the slots don't depend on
    // each other through them.
    QString truck;
    QString trailer;

    // Shares its name with a test slot but takes an argument and sits outside the slots section,
    // so Qt Test doesn't run it. It returns the names in row order, which makes the comparisons
    // below sensitive to order as well as content.
    static QStringList subtypeNames(const Model &charge)
    {
        QStringList names;
        for (int row = 0; row < charge.subtypeModel()->rowCount(); ++row)
            names << charge.subtypeModel()->index(row).data(ComboBoxListModel::TextRole).toString();
        return names;
    }

private Q_SLOTS:
    void initTestCase()
    {
        // This slot stands in for the base class's one, so the base set-up runs through this
        // explicit call, and it has to come before the lookups.
        ChargeTestCase::initTestCase();
        maria = idOf("drivers", "lastName", "Lopez");
        truck = idOf("trucks", "unitNumber", "101");
        trailer = idOf("trailers", "unitNumber", "5301");
        // A failure here makes Qt Test skip the test slots, so none of them runs with an empty id.
        QVERIFY(!maria.isEmpty() && !truck.isEmpty() && !trailer.isEmpty());
    }

    void subtypeNames()
    {
        // The name of None is a single space, not an empty string; the same blank entry heads each
        // list expected below.
        QCOMPARE(Model::getSubtypeName(Model::None), QStringLiteral(" "));
        QCOMPARE(Model::getSubtypeName(Model::PercentGrossPay), QStringLiteral("Percent Gross Pay"));
        // A number without a name gives an empty string. QCOMPARE counts null and empty QStrings
        // as equal, so either would pass.
        QCOMPARE(Model::getSubtypeName(Model::Subtype(7)), QString());
    }

    // The lists are exact and ordered. Type 1 offers six entries for one driver but four for two,
    // because escrow and advance fall away; type 3 loses advance the same way and keeps just the
    // blank.
    void subtypesByType_data()
    {
        QTest::addColumn<uint>("type");
        QTest::addColumn<bool>("twoDrivers");
        QTest::addColumn<QStringList>("names");
        const QString miles = "Equipment Leasing (per miles)", odometer = "Equipment Leasing (per odometer)",
                      reefer = "Reefer Deduction", escrow = "Escrow/Security Deposit", advance = "Advance";
        QTest::newRow("deduction") << 1u << false
                                   << QStringList { " ", miles, odometer, reefer, escrow, advance };
        QTest::newRow("reimbursement") << 2u << false << QStringList { " ", escrow };
        QTest::newRow("earnings") << 3u << false << QStringList { " ", advance };
        QTest::newRow("no type") << 0u << false << QStringList { " " };
        QTest::newRow("deduction, two drivers") << 1u << true << QStringList { " ", miles, odometer, reefer };
        QTest::newRow("earnings, two drivers") << 3u << true << QStringList { " " };
    }
    void subtypesByType()
    {
        QFETCH(uint, type);
        QFETCH(bool, twoDrivers);
        QFETCH(QStringList, names);
        Model charge;
        charge.setDriverId("41");
        if (twoDrivers)
            charge.setDriverId("42");
        // Before a load, a second setDriverId replaces the first: 42 takes the place of 41 and the
        // list stays at one entry.
        QCOMPARE(charge.driverIdList().size(), 1);
        if (twoDrivers) {
            // A loaded charge keeps the driver it was opened for beside its own.
            server().armFault("driver-recurring-charges/5", 200, 1,
                { { "body", QVariantMap { { "id", 5 }, { "driverId", 43 }, { "type", "Deduction" } } } });
            // Trace of the ids: 42 is set when the load starts, the reply brings 43, and 44 then
            // replaces 43. The list ends as 42 and 44, which is how a charge comes to have two
            // drivers.
            QVERIFY(load(charge, "5"));
            charge.setDriverId("44");
            QCOMPARE(charge.driverIdList(), (QStringList { "42", "44" }));
        }
        // The type has to be set before the fill, since the fill picks the entries by type and by
        // number of drivers.
        charge.setType(type);
        charge.fillSubtype();
        QCOMPARE(subtypeNames(charge), names);
    }

    // The signal count is not a count of net changes. For a deduction Escrow ends as it began, yet
    // two signals are expected; for earnings, which doesn't offer Escrow, the subtype ends at 0
    // after one.
    void subtypeChangedCounts_data()
    {
        QTest::addColumn<uint>("type");
        QTest::addColumn<uint>("after");
        QTest::addColumn<int>("emitted");
        QTest::newRow("escrow kept for a deduction") << 1u << uint(Model::Escrow) << 2;
        QTest::newRow("escrow dropped for earnings") << 3u << 0u << 1;
    }
    void subtypeChangedCounts()
    {
        QFETCH(uint, type);
        QFETCH(uint, after);
        QFETCH(int, emitted);
        Model charge;
        charge.fillSubtype();
        charge.setSubtype(Model::Escrow);
        charge.setType(type);
        // The spy starts after the setters, so it counts just the signals of the second fill.
        QSignalSpy changed(&charge, &Model::subtypeChanged);
        charge.fillSubtype();
        QCOMPARE(charge.subtype(), after);
        QCOMPARE(changed.count(), emitted);
    }

    void newChargeTakesTheDriversTruck()
    {
        Model charge;
        charge.setDriverId(maria);
        charge.setOwnerChargeEnabled(true);
        charge.setDriverVisible(false);
        charge.setDriversSelection(Model::SingleDriver);
        charge.setDescription("left over");
        // Id "0" opens a new charge. The values set above go in first because the load needs the
        // driver to find a truck, and because the test is about which of them outlast it.
        QVERIFY(load(charge, "0"));
        QCOMPARE(charge.truckId(), truck);
        QCOMPARE(charge.trailerId(), trailer);
        // What the caller set survives the reset; the rest is cleared.
        QCOMPARE(charge.driverId(), maria);
        QVERIFY(charge.ownerChargeEnabled());
        QVERIFY(!charge.driverVisible());
        QCOMPARE(charge.driversSelection(), uint(Model::SingleDriver));
        // "left over" was set before the load, so an empty text here proves the reset took place.
        QCOMPARE(charge.description(), QString());
        QCOMPARE(charge.type(), 1u);
        const QUrlQuery query(lastRequest("trucks/list/search").value("query").toString());
        // The search value is itself encoded inside the query, hence the full decoding before
        // looking for the field name. Its presence shows that the truck search also covers the
        // co-driver.
        QVERIFY(query.queryItemValue("search", QUrl::FullyDecoded).contains("coDriverId"));
    }

    void groupDropsEquipmentOfOneDriver()
    {
        Model charge;
        charge.setDriversSelection(Model::AllDrivers);
        charge.fillSubtype();
        // The fill comes before the load on purpose: loading a new group charge takes the odometer
        // and reefer entries out of a list that is already filled.
        QVERIFY(load(charge, "0"));
        QCOMPARE(subtypeNames(charge),
            (QStringList { " ", "Equipment Leasing (per miles)", "Escrow/Security Deposit", "Advance" }));
        QVERIFY(charge.truckId().isEmpty());
        // Another fill builds the list from the type again: the blank plus five deduction subtypes
        // makes 6, so the narrowing done by the load doesn't outlast it.
        charge.fillSubtype();
        QCOMPARE(charge.subtypeModel()->rowCount(), 6);
    }

    // In a route, %1 is the driver and %2 the charge. The three flags say what the body carries:
    // the driver's id just when one driver's charge is created, the truck just for odometer
    // leasing, the trailer just for reefer.
    void saveRoutes_data()
    {
        QTest::addColumn<uint>("selection");
        QTest::addColumn<bool>("existing");
        QTest::addColumn<uint>("subtype");
        QTest::addColumn<QString>("method");
        QTest::addColumn<QString>("route");
        QTest::addColumn<bool>("driverKey");
        QTest::addColumn<bool>("truckKey");
        QTest::addColumn<bool>("trailerKey");
        QTest::newRow("single driver") << 1u << false << 0u << "POST"
                                       << "drivers/%1/recurring-charges" << true << false << false;
        QTest::newRow("stored") << 1u << true << 0u << "PUT"
                                << "drivers/%1/recurring-charges/%2" << false << false << false;
        QTest::newRow("odometer leasing") << 1u << false << uint(Model::EquipmentLeasingOdometer) << "POST"
                                          << "drivers/%1/recurring-charges" << true << true << false;
        QTest::newRow("reefer") << 1u << false << uint(Model::Reefer) << "POST"
                                << "drivers/%1/recurring-charges" << true << false << true;
        QTest::newRow("all drivers") << 2u << false << 0u << "POST"
                                     << "driver-recurring-charges/bulk" << false << false << false;
        QTest::newRow("owner-operators") << 4u << false << 0u << "POST"
                                         << "driver-recurring-charges/bulk" << false << false << false;
    }
    void saveRoutes()
    {
        QFETCH(uint, selection);
        QFETCH(bool, existing);
        QFETCH(uint, subtype);
        QFETCH(QString, method);
        QFETCH(QString, route);
        QFETCH(bool, driverKey);
        QFETCH(bool, truckKey);
        QFETCH(bool, trailerKey);
        // Each row gets a fresh driver, so the charges listed for that driver at the end don't
        // include ones stored for a driver of another row.
        const QString driver = QString::number(
            add("drivers", { { "firstName", "Rene" }, { "lastName", QTest::currentDataTag() } }));
        Model charge;
        charge.setDriverId(driver);
        charge.setDriversSelection(selection);
        QVERIFY(load(charge, "0"));
        // Truck and trailer are both set whatever the subtype, so a null in the body shows that
        // the save left them out, not that they were missing. They follow the load because it
        // resets the form.
        charge.setTruckId(truck);
        charge.setTrailerId(trailer);
        charge.setStartDate(QDate(2025, 1, 6));
        charge.setRecurring(1);
        charge.setChargeDay(1);
        charge.setRate(12.5);
        charge.setSubtype(subtype);
        charge.setDescription(QStringLiteral("Plan %1").arg(QTest::currentDataTag()));
        bool ok = false;
        // The first save creates the charge and gives it an id, which turns the second into a PUT.
        // Clearing the log between them leaves only the second to be examined.
        if (existing) {
            QVERIFY(save(charge, &ok));
            QVERIFY2(ok, qPrintable(charge.errorText()));
            server().clearRequestLog();
        }
        QVERIFY(save(charge, &ok));
        QVERIFY2(ok, qPrintable(charge.errorText()));
        // Built after the save, as the id of a new charge is known only then. Routes with fewer
        // placeholders ignore the surplus values, so the bulk route stays as written.
        const QString path = route.arg(driver, charge.itemId());
        const QVariantMap request = lastRequest(path);
        QCOMPARE(request.value("method").toString(), method);
        const QVariantMap body = request.value("body").toMap();
        QCOMPARE(body.contains("driverId"), driverKey);
        QCOMPARE(body.value("selection").toUInt(), selection);
        // isNull is true for a null value and for an absent key alike, so this accepts both; the
        // driverId check above tests for the key itself.
        QCOMPARE(body.value("truckId").isNull(), !truckKey);
        QCOMPARE(body.value("trailerId").isNull(), !trailerKey);
        QCOMPARE(body.value("recurring").toInt(), 1);
        QCOMPARE(body.value("deductionDay").toInt(), 1);
        // The rows for one driver end here; selections 2 and 4 go on.
        if (selection == 1)
            return;
        // A group: no id, nothing more to save; one charge per driver stored.
        QVERIFY(charge.isNew());
        QVERIFY(charge.readOnly());
        QVERIFY(save(charge, &ok));
        QVERIFY(!ok);
        // Still one bulk request after two saves: the second was refused before anything was sent,
        // so the group isn't charged twice.
        QCOMPARE(server().requestLog("driver-recurring-charges/bulk").size(), 1);
        HttpListRequest list;
        // The spy is attached before the request starts, so the reply can't be missed.
        QSignalSpy listed(&list, &HttpRequest::finished);
        QUrlQuery query;
        query.addQueryItem("fields", "id,description");
        list.getList(QStringLiteral("drivers/%1/recurring-charges").arg(driver), query);
        QVERIFY(listed.wait(10000));
        const HttpResult result = listed.first().at(0).value<HttpResult>();
        QVERIFY(result.parser);
        const int expected = selection == 2 ? 1 : 0; // a new driver has no type: no owner-operator
        int mine = 0;
        // An empty row ends the list. Each match adds 1, and the description holds the row's name,
        // for example "Plan all drivers", so a charge from another row isn't counted.
        for (QVariantMap row = result.parser->first(); !row.isEmpty(); row = result.parser->next())
            mine += row.value("description").toString() == charge.description();
        QCOMPARE(mine, expected);
    }

    // uint(-1) stands for a name the model can't read. An unreadable or unoffered subtype becomes
    // 0 instead: earnings offers no Escrow, so that row expects 0 although the name is known.
    void loadReplies_data()
    {
        QTest::addColumn<QVariantMap>("reply");
        QTest::addColumn<uint>("type");
        QTest::addColumn<uint>("subtype");
        QTest::addColumn<uint>("recurring");
        QTest::addColumn<QString>("error");
        QTest::newRow("known names") << QVariantMap { { "id", 9 }, { "driverId", 3 }, { "type", "Earnings" },
            { "subtype", "Advance" }, { "recurring", "Monthly" }, { "deductionDay", "Friday" } }
                                     << 3u << uint(Model::Advance) << 3u << QString();
        QTest::newRow("a subtype the type does not offer") << QVariantMap { { "id", 9 }, { "driverId", 3 },
            { "type", "Earnings" }, { "subtype", "Escrow" }, { "recurring", "Weekly" } }
                                                           << 3u << 0u << 1u << QString();
        QTest::newRow("unknown names") << QVariantMap { { "id", 9 }, { "driverId", 3 }, { "type", "Bonus" },
            { "subtype", "Mystery" }, { "recurring", "Yearly" }, { "deductionDay", "Caturday" } }
                                       << uint(-1) << 0u << uint(-1) << QString();
        QTest::newRow("no record") << QVariantMap() << 1u << 0u << 0u << QStringLiteral("Not found!");
    }
    void loadReplies()
    {
        QFETCH(QVariantMap, reply);
        QFETCH(uint, type);
        QFETCH(uint, subtype);
        QFETCH(uint, recurring);
        QFETCH(QString, error);
        Model charge;
        // The status is 200 in each row, so in "no record" the error comes from the empty body
        // alone.
        server().armFault("driver-recurring-charges/9", 200, 1, { { "method", "GET" }, { "body", reply } });
        QVERIFY(load(charge, "9"));
        QCOMPARE(charge.errorText(), error);
        QCOMPARE(charge.type(), type);
        QCOMPARE(charge.subtype(), subtype);
        QCOMPARE(charge.recurring(), recurring);
        // Only the "unknown names" row passes this point: it has no error and its type is
        // uint(-1).
        if (!error.isEmpty() || type != uint(-1))
            return;
        // What the client could not read goes back as it came.
        QCOMPARE(charge.chargeDay(), uint(-1));
        // The service refuses the names; the client sent them as it read them.
        bool ok = true;
        // The return value and ok are separate: save returns true here although the charge was
        // refused.
        QVERIFY(save(charge, &ok));
        QVERIFY(!ok);
        // No driver was set in this test; the 3 in the path comes from the loaded reply.
        const QVariantMap body = lastBody("drivers/3/recurring-charges/9");
        QCOMPARE(body.value("type").toString(), QStringLiteral("Bonus"));
        QCOMPARE(body.value("recurring").toString(), QStringLiteral("Yearly"));
        QCOMPARE(body.value("deductionDay").toString(), QStringLiteral("Caturday"));
    }

    void withoutADriverNothingIsSent()
    {
        Model charge;
        QVERIFY(load(charge, "0"));
        // Cleared after the load, so the empty log checked at the end speaks for the save alone.
        server().clearRequestLog();
        // Starts as true, so the later check proves that save itself reported the failure.
        bool ok = true;
        QVERIFY(save(charge, &ok));
        QVERIFY(!ok);
        QCOMPARE(charge.errorText(), QStringLiteral("The recurring charge has no driver."));
        QCOMPARE(server().requestLog().size(), 0);
    }

    void storedChargeRoundTrip()
    {
        Model charge;
        charge.setDriverId(maria);
        QVERIFY(load(charge, "0"));
        charge.setType(1);
        charge.fillSubtype();
        // Follows setType and fillSubtype, because a fill drops a subtype that the type doesn't
        // offer.
        charge.setSubtype(Model::EquipmentLeasingMiles);
        charge.setRecurring(2);
        charge.setChargeDay(3);
        charge.setStartDate(QDate(2025, 2, 3));
        charge.setCollectDataFrom(QDate(2025, 2, 1));
        charge.setFixedCharge(50);
        charge.setRatePerMile(0.1);
        charge.setCountLimit(12);
        charge.setPauseDuringPto(true);
        charge.setDescription("Trailer lease per mile");
        bool ok = false;
        QVERIFY(save(charge, &ok));
        QVERIFY2(ok, qPrintable(charge.errorText()));
        const QString id = charge.itemId();
        // A second model that is given just the id, so the values compared below, the driver
        // included, must have come from the service.
        Model again;
        QVERIFY(load(again, id));
        QVERIFY2(again.errorText().isEmpty(), qPrintable(again.errorText()));
        QCOMPARE(again.driverId(), maria);
        QCOMPARE(again.subtype(), uint(Model::EquipmentLeasingMiles));
        QCOMPARE(again.recurring(), 2u);
        QCOMPARE(again.chargeDay(), 3u);
        QCOMPARE(again.collectDataFrom(), QDate(2025, 2, 1));
        QCOMPARE(again.countLimit(), 12);
        // QCOMPARE compares doubles with a tolerance, so 0.1 needn't come back bit for bit.
        QCOMPARE(again.ratePerMile(), 0.1);
        QVERIFY(again.pauseDuringPto());
    }
};

// The class is declared in a .cpp file, so its moc code has to be included after it; without that
// the Q_OBJECT members have no definition and linking fails.
QTEST_MAIN(TestDriverRecurringCharge)
#include "tst_driverrecurringcharge.moc"
