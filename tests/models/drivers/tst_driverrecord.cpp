/*
 * Checks how a DriverModel reads a driver's record, turns edits into a request body and gets
 * through the questions that can interrupt a save. Tests load demo drivers by id, read or set
 * their fields through Qt properties, and then look at the body found in the server's request log
 * or at the record the server holds. The session is shared by the tests, so those that sign in
 * with another account return to the admin before they end.
 */
#include "common/DemoAccounts.h"
#include "common/SessionTestCase.h"
#include "models/drivers/DriverModel.h"
#include "models/lists/MultiComboBoxModel.h"
#include "models/lists/SearchMultiComboBoxModel.h"
#include "models/tables/HttpTableListModel.h"
#include "tools/converters/MoneyConverter.h"
#include "tools/http/HttpRequest.h"

#include <QLocale>
#include <QSignalSpy>
#include <QTest>

namespace {

// Demo drivers of Northwind, in seeding order.
constexpr char maria[] = "1";  // Company, Total Miles, truck 101, CDL A/H/N, CDL and medical card files
constexpr char james[] = "2";  // Loaded Miles, terminated, 500 in escrow
constexpr char aisha[] = "3";  // Owner-Operator, Percent 25, paid to Khan Trucking LLC
constexpr char tom[] = "4";    // Lease-Purchase, Guaranteed Miles 2000, truck 102
constexpr char lena[] = "5";   // inactive, an active recurring charge
constexpr char samuel[] = "6"; // Flat Salary, payable frozen

using Pay = DriverModel::PayMethod;
using Deduct = DriverModel::Deduct;

// Gives null for another type of model, and the callers use the result unchecked.
HttpTableListModel *table(TableModel *model)
{
    return qobject_cast<HttpTableListModel *>(model);
}

} // namespace

class TestDriverRecord : public SessionTestCase
{
    Q_OBJECT

    static bool loadAndWait(DriverModel &driver, const QString &id)
    {
        if (driver.tableName().isEmpty())
            driver.setTableName(QStringLiteral("drivers"));
        // Spying starts before load() so that an immediate emission is counted too.
        QSignalSpy loaded(&driver, &EditModel::loaded);
        driver.load(id);
        // A failed load ends with true as well: demoDriversReadBack loads an id that does not
        // exist this way and then reads errorText().
        return (loaded.count() > 0 || loaded.wait(10000))
            && QTest::qWaitFor([&driver] { return !driver.loading(); }, 10000);
    }

    // True when the save ended with saved(true). A save that stops at a question emits nothing
    // until it is answered, so here it would run into the time limit and give false.
    static bool saveAndWait(DriverModel &driver)
    {
        QSignalSpy saved(&driver, &EditModel::saved);
        driver.save();
        return (saved.count() > 0 || saved.wait(10000)) && saved.last().at(0).toBool();
    }

    // The body of the last save (PUT or POST) to the paths; reads that follow
    // a save (a driver with a truck asks for its ELD log) carry none.
    QVariantMap lastBody(const QString &pattern)
    {
        const QVariantList log = server().requestLog(pattern);
        // Walks from the newest entry back, so the first write met is the last one sent. With no
        // write in the log the result is an empty map.
        for (auto it = log.crbegin(); it != log.crend(); ++it) {
            const QString method = it->toMap().value("method").toString();
            if (method == QLatin1String("PUT") || method == QLatin1String("POST"))
                return it->toMap().value("body").toMap();
        }
        return {};
    }

private Q_SLOTS:
    // One model is loaded with several drivers in turn, so a value left over from the previous
    // driver would show up as well.
    void demoDriversReadBack()
    {
        DriverModel driver;
        QVERIFY(loadAndWait(driver, maria));
        QCOMPARE(driver.errorText(), QString());
        QCOMPARE(driver.property("firstName").toString(), "Maria");
        QCOMPARE(driver.property("phone").toString(), "+17735550142");
        QCOMPARE(driver.property("type").value<DriverModel::Type>(), DriverModel::Company);
        QCOMPARE(driver.property("payMethod").value<Pay>(), Pay::Miles);
        QCOMPARE(driver.property("payValue").toDouble(), 0.62);
        QCOMPARE(driver.property("fuelDiscountValue").toDouble(), 0.05);
        // A discount sits in one of two properties. This driver has 0.05 as a value and 0 as a
        // percent; the next one loaded has 3 as a percent.
        QCOMPARE(driver.property("fuelDiscountPercent").toDouble(), 0.0);
        QCOMPARE(driver.property("truck").toString(), "101");
        QCOMPARE(driver.property("trailer").toString(), "5301");
        QCOMPARE(driver.property("coordinator").toString(), "Cora Coordinator");
        QVERIFY(driver.truckIsConnected());
        QCOMPARE(driver.property("cdlClassificationModel").value<MultiComboBoxModel *>()->displayText(), "A");
        QCOMPARE(driver.property("licenseTypeModel").value<MultiComboBoxModel *>()->displayText(), "H, N");
        QCOMPARE(
            driver.property("stopFeeTypeModel").value<MultiComboBoxModel *>()->checkedValues().size(), 2);
        auto *groups = driver.property("groupModel").value<MultiComboBoxModel *>();
        QCOMPARE(groups->checkedItems().size(), 2);
        QVERIFY(!driver.mainGroup().isEmpty());
        // Her CDL and medical card files give those dates: read-only.
        QVERIFY(driver.property("licenseExpDateReadOnly").toBool());
        QVERIFY(driver.property("medicalCardExpDateReadOnly").toBool());
        QVERIFY(driver.property("lastMVRDateReadOnly").toBool());
        // The flag belongs to the single date, not to the whole record. saveBodiesFollowRights
        // expects the same split in the body: read-only dates are left out, this one is sent.
        QVERIFY(!driver.property("lastDrugTestDateReadOnly").toBool());
        QVERIFY(driver.licenseExpDate()->date().isValid());
        QCOMPARE(driver.property("transpondersModel").value<SearchMultiComboBoxModel *>()->displayText(),
            "EZ-000120");

        QVERIFY(loadAndWait(driver, aisha));
        QCOMPARE(driver.property("percent").toDouble(), 25.0);
        // The service stores this driver's 25 under payValue, as saveBodiesFollowRights reads it;
        // the model shows it as percent and keeps its own payValue at 0.
        QCOMPARE(driver.property("payValue").toDouble(), 0.0);
        QVERIFY(driver.payToOwner().toUInt() > 0);
        QVERIFY(driver.property("payToOwnerEnabled").toBool());
        QCOMPARE(driver.deductFuelCards(), Deduct::Owner);
        QCOMPARE(driver.property("fuelDiscountPercent").toDouble(), 3.0);
        QCOMPARE(driver.property("fuelCardsModel").value<SearchMultiComboBoxModel *>()->displayText(),
            "7083-0500-1007");

        QVERIFY(loadAndWait(driver, tom));
        QCOMPARE(driver.property("guaranteedMiles").toUInt(), 2000u);
        QCOMPARE(driver.property("payValue").toDouble(), 0.55);

        // An enumeration key this client does not know reads as -1 and goes back as it came.
        const QVariantList added = server().addRecords("northwind", "drivers",
            QVariantMap { { "firstName", "Old" }, { "lastName", "Import" }, { "type", "CompanyDriver" } });
        const QString old = added.value(0).toMap().value("id").toString();
        QVERIFY(loadAndWait(driver, old));
        QCOMPARE(int(driver.property("type").value<DriverModel::Type>()), -1);
        QVERIFY(!driver.truckIsConnected()); // no truck
        QVERIFY(driver.property("truck").toString().isEmpty());
        // The original text has to survive the round trip; writing a default instead would change
        // the record on any save.
        QCOMPARE(driver.saveBody().value("type").toString(), "CompanyDriver");
        QVERIFY(saveAndWait(driver));

        // The wait succeeds although the driver does not exist; the error text is what marks the
        // failure.
        QVERIFY(loadAndWait(driver, QStringLiteral("999999")));
        QVERIFY(!driver.errorText().isEmpty());
    }

    void groupsAreFetchedOnceAndAgainAfterAFailure()
    {
        DriverModel driver;
        // Armed before the first load, which is the one that asks for the groups.
        server().armFault("drivers/groups", 500);
        QSignalSpy errors(&driver, &EditModel::error);
        QVERIFY(loadAndWait(driver, samuel));
        QCOMPARE(errors.count(), 1);
        QVERIFY(!driver.errorText().isEmpty()); // the load counts as failed
        // The first of these two loads fetches the groups after the failure, the second uses what
        // the model has kept.
        QVERIFY(loadAndWait(driver, samuel));
        QVERIFY(loadAndWait(driver, samuel));
        QCOMPARE(driver.errorText(), QString());
        // Three loads, two requests: the failed one and its repetition.
        QCOMPARE(server().requestCount("drivers/groups"), 2);
        auto *groups = driver.property("groupModel").value<MultiComboBoxModel *>();
        QStringList names;
        for (const auto &item : groups->items())
            names << item.first;
        // The group's name is passed as the failure message, so a missing one can be told from the
        // others.
        for (const char *group : { "Local", "Over the road", "Regional" })
            QVERIFY2(names.contains(QLatin1StringView(group)), group);
    }

    void onlyTheLatestLoadIsRead()
    {
        DriverModel driver;
        driver.setTableName(QStringLiteral("drivers"));
        // A full load beforehand brings the groups in, so the race below concerns the driver's own
        // record.
        QVERIFY(loadAndWait(driver, samuel)); // the groups are there
        // The delay turns the order round: the reply to the older load comes after the reply to
        // the newer one.
        server().armDelay(QStringLiteral("drivers/%1").arg(maria), 600);
        QSignalSpy loaded(&driver, &EditModel::loaded);
        driver.load(maria);
        // Lets the event loop turn between the two loads, so the first request can go out before
        // the second load replaces it.
        QTest::qWait(0);
        driver.load(aisha);
        QVERIFY(QTest::qWaitFor([&] { return !driver.loading(); }, 10000));
        // Without the slow request in the log, the final check would prove nothing about its
        // reply.
        QVERIFY(QTest::qWaitFor(
            [&] { return server().requestCount(QStringLiteral("drivers/%1").arg(maria)); }, 10000));
        // Longer than the 600 ms delay, so the outdated reply has had time to arrive.
        QTest::qWait(800);
        QCOMPARE(driver.property("firstName").toString(), "Aisha");
    }

    void saveBodiesFollowRights()
    {
        DriverModel driver;
        QVERIFY(loadAndWait(driver, samuel));
        // Spaces at both ends are cut and the run with a tab inside becomes one space, which
        // leaves "Samuel J." in the body.
        driver.setProperty("firstName", "  Samuel \t  J.  ");
        driver.setCompanyId(QString());
        server().clearRequestLog();
        QVERIFY(saveAndWait(driver));
        QVariantMap body = lastBody("drivers/*");
        QCOMPARE(body.value("firstName").toString(), "Samuel J.");
        // Checked before isNull(), because value() of an absent key is null as well; the key has
        // to be sent with a null to clear the company.
        QVERIFY(body.contains("companyId"));
        QVERIFY(body.value("companyId").isNull());
        QCOMPARE(body.value("payMethod").toString(), "FlatSalary");
        // These two keys are the counterpart of the checks below, where a document or a missing
        // right takes them out.
        QVERIFY(body.contains("ssn"));
        QVERIFY(body.contains("lastMVRDate"));

        // Maria's document dates are the service's.
        QVERIFY(loadAndWait(driver, maria));
        // From here to the end of the test the name means this body and hides the id constant used
        // in the load above. saveBody() builds the body without sending it.
        const QVariantMap maria = driver.saveBody();
        QVERIFY(!maria.contains("licenseExpirationDate"));
        QVERIFY(!maria.contains("medicalCardExpiration"));
        QVERIFY(!maria.contains("lastMVRDate"));
        QVERIFY(maria.contains("lastDrugTestDate"));

        // Signed in before the model is created and loaded, so the record is read with the
        // coordinator's rights.
        QVERIFY(session->signIn(DemoAccounts::coordinator));
        DriverModel coordinated;
        QVERIFY(loadAndWait(coordinated, aisha));
        QVERIFY(coordinated.property("ssn").toString().isEmpty());
        coordinated.setProperty("city", "Racine");
        server().clearRequestLog();
        QVERIFY(saveAndWait(coordinated));
        body = lastBody("drivers/*");
        // Fields this user may not see are left out rather than sent empty; an empty value in the
        // body could overwrite what the service holds.
        for (const char *key :
            { "taxForm", "payMethod", "payToOwnerId", "payValueOwner", "payValue", "payToId", "payValue2",
                "ssn", "stopFeeRate", "fuelDiscount", "fuelDiscountType", "stopFeeTypes" })
            QVERIFY2(!body.contains(key), key);
        // Read from the server's own data, not through the model, to show that the city was
        // written and the pay survived.
        const QVariantMap stored = server().record("northwind", "drivers", QString(aisha).toLongLong());
        QCOMPARE(stored.value("city").toString(), "Racine");
        QCOMPARE(stored.value("payMethod").toString(), "Percent");
        QCOMPARE(stored.value("payValue").toDouble(), 25.0);
        QVERIFY(session->signIn(DemoAccounts::admin));
    }

    void newDriverIsPostedAndTakesItsId()
    {
        DriverModel driver;
        // An id of "0" stands for a driver not yet stored.
        QVERIFY(loadAndWait(driver, QStringLiteral("0")));
        QVERIFY(driver.isNew());
        // Without an id there is no address to read charges from; the last check of this test sees
        // the path filled in after the save.
        QVERIFY(table(driver.chargesModel())->path().isEmpty());
        driver.setProperty("firstName", "Nina");
        driver.setProperty("lastName", "Park");
        driver.setProperty("active", false); // no recurring-charge check for a new driver
        // Inactive and terminated are the states that raise questions for a stored driver; here
        // both lookups are expected to be skipped.
        driver.setProperty("terminationDate", QDate(2026, 1, 2));
        server().clearRequestLog();
        QVERIFY(saveAndWait(driver));
        QCOMPARE(server().requestCount("drivers/*/active-recurring-charges-count"), 0);
        QCOMPARE(server().requestCount("drivers/*/charges/totals"), 0);
        // The pattern has no wildcard, so it picks the post to the collection; the id is for the
        // service to assign.
        QVERIFY(!lastBody("drivers").contains("id"));
        QVERIFY(driver.itemId().toUInt() > 0);
        QVERIFY(!driver.isNew());
        QCOMPARE(
            table(driver.chargesModel())->path(), QStringLiteral("drivers/%1/charges").arg(driver.itemId()));
    }

    void questionsOnTheWayToASave()
    {
        // A driver with a truck whose coordinator changed: the page is asked first.
        DriverModel driver;
        QVERIFY(loadAndWait(driver, maria));
        driver.setDispatcherId(QStringLiteral("5"));
        QSignalSpy coordinator(&driver, &DriverModel::notifyTruckCoordinatorUpdate);
        QSignalSpy validated(&driver, &EditModel::validated);
        driver.save();
        // Compared right after save() with no wait: this question needs no request, unlike the two
        // that follow.
        QCOMPARE(coordinator.count(), 1);
        QCOMPARE(validated.count(), 0);
        // Plays the page's part and answers no, which ends the pending save before the model is
        // loaded with another driver.
        Q_EMIT driver.validated(false);

        // An inactive driver with an active recurring charge.
        QVERIFY(loadAndWait(driver, lena));
        QSignalSpy charges(&driver, &DriverModel::handleActiveRecurringCharges);
        driver.save();
        // The model first has to ask the server for the number of active charges, so the signal
        // comes later.
        QVERIFY(charges.wait(10000));
        Q_EMIT driver.validated(false);

        // A terminated driver with an escrow balance: yes writes, no stops.
        QVERIFY(loadAndWait(driver, james));
        QSignalSpy termination(&driver, &DriverModel::openTerminationConfDialog);
        QSignalSpy saved(&driver, &EditModel::saved);
        driver.save();
        QVERIFY(termination.wait(10000));
        QCOMPARE(termination.first().at(0).toString(), "James O'Connor");
        // The dialog receives finished text, so the expected 500 is formatted with the same
        // converter and the locale's currency symbol.
        QCOMPARE(termination.first().at(1).toString(),
            MoneyConverter::money2String(500, QLocale().currencySymbol(), 2));
        // Saying no ends the save at once with a single saved(false).
        driver.rejectSaving();
        QCOMPARE(saved.count(), 1);
        QCOMPARE(saved.first().at(0).toBool(), false);
        // The user's refusal is not an error and leaves no text.
        QCOMPARE(driver.errorText(), QString());

        // Cleared so that the PUT counted below belongs to the confirmed save.
        server().clearRequestLog();
        driver.save();
        QVERIFY(termination.wait(10000));
        // Stands for the yes in the dialog: the slot is called by name and goes on to write the
        // record.
        QMetaObject::invokeMethod(&driver, "saveModel");
        QVERIFY(saved.wait(10000));
        QCOMPARE(saved.last().at(0).toBool(), true);
        QCOMPARE(server().requestCount(QStringLiteral("drivers/%1").arg(james), "PUT"), 1);

        // The totals failing ends the save with their error.
        server().armFault(
            "drivers/*/charges/totals", 500, 1, { { "body", QVariantMap { { "message", "No totals" } } } });
        driver.save();
        QVERIFY(saved.wait(10000));
        QCOMPARE(saved.last().at(0).toBool(), false);
        QCOMPARE(driver.errorText(), "No totals");
    }

    void tabCountersAndTotals()
    {
        DriverModel driver;
        QVERIFY(loadAndWait(driver, maria));
        // Maria has settlements, PTO and charges (among them her share of truck
        // 101's maintenance MT-101-7); the service's counters fill each tab.
        QTRY_VERIFY(driver.settlementsModel()->totalCount() > 0);
        QVERIFY(driver.ptoModel()->totalCount() > 0);
        QVERIFY(driver.chargesModel()->totalCount() > 0);
        QVERIFY(driver.tollsModel()->totalCount() > 0);
        QVERIFY(driver.filesModel()->totalCount() > 0);

        // A reply without a key sets that count to 0; a failed one keeps all.
        server().armFault(
            "drivers/*/counters", 200, 1, { { "body", QVariantMap { { "pto", 7 }, { "charges", 5 } } } });
        QMetaObject::invokeMethod(&driver, "loadTabsCounters");
        QTRY_COMPARE(driver.ptoModel()->totalCount(), 7);
        QCOMPARE(driver.chargesModel()->totalCount(), 5);
        QCOMPARE(driver.settlementsModel()->totalCount(), 0);
        server().armFault("drivers/*/counters", 500);
        QMetaObject::invokeMethod(&driver, "loadTabsCounters");
        // Three requests: the one made by the load, the short reply and the failing one.
        QVERIFY(QTest::qWaitFor([&] { return server().requestCount("drivers/*/counters") >= 3; }, 10000));
        // The request is logged before the model has dealt with the answer, so the check waits a
        // little longer.
        QTest::qWait(100);
        QCOMPARE(driver.ptoModel()->totalCount(), 7);

        // Each refill of the charges tab brings the totals, for a user allowed to see them.
        server().clearRequestLog();
        QSignalSpy totals(&driver, &DriverModel::totalChargesChanged);
        table(driver.chargesModel())->select();
        QVERIFY(totals.wait(10000));
        QCOMPARE(driver.property("totalAdvance").toString(), MoneyConverter::money2String(200.0));
        table(driver.ptoModel())->select();
        QVERIFY(QTest::qWaitFor([&] { return server().requestCount("drivers/*/pto/list") == 1; }, 10000));
        // Still the one request made by the charges refill; refilling the PTO table adds none.
        QCOMPARE(server().requestCount("drivers/*/charges/totals"), 1);

        // The model stays as it is while the account changes, so the right to see the totals has
        // to be looked up at each refill.
        QVERIFY(session->signIn(DemoAccounts::custom)); // no DriverChargesView
        server().clearRequestLog();
        table(driver.chargesModel())->select();
        QVERIFY(QTest::qWaitFor([&] { return server().requestCount("drivers/*/charges/list") == 1; }, 10000));
        QTest::qWait(100);
        // The list itself was requested and the totals were not, so the right guards the totals
        // request alone.
        QCOMPARE(server().requestCount("drivers/*/charges/totals"), 0);
        QVERIFY(session->signIn(DemoAccounts::admin));
    }
};

QTEST_MAIN(TestDriverRecord)
#include "tst_driverrecord.moc"
