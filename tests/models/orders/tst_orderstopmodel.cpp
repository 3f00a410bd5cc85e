/*
 * Loads, edits and saves single OrderStopModel objects against the test server, then compares the
 * model's getters with what the server received or stored. The first slot seeds two orders and two
 * locations that the later slots share, so stops pile up under one order and a slot works with the
 * ids its own seeding returned. Static helpers hide the asynchronous steps behind signal spies and
 * return a bool. Request checks find their entry by path, so the same path text ties seeding,
 * saving and reading back together. The slot that signs in as another account does not sign back
 * in, which is why it runs last.
 */
#include "OrderLegsFixture.h"
#include "common/SessionTestCase.h"
#include "models/orders/OrderStopModel.h"
#include "tools/configuration/ConfigurationManager.h"

#include <QAbstractListModel>
#include <QSignalSpy>
#include <QTest>

using namespace OrderLegsFixture;
using Type = OrderStopModel::Type;
using Status = OrderStopModel::Status;

// One stop of an order against the local service: the load rules (status,
// type list, read-only), the save bodies, copies, the address text, a
// location from a zip code and tender appointments.
class TestOrderStopModel : public SessionTestCase
{
    Q_OBJECT

    QString order, closedOrder, yard, dock;

    // Adding a slash and a stop id gives the path of one stop, the form used with lastBody() and
    // read().
    QString stopsOf(const QString &orderId) const { return "orders/" + orderId + "/stops"; }

    // An empty orderId means the shared order. The result is the new stop's id, or an empty string
    // when seed() returned no id.
    QString addStop(const QVariantMap &fields, const QString &orderId = {})
    {
        return seed(stopsOf(orderId.isEmpty() ? order : orderId), { fields }).value(0);
    }
    // A stop stored as the service books it, with the links only the
    // service sets (a split pair, a tender stop); its date-times as stored.
    QString bookStop(const QVariantMap &fields, const QString &orderId = {})
    {
        // An id of 0 becomes an empty string, so callers can test this helper and addStop() alike
        // with isEmpty().
        const qint64 id = add(qPrintable(stopsOf(orderId.isEmpty() ? order : orderId)), fields);
        return id ? QString::number(id) : QString();
    }

    // True means that the load finished, not that it succeeded: missingStop() gets true for an
    // unknown id and then looks at errorText().
    static bool load(OrderStopModel &model, const QString &id)
    {
        // wait() counts emissions that come after it is entered, so loaded() has to arrive through
        // the event loop. The tests rely on this for a new stop, id "0", as well.
        QSignalSpy loaded(&model, &EditModel::loaded);
        model.load(id);
        // The frame ends `loading` just after loaded(): a save needs that.
        return loaded.wait(10000) && QTest::qWaitFor([&] { return !model.loading(); }, 10000);
    }

    // Returns the flag carried by saved(). False can mean a refused save or no signal within ten
    // seconds; the printed error text helps to tell them apart.
    static bool save(OrderStopModel &model)
    {
        QSignalSpy saved(&model, &EditModel::saved);
        model.save();
        // last() is reached only when wait() has succeeded, so the spy's list cannot be empty
        // here.
        const bool ok = saved.wait(10000) && saved.last().at(0).toBool();
        if (!ok)
            qWarning() << "save failed:" << model.errorText();
        return ok;
    }

    // Reads the type numbers in row order through the role called "value". The callers compare
    // whole lists, so a changed order fails as much as a missing type.
    static QList<int> types(const OrderStopModel &model)
    {
        QList<int> values;
        const QAbstractListModel *list = model.typesModel();
        for (int row = 0; row < list->rowCount(); ++row)
            values.append(list->index(row).data(list->roleNames().key("value")).toInt());
        return values;
    }

    // The status is what the caller claims, not what the service holds, so a test can combine one
    // stored order with different order states. The test object is the parent and owns the model,
    // so the slots need not delete it.
    OrderStopModel *stopOf(const QString &orderId, OrderModel::Status status)
    {
        auto *model = new OrderStopModel(this);
        model->setOrderId(orderId);
        model->setOrderStatus(status);
        return model;
    }

private Q_SLOTS:
    // Runs the base class setup explicitly before the first record is stored. The ids kept here
    // are read by nearly all later slots, so a failed seed stops the run at this point.
    void initTestCase()
    {
        SessionTestCase::initTestCase();
        // The rate of 1500 is the maxPayUnit() that loadRules() and copyTakesFiveFields() expect.
        // It stays 1500 although earlier rows have already stored stops with a pay unit of 120 on
        // this order.
        order = storeAsService("orders", { QVariantMap { { "orderNumber", "ST-1" }, { "rate", 1500 } } })
                    .value(0);
        // A new order starts Unassigned: the invoiced one is seeded as it stands.
        // Invoiced once its stop is added (an Invoiced order takes no new stops).
        // An order in a later status, as its operations leave it.
        closedOrder
            = QString::number(add("orders", { { "orderNumber", "ST-2" }, { "status", "Delivered" } }));
        yard = create("locations", { { "name", "Stop Yard" } });
        dock = create("locations", { { "name", "Stop Dock" } });
        QVERIFY(!order.isEmpty() && !closedOrder.isEmpty() && !yard.isEmpty());
    }

    // Static functions and a fresh model without an order: none of these checks loads or saves a
    // stop.
    void staticTexts()
    {
        QCOMPARE(OrderStopModel::getTypeName(Type::SplitDrop), QStringLiteral("Split Drop"));
        // A number without a name gives an empty text instead of failing.
        QCOMPARE(OrderStopModel::getTypeName(static_cast<Type>(5)), QString());
        // 3, 6, 7, 10 and 11 are numbers that loadRules() expects in type lists, so being offered
        // as a type is not enough to be cloneable. -1 stands for a value outside the list.
        for (int value : { 0, 3, 5, 6, 7, 10, 11, 12, -1 })
            QVERIFY2(!OrderStopModel::isCloneableType(static_cast<Type>(value)),
                qPrintable(QString::number(value)));
        for (Type type : { Type::Pickup, Type::Delivery, Type::SplitDrop, Type::Stop })
            QVERIFY(OrderStopModel::isCloneableType(type));
        OrderStopModel model;
        // These four numbers are the basic choice. Their order counts, and loadRules() expects the
        // same list for a plain stop.
        QCOMPARE(types(model), (QList<int> { 9, 1, 2, 4 }));
        QCOMPARE(model.statusModel()->rowCount(), 4);
        QCOMPARE(model.status(), Status::Available);
    }

    // Here orderStatus is what the model is told, while closedOnService picks the order that is
    // really invoiced on the service. The base list fits a plain stop; rows with a special type
    // expect extra numbers, or one number exchanged.
    void loadRules_data()
    {
        QTest::addColumn<QString>("type");
        QTest::addColumn<QString>("status");
        QTest::addColumn<bool>("paired");
        QTest::addColumn<int>("orderStatus");
        QTest::addColumn<bool>("closedOnService");
        QTest::addColumn<Status>("expectedStatus");
        QTest::addColumn<bool>("readOnly");
        QTest::addColumn<QList<int>>("expectedTypes");
        const QList<int> base { 9, 1, 2, 4 };
        // The stored Available is shown as InProgress because the order is running. The next row
        // is the reverse: a stored InProgress is shown as Available while the order is Unassigned.
        QTest::newRow("available on a running order") << "Stop"
                                                      << "Available" << false << int(OrderModel::InProgress)
                                                      << false << Status::InProgress << false << base;
        QTest::newRow("in progress on an unassigned order")
            << "Pickup"
            << "InProgress" << false << int(OrderModel::Unassigned) << false << Status::Available << false
            << base;
        // CheckedIn does not follow the order: on an Unassigned order, where InProgress would turn
        // into Available, it is kept. Dispatched is kept too in the rows below.
        QTest::newRow("checked in stays") << "Stop"
                                          << "CheckedIn" << false << int(OrderModel::Unassigned) << false
                                          << Status::CheckedIn << false << base;
        QTest::newRow("dispatched stop stays editable")
            << "Stop"
            << "Dispatched" << false << int(OrderModel::InProgress) << false << Status::Dispatched << false
            << base;
        // Same stored status and order state as the row before, but read-only: the lock comes from
        // the type together with Dispatched. The stop's own type, 10, is appended to the basic
        // list.
        QTest::newRow("dispatched order pickup")
            << "OrderPickup"
            << "Dispatched" << false << int(OrderModel::InProgress) << false << Status::Dispatched << true
            << (QList<int> { 9, 1, 2, 4, 10 });
        // Assigned does not count as running, so InProgress is shown as Available. The stop
        // remains editable, unlike the dispatched order pickup.
        QTest::newRow("order delivery") << "OrderDelivery"
                                        << "InProgress" << false << int(OrderModel::Assigned) << false
                                        << Status::Available << false << (QList<int> { 9, 1, 2, 4, 11 });
        // The split pickup swaps the basic 4 for 3 rather than adding to the list. Its paired flag
        // makes loadRules() store a SplitDrop first and link to it.
        QTest::newRow("split pickup with its pair")
            << "SplitPickup"
            << "InProgress" << true << int(OrderModel::InProgress) << false << Status::InProgress << false
            << (QList<int> { 9, 1, 2, 3 });
        // The other half of a pair needs no special list, even though it carries a link as well.
        QTest::newRow("split drop keeps its type") << "SplitDrop"
                                                   << "InProgress" << true << int(OrderModel::InProgress)
                                                   << false << Status::InProgress << false << base;
        // Both 6 and 7 are added for one LTL stop, and the stop is read-only even on a running
        // order.
        QTest::newRow("ltl stop") << "LTLPickup"
                                  << "InProgress" << false << int(OrderModel::InProgress) << false
                                  << Status::InProgress << true << (QList<int> { 9, 1, 2, 4, 6, 7 });
        // A void order locks the stop but does not reset its status: InProgress stays, where an
        // Unassigned order would show Available.
        QTest::newRow("void order") << "Stop"
                                    << "InProgress" << false << int(OrderModel::Void) << false
                                    << Status::InProgress << true << base;
        QTest::newRow("stop not editable on the service")
            << "Stop"
            << "InProgress" << false << int(OrderModel::Invoiced) << true << Status::InProgress << true
            << base;
    }

    // Stores one stop as the row describes, loads it with the row's order status and compares the
    // outcome. The same model then loads a new stop, to show that nothing is carried over.
    void loadRules()
    {
        QFETCH(QString, type);
        QFETCH(QString, status);
        QFETCH(bool, paired);
        QFETCH(int, orderStatus);
        QFETCH(bool, closedOnService);
        const QString orderId = closedOnService ? closedOrder : order;
        QVariantMap fields { { "type", type }, { "status", status }, { "dropPayUnit", 120 } };
        // The other half has to exist first because its id goes into this stop's fields. That link
        // is also why the stop is then stored with bookStop() instead of addStop().
        if (paired)
            fields.insert("pairedStopId", addStop({ { "type", "SplitDrop" } }, orderId).toUInt());
        const QString stop = paired ? bookStop(fields, orderId) : addStop(fields, orderId);
        QVERIFY(!stop.isEmpty());
        // This suits a single row: once invoiced, closedOrder takes no further stops, so a second
        // row with closedOnService would need an order of its own.
        if (closedOnService)
            QVERIFY(act("orders/" + orderId + "/invoice", { { "date", "2026-03-06" } }));
        OrderStopModel *model = stopOf(orderId, static_cast<OrderModel::Status>(orderStatus));
        QVERIFY(load(*model, stop));
        QCOMPARE(model->errorText(), QString());
        QTEST(model->status(), "expectedStatus");
        QTEST(model->readOnly(), "readOnly");
        QTEST(types(*model), "expectedTypes");
        QCOMPARE(model->payUnit(), 120.0);
        // The maximum is the order's rate, not the stop's pay unit of 120. closedOrder was seeded
        // without a rate, and 0 is expected for it.
        QCOMPARE(model->maxPayUnit(), closedOnService ? 0.0 : 1500.0);
        QCOMPARE(model->pairedStopId().isEmpty(), !paired);

        // A new stop in the same popup starts without the last one's pairing.
        QVERIFY(load(*model, QStringLiteral("0")));
        QCOMPARE(model->pairedStopId(), QString());
        // After the split pickup row, for example, the list has to change back from 9, 1, 2, 3 to
        // the basic one.
        QCOMPARE(types(*model), (QList<int> { 9, 1, 2, 4 }));
    }

    // An unknown id still ends with loaded(), so a form waiting for that signal is not left
    // hanging; the failure shows in errorText().
    void missingStop()
    {
        OrderStopModel *model = stopOf(order, OrderModel::Assigned);
        QVERIFY(load(*model, QStringLiteral("999999")));
        QVERIFY(!model->errorText().isEmpty());
    }

    // Looks at the request bodies and not just at the stored result, since a field left out and a
    // field sent unchanged would look the same when read back.
    void saveBodies()
    {
        const QString available = addStop({ { "type", "Stop" }, { "status", "Available" } });
        OrderStopModel *model = stopOf(order, OrderModel::Unassigned);
        QVERIFY(load(*model, available));
        QCOMPARE(model->status(), Status::Available);
        model->setLocationId(yard);
        QVERIFY(save(*model));
        QVariantMap body = lastBody(server(), stopsOf(order) + "/" + available);
        // The shown status is not what is sent: the model said Available for the Unassigned order,
        // yet the body carries InProgress.
        QCOMPARE(body.value("status").toString(), QStringLiteral("InProgress"));
        QCOMPARE(body.value("type").toString(), QStringLiteral("Stop"));
        QCOMPARE(body.value("locationId").toString(), yard);
        // The key is sent although no arrival was set. A new stop differs: newStopByPost() expects
        // both actual dates to be absent.
        QVERIFY(body.contains("actualDateFrom"));

        // Dispatched: neither type nor location.
        const QString dispatched = addStop({ { "type", "Stop" }, { "status", "Dispatched" } });
        // The same model held the yard location a moment ago; loading replaces it before the
        // second save.
        QVERIFY(load(*model, dispatched));
        QVERIFY(save(*model));
        body = lastBody(server(), stopsOf(order) + "/" + dispatched);
        QVERIFY(!body.contains("type"));
        QVERIFY(!body.contains("locationId"));
        QCOMPARE(body.value("status").toString(), QStringLiteral("Dispatched"));
    }

    // The middle row fixes the boundary: arriving exactly at the scheduled end, 0 minutes after
    // it, is on time. The last row shows that an order pickup sends no late reason even at 30
    // minutes.
    void lateRule_data()
    {
        QTest::addColumn<QString>("type");
        QTest::addColumn<int>("arrivalMinutes"); // after the scheduled end
        QTest::addColumn<bool>("late");
        QTest::newRow("stop arriving late") << "Stop" << 30 << true;
        QTest::newRow("stop arriving on time") << "Stop" << 0 << false;
        QTest::newRow("order pickup arriving late") << "OrderPickup" << 30 << false;
    }

    // Fills in a reason and details in all three rows, so an empty value in the body means that
    // save() dropped them, not that they were missing.
    void lateRule()
    {
        QFETCH(QString, type);
        QFETCH(int, arrivalMinutes);
        const QString stop = addStop({ { "type", type }, { "status", "InProgress" } });
        OrderStopModel *model = stopOf(order, OrderModel::InProgress);
        QVERIFY(load(*model, stop));
        // With 30 minutes the end is 10:00 UTC and the arrival 10:30 UTC. The setters get local
        // times, but the instants are the same, so the machine's time zone does not change the
        // outcome.
        const QDateTime end(QDate(2026, 3, 2), QTime(10, 0), Qt::UTC);
        model->setDateTo(end.toLocalTime());
        model->setRealDateFrom(end.addSecs(60 * arrivalMinutes).toLocalTime());
        model->setLateReason(QStringLiteral("BE"));
        model->setAdditionalDetails(QStringLiteral("I-80 closed"));
        // This depends on the times and not on the type: for the late order pickup it is true
        // although the reason is then not sent.
        QCOMPARE(model->isLateReasonMandatory(), arrivalMinutes > 0);
        QVERIFY(save(*model));
        const QVariantMap body = lastBody(server(), stopsOf(order) + "/" + stop);
        QFETCH(bool, late);
        QCOMPARE(body.value("lateReason").toString(), late ? QStringLiteral("BE") : QString());
        QCOMPARE(
            body.value("additionalDetails").toString(), late ? QStringLiteral("I-80 closed") : QString());
        // Reads the stop back to make sure that the service stored the same decision as the body
        // shows.
        QCOMPARE(read(stopsOf(order) + "/" + stop).value("lateReason").toString(),
            late ? QStringLiteral("BE") : QString());
    }

    // An empty id starts a new stop just as "0" does. Saving it creates the record and gives the
    // model the id used in the read below.
    void newStopByPost()
    {
        OrderStopModel *model = stopOf(order, OrderModel::Assigned);
        QVERIFY(load(*model, QString()));
        QVERIFY(model->isNew());
        model->setType(Type::Delivery);
        model->setLocationId(dock);
        // The arrival is filled in on purpose, to show that the body of a new stop leaves it out.
        model->setRealDateFrom(QDateTime::currentDateTime());
        QVERIFY(save(*model));
        const QVariantList posts = server().requestLog(stopsOf(order));
        // One entry under the collection path means that creating the stop took a single request
        // there.
        QCOMPARE(posts.size(), 1);
        QCOMPARE(posts.first().toMap().value("method").toString(), QStringLiteral("POST"));
        const QVariantMap body = posts.first().toMap().value("body").toMap();
        QVERIFY(!body.contains("actualDateFrom"));
        QVERIFY(!body.contains("actualDateTo"));
        QVERIFY(!model->isNew());
        QCOMPARE(read(stopsOf(order) + "/" + model->itemId()).value("type").toString(),
            QStringLiteral("Delivery"));
        // The stop was saved without a scheduled end; startPointAfterSave() shows that moving the
        // end is what raises this flag.
        QVERIFY(!model->startPointCheckRequired());
    }

    // The copied fields are type, location, pay unit and the two scheduled dates. The source also
    // has a trailer, number, comments, arrival and late reason, so their absence in the copy
    // proves that they were left behind.
    void copyTakesFiveFields()
    {
        const QString source = addStop({ { "type", "Pickup" }, { "status", "InProgress" },
            { "scheduledDateFrom", "2026-03-02T08:00:00Z" }, { "scheduledDateTo", "2026-03-02T09:00:00Z" },
            { "locationId", yard.toUInt() }, { "dropPayUnit", 55 }, { "trailer", "TR-9" },
            { "stopNumber", "A1" }, { "comments", "dock 3" }, { "actualDateFrom", "2026-03-02T08:10:00Z" },
            { "lateReason", "AY" } });
        QVERIFY(!source.isEmpty());
        OrderStopModel *model = stopOf(order, OrderModel::Assigned);
        QVERIFY(load(*model, QStringLiteral("0")));
        // Created after the first load has finished, so the signal it waits for belongs to
        // clone().
        QSignalSpy loaded(model, &EditModel::loaded);
        model->clone(source);
        QVERIFY(loaded.wait(10000));
        QCOMPARE(model->type(), Type::Pickup);
        QCOMPARE(model->locationId(), yard);
        QCOMPARE(model->payUnit(), 55.0);
        QCOMPARE(model->dateFrom().toUTC(), QDateTime(QDate(2026, 3, 2), QTime(8, 0), Qt::UTC));
        QCOMPARE(model->dateTo().toUTC(), QDateTime(QDate(2026, 3, 2), QTime(9, 0), Qt::UTC));
        QCOMPARE(model->trailer(), QString());
        QCOMPARE(model->stopNumber(), QString());
        QCOMPARE(model->comments(), QString());
        QCOMPARE(model->lateReason(), QString());
        QVERIFY(!model->realDateFrom().isValid());
        QCOMPARE(model->maxPayUnit(), 1500.0); // fetched again after the copy
        // The source was stored InProgress. The copy starts again as Available and stays new, so
        // saving it would create a second stop instead of changing the source.
        QCOMPARE(model->status(), Status::Available);
        QVERIFY(model->isNew());
    }

    // The street has its own line; city, state with zip, and country share the next one.
    // Separators appear just between filled parts: a zip and country alone give "75201, US",
    // without a leading comma or space.
    void updateAddress_data()
    {
        QTest::addColumn<QStringList>("parts"); // street, city, state, zip, country
        QTest::addColumn<QString>("expected");
        QTest::newRow("nothing") << QStringList { "", "", "", "", "" } << "";
        QTest::newRow("street only") << QStringList { "1 Main St", "", "", "", "" } << "1 Main St";
        QTest::newRow("street and city")
            << QStringList { "1 Main St", "Dallas", "", "", "" } << "1 Main St\nDallas";
        QTest::newRow("everything") << QStringList { "1 Main St", "Dallas", "TX", "75201", "US" }
                                    << "1 Main St\nDallas, TX 75201, US";
        QTest::newRow("state without zip") << QStringList { "", "Dallas", "TX", "", "" } << "Dallas, TX";
        QTest::newRow("zip without state") << QStringList { "", "", "", "75201", "US" } << "75201, US";
    }

    void updateAddress()
    {
        QFETCH(QStringList, parts);
        OrderStopModel model;
        QSignalSpy changed(&model, &OrderStopModel::addressChanged);
        model.updateAddress(parts[0], parts[1], parts[2], parts[3], parts[4]);
        QTEST(model.address(), "expected");
        // One signal per call, even in the "nothing" row, where the text is empty before and
        // after.
        QCOMPARE(changed.count(), 1);
    }

    // The first two calls must send nothing: one is stopped by the configuration, the other by the
    // location already set. The request count further down proves it for both.
    void createLocation()
    {
        ConfigurationManager *config = ConfigurationManager::getInstance();
        OrderStopModel model;
        config->setTemporaryValue(ConfigurationManager::OrderLocationAddressRequired, QStringLiteral("1"));
        model.createLocation(QStringLiteral("60608"));
        // Set back at once because the configuration object is shared; with the value still "1"
        // the later calls would be blocked for the wrong reason.
        config->setTemporaryValue(ConfigurationManager::OrderLocationAddressRequired, QStringLiteral("0"));
        model.setLocationId(yard);
        model.createLocation(QStringLiteral("60608")); // the stop has a location
        // "0" counts as no location, so the next call is allowed to go out.
        model.setLocationId(QStringLiteral("0"));
        // Despite its name, armFault() also serves for a prepared success: status 200, one time,
        // with 4242 as the new location's id.
        QVERIFY(server().armFault(
            "locations/create-by-zip", 200, 1, { { "body", QVariantMap { { "id", 4242 } } } }));
        QSignalSpy changed(&model, &EditModel::dataChanged);
        model.createLocation(QStringLiteral("60608"));
        QTRY_COMPARE_WITH_TIMEOUT(model.locationId(), QStringLiteral("4242"), 10000);
        // Checked after the third call. Had the two blocked calls gone out as well, the count
        // would be 3.
        QCOMPARE(server().requestCount("locations/create-by-zip"), 1);

        // A failure is reported, and the stop stays without a location.
        model.setLocationId(QString());
        QVERIFY(server().armFault("locations/create-by-zip", 404, 1,
            { { "body", QVariantMap { { "message", "Unknown zip 00000" } } } }));
        QSignalSpy errors(&model, &EditModel::error);
        model.createLocation(QStringLiteral("00000"));
        QVERIFY(errors.wait(10000));
        QCOMPARE(errors.first().at(0).toString(), QStringLiteral("Unknown zip 00000"));
        QCOMPARE(model.locationId(), QString());
    }

    // Covers four cases on one model: an update that warns, the same update with a reason, a stop
    // without a tender stop, and a new stop. The counters run on from case to case, so their order
    // matters.
    void appointments()
    {
        // Arrived in the evening of the 2nd, as the service stores it.
        const QString stop = bookStop({ { "type", "Delivery" }, { "status", "InProgress" },
            { "tenderStopId", 88 }, { "scheduledDateTo", "2026-03-02T12:00:00Z" },
            { "actualDateFrom", "2026-03-02T23:00:00Z" } });
        OrderStopModel *model = stopOf(order, OrderModel::InProgress);
        QVERIFY(load(*model, stop));
        QCOMPARE(model->tenderStopId(), QStringLiteral("88"));
        QSignalSpy warnings(model, &EditModel::warning);
        QSignalSpy saved(model, &EditModel::saved);
        QSignalSpy loaded(model, &EditModel::loaded);
        const QDateTime from(QDate(2026, 3, 2), QTime(9, 0), Qt::UTC),
            to(QDate(2026, 3, 2), QTime(10, 0), Qt::UTC);
        // The new end is 10:00 and the stored arrival 23:00 on the same day, 13 hours later. This
        // brings a warning but does not hold the update back.
        model->updateAppointment(from.toLocalTime(), to.toLocalTime());
        // loaded() comes last in the chain, so the counts of the other spies are settled once it
        // has arrived.
        QVERIFY(loaded.wait(10000)); // saved, then reloaded
        QCOMPARE(saved.count(), 1);
        QVERIFY(saved.first().at(0).toBool());
        QCOMPARE(warnings.count(), 1); // arrived after the new end, without a late reason
        QVERIFY(model->dateTo().toUTC() == to);
        // An invalid QVariant means that the key is missing altogether; without a reason no empty
        // text is sent. The path uses the stop's own id, not the tender stop id 88.
        QCOMPARE(
            lastBody(server(), "edi-tender-stops/" + stop + "/appointment").value("lateReason"), QVariant());

        // The reload clears the start point flag; the update itself set it (the end moved).
        QVERIFY(!model->startPointCheckRequired());
        QSignalSpy savedAgain(model, &EditModel::saved);
        model->updateAppointment(from.toLocalTime(), to.toLocalTime(), QStringLiteral("BE"));
        QVERIFY(savedAgain.wait(10000));
        // Tested before the second reload is awaited, so the flag is off because the end did not
        // move and not because a reload cleared it.
        QVERIFY(!model->startPointCheckRequired()); // same end as before
        // The count stays at 1: with a reason given, the same late arrival brings no second
        // warning.
        QCOMPARE(warnings.count(), 1);
        QCOMPARE(
            lastBody(server(), "edi-tender-stops/" + stop + "/appointment").value("lateReason").toString(),
            QStringLiteral("BE"));
        // This reload has to be over before the next load starts. Otherwise its loaded() could
        // satisfy the spy in load() while the model still held the old stop.
        QVERIFY(loaded.wait(10000));

        // No tender stop on the service: the reason is shown, nothing reloads.
        const QString plain = addStop({ { "type", "Stop" } });
        QVERIFY(load(*model, plain));
        QSignalSpy errors(model, &EditModel::error);
        // Taken after the load, so an unchanged number later shows that the refused update did not
        // read the stop again.
        const int reads = server().requestCount(stopsOf(order) + "/" + plain);
        model->updateAppointment(from, to);
        QVERIFY(errors.wait(10000));
        QCOMPARE(server().requestCount(stopsOf(order) + "/" + plain), reads);

        // A new stop sends nothing.
        QVERIFY(load(*model, QStringLiteral("0")));
        model->updateAppointment(from, to);
        QTest::qWait(0);
        // Two updates for the tender stop and one refused update for the plain stop make 3; a
        // fourth would have come from the new stop.
        QCOMPARE(server().requestCount("edi-tender-stops/*"), 2 + 1);
    }

    // Saving without changes leaves the flag off. Moving the end by 3600 seconds, from 09:00 to
    // 10:00 UTC, turns it on, and unlike after updateAppointment() no reload clears it here.
    void startPointAfterSave()
    {
        const QString stop = addStop({ { "type", "Stop" }, { "scheduledDateFrom", "2026-03-02T08:00:00Z" },
            { "scheduledDateTo", "2026-03-02T09:00:00Z" } });
        OrderStopModel *model = stopOf(order, OrderModel::InProgress);
        QVERIFY(load(*model, stop));
        QVERIFY(save(*model));
        QVERIFY(!model->startPointCheckRequired());
        model->setDateTo(model->dateTo().addSecs(3600));
        QVERIFY(save(*model));
        QVERIFY(model->startPointCheckRequired());
    }

    // Saving an OrderDelivery or OrderPickup stop must also show in the order record. Both halves
    // read the order back from the service, since the stop model does not reveal that change.
    void orderFollowsItsOwnStop()
    {
        const QString delivery = addStop({ { "type", "OrderDelivery" }, { "status", "InProgress" } });
        OrderStopModel *model = stopOf(order, OrderModel::Assigned);
        QVERIFY(load(*model, delivery));
        model->setLocationId(dock);
        QVERIFY(save(*model));
        QCOMPARE(read("orders/" + order).value("deliveryLocationId").toString(), dock);

        // The order's pickup stop moves the order's pickup place and dates.
        const QString pickup = addStop({ { "type", "OrderPickup" }, { "status", "InProgress" } });
        QVERIFY(load(*model, pickup));
        const QDateTime from(QDate(2026, 4, 1), QTime(8, 0), Qt::UTC),
            to(QDate(2026, 4, 1), QTime(11, 0), Qt::UTC);
        // Set after the load, which would overwrite values entered earlier.
        model->setLocationId(yard);
        model->setDateFrom(from.toLocalTime());
        model->setDateTo(to.toLocalTime());
        QVERIFY(save(*model));
        const QVariantMap stored = read("orders/" + order);
        QCOMPARE(stored.value("pickupId").toString(), yard);
        QCOMPARE(stored.value("pickupFrom").toDateTime().toUTC(), from);
        QCOMPARE(stored.value("pickupTo").toDateTime().toUTC(), to);
    }

    // Changing the status to InProgress in the model does not lift the lock of a stop that the
    // service holds as Dispatched.
    void dispatchedTypeChangeRefused()
    {
        const QString stop = addStop({ { "type", "Stop" }, { "status", "Dispatched" } });
        OrderStopModel *model = stopOf(order, OrderModel::InProgress);
        QVERIFY(load(*model, stop));
        model->setStatus(Status::InProgress);
        model->setType(Type::Delivery);
        // The save() helper is not used because its false could also be a timeout; here saved()
        // has to arrive and carry false.
        QSignalSpy saved(model, &EditModel::saved);
        model->save();
        QVERIFY(saved.wait(10000));
        QVERIFY(!saved.first().at(0).toBool());
        QCOMPARE(model->errorText(),
            QStringLiteral("The stop is dispatched: its type and location cannot be changed."));
        QCOMPARE(read(stopsOf(order) + "/" + stop).value("type").toString(), QStringLiteral("Stop"));
    }

    // The stop is stored before the sign-in, while the first account is still active. Under the
    // second account both a new and a stored stop are read-only, although the order is Assigned
    // and would otherwise allow editing.
    void readOnlyWithoutTheRight()
    {
        const QString stop = addStop({ { "type", "Stop" } });
        QVERIFY2(session->signIn(DemoAccounts::custom), qPrintable(session->error()));
        OrderStopModel *model = stopOf(order, OrderModel::Assigned);
        QVERIFY(load(*model, QStringLiteral("0")));
        QVERIFY(model->readOnly());
        QVERIFY(load(*model, stop));
        QVERIFY(model->readOnly());
    }
};

// Supplies main(). The moc output is included below the class because Q_OBJECT is used in a source
// file, not in a header.
QTEST_MAIN(TestOrderStopModel)
#include "tst_orderstopmodel.moc"
