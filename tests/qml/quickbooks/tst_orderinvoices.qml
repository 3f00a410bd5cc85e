import QtQuick
import QtTest
import ferrow.testing
import ferrow.utils

// "QB" on the order window: an invoiced order goes to the QuickBooks
// company its invoice went to before, else to its invoicing company, as an
// invoice (the demo: Northwind Freight Lines' QuickBooks company, realm
// 9130354917, with the item "Freight"; NW-1017 bills Heartland Foods, whom
// that company does not know yet, and was exported to Northwind Brokerage
// before, which is not signed in).
TestCase {
    id: testCase

    readonly property string freightLinesRealm: "9130354917"
    property var window: null

    function cleanup() {
        if (window) {
            window.page.d.modified = false;
            window.destroy();
            window = null;
        }
        TestServer.clearFaults();
    }
    function idOf(path, field, value) {
        const rows = QuickBooksFixture.list(path, ["id", field]);
        for (const row of rows)
            if (row[field] === value)
                return String(row.id);
        fail("no " + path + " " + value);
    }
    function links(itemType, itemId, companyId) {
        return QuickBooksFixture.list("quickbooks", ["itemType", "itemId", "companyId", "qbListId"]).filter(
            row => row.itemType === itemType && String(row.itemId) === itemId && (companyId === "" || String(row.companyId) === companyId)).map(
            row => companyId === "" ? String(row.companyId) : row.qbListId);
    }
    function open(id) {
        window = WindowFactory.editViewWindow("orders", id, null);
        verify(window !== null);
        WindowFactory.showWindow(window);
        tryVerify(() => window.page.item !== null && !window.page.editModel.loading, 10000);
        return window.page;
    }
    // "QB", then `entry` ("qbUpdate" or "qbUnlink"): no company is asked
    // for. The message the window shows at the end.
    function runQuickBooks(page, entry) {
        const qb = findChild(page, "qbButton");
        tryVerify(() => qb.visible, 10000, "QB shown");
        const item = findChild(page, entry);
        tryVerify(() => item.enabled, 10000);
        const done = spyComponent.createObject(testCase, {
                "target": page.editModel,
                "signalName": "qbUpdated"
            });
        item.triggered();
        done.wait(30000);
        tryVerify(() => qb.enabled, 10000);
        const success = done.signalArguments[0][0];
        done.destroy();
        return {
            "success": success,
            "text": page.messageNotifier.text
        };
    }
    function qboInvoice(id) {
        return QuickBooksFixture.qboRecords(freightLinesRealm, "Invoice").find(record => record.Id === id);
    }

    // NW-1017 went to Northwind Brokerage before, which is not signed in;
    // once unlinked there it goes to its invoicing company, Freight Lines.
    function test_anInvoicedOrderGoesAsAnInvoice() {
        const order = idOf("orders", "orderNumber", "NW-1017");
        const freightLines = idOf("companies", "name", "Northwind Freight Lines");
        const brokerage = idOf("companies", "name", "Northwind Brokerage");
        const heartland = idOf("customers", "name", "Heartland Foods");
        compare(links(4, order, ""), [brokerage]);
        const page = open(order);
        const refused = runQuickBooks(page, "qbUpdate");
        verify(!refused.success);
        compare(refused.text, "Error: Quickbooks is not connected in Preferences");
        const unlinked = runQuickBooks(page, "qbUnlink");
        verify(unlinked.success, unlinked.text);
        compare(links(4, order, ""), []);

        const outcome = runQuickBooks(page, "qbUpdate");
        compare(outcome.text, "QuickBooks operation has been successfully completed!");
        verify(outcome.success);
        const invoiceLink = links(4, order, freightLines);
        compare(invoiceLink.length, 1);
        // The bill-to customer went first.
        const customerLink = links(2, heartland, freightLines);
        compare(customerLink.length, 1);
        const invoice = qboInvoice(invoiceLink[0]);
        verify(invoice !== undefined);
        compare(invoice.CustomerRef.value, customerLink[0]);
        compare(invoice.DocNumber, "NW-1017");
        compare(invoice.Line[0].SalesItemLineDetail.ItemRef.value, "30");
        compare(invoice.Line[0].SalesItemLineDetail.UnitPrice, "1650.00");
        compare(page.editModel.invoiceNumber, "NW-1017");
        // The order's history tells of the export.
        compare(TestServer.requestCount("quickbooks/update-history/" + order), 1);
    }
    function test_theInvoiceNumberQuickBooksGaveComesBack() {
        const freightLines = idOf("companies", "name", "Northwind Freight Lines");
        const order = QuickBooksFixture.addOrder({
                "status": "Invoiced",
                "invoicingCompanyId": Number(freightLines),
                "customerId": Number(idOf("customers", "name", "Lone Star Steel")),
                "rate": 980
            });
        const page = open(order);
        compare(page.editModel.invoiceNumber, "");
        const outcome = runQuickBooks(page, "qbUpdate");
        verify(outcome.success, outcome.text);
        const linked = links(4, order, freightLines);
        compare(linked.length, 1);
        const number = qboInvoice(linked[0]).DocNumber;
        verify(number !== "");
        tryCompare(page.editModel, "invoiceNumber", number, 10000);
        compare(QuickBooksFixture.record("orders", order).invoiceNumber, number);

        const unlinked = runQuickBooks(page, "qbUnlink");
        verify(unlinked.success, unlinked.text);
        compare(links(4, order, freightLines), []);
        // QuickBooks keeps its invoice.
        verify(qboInvoice(linked[0]) !== undefined);
    }
    when: windowShown

    Component {
        id: spyComponent
        SignalSpy {
        }
    }
}
