/*
 * Checks a list model that asks the service for the jobs of one type and action and replaces its
 * rows with the answer. A test sets the kind if it matters, calls select and reads the rows back
 * by role through column. Except where the demo's own jobs are read, answers are made up with
 * armFault and taken in the order they were armed. A model reset marks an answer that was
 * accepted, the error signal one that failed.
 */
#include "common/DemoAccounts.h"
#include "common/SessionTestCase.h"
#include "models/scheduling/ScheduledShortListModel.h"
#include "tools/http/HttpRequest.h"
#include "tools/http/HttpResult.h"

#include <QSignalSpy>
#include <QTest>
#include <QUrlQuery>

// The "Scheduled" drop-down's jobs against the local service: the query of
// each kind, rows in the order of the answer, an empty answer, errors, the
// status names and a stale answer that arrives last.
class TestScheduledShortList : public SessionTestCase
{
    Q_OBJECT

    static constexpr int messageRole = Qt::UserRole + 1;
    // Roles are written as numbers, so renumbering them in the model fails these tests.
    // Qt::UserRole + 2, between the message and the id, is the date and is used directly below.
    static constexpr int idRole = Qt::UserRole + 3;
    static constexpr int statusRole = Qt::UserRole + 4;

    // Reads one role from top to bottom as text. A value that is not set becomes an empty string,
    // which is how a job without a status name appears in the comparisons.
    static QStringList column(const ScheduledShortListModel &model, int role)
    {
        QStringList values;
        for (int row = 0; row < model.rowCount(); ++row)
            values << model.data(model.index(row, 0), role).toString();
        return values;
    }

    // The status is a QVariant so that a test can send a number or, wrongly typed on purpose, a
    // name. The message carries the id: job 30 gives "<b>Job 30</b>".
    static QVariantMap job(int id, const QVariant &status)
    {
        return { { "id", id }, { "message", QStringLiteral("<b>Job %1</b>").arg(id) },
            { "scheduledDate", "2026-12-30T06:00:00Z" }, { "status", status } };
    }

    // The spy exists before select, so the reset cannot be missed. The result is false if none
    // comes within 10 seconds; the test of a failed request waits for the error signal instead.
    static bool selectAndReset(ScheduledShortListModel &model)
    {
        QSignalSpy reset(&model, &QAbstractItemModel::modelReset);
        model.select();
        return reset.wait(10000);
    }

private Q_SLOTS:
    void initTestCase()
    {
        SessionTestCase::initTestCase();
        QVERIFY(signInAs(DemoAccounts::admin));
    }

    void asksByNumbers_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<int>("action");
        QTest::addColumn<QString>("shownStatus");
        QTest::newRow("settlements sending") << int(ScheduledJobManager::Type::Settlements)
                                             << int(ScheduledJobManager::Action::SettlementsSending)
                                             << "Successful";
        QTest::newRow("invoicing factoring") << int(ScheduledJobManager::Type::Invoicing)
                                             << int(ScheduledJobManager::Action::InvoicingFactoring) << "Error";
    }
    void asksByNumbers()
    {
        QFETCH(int, type);
        QFETCH(int, action);
        QFETCH(QString, shownStatus);
        ScheduledShortListModel model;
        // The setters taking plain numbers are used here, those taking the enums in the next test.
        model.setTypeNumber(type);
        model.setActionNumber(action);
        QVERIFY(selectAndReset(model));
        const QVariantList log = server().requestLog("scheduled-jobs/short-list");
        QCOMPARE(log.size(), 1);
        const QUrlQuery query(log.first().toMap().value("query").toString());
        QCOMPARE(query.queryItemValue("type"), QString::number(type));
        QCOMPARE(query.queryItemValue("action"), QString::number(action));
        // The demo's finished job of that kind.
        QVERIFY2(column(model, statusRole).contains(shownStatus), qPrintable(column(model, statusRole).join(',')));
    }

    void rowsInReplyOrderWithStatusNames()
    {
        ScheduledShortListModel model;
        model.setType(ScheduledJobManager::Type::Settlements);
        model.setAction(ScheduledJobManager::Action::SettlementsSending);
        // The ids 30, 10, 20, 40 are in no sorted order, so a model that sorted its rows would
        // fail. Status 1 reads as Scheduled and 4 as Canceled.
        server().armFault("scheduled-jobs/short-list", 200, 1,
            { { "body", QVariantList { job(30, 1), job(10, 4), job(20, 9), job(40, "Scheduled") } } });
        QVERIFY(selectAndReset(model));
        QCOMPARE(column(model, idRole), QStringList({ "30", "10", "20", "40" }));
        // An unknown number and a name instead of a number show no status.
        QCOMPARE(column(model, statusRole), QStringList({ "Scheduled", "Canceled", "", "" }));
        QCOMPARE(column(model, messageRole).first(), QStringLiteral("<b>Job 30</b>"));
        QCOMPARE(model.roleNames().value(Qt::UserRole + 2), QByteArray("date"));
        QVERIFY(model.data(model.index(0, 0), Qt::UserRole + 2).toDateTime().isValid());

        // A successful answer without jobs empties the list.
        server().armFault("scheduled-jobs/short-list", 200, 1, { { "body", QVariantList() } });
        // An empty answer has to reset the model too, or this wait would run out.
        QVERIFY(selectAndReset(model));
        QCOMPARE(model.rowCount(), 0);
    }

    void anErrorIsReportedOnceAndKeepsTheRows()
    {
        ScheduledShortListModel model;
        // One row is loaded first, so that there is something the failed request could wrongly
        // remove.
        server().armFault("scheduled-jobs/short-list", 200, 1, { { "body", QVariantList { job(5, 2) } } });
        QVERIFY(selectAndReset(model));
        QSignalSpy errors(&model, &ScheduledShortListModel::error);
        server().armFault("scheduled-jobs/short-list", 400, 1,
            { { "body", QVariantMap { { "message", "The job list is not available" } } } });
        model.select();
        QVERIFY(errors.wait(10000));
        QCOMPARE(errors.first().at(0).toString(), QStringLiteral("The job list is not available"));
        QCOMPARE(column(model, idRole), QStringList({ "5" }));
        // Nothing more comes of that answer.
        QVERIFY(!errors.wait(300));
        QCOMPARE(errors.size(), 1);
        // Clearing takes effect at once, with no answer to wait for.
        model.clear();
        QCOMPARE(model.rowCount(), 0);
    }

    void anOlderAnswerArrivingLastIsDropped()
    {
        ScheduledShortListModel model;
        // The first request gets job 1 after 1200 ms, the second gets job 2 without delay, so the
        // answers arrive in reverse order.
        server().armFault("scheduled-jobs/short-list", 200, 1,
            { { "delayMs", 1200 }, { "body", QVariantList { job(1, 1) } } });
        server().armFault("scheduled-jobs/short-list", 200, 1, { { "body", QVariantList { job(2, 1) } } });
        QSignalSpy reset(&model, &QAbstractItemModel::modelReset);
        model.select();
        // The first request has taken its fault before the second is sent.
        QVERIFY(QTest::qWaitFor([this] { return server().armedFaults().size() == 1; }, 10000));
        model.select();
        QVERIFY(reset.wait(10000));
        QCOMPARE(column(model, idRole), QStringList({ "2" }));
        // A request sent after the slow one, answered after it.
        server().armFault("jobs-probe", 200, 1, { { "delayMs", 1500 }, { "body", QVariantMap() } });
        // The probe is sent later than the slow request and waits 1500 ms against its 1200, so
        // once it finishes the older answer has had its time to arrive.
        HttpRequest probe;
        QSignalSpy probed(&probe, &HttpRequest::finished);
        probe.get(QStringLiteral("jobs-probe"));
        QVERIFY(probed.wait(10000));
        // Accepting the older answer would have made a second reset and put job 1 in place of job
        // 2.
        QCOMPARE(reset.size(), 1);
        QCOMPARE(column(model, idRole), QStringList({ "2" }));
    }
};

// The guiless main creates a QCoreApplication, which is enough for a model and its requests; no
// window system is needed.
QTEST_GUILESS_MAIN(TestScheduledShortList)
#include "tst_scheduledshortlist.moc"
