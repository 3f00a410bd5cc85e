import QtQuick
import QtTest
import ferrow.testing
import ferrow.utils

// "QB" on the customer, vendor, carrier and driver windows of the demo:
// Update and Unlink for a chosen invoicing company, through the service
// and its QuickBooks Online stand-in (Northwind Freight Lines' QuickBooks
// company, realm 9130354917, holds Lone Star Steel, Kim Payroll Services,
// Red River Carriers and Maria Lopez linked, and Prairie Grain Co-op
// unlinked), and QB Update of work order WO-1001 (its "Oil change" linked).
TestCase {
    id: testCase

    readonly property string freightLinesRealm: "9130354917"
    property bool signedInAsAdmin: true
    property var window: null

    // The service's id of the record of `path` whose `field` is `value`.
    function idOf(path, field, value) {
        const rows = QuickBooksFixture.list(path, ["id", field]);
        for (const row of rows)
            if (row[field] === value)
                return String(row.id);
        fail("no " + path + " " + value);
    }
    function cleanup() {
        if (window) {
            window.page.d.modified = false;
            window.destroy();
            window = null;
        }
        TestServer.clearFaults();
        if (!signedInAsAdmin) {
            verify(QuickBooksFixture.signIn("admin@northwind.example.com"));
            signedInAsAdmin = true;
        }
    }
    // The QuickBooks ids the service links the record to in the company.
    function links(itemType, itemId, companyId) {
        return QuickBooksFixture.list("quickbooks", ["itemType", "itemId", "companyId", "qbListId"]).filter(
            row => row.itemType === itemType && String(row.itemId) === itemId && String(row.companyId) === companyId).map(
            row => row.qbListId);
    }
    function open(name, id) {
        window = WindowFactory.editViewWindow(name, id, null);
        verify(window !== null);
        WindowFactory.showWindow(window);
        tryVerify(() => window.page.item !== null && !window.page.editModel.loading, 10000);
        return window.page;
    }
    // Runs "QB", then `entry` ("qbUpdate" or "qbUnlink") for the company
    // named; the message the window shows at the end.
    function runQuickBooks(page, entry, companyName) {
        const qb = findChild(page, "qbButton");
        tryVerify(() => qb.visible, 10000, "QB shown");
        const item = findChild(page, entry);
        tryVerify(() => item.enabled, 10000);
        item.triggered();
        const dialog = findChild(page, "companyDialog");
        tryVerify(() => dialog.opened && dialog.companyBox !== null && dialog.companyBox.count > 0, 10000);
        const index = dialog.companyBox.find(companyName);
        verify(index >= 0, "no company " + companyName);
        dialog.companyBox.currentIndex = index;
        const done = spyComponent.createObject(testCase, {
                "target": page.editModel,
                "signalName": "qbUpdated"
            });
        dialog.accept();
        done.wait(20000);
        tryVerify(() => qb.enabled, 10000);
        const success = done.signalArguments[0][0];
        done.destroy();
        return {
            "success": success,
            "text": page.messageNotifier.text
        };
    }
    function qboRecord(entity, id) {
        return QuickBooksFixture.qboRecords(freightLinesRealm, entity).find(record => record.Id === id);
    }
    function test_aDriverIsCreatedAndLinked() {
        const tom = idOf("drivers", "lastName", "Becker");
        const freightLines = idOf("companies", "name", "Northwind Freight Lines");
        compare(links(3, tom, freightLines), []);
        const outcome = runQuickBooks(open("drivers", tom), "qbUpdate", "Northwind Freight Lines");
        compare(outcome.text, "QuickBooks operation has been successfully completed!");
        verify(outcome.success);
        const linked = links(3, tom, freightLines);
        compare(linked.length, 1);
        const employee = qboRecord("Employee", linked[0]);
        verify(employee !== undefined);
        compare(employee.GivenName, "Tom");
        compare(employee.FamilyName, "Becker");
    }
    function test_aLinkedDriverIsChanged() {
        const maria = idOf("drivers", "lastName", "Lopez");
        const freightLines = idOf("companies", "name", "Northwind Freight Lines");
        compare(links(3, maria, freightLines), ["24"]);
        const before = Number(qboRecord("Employee", "24").SyncToken);
        const outcome = runQuickBooks(open("drivers", maria), "qbUpdate", "Northwind Freight Lines");
        verify(outcome.success, outcome.text);
        compare(links(3, maria, freightLines), ["24"]);
        compare(Number(qboRecord("Employee", "24").SyncToken), before + 1);
    }
    function test_aCompanyNotConnected() {
        const outcome = runQuickBooks(open("customers", idOf("customers", "name", "Lone Star Steel")), "qbUpdate",
            "Northwind Brokerage");
        verify(!outcome.success);
        compare(outcome.text, "Error: Quickbooks is not connected in Preferences");
    }
    function test_aDuplicateNameBecomesAnUpdate() {
        const prairie = idOf("customers", "name", "Prairie Grain Co-op");
        const freightLines = idOf("companies", "name", "Northwind Freight Lines");
        const outcome = runQuickBooks(open("customers", prairie), "qbUpdate", "Northwind Freight Lines");
        verify(outcome.success, outcome.text);
        compare(links(2, prairie, freightLines), ["21"]);
        compare(qboRecord("Customer", "21").BillAddr.City, "Peoria");
        const customers = QuickBooksFixture.qboRecords(freightLinesRealm, "Customer");
        compare(customers.filter(record => record.DisplayName === "Prairie Grain Co-op").length, 1);
    }
    function test_unlinkRemovesTheLink() {
        const redRiver = idOf("carriers", "name", "Red River Carriers");
        const freightLines = idOf("companies", "name", "Northwind Freight Lines");
        compare(links(7, redRiver, freightLines), ["23"]);
        const outcome = runQuickBooks(open("carriers", redRiver), "qbUnlink", "Northwind Freight Lines");
        verify(outcome.success, outcome.text);
        compare(links(7, redRiver, freightLines), []);
        // QuickBooks keeps its vendor.
        verify(qboRecord("Vendor", "23") !== undefined);
    }
    function test_qbShowsOnEachKind_data() {
        return [{
                "tag": "customer Lone Star Steel",
                "name": "customers",
                "path": "customers",
                "field": "name",
                "value": "Lone Star Steel"
            }, {
                "tag": "vendor Kim Payroll Services",
                "name": "vendors",
                "path": "vendors",
                "field": "name",
                "value": "Kim Payroll Services"
            }, {
                "tag": "carrier Red River Carriers",
                "name": "carriers",
                "path": "carriers",
                "field": "name",
                "value": "Red River Carriers"
            }, {
                "tag": "driver Maria Lopez",
                "name": "drivers",
                "path": "drivers",
                "field": "lastName",
                "value": "Lopez"
            }];
    }
    function test_qbShowsOnEachKind(data) {
        const page = open(data.name, idOf(data.path, data.field, data.value));
        tryVerify(() => findChild(page, "qbButton").visible, 10000);
    }
    // WO-1001's "Oil change" is the service item QuickBooks holds under
    // its link: once approved, QB Update sends the work order as an invoice
    // on it.
    function test_aWorkOrderOnALinkedServiceIsSent() {
        const order = idOf("work-orders", "invoiceNumber", "WO-1001");
        // Freight Lines' shop tax code, which a sign-in of the program reads
        // with the company's settings (this test's session reads none).
        const freightLines = Number(idOf("companies", "name", "Northwind Freight Lines"));
        Config.setValue(Config.ShopTaxCode, "IL Sales Tax", freightLines, true);
        const page = open("work_orders", order);
        const approved = findChild(page, "approvedBox");
        tryVerify(() => approved.visible && approved.enabled, 10000);
        mouseClick(approved);
        tryCompare(page.editModel, "approved", true);
        const saved = spyComponent.createObject(testCase, {
                "target": page.editModel,
                "signalName": "saved"
            });
        page.save();
        saved.wait(20000);
        verify(saved.signalArguments[0][0], page.messageNotifier.text);
        saved.destroy();
        tryVerify(() => !page.editModel.loading, 10000);
        const outcome = runQuickBooks(page, "qbUpdate", "Northwind Freight Lines");
        verify(outcome.text.indexOf("Invalid Reference Id") < 0, outcome.text);
        compare(outcome.text, "QuickBooks operation has been successfully completed!");
        verify(outcome.success);
        const invoices = QuickBooksFixture.qboRecords(freightLinesRealm, "Invoice");
        const sent = invoices.filter(invoice => (invoice.Line || []).some(line => line.SalesItemLineDetail && line.SalesItemLineDetail.ItemRef && line.SalesItemLineDetail.ItemRef.value === "32"));
        verify(sent.length > 0, JSON.stringify(invoices));
        Config.setValue(Config.ShopTaxCode, "", freightLines, true);
    }
    function test_theConfigurationTheQuickBooksPageUses() {
        const config = Qt.createQmlObject("import ferrow.controllers; QuickBooksConfiguration {}", testCase);
        verify(decodeURIComponent(String(config.companyFilePath)).endsWith("/Intuit/QuickBooks/Company Files"), String(config.companyFilePath));
        config.setCompanyFile(41, "/home/accounting/Freight.qbw");
        compare(config.getCompanyFile(41), "/home/accounting/Freight.qbw");
        compare(config.getCompanyFile(42), "");
        config.destroy();
    }
    function test_noQBWithoutTheRight() {
        const loneStar = idOf("customers", "name", "Lone Star Steel");
        verify(QuickBooksFixture.signIn("coordinator@northwind.example.com"));
        signedInAsAdmin = false;
        const page = open("customers", loneStar);
        verify(!findChild(page, "qbButton").visible);
    }

    when: windowShown

    Component {
        id: spyComponent
        SignalSpy {
        }
    }
}
