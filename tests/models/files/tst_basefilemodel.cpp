/*
 * A BaseFileModel is driven through creating, saving, loading and replacing one file of a record,
 * and the requests it makes are read back from the local server's log. The helpers turn its
 * signals into plain yes or no answers: save() waits for saved, loadFile() for the end of loading.
 * prepareNew() brings a model to the state of a new file and has to come before save() or
 * validate(). Tests that look at one particular request clear the log first, so that earlier
 * traffic is not counted. Stored content is checked by downloading it again.
 */
#include "AttachmentFixtures.h"
#include "common/SessionTestCase.h"
#include "models/files/BaseFileModel.h"

#include "tools/http/HttpRequest.h"
#include "tools/http/support/HttpTestSupport.h"

#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

using namespace AttachmentFixtures;

// One file of a record against the local service: what a new file sends,
// what a stored one changes, and the refusals before anything is sent.
class TestBaseFileModel : public SessionTestCase
{
    Q_OBJECT

    QTemporaryDir dir;

    // Writes a real file for the model to read and returns its full path. An empty path means that
    // it could not be written completely. The same name used twice overwrites the earlier file.
    QString localFile(const QString &name, const QByteArray &bytes)
    {
        QFile file(dir.filePath(name));
        if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
            return {};
        return file.fileName();
    }

    // True only when saved arrived and its first argument is true; a refusal and a timeout both
    // give false, and errorText() tells more.
    static bool save(BaseFileModel &model)
    {
        QSignalSpy saved(&model, &EditModel::saved);
        model.save();
        // A refusal can emit saved before save() returns, and wait() would not see that signal any
        // more. The spy is therefore looked at first, and the wait of up to 10 seconds is only for
        // answers still to come.
        return (!saved.isEmpty() || saved.wait(10000)) && saved.first().first().toBool();
    }

    // Once loading has ended, only errorText() tells success from failure. A load refused on the
    // spot takes the same path, as it is not loading when the wait begins.
    static bool loadFile(BaseFileModel &model, const QString &id)
    {
        model.load(id);
        // The frame takes the record as loaded a turn after loaded().
        return QTest::qWaitFor([&] { return !model.loading(); }, 10000) && model.errorText().isEmpty();
    }

    // A new file of the owner with the local file or the bytes.
    void prepareNew(
        BaseFileModel &model, const QString &owner, const QString &fileName, const QByteArray &bytes = {})
    {
        // The order is part of the setup: the owner first, then "0" for a new record, then the
        // name. The bytes come last, because on a new file setFileName() drops those set before
        // it.
        model.setForeignKey(owner);
        model.load(QStringLiteral("0"));
        model.setFileName(fileName);
        // Without bytes the model is left to read the file named by fileName from disk.
        if (!bytes.isEmpty())
            model.setFileData(bytes);
    }

private Q_SLOTS:
    void newFiles_data()
    {
        QTest::addColumn<QString>("ownerPath");
        QTest::addColumn<QString>("comment");
        QTest::addColumn<bool>("withDate");
        QTest::addColumn<QStringList>("parts");
        // Kept apart from withDate, as the two can differ: an order is given a date, but neither
        // shows nor sends one. A driver shows the date even when none is set.
        QTest::addColumn<bool>("showsDate");
        QTest::newRow("driver with a date")
            << "drivers"
            << "renewed" << true << QStringList { "comments", "expiration", "file" } << true;
        QTest::newRow("driver without a date") << "drivers"
                                               << "" << false << QStringList { "comments", "file" } << true;
        QTest::newRow("order with a date") << "orders"
                                           << "x" << true << QStringList { "comments", "file" } << false;
    }

    void newFiles()
    {
        QFETCH(QString, ownerPath);
        QFETCH(QString, comment);
        QFETCH(bool, withDate);
        QFETCH(QStringList, parts);
        QFETCH(bool, showsDate);
        // The two kinds of owner need different fields, so the record is made to suit the path.
        // Each row gets a record of its own, and its id is part of the log pattern below.
        const QString owner = ownerPath == "drivers"
            ? newRecord(server(), session->tenant(), "drivers", { { "firstName", "B" }, { "lastName", "F" } })
            : newRecord(server(), session->tenant(), "orders", { { "orderNumber", "BF-1" } });
        BaseFileModel model(ownerPath);
        QCOMPARE(model.showExpirationDate(), showsDate);
        QCOMPARE(model.viewSource(), QStringLiteral("qrc:///qml/pages/edit/FilePage.qml"));
        prepareNew(model, owner, localFile("permit.pdf", "%PDF-1.4 permit"));
        model.setComment(comment);
        if (withDate)
            model.setExpirationDate(QDate(2027, 3, 31));
        QVERIFY2(save(model), qPrintable(model.errorText()));
        const QVariantMap sent = lastParts(server(), ownerPath + "/" + owner + "/files/", "POST");
        // keys() of a QVariantMap come in ascending order, so the expected lists are written
        // alphabetically. This also shows that an order's date was left out and that an empty
        // comment is still sent.
        QCOMPARE(sent.keys(), parts);
        QCOMPARE(sent["file"].toMap()["filename"].toString(), QStringLiteral("permit.pdf"));
        QCOMPARE(sent["comments"].toMap()["value"].toString(), comment);
        if (parts.contains("expiration"))
            QCOMPARE(sent["expiration"].toMap()["value"].toString(), QStringLiteral("2027-03-31"));
        // The same model turns from new to stored by saving, and it takes over the id given by the
        // service. The second save below depends on both.
        QVERIFY(!model.isNew());
        QVERIFY(model.itemId().toInt() > 0);

        // Saved again: the fields only, by PUT on the new file.
        server().clearRequestLog();
        model.setComment(QStringLiteral("second"));
        QVERIFY(save(model));
        const QVariantList log = server().requestLog(QStringLiteral("*/files/*"));
        // Exactly one request: changing the comment must not upload the content again.
        QCOMPARE(log.size(), 1);
        QCOMPARE(log.first().toMap()["method"].toString(), QStringLiteral("PUT"));
        QCOMPARE(log.first().toMap()["path"].toString(),
            QStringLiteral("/api/app/%1/%2/files/%3").arg(ownerPath, owner, model.itemId()));
        QCOMPARE(log.first().toMap()["body"].toMap()["comments"].toString(), QStringLiteral("second"));
        // The name is left out of the change, as in storedFiles().
        QVERIFY(!log.first().toMap()["body"].toMap().contains("name"));
    }

    void refusals_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("message");
        QTest::newRow("missing file") << "missing"
                                      << "Can not open file!";
        QTest::newRow("empty file") << "empty"
                                    << "Unable to upload empty file";
        QTest::newRow("handed bytes over the limit") << "bytes"
                                                     << "File size must be less than 25 Mb!";
        QTest::newRow("disk file over the limit") << "disk"
                                                  << "File size must be less than 25 Mb!";
        QTest::newRow("no owner") << "owner"
                                  << "Save the record first.";
    }

    void refusals()
    {
        QFETCH(QString, kind);
        QFETCH(QString, message);
        BaseFileModel model(QStringLiteral("trucks"));
        // No truck is made for this id. That does not matter, since the model has to refuse before
        // it asks the service.
        QString owner = QStringLiteral("1");
        // The row "missing" keeps this path, where no file has been written.
        QString name = dir.filePath(QStringLiteral("missing.pdf"));
        QByteArray bytes;
        if (kind == "empty") {
            name = localFile("empty.pdf", {});
        } else if (kind == "bytes") {
            // A bare name that is not on disk: the message has to be about the size of the bytes
            // handed over, not about a file that cannot be opened.
            name = QStringLiteral("dropped.bin");
            bytes = QByteArray(BaseFileModel::maximumFileSize + 1, 'x');
        } else if (kind == "disk") {
            QFile big(dir.filePath(QStringLiteral("big.bin")));
            // resize() sets the length without the test having to hold or write 25 MB itself.
            QVERIFY(big.open(QIODevice::WriteOnly) && big.resize(BaseFileModel::maximumFileSize + 1));
            name = big.fileName();
        } else if (kind == "owner") {
            // The file itself is good here, so the missing owner is the one thing left to refuse.
            owner.clear();
            name = localFile("fine.pdf", "%PDF fine");
        }
        prepareNew(model, owner, name, bytes);
        QVERIFY(!save(model));
        QCOMPARE(model.errorText(), message);
        // A refused save leaves the model as a new file, so it can be corrected and saved again.
        QVERIFY(model.isNew());
        QCOMPARE(server().requestCount(QStringLiteral("*/files*")), 0);
    }

    void sizeLimit_data()
    {
        QTest::addColumn<qint64>("size");
        QTest::addColumn<bool>("valid");
        // The cast matters: Qt Test insists that the value has the very type of the column, here
        // qint64.
        QTest::newRow("exactly the limit") << qint64(BaseFileModel::maximumFileSize) << true;
        QTest::newRow("one byte more") << qint64(BaseFileModel::maximumFileSize + 1) << false;
    }

    void sizeLimit()
    {
        QFETCH(qint64, size);
        QFETCH(bool, valid);
        QFile file(dir.filePath(QStringLiteral("limit.bin")));
        QVERIFY(file.open(QIODevice::WriteOnly) && file.resize(size));
        // Closed before the model looks at it, so that the length on disk is final.
        file.close();
        BaseFileModel model(QStringLiteral("trucks"));
        prepareNew(model, QStringLiteral("1"), file.fileName());
        QSignalSpy validated(&model, &EditModel::validated);
        model.validate();
        // The result is read straight after validate(), without a wait, so validated has to be
        // emitted before that call returns.
        QCOMPARE(validated.first().first().toBool(), valid);
    }

    void bytesBelongToTheNameSetBeforeThem()
    {
        const QString truck = newRecord(server(), session->tenant(), "trucks", { { "unitNumber", "BF-2" } });
        BaseFileModel model(QStringLiteral("trucks"));
        // Bytes first, then the name: the bytes go, the disk file is read.
        model.setForeignKey(truck);
        // These steps repeat prepareNew() by hand, because the helper sets the name first and this
        // case needs the bytes first.
        model.load(QStringLiteral("0"));
        model.setFileData("dropped bytes");
        model.setFileName(localFile("disk.txt", "disk bytes"));
        QVERIFY(model.fileData().isEmpty());
        QVERIFY(save(model));
        // The download settles it: "disk bytes" can only have come from the named file, not from
        // the bytes set earlier.
        QCOMPARE(download(QStringLiteral("trucks/%1/files/%2/file").arg(truck, model.itemId())),
            QByteArray("disk bytes"));

        // The name first, then the bytes: the bytes are sent, no disk is touched.
        BaseFileModel dropped(QStringLiteral("trucks"));
        // This folder is not expected to exist, so reading from disk would make the save fail.
        // Only the last part of the path, dropped.txt, is sent as the name.
        prepareNew(dropped, truck, QStringLiteral("/nowhere/dropped.txt"), "dropped bytes");
        QVERIFY(save(dropped));
        QCOMPARE(
            lastParts(server(), "trucks/" + truck + "/files/", "POST")["file"].toMap()["filename"].toString(),
            QStringLiteral("dropped.txt"));
        QCOMPARE(download(QStringLiteral("trucks/%1/files/%2/file").arg(truck, dropped.itemId())),
            QByteArray("dropped bytes"));
    }

    void storedFiles()
    {
        const QString truck = newRecord(server(), session->tenant(), "trucks", { { "unitNumber", "BF-3" } });
        const QVariantMap stored
            = uploadFiles("trucks/" + truck, { { "title.pdf", "%PDF title" } }).first().toMap();
        const QString id = stored["id"].toString();
        HttpRequest describe;
        // Comment and date are set by a plain request, so the values loaded below come from the
        // service and not from a model that still remembers them.
        describe.put(QStringLiteral("trucks/%1/files/%2").arg(truck, id),
            HttpParams(QVariantMap { { "comments", "on file" }, { "expiration", "2026-12-31" } }));
        QVERIFY(HttpTestSupport::waitForResult(describe).isSuccess());

        BaseFileModel model(QStringLiteral("trucks"));
        model.setForeignKey(truck);
        QVERIFY(loadFile(model, id));
        QCOMPARE(model.fileName(), QStringLiteral("title.pdf"));
        QCOMPARE(model.comment(), QStringLiteral("on file"));
        QCOMPARE(model.expirationDate(), QDate(2026, 12, 31));
        QCOMPARE(model.foreignKey(), truck);

        // A new name of a stored file keeps the content and is not sent.
        model.setFileData("kept");
        // The opposite of a new file, where setting the name drops the bytes. Here the name is
        // only a label for content that is already stored.
        model.setFileName(QStringLiteral("renamed.pdf"));
        QCOMPARE(model.fileData(), QByteArray("kept"));
        server().clearRequestLog();
        QVERIFY(save(model));
        QVERIFY(!server().requestLog("trucks/*/files/*").first().toMap()["body"].toMap().contains("name"));

        // Replacing the bytes uploads a new file record.
        model.setLoadNewFile(true);
        // With loadNewFile set, the name means a file on disk again: the "kept" bytes from above
        // are dropped and the content of v2.pdf is read.
        model.setFileName(localFile("v2.pdf", "%PDF v2"));
        QVERIFY2(save(model), qPrintable(model.errorText()));
        // The model now points at the new record, so the old id must not be used for it any
        // longer. Saving also resets loadNewFile, and a later save is an ordinary change again.
        QVERIFY(model.itemId() != id);
        QVERIFY(!model.loadNewFile());
        QCOMPARE(download(QStringLiteral("trucks/%1/files/%2/file").arg(truck, model.itemId())),
            QByteArray("%PDF v2"));
    }

    void loadFailures()
    {
        const QString truck = newRecord(server(), session->tenant(), "trucks", { { "unitNumber", "BF-4" } });
        BaseFileModel model(QStringLiteral("trucks"));
        model.setForeignKey(truck);
        // The answer is a success by its status but has an empty body. The model has to treat that
        // as a failed load instead of showing a file without fields.
        server().armFault("trucks/" + truck + "/files/77", 200, 1, { { "body", QVariantMap() } });
        QVERIFY(!loadFile(model, QStringLiteral("77")));
        QCOMPARE(model.errorText(), QStringLiteral("Not found!"));
        QVERIFY(!loadFile(model, QStringLiteral("78")));
        // File 78 was never made, and the error comes from the service this time. Its wording is
        // left open; it only has to be there.
        QVERIFY(!model.errorText().isEmpty());

        BaseFileModel ownerless(QStringLiteral("trucks"));
        server().clearRequestLog();
        // Without an owner there is no path to ask for, so the load has to fail without a single
        // request, which the count below confirms.
        QVERIFY(!loadFile(ownerless, QStringLiteral("5")));
        QCOMPARE(ownerless.errorText(), QStringLiteral("Save the record first."));
        QCOMPARE(server().requestCount(QStringLiteral("*")), 0);
    }
};

QTEST_MAIN(TestBaseFileModel)
#include "tst_basefilemodel.moc"
