import QtQuick
import QtTest
import ferrow.testing
import qml
import ferrow.utils
import "../common/TableScroll.js" as TableScroll
import "../common/Settle.js" as Settle

// The common part of the invoicing window tests: the window opened from
// the window factory as the main menu opens it, the panel narrowed to a
// company, a status and the bill-to of the test's own orders, and
// everything put back after each test.
TestCase {
    id: testCase

    property int numbered: 0
    property var page: null
    property var window: null

    // Orders of the company billed to a customer of the test's own (with an
    // MC number unless `noMcNumber`): [{"billingType", "rate", ...}] ->
    // {"ids", "customer"}.
    function addOrders(companyName, status, orders, noMcNumber) {
        const company = idOf("companies", "name", companyName);
        numbered += 1;
        const customer = InvoicingFixture.addRecord("customers", {
                "name": "IQ Bill-To " + numbered + " " + Date.now(),
                "mcNumber": noMcNumber ? null : "MC" + (700000 + numbered)
            });
        verify(customer !== "", "customer stored");
        const ids = [];
        for (const fields of orders) {
            const all = {
                "status": status,
                "invoicingCompanyId": Number(company),
                "customerId": Number(customer),
                "billCustomerId": Number(customer),
                "hold": false,
                "rate": 1000
            };
            for (const key in fields)
                all[key] = fields[key];
            const id = InvoicingFixture.addOrder(all);
            verify(id !== "", "order stored");
            ids.push(id);
        }
        return {
            "ids": ids,
            "customer": customer
        };
    }
    // The body cell of the table at `row` and `column`, scrolled into view
    // as the user scrolls to it.
    function cellOf(row, column) {
        const body = page.tableView.contentTable;
        TableScroll.toCell(testCase, body, column, row, TableView.Contain);
        let cell = null;
        const shown = () => {
            cell = body.itemAtCell(Qt.point(column, row));
            return cell !== null && cell.visible && cell.width > 0;
        };
        tryVerify(shown, Settle.limitMs, "cell " + row + ", " + column + " shown");
        waitForRendering(body);
        // A list answered meanwhile lays the table out again: the cell as
        // it stands once drawn.
        Settle.until(testCase, shown, "cell " + row + ", " + column + " shown once drawn");
        return cell;
    }
    function choose(box, text) {
        for (let row = 0; row < box.count; ++row) {
            if (box.textAt(row) === text) {
                box.currentIndex = row;
                return;
            }
        }
        fail("no " + text + " in " + box.objectName);
    }
    function cleanup() {
        for (const open of WindowFactory.windowsList.slice()) {
            if (open && open.visible !== undefined)
                open.destroy();
        }
        WindowFactory.windowsList = [];
        window = null;
        page = null;
        TestServer.holdJobs(false);
        TestServer.clearFaults();
    }
    function field(name) {
        const found = findChild(page.searchView, name);
        verify(found, name);
        return found;
    }
    // The id of the first stored record whose member holds value.
    function idOf(path, member, value) {
        for (let id = 1; id < 300; ++id) {
            const record = TestServer.record(InvoicingFixture.tenant(), path, id);
            if (record[member] !== undefined && String(record[member]) === String(value))
                return String(id);
        }
        fail("no " + path + " with " + member + " " + value);
        return "";
    }
    // Whether the service has answered a list of the orders billed to the
    // customer.
    function listOfCustomerAnswered(customer) {
        const term = '"billCustomerId":{"$eq":"' + customer + '"}';
        return TestServer.requestLog("orders-accounting/list").some(entry => entry.status === 200 && decodeURIComponent(entry.query).indexOf(term) >= 0);
    }
    // Opens Invoicing as the main menu does and waits for its first list.
    function openPage() {
        const before = TestServer.requestCount("orders-accounting/list");
        WindowFactory.openPage("planning/OrderAccountingPage");
        window = WindowFactory.singlePages["planning/OrderAccountingPage"];
        verify(window !== null);
        page = window.page;
        Settle.until(testCase, () => page.searchView.companyId > 0, "companies arrived");
        Settle.until(testCase, () => TestServer.requestCount("orders-accounting/list") > before, "the first list");
        Settle.until(testCase, () => page.tableView.model.count >= 0 && !page.processing, "the first list shown");
        return page;
    }
    function rowOf(id) {
        const model = page.tableView.model;
        for (let row = 0; row < model.rowCount(); ++row) {
            if (String(model.rowId(row)) === String(id))
                return row;
        }
        fail("no row of " + id);
        return -1;
    }
    // Narrows the list to the company, the status and the orders' bill-to,
    // and waits until it shows the test's orders, from the answer of the
    // list narrowed to their bill-to. A count alone proves nothing: the
    // window's first list, or one of the company alone, may hold as many
    // orders of other tests, and is shown until the narrowed one comes.
    function showOrders(companyName, statusText, orders) {
        choose(field("companyField"), companyName);
        choose(field("statusField"), statusText);
        Settle.pick(testCase, field("customerField"), orders.customer, "customerField");
        const wanted = JSON.stringify(orders.ids.map(String).sort());
        Settle.until(testCase, () => listOfCustomerAnswered(orders.customer) && !page.tableView.pager.loading && JSON.stringify(shownIds()) === wanted, "the orders of the test");
        tryCompare(page.d, "submitCount", page.tableView.model.checkedIdList().length, Settle.limitMs);
    }
    // The ids of the orders the list shows, sorted.
    function shownIds() {
        const model = page.tableView.model;
        const ids = [];
        for (let row = 0; row < model.rowCount(); ++row)
            ids.push(String(model.rowId(row)));
        return ids.sort();
    }

    height: 300
    visible: true
    when: windowShown
    width: 400
}
