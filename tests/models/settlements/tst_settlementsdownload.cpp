#include "PayeePayTestCase.h"
#include "catalogue/TablesFactory.h"
#include "models/settlements/SettlementsListModel.h"
#include "models/tables/TableFilterModel.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>

#include <memory>

// The settlements history's download of the page's PDFs into a folder: the
// files by id in row order, failures as lines of the end report, cancelling,
// a new run after a cancelled one, and a folder that cannot be written.
// Each case seeds the settlements it lists (by a company name of its own).
class TestSettlementsDownload : public PayeePayTestCase
{
    Q_OBJECT

    int runs = 0;

    // A list of `count` new settlements, loaded; their ids in row order.
    std::unique_ptr<SettlementsListModel> seededList(int count, QStringList *ids)
    {
        const QString tag = QStringLiteral("Download run %1").arg(++runs);
        for (int i = 0; i < count; ++i)
            seedOne("settlements",
                { { "date", QDate::currentDate().addDays(-i).toString(Qt::ISODate) }, { "companyName", tag },
                    { "total", 100 + i } });
        std::unique_ptr<SettlementsListModel> list(qobject_cast<SettlementsListModel *>(
            TablesFactory::model(QStringLiteral("settlements"), static_cast<QObject *>(nullptr))));
        if (!list)
            return nullptr;
        list->setFilterModel(new TableFilterModel({ { QStringLiteral("companyName"), QVariant(tag) } }));
        if (!selectAndWait(*list) || list->rowCount() != count)
            return nullptr;
        for (int row = 0; row < count; ++row)
            ids->append(list->rowId(row));
        return list;
    }

private Q_SLOTS:
    void filesInRowOrder()
    {
        QStringList ids;
        auto list = seededList(2, &ids);
        QVERIFY(list);
        QTemporaryDir folder;
        QSignalSpy finished(list.get(), &SettlementsListModel::finished);
        list->initDownload(folder.path());
        QVERIFY(finished.wait(10000));
        QCOMPARE(finished.first().at(0).toString(), QString());
        for (const QString &id : ids)
            QVERIFY(QFile::exists(QDir(folder.path()).filePath("Settlement_" + id + ".pdf")));
        QCOMPARE(list->progressValue(), 2);
        QCOMPARE(list->progressMaximum(), 2);
        QStringList asked;
        for (const QVariant &entry : server().requestLog("settlements/*/file"))
            asked << entry.toMap().value("path").toString().section('/', -2, -2);
        QVERIFY2(asked.join(',').endsWith(ids.join(',')), qPrintable(asked.join(',')));
    }

    void failuresAreListed()
    {
        QStringList ids;
        auto list = seededList(5, &ids);
        QVERIFY(list);
        server().armFault("settlements/" + ids[1] + "/file", 404);
        server().armFault("settlements/" + ids[3] + "/file", 404);
        QTemporaryDir folder;
        QSignalSpy finished(list.get(), &SettlementsListModel::finished);
        list->initDownload(folder.path());
        QVERIFY(finished.wait(10000));
        QCOMPARE(finished.first().at(0).toString().split('\n').size(), 2);
        QCOMPARE(QDir(folder.path()).entryList(QDir::Files).size(), 3);
        QCOMPARE(list->progressValue(), 5);

        // A second run reports only its own failures.
        list->initDownload(folder.path());
        QVERIFY(finished.wait(10000));
        QCOMPARE(finished.last().at(0).toString(), QString());
    }

    void cancelThenRunAgain()
    {
        QStringList ids;
        auto list = seededList(5, &ids);
        QVERIFY(list);
        server().armDelay("settlements/" + ids[2] + "/file", 400);
        QTemporaryDir folder;
        QSignalSpy finished(list.get(), &SettlementsListModel::finished);
        list->initDownload(folder.path());
        QTRY_COMPARE_WITH_TIMEOUT(list->progressValue(), 2, 10000);
        list->cancel();
        // A new run right away: the cancelled run's late reply is not its own.
        QTemporaryDir second;
        list->initDownload(second.path());
        QVERIFY(finished.wait(10000));
        QCOMPARE(finished.count(), 1);
        QCOMPARE(finished.first().at(0).toString(), QString());
        QCOMPARE(QDir(second.path()).entryList(QDir::Files).size(), 5);
        QCOMPARE(list->progressValue(), 5);
        // The cancelled run's delayed reply brings no second report.
        QVERIFY(!finished.wait(800));
        QVERIFY(!QFile::exists(QDir(folder.path()).filePath("Settlement_" + ids[2] + ".pdf")));
        QCOMPARE(QDir(folder.path()).entryList(QDir::Files).size(), 2);
        QCOMPARE(finished.count(), 1);
    }

    // The folder proposed (the downloads folder of a new account) may not
    // exist yet: it is made, and the files go into it.
    void aMissingFolderIsMade()
    {
        QStringList ids;
        auto list = seededList(2, &ids);
        QVERIFY(list);
        QTemporaryDir folder;
        const QString missing = QDir(folder.path()).filePath("Downloads/settlements");
        QSignalSpy finished(list.get(), &SettlementsListModel::finished);
        list->initDownload(missing);
        QVERIFY(finished.wait(10000));
        QCOMPARE(finished.first().at(0).toString(), QString());
        for (const QString &id : ids)
            QVERIFY(QFileInfo(QDir(missing).filePath("Settlement_" + id + ".pdf")).size() > 0);
    }

    // A folder that cannot be made (a file stands in its way) names every
    // file it could not take.
    void unwritableFolder()
    {
        QStringList ids;
        auto list = seededList(2, &ids);
        QVERIFY(list);
        QTemporaryDir folder;
        QFile blocker(QDir(folder.path()).filePath("blocker"));
        QVERIFY(blocker.open(QIODevice::WriteOnly));
        blocker.close();
        QSignalSpy finished(list.get(), &SettlementsListModel::finished);
        list->initDownload(QDir(folder.path()).filePath("blocker/missing"));
        QVERIFY(finished.wait(10000));
        const QStringList lines = finished.first().at(0).toString().split('\n');
        QCOMPARE(lines.size(), 2);
        QVERIFY(lines.first().startsWith("Settlement_" + ids.first() + ".pdf: "));
    }

    void emptyList()
    {
        std::unique_ptr<SettlementsListModel> list(new SettlementsListModel);
        QSignalSpy finished(list.get(), &SettlementsListModel::finished);
        list->initDownload(QDir::tempPath());
        QCOMPARE(finished.count(), 1);
        QCOMPARE(list->progressMaximum(), 0);
    }
};

QTEST_MAIN(TestSettlementsDownload)
#include "tst_settlementsdownload.moc"
