/*
 * Checks the helper that asks the service for alert comments and emits them as one text through
 * its allert signal. One SessionFixture serves all tests, so records, request log and armed faults
 * outlast a single test and are cleared where they would matter. Most tests make a helper, spy on
 * it, call it once and wait until it is no longer armed; only then does a count of zero signals
 * mean anything. Replies come either from stored comments or from a canned body set with
 * armFault().
 */
#include "common/SessionFixture.h"
#include "models/comments/CommentsAllertPopupHelper.h"
#include "tools/http/HttpRequest.h"
#include "tools/http/HttpResultParser.h"
#include "tools/http/support/HttpTestSupport.h"

#include <QSignalSpy>
#include <QTest>

#include <memory>

// Alert comments of drivers, trucks, trailers and orders against the local
// service: shown once, as plain text for a record and as escaped rich text
// for an order.
class TestCommentsAllertPopupHelper : public QObject
{
    Q_OBJECT

private:
    // Created in initTestCase() and kept until the test object is destroyed, so the tests share
    // one service and one signed-in user.
    std::unique_ptr<SessionFixture> session;

    // Sends one request as the signed-in user and waits for its answer.
    HttpResult call(const std::function<void(HttpRequest &)> &send)
    {
        // The request is local to this call, so waiting before the return keeps it alive until its
        // answer is in.
        HttpRequest request;
        send(request);
        return HttpTestSupport::waitForResult(request);
    }

    QString create(const QString &path, const HttpParams &params)
    {
        const HttpResult result = call([&](HttpRequest &r) { r.post(path, params); });
        // Without a parsed answer the id is an empty string, which callers can check with
        // isEmpty().
        return result.parser ? result.parser->first().value(QStringLiteral("id")).toString() : QString();
    }

    // Waits until the helper has handled its answer.
    static bool disarmed(const CommentsAllertPopupHelper &helper)
    {
        // Runs the event loop while it polls, which lets the answer arrive. A helper that is
        // already disarmed gives true at once.
        return QTest::qWaitFor([&] { return !helper.isArmed(); }, 10000);
    }

private Q_SLOTS:
    void initTestCase()
    {
        session = std::make_unique<SessionFixture>();
        QVERIFY2(session->start(), qPrintable(session->error()));
    }

    // Runs before each test and each data row, so a fault armed by one of them cannot answer the
    // requests of the next.
    void init() { session->server().clearFaults(); }

    void recordRowsJoined()
    {
        const QString truck = create(QStringLiteral("trucks"), { { "unitNumber", "T-77" } });
        QVERIFY(!truck.isEmpty());
        // The middle comment is stored with alert false and must be missing from the joined text.
        // The text is wrapped in a QByteArray because comparing two char pointers would compare
        // addresses.
        for (const char *text : { "A", "not an alert", "<img src=x>" })
            QVERIFY(!create(QStringLiteral("trucks/%1/comments").arg(truck),
                { { "comments", text }, { "alert", QByteArray(text) != "not an alert" } })
                         .isEmpty());
        CommentsAllertPopupHelper helper;
        QSignalSpy alert(&helper, &CommentsAllertPopupHelper::allert);
        helper.callAllert(QStringLiteral("trucks"), truck);
        QVERIFY(disarmed(helper));
        QCOMPARE(alert.count(), 1);
        QCOMPARE(alert.at(0).at(0).toString(), QStringLiteral("A\n<img src=x>")); // plain text, as written
    }

    void noRowsDisarms()
    {
        const QString driver
            = create(QStringLiteral("drivers"), { { "firstName", "No" }, { "lastName", "Alerts" } });
        CommentsAllertPopupHelper helper;
        QSignalSpy alert(&helper, &CommentsAllertPopupHelper::allert);
        // Cleared after the driver was created, so that the count below covers only the helper's
        // own requests.
        session->server().clearRequestLog();
        helper.callAllert(QStringLiteral("drivers"), driver);
        QVERIFY(disarmed(helper));
        QCOMPARE(alert.count(), 0);
        // A disarmed helper stays silent. Driver 1 does have alerts, yet neither this call nor the
        // one for an order may send anything, so the log keeps its single request from the first
        // call.
        helper.callAllert(QStringLiteral("drivers"), QStringLiteral("1"));
        helper.callOrderAllert(1, 0, 1, 1);
        call([](HttpRequest &r) { r.get(QStringLiteral("drivers/1")); }); // a round trip after them
        // The wildcard covers the record paths as well as the order path, so a request from either
        // call would be counted.
        QCOMPARE(session->server().requestCount(QStringLiteral("*comments-allert-popup")), 1);
        QCOMPARE(alert.count(), 0);
    }

    void failureDisarms()
    {
        // The star stands for the record id, so the helper's request for driver 1 is answered with
        // status 500.
        QVERIFY(session->server().armFault(QStringLiteral("drivers/*/comments-allert-popup"), 500));
        CommentsAllertPopupHelper helper;
        QSignalSpy alert(&helper, &CommentsAllertPopupHelper::allert);
        helper.callAllert(QStringLiteral("drivers"), QStringLiteral("1"));
        QVERIFY(disarmed(helper));
        QCOMPARE(alert.count(), 0);
        // An unknown record (404) disarms the same way; the id travels as one path segment.
        CommentsAllertPopupHelper other;
        session->server().clearRequestLog();
        // A helper asks only once, hence the second one. Put into the path unescaped, this id
        // would lead to driver 2 and start a query.
        other.callAllert(QStringLiteral("drivers"), QStringLiteral("1/../2?x"));
        QVERIFY(disarmed(other));
        const QVariantList log = session->server().requestLog(QStringLiteral("drivers/*"));
        QCOMPARE(log.size(), 1);
        // The server shows the path decoded: "/", ".." and "?" stayed inside the segment.
        QCOMPARE(log.at(0).toMap().value("path").toString(),
            QStringLiteral("/api/app/drivers/1/../2?x/comments-allert-popup"));
        // With a bare "?" the rest of the path, "x/comments-allert-popup", would have ended up
        // here.
        QCOMPARE(log.at(0).toMap().value("query").toString(), QString());
        // The 404 also shows that this request was no longer answered by the 500 armed above.
        QCOMPARE(log.at(0).toMap().value("status").toInt(), 404);
    }

    void orderSections_data()
    {
        QTest::addColumn<QVariantMap>("reply");
        QTest::addColumn<QString>("text");
        auto comments = [](std::initializer_list<QVariant> list) { return QVariantList(list); };
        // In an order's reply the text is under "Comments" with a capital, unlike the "comments"
        // field used to create one.
        auto comment = [](const QString &text) { return QVariantMap { { "Comments", text } }; };
        // Each line break turns into one <br>, so the empty line in "a\n\nb" gives two in a row. A
        // section is the bold title, <br>, a space, the text, a space and <br>.
        QTest::newRow("driver lines with an empty one")
            << QVariantMap { { "driver", comments({ comment("a\n\nb") }) }, { "coDriver", QVariantList() },
                   { "truck", QVariantList() }, { "trailer", QVariantList() } }
            << "<b>Driver:</b><br> a<br><br>b <br>";
        // A comment without text still gets its section, with just the two spaces around the
        // missing text. The three absent keys add nothing.
        QTest::newRow("truck comment without text")
            << QVariantMap { { "truck", comments({ QVariantMap() }) } } << "<b>Truck:</b><br>  <br>";
        // The sections have a fixed order, whatever the reply's: a QVariantMap is sorted by key
        // and would put coDriver first. Two comments in one section, t1 and t2, are joined by
        // <br>.
        QTest::newRow("all four in order")
            << QVariantMap { { "trailer", comments({ comment("t1"), comment("t2") }) },
                   { "truck", comments({ comment("k") }) }, { "coDriver", comments({ comment("c") }) },
                   { "driver", comments({ comment("d") }) } }
            << "<b>Driver:</b><br> d <br><b>Co-driver:</b><br> c <br><b>Truck:</b><br> k <br>"
               "<b>Trailer:</b><br> t1<br>t2 <br>";
        QTest::newRow("markup escaped")
            << QVariantMap { { "driver", comments({ comment("<img src=x> & \"more\"") }) } }
            << "<b>Driver:</b><br> &lt;img src=x&gt; &amp; &quot;more&quot; <br>";
        // Empty lists here and missing keys in the next row come to the same thing: no text, so no
        // signal.
        QTest::newRow("all empty") << QVariantMap { { "driver", QVariantList() },
            { "coDriver", QVariantList() }, { "truck", QVariantList() }, { "trailer", QVariantList() } }
                                   << QString();
        QTest::newRow("nothing at all") << QVariantMap() << QString();
    }

    void orderSections()
    {
        QFETCH(QVariantMap, reply);
        QFETCH(QString, text);
        // A fault with status 200 serves as a canned answer: the service replies with this body,
        // and the ids passed below have no influence on the text.
        QVERIFY(session->server().armFault(
            QStringLiteral("orders/comments-allert-popup"), 200, 1, { { "body", reply } }));
        CommentsAllertPopupHelper helper;
        QSignalSpy alert(&helper, &CommentsAllertPopupHelper::allert);
        helper.callOrderAllert(5, 0, 9, 12);
        QVERIFY(disarmed(helper));
        QCOMPARE(alert.count(), text.isEmpty() ? 0 : 1);
        if (!text.isEmpty())
            QCOMPARE(alert.at(0).at(0).toString(), text);
    }

    void orderQueryAndDemoAlerts()
    {
        // The rows of orderSections() called the same path, so their requests have to go before
        // the log can be expected to hold one.
        session->server().clearRequestLog();
        CommentsAllertPopupHelper helper;
        QSignalSpy alert(&helper, &CommentsAllertPopupHelper::allert);
        helper.callOrderAllert(5, 0, 9, 12); // trailer before truck
        QVERIFY(disarmed(helper));
        const QVariantList log = session->server().requestLog(QStringLiteral("orders/comments-allert-popup"));
        QCOMPARE(log.size(), 1);
        // The third argument, 9, arrives as trailerId and the fourth, 12, as truckId. The
        // co-driver is sent even when it is 0.
        QCOMPARE(log.at(0).toMap().value("query").toString(),
            QStringLiteral("driverId=5&coDriverId=0&truckId=12&trailerId=9"));

        // The demo's driver, truck and trailer 1 carry alerts; a trailer's markup is escaped.
        const QString trailer = create(QStringLiteral("trailers"), { { "unitNumber", "X-1" } });
        create(QStringLiteral("trailers/%1/comments").arg(trailer),
            { { "comments", "<img src=x>" }, { "alert", true } });
        CommentsAllertPopupHelper demo;
        QSignalSpy demoAlert(&demo, &CommentsAllertPopupHelper::allert);
        demo.callOrderAllert(1, 0, trailer.toUInt(), 1);
        QVERIFY(disarmed(demo));
        QCOMPARE(demoAlert.count(), 1);
        // Co-driver 0 leaves no section behind. The driver's two comments share one section,
        // joined by <br>.
        QCOMPARE(demoAlert.at(0).at(0).toString(),
            QStringLiteral(
                "<b>Driver:</b><br> Hazmat endorsement renewal pending<br>Do not dispatch hazmat loads <br>"
                "<b>Truck:</b><br> Reefer unit due for service <br>"
                "<b>Trailer:</b><br> &lt;img src=x&gt; <br>"));
    }

    void destroyedBeforeTheAnswer()
    {
        // Made with new so that it can be deleted while its request is still under way.
        auto *helper = new CommentsAllertPopupHelper;
        QSignalSpy alert(helper, &CommentsAllertPopupHelper::allert);
        helper->callAllert(QStringLiteral("drivers"), QStringLiteral("1"));
        delete helper;
        // This round trip keeps the event loop running long enough for a late answer to the
        // deleted helper to show up, either as a signal or as a crash.
        call([](HttpRequest &r) { r.get(QStringLiteral("drivers/1/comments-allert-popup")); });
        QCOMPARE(alert.count(), 0);
    }
};

QTEST_MAIN(TestCommentsAllertPopupHelper)
#include "tst_commentsallertpopuphelper.moc"
