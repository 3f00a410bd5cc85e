import QtQuick
import QtTest
import ferrow.testing
import ferrow.utils
import "../common/Settle.js" as Settle

// The common part of the fleet provider page tests: a demo record found by a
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
        for (let id = 1; id < 300; ++id) {
            const record = TestServer.record(FleetFixture.tenant(), path, id);
            if (record[member] !== undefined && String(record[member]) === String(value))
                return String(id);
        }
        fail("no " + path + " with " + member + " " + value);
        return "";
    }
    // The id of the record of `path` whose `field` is `value`, from its list; "" when none.
    function listed(path, field, value) {
        for (const record of FleetFixture.list(path, ["id", field])) {
            if (String(record[field]) === String(value))
                return String(record.id);
        }
        return "";
    }
    // The bodies of the saves (POST, PUT) the service received at `pattern`.
    function saves(pattern) {
        return TestServer.requestLog(pattern).filter(entry => entry.method === "POST" || entry.method === "PUT").map(entry => entry.body);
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
    // Sets a search field's item as the user's pick does, on a settled page.
    function pick(field, id) {
        Settle.pick(testCase, field, id, field.objectName);
    }

    when: windowShown
}
