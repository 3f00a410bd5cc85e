/*
 * Runs the vendor, customer and account import processors and checks both ends of the way: the
 * page queries QuickBooks received and the rows posted to the service. A test seeds a company
 * through connectedCompany(), lets run() carry one processor to its end, then reads the request
 * log through pageStarts(), posts() and postedRows(). Several tests go on to the stored records
 * and their links. The log is looked up by company, so tests with a new company do not see each
 * other's posts; a second run for the same company needs the log cleared first.
 */
#include "QuickBooksTestCase.h"
#include "application/UiModules.h"
#include "integrations/quickbooks/QBImportAccountsProcessor.h"
#include "integrations/quickbooks/QBImportCustomersProcessor.h"
#include "integrations/quickbooks/QBImportVendorsProcessor.h"

namespace {

using Map = QMap<QString, QString>;

// Ids count up from firstId and names from 1, so with the default both numbers agree: "Chosen" and
// 3 give Ids "1" to "3" named "Chosen 1" to "Chosen 3". A count of 0 gives an empty array.
QJsonArray vendorsNamed(const QString &prefix, int count, int firstId = 1)
{
    QJsonArray vendors;
    for (int i = 0; i < count; ++i)
        vendors.append(QJsonObject { { "Id", QString::number(firstId + i) },
            { "DisplayName", QStringLiteral("%1 %2").arg(prefix).arg(i + 1) } });
    return vendors;
}

// Options for armFault() whose body has the shape of a QuickBooks Online error answer. The
// processor builds its error line from both parts, as in "Vendors Error 3001: Request throttled".
QVariantMap fault(const char *code, const char *message)
{
    return { { "body",
        QVariantMap { { "Fault",
            QVariantMap { { "Error",
                QVariantList { QVariantMap { { "Message", message }, { "code", code } } } } } } } } };
}

} // namespace

// The imports of vendors, customers and accounts from a QuickBooks Online
// company of the stand-in into the service: paging, the records chosen by
// the run's type and the selection, what each record is posted as, and what
// the service makes of the import.
class TestQBImports : public QuickBooksTestCase
{
    Q_OBJECT

    struct Run
    {
        // Stays -1 if the run never announced a number, which keeps that apart from 0, a reading
        // that found no records.
        int initialized = -1;
        QStringList errors;
    };

    static Run run(IQBProcessor &processor, qint64 company, const Map &map, IQBProcessor::Type type)
    {
        // Both spies have to exist before process(), since a run may end inside that call.
        QSignalSpy initialized(&processor, &IQBProcessor::initialized);
        QSignalSpy finished(&processor, &IQBProcessor::finished);
        processor.process(uint(company), map, type);
        Run outcome;
        // The count is looked at first because wait() sees only later signals: a run that has
        // already ended would otherwise sit out the 30 seconds and be taken for one without an
        // end.
        if (finished.isEmpty() && !finished.wait(30000)) {
            // A marker that matches no expected error list, so a run that hangs fails the
            // comparison of its errors instead of passing as free of errors.
            outcome.errors.append("(no end)");
            return outcome;
        }
        // The signal's argument is the number of records read from QuickBooks, before the choice
        // of what to post: the accounts test reads 6 and posts 4.
        outcome.initialized = initialized.isEmpty() ? -1 : initialized.first().at(0).toInt();
        outcome.errors = processor.errors();
        return outcome;
    }

    QString importPath(const char *kind, qint64 company)
    {
        // For "vendors" and company 7 this gives "quickbooks/vendors-import/7/bulk". The log
        // lookup and the armed fault both use it.
        return QStringLiteral("quickbooks/%1-import/%2/bulk").arg(QLatin1String(kind)).arg(company);
    }

    // The import posts the service received.
    QVariantList posts(const char *kind, qint64 company)
    {
        QVariantList found;
        for (const QVariant &entry : server().requestLog(importPath(kind, company)))
            found.append(entry);
        return found;
    }

    // The one import posted: its rows.
    QVariantList postedRows(const char *kind, qint64 company)
    {
        const QVariantList log = posts(kind, company);
        // With no post, or more than one, the result is a marker and the number of posts, so a
        // failed comparison shows what happened. The marker has two entries itself, which matters
        // to a check of the size alone.
        return log.size() == 1 ? log.first().toMap().value("body").toList()
                               : QVariantList { "(posts)", log.size() };
    }

    // The start positions of the page queries sent to QuickBooks.
    QStringList pageStarts(const Company &company)
    {
        QStringList starts;
        // The page size is part of the pattern. A query with another size does not match, gives an
        // empty text and so spoils the comparison with the expected starts.
        static const QRegularExpression position(QStringLiteral("STARTPOSITION (\\d+) MAXRESULTS 100"));
        for (const QVariant &entry : server().requestLog(company.path("query"))) {
            const QString query = entry.toMap().value("params").toMap().value("query").toString();
            starts.append(position.match(query).captured(1));
        }
        return starts;
    }

private Q_SLOTS:
    // Reading goes on until a page has fewer than 100 records. 250 vendors come as 100, 100 and
    // 50; 200 come as two full pages, and only the empty third one shows that there are no more.
    void pagesOfAHundred_data()
    {
        QTest::addColumn<int>("vendors");
        QTest::addColumn<QStringList>("starts");
        QTest::newRow("250: the third page is short") << 250 << QStringList { "1", "101", "201" };
        QTest::newRow("200: a third page brings none") << 200 << QStringList { "1", "101", "201" };
        QTest::newRow("none") << 0 << QStringList { "1" };
    }
    void pagesOfAHundred()
    {
        QFETCH(int, vendors);
        QFETCH(QStringList, starts);
        // The number is part of the name, so each data row creates vendors of its own and the
        // lookup by name finds the right one.
        const QString prefix = QStringLiteral("Paged%1").arg(vendors);
        const Company company = connectedCompany({}, { { "Vendor", vendorsNamed(prefix, vendors) } });
        QBImportVendorsProcessor processor;
        const Run outcome = run(processor, company.id, {}, IQBProcessor::New);
        QCOMPARE(outcome.errors, QStringList());
        QCOMPARE(outcome.initialized, vendors);
        QCOMPARE(pageStarts(company), starts);
        // When nothing was read there is no post at all. That differs from a selection that
        // matches none of the vendors read, which still posts an empty import.
        if (vendors == 0) {
            QCOMPARE(posts("vendors", company.id).size(), 0);
            return;
        }
        const QVariantList rows = postedRows("vendors", company.id);
        QCOMPARE(rows.size(), vendors);
        // Vendor names are posted in capitals, so "Paged250 250" becomes "PAGED250 250". The last
        // row being the last vendor also shows that the pages were joined in order.
        const QString lastName = QStringLiteral("%1 %2").arg(prefix.toUpper()).arg(vendors);
        QCOMPARE(rows.last().toMap().value("name").toString(), lastName);
        // The service took them in, each linked to its QuickBooks vendor.
        const QString last = idByName("vendors", lastName);
        QVERIFY(!last.isEmpty());
        // The ids run from 1 to the number of vendors, so the last vendor's QuickBooks id is that
        // number.
        QCOMPARE(links(13, last.toLongLong(), company.id), QStringList { QString::number(vendors) });
    }

    void aFailedPageEndsTheReading()
    {
        const Company company = connectedCompany({}, { { "Vendor", vendorsNamed("Broken", 150) } });
        QVariantMap options = fault("3001", "Request throttled");
        // Limits the fault to the request for the second page. The text must equal the processor's
        // query exactly, or the fault stays unused and all 150 vendors arrive.
        options.insert(
            "query", QVariantMap { { "query", "SELECT * FROM Vendor STARTPOSITION 101 MAXRESULTS 100" } });
        server().armFault(company.path("query"), 400, 1, options);
        QBImportVendorsProcessor processor;
        const Run outcome = run(processor, company.id, {}, IQBProcessor::All);
        // The 100 vendors of the first page are kept and posted although the second page failed;
        // the failure only adds its error line.
        QCOMPARE(outcome.initialized, 100);
        QCOMPARE(outcome.errors, QStringList { "Vendors Error 3001: Request throttled" });
        QCOMPARE(postedRows("vendors", company.id).size(), 100);
    }

    void theSelectionChoosesAndNames_data()
    {
        QTest::addColumn<int>("type");
        // Maps the service's id to the QuickBooks id: "41" to "1" says that record 41 is linked to
        // QuickBooks vendor 1.
        QTest::addColumn<Map>("map");
        QTest::addColumn<QStringList>("posted"); // "qbId=serviceId", 0 without "id"
        // New does not leave out linked vendors. Vendor 1 is posted with its id 41, while vendors
        // 2 and 3 go without one.
        QTest::newRow("New: all, the linked with their id")
            << int(IQBProcessor::New) << Map { { "41", "1" } } << QStringList { "1=41", "2=0", "3=0" };
        QTest::newRow("All, the same") << int(IQBProcessor::All) << Map { { "41", "1" }, { "42", "3" } }
                                       << QStringList { "1=41", "2=0", "3=42" };
        QTest::newRow("Existing: only the linked")
            << int(IQBProcessor::Existing) << Map { { "41", "1" }, { "42", "3" } }
            << QStringList { "1=41", "3=42" };
        // A QMap is ordered by its keys as text, and "100" sorts before "20". The first key that
        // points to vendor 2 is therefore "100".
        QTest::newRow("two ids of one vendor: the first as text")
            << int(IQBProcessor::Existing) << Map { { "20", "2" }, { "100", "2" } }
            << QStringList { "2=100" };
        // "x7" is no number and 4294967296 is one more than a 32-bit unsigned id can hold. Both
        // entries are dropped together with their vendors, which leaves vendor 3 with id 43.
        QTest::newRow("Existing, a key that is no number")
            << int(IQBProcessor::Existing) << Map { { "x7", "1" }, { "4294967296", "2" }, { "43", "3" } }
            << QStringList { "3=43" };
        QTest::newRow("Existing, nothing matches: an empty import")
            << int(IQBProcessor::Existing) << Map { { "44", "9" } } << QStringList {};
    }
    void theSelectionChoosesAndNames()
    {
        QFETCH(int, type);
        QFETCH(Map, map);
        QFETCH(QStringList, posted);
        const Company company = connectedCompany({}, { { "Vendor", vendorsNamed("Chosen", 3) } });
        QBImportVendorsProcessor processor;
        // The outcome is not looked at: ids such as 41 need not name a vendor in the service,
        // which may refuse those rows. Only what was posted counts here.
        run(processor, company.id, map, IQBProcessor::Type(type));
        const QVariantList log = posts("vendors", company.id);
        QCOMPARE(log.size(), 1);
        const QVariantMap entry = log.first().toMap();
        // The type travels as the name of its enum value, such as "Existing", and not as its
        // number.
        QCOMPARE(entry.value("params").toMap().value("type").toString(),
            QString::fromLatin1(QMetaEnum::fromType<IQBProcessor::Type>().valueToKey(type)));
        QStringList sent;
        for (const QVariant &row : entry.value("body").toList()) {
            const QVariantMap map = row.toMap();
            // A row without "id" gives 0 here, which is how "2=0" in the data stands for a new
            // vendor.
            sent.append(map.value("qbListId").toString() + "=" + QString::number(map.value("id").toUInt()));
        }
        QCOMPARE(sent, posted);
    }

    void vendorsArePostedInTheServicesForm()
    {
        // The four vendors differ in the form of their tax number. Six masked places before the
        // digits become "00-0001825" and seven become "000-00-6789"; the plain nine digits and the
        // short "12" are posted as empty.
        const QJsonArray vendors {
            QJsonObject { { "Id", "1" }, { "DisplayName", "Tax Dashed" }, { "TaxIdentifier", "XXXXXX1825" },
                { "PrimaryPhone", QJsonObject { { "FreeFormNumber", "(312) 555-0177" } } },
                { "AcctNum", "NW-2210" }, { "Vendor1099", true } },
            QJsonObject { { "Id", "2" }, { "DisplayName", "Tax Plain" }, { "TaxIdentifier", "364471825" },
                { "Vendor1099", false } },
            QJsonObject { { "Id", "3" }, { "DisplayName", "Tax Lettered" }, { "TaxIdentifier", "12" },
                { "PrimaryPhone", QJsonObject { { "FreeFormNumber", "call dispatch" } } } },
            QJsonObject { { "Id", "4" }, { "DisplayName", "Tax Social" }, { "TaxIdentifier", "XXXXXXX6789" } }
        };
        const Company company = connectedCompany({}, { { "Vendor", vendors } });
        QBImportVendorsProcessor processor;
        QCOMPARE(run(processor, company.id, {}, IQBProcessor::New).errors, QStringList());
        const QVariantList rows = postedRows("vendors", company.id);
        QCOMPARE(rows.size(), 4);
        QStringList taxIds;
        for (const QVariant &row : rows)
            taxIds.append(row.toMap().value("taxId").toString());
        // QuickBooks shows the last four digits; the other forms are left out.
        QCOMPARE(taxIds, (QStringList { "00-0001825", "", "", "000-00-6789" }));
        const QVariantMap dashed = rows.at(0).toMap();
        // Vendor phones are posted without blanks, while the customers test expects "+1 402 555
        // 0123". A text without digits, such as that of the third vendor, is posted as empty.
        QCOMPARE(dashed.value("phoneNumber").toString(), QStringLiteral("+13125550177"));
        QCOMPARE(dashed.value("accountNumber").toString(), QStringLiteral("NW-2210"));
        QCOMPARE(dashed.value("f1099").toBool(), true);
        QCOMPARE(dashed.value("active").toBool(), true);
        // A vendor without a link must not have the key at all, not even with a 0.
        QVERIFY(!dashed.contains("id"));
        QCOMPARE(rows.at(1).toMap().value("f1099").toBool(), false);
        // Without an account number: the empty text, not null.
        QVERIFY(!rows.at(1).toMap().value("accountNumber").isNull());
        // This comparison alone would also pass for a missing or null value, since both turn into
        // an empty string. The null check before it rules those out.
        QCOMPARE(rows.at(1).toMap().value("accountNumber").toString(), QString());
        QCOMPARE(rows.at(2).toMap().value("phoneNumber").toString(), QString());
        // Looked up by the name in capitals, the form in which the vendor was posted.
        const QVariantMap stored
            = server().record(tenant(), "vendors", idByName("vendors", "TAX DASHED").toLongLong());
        QCOMPARE(stored.value("taxId").toString(), QStringLiteral("00-0001825"));
        QCOMPARE(stored.value("phoneNumber").toString(), QStringLiteral("+13125550177"));
    }

    // Follows a term through three forms: the name in QuickBooks, the number posted and the name
    // stored. "Net 30" is recognised in capitals too, while "Net 45" and a missing term both end
    // as 0 and "None".
    void customersTermsAndBilling_data()
    {
        QTest::addColumn<QString>("terms");
        QTest::addColumn<int>("posted");
        QTest::addColumn<QString>("stored");
        QTest::newRow("Net 30") << "Net 30" << 2 << "Net30";
        QTest::newRow("NET 30 in capitals") << "NET 30" << 2 << "Net30";
        QTest::newRow("due on receipt") << "Due on receipt" << 4 << "DueOnReceipt";
        QTest::newRow("another name") << "Net 45" << 0 << "None";
        QTest::newRow("none") << "" << 0 << "None";
    }
    void customersTermsAndBilling()
    {
        QFETCH(QString, terms);
        QFETCH(int, posted);
        QFETCH(QString, stored);
        // The data tag makes the customer's name unique, so each row creates a new customer and
        // does not meet the one stored by the row before.
        const QString name = QStringLiteral("Terms ") + QTest::currentDataTag();
        QJsonObject customer { { "Id", "7" }, { "DisplayName", name },
            { "PrimaryPhone", QJsonObject { { "FreeFormNumber", "(402) 555-0123" } } },
            { "BillAddr", QJsonObject { { "Line1", "77 Market St" }, { "City", "Omaha" } } } };
        // For the row with empty terms the reference is left out altogether instead of being sent
        // with an empty name.
        if (!terms.isEmpty())
            customer.insert("SalesTermRef", QJsonObject { { "value", "3" }, { "name", terms } });
        const Company company = connectedCompany({}, { { "Customer", QJsonArray { customer } } });
        QBImportCustomersProcessor processor;
        QCOMPARE(run(processor, company.id, {}, IQBProcessor::New).errors, QStringList());
        const QVariantList rows = postedRows("customers", company.id);
        QCOMPARE(rows.size(), 1);
        const QVariantMap row = rows.first().toMap();
        QCOMPARE(row.value("paymentTerms").toInt(), posted);
        QCOMPARE(row.value("billingActive").toInt(), 0);
        QCOMPARE(row.value("phoneNumber").toString(), QStringLiteral("+1 402 555 0123"));
        // The city is posted in capitals under billingCity; the stored record read below has it as
        // city.
        QCOMPARE(row.value("billingCity").toString(), QStringLiteral("OMAHA"));
        const qint64 id = idByName("customers", name.toUpper()).toLongLong();
        const QVariantMap record = server().record(tenant(), "customers", id);
        QCOMPARE(record.value("paymentTerms").toString(), stored);
        QCOMPARE(record.value("city").toString(), QStringLiteral("OMAHA"));
        QCOMPARE(links(2, id, company.id), QStringList { "7" });
    }

    void accountsOfAnImportableType()
    {
        const auto qbAccount
            = [](const char *id, const char *name, const char *type, const char *number = "") {
                  QJsonObject account { { "Id", id }, { "Name", name }, { "AccountType", type } };
                  // Without a number the key is left out, and the posted accountNumber is then
                  // null. Compare vendors, whose missing number is posted as the empty text.
                  if (*number)
                      account.insert("AcctNum", number);
                  return account;
              };
        // The sub-account comes before its parent.
        QJsonObject sub = qbAccount("4", "Detention", "Income", "4015");
        // Account 4 names account 5 as its parent, and 5 comes later in the array. The import must
        // cope with a parent that it has not reached yet.
        sub.insert("SubAccount", true);
        sub.insert("ParentRef", QJsonObject { { "value", "5" } });
        const QJsonArray accounts { qbAccount("1", "New checking", "Bank"),
            qbAccount("2", "Linked checking", "Bank"), qbAccount("3", "Repairs", "Expense"), sub,
            qbAccount("5", "Freight", "Income", "4010"), qbAccount("6", "Retained", "Equity") };
        const Company company = connectedCompany({}, { { "Account", accounts } });
        const qint64 linked = add("accounts", { { "name", "Linked checking" }, { "companyId", company.id } });
        QBImportAccountsProcessor processor;
        const Run outcome
            = run(processor, company.id, { { QString::number(linked), "2" } }, IQBProcessor::New);
        QCOMPARE(outcome.errors, QStringList());
        // All six accounts are counted as read, including the two that are not posted.
        QCOMPARE(outcome.initialized, 6);
        QStringList names;
        QVariantMap byName;
        for (const QVariant &row : postedRows("accounts", company.id)) {
            names.append(row.toMap().value("name").toString());
            byName.insert(row.toMap().value("name").toString(), row);
        }
        // Account 1 is left out as a bank account without a link and account 6 for its type,
        // Equity. Account 2 is a bank account too, but stays because the selection links it. Names
        // keep their case, unlike those of vendors.
        QCOMPARE(names, (QStringList { "Linked checking", "Repairs", "Detention", "Freight" }));
        const QVariantMap bank = byName.value("Linked checking").toMap();
        QCOMPARE(bank.value("id").toLongLong(), linked);
        QCOMPARE(bank.value("accountType").toString(), QStringLiteral("Bank"));
        QCOMPARE(bank.value("accountClass").toInt(), 1);
        QCOMPARE(bank.value("companyId").toLongLong(), company.id);
        // Both halves are needed: value() of a missing key is null as well, so contains() proves
        // that the null was really posted.
        QVERIFY(bank.contains("accountNumber") && bank.value("accountNumber").isNull());
        // The parent is given by its QuickBooks id, since it may have no id in the service before
        // the import.
        QCOMPARE(byName.value("Detention").toMap().value("parentListId").toString(), QStringLiteral("5"));
        // The service placed the sub-account under the parent that came after it.
        const qint64 detention = idByName("accounts", "Detention").toLongLong();
        const QVariantMap stored = server().record(tenant(), "accounts", detention);
        QCOMPARE(stored.value("parentId").toString(), idByName("accounts", "Freight"));
        QCOMPARE(stored.value("accountClass").toString(), QStringLiteral("Revenue"));
        QCOMPARE(stored.value("accountNumber").toString(), QStringLiteral("4015"));
        // Existing: only the linked bank account.
        server().clearRequestLog();
        // The log was cleared just before. With the first run's post still in it, postedRows()
        // would find two posts and return its marker.
        QBImportAccountsProcessor existing;
        run(existing, company.id, { { QString::number(linked), "2" } }, IQBProcessor::Existing);
        QCOMPARE(postedRows("accounts", company.id).size(), 1);
    }

    // The body stands in for the service's answer to the import post. Messages listed under one
    // row each become an error of their own, in their order, and a row without messages adds none.
    // For a refused import the error is the bare message, without the status number.
    void whatTheServiceSays_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<QVariant>("body");
        QTest::addColumn<QStringList>("errors");
        QTest::newRow("two refused rows")
            << 200
            << QVariant(
                   QVariantList { QVariantMap { { "errorMessages", QVariantList { "first", "second" } } } })
            << QStringList { "first", "second" };
        QTest::newRow("no messages") << 200 << QVariant(QVariantList { QVariantMap {} }) << QStringList {};
        QTest::newRow("the import refused")
            << 500 << QVariant(QVariantMap { { "message", "Import store offline" } })
            << QStringList { "Import store offline" };
    }
    void whatTheServiceSays()
    {
        QFETCH(int, status);
        QFETCH(QVariant, body);
        QFETCH(QStringList, errors);
        // A customer is needed so that there is something to import: a reading that finds no
        // records sends no post, and the fault would have no request to answer.
        const Company company = connectedCompany({},
            { { "Customer", QJsonArray { QJsonObject { { "Id", "1" }, { "DisplayName", "Said To" } } } } });
        server().armFault(importPath("customers", company.id), status, 1, { { "body", body } });
        QBImportCustomersProcessor processor;
        QCOMPARE(run(processor, company.id, {}, IQBProcessor::All).errors, errors);
    }

    void theServiceRefusesSingleRows()
    {
        const Company company = connectedCompany({}, { { "Vendor", vendorsNamed("Refused", 2) } });
        QBImportVendorsProcessor processor;
        // Two service ids that name no vendor.
        const Run outcome
            = run(processor, company.id, { { "999990", "1" }, { "999991", "2" } }, IQBProcessor::Existing);
        // Each refused row gives its own error. Only the start of the text is compared, with the
        // name in capitals, because the reason after the colon is the service's wording.
        QCOMPARE(outcome.errors.size(), 2);
        QVERIFY2(
            outcome.errors.first().startsWith("Vendor \"REFUSED 1\": "), qPrintable(outcome.errors.first()));
    }

    void freightLinesDemo()
    {
        // Freight Lines' QuickBooks company holds vendors and customers the
        // service lacks, and Lone Star Steel's newer phone and terms.
        const qint64 freightLines = idByName("companies", "Northwind Freight Lines").toLongLong();
        // Company and customer are found by name, as they are records this test did not create and
        // their ids are not fixed here.
        const QString loneStar = idByName("customers", "Lone Star Steel");
        QBImportCustomersProcessor customers;
        // With Existing and a single entry in the selection, only the customer linked to
        // QuickBooks id 20 is updated.
        const Run outcome = run(customers, freightLines, { { loneStar, "20" } }, IQBProcessor::Existing);
        QCOMPARE(outcome.errors, QStringList());
        const QVariantMap stored = server().record(tenant(), "customers", loneStar.toLongLong());
        QCOMPARE(stored.value("phoneNumber").toString(), QStringLiteral("+1 713 555 0199"));
        QCOMPARE(stored.value("paymentTerms").toString(), QStringLiteral("Net60"));
        QBImportVendorsProcessor vendors;
        QCOMPARE(run(vendors, freightLines, {}, IQBProcessor::New).errors, QStringList());
        const QString tires = idByName("vendors", "MIDWEST TIRE SUPPLY");
        // idByName() gives an empty text for a name it does not find, so this fails if the vendor
        // was not imported.
        QVERIFY(!tires.isEmpty());
        QCOMPARE(links(13, tires.toLongLong(), freightLines), QStringList { "25" });
        // Its bank account stays out of the service.
        QBImportAccountsProcessor accounts;
        // The selection is empty, so the bank account counts as not linked and is left out even
        // with New. The loans account below shows that the run did import others.
        QCOMPARE(run(accounts, freightLines, {}, IQBProcessor::New).errors, QStringList());
        QVERIFY(idByName("accounts", "Operating checking").isEmpty());
        QVERIFY(!idByName("accounts", "Equipment loans").isEmpty());
    }
};

QTEST_MAIN(TestQBImports)
#include "tst_qbimports.moc"
