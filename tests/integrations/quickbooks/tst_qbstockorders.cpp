/*
 * Runs stock orders through the processor and checks the purchase orders posted, the requests
 * leading up to them and the errors left behind. An export test plants the rows the service
 * answers with, starts the processor, waits for its finished signal, then reads the request log
 * and the stored links. A row names its vendor and parts either by a QuickBooks Id or by a local
 * id that has to be exported first. The company must be connected before rows are planted, because
 * the planted path contains its id. The last test skips the server and resolves references
 * directly on an order built by hand.
 */
#include "QuickBooksTestCase.h"
#include "integrations/quickbooks/QBStockOrdersProcessor.h"
#include "tools/quickbooks/QBPurchaseOrder.h"

namespace {

// Records that QuickBooks holds before a test starts. Vendor 40 and item 70 can be named by Id
// without an export of their own; accounts 61, 62 and 63 are the ones the new part's row points
// to.
const QJsonObject vendorsAndParts {
    { "Vendor", QJsonArray { QJsonObject { { "Id", "40" }, { "DisplayName", "Linked Parts Supply" } } } },
    { "Item",
        QJsonArray { QJsonObject { { "Id", "70" }, { "Name", "Linked filter" }, { "Type", "Inventory" } } } },
    { "Account",
        QJsonArray { QJsonObject { { "Id", "61" }, { "Name", "Shop income" }, { "AccountType", "Income" } },
            QJsonObject { { "Id", "62" }, { "Name", "Parts cost" }, { "AccountType", "Cost of Goods Sold" } },
            QJsonObject {
                { "Id", "63" }, { "Name", "Parts stock" }, { "AccountType", "Other Current Asset" } } } },
};

// The reference decides how a part is found: partId for one that still needs exporting, qbListId
// for an item QuickBooks already has, an empty map for neither. The amount is left unrounded, so
// 7.499 times 1 stays 7.499 here and any rounding seen in the posted body is the processor's work.
QVariantMap line(const QVariantMap &reference, double price, double quantity)
{
    QVariantMap part = reference;
    part.insert("price", price);
    part.insert("quantity", quantity);
    part.insert("amount", price * quantity);
    return part;
}

} // namespace

// Stock orders exported as QuickBooks purchase orders: their vendor and
// parts exported first, the lines, the links and the hints of a refusal;
// against the service and its QuickBooks Online stand-in.
class TestQBStockOrders : public QuickBooksTestCase
{
    Q_OBJECT

    QStringList exportRows(
        const Company &company, const QVariantList &rows, QBStockOrdersProcessor &processor)
    {
        // The planted rows replace the service's own export answer, so a test can use references
        // to records that were never added.
        server().armFault(QStringLiteral("quickbooks/stock-orders-export/%1").arg(company.id), 200, 1,
            { { "body", rows } });
        QList<QString> ids;
        for (const QVariant &row : rows)
            ids.append(row.toMap().value("id").toString());
        // The spy has to exist before process() starts, or a signal sent early would be missed.
        QSignalSpy finished(&processor, &IQBProcessor::finished);
        processor.process(uint(company.id), ids);
        // wait() only notices a new emission. If the signal has already been recorded, waiting
        // would run to the full 30 seconds and report a false "(no end)".
        if (finished.isEmpty() && !finished.wait(30000))
            return { QStringLiteral("(no end)") };
        return processor.errors();
    }

    // The paths of the requests made to the service and QuickBooks, in order,
    // of the kinds a stock order's export makes.
    QStringList sequence()
    {
        QStringList steps;
        for (const QVariant &entry : server().requestLog()) {
            const QString path = entry.toMap().value("path").toString();
            const QString method = entry.toMap().value("method").toString();
            // The kind is the second-last part of an export path: "quickbooks/vendors-export/7"
            // gives "vendors-export". For a QuickBooks POST it is the last part, such as "vendor".
            // Other requests are left out, so an added look-up does not break the expected order.
            if (path.contains("-export/"))
                steps.append(path.section('/', -2, -2));
            else if (method == "POST" && path.contains("/qbo/"))
                steps.append(path.section('/', -1));
        }
        return steps;
    }

private Q_SLOTS:
    void vendorThenPartsThenTheOrder()
    {
        const Company company = connectedCompany({}, vendorsAndParts);
        const qint64 vendor = add("vendors", { { "name", "New Parts Supply " + company.realm } });
        const qint64 part = add("parts", { { "name", "Fan belt " + company.realm } });
        const qint64 warehouse = add("warehouses", { { "name", "Parts Room " + company.realm } });
        const qint64 stockOrder
            = add("stock-orders", { { "warehouseId", warehouse }, { "date", "2024-03-04T09:00:00" } });
        QVERIFY(stockOrder > 0);
        // The part's accounts, as the company's shop settings would give them.
        server().armFault(QStringLiteral("quickbooks/parts-export/%1").arg(company.id), 200, 1,
            { { "body",
                QVariantList { QVariantMap { { "id", part }, { "name", "Fan belt " + company.realm },
                    { "incomeAccountQBListId", "61" }, { "expenseAccountQBListId", "62" },
                    { "assetAccountQBListId", "63" } } } } });
        // The exact sequence compared below relies on the log holding nothing from before the
        // export.
        server().clearRequestLog();
        QBStockOrdersProcessor processor;
        const QVariantMap newPart { { "partId", part } };
        // The new part stands on the first and third lines with different quantities, around an
        // item that is already linked. This shows that one export serves both lines while the
        // lines themselves stay separate and in order.
        const QStringList errors = exportRows(company,
            { QVariantMap { { "id", stockOrder }, { "vendorId", vendor },
                { "parts",
                    QVariantList { line(newPart, 12, 2.5), line({ { "qbListId", "70" } }, 7.499, 1),
                        line(newPart, 12, 1) } } } },
            processor);
        QVERIFY2(errors.isEmpty(), qPrintable(errors.join('\n')));
        QCOMPARE(sequence(),
            QStringList({ "stock-orders-export", "vendors-export", "vendor", "parts-export", "item",
                "purchaseorder" }));
        // The part named twice is asked for twice and exported once.
        const QString query
            = server().requestLog("quickbooks/parts-export/*").first().toMap().value("query").toString();
        QCOMPARE(query.count(QStringLiteral("ids=%1").arg(part)), 2);
        // QuickBooks chooses the new Ids during the run, so they are read back from the stored
        // links: type 13 for the vendor, type 8 for the part.
        const QString vendorId = links(13, vendor, company.id).value(0);
        const QString partId = links(8, part, company.id).value(0);
        const QJsonObject order = postedBodies(company, "purchaseorder").first();
        QCOMPARE(order.value("VendorRef").toObject().value("value").toString(), vendorId);
        QStringList sent;
        // Flattens each posted line into "item price quantity amount", so that one comparison
        // covers values and order. The numbers travel as JSON strings; toString() on a JSON number
        // would give an empty text.
        for (const QJsonValue value : order.value("Line").toArray()) {
            const QJsonObject detail = value.toObject().value("ItemBasedExpenseLineDetail").toObject();
            sent.append(QStringList { detail.value("ItemRef").toObject().value("value").toString(),
                detail.value("UnitPrice").toString(), detail.value("Qty").toString(),
                value.toObject().value("Amount").toString() }
                            .join(' '));
        }
        // Prices and amounts are sent with two decimals and quantities with three: 7.499 goes out
        // as 7.50, and 2.5 as 2.500.
        QCOMPARE(sent,
            QStringList(
                { partId + " 12.00 2.500 30.00", "70 7.50 1.000 7.50", partId + " 12.00 1.000 12.00" }));
        QCOMPARE(links(10, stockOrder, company.id).size(), 1);
    }

    // Qt Test calls this function first and runs the test of the same name once for each row added
    // here.
    void refusalsTellWhatIsMissing_data()
    {
        QTest::addColumn<QVariantMap>("row");
        QTest::addColumn<QString>("prefix");
        const QVariantMap unknownPart { { "partId", 987001 } };
        // Both hints apply here, and the one about parts comes before the one about the vendor.
        QTest::newRow("a vendor and a part not exported") << QVariantMap {
            { "vendorId", 987002 }, { "parts", QVariantList { line(unknownPart, 5, 1) } }
        } << "Some Parts of the order were not exported into QuickBooks. Please export order Vendor first. ";
        QTest::newRow("a part not exported") << QVariantMap { { "companyQbListId", "40" },
            { "parts", QVariantList { line(unknownPart, 5, 1) } } }
                                             << "Some Parts of the order were not exported into QuickBooks. ";
        QTest::newRow("a line without a part")
            << QVariantMap { { "companyQbListId", "40" }, { "parts", QVariantList { line({}, 5, 1) } } }
            << "Some Parts of the order were not exported into QuickBooks. ";
        // Carrying its own qbListId makes this an update of purchase order 999, which the starting
        // records do not contain. The vendor and item are known, so the hint comes from the
        // missing order alone.
        QTest::newRow("a changed order QuickBooks lacks") << QVariantMap { { "companyQbListId", "40" },
            { "qbListId", "999" }, { "parts", QVariantList { line({ { "qbListId", "70" } }, 5, 1) } } }
                                                          << "QuickBooks Part is not set or doesn't exist. ";
    }
    void refusalsTellWhatIsMissing()
    {
        QFETCH(QVariantMap, row);
        QFETCH(QString, prefix);
        const Company company = connectedCompany({}, vendorsAndParts);
        row.insert("id", 6);
        QBStockOrdersProcessor processor;
        const QStringList errors = exportRows(company, { row }, processor);
        QCOMPARE(errors.size(), 1);
        QVERIFY2(errors.first().startsWith("Stock Order 6. Error "), qPrintable(errors.first()));
        // Takes everything after the first ": ", which drops the record and error code but keeps
        // later colons in the message.
        QVERIFY2(errors.first().section(": ", 1).startsWith(prefix), qPrintable(errors.first()));
        QCOMPARE(links(10, 6, company.id), QStringList());
    }

    void knownReferencesAreResolvedWithoutExports()
    {
        QBStockOrdersProcessor processor;
        QBPurchaseOrder order(nullptr);
        // The five lines cover a known part, the id 0, another kind with the same number as the
        // known part, an unknown part, and a plain QuickBooks Id.
        order.lines = { { {}, "Part|5", {}, {}, {} }, { {}, "Part|0", {}, {}, {} },
            { {}, "Vendor|5", {}, {}, {} }, { {}, "Part|9", {}, {}, {} }, { {}, "71", {}, {}, {} } };
        QHash<uint, QString> known { { 5, "75" } };
        // Besides returning the ids still to be exported, the call rewrites lines in place:
        // "Part|5" becomes "75" from the known map, and "Part|0" becomes "-1" at once although "0"
        // is still listed.
        QCOMPARE(processor.dependenciesList(&order, "Part", known), QList<QString>({ "0", "9" }));
        QStringList references;
        for (const QBPurchaseOrderLine &l : std::as_const(order.lines))
            references.append(l.itemListId);
        QCOMPARE(references, QStringList({ "75", "-1", "Vendor|5", "Part|9", "71" }));
        // The second pass is for use after the exports: a part that is still unknown, here 9, gets
        // "-1", while references of another kind stay untouched for their own pass.
        processor.replaceDependencies(&order, "Part", known);
        QCOMPARE(order.lines.at(3).itemListId, "-1");
        QCOMPARE(order.lines.at(2).itemListId, "Vendor|5");
    }
};

// The test class is declared in a .cpp file, so its generated moc code has to be included after
// the class for the signals and slots to link.
QTEST_MAIN(TestQBStockOrders)
#include "tst_qbstockorders.moc"
