#include "QuickBooksTestCase.h"
#include "integrations/quickbooks/QBInvoicesProcessor.h"
#include "tools/configuration/ConfigurationManager.h"

#include <QUrlQuery>

namespace {

// A company's invoice items and terms in its QuickBooks company.
const QJsonObject itemsAndCustomers {
    { "Item",
        QJsonArray { QJsonObject { { "Id", "30" }, { "Name", "Freight" }, { "Type", "Service" } },
            QJsonObject { { "Id", "31" }, { "Name", "Freight - Owner" }, { "Type", "Service" } } } },
    { "Customer", QJsonArray { QJsonObject { { "Id", "40" }, { "DisplayName", "Linked Mills" } } } },
};
// These names match the two Item records above, so an expected item id of 30 means the company's
// item and 31 the owner's.
const QVariantMap invoiceItems { { "invoiceItem", "Freight" }, { "invoiceItemOwner", "Freight - Owner" } };

// The total is passed in, not worked out from quantity and rate, so a case can state a rounded
// total such as 40.26 for a rate of 40.255.
QVariantMap charge(int quantity, double rate, double total, const QString &comments)
{
    return { { "quantity", quantity }, { "rate", rate }, { "total", total }, { "comments", comments } };
}

} // namespace

// Orders exported as QuickBooks invoices: the body each export record
// gives, the bill-to customer exported on the way, the look-ups, the invoice
// file and history, the links and the messages of a refusal; against the
// service and its QuickBooks Online stand-in.
class TestQBInvoices : public QuickBooksTestCase
{
    Q_OBJECT

    static QString exportPath(qint64 company)
    {
        // Used both to arm the export's reply and to keep it tied to one company, so the id must
        // be that of the company later given to run().
        return QStringLiteral("quickbooks/invoices-export/%1").arg(company);
    }

    // A connected company with the invoice items, the demo's terms names and
    // one linked customer.
    Company invoicingCompany(const QVariantMap &provider = invoiceItems)
    {
        // Passing an empty provider gives a company that has the Item records but no item names
        // configured, which withoutAnItemNothingIsSent relies on.
        const Company company = connectedCompany(provider, itemsAndCustomers);
        // The names have spaces while the export rows say Net30 and DueOnReceipt, so a case that
        // expects Id 7 or 8 also proves the translation between the two spellings.
        const QJsonArray terms { QJsonObject { { "Id", "7" }, { "Name", "Net 30" } },
            QJsonObject { { "Id", "8" }, { "Name", "Due on Receipt" } } };
        server().exchange("POST", "/test/qbo/realms",
            QJsonDocument(QJsonObject { { "realmId", company.realm },
                              { "records", QJsonObject { { "Term", terms } } } })
                .toJson(QJsonDocument::Compact));
        return company;
    }

    // The statements of the company's queries, oldest first.
    QStringList statements(const Company &company)
    {
        QStringList found;
        // Each logged request keeps its SQL-like text in the "query" parameter; tests then filter
        // this list by "FROM Item" or "FROM Term" to count look-ups.
        for (const QVariant &entry : server().requestLog(company.path("query")))
            found.append(entry.toMap().value("params").toMap().value("query").toString());
        return found;
    }

    // Adds an order with status Invoiced and returns its id. Values in fields win over the
    // defaults, and members not named here, such as a customer, stay unset unless the caller gives
    // them.
    qint64 invoicedOrder(const QVariantMap &fields)
    {
        // Eight hex digits of a new UUID keep order numbers apart when one test adds several
        // orders or the suite runs again on the same data.
        QVariantMap order { { "orderNumber", "QBI-" + QUuid::createUuid().toString(QUuid::Id128).left(8) },
            { "status", "Invoiced" }, { "rate", 1500 } };
        // insert() replaces an existing key, so a caller's "rate" takes the place of 1500.
        for (auto it = fields.constBegin(); it != fields.constEnd(); ++it)
            order.insert(it.key(), it.value());
        return add("orders", order);
    }

private Q_SLOTS:
    // QtTest calls this after each test function and after each data row, also when the row
    // failed, so it suits settings that outlive a single case.
    void cleanup()
    {
        ConfigurationManager::getInstance()->setValue(
            ConfigurationManager::InvoiceUseDeviveryDate, false, 0, true);
    }

    // A row gives changes to a base export record and the body members expected from it. A null
    // expected value means the member must be absent, and members left out of "expected" are not
    // compared.
    void bodyOfAnExportRecord_data()
    {
        QTest::addColumn<QVariantMap>("row");
        QTest::addColumn<bool>("byDelivery"); // InvoiceUseDeviveryDate
        QTest::addColumn<QVariantMap>(
            "expected"); // members of the body; "lines": [[description, rate, qty, amount]]
        QTest::addColumn<QString>("itemId");
        // The invoice and delivery dates differ, as do the plain and billing addresses, so the
        // expected text shows which source field was used.
        const QVariantMap base { { "customerQbListId", "40" }, { "invoiceDate", "2024-01-10" },
            { "realDeliveryDateTo", "2024-01-08" }, { "pickupAddress", "Omaha Yard" },
            { "pickupAddressBilling", "Blind Shipper" }, { "deliveryAddress", "St. Louis DC" },
            { "deliveryAddressBilling", "Blind Consignee" }, { "rate", 1250.5 } };
        // Works on a copy of base, so one row's changes never reach the next.
        auto with = [&base](const QVariantMap &changes) {
            QVariantMap row = base;
            for (auto it = changes.constBegin(); it != changes.constEnd(); ++it)
                row.insert(it.key(), it.value());
            return row;
        };
        // Each row is wrapped in a QVariant so that it stays one nested element, which the test
        // reads back with toStringList().
        auto lines = [](std::initializer_list<QStringList> rows) {
            QVariantList list;
            for (const QStringList &row : rows)
                list.append(QVariant(row));
            return QVariantMap { { "lines", list } };
        };
        // The freight line is described as pickup, dash, delivery, has quantity 1, and shows money
        // with two decimals: 1250.5 becomes 1250.50.
        const QStringList freight { "Omaha Yard - St. Louis DC", "1250.50", "1", "1250.50" };
        QTest::newRow("freight alone, no terms")
            << with({}) << false
            << QVariantMap { { "lines", QVariantList { QVariant(freight) } }, { "TxnDate", "2024-01-10" },
                   { "SalesTermRef", QVariant() }, { "DueDate", QVariant() } }
            << "30";
        // A non-zero billing id switches that end of the route to its billing address, while 0
        // counts as not set: 17 gives Blind Shipper and 0 leaves St. Louis DC.
        QTest::newRow("billing pickup 17, delivery 0")
            << with({ { "billingPickupId", 17 }, { "billingDeliveryId", 0 } }) << false
            << lines({ QStringList { "Blind Shipper - St. Louis DC", "1250.50", "1", "1250.50" } }) << "30";
        QTest::newRow("billing delivery 3")
            << with({ { "billingDeliveryId", 3 } }) << false
            << lines({ QStringList { "Omaha Yard - Blind Consignee", "1250.50", "1", "1250.50" } }) << "30";
        // A null rate does not drop the freight line; it is still sent, with zero amounts.
        QTest::newRow("no rate") << with({ { "rate", QVariant() } }) << false
                                 << lines(
                                        { QStringList { "Omaha Yard - St. Louis DC", "0.00", "1", "0.00" } })
                                 << "30";
        // Accessorial lines follow the freight line in the order of the charges. An empty comment
        // also drops the colon, 40.255 is sent as 40.26, and a charge with only a rate gets
        // quantity 0 and amount 0.00 while its unit price stays 12.50.
        QTest::newRow("accessorials with and without comments")
            << with({ { "charges",
                   QVariantList { charge(2, 75, 150, "Detention at receiver"), charge(1, 40.255, 40.26, ""),
                       QVariantMap { { "rate", 12.5 } } } } })
            << false
            << lines({ freight,
                   QStringList { "Accessorial Fees: Detention at receiver", "75.00", "2", "150.00" },
                   QStringList { "Accessorial Fees", "40.26", "1", "40.26" },
                   QStringList { "Accessorial Fees", "12.50", "0", "0.00" } })
            << "30";
        // The due date counts calendar days: 21 days from January 10 reach January 31, and the
        // other 9 give February 9.
        QTest::newRow("Net 30 on 2024-01-10")
            << with({ { "paymentTerms", "Net30" } }) << false
            << QVariantMap { { "SalesTermRef", "7" }, { "DueDate", "2024-02-09" },
                   { "TxnDate", "2024-01-10" } }
            << "30";
        // This term is sent as a reference only; no DueDate goes with it.
        QTest::newRow("Due on Receipt")
            << with({ { "paymentTerms", "DueOnReceipt" } }) << false
            << QVariantMap { { "SalesTermRef", "8" }, { "DueDate", QVariant() } } << "30";
        // With the setting on, realDeliveryDateTo becomes the transaction date and the due date
        // follows it: January 8 plus 30 days is February 7.
        QTest::newRow("the delivery date")
            << with({ { "paymentTerms", "Net30" } }) << true
            << QVariantMap { { "TxnDate", "2024-01-08" }, { "DueDate", "2024-02-07" } } << "30";
        // The expected map is empty because the item id check alone matters here; it covers the
        // freight line and the Lumper line.
        QTest::newRow("an owner's item on every line") << with(
            { { "driverType", "Owner" }, { "charges", QVariantList { charge(1, 50, 50, "Lumper") } } })
                                                       << false << QVariantMap() << "31";
        QTest::newRow("a lease driver takes the company's item")
            << with({ { "driverType", "Lease" } }) << false << QVariantMap() << "30";
        // qBInvoiceRefNumber of the export record is what ends up as the invoice's DocNumber.
        QTest::newRow("the invoice number") << with({ { "qBInvoiceRefNumber", "NW-4410" } }) << false
                                            << QVariantMap { { "DocNumber", "NW-4410" } } << "30";
    }
    // Arms the export with one row, runs the processor for that order and compares the single
    // invoice posted.
    void bodyOfAnExportRecord()
    {
        QFETCH(QVariantMap, row);
        QFETCH(bool, byDelivery);
        QFETCH(QVariantMap, expected);
        QFETCH(QString, itemId);
        const Company company = invoicingCompany();
        // The setting is written for this company's id and before run(), so that the processor
        // meets it while it builds the body.
        ConfigurationManager::getInstance()->setValue(
            ConfigurationManager::InvoiceUseDeviveryDate, byDelivery, uint(company.id), true);
        // The data rows carry no id, so a real order is added and its id put into the row; the
        // same id is then requested in run().
        const qint64 order = invoicedOrder({});
        row.insert("id", order);
        server().armFault(exportPath(company.id), 200, 1, { { "body", QVariantList { row } } });
        QBInvoicesProcessor processor;
        QVERIFY(run(processor, company.id, { QString::number(order) }));
        QCOMPARE(processor.errors(), QStringList());
        const QList<QJsonObject> bodies = postedBodies(company, "invoice");
        // A failed QCOMPARE leaves the function, so first() below is not reached with an empty
        // list.
        QCOMPARE(bodies.size(), 1);
        const QJsonObject body = bodies.first();
        QCOMPARE(body.value("CustomerRef").toObject().value("value").toString(), "40");
        const QJsonArray sentLines = body.value("Line").toArray();
        for (const QJsonValue line : sentLines)
            QCOMPARE(line.toObject()
                         .value("SalesItemLineDetail")
                         .toObject()
                         .value("ItemRef")
                         .toObject()
                         .value("value")
                         .toString(),
                itemId);
        for (auto it = expected.constBegin(); it != expected.constEnd(); ++it) {
            if (it.key() == "lines") {
                const QVariantList wanted = it.value().toList();
                // Comparing the sizes first keeps at(i) within range and catches extra lines as
                // well as missing ones.
                QCOMPARE(sentLines.size(), wanted.size());
                for (int i = 0; i < wanted.size(); ++i) {
                    const QJsonObject line = sentLines.at(i).toObject();
                    const QJsonObject detail = line.value("SalesItemLineDetail").toObject();
                    const QStringList got { line.value("Description").toString(),
                        detail.value("UnitPrice").toString(), detail.value("Qty").toString(),
                        line.value("Amount").toString() };
                    QCOMPARE(got, it.value().toList().at(i).toStringList());
                }
                continue;
            }
            const QJsonValue value = body.value(it.key());
            // References such as SalesTermRef are objects whose "value" holds the Id, while
            // DocNumber and the dates are plain strings; both are reduced to a string here.
            const QString got
                = value.isObject() ? value.toObject().value("value").toString() : value.toString();
            // Testing contains() tells an absent member from one sent empty, which toString()
            // would show alike.
            if (it.value().isNull())
                QVERIFY2(!body.contains(it.key()), qPrintable(it.key()));
            else
                QCOMPARE(got, it.value().toString());
        }
        // Without a terms name nothing is looked up for the terms.
        const bool termsQuery = statements(company).filter("FROM Term").size() == 1;
        QCOMPARE(termsQuery, !row.value("paymentTerms").toString().isEmpty());
        // The item is queried once per order, however many lines the invoice has.
        QCOMPARE(statements(company).filter("FROM Item").size(), 1);
    }

    // With no item names configured the order is refused before anything is asked of QuickBooks:
    // no query and no invoice. The order still counts as handled once, so a refusal also moves
    // progress on.
    void withoutAnItemNothingIsSent()
    {
        const Company company = invoicingCompany({});
        server().armFault(exportPath(company.id), 200, 1,
            { { "body", QVariantList { QVariantMap { { "id", 900201 }, { "customerQbListId", "40" } } } } });
        QBInvoicesProcessor processor;
        // The spy has to exist before run(), as it records only signals emitted after its
        // creation.
        QSignalSpy handled(&processor, &IQBProcessor::handled);
        QVERIFY(run(processor, company.id, { "900201" }));
        QCOMPARE(processor.errors(),
            QStringList({ "Order 900201. Error : QuickBooks Item is not set or doesn't exist." }));
        QCOMPARE(handled.count(), 1);
        QCOMPARE(server().requestCount(company.path("query")), 0);
        QCOMPARE(postedBodies(company, "invoice").size(), 0);
    }

    // Orders are invoiced by ascending id, whatever the sequence of the request or of the export's
    // rows.
    void ordersGoInAscendingOrder()
    {
        const Company company = invoicingCompany();
        const qint64 first = invoicedOrder({});
        const qint64 second = invoicedOrder({});
        const qint64 third = invoicedOrder({});
        // The expected sequence rests on the server giving rising ids, so that is checked before
        // it is used.
        QVERIFY(0 < first && first < second && second < third);
        QVariantList rows;
        QList<QString> ids;
        // Rows and requested ids are both shuffled the same way, so neither input could yield the
        // ascending result by itself.
        for (const qint64 id : { third, first, second }) {
            rows.append(QVariantMap { { "id", id }, { "customerQbListId", "40" },
                { "qBInvoiceRefNumber", QStringLiteral("ASC-%1").arg(id) } });
            // The id inside the invoice number lets each posted body be traced back to its order.
            ids.append(QString::number(id));
        }
        server().armFault(exportPath(company.id), 200, 1, { { "body", rows } });
        QBInvoicesProcessor processor;
        QSignalSpy initialized(&processor, &IQBProcessor::initialized);
        QVERIFY(run(processor, company.id, ids));
        // The first argument of initialized is the number of orders to process, here 3.
        QCOMPARE(initialized.first().at(0).toInt(), 3);
        QStringList numbers;
        for (const QJsonObject &body : postedBodies(company, "invoice"))
            numbers.append(body.value("DocNumber").toString());
        QCOMPARE(numbers,
            QStringList({ QStringLiteral("ASC-%1").arg(first), QStringLiteral("ASC-%1").arg(second),
                QStringLiteral("ASC-%1").arg(third) }));
        // One item look-up serves each order once.
        QCOMPARE(statements(company).filter("FROM Item").size(), 3);
        QCOMPARE(links(4, first, company.id).size(), 1);
    }

    // No export reply is armed, so the service builds the rows itself. The customer has no link
    // yet: it must be posted once for the first order, and the second order must use the new Id
    // instead of posting it again.
    void oneCustomerExportServesTwoOrders()
    {
        const Company company = invoicingCompany();
        // The realm in the name lets realmRecord find exactly this customer later.
        const qint64 customer = add("customers", { { "name", "Unlinked Grain " + company.realm } });
        const qint64 first = invoicedOrder({ { "customerId", customer } });
        const qint64 second = invoicedOrder({ { "customerId", customer } });
        QBInvoicesProcessor processor;
        QVERIFY(run(processor, company.id, { QString::number(first), QString::number(second) }));
        QCOMPARE(processor.errors(), QStringList());
        QCOMPARE(postedBodies(company, "customer").size(), 1);
        const QString customerId = realmRecord(company.realm, "Customer", "Unlinked Grain " + company.realm)
                                       .value("Id")
                                       .toString();
        QVERIFY(!customerId.isEmpty());
        // The first argument is 2 with a customer's id and 4 with an order's; the stored link must
        // equal the Id that the realm gave the customer.
        QCOMPARE(links(2, customer, company.id), QStringList({ customerId }));
        const QList<QJsonObject> invoices = postedBodies(company, "invoice");
        QCOMPARE(invoices.size(), 2);
        for (const QJsonObject &invoice : invoices)
            QCOMPARE(invoice.value("CustomerRef").toObject().value("value").toString(), customerId);
        QCOMPARE(links(4, first, company.id).size(), 1);
        QCOMPARE(links(4, second, company.id).size(), 1);
        // Each accepted invoice wrote the order's history.
        QCOMPARE(server().requestCount(QStringLiteral("quickbooks/update-history/%1").arg(first)), 1);
    }

    // The expected texts are compared whole, so the order number, error code, hint and QuickBooks'
    // own message must all match, punctuation included.
    void refusalsCarryTheirHints_data()
    {
        QTest::addColumn<QVariantMap>("row");
        QTest::addColumn<QString>("error");
        QTest::addColumn<int>("customerExports");
        // With billCustomerId 0 and no customerQbListId there is nobody to export or refer to; the
        // invoice goes out with customer -1, is refused, and the hint about the bill-to customer
        // comes first.
        QTest::newRow("no bill-to customer")
            << QVariantMap { { "billCustomerId", 0 } }
            << "Order 900401. Error 2500: Please export order Bill-to Customer first. Invalid Reference Id : "
               "Customer assigned is not valid: -1"
            << 0;
        // A qbListId makes this a change of invoice 999, which the realm does not hold. Customer
        // 40 is valid, so the refusal comes from the invoice alone.
        QTest::newRow("a changed invoice QuickBooks lacks")
            << QVariantMap { { "customerQbListId", "40" }, { "qbListId", "999" } }
            << "Order 900401. Error 610: QuickBooks Item is not set or doesn't exist. Object Not Found : "
               "Something "
               "you're trying to use has been made inactive. Check the fields with accounts, customers, "
               "items, "
               "vendors or employees."
            << 0;
        // The realm was given customer 40 but not 41. As a customer Id is present, the bill-to
        // hint is left out and QuickBooks' message stands alone.
        QTest::newRow("a refused creation has no hint")
            << QVariantMap { { "customerQbListId", "41" } }
            << "Order 900401. Error 2500: Invalid Reference Id : Customer assigned is not valid: 41" << 0;
    }
    void refusalsCarryTheirHints()
    {
        QFETCH(QVariantMap, row);
        QFETCH(QString, error);
        QFETCH(int, customerExports);
        const Company company = invoicingCompany();
        row.insert("id", 900401);
        server().armFault(exportPath(company.id), 200, 1, { { "body", QVariantList { row } } });
        QBInvoicesProcessor processor;
        QVERIFY(run(processor, company.id, { "900401" }));
        QCOMPARE(processor.errors(), QStringList({ error }));
        // In these rows the customer export must not be called at all, not even for the missing
        // bill-to customer.
        QCOMPARE(server().requestCount(QStringLiteral("quickbooks/customers-export/%1").arg(company.id)),
            customerExports);
        // A refused invoice must leave no trace: neither a link nor a history entry for the order.
        QCOMPARE(links(4, 900401, company.id), QStringList());
        QCOMPARE(server().requestCount(QStringLiteral("quickbooks/update-history/900401")), 0);
    }

    // numberSent says whether the file request must carry an invoice number, which is needed only
    // when the order had none of its own.
    void theInvoiceFileTakesQuickBooksNumber_data()
    {
        QTest::addColumn<QString>("invoiceNumber"); // the order's
        QTest::addColumn<bool>("fails");
        QTest::addColumn<bool>("numberSent");
        QTest::newRow("the number QuickBooks kept") << "KEPT-1" << false << false;
        QTest::newRow("a number QuickBooks gave") << "" << false << true;
        QTest::newRow("the file fails") << "FAIL-1" << true << false;
    }
    void theInvoiceFileTakesQuickBooksNumber()
    {
        QFETCH(QString, invoiceNumber);
        QFETCH(bool, fails);
        QFETCH(bool, numberSent);
        // Copies the shared settings before switching on the invoice file, so other tests keep
        // running without it.
        QVariantMap provider = invoiceItems;
        provider.insert("generateInvoice", true);
        const Company company = invoicingCompany(provider);
        const qint64 order = invoicedOrder({ { "invoiceNumber", invoiceNumber },
            { "customerId", add("customers", { { "name", "File Customer " + company.realm } }) } });
        const QString generate = QStringLiteral("orders/%1/invoice-generate").arg(order);
        // The server's message must come back inside the processor's error, after the order's id.
        if (fails)
            server().armFault(
                generate, 500, 4, { { "body", QVariantMap { { "message", "No printer for invoices" } } } });
        QBInvoicesProcessor processor;
        QVERIFY(run(processor, company.id, { QString::number(order) }));
        const QList<QJsonObject> invoices = postedBodies(company, "invoice");
        QCOMPARE(invoices.size(), 1);
        // The number is read from the realm's own record, since for an order without a number only
        // the realm knows which one was given.
        const QString stored = realmRecords(company.realm)
                                   .value("Invoice")
                                   .toArray()
                                   .first()
                                   .toObject()
                                   .value("DocNumber")
                                   .toString();
        QCOMPARE(processor.errors(),
            fails ? QStringList(
                { QStringLiteral("Order %1. Unable to generate Invoice File. Error: No printer for invoices")
                        .arg(order) })
                  : QStringList());
        const QVariantList calls = server().requestLog(generate);
        QVERIFY(!calls.isEmpty());
        // The last logged call is read because the log is required only to be non-empty, not to
        // hold a single request.
        const QVariantMap body = calls.last().toMap().value("body").toMap();
        // A missing member reads as an empty string, so the comparison also proves that no number
        // was sent when none was due.
        QCOMPARE(body.value("invoiceNumber").toString(), numberSent ? stored : QString());
        const QString expectedNumber = numberSent ? stored : invoiceNumber;
        // The order itself must end up with the number the realm gave; an order that came with
        // one, such as KEPT-1, keeps it, even when the file fails.
        QCOMPARE(
            server().record(tenant(), "orders", order).value("invoiceNumber").toString(), expectedNumber);
        // The link is stored whatever became of the file.
        QCOMPARE(links(4, order, company.id).size(), 1);
    }

    // Exports the same order twice. The first run creates the invoice and its link; the second
    // carries that link as qbListId and must change the existing invoice instead.
    void anUpdateStoresNoNewLink()
    {
        const Company company = invoicingCompany();
        const qint64 order = invoicedOrder({});
        server().armFault(exportPath(company.id), 200, 1,
            { { "body",
                QVariantList { QVariantMap {
                    { "id", order }, { "customerQbListId", "40" }, { "qBInvoiceRefNumber", "UPD-1" } } } } });
        QBInvoicesProcessor first;
        QVERIFY(run(first, company.id, { QString::number(order) }));
        QCOMPARE(first.errors(), QStringList());
        const QStringList linked = links(4, order, company.id);
        QCOMPARE(linked.size(), 1);
        // The second reply has to be armed after the first run, as it needs the Id that run
        // stored. The new rate of 99 makes the change visible in the total.
        server().armFault(exportPath(company.id), 200, 1,
            { { "body",
                QVariantList { QVariantMap { { "id", order }, { "customerQbListId", "40" },
                    { "qBInvoiceRefNumber", "UPD-1" }, { "qbListId", linked.first() },
                    { "rate", 99 } } } } });
        // Clearing the log drops the first run's requests, so the POST count below speaks of the
        // update alone.
        server().clearRequestLog();
        QBInvoicesProcessor second;
        QVERIFY(run(second, company.id, { QString::number(order) }));
        QCOMPARE(second.errors(), QStringList());
        QCOMPARE(server().requestCount("quickbooks", "POST"), 0);
        const QJsonObject invoice = realmRecords(company.realm).value("Invoice").toArray().first().toObject();
        // QuickBooks raises SyncToken with each change of a record, from 0 at creation, so 1 means
        // the invoice was changed exactly once. The total of 99 is the single freight line, 1 at
        // 99.
        QCOMPARE(invoice.value("SyncToken").toString(), "1");
        QCOMPARE(invoice.value("TotalAmt").toDouble(), 99.0);
    }
};

// Supplies main() for the test class. The .moc include after it is needed because a class with
// Q_OBJECT is declared in this .cpp and not in a header.
QTEST_MAIN(TestQBInvoices)
#include "tst_qbinvoices.moc"
