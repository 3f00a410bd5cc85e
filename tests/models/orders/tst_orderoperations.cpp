/*
 * Runs the order page's status operations against a local service and checks three sides of each
 * result: the model, the stored record and the requests or history entries left behind. Orders are
 * written straight into the service's store, so a case can begin from any status without walking
 * through the earlier ones. An order is then loaded into an OrderModel, spies are attached, the
 * operation is called, and the case waits until the model has reported and stopped loading.
 * Further cases cover double calls, calls that must send nothing, and the TONU charge body. The
 * case that changes users comes last, since the signed-in session is shared by the whole run.
 */
#include "common/DemoAccounts.h"
#include "common/RequestLog.h"
#include "common/SessionTestCase.h"
#include "common/TestRequests.h"
#include "models/orders/OrderModel.h"
#include "models/orders/OrderTonuModel.h"
#include "tools/configuration/ConfigurationManager.h"
#include "tools/http/HttpManager.h"
#include "tools/http/HttpParams.h"
#include "tools/http/HttpRequest.h"
#include "tools/http/HttpResult.h"
#include "tools/rights/RightsChecker.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSignalSpy>
#include <QTest>
#include <QUrlQuery>

#include <memory>

// The status operations of the order page against the local service: what
// each does from each starting status, the rights behind them, and the
// guards that keep a request from being sent.
// Waits until no request of the program is in flight and none began for a
// moment after: what an earlier case's models still read has answered.
static void settleRequests()
{
    // The checks in here return from this helper and not from the case that called it. A failure
    // is recorded, but the caller goes on with its next line.
    TestRequests *requests = TestRequests::instance();
    for (int round = 0; round < 100; ++round) {
        QTRY_VERIFY_WITH_TIMEOUT(requests->idle(), 10000);
        // Being idle before and after the pause is not enough, because a short request could begin
        // and end within the 50 ms. It would raise the counter, so an unchanged counter shows that
        // nothing ran in between.
        const int idleTimes = requests->idleTimes();
        QTest::qWait(50);
        if (requests->idle() && requests->idleTimes() == idleTimes)
            return;
    }
    // Reached after 100 rounds in which something ran during the pause, which is at least five
    // seconds of continued traffic.
    QFAIL("the program's requests did not settle");
}

// Each case stores orders of its own and finds them by id, so the status one case leaves behind
// does not affect another.
class TestOrderOperations : public SessionTestCase
{
    Q_OBJECT

    qint64 addOrder(QVariantMap fields)
    {
        // The counter gives each order its own number, OP-1, OP-2 and so on, across all cases of
        // the run.
        fields.insert("orderNumber", QStringLiteral("OP-%1").arg(++orders));
        const QVariantList added = server().addRecords(tenant(), "orders", fields);
        // Returns 0 when nothing was stored. Note that loaded() turns an id of 0 into a new order
        // and does not fail on it.
        return added.isEmpty() ? 0 : added.first().toMap().value("id").toLongLong();
    }

    qint64 addDriver()
    {
        const QVariantList added = server().addRecords(
            tenant(), "drivers", QVariantMap { { "firstName", "Ann" }, { "lastName", "Lee" } });
        return added.isEmpty() ? 0 : added.first().toMap().value("id").toLongLong();
    }

    static std::unique_ptr<OrderModel> loaded(qint64 id)
    {
        auto order = std::make_unique<OrderModel>();
        order->setTableName(QStringLiteral("orders"));
        QSignalSpy done(order.get(), &EditModel::loaded);
        order->load(QString::number(id));
        // The loaded signal may already have been emitted inside load(). Waiting then would look
        // for a second one and lose ten seconds, so the wait is skipped if the spy has an entry.
        if (done.isEmpty())
            done.wait(10000);
        // A timeout here gives a warning only, and the order is returned as it is. The caller's
        // own checks on loading and status decide whether the case fails.
        if (!QTest::qWaitFor([&order] { return !order->loading(); }, 10000))
            qWarning("the order is still loading");
        return order;
    }

    QString storedStatus(qint64 id)
    {
        // Asks the service's store and not the model, so a status the model merely assumed would
        // not pass.
        return server().record(tenant(), "orders", id).value("status").toString();
    }

    // The actions of the order's history, oldest first.
    static QStringList history(qint64 id)
    {
        HttpRequest request;
        QSignalSpy done(&request, &HttpRequest::finished);
        // The %7C%7C in the query is an encoded "||", so the sort term reads id||ASC and the
        // lowest id comes first.
        request.get(QStringLiteral("orders/%1/history/list?sort=id%7C%7CASC").arg(id));
        // A missing reply gives a list with one entry and not an empty one. Cases that expect no
        // history would otherwise pass without an answer.
        if (!done.wait(10000))
            return { QStringLiteral("no reply") };
        QStringList actions;
        const QJsonArray items
            = done.first().at(0).value<HttpResult>().document.object().value("items").toArray();
        for (const QJsonValue &item : items)
            actions.append(item.toObject().value("action").toString());
        return actions;
    }

    // Waits until the operation has reported (message or error) and a
    // reload it started has ended.
    static bool reported(OrderModel &order, QSignalSpy &messages, QSignalSpy &errors)
    {
        // The spies have to be created before the operation starts. Anything already reported by
        // then counts, and the wait ends at once.
        if (!QTest::qWaitFor([&] { return !messages.isEmpty() || !errors.isEmpty(); }, 10000))
            return false;
        return QTest::qWaitFor([&order] { return !order.loading(); }, 10000);
    }

    static void run(OrderModel &order, const QString &operation)
    {
        // An operation name that is not listed does nothing, and the case then fails on its wait.
        // Hold and unhold are one method: with a reason it puts the order on hold, without one it
        // releases it.
        if (operation == "invoice")
            order.orderInvoice(QDate(2026, 3, 4));
        else if (operation == "complete")
            order.orderComplete();
        else if (operation == "hold")
            order.orderHold(QStringLiteral("Missing BOL"));
        else if (operation == "unhold")
            order.orderHold();
        else if (operation == "clear")
            order.orderClear(false, false, false);
        else if (operation == "void")
            order.orderVoid(true, false, false);
        else if (operation == "rollback")
            order.orderRollBack();
        else if (operation == "rollbackToAssigned")
            order.orderRollBack(OrderModel::Assigned);
    }

    static const char *busyFlag(const QString &operation)
    {
        // Gives the property that is false while the operation runs. Hold and unhold share one,
        // and both rollback variants fall through to the last line. The returned pointers are
        // string literals, so they stay valid after the call.
        if (operation == "invoice")
            return "invoiceButtonEnabled";
        if (operation == "complete")
            return "completeButtonEnabled";
        if (operation == "hold" || operation == "unhold")
            return "holdButtonEnabled";
        if (operation == "clear")
            return "clearButtonEnabled";
        if (operation == "void")
            return "voidButtonEnabled";
        return "rollBackButtonEnabled";
    }

    int orders = 0;

private Q_SLOTS:
    void initTestCase()
    {
        // The base set-up prepares the service and session that the sign-in on the next line
        // needs, and this slot hides it, so it is called explicitly.
        SessionTestCase::initTestCase();
        QVERIFY(signInAs(DemoAccounts::admin));
    }

    void operationsByStartingStatus_data()
    {
        // The message column tells the test which path to follow: a text is the expected message,
        // "-" means success without a message, and empty means a refusal. In a refused row the
        // status afterwards equals the stored one and no history is expected.
        QTest::addColumn<QString>("operation");
        QTest::addColumn<QVariantMap>("stored");
        QTest::addColumn<QString>("after");   // the stored status afterwards
        QTest::addColumn<QString>("message"); // empty: the service refuses
        QTest::addColumn<QString>("action");  // the history entry written

        // The map is taken by value, so extra fields such as hold or tonu can be added for one row
        // without affecting the others.
        const auto status = [](const char *s, QVariantMap more = {}) {
            more.insert("status", s);
            return more;
        };
        QTest::newRow("invoice delivered") << "invoice" << status("Delivered") << "Invoiced"
                                           << "Order is invoiced"
                                           << "OrderInvoiced";
        QTest::newRow("invoice TONU") << "invoice" << status("TONU") << "Invoiced"
                                      << "Order is invoiced"
                                      << "OrderInvoiced";
        QTest::newRow("invoice assigned") << "invoice" << status("Assigned") << "Assigned"
                                          << ""
                                          << "";
        // Delivered is a status that can be invoiced, as the first row shows. The hold alone makes
        // the service refuse.
        QTest::newRow("invoice on hold")
            << "invoice" << status("Delivered", { { "hold", true } }) << "Delivered"
            << ""
            << "";
        QTest::newRow("complete invoiced") << "complete" << status("Invoiced") << "Completed"
                                           << "Order is completed"
                                           << "OrderCompleted";
        QTest::newRow("complete delivered") << "complete" << status("Delivered") << "Delivered"
                                            << ""
                                            << "";
        QTest::newRow("hold invoiced") << "hold" << status("Invoiced") << "Invoiced"
                                       << ""
                                       << "";
        QTest::newRow("clear in progress") << "clear" << status("InProgress") << "Unassigned"
                                           << "-"
                                           << "OrderClear";
        QTest::newRow("clear quote") << "clear" << status("Quote") << "Quote"
                                     << ""
                                     << "";
        QTest::newRow("void delivered") << "void" << status("Delivered") << "Void"
                                        << "-"
                                        << "OrderVoid";
        QTest::newRow("void void") << "void" << status("Void") << "Void"
                                   << ""
                                   << "";
        // Rolling back without a target skips Assigned: an order in progress goes straight to
        // Unassigned.
        QTest::newRow("roll back in progress") << "rollback" << status("InProgress") << "Unassigned"
                                               << "Order is Unassigned"
                                               << "OrderRollBack";
        QTest::newRow("roll back delivered") << "rollback" << status("Delivered") << "InProgress"
                                             << "Order is In Progress"
                                             << "OrderRollBack";
        QTest::newRow("roll back invoiced") << "rollback" << status("Invoiced") << "Delivered"
                                            << "Order is Delivered"
                                            << "OrderRollBack";
        // The tonu flag decides where an invoiced order returns to. With it the order goes back to
        // TONU, without it to Delivered as in the row above.
        QTest::newRow("roll back invoiced TONU")
            << "rollback" << status("Invoiced", { { "tonu", true } }) << "TONU"
            << "Order is TONU"
            << "OrderRollBack";
        QTest::newRow("roll back completed") << "rollback" << status("Completed") << "Invoiced"
                                             << "Order is Invoiced"
                                             << "OrderRollBack";
        QTest::newRow("roll back void") << "rollback" << status("Void") << "Unassigned"
                                        << "Order is Unassigned"
                                        << "OrderRollBack";
        // Assigned has no default step back, so the call without a target is refused and the order
        // stays as it was.
        QTest::newRow("roll back assigned") << "rollback" << status("Assigned") << "Assigned"
                                            << ""
                                            << "";
        // A TONU order can be sent to a chosen status. This is the one row that passes a target to
        // orderRollBack.
        QTest::newRow("roll back TONU to assigned") << "rollbackToAssigned" << status("TONU") << "Assigned"
                                                    << "Order is Assigned"
                                                    << "OrderRollBack";
    }

    void operationsByStartingStatus()
    {
        QFETCH(QString, operation);
        QFETCH(QVariantMap, stored);
        QFETCH(QString, after);
        QFETCH(QString, message);
        QFETCH(QString, action);

        const qint64 id = addOrder(stored);
        auto order = loaded(id);
        QCOMPARE(order->errorText(), QString());
        // The spies are attached after the first load, so reloads counts just the loading that the
        // operation causes and not the one that opened the order.
        QSignalSpy messages(order.get(), &EditModel::message);
        QSignalSpy errors(order.get(), &EditModel::error);
        QSignalSpy reloads(order.get(), &EditModel::loaded);
        const char *flag = busyFlag(operation);
        run(*order, operation);
        if (message == "-") {
            // Clear and void end with the reload and tell nothing.
            QVERIFY(reloads.wait(10000));
            // The loaded signal can come before the model has left its loading state, so that is
            // waited for separately.
            QTRY_VERIFY(!order->loading());
        } else {
            QVERIFY(reported(*order, messages, errors));
        }
        // The button has to be usable again after a refusal as well as after a success, so this is
        // checked before the two outcomes part.
        QVERIFY(order->property(flag).toBool());
        QVERIFY(!order->loading());
        QCOMPARE(storedStatus(id), after);
        if (message.isEmpty()) {
            QCOMPARE(errors.size(), 1);
            QVERIFY(!errors.first().at(0).toString().isEmpty());
            QVERIFY(messages.isEmpty());
            // Records added directly to the store bring no history with them, so an empty list
            // shows that the refused operation wrote none.
            QCOMPARE(history(id), QStringList());
        } else {
            // QVERIFY2 may build its message even when the check passes. The value(0) calls return
            // a default on an empty list, where first() would not be allowed.
            QVERIFY2(errors.isEmpty(), qPrintable(errors.value(0).value(0).toString()));
            if (message != "-")
                QCOMPARE(messages.first().at(0).toString(), message);
            QCOMPARE(history(id), QStringList { action });
            QCOMPARE(order->statusDisplayText(),
                OrderModel::getStatusName(order->property("status").value<OrderModel::Status>()));
            // The stored status uses the enum's key and not its display text: "InProgress" in the
            // record is "In Progress" on the page. Comparing keys shows that the model and the
            // service agree.
            QCOMPARE(
                QString::fromLatin1(QMetaEnum::fromType<OrderModel::Status>().valueToKey(order->status())),
                after);
        }
    }

    void holdAndUnhold()
    {
        const qint64 id = addOrder({ { "status", "Assigned" } });
        auto order = loaded(id);
        QSignalSpy saveEnabled(order.get(), &EditModel::saveEnabled);
        order->orderHold(QStringLiteral("Missing BOL"));
        // The flag drops within the call itself, before the event loop runs, and returns once the
        // answer is in.
        QVERIFY(!order->property("holdButtonEnabled").toBool());
        QTRY_VERIFY(order->property("holdButtonEnabled").toBool());
        QVERIFY(order->property("hold").toBool());
        QCOMPARE(order->property("holdReason").toString(), QStringLiteral("Missing BOL"));
        QCOMPARE(lastBody(QStringLiteral("orders/%1/hold").arg(id)).value("reason").toString(),
            QStringLiteral("Missing BOL"));
        // The hold is already stored by the service, so taking it into the model must not leave
        // the order looking as if it had unsaved edits.
        QCOMPARE(saveEnabled.last().at(0).toBool(), false);
        order->orderHold();
        QTRY_VERIFY(!order->property("hold").toBool());
        QTRY_VERIFY(order->property("holdButtonEnabled").toBool());
        QCOMPARE(order->property("holdReason").toString(), QString());
        QCOMPARE(server().record(tenant(), "orders", id).value("hold").toBool(), false);
        // Releasing the hold writes the same action name as setting it, so two equal entries are
        // expected.
        QCOMPARE(history(id), (QStringList { "OrderHold", "OrderHold" }));
    }

    void guardsSendNothing()
    {
        const qint64 driver = addDriver();
        // The three orders each miss one condition for being marked as dispatched: the first has a
        // driver but is unassigned, the second is assigned without a driver, and the third is
        // already dispatched.
        const qint64 unassigned = addOrder({ { "status", "Unassigned" }, { "driverId", driver } });
        const qint64 noDriver = addOrder({ { "status", "Assigned" } });
        const qint64 dispatched
            = addOrder({ { "status", "Assigned" }, { "driverId", driver }, { "dispatched", true } });
        for (const qint64 id : { unassigned, noDriver, dispatched }) {
            auto order = loaded(id);
            order->markDispatched();
        }
        // A TONU order goes back only to the first three statuses.
        const qint64 tonu = addOrder({ { "status", "TONU" } });
        auto tonuOrder = loaded(tonu);
        QSignalSpy errors(tonuOrder.get(), &EditModel::error);
        tonuOrder->orderRollBack(OrderModel::Delivered);
        // The error is there as soon as the call returns, which shows that the model refused the
        // target itself and did not ask the service.
        QCOMPARE(errors.size(), 1);
        QCOMPARE(errors.first().at(0).toString(),
            QStringLiteral("Select Unassigned, Assigned or In Progress status."));
        QVERIFY(!tonuOrder->loading());
        QVERIFY(tonuOrder->property("rollBackButtonEnabled").toBool());
        // A new order has nothing on the service to roll back or invoice.
        OrderModel fresh;
        fresh.setTableName(QStringLiteral("orders"));
        fresh.orderRollBack();
        fresh.orderInvoice(QDate(2026, 3, 4));
        QVERIFY(!fresh.loading());
        QVERIFY(fresh.property("clearButtonEnabled").toBool());
        // Gives a request that was started by mistake the time to reach the service, so that the
        // log check below would see it.
        QTest::qWait(50);
        // Opening the orders reads from the service, so GET entries are expected. Another method
        // would mean that one of the guarded calls got through.
        for (const QVariant &entry : server().requestLog()) {
            const QVariantMap request = entry.toMap();
            QVERIFY2(request.value("method") == "GET",
                qPrintable(request.value("method").toString() + " " + request.value("path").toString()));
        }

        // The counterpart to the three orders above: assigned, with a driver and not yet
        // dispatched. It shows that the guards do let a valid call pass.
        const qint64 assigned = addOrder({ { "status", "Assigned" }, { "driverId", driver } });
        auto order = loaded(assigned);
        QSignalSpy changed(order.get(), &EditModel::dataChanged);
        order->markDispatched();
        QVERIFY(changed.wait(10000));
        QVERIFY(order->property("dispatched").toBool());
        // The value is compared as a QVariant, so the body must hold a real true and a missing key
        // would not pass.
        QCOMPARE(
            lastBody(QStringLiteral("orders/%1").arg(assigned), "PUT").value("dispatched"), QVariant(true));
        QCOMPARE(history(assigned), QStringList { "InfoSent" });
    }

    void clearSendsItsFlagsOnceAtATime()
    {
        const qint64 id = addOrder({ { "status", "Assigned" } });
        auto order = loaded(id);
        QSignalSpy reloads(order.get(), &EditModel::loaded);
        order->orderClear(true, false, true);
        // Loading is set before the call returns. This is what lets the next two calls find the
        // order busy and drop out.
        QVERIFY(order->loading());
        QVERIFY(!order->property("clearButtonEnabled").toBool());
        order->orderClear(true, false, true); // while the first runs
        order->orderRollBack();
        QVERIFY(reloads.wait(10000));
        QTRY_VERIFY(!order->loading());
        QVERIFY(order->property("clearButtonEnabled").toBool());
        const QList<QUrlQuery> queries
            = RequestLog::queries(server(), QStringLiteral("orders/%1/clear").arg(id), "POST");
        QCOMPARE(queries.size(), 1);
        // Three different positions with true, false, true make a swap of the middle flag with a
        // neighbour visible in the query.
        QCOMPARE(queries.first().toString(),
            QStringLiteral("clearAssets=true&clearAccessorials=false&clearExtraPay=true"));
        // The rollback was called while the clear ran, so it must leave no request, not even one
        // that was refused.
        QCOMPARE(server().requestCount(QStringLiteral("orders/%1/rollback").arg(id)), 0);
        QCOMPARE(order->status(), OrderModel::Unassigned);
        // The reads that follow the reload (its stops and legs) answer before
        // the order goes, so that none reaches the service during the next case.
        settleRequests();
    }

    // Clearing an order being written asks the service, then reads its stops
    // again and ends loading; the order stays new and unsaved.
    void clearingANewOrderReadsItsStopsAgain()
    {
        // An id of 0 opens an order that has not been stored yet, which isNew() confirms before
        // the case goes on.
        auto order = loaded(0);
        QVERIFY(order->isNew());
        QVERIFY(order->setProperty("loadNumber", QStringLiteral("LN-NEW-CLEAR")));
        QSignalSpy errors(order.get(), &EditModel::error);
        QSignalSpy stops(order.get(), &OrderModel::stopsLoadedChanged);
        // Opening the order may still be reading. Settling first and then emptying the log leaves
        // the counts below to the clear alone.
        settleRequests();
        server().clearRequestLog();
        order->orderClear(true, false, false);
        QVERIFY(order->loading());
        QVERIFY(!order->property("clearButtonEnabled").toBool());
        QTRY_VERIFY_WITH_TIMEOUT(!order->loading(), 10000);
        QVERIFY2(errors.isEmpty(), errors.isEmpty() ? "" : qPrintable(errors.first().at(0).toString()));
        // An unsaved order has no id of its own, so the request goes out under 0 while itemId()
        // stays empty.
        QCOMPARE(server().requestCount(QStringLiteral("orders/0/clear"), "POST"), 1);
        QVERIFY(order->property("clearButtonEnabled").toBool());
        // What the page waits on is back: the stops are read (empty) and the
        // movements table is not loading, so the stops' buttons, the
        // movements tab and the route work as before.
        QCOMPARE(stops.size(), 2);
        QVERIFY(order->property("stopsLoaded").toBool());
        QVERIFY(!order->property("loadingInfoTable").toBool());
        QCOMPARE(order->stopsModel()->rowCount(), 0);
        // Nothing stored is read for an order being written, and what the
        // user wrote stays.
        QCOMPARE(server().requestCount(QStringLiteral("orders*"), "GET"), 0);
        QVERIFY(order->isNew());
        QCOMPARE(order->itemId(), QString());
        QCOMPARE(order->property("loadNumber").toString(), QStringLiteral("LN-NEW-CLEAR"));
        // The movements tab of a new order opens on its empty table.
        order->updateMovementsTable();
        QVERIFY(!order->property("loadingInfoTable").toBool());
    }

    void markTonuOnceAtATime()
    {
        const qint64 id = addOrder({ { "status", "Assigned" } });
        auto order = loaded(id);
        auto *tonu = qobject_cast<OrderTonuModel *>(order->tonuModel());
        QVERIFY(tonu);
        tonu->setProperty("customerRate", 150.0);
        QSignalSpy processing(tonu, &OrderTonuModel::processingChanged);
        order->markTonu();
        // The processing flag is set within markTonu() itself, so the second call is turned away
        // without the event loop having run in between.
        QVERIFY(tonu->processing());
        order->markTonu(); // a second charge would be made
        QTRY_VERIFY(!tonu->processing());
        // The charge is followed by work on the order itself, so both the TONU model and the order
        // have to finish before requests are counted.
        QTRY_VERIFY(!order->loading());
        QCOMPARE(server().requestCount(QStringLiteral("orders/%1/mark-tonu").arg(id), "POST"), 1);
    }

    void markTonuSendsByRates_data()
    {
        QTest::addColumn<QVariantMap>("set");
        QTest::addColumn<QStringList>("sent");
        // "7" and "8" are placeholders that the test swaps for the ids of accounts it creates,
        // since those ids are not known when the rows are built.
        const QVariantMap accounts { { "driverChargeAccountId", "7" },
            { "driverChargeDate", QDate(2026, 3, 5) }, { "coDriverChargeAccountId", "8" },
            { "coDriverChargeDate", QDate(2026, 3, 6) } };
        QTest::newRow("defaults") << QVariantMap() << QStringList();
        // Accounts and charge dates are set but no driver is paid, so just the customer's rate is
        // sent. An account and its date go along only with the rate they belong to.
        QVariantMap zero = accounts;
        zero.insert("customerRate", 120.0);
        QTest::newRow("no pay, accounts set") << zero << QStringList { "customerRate" };
        QVariantMap driver = accounts;
        driver.insert("driverRate", 80.0);
        // The expected names are in alphabetical order because they are compared with the keys of
        // a QVariantMap, which are sorted.
        QTest::newRow("driver") << driver
                                << QStringList { "driverAccountId", "driverChargeDate", "driverRate" };
        QVariantMap both = driver;
        both.insert("coDriverRate", 40.0);
        QTest::newRow("both drivers")
            << both
            << QStringList { "coDriverAccountId", "coDriverChargeDate", "coDriverRate", "driverAccountId",
                   "driverChargeDate", "driverRate" };
        // A destination of "0" counts as none and is left out.
        QTest::newRow("destination 0, no date")
            << QVariantMap { { "movementDestinationId", "0" } } << QStringList();
        // An invalid date is left out while the destination is still sent, so the two do not
        // depend on each other in this direction.
        QTest::newRow("destination, invalid date") << QVariantMap { { "movementDestinationId", "LOC" },
            { "movementEndDate", QDateTime() } } << QStringList { "movementDestinationId" };
        QTest::newRow("destination and date") << QVariantMap { { "movementDestinationId", "DEST" },
            { "movementEndDate", QDateTime(QDate(2026, 3, 5), QTime(18, 0), Qt::UTC) } }
                                              << QStringList { "movementDestinationId", "movementEndDate" };
    }

    void markTonuSendsByRates()
    {
        QFETCH(QVariantMap, set);
        QFETCH(QStringList, sent);
        const qint64 driver = addDriver();
        const qint64 yard = server()
                                .addRecords(tenant(), "locations", QVariantMap { { "name", "Gary Yard" } })
                                .first()
                                .toMap()
                                .value("id")
                                .toLongLong();
        // The company's own expense accounts stand for "7" and "8" below.
        const QVariantList accounts = server().addRecords(tenant(), "accounts",
            QVariantList { QVariantMap { { "name", "TONU driver pay" } },
                QVariantMap { { "name", "TONU co-driver pay" } } });
        QCOMPARE(accounts.size(), 2);
        const QString driverAccount = accounts.at(0).toMap().value("id").toString();
        const QString coDriverAccount = accounts.at(1).toMap().value("id").toString();
        // One driver fills both places. The order needs a driver and a co-driver for the two
        // rates, and the case does not compare who they are.
        const qint64 id
            = addOrder({ { "status", "Assigned" }, { "driverId", driver }, { "coDriverId", driver } });
        auto order = loaded(id);
        auto *tonu = qobject_cast<OrderTonuModel *>(order->tonuModel());
        for (auto it = set.begin(); it != set.end(); ++it) {
            QVariant value = it.value();
            // Placeholders are replaced by real ids before they reach the model: DEST and LOC both
            // become the yard, and the account values "7" and "8" become the two accounts just
            // stored. Other values pass through as they are.
            if (value.toString() == "DEST" || value.toString() == "LOC")
                value = QString::number(yard);
            else if (it.key().endsWith("AccountId"))
                value = value.toString() == "7" ? driverAccount : coDriverAccount;
            // setProperty() returns false for a name the model does not declare, so a misspelled
            // key in a row fails here and not later as a missing field.
            QVERIFY(tonu->setProperty(it.key().toUtf8().constData(), value));
        }
        server().clearRequestLog();
        order->markTonu();
        QTRY_VERIFY(!tonu->processing());
        QTRY_VERIFY(!order->loading());
        const QVariantList log = server().requestLog(QStringLiteral("orders/%1/mark-tonu").arg(id));
        QCOMPARE(log.size(), 1);
        const QVariantMap body = log.first().toMap().value("body").toMap();
        // Comparing the full list of keys catches a field too many as well as one that is missing.
        QCOMPARE(body.keys(), sent);
        if (sent.contains("movementDestinationId"))
            QCOMPARE(body.value("movementDestinationId").toLongLong(), yard);
        if (sent.contains("driverAccountId"))
            QCOMPARE(body.value("driverAccountId").toLongLong(), driverAccount.toLongLong());
        QCOMPARE(storedStatus(id), QStringLiteral("TONU"));
        // The values stay for the next marking.
        for (auto it = set.begin(); it != set.end(); ++it)
            if (it.value().typeId() == QMetaType::Double)
                QCOMPARE(tonu->property(it.key().toUtf8().constData()), it.value());
    }

    // Kept last: it signs in as other users.
    void rightsOfTheOperations()
    {
        // Both orders are stored before the user changes. The second is used twice: first for a
        // refused rollback, then for one that succeeds.
        const qint64 delivered = addOrder({ { "status", "Delivered" } });
        const qint64 invoiced = addOrder({ { "status", "Invoiced" } });
        QVERIFY(signInAs(DemoAccounts::coordinator));
        {
            auto order = loaded(delivered);
            QSignalSpy errors(order.get(), &EditModel::error);
            order->orderInvoice(QDate(2026, 3, 4));
            QVERIFY(errors.wait(10000));
            // The log holds an entry with status 403, so the model did send the request and the
            // service turned it down. The button and the status are then expected back as they
            // were.
            QCOMPARE(server()
                         .requestLog(QStringLiteral("orders/%1/invoice").arg(delivered))
                         .last()
                         .toMap()
                         .value("status")
                         .toInt(),
                403);
            QVERIFY(!errors.first().at(0).toString().isEmpty());
            QTRY_VERIFY(order->property("invoiceButtonEnabled").toBool());
            QCOMPARE(order->status(), OrderModel::Delivered);
        }
        {
            // The inner blocks destroy the order before the next sign-in, so no model lives on
            // under a user it was not loaded for.
            auto order = loaded(invoiced);
            QSignalSpy errors(order.get(), &EditModel::error);
            order->orderRollBack();
            QVERIFY(errors.wait(10000));
            QVERIFY(!errors.first().at(0).toString().isEmpty());
            QVERIFY(!order->loading());
            QCOMPARE(storedStatus(invoiced), QStringLiteral("Invoiced"));
        }
        QVERIFY(signInAs(DemoAccounts::accounting));
        {
            auto order = loaded(invoiced);
            QSignalSpy messages(order.get(), &EditModel::message);
            // The same order and the same call as in the block before. The result differs because
            // of the signed-in user alone.
            order->orderRollBack();
            QVERIFY(messages.wait(10000));
            QCOMPARE(messages.first().at(0).toString(), QStringLiteral("Order is Delivered"));
            QTRY_VERIFY(!order->loading());
            QCOMPARE(order->status(), OrderModel::Delivered);
        }
        // Puts the administrator from the set-up back, so a case added after this one would start
        // with the same user as the others.
        QVERIFY(signInAs(DemoAccounts::admin));
    }

private:
    // The loop keeps overwriting the body, so the last logged entry with the given method wins.
    // Without a match the map is empty, and a check on one of its values then fails by itself.
    QVariantMap lastBody(const QString &path, const QString &method = "POST")
    {
        QVariantMap body;
        for (const QVariant &entry : server().requestLog(path))
            if (entry.toMap().value("method") == method)
                body = entry.toMap().value("body").toMap();
        return body;
    }
};

// The .moc include has to follow the class, because Q_OBJECT is used in a .cpp file and the
// generated code needs the full declaration.
QTEST_MAIN(TestOrderOperations)
#include "tst_orderoperations.moc"
