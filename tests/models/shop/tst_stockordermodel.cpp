/*
 * Drives StockOrderModel through the two lives of an order. A new order, loaded with id "0", keeps
 * its lines in the model and sends them all with the first save; a stored one sends a request for
 * each change to a line and then reads its lines again. Adding a part with a serial number may ask
 * the service first, so the line can appear later than the call, and the tests wait for the number
 * of lines before they go on. Refusals arrive through the model's error signal, which errorsOf
 * collects.
 */
#include "common/DemoAccounts.h"
#include "common/EditRecordTestCase.h"
#include "models/shop/StockOrderModel.h"
#include "models/tables/ColumnsModel.h"
#include "models/tables/TableModel.h"

#include <QSignalSpy>
#include <QTest>

// A stock order against the local service: the lines of a new order kept
// here, the serial-number rules, the total, the first save with its lines,
// and a stored order whose every change is one request. Demo records named:
// the parts Oil Filter and Alternator (ALT-1001 bought on the Midwest Truck
// Parts order MTP-4410), the Main Warehouse and the vendor Midwest Truck
// Parts.
class TestStockOrderModel : public EditRecordTestCase
{
    Q_OBJECT

    QString oil;
    QString alternator;
    QString mainWarehouse;
    QString vendor;

    // The texts of the errors the model raised within `action`, once
    // `expected` of them came (the caller waits for what else it expects).
    static QStringList errorsOf(StockOrderModel &model, const std::function<void()> &action, int expected = 1)
    {
        // The spy exists before the action runs, so errors raised inside the call are caught as
        // well as later ones.
        QSignalSpy errors(&model, &EditModel::error);
        action();
        // With 0 expected nothing is waited for, and the list holds just what came during the
        // action. A timeout is not reported here; the caller sees it when it compares the texts.
        if (expected > 0)
            (void)QTest::qWaitFor([&] { return errors.count() >= expected; }, 10000);
        QStringList texts;
        for (const QList<QVariant> &arguments : errors)
            texts.append(arguments.at(0).toString());
        return texts;
    }
    // A line can stand elsewhere after an add or a reload, so the tests look its row up again by
    // part and serial number. An empty serial number finds the line that has none.
    static int rowOf(const StockOrderModel &model, const QString &partId, const QString &serial = QString())
    {
        return model.lines().find(partId, serial);
    }
    // A new order of the Main Warehouse from Midwest Truck Parts.
    void startNew(StockOrderModel &model)
    {
        // A failing QVERIFY leaves only this helper; the test is marked as failed, but the caller
        // runs on.
        QVERIFY(load(model, QStringLiteral("0")));
        model.setWarehouseId(mainWarehouse);
        model.setVendorId(vendor);
        model.setInvoiceNumber(QStringLiteral("T-%1").arg(QDateTime::currentMSecsSinceEpoch()));
    }
    // A stored order of its own with an oil line at 10.125 and one alternator.
    QString storedOrder()
    {
        StockOrderModel model;
        startNew(model);
        model.addPart(oil);
        // Row 0 is certain only while the oil line is the only one, so the price is set before the
        // alternator is added.
        model.setPartPrice(0, 10.125);
        model.addPart(alternator, QStringLiteral("S-%1").arg(QDateTime::currentMSecsSinceEpoch()));
        // The alternator's line comes only after its serial number was checked with the service.
        // On a timeout or a failed save the result is an empty id, which the callers test for.
        if (!QTest::qWaitFor([&] { return model.lines().size() == 2; }, 10000))
            return QString();
        bool ok = false;
        if (!save(model, &ok) || !ok)
            return QString();
        return model.itemId();
    }

private Q_SLOTS:
    void initTestCase()
    {
        EditRecordTestCase::initTestCase();
        oil = idByName("parts", "Oil Filter");
        alternator = idByName("parts", "Alternator");
        mainWarehouse = idByName("warehouses", "Main Warehouse");
        vendor = idByName("vendors", "Midwest Truck Parts");
        QVERIFY(!oil.isEmpty() && !alternator.isEmpty() && !mainWarehouse.isEmpty() && !vendor.isEmpty());
    }

    void totalRoundsEachPrice()
    {
        StockOrderModel model;
        startNew(model);
        QSignalSpy totals(&model, &StockOrderModel::totalChanged);
        model.addPart(oil, QString(), "Oil Filter", "Fleetguard", "LF-9009");
        // The same part without a serial number adds to the line that is there: the quantity
        // becomes 2 and no second line appears.
        model.addPart(oil);
        QCOMPARE(model.partQuantity(0), 2.0);
        model.setPartPrice(0, 10.125);
        // Each price is rounded to cents before it is multiplied: 10.125 becomes 10.13, and twice
        // that is 20.26. Rounding only the sum would give 20.25.
        QCOMPARE(model.total(), 20.26);
        // The rounding is for the total alone; the line keeps the price as entered.
        QCOMPARE(model.partsModel()->cellData(0, "Price").toDouble(), 10.125);
        QVERIFY(!model.partsModel()->hasTotalHeader());
        QVERIFY(!model.partsModel()->hasAverageHeader());
        QVERIFY(totals.count() >= 3);
        // Up to the first save a new order with plain parts needs no stock order request at all.
        QCOMPARE(server().requestCount("stock-orders*"), 0);
    }

    void addPart_data()
    {
        QTest::addColumn<QString>("serial");
        QTest::addColumn<QString>("expectedError"); // "<order>" stands for MTP-4410's id
        QTest::addColumn<bool>("asked");
        QTest::addColumn<bool>("added");
        // A1 is on the order already, so the model refuses it by itself. The lower case a1 counts
        // as another number and goes to the service, which accepts it.
        QTest::newRow("a duplicate is refused unasked") << "A1" << "Serial Number is already in use!" << false << false;
        QTest::newRow("another case is asked") << "a1" << "" << true << true;
        QTest::newRow("held by another stock order")
            << "ALT-1001" << "Serial Number is already in use by Stock Order <order>!" << true << false;
    }
    void addPart()
    {
        QFETCH(QString, serial);
        QFETCH(QString, expectedError);
        QFETCH(bool, asked);
        QFETCH(bool, added);
        StockOrderModel model;
        startNew(model);
        model.addPart(alternator, "A1");
        QVERIFY(QTest::qWaitFor([&] { return model.lines().size() == 1; }, 10000));
        // Cleared once the A1 line is there, so that its own check is not counted with the one
        // under test.
        server().clearRequestLog();
        // The order is found by its invoice number, and its id is put into the expected text
        // below.
        const QString order = idByName("stock-orders", "MTP-4410", "invoiceNumber");
        const QStringList errors
            = errorsOf(model, [&] { model.addPart(alternator, serial); }, expectedError.isEmpty() ? 0 : 1);
        if (added)
            QVERIFY(QTest::qWaitFor([&] { return model.lines().size() == 2; }, 10000));
        QCOMPARE(errors, expectedError.isEmpty() ? QStringList() : QStringList { QString(expectedError).replace("<order>", order) });
        const QVariantList checks = server().requestLog("stock-orders/*/serial-number-in-use");
        QCOMPARE(checks.size(), asked ? 1 : 0);
        if (asked) {
            // In this path the id after stock-orders is that of the part, not of an order.
            QCOMPARE(checks.first().toMap().value("path").toString(),
                QStringLiteral("/api/app/stock-orders/%1/serial-number-in-use").arg(alternator));
            QCOMPARE(checks.first().toMap().value("params").toMap().value("serialNumber").toString(), serial);
        }
        QCOMPARE(model.lines().size(), added ? 2 : 1);
        // A refused duplicate must not raise the quantity of the line that holds the number.
        QCOMPARE(model.partQuantity(rowOf(model, alternator, "A1")), 1.0);
    }

    void aFailedSerialCheckAddsNothing()
    {
        StockOrderModel model;
        startNew(model);
        // The service refuses the check itself. Its message becomes the error text, and the part
        // is not added, since nothing confirmed that the number is free.
        server().armFault("stock-orders/*/serial-number-in-use", 400, 1,
            { { "body", QVariantMap { { "message", "The check is not available." } } } });
        const QStringList errors = errorsOf(model, [&] { model.addPart(alternator, "B7"); });
        QCOMPARE(errors, QStringList { "The check is not available." });
        QCOMPARE(model.lines().size(), 0);
    }

    void theKnownPriceComesWithTheSecondPiece()
    {
        StockOrderModel model;
        startNew(model);
        model.addPart(alternator);
        model.addPart(alternator, "P-40");
        QVERIFY(QTest::qWaitFor([&] { return model.lines().size() == 2; }, 10000));
        // Only the line with the serial number gets a price. The plain line takes over the 40 when
        // its second piece is added.
        model.setPartPrice(rowOf(model, alternator, "P-40"), 40);
        model.addPart(alternator);
        const int plain = rowOf(model, alternator);
        QCOMPARE(model.partQuantity(plain), 2.0);
        QCOMPARE(model.partPrice(plain), 40.0);
        // A line with a serial number stands for a single piece, so the model refuses a quantity
        // of 3.
        const QStringList refused
            = errorsOf(model, [&] { model.setPartQuantity(rowOf(model, alternator, "P-40"), 3); });
        QCOMPARE(refused, QStringList { "Can not edit quantity of part with Serial Number!" });
    }

    void theLastLineStays()
    {
        StockOrderModel model;
        startNew(model);
        model.addPart(oil);
        const QStringList errors = errorsOf(model, [&] { model.deletePart(0); });
        QCOMPARE(errors, QStringList { "Cannot remove last part! At least one part required!" });
        QCOMPARE(model.lines().size(), 1);
    }

    // The QuickBooks actions are offered for a stored order that loaded or
    // saved; not before, not after a failed load, not for a new order whose
    // save failed.
    void quickBooksActionsFollowTheRecord()
    {
        const QString id = storedOrder();
        QVERIFY(!id.isEmpty());
        StockOrderModel model;
        QCOMPARE(model.qbEnabled(), 0);
        // Fails one GET only, so the second load of the same order goes through.
        server().armFault(QStringLiteral("stock-orders/%1").arg(id), 500, 1, { { "method", "GET" } });
        QVERIFY(load(model, id));
        QVERIFY(!model.errorText().isEmpty());
        QCOMPARE(model.qbEnabled(), 0);
        QVERIFY(load(model, id));
        QCOMPARE(model.qbEnabled(), int(EditModel::QBAll));
        StockOrderModel fresh;
        startNew(fresh);
        fresh.addPart(oil);
        // The fault hits the first POST. The order stays new without the actions, and saving it
        // again sends the same lines successfully.
        server().armFault(QStringLiteral("stock-orders"), 500, 1, { { "method", "POST" } });
        bool ok = true;
        QVERIFY(save(fresh, &ok));
        QVERIFY(!ok);
        QCOMPARE(fresh.qbEnabled(), 0);
        QVERIFY(save(fresh, &ok));
        QVERIFY(ok);
        QCOMPARE(fresh.qbEnabled(), int(EditModel::QBAll));
    }

    void theFirstSaveSendsTheLines()
    {
        // Cleared before storedOrder, because the save inside it is the one examined.
        server().clearRequestLog();
        const QString id = storedOrder();
        QVERIFY(!id.isEmpty());
        const QVariantList bodies = saves("stock-orders");
        QCOMPARE(bodies.size(), 1);
        const QVariantMap body = bodies.first().toMap();
        QCOMPARE(body.value("warehouseId").toString(), mainWarehouse);
        const QVariantList parts = body.value("parts").toList();
        QCOMPARE(parts.size(), 2);
        for (const QVariant &part : parts) {
            // The order's id as a new order has it: "0".
            QCOMPARE(part.toMap().value("stockOrderId").toString(), QStringLiteral("0"));
            // The key is sent for both lines, even for the alternator, which was never given a
            // price.
            QVERIFY(part.toMap().contains("price"));
        }
        StockOrderModel model;
        QVERIFY(load(model, id));
        QVERIFY(QTest::qWaitFor([&] { return model.lines().size() == 2; }, 10000));
        // The lines have ids of their own once they come back from the service.
        QVERIFY(!model.lines().at(0).id.isEmpty());
        // The oil line counts as 10.13, rounded from 10.125, and the alternator without a price
        // adds 0.
        QCOMPARE(model.total(), 10.13 + 0);
    }

    // Each change is one request and a reload; a reload that fails keeps
    // the lines shown; the warehouse of a stored order stays.
    void aStoredOrderChangesLineByLine()
    {
        const QString id = storedOrder();
        QVERIFY(!id.isEmpty());
        StockOrderModel model;
        QVERIFY(load(model, id));
        QVERIFY(QTest::qWaitFor([&] { return model.lines().size() == 2; }, 10000));
        server().clearRequestLog();
        const int row = rowOf(model, oil);
        model.setPartQuantity(row, 4);
        // The row is looked up on each try, because the reload after the change replaces the
        // lines.
        QVERIFY(QTest::qWaitFor([&] { return model.partQuantity(rowOf(model, oil)) == 4.0; }, 10000));
        QCOMPARE(server().requestCount("stock-orders/*/parts/*/quantity", "PUT"), 1);
        QCOMPARE(server().requestCount("stock-orders/*", "PUT"), 1);
        // That is 40.52; multiplying the unrounded 10.125 would give 40.5.
        QCOMPARE(model.total(), 4 * 10.13);

        // Only the GET of the lines fails, so the price change is sent as usual and the error
        // comes from the reload after it.
        server().armFault(QStringLiteral("stock-orders/%1/parts").arg(id), 500, 1,
            { { "method", "GET" }, { "body", QVariantMap { { "message", "Lines are not available." } } } });
        const QStringList errors = errorsOf(model, [&] { model.setPartPrice(rowOf(model, oil), 11); });
        QCOMPARE(errors, QStringList { "Lines are not available." });
        QCOMPARE(model.lines().size(), 2);
        QCOMPARE(model.partsModel()->rowCount(), 2);
        // The total still rests on 10.13 and not on the new 11, because the reload that would have
        // brought the new price failed.
        QCOMPARE(model.total(), 4 * 10.13);

        server().clearRequestLog();
        const QString before = model.warehouseId();
        // For a stored order the call is ignored: the id, the lines and the service all stay
        // untouched.
        model.setWarehouseId(QStringLiteral("999"));
        QCOMPARE(model.warehouseId(), before);
        QCOMPARE(model.lines().size(), 2);
        QCOMPARE(server().requestCount("stock-orders*"), 0);
    }

    void aShopUserSeesNoPrices()
    {
        QVERIFY(signInAs(DemoAccounts::shop));
        StockOrderModel model;
        QVERIFY(!model.showPrices());
        QCOMPARE(model.partsModel()->columns()->rowCount(), 5);
        startNew(model);
        model.addPart(oil);
        model.setPartPrice(0, 2.5);
        // A price counts in the total even for a user who is not shown prices.
        QCOMPARE(model.total(), 2.5);
        QVERIFY(signInAs(DemoAccounts::admin));
        // A second model is created after the admin signs in; it shows one column more than the
        // shop user's.
        StockOrderModel approver;
        QVERIFY(approver.showPrices());
        QCOMPARE(approver.partsModel()->columns()->rowCount(), 6);
    }
};

QTEST_MAIN(TestStockOrderModel)
#include "tst_stockordermodel.moc"
