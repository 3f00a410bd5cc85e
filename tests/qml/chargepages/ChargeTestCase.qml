import QtQuick
import QtTest
import ferrow.testing
import ferrow.utils
import "../common/TableScroll.js" as TableScroll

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
    // Picks a search field's record with the mouse, as a user does: the
    // list of the field's search button, its search emptied, a double click
    // on the record's row; a record past the list's first rows, or a field
    // without a list, through its name typed and its suggestion clicked. An
    // empty id: the field's text selected and erased.
    function pick(field, id) {
        if (String(id) === "") {
            waitShown(field);
            mouseClick(field.textField);
            keySequence(StandardKey.SelectAll);
            keyClick(Qt.Key_Delete);
            tryCompare(field, "itemId", "", 5000);
            return;
        }
        const button = findChild(field, "searchButton");
        const shown = String(TestServer.record(ChargeFixture.tenant(), field.table.replace(/_/g, "-"), Number(id))[field.field]);
        if (!button.enabled) {
            pickSuggestion(field, id, shown);
            return;
        }
        // On a busy machine a click now and then never reaches the button
        // (it sees no press; only the record pop-up is open over the
        // window): the user clicks again.
        let clicks = 0;
        const counted = () => ++clicks;
        button.clicked.connect(counted);
        for (let attempt = 0; attempt < 3 && clicks === 0; ++attempt) {
            mouseClick(button);
            if (clicks === 0)
                wait(200);
        }
        button.clicked.disconnect(counted);
        compare(clicks, 1, "the search button takes the click");
        // A field without a record asks the service first: its list is made
        // and opened when the answer comes.
        let popup = null;
        tryVerify(() => (popup = findChild(field, "tablePopup")) !== null && popup.opened, 5000);
        const loader = findChild(popup.contentItem, "tableLoader");
        tryVerify(() => loader.item !== null, 5000);
        const list = loader.item;
        const table = list.tableView;
        const rowOf = () => {
            for (let row = 0; row < table.rowCount; ++row) {
                if (String(list.tableModel.rowId(row)) === String(id))
                    return row;
            }
            return -1;
        };
        const clear = findChild(table.searchView, "clearButton");
        if (clear && clear.visible && table.searchView.editor && table.searchView.editor.text !== "")
            mouseClick(clear);
        if (!tryFor(() => rowOf() >= 0, 5000)) {
            // Not among the list's first rows: chosen from the suggestions.
            popup.close();
            tryCompare(popup, "visible", false, 5000);
            pickSuggestion(field, id, shown);
            return;
        }
        TableScroll.toRow(testCase, table.contentTable, rowOf(), Qt.AlignTop);
        table.contentTable.forceLayout();
        let cell = null;
        tryVerify(() => (cell = table.contentTable.itemAtCell(Qt.point(0, rowOf()))) !== null, 5000);
        mouseDoubleClickSequence(cell);
        if (!tryFor(() => !popup.visible, 3000)) {
            // A list whose rows open nothing on a double click.
            popup.close();
            tryCompare(popup, "visible", false, 5000);
            pickSuggestion(field, id, shown);
            return;
        }
        tryCompare(field, "itemId", String(id), 5000);
        // The user sees the record's name before going on.
        tryCompare(field, "text", shown, 10000);
    }
    // The record's name typed into the field and its suggestion clicked.
    function pickSuggestion(field, id, shown) {
        waitShown(field);
        mouseClick(field.textField);
        keySequence(StandardKey.SelectAll);
        for (const character of shown)
            keyClick(character);
        // Under load the list may first show the answer to the text's
        // beginning, which holds more rows than the pop-up shows: the row is
        // waited for once the last pause has been asked about, and brought
        // into view before it is clicked.
        const timer = findChild(field, "suggestionTimer");
        const suggestions = findChild(field, "suggestionPopup");
        const rows = suggestions.list;
        const rowOf = () => {
            for (let row = 0; row < rows.count; ++row) {
                const item = rows.itemAtIndex(row);
                if (item && String(item.itemId) === String(id))
                    return row;
            }
            return -1;
        };
        tryVerify(() => !timer.running && suggestions.opened && rowOf() >= 0, 10000, "suggestions of " + field.objectName);
        rows.positionViewAtIndex(rowOf(), ListView.Contain);
        const item = rows.itemAtIndex(rowOf());
        const clicked = item !== null;
        if (clicked)
            mouseClick(item);
        verify(clicked, "a suggestion of " + id);
        tryCompare(field, "itemId", String(id), 5000);
        tryCompare(field, "text", shown, 10000);
    }
    // Whether the condition holds within the time, without failing.
    function tryFor(condition, timeout) {
        const end = Date.now() + timeout;
        while (!condition()) {
            if (Date.now() > end)
                return false;
            wait(20);
        }
        return true;
    }
    // The field shows its record's name before the user replaces it: the
    // name comes after the page's load (a busy machine selected the empty
    // text, and the typed name went after the record's).
    function waitShown(field) {
        if (field.helper && field.helper.isValidItemId)
            tryVerify(() => field.text !== "", 10000, field.objectName + " shows its record");
    }

    when: windowShown
}
