/*
 * Drives an OrderModel against the local service and checks each step from several sides: the
 * model's properties, the signals it emits, and the requests and records held by the server. A
 * test seeds records with add, reads the order through loaded, starts an action and then waits for
 * its answer. Answers arrive through the event loop, so spies are created before the call they
 * watch, and whatever is checked right after a call shows the state while the request is still
 * open.
 */
#include "common/SessionTestCase.h"
#include "models/lists/ComboBoxListModel.h"
#include "models/orders/OrderModel.h"
#include "models/providers/MacropointOrderModel.h"
#include "models/tenders/RejectReasonsModel.h"
#include "models/tenders/RejectTenderListModel.h"
#include "models/tenders/TenderModel.h"

#include <QSignalSpy>
#include <QTest>

#include <memory>

// Connecting an order to a truck or a carrier and disconnecting it, reading
// its miles again and answering its EDI tender, against the local service.
class TestOrderConnect : public SessionTestCase
{
    Q_OBJECT

    qint64 addOrder(QVariantMap fields)
    {
        // The counter is raised before use, so the first order is CN-1 and later ones stay
        // distinct across the tests of one run. A caller's own orderNumber would be overwritten.
        fields.insert("orderNumber", QStringLiteral("CN-%1").arg(++orders));
        return add("orders", fields);
    }

    // Returns a model that has finished reading the order. If a wait times out it only warns and
    // still hands the model over, so the failure shows in the checks of the calling test.
    static std::unique_ptr<OrderModel> loaded(qint64 id)
    {
        auto order = std::make_unique<OrderModel>();
        order->setTableName(QStringLiteral("orders"));
        QSignalSpy done(order.get(), &EditModel::loaded);
        order->load(QString::number(id));
        // wait() looks for a new emission, so it is skipped when loaded already fired inside
        // load(); otherwise it would sit out the full ten seconds.
        if (done.isEmpty())
            done.wait(10000);
        // The loaded signal alone is not taken as the end: loading() has to drop too before a test
        // may act on the order.
        if (!QTest::qWaitFor([&order] { return !order->loading(); }, 10000))
            qWarning("the order is still loading");
        return order;
    }

    // Reads the button by property name. A misspelt or removed name would give an invalid
    // QVariant, which reads as false.
    static bool buttonEnabled(const OrderModel &order)
    {
        return order.property("connectDisconnectButtonEnabled").toBool();
    }

    int orders = 0;

private Q_SLOTS:
    // Follows one order through a connect and a disconnect. The truck brings a driver and a
    // trailer, and the order is power-only, so the driver must be taken over while the powerOnly
    // flag stays.
    void connectsATruckAndDisconnects()
    {
        const qint64 ann = add("drivers", { { "firstName", "Ann" }, { "lastName", "Lee" } });
        const qint64 trailer = add("trailers", { { "unitNumber", "TR-31" } });
        const qint64 truck
            = add("trucks", { { "unitNumber", "T-31" }, { "driverId", ann }, { "trailerId", trailer } });
        const qint64 id = addOrder({ { "status", "Unassigned" }, { "powerOnly", true } });
        auto order = loaded(id);
        QVERIFY(order->property("powerOnly").toBool());
        MacropointOrderModel *tracking = order->macropointModel();
        tracking->setMacropointAvailable(true);
        tracking->setCreateOrder(true);
        tracking->setTrackingDuration(12);
        // Both spies start after loading, so they count only what the connect causes.
        QSignalSpy finished(tracking, &MacropointOrderModel::macropointOrderCreationFinished);
        QSignalSpy button(order.get(), &OrderModel::connectDisconnectButtonEnabledChanged);

        // With the log emptied here, last() below can only find a request made after this point.
        server().clearRequestLog();
        order->connectTruck(
            QString::number(truck), QString(), QDateTime(QDate(2026, 3, 2), QTime(8, 0), Qt::UTC), false);
        // No event has been processed since the call, so the button must go off and processing
        // must start within connectTruck itself. That keeps a second click from sending a second
        // request.
        QVERIFY(!buttonEnabled(*order));
        QVERIFY(tracking->processing());
        QVERIFY(finished.wait(10000));
        QCOMPARE(finished.first().at(0).toBool(), true);
        QVERIFY(buttonEnabled(*order));
        // Two changes: off when the request starts, on when its answer is handled. A third would
        // mean the button flickered.
        QCOMPARE(button.size(), 2);
        QVERIFY(!tracking->processing());

        const QVariantMap body = server()
                                     .requestLog(QStringLiteral("orders/%1/connect").arg(id))
                                     .last()
                                     .toMap()
                                     .value("body")
                                     .toMap();
        QCOMPARE(body.value("truckId").toLongLong(), truck);
        QCOMPARE(body.value("dispatched").toBool(), false);
        QCOMPARE(body.value("startPointLocationId").toInt(), 0);
        QCOMPARE(body.value("macropointOrder").toMap().value("trackingDuration").toInt(), 12);

        QCOMPARE(order->status(), OrderModel::Assigned);
        QCOMPARE(order->property("driverId").toString(), QString::number(ann));
        QCOMPARE(order->property("truckId").toString(), QString::number(truck));
        QCOMPARE(order->property("powerOnly").toBool(), true); // a power-only order keeps its own trailer
        // The same list object is checked again after the disconnect, so the driver has to be
        // added to it and later taken out in place. findData gives -1 for an entry that is absent.
        auto *drivers = qobject_cast<ComboBoxListModel *>(order->driversModel());
        QVERIFY(drivers);
        QVERIFY(drivers->findData(QString::number(ann)) >= 0);
        // Looks at the stored record, because the model's status alone would not prove that the
        // server kept the change.
        QCOMPARE(
            server().record(tenant(), "orders", id).value("status").toString(), QStringLiteral("Assigned"));

        order->orderDisconnect();
        QVERIFY(!buttonEnabled(*order));
        // The disconnect is followed by the button alone: once it is enabled again, status, driver
        // and drivers list must already be reset.
        QTRY_VERIFY_WITH_TIMEOUT(buttonEnabled(*order), 10000);
        QCOMPARE(order->status(), OrderModel::Unassigned);
        QCOMPARE(order->property("driverId").toString(), QString());
        QVERIFY(drivers->findData(QString::number(ann)) < 0);
    }

    // A warning is not a refusal. The truck has no driver, yet the connect goes through, and since
    // this order is not power-only it takes the truck's trailer.
    void connectShowsTheWarningAndTakesTheTrailer()
    {
        const qint64 trailer = add("trailers", { { "unitNumber", "TR-32" } });
        const qint64 truck = add("trucks", { { "unitNumber", "T-32" }, { "trailerId", trailer } });
        const qint64 id = addOrder({ { "status", "Unassigned" } });
        auto order = loaded(id);
        QSignalSpy warnings(order.get(), &EditModel::warning);
        order->connectTruck(QString::number(truck), QString(), QDateTime(), true);
        QVERIFY(warnings.wait(10000));
        QCOMPARE(warnings.first().at(0).toString(), QStringLiteral("The truck has no driver."));
        QCOMPARE(order->property("trailerId").toString(), QString::number(trailer));
        QCOMPARE(order->property("powerOnly").toBool(), false);
        // The warning may arrive before the button is released, hence the retrying check.
        QTRY_VERIFY(buttonEnabled(*order));
    }

    // The text "truck" is a placeholder for a real truck, whose id is known only once the test has
    // added it. "T-1" is passed on as it stands.
    void connectRefusals_data()
    {
        QTest::addColumn<QString>("truck");
        QTest::addColumn<QString>("status");
        QTest::newRow("no number") << "T-1"
                                   << "Unassigned";
        QTest::newRow("on a Delivered order") << "truck"
                                              << "Delivered";
    }

    void connectRefusals()
    {
        QFETCH(QString, truck);
        QFETCH(QString, status);
        if (truck == "truck")
            truck = QString::number(add("trucks", { { "unitNumber", "T-33" } }));
        const qint64 id = addOrder({ { "status", status } });
        auto order = loaded(id);
        QSignalSpy errors(order.get(), &EditModel::error);
        // Listens for the tracking side as well: a refused connect must also report its end there,
        // with false, and exactly once.
        QSignalSpy finished(order->macropointModel(), &MacropointOrderModel::macropointOrderCreationFinished);
        server().clearRequestLog();
        order->connectTruck(truck, QString(), QDateTime(), false);
        QVERIFY(errors.wait(10000));
        QVERIFY(!errors.first().at(0).toString().isEmpty());
        QCOMPARE(finished.size(), 1);
        QCOMPARE(finished.first().at(0).toBool(), false);
        QVERIFY(buttonEnabled(*order));
        // A refusal leaves the order in the status it was loaded with.
        QCOMPARE(order->status(), enumFromStatus(status));
        // "T-1" is not a number, so it goes out as truckId 0. The request is still sent, and the
        // refusal returns through the error signal.
        if (truck == "T-1")
            QCOMPARE(server()
                         .requestLog(QStringLiteral("orders/%1/connect").arg(id))
                         .last()
                         .toMap()
                         .value("body")
                         .toMap()
                         .value("truckId")
                         .toInt(),
                0);
    }

    void distanceDropsTheOlderAnswerAndKeepsMilesOnFailure()
    {
        const qint64 yard
            = add("locations", { { "name", "Yard" }, { "latitude", 41.58 }, { "longitude", -87.33 } });
        const qint64 dock
            = add("locations", { { "name", "Dock" }, { "latitude", 41.65 }, { "longitude", -83.54 } });
        const qint64 id
            = addOrder({ { "status", "Assigned" }, { "pickupId", yard }, { "deliveryLocationId", dock } });
        auto order = loaded(id);
        QTRY_VERIFY(!order->loading());
        // Kept as the baseline for the failed request further down.
        const double loadedMiles = order->property("loadedMiles").toDouble();

        // Two requests in a row: the answer to the first is no longer wanted.
        QSignalSpy miles(order.get(), &OrderModel::milesChanged);
        QSignalSpy errors(order.get(), &EditModel::error);
        // Each call sets totalMiles to -1 and emits milesChanged at once, which makes two signals.
        // Only the newer answer may add a third; applying the older one as well would make four.
        order->updateOrderDistance();
        order->updateOrderDistance();
        QCOMPARE(order->property("totalMiles").toDouble(), -1.0);
        QCOMPARE(miles.size(), 2);
        QTRY_COMPARE_WITH_TIMEOUT(miles.size(), 3, 10000);
        QTRY_COMPARE(server().requestCount(QStringLiteral("orders/%1").arg(id), "GET") >= 2, true);
        // Gives an answer still waiting in the event queue the chance to add a fourth signal
        // before the count is checked again.
        QCoreApplication::processEvents();
        QCOMPARE(miles.size(), 3);
        QVERIFY(errors.isEmpty());
        QCOMPARE(order->property("totalMiles").toDouble(),
            order->property("emptyMiles").toDouble() + order->property("loadedMiles").toDouble());

        // A failed answer keeps the miles and says why.
        QVERIFY(server().armFault(QStringLiteral("orders/%1").arg(id), 404, 1,
            { { "body", QVariantMap { { "message", "Distance service down" } } } }));
        // The message in the failed answer's body is what the error signal must carry. The total
        // is -1 while a request is open, so a failure has to bring it back to a real value of 0 or
        // more.
        order->updateOrderDistance();
        QVERIFY(errors.wait(10000));
        QCOMPARE(errors.first().at(0).toString(), QStringLiteral("Distance service down"));
        QCOMPARE(order->property("loadedMiles").toDouble(), loadedMiles);
        QVERIFY(order->property("totalMiles").toDouble() >= 0);

        // A Delivered order asks for nothing and shows its miles again.
        order->setStatus(OrderModel::Delivered);
        // The log still holds the earlier requests of this test, so the count is compared with
        // itself rather than with zero.
        const int before = server().requestCount(QStringLiteral("orders/%1").arg(id), "GET");
        order->updateOrderDistance();
        QCOMPARE(server().requestCount(QStringLiteral("orders/%1").arg(id), "GET"), before);
    }

    // The first rejectTender call queues the tender and emits startReject to ask for a reason; the
    // next call sends the rejection once the queued row has one. The queue is what tells the two
    // calls apart.
    void rejectsTheTenderInTwoCalls()
    {
        const qint64 tender = add("edi-tenders",
            { { "status", 0 }, { "loadNumber", "EDI-90" },
                { "warnings", QVariantList { "Late appointment", "Rate differs" } } });
        const qint64 id = addOrder({ { "status", "Unassigned" }, { "tenderId", tender }, { "hold", true } });
        auto order = loaded(id);
        // Loading an order that has a tenderId also posts a retrieve for the tender, and just one.
        QTRY_COMPARE(server().requestCount(QStringLiteral("edi-tenders/%1/retrieve").arg(tender), "POST"), 1);
        QCOMPARE(order->getTenderStatusName(), QStringLiteral("Available"));
        auto *queue = qobject_cast<RejectTenderListModel *>(order->rejectTenderModel());
        QSignalSpy asked(order.get(), &OrderModel::startReject);

        // The dialog is cancelled: nothing goes out.
        order->rejectTender();
        QCOMPARE(asked.size(), 1);
        QCOMPARE(queue->rowCount(), 1);
        // Emptying the queue is how a cancel looks to the model. The next rejectTender therefore
        // asks again, raising asked to 2, instead of sending.
        queue->clear();
        QCOMPARE(server().requestCount(QStringLiteral("edi-tenders/%1/reject").arg(tender)), 0);

        order->rejectTender();
        QCOMPARE(asked.size(), 2);
        // Setting the reason on row 0 turns the following call from a question into a request.
        QVERIFY(queue->setData(queue->index(0, 0), "T03", RejectTenderListModel::ReasonRole));
        QSignalSpy warnings(order.get(), &EditModel::warning);
        order->rejectTender();
        QVERIFY(warnings.wait(10000));
        // The tender's two warnings come as one signal, joined by a line break.
        QCOMPARE(warnings.first().at(0).toString(), QStringLiteral("Late appointment\nRate differs"));
        QCOMPARE(order->status(), OrderModel::Void);
        QVERIFY(order->property("tenderRejected").toBool());
        QCOMPARE(queue->rowCount(), 0);
        const QVariantMap body = server()
                                     .requestLog(QStringLiteral("edi-tenders/%1/reject").arg(tender))
                                     .last()
                                     .toMap()
                                     .value("body")
                                     .toMap();
        // Only the code T03 was set on the row; the description sent with it is looked up from
        // that code.
        QCOMPARE(body.value("reason").toString(), QStringLiteral("T03"));
        QCOMPARE(body.value("description").toString(), QStringLiteral("Trailer Not Available"));
        QCOMPARE(body.value("id").toLongLong(), tender);

        // After the reload the tender's own flag still reads rejected.
        QTRY_VERIFY(!order->loading());
        auto again = loaded(id);
        // At least three retrieves: the first load, the reload after the rejection and the load of
        // this second model.
        QTRY_COMPARE(
            server().requestCount(QStringLiteral("edi-tenders/%1/retrieve").arg(tender), "POST") >= 3, true);
        QTRY_VERIFY(again->property("tenderRejected").toBool());
        QCOMPARE(again->property("hold").toBool(), false);

        // Answered once: a second answer is refused and the loading ends.
        QSignalSpy errors(again.get(), &EditModel::error);
        QSignalSpy loadedSpy(again.get(), &EditModel::loaded);
        again->acceptTender();
        QVERIFY(errors.wait(10000));
        // The flag of loaded tells success. The refused answer must end with false, or the page
        // would go on as if the tender had been accepted.
        QCOMPARE(loadedSpy.last().at(0).toBool(), false);
        QTRY_VERIFY(!again->loading());
    }

    // Besides the named states, 2 and -1 check that a value without a name gives an empty text.
    void tenderStatusNames_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("name");
        QTest::newRow("available") << 0 << "Available";
        QTest::newRow("canceled") << 1 << "Canceled";
        QTest::newRow("two") << 2 << "";
        QTest::newRow("updated") << 4 << "Updated";
        QTest::newRow("unknown") << -1 << "";
    }

    void tenderStatusNames()
    {
        QFETCH(int, status);
        QFETCH(QString, name);
        QCOMPARE(TenderModel::getStatusName(TenderModel::Status(status)), name);
        OrderModel order;
        // Setting a status is not enough: as long as the order has no tender, the name stays empty
        // even for 0, which the static lookup calls "Available".
        order.setTenderStatus(status);
        QCOMPARE(order.getTenderStatusName(), QString()); // no tender
        QCOMPARE(
            RejectReasonsModel::getTypeName("T02"), QStringLiteral("Tractor, Conventional, Not Available"));
        QCOMPARE(RejectReasonsModel().rowCount(), 30);
    }

private:
    // Knows just the two statuses used by connectRefusals_data. Every text other than "Delivered"
    // becomes Unassigned, so a new row with another status needs a branch here.
    static OrderModel::Status enumFromStatus(const QString &status)
    {
        return status == "Delivered" ? OrderModel::Delivered : OrderModel::Unassigned;
    }
};

// The class with Q_OBJECT is defined in a .cpp file, so the moc output has to be included after
// it; without that the meta-object would be missing when linking.
QTEST_MAIN(TestOrderConnect)
#include "tst_orderconnect.moc"
