/*
 * Drives an OrderModel through its stop and bid operations against a local test server and checks
 * the model state, the signals and the requests that follow. A test stores its own order, loads it
 * into a fresh model and then calls operations such as deleteStop, moveStopUp or rejectBids.
 * Answers arrive asynchronously, so the tests wait on signals or poll properties before they
 * compare. The sign-in made once before the tests serves them all.
 */
#include "common/DemoAccounts.h"
#include "common/SessionTestCase.h"
#include "models/orders/OrderModel.h"
#include "models/orders/OrderStopHttpTableModel.h"
#include "tools/configuration/ConfigurationManager.h"
#include "tools/http/HttpManager.h"
#include "tools/http/HttpParams.h"
#include "tools/http/HttpRequest.h"
#include "tools/http/HttpResult.h"
#include "tools/rights/RightsChecker.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QSignalSpy>
#include <QTest>

#include <memory>

// The order page's operations on the order's stops and bids against the
// local service, and the ids they refuse to send.
class TestOrderSubRecords : public SessionTestCase
{
    Q_OBJECT

    qint64 add(const QString &path, QVariantMap fields)
    {
        // The fields come in by value, so the number added here does not reach the caller's map.
        if (path == "orders")
            fields.insert("orderNumber", QStringLiteral("SR-%1").arg(++orders));
        // An id of 0 tells the caller that no record was added.
        const QVariantList added = server().addRecords(tenant(), path, fields);
        return added.isEmpty() ? 0 : added.first().toMap().value("id").toLongLong();
    }

    // Posts a record through the service as the page's user; its id.
    static QString post(const QString &path, const HttpParams &body)
    {
        HttpRequest request;
        QSignalSpy done(&request, &HttpRequest::finished);
        request.post(path, body);
        // A timeout gives an empty string, while an answer without an id gives "0", the default of
        // toInteger.
        if (!done.wait(10000))
            return {};
        return QString::number(
            done.first().at(0).value<HttpResult>().document.object().value("id").toInteger());
    }

    // The caller owns the returned model. A timeout only logs a warning and still returns the
    // model, so it is the caller's own comparisons that fail.
    static std::unique_ptr<OrderModel> loaded(qint64 id, int stops = 0)
    {
        auto order = std::make_unique<OrderModel>();
        order->setTableName(QStringLiteral("orders"));
        QSignalSpy done(order.get(), &EditModel::loaded);
        order->load(QString::number(id));
        // wait() reacts only to a new emission, so it is skipped when load() has already emitted
        // loaded; otherwise it would sit out the full 10 seconds.
        if (done.isEmpty())
            done.wait(10000);
        // The loaded signal alone does not promise the stop rows, so both conditions are polled;
        // with stops left at 0 only the loading flag matters.
        if (!QTest::qWaitFor(
                [&] { return !order->loading() && order->stopsModel()->rowCount() >= stops; }, 10000))
            qWarning("the order or its stops did not load");
        return order;
    }

    // Stops of an order: its own pickup, a dispatched stop, two more.
    qint64 orderWithStops(QStringList &ids)
    {
        const qint64 id = add("orders", { { "status", "Assigned" } });
        const QString stops = QStringLiteral("orders/%1/stops").arg(id);
        // Priorities 0 to 3 match the positions in ids, so ids[3] is both the last stop and the
        // one at row 3.
        ids = { post(stops, HttpParams { { "type", "OrderPickup" }, { "priority", 0 } }),
            post(stops, HttpParams { { "type", "Stop" }, { "status", "Dispatched" }, { "priority", 1 } }),
            post(stops, HttpParams { { "type", "Stop" }, { "priority", 2 } }),
            post(stops, HttpParams { { "type", "Delivery" }, { "priority", 3 } }) };
        return id;
    }

    // Counts the orders stored by this test object, across its tests; the increment comes before
    // use, so the first is SR-1.
    int orders = 0;

private Q_SLOTS:
    void initTestCase()
    {
        // This slot hides the base class's one, so the base set-up must be called by name, and
        // before the sign-in.
        SessionTestCase::initTestCase();
        QVERIFY(signInAs(DemoAccounts::admin));
    }

    void lastStopAfterADispatchedOneReloadsTheOrder()
    {
        QStringList ids;
        const qint64 id = orderWithStops(ids);
        auto order = loaded(id, 4);
        QCOMPARE(order->stopsModel()->rowCount(), 4);
        // ids[3] is last but follows ids[2], which is not dispatched, so the answer is still
        // false.
        QVERIFY(!order->isLastStopAfterDispatchedStop(ids[3])); // after an available stop
        QVERIFY(!order->isLastStopAfterDispatchedStop(ids[2])); // not the last
        QVERIFY(!order->isLastStopAfterDispatchedStop(ids[0]));

        // The stop after the dispatched one goes: an ordinary reload of the stops.
        QSignalSpy reloads(order.get(), &EditModel::loaded);
        order->deleteStop(ids[2]);
        QTRY_COMPARE(order->stopsModel()->rowCount(), 3);
        // The row count can be right before the reload has ended; waiting for the flag keeps the
        // next deletion from starting in the middle of it.
        QTRY_VERIFY(order->property("stopsLoaded").toBool());
        QVERIFY(reloads.isEmpty());
        QVERIFY(order->isLastStopAfterDispatchedStop(ids[3]));

        // Now the last stop follows a dispatched one: the whole order is read again.
        QSignalSpy saveEnabled(order.get(), &EditModel::saveEnabled);
        order->deleteStop(ids[3]);
        QVERIFY(reloads.wait(10000));
        QVERIFY(!saveEnabled.isEmpty());
        QCOMPARE(saveEnabled.last().at(0).toBool(), false);
        QVERIFY(order->property("needRefreshRoute").toBool());
    }

    void aMovedStopIsSelected()
    {
        QStringList ids;
        const qint64 id = orderWithStops(ids);
        auto order = loaded(id, 4);
        // The newest event id is kept as a mark, so events caused by storing the order are not
        // mistaken for the effect of the move.
        const QVariantList earlier = server().events(session->tenant());
        const qint64 after = earlier.isEmpty() ? 0 : earlier.last().toMap().value("id").toLongLong();
        QSignalSpy selected(order.get(), &OrderModel::selectStopRow);
        order->moveStopUp(3);
        // The flag drops within the call itself; it is read before the event loop can deliver any
        // answer.
        QVERIFY(!order->property("stopsLoaded").toBool());
        QVERIFY(selected.wait(10000));
        QCOMPARE(selected.first().at(0).toInt(), 2);
        QCOMPARE(order->stopsModel()->rowId(2), ids[3]);
        // The order's legs changed: its clients are told.
        const auto legsChanged = [&] {
            // Both the action and the order id must match, so an event about another order does
            // not count.
            for (const QVariant &event : server().events(session->tenant(), after))
                if (event.toMap().value("action").toInt() == 1150
                    && event.toMap().value("data").toMap().value("orderId").toLongLong() == id)
                    return true;
            return false;
        };
        QTRY_VERIFY(legsChanged());

        // Past the dispatched stop: refused, and the stop buttons come back.
        QSignalSpy errors(order.get(), &EditModel::error);
        // The moved stop is now at row 2, right below the dispatched stop at row 1, so one more
        // step up would pass it.
        order->moveStopUp(2);
        QVERIFY(errors.wait(10000));
        QVERIFY(order->property("stopsLoaded").toBool());
    }

    void rejectingAnUnapprovedBidKeepsTheCarrier()
    {
        const qint64 carrier = add("carriers", { { "name", "Swift Haul" } });
        const qint64 other = add("carriers", { { "name", "Rapid Freight" } });
        const qint64 id = add("orders", { { "status", "Unassigned" } });
        const QString bids = QStringLiteral("orders/%1/bids").arg(id);
        const QString first = post(bids, HttpParams { { "carrierId", carrier }, { "price", 1200 } });
        const QString second = post(bids, HttpParams { { "carrierId", other }, { "price", 1300 } });
        auto order = loaded(id);
        order->approveBids(first);
        // Approval is switched off for as long as the request runs; its return to true marks the
        // end of the operation.
        QVERIFY(!order->property("approveBidsEnabled").toBool());
        QTRY_VERIFY(order->property("approveBidsEnabled").toBool());
        QCOMPARE(order->carrierId(), QString::number(carrier));
        QCOMPARE(order->status(), OrderModel::Assigned);
        QCOMPARE(order->targetCost(), 1200.0);

        QSignalSpy reloads(order.get(), &EditModel::loaded);
        // The second bid was never approved, so its rejection reloads the order but leaves the
        // first bid's carrier and the Assigned status.
        order->rejectBids(second);
        QVERIFY(reloads.wait(10000));
        QTRY_VERIFY(!order->loading());
        QVERIFY(order->property("rejectBidsEnabled").toBool());
        QCOMPARE(order->carrierId(), QString::number(carrier));
        QCOMPARE(order->status(), OrderModel::Assigned);

        // This bid supplied the carrier, so rejecting it empties the carrier and returns the order
        // to Unassigned.
        order->rejectBids(first);
        QVERIFY(reloads.wait(10000));
        QTRY_VERIFY(!order->loading());
        QCOMPARE(order->carrierId(), QString());
        QCOMPARE(order->status(), OrderModel::Unassigned);
    }

    void invalidIdsSendNothing()
    {
        QStringList ids;
        const qint64 id = orderWithStops(ids);
        auto order = loaded(id, 4);
        // The posts that built the order must leave the log, or the check below that allows only
        // GET would fail on them.
        server().clearRequestLog();
        order->deleteStop(QString());
        order->deleteStop(QStringLiteral("0"));
        // Rows run from 0 to 3: the first cannot go up, the last cannot go down, and row 9 does
        // not exist.
        order->moveStopUp(0);
        order->moveStopDown(3);
        order->moveStopDown(9);
        order->addLTL(QStringLiteral("0"));
        order->deleteLTL(QStringLiteral("x"));
        order->deleteCharge(QString());
        order->deleteExpressCodes(QString());
        order->deleteExpressCodes(QStringLiteral("0"));
        // Two ids are needed here, and one bad id of the two is enough to refuse the call.
        order->deleteExtraPay(QStringLiteral("5"), QString());
        order->deleteExtraPay(QStringLiteral("0"), QStringLiteral("3"));
        order->approveBids(QStringLiteral("0"));
        order->rejectBids(QString());
        order->deleteEmptyMove(0);
        // Requests may leave only once the event loop runs, so it gets 100 ms before the log is
        // read.
        QTest::qWait(100);
        for (const QVariant &entry : server().requestLog()) {
            const QVariantMap request = entry.toMap();
            QVERIFY2(request.value("method") == "GET",
                qPrintable(request.value("method").toString() + " " + request.value("path").toString()));
        }
        // A refused call must not leave the buttons disabled, since no answer would come to enable
        // them again.
        QVERIFY(order->property("stopsLoaded").toBool());
        QVERIFY(order->property("approveBidsEnabled").toBool());
    }
};

// The class with Q_OBJECT is defined in a .cpp file, so the moc output has to be included after
// it.
QTEST_MAIN(TestOrderSubRecords)
#include "tst_ordersubrecords.moc"
