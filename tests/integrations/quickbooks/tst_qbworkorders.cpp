/*
 * Runs work orders through the processor and checks the invoices posted, the order of the exports
 * they need and the errors when one is refused. A test connects a company to known QuickBooks
 * records, sets the company's shop tax code, plants the export rows and waits for the run to
 * finish. Missing customers, parts and services are exported before the invoice, and the tax code
 * is looked up by name just ahead of it. The tax setting is stored under the company's id, so it
 * has to follow the connection and come before the run.
 */
#include "QuickBooksTestCase.h"
#include "integrations/quickbooks/QBWorkOrdersProcessor.h"
#include "tools/configuration/ConfigurationManager.h"

namespace {

// What QuickBooks holds at the start. Customer 40, part 70 and service 71 can be named by Id; tax
// code 5 is found by its name, "Shop Tax"; account 61 serves the new part and service. There is no
// invoice yet, so the first one found later is the one just made.
const QJsonObject shop {
    { "Customer", QJsonArray { QJsonObject { { "Id", "40" }, { "DisplayName", "Linked Fleet Co" } } } },
    { "Item",
        QJsonArray { QJsonObject { { "Id", "70" }, { "Name", "Linked oil filter" }, { "Type", "Inventory" } },
            QJsonObject { { "Id", "71" }, { "Name", "Linked oil change" }, { "Type", "Service" } } } },
    { "TaxCode", QJsonArray { QJsonObject { { "Id", "5" }, { "Name", "Shop Tax" } } } },
    { "Account",
        QJsonArray {
            QJsonObject { { "Id", "61" }, { "Name", "Shop income" }, { "AccountType", "Income" } } } },
};

// The reference is either a qbListId, or an itemType with an itemId for something that still has
// to be exported. A line's own taxable flag is separate from the one on the work order.
QVariantMap item(
    const QVariantMap &reference, bool taxable, double price, double quantity, const QString &description)
{
    QVariantMap line = reference;
    line.insert("taxable", taxable);
    line.insert("salePrice", price);
    line.insert("quantity", quantity);
    line.insert("amount", price * quantity);
    line.insert("description", description);
    return line;
}

} // namespace

// Work orders exported as QuickBooks invoices: the note line, the customer,
// parts and services exported first, the tax code, the invoice number that
// comes back and the hints of a refusal; against the service and its
// QuickBooks Online stand-in.
class TestQBWorkOrders : public QuickBooksTestCase
{
    Q_OBJECT

    QStringList exportRows(const Company &company, const QVariantList &rows, QBWorkOrdersProcessor &processor)
    {
        // The rows are answered once in place of the service's export, so the processor sees
        // exactly these fields whatever the stored work order contains.
        server().armFault(
            QStringLiteral("quickbooks/work-orders-export/%1").arg(company.id), 200, 1, { { "body", rows } });
        QList<QString> ids;
        for (const QVariant &row : rows)
            ids.append(row.toMap().value("id").toString());
        QSignalSpy finished(&processor, &IQBProcessor::finished);
        processor.process(uint(company.id), ids);
        // Looks at what is already recorded before waiting, because wait() would not return early
        // for a signal that came during process().
        if (finished.isEmpty() && !finished.wait(30000))
            return { QStringLiteral("(no end)") };
        return processor.errors();
    }

    // What the export asked the service and QuickBooks for, in order.
    QStringList sequence()
    {
        // Unlike exports and posts, a look-up has its kind only in the query text, so the fourth
        // word is taken: "select * from TaxCode" gives "TaxCode". Any query made on the way is
        // listed too, which lets the tests count look-ups.
        QStringList steps;
        for (const QVariant &entry : server().requestLog()) {
            const QVariantMap map = entry.toMap();
            const QString path = map.value("path").toString();
            if (path.contains("-export/"))
                steps.append(path.section('/', -2, -2));
            else if (path.contains("/qbo/") && map.value("method").toString() == "POST")
                steps.append(path.section('/', -1));
            else if (path.endsWith("/query"))
                steps.append(map.value("params").toMap().value("query").toString().section(' ', 3, 3));
        }
        return steps;
    }

    // The configuration manager is shared by the whole process, so the value outlives the test
    // that set it. Keying it by company keeps the tests apart.
    void useTaxCode(const Company &company, const QString &name)
    {
        ConfigurationManager::getInstance()->setValue(
            ConfigurationManager::ShopTaxCode, name, uint(company.id), true);
    }

private Q_SLOTS:
    void theNoteLine_data()
    {
        QTest::addColumn<QStringList>("fields"); // truck, trailer, technician, comments
        QTest::addColumn<QString>("note");
        // The output order differs from the argument order: the technician gets the first line,
        // trailer and truck share the next, and the comments come last. An empty field drops out
        // together with its label and separator.
        QTest::newRow("all") << QStringList { "T12", "R7", "Sam", "Brakes" }
                             << "Technician: Sam\nTrailer: R7, Truck: T12\nBrakes";
        QTest::newRow("truck and comments")
            << QStringList { "T12", "", "", "Brakes" } << "Truck: T12\nBrakes";
        QTest::newRow("trailer alone") << QStringList { "", "R7", "", "" } << "Trailer: R7";
        QTest::newRow("technician alone") << QStringList { "", "", "Sam", "" } << "Technician: Sam";
        QTest::newRow("comments alone") << QStringList { "", "", "", "Brakes" } << "Brakes";
        QTest::newRow("nothing") << QStringList { "", "", "", "" } << "";
    }
    void theNoteLine()
    {
        QFETCH(QStringList, fields);
        QFETCH(QString, note);
        QCOMPARE(QBWorkOrdersProcessor::noteText(fields[0], fields[1], fields[2], fields[3]), note);
    }

    void customerThenPartsThenServicesThenTheInvoice()
    {
        const Company company = connectedCompany({}, shop);
        useTaxCode(company, "Shop Tax");
        const qint64 customer = add("customers", { { "name", "Shop Customer " + company.realm } });
        const qint64 part = add("parts", { { "name", "Turbo " + company.realm } });
        const qint64 service = add("services", { { "name", "Tune-up " + company.realm } });
        const qint64 workOrder = add("work-orders", {});
        QVERIFY(part > 0 && service > 0 && workOrder > 0);
        // The planted row supplies account Ids for the new part, which needs three: income,
        // expense and asset. Account 61 stands in each place.
        server().armFault(QStringLiteral("quickbooks/parts-export/%1").arg(company.id), 200, 1,
            { { "body",
                QVariantList { QVariantMap { { "id", part }, { "name", "Turbo " + company.realm },
                    { "incomeAccountQBListId", "61" }, { "expenseAccountQBListId", "61" },
                    { "assetAccountQBListId", "61" } } } } });
        // A service needs only the income account.
        server().armFault(QStringLiteral("quickbooks/services-export/%1").arg(company.id), 200, 1,
            { { "body",
                QVariantList { QVariantMap { { "id", service }, { "name", "Tune-up " + company.realm },
                    { "incomeAccountQBListId", "61" } } } } });
        server().clearRequestLog();
        QBWorkOrdersProcessor processor;
        const QStringList errors = exportRows(company,
            { QVariantMap { { "id", workOrder }, { "customerId", customer }, { "truckUnitNumber", "101" },
                { "comments", "PM service" }, { "taxable", true },
                { "items",
                    QVariantList {
                        item({ { "itemType", "Part" }, { "itemId", part } }, true, 950, 1, "Turbocharger"),
                        item({ { "qbListId", "70" } }, false, 12.5, 2, "Oil filter"),
                        item({ { "itemType", "Service" }, { "itemId", service } }, true, 89, 1.5,
                            "Tune-up") } } } },
            processor);
        QVERIFY2(errors.isEmpty(), qPrintable(errors.join('\n')));
        // The order matters because the invoice refers to the Id of everything before it. "item"
        // appears twice since parts and services both become QuickBooks items.
        QCOMPARE(sequence(),
            QStringList({ "work-orders-export", "customers-export", "customer", "parts-export", "item",
                "services-export", "item", "TaxCode", "invoice" }));
        const QJsonObject invoice = postedBodies(company, "invoice").first();
        QCOMPARE(invoice.value("CustomerRef").toObject().value("value").toString(),
            links(2, customer, company.id).value(0));
        // The configured name has been turned into an Id: "Shop Tax" is record 5 in the starting
        // data.
        QCOMPARE(invoice.value("TxnTaxDetail")
                     .toObject()
                     .value("TxnTaxCodeRef")
                     .toObject()
                     .value("value")
                     .toString(),
            "5");
        const QJsonArray lines = invoice.value("Line").toArray();
        // One note line comes before the three item lines.
        QCOMPARE(lines.size(), 4);
        QCOMPARE(lines.at(0).toObject().value("DetailType").toString(), "DescriptionOnly");
        // The row has no trailer or technician, so the note starts with the truck and goes on to
        // the comments.
        QCOMPARE(lines.at(0).toObject().value("Description").toString(), "Truck: 101\nPM service");
        QStringList sent;
        // Starts at 1 because the note line has no item detail to read.
        for (int i = 1; i < lines.size(); ++i) {
            const QJsonObject detail = lines.at(i).toObject().value("SalesItemLineDetail").toObject();
            sent.append(QStringList { detail.value("ItemRef").toObject().value("value").toString(),
                detail.value("TaxCodeRef").toObject().value("value").toString(),
                detail.value("UnitPrice").toString(), detail.value("Qty").toString(),
                lines.at(i).toObject().value("Amount").toString() }
                            .join(' '));
        }
        // Each line's taxable flag becomes TAX or NON, whatever the order's own flag says. Money
        // has two decimals and quantities three: 89 times 1.5 goes out as "89.00 1.500 133.50".
        QCOMPARE(sent,
            QStringList({ links(8, part, company.id).value(0) + " TAX 950.00 1.000 950.00",
                "70 NON 12.50 2.000 25.00",
                links(9, service, company.id).value(0) + " TAX 89.00 1.500 133.50" }));
        QCOMPARE(links(12, workOrder, company.id).size(), 1);
        // QuickBooks numbered the invoice: the number goes back.
        const QVariantList writeBack = server().requestLog(
            QStringLiteral("quickbooks/work-order-update-invoice-number/%1").arg(workOrder));
        QCOMPARE(writeBack.size(), 1);
        // The number sent to the service must be the one QuickBooks gave the stored invoice, since
        // the row itself had none.
        QCOMPARE(writeBack.first().toMap().value("body").toMap().value("invoiceNumber").toString(),
            realmRecords(company.realm)
                .value("Invoice")
                .toArray()
                .first()
                .toObject()
                .value("DocNumber")
                .toString());
    }

    void aKeptNumberIsNotWrittenBack()
    {
        const Company company = connectedCompany({}, shop);
        useTaxCode(company, "Shop Tax");
        const qint64 workOrder = add("work-orders", {});
        QBWorkOrdersProcessor processor;
        // The row brings its own number, "WO-77", so there is nothing new to tell the service and
        // no update may be sent.
        QCOMPARE(
            exportRows(company,
                { QVariantMap { { "id", workOrder }, { "customerQbListId", "40" },
                    { "invoiceNumber", "WO-77" },
                    { "items",
                        QVariantList { item({ { "qbListId", "71" } }, false, 89, 1, "Oil change") } } } },
                processor),
            QStringList());
        QCOMPARE(server().requestCount(
                     QStringLiteral("quickbooks/work-order-update-invoice-number/%1").arg(workOrder)),
            0);
        // Untaxed, the one tax look-up still ran; the invoice carries no tax.
        QCOMPARE(sequence().count("TaxCode"), 1);
        // The field has to be missing altogether; the tax code that was found is used only when
        // the order is taxable.
        QVERIFY(!postedBodies(company, "invoice").first().contains("TxnTaxDetail"));
    }

    void withoutATaxCodeNameNothingIsLookedUp_data()
    {
        QTest::addColumn<bool>("taxable");
        QTest::addColumn<QString>("error"); // after "Work Order <id>. "
        // With no tax code name there is nothing to search for, so a taxable order goes out with
        // "-1" as its tax code. QuickBooks refuses that, and the hint about the tax item is put
        // before its message.
        QTest::newRow("taxable") << true
                                 << "Error 2500: QuickBooks Tax Item is not set or doesn't exist. Invalid "
                                    "Reference Id : TaxCode assigned is not valid: -1";
        QTest::newRow("untaxed") << false << "";
    }
    void withoutATaxCodeNameNothingIsLookedUp()
    {
        QFETCH(bool, taxable);
        QFETCH(QString, error);
        const Company company = connectedCompany({}, shop);
        useTaxCode(company, "");
        const qint64 workOrder = add("work-orders", {});
        QBWorkOrdersProcessor processor;
        // The item line is taxable in both rows, so the different outcomes come from the order's
        // flag alone.
        QCOMPARE(
            exportRows(company,
                { QVariantMap { { "id", workOrder }, { "customerQbListId", "40" }, { "taxable", taxable },
                    { "items", QVariantList { item({ { "qbListId", "70" } }, true, 10, 1, "Filter") } } } },
                processor),
            error.isEmpty() ? QStringList()
                            : QStringList({ QStringLiteral("Work Order %1. ").arg(workOrder) + error }));
        QCOMPARE(sequence().count("TaxCode"), 0);
    }

    void refusalsTellWhatIsMissing_data()
    {
        QTest::addColumn<QVariantMap>("row");
        QTest::addColumn<QString>("prefix");
        // Two things are missing, and both hints appear in one error: first the parts and
        // services, then the customer.
        QTest::newRow("no customer, a part not exported")
            << QVariantMap { { "customerId", 0 },
                   { "items",
                       QVariantList {
                           item({ { "itemType", "Part" }, { "itemId", 987001 } }, false, 5, 1, "X") } } }
            << "Some Parts/Services of the order were not exported into QuickBooks. Please set work order "
               "customer and "
               "make sure it was exported. ";
        // Customer 41 is not among the starting records, so QuickBooks refuses the invoice and the
        // hint about empty orders can show.
        QTest::newRow("no lines") << QVariantMap { { "customerQbListId", "41" } }
                                  << "Please, add Part or Service to the Work Order! ";
        // The comment becomes a note line, so the invoice is not empty. The refusal over customer
        // 41 then stands with QuickBooks' own text and no hint in front.
        QTest::newRow("a note alone has no lines hint") << QVariantMap { { "customerQbListId", "41" },
            { "comments", "Look at it" } } << "Invalid Reference Id";
    }
    void refusalsTellWhatIsMissing()
    {
        QFETCH(QVariantMap, row);
        QFETCH(QString, prefix);
        const Company company = connectedCompany({}, shop);
        useTaxCode(company, "Shop Tax");
        row.insert("id", 7);
        QBWorkOrdersProcessor processor;
        const QStringList errors = exportRows(company, { row }, processor);
        // Only the last error is checked, because errors from exporting the missing parts may come
        // before the work order's own.
        QVERIFY2(!errors.isEmpty() && errors.last().startsWith("Work Order 7. Error "),
            qPrintable(errors.join('\n')));
        QVERIFY2(errors.last().section(": ", 1).startsWith(prefix), qPrintable(errors.last()));
        // A refused invoice must leave no link, or the next export would try to change an invoice
        // that does not exist.
        QCOMPARE(links(12, 7, company.id), QStringList());
    }
};

QTEST_MAIN(TestQBWorkOrders)
#include "tst_qbworkorders.moc"
