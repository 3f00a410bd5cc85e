/*
 * Orders, drivers, companies and accounts are written straight into the local service through
 * OrderRecords, while the charges go through OrderChargeModel as a user would enter them. A test
 * loads id "0" for a new charge, sets its fields, saves it, and then looks at the logged body, the
 * order's driver-charges rows or a second model that loads the stored charge. The load() and
 * save() helpers tell only whether the model finished; whether the service agreed is read from
 * errorText() or the success flag.
 */
#include "OrderRecords.h"
#include "common/SessionTestCase.h"
#include "models/lists/ComboBoxListModel.h"
#include "models/orders/OrderChargeModel.h"
#include "models/orders/OrderExtraPayHttpTableModel.h"
#include "models/tables/ColumnsModel.h"
#include "models/users/UserModel.h"
#include "tools/http/HttpResult.h"
#include "tools/http/HttpResultParser.h"
#include "tools/http/lists/HttpListRequest.h"
#include "tools/rights/RightsChecker.h"

#include <QSignalSpy>
#include <QTest>
#include <QUrlQuery>

// An order's accessorial charge against the local service: the new-charge
// context, a stored charge with its drivers' parts, the read-only rule,
// the drivers' earnings and deductions and the service's refusals.
class TestOrderCharges : public SessionTestCase
{
    Q_OBJECT

    qint64 add(const QString &path, const QVariantMap &fields) { return records.add(path, fields); }
    qint64 addOrder(const QVariantMap &fields) { return records.addOrder(fields); }

    // The last name is the same for every driver, so "Fay" shows up as "Fay X" in the Extra Pay
    // table.
    qint64 addDriver(const char *name)
    {
        return add("drivers", { { "firstName", name }, { "lastName", "X" } });
    }

    // True means that the load ended, not that it worked: a refused load signals loaded as well,
    // so callers check errorText() afterwards.
    static bool load(OrderChargeModel &charge, const QString &id)
    {
        QSignalSpy loaded(&charge, &EditModel::loaded);
        charge.load(id);
        return loaded.wait(10000) && QTest::qWaitFor([&charge] { return !charge.loading(); }, 10000);
    }

    // The return value says whether saved arrived in time, and *success what the signal reported.
    // After a timeout *success keeps the value the caller gave it.
    static bool save(OrderChargeModel &charge, bool *success)
    {
        QSignalSpy saved(&charge, &EditModel::saved);
        charge.save();
        if (!saved.wait(10000))
            return false;
        *success = saved.first().at(0).toBool();
        return true;
    }

    QVariantMap lastBody(const QString &path)
    {
        const QVariantList log = server().requestLog(path);
        return log.isEmpty() ? QVariantMap() : log.last().toMap().value("body").toMap();
    }

    // The order's extra pay rows: (type, rate, driverId).
    static QList<QVariantMap> extraPay(qint64 orderId)
    {
        // Reads the rows from the service rather than from a model, so they show what was really
        // stored. The spy is connected before the request starts, and the loop ends at the
        // parser's first empty row.
        HttpListRequest request;
        QSignalSpy done(&request, &HttpRequest::finished);
        request.getList(QStringLiteral("orders/%1/driver-charges").arg(orderId), QUrlQuery());
        QList<QVariantMap> rows;
        if (!done.wait(10000))
            return rows;
        const HttpResult result = done.first().at(0).value<HttpResult>();
        if (!result.parser)
            return rows;
        for (QVariantMap row = result.parser->first(); !row.isEmpty(); row = result.parser->next())
            rows.append(row);
        return rows;
    }

    // One counter serves the whole class, so the orders are numbered C-1, C-2 and so on across all
    // tests and no two share a number.
    OrderRecords records { QStringLiteral("C") };

private Q_SLOTS:
    void initTestCase()
    {
        SessionTestCase::initTestCase();
        // Has to come before the first add(), which goes through the server pointer set here.
        records.attach(server(), tenant());
    }

    void init()
    {
        SessionTestCase::init();
        // The rights checker is a singleton and readOnlyByOrderStatusAndRight() changes its user
        // type, so every test and every data row starts again as administrator.
        RightsChecker::getInstance()->setUserType(UserModel::Administrator);
    }

    void typeNames()
    {
        OrderChargeModel charge;
        // The 31 types have the values 0 to 30; -1 and 31 below are the nearest values outside and
        // must give an empty name.
        QCOMPARE(charge.typesModel()->rowCount(), 31);
        QCOMPARE(OrderChargeModel::getTypeName(OrderChargeModel::ReDelivery), QStringLiteral("Re-Delivery"));
        QCOMPARE(OrderChargeModel::getTypeName(OrderChargeModel::Deadhead), QStringLiteral("Deadhead"));
        QCOMPARE(OrderChargeModel::getTypeName(OrderChargeModel::Type(-1)), QString());
        QCOMPARE(OrderChargeModel::getTypeName(OrderChargeModel::Type(31)), QString());
    }

    void newChargeContext()
    {
        const qint64 company = add("companies", { { "name", "Charge Co" } });
        const qint64 driver = addDriver("Dee");
        const qint64 orderId = addOrder({ { "status", "Assigned" }, { "payUnit", 1200.0 },
            { "driverId", driver }, { "invoicingCompanyId", company } });
        OrderChargeModel charge;
        charge.setOrderId(QString::number(orderId));
        charge.setHasCoDriver(true); // the reply decides
        QVERIFY(load(charge, QStringLiteral("0")));
        QCOMPARE(charge.errorText(), QString());
        QCOMPARE(charge.targetCost(), 1200.0);
        QCOMPARE(charge.hasDriver(), true);
        // The order has a driver but no co-driver, so the true set before the load has to be
        // overwritten.
        QCOMPARE(charge.hasCoDriver(), false);
        QCOMPARE(charge.driverChargeInvoicingCompanyId(), QString::number(company));
        // The co-driver's company is filled from the order even though there is no co-driver.
        QCOMPARE(charge.coDriverChargeInvoicingCompanyId(), QString::number(company));
        QCOMPARE(charge.quantity(), 1u);
        QCOMPARE(charge.customerCharge(), true);

        // A failed request is shown, not taken for an order without pay.
        server().armFault(QStringLiteral("orders/%1/charges/load-new").arg(orderId), 500, 1,
            { { "body", QVariantMap { { "message", "Orders are unavailable" } } } });
        // The same model is loaded again, so the error has to replace the good state of the first
        // load.
        QVERIFY(load(charge, QStringLiteral("0")));
        QCOMPARE(charge.errorText(), QStringLiteral("Orders are unavailable"));
    }

    void earningsAndDeductionsReachTheExtraPay_data()
    {
        // Both rows save the same amount of 25; only the switch differs, and with it the field and
        // the type of pay row the amount ends up in.
        QTest::addColumn<bool>("deduction");
        QTest::newRow("earnings") << false;
        QTest::newRow("deduction") << true;
    }

    void earningsAndDeductionsReachTheExtraPay()
    {
        QFETCH(bool, deduction);
        const qint64 driver = addDriver("Eli");
        const qint64 orderId = addOrder({ { "status", "Delivered" }, { "driverId", driver } });
        OrderChargeModel charge;
        charge.setOrderId(QString::number(orderId));
        QVERIFY(load(charge, QStringLiteral("0")));
        charge.setType(OrderChargeModel::Detention);
        charge.setRate(75);
        charge.setQuantity(2);
        charge.setDriverChargeAmount(25);
        charge.setDriverDeductionSelected(deduction);
        bool ok = false;
        QVERIFY(save(charge, &ok));
        QVERIFY2(ok, qPrintable(charge.errorText()));
        QVERIFY(!charge.isNew());
        const QVariantMap body = lastBody(QStringLiteral("orders/%1/charges").arg(orderId));
        QCOMPARE(body.value("type").toString(), QStringLiteral("Detention"));
        // The amount goes into one of the two fields and the other is 0: with deduction true,
        // driverEarnings is 0 and driverDeduction 25.
        QCOMPARE(body.value("driverEarnings").toDouble(), deduction ? 0.0 : 25.0);
        QCOMPARE(body.value("driverDeduction").toDouble(), deduction ? 25.0 : 0.0);
        QCOMPARE(body.value("coDriverEarnings").toDouble(), 0.0);
        QCOMPARE(body.value("orderId").toLongLong(), orderId);

        const QList<QVariantMap> pay = extraPay(orderId);
        // The co-driver's amount is 0, so only the driver gets a row.
        QCOMPARE(pay.size(), 1);
        QCOMPARE(pay.first().value("type").toString(), deduction ? "Deduction" : "Earnings");
        // The row carries the driver's own amount of 25, not the charge's rate of 75 nor 75 x 2 =
        // 150.
        QCOMPARE(pay.first().value("rate").toDouble(), 25.0);

        // Read back: the switch follows the stored part.
        OrderChargeModel stored;
        // A charge lives under the path of its order, so the order id has to be set before load().
        // The id of the charge comes from the first model, which took it over when it was saved.
        stored.setOrderId(QString::number(orderId));
        QVERIFY(load(stored, charge.itemId()));
        QCOMPARE(stored.errorText(), QString());
        QCOMPARE(stored.type(), OrderChargeModel::Detention);
        QCOMPARE(stored.quantity(), 2u);
        QCOMPARE(stored.driverChargeAmount(), 25.0);
        QCOMPARE(stored.driverDeductionSelected(), deduction);

        // An amount of 0 removes the driver's part.
        stored.setDriverChargeAmount(0);
        QVERIFY(save(stored, &ok));
        QVERIFY(ok);
        // Counted on the service again, as the model alone would not show that the row is gone.
        QCOMPARE(extraPay(orderId).size(), 0);
    }

    void storedChargeWithItsAccounts()
    {
        // Two companies tell the sources apart: the driver's account has a company of its own, the
        // co-driver's has none and must fall back to the order's.
        const qint64 orderCompany = add("companies", { { "name", "Order Co" } });
        const qint64 accountCompany = add("companies", { { "name", "Account Co" } });
        const qint64 account = add("accounts", { { "name", "Driver pay" }, { "companyId", accountCompany } });
        const qint64 plainAccount = add("accounts", { { "name", "Co-driver pay" } });
        const qint64 code = add("charges-codes", { { "name", "DET" } });
        const qint64 driver = addDriver("Fay");
        const qint64 coDriver = addDriver("Gus");
        const qint64 orderId = addOrder({ { "status", "InProgress" }, { "driverId", driver },
            { "coDriverId", coDriver }, { "invoicingCompanyId", orderCompany } });
        OrderChargeModel charge;
        charge.setOrderId(QString::number(orderId));
        QVERIFY(load(charge, QStringLiteral("0")));
        charge.setType(OrderChargeModel::Lumper);
        charge.setRate(40);
        charge.setDriverChargeAmount(10);
        charge.setDriverChargeAccountId(QString::number(account));
        charge.setDriverChargesCodeId(QString::number(code));
        // The driver earns 10 while 5 is deducted from the co-driver, so one charge has to give
        // two rows of different types.
        charge.setCoDriverChargeAmount(5);
        charge.setCoDriverDeductionSelected(true);
        charge.setCoDriverChargeAccountId(QString::number(plainAccount));
        bool ok = false;
        QVERIFY(save(charge, &ok));
        QVERIFY2(ok, qPrintable(charge.errorText()));

        OrderChargeModel stored;
        stored.setOrderId(QString::number(orderId));
        QVERIFY(load(stored, charge.itemId()));
        QCOMPARE(stored.errorText(), QString());
        QCOMPARE(stored.hasDriver(), true);
        QCOMPARE(stored.hasCoDriver(), true);
        QCOMPARE(stored.driverChargeAccountId(), QString::number(account));
        QCOMPARE(stored.driverChargesCodeId(), QString::number(code));
        QCOMPARE(stored.driverChargeInvoicingCompanyId(), QString::number(accountCompany));
        // An account without a company: the order's invoicing company.
        QCOMPARE(stored.coDriverChargeInvoicingCompanyId(), QString::number(orderCompany));
        QCOMPARE(stored.coDriverDeductionSelected(), true);
        // A deduction keeps a positive amount; the switch alone says which way it goes.
        QCOMPARE(stored.coDriverChargeAmount(), 5.0);
        QCOMPARE(stored.readOnly(), false);

        // The order page's Extra Pay table asks its columns' fields and the
        // driver of each row: the drivers' parts answer with their names.
        OrderExtraPayHttpTableModel extraPayTable;
        extraPayTable.setPath(QStringLiteral("orders/%1/driver-charges").arg(orderId));
        QVERIFY(selectAndWait(extraPayTable));
        QCOMPARE(extraPayTable.rowCount(), 2);
        // Finds the cell by the position of the key among the active columns. A key that is not
        // active gives index -1 and so an empty value, which fails the comparison.
        const auto cell = [&extraPayTable](int row, const char *key) {
            return extraPayTable.rowItems(row).value(extraPayTable.columns()->listActiveColumns().indexOf(
                QString::fromLatin1(key)));
        };
        // The rows are found by driver name, so the test does not depend on their order. QMap
        // keeps its keys sorted, which puts Fay before Gus in the comparison.
        QMap<QString, int> rowOf;
        for (int row = 0; row < extraPayTable.rowCount(); ++row)
            rowOf.insert(cell(row, "driverName").toString(), row);
        QCOMPARE(rowOf.keys(), QStringList({ "Fay X", "Gus X" }));
        const int fay = rowOf.value("Fay X"), gus = rowOf.value("Gus X");
        QCOMPARE(extraPayTable.driverId(fay), uint(driver));
        QCOMPARE(extraPayTable.driverId(gus), uint(coDriver));
        QCOMPARE(cell(fay, "type").toString(), QStringLiteral("Earnings"));
        QCOMPARE(cell(gus, "type").toString(), QStringLiteral("Deduction"));
        QCOMPARE(cell(fay, "rate").toDouble(), 10.0);
        QCOMPARE(cell(gus, "rate").toDouble(), 5.0);
        // A part's invoicing company is its account's, else its order's.
        QCOMPARE(cell(fay, "invoicingCompany").toString(), QStringLiteral("Account Co"));
        QCOMPARE(cell(gus, "invoicingCompany").toString(), QStringLiteral("Order Co"));
        for (int row : { fay, gus }) {
            QCOMPARE(cell(row, "description").toString(), QStringLiteral("Lumper"));
            QCOMPARE(cell(row, "createdByName").toString(), QStringLiteral("Adam Admin"));
        }

        // A charge the service does not have.
        OrderChargeModel missing;
        missing.setOrderId(QString::number(orderId));
        QVERIFY(load(missing, QStringLiteral("987654")));
        QVERIFY(!missing.errorText().isEmpty());
    }

    // Delivered and Quote stay writable for a coordinator, Invoiced only for an administrator.
    // Completed and Paid are closed even to the administrator, and Void is closed to the
    // coordinator.
    void readOnlyByOrderStatusAndRight_data()
    {
        QTest::addColumn<QString>("status");
        QTest::addColumn<int>("userType");
        QTest::addColumn<bool>("readOnly");
        const int admin = UserModel::Administrator;
        const int coordinator = UserModel::Dispatcher; // the coordinator's type
        QTest::newRow("delivered, coordinator") << "Delivered" << coordinator << false;
        QTest::newRow("quote, coordinator") << "Quote" << coordinator << false;
        QTest::newRow("invoiced, admin") << "Invoiced" << admin << false;
        QTest::newRow("invoiced, coordinator") << "Invoiced" << coordinator << true;
        QTest::newRow("completed, admin") << "Completed" << admin << true;
        QTest::newRow("paid, admin") << "Paid" << admin << true;
        QTest::newRow("void, coordinator") << "Void" << coordinator << true;
    }

    void readOnlyByOrderStatusAndRight()
    {
        QFETCH(QString, status);
        QFETCH(int, userType);
        QFETCH(bool, readOnly);
        // The service answers with a charge of an order in that status.
        const qint64 orderId = addOrder({ { "status", "Assigned" } });
        // The order itself is stored as Assigned and charge 55 exists only in this prepared
        // answer, so the read-only state has to come from the order status inside the reply.
        server().armFault(QStringLiteral("orders/%1/charges/55").arg(orderId), 200, 1,
            { { "body",
                QVariantMap { { "id", 55 }, { "type", "Tolls" }, { "rate", 12 }, { "quantity", 1 },
                    { "order", QVariantMap { { "id", orderId }, { "status", status } } } } } });
        // Set before the load, so that the model meets the status and the user type of the row
        // together; init() puts the administrator back for the next one.
        RightsChecker::getInstance()->setUserType(userType);
        RightsChecker::getInstance()->setUserRights(QString());
        OrderChargeModel stored;
        stored.setOrderId(QString::number(orderId));
        QVERIFY(load(stored, QStringLiteral("55")));
        QCOMPARE(stored.errorText(), QString());
        QCOMPARE(stored.type(), OrderChargeModel::Tolls);
        QCOMPARE(stored.readOnly(), readOnly);
        // Loading it as new again makes it writable.
        QVERIFY(load(stored, QStringLiteral("0")));
        // The stored order is still Assigned, so even the rows answered as Paid or Void end up
        // writable: nothing of the earlier reply may remain.
        QCOMPARE(stored.readOnly(), false);
    }

    // Each row breaks one rule and keeps the other values acceptable, so a refusal can be traced
    // to that rule. The rate of -5 has quantity 1 and an Assigned order, for example.
    void refusalsOfTheService_data()
    {
        QTest::addColumn<QString>("status");
        QTest::addColumn<int>("type");
        QTest::addColumn<double>("rate");
        QTest::addColumn<uint>("quantity");
        QTest::newRow("detention rate 0") << "Assigned" << int(OrderChargeModel::Detention) << 0.0 << 1u;
        QTest::newRow("lumper below 0") << "Assigned" << int(OrderChargeModel::Lumper) << -5.0 << 1u;
        QTest::newRow("quantity 0") << "Assigned" << int(OrderChargeModel::Other) << 5.0 << 0u;
        // 77 lies outside the types 0 to 30.
        QTest::newRow("unknown type") << "Assigned" << 77 << 5.0 << 1u;
        QTest::newRow("completed order") << "Completed" << int(OrderChargeModel::Other) << 5.0 << 1u;
    }

    void refusalsOfTheService()
    {
        QFETCH(QString, status);
        QFETCH(int, type);
        QFETCH(double, rate);
        QFETCH(uint, quantity);
        const qint64 orderId = addOrder({ { "status", status } });
        OrderChargeModel charge;
        charge.setOrderId(QString::number(orderId));
        QVERIFY(load(charge, QStringLiteral("0")));
        // The cast carries 77 into the model as it is, so that the save has to be what turns it
        // down.
        charge.setType(OrderChargeModel::Type(type));
        charge.setRate(rate);
        charge.setQuantity(quantity);
        // Starts as true so that the false checked below can only come from the saved signal.
        bool ok = true;
        QVERIFY(save(charge, &ok));
        QCOMPARE(ok, false);
        QVERIFY(!charge.errorText().isEmpty());
        // A refused charge gets no id and stays a new one.
        QVERIFY(charge.isNew());
    }
};

QTEST_MAIN(TestOrderCharges)
#include "tst_ordercharges.moc"
