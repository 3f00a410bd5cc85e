/*
 * Files are uploaded to a truck of the local service and then exported to a temporary folder
 * through FilesListHttpModel. Each test calls prepare() first, which replaces the truck, the
 * loaded model and the folder, and ends by clearing the request log, so that later counts cover
 * the export alone. Faults and delays are armed after that, since the table load in prepare()
 * would otherwise meet them. Results are checked on three sides: the signals and progress of the
 * model, the files in the folder, and the requests the server logged.
 */
#include "AttachmentFixtures.h"
#include "common/SessionTestCase.h"
#include "models/files/FilesListHttpModel.h"

#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

using namespace AttachmentFixtures;

// The folder export of a record's files against the local service: every
// file of the record, free names inside the folder, failures listed, and one
// finished() per export.
class TestFilesExport : public SessionTestCase
{
    Q_OBJECT

    QString truck;
    // Replaced by each prepare(), so no progress or running export is carried from one test into
    // the next.
    std::unique_ptr<FilesListHttpModel> model;
    std::unique_ptr<QTemporaryDir> dir;

    // A truck with these files, its table loaded.
    void prepare(const QVariantMap &files)
    {
        truck = newRecord(server(), session->tenant(), "trucks", { { "unitNumber", "EX-1" } });
        // The service has to have stored every file, or the counts expected later would be wrong.
        // With no files the upload is skipped and the table stays empty.
        if (!files.isEmpty())
            QCOMPARE(uploadFiles("trucks/" + truck, files).size(), files.size());
        model = std::make_unique<FilesListHttpModel>(QStringLiteral("truck_files"));
        model->initColumns(fileColumns(model.get()));
        // The path and the id of the owner have to be set before load(), as they say whose files
        // are listed.
        model->setForeignKeys(QStringLiteral("trucks"), truck);
        QVERIFY(load(*model));
        dir = std::make_unique<QTemporaryDir>();
        server().clearRequestLog();
    }

    // Sorted by name and without folders, so that whole lists can be compared.
    QStringList written() const { return QDir(dir->path()).entryList(QDir::Files, QDir::Name); }

    // A file that cannot be opened reads as empty, which no test here expects as content.
    QByteArray contentOf(const QString &name) const
    {
        QFile file(dir->filePath(name));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

private Q_SLOTS:
    void emptyTableFinishesAtOnce()
    {
        prepare({});
        QSignalSpy finished(model.get(), &FilesListHttpModel::finished);
        QSignalSpy failed(model.get(), &FilesListHttpModel::exportFilesError);
        model->exportFiles(dir->path());
        // Checked without a wait: with an empty table finished() has to come before exportFiles()
        // returns, and the service is not asked at all.
        QCOMPARE(finished.size(), 1);
        QCOMPARE(failed.size(), 0);
        QCOMPARE(model->progressValue(), 0);
        QCOMPARE(server().requestCount(QStringLiteral("*")), 0);
    }

    void freeNamesInsideTheFolder()
    {
        prepare({ { "a.pdf", "first" }, { "b.pdf", "second" }, { "c.pdf", "third" }, { "d", "fourth" } });
        const QStringList ids = model->idList();
        QCOMPARE(ids.size(), 4);
        // Names as a service may send them: two alike, one leading out of the folder, one without suffix.
        QVariantList items;
        const QStringList names { "a.pdf", "a.pdf", "../escape.txt", "report" };
        // The ids are those of the uploaded files, so the downloads work; only the names differ
        // from the stored ones.
        for (int i = 0; i < 4; ++i)
            items.append(QVariantMap { { "id", ids.at(i).toInt() }, { "name", names.at(i) } });
        // Armed after the table was loaded, so it is the export's own list request that gets these
        // names.
        server().armFault("trucks/" + truck + "/files/list", 200, 1,
            { { "body", QVariantMap { { "items", items }, { "total", 4 } } } });
        // Both files are in the folder before the export and must survive it. So even the first
        // a.pdf finds its name taken.
        QVERIFY(FileHelperWrite(dir->filePath("a.pdf"), "kept"));
        QVERIFY(FileHelperWrite(dir->filePath("report"), "kept"));

        QSignalSpy finished(model.get(), &FilesListHttpModel::finished);
        QSignalSpy failed(model.get(), &FilesListHttpModel::exportFilesError);
        model->exportFiles(dir->path());
        QVERIFY(finished.wait(20000));
        QCOMPARE(failed.size(), 0);
        // The two a.pdf become "a - Copy.pdf" and "a - Copy (2).pdf", and "../escape.txt" loses
        // its path. The order is that of the sorted names, where a space comes before a period.
        QCOMPARE(written(),
            QStringList(
                { "a - Copy (2).pdf", "a - Copy.pdf", "a.pdf", "escape.txt", "report", "report - Copy." }));
        QCOMPARE(contentOf("a.pdf"), QByteArray("kept"));
        QCOMPARE(contentOf("report"), QByteArray("kept"));
        QCOMPARE(model->progressValue(), 4);
        QCOMPARE(model->progressMaximum(), 4);
        QCOMPARE(finished.size(), 1);
        // Looks in the parent folder, where the name would have led if it had been used as sent.
        QVERIFY(!QFile::exists(QFileInfo(dir->path()).absolutePath() + "/escape.txt"));
    }

    void aFolderThatDoesNotExistYetIsMade()
    {
        prepare({ { "rate.pdf", "the rate" } });
        // Two levels are missing here, so making only the last one would not be enough.
        const QString folder = dir->filePath("new/folder");
        QSignalSpy finished(model.get(), &FilesListHttpModel::finished);
        QSignalSpy failed(model.get(), &FilesListHttpModel::exportFilesError);
        model->exportFiles(folder);
        QVERIFY(finished.wait(20000));
        QCOMPARE(failed.size(), 0);
        QFile file(folder + "/rate.pdf");
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), QByteArray("the rate"));
    }

    void aFailedDownloadIsListedAndTheExportGoesOn()
    {
        prepare({ { "one.pdf", "1" }, { "two.pdf", "2" }, { "three.pdf", "3" } });
        const QStringList ids = model->idList();
        // The middle one of three, so that a download still has to follow the failure.
        const QString second = ids.at(1);
        server().armFault("trucks/" + truck + "/files/" + second + "/file", 500, 1,
            { { "body", QVariantMap { { "message", "Storage offline" } } } });
        QSignalSpy finished(model.get(), &FilesListHttpModel::finished);
        QSignalSpy failed(model.get(), &FilesListHttpModel::exportFilesError);
        model->exportFiles(dir->path());
        QVERIFY(finished.wait(20000));
        QCOMPARE(failed.size(), 1);
        // The text is the message from the body of the answer.
        QCOMPARE(failed.first().first().toString(), QStringLiteral("Storage offline"));
        QCOMPARE(written().size(), 2);
        // Progress counts the files dealt with, not those written: two written and one failed make
        // 3.
        QCOMPARE(model->progressValue(), 3);
        QCOMPARE(finished.size(), 1);
    }

    void everyFileOfTheRecordNotOnlyThePage()
    {
        QVariantMap files;
        for (int i = 1; i <= 30; ++i)
            files.insert(
                QStringLiteral("page-%1.txt").arg(i, 2, 10, QLatin1Char('0')), QByteArray::number(i));
        prepare(files);
        // The table holds only its first 25 rows. Exporting those would leave five files out, so
        // the export has to ask for the list itself.
        QCOMPARE(model->rowCount(), 25);
        QSignalSpy finished(model.get(), &FilesListHttpModel::finished);
        model->exportFiles(dir->path());
        QVERIFY(finished.wait(30000));
        QCOMPARE(written().size(), 30);
        QCOMPARE(contentOf("page-30.txt"), QByteArray("30"));
        // One request brings all 30 entries; the export does not go page by page.
        QCOMPARE(server().requestCount("trucks/" + truck + "/files/list"), 1);
        QCOMPARE(model->progressMaximum(), 30);
    }

    void cancelFinishesOnceAndAsksNoMore()
    {
        prepare({ { "slow.pdf", "slow" }, { "next.pdf", "next" } });
        const QString first = model->idList().first();
        // Read before the export, because the name is needed later to recognise the one file that
        // may be written.
        const QString firstName = model->cellData(0, QStringLiteral("name")).toString();
        server().armDelay("trucks/" + truck + "/files/" + first + "/file", 600);
        QSignalSpy finished(model.get(), &FilesListHttpModel::finished);
        QSignalSpy progress(model.get(), &FilesListHttpModel::progressValueChanged);
        model->exportFiles(dir->path());
        QTRY_VERIFY_WITH_TIMEOUT(server().requestCount("trucks/" + truck + "/files/list") == 1, 10000);
        // A maximum of 2 shows that the list has been taken in. Cancelling before that would test
        // another moment, with no download under way.
        QTRY_COMPARE_WITH_TIMEOUT(model->progressMaximum(), 2, 10000);
        model->cancel();
        // cancel() reports the end at once, although the held answer is still to come. A second
        // cancel() has nothing left to end.
        QCOMPARE(finished.size(), 1);
        model->cancel();
        QCOMPARE(finished.size(), 1);
        // The download under way is still written, and nothing more is asked for.
        QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(dir->filePath(firstName)), 10000);
        // Waits 300 ms for a signal that must not come: the late download may not finish the
        // export again.
        QVERIFY(!finished.wait(300));
        QCOMPARE(server().requestCount("trucks/" + truck + "/files/*/file"), 1);
        // The late file is written but not counted, so progress does not move after the cancel.
        QCOMPARE(progress.size(), 1); // the reset to 0 only
        QCOMPARE(written(), QStringList { firstName });
    }

    void anEarlierExportCountsNothingInALaterOne()
    {
        prepare({ { "held.pdf", "held" }, { "other.pdf", "other" } });
        const QString held = model->idList().first();
        server().armDelay("trucks/" + truck + "/files/" + held + "/file", 600);
        QSignalSpy finished(model.get(), &FilesListHttpModel::finished);
        QSignalSpy failed(model.get(), &FilesListHttpModel::exportFilesError);
        model->exportFiles(dir->path());
        QTRY_COMPARE_WITH_TIMEOUT(model->progressMaximum(), 2, 10000);
        QTemporaryDir second;
        // Started while the first export still waits for its held file. It takes over the progress
        // and the signals of the model.
        model->exportFiles(second.path());
        QVERIFY(finished.wait(20000));
        // One signal for two exports: the one replaced does not report an end of its own.
        QCOMPARE(finished.size(), 1);
        QCOMPARE(failed.size(), 0);
        // Two files of the second export. If the held one of the first were counted as well, this
        // would go beyond the maximum.
        QCOMPARE(model->progressValue(), 2);
        QCOMPARE(QDir(second.path()).entryList(QDir::Files).size(), 2);
        // The first export's held answer is written where it was asked for, and counted nowhere.
        QTRY_COMPARE_WITH_TIMEOUT(written().size(), 1, 10000);
        // Checked again after the late file is on disk, since only then could it have been counted
        // by mistake.
        QVERIFY(!finished.wait(300));
        QCOMPARE(model->progressValue(), 2);
    }

private:
    // True only when all the bytes were taken, so the tests do not start from a file that is cut
    // short.
    static bool FileHelperWrite(const QString &path, const QByteArray &bytes)
    {
        QFile file(path);
        return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
    }
};

// Q_OBJECT is used in a .cpp file, so the moc output has to be included below; without it the
// class has no meta-object and does not link.
QTEST_MAIN(TestFilesExport)
#include "tst_filesexport.moc"
