import QtQuick
import QtTest
import ferrow.components
import ferrow.models
import ferrow.testing
import "../common/Settle.js" as Settle

// The grid over the local service's "test-grid" list and over local
// tables: binding and loading, sorting, resizing, keys, selection, check
// boxes, row activation and analytics.
TestCase {
    id: testCase

    property var table: null

    function bodyCell(column, row) {
        return control.contentTable.itemAtCell(Qt.point(column, row));
    }
    function cleanup() {
        control.model = null;
        table = null;
        control.multipleSelect = false;
        control.selection.reset();
        TestServer.clearFaults();
    }
    function headerCell(column) {
        return control.header.itemAtCell(Qt.point(column, 0));
    }
    function listRequests() {
        return TestServer.requestLog("test-grid/list");
    }
    function loadGrid(key) {
        TestServer.clearRequestLog();
        const grid = GridFixture.grid(key);
        table = grid;
        control.model = grid;
        control.load();
        tryVerify(() => control.rowCount === 50, Settle.limitMs);
        control.contentTable.forceLayout();
        control.header.forceLayout();
        return grid;
    }
    // "Copy" of the cell menu copies the text of the cell right-clicked last.
    function test_cellMenuCopiesTheCellText() {
        table = GridFixture.drivers(false, 3);
        control.model = table;
        control.contentTable.forceLayout();
        for (const row of [0, 1]) {
            const cell = bodyCell(1, row);
            mouseClick(cell, 10, 10, Qt.RightButton);
            tryCompare(control.contextMenu, "opened", true);
            compare(control.contextMenu.itemAt(0).text, "Copy");
            verify(cell.shownText !== "");
            compare(control.contextInput.text, cell.shownText);
            control.contextMenu.itemAt(0).triggered();
            control.contextMenu.close();
            tryCompare(control.contextMenu, "visible", false);
        }
    }
    function test_doubleClickOnARowWithoutIdOnlyGivesTheCell() {
        table = GridFixture.drivers(false, 3);
        control.model = table;
        control.contentTable.forceLayout();
        const rows = createTemporaryObject(spyComponent, testCase, {
                "target": control,
                "signalName": "rowDoubleClicked"
            });
        const cells = createTemporaryObject(spyComponent, testCase, {
                "target": control,
                "signalName": "cellDoubleClicked"
            });
        mouseDoubleClickSequence(bodyCell(1, 0));
        compare(rows.count, 1);
        compare(rows.signalArguments[0][0], "17");
        compare(cells.count, 1);
        mouseDoubleClickSequence(bodyCell(2, 2));
        compare(rows.count, 1);
        compare(cells.count, 2);
        compare(cells.signalArguments[1][0], 2);
        compare(cells.signalArguments[1][1], 2);
    }
    function test_failedListKeepsTheRowsAndReportsTheError() {
        loadGrid("failed");
        const errors = createTemporaryObject(spyComponent, testCase, {
                "target": control,
                "signalName": "error"
            });
        const finished = createTemporaryObject(spyComponent, testCase, {
                "target": control,
                "signalName": "loadingFinished"
            });
        TestServer.armFault("test-grid/list", 500, 1, {
                "body": {
                    "message": "The list is unavailable."
                }
            });
        control.load();
        errors.wait(5000);
        compare(errors.signalArguments[0][0], "The list is unavailable.");
        compare(finished.count, 1);
        compare(control.rowCount, 50);
        compare(control.columnText(2), "");
        control.selection.select(0, Qt.NoModifier);
        compare(control.columnText(2), "O'Brien Hauling");
    }
    function test_headerMenuOnARightClick() {
        loadGrid("header_menu");
        const cell = headerCell(1);
        mouseClick(cell, 10, 10, Qt.RightButton);
        const menu = findChild(cell, "headerMenu");
        verify(menu);
        tryCompare(menu, "opened", true);
        compare(menu.itemAt(0).text, "Visible Columns");
        compare(menu.itemAt(1).text, "Hide Column");
        compare(menu.itemAt(2).text, "Clear All Filters");
        menu.close();
        tryCompare(menu, "visible", false);
        // The second click shows the same menu again.
        mouseClick(cell, 10, 10, Qt.RightButton);
        compare(findChild(cell, "headerMenu"), menu);
        tryCompare(menu, "opened", true);
        menu.close();
    }
    function test_keysAndSelection() {
        table = GridFixture.drivers(true, 10);
        control.model = table;
        control.contentTable.forceLayout();
        control.multipleSelect = true;
        // Up on the first row and Down on the last do nothing.
        mouseClick(bodyCell(1, 0));
        compare(control.currentRow, 0);
        keyClick(Qt.Key_Up);
        compare(control.currentRow, 0);
        control.selection.select(9, Qt.NoModifier);
        keyClick(Qt.Key_Down);
        compare(control.currentRow, 9);
        keyClick(Qt.Key_Up);
        compare(control.currentRow, 8);
        // Control-click adds and removes rows.
        mouseClick(bodyCell(1, 2), 10, 10, Qt.LeftButton, Qt.ControlModifier);
        compare(control.selection.selectedRows, [8, 2]);
        mouseClick(bodyCell(1, 8), 10, 10, Qt.LeftButton, Qt.ControlModifier);
        compare(control.selection.selectedRows, [2]);
        compare(control.currentRow, 2);
        // Down after a multiple selection leaves only the next row.
        mouseClick(bodyCell(1, 5), 10, 10, Qt.LeftButton, Qt.ControlModifier);
        keyClick(Qt.Key_Down);
        compare(control.selection.selectedRows, [6]);
    }
    function test_loadBeforeModelSelectsOnceOnTheFirstModel() {
        TestServer.clearRequestLog();
        const fresh = createTemporaryObject(controlComponent, testCase);
        fresh.load();
        compare(listRequests().length, 0);
        const grid = GridFixture.grid("load_once");
        table = grid;
        fresh.model = grid;
        tryVerify(() => fresh.rowCount === 50, Settle.limitMs);
        compare(listRequests().length, 1);
        fresh.model = GridFixture.grid("load_once");
        Settle.idle(testCase, "the new model");
        compare(listRequests().length, 1);
    }
    // The screen views the analytics receiver got, once every event posted
    // has answered.
    function postedScreenViews() {
        Settle.idle(testCase, "the analytics events");
        return TestServer.sinkEntries("collect").filter(entry => entry.body.events.some(event => event.name === "page_view")).length;
    }
    function test_oneScreenViewPerVisiblePeriod() {
        const page = createTemporaryObject(pageComponent, testCase);
        verify(page);
        const inner = page.control;
        const before = postedScreenViews();
        const grid = GridFixture.grid("analytics");
        table = grid;
        inner.model = grid;
        inner.load();
        tryVerify(() => inner.rowCount === 50, Settle.limitMs);
        compare(postedScreenViews(), before + 1);
        inner.load();
        tryVerify(() => inner.pager.loading === false, Settle.limitMs);
        compare(postedScreenViews(), before + 1);
        inner.visible = false;
        inner.visible = true;
        inner.load();
        Settle.until(testCase, () => inner.pager.loading === false, "the reload");
        compare(postedScreenViews(), before + 2);
        const custom = createTemporaryObject(pageComponent, testCase);
        custom.control.customAnalyticsAction = true;
        custom.control.model = GridFixture.grid("analytics");
        custom.control.load();
        tryVerify(() => custom.control.rowCount === 50, Settle.limitMs);
        compare(postedScreenViews(), before + 2);
    }
    function test_resizingStopsAt31AndTheLastColumnReachesTheEdge() {
        loadGrid("resizing");
        const cell = headerCell(2);
        verify(cell);
        const x = cell.width - 1;
        mousePress(cell, x, 10);
        mouseMove(cell, x - 40, 10);
        mouseMove(cell, x - 300, 10);
        mouseRelease(cell, x - 300, 10);
        tryCompare(headerCell(2), "columnWidth", 31);
        // Narrow every column: the last still ends at the right edge.
        const narrow = createTemporaryObject(controlComponent, testCase, {
                "width": 2000
            });
        const grid = GridFixture.grid("resizing_wide");
        table = grid;
        narrow.model = grid;
        narrow.load();
        tryVerify(() => narrow.rowCount === 50, Settle.limitMs);
        narrow.contentTable.forceLayout();
        const columns = narrow.headerModel.columnCount();
        const last = narrow.contentTable.itemAtCell(Qt.point(columns - 1, 0));
        verify(last);
        compare(last.x + last.width, 2000);
    }
    // A header cell made while the views follow a new column width (the
    // planning calendar's, as its interval changes) asks for that width
    // again: the total counts it once.
    function test_aWidthAskedAgainMeanwhileCountsOnce() {
        loadGrid("resizing");
        const d = control.d;
        const old = headerCell(2).columnWidth;
        const total = d.headerWidth;
        const again = () => {
            d.headerWidthChanged.disconnect(again);
            d.resizeColumn(2, old + 90);
        };
        d.headerWidthChanged.connect(again);
        d.resizeColumn(2, old + 90);
        compare(d.headerWidth, total + 90);
        tryCompare(headerCell(2), "columnWidth", old + 90);
    }
    function test_shiftClickChecksTheRangeInOneCall() {
        table = GridFixture.drivers(true, 10);
        control.model = table;
        control.contentTable.forceLayout();
        const ranges = createTemporaryObject(spyComponent, testCase, {
                "target": table,
                "signalName": "checkedRangeChanged"
            });
        const single = createTemporaryObject(spyComponent, testCase, {
                "target": table,
                "signalName": "checkedChanged"
            });
        const box7 = findChild(bodyCell(0, 7), "rowCheck");
        verify(box7);
        mouseClick(box7);
        compare(single.count, 1);
        compare(table.isChecked(7), true);
        const box3 = findChild(bodyCell(0, 3), "rowCheck");
        mouseClick(box3, 5, 5, Qt.LeftButton, Qt.ShiftModifier);
        compare(ranges.count, 1);
        compare(ranges.signalArguments[0][0].length, 5);
        compare(ranges.signalArguments[0][1], true);
        for (const row of [3, 4, 5, 6, 7])
            compare(table.isChecked(row), true);
        compare(table.isChecked(2), false);
        compare(control.selection.lastCheckedRow, 3);
        // Check All and Uncheck All only on the column of the boxes.
        mouseClick(bodyCell(1, 1), 10, 10, Qt.RightButton);
        compare(control.contextMenu.checkFeature, false);
        control.contextMenu.close();
        mouseClick(bodyCell(0, 1), 40, 10, Qt.RightButton);
        compare(control.contextMenu.checkFeature, true);
        control.contextMenu.close();
    }
    function test_sorting() {
        const grid = loadGrid("sorting");
        compare(control.sortIndicatorColumn, 1);
        compare(control.sortIndicatorVisible, true);
        // "Paid" cannot be sorted: the indicator stays on "Seq".
        TestServer.clearRequestLog();
        mouseClick(headerCell(4));
        compare(control.sortIndicatorColumn, 1);
        Settle.idle(testCase, "the sort");
        compare(listRequests().length, 0);
        // The sorted column flips.
        mouseClick(headerCell(1));
        compare(control.sortIndicatorOrder, Qt.DescendingOrder);
        tryVerify(() => listRequests().length === 1);
        compare(listRequests()[0].params.sort, "seq||DESC");
        tryCompare(control.contentTable, "rows", 50);
        tryVerify(() => control.columnTextById(1, grid.rowId(0)) === "120");
        // Another column becomes the only sorted one, ascending.
        TestServer.clearRequestLog();
        mouseClick(headerCell(2));
        compare(control.sortIndicatorColumn, 2);
        compare(control.sortIndicatorOrder, Qt.AscendingOrder);
        tryVerify(() => listRequests().length === 1);
        compare(listRequests()[0].params.sort, "name||ASC");
        // The choice is kept: a new model with the same key sorts by it.
        const again = GridFixture.grid("sorting");
        compare(again.sortColumn(), 2);
        compare(again.sortOrder, Qt.AscendingOrder);
        verify(GridFixture.savedColumns("sorting") !== "");
    }

    // The horizontal scroll bar's handle dragged far in a few long moves
    // makes the views jump, each placing its columns anew: the header's cells
    // stay over their columns, at the far end and on the way back.
    function test_theHeaderStaysOverItsColumnsAfterAJump() {
        const narrow = createTemporaryObject(controlComponent, testCase, {
                "width": 300,
                "height": 300
            });
        narrow.model = GridFixture.grid("jump");
        narrow.load();
        tryVerify(() => narrow.rowCount === 50, Settle.limitMs);
        const body = narrow.contentTable;
        let bar = null;
        tryVerify(() => {
            bar = null;
            for (let i = 0; i < body.children.length; ++i) {
                const child = body.children[i];
                if (child.orientation === Qt.Horizontal && "position" in child)
                    bar = child;
            }
            return bar !== null && bar.visible && bar.width > 0;
        });
        for (const at of [0.98, 0.4, 0.02, 0.98]) {
            const before = body.contentX;
            const handle = (bar.position + bar.size / 2) * bar.width;
            mouseDrag(bar, handle, bar.height / 2, (at - bar.position - bar.size / 2) * bar.width, 0);
            tryVerify(() => body.contentX !== before, Settle.limitMs, "jumped to " + at);
            waitForItemPolished(body);
            waitForItemPolished(narrow.header);
            let compared = 0;
            for (let column = 0; column < narrow.header.columns; ++column) {
                const head = narrow.header.itemAtCell(Qt.point(column, 0));
                const cell = body.itemAtCell(Qt.point(column, 0));
                if (!head || !cell || !cell.visible)
                    continue;
                compare(head.x, cell.x, "column " + column + " at " + at);
                compare(head.width, cell.width, "column " + column + " at " + at);
                ++compared;
            }
            verify(compared > 0, "columns at " + at);
        }
    }

    height: 600
    name: "TableViewControl"
    visible: true
    when: windowShown
    width: 1000

    TableViewControl {
        id: control
        anchors.fill: parent
        pagerEnabled: true
    }
    Component {
        id: controlComponent
        TableViewControl {
            height: 500
            width: 1000
        }
    }
    Component {
        id: spyComponent
        SignalSpy {
        }
    }
    Component {
        id: pageComponent
        GridPage {
        }
    }
}
