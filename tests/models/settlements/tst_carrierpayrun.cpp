/*
 * Drives a carrier pay run through the carriers list model and checks what the user would see
 * against what the test service received. A case makes its own list with newList(), fills it from
 * the service or row by row with addItem(), and then runs or refreshes it. A run takes the checked
 * carriers in list order, loads a preparation for each and posts those that have something to pay.
 * Check marks, progress, error text and posted text are then compared with the service's request
 * log and stored records. Some checks read that log from its start and others compare it with a
 * count taken beforehand, so the order of the cases matters.
 */
#include "PayeePayTestCase.h"
#include "common/DemoAccounts.h"
#include "common/RequestLog.h"
#include "models/scheduling/ScheduleSendModel.h"
#include "models/settlements/SettlementsCarrierModel.h"
#include "models/settlements/SettlementsCarriersListModel.h"
#include "tools/converters/DateHelper.h"

#include <QRegularExpression>

#include <memory>

// A carrier pay run of Northwind Freight Lines against the local service:
// the carriers of the period, adding one by hand, queueing the approved
// ones, a run in which one carrier is refused, the scheduled sending of a
// run that posts nothing, refreshing and failed loads. Demo records used:
// Red River Carriers (an invoiced leg, open charges) and Prairie Wind
// Transport (approved; its one demo load is Ready To Bill, no run's, so the
// case gives it an invoiced one); the other carriers are seeded by each case.
class TestCarrierPayRun : public PayeePayTestCase
{
    Q_OBJECT

    std::unique_ptr<SettlementsCarriersListModel> newList()
    {
        auto list = std::make_unique<SettlementsCarriersListModel>();
        list->setInvoicingCompanyId(company);
        // The legs seeded by seedLeg() ended three days ago, so a cutoff two years ahead leaves
        // them well inside the period.
        list->setCutoffDate(QDate::currentDate().addYears(2));
        return list;
    }

    // A carrier with one delivered leg of the given pay.
    QString carrierWithWork(const QString &name, double pay)
    {
        // The leg needs both the carrier's and the order's id, so it is seeded last, and not at
        // all when either is empty. A failure at any of the three steps gives an empty id, which
        // the caller checks once.
        const QString carrier = seedOne("carriers", { { "name", name } });
        const QString order = seedOrder("CR-" + name);
        if (carrier.isEmpty() || order.isEmpty() || seedLeg(order, carrier, pay).isEmpty())
            return QString();
        return carrier;
    }

private Q_SLOTS:
    void initTestCase()
    {
        // This slot hides the base one of the same name, so the shared set-up runs only through
        // this call. findCompany() must come before any case, because newList() and seedOrder()
        // both read the company id.
        PayeePayTestCase::initTestCase();
        QVERIFY(signInAs(DemoAccounts::admin));
        findCompany();
        QVERIFY(!company.isEmpty());
    }

    void theCarriersOfThePeriod()
    {
        const QString prairieWind = idByName("carriers", "Prairie Wind Transport");
        const QString invoiced = seedOrder("CR-PRAIRIE");
        // The leg has to be stored before loadAll() asks for the list, since the list is fetched
        // once and then checked.
        QVERIFY(!invoiced.isEmpty() && !seedLeg(invoiced, prairieWind, 640).isEmpty());
        auto list = newList();
        QVERIFY(loadAll(*list));
        const QList<QUrlQuery> sent = RequestLog::queries(server(), "settlements/carrier-list");
        // The whole list of names is compared, so an added or dropped parameter fails the case, as
        // does a changed order.
        QCOMPARE(RequestLog::names(sent.last()), QStringList({ "invoicingCompanyId", "cutoffDate" }));
        QCOMPARE(sent.last().queryItemValue("invoicingCompanyId"), company);
        const QString redRiver = idByName("carriers", "Red River Carriers");
        QVERIFY(rowOf(*list, redRiver) >= 0);
        // Being listed and being approved are separate: Red River Carriers has work and appears
        // unchecked, while Prairie Wind Transport comes back already checked.
        QVERIFY(!isChecked(*list, redRiver));
        QVERIFY(isChecked(*list, prairieWind));
        QCOMPARE(list->index(rowOf(*list, redRiver)).data(ListMenuItemsModel::TextRole).toString(),
            QString("Red River Carriers"));
    }

    void addItemRefusals_data()
    {
        QTest::addColumn<QString>("id");
        QTest::newRow("zero") << "0";
        QTest::newRow("empty") << "";
        QTest::newRow("no number") << "abc";
        // 4294967296 is 2 to the power of 32, one more than an unsigned 32-bit number can hold.
        // Cut down to 32 bits it would turn into 0.
        QTest::newRow("past 32 bits") << "4294967296";
        QTest::newRow("listed already") << "17";
    }

    void addItemRefusals()
    {
        QFETCH(QString, id);
        auto list = newList();
        // The second addItem() differs from this one in name and check mark, so the "listed
        // already" row would show an overwrite as well as a duplicate.
        list->addItem("17", "Listed Carrier", false);
        QCOMPARE(list->rowCount(), 1);
        list->addItem(id, "Someone", true);
        QCOMPARE(list->rowCount(), 1);
        QVERIFY(!isChecked(*list, "17"));
        QCOMPARE(list->index(0).data(ListMenuItemsModel::TextRole).toString(), QString("Listed Carrier"));
    }

    void threeApprovedOfFiveQueueInListOrder()
    {
        // Carriers without work: each is refused as empty, so nothing is
        // posted, and each stays approved.
        const QStringList ids = seed("carriers",
            { QVariantMap { { "name", "Queue One" } }, QVariantMap { { "name", "Queue Two" } },
                QVariantMap { { "name", "Queue Three" } }, QVariantMap { { "name", "Queue Four" } },
                QVariantMap { { "name", "Queue Five" } } });
        QCOMPARE(ids.size(), 5);
        auto list = newList();
        const bool approved[] = { true, false, true, true, false };
        // The rows share one name, so the error lines checked below can be told apart by carrier
        // id alone.
        for (int i = 0; i < 5; ++i)
            list->addItem(ids.at(i), "Queue", approved[i]);
        // Counted before the run, so that the loop below reads just the requests this run adds to
        // the log.
        const int before = server().requestCount("settlements/*/carrier-prepare-movements");
        QVERIFY(run(*list));
        // Three of the five rows are checked, so the run has three steps. A refused carrier still
        // counts as a finished step, which is why the value also reaches 3.
        QCOMPARE(list->progressMaximum(), 3);
        QCOMPARE(list->progressValue(), 3);
        QStringList prepared;
        const QVariantList log = server().requestLog("settlements/*/carrier-prepare-movements");
        // The carrier id is the last part but one of the path:
        // "settlements/42/carrier-prepare-movements" gives "42".
        for (qsizetype i = before; i < log.size(); ++i)
            prepared.append(log.at(i).toMap().value("path").toString().section('/', -2, -2));
        QCOMPARE(prepared, QStringList({ ids.at(0), ids.at(2), ids.at(3) }));
        // This is the count of the whole log, not a difference, so it holds only while no
        // settlement has been posted before this point.
        QCOMPARE(server().requestCount("settlements", "POST"), 0);
        QCOMPARE(list->errorText(),
            QStringList({ QString("Carrier %1. Settlement cannot be empty.").arg(ids.at(0)),
                            QString("Carrier %1. Settlement cannot be empty.").arg(ids.at(2)),
                            QString("Carrier %1. Settlement cannot be empty.").arg(ids.at(3)) })
                .join('\n'));
        // Refusal leaves the approval alone: rows 0, 2 and 3 stay checked and rows 1 and 4 stay
        // unchecked.
        for (int i = 0; i < 5; ++i)
            QCOMPARE(isChecked(*list, ids.at(i)), approved[i]);
    }

    void anUnapprovedCarrierQueuesNothingAndItsJobGoes()
    {
        const QString carrier = seedOne("carriers", { { "name", "Not Approved Yet" } });
        auto list = newList();
        list->addItem(carrier, "Not Approved Yet", false);
        list->scheduledSendModel()->setSend(true);
        list->scheduledSendModel()->setSendTime(ScheduleSendModel::Custom);
        const QDateTime now = DateHelper::currentServerDateTime();
        // The time is built from the server's date, not the local one, so that it lies ahead by
        // the clock the jobs are compared with.
        list->scheduledSendModel()->setSendCustomDate(QDateTime(now.date().addDays(3), QTime(10, 40)));
        const int deletes = server().requestCount("scheduled-jobs/*", "DELETE");
        // Naming a carrier does not override its approval. The unchecked row queues nothing, so
        // the maximum stays 0, yet the run still has to report its end.
        QVERIFY(run(*list, carrier));
        QCOMPARE(list->progressMaximum(), 0);
        QCOMPARE(server().requestCount("settlements", "POST"), 0);
        // The removal of the job may reach the service after the run has ended, so it is waited
        // for rather than counted at once.
        QVERIFY(QTest::qWaitFor(
            [&] { return server().requestCount("scheduled-jobs/*", "DELETE") == deletes + 1; }, 10000));
    }

    void aRefusedCarrierStaysApprovedACreatedOneIsUnchecked()
    {
        const QString paid = carrierWithWork("Paid Haulers", 500);
        const QString refused = carrierWithWork("Refused Haulers", 300);
        QVERIFY(!paid.isEmpty() && !refused.isEmpty());
        auto list = newList();
        list->addItem(paid, "Paid Haulers", true);
        list->addItem(refused, "Refused Haulers", true);
        // The second post is refused.
        connect(list.get(), &SettlementsItemsListModel::progressValueChanged, this, [&] {
            // Progress 1 means the first carrier is done and the second has not posted yet. Armed
            // before the run, the fault would meet the first carrier's post instead.
            if (list->progressValue() == 1)
                server().armFault("settlements", 409, 1,
                    { { "method", "POST" }, { "body", QVariantMap { { "message", "Payroll is locked" } } } });
        });
        QVERIFY(run(*list));
        // Both carriers count as steps, the refused one included, so the progress is full although
        // one settlement was made.
        QCOMPARE(list->progressValue(), 2);
        QVERIFY(!isChecked(*list, paid));
        QVERIFY(isChecked(*list, refused));
        QCOMPARE(list->errorText(), QString("Carrier %1. Payroll is locked").arg(refused));
        // The run tells which settlement it posted, and whose.
        const QRegularExpression posted(
            "^Settlement (\\d+) for Paid Haulers was posted: total \\S*500\\.00\\.$");
        // The \S* in the pattern lets a currency sign stand before the amount, so the check does
        // not depend on how money is shown.
        QVERIFY2(posted.match(list->postedText()).hasMatch(), qPrintable(list->postedText()));
        // Paid Haulers is first in the list, so its body is the first one, provided no earlier
        // case has posted a settlement.
        const QVariantMap body = bodies("settlements").first().toMap();
        QCOMPARE(body.value("carrierId").toString(), paid);
        QCOMPARE(body.value("type").toString(), QString("Carrier"));
        QCOMPARE(body.value("paycheck").toDouble(), 500.0);
        // A carrier without charges sends no carrierCharges key at all, rather than an empty list.
        QVERIFY(!body.contains("carrierCharges"));
        QCOMPARE(body.value("movementsForCarrier").toList().size(), 1);
        // The service unapproved the paid carrier and settled its leg.
        QCOMPARE(
            server().record(tenant(), "carriers", paid.toLongLong()).value("settlementApproved").toBool(),
            false);
    }

    // A statement sent at once to a carrier with no address is not mailed,
    // and the run says so by the carrier's name.
    void aStatementWithNoAddressIsNotMailed()
    {
        // carrierWithWork() stores nothing but a name for the carrier, which is what leaves the
        // statement without an address.
        const QString unmailed = carrierWithWork("Unmailed Haulers", 250);
        QVERIFY(!unmailed.isEmpty());
        auto list = newList();
        list->addItem(unmailed, "Unmailed Haulers", true);
        list->scheduledSendModel()->setSend(true);
        list->scheduledSendModel()->setSendTime(ScheduleSendModel::Immediately);
        QVERIFY(run(*list));
        const QRegularExpression said("^Settlement (\\d+) for Unmailed Haulers was posted: total \\S*250\\.00\\. "
                                      "Settlement \\1 was not mailed: no e-mail address is known for Unmailed "
                                      "Haulers\\.$");
        // The \1 in the pattern demands that the second sentence name the same settlement number
        // as the first. That number then finds the stored record below.
        const QRegularExpressionMatch match = said.match(list->postedText());
        QVERIFY2(match.hasMatch(), qPrintable(list->postedText()));
        QVERIFY(server()
                    .record(tenant(), "settlements", match.captured(1).toLongLong())
                    .value("emailSentDate")
                    .toString()
                    .isEmpty());
    }

    void refreshDropsACarrierTheReplyLacks()
    {
        const QString redRiver = idByName("carriers", "Red River Carriers");
        auto list = newList();
        // The unknown id takes row 0 and Red River Carriers row 1. Refreshing with row 1 current
        // drops the row above it, so the current index must move to 0.
        list->addItem("987654", "Gone Carrier", false);
        list->addItem(redRiver, "Old name", false);
        QSignalSpy current(list.get(), &SettlementsItemsListModel::changeCurrentIndex);
        list->refresh(1);
        // Refreshing is disabled while the answer is on its way, and must be enabled again once it
        // has been taken in, as checked below.
        QVERIFY(!list->refreshEnabled());
        QVERIFY(current.wait(10000));
        QCOMPARE(idsOf(*list), QStringList { redRiver });
        QCOMPARE(current.first().at(0).toInt(), 0);
        // The refresh also renews the names of the rows it keeps: "Old name" gives way to the
        // stored one.
        QCOMPARE(list->index(0).data(ListMenuItemsModel::TextRole).toString(), QString("Red River Carriers"));
        QVERIFY(list->refreshEnabled());
        const QUrlQuery sent = RequestLog::queries(server(), "carriers/list").last();
        QCOMPARE(sent.queryItemValue("fields", QUrl::FullyDecoded), QString("id,settlementApproved,name"));
    }

    void failedLoadsAreReportedAndKeepTheList()
    {
        auto list = newList();
        QSignalSpy errors(list.get(), &ListMenuItemsModel::error);
        server().armFault("settlements/carrier-list", 500, 1,
            { { "body", QVariantMap { { "message", "Lists are down" } } } });
        list->addAll();
        QVERIFY(errors.wait(10000));
        QCOMPARE(errors.first().at(0).toString(), QString("Lists are down"));
        // The list was empty before this load, so the row added below is what shows that a failure
        // keeps existing rows.
        QCOMPARE(list->rowCount(), 0);

        const QString redRiver = idByName("carriers", "Red River Carriers");
        list->addItem(redRiver, "Red River Carriers", false);
        server().armFault(
            "carriers/list", 500, 1, { { "body", QVariantMap { { "message", "Refresh failed" } } } });
        list->refresh(0);
        // The spy already holds the first error, but wait() returns only on a new signal, so
        // last() is the refresh's error.
        QVERIFY(errors.wait(10000));
        QCOMPARE(errors.last().at(0).toString(), QString("Refresh failed"));
        QCOMPARE(idsOf(*list), QStringList { redRiver });
        // A failed refresh must enable refreshing again too, or the user could not retry.
        QVERIFY(list->refreshEnabled());
    }
};

QTEST_MAIN(TestCarrierPayRun)
#include "tst_carrierpayrun.moc"
