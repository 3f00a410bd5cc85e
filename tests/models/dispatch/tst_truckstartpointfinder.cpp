/*
 * Tests TruckStartPointFinder against the service of a SessionFixture. initTestCase books one
 * truck with two delivered orders, and the date a test passes decides which of them the service
 * answers with. A call sets processing at once; the answer comes later through startPointFound,
 * with the location's id, the date and the location's name, or through error. The session and the
 * truck are shared by all tests, while init() clears the request log and the faults so that
 * request counts belong to one test.
 */
#include "application/Application.h"
#include "common/QmlObject.h"
#include "common/SessionFixture.h"
#include "models/dispatch/TruckStartPointFinder.h"
#include "tools/http/HttpRequest.h"
#include "tools/http/HttpResultParser.h"
#include "tools/http/HttpValueFormatter.h"
#include "tools/http/support/HttpTestSupport.h"

#include <QQmlEngine>
#include <QSignalSpy>
#include <QTest>
#include <QTimeZone>
#include <QUrlQuery>

#include <memory>

// A truck's start point from the local service: one request at a time, the
// date in Qt's text form, answers with and without a location, errors.
class TestTruckStartPointFinder : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<SessionFixture> session;
    QString truck;
    QString withLocation;

    // Posts a record and blocks until the answer is there. A failed request gives an empty map, so
    // the caller reads an empty id.
    QVariantMap create(const QString &path, const HttpParams &params)
    {
        HttpRequest request;
        request.post(path, params);
        const HttpResult result = HttpTestSupport::waitForResult(request);
        return result.parser ? result.parser->first() : QVariantMap();
    }

    // An order as the service books it: its number and delivery are the service's.
    QString storeOrder(const QVariantMap &fields)
    {
        // The record is put into the service's store directly, without a request, so the order
        // keeps the number and the delivery date given here.
        const QVariantList stored = session->server().addRecords(session->tenant(), QStringLiteral("orders"),
            HttpValueFormatter::formatData(fields)); // its dates as a page sends them
        return stored.isEmpty() ? QString() : stored.first().toMap().value("id").toString();
    }

    // The query of the latest start-point request. With no such request it is empty too, so a
    // check that an item is missing needs another one that proves a request was logged.
    QUrlQuery lastQuery()
    {
        const QVariantList log = session->server().requestLog(QStringLiteral("trucks/*/start-point"));
        return log.isEmpty() ? QUrlQuery() : QUrlQuery(log.last().toMap().value("query").toString());
    }

    // Waits until the finder is no longer busy. It returns at once when nothing runs, so it is of
    // use only because findTruckStartPoint sets processing before it returns.
    static bool idle(TruckStartPointFinder &finder)
    {
        return QTest::qWaitFor([&] { return !finder.getProcessing(); }, 10000);
    }

private Q_SLOTS:
    void initTestCase()
    {
        session = std::make_unique<SessionFixture>();
        Application::registerQmlTypes();
        QVERIFY2(session->start(), qPrintable(session->error()));
        truck = create(QStringLiteral("trucks"), { { "unitNumber", "SP-77" } }).value("id").toString();
        const QString yard
            = create(QStringLiteral("locations"), { { "name", "Gary Yard" } }).value("id").toString();
        // SP-770 was delivered on 1 December at 15:00 UTC in Gary Yard, SP-771 on 2 December at
        // 16:00 UTC without a location. A date from that second moment on finds SP-771, and an
        // earlier one finds the yard.
        withLocation = storeOrder({ { "orderNumber", "SP-770" }, { "truckId", truck.toUInt() },
            { "deliveryLocationId", yard.toUInt() }, { "deliveredAt", "2025-12-01T15:00:00Z" } });
        QVERIFY(!withLocation.isEmpty());
        QVERIFY(!storeOrder({ { "orderNumber", "SP-771" }, { "truckId", truck.toUInt() },
                                { "deliveredAt", "2025-12-02T16:00:00Z" } })
                     .isEmpty());
    }

    void init()
    {
        session->server().clearRequestLog();
        session->server().clearFaults();
    }

    void oneRequestAtATime()
    {
        TruckStartPointFinder finder;
        QSignalSpy processing(&finder, &TruckStartPointFinder::processingChanged);
        QSignalSpy found(&finder, &TruckStartPointFinder::startPointFound);
        // 10:00 in Chicago is 16:00 UTC: the delivery of SP-771 has no location.
        const QDateTime date(QDate(2025, 12, 2), QTime(10, 0), QTimeZone("America/Chicago"));
        // The date is exactly the delivery time of SP-771, which shows that a delivery at the
        // given moment still counts.
        finder.findTruckStartPoint(truck, QString(), date.toLocalTime());
        QVERIFY(finder.getProcessing());
        // A call made while the finder is busy is dropped, not queued: there is one request and
        // one answer below.
        finder.findTruckStartPoint(truck, withLocation, QDateTime()); // ignored
        QVERIFY(idle(finder));
        QCOMPARE(session->server().requestCount(QStringLiteral("trucks/*/start-point")), 1);
        // On when the call goes out and off with its answer. The dropped call adds none.
        QCOMPARE(processing.count(), 2);
        QCOMPARE(found.count(), 1);
        QCOMPARE(found.at(0).at(0).toString(), QString()); // no location
        QCOMPARE(found.at(0).at(2).toString(), QString());
        QCOMPARE(
            found.at(0).at(1).toDateTime().toUTC(), QDateTime(QDate(2025, 12, 2), QTime(16, 0), Qt::UTC));
        const QUrlQuery query = lastQuery();
        // The current order is sent first, and also when it is empty.
        QCOMPARE(query.queryItems(QUrl::FullyDecoded).value(0).first, QStringLiteral("currentOrderId"));
        QCOMPARE(query.queryItemValue("currentOrderId"), QString());
        // The text form holds spaces, which are encoded in the query, so it has to be decoded
        // fully before the comparison.
        QCOMPARE(query.queryItemValue("date", QUrl::FullyDecoded), date.toLocalTime().toString(Qt::TextDate));

        // After the answer a new call goes out: without a valid date, no "date" at all.
        finder.findTruckStartPoint(truck, QStringLiteral("%1").arg(truck.toUInt() + 100000), QDateTime());
        QVERIFY(idle(finder));
        // Two more changes for the second answered call.
        QCOMPARE(processing.count(), 4);
        QVERIFY(!lastQuery().hasQueryItem("date"));
        // Shows that the query checked for a missing date is that of a real request and not the
        // empty default.
        QVERIFY(lastQuery().hasQueryItem("currentOrderId"));
    }

    void locationAndDate()
    {
        TruckStartPointFinder finder;
        QSignalSpy found(&finder, &TruckStartPointFinder::startPointFound);
        // 9:59:59 in Chicago is 15:59:59 UTC, one second before SP-771 was delivered, so the
        // answer is SP-770 with its yard.
        finder.findTruckStartPoint(truck, QStringLiteral("0"),
            QDateTime(QDate(2025, 12, 2), QTime(9, 59, 59), QTimeZone("America/Chicago")).toLocalTime());
        QVERIFY(idle(finder));
        QCOMPARE(found.count(), 1);
        QVERIFY(!found.at(0).at(0).toString().isEmpty());
        QCOMPARE(found.at(0).at(2).toString(), QStringLiteral("Gary Yard"));
        QCOMPARE(
            found.at(0).at(1).toDateTime().toUTC(), QDateTime(QDate(2025, 12, 1), QTime(15, 0), Qt::UTC));
    }

    // However the date came (a stop's UTC text, another zone, a local time
    // as an edited date is), the service gets the local time's text and
    // finds the same start point.
    void anyZoneIsSentAsLocalTime_data()
    {
        QTest::addColumn<QDateTime>("date");
        // One second before the delivery of SP-771. If the service took the text for a later time,
        // it would answer with SP-771 and the name would be empty.
        const QDateTime moment(QDate(2025, 12, 2), QTime(15, 59, 59), Qt::UTC);
        QTest::newRow("UTC, as the stops' dates arrive") << moment;
        // The same moment reads 00:59:59 on 3 December in Tokyo, so sending that clock time
        // unchanged would name another day.
        QTest::newRow("a zone of its own") << moment.toTimeZone(QTimeZone("Asia/Tokyo"));
        QTest::newRow("an offset from UTC") << moment.toOffsetFromUtc(-5 * 3600);
        QTest::newRow("local time") << moment.toLocalTime();
    }
    void anyZoneIsSentAsLocalTime()
    {
        QFETCH(QDateTime, date);
        TruckStartPointFinder finder;
        QSignalSpy found(&finder, &TruckStartPointFinder::startPointFound);
        QSignalSpy errors(&finder, &TruckStartPointFinder::error);
        finder.findTruckStartPoint(truck, QStringLiteral("0"), date);
        QVERIFY(idle(finder));
        QCOMPARE(errors.count(), 0);
        QCOMPARE(found.count(), 1);
        QCOMPARE(found.at(0).at(2).toString(), QStringLiteral("Gary Yard"));
        const QString sent = lastQuery().queryItemValue("date", QUrl::FullyDecoded);
        QCOMPARE(sent, date.toLocalTime().toString(Qt::TextDate));
        // Qt adds GMT to the text of UTC times and of times with an offset, but names no zone for
        // a local time.
        QVERIFY2(
            !sent.contains(QLatin1String("GMT")) && !sent.contains(QLatin1String("UTC")), qPrintable(sent));
    }

    void replyWithoutLocationOrDate()
    {
        // The service answers once with success and an empty body. Missing fields must become
        // empty strings and an invalid date, not an error.
        QVERIFY(session->server().armFault(
            QStringLiteral("trucks/*/start-point"), 200, 1, { { "body", QVariantMap() } }));
        TruckStartPointFinder finder;
        QSignalSpy found(&finder, &TruckStartPointFinder::startPointFound);
        QSignalSpy errors(&finder, &TruckStartPointFinder::error);
        finder.findTruckStartPoint(truck, QString(), QDateTime());
        QVERIFY(idle(finder));
        QCOMPARE(errors.count(), 0);
        QCOMPARE(found.count(), 1);
        QCOMPARE(found.at(0).at(0).toString(), QString());
        QVERIFY(!found.at(0).at(1).toDateTime().isValid());
        QCOMPARE(found.at(0).at(2).toString(), QString());
    }

    void errors()
    {
        TruckStartPointFinder finder;
        QSignalSpy found(&finder, &TruckStartPointFinder::startPointFound);
        QSignalSpy errors(&finder, &TruckStartPointFinder::error);
        QSignalSpy processing(&finder, &TruckStartPointFinder::processingChanged);
        finder.findTruckStartPoint(QStringLiteral("999999"), QString(), QDateTime());
        QVERIFY(idle(finder));
        QCOMPARE(errors.count(), 1);
        // The service's message is passed on as it is. No start point is reported, and processing
        // still goes back to off.
        QCOMPARE(errors.at(0).at(0).toString(), QStringLiteral("No trucks record 999999."));
        QCOMPARE(found.count(), 0);
        QCOMPARE(processing.count(), 2);

        // No truck: nothing is sent, the error comes at once.
        for (const QString &id : { QString(), QStringLiteral("0") }) {
            errors.clear();
            finder.findTruckStartPoint(id, QString(), QDateTime());
            // The error is sent during the call, so it is counted here without waiting.
            QCOMPARE(errors.count(), 1);
            QVERIFY(!finder.getProcessing());
        }
        // Still the two changes of the first call: a call refused for its id does not turn
        // processing on.
        QCOMPARE(processing.count(), 2);
        // Only the request for 999999 was made.
        QCOMPARE(session->server().requestCount(QStringLiteral("trucks/*")), 1);

        // An id is one path segment.
        finder.findTruckStartPoint(QStringLiteral("1/../2"), QString(), QDateTime());
        QVERIFY(idle(finder));
        // The dots arrive as part of the id. Had they been resolved on the way, the request would
        // have gone to trucks/2/start-point, another truck.
        QCOMPARE(
            session->server().requestLog(QStringLiteral("trucks/*")).last().toMap().value("path").toString(),
            QStringLiteral("/api/app/trucks/1/../2/start-point"));
        QCOMPARE(errors.count(), 2); // the one of "0" and a 404
    }

    void destroyedWhileWaiting()
    {
        auto *finder = new TruckStartPointFinder;
        QSignalSpy found(finder, &TruckStartPointFinder::startPointFound);
        finder->findTruckStartPoint(truck, QString(), QDateTime());
        // The finder goes while its request is still open. The request is sent all the same, and
        // its answer must not reach the deleted object.
        delete finder;
        // This only shows that the request has arrived. The further request below leaves time for
        // its answer to come back before the spy is read.
        QVERIFY(QTest::qWaitFor(
            [&] { return session->server().requestCount(QStringLiteral("trucks/*/start-point")) == 1; },
            10000));
        QVERIFY(create(QStringLiteral("locations"), { { "name", "After" } }).contains("id")); // a round trip
        QCOMPARE(found.count(), 0);
    }

    // A QML binding is updated only by the notify signal. busy is true right after the call,
    // without a turn of the event loop, because processingChanged is sent during the call.
    void qmlBindsProcessing()
    {
        QQmlEngine engine;
        auto object = createQmlObject(engine,
            "import QtQml\nimport ferrow.controllers\nQtObject {\n"
            "  property TruckStartPointFinder finder: TruckStartPointFinder {}\n"
            "  property bool busy: finder.processing\n}\n");
        QVERIFY(object);
        auto *finder = qvariant_cast<TruckStartPointFinder *>(object->property("finder"));
        QVERIFY(finder);
        finder->findTruckStartPoint(truck, QString(), QDateTime());
        QCOMPARE(object->property("busy").toBool(), true);
        QVERIFY(idle(*finder));
        QCOMPARE(object->property("busy").toBool(), false);
    }
};

QTEST_MAIN(TestTruckStartPointFinder)
#include "tst_truckstartpointfinder.moc"
