/*
 * Checks how settlement export records turn into QuickBooks bills, and what is reported when they
 * do not. Most tests arm a reply on the export path with rows of their own, run the processor, and
 * compare its errors with the posted bodies, the stored links or the request counts. The rows
 * start from one valid driver record and change only the fields a case is about. The last test
 * arms nothing and exports the demo settlements the service holds, working out from the service's
 * own list which of them should be refused.
 */
#include "QuickBooksTestCase.h"
#include "integrations/quickbooks/QBSettlementsProcessor.h"

namespace {

// The QuickBooks company's vendor and accounts the rows below name.
const QJsonObject payeesAndAccounts {
    { "Vendor", QJsonArray { QJsonObject { { "Id", "40" }, { "DisplayName", "Linked Payee LLC" } } } },
    { "Account",
        QJsonArray { QJsonObject { { "Id", "51" }, { "Name", "Pay" }, { "AccountType", "Expense" } },
            QJsonObject { { "Id", "52" }, { "Name", "Fuel cards" }, { "AccountType", "Expense" } },
            QJsonObject { { "Id", "53" }, { "Name", "Codes" }, { "AccountType", "Expense" } },
            QJsonObject { { "Id", "54" }, { "Name", "Default codes" }, { "AccountType", "Expense" } },
            QJsonObject { { "Id", "55" }, { "Name", "Tolls" }, { "AccountType", "Expense" } },
            QJsonObject { { "Id", "56" }, { "Name", "Charges" }, { "AccountType", "Expense" } },
            QJsonObject { { "Id", "59" }, { "Name", "Checking" }, { "AccountType", "Bank" } } } },
};

// A key in changes replaces the row's value and other keys stay as they are. Keys cannot be
// removed this way, so a case that needs a field unset passes "" or 0 for it. The row is taken by
// value, which leaves the caller's map untouched.
QVariantMap merged(QVariantMap row, const QVariantMap &changes)
{
    for (auto it = changes.constBegin(); it != changes.constEnd(); ++it)
        row.insert(it.key(), it.value());
    return row;
}

// A driver's settlement paid to the linked payee, with a pay check alone.
QVariantMap driverRow(uint id, const QVariantMap &changes = {})
{
    // Unchanged, the record gives a single line of 900.00 on account 51. The filled vendorQbListId
    // marks the payee as already linked, so no payee export comes before the bill.
    return merged({ { "id", id }, { "date", "2024-03-08" }, { "vendorId", 7 }, { "vendorQbListId", "40" },
                      { "paycheck", 900 }, { "paycheckAccountQbListId", "51" } },
        changes);
}

} // namespace

// Settlements exported as QuickBooks bills: the lines each export record
// gives, the account variants, the reports of bills that cannot go, the
// payee exported on the way and the messages of a refusal; against the
// service and its QuickBooks Online stand-in.
class TestQBSettlements : public QuickBooksTestCase
{
    Q_OBJECT

    static QString exportPath(qint64 company)
    {
        return QStringLiteral("quickbooks/settlements-export/%1").arg(company);
    }

    // Runs the export of the rows; its errors.
    QStringList exportRows(
        const Company &company, const QVariantList &rows, QBSettlementsProcessor &processor)
    {
        // The fault has status 200 and serves only to replace the body, so the settlements need
        // not exist in the service. It has to be armed before the run that fetches it.
        server().armFault(exportPath(company.id), 200, 1, { { "body", rows } });
        QList<QString> ids;
        for (const QVariant &row : rows)
            ids.append(row.toMap().value("id").toString());
        // An unfinished run returns a text that no test expects, so it fails the comparison
        // whether errors were expected or not.
        if (!run(processor, company.id, ids))
            return { QStringLiteral("(no end)") };
        return processor.errors();
    }

private Q_SLOTS:
    void linesOfARecord_data()
    {
        QTest::addColumn<QVariantMap>("row");
        QTest::addColumn<QStringList>("lines"); // "amount@account"
        // The pay check is positive, while fuel cards, express codes and tolls are deducted. Code
        // 31 uses its own account 53; code 32 has none and falls back to the money codes account
        // 54. Charge 88 of type 1 is deducted, charge 89 of type 2 is added, and charge 90 with a
        // rate of 0 gives no line. The bill comes to 820.25.
        QTest::newRow("a driver's money, charges last") << driverRow(1,
            { { "fuelCards", 20.5 }, { "fuelCardsAccountQbListId", "52" }, { "tolls", 12 },
                { "tollsAccountQbListId", "55" }, { "moneyCodesAccountQbListId", "54" },
                { "expressCodes",
                    QVariantList { QVariantMap { { "id", "31" }, { "rate", 5 }, { "accountQbListId", "53" } },
                        QVariantMap { { "id", "32" }, { "rate", 7.25 } } } },
                { "driverCharges",
                    QVariantList { QVariantMap { { "id", "88" }, { "rate", 75 }, { "type", 1 },
                                       { "accountQbListId", "56" } },
                        QVariantMap {
                            { "id", "89" }, { "rate", 40 }, { "type", 2 }, { "accountQbListId", "56" } },
                        QVariantMap { { "id", "90" }, { "rate", 0 }, { "accountQbListId", "56" } } } } })
                                                        << QStringList { "900.00@51", "-20.50@52", "-5.00@53",
                                                               "-7.25@54", "-12.00@55", "-75.00@56",
                                                               "40.00@56" };
        // Whether a line is made depends on the unrounded amount; rounding to two decimals comes
        // after. A pay check of exactly 0 gives no line, which the "nothing to pay" row below
        // relies on.
        QTest::newRow("0.004 is a line of 0.00")
            << driverRow(1, { { "paycheck", 0.004 } }) << QStringList { "0.00@51" };
        // With both ids present the carrier decides: the payee is carrierQbListId and only
        // carrierCharges are read. The fuel cards amount has no account, which stops a driver's
        // bill, but here it gives neither a line nor an error.
        QTest::newRow("a carrier's record, with a user too") << QVariantMap { { "id", 1 },
            { "date", "2024-03-08" }, { "carrierId", 9 }, { "userId", 4 }, { "carrierQbListId", "40" },
            { "paycheck", 1200 }, { "paycheckAccountQbListId", "51" }, { "fuelCards", 50 },
            { "userCharges", QVariantList { QVariantMap { { "rate", 10 }, { "accountQbListId", "56" } } } },
            { "carrierCharges",
                QVariantList { QVariantMap { { "id", "5" }, { "rate", 30 }, { "type", 1 },
                    { "accountQbListId", "56" } } } } } << QStringList { "1200.00@51", "-30.00@56" };
        // A staff user's tolls are passed over without an error, although they have no account.
        // The user charge carries no type and is added to the pay, not deducted.
        QTest::newRow("a staff user's charges") << QVariantMap {
            { "id", 1 }, { "date", "2024-03-08" }, { "userId", 4 }, { "vendorQbListId", "40" },
            { "paycheck", 600 }, { "paycheckAccountQbListId", "51" }, { "tolls", 9 },
            { "userCharges",
                QVariantList { QVariantMap { { "id", "6" }, { "rate", 10 }, { "accountQbListId", "56" } } } }
        } << QStringList { "600.00@51", "10.00@56" };
    }
    void linesOfARecord()
    {
        QFETCH(QVariantMap, row);
        QFETCH(QStringList, lines);
        const Company company = connectedCompany({}, payeesAndAccounts);
        QBSettlementsProcessor processor;
        // The errors are compared first, so a refused bill shows its reason before the checks on
        // the posted body fail.
        QCOMPARE(exportRows(company, { row }, processor), QStringList());
        const QList<QJsonObject> bills = postedBodies(company, "bill");
        QCOMPARE(bills.size(), 1);
        QCOMPARE(bills.first().value("VendorRef").toObject().value("value").toString(), "40");
        QCOMPARE(bills.first().value("TxnDate").toString(), "2024-03-08");
        QStringList sent;
        // The lines are compared in the order they were posted. Amounts have to be JSON strings:
        // toString() gives an empty string for a JSON number, and the comparison would fail.
        for (const QJsonValue line : bills.first().value("Line").toArray())
            sent.append(line.toObject().value("Amount").toString() + "@"
                + line.toObject()
                      .value("AccountBasedExpenseLineDetail")
                      .toObject()
                      .value("AccountRef")
                      .toObject()
                      .value("value")
                      .toString());
        QCOMPARE(sent, lines);
        // A bill that went through leaves exactly one link for settlement 1.
        QCOMPARE(links(6, 1, company.id).size(), 1);
    }

    // The account named in a refusal is the service's account of the kind,
    // by driver type.
    void accountVariants_data()
    {
        QTest::addColumn<QVariantMap>("provider");
        QTest::addColumn<QVariantMap>("row");
        QTest::addColumn<QString>("error");
        // The ids here are the service's own and differ from the QuickBooks ids in the rows, so an
        // error text shows which of the two it names. The empty lease entry is there to test the
        // fallback.
        const QVariantMap accounts { { "paycheckAccountId", "700" }, { "paycheckOwnerAccountId", "701" },
            { "paycheckLeaseAccountId", "" }, { "fuelCardsAccountId", "710" },
            { "fuelCardsOwnerAccountId", "711" }, { "paycheckAccountIdStaff", "720" } };
        const QString pay = "Settlement 1. Error 2090: Unable to transfer Account %1. Please select another "
                            "Paycheck account in Preferences";
        // Account 59 is the one of type Bank in the company's list, and a bill line on it is
        // refused with error 2090. The expected text names the service's account, for example 701,
        // and not 59.
        const QVariantMap onBank { { "paycheckAccountQbListId", "59" } };
        QTest::newRow("owner") << accounts << driverRow(1, merged(onBank, { { "driverType", "Owner" } }))
                               << pay.arg("701");
        // The lease account is present but empty, so the general pay check account 700 is named.
        QTest::newRow("lease without its own")
            << accounts << driverRow(1, merged(onBank, { { "driverType", "Lease" } })) << pay.arg("700");
        // No account is kept for "Boss", so an unknown driver type ends at the general account 700
        // as well.
        QTest::newRow("a type that is no key")
            << accounts << driverRow(1, merged(onBank, { { "driverType", "Boss" } })) << pay.arg("700");
        // The row has a userId and neither a driver's nor a carrier's fields, which selects the
        // staff account 720.
        QTest::newRow("staff") << accounts
                               << QVariantMap { { "id", 1 }, { "userId", 3 }, { "vendorQbListId", "40" },
                                      { "paycheck", 10 }, { "paycheckAccountQbListId", "59" } }
                               << pay.arg("720");
        // This row marks the owner by Type 2 instead of the driverType text, and the owner's
        // account 711 is still chosen. The pay check stays on the valid account 51, so the refusal
        // can only concern the fuel cards line.
        QTest::newRow("fuel cards of an owner (Type 2)")
            << accounts
            << driverRow(1, { { "Type", 2 }, { "fuelCards", 5 }, { "fuelCardsAccountQbListId", "59" } })
            << "Settlement 1. Error 2090: Unable to transfer Account 711. Please select another Fuel Card "
               "account in Preferences";
        // A charge brings its own accountId, so the text names charge 88 and account 730 and
        // points to no entry in Preferences.
        QTest::newRow("a charge names itself")
            << accounts
            << driverRow(1,
                   { { "driverCharges",
                       QVariantList { QVariantMap { { "id", "88" }, { "rate", 75 }, { "accountId", "730" },
                           { "accountQbListId", "59" } } } } })
            << "Settlement 1, Charge 88. Error 2090: Unable to transfer Account 730. Please select another "
               "account.";
    }
    void accountVariants()
    {
        QFETCH(QVariantMap, provider);
        QFETCH(QVariantMap, row);
        QFETCH(QString, error);
        const Company company = connectedCompany(provider, payeesAndAccounts);
        QBSettlementsProcessor processor;
        QCOMPARE(exportRows(company, { row }, processor), QStringList({ error }));
        // A refused bill must leave no link, or the settlement would look exported.
        QCOMPARE(links(6, 1, company.id), QStringList());
    }

    void billsThatCannotGo_data()
    {
        QTest::addColumn<QVariantMap>("row");
        QTest::addColumn<QString>("error");
        // The tolls line has its account, yet the bill is not sent without the pay check line: one
        // missing account holds back the whole settlement.
        QTest::newRow("no pay check account")
            << driverRow(
                   1, { { "paycheckAccountQbListId", "" }, { "tolls", 4 }, { "tollsAccountQbListId", "55" } })
            << "Settlement 1. Please fill Paycheck Account in Preferences window.";
        // The code has no account of its own and the row has no money codes account to fall back
        // on.
        QTest::newRow("no express code account")
            << driverRow(
                   1, { { "expressCodes", QVariantList { QVariantMap { { "id", "3" }, { "rate", 5 } } } } })
            << "Settlement 1. Please fill Express Codes Account in Preferences window.";
        QTest::newRow("no tolls account") << driverRow(1, { { "tolls", 18.6 } })
                                          << "Settlement 1. Please fill Tolls Account in Preferences window.";
        QTest::newRow("nothing to pay")
            << driverRow(1, { { "paycheck", 0 } }) << "Settlement 1. The transaction is empty!";
        // No line can be built here either, but the missing account is what gets reported, since
        // "The transaction is empty!" would hide the cause.
        QTest::newRow("a build error over an empty bill")
            << driverRow(1, { { "paycheck", 0 }, { "fuelCards", 3 } })
            << "Settlement 1. Please fill Fuel Cards Account in Preferences window.";
    }
    void billsThatCannotGo()
    {
        QFETCH(QVariantMap, row);
        QFETCH(QString, error);
        const Company company = connectedCompany({}, payeesAndAccounts);
        QBSettlementsProcessor processor;
        // exportRows() returns only the errors, so the handled signals need a spy of their own,
        // made before the run.
        QSignalSpy handled(&processor, &IQBProcessor::handled);
        // The next settlement goes as usual.
        QCOMPARE(exportRows(company, { row, driverRow(2) }, processor), QStringList({ error }));
        // The settlement that failed is counted as handled too, so progress reaches the full
        // number of rows.
        QCOMPARE(handled.count(), 2);
        // The single bill belongs to settlement 2, as the link checked next confirms.
        QCOMPARE(postedBodies(company, "bill").size(), 1);
        QCOMPARE(links(6, 2, company.id).size(), 1);
    }

    void onePayeeExportServesTwoSettlements()
    {
        const Company company = connectedCompany({}, payeesAndAccounts);
        // The realm in the name keeps this vendor apart from those added for other test companies.
        const qint64 vendor = add("vendors", { { "name", "Shared Payee " + company.realm } });
        QBSettlementsProcessor processor;
        // A vendorId without a vendorQbListId is what makes the processor export the payee before
        // the bill.
        const QVariantMap unlinked { { "vendorId", vendor }, { "vendorQbListId", "" } };
        QCOMPARE(exportRows(company, { driverRow(12, unlinked), driverRow(11, unlinked) }, processor),
            QStringList());
        // Both settlements need the same unlinked vendor, and only the first may create it. A
        // second post would leave a duplicate payee in QuickBooks.
        QCOMPARE(postedBodies(company, "vendor").size(), 1);
        const QStringList linked = links(13, vendor, company.id);
        QCOMPARE(linked.size(), 1);
        const QList<QJsonObject> bills = postedBodies(company, "bill");
        QCOMPARE(bills.size(), 2);
        // Both bills have to carry the id given to the new vendor, including the one that did not
        // trigger its export.
        for (const QJsonObject &bill : bills)
            QCOMPARE(bill.value("VendorRef").toObject().value("value").toString(), linked.first());
        // The processor's own dictionary has to know the new id under the service's vendor id, in
        // agreement with the stored link.
        QCOMPARE(processor.getDict("Vendor").value(uint(vendor)), linked.first());
    }

    void refusalsCarryTheirHints_data()
    {
        QTest::addColumn<QVariantMap>("provider");
        QTest::addColumn<QVariantMap>("row");
        QTest::addColumn<QString>("error");
        QTest::addColumn<int>("vendorExports");
        // The -1 at the end is the vendor reference that QuickBooks rejects when no payee could be
        // found for the bill.
        const QString unknownVendor = "Invalid Reference Id : Vendor assigned is not valid: -1";
        // With a vendorId of 0 there is no payee to export, so the request count stays 0 and the
        // hint asks for one to be chosen.
        QTest::newRow("a driver paid to no company")
            << QVariantMap() << driverRow(1, { { "vendorId", 0 }, { "vendorQbListId", "" } })
            << "Settlement 1. Error 2500: Please choose and export driver Pay to Company first. "
                + unknownVendor
            << 0;
        // With useChecks on, the hint turns to the missing bank account, although the payee is
        // just as absent as in the row above.
        QTest::newRow("a check without its bank account")
            << QVariantMap { { "useChecks", true } }
            << driverRow(1, { { "vendorId", 0 }, { "vendorQbListId", "" } })
            << "Settlement 1. Error 2500: Please fill Bank Account in QB configuration window. "
                + unknownVendor
            << 0;
        // Once the bank account is filled neither hint applies, and the QuickBooks text stands
        // alone after the code.
        QTest::newRow("a check with its bank account")
            << QVariantMap { { "useChecks", true }, { "bankAccount", "Checking" } }
            << driverRow(1, { { "vendorId", 0 }, { "vendorQbListId", "" } })
            << "Settlement 1. Error 2500: " + unknownVendor << 0;
        // This vendorId is set but unknown to the service, so one vendor export is asked for and
        // brings nothing. The bill is still tried, and its refusal carries the same hint as a
        // missing payee.
        QTest::newRow("a payee its export did not bring")
            << QVariantMap() << driverRow(1, { { "vendorId", 987654 }, { "vendorQbListId", "" } })
            << "Settlement 1. Error 2500: Please choose and export driver Pay to Company first. "
                + unknownVendor
            << 1;
    }
    void refusalsCarryTheirHints()
    {
        QFETCH(QVariantMap, provider);
        QFETCH(QVariantMap, row);
        QFETCH(QString, error);
        QFETCH(int, vendorExports);
        const Company company = connectedCompany(provider, payeesAndAccounts);
        QBSettlementsProcessor processor;
        QCOMPARE(exportRows(company, { row }, processor), QStringList({ error }));
        // The error text is the same for a payee never asked for and one asked for in vain; only
        // this count separates them.
        QCOMPARE(server().requestCount(QStringLiteral("quickbooks/vendors-export/%1").arg(company.id)),
            vendorExports);
    }

    // The hint for 2090 depends on finding the refused account among the bill's lines. This bill
    // has one line, on account 51, so account 999 matches nothing and the text goes through
    // unchanged. It is the Detail that is reported, not the shorter Message.
    void a2090NamingNoLineIsPassedOn()
    {
        const Company company = connectedCompany({}, payeesAndAccounts);
        server().armFault(company.path("bill"), 400, 1,
            { { "body",
                QVariantMap { { "Fault",
                    QVariantMap { { "Error",
                        QVariantList { QVariantMap { { "Message", "Invalid account type" },
                            { "Detail", "Invalid account type used: Account Id 999" },
                            { "code", "2090" } } } } } } } } });
        QBSettlementsProcessor processor;
        QCOMPARE(exportRows(company, { driverRow(1) }, processor),
            QStringList({ "Settlement 1. Error 2090: Invalid account type used: Account Id 999" }));
    }

    // The demo's own settlements of Northwind Freight Lines go to its
    // QuickBooks company as bills, every line on an account QuickBooks
    // takes, the owner company Khan Trucking LLC exported on the way; only
    // the two that paid their drivers in person (Maria Lopez's older one,
    // Tom Becker's) wait for a pay-to company. Demo records: the settlements
    // of Grace Kim, Aisha Khan, Maria Lopez, Tom Becker and Red River
    // Carriers.
    void theDemosSettlementsExport()
    {
        const qint64 freightLines = idByName("companies", "Northwind Freight Lines").toLongLong();
        QVERIFY(freightLines != 0);
        HttpRequest request;
        QSignalSpy done(&request, &HttpRequest::finished);
        request.get(QStringLiteral(
            "settlements/list?fields=id,name,type,vendorId,invoicingCompanyId&limit=0&sort=id%7C%7CASC"));
        QVERIFY(done.wait(10000));
        QList<QString> ids;
        QStringList payees;
        QStringList inPerson;      // the settlements of drivers paid to no company
        QStringList inPersonNames; // and their drivers
        for (const QJsonValue value :
            done.first().at(0).value<HttpResult>().document.object().value("items").toArray()) {
            const QJsonObject row = value.toObject();
            // The list covers the settlements of more than one company, so the others are dropped
            // here.
            if (row.value("invoicingCompanyId").toInteger() != freightLines)
                continue;
            const QString id = QString::number(row.value("id").toInteger());
            ids.append(id);
            payees.append(row.value("name").toString());
            // The type check keeps out carriers, which may lack a vendorId for good reason.
            // toString() also gives an empty string for a JSON number, so the test counts on the
            // service sending vendorId as text.
            if (row.value("type").toString() == "Driver" && row.value("vendorId").toString().isEmpty()) {
                inPerson.append(id);
                inPersonNames.append(row.value("name").toString());
            }
        }
        // Without these payees the later checks could pass on a list too short to prove anything.
        for (const char *payee :
            { "Grace Kim", "Aisha Khan", "Maria Lopez", "Tom Becker", "Red River Carriers" })
            QVERIFY2(payees.contains(payee), payee);
        // The list arrives sorted by settlement id, so the names are sorted before the comparison
        // with an alphabetical list.
        inPersonNames.sort();
        QCOMPARE(inPersonNames, (QStringList { "Maria Lopez", "Tom Becker" }));

        QBSettlementsProcessor processor;
        QVERIFY(run(processor, freightLines, ids));
        QStringList refused;
        for (const QString &error : processor.errors()) {
            // One kind of refusal is allowed; an error about an account or anything else fails
            // with its full text.
            QVERIFY2(
                error.contains("Please choose and export driver Pay to Company first."), qPrintable(error));
            // Takes the settlement id out of the message: "Settlement 12. Error 2500: ..." is cut
            // at the first full stop to "Settlement 12", and the part after the space is "12".
            refused.append(error.section('.', 0, 0).section(' ', 1));
        }
        // Both lists hold ids as text and are sorted the same way, so "10" before "9" does no
        // harm. A settlement reported twice would appear twice here and fail the comparison.
        refused.sort();
        inPerson.sort();
        QCOMPARE(refused, inPerson);
        // Every other settlement is a bill QuickBooks holds, linked to it.
        for (const QString &id : std::as_const(ids))
            if (!inPerson.contains(id))
                QVERIFY2(links(6, id.toLongLong(), freightLines).size() == 1, qPrintable(id));
        // The owner's company had to be exported as a payee during the run, and its link is the
        // lasting sign of that.
        QVERIFY(!links(13, idByName("vendors", "Khan Trucking LLC").toLongLong(), freightLines).isEmpty());
    }
};

QTEST_MAIN(TestQBSettlements)
#include "tst_qbsettlements.moc"
