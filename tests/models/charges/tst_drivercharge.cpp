/*
 * Exercises the driver charge form and the time-off form for one demo driver. The page set on the
 * model and the rights given by grant decide together whether a charge can be edited, so tests of
 * that set both before the load. Special states come from replies armed on the path that
 * chargePath builds, while round trips save through the service and read the record back in a
 * second model. The driver's groups arrive separately from the charge, so tests about them wait
 * for the group list as well as for the load.
 */
#include "ChargeTestCase.h"
#include "models/charges/DriverChargeModel.h"
#include "models/charges/DriverPtoModel.h"
#include "models/charges/DriverRecurringChargeModel.h"
#include "models/lists/ComboBoxListModel.h"
#include "models/lists/MultiComboBoxModel.h"
#include "tools/http/HttpRequest.h"

using Model = DriverChargeModel;
using R = RightsChecker;

// A driver's one-time charge and paid time off against the local service:
// the types each link offers, who may edit from which screen, the locks a
// loaded charge gets, the bodies of new and stored charges, the shared
// groups fetch, the split, and the time-off round trip.
class TestDriverCharge : public ChargeTestCase
{
    Q_OBJECT

    QString maria;

    static QList<uint> values(const ComboBoxListModel *list)
    {
        // Returns the values in row order, so a comparison checks the order of the choices as well
        // as their content.
        QList<uint> out;
        for (int row = 0; row < list->rowCount(); ++row)
            out << list->index(row).data(ComboBoxListModel::ValueRole).toUInt();
        return out;
    }

    QString chargePath(const QString &id) const
    {
        // This is the path of a stored charge; new ones are posted to the same path without the
        // id.
        return QStringLiteral("drivers/%1/charges/%2").arg(maria, id);
    }

private Q_SLOTS:
    void initTestCase()
    {
        ChargeTestCase::initTestCase();
        maria = idOf("drivers", "lastName", "Lopez");
        QVERIFY(!maria.isEmpty());
    }

    // A link narrows the choice: no link offers types 1, 2 and 3, maintenance leaves 1 and 2, and
    // a claim leaves only 1.
    void typesByLink_data()
    {
        QTest::addColumn<QString>("claim");
        QTest::addColumn<QString>("maintenance");
        QTest::addColumn<QList<uint>>("types");
        QTest::newRow("no link") << QString() << QString() << QList<uint> { 1, 2, 3 };
        QTest::newRow("claim") << "7" << QString() << QList<uint> { 1 };
        QTest::newRow("maintenance") << QString() << "8" << QList<uint> { 1, 2 };
        // Ids of "0" count as unset, just like empty ones, so the full list stays.
        QTest::newRow("zero is no link") << "0"
                                         << "0" << QList<uint> { 1, 2, 3 };
    }
    void typesByLink()
    {
        QFETCH(QString, claim);
        QFETCH(QString, maintenance);
        QFETCH(QList<uint>, types);
        Model charge;
        charge.setClaimId(claim);
        charge.setMaintenanceId(maintenance);
        QCOMPARE(values(charge.typesModel()), types);
    }

    void typeAcrossALink()
    {
        Model charge;
        // Type 3 is not offered under a claim, so setting the link has to reset it to 0, with one
        // signal.
        charge.setType(3);
        QSignalSpy changed(&charge, &Model::typeChanged);
        charge.setClaimId("7");
        QCOMPARE(charge.type(), 0u);
        QCOMPARE(changed.count(), 1);
        charge.setClaimId(QString());
        charge.setType(1);
        // Only the signals of the second link are to be counted, not those of unlinking and
        // choosing type 1.
        changed.clear();
        charge.setClaimId("7");
        QCOMPARE(charge.type(), 1u);
        // The type is 1 before and after, yet the signal fires twice. A listener should therefore
        // read the current value and not take each signal for a new choice.
        QCOMPARE(changed.count(), 2);
    }

    // Value 0 is offered for each type here, even without one. Value 2 goes with types 1 and 2,
    // and value 5 with types 1 and 3.
    void subtypesByType_data()
    {
        QTest::addColumn<uint>("type");
        QTest::addColumn<QList<uint>>("subtypes");
        QTest::newRow("deduction") << 1u << QList<uint> { 0, 2, 5 };
        QTest::newRow("reimbursement") << 2u << QList<uint> { 0, 2 };
        QTest::newRow("earnings") << 3u << QList<uint> { 0, 5 };
        QTest::newRow("none") << 0u << QList<uint> { 0 };
    }
    void subtypesByType()
    {
        QFETCH(uint, type);
        QFETCH(QList<uint>, subtypes);
        Model charge;
        charge.setType(type);
        // The type has to be set first, because the list is filled for the type the charge has at
        // this moment.
        charge.fillSubtype();
        QCOMPARE(values(charge.subtypesModel()), subtypes);
    }

    // Each page asks for its own right: the settlement right opens the settlement page but not the
    // driver tab. Without a page, or with a number such as 9 that matches none, nothing can be
    // edited whatever the rights.
    void editableByPageAndRight_data()
    {
        QTest::addColumn<uint>("page");
        QTest::addColumn<QList<R::Right>>("rights");
        QTest::addColumn<bool>("editable");
        QTest::newRow("no page") << uint(Model::None)
                                 << QList<R::Right> { R::DriverChargesEdit, R::Settlements } << false;
        QTest::newRow("driver tab") << uint(Model::Driver) << QList<R::Right> { R::DriverChargesEdit }
                                    << true;
        QTest::newRow("driver tab without right")
            << uint(Model::Driver) << QList<R::Right> { R::Settlements } << false;
        QTest::newRow("settlement") << uint(Model::Settlement) << QList<R::Right> { R::Settlements } << true;
        QTest::newRow("claim") << uint(Model::Claim) << QList<R::Right> { R::ClaimEdit } << true;
        QTest::newRow("order") << uint(Model::Order) << QList<R::Right> { R::MaintenanceEdit } << false;
        QTest::newRow("maintenance") << uint(Model::Maintenance) << QList<R::Right> { R::MaintenanceEdit }
                                     << true;
        QTest::newRow("no such page") << 9u << QList<R::Right> { R::DriverChargesEdit } << false;
    }
    void editableByPageAndRight()
    {
        QFETCH(uint, page);
        QFETCH(QList<R::Right>, rights);
        QFETCH(bool, editable);
        // The rights are in place before the model exists, so it never sees those of the
        // administrator set by init.
        grant(rights);
        Model charge;
        QSignalSpy pageChanged(&charge, &Model::pageChanged);
        charge.setPage(page);
        // A fresh model is already on page 0, so setting 0 emits nothing, while another page emits
        // once.
        QCOMPARE(pageChanged.count(), page == 0 ? 0 : 1);
        QCOMPARE(charge.hasEditRights(), editable);
        QVERIFY(load(charge, "0"));
        // For a new charge the loaded state follows the rights alone; locks that come from stored
        // data are tested separately.
        QCOMPARE(charge.readOnly(), !editable);
    }

    // The last two columns list the arguments of the lock signals in the order they are emitted.
    // An empty list means that the signal must not come at all, which differs from a single false.
    void locksAfterLoad_data()
    {
        QTest::addColumn<QVariantMap>("reply");
        QTest::addColumn<bool>("finalData");
        QTest::addColumn<bool>("readOnly");
        QTest::addColumn<QList<bool>>("chargeLocks");
        QTest::addColumn<QList<bool>>("accountLocks");
        const QVariantMap base { { "id", 31 }, { "type", "Deduction" }, { "rate", 10 } };
        // The base row is captured by value, so each call starts from a fresh copy. A key given
        // again replaces the base value.
        auto with = [base](const QVariantMap &more) {
            QVariantMap row = base;
            for (auto it = more.begin(); it != more.end(); ++it)
                row.insert(it.key(), it.value());
            return row;
        };
        QTest::newRow("open") << base << false << false << QList<bool> {} << QList<bool> {};
        // A negative settlement locks the form even for a user with the final data right, and so
        // does a completed order in the next row.
        QTest::newRow("negative settlement") << with({ { "negativeSettlementId", 4 }, { "settlementId", 3 } })
                                             << true << true << QList<bool> {} << QList<bool> {};
        QTest::newRow("completed order") << with({ { "order", QVariantMap { { "status", "Completed" } } } })
                                         << true << true << QList<bool> {} << QList<bool> {};
        // An invoiced order locks the form only for users without the final data right.
        QTest::newRow("invoiced order") << with({ { "order", QVariantMap { { "status", "Invoiced" } } } })
                                        << false << true << QList<bool> {} << QList<bool> {};
        // The status comes as the number 4 here and not as a name, and the model has to understand
        // both. With the right, the form stays open.
        QTest::newRow("invoiced order, final data right")
            << with({ { "order", QVariantMap { { "status", 4 } } } }) << true << false << QList<bool> {}
            << QList<bool> {};
        // A charge in a settlement leaves the form itself editable but locks the charge part, and
        // it explicitly reports the account part as unlocked.
        QTest::newRow("in a settlement") << with({ { "settlementId", 3 } }) << false << false
                                         << QList<bool> { true } << QList<bool> { false };
        // With a QuickBooks list id the charge part is locked as before, but the signal for the
        // account part is not emitted.
        QTest::newRow("in a settlement, listed in QuickBooks")
            << with({ { "settlementId", 3 }, { "extraData", QVariantMap { { "QBListID", "80000-1" } } } })
            << false << false << QList<bool> { true } << QList<bool> {};
    }
    void locksAfterLoad()
    {
        QFETCH(QVariantMap, reply);
        QFETCH(bool, finalData);
        QFETCH(bool, readOnly);
        QFETCH(QList<bool>, chargeLocks);
        QFETCH(QList<bool>, accountLocks);
        // The edit right is granted in each row, so a read-only result comes from the reply and
        // not from a missing right.
        QList<R::Right> rights { R::DriverChargesEdit };
        if (finalData)
            rights << R::OrderEditFinalData;
        grant(rights);
        Model charge;
        charge.setPage(Model::Driver);
        charge.setDriverId(maria);
        server().armFault(chargePath("31"), 200, 1, { { "method", "GET" }, { "body", reply } });
        // Both spies exist before the load, since the lock signals are emitted in the course of
        // it.
        QSignalSpy charges(&charge, &Model::readOnlyCharge);
        QSignalSpy accounts(&charge, &Model::readOnlyAccount);
        QVERIFY(load(charge, "31"));
        QVERIFY2(charge.errorText().isEmpty(), qPrintable(charge.errorText()));
        QCOMPARE(charge.readOnly(), readOnly);
        QList<bool> seen;
        for (const auto &args : charges)
            seen << args.at(0).toBool();
        QCOMPARE(seen, chargeLocks);
        seen.clear();
        for (const auto &args : accounts)
            seen << args.at(0).toBool();
        QCOMPARE(seen, accountLocks);
    }

    void documentSubtypeAndUnknownType()
    {
        Model charge;
        charge.setPage(Model::Driver);
        charge.setDriverId(maria);
        server().armFault(chargePath("32"), 200, 1,
            { { "method", "GET" },
                { "body",
                    QVariantMap { { "id", 32 }, { "driverId", maria.toInt() }, { "type", "Fee" },
                        { "subtype", "PercentGrossPay" } } } });
        QVERIFY(load(charge, "32"));
        QCOMPARE(charge.type(), uint(-1));
        QCOMPARE(charge.subtype(), uint(DriverRecurringChargeModel::PercentGrossPay));
        // Value 6 is not among the subtypes offered for types 0 to 3, so the list has to take it
        // in from the loaded charge for the form to show it.
        QVERIFY(values(charge.subtypesModel()).contains(6u));
        // The service refuses the name; what the client sent is the name it read.
        bool ok = true;
        // The flag starts as true, so a save that left it untouched would fail the next check.
        QVERIFY(save(charge, &ok));
        QVERIFY(!ok);
        const QVariantMap body = lastBody(chargePath("32"));
        QCOMPARE(body.value("type").toString(), QStringLiteral("Fee"));
        // The known subtype goes back as its number, while the unknown type above goes back as
        // text.
        QCOMPARE(body.value("subtype").toInt(), 6);
        // The save of this stored charge leaves these keys out, unlike the body of a new charge,
        // which contains the claim and maintenance ids.
        for (const char *key : { "claimId", "orderId", "maintenanceId", "mileage" })
            QVERIFY2(!body.contains(key), key);

        // An answer without a record.
        server().armFault(chargePath("33"), 200, 1, { { "body", QVariantMap() } });
        QVERIFY(load(charge, "33"));
        QCOMPARE(charge.errorText(), QStringLiteral("Not found!"));
    }

    // Both rows save the same charge with an order link and differ only in the extra pay right.
    // Without it the save still succeeds, but the body has no order id.
    void newChargeBodies_data()
    {
        QTest::addColumn<bool>("extraPay");
        QTest::newRow("with extra pay right") << true;
        QTest::newRow("without") << false;
    }
    void newChargeBodies()
    {
        QFETCH(bool, extraPay);
        QList<R::Right> rights { R::DriverChargesEdit, R::OrderEdit };
        if (extraPay)
            rights << R::OrderExtraPay;
        grant(rights);
        Model charge;
        charge.setPage(Model::Driver);
        charge.setDriverId(maria);
        QVERIFY(load(charge, "0"));
        // The order id is set in both rows, so its absence from the body without the right is the
        // model's decision.
        charge.setOrderId("5");
        charge.setType(3);
        charge.setRate(45);
        charge.setDate(QDate(2025, 4, 4));
        charge.setMileage(120);
        charge.setDescription("Extra stop");
        const QString path = QStringLiteral("drivers/%1/charges").arg(maria);
        bool ok = false;
        QVERIFY(save(charge, &ok));
        QVERIFY2(ok, qPrintable(charge.errorText()));
        QVERIFY(charge.itemId().toInt() > 0);
        const QVariantMap body = lastBody(path);
        QCOMPARE(body.contains("orderId"), extraPay);
        QCOMPARE(body.value("mileage").toDouble(), 120.0);
        // Only the presence of the keys matters here: the two links were never set, yet a new
        // charge names them.
        QVERIFY(body.contains("claimId") && body.contains("maintenanceId"));
        QCOMPARE(body.value("driverId").toString(), maria);
        QCOMPARE(body.value("type").toInt(), 3);
        QVERIFY(body.value("driverGroups").toList().isEmpty()
            || body.value("driverGroups").canConvert<QVariantList>());
    }

    void oneGroupsFetchForTwoLoads()
    {
        Model charge;
        charge.setPage(Model::Driver);
        charge.setDriverId(maria);
        // No load has been called yet, so setting the driver is enough to fetch the group list.
        QVERIFY(QTest::qWaitFor([&charge] { return charge.driverGroupsModel()->rowCount() > 0; }, 10000));
        QCOMPARE(server().requestLog("drivers/groups").size(), 1);
        // The driver's own groups come checked.
        QVERIFY(QTest::qWaitFor(
            [&charge] { return !charge.driverGroupsModel()->checkedValues().isEmpty(); }, 10000));

        // A driver set and two loads while the list is on its way: one fetch.
        server().clearRequestLog();
        // A new model is needed because the first one already has its list. Setting the driver and
        // the two loads each need the groups, and they have to share one request.
        Model fresh;
        QSignalSpy loaded(&fresh, &EditModel::loaded);
        fresh.setDriverId(maria);
        fresh.load("0");
        fresh.load("0");
        // One signal is enough, as the second load may take the place of the first. The wait for
        // the busy flag below covers whichever is still running.
        QVERIFY(QTest::qWaitFor([&loaded] { return loaded.count() >= 1; }, 10000));
        QVERIFY(QTest::qWaitFor([&fresh] { return !fresh.loading(); }, 10000));
        QVERIFY(fresh.driverGroupsModel()->rowCount() > 0);
        // The log was cleared before this model was made, so the count belongs to it alone.
        QCOMPARE(server().requestLog("drivers/groups").size(), 1);
    }

    // A host sets the driver, then opens a stored charge: the driver's own
    // groups, answered after the charge, do not replace the charge's.
    void aStoredChargeKeepsItsGroups()
    {
        Model charge;
        charge.setPage(Model::Driver);
        charge.setDriverId(maria);
        QVERIFY(load(charge, "0"));
        // The driver's groups must have arrived before they are unchecked; a later answer could
        // check them again and the charge would be saved with groups.
        QVERIFY(QTest::qWaitFor(
            [&charge] { return !charge.driverGroupsModel()->checkedValues().isEmpty(); }, 10000));
        charge.driverGroupsModel()->uncheckAll();
        charge.setType(1);
        charge.setRate(12);
        charge.setDate(QDate(2025, 4, 9));
        charge.setDescription("No groups");
        bool ok = false;
        QVERIFY(save(charge, &ok));
        QVERIFY2(ok, qPrintable(charge.errorText()));

        server().clearRequestLog();
        // Holding back the driver's record by 300 ms makes its groups arrive after the stored
        // charge, which is the order this test is about.
        server().armDelay(QStringLiteral("drivers/%1").arg(maria), 300);
        Model again;
        again.setPage(Model::Driver);
        again.setDriverId(maria);
        QVERIFY(load(again, charge.itemId()));
        // The service logs the driver's read as it answers it; an answer asked
        // after that one arrives after it.
        const QString driverPath = QStringLiteral("drivers/%1").arg(maria);
        QTRY_COMPARE_WITH_TIMEOUT(server().requestLog(driverPath).size(), 1, 10000);
        HttpRequest probe;
        QSignalSpy answered(&probe, &HttpRequest::finished);
        probe.get(driverPath);
        QVERIFY(answered.wait(10000));
        // The list has to be filled first; with no rows the empty selection checked next would
        // prove nothing.
        QVERIFY(again.driverGroupsModel()->rowCount() > 0);
        QCOMPARE(again.driverGroupsModel()->checkedValues(), QVariantList());
    }

    void storedChargeAndSplit()
    {
        Model charge;
        charge.setPage(Model::Driver);
        charge.setDriverId(maria);
        QVERIFY(load(charge, "0"));
        charge.setType(1);
        // The subtype is chosen only after the list has been filled for type 1, so that the value
        // is among the choices.
        charge.fillSubtype();
        charge.setSubtype(DriverRecurringChargeModel::Escrow);
        charge.setRate(90);
        charge.setDate(QDate(2025, 4, 7));
        charge.setDescription("Deposit");
        bool ok = false;
        QVERIFY(save(charge, &ok));
        QVERIFY2(ok, qPrintable(charge.errorText()));
        const QString id = charge.itemId();
        // A second model starts without the values entered above, so what it shows comes from the
        // service.
        Model again;
        again.setPage(Model::Driver);
        again.setDriverId(maria);
        QVERIFY(load(again, id));
        QCOMPARE(again.subtype(), uint(DriverRecurringChargeModel::Escrow));
        QCOMPARE(again.rate(), 90.0);
        QCOMPARE(again.driverId(), maria);
        QVERIFY(!again.readOnly());

        QSignalSpy saved(&again, &EditModel::saved);
        QSignalSpy error(&again, &EditModel::error);
        // Splitting 200 off a charge of 90 asks for more than there is. It has to end in an error,
        // with the rate unchanged and no saved signal.
        again.splitCharge(200);
        QVERIFY(error.wait(10000));
        QVERIFY(!error.first().at(0).toString().isEmpty());
        QCOMPARE(again.rate(), 90.0);
        QVERIFY(saved.isEmpty());
        // This split is possible and leaves 90 - 40 = 50 on the charge. The spy is still empty at
        // this point, so its first entry belongs to this split.
        again.splitCharge(40);
        QVERIFY(saved.wait(10000));
        QVERIFY(saved.first().at(0).toBool());
        QCOMPARE(again.rate(), 50.0);
    }

    void withoutADriverNothingIsSent()
    {
        Model charge;
        charge.setPage(Model::Driver);
        // The load still ends normally; the missing driver shows only in the error text.
        QVERIFY(load(charge, "12"));
        QCOMPARE(charge.errorText(), QStringLiteral("The charge has no driver."));
        // The pattern covers the collection as well as single charges of whichever driver.
        QCOMPARE(server().requestLog("drivers/*/charges*").size(), 0);
    }

    void paidTimeOff()
    {
        DriverPtoModel pto;
        pto.setDriverId(maria);
        QVERIFY(load(pto, "0"));
        pto.setFrom(QDate(2025, 7, 7));
        pto.setTo(QDate(2025, 7, 11));
        pto.setComments("Vacation");
        bool ok = false;
        QVERIFY(save(pto, &ok));
        QVERIFY2(ok, qPrintable(pto.errorText()));
        const QString id = pto.itemId();
        QVERIFY(id.toInt() > 0);
        DriverPtoModel again;
        again.setDriverId(maria);
        QVERIFY(load(again, id));
        QCOMPARE(again.from(), QDate(2025, 7, 7));
        QCOMPARE(again.to(), QDate(2025, 7, 11));
        QCOMPARE(again.comments(), QStringLiteral("Vacation"));

        // A reversed period is refused and the reason kept for the page.
        again.setTo(QDate(2025, 7, 1));
        // The save runs to its end, so the helper returns true and the refusal is found in the
        // flag. The period would now run from July 7 back to July 1.
        QVERIFY(save(again, &ok));
        QVERIFY(!ok);
        QVERIFY(again.errorText().contains("before"));
        // A third model reads the stored period, because the one above still holds the rejected
        // date. The end must still be July 11.
        DriverPtoModel check;
        check.setDriverId(maria);
        QVERIFY(load(check, id));
        QCOMPARE(check.to(), QDate(2025, 7, 11));

        // Without dates the body says null; "0" is no driver.
        DriverPtoModel empty;
        empty.setDriverId("0");
        // A blank period opens even without a driver; it is the save that is refused.
        QVERIFY(load(empty, "0"));
        QVERIFY(save(empty, &ok));
        QVERIFY(!ok);
        QCOMPARE(empty.errorText(), QStringLiteral("The period has no driver."));
    }
};

QTEST_MAIN(TestDriverCharge)
#include "tst_drivercharge.moc"
