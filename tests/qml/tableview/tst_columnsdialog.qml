import QtQuick
import QtQuick.Controls as T
import QtTest
import ferrow.components
import ferrow.models
import ferrow.testing
import "../common/Settle.js" as Settle

// The columns dialog of the grid over the "test-grid" list.
TestCase {
    id: testCase

    property var table: null

    function cleanup() {
        if (control.model)
            control.model.columns().reset();
        if (control.columnsDialog)
            control.columnsDialog.close();
        control.d.clearHeaderFilters();
        control.model = null;
        table = null;
    }
    function dialog() {
        return control.columnsDialog;
    }
    // Opens the dialog as the pager's columns button does (it is made then).
    function openDialog() {
        control.openColumnsDialog();
    }
    function entries() {
        const list = dialog().columnsList;
        list.forceLayout();
        const out = [];
        for (let row = 0; row < list.count; ++row)
            out.push(list.itemAtIndex(row));
        return out;
    }
    function loadGrid(key) {
        const grid = GridFixture.grid(key);
        table = grid;
        control.model = grid;
        control.load();
        tryVerify(() => control.rowCount === 50 && !control.pager.loading, Settle.limitMs);
        return grid;
    }
    function shownCount() {
        return control.model.activeColumns().rowCount();
    }
    function test_closingAfterAChangeReloadsWithoutFilters() {
        const grid = loadGrid("columns_close");
        const paid = control.d.openColumnFilterDialog(control.columnIndex("paid"));
        paid.editorAt(0).currentIndex = 1;
        paid.close();
        tryVerify(() => !control.pager.loading);
        verify(grid.filter !== "");
        // Closing without a change loads nothing.
        TestServer.clearRequestLog();
        openDialog();
        tryCompare(dialog(), "opened", true);
        dialog().close();
        tryCompare(dialog(), "visible", false);
        Settle.idle(testCase, "the dialog closed");
        compare(TestServer.requestLog("test-grid/list").length, 0);
        verify(grid.filter !== "");
        // Showing or hiding a column drops the filters and reloads.
        openDialog();
        tryCompare(dialog(), "opened", true);
        mouseClick(findChild(entries()[4], "columnBox"));
        tryCompare(dialog(), "stateChanged", true);
        dialog().close();
        tryCompare(dialog(), "visible", false);
        compare(grid.filter, "");
        compare(control.d.isAnyHeaderFilters, false);
        tryVerify(() => TestServer.requestLog("test-grid/list").length === 1);
    }
    function test_requiredBoxesCheckAllDragAndDefault() {
        loadGrid("columns_edit");
        openDialog();
        tryCompare(dialog(), "opened", true);
        const id = findChild(entries()[0], "columnBox");
        compare(id.text, "ID");
        compare(id.enabled, false);
        // Check/Uncheck All hides every changeable column, then shows them.
        mouseClick(findChild(dialog().contentItem, "checkAllButton"));
        tryVerify(() => shownCount() === 1);
        mouseClick(findChild(dialog().contentItem, "checkAllButton"));
        tryVerify(() => shownCount() === 13);
        // Unchecking a box hides its column.
        mouseClick(findChild(entries()[2], "columnBox"));
        compare(shownCount(), 12);
        // The fourth row dropped above the first moves to the top.
        entries()[3].moveItemRequested(3, 0);
        compare(titles()[0], "Amount");
        compare(titles()[1], "ID");
        // Default brings the catalogue's order and columns back.
        mouseClick(findChild(dialog().contentItem, "defaultButton"));
        compare(titles()[0], "ID");
        compare(shownCount(), 13);
    }
    // The list shows six rows at a time: with more columns than that its
    // scroll bar is on show, so that the user sees the rest are there.
    function test_aLongListShowsItsScrollBar() {
        loadGrid("columns_bar");
        openDialog();
        tryCompare(dialog(), "opened", true);
        const list = dialog().columnsList;
        list.forceLayout();
        verify(list.count > 6, "more columns than rows shown");
        verify(list.contentHeight > list.height);
        const bar = findChild(list, "columnsScrollBar");
        verify(bar, "the list's scroll bar");
        compare(bar.policy, T.ScrollBar.AlwaysOn);
        verify(bar.visible && bar.size < 1, "the scroll bar shows a part of the list");
    }
    // A row dragged by its handle, as the user does, in a list scrolled
    // down: the column takes its new place and the list stays where it was.
    function test_aDraggedRowMovesAndTheListStaysWhereItWas() {
        loadGrid("columns_drag");
        openDialog();
        tryCompare(dialog(), "opened", true);
        const list = dialog().columnsList;
        list.forceLayout();
        mouseWheel(list, list.width / 2, list.height / 2, 0, -120);
        tryVerify(() => list.contentY > 0, Settle.limitMs, "the list scrolls down");
        list.forceLayout();
        const kept = list.contentY;
        const first = list.indexAt(10, kept + 1);
        verify(first >= 0);
        const from = first + 3;
        const row = list.itemAtIndex(from);
        const title = row.title;
        const handle = findChild(row, "dragHandle");
        verify(handle.visible);
        // Up by two rows and a half: dropped between the rows two and three
        // above, it takes the place of the one two above.
        // The row moves with the pointer: the points are the list's.
        const step = row.height;
        const at = handle.mapToItem(list, handle.width / 2, handle.height / 2);
        mousePress(list, at.x, at.y);
        for (let moved = 5; moved <= step * 2.5; moved += 5)
            mouseMove(list, at.x, at.y - moved);
        mouseRelease(list, at.x, at.y - step * 2.5);
        tryCompare(titles(), from - 2, title);
        list.forceLayout();
        // The view settles on whole pixels.
        verify(Math.abs(list.contentY - kept) < 1, list.contentY + " after " + kept);
        compare(list.itemAtIndex(from - 2).title, title);
    }
    function test_searchKeepsMatchingTitlesAndHidesTheHandles() {
        loadGrid("columns_search");
        openDialog();
        tryCompare(dialog(), "opened", true);
        compare(entries().length, 13);
        verify(findChild(entries()[0], "dragHandle").visible);
        dialog().searchField.text = "da";
        const shown = entries();
        compare(shown.map(entry => entry.title), ["Due date", "Pickup date"]);
        compare(findChild(shown[0], "dragHandle").visible, false);
        // A drop while searching moves nothing.
        shown[1].moveItemRequested(1, 0);
        compare(titles()[5], "Due date");
        dialog().searchField.text = "";
        compare(entries().length, 13);
    }
    // The header title and the first row's text of each shown column.
    function shownGrid() {
        control.header.forceLayout();
        control.contentTable.forceLayout();
        const out = [];
        for (let c = 0; c < control.headerModel.columnCount(); ++c) {
            const head = control.header.itemAtCell(Qt.point(c, 0));
            const cell = control.contentTable.itemAtCell(Qt.point(c, 0));
            out.push([head ? head.headerText.split("\n")[0] : "?", cell ? String(cell.displayValue) : "?"]);
        }
        return out;
    }
    // The first row's text under the header with that title; "?" when none.
    function shownUnder(title) {
        const pair = shownGrid().find(entry => entry[0] === title);
        return pair ? pair[1] : "?";
    }
    // While the dialog is open the rows are not reloaded: each header still
    // stands over its own column's cells.
    function test_cellsFollowTheirHeadersWhileTheDialogIsOpen() {
        loadGrid("columns_follow");
        control.header.forceLayout();
        const before = shownGrid();
        const valueOf = title => before.find(pair => pair[0] === title)[1];
        const name = valueOf("Name");
        const amount = valueOf("Amount");
        verify(name !== "" && name !== valueOf("Seq"), name);
        openDialog();
        tryCompare(dialog(), "opened", true);
        // Hiding Seq moves Name one column left, with its cells.
        mouseClick(findChild(entries()[1], "columnBox"));
        tryVerify(() => shownCount() === 12);
        tryCompare(shownGrid()[1], 0, "Name");
        compare(shownGrid()[1][1], name);
        // Dragging Amount to the top moves its cells there.
        entries()[3].moveItemRequested(3, 0);
        tryCompare(shownGrid()[0], 0, "Amount");
        compare(shownGrid()[0][1], amount);
        compare(shownGrid()[2], ["Name", name]);
        // Seq shown again shows its own values, and so after Done's reload.
        mouseClick(findChild(entries()[2], "columnBox"));
        tryVerify(() => shownCount() === 13);
        compare(shownGrid()[2], ["Seq", valueOf("Seq")]);
        compare(shownUnder("Name"), name);
        TestServer.clearRequestLog();
        dialog().close();
        tryVerify(() => TestServer.requestLog("test-grid/list").length === 1 && !control.pager.loading, Settle.limitMs);
        compare(shownGrid().slice(0, 4), [["Amount", amount], ["ID", valueOf("ID")], ["Seq", valueOf("Seq")], ["Name", name]]);
    }
    function titles() {
        const columns = control.model.columns();
        const out = [];
        for (let row = 0; row < columns.rowCount(); ++row)
            out.push(columns.data(columns.index(row, 0), ColumnsModel.TitleRole));
        return out;
    }

    height: 700
    name: "ColumnsDialog"
    visible: true
    when: windowShown
    width: 1200

    TableViewControl {
        id: control
        height: 600
        pagerEnabled: true
        width: 1100
    }
}
