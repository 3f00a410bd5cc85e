import QtQuick
import QtTest
import ferrow.testing
import ferrow.utils
import "../common/Settle.js" as Settle

// The common part of the order tab tests: an order of the tests' own opened
// in its record window, a tab activated by its text, and the sign-in put
// back after a test that signed in as another user.
TestCase {
    id: testCase

    // Records every test uses.
    property var shared: ({})
    property bool signedInAsAdmin: true
    property var window: null

    // Clicks the tab whose text is `text`.
    function activate(page, text) {
        const list = page.tabPanelModel.data;
        for (let i = 0; i < list.length; ++i) {
            if (list[i].text === text) {
                window.page.tabPanel.activate(i);
                return;
            }
        }
        fail("no tab " + text);
    }
    function cleanup() {
        restore();
        if (window) {
            window.page.d.modified = false;
            window.destroy();
            window = null;
        }
        TestServer.clearFaults();
        if (!signedInAsAdmin) {
            OrderTabsFixture.signIn("admin@northwind.example.com");
            signedInAsAdmin = true;
        }
    }
    function initTestCase() {
        shared.company = OrderTabsFixture.addRecord("companies", {
                "name": "Tabs Invoicing"
            });
        Config.setValue(Config.CompanyID, shared.company, 0, true);
        shared.customer = OrderTabsFixture.addRecord("customers", {
                "name": "Tabs Customer"
            });
        shared.shipper = location("Tabs Shipper");
        shared.consignee = location("Tabs Consignee");
    }
    function location(name, fields) {
        return OrderTabsFixture.addRecord("locations", Object.assign({
                    "name": name,
                    "address": "1 Main St",
                    "city": "Chicago",
                    "state": "IL",
                    "zip": "60606",
                    "country": "USA"
                }, fields || {}));
    }

    // Opens the order `id` ("" for a new one) in its record window; the page.
    function open(id) {
        window = WindowFactory.editViewWindow("orders", id, null);
        verify(window !== null);
        WindowFactory.showWindow(window);
        Settle.until(testCase, () => window.page.item !== null && !window.page.editModel.loading, "the record window");
        // Clicks go to the window once it shows and is active, as a user's
        // do: a combo box loses its list with the focus.
        window.requestActivate();
        tryCompare(window, "active", true, Settle.limitMs);
        return window.page.item;
    }
    // Clicks a shown, enabled button of the page.
    function press(button) {
        Settle.settled(testCase, button, button.objectName);
        button.clicked();
    }
    // What a test case puts back after each test, besides the window.
    function restore() {
    }
    function signInAs(email) {
        verify(OrderTabsFixture.signIn(email));
        signedInAsAdmin = false;
    }
    function storedOrder(fields) {
        return OrderTabsFixture.addOrder(Object.assign({
                    "customerId": shared.customer,
                    "invoicingCompanyId": shared.company,
                    "pickupId": shared.shipper,
                    "deliveryId": shared.consignee,
                    "status": "Unassigned",
                    "type": "General",
                    "rate": 900,
                    "billingMethod": "Collect",
                    "billingType": "Factoring"
                }, fields || {}));
    }

    when: windowShown
}
