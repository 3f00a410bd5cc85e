#include "common/DemoAccounts.h"
#include "common/EditRecordTestCase.h"
#include "models/scheduling/ScheduledJobsListModel.h"
#include "models/tables/TableFilterColumn.h"
#include "models/tables/TableFilterModel.h"
#include "models/tables/TableModel.h"

#include <QPointer>
#include <QSignalSpy>
#include <QTest>

// The scheduled-jobs table against the local service: a chosen job narrows
// the items table to its records, an item taken out of the job leaves the
// rest, a failed request keeps the items it had, and empty requests change
// nothing.
class TestScheduledJobsList : public EditRecordTestCase
{
    Q_OBJECT

    QString freightLines;

    QString addJob(const QVariantList &ids)
    {
        return QString::number(add("scheduled-jobs",
            { { "type", "Settlements" }, { "action", "SettlementsExport" }, { "status", "Scheduled" },
                { "scheduledDate", QDateTime::currentDateTimeUtc().addDays(1).toString(Qt::ISODate) },
                { "jobParams", QVariantMap { { "ids", ids }, { "companyId", freightLines.toLongLong() } } } }));
    }

    qint64 addSettlement()
    {
        return add("settlements",
            { { "date", QDate::currentDate().toString(Qt::ISODate) },
                { "invoicingCompanyId", freightLines.toLongLong() } });
    }

    static QStringList filterIds(const ScheduledJobsListModel &jobs)
    {
        TableFilterModel *filter = jobs.itemsTableFilters();
        if (!filter || filter->count() != 1)
            return { "no single filter" };
        const TableFilterColumn *column = filter->data(0);
        if (column->name() != "ID" || column->operation() != "IN" || column->condition() != "AND" || column->groupOr())
            return { "not ID IN" };
        return column->value().toStringList();
    }

    // A jobs model whose items table ("settlements") has loaded.
    static bool withItems(ScheduledJobsListModel &jobs)
    {
        QSignalSpy changed(&jobs, &ScheduledJobsListModel::itemsTableChanged);
        jobs.setItemsTable(QStringLiteral("settlements"));
        return changed.size() == 1 && jobs.itemsTableModel()
            && QTest::qWaitFor([&] { return jobs.itemsTableModel()->rowCount() > 0; }, 10000);
    }

private Q_SLOTS:
    void initTestCase()
    {
        SessionTestCase::initTestCase();
        QVERIFY(signInAs(DemoAccounts::admin));
        freightLines = idByName(QStringLiteral("companies"), QStringLiteral("Northwind Freight Lines"));
    }

    void aChosenJobNarrowsTheItems()
    {
        const qint64 a = addSettlement();
        const qint64 b = addSettlement();
        const QString job = addJob({ a, b });
        ScheduledJobsListModel jobs;
        QVERIFY(withItems(jobs));
        QVERIFY(!jobs.itemsTableFilters());
        // The same table again makes nothing new.
        QSignalSpy tableChanged(&jobs, &ScheduledJobsListModel::itemsTableChanged);
        jobs.setItemsTable(QStringLiteral("settlements"));
        QCOMPARE(tableChanged.size(), 0);

        QSignalSpy chosen(&jobs, &ScheduledJobsListModel::selectedJobIdChanged);
        jobs.setSelectedJobId(job);
        QVERIFY(chosen.wait(10000));
        QCOMPARE(server().requestCount("scheduled-jobs/" + job, "GET"), 1);
        QCOMPARE(filterIds(jobs), QStringList({ QString::number(a), QString::number(b) }));
        QTRY_COMPARE_WITH_TIMEOUT(jobs.itemsTableModel()->rowCount(), 2, 10000);
        TableFilterModel *first = jobs.itemsTableFilters();

        // The same job again sends nothing.
        jobs.setSelectedJobId(job);
        QCOMPARE(server().requestCount("scheduled-jobs/" + job, "GET"), 1);

        // Taking one out shows the rest, through a new filter.
        jobs.removeItem(QString::number(b));
        QTRY_COMPARE_WITH_TIMEOUT(filterIds(jobs), QStringList({ QString::number(a) }), 10000);
        QVERIFY(jobs.itemsTableFilters() != first);
        QTRY_COMPARE_WITH_TIMEOUT(jobs.itemsTableModel()->rowCount(), 1, 10000);
        QCOMPARE(server().requestCount("scheduled-jobs/" + job + "/remove-item/" + QString::number(b), "DELETE"), 1);
        QCOMPARE(chosen.size(), 1);
    }

    void emptyItemsOrNoJobSendNothing()
    {
        ScheduledJobsListModel jobs;
        QVERIFY(withItems(jobs));
        jobs.removeItem(QStringLiteral("12"));
        const QString job = addJob({ addSettlement() });
        QSignalSpy chosen(&jobs, &ScheduledJobsListModel::selectedJobIdChanged);
        jobs.setSelectedJobId(job);
        QVERIFY(chosen.wait(10000));
        jobs.removeItem(QString());
        jobs.removeItem(QStringLiteral("0"));
        // A request sent after them all reaches the service alone.
        const int before = server().requestCount("*", "DELETE");
        jobs.itemsTableModel()->select();
        QTRY_VERIFY_WITH_TIMEOUT(server().requestCount("settlements/list*") >= 2, 10000);
        QCOMPARE(server().requestCount("*remove-item*"), 0);
        QCOMPARE(server().requestCount("*", "DELETE"), before);
    }

    void aFailedJobRequestKeepsThePreviousItems()
    {
        const qint64 a = addSettlement();
        const QString first = addJob({ a });
        const QString second = addJob({ addSettlement() });
        ScheduledJobsListModel jobs;
        QVERIFY(withItems(jobs));
        QSignalSpy chosen(&jobs, &ScheduledJobsListModel::selectedJobIdChanged);
        jobs.setSelectedJobId(first);
        QVERIFY(chosen.wait(10000));

        QSignalSpy errors(jobs.itemsTableModel(), &TableModel::error);
        // The jobs' window hears it too: the items have no window yet.
        QSignalSpy shown(&jobs, &TableModel::error);
        server().armFault("scheduled-jobs/" + second, 400, 1,
            { { "body", QVariantMap { { "message", "The job is not available" } } } });
        jobs.setSelectedJobId(second);
        QVERIFY(errors.wait(10000));
        QCOMPARE(errors.first().at(0).toString(), QStringLiteral("The job is not available"));
        QCOMPARE(shown.size(), 1);
        QCOMPARE(shown.first().at(0).toString(), QStringLiteral("The job is not available"));
        // The waiting page is told all the same and opens the items with the
        // first job's filter.
        QTRY_COMPARE_WITH_TIMEOUT(chosen.size(), 2, 10000);
        QCOMPARE(filterIds(jobs), QStringList({ QString::number(a) }));
        // The items still show the first job; choosing the second asks again.
        QCOMPARE(jobs.selectedJobId(), first);
        jobs.setSelectedJobId(second);
        QVERIFY(chosen.wait(10000));
        QCOMPARE(chosen.size(), 3);
    }

    void aReplacedItemsTableIsDeleted()
    {
        ScheduledJobsListModel jobs;
        QVERIFY(withItems(jobs));
        QPointer<TableModel> settlements = jobs.itemsTableModel();
        jobs.setItemsTable(QStringLiteral("orders"));
        QVERIFY(jobs.itemsTableModel() && jobs.itemsTableModel() != settlements);
        QTRY_VERIFY_WITH_TIMEOUT(settlements.isNull(), 10000);
    }
};

QTEST_MAIN(TestScheduledJobsList)
#include "tst_scheduledjobslist.moc"
