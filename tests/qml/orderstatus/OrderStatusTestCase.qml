import QtQuick
import QtTest
import ferrow.testing
import ferrow.utils
import "../common/Settle.js" as Settle

// The common part of the order status tests: stored orders of the tests'
// own opened in their record window, the action bar's buttons by name and
// the sign-in put back after a test that signed in as another user.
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
    // A button of the bar: shown (as the user sees it), enabled and its tool tip.
    function button(page, name) {
        const item = findChild(page.actionBar, name);
        verify(item, name);
        const wrapped = item.buttonEnabled !== undefined;
        return {
            "item": item,
            "shown": item.visible,
            "enabled": wrapped ? item.buttonEnabled : item.enabled,
            "text": item.text,
            "tip": item.toolTipText
        };
    }
    // Clicks `item` as a user does (../common/Settle.js).
    function clickAsUser(item, name) {
        Settle.click(testCase, item, name);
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
            OrderStatusFixture.signIn("admin@northwind.example.com");
            signedInAsAdmin = true;
        }
    }
    function initTestCase() {
        shared.company = OrderStatusFixture.addRecord("companies", {
                "name": "Status Invoicing"
            });
        Config.setValue(Config.CompanyID, shared.company, 0, true);
        shared.customer = OrderStatusFixture.addRecord("customers", {
                "name": "Status Customer"
            });
        shared.shipper = location("Status Shipper");
        shared.consignee = location("Status Consignee");
        shared.truck = OrderStatusFixture.addRecord("trucks", {
                "unitNumber": "ST-1",
                "eldId": "ELD-ST-1"
            });
        shared.carrier = OrderStatusFixture.addRecord("carriers", {
                "name": "Status Haulers"
            });
        setUp();
    }
    function location(name, fields) {
        return OrderStatusFixture.addRecord("locations", Object.assign({
                    "name": name,
                    "address": "1 Main St",
                    "city": "Chicago",
                    "state": "IL",
                    "zip": "60606",
                    "country": "USA"
                }, fields || {}));
    }
    // Opens the order `id` in its record window; the page.
    function open(id) {
        window = WindowFactory.editViewWindow("orders", id, null);
        verify(window !== null);
        WindowFactory.showWindow(window);
        Settle.until(testCase, () => window.page.item !== null && !window.page.editModel.loading, "the record window");
        return window.page.item;
    }
    // Clicks a shown, enabled button of the bar.
    function press(page, name) {
        const state = button(page, name);
        verify(state.shown, name + " shown");
        Settle.until(testCase, () => button(page, name).enabled, name + " enabled");
        if (state.item.buttonClicked !== undefined)
            state.item.buttonClicked();
        else
            state.item.clicked();
    }
    // What a test case puts back after each test, besides the window.
    function restore() {
    }
    // What a test case adds to the shared records.
    function setUp() {
    }
    function signInAs(email) {
        verify(OrderStatusFixture.signIn(email));
        signedInAsAdmin = false;
    }
    // A stored order of the tests; its id.
    function storedOrder(fields) {
        return OrderStatusFixture.addOrder(Object.assign({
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

    height: 900
    when: windowShown
    width: 1400
}
