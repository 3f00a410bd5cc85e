import QtQuick
import QtTest
import ferrow.components
import ferrow.models
import ferrow.testing
import "../common/Settle.js" as Settle

// Column filter dialogs and how the grid joins the search filter and the
// column filters into the list's filter.
TestCase {
    id: testCase

    readonly property string a: "{\"name\":{\"$cont\":\"a\"}}"
    readonly property string b: "{\"name\":{\"$cont\":\"b\"}}"
    readonly property string c: "{\"name\":{\"$cont\":\"c\"}}"
    property var table: null

    function cleanup() {
        if (control.searchView.editor)
            control.searchView.editor.clear();
        control.searchFilter = "";
        control.d.clearHeaderFilters();
        control.model = null;
        table = null;
        control.searchView.visible = false;
        control.searchText = "";
    }
    function columnOf(name) {
        return control.columnIndex(name);
    }
    function fillRows(dialog, rows) {
        for (let i = 1; i < rows.length; ++i)
            dialog.addRow();
        for (let i = 0; i < rows.length; ++i) {
            const editor = dialog.editorAt(i);
            verify(editor);
            editor.text = rows[i].text;
            editor.formFilter();
            if (rows[i].or)
                dialog.rows.setProperty(i, "or", true);
        }
    }
    function loadGrid(key) {
        const grid = GridFixture.grid(key);
        table = grid;
        control.model = grid;
        control.load();
        tryVerify(() => control.rowCount === 50 && !control.pager.loading, Settle.limitMs);
        return grid;
    }
    function test_anEmptyFilteredFirstPageIsReportedOnce() {
        loadGrid("empty_result");
        const errors = createTemporaryObject(spyComponent, testCase, {
                "target": control,
                "signalName": "error"
            });
        const view = control.searchView;
        view.visible = true;
        const columns = view.columnBox.model;
        for (let row = 0; row < columns.rowCount(); ++row) {
            if (columns.data(columns.index(row, 0), ColumnsModel.NameRole) === "name")
                view.columnBox.currentIndex = row;
        }
        view.editor.text = "nobody at all";
        view.editor.formFilter();
        errors.wait(Settle.limitMs);
        Settle.idle(testCase, "the refused filter");
        compare(errors.count, 1);
        compare(errors.signalArguments[0][0], "We couldn't find any result for: Name Contains 'nobody at all'");
        // The same on page 2 reports nothing.
        view.editor.text = "";
        view.editor.formFilter();
        tryVerify(() => control.rowCount === 50 && !control.pager.loading, Settle.limitMs);
        control.pager.goToPage(2);
        tryVerify(() => control.pager.currentPage === 2 && !control.pager.loading, Settle.limitMs);
        view.editor.text = "nobody again";
        view.editor.formFilter();
        Settle.until(testCase, () => !control.pager.loading && control.rowCount === 0, "the empty list");
        compare(errors.count, 1);
    }
    function test_composingRows(data) {
        const dialog = createTemporaryObject(filterDialog, testCase);
        dialog.open();
        fillRows(dialog, data.rows);
        dialog.close();
        compare(dialog.filter, data.filter);
        compare(dialog.filterLogText, data.log);
    }
    function test_composingRows_data() {
        return [{
                "tag": "A And B",
                "rows": [{
                        "text": "a"
                    }, {
                        "text": "b"
                    }],
                "filter": "{\"$and\":[" + a + "," + b + "]}",
                "log": "(Contains 'a' And Contains 'b')"
            }, {
                "tag": "A Or B And C",
                "rows": [{
                        "text": "a"
                    }, {
                        "text": "b",
                        "or": true
                    }, {
                        "text": "c"
                    }],
                "filter": "{\"$or\":[" + a + ",{\"$and\":[" + b + "," + c + "]}]}",
                "log": "(Contains 'a' Or Contains 'b' And Contains 'c')"
            }, {
                "tag": "A alone",
                "rows": [{
                        "text": "a"
                    }],
                "filter": a,
                "log": "Contains 'a'"
            }, {
                "tag": "no rows",
                "rows": [{
                        "text": ""
                    }, {
                        "text": "",
                        "or": true
                    }],
                "filter": "",
                "log": ""
            }, {
                "tag": "A, an empty row, Or C",
                "rows": [{
                        "text": "a"
                    }, {
                        "text": ""
                    }, {
                        "text": "c",
                        "or": true
                    }],
                "filter": "{\"$or\":[" + a + "," + c + "]}",
                "log": "(Contains 'a' Or Contains 'c')"
            }];
    }
    function test_enterAndEscapeApply(data) {
        const dialog = createTemporaryObject(filterDialog, testCase);
        dialog.open();
        tryCompare(dialog, "opened", true);
        const editor = dialog.editorAt(0);
        tryVerify(() => editor.activeFocus);
        typeText("hauling");
        keyClick(data.key);
        tryCompare(dialog, "visible", false);
        compare(dialog.filter, "{\"name\":{\"$cont\":\"HAULING\"}}");
        compare(dialog.filterLogText, "Contains 'HAULING'");
    }
    function test_enterAndEscapeApply_data() {
        return [{
                "tag": "Enter",
                "key": Qt.Key_Return
            }, {
                "tag": "Escape",
                "key": Qt.Key_Escape
            }];
    }
    // Each row added with "Add" is shown whole at the foot of the dialog,
    // the tenth too (the last a dialog takes), once it is laid out.
    function test_anAddedRowShowsWhole() {
        const dialog = createTemporaryObject(filterDialog, testCase);
        dialog.open();
        tryCompare(dialog, "opened", true);
        const flick = findChild(dialog, "scrollableFlickable");
        verify(flick);
        const add = () => {
            const buttons = [];
            const walk = item => {
                if (!item)
                    return;
                if (item.text === "Add" && item.visible && item.clicked !== undefined)
                    buttons.push(item);
                for (let i = 0; i < item.children.length; ++i)
                    walk(item.children[i]);
            };
            walk(dialog.contentItem);
            return buttons.length ? buttons[0] : null;
        };
        for (let rows = 2; rows <= 10; ++rows) {
            const button = add();
            verify(button, "Add with " + (rows - 1) + " rows");
            waitForRendering(flick);
            mouseClick(button);
            tryCompare(dialog.rows, "count", rows);
            tryVerify(() => dialog.editorAt(rows - 1) !== null, Settle.limitMs, "the editor of row " + rows);
            const editor = dialog.editorAt(rows - 1);
            // The view is at the foot of the rows: the new row's editor and
            // the buttons under it show whole.
            tryVerify(() => {
                    const top = editor.mapToItem(flick.contentItem, 0, 0).y;
                    return top >= flick.contentY && top + editor.height <= flick.contentY + flick.height
                        && flick.contentY >= flick.contentHeight - flick.height - 1;
                }, Settle.limitMs, "row " + rows + " shown whole: " + flick.contentY + " of " + flick.contentHeight + " in " + flick.height);
        }
        verify(add() === null, "no Add past ten rows");
    }
    function test_searchAndColumnFiltersMadeBThenA() {
        const grid = loadGrid("wiring");
        const view = control.searchView;
        view.visible = true;
        const columns = view.columnBox.model;
        for (let row = 0; row < columns.rowCount(); ++row) {
            if (columns.data(columns.index(row, 0), ColumnsModel.NameRole) === "name")
                view.columnBox.currentIndex = row;
        }
        view.editor.text = "o";
        view.editor.formFilter();
        const search = "{\"name\":{\"$cont\":\"o\"}}";
        compare(control.searchFilter, search);
        // B: the status column, then A: the paid column left of it.
        const statusDialog = control.d.openColumnFilterDialog(columnOf("status"));
        const statusBox = statusDialog.editorAt(0);
        statusBox.currentIndex = 4; // "Delivered" = "3"
        statusDialog.close();
        const paidDialog = control.d.openColumnFilterDialog(columnOf("paid"));
        const paidBox = paidDialog.editorAt(0);
        paidBox.currentIndex = 1; // "Yes" = "1"
        TestServer.clearRequestLog();
        paidDialog.close();
        const statusFilter = "{\"status\":{\"$eq\":\"3\"}}";
        const paidFilter = "{\"paid\":{\"$eq\":\"1\"}}";
        compare(grid.filter, "{\"$and\":[" + search + "," + statusFilter + "," + paidFilter + "]}");
        compare(control.columnsFilterLogText, " And Status Equals 'Delivered' And Paid Equals 'Yes'");
        // The load of the search alone may still answer after the log was
        // cleared: the last answer is the one with both filters.
        const lastSearch = () => {
            const sent = TestServer.requestLog("test-grid/list");
            return sent.length > 0 ? sent[sent.length - 1].params.search : "";
        };
        tryVerify(() => lastSearch() === grid.filter && !control.pager.loading, Settle.limitMs);
        compare(control.d.isAnyHeaderFilters, true);
        // Reopening shows the rows as left; closing without a change loads nothing.
        statusDialog.open();
        compare(statusDialog.editorAt(0).currentIndex, 4);
        TestServer.clearRequestLog();
        statusDialog.close();
        Settle.idle(testCase, "the dialog closed");
        // Only an older load still answering may show here.
        compare(TestServer.requestLog("test-grid/list").filter(entry => entry.params.search === grid.filter).length, 0);
        // Hiding a column drops every column filter.
        control.d.initColumnState(columnOf("rate"));
        control.d.hideCurrentColumn();
        compare(control.d.isAnyHeaderFilters, false);
        compare(Object.keys(control.d.columnDialogMap).length, 0);
        compare(grid.filter, search);
        compare(control.columnsFilterLogText, "");
    }
    // Names and typed values reach the summary (plain text) as the text they are.
    function test_summariesShowNamesAsText() {
        loadGrid("escaped_summary");
        let reported = "";
        const report = text => reported = text;
        control.error.connect(report);
        const view = control.searchView;
        view.visible = true;
        const columns = view.columnBox.model;
        for (let row = 0; row < columns.rowCount(); ++row) {
            if (columns.data(columns.index(row, 0), ColumnsModel.NameRole) === "name")
                view.columnBox.currentIndex = row;
        }
        view.editor.text = "<i>Smith & Sons</i>";
        view.editor.formFilter();
        tryVerify(() => reported !== "", Settle.limitMs);
        control.error.disconnect(report);
        compare(reported, "We couldn't find any result for: Name Contains '<i>Smith & Sons</i>'");
        compare(view.filterLogText, "Name Contains '<i>Smith & Sons</i>'");
        // So do the column filters of the header.
        const nameDialog = control.d.openColumnFilterDialog(columnOf("name"));
        const editor = nameDialog.editorAt(0);
        editor.text = "A<B";
        editor.formFilter();
        nameDialog.close();
        compare(control.columnsFilterLogText, " And Name Contains 'A<B'");
    }

    // Types the text key by key, as a user would.
    function typeText(text) {
        for (const ch of text) {
            if (ch >= "0" && ch <= "9")
                keyClick(Qt.Key_0 + Number(ch));
            else if (ch === ".")
                keyClick(Qt.Key_Period);
            else
                keyClick(ch);
        }
    }

    height: 700
    name: "Filters"
    visible: true
    when: windowShown
    width: 1200

    TableViewControl {
        id: control
        height: 500
        pagerEnabled: true
        width: 1000
    }
    Component {
        id: filterDialog
        ColumnFilterDialog {
            filterName: "name"
            title: "Name"
            useJson: true
        }
    }
    Component {
        id: spyComponent
        SignalSpy {
        }
    }
}
