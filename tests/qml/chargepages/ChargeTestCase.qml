import QtQuick
import QtTest
import ferrow.testing
import ferrow.utils
import "../common/TableScroll.js" as TableScroll
import "../common/Settle.js" as Settle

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
        Settle.until(testCase, () => window.page.item !== null && !window.page.editModel.loading, "the record window");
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
        Settle.until(testCase, () => answered && !model.loading, "the record loaded");
        model.loaded.disconnect(seen);
        window.requestActivate();
        tryCompare(window, "active", true, Settle.limitMs);
        return window.page.item;
    }
    // Opens the record pop-up `popup` of the record `ownerId` of window
    // `owner` on `id` ("0": a new sub-record); the pop-up's page.
    function openPopup(owner, ownerId, popup, id) {
        window = WindowFactory.editViewWindow(owner, ownerId, null);
        verify(window !== null);
        WindowFactory.showWindow(window);
        Settle.until(testCase, () => window.page.item !== null && !window.page.editModel.loading, "the record window");
        const hosting = window.page.item[popup];
        hosting.openRecord(id);
        Settle.until(testCase, () => hosting.opened && hosting.page.item !== null && !hosting.page.editModel.loading, "the record pop-up");
        return hosting.page.item;
    }
    // Picks a search field's record with the mouse, as a user does: the
    // list of the field's search button, its search emptied, a double click
    // on the record's row; a record past the list's first rows, or a field
    // without a list, through its name typed and its suggestion clicked. An
    // empty id: the field's text selected and erased. Each step acts on a
    // settled page (Settle.js).
    function pick(field, id) {
        if (String(id) === "") {
            waitShown(field);
            Settle.click(testCase, field.textField, field.objectName);
            keySequence(StandardKey.SelectAll);
            keyClick(Qt.Key_Delete);
            Settle.until(testCase, () => field.itemId === "", field.objectName + " emptied");
            return;
        }
        const button = findChild(field, "searchButton");
        const shown = String(TestServer.record(ChargeFixture.tenant(), field.table.replace(/_/g, "-"), Number(id))[field.field]);
        waitShown(field);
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
        for (let attempt = 0; attempt < 3 && clicks === 0; ++attempt)
            Settle.click(testCase, button, field.objectName + "'s search button");
        button.clicked.disconnect(counted);
        compare(clicks, 1, "the search button takes the click");
        // A field without a record asks the service first: its list is made
        // and opened when the answer comes.
        let popup = null;
        Settle.until(testCase, () => (popup = findChild(field, "tablePopup")) !== null && popup.opened, field.objectName + "'s list opened");
        const loader = findChild(popup.contentItem, "tableLoader");
        Settle.until(testCase, () => loader.item !== null && !loader.item.tableModel.loading, field.objectName + "'s list");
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
        if (clear && clear.visible && table.searchView.editor && table.searchView.editor.text !== "") {
            Settle.click(testCase, clear, field.objectName + "'s list's clear button");
            Settle.until(testCase, () => table.searchView.editor.text === "" && !list.tableModel.loading, field.objectName + "'s list, its search emptied");
        }
        if (rowOf() < 0) {
            // Not among the list's first rows: chosen from the suggestions.
            popup.close();
            tryCompare(popup, "visible", false, Settle.limitMs);
            pickSuggestion(field, id, shown);
            return;
        }
        TableScroll.toRow(testCase, table.contentTable, rowOf(), Qt.AlignTop);
        table.contentTable.forceLayout();
        let cell = null;
        Settle.until(testCase, () => (cell = table.contentTable.itemAtCell(Qt.point(0, rowOf()))) !== null && Settle.shows(cell), "the row of " + id);
        mouseDoubleClickSequence(cell);
        Settle.idle(testCase, field.objectName + "'s list");
        if (popup.opened) {
            // A list whose rows open nothing on a double click.
            popup.close();
            tryCompare(popup, "visible", false, Settle.limitMs);
            pickSuggestion(field, id, shown);
            return;
        }
        tryCompare(popup, "visible", false, Settle.limitMs);
        tryCompare(field, "itemId", String(id), Settle.limitMs);
        // The user sees the record's name before going on.
        Settle.until(testCase, () => field.text === shown, field.objectName + " shows " + shown);
    }
    // The record's name typed into the field and its suggestion clicked.
    function pickSuggestion(field, id, shown) {
        waitShown(field);
        Settle.click(testCase, field.textField, field.objectName);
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
        Settle.until(testCase, () => !timer.running && suggestions.opened && rowOf() >= 0, "suggestions of " + field.objectName);
        rows.positionViewAtIndex(rowOf(), ListView.Contain);
        const item = rows.itemAtIndex(rowOf());
        verify(item !== null, "a suggestion of " + id);
        Settle.click(testCase, item, "the suggestion of " + id);
        tryCompare(field, "itemId", String(id), Settle.limitMs);
        Settle.until(testCase, () => field.text === shown, field.objectName + " shows " + shown);
    }
    // The field shows its record's name before the user replaces it: the
    // name comes after the page's load (a busy machine selected the empty
    // text, and the typed name went after the record's).
    function waitShown(field) {
        Settle.settled(testCase, field, field.objectName);
        if (field.helper && field.helper.isValidItemId)
            Settle.until(testCase, () => field.text !== "", field.objectName + " shows its record");
    }

    when: windowShown
}
