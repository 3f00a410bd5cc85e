/*
 * Drives a fuel-card transaction record through loading, editing and saving, and checks both the
 * model's values and the requests that reach the test service. The tests take their record from
 * made(), load it by id (or "0" for a new one) where stored data or the group list matters, write
 * fields, and then compare getters, logged request bodies or stored records. The signed-in session
 * and the service are shared by all tests, so faults armed for one are cleared before the next,
 * and a test that changes the account signs the admin in again. The data-driven tests keep their
 * inputs and expected results in the matching _data slot, with columns read back by name.
 */
#include "catalogue/EditFactory.h"
#include "common/DemoAccounts.h"
#include "common/EditRecordTestCase.h"
#include "models/fuelcards/FuelCardTransactionsModel.h"
#include "models/fuelcards/FuelCardsProvidersModel.h"
#include "models/lists/ComboBoxListModel.h"
#include "models/lists/MultiComboBoxModel.h"
#include "tools/converters/DateHelper.h"

#include <QUrlQuery>

#include <algorithm>

#include <cmath>
#include <limits>
#include <memory>

// The fuel-card transaction record against the local service. Demo records
// used: Maria Lopez's transactions "NW-FC-1001" (Fuel, entered by hand, on
// truck 101 and her group Regional) and "EFS-55120" (reported by EFS),
// Aisha Khan's "FC-88120" (charged to her owner), truck 102's Reefer
// "NW-FC-1002"; the drivers Maria Lopez (no owner, 0.05 a gallon off) and
// Aisha Khan (owner Khan Trucking LLC, 3 % off the amount).
class TestFuelCardTransactions : public EditRecordTestCase
{
    Q_OBJECT

    static std::unique_ptr<FuelCardTransactionsModel> made()
    {
        // Made the way the edit window makes it.
        return std::unique_ptr<FuelCardTransactionsModel>(qobject_cast<FuelCardTransactionsModel *>(
            EditFactory::model(QStringLiteral("fuel_card_transactions"))));
    }

    // The third argument names the field that is searched, here the invoice text instead of the
    // helper's default field. The id comes back as text, so callers convert it with toLongLong()
    // where the service's record lookup wants a number.
    QString byInvoice(const char *invoice)
    {
        return idByName(QStringLiteral("fuel-card-transactions"), QString::fromLatin1(invoice), "invoice");
    }
    QString driver(const char *lastName) { return idByName("drivers", lastName, "lastName"); }

    static constexpr double none = -1; // a value the case does not write

    // A stored transaction whose GET answers `body` (over the stored one) once.
    QString answered(const QVariantMap &body)
    {
        // The reply starts from the whole stored record, so a test names just the keys it wants
        // different and the rest still loads as usual.
        const QString id = byInvoice("NW-FC-1002");
        QVariantMap reply
            = server().record(DemoAccounts::northwind, "fuel-card-transactions", id.toLongLong());
        // QVariantMap::insert replaces the value of a key that is already there, which lets `body`
        // win over the stored record.
        for (auto it = body.cbegin(); it != body.cend(); ++it)
            reply.insert(it.key(), it.value());
        // The fault is limited to GET, so a later save of the same id passes by it and is judged
        // by the service's own rules. unknownKeys() depends on that.
        server().armFault("fuel-card-transactions/" + id, 200, 1, { { "method", "GET" }, { "body", reply } });
        return id;
    }

private Q_SLOTS:
    // This slot hides the base class's slot of the same name, so the base setup has to be called
    // by hand, and before signing in. The tests that follow count on the admin's session.
    void initTestCase()
    {
        SessionTestCase::initTestCase();
        QVERIFY(signInAs(DemoAccounts::admin));
    }

    // Qt Test runs this before each test function and each data row. A fault that an earlier case
    // armed but did not use up would otherwise answer a request of the next one. Records changed
    // by earlier saves are not put back here.
    void init() { server().clearFaults(); }

    // Checks the defaults of a record that was made but not loaded. The type texts are compared in
    // row order, so reordering the list fails the test just as renaming an entry does, and adding
    // or removing an item means changing the expected row count.
    void freshRecord()
    {
        auto record = made();
        QCOMPARE(record->type(), FuelCardTransactionsModel::NonFuel);
        QCOMPARE(record->provider(), 0u);
        QCOMPARE(record->amount(), 0.0);
        QCOMPARE(record->quantity(), 0.0);
        QCOMPARE(record->driverId(), QString());
        QVERIFY(!record->transactionDate().isValid());
        QVERIFY(!record->originalTransactionModel());
        const auto *types = static_cast<ComboBoxListModel *>(record->typeModel());
        QStringList texts;
        for (int row = 0; row < types->rowCount(); ++row)
            texts << types->data(types->index(row), ComboBoxListModel::TextRole).toString();
        QCOMPARE(texts, (QStringList { "Non Fuel", "Fuel", "Reefer", "Cash Advance" }));
        QCOMPARE(record->itemsModel()->rowCount(), 77);
    }

    // Values are written in the order of the columns; -1 writes nothing.
    void arithmetic_data()
    {
        // NaN compares unequal to everything, `none` included, so a NaN in a column is written to
        // the record while -1 is skipped.
        const double nan = std::numeric_limits<double>::quiet_NaN();
        QTest::addColumn<double>("quantity");
        QTest::addColumn<double>("discount");
        QTest::addColumn<double>("retail");
        QTest::addColumn<double>("your");
        QTest::addColumn<double>("thenQuantity");
        QTest::addColumn<double>("amount");
        QTest::addColumn<double>("yourPrice");
        QTest::addColumn<double>("retailPrice");
        // 10 * 2.5 gives the amount 25. The discount does not lower the amount, it lowers the
        // price paid per unit: (25 - 3) / 10 = 2.2.
        QTest::newRow("retail price less the discount")
            << 10.0 << 3.0 << 2.5 << none << none << 25.0 << 2.2 << 2.5;
        // 25 - 30 would be negative, so your price stops at 0 while the amount and the retail
        // price stay as they were.
        QTest::newRow("discount above the amount")
            << 10.0 << 30.0 << 2.5 << none << none << 25.0 << 0.0 << 2.5;
        // Three roundings meet here: 3 * 3.1234 = 9.3702 becomes the amount 9.37, the written
        // price keeps its four decimals, and the retail price comes out with three, 3.123.
        QTest::newRow("your price gives the retail price")
            << 3.0 << none << none << 3.1234 << none << 9.37 << 3.1234 << 3.123;
        // The second quantity write takes the amount back to 0. Your price follows to 0 with no
        // division by the zero quantity, and the retail price that was typed in survives.
        QTest::newRow("no quantity after a retail price")
            << 10.0 << none << 2.5 << none << 0.0 << 0.0 << 0.0 << 2.5;
        // With nothing to multiply, the typed price is kept as 3 but no retail price is derived
        // from it, so that stays 0.
        QTest::newRow("your price without a quantity")
            << 0.0 << none << none << 3.0 << none << 0.0 << 3.0 << 0.0;
        QTest::newRow("an emptied discount counts 0")
            << 10.0 << nan << 2.5 << none << none << 25.0 << 2.5 << 2.5;
    }

    // The order of the writes is part of the test, because each setter recalculates from what the
    // record holds at that moment. Quantity goes first and may be written once more at the end, to
    // show what a later change does to prices already set.
    void arithmetic()
    {
        QFETCH(double, quantity);
        QFETCH(double, discount);
        QFETCH(double, retail);
        QFETCH(double, your);
        QFETCH(double, thenQuantity);
        QFETCH(double, amount);
        QFETCH(double, yourPrice);
        QFETCH(double, retailPrice);
        auto record = made();
        record->setQuantity(quantity);
        if (discount != none)
            record->setDiscount(discount);
        if (retail != none)
            record->setRetailUnitPrice(retail);
        if (your != none)
            record->setYourUnitPrice(your);
        if (thenQuantity != none)
            record->setQuantity(thenQuantity);
        QCOMPARE(record->amount(), amount);
        QCOMPARE(record->yourUnitPrice(), yourPrice);
        QCOMPARE(record->retailUnitPrice(), retailPrice);
    }

    // A setter that receives the value it already holds must not announce a change, and writing
    // the amount by itself must leave both unit prices alone.
    void equalWritesDoNothing()
    {
        auto record = made();
        record->setRetailUnitPrice(2.5);
        record->setQuantity(10);
        // The spy is attached after the two setup writes so that their signals are not counted.
        // Discount and fees still hold 0 from the fresh record, which makes the writes of 0 below
        // equal writes too.
        QSignalSpy changed(record.get(), &FuelCardTransactionsModel::amountValuesChanged);
        record->setQuantity(10);
        record->setRetailUnitPrice(2.5);
        record->setDiscount(0);
        record->setFees(0);
        QCOMPARE(changed.count(), 0);
        // The amount written straight recalculates nothing.
        record->setAmount(40);
        QCOMPARE(changed.count(), 1);
        QCOMPARE(record->yourUnitPrice(), 2.5);
        QCOMPARE(record->retailUnitPrice(), 2.5);
        // An emptied field is kept as it came and counts 0.
        record->setDiscount(std::numeric_limits<double>::quiet_NaN());
        // isnan() is needed because NaN is not equal to itself. Writing the discount runs the
        // calculation again, so the amount of 40 set by hand gives way to 10 * 2.5 = 25.
        QVERIFY(std::isnan(record->discount()));
        QCOMPARE(record->amount(), 25.0);
    }

    // The first two columns are what the driver pick hands over: whether an owner may be charged,
    // and who deducts, where 2 is the owner, 1 the driver and 0 nobody. Charging the owner takes
    // both an allowed owner and the owner deducting. The choice is open to the user when an owner
    // may be charged and somebody deducts, so 1/1 gives an unticked but enabled field.
    void payToOwner_data()
    {
        QTest::addColumn<QVariant>("ownerChargeEnabled");
        QTest::addColumn<QVariant>("deducted");
        QTest::addColumn<bool>("clearDriver");
        QTest::addColumn<bool>("payToOwner");
        QTest::addColumn<bool>("payToOwnerEnabled");
        QTest::newRow("owner deducts (1/2)") << QVariant(1) << QVariant(2) << false << true << true;
        QTest::newRow("driver deducts (1/1)") << QVariant(1) << QVariant(1) << false << false << true;
        QTest::newRow("no owner (0/2)") << QVariant(0) << QVariant(2) << false << false << false;
        QTest::newRow("nobody deducts (1/0)") << QVariant(1) << QVariant(0) << false << false << false;
        // The deducting side may also arrive as a key text instead of a number; "Owner" has to
        // give the same result as 2.
        QTest::newRow("the search's key text") << QVariant(1) << QVariant("Owner") << false << true << true;
        // An unknown key does not charge the owner, yet it counts as somebody deducting, so the
        // field stays enabled. That sets it apart from 0 in the row for nobody.
        QTest::newRow("a key the client does not know")
            << QVariant(1) << QVariant("Fleet") << false << false << true;
        QTest::newRow("cleared driver") << QVariant(1) << QVariant(2) << true << false << false;
    }

    void payToOwner()
    {
        QFETCH(QVariant, ownerChargeEnabled);
        QFETCH(QVariant, deducted);
        QFETCH(bool, clearDriver);
        QFETCH(bool, payToOwner);
        QFETCH(bool, payToOwnerEnabled);
        auto record = made();
        // Loading id "0" gives a new record and also fills the driver group list. Without it there
        // would be no row 0 to take a group from.
        QVERIFY(load(*record, QStringLiteral("0")));
        QVERIFY(record->driverGroupsModel()->rowCount() > 0);
        record->setDriverId(driver("Khan"));
        const QString group = record->driverGroupsModel()
                                  ->data(record->driverGroupsModel()->index(0), MultiComboBoxModel::ValueRole)
                                  .toString();
        // The driver is set first and the fields that depend on him after, the same order the
        // other tests use. Clearing the driver afterwards has to undo the owner charge.
        record->updateDriverRelatedFields(ownerChargeEnabled, deducted, group);
        if (clearDriver)
            record->setDriverId(QString());
        QCOMPARE(record->payToOwner(), payToOwner);
        QCOMPARE(record->payToOwnerEnabled(), payToOwnerEnabled);
        // The picked group is ticked in each row, and it stays ticked even when the driver is
        // cleared again.
        QCOMPARE(record->driverGroupsModel()->checkedValues().size(), 1);
    }

    void discountOnlyForFuel_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<bool>("asks");
        QTest::newRow("Non Fuel") << int(FuelCardTransactionsModel::NonFuel) << false;
        QTest::newRow("Fuel") << int(FuelCardTransactionsModel::Fuel) << true;
        QTest::newRow("Reefer") << int(FuelCardTransactionsModel::Reefer) << false;
        QTest::newRow("Cash Advance") << int(FuelCardTransactionsModel::CashAdvance) << false;
    }

    // A driver pick asks the service for a discount if the type is Fuel and stays silent for the
    // other types. Silence cannot be waited for, so those rows send a request of their own on the
    // same path and check that the count rose by that one alone.
    void discountOnlyForFuel()
    {
        QFETCH(int, type);
        QFETCH(bool, asks);
        auto record = made();
        QVERIFY(load(*record, QStringLiteral("0")));
        // Type, price, quantity and fees are written before the driver fields are updated, because
        // the discount request carries the amounts the record holds at that moment.
        record->setType(FuelCardTransactionsModel::Type(type));
        record->setRetailUnitPrice(3);
        record->setQuantity(100.125);
        record->setFees(1.5);
        const QString maria = driver("Lopez");
        record->setDriverId(maria);
        const QString path = QStringLiteral("fuel-card-transactions/discount-for-driver");
        const int before = server().requestCount(path);
        record->updateDriverRelatedFields(0, 1, QString());
        if (!asks) {
            // A request of the record would have gone before this one.
            HttpRequest after;
            QSignalSpy done(&after, &HttpRequest::finished);
            after.get(path + "?driverId=" + maria);
            QVERIFY(done.wait(10000));
            QCOMPARE(server().requestCount(path), before + 1);
            QCOMPARE(record->discount(), 0.0);
            return;
        }
        // Maria gets 0.05 a gallon: 5.01 on 100.125 gallons.
        QTRY_COMPARE_WITH_TIMEOUT(record->discount(), 5.01, 10000);
        // The retail amount is 3 * 100.125 = 300.375, rounded to 300.38. Less the discount of 5.01
        // that leaves 295.37, and divided by 100.125 gallons it gives 2.95 to the cent. The fee of
        // 1.50 has no part in the unit price.
        QCOMPARE(record->yourUnitPrice(), 2.95);
        const QUrlQuery query(server().requestLog(path).last().toMap().value("query").toString());
        const QList<std::pair<QString, QString>> items = query.queryItems();
        // The number of items is checked as well as the values, so an extra parameter fails the
        // test. Money is sent as text with two decimals, the quantity with three.
        QCOMPARE(items.size(), 5);
        QCOMPARE(query.queryItemValue("driverId"), maria);
        QCOMPARE(query.queryItemValue("originalAmount"), QStringLiteral("300.38"));
        QCOMPARE(query.queryItemValue("originalDiscount"), QStringLiteral("0.00"));
        QCOMPARE(query.queryItemValue("originalQuantity"), QStringLiteral("100.125"));
        QCOMPARE(query.queryItemValue("originalFee"), QStringLiteral("1.50"));
    }

    // The answer to the first pick comes after the second's: the second
    // driver's discount stays.
    void quickPicksKeepTheLatest()
    {
        // Price and quantity give an amount of 300, so the possible outcomes are easy to tell
        // apart: 77 from the held back answer, 1 from the probe, and 0.05 * 100 = 5 from the
        // service's own reckoning for Lopez.
        auto record = made();
        QVERIFY(load(*record, QStringLiteral("0")));
        record->setType(FuelCardTransactionsModel::Fuel);
        record->setRetailUnitPrice(3);
        record->setQuantity(100);
        const QString path = QStringLiteral("fuel-card-transactions/discount-for-driver");
        // The first pick's answer (77) is held back a second.
        server().armFault(path, 200, 1,
            { { "method", "GET" }, { "delayMs", 1000 }, { "body", QVariantMap { { "discount", 77 } } } });
        record->setDriverId(driver("Khan"));
        record->updateDriverRelatedFields(1, 2, QString());
        // An empty fault list shows that the first pick's request has taken its fault. Going on
        // sooner could let the probe or the second pick take the answer of 77, since all of them
        // use the same path.
        QTRY_VERIFY_WITH_TIMEOUT(server().armedFaults().isEmpty(), 10000);
        // A probe asked after it and held back longer comes back after it.
        server().armFault(path, 200, 1,
            { { "method", "GET" }, { "delayMs", 1500 }, { "body", QVariantMap { { "discount", 1 } } } });
        HttpRequest probe;
        QSignalSpy probed(&probe, &HttpRequest::finished);
        probe.get(path + "?driverId=" + driver("Lopez"));
        // The probe must have taken its own fault before the second driver is picked, or that pick
        // could be answered with the probe's discount of 1.
        QTRY_VERIFY_WITH_TIMEOUT(server().armedFaults().isEmpty(), 10000);
        record->setDriverId(driver("Lopez"));
        record->updateDriverRelatedFields(0, 1, QString());
        QTRY_COMPARE_WITH_TIMEOUT(record->discount(), 5.0, 10000);
        // The probe was asked later and waits 1500 ms against 1000 ms, so once it is back the late
        // 77 has had its chance to arrive. The events still queued are then handled before the
        // discount is compared a second time.
        QVERIFY(probed.wait(10000));
        QCoreApplication::processEvents();
        QCOMPARE(record->discount(), 5.0);
    }

    // The group list belongs to the record object and is kept between loads: two loads of the same
    // record cost a single request for the groups.
    void groupsFetchedOnce()
    {
        auto record = made();
        const QString id = byInvoice("NW-FC-1001");
        const int before = server().requestCount("drivers/groups", "GET");
        QVERIFY(load(*record, id));
        QVERIFY(load(*record, id));
        QCOMPARE(server().requestCount("drivers/groups", "GET"), before + 1);
    }

    // A failed group request must not be remembered as an empty list. The transaction itself still
    // loads, the failure is reported once through error(), and the next load asks for the groups
    // again, hence two requests in all.
    void groupsAskedAgainAfterAFailure()
    {
        server().armFault(
            "drivers/groups", 500, 1, { { "body", QVariantMap { { "message", "Groups are away" } } } });
        auto record = made();
        QSignalSpy errors(record.get(), &EditModel::error);
        const QString id = byInvoice("NW-FC-1001");
        const int before = server().requestCount("drivers/groups", "GET");
        QVERIFY(load(*record, id));
        QCOMPARE(errors.count(), 1);
        QCOMPARE(errors.first().at(0).toString(), QStringLiteral("Groups are away"));
        QCOMPARE(record->invoice(), QStringLiteral("NW-FC-1001"));
        QCOMPARE(record->driverGroupsModel()->rowCount(), 0);
        QVERIFY(load(*record, id));
        QCOMPARE(server().requestCount("drivers/groups", "GET"), before + 2);
        // The second load leaves no error text behind, and the record's own group can be ticked
        // now that the list has rows.
        QCOMPARE(record->errorText(), QString());
        QCOMPARE(record->driverGroupsModel()->checkedValues(),
            (QVariantList { idByName("driver-groups", "Regional").toInt() }));
    }

    // Checks which field of the record each key of the reply ends up in, first for a transaction
    // entered by hand and then for one reported by a provider.
    void keyTable()
    {
        auto record = made();
        QVERIFY(load(*record, byInvoice("NW-FC-1001")));
        QCOMPARE(record->errorText(), QString());
        QCOMPARE(record->cardNumber(), QStringLiteral("7083050012340101"));
        QCOMPARE(record->type(), FuelCardTransactionsModel::Fuel);
        QCOMPARE(record->provider(), 0u);
        QCOMPARE(record->item(), QStringLiteral("ULSD"));
        QCOMPARE(record->locationName(), QStringLiteral("Pilot Travel Center"));
        QCOMPARE(record->city(), QStringLiteral("Joliet"));
        QCOMPARE(record->state(), QStringLiteral("IL"));
        QCOMPARE(record->quantity(), 20.0);
        QCOMPARE(record->retailUnitPrice(), 3.899);
        // The stored figures agree with the arithmetic of the edit fields: 20 * 3.899 = 77.98 and
        // (77.98 - 1.0) / 20 = 3.849. The fees of 1.5 stay out of it.
        QCOMPARE(record->yourUnitPrice(), 3.849);
        QCOMPARE(record->amount(), 77.98);
        QCOMPARE(record->fees(), 1.5);
        QCOMPARE(record->discount(), 1.0);
        QCOMPARE(record->driverId(), driver("Lopez"));
        QCOMPARE(record->truckId(), idByName("trucks", "101", "unitNumber"));
        QCOMPARE(record->fuelCardTransactionId(), QString());
        QVERIFY(record->transactionDate().isValid());
        // Maria has no owner.
        QVERIFY(!record->payToOwnerEnabled());
        QVERIFY(!record->originalTransactionModel());

        // The same record object is loaded again, so this also covers the switch from no provider
        // to one. The provider's original transaction appears with it and is read-only.
        QVERIFY(load(*record, byInvoice("EFS-55120")));
        QCOMPARE(record->provider(), uint(FuelCardsProvidersModel::EfsSOAP));
        // The provider's object the service keeps for it.
        QCOMPARE(server()
                     .record(DemoAccounts::northwind, "fuel-card-provider-transactions",
                         record->fuelCardTransactionId().toLongLong())
                     .value("transaction")
                     .toMap()
                     .value("invoice")
                     .toString(),
            QStringLiteral("EFS-55120"));
        QVERIFY(record->originalTransactionModel());
        QVERIFY(record->originalTransactionModel()->readOnly());
    }

    // On a driver pick, a deducting driver would leave the owner uncharged. A stored payToOwner of
    // true has to survive the load all the same, and the driver's data decides just whether the
    // field can be changed: owner id 5 enables it, 0 does not.
    void storedPayToOwnerWins_data()
    {
        QTest::addColumn<QVariantMap>("driver");
        QTest::addColumn<bool>("payToOwnerEnabled");
        QTest::newRow("the driver deducts, his owner may be charged")
            << QVariantMap { { "fuelCardDeducted", "Driver" }, { "payToOwnerId", 5 } } << true;
        QTest::newRow("the driver deducts, no owner")
            << QVariantMap { { "fuelCardDeducted", "Driver" }, { "payToOwnerId", 0 } } << false;
    }

    void storedPayToOwnerWins()
    {
        // This local variable hides the driver() helper of the class for the rest of the function.
        QFETCH(QVariantMap, driver);
        QFETCH(bool, payToOwnerEnabled);
        auto record = made();
        QVERIFY(load(*record, answered({ { "payToOwner", true }, { "driver", driver } })));
        QCOMPARE(record->errorText(), QString());
        QVERIFY(record->payToOwner());
        QCOMPARE(record->payToOwnerEnabled(), payToOwnerEnabled);
    }

    // Reads the owner charge from an unaltered demo record, whereas storedPayToOwnerWins() lays
    // its own values over the reply.
    void ownerChargeOfADemoTransaction()
    {
        auto record = made();
        QVERIFY(load(*record, byInvoice("FC-88120")));
        QVERIFY(record->payToOwner());
        QVERIFY(record->payToOwnerEnabled());
    }

    // Keys missing from the client's lists must not turn into a valid choice by accident. Both
    // become -1, which differs from 0, the value for Non Fuel and for no provider, and an unknown
    // provider brings no original transaction and no change signal.
    void unknownKeys()
    {
        auto record = made();
        const QString id = answered({ { "type", "Diesel" }, { "provider", "Shell" } });
        QSignalSpy original(record.get(), &FuelCardTransactionsModel::originalTransactionChanged);
        QVERIFY(load(*record, id));
        QCOMPARE(int(record->type()), -1);
        QCOMPARE(int(record->provider()), -1);
        QVERIFY(!record->originalTransactionModel());
        QCOMPARE(original.count(), 0);
        // Starts out true because a refusal is expected: a save that left `ok` untouched would
        // fail the check at the end. The tests that expect success start with false for the same
        // reason.
        bool ok = true;
        QVERIFY(save(*record, &ok));
        // Sent back as it came; the service holds another key and refuses it.
        QCOMPARE(saves("fuel-card-transactions/" + id).last().toMap().value("type").toString(),
            QStringLiteral("Diesel"));
        QVERIFY(!ok);
    }

    void saveExisting_data()
    {
        QTest::addColumn<QString>("invoice");
        QTest::addColumn<bool>("sendsDate");
        QTest::newRow("entered by hand") << QStringLiteral("NW-FC-1001") << true;
        QTest::newRow("reported by the provider") << QStringLiteral("EFS-55120") << false;
    }

    // Saves a stored transaction without editing it and looks at the body that was sent. The date
    // goes along for a transaction entered by hand and is left out for one the provider reported.
    void saveExisting()
    {
        QFETCH(QString, invoice);
        QFETCH(bool, sendsDate);
        auto record = made();
        const QString id = byInvoice(invoice.toLatin1().constData());
        // The stored date is read before the save, since afterwards there would be nothing left to
        // compare it with.
        const QVariant stored
            = server()
                  .record(DemoAccounts::northwind, "fuel-card-transactions", id.toLongLong())
                  .value("transactionDate");
        QVERIFY(load(*record, id));
        QVERIFY(record->transactionDate().isValid());
        bool ok = false;
        QVERIFY(save(*record, &ok));
        QVERIFY2(ok, qPrintable(record->errorText()));
        const QVariantMap body = saves("fuel-card-transactions/" + id).last().toMap();
        QCOMPARE(body.contains("transactionDate"), sendsDate);
        QCOMPARE(body.value("type").toString(), QStringLiteral("Fuel"));
        // A group is sent as an object holding just its id, not as a bare number.
        QCOMPARE(body.value("driverGroups").toList(),
            (QVariantList { QVariantMap { { "id", idByName("driver-groups", "Regional").toInt() } } }));
        QCOMPARE(body.value("truckId").toString(), idByName("trucks", "101", "unitNumber"));
        // The provider and its transaction id are read on load, as keyTable() shows, but they are
        // not part of what a save sends.
        QVERIFY(!body.contains("provider"));
        QVERIFY(!body.contains("fuelCardTransactionId"));
        // The stored date stays as it was: not sent, or sent back as it came.
        QCOMPARE(server()
                     .record(DemoAccounts::northwind, "fuel-card-transactions", id.toLongLong())
                     .value("transactionDate"),
            stored);
    }

    // Chicago's clock shows 01:30 twice on 2026-11-01 (summer time, then
    // winter time): each of the two purchases saves back at its own instant,
    // in whichever order the two were read.
    void repeatedHourSavesUnchanged_data()
    {
        QTest::addColumn<bool>("secondFirst");
        QTest::newRow("first read first") << false;
        QTest::newRow("second read first") << true;
    }

    void repeatedHourSavesUnchanged()
    {
        QFETCH(bool, secondFirst);
        // The case holds just for this zone. There 06:30 UTC is 01:30 in summer time (UTC-5) and
        // 07:30 UTC is 01:30 in winter time (UTC-6).
        QCOMPARE(DateHelper::serverTimeZone().id(), QByteArray("America/Chicago"));
        const QStringList instants { QStringLiteral("2026-11-01T06:30:00.000Z"),
            QStringLiteral("2026-11-01T07:30:00.000Z") };
        // Two purchases that differ in instant and invoice alone. mid(11, 2) cuts the UTC hour out
        // of the instant, so the invoices are RH-06 and RH-07.
        QVariantList rows;
        for (const QString &when : instants)
            rows << QVariantMap { { "cardNumber", "7083050012348888" }, { "transactionDate", when },
                { "type", "Fuel" }, { "retailUnitPrice", 3.5 }, { "quantity", 10 }, { "amount", 35 },
                { "invoice", "RH-" + when.mid(11, 2) } };
        const QVariantList stored = server().addRecords(DemoAccounts::northwind, "fuel-card-transactions", rows);
        QCOMPARE(stored.size(), 2);
        QList<int> order { 0, 1 };
        if (secondFirst)
            std::reverse(order.begin(), order.end());
        // Both are read before either is saved, as a list shows them.
        auto first = made(), second = made();
        QVERIFY(load(*first, stored.at(order[0]).toMap().value("id").toString()));
        QVERIFY(load(*second, stored.at(order[1]).toMap().value("id").toString()));
        // Both dates give the same text, so that text cannot tell which of the two instants a
        // record had. A save built from it alone would move one of them by an hour.
        QCOMPARE(first->transactionDate().toString(Qt::ISODate), second->transactionDate().toString(Qt::ISODate));
        // The rows were added in the order of `instants`, so the same index finds a stored record
        // and the instant it must keep. Each one is loaded into a new record object and saved
        // unchanged.
        for (const int i : order) {
            const QString id = stored.at(i).toMap().value("id").toString();
            auto record = made();
            QVERIFY(load(*record, id));
            bool ok = false;
            QVERIFY(save(*record, &ok));
            QVERIFY2(ok, qPrintable(record->errorText()));
            QCOMPARE(server()
                         .record(DemoAccounts::northwind, "fuel-card-transactions", id.toLongLong())
                         .value("transactionDate")
                         .toString(),
                instants.at(i));
        }
    }

    // A new record is saved to the collection path. It takes over the id it was given, so the
    // second save goes to its own path and does not create a second transaction.
    void saveNew()
    {
        auto record = made();
        QVERIFY(load(*record, QStringLiteral("0")));
        record->setCardNumber(QStringLiteral("7083050012349999"));
        record->setTransactionDate(QDateTime(QDate(2026, 2, 3), QTime(10, 30)));
        record->setType(FuelCardTransactionsModel::Reefer);
        record->setRetailUnitPrice(3.5);
        record->setQuantity(20);
        bool ok = false;
        QVERIFY(save(*record, &ok));
        QVERIFY2(ok, qPrintable(record->errorText()));
        QVERIFY(!record->isNew());
        const QVariantMap body = saves("fuel-card-transactions").last().toMap();
        // value() gives a null QVariant for a missing key as well, so contains() is needed to show
        // that the empty driver and truck are really sent as null.
        QVERIFY(body.contains("driverId") && body.value("driverId").isNull());
        QVERIFY(body.contains("truckId") && body.value("truckId").isNull());
        // The group list was loaded and nothing was ticked, so an empty list is sent.
        // saveAfterAFailedGroupLoad() covers the other case, where the key is left out.
        QCOMPARE(body.value("driverGroups").toList(), QVariantList());
        QCOMPARE(body.value("type").toString(), QStringLiteral("Reefer"));
        // 3.5 * 20 = 70, and with neither discount nor fees the service stores the same figure as
        // the total.
        QCOMPARE(body.value("amount").toDouble(), 70.0);
        QCOMPARE(server()
                     .record(DemoAccounts::northwind, "fuel-card-transactions", record->itemId().toLongLong())
                     .value("total")
                     .toDouble(),
            70.0);
        QVERIFY(save(*record, &ok));
        QVERIFY(ok);
        QCOMPARE(saves("fuel-card-transactions/" + record->itemId()).size(), 1);
    }

    // Without the group list the record's groups were never ticked: the
    // save leaves them as they are, for a new and a stored transaction.
    void saveAfterAFailedGroupLoad_data()
    {
        QTest::addColumn<bool>("stored");
        QTest::newRow("new transaction") << false;
        QTest::newRow("stored transaction") << true;
    }

    // An empty group list sent after a failed load would read as "no groups" and could wipe those
    // the record has. The test therefore checks the body for the missing key and, for the stored
    // record, loads it again to see the group still there.
    void saveAfterAFailedGroupLoad()
    {
        QFETCH(bool, stored);
        server().armFault(
            "drivers/groups", 500, 1, { { "body", QVariantMap { { "message", "Groups are away" } } } });
        auto record = made();
        QSignalSpy errors(record.get(), &EditModel::error);
        const QString id = stored ? byInvoice("NW-FC-1001") : QStringLiteral("0");
        QVERIFY(load(*record, id));
        QCOMPARE(errors.count(), 1);
        QCOMPARE(record->driverGroupsModel()->rowCount(), 0);
        if (stored) {
            // The record itself arrived: it is loaded, not the group list's failure.
            QCOMPARE(record->errorText(), QString());
            QCOMPARE(record->invoice(), QStringLiteral("NW-FC-1001"));
            // An edit that can be recognised later: finding it after the second load proves that
            // the save was carried out and not skipped.
            record->setUnit(QStringLiteral("U-77"));
        } else {
            record->setCardNumber(QStringLiteral("7083050012348888"));
            record->setTransactionDate(QDateTime(QDate(2026, 2, 4), QTime(9, 0)));
            record->setYourUnitPrice(3);
            record->setQuantity(1);
        }
        bool ok = false;
        QVERIFY(save(*record, &ok));
        QVERIFY2(ok, qPrintable(record->errorText()));
        const QString path = stored ? "fuel-card-transactions/" + id : QStringLiteral("fuel-card-transactions");
        QVERIFY(!saves(path).last().toMap().contains("driverGroups"));
        if (!stored)
            return;
        // Stored with the edit and with the groups it had.
        auto again = made();
        // The armed failure was used up by the first load, so this record gets its groups and can
        // show which are ticked.
        QVERIFY(load(*again, id));
        QCOMPARE(again->unit(), QStringLiteral("U-77"));
        QCOMPARE(again->driverGroupsModel()->checkedValues(),
            (QVariantList { idByName("driver-groups", "Regional").toInt() }));
    }

    void serviceRules_data()
    {
        QTest::addColumn<QString>("account");
        QTest::addColumn<QVariantMap>("body");
        QTest::addColumn<int>("status");
        QTest::newRow("a type that is no key")
            << QString::fromLatin1(DemoAccounts::admin) << QVariantMap { { "type", "Diesel" } } << 400;
        QTest::newRow("a group of no one")
            << QString::fromLatin1(DemoAccounts::admin)
            << QVariantMap { { "driverGroups", QVariantList { QVariantMap { { "id", 9999 } } } } } << 400;
        QTest::newRow("no right to edit")
            << QString::fromLatin1(DemoAccounts::custom) << QVariantMap() << 403;
        // A negative status is that of a read.
        QTest::newRow("no right to view")
            << QString::fromLatin1(DemoAccounts::custom) << QVariantMap() << -403;
    }

    // Sends plain requests without the record model, so the answers come from the service's own
    // checks and not from anything the client filters beforehand.
    void serviceRules()
    {
        QFETCH(QString, account);
        QFETCH(QVariantMap, body);
        QFETCH(int, status);
        // The id is looked up before the account changes, so the lookup does not depend on what
        // the other account may read.
        const QString id = byInvoice("NW-FC-1001");
        QVERIFY(signInAs(account.toLatin1().constData()));
        HttpRequest request;
        QSignalSpy done(&request, &HttpRequest::finished);
        if (status < 0)
            request.get("fuel-card-transactions/" + id);
        else
            request.put("fuel-card-transactions/" + id, HttpParams(body));
        QVERIFY(done.wait(10000));
        QCOMPARE(done.first().at(0).value<HttpResult>().status, std::abs(status));
        // The session outlives the test, so the admin has to be signed in again for whatever runs
        // next.
        QVERIFY(signInAs(DemoAccounts::admin));
    }
};

// The class with Q_OBJECT is defined in a .cpp file, so the moc output has to be included here,
// after the class, for its meta-object code to be compiled.
QTEST_MAIN(TestFuelCardTransactions)
#include "tst_fuelcardtransactions.moc"
