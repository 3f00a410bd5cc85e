/*
 * Drives a FilesListHttpModel, and in one test its order variant, through requests to the local
 * service and checks both ends: the signals and rows the model gives, and the requests the service
 * logged. Tests that need a stored record create their own, point a model at it through
 * setForeignKeys, start an operation and wait on a signal spy, since answers arrive through the
 * event loop. What the model refuses before sending is checked without a wait, by its error and a
 * request count of 0. A spy has to exist before the call it watches, or an emission made inside
 * that call is missed.
 */
#include "AttachmentFixtures.h"
#include "common/SessionTestCase.h"
#include "models/files/FilesListHttpModel.h"
#include "models/files/OrderFilesListHttpModel.h"
#include "models/tables/ColumnsModel.h"

#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

using namespace AttachmentFixtures;

// The files tab of a record against the local service: pointing the table
// at its record, uploads, deletes, downloads, printing and the e-mail address
// of one file.
class TestFilesListHttpModel : public SessionTestCase
{
    Q_OBJECT

    QString newTruck()
    {
        return newRecord(server(), session->tenant(), "trucks", { { "unitNumber", "F-1" } });
    }

    // The default type argument serves the truck tests, while the order test names
    // OrderFilesListHttpModel. Columns are set before the foreign keys. Nothing here waits for
    // rows, so a test that needs them calls load or waits for rowsLoaded.
    template<class Model = FilesListHttpModel>
    std::unique_ptr<Model> table(const QString &owner, const QString &id)
    {
        auto model = std::make_unique<Model>(QStringLiteral("truck_files"));
        model->initColumns(fileColumns(model.get()));
        model->setForeignKeys(owner, id);
        return model;
    }

    // Reads the name column from the top row down, so a comparison with the list checks the number
    // and order of the rows too. A model without rows gives an empty list.
    static QStringList names(const FilesListHttpModel &model)
    {
        QStringList list;
        for (int row = 0; row < model.rowCount(); ++row)
            list.append(model.cellData(row, QStringLiteral("name")).toString());
        return list;
    }

private Q_SLOTS:
    void pointingAtARecord_data()
    {
        QTest::addColumn<QString>("id");
        QTest::newRow("zero") << "0";
        QTest::newRow("empty") << "";
    }

    // An id of "0" or "" has two outcomes. On a fresh model it leaves the path, the key and the
    // counter empty. On a model already at truck 7 it changes nothing, not even the owner: after
    // setForeignKeys("drivers", "0") the path is still trucks/7/files.
    void pointingAtARecord()
    {
        QFETCH(QString, id);
        FilesListHttpModel model(QStringLiteral("truck_files"));
        model.initColumns(fileColumns(&model));
        // Read before a record is set, so the limit and the sort come from construction and
        // initColumns and do not depend on a record.
        QCOMPARE(model.limitCount(), 25);
        QCOMPARE(model.sortColumnName(), QStringLiteral("date"));
        QCOMPARE(model.sortOrder(), Qt::DescendingOrder);
        model.setForeignKeys(QStringLiteral("trucks"), id);
        QCOMPARE(model.path(), QString());
        QCOMPARE(model.foreignKeyId(), 0u);
        QCOMPARE(model.counterKey(), QString());
        model.setForeignKeys(QStringLiteral("trucks"), QStringLiteral("7"));
        QCOMPARE(model.path(), QStringLiteral("trucks/7/files"));
        QCOMPARE(model.counterKey(), QStringLiteral("files"));
        model.setForeignKeys(QStringLiteral("drivers"), id);
        QCOMPARE(model.path(), QStringLiteral("trucks/7/files"));
        QCOMPARE(model.foreignKeyId(), 7u);
    }

    // With no foreign keys set, the four operations are refused inside the call: the spy holds
    // four errors although no event loop ran in between.
    void unsavedRecordSendsNothing()
    {
        FilesListHttpModel model(QStringLiteral("truck_files"));
        model.initColumns(fileColumns(&model));
        QSignalSpy errors(&model, &FilesListHttpModel::error);
        model.addFile(QStringLiteral("a.pdf"), "bytes");
        model.deleteFile(QStringLiteral("1"));
        model.saveFile(QStringLiteral("1"), QStringLiteral("/tmp/never"));
        model.sendFile(QStringLiteral("1"));
        QCOMPARE(errors.size(), 4);
        QCOMPARE(errors.first().first().toString(), QStringLiteral("Save the record first."));
        // The refused sendFile must not leave the waiting flag up, because no answer would come to
        // lower it.
        QVERIFY(!model.waitForFile());
        // The pattern takes in whatever path was asked for, so a request sent to a wrong address
        // is caught too.
        QCOMPARE(server().requestCount(QStringLiteral("*")), 0);
    }

    // An upload takes two answers: the service stores the file and fileAdded gives its id, then
    // the model reloads by itself. rowsLoaded comes last, so it is the signal to wait for.
    void uploadSendsTheNameWithoutFolders()
    {
        const QString truck = newTruck();
        auto model = table(QStringLiteral("trucks"), truck);
        QStringList steps;
        // Both lambdas write to one list because two spies would give counts but not which signal
        // came first. id > 0 is written as 1 or 0, so "added 1" means a real id, whatever its
        // number.
        connect(model.get(), &HttpTableModel::fileAdded, this,
            [&](uint id) { steps.append(QStringLiteral("added %1").arg(id > 0)); });
        connect(model.get(), &HttpTableModel::startLoading, this,
            [&] { steps.append(QStringLiteral("reload")); });
        QSignalSpy loaded(model.get(), &HttpTableModel::rowsLoaded);
        model->addFile(QStringLiteral("/home/pat/scans/scan.png"), png(8, 8));
        QVERIFY(loaded.wait(10000));
        QCOMPARE(steps, QStringList({ "added 1", "reload" }));
        QCOMPARE(names(*model), QStringList { "scan.png" });
        const QVariantMap parts = lastParts(server(), "trucks/" + truck + "/files", "POST");
        // A single key shows that no further form field went along, such as the approved one that
        // orders send.
        QCOMPARE(parts.keys(), QStringList { "file" });
        QCOMPARE(parts["file"].toMap()["filename"].toString(), QStringLiteral("scan.png"));
        QCOMPARE(parts["file"].toMap()["contentType"].toString(), QStringLiteral("image/png"));
    }

    void orderFilesSayWhetherApproved_data()
    {
        QTest::addColumn<int>("approve"); // -1: left out
        QTest::addColumn<QString>("sent");
        QTest::newRow("by default") << -1 << "false";
        QTest::newRow("approved") << 1 << "true";
        QTest::newRow("not approved") << 0 << "false";
    }

    // An order's upload carries an extra field with the text true or false. With approve at -1 the
    // third argument is left out, which must send the same false as an explicit 0; of the three
    // rows only 1 sends true.
    void orderFilesSayWhetherApproved()
    {
        QFETCH(int, approve);
        QFETCH(QString, sent);
        const QString order = newRecord(server(), session->tenant(), "orders", { { "orderNumber", "OF-1" } });
        auto model = table<OrderFilesListHttpModel>(QStringLiteral("orders"), order);
        QSignalSpy added(model.get(), &HttpTableModel::fileAdded);
        if (approve < 0)
            model->addFile(QStringLiteral("bol.pdf"), "%PDF-1.4");
        else
            model->addFile(QStringLiteral("bol.pdf"), "%PDF-1.4", approve == 1);
        QVERIFY(added.wait(10000));
        const QVariantMap parts = lastParts(server(), "orders/" + order + "/files", "POST");
        QCOMPARE(parts["approved"].toMap()["value"].toString(), sent);
        const QVariantMap stored = server().record(session->tenant(), "orders", order.toLongLong());
        QVERIFY(!stored.isEmpty());
    }

    void refusedUploads_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("message");
        QTest::newRow("by the service") << "service"
                                        << "scan.png"
                                        << "scan.png: Quota exceeded";
        // Names with place markers guard the way the message is put together. With QString("%1:
        // %2").arg(name).arg(text), this name would take in the second argument and become
        // "100Quota exceeded done.png".
        QTest::newRow("a name holding %2") << "service"
                                           << "100%2 done.png"
                                           << "100%2 done.png: Quota exceeded";
        QTest::newRow("too large") << "large"
                                   << "big.bin"
                                   << "big.bin: File size must be less than 25 Mb!";
        QTest::newRow("too large, %1 in the name") << "large"
                                                   << "%1.bin"
                                                   << "%1.bin: File size must be less than 25 Mb!";
    }

    // The kind picks where the refusal happens. For "service" the upload goes out and the armed
    // 400 answers it, so the signal is waited for. For "large" the model checks the size itself,
    // so the signal is there on return and nothing was sent. In both cases the message starts with
    // the file name and fileAdded stays silent.
    void refusedUploads()
    {
        QFETCH(QString, kind);
        QFETCH(QString, name);
        QFETCH(QString, message);
        const QString truck = newTruck();
        auto model = table(QStringLiteral("trucks"), truck);
        QSignalSpy refused(model.get(), &FilesListHttpModel::fileUploadError);
        QSignalSpy added(model.get(), &HttpTableModel::fileAdded);
        QTemporaryDir dir;
        if (kind == "service") {
            server().armFault("trucks/*/files", 400, 1,
                { { "method", "POST" }, { "body", QVariantMap { { "message", "Quota exceeded" } } } });
            model->addFile(name, png(4, 4));
            QVERIFY(refused.wait(10000));
        } else {
            QFile big(dir.filePath(name));
            // One byte over the limit is the smallest size that must be refused. resize sets the
            // length without the test having to build that much content in memory.
            QVERIFY(big.open(QIODevice::WriteOnly) && big.resize(FilesListHttpModel::maximumUploadSize + 1));
            big.close();
            // A URL writes a percent sign as %25, so %1.bin travels as %251.bin and has to be
            // decoded before the file can be opened and named in the message.
            model->addLocalFile(QUrl::fromLocalFile(big.fileName()).toString());
            QCOMPARE(refused.size(), 1);
            QCOMPARE(server().requestCount(QStringLiteral("trucks/*/files")), 0);
        }
        QCOMPARE(refused.first().first().toString(), message);
        QCOMPARE(added.size(), 0);
    }

    // A folder and a path with nothing behind it are both refused inside the call, and the message
    // names the last part of the path. Plain paths are given here and a URL in refusedUploads, so
    // addLocalFile has to take both forms.
    void localFilesThatCannotBeRead()
    {
        auto model = table(QStringLiteral("trucks"), newTruck());
        QSignalSpy errors(model.get(), &FilesListHttpModel::error);
        QTemporaryDir dir;
        model->addLocalFile(dir.path());
        model->addLocalFile(dir.filePath(QStringLiteral("missing.pdf")));
        QCOMPARE(errors.size(), 2);
        QCOMPARE(errors.at(0).first().toString(),
            QStringLiteral("Can not open file '%1'").arg(QFileInfo(dir.path()).fileName()));
        QCOMPARE(errors.at(1).first().toString(), QStringLiteral("Can not open file 'missing.pdf'"));
        QCOMPARE(server().requestCount(QStringLiteral("trucks/*/files")), 0);
    }

    void deleteReloadsAndReportsFailures()
    {
        const QString truck = newTruck();
        const QVariantList stored
            = uploadFiles("trucks/" + truck, { { "a.pdf", "%PDF a" }, { "b.pdf", "%PDF b" } });
        QCOMPARE(stored.size(), 2);
        auto model = table(QStringLiteral("trucks"), truck);
        QVERIFY(load(*model));
        QCOMPARE(model->rowCount(), 2);
        // Made after load has finished, so its first entry belongs to the reload that the delete
        // sets off.
        QSignalSpy loaded(model.get(), &HttpTableModel::rowsLoaded);
        model->deleteFile(stored.first().toMap()["id"].toString());
        QVERIFY(loaded.wait(10000));
        QCOMPARE(names(*model), QStringList { "b.pdf" });

        // Armed after the first delete is through, so that one succeeds and the next one fails.
        // The service's own text must reach the error signal unchanged.
        server().armFault("trucks/*/files/*", 500, 1,
            { { "method", "DELETE" }, { "body", QVariantMap { { "message", "Locked by an audit" } } } });
        QSignalSpy errors(model.get(), &FilesListHttpModel::error);
        model->deleteFile(stored.last().toMap()["id"].toString());
        QVERIFY(errors.wait(10000));
        QCOMPARE(errors.first().first().toString(), QStringLiteral("Locked by an audit"));
        // A delete that failed must leave the row of b.pdf in the table.
        QCOMPARE(model->rowCount(), 1);
    }

    // The test loads no rows, so saveFile has to work from the id alone. The target is given first
    // as a file URL and then as plain paths.
    void saveFileWritesOrReports()
    {
        const QString truck = newTruck();
        const QString id = uploadFiles("trucks/" + truck, { { "rate.pdf", "%PDF rate" } })
                               .first()
                               .toMap()["id"]
                               .toString();
        auto model = table(QStringLiteral("trucks"), truck);
        QTemporaryDir dir;
        const QString target = dir.filePath(QStringLiteral("saved.pdf"));
        QSignalSpy errors(model.get(), &FilesListHttpModel::error);
        model->saveFile(id, QUrl::fromLocalFile(target).toString());
        // Polling runs the event loop, which the download needs to get on; a plain check here
        // would look before the answer came.
        QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(target), 10000);
        QFile saved(target);
        QVERIFY(saved.open(QIODevice::ReadOnly));
        QCOMPARE(saved.readAll(), QByteArray("%PDF rate"));

        // A folder that does not exist yet is made.
        const QString inNewFolder = dir.filePath(QStringLiteral("new/folder/saved.pdf"));
        model->saveFile(id, inNewFolder);
        QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(inNewFolder), 10000);
        QFile madeThere(inNewFolder);
        QVERIFY(madeThere.open(QIODevice::ReadOnly));
        QCOMPARE(madeThere.readAll(), QByteArray("%PDF rate"));

        // A folder a file blocks cannot be made.
        model->saveFile(id, QStringLiteral("/dev/full/saved.pdf"));
        // On Linux /dev/full is a device and not a folder, so this failure does not hang on
        // permissions and comes for root as well.
        QVERIFY(errors.wait(10000));
        // Taking the first error also proves that the two good saves reported none, as theirs
        // would stand ahead of this one.
        QCOMPARE(errors.first().first().toString(),
            QStringLiteral("Could not write the file to selected directory!"));
    }

    // sendFile asks with HEAD and then gives addUrl the name, the path and the size. The waiting
    // flag is up from the call until the answer, and a failed answer has to lower it as well.
    void sendFileGivesTheAddress()
    {
        const QString truck = newTruck();
        const QString id = uploadFiles("trucks/" + truck, { { "Fuel receipt é.pdf", "%PDF 123" } })
                               .first()
                               .toMap()["id"]
                               .toString();
        auto model = table(QStringLiteral("trucks"), truck);
        QSignalSpy urls(model.get(), &FilesListHttpModel::addUrl);
        QSignalSpy waiting(model.get(), &FilesListHttpModel::waitForFileChanged);
        model->sendFile(id);
        QVERIFY(model->waitForFile());
        QVERIFY(urls.wait(10000));
        QCOMPARE(urls.first().at(0).toString(), QStringLiteral("Fuel receipt é.pdf"));
        QCOMPARE(urls.first().at(1).toString(), QStringLiteral("trucks/%1/files/%2/file").arg(truck, id));
        // The size is that of the upload: "%PDF 123" is 8 bytes.
        QCOMPARE(urls.first().at(2).toUInt(), 8u);
        QVERIFY(!model->waitForFile());
        // One change when sendFile raises the flag and one when the answer lowers it.
        QCOMPARE(waiting.size(), 2);
        // The path alone would not tell a HEAD from a full download, so the method is checked.
        QCOMPARE(server().requestLog("trucks/*/files/*/file").last().toMap()["method"].toString(),
            QStringLiteral("HEAD"));

        QSignalSpy errors(model.get(), &FilesListHttpModel::error);
        model->sendFile(QStringLiteral("999999"));
        QVERIFY(model->waitForFile());
        QVERIFY(errors.wait(10000));
        QVERIFY(!model->waitForFile());
        // Still the one address from the good call: an unknown id gives an error and no addUrl.
        QCOMPARE(urls.size(), 1);
    }

    // Printing is switched off for as long as a job runs, so printEnabled changes twice: off
    // inside printFile, and on again with the failure. If it stayed off after an error, the user
    // could not try again.
    void printingBytesThatCannotBePrinted()
    {
        auto model = table(QStringLiteral("trucks"), newTruck());
        QSignalSpy enabled(model.get(), &FilesListHttpModel::printEnabledChanged);
        QSignalSpy errors(model.get(), &FilesListHttpModel::error);
        model->printFile(gif());
        QVERIFY(!model->printEnabled());
        // wait looks for a new emission, so the error has to come after printFile has returned;
        // one sent inside the call would not count.
        QVERIFY(errors.wait(10000));
        QCOMPARE(errors.first().first().toString(), QStringLiteral("Printing failed!"));
        QVERIFY(model->printEnabled());
        QCOMPARE(enabled.size(), 2);
    }
};

// The class with Q_OBJECT is defined in a .cpp, so its moc output has to be included after it;
// without that the meta object is missing at link time.
QTEST_MAIN(TestFilesListHttpModel)
#include "tst_fileslisthttpmodel.moc"
