import QtQuick
import QtTest
import ferrow.testing
import ferrow.utils
import "../common/Settle.js" as Settle

// The common part of the fleet page tests: a demo record found by a column,
// opened in its record window, a tab clicked by its title, and the windows
// and faults cleared after each test.
TestCase {
    id: testCase

    property var window: null

    // Clicks the tab titled `text` as the tab bar does.
    function activate(page, text) {
        const list = page.tabPanelModel.data;
        for (let i = 0; i < list.length; ++i) {
            if (list[i].text === text) {
                verify(list[i].enabled, text + " enabled");
                window.page.tabPanel.activate(i);
                return list[i];
            }
        }
        fail("no tab " + text);
        return null;
    }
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
        for (let id = 1; id < 200; ++id) {
            const record = TestServer.record(FleetFixture.tenant(), path, id);
            if (record[member] !== undefined && String(record[member]) === String(value))
                return String(id);
        }
        fail("no " + path + " with " + member + " " + value);
        return "";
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
        // Typed keys go to the active window: wait until it is this one.
        window.requestActivate();
        tryCompare(window, "active", true, Settle.limitMs);
        return window.page.item;
    }
    // Opens the record pop-up `popup` of the stored record `unitNumber` of
    // window `owner` for a new sub-record; the pop-up's page.
    // Truck 101 and trailer 5301 carry alert comments: their windows open
    // the alert over the page once its answer comes, and a modal alert takes
    // the keyboard from a pop-up opened before it. The user closes the
    // alert first, and so does the test.
    function openPopup(owner, unitNumber, popup) {
        const page = open(owner, idOf(owner, "unitNumber", unitNumber));
        tryCompare(page.alertDialog, "opened", true, 10000);
        page.alertDialog.close();
        tryCompare(page.alertDialog, "visible", false);
        const hosting = page[popup];
        hosting.openRecord("0");
        Settle.until(testCase, () => hosting.opened && hosting.page.item !== null && !hosting.page.editModel.loading, "the record pop-up");
        return hosting.page;
    }
    // Presses a shown, enabled button.
    function press(button) {
        Settle.settled(testCase, button, button.objectName);
        button.clicked();
    }
    // Selects the row of the tab's table whose id is `id`.
    function selectRow(tab, id) {
        Settle.until(testCase, () => tab.made && tab.table.count > 0, "rows");
        const model = tab.table.model;
        for (let row = 0; row < tab.table.count; ++row) {
            tab.table.currentRow = row;
            tab.table.d.updateSelectedId();
            if (String(tab.table.selectedId) === String(id))
                return row;
        }
        fail("no row " + id);
        return -1;
    }

    when: windowShown
}
