/*
 * Takes HttpRequest through the life of a job, with the test playing the service's part. An armed
 * answer gives the 202 with job id and queue, pushed events 1130 (progress) and 1131 (end) reach
 * the client over HttpManager's event stream, and the request then fetches
 * jobs/<queue>/<id>/result by itself. That result has to be armed before the end is pushed. The
 * tests share one server and one signed-in session, and only armed answers and the request log are
 * reset between them.
 */
#include "common/DemoAccounts.h"
#include "common/LocalServer.h"
#include "common/TestEnvironment.h"
#include "tools/http/HttpManager.h"
#include "tools/http/HttpRequest.h"
#include "tools/http/support/HttpTestSupport.h"
#include "tools/timing/Timing.h"

#include <QJsonObject>
#include <QTest>

#include <memory>

using namespace HttpTestSupport;

// Long operations: the service answers 202 with a job, reports progress and
// the end on the event stream, and holds the result.
class TestHttpJobs : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<TestEnvironment> env;
    std::unique_ptr<LocalServer> server;
    const QString tenant = QString::fromLatin1(DemoAccounts::northwind);

    // The next request to `path` answers 202 with the job (a, q).
    void armJob(const QString &path, const QString &jobId = QStringLiteral("a"), int delayMs = 0)
    {
        QVariantMap options { { "body", QVariantMap { { "jobId", jobId }, { "queueName", "q" } } } };
        // Holds the 202 back, so that a test can act while the client does not yet know the job's
        // id.
        if (delayMs > 0)
            options.insert("delayMs", delayMs);
        server->armFault(path, 202, 1, options);
    }

    void pushJobEvent(int code, const QString &jobId, const QString &queue, int progress = -1)
    {
        QVariantMap data { { "id", jobId }, { "queueName", queue } };
        // A negative progress leaves the field out, as the end event 1131 needs; 0 would still be
        // sent.
        if (progress >= 0)
            data.insert("progress", progress);
        server->pushEvent(tenant, code, data);
    }

private Q_SLOTS:
    void initTestCase()
    {
        env = std::make_unique<TestEnvironment>();
        Timing::setScale(0.01);
        server = startService();
        QVERIFY(server->isRunning());
        QVERIFY(signIn(*server, DemoAccounts::admin));
        // Job events travel over this stream, so no test starts before it is open.
        QTRY_VERIFY(HttpManager::instance()->isStreamOpen());
    }

    void init()
    {
        // An armed answer left unused would otherwise meet a request of the next test, and the log
        // counts would include earlier sends. Both rows of progressThenResult, for one, use the
        // same paths.
        server->clearFaults();
        server->clearRequestLog();
    }

    void progressThenResult_data()
    {
        QTest::addColumn<bool>("file");
        QTest::newRow("json result") << false;
        QTest::newRow("file result") << true;
    }

    void progressThenResult()
    {
        QFETCH(bool, file);
        armJob(QStringLiteral("orders/list/export/xlsx"));
        if (file) {
            // The header carries a plain and an encoded file name. The encoded one has to win:
            // "Loads%20M%C3%A4rz.xlsx" decodes as UTF-8 to the name with the umlaut that is
            // compared below.
            server->armFault(QStringLiteral("jobs/q/a/result"), 200, 1,
                { { "bodyText", "PK\x03\x04 sheet" },
                    { "contentType", "application/vnd.openxmlformats-officedocument.spreadsheetml.sheet" },
                    { "headers",
                        QVariantMap { { "Content-Disposition",
                            "attachment; filename=\"Loads.xlsx\"; "
                            "filename*=UTF-8''Loads%20M%C3%A4rz.xlsx" } } } });
        } else {
            server->armFault(
                QStringLiteral("jobs/q/a/result"), 200, 1, { { "body", QVariantMap { { "count", 3 } } } });
        }
        HttpRequest request;
        request.setUrlQueryItems({ { "fileName", "Loads" } });
        QSignalSpy started(&request, &HttpRequest::jobStarted);
        QSignalSpy progress(&request, &HttpRequest::jobProgressChanged);
        QSignalSpy finished(&request, &HttpRequest::finished);
        request.get(QStringLiteral("orders/list/export/xlsx"));
        // The job's id and queue are known to the request only from here on; events pushed earlier
        // would test the case of endBeforeTheJobIsKnown() instead.
        QVERIFY(started.wait());
        QCOMPARE(request.currentJob().jobId, QStringLiteral("a"));

        // Pushed ahead of the matching event, so a request that compared only the id would show 30
        // as its first progress and fail below.
        pushJobEvent(1130, "a", "other", 30); // another queue: not ours
        pushJobEvent(1130, "a", "q", 40);
        QVERIFY(progress.wait());
        QCOMPARE(progress.count(), 1);
        QCOMPARE(progress.first().at(0).toInt(), 40);
        pushJobEvent(1130, "a", "q", 100);
        QTRY_COMPARE(progress.count(), 2);
        // Progress 100 marks the job as done but does not end it: the report waits for event 1131.
        QVERIFY(request.currentJob().done);
        QCOMPARE(finished.count(), 0);

        pushJobEvent(1131, "a", "q");
        QVERIFY(finished.wait());
        const HttpResult result = finished.first().at(0).value<HttpResult>();
        QVERIFY2(result.isSuccess(), qPrintable(result.errorText));
        if (file) {
            QCOMPARE(result.file.content, QByteArray("PK\x03\x04 sheet"));
            QCOMPARE(result.file.fileName, QString::fromUtf8("Loads M\xc3\xa4rz.xlsx"));
            // Ten bytes: "PK", two control bytes and the six characters of " sheet".
            QCOMPARE(result.file.size, quint32(10));
            QVERIFY(result.document.isEmpty());
        } else {
            QCOMPARE(result.document.object().value("count").toInt(), 3);
        }
        // Once the result is reported the request holds no job any more, unlike after a scheduled
        // one.
        QVERIFY(request.currentJob().jobId.isEmpty());
        // The result is fetched without the request's own query items.
        const QVariantList fetched = server->requestLog(QStringLiteral("jobs/q/a/result"));
        QCOMPARE(fetched.size(), 1);
        QCOMPARE(fetched.first().toMap().value("query").toString(), QString());
        QCOMPARE(server->requestLog(QStringLiteral("orders/list/export/xlsx"))
                     .first()
                     .toMap()
                     .value("query")
                     .toString(),
            QStringLiteral("fileName=Loads"));
    }

    // The end of the job is announced before the 202 is handled.
    void endBeforeTheJobIsKnown()
    {
        // The 202 is held for 300 ms while the end is pushed right after the post. The end must
        // not get lost for want of a known job, and jobStarted must still come before finished.
        armJob(QStringLiteral("reports/ifta"), QStringLiteral("early"), 300);
        server->armFault(
            QStringLiteral("jobs/q/early/result"), 200, 1, { { "body", QVariantMap { { "ok", true } } } });
        HttpRequest request;
        QStringList order;
        connect(&request, &HttpRequest::jobStarted, this, [&order] { order.append("started"); });
        connect(&request, &HttpRequest::finished, this, [&order] { order.append("finished"); });
        request.post(QStringLiteral("reports/ifta"), { { "year", 2024 } });
        pushJobEvent(1131, "early", "q");
        QTRY_COMPARE(order, (QStringList { "started", "finished" }));
    }

    // Cancelled before the 202: the cancellation waits for the job, then the
    // job is deleted and nobody hears of it.
    void cancelBeforeTheJobIsKnown()
    {
        armJob(QStringLiteral("settlements/nacha"), QStringLiteral("c"), 200);
        // Armed for DELETE only, the method that the cancellation has to use on the job's own
        // path.
        server->armFault(QStringLiteral("jobs/q/c"), 204, 1, { { "method", "DELETE" } });
        HttpRequest request;
        QStringList order;
        connect(&request, &HttpRequest::jobStarted, this, [&order] { order.append("started"); });
        connect(&request, &HttpRequest::jobCanceled, this, [&order] { order.append("canceled"); });
        connect(&request, &HttpRequest::finished, this, [&order] { order.append("finished"); });
        request.get(QStringLiteral("settlements/nacha"));
        request.cancelJob(false);
        // Without an id there is no path to delete yet, so no request under jobs/ may have gone
        // out.
        QVERIFY(server->requestLog(QStringLiteral("jobs/*")).isEmpty());
        QTRY_COMPARE(server->requestLog(QStringLiteral("jobs/q/c")).size(), 1);
        QCOMPARE(server->requestLog(QStringLiteral("jobs/q/c")).first().toMap().value("method").toString(),
            QStringLiteral("DELETE"));
        // The late 202 still announces the job, and the waiting cancellation follows; finished()
        // does not come at all.
        QCOMPARE(order, (QStringList { "started", "canceled" }));
        pushJobEvent(1131, "c", "q"); // a late end reaches nobody
        QTRY_COMPARE(server->requestLog(QStringLiteral("jobs/q/c/result")).size(), 0);
        QCOMPARE(order, (QStringList { "started", "canceled" }));
    }

    // A 202 without a job would never end: it is an error.
    void acceptedWithoutAJobIsAnError()
    {
        // The body names neither a job nor a queue, so no event could be matched to this request.
        server->armFault(
            QStringLiteral("orders/5/status"), 202, 1, { { "body", QVariantMap { { "queued", true } } } });
        HttpRequest request;
        request.put(QStringLiteral("orders/5/status"), { { "status", "Dispatched" } });
        const HttpResult result = waitForResult(request);
        QVERIFY(!result.isSuccess());
        // The status is reported as received, so callers cannot tell this failure from the status
        // alone and have to ask isSuccess().
        QCOMPARE(result.status, 202);
    }

    void scheduledJobReportsThe202()
    {
        armJob(QStringLiteral("sms/bulk"), QStringLiteral("s"));
        HttpRequest request;
        // For a scheduled job the 202 itself is the report: no event is pushed and no result is
        // armed here, yet the wait ends. The job stays readable in currentJob() afterwards.
        request.setIsSheduledJob(true);
        request.post(QStringLiteral("sms/bulk"), { { "text", "hi" } });
        const HttpResult result = waitForResult(request);
        QVERIFY(result.isSuccess());
        QCOMPARE(result.document.object().value("jobId").toString(), QStringLiteral("s"));
        QCOMPARE(request.currentJob().jobId, QStringLiteral("s"));
    }

    // A request used again after a job that ended in an error answers the
    // new send; the old job neither swallows its 204 nor hijacks it.
    void reusedRequestForgetsTheOldJob()
    {
        armJob(QStringLiteral("orders/list/export/pdf"), QStringLiteral("old"));
        // The job ends normally, but fetching its result fails, and that 500 becomes the request's
        // report.
        server->armFault(QStringLiteral("jobs/q/old/result"), 500, 1);
        HttpRequest request;
        request.get(QStringLiteral("orders/list/export/pdf"));
        QSignalSpy started(&request, &HttpRequest::jobStarted);
        QVERIFY(started.wait());
        pushJobEvent(1131, "old", "q");
        QCOMPARE(waitForResult(request).status, 500);

        // A 204 is also what the deletion of a job answers in cancelBeforeTheJobIsKnown(). Here it
        // belongs to the new send and has to be reported as its plain success.
        server->armFault(QStringLiteral("orders/6"), 204, 1);
        request.deleteResource(QStringLiteral("orders/6"));
        const HttpResult result = waitForResult(request);
        QVERIFY(result.isSuccess());
        QVERIFY(request.currentJob().jobId.isEmpty());
    }
};

// Runs the test slots in the order of their declaration, in one process and without a GUI, so the
// sign-in of initTestCase() serves them all.
QTEST_GUILESS_MAIN(TestHttpJobs)
#include "tst_httpjobs.moc"
