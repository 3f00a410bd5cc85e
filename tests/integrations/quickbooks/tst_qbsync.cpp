/*
 * Checks how a company's QuickBooks configuration is loaded, how single requests are relayed, and
 * how whole export runs of people and firms end. A run loads the configuration, fetches export
 * rows from the service, posts one record after another to QuickBooks and stores a link for what
 * was accepted. The tests follow that path and break it at one point at a time: sign-in, fetch, a
 * refused record, the link store. Results are read from the processor's errors and signals, the
 * server's request log, the links and the realm's records. Links are looked up by a number for the
 * record's kind, so the same number must be used when storing and checking.
 */
#include "QuickBooksTestCase.h"
#include "integrations/quickbooks/QBCarriersProcessor.h"
#include "integrations/quickbooks/QBCustomersProcessor.h"
#include "integrations/quickbooks/QBDriversProcessor.h"
#include "integrations/quickbooks/QBRequestProcessor.h"
#include "integrations/quickbooks/QBStaffProcessor.h"
#include "integrations/quickbooks/QBVendorsProcessor.h"
#include "tools/configuration/Configuration.h"
#include "tools/quickbooks/QBCustomerQuery.h"
#include "tools/quickbooks/QBEmployee.h"
#include "tools/quickbooks/QBOnlineResponse.h"

namespace {

// The employee a driver or staff processor makes of one export row.
template<class Processor> class RowReader : public Processor
{
public:
    // Deriving from the processor gives the test access to makeRequest without a server run. The
    // cast is unchecked, so this template may only wrap processors whose makeRequest builds a
    // QBEmployee. "this->" is required because the base class depends on the template parameter.
    QBEmployee *employeeOf(const QVariantMap &row)
    {
        return static_cast<QBEmployee *>(this->makeRequest(row));
    }
};

// Expected from the configuration, from a send without a configuration and from a whole run, so a
// change of wording has to be made in all three places at once.
const QString notConnected = QStringLiteral("Error: Quickbooks is not connected in Preferences");

} // namespace

// The company's QuickBooks configuration, the request processor and the
// export runs of customers, vendors, carriers, drivers and staff, against
// the service and its QuickBooks Online stand-in.
class TestQBSync : public QuickBooksTestCase
{
    Q_OBJECT

    QString exportPath(const char *kind, qint64 company)
    {
        // Gives "quickbooks/customers-export/7" for customers of company 7. Tests use it both to
        // plant answers and to find requests in the log, so the two cannot drift apart.
        return QStringLiteral("quickbooks/%1-export/%2").arg(QLatin1String(kind)).arg(company);
    }

    // The extra fields are inserted after the name, so a "name" among them would win. The id is
    // returned as text because that is how processors take their ids.
    QString customerNamed(const QString &name, const QVariantMap &fields = {})
    {
        QVariantMap record { { "name", name } };
        for (auto it = fields.constBegin(); it != fields.constEnd(); ++it)
            record.insert(it.key(), it.value());
        return QString::number(add("customers", record));
    }

private Q_SLOTS:
    void configurationOutcomes_data()
    {
        QTest::addColumn<QVariantMap>("provider");    // empty: no provider record
        QTest::addColumn<QVariantMap>("tokenAnswer"); // what the token path answers instead, with "status"
        QTest::addColumn<QString>("error");
        QTest::addColumn<int>("tokenRequests");
        const QVariantMap online { { "type", "Online" }, { "loggedIn", true } };
        QTest::newRow("no provider") << QVariantMap() << QVariantMap() << notConnected << 0;
        QTest::newRow("Online, signed in") << online << QVariantMap() << QString() << 1;
        // Without a sign-in the error is known before any token is asked for, hence no token
        // request.
        QTest::newRow("Online, not signed in") << QVariantMap { { "type", "Online" }, { "loggedIn", false } }
                                               << QVariantMap() << notConnected << 0;
        QTest::newRow("Desktop") << QVariantMap { { "type", "Desktop" } } << QVariantMap() << QString() << 0;
        // An unknown type behaves as Desktop does: no error and no token request.
        QTest::newRow("a type that is no key")
            << QVariantMap { { "type", "Cloud" } } << QVariantMap() << QString() << 0;
        // The message in the service's failed answer is passed on as the error, unchanged.
        QTest::newRow("the token request fails")
            << online
            << QVariantMap { { "status", 500 },
                   { "body", QVariantMap { { "message", "Token store offline" } } } }
            << "Token store offline" << 1;
        // A successful answer is not enough: a token that names no realm still counts as not
        // connected, after the one request.
        QTest::newRow("a token without a realm")
            << online
            << QVariantMap { { "status", 200 },
                   { "body", QVariantMap { { "token", "t-1" }, { "realmId", "" } } } }
            << notConnected << 1;
    }
    void configurationOutcomes()
    {
        QFETCH(QVariantMap, provider);
        QFETCH(QVariantMap, tokenAnswer);
        QFETCH(QString, error);
        QFETCH(int, tokenRequests);
        const qint64 company
            = add("companies", { { "name", "QB Config " + QString(QTest::currentDataTag()) } });
        // Stays 0 when there is no provider record; the token path then contains 0 and is expected
        // to receive no request.
        qint64 providerId = 0;
        if (!provider.isEmpty()) {
            provider.insert("companyId", company);
            provider.insert("realmId", "realm-config-" + QString::number(company));
            // Only this flag is set, while rewriteExisting is left out. The checks at the end thus
            // show both that a number is read as true and that a missing flag is read as false.
            provider.insert("generateInvoice", 1);
            providerId = add("quickbooks-providers", provider);
        }
        const QString tokenPath = QStringLiteral("quickbooks-providers/%1/token").arg(providerId);
        if (!tokenAnswer.isEmpty())
            server().armFault(
                tokenPath, tokenAnswer.value("status").toInt(), 1, { { "body", tokenAnswer.value("body") } });
        QuickBooksConfig config;
        QCOMPARE(loadConfig(config, company), error);
        QCOMPARE(server().requestCount(tokenPath), tokenRequests);
        // Desktop rows also end without an error but never ask for a token, so the request count
        // is needed to pick out the rows that must have one.
        if (error.isEmpty() && tokenRequests) {
            QVERIFY(!config.accessToken().isEmpty());
            QCOMPARE(config.realmId(), "realm-config-" + QString::number(company));
        }
        // Checked for the failing rows too: the provider's id and flags are available even when
        // the sign-in is missing or the token request fails.
        if (!provider.isEmpty()) {
            QCOMPARE(config.providerId(), QString::number(providerId));
            QVERIFY(config.generateInvoice());
            QVERIFY(!config.rewriteExisting());
        }
    }

    void theCompanyFileStaysOnThisComputer()
    {
        QuickBooksConfig config;
        const QString file = "/home/accounting/Northwind Freight.qbw";
        // The path is kept per company: it is set for 7, and asking for 8 gives an empty text.
        config.setCompanyFile(7, file);
        QCOMPARE(config.getCompanyFile(7), file);
        QCOMPARE(config.getCompanyFile(8), QString());
        // What a new start of the program reads from the settings file.
        Configuration restarted;
        // A second Configuration object shares none of the first one's values in memory, so
        // finding the path in it shows that setCompanyFile wrote it to storage.
        QVERIFY(restarted.readValues());
        QCOMPARE(
            restarted.getValue(Configuration::ConfigKey { "QuickBooksCompanyFile_7", 0 }).toString(), file);
        // Only the end of the path is compared, since its beginning depends on the machine.
        QVERIFY(config.companyFilePath().toLocalFile().endsWith("Intuit/QuickBooks/Company Files"));
    }

    void theProcessorRelaysOneTurnLater()
    {
        const Company company = connectedCompany();
        QuickBooksConfig config;
        QCOMPARE(loadConfig(config, company.id), QString());
        QBRequestProcessor processor;
        QCOMPARE(processor.getErrorMessage(), QString());
        QSignalSpy finished(&processor, &QBRequestProcessor::finished);
        // The query lives on the stack and is sent three times, so sending must not take ownership
        // of it.
        QBCustomerQuery query(1, 100, nullptr);
        // Without a configuration nothing goes out, and still not at once.
        processor.send(nullptr, &query);
        // The signal must not arrive inside send(), even when the failure is known at once.
        // Callers can therefore connect or finish their own work after send() returns.
        QCOMPARE(finished.count(), 0);
        QVERIFY(finished.wait(10000));
        QCOMPARE(processor.getErrorMessage(), notConnected);
        // A refused request, then one that goes well: the text is cleared.
        server().armFault(company.path("query"), 400, 1,
            { { "body",
                QVariantMap { { "Fault",
                    QVariantMap { { "Error",
                        QVariantList { QVariantMap {
                            { "Message", "Error parsing query" }, { "code", "4000" } } } } } } } } });
        processor.send(&config, &query);
        // The count is still 1 from the first send, which shows that this request has not reported
        // back yet either.
        QCOMPARE(finished.count(), 1);
        QVERIFY(finished.wait(10000));
        QCOMPARE(processor.getErrorMessage(), "Error parsing query");
        // Remembered to show that a send with another configuration reuses the same sender and
        // only points it to the new one.
        IQBRequestSender *sender = processor.sender();
        QuickBooksConfig other;
        QCOMPARE(loadConfig(other, company.id), QString());
        processor.send(&other, &query);
        QVERIFY(finished.wait(10000));
        QCOMPARE(processor.getErrorMessage(), QString());
        QCOMPARE(processor.sender(), sender);
        QCOMPARE(sender->config(), &other);
    }

    void idsGoByGetUpTo500_data()
    {
        QTest::addColumn<int>("count");
        QTest::addColumn<QString>("method");
        // The limit is inclusive: 500 ids still travel in the address, and one more moves the
        // whole list into a request body.
        QTest::newRow("500 ids") << 500 << "GET";
        QTest::newRow("501 ids") << 501 << "POST";
    }
    void idsGoByGetUpTo500()
    {
        QFETCH(int, count);
        QFETCH(QString, method);
        const Company company = connectedCompany();
        QList<QString> ids;
        // No customers are added for these ids; a run that finds nothing to export must still
        // finish, and without errors.
        for (int i = 0; i < count; ++i)
            ids.append(QString::number(900000 + i));
        QBCustomersProcessor processor;
        QVERIFY(run(processor, company.id, ids));
        const QVariantList log = server().requestLog(exportPath("customers", company.id));
        // Exactly one request is expected, so a long list is not split into batches.
        QCOMPARE(log.size(), 1);
        const QVariantMap entry = log.first().toMap();
        QCOMPARE(entry.value("method").toString(), method);
        const QVariant sent = method == "GET" ? entry.value("params").toMap().value("ids")
                                              : entry.value("body").toMap().value("ids");
        QCOMPARE(sent.toList().size(), count);
        // The last id is compared as well as the count, so that a list cut short or reordered
        // would be noticed.
        QCOMPARE(sent.toList().last().toString(), ids.last());
        QCOMPARE(processor.errors(), QStringList());
    }

    void recordsGoLowestIdFirstAndOnce()
    {
        const Company company = connectedCompany();
        // The ids are out of order and 5 appears twice. The later row replaces the earlier, so
        // "Order Five" is sent and "Order Five (first row)" is not. The order is numeric: sorted
        // as text, 12 would come before 5.
        const QVariantList rows { QVariantMap { { "id", 12 }, { "name", "Order Twelve" } },
            QVariantMap { { "id", 5 }, { "name", "Order Five (first row)" } },
            QVariantMap { { "id", 9 }, { "name", "Order Nine" } },
            QVariantMap { { "id", 5 }, { "name", "Order Five" } } };
        server().armFault(exportPath("customers", company.id), 200, 1, { { "body", rows } });
        QBCustomersProcessor processor;
        QSignalSpy initialized(&processor, &IQBProcessor::initialized);
        QSignalSpy handled(&processor, &IQBProcessor::handled);
        QVERIFY(run(processor, company.id, { "12", "5", "9" }));
        // The announced total counts distinct records, 3, and not the 4 rows received. Progress
        // based on it then matches the three handled signals.
        QCOMPARE(initialized.first().at(0).toInt(), 3);
        QStringList sent;
        for (const QJsonObject &body : postedBodies(company, "customer"))
            sent.append(body.value("DisplayName").toString());
        QCOMPARE(sent, QStringList({ "Order Five", "Order Nine", "Order Twelve" }));
        QCOMPARE(handled.count(), 3);
        QCOMPARE(processor.storedListIds().size(), 3);
    }

    void aRefusedRecordDoesNotStopTheRun()
    {
        // The name is already held by a vendor, not a customer. QuickBooks wants names to be
        // unique across both, so the customer is refused with error 6240.
        const Company company = connectedCompany({},
            { { "Vendor",
                QJsonArray { QJsonObject { { "Id", "77" }, { "DisplayName", "Taken Name Freight" } } } } });
        const QString first = customerNamed("Run First Customer");
        // The customer that will be refused stands between two good ones, so the third shows that
        // the run went on.
        const QString second = customerNamed("Taken Name Freight");
        const QString third = customerNamed("Run Third Customer");
        QBCustomersProcessor processor;
        QSignalSpy handled(&processor, &IQBProcessor::handled);
        QVERIFY(run(processor, company.id, { first, second, third }));
        QCOMPARE(processor.errors().size(), 1);
        QVERIFY(processor.errors().first().startsWith(
            QStringLiteral("Customer %1. Error 6240: The name supplied already exists.").arg(second)));
        // A refused record counts as handled too; otherwise progress would never reach the
        // announced total.
        QCOMPARE(handled.count(), 3);
        QCOMPARE(links(2, first.toLongLong(), company.id).size(), 1);
        QCOMPARE(links(2, second.toLongLong(), company.id).size(), 0);
        QCOMPARE(links(2, third.toLongLong(), company.id).size(), 1);
        // The stored link has to be the Id QuickBooks gave this very customer, not just any Id.
        QCOMPARE(links(2, first.toLongLong(), company.id).first(),
            realmRecord(company.realm, "Customer", "Run First Customer").value("Id").toString());
    }

    void aRewrittenDuplicateIsLinked()
    {
        // With rewriteExisting on, a name that is already taken by the same kind of record leads
        // to an update of that record instead of a refusal.
        const Company company = connectedCompany({ { "rewriteExisting", true } },
            { { "Customer",
                QJsonArray { QJsonObject { { "Id", "55" }, { "DisplayName", "Already There Grain" } } } } });
        // The city is missing from the existing record, so finding it there afterwards shows that
        // the data was really written and not merely linked.
        const QString id = customerNamed("Already There Grain", { { "billingCity", "Peoria" } });
        QBCustomersProcessor processor;
        QVERIFY(run(processor, company.id, { id }));
        QCOMPARE(processor.errors(), QStringList());
        QCOMPARE(links(2, id.toLongLong(), company.id), QStringList({ "55" }));
        const QJsonObject stored = realmRecord(company.realm, "Customer", "Already There Grain");
        QCOMPARE(stored.value("BillAddr").toObject().value("City").toString(), "Peoria");
        // QuickBooks raises SyncToken with each change, so "1" stands for a single update.
        QCOMPARE(stored.value("SyncToken").toString(), "1");
        // The next export changes the linked customer: no second link.
        QBCustomersProcessor again;
        // This run starts with link 55 in place, so the customer is updated through the link
        // rather than through a name clash.
        QVERIFY(run(again, company.id, { id }));
        QCOMPARE(again.errors(), QStringList());
        QCOMPARE(links(2, id.toLongLong(), company.id), QStringList({ "55" }));
    }

    void failuresOfTheServiceAreReported_data()
    {
        QTest::addColumn<QString>("failing"); // "export" or "store"
        QTest::newRow("the fetch") << "export";
        QTest::newRow("the link store") << "store";
    }
    void failuresOfTheServiceAreReported()
    {
        QFETCH(QString, failing);
        const Company company = connectedCompany();
        const QString id = customerNamed("Service Failure " + failing);
        const QVariantMap refusal { { "body",
            QVariantMap { { "message", "The service is down for a moment" } } } };
        // The fault for the link store is limited to POST, so that a request with another method
        // does not use up the single planted failure.
        if (failing == "export")
            server().armFault(exportPath("customers", company.id), 500, 1, refusal);
        else
            server().armFault(
                "quickbooks", 500, 1, { { "method", "POST" }, { "body", refusal.value("body") } });
        QBCustomersProcessor processor;
        QVERIFY(run(processor, company.id, { id }));
        // A failed fetch concerns the whole run: the message stands without a record in front of
        // it, and nothing is posted to QuickBooks.
        if (failing == "export") {
            QCOMPARE(processor.errors(), QStringList({ "The service is down for a moment" }));
            QCOMPARE(server().requestCount(company.path("customer")), 0);
        } else {
            // A failed link store is reported against its customer. The service's answer has no
            // error code, which leaves "Error :" with nothing before the colon.
            QCOMPARE(processor.errors(),
                QStringList(
                    { QStringLiteral("Customer %1. Error : The service is down for a moment").arg(id) }));
            QCOMPARE(links(2, id.toLongLong(), company.id), QStringList());
        }
    }

    void unlinking_data()
    {
        QTest::addColumn<bool>("linked");
        QTest::addColumn<QString>("error");
        QTest::newRow("a linked customer") << true << QString();
        QTest::newRow("a customer without a link") << false << "No such QuickBooks link.";
    }
    void unlinking()
    {
        QFETCH(bool, linked);
        QFETCH(QString, error);
        const Company company = connectedCompany();
        const QString id = customerNamed(QStringLiteral("Unlink %1").arg(linked));
        // Puts the link in place directly instead of exporting first. Type 2 is the number under
        // which customer links are looked up below.
        if (linked)
            add("quickbooks",
                { { "itemType", 2 }, { "itemId", id.toLongLong() }, { "companyId", company.id },
                    { "qbListId", "88" } });
        QBCustomersProcessor processor;
        QSignalSpy finished(&processor, &IQBProcessor::finished);
        processor.unlink(uint(company.id), id);
        QVERIFY(finished.wait(10000));
        // After unlink() the list has one entry even on success, namely an empty text. An export
        // run without errors leaves the list empty instead, so callers cannot judge both by size
        // alone.
        QCOMPARE(processor.errors(), QStringList({ error }));
        QCOMPARE(links(2, id.toLongLong(), company.id), QStringList());
        const QVariantList removals = server().requestLog("quickbooks/remove-item");
        // The removal request names the kind by the word "CUSTOMER", while the stored link uses
        // the number 2; both have to mean the same kind.
        QCOMPARE(removals.last().toMap().value("body").toMap().value("itemType").toString(), "CUSTOMER");
    }

    void nothingIsFetchedWhenNotConnected()
    {
        const Company company = connectedCompany({ { "loggedIn", false } });
        const QString id = customerNamed("Not Connected Customer");
        QBCustomersProcessor processor;
        QSignalSpy initialized(&processor, &IQBProcessor::initialized);
        QVERIFY(run(processor, company.id, { id }));
        QCOMPARE(processor.errors(), QStringList({ notConnected }));
        // The configuration is checked before anything is fetched, so no total is announced and
        // the export path sees no request.
        QCOMPARE(initialized.count(), 0);
        QCOMPARE(server().requestCount(exportPath("customers", company.id)), 0);
    }

    void customerTerms_data()
    {
        QTest::addColumn<QString>("terms");
        QTest::addColumn<int>("termsId"); // 0: sent without terms
        QTest::newRow("Net15") << "Net15" << 2;
        QTest::newRow("Net30") << "Net30" << 3;
        QTest::newRow("Net60") << "Net60" << 4;
        QTest::newRow("DueOnReceipt") << "DueOnReceipt" << 1;
        QTest::newRow("None") << "None" << 0;
        // The key is matched letter for letter: "Net30" gives terms 3, while "net30" is treated as
        // no terms and raises no error.
        QTest::newRow("a key in other letters") << "net30" << 0;
        QTest::newRow("no terms") << "" << 0;
    }
    void customerTerms()
    {
        QFETCH(QString, terms);
        QFETCH(int, termsId);
        const Company company = connectedCompany();
        const QString id
            = customerNamed("Terms " + QString(QTest::currentDataTag()), { { "paymentTerms", terms } });
        QBCustomersProcessor processor;
        QVERIFY(run(processor, company.id, { id }));
        QCOMPARE(processor.errors(), QStringList());
        const QList<QJsonObject> bodies = postedBodies(company, "customer");
        QCOMPARE(bodies.size(), 1);
        // Without terms the whole field must be absent, rather than sent with 0 as its value.
        QCOMPARE(bodies.first().contains("SalesTermRef"), termsId != 0);
        // The Id is sent as a JSON number: toInt() on a JSON string would give 0 and fail here.
        if (termsId)
            QCOMPARE(bodies.first().value("SalesTermRef").toObject().value("value").toInt(), termsId);
        // Unlike the terms Id, the flag is sent as the text "true"; toString() on a JSON boolean
        // would give an empty text.
        QCOMPARE(bodies.first().value("Active").toString(), "true");
    }

    void vendorsAndCarriersBecomeVendors()
    {
        const Company company = connectedCompany();
        // The two flags have opposite values, so mixing them up would show in the posted body.
        const QString vendor = QString::number(add("vendors",
            { { "name", "Sync Vendor Supply" }, { "vendorName", "Sync Vendor Supply LLC" }, { "f1099", true },
                { "active", false } }));
        const QString carrier
            = QString::number(add("carriers", { { "name", "Sync Carrier Lines" }, { "city", "Tulsa" } }));
        QBVendorsProcessor vendors;
        QVERIFY(run(vendors, company.id, { vendor }));
        QCOMPARE(vendors.errors(), QStringList());
        QBCarriersProcessor carriers;
        // The carrier runs after the vendor has finished, which is why body 0 below is the vendor
        // and body 1 the carrier.
        QVERIFY(run(carriers, company.id, { carrier }));
        QCOMPARE(carriers.errors(), QStringList());
        const QList<QJsonObject> bodies = postedBodies(company, "vendor");
        QCOMPARE(bodies.size(), 2);
        // Vendors' flags come as numbers.
        QCOMPARE(bodies.at(0).value("Vendor1099").toString(), "true");
        QCOMPARE(bodies.at(0).value("Active").toString(), "false");
        QCOMPARE(bodies.at(0).value("CompanyName").toString(), "Sync Vendor Supply LLC");
        // A carrier's name twice, and no active flag.
        QCOMPARE(bodies.at(1).value("DisplayName").toString(), "Sync Carrier Lines");
        QCOMPARE(bodies.at(1).value("CompanyName").toString(), "Sync Carrier Lines");
        QVERIFY(!bodies.at(1).contains("Active"));
        QCOMPARE(links(13, vendor.toLongLong(), company.id).size(), 1);
        QCOMPARE(links(7, carrier.toLongLong(), company.id).size(), 1);
        // Although a carrier is posted as a vendor, its link is kept under type 7 and none may
        // appear under the vendors' type 13.
        QCOMPARE(links(13, carrier.toLongLong(), company.id).size(), 0);
    }

    void driversAndStaffBecomeEmployees()
    {
        // One row feeds both processors, so every difference between the two results comes from
        // the processor and not from the data.
        const QVariantMap row { { "id", 42 }, { "firstName", "Ana" }, { "lastName", "Ruiz" },
            { "emergencyContact", "Luis Ruiz" }, { "emergencyPhoneNumber", "555-0100" },
            { "gender", "Female" }, { "hireDate", "2024-03-01T00:00:00Z" }, { "active", true } };
        RowReader<QBDriversProcessor> drivers;
        RowReader<QBStaffProcessor> staff;
        const QBEmployee *driver = drivers.employeeOf(row);
        const QBEmployee *user = staff.employeeOf(row);
        QCOMPARE(driver->emergencyContact, "Luis Ruiz");
        QCOMPARE(driver->emergencyPhone, "555-0100");
        // Staff records leave the emergency contact out even when the row carries it; only drivers
        // take it over.
        QCOMPARE(user->emergencyContact, QString());
        QCOMPARE(user->emergencyPhone, QString());
        for (const QBEmployee *employee : { driver, user }) {
            QCOMPARE(employee->firstName, "Ana");
            QCOMPARE(employee->hireDate, "2024-03-01T00:00:00Z");
            QVERIFY(employee->getActive());
        }
        QVariantMap inactive = row;
        // Only a true boolean or a number such as 1 makes an employee active; the text "yes" and a
        // missing field do not. Plain QVariant::toBool() would turn "yes" into true, so it cannot
        // simply replace the reading used here.
        inactive.insert("active", "yes");
        QVERIFY(!drivers.employeeOf(inactive)->getActive());
        inactive.insert("active", 1);
        QVERIFY(drivers.employeeOf(inactive)->getActive());
        inactive.remove("active");
        QVERIFY(!staff.employeeOf(inactive)->getActive());

        const Company company = connectedCompany();
        const QString driverId = QString::number(add("drivers",
            { { "firstName", "Sync" }, { "lastName", "Driver" }, { "emergencyContact", "Kin Driver" },
                { "active", true } }));
        QBDriversProcessor driverRun;
        QVERIFY(run(driverRun, company.id, { driverId }));
        QCOMPARE(driverRun.errors(), QStringList());
        // QuickBooks is searched by the full name, which is put together from the first and last
        // name of the row.
        const QJsonObject employee = realmRecord(company.realm, "Employee", "Sync Driver");
        QCOMPARE(employee.value("GivenName").toString(), "Sync");
        QCOMPARE(
            links(3, driverId.toLongLong(), company.id), QStringList({ employee.value("Id").toString() }));

        // A user has just one name field, yet the employee needs a family name: "Sync Staffer" has
        // to arrive with "Staffer" as its FamilyName.
        const QString userId
            = QString::number(add("users", { { "name", "Sync Staffer" }, { "active", true } }));
        QBStaffProcessor staffRun;
        QVERIFY(run(staffRun, company.id, { userId }));
        QCOMPARE(staffRun.errors(), QStringList());
        const QJsonObject staffer = realmRecord(company.realm, "Employee", "Sync Staffer");
        QCOMPARE(staffer.value("FamilyName").toString(), "Staffer");
        // Staff links are kept under type 14 and driver links under type 3, though both kinds
        // become employees in QuickBooks.
        QCOMPARE(links(14, userId.toLongLong(), company.id), QStringList({ staffer.value("Id").toString() }));
    }
};

QTEST_MAIN(TestQBSync)
#include "tst_qbsync.moc"
