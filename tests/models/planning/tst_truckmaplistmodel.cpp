/*
 * Runs the truck map's list model against one local service that is started once for the whole
 * run. The setup adds truck 12 and counts the trucks the service lists, and the loading tests
 * measure rows and signals against that count. A model starts its first load when it is
 * constructed, so these tests attach their spies and then wait for displayMap, which ends a load
 * whether it worked or failed. The data-driven tests call static functions of the models and need
 * no answer from the service.
 */
#include "application/Application.h"
#include "common/SessionFixture.h"
#include "models/fleet/TrailerModel.h"
#include "models/planning/TruckMapListModel.h"
#include "tools/http/HttpRequest.h"
#include "tools/http/HttpResultParser.h"
#include "tools/http/support/HttpTestSupport.h"

#include <QDateTime>
#include <QHash>
#include <QSignalSpy>
#include <QTest>

#include <memory>

// The truck map's list against the local service: items and markers per
// truck, tool tips, checking, failed and overlapping loads.
class TestTruckMapListModel : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<SessionFixture> session;
    // The id, not the unit number "12": uncheck() takes the id, while hideTruck reports the unit
    // number.
    QString truck12;
    // How many trucks the service lists for the map, truck 12 included. It is counted in
    // initTestCase, so a change in the demo data needs no new number here.
    int fleet = 0;

    // Counts the signals since the spy was made, not since this call. After a second load the
    // caller must therefore pass 2, or the wait ends at once on the first load's signal.
    static bool loaded(QSignalSpy &displayMap, int count = 1)
    {
        return QTest::qWaitFor([&] { return displayMap.size() >= count; }, 10000);
    }

    // Counts only the logged requests that have a status. An entry without one gives 0 from
    // toInt() and is left out.
    int answeredLoads()
    {
        int answered = 0;
        for (const QVariant &entry :
            session->server().requestLog(QStringLiteral("trucks-planning/truck-map")))
            answered += entry.toMap().value("status").toInt() > 0 ? 1 : 0;
        return answered;
    }

private Q_SLOTS:
    void initTestCase()
    {
        session = std::make_unique<SessionFixture>();
        Application::registerQmlTypes();
        QVERIFY2(session->start(), qPrintable(session->error()));
        HttpRequest create;
        create.post(QStringLiteral("trucks"), { { "unitNumber", "12" } });
        const HttpResult created = HttpTestSupport::waitForResult(create);
        QVERIFY2(created.isSuccess(), qPrintable(created.errorText));
        truck12 = created.parser->first().value("id").toString();
        HttpRequest list;
        list.get(QStringLiteral("trucks-planning/truck-map"));
        const HttpResult trucks = HttpTestSupport::waitForResult(list);
        QVERIFY(trucks.isSuccess() && trucks.parser);
        QStringList units;
        // first() and next() give one row at a time, and an empty map marks the end of the list.
        for (auto row = trucks.parser->first(); !row.isEmpty(); row = trucks.parser->next()) {
            ++fleet;
            units << row.value("unitNumber").toString();
        }
        // The active demo trucks (105 is not) and 12.
        QVERIFY2(units.contains("12") && units.contains("101") && !units.contains("105"), qPrintable(units.join(", ")));
    }

    void init()
    {
        // Qt Test calls init() before each test function and each data row. A fault left armed
        // would otherwise hit the next test's load, and old log entries would add to its count.
        session->server().clearFaults();
        session->server().clearRequestLog();
    }

    void toolTip_data()
    {
        QTest::addColumn<QVariantMap>("row");
        QTest::addColumn<QString>("address");
        QTest::addColumn<QString>("expected");
        // Parts without a value get no line at all, but the provider line stays and falls back to
        // a default name.
        QTest::newRow("unit only") << QVariantMap { { "unitNumber", "12" } } << QString()
                                   << "Truck: 12\r\nLocation provider: Ferrow";
        // The trailer type is shown only along with a trailer's unit number, so "DV" must not
        // appear here.
        QTest::newRow("trailer type without a trailer")
            << QVariantMap { { "unitNumber", "7" }, { "trailerType", "DV" }, { "provider", "Samsara" } }
            << "Gary, IN"
            << "Truck: 7\r\nLocation: Gary, IN\r\nLocation provider: Samsara";
        QTest::newRow("everything") << QVariantMap { { "unitNumber", "101" },
            { "lastDateUpdated", "2026-03-04T05:06:07.000Z" }, { "driverName", "Ann Lee" },
            { "coDriverName", "Bo Ray" }, { "trailerUnitNumber", "T-5" }, { "trailerType", "V" } }
                                    << "Chicago, IL"
                                    << "Date: "
                + QDateTime::fromString("2026-03-04T05:06:07.000Z", Qt::ISODateWithMs)
                      .toString("MM/dd/yyyy hh:mm:ss")
                + "\r\nDriver: Ann Lee\r\nCo-Driver: Bo Ray\r\nTruck: 101\r\nTrailer: T-5\r\nTrailer Type: "
                + TrailerModel::getTypeNameFull("V")
                + "\r\nLocation: Chicago, IL\r\nLocation provider: Ferrow";
        // The update time as the parser gives it, at any offset, or in another
        // ISO form: the time of the text's own offset. No line for a date that does not exist.
        for (const char *text : { "2026-03-04T23:06:07.000-06:00", "2026-12-31T00:00:59.999+05:30",
                 "2026-03-04T05:06:07Z", "2026-03-04T05:06:07.25+01:00", "2026-02-30T05:06:07.000Z",
                 "2026-13-04T05:06:07.000Z", "not a date" }) {
            // The expected text keeps the clock time as written: "2026-03-04T23:06:07.000-06:00"
            // gives "03/04/2026 23:06:07", not the next day's 05:06:07 in UTC. February 30 gives
            // an invalid QDateTime, so the tool tip starts with the truck line.
            const QDateTime when = QDateTime::fromString(QString::fromLatin1(text), Qt::ISODateWithMs);
            QTest::newRow(text) << QVariantMap { { "unitNumber", "9" }, { "lastDateUpdated", text } } << QString()
                                << (when.isValid() ? "Date: " + when.toString("MM/dd/yyyy hh:mm:ss") + "\r\n"
                                                   : QString())
                    + "Truck: 9\r\nLocation provider: Ferrow";
        }
    }

    void toolTip()
    {
        QFETCH(QVariantMap, row);
        QFETCH(QString, address);
        QFETCH(QString, expected);
        QCOMPARE(TruckMapListModel::toolTip(TruckMapListModel::truckInfo(row), address), expected);
    }

    void trailerTypeNames_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("expected");
        // The gap depends on the code's length: seven spaces after one character, four after two.
        // A code without a name comes back as it is, with no spaces added.
        QTest::newRow("one character") << "C"
                                       << "C       Container";
        QTest::newRow("two characters") << "DV"
                                        << "DV    Dry Van";
        QTest::newRow("no name") << "ZZZ"
                                 << "ZZZ";
        QTest::newRow("empty") << ""
                               << "";
    }

    void trailerTypeNames()
    {
        QFETCH(QString, code);
        QFETCH(QString, expected);
        QCOMPARE(TrailerModel::getTypeNameFull(code), expected);
    }

    void coordinates_data()
    {
        QTest::addColumn<QVariantMap>("row");
        QTest::addColumn<bool>("valid");
        QTest::newRow("both") << QVariantMap { { "latitude", 41.5 }, { "longitude", -87.5 } } << true;
        QTest::newRow("zero is a place") << QVariantMap { { "latitude", 0 }, { "longitude", 0 } } << true;
        QTest::newRow("null latitude")
            << QVariantMap { { "latitude", QVariant::fromValue(nullptr) }, { "longitude", -87.5 } } << false;
        QTest::newRow("missing") << QVariantMap {} << false;
    }

    void coordinates()
    {
        QFETCH(QVariantMap, row);
        QFETCH(bool, valid);
        QCOMPARE(TruckMapListModel::coordinate(row).isValid(), valid);
    }

    void loadsEveryTruckWithAMarker()
    {
        TruckMapListModel model;
        QSignalSpy added(&model, &TruckMapListModel::addTruck);
        QSignalSpy displayMap(&model, &TruckMapListModel::displayMap);
        // The load is already under way here. Its answer is handled once the event loop runs
        // inside loaded(), so spies attached after the constructor still catch every addTruck.
        QVERIFY(model.processing());
        QVERIFY(loaded(displayMap));
        QVERIFY(!model.processing());
        QCOMPARE(model.rowCount(), fleet);
        QCOMPARE(added.size(), fleet);
        QHash<QString, bool> placed;
        for (int row = 0; row < model.rowCount(); ++row) {
            const QModelIndex index = model.index(row);
            // The signals come in row order, and the first argument of addTruck is the text of the
            // row.
            QCOMPARE(model.data(index, ListMenuItemsModel::TextRole), added.at(row).at(0));
            QVERIFY(model.data(index, ListMenuItemsModel::CheckedRole).toBool());
            placed.insert(added.at(row).at(0).toString(), added.at(row).at(2).value<QGeoCoordinate>().isValid());
        }
        // Truck 101 has a last known place; 12 never reported and is listed all the same.
        const auto unit = [&](const QString &number) {
            // Gives 1 for a valid place, 0 for a truck without one and -1 for a truck that is not
            // listed. It stops at the first text that contains the number, and a QHash has no
            // fixed order, so the number must occur in one text only.
            for (auto it = placed.cbegin(); it != placed.cend(); ++it)
                if (it.key().contains(number))
                    return int(it.value());
            return -1;
        };
        QCOMPARE(unit(QStringLiteral("101")), 1);
        QCOMPARE(unit(QStringLiteral("12")), 0);
    }

    void checkingShowsAndHidesMarkers()
    {
        TruckMapListModel model;
        QSignalSpy displayMap(&model, &TruckMapListModel::displayMap);
        QVERIFY(loaded(displayMap));
        // Attached after the load, so that only signals caused by checking are counted.
        QSignalSpy shown(&model, &TruckMapListModel::showTruck);
        QSignalSpy hidden(&model, &TruckMapListModel::hideTruck);
        model.uncheck(truck12);
        QCOMPARE(hidden.size(), 1);
        QCOMPARE(hidden.at(0).at(0).toString(), QStringLiteral("12"));
        QVERIFY(shown.isEmpty());
        model.checkAll();
        // checkAll() reports every truck, not just truck 12, the one that was unchecked.
        // uncheckAll() does the same, which adds the whole fleet to the one hidden before.
        QCOMPARE(shown.size(), fleet);
        model.uncheckAll();
        QCOMPARE(hidden.size(), 1 + fleet);
    }

    void failedLoadStillDisplaysTheMap()
    {
        // The fault has to be armed before the model exists, because the constructor sends the
        // request.
        session->server().armFault(QStringLiteral("trucks-planning/truck-map"), 500, 1,
            { { "body", QVariantMap { { "message", "Positions are unavailable." } } } });
        TruckMapListModel model;
        QStringList order;
        connect(
            &model, &ListMenuItemsModel::error, this, [&](const QString &text) { order << "error:" + text; });
        // Notes whether processing() is still true at the moment of the signal. The expected order
        // is the error first, then displayMap with processing already over.
        connect(&model, &TruckMapListModel::displayMap, this,
            [&] { order << (model.processing() ? "displayMap while processing" : "displayMap"); });
        QVERIFY(QTest::qWaitFor([&] { return order.size() >= 2; }, 10000));
        QCOMPARE(order, QStringList({ "error:Positions are unavailable.", "displayMap" }));
        QCOMPARE(model.rowCount(), 0);
        QVERIFY(!model.processing());
    }

    void refreshEmptiesTheListInAReset()
    {
        TruckMapListModel model;
        QSignalSpy displayMap(&model, &TruckMapListModel::displayMap);
        QVERIFY(loaded(displayMap));
        int rowsWhenReset = -1;
        connect(&model, &QAbstractItemModel::modelReset, this, [&] {
            // Keeps the row count of the first reset only; -1 means that none has come yet. The
            // list must already be empty when views are told of the reset.
            if (rowsWhenReset < 0)
                rowsWhenReset = model.rowCount();
        });
        model.refresh();
        // No event loop has run since refresh(), so the reset must happen inside the call and not
        // when the answer arrives.
        QCOMPARE(rowsWhenReset, 0);
        QCOMPARE(model.rowCount(), 0);
        QVERIFY(model.processing());
        QVERIFY(loaded(displayMap, 2));
        QCOMPARE(model.rowCount(), fleet);
    }

    void overlappingRefreshListsEachTruckOnce()
    {
        TruckMapListModel model;
        QSignalSpy displayMap(&model, &TruckMapListModel::displayMap);
        QVERIFY(loaded(displayMap));
        QSignalSpy added(&model, &TruckMapListModel::addTruck);
        // Drops the first load's request, so that answeredLoads() counts just the two refreshes.
        session->server().clearRequestLog();
        model.refresh();
        model.refresh();
        QVERIFY(loaded(displayMap, 2));
        // The log shows that the service has answered both requests, not that the model has
        // handled both answers.
        QVERIFY(QTest::qWaitFor([&] { return answeredLoads() == 2; }, 10000));
        // One more round trip lets a late answer to the first refresh arrive.
        HttpRequest probe;
        probe.get(QStringLiteral("trucks-planning/truck-map"));
        QVERIFY(HttpTestSupport::waitForResult(probe).isSuccess());
        QCoreApplication::processEvents();
        // One signal for the first load and one for both refreshes together; the trucks, too, are
        // added once and not twice.
        QCOMPARE(displayMap.size(), 2);
        QCOMPARE(added.size(), fleet);
        QCOMPARE(model.rowCount(), fleet);
    }
};

// The class with Q_OBJECT is defined in a .cpp file, so moc's output for it has to be included
// after the class.
QTEST_MAIN(TestTruckMapListModel)
#include "tst_truckmaplistmodel.moc"
