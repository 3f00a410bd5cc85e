/*
 * Drives list models against a local service session and checks two paths: the DELETE a removed
 * row sends, and the export job that ends in a file on disk. An export asks the service for a job,
 * hears its announcement, fetches the result and writes it to the chosen path; currentExport()
 * gives the running request. The tests steer the timing by holding jobs, delaying paths or arming
 * answers, then read the service's request log to see what was sent. One session and one temporary
 * folder serve the whole class, while init() resets the service before each test.
 */
#include "ServiceListFixture.h"

#include "catalogue/TablesFactory.h"
#include "common/SessionFixture.h"

#include "tools/http/lists/HttpListRequest.h"
#include "tools/timing/Timing.h"

#include <QFile>
#include <QFileInfo>
#include <QPointer>
#include <QTemporaryDir>

#include <memory>

using namespace ServiceListFixture;

// Deleting a row's record and exporting the list through the service.
class TestListRemovalExport : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<SessionFixture> session;
    // Shared by the tests and not emptied between them, so a new target needs a name no other test
    // uses.
    QTemporaryDir dir;
    LocalServer &server() { return session->server(); }

    static std::unique_ptr<HttpTableListModel> list(
        const QString &path, const QStringList &shown, const QStringList &hidden = {})
    {
        auto model = std::make_unique<HttpTableListModel>(path);
        model->setPath(path);
        model->setColumns(columns(shown, hidden));
        model->setLimitCount(50);
        return model;
    }

    // The list "fuel_cards" answers these rows (twice: the load and a reload).
    void serveFuelCards(const QVariantList &rows)
    {
        // Both answers are the same, so after a delete the reload still lists the deleted row;
        // whether the record is gone has to be asked of the service itself.
        server().armFault("fuel_cards/list", 200, 2,
            { { "body", QVariantMap { { "items", rows }, { "total", rows.size() } } } });
    }

    int deletes() { return int(queries(server(), "*", "DELETE").size()); }

    static void settle()
    {
        // Several rounds, since an event handled in one may post another for the next. Called
        // before a check that something did not happen.
        for (int i = 0; i < 5; ++i)
            QCoreApplication::processEvents();
    }

private Q_SLOTS:
    void initTestCase()
    {
        QVERIFY(dir.isValid());
        session = std::make_unique<SessionFixture>();
        QVERIFY2(session->start(), qPrintable(session->error()));
        // Exports wait on the service's delays here: a transfer time-out of
        // ten seconds keeps a busy machine from cutting them off.
        Timing::setScale(0.1);
    }

    void init()
    {
        // Runs before each data row too. A test may leave armed answers unused (serveFuelCards()
        // arms two, and a removal that sends nothing spends one) or stop early with jobs held;
        // either would spill into the next test.
        server().clearFaults();
        server().clearRequestLog();
        server().holdJobs(false);
    }

    void removalDeletesThenReloads()
    {
        // A real record is stored, so that the DELETE finds something to remove; only the list's
        // answer is armed.
        const QVariantList stored = server().addRecords(
            DemoAccounts::northwind, "fuel-cards", QVariantMap { { "cardNumber", "FC-R1" } });
        QCOMPARE(stored.size(), 1);
        const QString id = stored.first().toMap().value("id").toString();
        serveFuelCards({ QVariantMap { { "id", id }, { "cardNumber", "FC-R1" } } });
        auto model = list("fuel_cards", { "id", "cardNumber" });
        QVERIFY(loaded(*model));

        // Both signals write into one list, because two separate spies would not show which came
        // first.
        QStringList seen;
        connect(model.get(), &HttpTableModel::removed, this,
            [&](const QString &removed) { seen << "removed " + removed; });
        connect(model.get(), &HttpTableModel::startLoading, this, [&] { seen << "reload"; });
        // Attached after the first load, so the wait ends only with the reload.
        QSignalSpy loads(model.get(), &HttpTableModel::rowsLoaded);
        QVERIFY(model->removeRow(0));
        QVERIFY(loads.wait());
        QCOMPARE(seen, (QStringList { "removed " + id, "reload" }));
        const QVariantList sent = server().requestLog("fuel-cards/*");
        QCOMPARE(sent.size(), 1);
        QCOMPARE(sent.first().toMap().value("method").toString(), "DELETE");
        QCOMPARE(sent.first().toMap().value("path").toString(), "/api/app/fuel-cards/" + id);
        // Has to stand before the lookup: reading the deleted record is answered 404 and logs a
        // warning, and the test also fails if that warning does not come.
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("answered 404"));
        QVERIFY(server().record(DemoAccounts::northwind, "fuel-cards", id.toLongLong()).isEmpty());
    }

    void refusedRemovalShowsTheServicesText()
    {
        auto model = list("customers", { "id", "name" });
        // Narrows the list to one customer that orders still refer to, so the removal of row 0 is
        // refused.
        model->setFilter("{\"name\":{\"$eq\":\"O'Brien Hauling\"}}");
        QVERIFY(loaded(*model));
        QCOMPARE(model->rowCount(), 1);
        QSignalSpy errors(model.get(), &TableModel::error);
        QSignalSpy removed(model.get(), &HttpTableModel::removed);
        // True only says that the removal was started; the refusal arrives later through error.
        QVERIFY(model->removeRow(0));
        QVERIFY(errors.wait());
        QCOMPARE(errors.first().first().toString(), "This customers record is still used by orders.");
        const QVariantList sent = server().requestLog("customers/*");
        // The pattern matches the list's load as well, so the DELETE is the second and last entry.
        QCOMPARE(sent.size(), 2);
        QCOMPARE(sent.last().toMap().value("method").toString(), "DELETE");
        QCOMPARE(sent.last().toMap().value("status").toInt(), 409);
        settle();
        QCOMPARE(removed.size(), 0);
        QCOMPARE(model->rowCount(), 1);
    }

    void rowsWithoutAnIdSendNothing_data()
    {
        QTest::addColumn<QVariant>("id");
        QTest::addColumn<bool>("idShown");
        QTest::addColumn<QString>("error");
        QTest::newRow("id 0") << QVariant(0) << true << "";
        QTest::newRow("empty id") << QVariant("") << true << "";
        // 7 would do as an id, so it is the hidden column that stops the removal here. The first
        // two rows are refused without any message.
        QTest::newRow("id column hidden") << QVariant(7) << false << "The row has no identifier.";
    }
    void rowsWithoutAnIdSendNothing()
    {
        QFETCH(QVariant, id);
        QFETCH(bool, idShown);
        QFETCH(QString, error);
        serveFuelCards({ QVariantMap { { "id", id }, { "cardNumber", "FC-X" } } });
        auto model = idShown ? list("fuel_cards", { "id", "cardNumber" })
                             : list("fuel_cards", { "cardNumber" }, { "id" });
        QVERIFY(loaded(*model));
        QSignalSpy errors(model.get(), &TableModel::error);
        QVERIFY(!model->removeRow(0));
        settle();
        QCOMPARE(errors.size(), error.isEmpty() ? 0 : 1);
        if (!error.isEmpty())
            QCOMPARE(errors.first().first().toString(), error);
        QCOMPARE(deletes(), 0);
    }

    void exportWritesTheChosenFile()
    {
        auto model = list("orders", { "orderNumber", "rate" });
        model->setSort(QStringLiteral("orderNumber"), Qt::AscendingOrder);
        model->setUseHttpExport(true);
        const QString path = dir.filePath("orders.csv");
        QSignalSpy progress(model.get(), &HttpTableListModel::exportProgressChanged);
        QSignalSpy finished(model.get(), &HttpTableListModel::exportFinished);
        QSignalSpy failed(model.get(), &HttpTableListModel::exportError);
        // Held until the client knows its job, so that it hears every step.
        server().holdJobs(true);
        // Asks for page 1 with 10 rows: sorted by number that is NW-1001 to NW-1010, and NW-1011
        // must be missing. The last argument only supplies the name sent to the service: its
        // folder is dropped and the rest cut at the first dot, so "/home/x/Orders May.final.csv"
        // is sent as "Orders May". The data still goes to the URL's path.
        model->httpExport(QUrl::fromLocalFile(path), 10, 1, "csv", "/home/x/Orders May.final.csv");
        QVERIFY(model->currentExport());
        // The spy has to be attached before control returns to the event loop, or the announcement
        // could pass unheard.
        QSignalSpy started(model->currentExport(), &HttpRequest::jobStarted);
        QVERIFY(started.wait());
        server().holdJobs(false);
        QVERIFY(finished.wait(20000));
        QCOMPARE(failed.size(), 0);
        QCOMPARE(finished.first().first().toString(), path);
        QVERIFY(!progress.isEmpty());
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray content = file.readAll();
        QVERIFY(content.contains("NW-1001"));
        QVERIFY(content.contains("NW-1010"));
        QVERIFY(!content.contains("NW-1011"));
        const QUrlQuery sent = queries(server(), "orders/list/export/csv").first();
        // Names are compared in order, so a parameter added, dropped or moved in the export
        // request shows here.
        QCOMPARE(names(sent),
            (QStringList { "limit", "page", "skipCount", "fields", "titles", "formats", "totals", "sort",
                "showToolTipsAndColors", "idName", "distinct", "fileName" }));
        QCOMPARE(sent.queryItemValue("fileName", QUrl::FullyDecoded), "Orders May");
        QCOMPARE(sent.queryItemValue("fields", QUrl::FullyDecoded), "orderNumber,rate");
        // The file's headers are the table's column titles.
        QCOMPARE(sent.queryItemValue("titles", QUrl::FullyDecoded), R"(["orderNumber","rate"])");
        QVERIFY2(content.startsWith("orderNumber,rate"), content.left(40).constData());
        // The pointer may be cleared a little after exportFinished, so this waits instead of
        // checking once.
        QTRY_VERIFY(!model->currentExport());
    }

    // The folder proposed for the export is made when it does not exist yet.
    void exportMakesTheMissingFolder_data()
    {
        QTest::addColumn<QString>("target");
        QTest::addColumn<QString>("format");
        QTest::addColumn<QByteArray>("begins");
        QTest::newRow("a missing folder") << "new/orders.csv" << "csv" << QByteArray("orderNumber,rate");
        QTest::newRow("missing folders within") << "a/b/c/orders.csv" << "csv" << QByteArray("orderNumber,rate");
        // An xlsx workbook is a ZIP archive, which begins with the letters PK. Its text is
        // normally compressed, so the order number is looked for only in the csv cases.
        QTest::newRow("a workbook") << "book/orders.xlsx" << "xlsx" << QByteArray("PK");
    }
    void exportMakesTheMissingFolder()
    {
        QFETCH(QString, target);
        QFETCH(QString, format);
        QFETCH(QByteArray, begins);
        const QString path = dir.filePath(target);
        QVERIFY(!QFileInfo::exists(QFileInfo(path).absolutePath()));
        auto model = list("orders", { "orderNumber", "rate" });
        model->setUseHttpExport(true);
        QSignalSpy finished(model.get(), &HttpTableListModel::exportFinished);
        QSignalSpy failed(model.get(), &HttpTableListModel::exportError);
        model->httpExport(QUrl::fromLocalFile(path), 0, 1, format, "orders");
        QVERIFY(finished.wait(20000));
        QCOMPARE(failed.size(), 0);
        QCOMPARE(finished.first().first().toString(), path);
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray content = file.readAll();
        QVERIFY2(content.startsWith(begins), content.left(40).constData());
        if (format == "csv")
            QVERIFY(content.contains("NW-1001"));
    }

    // The change log's file holds what its table shows: the action and the
    // table as the list shows them (the demo's entries: Adam Admin's new
    // customer, driver edit and deleted order, the fuel card's update).
    void changeLogExportHoldsWhatTheTableShows()
    {
        std::unique_ptr<HttpTableListModel> model(
            qobject_cast<HttpTableListModel *>(TablesFactory::model("changes_log", nullptr, QString())));
        // The cast gives null if the factory returned another type of model, and this stops the
        // test before the pointer is used.
        QVERIFY(model && model->useHttpExport());
        QVERIFY(loaded(*model));
        QVERIFY(model->rowCount() > 0);
        const QString path = dir.filePath("changes.csv");
        QSignalSpy finished(model.get(), &HttpTableListModel::exportFinished);
        model->httpExport(QUrl::fromLocalFile(path), 0, 1, "csv", "Changes Log");
        QVERIFY(finished.wait(20000));
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly | QIODevice::Text));
        const QStringList lines = QString::fromUtf8(file.readAll()).split('\n', Qt::SkipEmptyParts);
        // One header line and one line per row. Splitting at line breaks and commas works only as
        // long as no cell holds either.
        QCOMPARE(lines.size(), model->rowCount() + 1);
        const QStringList header = lines.first().split(',');
        QStringList actions;
        for (const QString &title : { QStringLiteral("User"), QStringLiteral("Table"), QStringLiteral("Action"),
                 QStringLiteral("Item ID") }) {
            // The column is looked up by title on both sides, so its position may differ between
            // table and file. A table header can have several lines; the first is taken as the
            // title.
            int shown = -1;
            for (int c = 0; c < model->columnCount(); ++c)
                if (model->headerData(c, Qt::Horizontal, Qt::DisplayRole).toString().section('\n', 0, 0) == title)
                    shown = c;
            const int written = int(header.indexOf(title));
            QVERIFY2(shown >= 0 && written >= 0, qPrintable(title + " in " + lines.first()));
            for (int row = 0; row < model->rowCount(); ++row) {
                const QString cell = model->index(row, shown).data(Qt::DisplayRole).toString();
                QCOMPARE(lines.at(row + 1).split(',').value(written), cell);
                if (title == "Action")
                    actions.append(cell);
            }
        }
        // The actions as the window names them: the service's codes in capitals.
        QVERIFY2(actions.contains("U") && actions.contains("I") && actions.contains("D"), qPrintable(actions.join(' ')));
    }

    void exportOnlyThroughTheService()
    {
        // setUseHttpExport() is not called here, so httpExport() starts nothing, and cancelling
        // with no export running is silent too.
        auto model = list("orders", { "orderNumber" });
        QSignalSpy failed(model.get(), &HttpTableListModel::exportError);
        model->httpExport(QUrl::fromLocalFile(dir.filePath("no.csv")), 0, 1, "csv", "no");
        model->cancelExport();
        settle();
        QVERIFY(!model->currentExport());
        QCOMPARE(server().requestCount("orders/list/export/*"), 0);
        QCOMPARE(failed.size(), 0);
    }

    void cancel_data()
    {
        QTest::addColumn<bool>("announced");
        QTest::newRow("before the job is announced") << false;
        QTest::newRow("after the job is announced") << true;
    }
    void cancel()
    {
        QFETCH(bool, announced);
        auto model = list("orders", { "orderNumber" });
        model->setUseHttpExport(true);
        server().holdJobs(true);
        // Keeps the announcement 300 ms away, so the cancel comes while the client does not know
        // the job yet.
        if (!announced)
            server().armDelay("orders/list/export/csv", 300);
        QSignalSpy finished(model.get(), &HttpTableListModel::exportFinished);
        QSignalSpy failed(model.get(), &HttpTableListModel::exportError);
        model->httpExport(QUrl::fromLocalFile(dir.filePath("cancelled.csv")), 0, 1, "csv", "cancelled");
        QVERIFY(model->currentExport());
        if (announced) {
            QSignalSpy started(model->currentExport(), &HttpRequest::jobStarted);
            QVERIFY(started.wait());
        }
        model->cancelExport();
        // Both cases must send exactly one DELETE for the job; the early cancel can only send it
        // after the announcement, hence the wait. The hold is lifted only afterwards, so the job
        // cannot finish first.
        QTRY_COMPARE_WITH_TIMEOUT(int(queries(server(), "jobs/exports/*", "DELETE").size()), 1, 10000);
        server().holdJobs(false);
        QTRY_VERIFY(!model->currentExport());
        settle();
        // A cancelled export ends without a signal: neither finished nor failed.
        QCOMPARE(finished.size() + failed.size(), 0);
        QVERIFY(!QFile::exists(dir.filePath("cancelled.csv")));
    }

    void anOlderExportEndingKeepsTheRunningOne()
    {
        auto model = list("orders", { "orderNumber" });
        model->setUseHttpExport(true);
        QSignalSpy finished(model.get(), &HttpTableListModel::exportFinished);
        model->httpExport(QUrl::fromLocalFile(dir.filePath("first.csv")), 0, 1, "csv", "first");
        // A guarded pointer, which turns null when the request object is destroyed; the waits
        // below rely on that.
        const QPointer<HttpListRequest> first = model->currentExport();
        // The second job is made only after the first export has ended, and
        // is then held, so that it is still running when it is cancelled.
        server().armDelay("orders/list/export/xlsx", 3000);
        model->httpExport(QUrl::fromLocalFile(dir.filePath("second.xlsx")), 0, 1, "xlsx", "second");
        HttpListRequest *second = model->currentExport();
        QVERIFY(first && second && first != second);
        // The second export is delayed by three seconds, so this signal is expected from the
        // first. Holding jobs any earlier could have held the first one as well.
        QVERIFY(finished.wait(20000));
        QVERIFY(server().holdJobs(true));
        QTRY_VERIFY(first.isNull());
        // The end of the first export must not clear the pointer, which by now names the second.
        QCOMPARE(model->currentExport(), second);
        const QPointer<HttpListRequest> running(second);
        model->cancelExport();
        QTRY_VERIFY_WITH_TIMEOUT(running.isNull(), 10000);
        QVERIFY(!model->currentExport());
        // A cancel before the job was announced goes out once it is.
        QTRY_COMPARE_WITH_TIMEOUT(int(queries(server(), "jobs/exports/*", "DELETE").size()), 1, 10000);
        server().holdJobs(false);
        settle();
        QCOMPARE(finished.size(), 1);
        QVERIFY(!QFile::exists(dir.filePath("second.xlsx")));
    }

    void exportFailures_data()
    {
        QTest::addColumn<bool>("jobFails");
        QTest::addColumn<QString>("target");
        QTest::newRow("the job fails") << true << dir.filePath("failed.csv");
        // A regular file stands where the folder would have to be made.
        QTest::newRow("the file cannot be written") << false << dir.filePath("blocker.txt/orders.csv");
    }
    void exportFailures()
    {
        QFETCH(bool, jobFails);
        QFETCH(QString, target);
        auto model = list("orders", { "orderNumber" });
        model->setUseHttpExport(true);
        if (!jobFails) {
            // Closed at the end of the block, but the file stays on disk, and a folder of that
            // name cannot be made.
            QFile blocker(dir.filePath("blocker.txt"));
            QVERIFY(blocker.open(QIODevice::WriteOnly));
        }
        if (jobFails)
            server().armFault("jobs/exports/*/result", 500, 1,
                { { "body", QVariantMap { { "message", "The export failed." } } } });
        QSignalSpy finished(model.get(), &HttpTableListModel::exportFinished);
        QSignalSpy failed(model.get(), &HttpTableListModel::exportError);
        // Must be announced before the export starts, and only in this case, since an expected
        // warning that never comes fails the test.
        if (!jobFails)
            QTest::ignoreMessage(QtWarningMsg, QRegularExpression("Unable to write the export"));
        model->httpExport(QUrl::fromLocalFile(target), 0, 1, "csv", "orders");
        QVERIFY(failed.wait(20000));
        QCOMPARE(finished.size(), 0);
        // The service's text is passed on word for word, while the write error only has to name
        // the target.
        if (jobFails)
            QCOMPARE(failed.first().first().toString(), "The export failed.");
        else
            QVERIFY(failed.first().first().toString().contains(target));
        QVERIFY(!QFile::exists(target));
    }

    // A job that produced an empty file ends the export as done and leaves
    // the user's earlier file of that name as it was.
    void anEmptyExportLeavesTheFileAsItWas()
    {
        const QString target = dir.filePath("earlier.csv");
        {
            QFile earlier(target);
            QVERIFY(earlier.open(QIODevice::WriteOnly));
            earlier.write("Order #,Rate\nNW-0999,10\n");
        }
        auto model = list("orders", { "orderNumber" });
        model->setUseHttpExport(true);
        // Status 200 with an empty body: a success with nothing to write.
        server().armFault(
            "jobs/exports/*/result", 200, 1, { { "bodyText", "" }, { "contentType", "text/csv" } });
        QSignalSpy finished(model.get(), &HttpTableListModel::exportFinished);
        QSignalSpy failed(model.get(), &HttpTableListModel::exportError);
        model->httpExport(QUrl::fromLocalFile(target), 0, 1, "csv", "orders");
        QVERIFY(finished.wait(20000));
        QCOMPARE(failed.size(), 0);
        QCOMPARE(finished.first().first().toString(), target);
        QFile file(target);
        QVERIFY(file.open(QIODevice::ReadOnly));
        // Compares the full content, since a file opened for writing and left empty would still
        // exist.
        QCOMPARE(file.readAll(), QByteArray("Order #,Rate\nNW-0999,10\n"));
    }
};

QTEST_MAIN(TestListRemovalExport)
#include "tst_listremovalexport.moc"
