/*
 * Runs the staff list model and the per-user settlement model against a test server, then checks
 * both what the models show and which requests the server recorded. The list holds the users with
 * their pay amounts and asks for the run total; a user's own model, usually obtained through the
 * list, holds the charges and does the posting. The company found in initTestCase goes into what
 * newList and seedUser create, so that step must succeed first. Request counts are read before an
 * action and compared afterwards, so earlier traffic does not disturb a check.
 */
#include "PayeePayTestCase.h"
#include "common/DemoAccounts.h"
#include "models/settlements/SettlementsStaffListModel.h"
#include "models/settlements/SettlementsStaffModel.h"
#include "tools/converters/MoneyConverter.h"

#include <memory>

// A staff pay run of Northwind Freight Lines against the local service: the
// staff users of the period, the run total with the flat payments entered
// by hand, refreshing, one user's charges with the flat payment as paycheck,
// the charges the posting takes and its rounding, and the refusals. Demo
// records used: Grace Kim (flat payment 1,200) and Owen Brooks (900); the
// other users are seeded by each case.
class TestStaffPayRun : public PayeePayTestCase
{
    Q_OBJECT

    std::unique_ptr<SettlementsStaffListModel> newList()
    {
        auto list = std::make_unique<SettlementsStaffListModel>();
        list->setInvoicingCompanyId(company);
        list->setCutoffDate(QDate::currentDate().addYears(2));
        return list;
    }

    // Returns the new user's id as text. The company goes out as a number, and toLongLong gives 0
    // for an empty text, so findCompany has to have filled it before.
    QString seedUser(const QString &name, double flatPayment, bool approved = false)
    {
        return seedOne("users",
            { { "name", name }, { "flatPayment", flatPayment }, { "settlementApproved", approved },
                { "invoicingCompanyId", company.toLongLong() } });
    }

    // Waits until the total shows the answer of the latest totals request.
    static bool totalShown(SettlementsStaffListModel &list, const QString &text)
    {
        // Polls while events are handled and gives up with false after 10 seconds. A text that is
        // already shown passes at once, so a caller has to expect one that differs from the
        // present total, as the steps 12.5, 250 and 0 do below.
        return QTest::qWaitFor([&] { return list.total() == text; }, 10000);
    }

    // Posts the user's settlement as a run does; the body sent.
    QVariantMap post(SettlementsStaffModel &model, bool *success = nullptr)
    {
        // The number of bodies sent so far tells a new post from an older one.
        const int before = int(bodies("settlements").size());
        QSignalSpy finished(&model, &SettlementsInterface::finished);
        model.process(DB::ForeignKey(), false);
        // The model may finish inside process(), and wait() only notices signals sent after it
        // starts; hence the count is looked at first. After a timeout the success flag is left as
        // it was, so callers preset it to the opposite of what they expect.
        if (!finished.count() && !finished.wait(10000))
            return {};
        if (success)
            *success = finished.first().at(0).toBool();
        const QVariantList sent = bodies("settlements");
        return sent.size() > before ? sent.last().toMap() : QVariantMap();
    }

private Q_SLOTS:
    void initTestCase()
    {
        PayeePayTestCase::initTestCase();
        QVERIFY(signInAs(DemoAccounts::admin));
        findCompany();
        QVERIFY(!company.isEmpty());
    }

    void addItemRefusals_data()
    {
        QTest::addColumn<QString>("id");
        QTest::newRow("zero") << "0";
        // 4294967296 is 2 to the power of 32: cut to 32 bits it would become 0, so the id has to
        // be checked for range and not merely shortened.
        QTest::newRow("past 32 bits") << "4294967296";
        QTest::newRow("letters") << "abc";
        QTest::newRow("empty") << "";
        QTest::newRow("listed already") << "17";
    }

    // Lists user 17 as unapproved, then offers the row's id as approved with 99. If that were
    // accepted, it would show as a second row, as 99 in place of 10, as a changed name or as a
    // request for the total. For the duplicate, the first entry wins.
    void addItemRefusals()
    {
        QFETCH(QString, id);
        auto list = newList();
        const int totals = server().requestCount("settlements/totals");
        list->addItem("17", "Listed User", false, 10);
        list->addItem(id, "Someone", true, 99);
        QCOMPARE(list->rowCount(), 1);
        QCOMPARE(list->payValue("17"), 10.0);
        QCOMPARE(list->index(0).data(ListMenuItemsModel::TextRole).toString(), QString("Listed User"));
        // Neither an unapproved user nor a refused one asks for the total.
        QCOMPARE(server().requestCount("settlements/totals"), totals);
        QCOMPARE(list->payValue("987654"), 0.0);
    }

    void addAllListsInReplyOrderAndAsksTheTotalOnce()
    {
        const QString grace = idByName("users", "Grace Kim");
        const QString owen = idByName("users", "Owen Brooks");
        // The unapproved user sits between two approved ones, so a list that grouped by approval
        // would not keep the three side by side in this order.
        const QStringList seeded { seedUser("Run Approved A", 100, true), seedUser("Run Unapproved", 50),
            seedUser("Run Approved B", 200, true) };
        auto list = newList();
        const int totals = server().requestCount("settlements/totals");
        QVERIFY(loadAll(*list));
        const QStringList ids = idsOf(*list);
        const qsizetype at = ids.indexOf(seeded.first());
        QVERIFY(at >= 0);
        QCOMPARE(ids.mid(at, 3), seeded);
        QVERIFY(ids.indexOf(grace) >= 0 && ids.indexOf(grace) < ids.indexOf(owen));
        QCOMPARE(list->payValue(grace), 1200.0);
        QCOMPARE(list->payValue(owen), 900.0);
        QVERIFY(isChecked(*list, seeded.at(0)) && !isChecked(*list, seeded.at(1)));
        // A count above 0 shows that the answer has arrived. Only then does the request count tell
        // anything: at least two approved users were added, yet it rose by one.
        QVERIFY(QTest::qWaitFor([&] { return list->checkedItems() > 0; }, 10000));
        QCOMPARE(server().requestCount("settlements/totals"), totals + 1);
        QCOMPARE(list->checkedItems(), quint64(list->checkedIdList().size()));
    }

    void refreshKeepsTheCurrentUserAndDropsTheMissing()
    {
        const QString grace = idByName("users", "Grace Kim");
        auto list = newList();
        // Two stale rows: an id the service does not know, which must go, and Grace Kim with an
        // old name and an amount of 0, which must be updated.
        list->addItem("987654", "Gone User", false, 5);
        list->addItem(grace, "Old name", false, 0);
        list->initModelById(grace);
        QPointer<QObject> before = list->itemModel(grace);
        QVERIFY(before);
        QSignalSpy current(list.get(), &SettlementsItemsListModel::changeCurrentIndex);
        list->refresh(0);
        QVERIFY(current.wait(10000));
        QCOMPARE(idsOf(*list), QStringList { grace });
        // Grace was in row 1 until the unknown user above her was dropped; the signal carries her
        // new row, 0.
        QCOMPARE(current.first().at(0).toInt(), 0);
        QCOMPARE(list->index(0).data(ListMenuItemsModel::TextRole).toString(), QString("Grace Kim"));
        QCOMPARE(list->payValue(grace), 1200.0);
        // She is still listed, but her prepared model is gone, so a pointer taken from itemModel
        // must not be kept over a refresh.
        QVERIFY(!list->itemModel(grace));
        // The preparation let go is deleted, not kept until the list goes.
        QVERIFY(QTest::qWaitFor([&] { return before.isNull(); }, 10000));
    }

    void theTotalTextAndAFailedTotal()
    {
        const QString user = seedUser("Twelve Fifty", 12.5, true);
        auto list = newList();
        // Adding an approved user is enough to ask for the total; no calcTotal call is needed.
        list->addItem(user, "Twelve Fifty", true, 12.5);
        QVERIFY(totalShown(*list, MoneyConverter::money2String(12.5)));
        QCOMPARE(list->checkedItems(), quint64(1));
        const QVariantMap body = bodies("settlements/totals").last().toMap();
        QCOMPARE(body.value("type").toInt(), 2);
        QCOMPARE(body.value("ids").toList(), QVariantList { user });
        QCOMPARE(body.value("invoicingCompanyId").toString(), company);

        QSignalSpy errors(list.get(), &ListMenuItemsModel::error);
        server().armFault(
            "settlements/totals", 500, 1, { { "body", QVariantMap { { "message", "Totals are down" } } } });
        list->calcTotal();
        QVERIFY(errors.wait(10000));
        QCOMPARE(errors.first().at(0).toString(), QString("Totals are down"));
        // After the failure the last good total and count stay; they are not cleared to 0.
        QCOMPARE(list->total(), MoneyConverter::money2String(12.5));
        QCOMPARE(list->checkedItems(), quint64(1));

        // A hand-entered 0 counts as 0, not as the amount before it.
        list->saveToPaycheck(user, 250);
        QVERIFY(totalShown(*list, MoneyConverter::money2String(250)));
        list->saveToPaycheck(user, 0);
        QVERIFY(totalShown(*list, MoneyConverter::money2String(0)));
    }

    void theFlatPaymentIsThePaycheck()
    {
        const QString user = seedUser("Flat Thousand", 1000);
        for (const auto &[type, rate] : { std::pair { "Deduction", 100.0 },
                 std::pair { "Reimbursement", 20.0 }, std::pair { "Earnings", 30.0 } })
            QVERIFY(!seedUserCharge(user, type, rate).isEmpty());
        auto list = newList();
        list->addItem(user, "Flat Thousand", false, 1000);
        auto *model = prepared<SettlementsStaffModel>(*list, user);
        QVERIFY(model);
        QCOMPARE(model->chargesModel()->rows().size(), 3);
        // The row holds flat payment, deductions, reimbursements, earnings and total: 1000 - 100 +
        // 20 + 30 = 950. With 1200 in place of 1000 the total becomes 1150, worked out from the
        // charges already loaded.
        QCOMPARE(model->rows().first(), (QList<QVariant> { 1000.0, 100.0, 20.0, 30.0, 950.0 }));
        const int fetches = server().requestCount("settlements/*/staff-prepare-charges");
        QSignalSpy changed(model, &SettlementsStaffModel::flatPaymentChanged);
        model->setFlatPayment(1200);
        QCOMPARE(model->rows().first(), (QList<QVariant> { 1200.0, 100.0, 20.0, 30.0, 1150.0 }));
        model->setFlatPayment(1200);
        QCOMPARE(changed.size(), 1);
        QCOMPARE(server().requestCount("settlements/*/staff-prepare-charges"), fetches);
        // The model hands its new amount to the list, with no saveToPaycheck call here; the user's
        // id is a number in this form, not text.
        QCOMPARE(list->manualPaychecksJson(),
            (QList<QVariant> { QVariantMap { { "id", user.toInt() }, { "value", 1200.0 } } }));
    }

    void thePostingTakesTheIncludedCharges()
    {
        const QString user = seedUser("Included Charges", 300);
        const QStringList charges { seedUserCharge(user, "Earnings", 11),
            seedUserCharge(user, "Earnings", 12), seedUserCharge(user, "Deduction", 13) };
        auto list = newList();
        list->addItem(user, "Included Charges", false, 300);
        auto *model = prepared<SettlementsStaffModel>(*list, user);
        QVERIFY(model);
        SettlementItemsListModel *table = model->chargesModel();
        table->setChecked(rowById(*table, charges.at(1)), false);
        QVERIFY(settled(*model));
        QCOMPARE(bodies("settlements/mark-include").last().toMap(),
            (QVariantMap {
                { "include", false }, { "ids", QVariantList { charges.at(1) } }, { "type", "UserCharge" } }));
        QVERIFY(QTest::qWaitFor([&] { return !table->isChecked(rowById(*table, charges.at(1))); }, 10000));
        // A shift-click over the other two is one request.
        const int sent = server().requestCount("settlements/mark-include");
        table->setCheckedRange({ rowById(*table, charges.at(0)), rowById(*table, charges.at(2)) }, false);
        QVERIFY(QTest::qWaitFor(
            [&] { return server().requestCount("settlements/mark-include") == sent + 1; }, 10000));
        QCOMPARE(bodies("settlements/mark-include").last().toMap().value("ids").toList().size(), 2);
        QVERIFY(settled(*model));
        table->setCheckedRange({ rowById(*table, charges.at(0)), rowById(*table, charges.at(2)) }, true);
        QVERIFY(QTest::qWaitFor(
            [&] { return server().requestCount("settlements/mark-include") == sent + 2; }, 10000));
        QVERIFY(settled(*model));
        // The sums have to catch up before the post, or the body could carry amounts from the step
        // with everything unchecked.
        QVERIFY(QTest::qWaitFor([&] { return model->earnings() == 11 && model->deductions() == 13; }, 10000));
        bool success = false;
        const QVariantMap body = post(*model, &success);
        QVERIFY(success);
        QCOMPARE(body.value("userCharges").toList(),
            (QVariantList { QVariantMap { { "id", charges.at(0).toInt() } },
                QVariantMap { { "id", charges.at(2).toInt() } } }));
        QCOMPARE(body.value("type").toString(), QString("Staff"));
        QCOMPARE(body.value("userId").toString(), user);
        // 300 flat + 11 earned - 13 deducted = 298; with the excluded 12 it would be 310.
        QCOMPARE(body.value("total").toDouble(), 298.0);
        QCOMPARE(body.value("driverChargesEarnings").toDouble(), 11.0);
    }

    void rounding_data()
    {
        QTest::addColumn<double>("flat");
        QTest::addColumn<double>("deduction");
        QTest::addColumn<double>("paycheck");
        QTest::addColumn<double>("deductions");
        QTest::addColumn<double>("total");
        // 0.125 is exact in binary, so it is a true half: away from zero gives 0.13, while half to
        // even would give 0.12.
        QTest::newRow("half away from zero") << 0.125 << 0.0 << 0.13 << 0.0 << 0.13;
        // 1000 - 100.125 = 899.875, which rounds to 899.88. Subtracting the rounded 100.13 would
        // give 899.87, so the total must be rounded once, at the end.
        QTest::newRow("total from the unrounded amounts") << 1000.0 << 100.125 << 1000.0 << 100.13 << 899.88;
    }

    void rounding()
    {
        QFETCH(double, flat);
        QFETCH(double, deduction);
        const QString user = seedUser(QString("Rounding %1").arg(flat), flat);
        if (deduction)
            QVERIFY(!seedUserCharge(user, "Deduction", deduction).isEmpty());
        auto list = newList();
        list->addItem(user, "Rounding", false, flat);
        auto *model = prepared<SettlementsStaffModel>(*list, user);
        QVERIFY(model);
        bool success = false;
        const QVariantMap body = post(*model, &success);
        QVERIFY(success);
        QTEST(body.value("paycheck").toDouble(), "paycheck");
        QTEST(body.value("driverChargesDeductions").toDouble(), "deductions");
        QTEST(body.value("total").toDouble(), "total");
        // With no charge seeded the key is absent, not an empty list.
        QCOMPARE(body.contains("userCharges"), deduction != 0);
    }

    void refusalsNameTheUser()
    {
        // A refused post.
        const QString user = seedUser("Refused Staff", 400);
        auto list = newList();
        list->addItem(user, "Refused Staff", true, 400);
        server().armFault("settlements", 409, 1,
            { { "method", "POST" }, { "body", QVariantMap { { "message", "Payroll is locked" } } } });
        // run() holds even though the post is refused; the refusal shows in the list's error text,
        // and the user stays checked.
        QVERIFY(run(*list, user));
        QVERIFY(isChecked(*list, user));
        QCOMPARE(list->errorText(), QString("User %1. Payroll is locked").arg(user));

        // A failed charges answer: not posted.
        const int posts = server().requestCount("settlements", "POST");
        server().armFault(QString("settlements/%1/staff-prepare-charges").arg(user), 500, 1,
            { { "body", QVariantMap { { "message", "Charges are down" } } } });
        QVERIFY(run(*list, user));
        QCOMPARE(server().requestCount("settlements", "POST"), posts);
        // The charges error comes first as it is, then once more with the user named. The text of
        // the refused post is gone, so a run does not add to the errors of an earlier one.
        QCOMPARE(list->errorText(), QString("Charges are down\nUser %1. Charges are down").arg(user));

        // The user 42, refused by the service.
        SettlementsStaffModel model("42", list.get());
        QSignalSpy errors(&model, &TableModel::error);
        server().armFault("settlements", 409, 1,
            { { "method", "POST" }, { "body", QVariantMap { { "message", "Not a staff user" } } } });
        bool success = true;
        post(model, &success);
        QVERIFY(!success);
        QCOMPARE(errors.last().at(0).toString(), QString("User 42. Not a staff user"));
    }

    void withoutACompanyTheChargesAreRefused()
    {
        auto list = newList();
        // Replaces the company set by newList with 0, which counts as none selected.
        list->setInvoicingCompanyId("0");
        list->addItem("42", "Someone", false, 0);
        list->initModelById("42");
        auto *model = qobject_cast<SettlementsStaffModel *>(list->itemModel("42"));
        QVERIFY(model);
        QSignalSpy errors(model, &TableModel::error);
        QSignalSpy selected(model, &SettlementsInterface::selected);
        model->select();
        // Nothing is waited for: select() refuses at once, yet it still sends selected and moves
        // the progress to 1, so code waiting for that signal does not hang.
        QCOMPARE(selected.size(), 1);
        QCOMPARE(model->progressValue(), 1);
        QCOMPARE(errors.first().at(0).toString(),
            QString("Staff 42. Can't fill charges table until Settlement Company has been selected"));
    }
};

QTEST_MAIN(TestStaffPayRun)
#include "tst_staffpayrun.moc"
