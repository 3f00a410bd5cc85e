import QtQuick
import QtTest
import ferrow.testing
import ferrow.utils
import "../common/Settle.js" as Settle

// What the safety page tests share: demo records found by a member, opened
// in their record windows, tabs clicked by their titles, buttons pressed,
// and the windows and faults cleared after each test.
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
        SafetyFixture.signIn("admin@northwind.example.com");
    }
    // The titles of the enabled tabs.
    function enabledTabs(page) {
        const list = page.tabPanelModel.data;
        const out = [];
        for (let i = 0; i < list.length; ++i) {
            if (list[i].enabled)
                out.push(list[i].text);
        }
        return out;
    }
    // The id of the first record of the demo company whose member holds value.
    function idOf(path, member, value) {
        for (let id = 1; id < 200; ++id) {
            const record = TestServer.record(SafetyFixture.tenant(), path, id);
            if (record[member] !== undefined && String(record[member]) === String(value))
                return String(id);
        }
        fail("no " + path + " with " + member + " " + value);
        return "";
    }
    function init() {
        TestServer.clearRequestLog();
    }
    // Opens the record `id` ("0" for a new one) of window `name`; the page.
    function open(name, id) {
        window = WindowFactory.editViewWindow(name, id, null);
        verify(window !== null);
        WindowFactory.showWindow(window);
        Settle.until(testCase, () => window.page.item !== null && !window.page.editModel.loading, "the record window");
        window.requestActivate();
        tryCompare(window, "active", true, Settle.limitMs);
        return window.page.item;
    }
    // Presses a shown, enabled button.
    function press(button) {
        Settle.settled(testCase, button, button.objectName);
        button.clicked();
    }
    // Selects the row of the tab's table whose id is `id`.
    function selectRow(tab, id) {
        Settle.until(testCase, () => tab.made && tab.table.count > 0, "rows");
        for (let row = 0; row < tab.table.count; ++row) {
            tab.table.currentRow = row;
            tab.table.d.updateSelectedId();
            if (String(tab.table.selectedId) === String(id))
                return row;
        }
        fail("no row " + id);
        return -1;
    }
    // Types `text` into `field` key by key.
    function type(field, text) {
        field.forceActiveFocus();
        for (const c of text)
            keySequence(c);
    }

    when: windowShown
}
