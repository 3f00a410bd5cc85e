/*
 * Drives the invoicing table against a local test service and compares what the client sent with
 * what the service stored. Each test on the service adds its own billable orders, then builds a
 * table kept to their ids, so that the default checks, and the ids a status change sends, stay
 * within known orders. A status change is asynchronous: the model holds a request, the service
 * runs a job for it, and either changingStatusFinished or error marks the end, with the progress
 * back at 0. Signal spies therefore stand before the call they watch, and tests that must catch a
 * job midway hold the jobs on the server first.
 */
#include "InvoicingTestCase.h"
#include "catalogue/TablesFactory.h"
#include "models/accounting/OrdersAccountingListModel.h"
#include "models/orders/OrderFileTypeNames.h"
#include "models/tables/TableFilterColumn.h"
#include "models/tables/TableFilterModel.h"

#include <memory>

// The invoicing table against the local service: the three status changes
// with their bodies, progress and per-order errors, refusals and cancel;
// the default checks, the user's checks across reloads and the split into
// the factoring and the direct batch.
class TestOrdersAccounting : public InvoicingTestCase
{
    Q_OBJECT

    QObject owner;

    // The table as the invoicing page gets it, kept to `ids`, loaded.
    OrdersAccountingListModel *table(const QStringList &ids)
    {
        // The cast gives nullptr when the factory returns nothing and also when it returns a model
        // of another type.
        auto *model = qobject_cast<OrdersAccountingListModel *>(
            TablesFactory::model(QStringLiteral("orders_accounting"), &owner));
        if (!model)
            return nullptr;
        // The filter is set before the first load. Loaded without it, the table could hold orders
        // of other tests or of the demo data, and their default checks would change the ids sent
        // and the totals.
        auto *filter = new TableFilterModel(model);
        filter->add(new TableFilterColumn(
            QStringLiteral("ID"), ids, QStringLiteral("IN"), QStringLiteral("AND"), false));
        model->setFilterModel(filter);
        // A load that does not succeed gives the same nullptr as a wrong type, so the one
        // QVERIFY(model) in each caller covers both.
        return selectAndWait(*model) ? model : nullptr;
    }

    // Rows are looked up by record id because the tests do not rely on the order in which the
    // service lists them. An id that is not in the table gives -1, which is no valid row.
    static int rowOf(TableModel *table, const QString &id)
    {
        for (int row = 0; row < table->rowCount(); ++row)
            if (table->rowId(row) == id)
                return row;
        return -1;
    }

    QVariantMap lastBody(const QString &path)
    {
        // Several data rows use the same path, so the latest body is the one that belongs to the
        // current call. With nothing logged the empty map makes the comparison of the ids fail,
        // where last() on an empty list would be invalid.
        const QVariantList bodies = saves(path);
        return bodies.isEmpty() ? QVariantMap() : bodies.last().toMap();
    }

private Q_SLOTS:
    void initTestCase()
    {
        // This slot hides the inherited one, so the session set-up must be called by name, and it
        // has to come before the sign-in.
        SessionTestCase::initTestCase();
        QVERIFY(signInAndFindDemoRecords());
    }

    void statusChangeBodies_data()
    {
        // The operation picks the call to make and the path tells whose body to read. Keys in
        // `expected` must be there with that value, keys in `absent` must not be there at all. The
        // two invoice rows share a path and exclude each other's key: a body has either the date
        // or the delivery date flag.
        QTest::addColumn<QString>("operation");
        QTest::addColumn<QString>("path");
        QTest::addColumn<QVariantMap>("expected");
        QTest::addColumn<QStringList>("absent");
        QTest::newRow("invoice on a date") << "invoice"
                                           << "orders/invoice" << QVariantMap { { "date", "2026-12-01" } }
                                           << QStringList { "deliveryDateAsInvoiceDate" };
        QTest::newRow("invoice on the delivery dates")
            << "invoiceByDelivery"
            << "orders/invoice" << QVariantMap { { "deliveryDateAsInvoiceDate", true } }
            << QStringList { "date" };
        QTest::newRow("complete") << "complete"
                                  << "orders/complete" << QVariantMap {}
                                  << QStringList { "date", "rollBackToStatus" };
        // The model takes a status number but sends a name: rollBack(3) must arrive as "Delivered"
        // and rollBack(4) as "Invoiced".
        QTest::newRow("roll back to Delivered")
            << "rollBack3"
            << "orders/rollback" << QVariantMap { { "rollBackToStatus", "Delivered" } } << QStringList {};
        QTest::newRow("roll back to Invoiced")
            << "rollBack4"
            << "orders/rollback" << QVariantMap { { "rollBackToStatus", "Invoiced" } } << QStringList {};
    }

    void statusChangeBodies()
    {
        QFETCH(QString, operation);
        QFETCH(QString, path);
        QFETCH(QVariantMap, expected);
        QFETCH(QStringList, absent);
        // Two orders, so that the list of ids is tested with more than one entry. Nothing is
        // checked by hand: both rely on the default check of unbilled orders.
        const QString a = addBillable(freightLines, "Direct", greatLakes);
        const QString b = addBillable(freightLines, "Direct", greatLakes);
        OrdersAccountingListModel *model = table({ a, b });
        QVERIFY(model);
        QSignalSpy done(model, &OrdersAccountingListModel::changingStatusFinished);
        QSignalSpy failed(model, &TableModel::error);
        // Both invoice cases pass the same date. With the flag true the model has to leave it out
        // of the body, which the absent key "date" verifies.
        if (operation == "invoice")
            model->moveToInvoiced(QDate(2026, 12, 1), false);
        else if (operation == "invoiceByDelivery")
            model->moveToInvoiced(QDate(2026, 12, 1), true);
        else if (operation == "complete")
            model->moveToCompleted();
        else
            model->rollBack(operation == "rollBack3" ? 3 : 4);
        // The maximum is 100 with two orders, so progress is a percentage and not a count of
        // orders.
        QCOMPARE(model->progressMaximum(), 100);
        // An error counts as an end too, because this test is about the body sent and not about
        // whether the service carries out the change. The error spy is looked at only after the
        // wait for `done` has run out.
        QVERIFY(done.wait(20000) || !failed.isEmpty());
        const QVariantMap body = lastBody(path);
        // The order of the ids in the body does not matter, so both lists are sorted as text
        // before they are compared.
        QStringList ids = body.value("ids").toStringList();
        ids.sort();
        QStringList ours { a, b };
        ours.sort();
        QCOMPARE(ids, ours);
        for (auto it = expected.cbegin(); it != expected.cend(); ++it)
            QCOMPARE(body.value(it.key()), it.value());
        for (const QString &key : absent)
            QVERIFY2(!body.contains(key), qPrintable(key));
        QCOMPARE(model->progressValue(), 0);
    }

    // One job with two orders, one of which the service refuses. The refusal arrives as text in
    // changingStatusFinished, and the other order is invoiced all the same.
    void perOrderErrorsAndProgress()
    {
        // NW-1016 is the demo's delivered order on hold; the other one of ours goes through.
        const QString held
            = idByName(QStringLiteral("orders"), QStringLiteral("NW-1016"), QStringLiteral("orderNumber"));
        QVERIFY(!held.isEmpty());
        const QString ours = addBillable(freightLines, "Direct", greatLakes);
        OrdersAccountingListModel *model = table({ held, ours });
        QVERIFY(model);
        QSignalSpy done(model, &OrdersAccountingListModel::changingStatusFinished);
        // The value is read from the model at every signal, since the checks below need the whole
        // course of the progress and not just its end.
        QList<int> progress;
        connect(model, &OrdersAccountingListModel::progressValueChanged, this,
            [&] { progress.append(model->progressValue()); });
        // Held until the client knows its job, so that it hears every step.
        server().holdJobs(true);
        model->moveToInvoiced(QDate::currentDate(), false);
        // The request must exist as soon as the call returns: the next spy is attached to it, and
        // the held job cannot run ahead in the meantime.
        QVERIFY(model->statusRequest());
        QSignalSpy started(model->statusRequest(), &HttpRequest::jobStarted);
        QVERIFY(started.wait());
        server().holdJobs(false);
        QVERIFY(done.wait(20000));
        QCOMPARE(done.first().first().toString(), QStringLiteral("NW-1016: The order is on hold."));
        // One of two orders done is 50 percent, both are 100. Either value proves that a step was
        // reported, so the test does not depend on seeing both.
        QVERIFY2(
            progress.contains(100) || progress.contains(50), qPrintable(QString::number(progress.size())));
        // The return to 0 has to be signalled as well, or a progress bar bound to the value would
        // stay at its last step.
        QCOMPARE(progress.last(), 0);
        QCOMPARE(model->progressValue(), 0);
        QCOMPARE(
            server().record(tenant(), "orders", ours.toLongLong()).value("status").toString(), "Invoiced");
    }

    void refusalIsAnError()
    {
        // Nothing checked: the service refuses the empty list.
        const QString ours = addBillable(freightLines, "Direct", greatLakes);
        OrdersAccountingListModel *model = table({ ours });
        QVERIFY(model);
        // The order is checked by default, so only this call makes the list of ids empty.
        model->uncheckAll();
        QSignalSpy done(model, &OrdersAccountingListModel::changingStatusFinished);
        QSignalSpy failed(model, &TableModel::error);
        model->moveToCompleted();
        QVERIFY(failed.wait(20000));
        QVERIFY(!failed.first().first().toString().isEmpty());
        // A refusal of the whole request comes through error alone; changingStatusFinished is for
        // jobs that ran, even those with errors on single orders.
        QCOMPARE(done.size(), 0);
        QCOMPARE(model->progressValue(), 0);
    }

    void cancelDuringAJob()
    {
        const QString ours = addBillable(freightLines, "Direct", greatLakes);
        OrdersAccountingListModel *model = table({ ours });
        QVERIFY(model);
        // Nothing running: nothing happens.
        model->cancelChangingStatus();
        // A held job cannot finish before the cancel reaches it, which keeps the order's final
        // status predictable.
        server().holdJobs(true);
        model->moveToInvoiced(QDate::currentDate(), false);
        QSignalSpy started(model->statusRequest(), &HttpRequest::jobStarted);
        QVERIFY(started.wait());
        model->cancelChangingStatus();
        // The progress is reset within the call, without waiting for the service to answer the
        // DELETE.
        QCOMPARE(model->progressValue(), 0);
        QTRY_VERIFY_WITH_TIMEOUT(server().requestCount("jobs/order-status/*", "DELETE") == 1, 10000);
        server().holdJobs(false);
        // The model must let go of its request once the cancelled job has ended.
        QTRY_VERIFY_WITH_TIMEOUT(!model->statusRequest(), 10000);
        QCOMPARE(
            server().record(tenant(), "orders", ours.toLongLong()).value("status").toString(), "Delivered");
    }

    void defaultChecksAndTheUsersChoice()
    {
        const QString unbilled = addBillable(freightLines, "Factoring", greatLakes);
        // Same helper as the others, but already invoiced and e-mailed, so it must start
        // unchecked.
        const QString billed = addBillable(freightLines, "Direct", greatLakes,
            { { "status", "Invoiced" }, { "emailSentDate", "2026-11-02T10:30:00Z" } });
        const QString none = addBillable(freightLines, "None", greatLakes);
        OrdersAccountingListModel *model = table({ unbilled, billed, none });
        QVERIFY(model);
        QCOMPARE(model->rowCount(), 3);
        QVERIFY(model->isChecked(rowOf(model, unbilled)));
        QVERIFY(!model->isChecked(rowOf(model, billed)));
        QCOMPARE(model->selectedFactoringOrders(), QStringList { unbilled });
        // Empty because the only Direct order is the billed one, and that is not checked yet.
        QCOMPARE(model->selectedDirectOrders(), QStringList {});
        // The user's choice wins over the default and survives a reload.
        model->setChecked(rowOf(model, billed), true);
        model->setChecked(rowOf(model, unbilled), false);
        QVERIFY(selectAndWait(*model));
        QVERIFY(!model->isChecked(rowOf(model, unbilled)));
        QVERIFY(model->isChecked(rowOf(model, billed)));
        QCOMPARE(model->selectedFactoringOrders(), QStringList {});
        QCOMPARE(model->selectedDirectOrders(), QStringList { billed });
        // None goes into neither batch; the total counts every checked row.
        model->setChecked(rowOf(model, unbilled), true);
        QCOMPARE(model->selectedFactoringOrders(), QStringList { unbilled });
        QVERIFY(!model->selectedDirectOrders().contains(none));
        QVERIFY(!model->selectedFactoringOrders().contains(none));
        // With all three rows checked, 3000 works out at 1000 an order, so the None order adds to
        // the total although it is in no batch.
        QCOMPARE(model->submitTotalAmount(), 3000.0);
        QCOMPARE(model->companyId(rowOf(model, unbilled)), freightLines);
        QCOMPARE(model->customerId(rowOf(model, unbilled)), greatLakes);
        // -1 and rowCount() lie just outside the valid rows on either side; both must give an
        // empty id.
        QCOMPARE(model->driverId(-1), QString());
        QCOMPARE(model->driverId(model->rowCount()), QString());
        QCOMPARE(model->providersPath(), QStringLiteral("orders-accounting/factoring-provider"));
    }

    void filesColumn_data()
    {
        QTest::addColumn<QString>("value");
        QTest::addColumn<QString>("shown");
        QTest::newRow("two types") << "POD,BOL"
                                   << "POD, BOL";
        QTest::newRow("empty") << ""
                               << "";
        // An empty part keeps its place: three parts joined with ", " leave a blank one in the
        // middle.
        QTest::newRow("an empty part") << "POD,,BOL"
                                       << "POD, , BOL";
        // A name that is not a known type is dropped, not shown as it stands.
        QTest::newRow("no type") << "Photo"
                                 << "";
    }

    // What the Files cell shows (the table's formatter of that column).
    void filesColumn()
    {
        QFETCH(QString, value);
        QFETCH(QString, shown);
        QCOMPARE(orderFileTypeNames(value), shown);
    }
};

// The class with Q_OBJECT is declared in this .cpp, so its moc output must be included here for
// the meta-object code to be built.
QTEST_MAIN(TestOrdersAccounting)
#include "tst_ordersaccounting.moc"
