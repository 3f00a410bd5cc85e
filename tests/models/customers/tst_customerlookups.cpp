/*
 * Checks how CustomerModel fills itself from three kinds of look-up, each of which ends
 * asynchronously. A test arms a service answer or relies on the records made in initTestCase(),
 * starts the look-up, and waits for a signal or for the loading or checking flag to drop before it
 * compares fields. The request log shows whether the service was asked at all, so it is cleared
 * just before the calls that are to be counted. With billing off, what reaches the profile address
 * also reaches the billing address, and several checks read it there.
 */
#include "common/SessionTestCase.h"
#include "models/customers/CustomerModel.h"
#include "models/suggestions/CustomerSuggestionListModel.h"

#include <QSignalSpy>
#include <QTest>

// The customer's look-ups against the service: a saved location's address,
// the name suggestions (with the MC number of a DOT-only entry) and the MC
// check, whose registry answers are armed where the test needs a given one.
class TestCustomerLookups : public SessionTestCase
{
    Q_OBJECT

    QString locationId;

    // The spy is connected before the request starts, so a quick reset is not missed. False means
    // that no reset came within 10 seconds.
    static bool suggest(CustomerSuggestionListModel *list, const QString &text)
    {
        QSignalSpy reset(list, &QAbstractItemModel::modelReset);
        list->fillSuggestion(text);
        return reset.wait(10000);
    }

    // The index of the suggestion with that name; -1 when none.
    static int indexOf(CustomerSuggestionListModel *list, const QString &name)
    {
        // The name must match in full and in case, and the first match wins. A result of -1 makes
        // the fill call do nothing, so a missing suggestion shows up in the field checks after it.
        for (int i = 0; i < list->rowCount(); ++i)
            if (list->getCustomerByIndex(i).name == name)
                return i;
        return -1;
    }

    // Returns true at once when no check is running, so it proves an ended check only if
    // checkMcNumber() has raised the flag before returning.
    bool waitForChecks(CustomerModel &customer)
    {
        return QTest::qWaitFor([&] { return !customer.isMcChecking(); }, 10000);
    }

private Q_SLOTS:
    void initTestCase()
    {
        SessionTestCase::initTestCase();
        locationId = QString::number(add("locations",
            { { "name", "Harbor Yard" }, { "address", "5 Dock St" }, { "city", "Milwaukee" },
                { "state", "WI" }, { "zip", "53202" }, { "country", "US" } }));
        // A failed add() gives 0, which becomes the text "0" here and not an empty string.
        QVERIFY(locationId != "0");
        // The three customers cover the three branches of a name suggestion: an MC number present,
        // a DOT number alone, and neither. They share the word "Zephyr", so one query lists them
        // all.
        server().addRecords(tenant(), "customers",
            QVariantList { QVariantMap { { "name", "Zephyr Mills" }, { "mcNumber", "771100" },
                               { "dotNumber", "3771100" }, { "address", "1 Zephyr Way" }, { "city", "Fargo" },
                               { "state", "ND" }, { "zip", "58102" }, { "country", "US" } },
                QVariantMap {
                    { "name", "Zephyr Dairy" }, { "dotNumber", "3771200" }, { "city", "Bismarck" } },
                QVariantMap { { "name", "Zephyr Plain" } } });
    }

    void locationIntoTheAddress()
    {
        CustomerModel customer;
        // Old values are set first to show that the location replaces them and does not only fill
        // gaps.
        customer.setAddress("Old St");
        customer.setBillingCity("Old City");
        QSignalSpy zip(&customer, &CustomerModel::zipChanged);
        QSignalSpy profile(&customer, &CustomerModel::profileDataChanged);
        // The second argument picks the target: false fills the profile address, true the billing
        // address alone.
        customer.fillLocationData(locationId, false);
        QVERIFY(zip.wait(10000));
        // Five fields change but the profile signal comes once, so listeners are told after the
        // whole address and not field by field.
        QCOMPARE(profile.count(), 1);
        QCOMPARE(customer.address(), "5 Dock St");
        QCOMPARE(customer.zip(), "53202");
        // Billing is off: it follows.
        QCOMPARE(customer.billingAddress(), "5 Dock St");
        QCOMPARE(customer.billingCity(), "Milwaukee");
        QCOMPARE(customer.billingZip(), "53202");
        // The log keeps earlier requests too, so the last entry is the one made by this call.
        const QVariantMap query
            = server().requestLog("locations/list").last().toMap().value("params").toMap();
        QCOMPARE(query.value("limit").toString(), "0");
        QCOMPARE(query.value("fields").toString(), "address,city,state,zip,country");

        // Into the billing address only.
        CustomerModel billed;
        // Billing is switched on before the address is set; otherwise "Main St" would be mirrored
        // into the billing address.
        billed.setBillingActive(true);
        billed.setAddress("Main St");
        QSignalSpy data(&billed, &EditModel::dataChanged);
        QSignalSpy billingZip(&billed, &CustomerModel::billingZipChanged);
        billed.fillLocationData(locationId, true);
        QVERIFY(data.wait(10000));
        QCOMPARE(billed.billingAddress(), "5 Dock St");
        QCOMPARE(billed.billingCountry(), "US");
        QCOMPARE(billed.address(), "Main St");
        // Filling the billing address is announced by dataChanged, not by the signal of the
        // billing ZIP.
        QCOMPARE(billingZip.count(), 0);

        // An unknown location is silent.
        CustomerModel unknown;
        QSignalSpy errors(&unknown, &EditModel::error);
        QSignalSpy any(&unknown, &EditModel::dataChanged);
        server().clearRequestLog();
        unknown.fillLocationData("999999", false);
        // No signal marks a location that was not found, so the test waits for the request to
        // arrive and then a little longer for its answer to be handled.
        QVERIFY(QTest::qWaitFor([&] { return server().requestCount("locations/list") == 1; }, 10000));
        QTest::qWait(300);
        QCOMPARE(errors.count(), 0);
        QVERIFY(unknown.address().isEmpty());
    }

    void suggestionsFillTheCustomer()
    {
        CustomerModel customer;
        CustomerSuggestionListModel *names = customer.nameSuggestionModel();
        QVERIFY(suggest(names, "Zephyr"));
        // These values would survive a fill that skips empty fields; the entry without numbers
        // below has to wipe them.
        customer.setAddress("Somewhere 9");
        customer.setMcNumber("123");

        // With an MC number: taken as it is, nothing asked.
        server().clearRequestLog();
        customer.fillNameSuggestion(indexOf(names, "Zephyr Mills"));
        // The flag is read straight after the call: the fill is complete when the function returns
        // and nothing is pending.
        QVERIFY(!customer.loading());
        QCOMPARE(customer.name(), "Zephyr Mills");
        QCOMPARE(customer.companyName(), "Zephyr Mills");
        QCOMPARE(customer.mcNumber(), "771100");
        QCOMPARE(customer.dotNumber(), "3771100");
        QCOMPARE(customer.billingZip(), "58102");

        // Neither number: every field overwritten, empty ones too.
        customer.fillNameSuggestion(indexOf(names, "Zephyr Plain"));
        QVERIFY(!customer.loading());
        QVERIFY(customer.address().isEmpty());
        QVERIFY(customer.mcNumber().isEmpty());
        // The log was cleared before the first fill, so zero covers both suggestions.
        QCOMPARE(server().requestCount("customers/parse"), 0);

        // DOT only: loading until the registry answers with the MC number.
        server().armFault(
            "customers/parse", 200, 1, { { "body", QVariantMap { { "mcNumber", "771200" } } } });
        QSignalSpy loadingChanges(&customer, &EditModel::loadingChanged);
        // The loading flag rises inside this call, before any answer. That lets the wait below
        // look for it to drop without ending too early.
        customer.fillNameSuggestion(indexOf(names, "Zephyr Dairy"));
        QVERIFY(customer.loading());
        // Until the answer comes the number is empty, not left over from the customer filled
        // before.
        QVERIFY(customer.mcNumber().isEmpty());
        QVERIFY(QTest::qWaitFor([&] { return !customer.loading(); }, 10000));
        QCOMPARE(customer.mcNumber(), "771200");
        // A failing registry leaves the MC number empty and says why.
        server().armFault(
            "customers/parse", 409, 1, { { "body", QVariantMap { { "message", "Registry down" } } } });
        QSignalSpy errors(&customer, &EditModel::error);
        customer.fillLegalNameSuggestion(-1); // nothing
        QVERIFY(suggest(customer.legalNameSuggestionModel(), "Zephyr Dairy"));
        // The list was searched by the full name, so the entry wanted is expected in the first
        // row.
        customer.fillLegalNameSuggestion(0);
        QVERIFY(QTest::qWaitFor([&] { return !customer.loading(); }, 10000));
        QCOMPARE(errors.count(), 1);
        QCOMPARE(errors.first().at(0).toString(), "Registry down");
        QVERIFY(customer.mcNumber().isEmpty());
        // The suggestion's own fields were written before the registry was asked, so its failure
        // does not take them back.
        QCOMPARE(customer.city(), "Bismarck");

        // The placeholder and indexes out of range change nothing.
        QVERIFY(suggest(names, "Nothing like this"));
        // A search without results still gives one row, the placeholder. That makes 0 the
        // placeholder itself and 1 the first index past the end in the loop below.
        QCOMPARE(names->rowCount(), 1);
        const int changes = loadingChanges.count();
        for (int index : { 0, -1, 1 })
            customer.fillNameSuggestion(index);
        QCOMPARE(loadingChanges.count(), changes);
        QCOMPARE(customer.name(), "Zephyr Dairy");
    }

    void mcCheckCompletesEmptyFields()
    {
        const QVariantMap entry { { "name", "Registry Name" }, { "dotNumber", "999" },
            { "address", "9 Reg St" }, { "city", "Reg City" }, { "state", "RG" }, { "zip", "11111" },
            { "country", "CA" }, { "creditRating", "B" } };
        struct Case
        {
            const char *zip;
            const char *country;
            const char *zipAfter;
            const char *countryAfter;
        };
        // The ZIP decides for the country as well. With "60606" typed, the empty country stays
        // empty although the registry says "CA"; with no ZIP, both are taken and the typed "US"
        // becomes "CA". This keeps a ZIP from being paired with a country from another source.
        for (const Case &c : { Case { "60606", "", "60606", "" }, Case { "", "US", "11111", "CA" } }) {
            CustomerModel customer;
            customer.setName("Mine");
            // Unlike the name, a rating that is already set gives way to the registry: "A" becomes
            // "B" below.
            customer.setCreditRating("A");
            customer.setMcNumber("445566");
            customer.setZip(QLatin1String(c.zip));
            customer.setCountry(QLatin1String(c.country));
            server().armFault("customers/parse", 200, 1, { { "body", entry } });
            QSignalSpy checking(&customer, &CustomerModel::isMcCheckingChanged);
            customer.checkMcNumber();
            QVERIFY(customer.isMcChecking());
            QVERIFY(waitForChecks(customer));
            // Two changes, one when the check starts and one when it ends.
            QCOMPARE(checking.count(), 2);
            QCOMPARE(customer.name(), "Mine");
            QCOMPARE(customer.companyName(), "Registry Name");
            QCOMPARE(customer.creditRating(), "B");
            QCOMPARE(customer.dotNumber(), "999");
            // The registry entry carries no MC number, and its absence must not clear the typed
            // one.
            QCOMPARE(customer.mcNumber(), "445566");
            QCOMPARE(customer.zip(), QLatin1String(c.zipAfter));
            QCOMPARE(customer.country(), QLatin1String(c.countryAfter));
            QCOMPARE(customer.billingAddress(), "9 Reg St"); // billing follows
        }
    }

    void mcCheckFailuresEndTheCheck()
    {
        // One model runs all three checks, which also shows that a failed check does not block the
        // next.
        CustomerModel customer;
        customer.setMcNumber("000");
        customer.setCity("Kept");
        QSignalSpy errors(&customer, &EditModel::error);
        server().armFault(
            "customers/parse", 404, 1, { { "body", QVariantMap { { "message", "MC 000 is unknown." } } } });
        customer.checkMcNumber();
        QVERIFY(waitForChecks(customer));
        // A successful answer with an empty body counts as a failure too and gives the model's own
        // "Not found!" text.
        server().armFault("customers/parse", 200, 1, { { "body", QVariantMap() } });
        customer.checkMcNumber();
        QVERIFY(waitForChecks(customer));
        // Whatever the service answers, the number goes as typed and the check ends.
        server().clearRequestLog();
        customer.checkMcNumber();
        QVERIFY(waitForChecks(customer));
        // The number travels as text, so the zeros of "000" are kept. value(0) on an empty log
        // gives an invalid variant, so a missing request fails the comparison instead of crashing.
        QCOMPARE(
            server().requestLog("customers/parse").value(0).toMap().value("body").toMap().value("mcNumber"),
            QVariant("000"));
        QCOMPARE(errors.count(), 3);
        QCOMPARE(errors.at(0).at(0).toString(), "MC 000 is unknown.");
        QCOMPARE(errors.at(1).at(0).toString(), "Not found!");
        QCOMPARE(customer.city(), "Kept");
        QVERIFY(customer.creditRating().isEmpty());
    }
};

QTEST_MAIN(TestCustomerLookups)
#include "tst_customerlookups.moc"
