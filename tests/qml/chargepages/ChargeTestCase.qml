import QtQuick
import QtTest
import ferrow.testing
import ferrow.utils

// The common part of the charge page tests: demo records found by a field,
// a record window opened by name with the host's settings made before the
// load, and the windows, faults and settings put back after each test.
TestCase {
    id: testCase

    property var codeSetting: undefined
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
        Config.setValue(Config.UseChargesCodes, codeSetting === undefined ? "" : codeSetting, 0, true);
    }
    // The text of each row of a combo box.
    function comboTexts(box) {
        const texts = [];
        for (let i = 0; i < box.count; ++i)
            texts.push(box.textAt(i));
        return texts;
    }
    // The filter columns that take part (a named column).
    function filterColumns(filter) {
        const columns = [];
        for (let i = 0; i < filter.data.length; ++i) {
            const column = filter.data[i];
            if (column.name !== "")
                columns.push([column.name, column.operation, JSON.stringify(column.value), column.condition, column.groupOr]);
        }
        return columns;
    }
    // The id of the first record of the demo company whose member holds value.
    function idOf(path, member, value) {
        for (let id = 1; id < 300; ++id) {
            const record = TestServer.record(ChargeFixture.tenant(), path, id);
            if (record[member] !== undefined && String(record[member]) === String(value))
                return String(id);
        }
        fail("no " + path + " with " + member + " " + value);
        return "";
    }
    function init() {
        codeSetting = Config.getValue(Config.UseChargesCodes);
        TestServer.clearRequestLog();
    }
    // Opens the record window `name`, lets `prepare(model)` make the host's
    // settings, then loads `id` ("0": a new record); the page.
    // `context(model)` then sets what a host sets after the load starts.
    function open(name, id, prepare, context) {
        window = WindowFactory.editViewWindow(name, "", null);
        verify(window !== null);
        WindowFactory.showWindow(window);
        tryVerify(() => window.page.item !== null && !window.page.editModel.loading, 15000);
        const model = window.page.editModel;
        if (prepare)
            prepare(model);
        // The answer of this load, not the end of the window's first one.
        let answered = false;
        const seen = () => answered = true;
        model.loaded.connect(seen);
        window.page.load(id);
        if (context)
            context(model);
        tryVerify(() => answered && !model.loading, 15000);
        model.loaded.disconnect(seen);
        window.requestActivate();
        tryCompare(window, "active", true, 10000);
        return window.page.item;
    }
    // Opens the record pop-up `popup` of the record `ownerId` of window
    // `owner` on `id` ("0": a new sub-record); the pop-up's page.
    function openPopup(owner, ownerId, popup, id) {
        window = WindowFactory.editViewWindow(owner, ownerId, null);
        verify(window !== null);
        WindowFactory.showWindow(window);
        tryVerify(() => window.page.item !== null && !window.page.editModel.loading, 15000);
        const hosting = window.page.item[popup];
        hosting.openRecord(id);
        tryVerify(() => hosting.opened && hosting.page.item !== null && !hosting.page.editModel.loading, 10000);
        return hosting.page.item;
    }
    // Sets a search field's item as the user's pick does.
    function pick(field, id) {
        field.forceActiveFocus();
        field.itemId = id;
    }

    when: windowShown
}
