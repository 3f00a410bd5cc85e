/*
 * Checks a single carrier's preparation: how its movements and charges are loaded, changed and
 * totalled, and what is finally posted. The cases share one list, made in initTestCase(), and each
 * seeds carriers of its own so that rows from earlier cases do not disturb it. The usual path is
 * seedCarrier(), then prepare(), which lists the carrier as approved and loads both tables, then
 * row changes or post(). Row changes go to the service and come back later, so checks on them wait
 * for the progress or the rows to catch up. Request counts are mostly compared with a count taken
 * earlier in the same case, because the log keeps growing.
 */
#include "PayeePayTestCase.h"
#include "common/DemoAccounts.h"
#include "models/settlements/SettlementsCarrierModel.h"
#include "models/settlements/SettlementsCarriersListModel.h"

#include <memory>

// One carrier's settlement in a carrier pay run against the local service:
// its tables with their check boxes and paid marks, the totals, the row
// changes sent to the service, the posting with its rounding and the
// refusals. Every case seeds its own carrier, legs and charges on a seeded
// delivered order of Northwind Freight Lines.
class TestCarrierPreparation : public PayeePayTestCase
{
    Q_OBJECT

    std::unique_ptr<SettlementsCarriersListModel> list;

    // The ids follow the order of the arguments given to seedCarrier(): legs.at(0) has the first
    // pay and charges.at(0) is the first charge.
    struct Seeded
    {
        QString carrier, order;
        QStringList legs, charges;
    };

    // A carrier with legs of the given pays and charges of the given kinds.
    Seeded seedCarrier(const QString &name, const QList<double> &pays,
        const QList<std::pair<QString, double>> &charges, const QVariantMap &legExtra = {})
    {
        Seeded s;
        s.carrier = seedOne("carriers", { { "name", name } });
        // All legs of the carrier hang on this one order and have a distance of 250, whatever
        // their pay, so two legs make 500 in distance.
        s.order = seedOrder("CP-" + name);
        for (const double pay : pays)
            s.legs.append(seedLeg(s.order, s.carrier, pay, 250, legExtra));
        for (const auto &[type, rate] : charges)
            s.charges.append(seedCarrierCharge(s.carrier, type, rate));
        return s;
    }

    SettlementsCarrierModel *prepare(const QString &carrier)
    {
        // The carrier is added as approved, so that a later run over the list may take it. The
        // result is null when the preparation does not load in time.
        list->addItem(carrier, "Seeded", true);
        return prepared<SettlementsCarrierModel>(*list, carrier);
    }

    // Posts the carrier's settlement as a run does; the body sent.
    QVariantMap post(SettlementsCarrierModel &model, bool *success = nullptr)
    {
        // Counted first, so that an attempt which sends nothing returns an empty map instead of
        // the body of an earlier case.
        const int before = int(bodies("settlements").size());
        QSignalSpy finished(&model, &SettlementsInterface::finished);
        model.process(DB::ForeignKey(), false);
        // A refusal can emit finished before process() returns. Waiting without looking at the
        // count first would then wait for a second signal that does not come.
        if (!finished.count() && !finished.wait(10000))
            return {};
        // On a timeout the method has already returned and the flag is untouched, so callers start
        // it at the value that would fail their check.
        if (success)
            *success = finished.first().at(0).toBool();
        const QVariantList sent = bodies("settlements");
        return sent.size() > before ? sent.last().toMap() : QVariantMap();
    }

private Q_SLOTS:
    void initTestCase()
    {
        PayeePayTestCase::initTestCase();
        QVERIFY(signInAs(DemoAccounts::admin));
        findCompany();
        // Kept for all cases, so its rows add up from case to case. A run over it therefore has to
        // name its carrier, or it would take the earlier approved ones too.
        list = std::make_unique<SettlementsCarriersListModel>();
        list->setInvoicingCompanyId(company);
        list->setCutoffDate(QDate::currentDate().addYears(2));
    }

    void cleanupTestCase() { list.reset(); }

    void tablesTotalsAndMarks()
    {
        // The expected total is 1000 - 150 + 20 + 30 = 900: deductions are taken off the pay,
        // reimbursements and earnings are added.
        const Seeded s = seedCarrier(
            "Table Haulers", { 1000 }, { { "Deduction", 150 }, { "Reimbursement", 20 }, { "Earnings", 30 } });
        // A leg and a charge the service keeps out of sight (skip mark 2).
        const QString hiddenLeg
            = seedLeg(s.order, s.carrier, 77, 10, { { "settlementCarrierSkipped", "Hidden" } });
        const QString hiddenCharge
            = seedCarrierCharge(s.carrier, "Earnings", 5, { { "settlementSkipped", "Hidden" } });
        // The hidden leg and charge are stored before this load, so one movement and three charges
        // in the tables prove that they were left out.
        SettlementsCarrierModel *model = prepare(s.carrier);
        QVERIFY(model);
        // One step for the movements and one for the charges.
        QCOMPARE(model->progressValue(), 2);
        QCOMPARE(model->ordersModel()->rows().size(), 1);
        QCOMPARE(model->chargesModel()->rows().size(), 3);
        QVERIFY(model->ordersModel()->isChecked(rowById(*model->ordersModel(), s.legs.first())));
        QCOMPARE(model->rows().size(), 1);
        // The single totals row holds distance, pay, deductions, reimbursements, earnings and
        // total, in that order. Later cases read it by position: 1 is the pay and 5 the total.
        QCOMPARE(model->rows().first(), (QList<QVariant> { 250.0, 1000.0, 150.0, 20.0, 30.0, 900.0 }));
        QCOMPARE(model->orderId(s.legs.first()), s.order.toUInt());
        QCOMPARE(model->distance(s.legs.first()), 250.0);
        QCOMPARE(model->payUnit(s.legs.first()), 1000.0);
        QVERIFY(model->isOrderGeneral(s.legs.first()));

        // Shown again, a skipped leg is marked paid, a skipped charge is not.
        model->setShowHiddenOrders(true);
        // Showing the hidden rows fetches the table again, so the second row arrives later and has
        // to be waited for.
        QVERIFY(QTest::qWaitFor([&] { return model->ordersModel()->rows().size() == 2; }, 10000));
        QVERIFY(model->ordersModel()->isHidden(hiddenLeg.toInt()));
        QVERIFY(!model->ordersModel()->isChecked(rowById(*model->ordersModel(), hiddenLeg)));
        model->setShowHiddenCharges(true);
        QVERIFY(QTest::qWaitFor([&] { return model->chargesModel()->rows().size() == 4; }, 10000));
        QVERIFY(!model->chargesModel()->isHidden(hiddenCharge.toInt()));
        // The totals count only what the settlement takes.
        QCOMPARE(model->rows().first().last().toDouble(), 900.0);
    }

    void withoutACompanyTheChargesAreRefused()
    {
        const Seeded s = seedCarrier("Companyless", { 400 }, { { "Deduction", 25 } });
        SettlementsCarrierModel *model = prepare(s.carrier);
        QVERIFY(model);
        QCOMPARE(model->chargesModel()->rows().size(), 1);
        // The list is shared, so this takes the company away from the preparation that is already
        // loaded. It shows when select() loads again.
        list->setInvoicingCompanyId("0");
        QSignalSpy errors(model, &TableModel::error);
        QSignalSpy selected(model, &SettlementsInterface::selected);
        const int charges = server().requestCount("settlements/*/carrier-prepare-charges");
        model->select();
        QVERIFY(selected.wait(10000));
        // Given back before the comparisons below, because a failing one leaves the method at once
        // and would pass a list without a company on to the later cases.
        list->setInvoicingCompanyId(company);
        // The refused charges still count as a finished step. Otherwise the preparation would
        // never be seen as loaded.
        QCOMPARE(model->progressValue(), 2);
        QCOMPARE(errors.size(), 1);
        QCOMPARE(errors.first().at(0).toString(),
            QString("Carrier %1. Can't fill charges table until Settlement Company has been selected")
                .arg(s.carrier));
        // The charges are refused before anything is sent, while the movements are still asked
        // for, with company 0. The charge row from the first load stays.
        QCOMPARE(server().requestCount("settlements/*/carrier-prepare-charges"), charges);
        QCOMPARE(model->chargesModel()->rows().size(), 1);
        QCOMPARE(bodies("settlements/*/carrier-prepare-movements")
                     .last()
                     .toMap()
                     .value("settlementCompanyId")
                     .toInt(),
            0);
    }

    void includingOneAllAndARange()
    {
        const Seeded s
            = seedCarrier("Include Haulers", { 300, 200 }, { { "Deduction", 10 }, { "Earnings", 40 } });
        SettlementsCarrierModel *model = prepare(s.carrier);
        QVERIFY(model);
        SettlementItemsListModel *orders = model->ordersModel();
        // One movement out: no driver on the body.
        orders->setChecked(rowById(*orders, s.legs.at(0)), false);
        QVERIFY(settled(*model));
        QVariantMap body = bodies("settlements/mark-include").last().toMap();
        // The whole body is compared, so any further key, such as a driver, would fail here.
        QCOMPARE(body,
            (QVariantMap {
                { "include", false }, { "ids", QVariantList { s.legs.at(0) } }, { "type", "Movement" } }));
        QVERIFY(QTest::qWaitFor([&] { return !orders->isChecked(rowById(*orders, s.legs.at(0))); }, 10000));
        // Of 300 + 200 the first leg is out, which leaves a pay of 200.
        QCOMPARE(model->rows().first().at(1).toDouble(), 200.0);
        // Checking an included row sends nothing.
        int sent = server().requestCount("settlements/mark-include");
        orders->setChecked(rowById(*orders, s.legs.at(1)), true);
        // Compared at once, without waiting, as the row already has the state asked for.
        QCOMPARE(server().requestCount("settlements/mark-include"), sent);
        // All in: only the one left out is sent.
        orders->checkAll();
        QVERIFY(settled(*model));
        QVERIFY(QTest::qWaitFor(
            [&] { return server().requestCount("settlements/mark-include") == sent + 1; }, 10000));
        QCOMPARE(bodies("settlements/mark-include").last().toMap().value("ids").toList(),
            QVariantList { s.legs.at(0) });
        // With the first leg back in, the pay is 300 + 200 = 500 again.
        QVERIFY(QTest::qWaitFor([&] { return model->rows().first().at(1).toDouble() == 500.0; }, 10000));
        // A shift-click over both charges sends one request for both.
        SettlementItemsListModel *charges = model->chargesModel();
        sent = server().requestCount("settlements/mark-include");
        charges->setCheckedRange({ 0, 1 }, false);
        QVERIFY(QTest::qWaitFor(
            [&] { return server().requestCount("settlements/mark-include") == sent + 1; }, 10000));
        body = bodies("settlements/mark-include").last().toMap();
        QCOMPARE(body.value("type").toString(), QString("CarrierCharge"));
        QStringList ids;
        for (const QVariant &id : body.value("ids").toList())
            ids.append(id.toString());
        // The table may order the charges differently from the way they were seeded, so both lists
        // are sorted before they are compared.
        ids.sort();
        QStringList expected = s.charges;
        expected.sort();
        QCOMPARE(ids, expected);
        // With both charges in, the total would be 500 - 10 + 40 = 530. With both out it equals
        // the pay, 500.
        QVERIFY(QTest::qWaitFor([&] { return model->rows().first().at(5).toDouble() == 500.0; }, 10000));
        // The posting follows what the service holds: no charges.
        bool success = false;
        const QVariantMap posted = post(*model, &success);
        QVERIFY(success);
        QVERIFY(!posted.contains("carrierCharges"));
        QCOMPARE(posted.value("movementsForCarrier").toList().size(), 2);
    }

    void markPaidAndShowMarkedFetchOnlyThatTable()
    {
        const Seeded s = seedCarrier("Paid Marks", { 120 }, { { "Reimbursement", 15 } });
        SettlementsCarrierModel *model = prepare(s.carrier);
        QVERIFY(model);
        // Taken after the preparation has loaded, so the differences below count just the fetches
        // caused by the marks.
        const int movements = server().requestCount("settlements/*/carrier-prepare-movements");
        const int charges = server().requestCount("settlements/*/carrier-prepare-charges");
        model->markChargesPaid(s.charges.first());
        QVERIFY(settled(*model));
        // A charge marked as paid leaves the table as long as hidden rows are not shown.
        QVERIFY(QTest::qWaitFor([&] { return model->chargesModel()->rows().isEmpty(); }, 10000));
        QCOMPARE(bodies("settlements/mark-paid").last().toMap(),
            (QVariantMap { { "paid", true }, { "ids", QVariantList { s.charges.first() } },
                { "type", "CarrierCharge" } }));
        model->setShowHiddenCharges(true);
        QVERIFY(QTest::qWaitFor([&] { return model->chargesModel()->rows().size() == 1; }, 10000));
        QVERIFY(model->chargesModel()->isHidden(s.charges.first().toInt()));
        QCOMPARE(server().requestCount("settlements/*/carrier-prepare-movements"), movements);
        // Two fetches of the charges: one after the mark and one for showing the hidden rows. The
        // movements count has not moved.
        QCOMPARE(server().requestCount("settlements/*/carrier-prepare-charges"), charges + 2);
        // Unpaid again, for that row alone.
        model->markChargesPaid(s.charges.first(), false);
        QVERIFY(QTest::qWaitFor(
            [&] { return !model->chargesModel()->isHidden(s.charges.first().toInt()); }, 10000));
        QCOMPARE(bodies("settlements/mark-paid").last().toMap().value("paid").toBool(), false);
        // Nothing checked: "Mark Checked as Paid" sends nothing.
        const int marks = server().requestCount("settlements/mark-paid");
        model->ordersModel()->uncheckAll();
        QVERIFY(settled(*model));
        // markOrdersPaid() without an id goes by the movements the preparation holds. Until the
        // unchecked state has come back the leg would still count as checked, and a request would
        // go out.
        QVERIFY(QTest::qWaitFor(
            [&] {
                return model->preparedMovements().size() == 1
                    && !model->preparedMovements().first().settlementInclude;
            },
            10000));
        model->markOrdersPaid();
        QCOMPARE(server().requestCount("settlements/mark-paid"), marks);
    }

    void movementEditsOfAMovementNotHeldSendNothing()
    {
        const Seeded s = seedCarrier("Edit Haulers", { 640 }, {});
        SettlementsCarrierModel *model = prepare(s.carrier);
        QVERIFY(model);
        const int puts = server().requestCount("orders/*/movements/*", "PUT");
        const int pays = server().requestCount("orders/*/movements/*/update-pay-unit");
        // No leg of this preparation has the id 999999, so there is nothing to edit and no request
        // may follow.
        model->setDistance("999999", 5);
        model->setPayUnit("999999", 5);
        model->setPayUnit(s.legs.first(), 640); // unchanged
        // Both counts are checked before the real edit below, which sends a request of its own.
        QCOMPARE(server().requestCount("orders/*/movements/*", "PUT"), puts);
        QCOMPARE(server().requestCount("orders/*/movements/*/update-pay-unit"), pays);
        model->setDistance(s.legs.first(), 310.5);
        QVERIFY(settled(*model));
        QVERIFY(QTest::qWaitFor([&] { return model->distance(s.legs.first()) == 310.5; }, 10000));
        // The leg is new in this case, so the whole log of its path can be counted: one request,
        // from the one changed distance.
        QCOMPARE(
            server().requestLog(QString("orders/%1/movements/%2").arg(s.order, s.legs.first())).size(), 1);
    }

    void rounding_data()
    {
        QTest::addColumn<double>("pay");
        QTest::addColumn<double>("deduction");
        QTest::addColumn<double>("paycheck");
        QTest::addColumn<double>("deductions");
        QTest::addColumn<double>("total");
        // The total is rounded from the exact sum, not from the rounded parts: 10.125 - 0.004 =
        // 10.121 gives 10.12, while 10.13 - 0.00 would give 10.13. The number 10.125 is exact in
        // binary, so it is a true half.
        QTest::newRow("half up") << 10.125 << 0.004 << 10.13 << 0.0 << 10.12;
        // A negative half goes to -10.13, away from zero. Rounding halves upwards would give
        // -10.12.
        QTest::newRow("negative half away from zero") << -10.125 << 0.0 << -10.13 << 0.0 << -10.13;
    }

    void rounding()
    {
        QFETCH(double, pay);
        QFETCH(double, deduction);
        // Both numbers go into the name, so each data row has its own carrier and order number. A
        // deduction of 0 seeds no charge at all.
        const Seeded s = seedCarrier(QString("Round %1 %2").arg(pay).arg(deduction), { pay },
            deduction ? QList<std::pair<QString, double>> { { "Deduction", deduction } }
                      : QList<std::pair<QString, double>> {});
        SettlementsCarrierModel *model = prepare(s.carrier);
        QVERIFY(model);
        bool success = false;
        const QVariantMap body = post(*model, &success);
        QVERIFY(success);
        // QTEST compares with the column of that name in the current data row, so these three need
        // no QFETCH.
        QTEST(body.value("paycheck").toDouble(), "paycheck");
        QTEST(body.value("driverChargesDeductions").toDouble(), "deductions");
        QTEST(body.value("total").toDouble(), "total");
        QCOMPARE(body.value("distanceTotal").toDouble(), 250.0);
        QCOMPARE(body.value("carrierId").toString(), s.carrier);
        QCOMPARE(body.value("invoicingCompanyId").toString(), company);
        // The 0.004 deduction is sent as 0.00 in the sum, yet its charge is still listed, so that
        // it is settled with the rest.
        QCOMPARE(body.contains("carrierCharges"), deduction != 0);
    }

    void refusalsWithoutAPost()
    {
        // Nothing to pay: refused at once.
        const QString idle = seedOne("carriers", { { "name", "Idle Haulers" } });
        SettlementsCarrierModel *model = prepare(idle);
        QVERIFY(model);
        QSignalSpy errors(model, &TableModel::error);
        QSignalSpy finished(model, &SettlementsInterface::finished);
        const int posts = server().requestCount("settlements", "POST");
        model->process(DB::ForeignKey(), false);
        // Checked without waiting: with nothing to pay, the refusal comes before process()
        // returns.
        QCOMPARE(finished.size(), 1);
        QCOMPARE(finished.first().at(0).toBool(), false);
        QCOMPARE(
            errors.last().at(0).toString(), QString("Carrier %1. Settlement cannot be empty.").arg(idle));
        QCOMPARE(server().requestCount("settlements", "POST"), posts);

        // A failed charges answer: the carrier is not posted in the run.
        const Seeded s = seedCarrier("Failed Charges", { 90 }, { { "Earnings", 12 } });
        // Added without prepare(), so that the run itself does the loading and meets the fault
        // armed below.
        list->addItem(s.carrier, "Failed Charges", true);
        server().armFault(QString("settlements/%1/carrier-prepare-charges").arg(s.carrier), 500, 1,
            { { "body", QVariantMap { { "message", "Charges are down" } } } });
        // The id keeps the run to this carrier, although the shared list holds others that are
        // approved.
        QVERIFY(run(*list, s.carrier));
        QCOMPARE(server().requestCount("settlements", "POST"), posts);
        QVERIFY(isChecked(*list, s.carrier));
        // The message appears twice: once as the failed load reported it, and once with the
        // carrier's name in front, as the reason it was not posted.
        QCOMPARE(list->errorText(), QString("Charges are down\nCarrier %1. Charges are down").arg(s.carrier));
    }

    void aRefusedPostNamesTheCarrier()
    {
        const Seeded s = seedCarrier("Locked Payroll", { 75 }, {});
        SettlementsCarrierModel *model = prepare(s.carrier);
        QVERIFY(model);
        QSignalSpy errors(model, &TableModel::error);
        server().armFault("settlements", 409, 1,
            { { "method", "POST" }, { "body", QVariantMap { { "message", "Payroll is locked" } } } });
        // Starts as true, so the check below fails unless finished really reported a failure.
        bool success = true;
        post(*model, &success);
        QVERIFY(!success);
        // Exactly one error: the refusal is not reported a second time without the carrier.
        QCOMPARE(errors.size(), 1);
        QCOMPARE(errors.first().at(0).toString(), QString("Carrier %1. Payroll is locked").arg(s.carrier));
    }
};

QTEST_MAIN(TestCarrierPreparation)
#include "tst_carrierpreparation.moc"
