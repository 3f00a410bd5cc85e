/*
 * Exercises the order and bid models from the client side and checks the result from several
 * sides. A typical test puts its records straight into the service through the helpers, lets a
 * model act on them, waits for a signal or a property, and then compares the model's state, the
 * service's request log and, for downloads, the file on disk. The waits matter because the models
 * answer asynchronously, and they depend on each spy being created before the call it watches.
 * Each test that needs an order adds its own, so paths that contain the order's id keep request
 * counts apart.
 */
#include "OrderRecords.h"
#include "common/DemoAccounts.h"
#include "common/SessionTestCase.h"
#include "models/orders/OrderBidsModel.h"
#include "models/orders/OrderFileModel.h"
#include "models/orders/OrderModel.h"
#include "models/tables/TableModel.h"
#include "tools/http/HttpRequest.h"
#include "tools/http/HttpResult.h"
#include "tools/http/HttpResultParser.h"
#include "tools/http/lists/HttpListRequest.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QPdfDocument>
#include <QPdfWriter>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QUrlQuery>

#include <memory>

// The documents of an order against the local service: the files tab
// (approval, download, merge, e-mail attachments), generated documents,
// the order file and bid records.
class TestOrderDocuments : public SessionTestCase
{
    Q_OBJECT

    qint64 add(const QString &path, const QVariantMap &fields) { return records.add(path, fields); }
    qint64 addOrder(const QVariantMap &fields) { return records.addOrder(fields); }

    static QByteArray pdf(int pages)
    {
        // Text is drawn on each page, and the result is built in memory, so the bytes can be both
        // uploaded and compared with a download.
        QBuffer buffer;
        buffer.open(QIODevice::WriteOnly);
        {
            // The inner scope ends the painter and then the writer before the buffer is read. The
            // PDF's closing parts are written only when painting ends, so returning the data
            // inside this scope would give an incomplete document.
            QPdfWriter writer(&buffer);
            QPainter painter(&writer);
            for (int page = 0; page < pages; ++page) {
                // A writer starts with its first page already open, so a new page is asked for
                // only from the second on: pdf(2) calls newPage() once and pdf(1) not at all.
                if (page > 0)
                    writer.newPage();
                painter.drawText(100, 100, QStringLiteral("Page %1").arg(page + 1));
            }
        }
        return buffer.data();
    }

    static QByteArray png()
    {
        // The pixels of a new QImage are uninitialized, so the fill is needed to give defined
        // content.
        QImage image(40, 20, QImage::Format_RGB32);
        image.fill(Qt::darkCyan);
        QBuffer buffer;
        buffer.open(QIODevice::WriteOnly);
        image.save(&buffer, "PNG");
        return buffer.data();
    }

    static int pageCount(const QString &path)
    {
        // A document that does not load gives -1, which cannot be mistaken for a real page count
        // when a test compares the result.
        QPdfDocument document;
        return document.load(path) == QPdfDocument::Error::None ? document.pageCount() : -1;
    }

    // Uploads one document of the order through its edit model; its id.
    QString upload(qint64 orderId, const QString &name, const QByteArray &bytes,
        OrderFileModel::Type type = OrderFileModel::POD, bool approved = false)
    {
        // Loading id "0" starts an empty record. The fields are set only after loading has ended,
        // because clearing resets them and would otherwise overwrite what was set. An empty string
        // is returned when loading or saving times out or the save reports false, so callers that
        // need the file can test the id.
        OrderFileModel file;
        file.setForeignKey(QString::number(orderId));
        file.load(QStringLiteral("0"));
        if (!QTest::qWaitFor([&file] { return !file.loading(); }, 10000))
            return QString();
        file.setFileName(name);
        file.setFileData(bytes);
        file.setType(type);
        // Set explicitly in both cases, since a cleared record starts out approved and a file
        // meant to be unapproved would otherwise be stored as approved.
        file.setApproved(approved);
        QSignalSpy saved(&file, &EditModel::saved);
        file.save();
        // The first argument of saved tells success from failure, so the arrival of the signal
        // alone is not enough to trust the id.
        if (!saved.wait(10000) || !saved.first().at(0).toBool())
            return QString();
        return file.itemId();
    }

    std::unique_ptr<OrderModel> loadOrder(qint64 id)
    {
        // The caller owns the model. A null pointer means that loading timed out, so callers
        // verify the pointer before using it.
        auto order = std::make_unique<OrderModel>();
        order->setTableName(QStringLiteral("orders"));
        QSignalSpy loaded(order.get(), &EditModel::loaded);
        order->load(QString::number(id));
        if (!loaded.wait(10000))
            return nullptr;
        // The loaded signal alone is not taken as the end of the work: the order is handed out
        // only once loading() is false as well.
        if (!QTest::qWaitFor([&order] { return !order->loading(); }, 10000))
            return nullptr;
        return order;
    }

    // Reloads the files table and waits for its rows.
    static bool reloadFiles(OrderModel &order)
    {
        // The spy exists before select() is called, and wait() then looks for a reset that arrives
        // afterwards. False means that none came within ten seconds, in which case the rows may
        // still be the old ones.
        QSignalSpy reset(order.filesModel(), &QAbstractItemModel::modelReset);
        order.filesModel()->select();
        return reset.wait(10000);
    }

    static int rowOf(TableModel *table, const QString &id)
    {
        // Rows are found by id rather than by a fixed position, since a reload may order them
        // differently. An id that is not in the table gives -1.
        for (int row = 0; row < table->rowCount(); ++row)
            if (table->rowId(row) == id)
                return row;
        return -1;
    }

    static void check(TableModel *table, const QStringList &ids)
    {
        // Expects a table that has been reloaded and made checkable, with the ids among its rows;
        // an unknown id would pass row -1 on to setChecked().
        for (const QString &id : ids)
            table->setChecked(rowOf(table, id), true);
    }

    // One record as the service answers it.
    static QVariantMap fetch(const QString &path)
    {
        // Reads the record directly, without going through an edit model, so a test can compare
        // what is stored with what the model shows. A timeout and an answer without a parser both
        // give an empty map, whose values then fail the comparisons.
        HttpRequest request;
        QSignalSpy done(&request, &HttpRequest::finished);
        request.get(path);
        if (!done.wait(10000))
            return {};
        const HttpResult result = done.first().at(0).value<HttpResult>();
        return result.parser ? result.parser->first() : QVariantMap();
    }

    // Has to be attached to the server and tenant before add() or addOrder() is used, which
    // initTestCase() does ahead of the tests.
    OrderRecords records { QStringLiteral("D") };

private Q_SLOTS:
    void initTestCase()
    {
        // This slot hides the one of the base class, so the base must be called by hand. It runs
        // first because the next line uses the server and the tenant.
        SessionTestCase::initTestCase();
        records.attach(server(), tenant());
    }

    void typeNamesAndPriorities_data()
    {
        // The eight named types have the distinct priorities 1 to 8, with Invoice at 1 and NONE at
        // 8. The values 8 and -1 lie just outside the range on either side and must give an empty
        // name and priority 100, a number above those of the named types.
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("priority");
        QTest::newRow("none") << 0 << "NONE" << 8;
        QTest::newRow("pod") << 1 << "POD" << 4;
        QTest::newRow("rc") << 2 << "RC" << 2;
        QTest::newRow("bol") << 3 << "BOL" << 3;
        QTest::newRow("invoice") << 4 << "Invoice" << 1;
        QTest::newRow("receipt") << 5 << "Receipt" << 5;
        QTest::newRow("scale ticket") << 6 << "Scale Ticket" << 7;
        QTest::newRow("lumper ticket") << 7 << "Lumper Ticket" << 6;
        QTest::newRow("beyond") << 8 << "" << 100;
        QTest::newRow("unknown") << -1 << "" << 100;
    }

    void typeNamesAndPriorities()
    {
        QFETCH(int, type);
        QFETCH(QString, name);
        QFETCH(int, priority);
        // The column is an int and is cast here, which lets the table pass values that have no
        // enumerator.
        QCOMPARE(OrderFileModel::getTypeName(OrderFileModel::Type(type)), name);
        QCOMPARE(OrderFileModel::typePriority(OrderFileModel::Type(type)), priority);
    }

    void fileUploadKeepsTypeAndApproval()
    {
        // Follows one upload through three views: a fresh edit model, the raw record and the
        // order's history.
        const qint64 orderId = addOrder({ { "status", "Assigned" } });
        const QString id = upload(orderId, "ticket.png", png(), OrderFileModel::ScaleTicket, false);
        QVERIFY(!id.isEmpty());
        QCOMPARE(server().requestCount(QStringLiteral("orders/%1/files*").arg(orderId), "POST"), 1);

        // A second model is used so that the type and approval come from the service and not from
        // values left in the uploading model.
        OrderFileModel file;
        file.setForeignKey(QString::number(orderId));
        file.load(id);
        QTRY_VERIFY_WITH_TIMEOUT(!file.loading(), 10000);
        QCOMPARE(file.errorText(), QString());
        QCOMPARE(file.type(), OrderFileModel::ScaleTicket);
        QCOMPARE(file.approved(), false);
        // The stored form is the text "ScaleTicket" without a space, unlike the display name
        // "Scale Ticket" that getTypeName() gives.
        QCOMPARE(fetch(QStringLiteral("orders/%1/files/%2").arg(orderId).arg(id)).value("type").toString(),
            QStringLiteral("ScaleTicket"));

        // Clearing a record starts it as an approved document without type.
        file.load(QStringLiteral("0"));
        QTRY_VERIFY_WITH_TIMEOUT(!file.loading(), 10000);
        QCOMPARE(file.type(), OrderFileModel::None);
        QCOMPARE(file.approved(), true);

        // The upload is in the order's history.
        HttpListRequest history;
        QSignalSpy listed(&history, &HttpRequest::finished);
        history.getList(QStringLiteral("orders/%1/history").arg(orderId), QUrlQuery());
        QVERIFY(listed.wait(10000));
        const HttpResult result = listed.first().at(0).value<HttpResult>();
        QVERIFY(result.parser);
        QStringList actions;
        // The parser is walked with first() and next() until it returns an empty map. Action and
        // comment are joined with a space, so one list entry can be matched as a whole, as in
        // "DocumentUpload ticket.png".
        for (QVariantMap row = result.parser->first(); !row.isEmpty(); row = result.parser->next())
            actions.append(row.value("action").toString() + ' ' + row.value("comment").toString());
        QVERIFY2(
            actions.contains(QStringLiteral("DocumentUpload ticket.png")), qPrintable(actions.join(", ")));
    }

    void fileAboveTheLimitIsRefusedBeforeSending()
    {
        const qint64 orderId = addOrder({ { "status", "Assigned" } });
        OrderFileModel file;
        file.setForeignKey(QString::number(orderId));
        file.load(QStringLiteral("0"));
        QTRY_VERIFY_WITH_TIMEOUT(!file.loading(), 10000);
        file.setFileName(QStringLiteral("big.pdf"));
        // 26 * 1024 * 1024 is 27262976 bytes, above the 26214400 bytes of 25 * 1024 * 1024. The
        // content need not be a valid PDF, as the size alone decides.
        file.setFileData(QByteArray(26 * 1024 * 1024, 'x'));
        QSignalSpy saved(&file, &EditModel::saved);
        file.save();
        // Compares the count instead of calling wait(), which sees only signals emitted after it
        // starts: a refusal may be signalled from within save() itself.
        QTRY_COMPARE_WITH_TIMEOUT(saved.count(), 1, 10000);
        QCOMPARE(saved.first().at(0).toBool(), false);
        QCOMPARE(file.errorText(), QStringLiteral("File size must be less than 25 Mb!"));
        // The error text alone would not show where the refusal happened; the empty request log
        // shows that the client made it.
        QCOMPARE(server().requestCount(QStringLiteral("orders/%1/files*").arg(orderId), "POST"), 0);
    }

    void approveTogglesAndReloads()
    {
        const qint64 orderId = addOrder({ { "status", "Assigned" } });
        // Uploaded unapproved by default, so the first toggle must approve and the second must
        // reject.
        const QString id = upload(orderId, "pod.png", png());
        auto order = loadOrder(orderId);
        QVERIFY(order);
        QVERIFY(reloadFiles(*order));
        const int row = rowOf(order->filesModel(), id);
        QVERIFY(row >= 0);
        QCOMPARE(order->isFileApproved(row), false);

        // One spy serves both toggles, because each wait() looks for a further reset and not for
        // one already recorded.
        QSignalSpy reset(order->filesModel(), &QAbstractItemModel::modelReset);
        order->approveFile(id, row);
        QVERIFY(reset.wait(10000));
        QCOMPARE(server().requestCount(QStringLiteral("orders/%1/files/%2/approve").arg(orderId).arg(id)), 1);
        // The row is looked up again after the reset, since the earlier index belongs to the table
        // before it was reloaded.
        QCOMPARE(order->isFileApproved(rowOf(order->filesModel(), id)), true);

        order->approveFile(id, rowOf(order->filesModel(), id));
        QVERIFY(reset.wait(10000));
        QCOMPARE(server().requestCount(QStringLiteral("orders/%1/files/%2/reject").arg(orderId).arg(id)), 1);
        QCOMPARE(order->isFileApproved(rowOf(order->filesModel(), id)), false);

        // Rows outside the table send nothing.
        server().clearRequestLog();
        // The two nearest invalid rows are tried: -1 before the first and rowCount() after the
        // last. The id is valid, so only the row can stop the request.
        order->approveFile(id, -1);
        order->approveFile(id, order->filesModel()->rowCount());
        // A count of zero proves something only after a request has had time to arrive, hence the
        // short wait.
        QTest::qWait(100);
        QCOMPARE(server().requestCount(QStringLiteral("orders/%1/files/*").arg(orderId), "POST"), 0);
    }

    void downloadWritesTheFileOrReports()
    {
        const qint64 orderId = addOrder({ { "status", "Assigned" } });
        // Kept in a variable because each written file is compared with exactly these bytes.
        const QByteArray bytes = pdf(1);
        const QString id = upload(orderId, "rc.pdf", bytes, OrderFileModel::RC, true);
        auto order = loadOrder(orderId);
        QVERIFY(order);
        QTemporaryDir dir;
        const QString target = dir.filePath(QStringLiteral("RC 1.pdf"));

        QSignalSpy finished(order.get(), &OrderModel::downloadFileFinished);
        // Tells a good download from a failed one, since downloadFileFinished is emitted in both
        // cases.
        QSignalSpy errors(order.get(), &EditModel::error);
        order->downloadFiles(target, id);
        QVERIFY(finished.wait(10000));
        QCOMPARE(order->progressValue(), 100);
        QCOMPARE(errors.count(), 0);
        QFile written(target);
        QVERIFY(written.open(QIODevice::ReadOnly));
        QCOMPARE(written.readAll(), bytes);

        // A folder that does not exist yet is made, and the file is in it.
        const QString inNewFolder = dir.filePath(QStringLiteral("new/folder/RC 1.pdf"));
        order->downloadFiles(inNewFolder, id);
        QVERIFY(finished.wait(10000));
        QCOMPARE(errors.count(), 0);
        QFile madeThere(inNewFolder);
        QVERIFY(madeThere.open(QIODevice::ReadOnly));
        QCOMPARE(madeThere.readAll(), bytes);

        // A folder that cannot be made (a file holds its name): reported,
        // and no file is left.
        const QString unwritable = dir.filePath(QStringLiteral("RC 1.pdf/RC 1.pdf"));
        // The first download left a file called "RC 1.pdf", and this path uses that name as a
        // folder, so creating the folder must fail.
        order->downloadFiles(unwritable, id);
        QVERIFY(finished.wait(10000));
        QCOMPARE(errors.count(), 1);
        QCOMPARE(errors.first().at(0).toString(),
            QStringLiteral("Could not write the file to selected directory!"));
        QVERIFY(!QFile::exists(unwritable));
        // Lists only the files directly in the directory, so the folder "new" does not appear. The
        // first download must still be there and nothing may have been added next to it.
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList({ "RC 1.pdf" }));

        // No file chosen: nothing happens.
        server().clearRequestLog();
        // Without an id the call works on the checked rows, and here none is checked.
        order->downloadFiles(target);
        QTest::qWait(100);
        // The three signals are those of the two good downloads and the failed one; this call must
        // not add a fourth.
        QCOMPARE(finished.count(), 3);
        QCOMPARE(server().requestCount(QStringLiteral("orders/%1/files/*").arg(orderId)), 0);
    }

    void mergeMakesOnePdfOfTheCheckedFiles()
    {
        const qint64 orderId = addOrder({ { "status", "Assigned" } });
        // The sources differ on purpose, with a two-page PDF, an image and a one-page PDF, so the
        // merge has to turn the image into a page too.
        const QString first = upload(orderId, "bol.pdf", pdf(2), OrderFileModel::BOL, true);
        const QString second = upload(orderId, "photo.png", png());
        const QString third = upload(orderId, "pod.pdf", pdf(1));
        auto order = loadOrder(orderId);
        QVERIFY(order);
        QVERIFY(reloadFiles(*order));
        order->filesModel()->setCheckable(true);
        check(order->filesModel(), { first, second, third });
        // Makes sure that all three ids were found and checked before the merge depends on them.
        QCOMPARE(order->filesModel()->checkedIdList().size(), 3);

        QTemporaryDir dir;
        const QString target = dir.filePath(QStringLiteral("Order 5.final.pdf"));
        QList<int> progress;
        // Records each value as it changes, because the intermediate ones are gone by the time the
        // download has finished.
        connect(order.get(), &OrderModel::progressValueChanged, this,
            [&progress, &order] { progress.append(order->progressValue()); });
        QSignalSpy finished(order.get(), &OrderModel::downloadFileFinished);
        // The job waits until the client knows it, so its progress is seen.
        server().holdJobs(true);
        order->downloadFiles(target);
        QTRY_COMPARE_WITH_TIMEOUT(
            server().requestCount(QStringLiteral("orders/%1/files/merge").arg(orderId)), 1, 10000);
        // The logged request shows only that the service received it; the pause gives its answer
        // time to reach the client before the job is released.
        QTest::qWait(100);
        server().holdJobs(false);
        QVERIFY(finished.wait(20000));
        QVERIFY2(progress.contains(10) && progress.contains(90) && progress.last() == 100,
            qPrintable(QString::number(progress.size())));
        // Two pages from bol.pdf, one from the image and one from pod.pdf make four.
        QCOMPARE(pageCount(target), 4);
        const QVariantList merges = server().requestLog(QStringLiteral("orders/%1/files/merge").arg(orderId));
        QCOMPARE(merges.size(), 1);
        const QVariantMap body = merges.first().toMap().value("body").toMap();
        // The name sent is the target's file name up to its first dot: "Order 5.final.pdf" gives
        // "Order 5" and not "Order 5.final".
        QCOMPARE(body.value("fileName").toString(), QStringLiteral("Order 5"));
        QCOMPARE(body.value("ids").toStringList().size(), 3);
    }

    void mergeCancelledBeforeAndAfterTheJobIsNamed_data()
    {
        QTest::addColumn<bool>("named");
        QTest::newRow("before the service names it") << false;
        QTest::newRow("after") << true;
    }

    void mergeCancelledBeforeAndAfterTheJobIsNamed()
    {
        QFETCH(bool, named);
        const qint64 orderId = addOrder({ { "status", "Assigned" } });
        const QString first = upload(orderId, "a.pdf", pdf(1));
        const QString second = upload(orderId, "b.pdf", pdf(1));
        auto order = loadOrder(orderId);
        QVERIFY(order);
        QVERIFY(reloadFiles(*order));
        order->filesModel()->setCheckable(true);
        check(order->filesModel(), { first, second });
        // Held jobs cannot complete on their own, so the merge is still open when it is cancelled.
        server().holdJobs(true);
        // In the "before" row the answer to the merge request is held back for 500 ms, so the
        // cancel is issued while the client still waits for it.
        if (!named)
            server().armDelay(QStringLiteral("orders/%1/files/merge").arg(orderId), 500);
        QSignalSpy finished(order.get(), &OrderModel::downloadFileFinished);
        QTemporaryDir dir;
        order->downloadFiles(dir.filePath(QStringLiteral("merged.pdf")));
        if (named)
            QTRY_COMPARE_WITH_TIMEOUT(
                server().requestCount(QStringLiteral("orders/%1/files/merge").arg(orderId)), 1, 10000);
        order->cancelFilesDownloading();
        // Both rows must end in one DELETE for the job. With the delayed answer it may come well
        // after the cancel, hence the polling.
        QTRY_COMPARE_WITH_TIMEOUT(
            server().requestCount(QStringLiteral("jobs/order-files/*"), "DELETE"), 1, 10000);
        // The jobs are released and given 300 ms, so that a merge that had survived the cancel
        // could finish and be noticed by the checks below.
        server().holdJobs(false);
        QTest::qWait(300);
        QCOMPARE(finished.count(), 0);
        QVERIFY(!QFile::exists(dir.filePath(QStringLiteral("merged.pdf"))));
    }

    void emailAttachmentsAndRecipients()
    {
        const qint64 carrier
            = add("carriers", { { "name", "Blue Line" }, { "email", "ops@blueline.example" } });
        const qint64 orderId = addOrder({ { "status", "Assigned" }, { "carrierId", carrier } });
        // Both files keep the default of not approved, so approval is not a condition for
        // attaching them.
        const QString first = upload(orderId, "rc.pdf", pdf(1));
        const QString second = upload(orderId, "bol.pdf", pdf(1));
        auto order = loadOrder(orderId);
        QVERIFY(order);
        QVERIFY(reloadFiles(*order));
        order->filesModel()->setCheckable(true);
        check(order->filesModel(), { first, second });

        QSignalSpy urls(order.get(), &OrderModel::addUrl);
        QSignalSpy contacts(order.get(), &OrderModel::addEmailContact);
        order->sendFile();
        // Read directly after sendFile(), before the event loop runs again, so it shows that the
        // collecting has started; the next line waits for its end.
        QCOMPARE(order->waitForFile(), true);
        QTRY_COMPARE_WITH_TIMEOUT(order->waitForFile(), false, 10000);
        // In the order of the checked rows, each with its name and size.
        const QStringList checked = order->filesModel()->checkedIdList();
        QCOMPARE(urls.count(), 2);
        for (int i = 0; i < 2; ++i) {
            // The checked rows need not be in upload order, so the expected name is derived from
            // the id at the same position.
            QCOMPARE(urls.at(i).at(0).toString(), checked.at(i) == first ? "rc.pdf" : "bol.pdf");
            QCOMPARE(urls.at(i).at(1).toString(),
                QStringLiteral("orders/%1/files/%2/file").arg(orderId).arg(checked.at(i)));
            QVERIFY(urls.at(i).at(2).toUInt() > 0);
        }
        QTRY_COMPARE_WITH_TIMEOUT(contacts.count(), 1, 10000);
        QCOMPARE(contacts.first().at(0).toString(), QStringLiteral("ops@blueline.example"));
        QCOMPARE(contacts.first().at(1).toString(), QStringLiteral("Blue Line"));
        // The sizes are obtained with HEAD requests, one for each attachment, so no file content
        // is transferred for them.
        const QVariantList heads = server().requestLog(QStringLiteral("orders/%1/files/*/file").arg(orderId));
        QCOMPARE(heads.size(), 2);
        for (const QVariant &head : heads)
            QCOMPARE(head.toMap().value("method").toString(), QStringLiteral("HEAD"));

        // The second header fails: the collection ends, and the next send
        // hands its attachments over once.
        urls.clear();
        // The fault applies to HEAD requests for the second file only, so the first header can
        // still succeed and the collection breaks off part of the way.
        server().armFault(QStringLiteral("orders/%1/files/%2/file").arg(orderId).arg(second), 500, 1,
            { { "method", "HEAD" }, { "body", QVariantMap { { "message", "Storage is down" } } } });
        QSignalSpy errors(order.get(), &EditModel::error);
        order->sendFile();
        QVERIFY(errors.wait(10000));
        QCOMPARE(order->waitForFile(), false);
        // Attachments are handed over all together or not at all: the header of the first file
        // must not lead to a lone addUrl.
        QCOMPARE(urls.count(), 0);
        order->sendFile();
        QTRY_COMPARE_WITH_TIMEOUT(urls.count(), 2, 10000);
        QTRY_COMPARE_WITH_TIMEOUT(order->waitForFile(), false, 10000);
        // Leaves time for surplus signals. An entry kept from the failed attempt would raise the
        // count above two.
        QTest::qWait(200);
        QCOMPARE(urls.count(), 2);
    }

    void emailToTheDrivers()
    {
        // The order gets a driver and a co-driver but no carrier, so the recipients must come from
        // the drivers.
        const QVariantList drivers = server().addRecords(tenant(), "drivers",
            QVariantList {
                QVariantMap { { "firstName", "Ann" }, { "lastName", "Lee" }, { "email", "ann@x.example" } },
                QVariantMap { { "firstName", "Bo" }, { "lastName", "Ray" }, { "email", "bo@x.example" } } });
        QCOMPARE(drivers.size(), 2);
        const qint64 driver = drivers.at(0).toMap().value("id").toLongLong();
        const qint64 coDriver = drivers.at(1).toMap().value("id").toLongLong();
        const qint64 orderId
            = addOrder({ { "status", "Assigned" }, { "driverId", driver }, { "coDriverId", coDriver } });
        auto order = loadOrder(orderId);
        QVERIFY(order);
        QSignalSpy contacts(order.get(), &OrderModel::addEmailContact);
        order->sendFile();
        QCOMPARE(order->waitForFile(), false); // nothing to fetch
        QTRY_COMPARE_WITH_TIMEOUT(contacts.count(), 2, 10000);
        // The driver comes before the co-driver, and each has a contact signal of its own.
        QCOMPARE(contacts.at(0).at(0).toString(), QStringLiteral("ann@x.example"));
        QCOMPARE(contacts.at(1).at(0).toString(), QStringLiteral("bo@x.example"));
        // With no carrier on the order, the list of carriers must not be requested.
        QCOMPARE(server().requestCount(QStringLiteral("carriers/list")), 0);
    }

    void generatedDocuments()
    {
        const qint64 carrier = add("carriers", { { "name", "Red Line" } });
        const qint64 orderId = addOrder({ { "status", "Assigned" }, { "carrierId", carrier } });
        auto order = loadOrder(orderId);
        QVERIFY(order);
        QCOMPARE(order->bol(), QString());

        QSignalSpy rcEnabled(order.get(), &OrderModel::generateRCEnabledChanged);
        // Created before generateRC() because the reload of the files may come before or after the
        // flag is set again; the check below accepts either order.
        QSignalSpy reset(order->filesModel(), &QAbstractItemModel::modelReset);
        order->generateRC();
        QCOMPARE(order->property("generateRCEnabled").toBool(), false);
        QTRY_COMPARE_WITH_TIMEOUT(order->property("generateRCEnabled").toBool(), true, 10000);
        // One change turns the flag off when the generation starts and one turns it on again at
        // the end.
        QCOMPARE(rcEnabled.count(), 2);
        QVERIFY(reset.count() > 0 || reset.wait(10000));
        QCOMPARE(order->filesModel()->rowCount(), 1);
        QCOMPARE(order->filesModel()->cellData(0, "fileType").toString(), QStringLiteral("RC"));
        // The generated document arrives approved, without a call to approveFile().
        QCOMPARE(order->filesModel()->cellData(0, "approved").toBool(), true);

        QSignalSpy bolChanged(order.get(), &OrderModel::bolChanged);
        QSignalSpy saveEnabled(order.get(), &EditModel::saveEnabled);
        order->generateBOL();
        QTRY_COMPARE_WITH_TIMEOUT(saveEnabled.count(), 1, 10000);
        QCOMPARE(saveEnabled.first().at(0).toBool(), false);
        // An order without a number takes its own id as the BOL number.
        QCOMPARE(order->bol(), QString::number(orderId));
        QCOMPARE(bolChanged.count(), 1);
        // With a number the order keeps it.
        order->setBol(QStringLiteral("B-77"));
        // Cleared after setBol(), so that only a change made by generateBOL() itself is counted.
        bolChanged.clear();
        order->generateBOL();
        QTRY_COMPARE_WITH_TIMEOUT(saveEnabled.count(), 2, 10000);
        QCOMPARE(order->bol(), QStringLiteral("B-77"));
        QCOMPARE(bolChanged.count(), 0);
    }

    void invoiceGeneration()
    {
        // A delivered order cannot have its invoice updated here: an error with a text must be
        // reported, and the flag must still return to true so that another try is possible.
        const qint64 delivered = addOrder({ { "status", "Delivered" } });
        auto order = loadOrder(delivered);
        QVERIFY(order);
        QSignalSpy errors(order.get(), &EditModel::error);
        order->updateInvoice();
        QVERIFY(errors.wait(10000));
        QVERIFY(!errors.first().at(0).toString().isEmpty());
        QTRY_COMPARE_WITH_TIMEOUT(order->property("updateFileEnabled").toBool(), true, 10000);

        const qint64 invoiced = addOrder({ { "status", "Invoiced" } });
        auto second = loadOrder(invoiced);
        QVERIFY(second);
        const QString stored = upload(invoiced, "invoice.pdf", pdf(1), OrderFileModel::Invoice, true);
        QVERIFY(!stored.isEmpty());
        // Remembers the id of the latest event, or 0 when there is none, so that the search below
        // leaves out events caused by the upload.
        const qint64 lastEvent = [&] {
            const QVariantList events = server().events(tenant());
            return events.isEmpty() ? 0 : events.last().toMap().value("id").toLongLong();
        }();
        QSignalSpy errors2(second.get(), &EditModel::error);
        second->updateInvoice();
        QTRY_COMPARE_WITH_TIMEOUT(second->property("updateFileEnabled").toBool(), true, 10000);
        QCOMPARE(errors2.count(), 0);
        bool replaced = false;
        // Looks for a later event whose url ends with the path of the stored invoice. A match
        // shows that the existing record was updated under its own id.
        for (const QVariant &event : server().events(tenant(), lastEvent, 2000)) {
            const QVariantMap e = event.toMap();
            if (e.value("action").toInt() == 1140
                && e.value("data").toMap().value("url").toString().endsWith(
                    QStringLiteral("orders/%1/files/%2").arg(invoiced).arg(stored)))
                replaced = true;
        }
        QVERIFY(replaced);
        QVERIFY(reloadFiles(*second));
        // Still one row, so the update replaced the invoice instead of adding a second one.
        QCOMPARE(second->filesModel()->rowCount(), 1);
    }

    void bidCreatedOnceAsUnapproved()
    {
        const qint64 carrier = add("carriers", { { "name", "Bid Carrier" } });
        const qint64 orderId = addOrder({ { "status", "Unassigned" } });
        OrderBidsModel bid;
        bid.setOrderId(QString::number(orderId));
        bid.load(QStringLiteral("0"));
        QTRY_VERIFY_WITH_TIMEOUT(!bid.loading(), 10000);
        bid.setCarrierId(QStringLiteral("0"));
        // Carrier "0" counts as no carrier and reads back as an empty string.
        QCOMPARE(bid.carrierId(), QString());
        bid.setCarrierId(QString::number(carrier));
        bid.setPrice(1250.5);
        bid.setComment(QStringLiteral("Can load tomorrow"));
        QSignalSpy saved(&bid, &EditModel::saved);
        bid.save();
        QVERIFY(saved.wait(10000));
        QCOMPARE(saved.first().at(0).toBool(), true);
        QVERIFY(!bid.isNew());
        const QVariantMap stored = fetch(QStringLiteral("orders/%1/bids/%2").arg(orderId).arg(bid.itemId()));
        // The test never sets a status, so "Unapproved" is what a new bid gets by default.
        QCOMPARE(stored.value("status").toString(), QStringLiteral("Unapproved"));
        QCOMPARE(stored.value("price").toDouble(), 1250.5);
        QVERIFY(!stored.value("createdAt").toString().isEmpty());

        // A stored bid is not sent again, and the save still ends.
        server().clearRequestLog();
        bid.save();
        QTRY_COMPARE_WITH_TIMEOUT(saved.count(), 2, 10000);
        // False here means that nothing was stored by this call and not that the bid was lost. The
        // count is polled because the signal may come from within save().
        QCOMPARE(saved.at(1).at(0).toBool(), false);
        QCOMPARE(bid.saving(), false);
        QCOMPARE(server().requestCount(QStringLiteral("orders/%1/bids").arg(orderId), "POST"), 0);

        // Clearing keeps the order.
        bid.load(QStringLiteral("0"));
        QTRY_VERIFY_WITH_TIMEOUT(!bid.loading(), 10000);
        QCOMPARE(bid.orderId(), QString::number(orderId));
        QCOMPARE(bid.carrierId(), QString());
    }

    void bidRefusals_data()
    {
        QTest::addColumn<double>("price");
        QTest::addColumn<bool>("carrier");
        // Each row breaks one condition only: the first has a real carrier with price 0, the
        // second a valid price with a carrier id that the test did not create.
        QTest::newRow("price 0") << 0.0 << true;
        QTest::newRow("no carrier") << 100.0 << false;
    }

    void bidRefusals()
    {
        QFETCH(double, price);
        QFETCH(bool, carrier);
        const qint64 carrierId = add("carriers", { { "name", "Other" } });
        const qint64 orderId = addOrder({ { "status", "Unassigned" } });
        OrderBidsModel bid;
        bid.setOrderId(QString::number(orderId));
        bid.load(QStringLiteral("0"));
        QTRY_VERIFY_WITH_TIMEOUT(!bid.loading(), 10000);
        bid.setPrice(price);
        bid.setCarrierId(carrier ? QString::number(carrierId) : QStringLiteral("999999"));
        QSignalSpy saved(&bid, &EditModel::saved);
        bid.save();
        QVERIFY(saved.wait(10000));
        QCOMPARE(saved.first().at(0).toBool(), false);
        QVERIFY(!bid.errorText().isEmpty());
        // After a refusal the bid still counts as new, so it has not taken on the identity of a
        // stored record.
        QVERIFY(bid.isNew());
    }
};

// QTEST_MAIN supplies the main() that runs the private slots. The moc output is included after it
// because a Q_OBJECT class defined in a .cpp needs its meta-object code compiled where the class
// is visible.
QTEST_MAIN(TestOrderDocuments)
#include "tst_orderdocuments.moc"
