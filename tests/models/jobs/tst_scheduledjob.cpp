/*
 * Takes a ScheduledJobModel through load, edit, save and item changes, and checks both what the
 * model shows and what the local service logged. The tests share freightLines, the company id that
 * initTestCase looks up after signing in, and addJob needs it for the job parameters. Tests store
 * their own records first and then load a fresh model by the job's id. The items table's filter
 * text, read by filterOf, tells when an item change has been answered. Faults and delays are armed
 * on the server ahead of the request they are meant for.
 */
#include "common/DemoAccounts.h"
#include "common/EditRecordTestCase.h"
#include "models/jobs/ScheduledJobModel.h"
#include "models/tables/HttpTableListModel.h"
#include "models/tables/TableFilterModel.h"
#include "tools/converters/DateHelper.h"

#include <QUrlQuery>

// A stored scheduled job against the local service: its items table kept to
// the job's items, the read-only jobs, the date check, the PUT and the item
// changes with the table re-filtered from each answer.
class TestScheduledJob : public EditRecordTestCase
{
    Q_OBJECT

    QString freightLines;

    // A job of the signed-in company; its id as text.
    QString addJob(const QString &type, const QString &status, const QVariantList &ids,
        const QString &action = QStringLiteral("SettlementsExport"))
    {
        // The date lies a day ahead, so a job stored as Scheduled is still to come when it is
        // loaded. An unset freightLines would be sent as company 0, because toLongLong gives 0 for
        // text without a number.
        const qint64 id = add("scheduled-jobs",
            { { "type", type }, { "action", action }, { "status", status },
                { "scheduledDate", QDateTime::currentDateTimeUtc().addDays(1).toString(Qt::ISODate) },
                { "jobParams",
                    QVariantMap { { "ids", ids }, { "companyId", freightLines.toLongLong() } } } });
        return QString::number(id);
    }

    // The company is a parameter, so that a test can also make a settlement that does not belong
    // to the job's company.
    qint64 addSettlement(const QString &company)
    {
        return add("settlements",
            { { "date", QDate::currentDate().toString(Qt::ISODate) },
                { "invoicingCompanyId", company.toLongLong() } });
    }

    // Gives an empty string when the job has no items table, a table of another class or no filter
    // model. A check that an id is absent therefore needs another one beside it, such as a present
    // id or a row count.
    static QString filterOf(ScheduledJobModel &job)
    {
        auto *table = qobject_cast<HttpTableListModel *>(job.itemsTableModel());
        return table && table->filterModel() ? table->filterModel()->toHttpFilter() : QString();
    }

    // Waits for the item change's answer: the table's filter changes.
    static bool refiltered(ScheduledJobModel &job, const QString &before)
    {
        // Returns as soon as the filter differs from the text taken ahead of the change, or false
        // after 10 seconds. A change that may leave the filter as it was has to be watched in the
        // request log instead.
        return QTest::qWaitFor([&] { return filterOf(job) != before; }, 10000);
    }

private Q_SLOTS:
    void initTestCase()
    {
        // The base setup is called by name because this slot takes its place. The company lookup
        // comes last, as it asks the service in the signed-in session.
        SessionTestCase::initTestCase();
        QVERIFY(signInAs(DemoAccounts::admin));
        freightLines = idByName(QStringLiteral("companies"), QStringLiteral("Northwind Freight Lines"));
    }

    void settlementsJobShowsItsItems()
    {
        const qint64 a = addSettlement(freightLines);
        const qint64 b = addSettlement(freightLines);
        const QString id = addJob("Settlements", "Scheduled", { a, b });
        ScheduledJobModel job;
        QVERIFY(load(job, id));
        QCOMPARE(job.errorText(), QString());
        QCOMPARE(job.type(), ScheduledJobManager::Type::Settlements);
        QCOMPARE(job.status(), ScheduledJobManager::Status::Scheduled);
        QCOMPARE(job.itemsTableName(), QStringLiteral("settlements"));
        QCOMPARE(job.itemsEditName(), QStringLiteral("settlements"));
        QCOMPARE(job.companyId(), freightLines);
        QVERIFY(!job.readOnly());
        QVERIFY(job.itemsTableModel()->isCheckable());
        // The rows may still be on their way after the job itself has loaded, so the count is
        // retried. Exactly 2 means that a and b are shown and no other stored settlement.
        QTRY_COMPARE_WITH_TIMEOUT(job.itemsTableModel()->rowCount(), 2, 10000);
        QVERIFY2(filterOf(job).contains(QString::number(a)), qPrintable(filterOf(job)));
    }

    void finishedJobsAreReadOnly_data()
    {
        QTest::addColumn<QString>("status");
        QTest::newRow("Successful") << "Successful";
        QTest::newRow("Error") << "Error";
        QTest::newRow("Canceled") << "Canceled";
    }

    void finishedJobsAreReadOnly()
    {
        QFETCH(QString, status);
        ScheduledJobModel job;
        // An Invoicing job is used because its two names differ: the table is orders_accounting
        // while its records are edited as orders. For settlements both names are the same.
        QVERIFY(load(job, addJob("Invoicing", status, {}, "InvoicingExport")));
        QVERIFY(job.readOnly());
        QCOMPARE(job.itemsTableName(), QStringLiteral("orders_accounting"));
        QCOMPARE(job.itemsEditName(), QStringLiteral("orders"));
        QVERIFY(!job.itemsTableModel()->isCheckable());
        // No items: nothing asked, an empty table.
        QCOMPARE(job.itemsTableModel()->rowCount(), 0);
        // An empty id list must not turn into an unfiltered request, which would list orders that
        // are not in the job.
        QVERIFY(server().requestLog(QStringLiteral("orders/list*")).isEmpty());
        // The date is not checked.
        job.setScheduledFor(QDateTime::currentDateTime().addDays(-3));
        QSignalSpy validated(&job, &EditModel::validated);
        job.validate();
        // The first argument is the verdict. It is read without waiting, so validate has to emit
        // before it returns.
        QCOMPARE(validated.first().first().toBool(), true);
    }

    void pastDateIsRefused()
    {
        const QString id = addJob("Settlements", "Scheduled", {});
        ScheduledJobModel job;
        QVERIFY(load(job, id));
        // The model holds the service's wall-clock time, as the dates it loads.
        for (const QDateTime &when : { DateHelper::currentServerDateTime().addSecs(-60), QDateTime() }) {
            // Two cases end in the same message: a time 60 seconds ago and a null date.
            job.setScheduledFor(when);
            bool ok = true;
            // The helper returns true once the save has ended, even when it was refused; the
            // outcome is in ok. It starts as true, so the false checked next must come from the
            // save.
            QVERIFY(save(job, &ok));
            QVERIFY(!ok);
            QCOMPARE(job.errorText(), QStringLiteral("Scheduled For date must be in the future"));
        }
        // The refusal comes before any request, so after both attempts the log holds no save for
        // this job.
        QVERIFY(saves("scheduled-jobs/" + id).isEmpty());
    }

    void saveSendsNumbers()
    {
        const QString id = addJob("Settlements", "Scheduled", {}, QStringLiteral("SettlementsSending"));
        ScheduledJobModel job;
        QVERIFY(load(job, id));
        const QDateTime when = DateHelper::currentServerDateTime().addDays(2);
        job.setScheduledFor(when);
        bool ok = false;
        QVERIFY(save(job, &ok));
        QVERIFY2(ok, qPrintable(job.errorText()));
        const QVariantMap body = saves("scheduled-jobs/" + id).first().toMap();
        // The job was stored by names, Settlements and SettlementsSending, and goes back as 1 and
        // 3. A name in the body would convert to 0 and fail here.
        QCOMPARE(body.value("type").toInt(), 1);
        QCOMPARE(body.value("action").toInt(), 3);
        QVERIFY(!body.contains("status"));
        ScheduledJobModel again;
        QVERIFY(load(again, id));
        // A second model reads the date back from the service. Whole seconds are compared, so
        // milliseconds lost on the way do not matter.
        QCOMPARE(again.scheduledFor().toSecsSinceEpoch(), when.toSecsSinceEpoch());
    }

    void itemChangesRefilterFromTheAnswer()
    {
        const qint64 a = addSettlement(freightLines);
        const qint64 b = addSettlement(freightLines);
        const qint64 c = addSettlement(freightLines);
        const QString id = addJob("Settlements", "Scheduled", { a });
        ScheduledJobModel job;
        QVERIFY(load(job, id));
        QString before = filterOf(job);
        // The ids are given as c, b, against the order they were created in, so the logged body
        // shows that the caller's order is kept. With a already in the job the table then has 3
        // rows.
        job.addItems({ QString::number(c), QString::number(b) });
        QVERIFY(refiltered(job, before));
        QCOMPARE(server()
                     .requestLog("scheduled-jobs/" + id + "/add-items")
                     .first()
                     .toMap()
                     .value("body")
                     .toMap()
                     .value("ids"),
            (QVariantList { c, b }));
        QTRY_COMPARE_WITH_TIMEOUT(job.itemsTableModel()->rowCount(), 3, 10000);

        // Nothing checked: an empty object.
        before = filterOf(job);
        job.removeCheckedItems();
        // Removing nothing need not change the filter, so the request log is what tells that the
        // request went out.
        QTRY_VERIFY_WITH_TIMEOUT(
            !server().requestLog("scheduled-jobs/" + id + "/remove-items").isEmpty(), 10000);
        QCOMPARE(server()
                     .requestLog("scheduled-jobs/" + id + "/remove-items")
                     .first()
                     .toMap()
                     .value("body")
                     .toMap(),
            QVariantMap());

        before = filterOf(job);
        job.removeItem(QString::number(c));
        QVERIFY(refiltered(job, before));
        // Of a, b and c only c was taken out, which leaves the 2 rows expected next.
        QVERIFY(!filterOf(job).contains(QString::number(c)));
        QTRY_COMPARE_WITH_TIMEOUT(job.itemsTableModel()->rowCount(), 2, 10000);
        // An item that names nothing sends nothing.
        job.removeItem(QString());
        QVERIFY(server().requestLog("scheduled-jobs/" + id + "/remove-item/").isEmpty());
    }

    // An item added and at once removed again, the add's answer slow: the
    // service gets the removal after the add and the table shows neither.
    void changesMadeTogetherReachTheServiceInTheirOrder()
    {
        const qint64 a = addSettlement(freightLines);
        const qint64 b = addSettlement(freightLines);
        const QString id = addJob("Settlements", "Scheduled", { a });
        ScheduledJobModel job;
        QVERIFY(load(job, id));
        QTRY_COMPARE_WITH_TIMEOUT(job.itemsTableModel()->rowCount(), 1, 10000);
        // The add is answered after 600 ms and the removal is asked for after about 100 ms, so the
        // two overlap. A delay shorter than that wait would no longer test the order.
        server().armDelay("scheduled-jobs/" + id + "/add-items", 600);
        job.addItems({ QString::number(b) });
        QTest::qWait(100); // the add on its way
        job.removeItem(QString::number(b));
        QTRY_VERIFY_WITH_TIMEOUT(
            !server().requestLog("scheduled-jobs/" + id + "/remove-item/" + QString::number(b)).isEmpty(),
            10000);
        // A fresh model shows what the service stored. Had the removal been handled first, the
        // later add would have left b in the job.
        ScheduledJobModel again;
        QVERIFY(load(again, id));
        QVERIFY2(filterOf(again).contains(QString::number(a)), qPrintable(filterOf(again)));
        QVERIFY2(!filterOf(again).contains(QString::number(b)), qPrintable(filterOf(again)));
        // The removal answered last: the table shows what the service holds.
        QTRY_COMPARE_WITH_TIMEOUT(filterOf(job), filterOf(again), 10000);
        QCOMPARE(job.errorText(), QString());
    }

    void anotherCompanysItemIsRefused()
    {
        const QString dedicated = idByName(QStringLiteral("companies"), QStringLiteral("NW Dedicated"));
        const qint64 mine = addSettlement(freightLines);
        // The job is stored with freightLines as its company, so mine fits it and this settlement
        // does not.
        const qint64 theirs = addSettlement(dedicated);
        const QString id = addJob("Settlements", "Scheduled", { mine });
        ScheduledJobModel job;
        QVERIFY(load(job, id));
        const QString before = filterOf(job);
        QSignalSpy errors(&job, &EditModel::error);
        job.addItems({ QString::number(theirs) });
        QVERIFY(errors.wait(10000));
        QVERIFY2(errors.first().first().toString().contains("another company"),
            qPrintable(errors.first().first().toString()));
        // A refused add leaves the filter as it was before the request.
        QCOMPARE(filterOf(job), before);
    }

    void failedLoadEndsLoading()
    {
        ScheduledJobModel job;
        QSignalSpy errors(&job, &EditModel::error);
        // The helper returns true because loading ended, not because it succeeded; the failure
        // shows in the single error signal and the error text.
        QVERIFY(load(job, QStringLiteral("999999")));
        QCOMPARE(errors.count(), 1);
        QVERIFY(!job.loading());
        QVERIFY(!job.errorText().isEmpty());
        QCOMPARE(job.itemsTableModel(), nullptr);
    }

    void unknownTypeIsReadOnlyWithoutItems()
    {
        const QString id = addJob("Settlements", "Scheduled", { 1 });
        // The job is stored first so that its id is real, then one GET is answered with a type the
        // model does not know.
        server().armFault("scheduled-jobs/" + id, 200, 1,
            { { "method", "GET" },
                { "body",
                    QVariantMap { { "id", id.toLongLong() }, { "type", "Payroll" }, { "status", "Scheduled" },
                        { "action", "SettlementsExport" },
                        { "jobParams", QVariantMap { { "ids", QVariantList { 1 } } } } } } });
        ScheduledJobModel job;
        QVERIFY(load(job, id));
        // An unknown type becomes -1. It outweighs the rest of the answer: the status is Scheduled
        // and there is an id, yet the job is read-only and has no items table.
        QCOMPARE(int(job.type()), -1);
        QVERIFY(job.readOnly());
        QCOMPARE(job.itemsTableModel(), nullptr);
    }
};

QTEST_MAIN(TestScheduledJob)
#include "tst_scheduledjob.moc"
