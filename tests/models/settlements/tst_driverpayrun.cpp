#include "DriverPayTestCase.h"
#include "common/DemoAccounts.h"
#include "common/RequestLog.h"
#include "models/scheduling/ScheduleSendModel.h"
#include "tools/converters/DateHelper.h"
#include "tools/converters/MoneyConverter.h"
#include "tools/http/HttpRequest.h"

#include <QFile>
#include <QTemporaryDir>

// A driver pay run of Northwind Freight Lines against the local service:
// loading the drivers, their pay facts and the run total, refreshing,
// previews, the scheduled sending of a run, cancelling, and a run in which
// one driver is refused. Demo records used: drivers Maria Lopez, Aisha Khan
// (paid to Khan Trucking LLC), Tom Becker, Dana Whitfield, Nick Foster
// (flat salary, nothing driven) and Samuel Reed (payables frozen).
class TestDriverPayRun : public DriverPayTestCase
{
    Q_OBJECT

    // Puts a driver's frozen payables on or off, as the driver page saves it.
    bool freeze(const QString &id, bool frozen)
    {
        HttpRequest request;
        QSignalSpy done(&request, &HttpRequest::finished);
        request.put(QStringLiteral("drivers/%1").arg(id), HttpParams { { "freezePayable", frozen } });
        return done.wait(10000) && done.first().at(0).value<HttpResult>().isSuccess();
    }

    // Runs the listed approved drivers (or one) and waits for the end.
    static bool run(SettlementsDriversListModel &list, const QString &id = QString())
    {
        QSignalSpy finished(&list, &SettlementsItemsListModel::finished);
        list.process(id);
        return finished.count() > 0 || finished.wait(20000);
    }

    static void sendLater(SettlementsDriversListModel &list, const QDateTime &when)
    {
        list.scheduledSendModel()->setSend(true);
        list.scheduledSendModel()->setSendTime(ScheduleSendModel::Custom);
        list.scheduledSendModel()->setSendCustomDate(when);
    }

    // A minute of the service's day after tomorrow, different for each case.
    static QDateTime someMinute(int minute)
    {
        const QDateTime now = DateHelper::currentServerDateTime();
        return QDateTime(now.date().addDays(2), QTime(9, minute));
    }

private Q_SLOTS:
    void initTestCase()
    {
        DriverPayTestCase::initTestCase();
        QVERIFY(signInAs(DemoAccounts::admin));
        findDemoRecords();
        QVERIFY(!company.isEmpty() && !maria.isEmpty() && !aisha.isEmpty() && !nick.isEmpty());
    }

    void loadingQueryItems_data()
    {
        QTest::addColumn<int>("operation");
        QTest::addColumn<QString>("item");
        QTest::addColumn<QString>("value");
        QTest::newRow("all") << 0 << ""
                             << "";
        QTest::newRow("owner operators") << 1 << "driverType"
                                         << "Owner";
        QTest::newRow("W2") << 2 << "taxForm"
                            << "W2";
        QTest::newRow("loaded miles") << 3 << "payMethod"
                                      << "LoadedMiles";
        QTest::newRow("1099") << 4 << "taxForm"
                              << "F1099";
    }

    void loadingQueryItems()
    {
        QFETCH(int, operation);
        QFETCH(QString, item);
        auto list = newList();
        list->setCutoffDate(QDate(2025, 3, 5));
        QSignalSpy reset(list.get(), &QAbstractItemModel::modelReset);
        switch (operation) {
        case 0:
            list->addAll();
            break;
        case 1:
            list->addAllOwnerOperators();
            break;
        case 2:
            list->addW2TaxFormDrivers();
            break;
        case 3:
            list->addLoadedMilesPayMethodDrivers();
            break;
        default:
            list->add1099TaxFormDrivers();
        }
        QVERIFY(reset.wait(10000));
        const QList<QUrlQuery> sent = RequestLog::queries(server(), "settlements/driver-list");
        QCOMPARE(sent.size(), 1);
        QStringList expected { "invoicingCompanyId", "cutoffDate" };
        if (!item.isEmpty())
            expected.append(item);
        QCOMPARE(RequestLog::names(sent.first()), expected);
        QCOMPARE(sent.first().queryItemValue("cutoffDate"), QString("2025-03-05"));
        QCOMPARE(sent.first().queryItemValue("invoicingCompanyId"), company);
        if (!item.isEmpty())
            QTEST(sent.first().queryItemValue(item), "value");
    }

    void driversAndTheirPayFacts()
    {
        auto list = newList();
        QVERIFY(loadAll(*list));
        for (const QString &id : { maria, aisha, tom, dana, nick })
            QVERIFY2(rowOf(*list, id) >= 0, qPrintable(id));
        QCOMPARE(rowOf(*list, idByName("drivers", "Reed", "lastName")), -1); // frozen
        QCOMPARE(list->index(rowOf(*list, aisha)).data(ListMenuItemsModel::ExtraTextRole).toString(),
            QString("Khan Trucking LLC"));
        QCOMPARE(list->fuelCardDeducted(aisha), int(DriverModel::Deduct::Owner));
        QCOMPARE(list->payToOwnerId(aisha), khanTrucking.toUInt());
        QCOMPARE(list->payToOwnerValue(aisha), 75.0);
        QCOMPARE(list->payMethod(aisha), int(DriverModel::PayMethod::Percent));
        QCOMPARE(list->payMethod(nick), int(DriverModel::PayMethod::FlatSalary));
        QCOMPARE(list->payValue(nick), 1150.0);
        // A driver never listed.
        QCOMPARE(list->payMethod("987654"), 2);
        QCOMPARE(list->payValue("987654"), 0.0);
        // Nobody approved: a total of 0 without asking the service.
        QCOMPARE(list->total(), MoneyConverter::money2String(0));
        QCOMPARE(list->checkedItems(), 0);
        QCOMPARE(server().requestCount("settlements/totals"), 0);
    }

    void addItemRefusals_data()
    {
        QTest::addColumn<QString>("id");
        QTest::newRow("empty") << "";
        QTest::newRow("zero") << "0";
        QTest::newRow("no number") << "abc";
        QTest::newRow("past 32 bits") << "4294967296";
        QTest::newRow("listed already") << "LISTED";
    }

    void addItemRefusals()
    {
        QFETCH(QString, id);
        auto list = newList();
        list->addItem(nick, false, "Nick Foster", "", 0, 0, 0, 0, 3, 1150, 0);
        QCOMPARE(list->rowCount(), 1);
        list->addItem(id == "LISTED" ? nick : id, false, "Someone", "", 0, 0, 0, 0, 1, 0.5, 0);
        QCOMPARE(list->rowCount(), 1);
        // An approved driver added asks for the run total.
        list->addItem(maria, true, "Maria Lopez", "", 1, 1, 0, 0, 1, 0.62, 0);
        QCOMPARE(list->rowCount(), 2);
        QSignalSpy total(list.get(), &SettlementsDriversListModel::totalChanged);
        QVERIFY(total.wait(10000));
        QCOMPARE(list->checkedItems(), 1);
        QVERIFY(MoneyConverter::string2Money(list->total()) != 0);
    }

    void failedLoadsAreReported()
    {
        auto list = newList();
        QSignalSpy errors(list.get(), &ListMenuItemsModel::error);
        server().armFault("settlements/driver-list", 500, 1,
            { { "body", QVariantMap { { "message", "Lists are down" } } } });
        list->addAll();
        QVERIFY(errors.wait(10000));
        QCOMPARE(errors.first().at(0).toString(), QString("Lists are down"));
        QCOMPARE(list->rowCount(), 0);

        QVERIFY(loadAll(*list));
        const int before = list->rowCount();
        server().armFault(
            "drivers/list", 500, 1, { { "body", QVariantMap { { "message", "Refresh failed" } } } });
        list->refresh(0);
        QVERIFY(errors.wait(10000));
        QCOMPARE(errors.last().at(0).toString(), QString("Refresh failed"));
        QCOMPARE(list->rowCount(), before);
        QVERIFY(list->refreshEnabled());
    }

    void refreshDropsAFrozenDriver()
    {
        auto list = newList();
        QVERIFY(loadAll(*list));
        QVERIFY(rowOf(*list, dana) >= 0);
        QVERIFY(freeze(dana, true));
        QSignalSpy current(list.get(), &SettlementsItemsListModel::changeCurrentIndex);
        list->refresh(rowOf(*list, maria));
        QVERIFY(current.wait(10000));
        QCOMPARE(rowOf(*list, dana), -1);
        QCOMPARE(current.first().at(0).toInt(), rowOf(*list, maria));
        QVERIFY(freeze(dana, false));
    }

    void onlyTheLatestTotalApplies()
    {
        auto list = newList();
        list->addItem(nick, true, "Nick Foster", "", 0, 0, 0, 0, 3, 1150, 0);
        // Checked in the list as the service approved him: a run posts approved drivers only.
        QVERIFY(approve(*list, { nick }));
        QSignalSpy total(list.get(), &SettlementsDriversListModel::totalChanged);
        QSignalSpy errors(list.get(), &ListMenuItemsModel::error);
        QVERIFY(total.wait(10000));
        // An older answer that comes late must not show: A is slow, B
        // overtakes it, and C, slower still, arrives after A.
        QStringList shown;
        connect(list.get(), &SettlementsDriversListModel::totalChanged, this,
            [&] { shown.append(list->total()); });
        server().armDelay("settlements/totals", 300, 1);
        list->calcTotal(); // A: without the paycheck below
        QVERIFY(QTest::qWaitFor([&] { return server().armedFaults().isEmpty(); }, 10000));
        list->saveToPaycheck(nick, 2000, 1); // B
        QVERIFY(QTest::qWaitFor([&] { return shown.size() == 1; }, 10000));
        server().armDelay("settlements/totals", 700, 1);
        list->calcTotal(); // C
        QVERIFY2(QTest::qWaitFor([&] { return shown.size() == 2; }, 10000),
            qPrintable(errors.isEmpty() ? QString() : errors.last().at(0).toString()));
        QCOMPARE(shown, QStringList(2, MoneyConverter::money2String(2000)));
        // A paycheck of exactly 0 is none: the one entered before it stays,
        // and nothing is asked again.
        const int asked = server().requestCount("settlements/totals");
        list->saveToPaycheck(nick, 0, 0);
        QCOMPARE(server().requestCount("settlements/totals"), asked);
        QCOMPARE(list->manualPaychecksJson().size(), 1);
        QCOMPARE(list->manualPaychecksJson().first().toMap().value("value").toDouble(), 2000.0);
        QCOMPARE(list->total(), MoneyConverter::money2String(2000));
    }

    void driversAddedTogetherAskOneTotalAtATime()
    {
        // Drivers added one after the other (as a whole list is) ask for the
        // total while the first answer is on its way: one more request for
        // all of them follows, not one per driver, and shows all of them.
        auto list = newList();
        QSignalSpy total(list.get(), &SettlementsDriversListModel::totalChanged);
        // Nothing is posted here and a total counts any checked driver: the
        // three are added back to back, with no approval's answer between
        // them to ask for a total of its own.
        const int before = server().requestCount("settlements/totals");
        list->addItem(nick, true, "Nick Foster", "", 0, 0, 0, 0, 3, 1150, 0);
        list->addItem(maria, true, "Maria", "", 0, 0, 0, 0, 2, 0, 0);
        list->addItem(aisha, true, "Aisha", "", 0, 0, 0, 0, 2, 0, 0);
        QVERIFY(QTest::qWaitFor([&] { return list->checkedItems() == 3; }, 10000));
        QCOMPARE(server().requestCount("settlements/totals") - before, 2);
        const QString whole = list->total();
        // The same drivers' total asked for alone.
        total.clear();
        list->calcTotal();
        QVERIFY(total.wait(10000));
        QCOMPARE(list->total(), whole);
        QCOMPARE(list->checkedItems(), 3);
    }

    void previewsAreWrittenAndFailuresReported()
    {
        auto list = newList();
        QVERIFY(loadAll(*list));
        SettlementsDriverModel *model = prepared(*list, maria);
        QVERIFY(model);
        QTemporaryDir folder;
        const QString path = folder.filePath("preview.pdf");
        QSignalSpy errors(model, &TableModel::error);
        model->exportToFile(QUrl::fromLocalFile(path));
        QVERIFY(QTest::qWaitFor([&] { return QFile::exists(path); }, 10000));
        QFile written(path);
        QVERIFY(written.open(QIODevice::ReadOnly));
        QVERIFY(written.readAll().startsWith("%PDF"));
        QCOMPARE(RequestLog::queries(server(), "settlements/preview", "POST").last().queryItemValue("type"),
            QString("0"));

        server().armFault(
            "settlements/preview", 500, 1, { { "body", QVariantMap { { "message", "No preview" } } } });
        model->exportToFile(QUrl::fromLocalFile(path));
        QVERIFY(errors.wait(10000));
        QCOMPARE(errors.last().at(0).toString(), QString("No preview"));
        // The preview's folder is made when it does not exist yet.
        const QString inNewFolder = folder.filePath("new/folder/preview.pdf");
        model->exportToFile(QUrl::fromLocalFile(inNewFolder));
        QVERIFY(QTest::qWaitFor([&] { return QFile::exists(inNewFolder); }, 10000));
        QFile madeThere(inNewFolder);
        QVERIFY(madeThere.open(QIODevice::ReadOnly));
        QVERIFY(madeThere.readAll().startsWith("%PDF"));
        // A folder a file blocks cannot be made: told.
        model->exportToFile(QUrl::fromLocalFile(folder.filePath("preview.pdf/preview.pdf")));
        QVERIFY(errors.wait(10000));
        QCOMPARE(errors.last().at(0).toString(), QString("Could not write the file to selected directory!"));
        // Nothing is sent for a file that is not local.
        const int sent = server().requestCount("settlements/preview");
        model->exportToFile(QUrl("https://example.com/preview.pdf"));
        QCOMPARE(server().requestCount("settlements/preview"), sent);
    }

    void noJobWhenSentAtOnceOrNotSent_data()
    {
        QTest::addColumn<bool>("send");
        QTest::newRow("not sent") << false;
        QTest::newRow("sent immediately") << true;
    }

    void noJobWhenSentAtOnceOrNotSent()
    {
        QFETCH(bool, send);
        auto list = newList();
        list->addItem(nick, true, "Nick Foster", "", 0, 0, 0, 0, 3, 1150, 0);
        // Checked in the list as the service approved him: a run posts approved drivers only.
        QVERIFY(approve(*list, { nick }));
        list->scheduledSendModel()->setSend(send);
        list->scheduledSendModel()->setSendTime(ScheduleSendModel::Immediately);
        server().clearSinks();
        QVERIFY(run(*list, nick));
        QCOMPARE(server().requestCount("scheduled-jobs*"), 0);
        const QList<QUrlQuery> posts = RequestLog::queries(server(), "settlements", "POST");
        QCOMPARE(posts.size(), 1);
        QCOMPARE(RequestLog::names(posts.first()), QStringList { "sendImmediately" });
        QCOMPARE(posts.first().queryItemValue("sendImmediately"), send ? QString("1") : QString("0"));
        QVERIFY(!isChecked(*list, nick));
        QCOMPARE(list->progressValue(), 1);
        QCOMPARE(server().sinkEntries("email").size(), send ? 1 : 0);
    }

    void aPastMinuteIsRefused()
    {
        auto list = newList();
        list->addItem(nick, true, "Nick Foster", "", 0, 0, 0, 0, 3, 1150, 0);
        // Checked in the list as the service approved him: a run posts approved drivers only.
        QVERIFY(approve(*list, { nick }));
        sendLater(*list, DateHelper::currentServerDateTime().addSecs(-60));
        QSignalSpy errors(list.get(), &ListMenuItemsModel::error);
        QSignalSpy finished(list.get(), &SettlementsItemsListModel::finished);
        list->process();
        QCOMPARE(errors.count(), 1);
        QCOMPARE(errors.first().at(0).toString(), QString("Settlement send date must be in the future"));
        QCOMPARE(finished.count(), 0);
        QCOMPARE(server().requestCount("scheduled-jobs*"), 0);
        QCOMPARE(server().requestCount("settlements", "POST"), 0);
    }

    void anExistingJobIsReusedAndKept()
    {
        const QDateTime when = someMinute(5);
        const QVariantList made = server().addRecords(tenant(), "scheduled-jobs",
            QVariantMap { { "type", "Settlements" }, { "action", "SettlementsSending" },
                { "status", "Scheduled" },
                { "scheduledDate", DateHelper::toServerTimeZone(when).toUTC().toString(Qt::ISODateWithMs) },
                { "jobParams", QVariantMap { { "companyId", company.toLongLong() } } } });
        QCOMPARE(made.size(), 1);
        const QString job = made.first().toMap().value("id").toString();
        for (bool fails : { true, false }) {
            auto list = newList();
            list->addItem(nick, true, "Nick Foster", "", 0, 0, 0, 0, 3, 1150, 0);
            // Checked in the list as the service approved him: a run posts approved drivers only.
            QVERIFY(approve(*list, { nick }));
            sendLater(*list, when);
            server().clearRequestLog();
            if (fails)
                server().armFault("settlements", 409, 1, { { "method", "POST" } });
            QVERIFY(run(*list));
            QCOMPARE(server().requestCount("scheduled-jobs", "POST"), 0);
            QCOMPARE(
                RequestLog::queries(server(), "settlements", "POST").last().queryItemValue("jobId"), job);
            QCOMPARE(server().requestCount("scheduled-jobs/*", "DELETE"), 0);
            QCOMPARE(isChecked(*list, nick), fails);
        }
        QVERIFY(!server().record(tenant(), "scheduled-jobs", job.toLongLong()).isEmpty());
    }

    void aCreatedJobGoesWhenAllFail_data()
    {
        QTest::addColumn<bool>("fails");
        QTest::newRow("all fail") << true;
        QTest::newRow("one succeeds") << false;
    }

    void aCreatedJobGoesWhenAllFail()
    {
        QFETCH(bool, fails);
        auto list = newList();
        list->addItem(nick, true, "Nick Foster", "", 0, 0, 0, 0, 3, 1150, 0);
        // Checked in the list as the service approved him: a run posts approved drivers only.
        QVERIFY(approve(*list, { nick }));
        sendLater(*list, someMinute(fails ? 10 : 11));
        if (fails)
            server().armFault("settlements", 409, 1, { { "method", "POST" } });
        QVERIFY(run(*list));
        const QVariantList created = bodies("scheduled-jobs");
        QCOMPARE(created.size(), 1);
        QCOMPARE(created.first().toMap().value("action").toInt(), 3);
        QCOMPARE(created.first().toMap().value("jobParams").toMap().value("companyId").toString(), company);
        // The job goes after the run's end, when nothing uses it.
        if (fails)
            QVERIFY(QTest::qWaitFor(
                [&] { return server().requestCount("scheduled-jobs/*", "DELETE") == 1; }, 10000));
        else
            QCOMPARE(server().requestCount("scheduled-jobs/*", "DELETE"), 0);
        QCOMPARE(list->errorText().isEmpty(), !fails);
    }

    void cancelWhileTheJobIsLookedUp()
    {
        auto list = newList();
        list->addItem(nick, true, "Nick Foster", "", 0, 0, 0, 0, 3, 1150, 0);
        // Checked in the list as the service approved him: a run posts approved drivers only.
        QVERIFY(approve(*list, { nick }));
        sendLater(*list, someMinute(20));
        server().armDelay("scheduled-jobs/list", 500, 1);
        list->process();
        list->cancel();
        QVERIFY(
            QTest::qWaitFor([&] { return server().requestCount("scheduled-jobs/*", "DELETE") == 1; }, 10000));
        QCOMPARE(server().requestCount("settlements", "POST"), 0);
        QVERIFY(isChecked(*list, nick));
    }

    void cancelWhileAPostIsOut()
    {
        auto list = newList();
        list->addItem(nick, true, "Nick Foster", "", 0, 0, 0, 0, 3, 1150, 0);
        // Checked in the list as the service approved him: a run posts approved drivers only.
        QVERIFY(approve(*list, { nick }));
        sendLater(*list, someMinute(25));
        server().armDelay("settlements", 600, 1);
        QSignalSpy progress(list.get(), &SettlementsItemsListModel::progressValueChanged);
        list->process();
        QVERIFY(QTest::qWaitFor([&] { return server().armedFaults().isEmpty(); }, 10000));
        list->cancel();
        // No second run while the post is out: it could pay Nick twice.
        list->process();
        QCOMPARE(server().requestCount("scheduled-jobs", "POST"), 1);
        // The post's answer still counts: Nick is paid, so the job stays.
        QVERIFY(QTest::qWaitFor([&] { return !isChecked(*list, nick); }, 10000));
        QCOMPARE(list->progressValue(), 1);
        QCOMPARE(server().requestCount("scheduled-jobs/*", "DELETE"), 0);
        QCOMPARE(server().requestCount("settlements", "POST"), 1);
    }

    void cancelBetweenTwoDriversKeepsAUsedJob()
    {
        auto list = newList();
        list->addItem(nick, true, "Nick Foster", "", 0, 0, 0, 0, 3, 1150, 0);
        // Checked in the list as the service approved him: a run posts approved drivers only.
        QVERIFY(approve(*list, { nick }));
        list->addItem(dana, true, "Dana Whitfield", "", 0, 0, 0, 0, 5, 150, 0);
        sendLater(*list, someMinute(30));
        // Nick is paid; the user cancels before Dana's turn.
        connect(list.get(), &SettlementsItemsListModel::progressValueChanged, this, [&] {
            if (list->progressValue() == 1)
                list->cancel();
        });
        list->process();
        QVERIFY(QTest::qWaitFor([&] { return !isChecked(*list, nick); }, 10000));
        QVERIFY(QTest::qWaitFor([&] { return list->progressValue() == 1 && !list->isRunning(); }, 10000));
        QCOMPARE(server().requestCount("settlements", "POST"), 1);
        QCOMPARE(server().requestCount("scheduled-jobs/*", "DELETE"), 0);
        QVERIFY(isChecked(*list, dana));
    }

    void aDriverWhoseChargesFailedIsNotPosted()
    {
        auto list = newList();
        QVERIFY(loadAll(*list));
        QVERIFY(approve(*list, { dana }));
        server().armFault(QStringLiteral("settlements/%1/driver-prepare-charges").arg(dana), 500, 1,
            { { "body", QVariantMap { { "message", "Charges are down" } } } });
        QVERIFY(run(*list, dana));
        QCOMPARE(server().requestCount("settlements", "POST"), 0);
        QVERIFY(isChecked(*list, dana));
        QCOMPARE(
            list->errorText(), QStringLiteral("Charges are down\nDriver %1. Charges are down").arg(dana));
        QVERIFY(approve(*list, { dana }, false));
    }

    void aRunOfThreeWithTheSecondRefused()
    {
        auto list = newList();
        QVERIFY(loadAll(*list));
        QVERIFY(approve(*list, { maria, tom, dana }));
        const QStringList order = list->checkedIdList();
        QCOMPARE(order.size(), 3);
        // The second post is refused.
        connect(list.get(), &SettlementsItemsListModel::progressValueChanged, this, [&] {
            if (list->progressValue() == 1)
                server().armFault("settlements", 409, 1,
                    { { "method", "POST" }, { "body", QVariantMap { { "message", "Payroll is locked" } } } });
        });
        QVERIFY(run(*list));
        QCOMPARE(list->progressValue(), 3);
        QCOMPARE(list->progressMaximum(), 3);
        QVERIFY(!isChecked(*list, order.at(0)));
        QVERIFY(isChecked(*list, order.at(1)));
        QVERIFY(!isChecked(*list, order.at(2)));
        QCOMPARE(list->errorText(), QStringLiteral("Driver %1. Payroll is locked").arg(order.at(1)));
        QVERIFY(approve(*list, { order.at(1) }, false));
    }
};

QTEST_MAIN(TestDriverPayRun)
#include "tst_driverpayrun.moc"
