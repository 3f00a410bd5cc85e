/*
 * Runs WorkOrderModel against the local service and checks both the values it shows and the
 * requests it sends. The ids looked up once in initTestCase are shared by the tests, while each
 * test builds its own models. On a new order a service line can be read at once, but a newly added
 * part has to be waited for. Where requests are counted after a save, the log is cleared just
 * before it, so that the count covers that save alone.
 */
#include "common/DemoAccounts.h"
#include "common/EditRecordTestCase.h"
#include "models/shop/ServiceMechanicsComboboxModel.h"
#include "models/shop/WorkOrderModel.h"
#include "models/tables/ColumnsModel.h"
#include "models/tables/TableModel.h"
#include "tools/configuration/ConfigurationManager.h"

#include <QSignalSpy>
#include <QTest>

// A new work order against the local service: the sale prices and totals
// of its lines, their order, the header rules and the first save with its
// lines; then the update of a stored header. Demo records named: the parts
// Oil Filter and Air Filter, the Shop Warehouse, the services "Oil change"
// and "Brake inspection", the mechanic Owen Brooks, trucks 101 and 102 and
// trailer 5302; the company settings ShopTaxRate 8.25 and ShopMargin 12.5.
class TestWorkOrderModel : public EditRecordTestCase
{
    Q_OBJECT

    QString oil;
    QString airFilter;
    QString shopWarehouse;
    QString oilChange;
    QString brakes;
    QString owen;

    // Keeps the event loop running while it polls, so replies can arrive, and gives false after
    // ten seconds.
    static bool wait(const std::function<bool()> &condition) { return QTest::qWaitFor(condition, 10000); }
    static int rowOfPart(const WorkOrderModel &model, const QString &partId)
    {
        // Lines are kept in name order, so a part's row does not follow from when it was added.
        // Use the result as an index only once the line is known to be there, as an absent part
        // gives -1.
        for (int row = 0; row < model.parts().size(); ++row)
            if (model.parts().at(row).partId.toString() == partId)
                return row;
        return -1;
    }
    // A new order of the Shop Warehouse.
    void startNew(WorkOrderModel &model)
    {
        // Id "0" opens a new order that the service does not know yet.
        QVERIFY(load(model, QStringLiteral("0")));
        model.setWarehouseId(shopWarehouse);
    }

private Q_SLOTS:
    void initTestCase()
    {
        // This slot hides the one of the base class, so the base's setup has to be called by hand,
        // before anything here talks to the service.
        EditRecordTestCase::initTestCase();
        // The company's shop settings come with the sign-in.
        QVERIFY(signInAs(DemoAccounts::admin));
        oil = idByName("parts", "Oil Filter");
        airFilter = idByName("parts", "Air Filter");
        shopWarehouse = idByName("warehouses", "Shop Warehouse");
        oilChange = idByName("services", "Oil change");
        brakes = idByName("services", "Brake inspection");
        owen = idByName("users", "Owen Brooks");
        // An empty id means that a demo record was not found. Failing here makes Qt Test skip the
        // tests that would otherwise fail later for a less clear reason.
        QVERIFY(!oil.isEmpty() && !airFilter.isEmpty() && !shopWarehouse.isEmpty() && !oilChange.isEmpty()
            && !brakes.isEmpty() && !owen.isEmpty());
    }

    // Margin 12.5: the sale price and amount follow each price and quantity.
    void salePricesFollowTheMargin()
    {
        WorkOrderModel model;
        startNew(model);
        model.addPart(oil, QString(), "Oil Filter", "Fleetguard", "LF-9009");
        // The line does not appear within addPart, so row 0 must not be touched before this wait.
        QVERIFY(wait([&] { return model.parts().size() == 1; }));
        model.setPartPrice(0, 10);
        // 10 plus 12.5 percent is 11.25, and with a quantity of 1 the amount is the same.
        QCOMPARE(model.parts().at(0).salePrice, 11.25);
        QCOMPARE(model.parts().at(0).amount, 11.25);
        model.setPartQuantity(0, 2);
        QCOMPARE(model.parts().at(0).amount, 22.5);
        model.setPartPrice(0, 20);
        // 20 * 1.125 = 22.5, and the quantity of 2 set before still counts: 2 * 22.5 = 45.
        QCOMPARE(model.parts().at(0).salePrice, 22.5);
        QCOMPARE(model.parts().at(0).amount, 45.0);
        // The Price column shows the price as entered, not the sale price with its margin.
        QCOMPARE(model.partsModel()->cellData(0, "Price").toDouble(), 20.0);
        QVERIFY(!model.partsModel()->hasTotalHeader());
        // A repeated part raises the quantity of its line.
        model.addPart(oil);
        // There is no wait this time: raising an existing line from 2 to 3 is done when addPart
        // returns.
        QCOMPARE(model.parts().size(), 1);
        QCOMPARE(model.partQuantity(0), 3.0);
        // Parts of a new order are not sent one by one; they travel with the first save.
        QCOMPARE(server().requestCount("work-orders/*/parts*"), 0);
    }

    // Tax 8.25 on part amounts of 100 and 20; a service leaves the tax alone.
    void taxIsChargedOnParts()
    {
        WorkOrderModel model;
        startNew(model);
        QVERIFY(model.taxable());
        model.addPart(oil);
        model.addPart(airFilter);
        QVERIFY(wait([&] { return model.parts().size() == 2; }));
        // Chosen to show rounding to cents: 88.89 * 1.125 = 100.00125 becomes 100, and 17.78 *
        // 1.125 = 20.0025 becomes 20.
        model.setPartPrice(rowOfPart(model, oil), 88.89);
        model.setPartPrice(rowOfPart(model, airFilter), 17.78);
        QCOMPARE(model.parts().at(rowOfPart(model, oil)).amount, 100.0);
        QCOMPARE(model.parts().at(rowOfPart(model, airFilter)).amount, 20.0);
        // 8.25 percent of 100 + 20 is 9.9.
        QCOMPARE(model.taxTotal(), 9.9);
        model.addService(oilChange, "Oil change", 89);
        model.setServicePrice(0, 95.5);
        QCOMPARE(model.taxTotal(), 9.9);
        // 100 + 20 + 95.5 = 215.5: the service price goes in as it is, without the margin. With
        // the tax of 9.9 the total is 225.4.
        QCOMPARE(model.subtotal(), 215.5);
        QCOMPARE(model.total(), 225.4);
        model.setTaxable(false);
        QCOMPARE(model.taxTotal(), 0.0);
    }

    void taxableFromTheRate_data()
    {
        QTest::addColumn<QString>("rate");
        QTest::addColumn<bool>("taxable");
        // The comparison is strict: a rate of exactly 0.001 still counts as not taxable.
        QTest::newRow("0.001 is not above the threshold") << "0.001" << false;
        QTest::newRow("0.0011 is") << "0.0011" << true;
        QTest::newRow("none") << "0" << false;
    }
    void taxableFromTheRate()
    {
        QFETCH(QString, rate);
        QFETCH(bool, taxable);
        ConfigurationManager *config = ConfigurationManager::getInstance();
        const QVariant before = config->getValue(ConfigurationManager::ShopTaxRate, 0);
        config->setTemporaryValue(ConfigurationManager::ShopTaxRate, rate, 0);
        WorkOrderModel model;
        QVERIFY(load(model, QStringLiteral("0")));
        // The model has taken its rate during the load, so the setting can go back now. Doing it
        // before the compares keeps a failed one from leaving the changed rate to later tests.
        config->setTemporaryValue(ConfigurationManager::ShopTaxRate, before, 0);
        QCOMPARE(model.taxable(), taxable);
        // The rate is kept as configured even where the order is not taxable, as with 0.001.
        QCOMPARE(model.tax(), rate.toDouble());
    }

    // Upper case before lower case, whatever order the lines came in.
    void linesAreOrderedByName()
    {
        WorkOrderModel model;
        startNew(model);
        // One service id under three names, added out of order, so that only the name can decide
        // the row.
        for (const char *name : { "b", "A", "a" })
            model.addService(oilChange, name, 10);
        QStringList names;
        for (int row = 0; row < model.servicesModel()->rowCount(); ++row)
            names.append(model.servicesModel()->cellData(row, "name").toString());
        QCOMPARE(names, (QStringList { "A", "a", "b" }));
        QCOMPARE(model.services().size(), 3); // the same service on several lines
    }

    void truckInfo_data()
    {
        QTest::addColumn<int>("length");
        QTest::addColumn<bool>("appended");
        // The added text "\nOdometer: 12345" has 16 characters, so 984 gives exactly 1000, which
        // is accepted, while 985 would give 1001.
        QTest::newRow("984 characters take the line") << 984 << true;
        QTest::newRow("985 do not") << 985 << false;
        QTest::newRow("empty takes it without a line break") << 0 << true;
    }
    void truckInfo()
    {
        QFETCH(int, length);
        QFETCH(bool, appended);
        WorkOrderModel model;
        QVERIFY(load(model, QStringLiteral("0")));
        const QString before(length, QLatin1Char('x'));
        model.setDescription(before);
        model.updateTruckInfo("7", "12345");
        QCOMPARE(model.description(), before); // no truck: nothing at all
        QCOMPARE(model.customerId(), QString());
        model.setTruckId(idByName("trucks", "101", "unitNumber"));
        model.updateTruckInfo("7", "12345");
        const QString line
            = length == 0 ? QStringLiteral("Odometer: 12345") : QStringLiteral("\nOdometer: 12345");
        QCOMPARE(model.description(), appended ? before + line : before);
        // The customer is taken over even when the description was too long for the odometer line.
        QCOMPARE(model.customerId(), QStringLiteral("7"));
        model.updateTruckInfo("8", "1");
        QCOMPARE(model.customerId(), QStringLiteral("7")); // only when none is chosen
        // Cleared first, since a customer already chosen would be kept anyway and hide the rule
        // about the trailer. The truck is still set here, so a truck alone is not enough for
        // updateCustomerId.
        model.setCustomerId(QString());
        model.updateCustomerId("9"); // no trailer
        QCOMPARE(model.customerId(), QString());
        model.setTrailerId(idByName("trailers", "5302", "unitNumber"));
        model.updateCustomerId("9");
        QCOMPARE(model.customerId(), QStringLiteral("9"));
    }

    void createMaintenanceWithOneVehicle_data()
    {
        QTest::addColumn<bool>("linked");
        QTest::addColumn<bool>("expected");
        QTest::newRow("truck and trailer, no maintenance") << false << false;
        QTest::newRow("a linked maintenance keeps it") << true << true;
    }
    void createMaintenanceWithOneVehicle()
    {
        QFETCH(bool, linked);
        QFETCH(bool, expected);
        WorkOrderModel model;
        QVERIFY(load(model, QStringLiteral("0")));
        model.setTrailerId(idByName("trailers", "5302", "unitNumber"));
        // The order of calls matters: the option is switched on with only a trailer chosen, and
        // the truck set last is what switches it off again, unless a maintenance was linked
        // before.
        model.setCreateMaintenance(true);
        if (linked)
            model.setMaintenanceId("15");
        model.setTruckId(idByName("trucks", "101", "unitNumber"));
        QCOMPARE(model.createMaintenance(), expected);
    }

    // One POST with the lines; then a PUT of the header alone.
    void theFirstSaveSendsTheLines()
    {
        WorkOrderModel model;
        startNew(model);
        model.setTruckId(idByName("trucks", "102", "unitNumber"));
        // The clock's last eight digits give different runs different invoice numbers:
        // 1700000012345 becomes "T-12345".
        model.setInvoiceNumber(QStringLiteral("T-%1").arg(QDateTime::currentMSecsSinceEpoch() % 100000000));
        model.addPart(oil);
        model.addService(brakes, "Brake inspection", 120, "Rear axle");
        // Only the part needs waiting for; the service line is already in the model.
        QVERIFY(wait([&] { return model.parts().size() == 1; }));
        // The picker of the new line, with Owen Brooks ticked.
        auto *picker = static_cast<ServiceMechanicsComboboxModel *>(model.serviceMechanicsModel());
        // Set up before the picker is told to load, so that the signal cannot be missed.
        QSignalSpy loadedList(picker, &ServiceMechanicsComboboxModel::loadingFinished);
        picker->setWorkOrderServiceId(model.getWorkOrderServiceId(0));
        QVERIFY(loadedList.wait(10000));
        picker->setCheckedValues(QList<QString> { owen });
        // Copies the ticked people to the line in row 0, both as ids and as the names shown. The
        // argument is a row, not the id of a line.
        model.setServiceMechanics(0);
        QCOMPARE(model.services().at(0).mechanics, QStringList { owen });
        QCOMPARE(model.services().at(0).technician, QStringLiteral("Owen Brooks"));
        // Opening the picker again ticks what the line keeps.
        picker->setWorkOrderServiceId(0);
        QVERIFY(loadedList.wait(10000));
        // The picker was loaded for id 0 this time, so the tick comes from what row 0 of the order
        // keeps.
        model.setCheckedMechanicsModel(0);
        QCOMPARE(picker->checkedValues(), QVariantList { owen });

        server().clearRequestLog();
        bool ok = false;
        QVERIFY(save(model, &ok));
        QVERIFY2(ok, qPrintable(model.errorText()));
        QVERIFY(!model.isNew());
        const QVariantList bodies = saves("work-orders");
        QCOMPARE(bodies.size(), 1);
        const QVariantMap body = bodies.first().toMap();
        QCOMPARE(body.value("warehouseId").toString(), shopWarehouse);
        // Asking for the key matters, because a missing key would also read as null.
        QVERIFY(body.contains("customerId") && body.value("customerId").isNull());
        QVERIFY(body.value("trailerId").isNull() && body.value("maintenanceId").isNull());
        const QVariantMap part = body.value("parts").toList().value(0).toMap();
        // The order has no id before the service answers, so its lines name order 0.
        QCOMPARE(part.value("workOrderId").toString(), QStringLiteral("0"));
        QCOMPARE(part.value("partId").toString(), oil);
        const QVariantMap service = body.value("services").toList().value(0).toMap();
        QCOMPARE(service.value("salePrice").toDouble(), 120.0);
        QCOMPARE(service.value("workOrderId").toString(), QStringLiteral("0"));
        // The line keeps mechanic ids as text; the request carries them as objects with a numeric
        // mechanicId.
        QCOMPARE(service.value("mechanics").toList(),
            (QVariantList { QVariantMap { { "mechanicId", owen.toInt() } } }));
        // The lines come back from the service with their ids.
        QVERIFY(wait([&] { return model.services().size() == 1 && model.services().at(0).id.isValid(); }));
        // The name now comes from the reloaded line, so the mechanic was stored with the order.
        QCOMPARE(model.services().at(0).technician, QStringLiteral("Owen Brooks"));
        QVERIFY(wait([&] { return model.parts().size() == 1 && model.parts().at(0).id.isValid(); }));

        server().clearRequestLog();
        model.setDescription("Checked again");
        QVERIFY(save(model, &ok));
        QVERIFY(ok);
        const QVariantList updates = saves("work-orders/*");
        QCOMPARE(updates.size(), 1);
        const QVariantMap update = updates.first().toMap();
        // Once the order is stored, a header save must leave out the warehouse and both line
        // lists.
        for (const char *key : { "warehouseId", "parts", "services" })
            QVERIFY2(!update.contains(key), key);
        QCOMPARE(update.value("comments").toString(), QStringLiteral("Checked again"));
        QCOMPARE(server().requestCount("work-orders/*", "PUT"), 1);
    }

    void anEmptyOrderSendsEmptyLists()
    {
        WorkOrderModel model;
        QVERIFY(load(model, QStringLiteral("0")));
        server().clearRequestLog();
        bool ok = false;
        QVERIFY(save(model, &ok));
        const QVariantMap body = saves("work-orders").value(0).toMap();
        QCOMPARE(body.value("parts").toList(), QVariantList());
        QCOMPARE(body.value("services").toList(), QVariantList());
        // Ids that were not chosen are sent as null, and the first save names the warehouse even
        // when there is none.
        QVERIFY(body.contains("warehouseId") && body.value("warehouseId").isNull());
        QVERIFY(body.value("truckId").isNull() && body.value("multipointInspectionId").isNull());
    }

    // The serial check names the part first; a unit on a line of the same
    // part is refused before asking.
    void serialNumbers()
    {
        WorkOrderModel model;
        startNew(model);
        const QString turbo = idByName("parts", "Turbocharger");
        QSignalSpy errors(&model, &EditModel::error);
        server().clearRequestLog();
        model.addPart(turbo, "TC-9999");
        // The refusal comes only after the service has answered the check, so it has to be waited
        // for.
        QVERIFY(errors.wait(10000));
        QCOMPARE(errors.first().at(0).toString(),
            QStringLiteral("There are no parts with this serial number in the selected warehouse"));
        const QVariantList checks = server().requestLog("warehouses/*/parts/*/serial-number-in-use");
        QCOMPARE(checks.size(), 1);
        QCOMPARE(checks.first().toMap().value("path").toString(),
            QStringLiteral("/api/app/warehouses/%1/parts/%2/serial-number-in-use").arg(turbo, shopWarehouse));
        // A refused unit leaves no line behind.
        QCOMPARE(model.parts().size(), 0);
    }

    void aShopUserSeesNoPrices()
    {
        QVERIFY(signInAs(DemoAccounts::shop));
        WorkOrderModel model;
        // The columns depend on who is signed in when the model is built: five and four for the
        // shop user, nine and six for the admin. This is why the sign-in comes first and the admin
        // gets a second model below.
        QCOMPARE(model.partsModel()->columns()->rowCount(), 5);
        QCOMPARE(model.servicesModel()->columns()->rowCount(), 4);
        startNew(model);
        model.addService(oilChange, "Oil change", 89);
        // Hiding the price columns does not stop the sums; the line still counts with 89.
        QCOMPARE(model.subtotal(), 89.0);
        QVERIFY(signInAs(DemoAccounts::admin));
        WorkOrderModel approver;
        QCOMPARE(approver.partsModel()->columns()->rowCount(), 9);
        QCOMPARE(approver.servicesModel()->columns()->rowCount(), 6);
    }
};

QTEST_MAIN(TestWorkOrderModel)
#include "tst_workordermodel.moc"
