/*
 * Drives BillingProviderHelper through provider lookup, submission, pausing, cancelling and
 * scheduling, and compares its signals and texts with the requests and records held by the test
 * server. A case usually gets a helper from helperFor(), creates orders with addBillable(), starts
 * the run, then reads posted() for the request bodies and submissions() for what really went out.
 * Those two lists and the server's records are shared between cases, so they are cleared before
 * each one. Spies have to exist before the call that triggers their signal, because several
 * signals arrive while that call is still running. The last case moves the server's clock and has
 * to stay last.
 */
#include "InvoicingTestCase.h"
#include "integrations/billing/BillingProviderHelper.h"
#include "models/providers/FactoringProvidersModel.h"
#include "models/providers/SaintJohnParametersModel.h"
#include "tools/configuration/ConfigurationManager.h"
#include "tools/converters/DateHelper.h"

#include <QUrlQuery>

#include <memory>

// The billing submission against the demo companies: Northwind Freight
// Lines bills through TAFS, Northwind Brokerage through Saint John Capital,
// NW Dedicated through nobody. Each case bills orders of its own.
class TestBillingSubmission : public InvoicingTestCase
{
    Q_OBJECT

    // A driver for the company, its provider looked up.
    std::unique_ptr<BillingProviderHelper> helperFor(const QString &company)
    {
        // The spy is attached before setCompanyId() so that the lookup's signal can't be missed.
        // The signal also comes for a company without a provider, so a non-null result means the
        // lookup ended, not that submitting is possible. If it doesn't come within ten seconds the
        // caller gets nullptr and has to check for it.
        auto helper = std::make_unique<BillingProviderHelper>();
        helper->setPath(QStringLiteral("orders-accounting/factoring-provider"));
        QSignalSpy looked(helper.get(), &BillingProviderHelper::submitEnabledChanged);
        helper->setCompanyId(company.toUInt());
        return looked.wait(10000) ? std::move(helper) : nullptr;
    }

    // Returns whether the run came to its end, not whether it succeeded; the outcome goes to
    // success, which stays untouched when finished never arrives. Callers that expect a refused
    // run therefore still get true.
    static bool run(BillingProviderHelper &helper, const QStringList &direct, const QStringList &factoring,
        bool *success = nullptr)
    {
        // Both spies come before process(), which may emit finished before it returns.
        // QSignalSpy::wait() only reports signals that arrive during the wait, so the isEmpty()
        // test has to come first or such a run would look like a timeout.
        QSignalSpy finished(&helper, &BillingProviderHelper::finished);
        QSignalSpy looked(&helper, &BillingProviderHelper::submitEnabledChanged);
        helper.process(direct, factoring);
        if (finished.isEmpty() && !finished.wait(20000))
            return false;
        if (success)
            *success = finished.first().first().toBool();
        // Every run ends with a new look at the company's provider.
        return !looked.isEmpty() || looked.wait(10000);
    }

    static QStringList orderIdsOf(const QVariant &body)
    {
        return body.toMap().value("orderIds").toStringList();
    }

private Q_SLOTS:
    void initTestCase()
    {
        // This slot hides the base class's one of the same name, so the session setup has to be
        // called explicitly. A failed QVERIFY here makes Qt Test skip the cases, which rely on the
        // demo companies and customers being found.
        SessionTestCase::initTestCase();
        QVERIFY(signInAndFindDemoRecords());
    }

    void init()
    {
        // Runs before each case and each data row. The cases compare posted() and submissions()
        // with absolute counts, so leftovers from an earlier case would break them.
        SessionTestCase::init();
        clearSubmissions();
    }

    void providerLookup()
    {
        auto tafs = helperFor(freightLines);
        QVERIFY(tafs);
        QCOMPARE(tafs->factoringProviderType(), int(FactoringProvidersModel::TAFS));
        QVERIFY(tafs->submitEnabled());
        // The log holds the query either as a map or as plain query text; both forms are read so
        // that the check doesn't depend on which one was recorded.
        const QVariantList asked = server().requestLog("orders-accounting/factoring-provider");
        const QVariant query = asked.last().toMap().value("query");
        const QString company = query.typeId() == QMetaType::QVariantMap
            ? query.toMap().value("companyId").toString()
            : QUrlQuery(query.toString()).queryItemValue("companyId");
        QCOMPARE(company, freightLines);

        // No provider: a warning, and submit stays off.
        auto none = std::make_unique<BillingProviderHelper>();
        // Built by hand instead of through helperFor(), which returns only after the lookup: spies
        // attached then would be too late for the warning.
        none->setPath(QStringLiteral("orders-accounting/factoring-provider"));
        QSignalSpy warned(none.get(), &BillingProviderHelper::warning);
        QSignalSpy failed(none.get(), &BillingProviderHelper::error);
        none->setCompanyId(dedicated.toUInt());
        QVERIFY(warned.wait(10000));
        QVERIFY(!warned.first().first().toString().isEmpty());
        QCOMPARE(failed.size(), 0);
        QVERIFY(!none->submitEnabled());
        // Zero is the provider type of a company that has none.
        QCOMPARE(none->factoringProviderType(), 0);
    }

    void nothingToSend()
    {
        auto helper = helperFor(dedicated);
        QVERIFY(helper);
        QSignalSpy finished(helper.get(), &BillingProviderHelper::finished);
        helper->process({}, {});
        // There is no wait here: with nothing to send, process() has to emit finished before it
        // returns. The same holds for the second call, which brings the count to 2.
        QCOMPARE(finished.size(), 1);
        QCOMPARE(finished.first().first().toBool(), false);
        // Factoring orders only, and no provider to take them.
        helper->process({}, { "12" });
        QCOMPARE(finished.size(), 2);
        QCOMPARE(finished.last().first().toBool(), false);
        QVERIFY(posted().isEmpty());
    }

    void factoringWithoutProviderStillSendsDirect()
    {
        auto helper = helperFor(dedicated);
        QVERIFY(helper);
        const QString direct = addBillable(dedicated, "Direct", greatLakes);
        bool success = false;
        // Orders 12 and 15 are only named in the error text and never reach the server, so they
        // needn't be created first.
        QVERIFY(run(*helper, { direct }, { "12", "15" }, &success));
        // The run counts as a success because the direct batch went through, even though
        // errorText() is not empty. Callers have to look at both to learn that factoring orders
        // were left out.
        QVERIFY(success);
        QCOMPARE(helper->errorText(),
            QStringLiteral("Files cannot be processed. Check the Accounting Preferences: Order(s) 12,15."));
        const QVariantList bodies = posted();
        QCOMPARE(bodies.size(), 1);
        QCOMPARE(bodies.first().toMap().value("billingType").toString(), "Direct");
        QCOMPARE(orderIdsOf(bodies.first()), QStringList { direct });
        QCOMPARE(bodies.first().toMap().value("companyId").toString(), dedicated);
        // Without a scheduledDate the batch goes out at once, which is why the order already
        // carries an emailSentDate below.
        QVERIFY(!bodies.first().toMap().contains("scheduledDate"));
        QVERIFY(!server()
                     .record(tenant(), "orders", direct.toLongLong())
                     .value("emailSentDate")
                     .toString()
                     .isEmpty());
    }

    void orderTextsThatAreNoIds()
    {
        auto helper = helperFor(dedicated);
        QVERIFY(helper);
        // Order ids are positive 32-bit numbers. 4294967296 is 2^32, one above the largest such
        // value, so it is dropped like zero, the empty text and the letters, and 17 alone is sent.
        // The bad entries don't stop the good one.
        QVERIFY(run(*helper, { "0", "abc", "4294967296", "", "17" }, {}));
        QCOMPARE(posted().size(), 1);
        QCOMPARE(orderIdsOf(posted().first()), QStringList { "17" });
    }

    void progressOfBothBatches()
    {
        auto helper = helperFor(freightLines);
        QVERIFY(helper);
        const QString factoring = addBillable(freightLines, "Factoring", greatLakes);
        const QString first = addBillable(freightLines, "Direct", greatLakes);
        const QString second = addBillable(freightLines, "Direct", greatLakes);
        QList<int> progress;
        // Three orders make up the run, so one finished order stands at 33 percent and two at 67.
        // The slot turns holding back on at 33, before the direct job can run through unseen.
        connect(helper.get(), &BillingProviderHelper::progressValueChanged, this, [&] {
            progress.append(helper->progressValue());
            // The factoring job is over: hold the direct one until the
            // client knows it, so that it hears every step.
            if (helper->progressValue() == 33 && helper->runningRequest()
                && helper->runningRequest()->currentJob().done)
                server().holdJobs(true);
        });
        QSignalSpy finished(helper.get(), &BillingProviderHelper::finished);
        // Jobs are held before process() so that the factoring job can't start and finish before
        // the spy on its request is attached. That request has to exist as soon as process()
        // returns.
        server().holdJobs(true);
        helper->process({ first, second }, { factoring });
        QVERIFY(helper->runningRequest());
        QSignalSpy factoringStarted(helper->runningRequest(), &HttpRequest::jobStarted);
        QVERIFY(factoringStarted.wait());
        // Kept only for comparison: the direct batch has begun once runningRequest() is set and
        // differs from this address.
        HttpRequest *factoringRequest = helper->runningRequest();
        server().holdJobs(false);
        QTRY_VERIFY_WITH_TIMEOUT(
            helper->runningRequest() && helper->runningRequest() != factoringRequest, 20000);
        // The request may be deleted while the event loop runs in the wait below. QPointer then
        // turns null and the condition simply fails, where a plain pointer would dangle.
        const QPointer<HttpRequest> directRequest = helper->runningRequest();
        QTRY_VERIFY_WITH_TIMEOUT(directRequest && !directRequest->currentJob().isEmpty(), 20000);
        // Lifts the second hold, the one set by the progress slot. Without this the direct job
        // would stay held and finished would not come.
        server().holdJobs(false);
        QVERIFY(finished.wait(20000));
        QCOMPARE(finished.first().first().toBool(), true);
        QCOMPARE(helper->errorText(), QString());
        QStringList steps;
        for (const int step : std::as_const(progress))
            steps.append(QString::number(step));
        // Other values may lie between the two; only their presence and order count. The recorded
        // steps are printed if the check fails.
        QVERIFY2(progress.indexOf(33) >= 0 && progress.indexOf(67) > progress.indexOf(33),
            qPrintable(steps.join(',')));
        const QVariantList bodies = posted();
        QCOMPARE(bodies.size(), 2);
        // Factoring goes first, although process() takes the direct orders as its first argument.
        QCOMPARE(bodies.at(0).toMap().value("billingType").toString(), "Factoring");
        QCOMPARE(bodies.at(1).toMap().value("billingType").toString(), "Direct");
        QCOMPARE(orderIdsOf(bodies.at(1)), (QStringList { first, second }));
        QCOMPARE(helper->successMessage(), QStringLiteral("All files have been processed successfully"));
    }

    void tomorrowSchedulesBothBatches()
    {
        auto helper = helperFor(freightLines);
        QVERIFY(helper);
        const QString factoring = addBillable(freightLines, "Factoring", greatLakes);
        const QString direct = addBillable(freightLines, "Direct", greatLakes);
        helper->scheduledSendModel()->setSendTime(ScheduleSendModel::Tomorrow);
        bool success = false;
        QVERIFY(run(*helper, { direct }, { factoring }, &success));
        QVERIFY2(success && helper->errorText().isEmpty(), qPrintable(helper->errorText()));
        const QVariantList bodies = posted();
        QCOMPARE(bodies.size(), 2);
        for (const QVariant &body : bodies)
            QVERIFY(body.toMap().contains("scheduledDate"));
        // The expected text is built from the model's own date and the configured format, so the
        // check holds for whatever format the session uses.
        const QDateTime when = helper->scheduledSendModel()->scheduledDate();
        const QString format
            = ConfigurationManager::getInstance()->getStringValue(ConfigurationManager::DateTimeFormat);
        QCOMPARE(helper->successMessage(),
            QStringLiteral("All files have been scheduled to be sent at %1 successfully")
                .arg(when.toString(format)));
        // Nothing went out yet: the service keeps the batches for their time.
        QVERIFY(submissions().isEmpty());
        // A scheduled order has a job id and no sent date; once the job has run it is the other
        // way round, as aScheduledRunGoesOutAtItsTime() shows.
        const QVariantMap order = server().record(tenant(), "orders", factoring.toLongLong());
        QVERIFY(order.value("scheduledJobID").toLongLong() > 0);
        QVERIFY(order.value("emailSentDate").isNull());
    }

    void pastSendTimeSendsNothing_data()
    {
        QTest::addColumn<QDateTime>("custom");
        // Taken from the server's time, not the local clock, since the send time is chosen in
        // server time.
        QTest::newRow("an hour ago") << DateHelper::currentServerDateTime().addSecs(-3600);
        // A default QDateTime is invalid, which stands for a custom time chosen without a date. It
        // has to be refused just like a past one.
        QTest::newRow("no date") << QDateTime();
    }

    void pastSendTimeSendsNothing()
    {
        QFETCH(QDateTime, custom);
        auto helper = helperFor(freightLines);
        QVERIFY(helper);
        const QString factoring = addBillable(freightLines, "Factoring", greatLakes);
        const QString direct = addBillable(freightLines, "Direct", greatLakes);
        helper->scheduledSendModel()->setSendTime(ScheduleSendModel::Custom);
        helper->scheduledSendModel()->setSendCustomDate(custom);
        // run() still returns true: a refused run emits finished and looks the provider up again
        // like any other.
        QVERIFY(run(*helper, { direct }, { factoring }));
        // The message appears twice because the factoring and the direct batch are each refused,
        // and their errors are joined by a line break.
        QCOMPARE(helper->errorText(),
            QStringLiteral(
                "Invoice send date must be in the future\nInvoice send date must be in the future"));
        QVERIFY(posted().isEmpty());
    }

    void tafsDefaultDebtor()
    {
        auto helper = helperFor(freightLines);
        QVERIFY(helper);
        // The customer decides the outcome: the order for greatLakes is accepted, while the two
        // for prairieGrain come back as unmatched and wait for the user's choice.
        const QString matched = addBillable(freightLines, "Factoring", greatLakes);
        const QString resubmitted = addBillable(freightLines, "Factoring", prairieGrain);
        const QString skipped = addBillable(freightLines, "Factoring", prairieGrain);
        QSignalSpy suspended(helper.get(), &BillingProviderHelper::suspendProcess);
        QSignalSpy finished(helper.get(), &BillingProviderHelper::finished);
        helper->process({}, { matched, resubmitted, skipped });
        QVERIFY(suspended.wait(20000));
        // The run is paused, not over, so finished must not have been emitted yet. It follows only
        // after suspendOrders().
        QCOMPARE(finished.size(), 0);
        OrdersToSuspendModel *unmatched = helper->ordersToSuspendModel();
        QVERIFY(unmatched);
        QCOMPARE(unmatched->allOrders(), (QList<uint> { resubmitted.toUInt(), skipped.toUInt() }));
        QCOMPARE(helper->errorText(), QString());
        // Checked orders are sent again with the default debtor and unchecked ones are skipped.
        // Two were unmatched and one is checked, which leaves the "1 order" of the skipped
        // message.
        unmatched->check(resubmitted);
        helper->suspendOrders();
        QVERIFY(finished.wait(20000));
        QCOMPARE(finished.first().first().toBool(), true);
        QCOMPARE(helper->skippedMessage(), QStringLiteral("\n1 order has been skipped"));
        const QVariantList bodies = posted();
        QCOMPARE(bodies.size(), 2);
        // The first request must not carry the key at all; only the repeat for unmatched orders
        // does.
        QVERIFY(!bodies.first().toMap().contains("useDefaultDebtor"));
        QCOMPARE(bodies.last().toMap().value("useDefaultDebtor").toBool(), true);
        QCOMPARE(orderIdsOf(bodies.last()), QStringList { resubmitted });
        // Collects the order ids over both batches. The matched order must appear once, which
        // shows that the repeat didn't send it again, and the skipped one not at all.
        QStringList sent;
        for (const QVariant &batch : submissions())
            for (const QVariant &order : batch.toMap().value("orders").toList())
                sent.append(order.toMap().value("orderId").toString());
        QCOMPARE(sent, (QStringList { matched, resubmitted }));
    }

    // TAFS's lines as the service words them; one whose second word is no
    // order stays an error, so the order is not lost from the run.
    void tafsLinesWithoutAnOrder()
    {
        auto helper = helperFor(freightLines);
        QVERIFY(helper);
        const QString unmatched = addBillable(freightLines, "Factoring", prairieGrain);
        const QString line = QStringLiteral(" Skipped order. Default debtor provided.");
        // The reply mixes four lines. Only the one with a real id after "Order" can be offered for
        // the default debtor: "abc" is no number, 0 is no order id, and the last line has a
        // different wording.
        server().armFault(QStringLiteral("orders-accounting/factoring"), 422, 1,
            { { "body",
                QVariantMap { { "message",
                    QStringList { "Order abc" + line, "Order " + unmatched + line, "Order 0" + line,
                        "NW-1016: The order is on hold." }
                        .join('\n') } } } });
        QSignalSpy suspended(helper.get(), &BillingProviderHelper::suspendProcess);
        QSignalSpy finished(helper.get(), &BillingProviderHelper::finished);
        helper->process({}, { unmatched });
        QVERIFY(suspended.wait(20000));
        QCOMPARE(helper->ordersToSuspendModel()->allOrders(), QList<uint> { unmatched.toUInt() });
        // The three other lines stay as errors, unchanged and in the order they came.
        QCOMPARE(helper->errorText(),
            QStringList({ "Order abc" + line, "Order 0" + line, "NW-1016: The order is on hold." }).join('\n'));
        // "Skip": nothing is sent again and the errors stay.
        helper->suspendOrders();
        // No order was checked, so nothing has to be sent and finished arrives within
        // suspendOrders() itself. The result is false because errors remain.
        QCOMPARE(finished.size(), 1);
        QCOMPARE(finished.first().first().toBool(), false);
        QCOMPARE(helper->skippedMessage(), QStringLiteral("\n1 order has been skipped"));
        // posted() also counts the request that was answered with 422, so 1 means there was no
        // second attempt.
        QCOMPARE(posted().size(), 1);
    }

    void saintJohnValuesTravelWithThatRunOnly()
    {
        auto helper = helperFor(brokerage);
        QVERIFY(helper);
        QCOMPARE(helper->factoringProviderType(), int(FactoringProvidersModel::SaintJohn));
        const QString factoring = addBillable(brokerage, "Factoring", greatLakes);
        const QString direct = addBillable(brokerage, "Direct", greatLakes);
        // The helper is given the address of this local object, which stays in scope until both
        // runs are over.
        SaintJohnParametersModel parameters;
        parameters.setPaymentType(QStringLiteral("VISA Card"));
        parameters.setDeliveryType(QStringLiteral("Cash at Pick-Up"));
        // A date relative to the server's today; it travels as plain ISO text such as 2024-05-31,
        // without a time.
        parameters.setPaymentDate(DateHelper::currentServerDate().addDays(1));
        helper->setParametersModel(&parameters);
        bool success = false;
        QVERIFY(run(*helper, { direct }, { factoring }, &success));
        QVERIFY2(success && helper->errorText().isEmpty(), qPrintable(helper->errorText()));
        QVariantList bodies = posted();
        QCOMPARE(bodies.size(), 2);
        const QVariantMap sent = bodies.first().toMap();
        QCOMPARE(sent.value("paymentType").toString(), "VISA Card");
        QCOMPARE(sent.value("deliveryType").toString(), "Cash at Pick-Up");
        QCOMPARE(sent.value("paymentDate").toString(),
            DateHelper::currentServerDate().addDays(1).toString(Qt::ISODate));
        // The values belong to the factoring batch; the direct batch of the same run must not
        // carry them.
        QVERIFY(!bodies.last().toMap().contains("paymentType"));
        // The next run goes without them.
        const QString again = addBillable(brokerage, "Factoring", greatLakes);
        // setParametersModel() is not called again, so the helper itself has to have let go of the
        // values after the first run.
        QVERIFY(run(*helper, {}, { again }));
        bodies = posted();
        QCOMPARE(bodies.size(), 3);
        QVERIFY(!bodies.last().toMap().contains("paymentType"));
        // Checks the service's side as well: the stored submission kept the payment type, not just
        // the request body.
        QCOMPARE(submissions().first().toMap().value("params").toMap().value("paymentType").toString(),
            "VISA Card");
    }

    void cancelEndsTheRunOnce()
    {
        auto helper = helperFor(freightLines);
        QVERIFY(helper);
        const QString factoring = addBillable(freightLines, "Factoring", greatLakes);
        const QString direct = addBillable(freightLines, "Direct", greatLakes);
        QSignalSpy finished(helper.get(), &BillingProviderHelper::finished);
        // With jobs held, the factoring job can't complete before the cancel. Waiting for
        // jobStarted makes sure there is a job on the server that the DELETE can refer to.
        server().holdJobs(true);
        helper->process({ direct }, { factoring });
        QSignalSpy started(helper->runningRequest(), &HttpRequest::jobStarted);
        QVERIFY(started.wait());
        // Created only now, just before cancel(), so that it catches the lookup that follows the
        // end of the run.
        QSignalSpy looked(helper.get(), &BillingProviderHelper::submitEnabledChanged);
        helper->cancel();
        QTRY_COMPARE_WITH_TIMEOUT(finished.size(), 1, 10000);
        QCOMPARE(finished.first().first().toBool(), false);
        QTRY_VERIFY_WITH_TIMEOUT(server().requestCount("jobs/invoice-submission/*", "DELETE") == 1, 10000);
        server().holdJobs(false);
        // The run's end looks the provider up again; nothing else follows.
        QVERIFY(!looked.isEmpty() || looked.wait(10000));
        // Counted again after the lookup, when a second finished would have had time to arrive.
        QCOMPARE(finished.size(), 1);
        // One request means the direct batch, which comes after factoring, was never sent.
        QCOMPARE(posted().size(), 1);
        QVERIFY(submissions().isEmpty());
    }

    // Cancel during a submission for later: the batch the service already
    // holds and the one being submitted are both withdrawn, and the orders
    // are no longer scheduled.
    void cancelWithdrawsWhatWasScheduled()
    {
        auto helper = helperFor(freightLines);
        QVERIFY(helper);
        const QString factoring = addBillable(freightLines, "Factoring", greatLakes);
        const QString direct = addBillable(freightLines, "Direct", greatLakes);
        helper->scheduledSendModel()->setSendTime(ScheduleSendModel::Tomorrow);
        QSignalSpy finished(helper.get(), &BillingProviderHelper::finished);
        QSignalSpy errors(helper.get(), &BillingProviderHelper::error);
        // Each batch waits a moment at the service: Cancel comes once the
        // factoring batch is scheduled, while the direct one is on its way.
        server().armDelay("orders-accounting/factoring", 4000, 2);
        helper->process({ direct }, { factoring });
        // Reads the order afresh on each call, so it can be polled. A missing or null id converts
        // to 0, which here means "not scheduled".
        const auto scheduledJob = [&](const QString &order) {
            return server().record(tenant(), "orders", order.toLongLong()).value("scheduledJobID").toLongLong();
        };
        QTRY_VERIFY_WITH_TIMEOUT(scheduledJob(factoring) > 0, 15000);
        // The id has to be noted before cancel(), because withdrawing the job clears it from the
        // order.
        const qint64 factoringJob = scheduledJob(factoring);
        QVERIFY(finished.isEmpty());
        helper->cancel();
        QTRY_COMPARE_WITH_TIMEOUT(finished.size(), 1, 10000);
        QCOMPARE(finished.first().first().toBool(), false);
        QTRY_COMPARE_WITH_TIMEOUT(
            server().record(tenant(), "scheduled-jobs", factoringJob).value("status").toString(),
            QStringLiteral("Canceled"), 10000);
        QCOMPARE(scheduledJob(factoring), 0);
        // The direct batch is withdrawn too when the service took it before
        // the Cancel; on a busy machine the Cancel may stop it on its way.
        QTRY_COMPARE_WITH_TIMEOUT(scheduledJob(direct), 0, 10000);
        // Read only after both orders have lost their job id, so that withdrawals still under way
        // are not missed. One means the cancel stopped the direct batch on its way, two that the
        // service had already taken it.
        const int withdrawals = server().requestCount("jobs/scheduled-jobs/*", "DELETE");
        QVERIFY2(withdrawals == 1 || withdrawals == 2, qPrintable(QString::number(withdrawals)));
        // 204 is the HTTP answer for success without content, so each withdrawal was accepted. No
        // error may reach the user either.
        for (const QVariant &entry : server().requestLog("jobs/scheduled-jobs/*"))
            QCOMPARE(entry.toMap().value("status").toInt(), 204);
        QVERIFY(errors.isEmpty());
        // Every batch that reached the service was withdrawn.
        QCOMPARE(posted().size(), withdrawals);
        QVERIFY(submissions().isEmpty());
    }

    // Last: it moves the service's clock.
    void aScheduledRunGoesOutAtItsTime()
    {
        // Qt Test runs the slots in the order they are declared, so this case's place at the end
        // of the class keeps the moved clock away from the others.
        auto helper = helperFor(freightLines);
        QVERIFY(helper);
        const QString direct = addBillable(freightLines, "Direct", greatLakes);
        helper->scheduledSendModel()->setSendTime(ScheduleSendModel::Custom);
        // Far enough ahead to still be in the future when the run is submitted, and well inside
        // the 600 by which the clock is moved later.
        helper->scheduledSendModel()->setSendCustomDate(DateHelper::currentServerDateTime().addSecs(180));
        bool success = false;
        QVERIFY(run(*helper, { direct }, {}, &success));
        QVERIFY2(success && helper->errorText().isEmpty(), qPrintable(helper->errorText()));
        const qint64 job
            = server().record(tenant(), "orders", direct.toLongLong()).value("scheduledJobID").toLongLong();
        QVERIFY(job > 0);
        // Establishes the state before the clock moves: the job waits and nothing has been sent,
        // so the later changes can only come from the job running.
        QCOMPARE(server().record(tenant(), "scheduled-jobs", job).value("status").toString(), "Scheduled");
        QVERIFY(submissions().isEmpty());
        QVERIFY(server().advanceClock(600) > 0);
        // The service looks at its jobs when it is next asked something.
        QVERIFY(!idByName(QStringLiteral("companies"), QStringLiteral("NW Dedicated")).isEmpty());
        QTRY_COMPARE_WITH_TIMEOUT(server().record(tenant(), "scheduled-jobs", job).value("status").toString(),
            QStringLiteral("Successful"), 10000);
        // The order is read again because the earlier reply was a snapshot. The sent date is now
        // set and the job id is gone, so the order no longer counts as scheduled.
        const QVariantMap order = server().record(tenant(), "orders", direct.toLongLong());
        QVERIFY(!order.value("emailSentDate").toString().isEmpty());
        QVERIFY(order.value("scheduledJobID").isNull());
        QCOMPARE(submissions().size(), 1);
    }
};

// Supplies main() for the test program. The class with Q_OBJECT is declared in this source file,
// so its generated moc code has to be included here, after the declaration.
QTEST_MAIN(TestBillingSubmission)
#include "tst_billingsubmission.moc"
