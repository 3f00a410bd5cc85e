/*
 * Drives TruckModel through real requests to a local test service whose records, request log,
 * faults and delays are reached through server() and tenant(). A typical test loads a truck,
 * changes it with the model's setters, waits for a signal or a logged request, and compares the
 * model with the stored record. Answers arrive through the event loop, so a spy has to exist
 * before the call that sets off its signal. The configuration and the signed-in account are shared
 * by the tests, so a change to either is undone or comes last.
 */
#include "common/SessionTestCase.h"
#include "models/fleet/ReassignmentModel.h"
#include "models/fleet/TruckModel.h"
#include "models/lists/ComboBoxListModel.h"
#include "models/lists/MultiComboBoxModel.h"
#include "models/lists/SearchMultiComboBoxModel.h"
#include "models/tables/HttpTableListModel.h"
#include "models/tables/TableFilterColumn.h"
#include "models/tables/TableFilterModel.h"
#include "tools/configuration/ConfigurationManager.h"
#include "tools/converters/DateHelper.h"
#include "tools/http/HttpParams.h"
#include "tools/http/HttpRequest.h"
#include "tools/http/HttpResult.h"
#include "tools/http/HttpResultParser.h"

#include <QJsonArray>
#include <QJsonObject>

#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QUrlQuery>

// The truck record against the local service: the demo trucks read back,
// the coordinator look-up and its questions, the save chain with the
// reassignment list, and the tabs with their counters and actions.
class TestTruckRecord : public SessionTestCase
{
    Q_OBJECT

    QString idOf(const char *kind, const char *key, const QString &value)
    {
        // Tries the ids 1 to 79 in order and takes the first record whose field matches. A record
        // with a higher id is not found.
        for (qint64 id = 1; id < 80; ++id)
            if (server().record(tenant(), QString::fromLatin1(kind), id).value(key).toString() == value)
                return QString::number(id);
        // An empty id is also what opens a new truck, so a misspelt unit number passed on to load
        // gives an empty truck instead of an error.
        return QString();
    }
    QString truckId(const char *unit) { return idOf("trucks", "unitNumber", QString::fromLatin1(unit)); }
    QString driverId(const char *lastName)
    {
        return idOf("drivers", "lastName", QString::fromLatin1(lastName));
    }
    QString userId(const char *name) { return idOf("users", "name", QString::fromLatin1(name)); }

    static bool load(TruckModel &truck, const QString &id)
    {
        // The spy comes before load() because the signal may be emitted inside the call. The count
        // is looked at first for the same reason: wait() notices only signals that come after it
        // has started.
        QSignalSpy loaded(&truck, &EditModel::loaded);
        truck.load(id);
        // The loading flag may still be set when loaded arrives, so its fall is awaited too. True
        // means that the load has ended, not that it succeeded; errorText tells that.
        return (loaded.count() > 0 || loaded.wait(10000))
            && QTest::qWaitFor([&truck] { return !truck.loading(); }, 10000);
    }

    // The coordinator look-ups sent so far.
    int lookups() { return server().requestCount(QStringLiteral("drivers/*/coordinator"), "GET"); }
    // The caller takes the count before its change, so a look-up that went out before this call
    // still counts.
    bool lookedUp(int before)
    {
        return QTest::qWaitFor([&] { return lookups() > before; }, 10000);
    }

    static HttpTableListModel *table(TruckModel &truck, const char *property)
    {
        return qobject_cast<HttpTableListModel *>(truck.property(property).value<QObject *>());
    }

    // Gives an empty query when nothing was logged for the pattern, so a comparison in the test
    // fails instead of last() being called on an empty list.
    QUrlQuery lastQuery(const QString &pattern)
    {
        const QVariantList log = server().requestLog(pattern);
        return log.isEmpty() ? QUrlQuery() : QUrlQuery(log.last().toMap().value("query").toString());
    }

    // Creates a record through the service as the signed-in user; its id, 0 when refused.
    static qint64 create(const QString &path, const HttpParams &fields)
    {
        HttpRequest request;
        QSignalSpy done(&request, &HttpRequest::finished);
        request.post(path, fields, 0);
        if (!done.wait(10000))
            return 0;
        const HttpResult result = done.first().at(0).value<HttpResult>();
        // A missing parser and an answer without a numeric id end as 0 too, just like a refusal or
        // a timeout, so callers check for more than 0.
        return result.isSuccess() && result.parser ? result.parser->first().value("id").toLongLong() : 0;
    }

    void setContinuity(bool on)
    {
        // The setting lives in the one shared ConfigurationManager and not in a truck, so a test
        // that turns it on has to turn it off again.
        ConfigurationManager::getInstance()->setTemporaryValue(
            ConfigurationManager::OrderTimeLocationContinuity,
            on ? QStringLiteral("1") : QStringLiteral("0"));
    }

private Q_SLOTS:
    void demoTrucksReadBack()
    {
        // One model is loaded four times in a row, so each load also has to clear what the truck
        // before it left behind: 101 has a coordinator and a group, 104 has neither.
        TruckModel truck;
        const QString t101 = truckId("101");
        QVERIFY(load(truck, t101));
        QCOMPARE(truck.errorText(), QString());
        QCOMPARE(truck.unit(), QStringLiteral("101"));
        QCOMPARE(truck.driverId(), driverId("Lopez"));
        QCOMPARE(truck.dispatcherId(), userId("Cora Coordinator"));
        QCOMPARE(truck.trailerId(), idOf("trailers", "unitNumber", "5301"));
        QCOMPARE(truck.groupModel()->displayText(), QStringLiteral("Reefers"));
        // mainGroup holds the id of the group, while the group model above shows its name.
        QCOMPARE(truck.mainGroup(), idOf("truck-groups", "name", "Reefers"));
        QCOMPARE(truck.mainGroupModel()->rowCount(), 2);
        QCOMPARE(truck.fuelCardsModel()->displayText(), QStringLiteral("7083-0500-1001"));
        QCOMPARE(truck.transpondersModel()->displayText(), QStringLiteral("EZ-000118"));
        QVERIFY(truck.assignedDate().isValid());
        QCOMPARE(truck.mpg(), 6.4);
        // The tables list this truck.
        QCOMPARE(
            table(truck, "odometersTableModel")->path(), QStringLiteral("trucks/%1/odometers").arg(t101));
        QCOMPARE(table(truck, "vehicleInspectionModel")->path(),
            QStringLiteral("trucks/%1/vehicle-inspection").arg(t101));
        QCOMPARE(table(truck, "inspectionModel")->path(), QStringLiteral("trucks/%1/inspections").arg(t101));
        // For tolls the truck's id is looked for in the first filter column and not in the path,
        // as for the three tables above.
        QCOMPARE(table(truck, "tollsTableModel")->filterModel()->data(0)->value().toString(), t101);

        // 104: Dana Whitfield's, no coordinator, a plate running out, a DAT posting.
        QVERIFY(load(truck, truckId("104")));
        QCOMPARE(truck.driverId(), driverId("Whitfield"));
        QCOMPARE(truck.dispatcherId(), QString());
        QCOMPARE(truck.postingIdDAT(), QStringLiteral("DAT-104-77"));
        QVERIFY(!truck.loadBoardDatProviderId().isEmpty());
        // The date is counted from the service's current day, so the check holds whenever it runs.
        // The local date could be a day off around midnight.
        QCOMPARE(truck.expirationDate()->date(), DateHelper::currentServerDate().addDays(10));
        QVERIFY(truck.tax2290DueDate()->date().isValid());
        QCOMPARE(truck.groupModel()->checkedValues().size(), 0);
        QCOMPARE(truck.mainGroup(), QString());

        // 105: inactive.
        QVERIFY(load(truck, truckId("105")));
        QVERIFY(!truck.active());
        // A card without number shows its RFID.
        const QJsonArray cards { QJsonObject { { "id", 9 }, { "cardNumber", "" }, { "rfid", "RF-9" } },
            QJsonObject { { "id", 10 }, { "cardNumber", "C-10" }, { "rfid", "RF-10" } } };
        // A pair is the shown text followed by the id as text. The second card has an RFID as
        // well, yet its number C-10 is preferred.
        const QList<QPair<QString, QString>> named { { "RF-9", "9" }, { "C-10", "10" } };
        QCOMPARE(truck.initialCheckedFuelCards(cards), named);

        // The groups came once for every load of this model.
        QCOMPARE(server().requestCount(QStringLiteral("trucks/groups"), "GET"), 1);

        // A load of an unknown id still ends normally for the helper; the failure shows only in
        // the error text.
        QVERIFY(load(truck, QStringLiteral("999999")));
        QVERIFY(!truck.errorText().isEmpty());
    }

    void trailerEnabledFollowsTheConfiguration_data()
    {
        QTest::addColumn<bool>("continuity");
        QTest::addColumn<bool>("enabled");
        // For truck 102 the trailer can be changed exactly when continuity is off.
        QTest::newRow("continuity on") << true << false;
        QTest::newRow("continuity off") << false << true;
    }
    void trailerEnabledFollowsTheConfiguration()
    {
        QFETCH(bool, continuity);
        QFETCH(bool, enabled);
        setContinuity(continuity);
        TruckModel truck;
        QVERIFY(load(truck, truckId("102")));
        // Turned off before the remaining checks, because a failed check returns at once and would
        // leave the setting on for later tests. trailerEnabled is read only afterwards and still
        // has to show what the load found: false in the first row, although continuity is off by
        // then.
        setContinuity(false);
        // A trailer order in progress is the situation under test. Checking it first makes a
        // change in the demo data show up here and not as a wrong trailerEnabled.
        QVERIFY(!truck.trailerInProgressOrderId().isEmpty());
        QCOMPARE(truck.coDriverId(), driverId("Reed"));
        QCOMPARE(truck.trailerEnabled(), enabled);
    }

    void answerWithoutRecordIsNotFound()
    {
        const QString t103 = truckId("103");
        // The armed answer is a success with an empty body, so the status alone would pass for a
        // good load; the model has to notice that no record came with it.
        server().armFault(QStringLiteral("trucks/") + t103, 200, 1, { { "body", QVariantMap() } });
        TruckModel truck;
        QVERIFY(load(truck, t103));
        QCOMPARE(truck.errorText(), QStringLiteral("Not found!"));
    }

    void coordinator_data()
    {
        QTest::addColumn<QString>("truck");
        QTest::addColumn<QString>("driver");
        QTest::addColumn<bool>("lookup");
        QTest::addColumn<bool>("asks");
        QTest::addColumn<QString>("dispatcher");
        // Cora coordinates Maria, Tom and James; Aisha, Samuel and Lena have nobody.
        QTest::newRow("same driver") << "101"
                                     << "Lopez" << false << false << "Cora Coordinator";
        // Clearing the driver leaves no one to look up, and the truck keeps its coordinator.
        QTest::newRow("cleared") << "101"
                                 << "" << false << false << "Cora Coordinator";
        // Truck 104 has no coordinator to lose, so the driver's is taken over without a question.
        QTest::newRow("truck without coordinator takes it")
            << "104"
            << "Becker" << true << false << "Cora Coordinator";
        QTest::newRow("same coordinator") << "101"
                                          << "Becker" << true << false << "Cora Coordinator";
        // A driver who has no coordinator does not wipe out the one the truck has.
        QTest::newRow("driver without coordinator") << "101"
                                                    << "Novak" << true << false << "Cora Coordinator";
        // Truck 103 has Grace Kim and Lopez has Cora Coordinator. The model asks, and the truck
        // keeps Grace Kim as long as the question is open.
        QTest::newRow("different asks") << "103"
                                        << "Lopez" << true << true << "Grace Kim";
    }
    void coordinator()
    {
        QFETCH(QString, truck);
        QFETCH(QString, driver);
        QFETCH(bool, lookup);
        QFETCH(bool, asks);
        QFETCH(QString, dispatcher);
        TruckModel model;
        QVERIFY(load(model, truckId(truck.toLatin1().constData())));
        // The spies and the look-up count start after the load, so what the load itself emits or
        // sends is left out.
        QSignalSpy question(&model, &TruckModel::connectingDriverWithDispatcher);
        QSignalSpy dispatcherChanged(&model, &TruckModel::dispatcherIdChanged);
        const QString previous = model.driverId();
        const int before = lookups();
        // An empty name in the row stands for clearing the driver and must not go through the
        // look-up by last name.
        const QString id = driver.isEmpty() ? QString() : driverId(driver.toLatin1().constData());
        model.setDriverId(id);
        QCOMPARE(model.driverId(), id);
        if (lookup) {
            QVERIFY(lookedUp(before));
            if (asks)
                QVERIFY(question.wait(10000));
            else
                QVERIFY(QTest::qWaitFor(
                    [&] { return model.dispatcherId() == userId(dispatcher.toLatin1().constData()); },
                    10000));
        } else {
            QCOMPARE(lookups(), before);
        }
        QCOMPARE(model.dispatcherId(), userId(dispatcher.toLatin1().constData()));
        // Only truck 104 starts without a coordinator, so only its row changes the id, and just
        // once. In the row that asks, the signal stays silent too.
        QCOMPARE(dispatcherChanged.count(), truck == QLatin1String("104") ? 1 : 0);
        if (asks) {
            const QList<QVariant> args = question.first();
            // The arguments are the new driver's id, his coordinator's id and name, the name of
            // the truck's coordinator, the previous driver's id and a flag. Ids are compared as
            // numbers, since the signal may carry them in another type than the model's strings.
            QCOMPARE(args.at(0).toUInt(), id.toUInt());
            QCOMPARE(args.at(1).toString(), userId("Cora Coordinator"));
            QCOMPARE(args.at(2).toString(), QStringLiteral("Cora Coordinator"));
            QCOMPARE(args.at(3).toString(), QStringLiteral("Grace Kim"));
            QCOMPARE(args.at(4).toUInt(), previous.toUInt());
            QVERIFY(!args.at(5).toBool());
        }
        // The assignment is dated today for a new driver, not at all without one.
        if (id.isEmpty())
            QVERIFY(model.assignedDate().isNull());
        else if (id != previous)
            QCOMPARE(model.assignedDate(), DateHelper::currentServerDate());
    }

    // A refusal puts the previous driver back with what the truck knew of
    // him: no new look-up, his coordinator, his assignment date.
    void refusalRestoresTheDriver()
    {
        // Truck 101 has Cora Coordinator, so a driver who belongs to Grace Kim is needed to bring
        // up the question.
        const qint64 zed = add("drivers",
            { { "firstName", "Zed" }, { "lastName", "Graceful" },
                { "dispatcherId", userId("Grace Kim").toInt() } });
        QVERIFY(zed > 0);
        TruckModel truck;
        QVERIFY(load(truck, truckId("101")));
        const QString maria = truck.driverId();
        // Kept because the change of driver overwrites the date with today's; the refusal has to
        // bring back this one.
        const QDate loadedDate = truck.assignedDate();
        QSignalSpy question(&truck, &TruckModel::connectingDriverWithDispatcher);
        truck.setDriverId(QString::number(zed));
        QVERIFY(question.wait(10000));
        QCOMPARE(truck.assignedDate(), DateHelper::currentServerDate());
        // Taken after the question has arrived, so the look-up for Zed is already counted and only
        // one sent by putting Maria back would show.
        const int before = lookups();
        truck.setDriverId(maria); // the page's refusal
        QCOMPARE(lookups(), before);
        QCOMPARE(truck.driverId(), maria);
        QCOMPARE(truck.assignedDate(), loadedDate);
        // Maria's coordinator is the truck's: saving warns of nothing and asks
        // the service nothing, the driver being the one the truck had.
        QSignalSpy warned(&truck, &TruckModel::notifyDriverCoordinatorUpdate);
        QSignalSpy validated(&truck, &EditModel::validated);
        truck.validate();
        // Both counts are read without waiting: with nothing to ask, validate() has to report its
        // result before it returns.
        QCOMPARE(warned.count(), 0);
        QCOMPARE(validated.count(), 1);
        QVERIFY(validated.first().at(0).toBool());

        // Accepting the question instead takes the driver's coordinator.
        truck.setDriverId(QString::number(zed));
        // wait() needs a new signal, so the question from the first attempt does not satisfy it.
        // Choosing Zed again after the refusal must ask again.
        QVERIFY(question.wait(10000));
        // The page's yes, given with the driver's id and the coordinator's. It puts Grace Kim in
        // place of the truck's coordinator and leaves Zed as the driver.
        truck.driverWithDispatcherConnected(uint(zed), userId("Grace Kim").toUInt(), false);
        QCOMPARE(truck.dispatcherId(), userId("Grace Kim"));
        QCOMPARE(truck.driverId(), QString::number(zed));
    }

    void olderCoordinatorAnswerIsDropped()
    {
        // Despite its name the variable holds Zoe's id here. Her coordinator differs from that of
        // truck 101, so her answer would raise the question if the model still used it.
        const qint64 zed = add("drivers",
            { { "firstName", "Zoe" }, { "lastName", "Late" },
                { "dispatcherId", userId("Grace Kim").toInt() } });
        TruckModel truck;
        QVERIFY(load(truck, truckId("101")));
        QSignalSpy question(&truck, &TruckModel::connectingDriverWithDispatcher);
        // The delay puts the answer for Zoe behind the one for Becker, although her request is
        // sent first.
        server().armDelay(QStringLiteral("drivers/%1/coordinator").arg(zed), 1500);
        const int before = lookups();
        // Nothing waits between the two changes, so Zoe is replaced before her answer can be
        // handled.
        truck.setDriverId(QString::number(zed));
        truck.setDriverId(driverId("Becker"));
        // Both answers are in: Tom's at once, Zoe's after the delay.
        QVERIFY(QTest::qWaitFor(
            [&] { return lookups() >= before + 2 && server().armedFaults().isEmpty(); }, 15000));
        QVERIFY(QTest::qWaitFor(
            [&] { return server().requestLog(QStringLiteral("drivers/*/coordinator")).size() >= 2; }, 15000));
        HttpRequest after;
        QSignalSpy done(&after, &HttpRequest::finished);
        // One more request for the same path. By the time it is answered, the event loop has run
        // on past the earlier answers.
        after.get(QStringLiteral("drivers/%1/coordinator").arg(zed));
        QVERIFY(done.wait(10000));
        // Delivers what is still queued, so a question raised by the late answer would be counted
        // below.
        QCoreApplication::processEvents();
        QCOMPARE(question.count(), 0);
        QCOMPARE(truck.driverId(), driverId("Becker"));
    }

    void coordinatorWarningComesFirst()
    {
        TruckModel truck;
        QVERIFY(load(truck, truckId("101")));
        // Maria belongs to Cora Coordinator, so Grace Kim makes the truck and its driver disagree,
        // which is what the warning is about.
        truck.setDispatcherId(userId("Grace Kim"));
        QSignalSpy warned(&truck, &TruckModel::notifyDriverCoordinatorUpdate);
        // The load has sent truck requests of its own; they must not count as requests of the
        // save.
        server().clearRequestLog();
        truck.save();
        // The warning comes within save() itself and stops it there: neither the reassignment
        // question nor the record is sent.
        QCOMPARE(warned.count(), 1);
        QCOMPARE(server().requestLog(QStringLiteral("trucks*")).size(), 0);
    }

    void unchangedAssignmentsAskNothing()
    {
        TruckModel truck;
        QVERIFY(load(truck, truckId("104")));
        // The make has nothing to do with drivers, trailers or cards, so the save has nobody to
        // reassign and goes straight to the service.
        truck.setMake(QStringLiteral("Volvo"));
        QSignalSpy saved(&truck, &EditModel::saved);
        truck.save();
        QVERIFY(saved.wait(10000));
        // The first argument of saved tells whether the save succeeded; the signal comes after a
        // failure too, so its arrival alone proves nothing.
        QVERIFY2(saved.first().at(0).toBool(), qPrintable(truck.errorText()));
        QCOMPARE(server().requestCount(QStringLiteral("trucks/reassignment-info")), 0);
        // Read from the service's own record, because the model would show Volvo even if the value
        // had never been sent.
        QCOMPARE(server().record(tenant(), "trucks", truckId("104").toLongLong()).value("make").toString(),
            QStringLiteral("Volvo"));
    }

    void newTruckRejectingSendsNothing()
    {
        TruckModel truck;
        // An empty id opens a new truck instead of fetching one.
        QVERIFY(load(truck, QString()));
        QVERIFY(truck.isNew());
        truck.setUnit(QStringLiteral("T-900"));
        truck.setDriverId(driverId("Lopez"));
        // The new truck has no coordinator, so it takes the one of Lopez as soon as the look-up is
        // answered. Waiting here keeps that answer from arriving in the middle of the save.
        QVERIFY(QTest::qWaitFor([&] { return !truck.dispatcherId().isEmpty(); }, 10000));
        QSignalSpy required(&truck, &TruckModel::reassignmentRequired);
        QSignalSpy saved(&truck, &EditModel::saved);
        truck.save();
        // Lopez already drives truck 101. The save therefore asks the service first and pauses
        // with a list instead of creating the truck.
        QVERIFY(required.wait(10000));
        const QUrlQuery query = lastQuery(QStringLiteral("trucks/reassignment-info"));
        QCOMPARE(query.queryItemValue("assignedDriverId"), driverId("Lopez"));
        // A new truck has no id to name, so the parameter is left out altogether.
        QVERIFY(!query.hasQueryItem("truckId"));
        QCOMPARE(truck.reassignmentModel()->rowCount(), 1);
        truck.rejectReassignments();
        // Rejecting ends the paused save with false. The signal may come during the call or after
        // it, so the count is checked before waiting.
        QVERIFY(saved.count() > 0 || saved.wait(10000));
        QVERIFY(!saved.first().at(0).toBool());
        QCOMPARE(server().requestCount(QStringLiteral("trucks"), "POST"), 0);
        QCOMPARE(truck.reassignmentModel()->rowCount(), 0);
    }

    // Aisha moves from 102 to 104: the list names her and her fuel card;
    // unchecking her keeps 104 without driver, accepting moves her and her
    // card, and a failing save gives the truck its cards back.
    void reassigningAisha()
    {
        const QString t102 = truckId("102"), t104 = truckId("104"), aisha = driverId("Khan");
        TruckModel truck;
        QVERIFY(load(truck, t104));
        // The cards to be found again after the failed save further down.
        const QString cardsBefore = truck.fuelCardsModel()->displayText();

        // Starts a save that has to pause at the question. The driver is set on each use, because
        // declining puts Dana Whitfield back and there would be nothing left to ask.
        const auto ask = [&] {
            truck.setDriverId(aisha);
            QSignalSpy required(&truck, &TruckModel::reassignmentRequired);
            truck.save();
            return required.wait(10000);
        };
        QVERIFY(ask());
        ReassignmentModel *list = truck.reassignmentModel();
        // Aisha and her card share one row. setChecked takes the row first and then the entry in
        // it: 0 is the driver, 1 the card.
        QCOMPARE(list->rowCount(), 1);
        QVERIFY(list->contains(ReassignmentModel::Driver));
        QVERIFY(list->contains(ReassignmentModel::FuelCard));
        QCOMPARE(lastQuery(QStringLiteral("trucks/reassignment-info")).queryItemValue("truckId"), t104);

        // Driver unchecked: the truck keeps the driver it had (Dana Whitfield).
        list->setChecked(0, 0, false);
        list->setChecked(0, 1, false); // her card stays with her too
        QSignalSpy saved(&truck, &EditModel::saved);
        truck.applyReassignments();
        // Checked before any answer is awaited: applyReassignments puts the earlier driver back at
        // once and then saves the truck without Aisha.
        QCOMPARE(truck.driverId(), driverId("Whitfield"));
        QVERIFY(saved.wait(10000));
        QVERIFY2(saved.first().at(0).toBool(), qPrintable(truck.errorText()));
        // Truck 102 must still have Aisha on the service, since declining may not take her away
        // from it.
        QCOMPARE(server().record(tenant(), "trucks", t102.toLongLong()).value("driverId").toString(), aisha);

        // A failing save gives the fuel cards back.
        QVERIFY(ask());
        // The fault is limited to PUT, so other requests to the same path, such as a GET of the
        // truck, are answered as usual.
        server().armFault(QStringLiteral("trucks/%1").arg(t104), 500, 1, { { "method", "PUT" } });
        // The spy still holds the successful save from the first round; without clearing it,
        // first() would read that one.
        saved.clear();
        truck.applyReassignments();
        QVERIFY(saved.wait(10000));
        QVERIFY(!saved.first().at(0).toBool());
        QCOMPARE(truck.fuelCardsModel()->displayText(), cardsBefore);

        // Accepted: Aisha and her card move; 102 loses her.
        QVERIFY(ask());
        saved.clear();
        truck.applyReassignments();
        QVERIFY(saved.wait(10000));
        QVERIFY2(saved.first().at(0).toBool(), qPrintable(truck.errorText()));
        // The accepted choice travels in the query of the truck's own PUT, so saving the truck and
        // moving the driver are one request.
        QCOMPARE(lastQuery(QStringLiteral("trucks/%1").arg(t104)).queryItemValue("reassignments[]"),
            QStringLiteral("0"));
        QCOMPARE(server().record(tenant(), "trucks", t104.toLongLong()).value("driverId").toString(), aisha);
        // The truck that loses its driver gets null and not a leftover id.
        QVERIFY(server().record(tenant(), "trucks", t102.toLongLong()).value("driverId").isNull());
        QCOMPARE(truck.fuelCardsModel()->displayText(), QStringLiteral("7083-0500-1007"));
        // A second model reads the truck afresh, so the card it shows comes from the service and
        // not from what the first model kept after saving.
        TruckModel again;
        QVERIFY(load(again, t104));
        QCOMPARE(again.fuelCardsModel()->displayText(), QStringLiteral("7083-0500-1007"));
    }

    void counters()
    {
        TruckModel truck;
        QVERIFY(load(truck, truckId("101")));
        // Truck 101 has odometer readings, inspections, charges and recurring
        // charges, maintenances M-101-1 and MT-101-7 and a toll: the service's
        // counters fill each tab.
        QTRY_VERIFY_WITH_TIMEOUT(table(truck, "odometersTableModel")->totalCount() > 0, 10000);
        // One counters reply fills the tabs together, so once the odometer count is there the
        // others can be read without waiting.
        QVERIFY(truck.inspectionModel()->totalCount() > 0);
        QVERIFY(truck.chargesModel()->totalCount() > 0);
        QVERIFY(truck.recurringChargesModel()->totalCount() > 0);
        QVERIFY(table(truck, "maintenancesTableModel")->totalCount() > 0);
        QVERIFY(table(truck, "tollsTableModel")->totalCount() > 0);

        // A failed reply keeps the counts; a reply without a key gives 0.
        server().armFault(QStringLiteral("trucks/*/counters"), 500);
        QSignalSpy loaded(&truck, &EditModel::loaded);
        // Loading the same id again sends a new counters request, which runs into the armed
        // failure.
        QVERIFY(load(truck, truck.itemId()));
        // An armed fault leaves the list when it is used up, so an empty list shows that the
        // failing request was really made.
        QTRY_VERIFY_WITH_TIMEOUT(server().armedFaults().isEmpty(), 10000);
        server().armFault(
            QStringLiteral("trucks/*/counters"), 200, 1, { { "body", QVariantMap { { "odometer", 7 }, { "maintenance", 4 } } } });
        QVERIFY(load(truck, truck.itemId()));
        QTRY_VERIFY_WITH_TIMEOUT(table(truck, "odometersTableModel")->totalCount() == 7, 10000);
        // 7 and 4 differ, so counts handed to the wrong tab would be noticed.
        QCOMPARE(table(truck, "maintenancesTableModel")->totalCount(), 4);
        // This count was above 0 after the first load, so the 0 comes from the reply that lacks
        // its key.
        QCOMPARE(truck.inspectionModel()->totalCount(), 0);
    }

    void newTruckListsNothing()
    {
        TruckModel truck;
        QVERIFY(load(truck, QString()));
        // The paths contain the truck's id. Without one there is nothing to ask for, and the path
        // stays empty.
        for (const char *name :
            { "odometersTableModel", "tollsTableModel", "chargesModel", "inspectionModel" })
            QVERIFY2(table(truck, name)->path().isEmpty(), name);
    }

    void emptyIdsSendNothing()
    {
        TruckModel truck;
        QVERIFY(load(truck, truckId("101")));
        // Lets events left over from the load run before the log is cleared.
        QTest::qWait(0);
        server().clearRequestLog();
        QSignalSpy errors(&truck, &EditModel::error);
        // Charges and vehicle inspections are tried with "0", the others with an empty id. Each
        // call has to return quietly, with neither a request nor an error.
        truck.deleteInspection(QString());
        truck.deleteCharge(QStringLiteral("0"));
        truck.deleteToll(QString());
        truck.addTicket(QString());
        truck.deleteVehicleInspection(QStringLiteral("0"));
        truck.deleteMaintenance(QString());
        QCOMPARE(errors.count(), 0);
        // Maintenances and vehicle inspections have paths of their own beside those below trucks,
        // so three patterns are needed. GET is left out because the load may still be reading.
        for (const char *pattern : { "trucks/*", "maintenances/*", "vehicle-inspections/*" })
            for (const char *method : { "POST", "DELETE" })
                QCOMPARE(server().requestCount(QString::fromLatin1(pattern), QString::fromLatin1(method)), 0);
    }

    // A link's remove sends the id it is given, "0" as well, and shows the
    // service's refusal.
    void zeroIdOfALinkGoesOut()
    {
        TruckModel truck;
        const QString id = truckId("101");
        QVERIFY(load(truck, id));
        QSignalSpy errors(&truck, &EditModel::error);
        // Truck 101 has no toll 0, so the request goes out and the service's refusal comes back as
        // an error with a text.
        truck.deleteToll(QStringLiteral("0"));
        QVERIFY(errors.wait(10000));
        QVERIFY(!errors.first().at(0).toString().isEmpty());
        QCOMPARE(server().requestCount(QStringLiteral("trucks/%1/tolls/0").arg(id), "DELETE"), 1);
    }

    void odometerDeleteReloadsOdometersThenInspections()
    {
        const QString t101 = truckId("101");
        // The test deletes a reading it has made itself, so the demo readings that the counters
        // rely on stay in place.
        const qint64 reading = create(QStringLiteral("trucks/%1/odometers").arg(t101),
            { { "date", "2026-01-05T10:00:00Z" }, { "odometer", 5 } });
        QVERIFY(reading > 0);
        TruckModel truck;
        QVERIFY(load(truck, t101));
        const int odometers = server().requestCount(QStringLiteral("trucks/*/odometers/list"));
        const int inspections = server().requestCount(QStringLiteral("trucks/*/inspections/list"));
        truck.deleteOdometer(QString::number(reading));
        // The inspections list is asked for second. Once it has been requested, the odometers list
        // must have been requested too, so the check after it needs no wait.
        QTRY_VERIFY_WITH_TIMEOUT(
            server().requestCount(QStringLiteral("trucks/*/inspections/list")) > inspections, 10000);
        QVERIFY(server().requestCount(QStringLiteral("trucks/*/odometers/list")) > odometers);
    }

    void recurringDeleteReloadsChargesUnlessFiltered_data()
    {
        QTest::addColumn<bool>("filtered");
        QTest::newRow("plain") << false;
        QTest::newRow("filtered") << true;
    }
    void recurringDeleteReloadsChargesUnlessFiltered()
    {
        QFETCH(bool, filtered);
        const QString t101 = truckId("101");
        const qint64 recurring = create(QStringLiteral("trucks/%1/recurring-charges").arg(t101),
            { { "dateFrom", "2026-01-05" }, { "rate", 10 } });
        QVERIFY(recurring > 0);
        TruckModel truck;
        QVERIFY(load(truck, t101));
        // A filter on the charges table is what should hold back its reload when a recurring
        // charge is deleted.
        if (filtered)
            table(truck, "chargesModel")->setFilter(QStringLiteral("lease"));
        const int charges
            = server().requestCount((QStringLiteral("trucks/") + t101 + QStringLiteral("/charges/list")));
        const int recurrings = server().requestCount(QStringLiteral("trucks/*/recurring-charges/list"));
        // The recurring list is asked for again in both rows, so the wait below also shows that
        // the delete has been answered. Only the reload of the charges depends on the filter.
        truck.deleteRecurringCharge(QString::number(recurring));
        QTRY_VERIFY_WITH_TIMEOUT(
            server().requestCount(QStringLiteral("trucks/*/recurring-charges/list")) > recurrings, 10000);
        if (!filtered) {
            QTRY_VERIFY_WITH_TIMEOUT(
                server().requestCount((QStringLiteral("trucks/") + t101 + QStringLiteral("/charges/list")))
                    > charges,
                10000);
            return;
        }
        // Both lists are asked in one go: once a later request is answered,
        // the charges list would have been seen.
        HttpRequest after;
        QSignalSpy done(&after, &HttpRequest::finished);
        after.get(QStringLiteral("trucks/%1/counters").arg(t101));
        QVERIFY(done.wait(10000));
        QCOMPARE(server().requestCount((QStringLiteral("trucks/") + t101 + QStringLiteral("/charges/list"))),
            charges);
    }

    void inspectionFile()
    {
        const QString t101 = truckId("101");
        TruckModel truck;
        QVERIFY(load(truck, t101));
        // The rows are fetched here because the search below reads file names from them.
        QVERIFY(selectAndWait(*truck.inspectionModel()));
        int row = -1;
        // The row is found by its file name, since its position depends on the sort order and on
        // other inspections. Without a match the row stays -1 and the check below stops the test.
        for (int r = 0; r < truck.inspectionModel()->rowCount(); ++r)
            if (truck.inspectionFileName(r) == QLatin1String("inspection-101.pdf"))
                row = r;
        QVERIFY(row >= 0);
        const QString id = truck.inspectionModel()->cellData(row, QStringLiteral("id")).toString();

        QSignalSpy shown(&truck, &EditModel::showFile);
        QSignalSpy started(&truck, &EditModel::fileLoadingStarted);
        truck.viewInspection(id, QStringLiteral("inspection-101.pdf"));
        // Viewing is switched off within the call itself and stays off until the file or an error
        // arrives.
        QVERIFY(!truck.viewEnabled());
        QCOMPARE(started.count(), 1);
        QVERIFY(shown.wait(10000));
        // A PDF begins with these four characters, so the check tells the file from an error text
        // sent in its place.
        QVERIFY(shown.first().at(0).toByteArray().startsWith("%PDF"));
        QCOMPARE(shown.first().at(1).toString(), QStringLiteral("inspection-101.pdf"));
        QVERIFY(truck.viewEnabled());

        // A failed view gives the view back too.
        QSignalSpy errors(&truck, &EditModel::error);
        // No inspection has this id, so the request fails. viewEnabled has to come back here as
        // well, or viewing would stay off after a single failure.
        truck.viewInspection(QStringLiteral("999999"), QStringLiteral("none.pdf"));
        QVERIFY(errors.wait(10000));
        QVERIFY(truck.viewEnabled());

        // The directory and everything in it are removed when the test ends, also when a check
        // fails.
        QTemporaryDir dir;
        const QString target = dir.filePath(QStringLiteral("report.pdf"));
        // The error of the failed view is dropped, so that what the spy holds later belongs to the
        // downloads.
        errors.clear();
        truck.downloadInspection(id, target);
        QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(target), 10000);
        QFile file(target);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QVERIFY(file.readAll().startsWith("%PDF"));

        // A folder that cannot be written is reported; no file is left.
        // A file holds the name of the folder, so the folder cannot be made.
        {
            // The inner block closes the file when blocker goes out of scope; only its presence
            // under that name matters. The target blocker/report.pdf would need a folder where
            // this file already is.
            QFile blocker(dir.filePath(QStringLiteral("blocker")));
            QVERIFY(blocker.open(QIODevice::WriteOnly));
        }
        const QString unwritable = dir.filePath(QStringLiteral("blocker/report.pdf"));
        truck.downloadInspection(id, unwritable);
        QVERIFY(errors.wait(10000));
        QCOMPARE(errors.last().at(0).toString(),
            QStringLiteral("Could not write the file to selected directory!"));
        QVERIFY(!QFile::exists(unwritable));
    }

    void linksAndUnlinks()
    {
        const QString t103 = truckId("103");
        // The ticket is created without a truck, so a truckId found on it later comes from
        // addTicket.
        const qint64 ticket = add("tickets", { { "ticketNumber", "TK-103" } });
        QVERIFY(ticket > 0);
        TruckModel truck;
        QVERIFY(load(truck, t103));
        const int before
            = server().requestCount((QStringLiteral("trucks/") + t103 + QStringLiteral("/tickets/list")));
        truck.addTicket(QString::number(ticket));
        // The tickets list being asked for again shows that the link has been answered and the tab
        // refreshed. After that the stored record can be read without polling.
        QTRY_VERIFY_WITH_TIMEOUT(
            server().requestCount((QStringLiteral("trucks/") + t103 + QStringLiteral("/tickets/list")))
                > before,
            10000);
        QCOMPARE(server().record(tenant(), "tickets", ticket).value("truckId").toString(), t103);
        truck.deleteTicket(QString::number(ticket));
        // Here the stored record itself is polled, because deleteTicket returns before the service
        // has answered.
        QTRY_VERIFY_WITH_TIMEOUT(
            server().record(tenant(), "tickets", ticket).value("truckId").isNull(), 10000);
        // Another truck's record is not this one's to unlink.
        QSignalSpy errors(&truck, &EditModel::error);
        server().addRecords(tenant(), QStringLiteral("tickets"), QVariantMap { { "ticketNumber", "TK-X" } });
        // No toll with this id is linked to the truck, so the service refuses and the refusal has
        // to come through as an error.
        truck.deleteToll(QStringLiteral("999999"));
        QVERIFY(errors.wait(10000));
    }

    void fieldsAndTabs()
    {
        TruckModel truck;
        EditFieldsModel fields;
        EditTabsModel tabs;
        // Both models are handed over before the table name is set, so that they are in place when
        // it chooses the fields and tabs for trucks. The spy is created between the two steps and
        // sees only the change made by the table name.
        truck.setFieldsModel(&fields);
        truck.setTabsModel(&tabs);
        QSignalSpy tabsChanged(&truck, &EditModel::tabsModelChanged);
        truck.setTableName(QStringLiteral("trucks"));
        QCOMPARE(fields.rowCount(), 22);
        QCOMPARE(tabs.rowCount(), 10);
        // Owner is a required field and Model is not, so the list must carry the flag for each
        // field and not one value for all.
        QVERIFY(fields.isRequired(QStringLiteral("Owner")));
        QVERIFY(!fields.isRequired(QStringLiteral("Model")));
        QVERIFY(tabs.isVisible(QStringLiteral("VehicleInspection")));
        QVERIFY(tabsChanged.count() >= 1);
    }

    // Last: the session signs in as the coordinator account.
    void newTruckCoordinatorDefault()
    {
        TruckModel truck;
        QVERIFY(load(truck, QString()));
        // The account signed in until now gives a new truck no coordinator, which is the
        // counterpart to the check at the end.
        QCOMPARE(truck.dispatcherId(), QString());
        QVERIFY(signInAs("coordinator@northwind.example.com"));
        // A second model is loaded after the sign-in, so its default comes from the new session.
        // The coordinator's own user id is filled in.
        TruckModel mine;
        QVERIFY(load(mine, QString()));
        QCOMPARE(mine.dispatcherId(), userId("Cora Coordinator"));
    }
};

QTEST_MAIN(TestTruckRecord)
#include "tst_truckrecord.moc"
