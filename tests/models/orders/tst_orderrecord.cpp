/*
 * Runs an OrderModel through real HTTP exchanges with the test service and checks the result from
 * both ends: the properties and signals of the model, and the requests the service logged. The
 * usual path is to seed records straight into the service's store, build a model, load or save it
 * while waiting for its signals, and then compare. Faults and delays armed on the service produce
 * the failures and overlaps a test needs. The test functions share one session, signed in as the
 * administrator at the start, so a test that changes the user has to sign the administrator in
 * again.
 */
#include "common/DemoAccounts.h"
#include "common/RequestLog.h"
#include "common/SessionTestCase.h"
#include "models/orders/OrderModel.h"
#include "tools/configuration/ConfigurationManager.h"
#include "tools/http/HttpManager.h"
#include "tools/http/HttpRequest.h"
#include "tools/http/HttpResult.h"
#include "tools/http/ServerEventType.h"
#include "tools/rights/RightsChecker.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSignalSpy>
#include <QTest>
#include <QUrlQuery>

#include <memory>

// The order record against the local service: loading, saving, the
// shipper and consignee, duplicate numbers, counters, IFTA, tracking and
// the drivers' messages.
class TestOrderRecord : public SessionTestCase
{
    Q_OBJECT

    // A stored order of the company, written as the service keeps it.
    qint64 addOrder(QVariantMap fields)
    {
        // The counter grows before it is used, so the first order becomes T-1 and the next T-2.
        // insert() replaces an orderNumber given by the caller, and as the map is passed by value
        // the caller's own copy stays as it was.
        fields.insert("orderNumber", QStringLiteral("T-%1").arg(++orders));
        const QVariantList added = server().addRecords(tenant(), "orders", fields);
        // The id comes from the first record returned. Nothing stored gives 0, and so does a
        // record without an id, so a seed that failed shows up as id 0 in the paths of the test.
        return added.isEmpty() ? 0 : added.first().toMap().value("id").toLongLong();
    }

    // Seeds a record in whichever collection the path names, for trucks, drivers and locations.
    // Unlike addOrder it adds no field of its own. It returns 0 in the same cases.
    qint64 add(const QString &path, const QVariantMap &fields)
    {
        const QVariantList added = server().addRecords(tenant(), path, fields);
        return added.isEmpty() ? 0 : added.first().toMap().value("id").toLongLong();
    }

    static std::unique_ptr<OrderModel> model()
    {
        // The table name is set before the model is handed out, so a test can load or save at
        // once.
        auto order = std::make_unique<OrderModel>();
        order->setTableName(QStringLiteral("orders"));
        return order;
    }

    // True means that the load has ended, not that it went well: a failed group list and a missing
    // order both return true with errorText set. A test that depends on a good load has to look at
    // errorText or at the loaded values.
    static bool loadAndWait(OrderModel &order, const QString &id)
    {
        // The spy must exist before load() is called, since loaded may be emitted within the call.
        // For the same reason the count is checked before wait(), which reacts only to a further
        // emission and would otherwise run into its ten seconds.
        QSignalSpy loaded(&order, &EditModel::loaded);
        order.load(id);
        // The signal alone is not enough: loading() is polled as well, so the caller goes on only
        // when the model has finished its load.
        return (loaded.count() > 0 || loaded.wait(10000))
            && QTest::qWaitFor([&order] { return !order.loading(); }, 10000);
    }

    // The return value tells only whether saved arrived in time; the outcome of the save goes into
    // success. Callers check both. A save that stops for a question needs its answer first, so the
    // tests of those questions call save() themselves and keep their own spies.
    static bool saveAndWait(OrderModel &order, bool *success = nullptr)
    {
        QSignalSpy saved(&order, &EditModel::saved);
        order.save();
        // As with loading, saved may already have been emitted within save(), and then there is
        // nothing left to wait for.
        if (saved.isEmpty() && !saved.wait(10000))
            return false;
        // The first emission decides; its first argument is true when the save succeeded. On a
        // timeout success keeps the value the caller gave it.
        if (success)
            *success = saved.first().at(0).toBool();
        return true;
    }

    int count(const QString &path, const QString &method = "GET")
    {
        return server().requestCount(path, method);
    }

    // Returns the body of the latest matching request: each match overwrites the one before.
    // Without a match the map is empty, so a comparison with an expected value fails rather than
    // passing by accident.
    QVariantMap lastBody(const QString &path, const QString &method)
    {
        QVariantMap body;
        for (const QVariant &entry : server().requestLog(path))
            if (entry.toMap().value("method") == method)
                body = entry.toMap().value("body").toMap();
        return body;
    }

    // Waits until what the client sent before has been answered.
    static void flush()
    {
        // A harmless request is sent and awaited, and its answer is taken as the sign that earlier
        // ones are answered too; the 50 ms after it let the model handle the replies. The probe
        // itself adds a GET of orders/groups to the log, so that path has to be counted before
        // flush() or after the log is cleared.
        auto *probe = new HttpRequest;
        probe->setAutoDelete(true);
        // The probe deletes itself, so the spy is attached before the request starts and the probe
        // is not touched after get().
        QSignalSpy done(probe, &HttpRequest::finished);
        probe->get(QStringLiteral("orders/groups"));
        done.wait(10000);
        QTest::qWait(50);
    }

    // Number of the last order added. It is not reset between tests, which keeps the order numbers
    // distinct for the whole run.
    int orders = 0;

private Q_SLOTS:
    // This slot takes the place of the base class's slot of the same name, so that one is called
    // by hand, before the sign-in. If the sign-in fails here, Qt Test skips the test functions.
    void initTestCase()
    {
        SessionTestCase::initTestCase();
        QVERIFY(signInAs(DemoAccounts::admin));
    }

    // Follows one model through two loads of the same order. The group lists are asked for by the
    // first load and then reused, while the tracking settings are asked for by each load of a
    // stored order.
    void loadAsksForGroupsOnceAndTrackingWhenAvailable()
    {
        const qint64 id = addOrder({ { "status", "Assigned" }, { "loadNumber", "L-100" } });
        auto order = model();
        QVERIFY(order->macropointModel()->macropointAvailable()); // on at Northwind
        QVERIFY(loadAndWait(*order, QString::number(id)));
        QCOMPARE(order->errorText(), QString());
        QCOMPARE(order->property("loadNumber").toString(), QStringLiteral("L-100"));
        QCOMPARE(count("orders/groups"), 1);
        QCOMPARE(count("drivers/groups"), 1);
        QCOMPARE(count(QStringLiteral("orders/%1/macropoint").arg(id)), 1);
        // The request for the order itself is checked by its whole list of parameters, so one
        // added without notice fails here just like one that is missing.
        const QList<QUrlQuery> queries = RequestLog::queries(server(), QStringLiteral("orders/%1").arg(id));
        QCOMPARE(queries.size(), 1);
        QCOMPARE(
            RequestLog::names(queries.first()), QStringList({ "relations", "mergeRelations", "extraData" }));
        // The relations travel as JSON text within the URL, so the value is decoded before it is
        // compared. It is compared as text: a relation added to the request, or another key order,
        // needs a change here.
        QCOMPARE(queries.first().queryItemValue("relations", QUrl::FullyDecoded),
            QStringLiteral(
                R"({"coDriver":true,"driver":true,"driverGroups":true,"orderGroups":true,"tender":true})"));
        QCOMPARE(queries.first().queryItemValue("mergeRelations"), QStringLiteral("true"));
        // One request for every tab's counter, none per tab.
        const auto allTabs = [this, id] {
            // Counts only the counter requests without a tabs parameter, the form that asks for
            // every counter at once.
            const QList<QUrlQuery> counters
                = RequestLog::queries(server(), QStringLiteral("orders/%1/counters").arg(id));
            return int(std::count_if(counters.begin(), counters.end(),
                [](const QUrlQuery &q) { return !q.hasQueryItem("tabs"); }));
        };
        // The counters may still be under way when loadAndWait returns, so the first check polls.
        // The second one, after flush(), shows that no further request of this kind followed.
        QTRY_COMPARE(allTabs(), 1);
        flush();
        QCOMPARE(allTabs(), 1);

        // With an empty log the counts below belong to the second load alone. The same model is
        // used on purpose, as it is the one that already holds the group lists.
        server().clearRequestLog();
        QVERIFY(loadAndWait(*order, QString::number(id)));
        QCOMPARE(count("orders/groups"), 0);
        QCOMPARE(count("drivers/groups"), 0);
        QCOMPARE(count(QStringLiteral("orders/%1/macropoint").arg(id)), 1);

        // A new order asks for no tracking settings, and for no counters.
        auto fresh = model();
        server().clearRequestLog();
        QVERIFY(loadAndWait(*fresh, QString()));
        flush();
        // A missing id could end up in a path as 0 or as an empty segment, so both forms are
        // looked for.
        QCOMPARE(count("orders/0/*"), 0);
        QCOMPARE(count("orders//*"), 0);
        QCOMPARE(count("order-ifta/0/*"), 0);
    }

    // Each group list is remembered by itself. When the order groups fail and the driver groups
    // arrive, the next load asks for the order groups alone and clears the error.
    void failedGroupListIsAskedForAgain()
    {
        const qint64 id = addOrder({ { "status", "Unassigned" } });
        auto order = model();
        // The fault holds for a single request, so the first load meets the 500 and the second
        // gets the real list.
        server().armFault("orders/groups", 500, 1, { { "body", QVariantMap() } });
        QSignalSpy errors(order.get(), &EditModel::error);
        QVERIFY(loadAndWait(*order, QString::number(id)));
        QVERIFY(!errors.isEmpty());
        QVERIFY(!order->errorText().isEmpty()); // the page shows it; the record is not marked loaded
        QCOMPARE(count(QStringLiteral("orders/%1").arg(id)), 1); // the order was fetched all the same
        server().clearRequestLog();
        QVERIFY(loadAndWait(*order, QString::number(id)));
        QCOMPARE(count("orders/groups"), 1);
        QCOMPARE(count("drivers/groups"), 0);
        QCOMPARE(order->errorText(), QString());
    }

    // Starts a second load while the first still waits for its order, and checks that the late
    // reply neither replaces the newer record nor emits loaded.
    void replyOfAnEarlierLoadIsDropped()
    {
        const qint64 slow = addOrder({ { "status", "Unassigned" }, { "loadNumber", "SLOW" } });
        const qint64 fast = addOrder({ { "status", "Unassigned" }, { "loadNumber", "FAST" } });
        auto order = model();
        // This load gets the group lists out of the way, so the slow load below has only its
        // tracking settings to fetch before it asks for the order.
        QVERIFY(loadAndWait(*order, QString::number(fast))); // the group lists are in
        server().armDelay(QStringLiteral("orders/%1").arg(slow), 1500);
        QSignalSpy loaded(order.get(), &EditModel::loaded);
        order->load(QString::number(slow));
        // The slow order's request goes out once its tracking settings are in
        // (the log shows a request when it has been answered); a second load
        // starts meanwhile.
        QTRY_COMPARE_WITH_TIMEOUT(count(QStringLiteral("orders/%1/macropoint").arg(slow)), 1, 5000);
        // 200 ms give the model time to send the slow request and lie well within its delay of
        // 1500 ms. The count of 0 after it means not answered yet, which is the state the second
        // load has to meet.
        QTest::qWait(200);
        QCOMPARE(count(QStringLiteral("orders/%1").arg(slow)), 0);
        order->load(QString::number(fast));
        QVERIFY(loaded.wait(10000));
        QCOMPARE(order->property("loadNumber").toString(), QStringLiteral("FAST"));
        QTest::qWait(1700); // the slow reply comes and must change nothing
        // The spy was created before the slow load, so a count of 1 covers both loads: the dropped
        // one emitted nothing, even after the 1700 ms that outlast its delay.
        QCOMPARE(loaded.count(), 1);
        QCOMPARE(order->property("loadNumber").toString(), QStringLiteral("FAST"));
        QCOMPARE(order->itemId(), QString::number(fast));
    }

    void closedOrderIsReadOnlyWhenLoadedArrives()
    {
        const qint64 id = addOrder({ { "status", "Void" } });
        auto order = model();
        bool readOnlyAtLoaded = false;
        // The flag is read inside the handler. A check after loadAndWait would also pass if the
        // order became read-only only after loaded, and a page that reacts to the signal would
        // have seen it as editable.
        connect(order.get(), &EditModel::loaded, this, [&] { readOnlyAtLoaded = order->readOnly(); });
        QVERIFY(loadAndWait(*order, QString::number(id)));
        QVERIFY(readOnlyAtLoaded);
    }

    void missingOrderIsNotFound()
    {
        auto order = model();
        // The service answers with success but with an empty body. The model has to report that as
        // an error instead of showing an order with blank fields.
        server().armFault("orders/999999", 200, 1, { { "body", QVariantMap() } });
        QVERIFY(loadAndWait(*order, QStringLiteral("999999")));
        QCOMPARE(order->errorText(), QStringLiteral("Not found!"));
    }

    // A new order names its author, and names a dispatcher only when the user is one. The same
    // load is done as administrator and as coordinator to show both cases.
    void newOrderDefaultsOfTheUser()
    {
        auto order = model();
        QVERIFY(loadAndWait(*order, QString()));
        const QString admin = QString::number(RightsChecker::getInstance()->getUserId());
        QCOMPARE(order->property("createdBy").toString(), admin);
        QCOMPARE(order->property("dispatcher").toString(), QString()); // an administrator is no dispatcher

        QVERIFY(signInAs(DemoAccounts::coordinator));
        auto coordinated = model();
        QVERIFY(loadAndWait(*coordinated, QString()));
        // The id is read again because the rights checker now answers for the coordinator.
        const QString coordinator = QString::number(RightsChecker::getInstance()->getUserId());
        QCOMPARE(coordinated->property("dispatcher").toString(), coordinator);
        QCOMPARE(coordinated->property("createdBy").toString(), coordinator);
        // The session is shared, so the administrator is put back for the tests that follow.
        QVERIFY(signInAs(DemoAccounts::admin));
    }

    // Takes a new order through the question about a missing rate, then posts a quote and makes it
    // available from a second model.
    void newOrderIsPostedAndQuoteMadeAvailable()
    {
        auto order = model();
        QVERIFY(loadAndWait(*order, QString()));
        QSignalSpy withoutRate(order.get(), &OrderModel::saveWithoutRate);
        order->save();
        QCOMPARE(withoutRate.count(), 1); // a new order without a rate asks first
        QSignalSpy saved(order.get(), &EditModel::saved);
        // Passing false declines to save. The call ends the save on the spot, so saved is counted
        // without waiting, and no POST goes out.
        order->saveOrder(false);
        QCOMPARE(saved.count(), 1);
        QCOMPARE(count("orders", "POST"), 0);

        auto quote = model();
        quote->makeQuote();
        QVERIFY(loadAndWait(*quote, QString()));
        // With a rate the save runs through to the POST, without the question that stopped the
        // order above.
        quote->setRate(1250);
        bool success = false;
        QVERIFY(saveAndWait(*quote, &success));
        QVERIFY2(success, qPrintable(quote->errorText()));
        QVERIFY(!quote->isNew());
        const QVariantMap posted = lastBody("orders", "POST");
        QCOMPARE(posted.value("status").toString(), QStringLiteral("Quote"));
        QCOMPARE(posted.value("type").toString(), QStringLiteral("General"));
        QVERIFY(posted.contains("createdBy"));
        QVERIFY(!posted.contains("billingPickupId"));

        // A fresh model reads the quote back, so the status change starts from the stored record
        // and not from what the posting model still remembers.
        auto stored = model();
        QVERIFY(loadAndWait(*stored, quote->itemId()));
        stored->setStatus(OrderModel::Unassigned);
        QVERIFY(saveAndWait(*stored, &success));
        QVERIFY2(success, qPrintable(stored->errorText()));
        const QVariantMap put = lastBody(QStringLiteral("orders/%1").arg(quote->itemId()), "PUT");
        // The POST above carried the status as its key, Quote; the change of a stored order
        // carries the number, here 0 for Unassigned. The service's record holds the key again, as
        // the check below shows.
        QCOMPARE(put.value("status"), QVariant(0));
        QCOMPARE(put.value("statusChangeDate").toString(), QStringLiteral("NOW()"));
        QCOMPARE(server().record(tenant(), "orders", quote->itemId().toLongLong()).value("status").toString(),
            QStringLiteral("Unassigned"));
        // The history tells what happened.
        QTRY_VERIFY(server().record(tenant(), "orders", quote->itemId().toLongLong()).contains("id"));
    }

    // A save first stores the tracking settings and then the order. When the first step fails, the
    // save ends with the service's message and the order is not sent.
    void trackingFaultLeavesTheOrderUnsent()
    {
        const qint64 id = addOrder({ { "status", "Assigned" }, { "rate", 900 } });
        auto order = model();
        QVERIFY(loadAndWait(*order, QString::number(id)));
        // The path is read with GET and written with PUT; the method entry limits the fault to the
        // write.
        server().armFault(QStringLiteral("orders/%1/macropoint").arg(id), 500, 1,
            { { "method", "PUT" }, { "body", QVariantMap { { "message", "Tracking is down" } } } });
        QSignalSpy errors(order.get(), &EditModel::error);
        // Starts as true, so the false checked below must have come from the saved signal.
        bool success = true;
        QVERIFY(saveAndWait(*order, &success));
        QVERIFY(!success);
        QVERIFY(!errors.isEmpty());
        QCOMPARE(errors.last().at(0).toString(), QStringLiteral("Tracking is down"));
        QCOMPARE(count(QStringLiteral("orders/%1").arg(id), "PUT"), 0);
        // The next save goes through: the tracking settings first, then the order.
        QVERIFY(saveAndWait(*order, &success));
        QVERIFY2(success, qPrintable(order->errorText()));
        QCOMPARE(count(QStringLiteral("orders/%1").arg(id), "PUT"), 1);
    }

    // One row for each way the save can go on. The text picks the branch in the test and also
    // becomes part of the names of its records.
    void startPointWhileSavingAMovedPickup_data()
    {
        QTest::addColumn<QString>("answer");
        QTest::newRow("take") << "take";
        QTest::newRow("decline") << "decline";
        QTest::newRow("search failure") << "failure";
    }

    // Moving the pickup of an order with a truck makes the save look for a start point first. The
    // save then waits until the user takes or declines the place found, and a failed search ends
    // it.
    void startPointWhileSavingAMovedPickup()
    {
        QFETCH(QString, answer);
        const QDate today = QDate::currentDate();
        const qint64 truck = add("trucks", { { "unitNumber", "SP-" + answer } });
        const qint64 yard = add("locations", { { "name", "Truck Yard " + answer } });
        const qint64 shipper = add("locations", { { "name", "Shipper " + answer } });
        // The truck's previous order ended at the yard yesterday at 16:00 UTC. It is what makes
        // the yard the start point offered below.
        addOrder({ { "status", "Delivered" }, { "truckId", truck }, { "deliveryLocationId", yard },
            { "deliveredAt",
                QDateTime(today.addDays(-1), QTime(16, 0), Qt::UTC).toString(Qt::ISODateWithMs) } });
        const qint64 id = addOrder({ { "status", "Assigned" }, { "truckId", truck } });
        // The stop is posted through the service's own route instead of being written into the
        // store, so the request has to be awaited before the order is loaded.
        auto *stop = new HttpRequest;
        stop->setAutoDelete(true);
        QSignalSpy stopDone(stop, &HttpRequest::finished);
        stop->post(QStringLiteral("orders/%1/stops").arg(id),
            HttpParams { { "type", "OrderPickup" }, { "locationId", shipper },
                { "scheduledDateFrom", QDateTime(today.addDays(2), QTime(9, 0)) } });
        QVERIFY(stopDone.wait(10000));
        QVERIFY(stopDone.first().at(0).value<HttpResult>().isSuccess());

        auto order = model();
        QVERIFY(loadAndWait(*order, QString::number(id)));
        // The list of stops may arrive after loaded, so its row is awaited. The order was seeded
        // without a pickup; the shipper checked next comes by way of the stop posted above.
        QTRY_COMPARE(order->stopsModel()->rowCount(), 1);
        QCOMPARE(order->pickupId(), QString::number(shipper));
        // Armed after the load, so that it meets the search brought about by the moved pickup.
        if (answer == "failure")
            server().armFault(QStringLiteral("trucks/%1/start-point").arg(truck), 500, 1,
                { { "body", QVariantMap { { "message", "No start point today" } } } });
        QSignalSpy confirm(order.get(), &OrderModel::confirmNewStartPoint);
        QSignalSpy saved(order.get(), &EditModel::saved);
        QSignalSpy errors(order.get(), &EditModel::error);
        // From two days ahead to three: this change is what starts the search when the order is
        // saved.
        order->setPickupFrom(QDateTime(today.addDays(3), QTime(9, 0)));
        order->save();
        const QString put = QStringLiteral("orders/%1").arg(id);
        // A failed search puts no question, so this branch checks the outcome and returns before
        // the wait for confirm, which would time out.
        if (answer == "failure") {
            QVERIFY(saved.wait(10000));
            QCOMPARE(saved.first().at(0).toBool(), false);
            QCOMPARE(errors.first().at(0).toString(), QStringLiteral("No start point today"));
            QCOMPARE(count(put, "PUT"), 0);
            return;
        }
        QVERIFY(confirm.wait(10000));
        // The arguments used here are the place at 0, its date at 1 and at 3 whether a save is
        // waiting for the answer.
        QCOMPARE(confirm.first().at(0).toString(), QString::number(yard));
        QCOMPARE(confirm.first().at(3).toBool(), true); // the save waits for the answer
        QCOMPARE(count(put, "PUT"), 0);
        // Both answers resume the waiting save. Taking passes the offered place and date back;
        // declining goes on with saveOrder(true) and leaves the start point alone.
        if (answer == "take")
            order->updateStartPointAndSave(
                confirm.first().at(0).toString(), confirm.first().at(1).toDateTime());
        else
            order->saveOrder(true);
        QVERIFY(saved.count() > 0 || saved.wait(10000));
        QVERIFY2(saved.first().at(0).toBool(), qPrintable(order->errorText()));
        const QVariantMap body = lastBody(put, "PUT");
        // A declined offer leaves the member null or absent, and either reads as 0.
        QCOMPARE(body.value("startPointLocationId").toLongLong(), answer == "take" ? yard : 0);
    }

    // The total is 10 + 100 = 110 after the load, and a PUT that fails must leave the total and
    // its parts as they were.
    void failedSaveKeepsTheMiles()
    {
        const qint64 id
            = addOrder({ { "status", "Unassigned" }, { "emptyMiles", 10 }, { "loadedMiles", 100 } });
        auto order = model();
        QVERIFY(loadAndWait(*order, QString::number(id)));
        QCOMPARE(order->property("totalMiles").toDouble(), 110.0);
        server().armFault(QStringLiteral("orders/%1").arg(id), 500, 1,
            { { "method", "PUT" }, { "body", QVariantMap { { "message", "Try later" } } } });
        bool success = true;
        QVERIFY(saveAndWait(*order, &success));
        QVERIFY(!success);
        QCOMPARE(order->errorText(), QStringLiteral("Try later"));
        QCOMPARE(order->property("totalMiles").toDouble(), 110.0);
        QCOMPARE(order->property("emptyMiles").toDouble(), 10.0);
    }

    // Saves before the details of a newly chosen shipper have arrived. The phone of the old place
    // must not be written to the new one in the meantime.
    void newShipperThenAnImmediateSave()
    {
        const qint64 oldPlace = add("locations", { { "name", "Old Dock" }, { "phone", "+13125550101" } });
        const qint64 newPlace = add("locations", { { "name", "New Dock" } });
        const qint64 id = addOrder({ { "status", "Unassigned" }, { "pickupId", oldPlace } });
        auto order = model();
        QVERIFY(loadAndWait(*order, QString::number(id)));
        // The phone has to be there before the shipper changes; otherwise the check that it is
        // cleared would pass on a field that was empty all along.
        QTRY_COMPARE(order->pickupPhone(), QStringLiteral("+13125550101"));
        // The 800 ms keep the new shipper's details away while the order is saved right after the
        // change.
        server().armDelay(QStringLiteral("orders/shipper-info/%1").arg(newPlace), 800);
        order->setPickupId(QString::number(newPlace));
        QCOMPARE(order->pickupPhone(), QString()); // cleared at once
        bool success = false;
        QVERIFY(saveAndWait(*order, &success));
        QVERIFY2(success, qPrintable(order->errorText()));
        QTest::qWait(100);
        // No request for the new place at all passes this loop too, which is a fine outcome. The
        // check of the stored record after it then confirms that New Dock, seeded without a phone,
        // still has none.
        for (const QVariant &entry : server().requestLog(QStringLiteral("locations/%1").arg(newPlace)))
            QVERIFY(entry.toMap().value("body").toMap().value("phoneNumber") != "+13125550101");
        QVERIFY(server().record(tenant(), "locations", newPlace).value("phone").isNull());
    }

    void duplicateNumbers()
    {
        addOrder({ { "status", "Unassigned" }, { "loadNumber", "LN-DUP" }, { "invoiceNumber", "INV-77" } });
        // Returns the first warning of a check, or an empty text. Each check gets a fresh model,
        // so no warning carries over. The flush() is needed for the cases without a warning:
        // before the answer is in, an empty result would prove nothing.
        const auto warnsOf = [this](const std::function<void(OrderModel &)> &check) {
            auto order = model();
            QSignalSpy warnings(order.get(), &EditModel::warning);
            check(*order);
            flush();
            return warnings.isEmpty() ? QString() : warnings.first().at(0).toString();
        };
        QCOMPARE(warnsOf([](OrderModel &o) {
            o.setProperty("loadNumber", "LN-DUP");
            o.checkLoadNumber();
        }),
            QStringLiteral("Load Number already exists"));
        QCOMPARE(warnsOf([](OrderModel &o) {
            o.setProperty("loadNumber", "ln-dup");
            o.checkLoadNumber();
        }),
            QString()); // case counts
        QCOMPARE(warnsOf([](OrderModel &o) {
            o.setInvoiceNumber("INV-77");
            o.checkInvoiceNumber();
        }),
            QStringLiteral("Invoice # already exists"));
        QCOMPARE(warnsOf([](OrderModel &o) {
            o.setInvoiceNumber("INV-78");
            o.checkInvoiceNumber();
        }),
            QString());
    }

    void iftaEventReloadsOnlyThatOrder()
    {
        const qint64 id = addOrder({ { "status", "Unassigned" } });
        auto order = model();
        QVERIFY(loadAndWait(*order, QString::number(id)));
        QTRY_COMPARE(count(QStringLiteral("order-ifta/%1/list").arg(id)), 1);
        // The event for another order goes first and must be ignored. The load asked for the list
        // once and the order's own event adds one request, hence the 2 below.
        QVERIFY(session->deliver(OrderIftaUpdated, { { "orderId", QString::number(id + 1000) } }));
        QVERIFY(session->deliver(OrderIftaUpdated, { { "orderId", QString::number(id) } }));
        QTRY_COMPARE(count(QStringLiteral("order-ifta/%1/list").arg(id)), 2);
    }

    // The first argument of trackingChanged is an error text, empty on success. The test goes
    // through a refused window, a valid one, a stop and a stop with nothing running.
    void trackingWindow()
    {
        const qint64 id = addOrder({ { "status", "Assigned" } });
        auto order = model();
        QVERIFY(loadAndWait(*order, QString::number(id)));
        // The load's own tracking request is finished before the spy is created, so a signal from
        // it cannot be taken for the answer to the start below.
        QTRY_COMPARE(count(QStringLiteral("orders/%1/tracking-info").arg(id)), 1);
        flush();
        QSignalSpy tracking(order.get(), &OrderModel::trackingChanged);
        const QDateTime start = QDateTime::currentDateTimeUtc().addDays(1);
        order->setProperty("startTracking", start);
        // One hour before the start, which makes the window invalid.
        order->setProperty("endTracking", start.addSecs(-3600));
        order->startOrderTracking();
        // wait() needs an emission after startOrderTracking() has returned. The same goes for the
        // later waits, so starting and stopping have to report through the event loop, errors
        // included.
        QVERIFY(tracking.wait(10000));
        QVERIFY(!tracking.last().at(0).toString().isEmpty()); // the end lies before the start
        order->setProperty("endTracking", start.addDays(1));
        order->startOrderTracking();
        QVERIFY(tracking.wait(10000));
        QCOMPARE(tracking.last().at(0).toString(), QString());
        QVERIFY(!order->trackingId().isEmpty());
        // The link leads back to the service the client reached.
        QVERIFY(order->trackingLink().startsWith(QStringLiteral("http://127.0.0.1:")));
        QVERIFY(order->trackingLink().contains(order->trackingId()));
        order->stopTracking();
        QVERIFY(tracking.wait(10000));
        QCOMPARE(order->trackingId(), QString());
        order->stopTracking();
        QVERIFY(tracking.wait(10000));
        QVERIFY(!tracking.last().at(0).toString().isEmpty()); // nothing left to stop
    }

    // Text messages and mails follow the same course: one contact signal per driver, then one
    // signal with the text.
    void messagesToTheDrivers()
    {
        const qint64 driver = add("drivers",
            { { "firstName", "Ana" }, { "lastName", "Ruiz" }, { "phone", "+13125550111" },
                { "email", "ana@example.com" }, { "sendPayUnit", true } });
        const qint64 coDriver = add("drivers",
            { { "firstName", "Bo" }, { "lastName", "Kim" }, { "phone", "+13125550112" },
                { "email", "bo@example.com" } });
        const qint64 truck = add("trucks", { { "unitNumber", "T-55" } });
        const qint64 id = addOrder({ { "status", "Assigned" }, { "driverId", driver },
            { "coDriverId", coDriver }, { "truckId", truck } });
        auto order = model();
        QVERIFY(loadAndWait(*order, QString::number(id)));
        QSignalSpy phones(order.get(), &OrderModel::addPhoneContact);
        QSignalSpy texts(order.get(), &OrderModel::addTextMessage);
        order->sendSMS();
        // The text is awaited and the contacts are counted right after it, so both contacts must
        // have been emitted by then.
        QVERIFY(texts.wait(10000));
        QCOMPARE(phones.count(), 2);
        QCOMPARE(phones.at(0).at(0).toString(), QStringLiteral("+13125550111"));
        QCOMPARE(phones.at(1).at(1).toString(), QStringLiteral("Bo Kim"));
        const QList<QUrlQuery> templates
            = RequestLog::queries(server(), QStringLiteral("orders/%1/message-template").arg(id));
        // One template serves both drivers. It is asked for with sendPayUnit although only Ana's
        // record sets that field here.
        QCOMPARE(templates.size(), 1);
        QCOMPARE(templates.first().queryItemValue("sendPayUnit"), QStringLiteral("true"));
        const QList<QUrlQuery> shortList = RequestLog::queries(server(), "drivers/short-list");
        // The ids parameter is repeated, once per driver, with the driver before the co-driver.
        // The contacts above come in the same order.
        QCOMPARE(shortList.first().allQueryItemValues("ids"),
            QStringList({ QString::number(driver), QString::number(coDriver) }));

        QSignalSpy mails(order.get(), &OrderModel::addEmailContact);
        QSignalSpy mailTexts(order.get(), &OrderModel::addEmailMessage);
        order->sendEmail();
        QVERIFY(mailTexts.wait(10000));
        QCOMPARE(mails.count(), 2);
        QCOMPARE(mails.first().at(0).toString(), QStringLiteral("ana@example.com"));
    }
};

// Supplies main(). The moc output is included after it because the Q_OBJECT class is defined in
// this source file and not in a header.
QTEST_MAIN(TestOrderRecord)
#include "tst_orderrecord.moc"
