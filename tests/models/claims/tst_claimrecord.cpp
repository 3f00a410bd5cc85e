/*
 * Exercises a claim model on three levels: setters in memory, requests seen in the service's log,
 * and the tables of accidents and charges that belong to the claim. The first slot signs in and
 * finds the demo claim, which later tests load but do not save. Tests that change stored data add
 * records of their own, so the demo claim stays as the others expect it. To show that a call sends
 * nothing, a test clears the log, makes the call, runs a later request to its end and then
 * searches the log.
 */
#include "common/DemoAccounts.h"
#include "common/EditRecordTestCase.h"
#include "models/claims/AccidentModel.h"
#include "models/claims/ClaimModel.h"
#include "models/tables/EnumColumnNames.h"
#include "models/tables/SqlTableColumn.h"
#include "models/tables/TableModel.h"

#include <QSignalSpy>
#include <QTest>

#include <memory>

// The claim record's own rules against the local service: the type of loss
// and towing clearing what they no longer hold, what a chosen order brings,
// the charge count following only a deletion that succeeded, and links that
// are not sent for an unsaved claim or an empty accident, and a link made
// from the claim undone from the accident. The demo claim CL-5302; the
// linked pair is the test's own.
class TestClaimRecord : public EditRecordTestCase
{
    Q_OBJECT

    QString claim;

    // The pattern leaves the claim id open and ends in a wildcard, so it counts both adding and
    // removing a link, under whichever claim the request was made.
    int linkRequests() { return server().requestLog(QStringLiteral("claims/*/accidents*")).size(); }

private Q_SLOTS:
    // Calls the base set-up itself because this slot hides it. The claim id found here is checked
    // at once, since an empty one would make later loads open a new claim instead.
    void initTestCase()
    {
        SessionTestCase::initTestCase();
        QVERIFY(signInAs(DemoAccounts::admin));
        claim = idByName(QStringLiteral("claims"), QStringLiteral("CL-5302"), QStringLiteral("caseNumber"));
        QVERIFY(!claim.isEmpty());
    }

    // Only the type None wipes the amounts. The value -1 stands for a type the client does not
    // know, and it must not be treated as None, or opening such a claim would lose its money
    // fields.
    void typeOfLossNoneZeroesTheAmounts_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<bool>("kept");
        QTest::newRow("none") << int(ClaimModel::None) << false;
        QTest::newRow("unknown") << -1 << true;
        QTest::newRow("cargo") << int(ClaimModel::Cargo) << true;
    }
    void typeOfLossNoneZeroesTheAmounts()
    {
        QFETCH(int, type);
        QFETCH(bool, kept);
        ClaimModel model;
        // The model first gets a type that can hold amounts, and the amounts come after it. Each
        // row then changes to a different type, so exactly one change signal is due whether the
        // amounts are kept or not.
        model.setTypeOfLoss(ClaimModel::Liability);
        model.setAmountPaid(120.5);
        model.setAmountSubrogated(40);
        QSignalSpy typeChanged(&model, &ClaimModel::typeOfLossChanged);
        model.setTypeOfLoss(ClaimModel::Type(type));
        QCOMPARE(typeChanged.size(), 1);
        QCOMPARE(model.amountPaid(), kept ? 120.5 : 0.0);
        QCOMPARE(model.amountSubrogated(), kept ? 40.0 : 0.0);
    }

    // Turning towing off empties the company and the location together, so no place remains on a
    // claim that was not towed.
    void towingOffClearsItsPlaces()
    {
        ClaimModel model;
        model.setTowing(true);
        model.setTowingCompanyId(QStringLiteral("12"));
        model.setTowingLocationId(QStringLiteral("7"));
        QSignalSpy towingChanged(&model, &ClaimModel::towingChanged);
        // Setting the value it already has must be a no-op: no signal, and company 12 stays.
        // Without this, a page that writes the same state back could disturb the fields.
        model.setTowing(true);
        QCOMPARE(towingChanged.size(), 0);
        QCOMPARE(model.towingCompanyId(), "12");
        model.setTowing(false);
        QCOMPARE(towingChanged.size(), 1);
        QVERIFY(model.towingCompanyId().isEmpty());
        QVERIFY(model.towingLocationId().isEmpty());
    }

    // The driver is filled by preference: a driver already on the claim stays, else the order's
    // driver is taken, else its co-driver. With none held, driver empty and co-driver 6 the claim
    // ends up with 6. The broker follows the billed customer in every row, and "0" there means no
    // customer, so it empties the field.
    void orderInfoFillsOnlyWhatIsEmpty_data()
    {
        QTest::addColumn<QString>("heldDriver");
        QTest::addColumn<QString>("driver");
        QTest::addColumn<QString>("coDriver");
        QTest::addColumn<QString>("billCustomer");
        QTest::addColumn<QString>("driverAfter");
        QTest::addColumn<QString>("brokerAfter");
        QTest::newRow("driver of the order") << ""
                                             << "5"
                                             << "6"
                                             << "30"
                                             << "5"
                                             << "30";
        QTest::newRow("co-driver for an empty driver") << ""
                                                       << ""
                                                       << "6"
                                                       << "30"
                                                       << "6"
                                                       << "30";
        QTest::newRow("own driver kept") << "9"
                                         << "5"
                                         << "6"
                                         << "30"
                                         << "9"
                                         << "30";
        QTest::newRow("broker 0 empties") << ""
                                          << "5"
                                          << ""
                                          << "0"
                                          << "5"
                                          << "";
    }
    void orderInfoFillsOnlyWhatIsEmpty()
    {
        QFETCH(QString, heldDriver);
        QFETCH(QString, driver);
        QFETCH(QString, coDriver);
        QFETCH(QString, billCustomer);
        QFETCH(QString, driverAfter);
        QFETCH(QString, brokerAfter);
        ClaimModel model;
        // The claim starts with a truck, a broker and an invoice number, but no trailer or
        // coordinator, so one call shows both kinds of field.
        model.setDriverId(heldDriver);
        model.setTruckId(QStringLiteral("101"));
        model.setBroker(QStringLiteral("44"));
        model.setInvoiceNumber(QStringLiteral("OLD"));
        model.setOrderInfo(driver, coDriver, QStringLiteral("102"), QStringLiteral("5302"),
            QStringLiteral("3"), QStringLiteral("INV-7"), billCustomer);
        // Not every field follows the fill-if-empty rule. Truck 101 stays although the order
        // brings 102, and the empty trailer and coordinator are filled, but the invoice number
        // "OLD" is replaced by "INV-7" and broker 44 by the order's customer.
        QCOMPARE(model.driverId(), driverAfter);
        QCOMPARE(model.truckId(), "101");
        QCOMPARE(model.trailerId(), "5302");
        QCOMPARE(model.coordinatorId(), "3");
        QCOMPARE(model.invoiceNumber(), "INV-7");
        QCOMPARE(model.broker(), brokerAfter);
    }

    // Each row lacks one half of the link: the first has accident 7 but no claim id, the second a
    // stored claim but no accident id. Either gap alone must stop both requests.
    void linksOfAnUnsavedClaimOrEmptyIdSendNothing_data()
    {
        QTest::addColumn<bool>("stored");
        QTest::addColumn<QString>("accident");
        QTest::newRow("unsaved claim") << false << "7";
        QTest::newRow("empty accident") << true << "";
    }
    void linksOfAnUnsavedClaimOrEmptyIdSendNothing()
    {
        QFETCH(bool, stored);
        QFETCH(QString, accident);
        ClaimModel model;
        QVERIFY(load(model, stored ? claim : QString()));
        // Cleared after the load, so that the count at the end covers the add and delete calls
        // alone.
        server().clearRequestLog();
        model.addAccident(accident);
        model.deleteAccident(accident);
        // A request that went out is in the log once the service answered;
        // a later request to another path proves the earlier ones were seen.
        QVERIFY(load(model, stored ? claim : QString()));
        QCOMPARE(linkRequests(), 0);
    }

    // The count starts at 3 in the test, so a deletion that succeeds leaves 2 and a refused one
    // leaves 3.
    void chargeCountFallsOnlyOnSuccess_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<uint>("after");
        QTest::newRow("deleted") << 200 << 2u;
        QTest::newRow("refused") << 409 << 3u;
    }
    void chargeCountFallsOnlyOnSuccess()
    {
        QFETCH(int, status);
        QFETCH(uint, after);
        ClaimModel model;
        QVERIFY(load(model, claim));
        // The charge is deleted under its driver's path, so the driver id must be set first;
        // driver 4 and charge 99 give the path armed below.
        model.setDriverId(QStringLiteral("4"));
        model.setCountCharges(3);
        // Both rows use a prepared answer, the successful one too, so no such charge has to exist.
        // The non-zero return is checked because without the prepared answer the outcome would
        // depend on the stored data.
        QVERIFY(server().armFault(QStringLiteral("drivers/4/charges/99"), status) != 0);
        QSignalSpy countChanged(&model, &ClaimModel::countChargesChanged);
        QSignalSpy failed(&model, &EditModel::error);
        model.deleteCharge(QStringLiteral("99"));
        // The deletion runs asynchronously and ends in one of two signals, so the wait accepts
        // either. Waiting for the count alone would run into the timeout in the refused row.
        QVERIFY(QTest::qWaitFor([&] { return !countChanged.isEmpty() || !failed.isEmpty(); }, 10000));
        QCOMPARE(model.countCharges(), after);
        // The error signal must be absent exactly when the status is 200, so a failure cannot pass
        // unnoticed and a success cannot raise an error.
        QCOMPARE(failed.isEmpty(), status == 200);
    }

    // Linked from the claim, the accident lists on the claim's tab; unlinked
    // from the accident, the claim's tab empties.
    void accidentLinksFromEitherSide()
    {
        // Both records are created here with no link between them, so the single row expected
        // later can come only from the link made in this test.
        const QVariantList stored = server().addRecords(tenant(), QStringLiteral("accidents"),
            QVariantMap { { "caseNumber", "AC-T-LINKED" }, { "status", "Pending" } });
        QVERIFY(!stored.isEmpty());
        const QString accidentId = stored.first().toMap().value(QStringLiteral("id")).toString();
        const QVariantList claims = server().addRecords(tenant(), QStringLiteral("claims"),
            QVariantMap { { "caseNumber", "CL-T-LINKED" }, { "type", "Cargo" } });
        QVERIFY(!claims.isEmpty());
        const QString ownClaim = claims.first().toMap().value(QStringLiteral("id")).toString();
        ClaimModel model;
        QVERIFY(load(model, ownClaim));
        TableModel *accidents = model.accidentsModel();
        model.addAccident(accidentId);
        // The table is not reloaded by hand at this point: the model has to refresh its accidents
        // after the link is stored, so the test waits for the row to appear.
        QTRY_COMPARE_WITH_TIMEOUT(accidents->rowCount(), 1, 10000);
        QCOMPARE(accidents->rowId(0), accidentId);

        AccidentModel accident;
        QVERIFY(load(accident, accidentId));
        // Watches for a refusal of the deletion, since the request count below shows only that the
        // request arrived, not how it was answered.
        QSignalSpy failed(&accident, &EditModel::error);
        accident.deleteClaim(ownClaim);
        QTRY_VERIFY_WITH_TIMEOUT(
            server().requestCount(
                QStringLiteral("accidents/%1/claims/%2").arg(accidentId, ownClaim), "DELETE")
                == 1,
            10000);
        QVERIFY(failed.isEmpty());
        // The claim model takes no part in a link removed from the accident's side, so its table
        // is read again explicitly before the row is expected to go.
        model.accidentsModel()->select();
        QTRY_VERIFY_WITH_TIMEOUT(accidents->rowCount() == 0, 10000);
    }

    // CL-5302 (demo) is Aisha Khan's, paid through her owner, with the one
    // charge she pays for it: its count locks the claim's fields and its
    // Charges tab lists it.
    void storedClaimKnowsItsChargesAndOwner()
    {
        ClaimModel model;
        QVERIFY(load(model, claim));
        QCOMPARE(model.countCharges(), 1u);
        QVERIFY(model.payToOwner());
        QCOMPARE(model.typeOfLoss(), ClaimModel::Cargo);
        TableModel *charges = model.chargesModel();
        // Cleared after the claim itself has loaded, so the one GET counted below is the request
        // made by this select.
        server().clearRequestLog();
        charges->select();
        QTRY_COMPARE_WITH_TIMEOUT(charges->rowCount(), 1, 10000);
        QCOMPARE(server().requestCount(QStringLiteral("claims/%1/driver-charges/list").arg(claim), "GET"), 1);
    }

    // The lists and tabs show statuses and types of loss by name.
    void columnsShowNames_data()
    {
        QTest::addColumn<int>("column");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("name");
        QTest::newRow("claim status") << int(SqlTableColumn::ClaimStatus) << "Pending"
                                      << "Pending";
        QTest::newRow("claim type") << int(SqlTableColumn::ClaimType) << "Liability"
                                    << "Property Damage / Liability";
        QTest::newRow("cargo") << int(SqlTableColumn::ClaimType) << "Cargo"
                               << "Cargo Claim";
        QTest::newRow("accident status") << int(SqlTableColumn::AccidentStatus) << "Close"
                                         << "Close";
        QTest::newRow("unknown key") << int(SqlTableColumn::ClaimStatus) << "Reopened"
                                     << "";
    }
    void columnsShowNames()
    {
        QFETCH(int, column);
        QFETCH(QString, key);
        // QTEST compares the result with the current row's "name" value, so that column needs no
        // fetch of its own.
        QTEST(EnumColumnNames::name(SqlTableColumn::Type(column), key), "name");
    }

    // A claim or accident without amounts and with its boxes never set keeps
    // them unknown through a save without a change (the page shows 0 and
    // unchecked boxes); what the user sets goes as set.
    void unsetAmountsAndFlagsStayUnset_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QVariantMap>("fields");
        QTest::addColumn<QStringList>("unset");
        QTest::addColumn<QString>("flag");
        QTest::newRow("claim") << "claims"
                               << QVariantMap { { "caseNumber", "CL-T-NULL" }, { "status", "Open" },
                                      { "type", "Cargo" } }
                               << QStringList { "amount", "amountSalvaged", "towing", "preventable" } << "towing";
        QTest::newRow("accident") << "accidents"
                                  << QVariantMap { { "caseNumber", "AC-T-NULL" }, { "status", "Open" } }
                                  << QStringList { "damagesCost", "pada", "injury", "cargoDamage", "witnesses",
                                         "towAwayAccident" }
                                  << "witnesses";
    }
    void unsetAmountsAndFlagsStayUnset()
    {
        QFETCH(QString, kind);
        QFETCH(QVariantMap, fields);
        QFETCH(QStringList, unset);
        QFETCH(QString, flag);
        const qint64 id = add(qPrintable(kind), fields);
        QVERIFY(id > 0);
        // Both kinds are held through their common base class, so the same load, save and property
        // steps serve for a claim and an accident.
        std::unique_ptr<EditModel> model = kind == "claims" ? std::unique_ptr<EditModel>(new ClaimModel)
                                                            : std::unique_ptr<EditModel>(new AccidentModel);
        QVERIFY(load(*model, QString::number(id)));
        QCOMPARE(model->errorText(), QString());
        bool ok = false;
        QVERIFY(save(*model, &ok));
        QVERIFY2(ok, qPrintable(model->errorText()));
        // Takes the last saved body for this record's own path, and next to it what the service
        // now holds, so the null is followed from the client into the store.
        const QVariantMap body = saves(kind + "/" + QString::number(id)).last().toMap();
        const QVariantMap stored = server().record(tenant(), kind, id);
        for (const QString &field : unset) {
            // Both halves are needed: a missing key would also read as null, but the client must
            // name the field and send null for it. A 0 or false here would turn an unknown value
            // into a known one.
            QVERIFY2(body.contains(field) && body.value(field).isNull(), qPrintable(field));
            QVERIFY2(stored.value(field).isNull(), qPrintable(field));
        }
        // Once the user sets one, the record holds it.
        model->setProperty(qPrintable(flag), true);
        // The second save shows that nulls are not kept by force: the flag set through its
        // property reaches the store as true.
        QVERIFY(save(*model, &ok));
        QVERIFY2(ok, qPrintable(model->errorText()));
        QVERIFY(server().record(tenant(), kind, id).value(flag).toBool());
    }

    // The charge's path begins with the driver, so without a driver id there is nothing to address
    // and the deletion must stop before a request is made.
    void chargeOfAClaimWithoutDriverIsNotSent()
    {
        ClaimModel model;
        // A count of 1 makes it look as if there is a charge to delete, so the missing driver is
        // what holds the request back.
        model.setCountCharges(1);
        server().clearRequestLog();
        model.deleteCharge(QStringLiteral("99"));
        // Loading the stored claim is the later request that gives an earlier one time to show up
        // in the log.
        QVERIFY(load(model, claim));
        QVERIFY(server().requestLog(QStringLiteral("drivers/*")).isEmpty());
    }
};

QTEST_MAIN(TestClaimRecord)
#include "tst_claimrecord.moc"
