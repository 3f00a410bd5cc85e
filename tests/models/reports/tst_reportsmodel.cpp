/*
 * Drives a TestReport model against a local service and checks both what is sent and what the
 * model says about itself. The session is started once in initTestCase, and init() clears the
 * request log, the faults and the held jobs, so request counts begin at zero. A typical test runs
 * a report, waits for its progress to fall below zero, then compares the service's log, the
 * model's counters and its error signals. Held jobs and delayed answers open a window in which
 * cancellation, replacement, destruction and temporary files can be observed.
 */
#include "TestReport.h"

#include "common/SessionFixture.h"
#include "tools/timing/Timing.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QUrlQuery>
#include <QtWebEngineQuick/qtwebenginequickglobal.h>

#include <memory>

namespace {
// Upper limits in milliseconds; a wait ends as soon as its condition holds, and waits that may
// include PDF printing get the longer limit.
constexpr int waitMs = 20000;
constexpr int printWaitMs = 120000;
const QString reportPath = QStringLiteral("reports/movements-history");
} // namespace

// The report frame against the local service: how item ids travel, the
// job's progress and its cancellation, exports and the smart summary. The
// report asked for is the movements history of Northwind since 2020.
class TestReportsModel : public QObject
{
    Q_OBJECT

private:
    // Empty until initTestCase fills it, so server() may be used only from then on.
    std::unique_ptr<SessionFixture> session;
    QTemporaryDir folder;
    // The summaries' temporary files go to a folder of this test alone, so
    // that other programs' files in the shared temporary folder do not count.
    QTemporaryDir tempFolder;

    LocalServer &server() { return session->server(); }

    // Goes through the service's log for the report's own path and keeps the entries with the
    // given method; an empty method keeps them all. The DELETE of a cancelled job has another path
    // and is counted with requestCount() instead.
    QList<QVariantMap> requests(const QString &method = {})
    {
        QList<QVariantMap> out;
        for (const QVariant &entry : server().requestLog(reportPath))
            if (method.isEmpty() || entry.toMap().value("method") == method)
                out.append(entry.toMap());
        return out;
    }

    // A negative progress means that no report is running, so a run that has already ended returns
    // true at once. True therefore says that the run is over, not that it succeeded; the outcome
    // needs its own check.
    static bool answered(TestReport &report)
    {
        if (report.progress() < 0)
            return true;
        QSignalSpy progress(&report, &ReportsModel::progressChanged);
        return QTest::qWaitFor([&] { return report.progress() < 0; }, waitMs);
    }

    // Summary files the frame leaves in the temporary folder.
    static QStringList summaryFiles()
    {
        // main() puts the process id into the application name, so the pattern matches only the
        // summaries of this process.
        return QDir(QDir::tempPath())
            .entryList({ QCoreApplication::applicationName() + QStringLiteral(".Report Summary_*") }, QDir::Files);
    }

    // Starts the report with its job held until the client knows the job.
    static bool startedHeld(LocalServer &server, TestReport &report)
    {
        // The hold has to be in place before run(), or a quick job could finish before the test
        // acts on it. It stays on until the test or the next init() calls holdJobs(false).
        server.holdJobs(true);
        report.run();
        if (!report.request())
            return false;
        // wait() counts only signals that come after it begins, so this relies on jobStarted
        // arriving through the event loop and not inside run().
        QSignalSpy started(report.request(), &HttpRequest::jobStarted);
        return started.wait(waitMs);
    }

    // Runs the report through to its answer.
    bool computed(TestReport &report)
    {
        // answered() alone would also accept a run that ended in an error, so an answer and at
        // least one table row are asked for too. The export and summary tests start from this
        // state.
        report.run();
        return answered(report) && report.answers > 0 && report.table.rowCount() > 0;
    }

private Q_SLOTS:
    void initTestCase()
    {
        QVERIFY(tempFolder.isValid());
        // Set before the session starts and before anything is printed. On Unix QDir::tempPath()
        // reads TMPDIR, so summaryFiles() looks into this same folder.
        qputenv("TMPDIR", QFile::encodeName(tempFolder.path()));
        session = std::make_unique<SessionFixture>();
        QVERIFY2(session->start(), qPrintable(session->error()));
        // Printing a PDF keeps its real time limit.
        Timing::setScale(1);
        QVERIFY(folder.isValid());
    }

    // QTest calls this before each data row as well as before each plain test. Releasing the jobs
    // here keeps a test that failed while holding them from blocking the next one.
    void init()
    {
        server().clearRequestLog();
        server().clearFaults();
        server().holdJobs(false);
    }

    void itemIds_data()
    {
        QTest::addColumn<int>("count");
        QTest::addColumn<bool>("send");
        QTest::addColumn<QString>("method");
        QTest::addColumn<int>("queryIds");
        QTest::addColumn<int>("bodyIds");
        // The rows mark the border between two ways of sending: 500 ids still go as repeated query
        // items of a GET, while 501 move into the body of a POST. With sendItemIds off, 501 items
        // remain a GET without ids.
        QTest::newRow("no items") << 0 << true << "GET" << 0 << 0;
        QTest::newRow("500 in the query") << 500 << true << "GET" << 500 << 0;
        QTest::newRow("501 in the body") << 501 << true << "POST" << 0 << 501;
        QTest::newRow("sendItemIds off") << 501 << false << "GET" << 0 << 0;
    }

    void itemIds()
    {
        QFETCH(int, count);
        QFETCH(bool, send);
        TestReport report;
        report.sendItemIds = send;
        report.setItems(count);
        report.run();
        QVERIFY(answered(report));
        const QList<QVariantMap> sent = requests();
        QCOMPARE(sent.size(), 1);
        QTEST(sent.first().value("method").toString(), "method");
        const QUrlQuery query(sent.first().value("query").toString());
        // The cast is needed because QTEST compares values of one type only, and the column is
        // declared as int.
        QTEST(int(query.allQueryItemValues("ids").size()), "queryIds");
        // Decoded fully, so that the time's colons compare as plain text even if they were sent
        // percent-encoded.
        QCOMPARE(query.queryItemValue("dateFrom", QUrl::FullyDecoded), QStringLiteral("2020-01-01T00:00:00"));
        const QVariantList body = sent.first().value("body").toMap().value("ids").toList();
        QTEST(int(body.size()), "bodyIds");
        // Items are numbered from 1, so for 501 items the last id must read "501". The GET rows
        // have no body and skip this.
        if (!body.isEmpty())
            QCOMPARE(body.last().toString(), QString::number(count));
        QCOMPARE(report.answers, 1);
        QVERIFY2(report.lastError.isEmpty(), qPrintable(report.lastError));
    }

    void multipartIds_data()
    {
        QTest::addColumn<int>("count");
        QTest::addColumn<QString>("ids");
        // Here the ids travel as one form field holding an array as text, and without items the
        // field is still sent, as "[]".
        QTest::newRow("none") << 0 << "[]";
        QTest::newRow("one") << 1 << "[1]";
        QTest::newRow("three") << 3 << "[1,2,3]";
    }

    void multipartIds()
    {
        QFETCH(int, count);
        QVERIFY(QDir(folder.path()).mkpath(QStringLiteral("uploads")));
        const QString path = folder.filePath(QStringLiteral("uploads/eld log.csv"));
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("truck,miles\n101,12\n");
        file.close();
        TestReport report;
        report.setItems(count);
        QList<std::pair<QString, QString>> query;
        report.fetchMultipart(QStringLiteral("movements-history"), path, query, QStringLiteral("eldFile"));
        QVERIFY(answered(report));
        const QList<QVariantMap> sent = requests(QStringLiteral("POST"));
        QCOMPARE(sent.size(), 1);
        // Both start empty, so a part missing from the request fails the comparisons below.
        QString ids;
        QString fileName;
        for (const QVariant &part : sent.first().value("parts").toList()) {
            const QVariantMap map = part.toMap();
            if (map.value("name") == QLatin1String("ids"))
                ids = map.value("value").toString();
            if (map.value("name") == QLatin1String("eldFile"))
                fileName = map.value("filename").toString();
        }
        QTEST(ids, "ids");
        // Only the file's own name leaves the machine, not its folders.
        QCOMPARE(fileName, QStringLiteral("eld log.csv"));
    }

    void unreadableFileSendsNothing()
    {
        TestReport report;
        QSignalSpy errors(&report, &ListMenuItemsModel::error);
        QList<std::pair<QString, QString>> query;
        report.fetchMultipart(QStringLiteral("movements-history"), folder.filePath("missing.csv"), query,
            QStringLiteral("eldFile"));
        // The error is raised inside the call, so no wait is needed. The file is tried before
        // anything is sent: progress stays at -1 and the service's log stays empty.
        QCOMPARE(errors.size(), 1);
        QCOMPARE(errors.first().first().toString(), QStringLiteral("Unable to open file!"));
        QCOMPARE(report.progress(), -1);
        QCOMPARE(requests().size(), 0);
    }

    void progressFollowsTheJob()
    {
        TestReport report;
        QCOMPARE(report.progress(), -1);
        QList<int> seen;
        // Records the progress at the moment of each signal. A complete run gives 0, at least one
        // percentage and then -1, hence the three entries asked for below.
        connect(&report, &ReportsModel::progressChanged, &report, [&] { seen.append(report.progress()); });
        QVERIFY(startedHeld(server(), report));
        QCOMPARE(seen.first(), 0);
        QVERIFY(server().holdJobs(false));
        QVERIFY(answered(report));
        QCOMPARE(seen.first(), 0);
        QCOMPARE(seen.last(), -1);
        QVERIFY2(seen.size() >= 3, "no job percentage reached the model");
        // handleResponse saw the job's last percentage; -1 came after it.
        QCOMPARE(report.progressSeen, QList<int>({ seen.at(seen.size() - 2) }));
        // Comparing with a list of one entry also shows that the response was handled once. If
        // seen were 0, 40, 100, -1, the index size() - 2 would be 2 and pick the 100.
        QVERIFY(report.progressSeen.first() > 0);
    }

    void cancelStopsTheJob()
    {
        TestReport fresh;
        QSignalSpy idle(&fresh, &ReportsModel::progressChanged);
        // Cancelling a model that has not run must change nothing, so not even a progress signal
        // may come.
        fresh.cancel();
        QCOMPARE(idle.size(), 0);

        TestReport report;
        QVERIFY(startedHeld(server(), report));
        report.cancel();
        // The model is idle as soon as cancel() returns, without waiting for the service; the
        // DELETE that ends the job there is awaited afterwards.
        QCOMPARE(report.progress(), -1);
        QVERIFY(QTest::qWaitFor([&] { return server().requestCount("jobs/reports/*", "DELETE") == 1; }, waitMs));
        // Releasing the jobs gives a late answer its chance to come, and qWait(0) runs the events
        // already pending. The answer count must still be 0.
        QVERIFY(server().holdJobs(false));
        QTest::qWait(0);
        QCOMPARE(report.answers, 0);
    }

    void secondFetchCancelsTheFirst()
    {
        TestReport report;
        QVERIFY(startedHeld(server(), report));
        // The second run starts while the first job is held, so the first one has to be deleted.
        // After the release the count of answers is 1: the replaced report must not deliver its
        // own.
        report.run({ { "dateFrom", "2021-01-01T00:00:00" } });
        QVERIFY(server().holdJobs(false));
        QVERIFY(answered(report));
        QVERIFY(QTest::qWaitFor([&] { return server().requestCount("jobs/reports/*", "DELETE") == 1; }, waitMs));
        QCOMPARE(report.answers, 1);
    }

    void destroyedModelCancels()
    {
        auto report = std::make_unique<TestReport>();
        QVERIFY(startedHeld(server(), *report));
        // Destroying the model has to withdraw its job just as cancel() does. Only the service can
        // confirm it, as no model is left to ask.
        report.reset();
        QVERIFY(QTest::qWaitFor([&] { return server().requestCount("jobs/reports/*", "DELETE") == 1; }, waitMs));
        QVERIFY(server().holdJobs(false));
    }

    void exportsByEnding_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("head");
        // The head column holds the first bytes the file must have: "%PDF", or "PK" because an
        // xlsx file is a ZIP archive. An empty head means that no file may appear. The name in
        // capitals shows that the ending is matched without regard to case.
        QTest::newRow("PDF in capitals") << "R.PDF" << QByteArray("%PDF");
        QTest::newRow("xlsx") << "r.xlsx" << QByteArray("PK");
        QTest::newRow("csv does nothing") << "r.csv" << QByteArray();
    }

    void exportsByEnding()
    {
        QFETCH(QString, name);
        QFETCH(QByteArray, head);
        TestReport report;
        QVERIFY(computed(report));
        QVERIFY(report.exportEnabled());
        QSignalSpy errors(&report, &ListMenuItemsModel::error);
        QSignalSpy enabled(&report, &ReportsModel::exportEnabledChanged);
        const QString path = folder.filePath(name);
        report.exportToFile(QUrl::fromLocalFile(path));
        // Exporting is disabled while an export runs, so its return marks the end. That makes two
        // change signals, off and on, which the csv row must show as well although it writes
        // nothing.
        QVERIFY(QTest::qWaitFor([&] { return report.exportEnabled(); }, printWaitMs));
        QCOMPARE(enabled.size(), 2);
        QCOMPARE(errors.size(), 0);
        QFile file(path);
        if (head.isEmpty()) {
            QVERIFY(!file.exists());
            return;
        }
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.read(head.size()), head);
    }

    void unwritableExportsAreReported_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("message");
        QTest::newRow("xlsx") << "r.xlsx" << "Could not write the file to selected directory!";
        QTest::newRow("pdf") << "r.pdf" << "Could not export the report to PDF!";
    }

    void unwritableExportsAreReported()
    {
        QFETCH(QString, name);
        TestReport report;
        QVERIFY(computed(report));
        QSignalSpy errors(&report, &ListMenuItemsModel::error);
        // A folder that cannot be made: a file holds its name.
        QFile blocker(folder.filePath("a file, not a folder"));
        QVERIFY(blocker.open(QIODevice::WriteOnly));
        blocker.close();
        report.exportToFile(QUrl::fromLocalFile(folder.filePath("a file, not a folder/" + name)));
        // wait() needs a signal that comes after it begins, so for both formats the error must
        // arrive through the event loop and not inside exportToFile().
        QVERIFY(errors.wait(printWaitMs));
        QTEST(errors.first().first().toString(), "message");
        QVERIFY(report.exportEnabled());
    }

    void emptyWorkbookIsReported()
    {
        TestReport report;
        QVERIFY(computed(report));
        report.emptyWorkbook = true;
        QSignalSpy errors(&report, &ListMenuItemsModel::error);
        report.exportToFile(QUrl::fromLocalFile(folder.filePath("empty.xlsx")));
        // Counted without a wait, since this error is raised before exportToFile() returns. No
        // file may be left at the path, and exporting must be possible again at once.
        QCOMPARE(errors.size(), 1);
        QCOMPARE(errors.first().first().toString(), QStringLiteral("Could not write the file to selected directory!"));
        QVERIFY(!QFile::exists(folder.filePath("empty.xlsx")));
        QVERIFY(report.exportEnabled());
    }

    void summary()
    {
        TestReport report;
        QVERIFY(computed(report));
        QVERIFY(report.summaryEnabled());
        // The answer is held back until the temporary file is checked.
        QVERIFY(server().armDelay(QStringLiteral("reports/summary"), 1500));
        report.summarizeReport();
        QVERIFY(report.summarizing());
        QVERIFY(!report.exportEnabled());
        report.summarizeReport(); // running: nothing more
        // The armed delay is used up when the summary request reaches the service, so an empty
        // list tells that the PDF was printed and sent. The answer is still up to 1500 ms away,
        // yet the temporary file must already be gone.
        QVERIFY(QTest::qWaitFor([&] { return server().armedFaults().isEmpty(); }, printWaitMs));
        QCOMPARE(summaryFiles(), QStringList());
        QVERIFY(QTest::qWaitFor([&] { return !report.summarizing(); }, waitMs));
        QVERIFY(report.smartSummary().contains(QStringLiteral("Movements History")));
        // The page count of the uploaded PDF, however many the demo's movements fill.
        QVERIFY(report.smartSummary().contains(QRegularExpression(QStringLiteral("\\b[1-9][0-9]* pages?\\b"))));
        QVERIFY(report.exportEnabled());
        QCOMPARE(server().requestCount(QStringLiteral("reports/summary")), 1);
        const QVariantList parts = server().requestLog(QStringLiteral("reports/summary")).first().toMap().value("parts").toList();
        QCOMPARE(parts.size(), 1);
        QCOMPARE(parts.first().toMap().value("filename").toString(), QStringLiteral("summary.pdf"));

        report.summarizeReport(); // present: nothing more
        // Runs pending events, so that a summary started by mistake could still show itself in the
        // request count.
        QTest::qWait(0);
        QVERIFY(!report.summarizing());
        QCOMPARE(server().requestCount(QStringLiteral("reports/summary")), 1);

        // A new run drops the old summary at once and offers a new one only after its answer.
        // resetReport() then takes away the summary, the export and the table rows together.
        report.run();
        QVERIFY(report.smartSummary().isEmpty());
        QVERIFY(!report.summaryEnabled());
        QVERIFY(answered(report));
        QVERIFY(report.summaryEnabled());
        report.resetReport();
        QVERIFY(!report.summaryEnabled());
        QVERIFY(!report.exportEnabled());
        QCOMPARE(report.table.rowCount(), 0);
    }

    void summaryFault()
    {
        TestReport report;
        QVERIFY(computed(report));
        // The service refuses with status 422 and a message in the body; that very text must reach
        // the error signal. Afterwards the model has to be idle again, with exporting enabled and
        // no temporary file left.
        QVERIFY(server().armFault(QStringLiteral("reports/summary"), 422, 1,
            { { "body", QVariantMap { { "message", "The summary service is busy." } } } }));
        QSignalSpy errors(&report, &ListMenuItemsModel::error);
        report.summarizeReport();
        QVERIFY(errors.wait(printWaitMs));
        QCOMPARE(errors.first().first().toString(), QStringLiteral("The summary service is busy."));
        QVERIFY(report.smartSummary().isEmpty());
        QVERIFY(!report.summarizing());
        QVERIFY(report.exportEnabled());
        QCOMPARE(summaryFiles(), QStringList());
    }

    void resetDropsARunningSummary()
    {
        TestReport report;
        QVERIFY(computed(report));
        QSignalSpy errors(&report, &ListMenuItemsModel::error);
        report.summarizeReport();
        // The spy sits on the builder because printing goes on after resetReport(). The model is
        // no longer summarizing by then, so the finished PDF must not be sent, raise an error or
        // stay on disk.
        auto *builder = qobject_cast<HtmlReportBuilder *>(report.reportBuilder());
        QVERIFY(builder);
        QSignalSpy printed(builder, &HtmlReportBuilder::pdfPrintingFinished);
        report.resetReport();
        QVERIFY(!report.summarizing());
        QVERIFY(printed.wait(printWaitMs));
        QCOMPARE(errors.size(), 0);
        QVERIFY(!report.summarizing());
        QVERIFY(report.smartSummary().isEmpty());
        QCOMPARE(summaryFiles(), QStringList());
        QCOMPARE(server().requestCount(QStringLiteral("reports/summary")), 0);
    }
};

int main(int argc, char **argv)
{
    // Qt requires this call before the application object is created.
    QtWebEngineQuick::initialize();
    QApplication app(argc, argv);
    app.setApplicationName(QStringLiteral("tst_reportsmodel-%1").arg(QCoreApplication::applicationPid()));
    TestReportsModel test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_reportsmodel.moc"
