import QtQuick
import QtTest
import ferrow.testing
import ferrow.utils
import "../common/Settle.js" as Settle

// The common part of the fuel-card page tests: a demo record found by a
// field, opened in its record window as a list's double click opens it, and
// the windows and faults cleared after each test.
TestCase {
    id: testCase

    property var window: null

    function cleanup() {
        for (const open of WindowFactory.windowsList.slice()) {
            if (open && open.visible !== undefined) {
                if (open.page && open.page.d)
                    open.page.d.modified = false;
                open.destroy();
            }
        }
        WindowFactory.windowsList = [];
        window = null;
        TestServer.clearFaults();
    }
    function element(page, text) {
        const list = page.tabPanelModel.data;
        for (let i = 0; i < list.length; ++i) {
            if (list[i].text === text)
                return list[i];
        }
        fail("no tab " + text);
        return null;
    }
    // The id of the first record of the demo company whose member holds value.
    function idOf(path, member, value) {
        const rows = FuelCardFixture.list(path, ["id", member]).filter(row => row[member] !== undefined && String(row[member]) === String(value));
        if (rows.length === 0)
            fail("no " + path + " with " + member + " " + value);
        return rows.length === 0 ? "" : String(Math.min(...rows.map(row => Number(row.id))));
    }
    function init() {
        TestServer.clearRequestLog();
    }
    // Opens the record `id` ("" for a new one) of window `name`; the page.
    function open(name, id) {
        window = WindowFactory.editViewWindow(name, id, null);
        verify(window !== null);
        WindowFactory.showWindow(window);
        Settle.until(testCase, () => window.page.item !== null && !window.page.editModel.loading, "the record window");
        window.requestActivate();
        tryCompare(window, "active", true, Settle.limitMs);
        return window.page.item;
    }
    // Opens the demo transaction of `invoice` on its Original Transaction
    // tab; the transaction page, once the provider's page is on it.
    function original(invoice) {
        return originalOf(idOf("fuel-card-transactions", "invoice", invoice));
    }
    // Opens the transaction `id` on its Original Transaction tab.
    function originalOf(id) {
        const page = open("fuel_card_transactions", id);
        const elements = page.tabPanelModel.data;
        for (let i = 0; i < elements.length; ++i) {
            if (elements[i].text === "Original Transaction")
                window.page.tabPanel.activate(i);
        }
        tryCompare(page.stack, "currentIndex", 1, Settle.limitMs);
        Settle.until(testCase, () => page.originalPage !== null, "the original transaction");
        return page;
    }
    // Sets a search field's item as the user's pick does, on a settled page.
    function pick(field, id) {
        Settle.pick(testCase, field, id, field.objectName);
    }

    when: windowShown
}
