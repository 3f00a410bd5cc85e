import QtQuick
import QtTest
import ferrow.models
import ferrow.testing
import ferrow.utils
import "../common/TableScroll.js" as TableScroll

// The movements history as the Reports menu opens it, signed in as
// Northwind's administrator: the marks and the Calculate button as fields
// are typed, cleared and picked, and what a double click on a row opens.
// Order NW-1004's legs are paid by Maria Lopez's stored settlements.
TestCase {
    id: testCase

    property var window: null

    // The caption shown above a field: the text before it in the panel.
    function caption(field) {
        const items = field.parent.children;
        let last = null;
        for (let i = 0; i < items.length && items[i] !== field; ++i) {
            if (items[i].font !== undefined && items[i].textFormat !== undefined)
                last = items[i];
        }
        verify(last, "a caption above " + field.objectName);
        return last.text;
    }
    function cleanup() {
        if (window && window.page)
            window.page.controller.reportModel.columns().reset();
        for (const open of WindowFactory.windowsList.slice()) {
            if (open && open.visible !== undefined)
                open.destroy();
        }
        WindowFactory.windowsList = [];
        window = null;
    }
    function clearDate(field) {
        mouseClick(findChild(field, "clearButton"));
        tryVerify(() => isNaN(field.date.getTime()), 5000);
    }
    // Calculate clicked; returns once the answer is in and the table shows
    // its rows (the view lays out a new model's rows with its next frame).
    function calculate(page) {
        tryVerify(() => page.calculateButton.enabled, 5000); // its guard against a double click
        mouseClick(page.calculateButton);
        tryVerify(() => page.controller.progress < 0, 15000);
        tryVerify(() => page.tableView.rowCount === page.controller.reportModel.rowCount(), 5000, "the table shows the report's rows");
    }
    // A double click on the cell of a row; returns the window it opened.
    function doubleClickCell(page, row, column) {
        const table = page.tableView.contentTable;
        table.forceLayout();
        TableScroll.toColumn(testCase, table, column, TableView.AlignLeft);
        TableScroll.toRow(testCase, table, row, TableView.AlignTop);
        let cell = null;
        tryVerify(() => (cell = table.itemAtCell(Qt.point(column, row))) !== null, 5000);
        const before = WindowFactory.windowsList.slice();
        mouseDoubleClickSequence(cell);
        // The window factory makes the window within the click.
        return WindowFactory.windowsList.find(entry => entry && before.indexOf(entry) < 0) ?? null;
    }
    function columnOf(page, name) {
        const columns = page.controller.reportModel.activeColumns();
        for (let column = 0; column < columns.rowCount(); ++column) {
            if (columns.data(columns.index(column, 0), ColumnsModel.NameRole) === name)
                return column;
        }
        return -1;
    }
    function nw1004() {
        const order = ReportFixture.list("orders", ["id", "orderNumber"]).find(entry => entry.orderNumber === "NW-1004");
        verify(order, "demo order NW-1004");
        return String(order.id);
    }
    function openReport() {
        const before = WindowFactory.windowsList.length;
        WindowFactory.openPage("reports/MovementHistoryPage");
        compare(WindowFactory.windowsList.length, before + 1, "the report window opens");
        window = WindowFactory.windowsList[before];
        tryVerify(() => window.visible, 5000);
        return window.page;
    }
    // A record's name typed into a search field and its suggestion clicked.
    function pick(field, id, shown) {
        type(field, shown);
        const suggestions = findChild(field, "suggestionPopup");
        tryVerify(() => suggestions && suggestions.opened, 10000, "suggestions of " + field.objectName);
        // The list fills as the answer to the last key comes in, and shows
        // its rows with the next frame.
        const rows = suggestions.list;
        let item = null;
        tryVerify(() => {
            for (let row = 0; row < rows.count; ++row) {
                const candidate = rows.itemAtIndex(row);
                if (candidate && String(candidate.itemId) === String(id)) {
                    item = candidate;
                    return true;
                }
            }
            return false;
        }, 10000, "a suggestion of " + id);
        mouseClick(item);
        tryCompare(field, "itemId", String(id), 5000);
    }
    // A hidden column shown through the table's columns dialog.
    function showColumn(page, title) {
        page.tableView.openColumnsDialog();
        const dialog = page.tableView.columnsDialog;
        tryCompare(dialog, "opened", true, 5000);
        const list = dialog.columnsList;
        list.forceLayout();
        let box = null;
        for (let row = 0; row < list.count && !box; ++row) {
            list.positionViewAtIndex(row, ListView.Contain);
            const entry = findChild(list.itemAtIndex(row), "columnBox");
            if (entry && entry.text === title)
                box = entry;
        }
        verify(box, title + " in the columns dialog");
        verify(!box.checked, title + " hidden at first");
        mouseClick(box);
        dialog.close();
        tryCompare(dialog, "visible", false, 5000);
    }
    function type(field, text) {
        mouseClick(field.textField);
        keySequence(StandardKey.SelectAll);
        keyClick(Qt.Key_Delete);
        for (const character of text)
            keyClick(character);
    }

    function test_marksAndCalculate() {
        const page = openReport();
        const controller = page.controller;
        // The weeks around today, nothing asked yet.
        verify(!isNaN(page.deStartDate.date.getTime()) && !isNaN(page.deEndDate.date.getTime()));
        verify(findChild(page, "cbShowPreassigned").checked);
        verify(!page.cbDrop.checked && !findChild(page, "cbPowerOnly").checked);
        verify(page.eTruck.enabled && page.eTrailer.enabled && page.eDriver.enabled);
        verify(controller.progress < 0);
        compare(page.tableView.rowCount, 0);
        compare(page.calculateButton.text, "Calculate");
        verify(page.calculateButton.enabled);
        verify(!page.exportToPDFButton.enabled);
        // No order picked: the period is needed.
        compare(caption(page.deStartDate), "Start Date*");
        compare(caption(page.deEndDate), "End Date*");
        compare(caption(page.eOrder), "Order");

        // A truck typed but not picked blocks the report until it is erased.
        type(page.eTruck, "10");
        tryCompare(page.eTruck, "mandatory", true, 5000);
        compare(caption(page.eTruck), "Truck*");
        verify(!page.calculateButton.enabled);
        type(page.eTruck, "");
        tryCompare(page.eTruck, "mandatory", false, 5000);
        compare(caption(page.eTruck), "Truck");
        verify(page.calculateButton.enabled);

        // A report with rows, then a switch empties it until the next one.
        calculate(page);
        verify(page.tableView.rowCount > 0, "the demo's legs of the weeks around today");
        tryVerify(() => page.exportToPDFButton.enabled, 5000);
        mouseClick(findChild(page, "cbPowerOnly"));
        verify(controller.powerOnly);
        tryCompare(page.tableView, "rowCount", 0, 5000);
        verify(!page.exportToPDFButton.enabled);
        mouseClick(findChild(page, "cbPowerOnly"));

        // One date cleared: no report, with or without an order.
        clearDate(page.deEndDate);
        compare(caption(page.deStartDate), "Start Date*");
        compare(caption(page.deEndDate), "End Date*");
        compare(caption(page.eOrder), "Order");
        verify(!page.calculateButton.enabled);
        // Both cleared: the order is needed.
        clearDate(page.deStartDate);
        compare(caption(page.eOrder), "Order*");
        compare(caption(page.deStartDate), "Start Date*");
        compare(caption(page.deEndDate), "End Date*");
        verify(!page.calculateButton.enabled);
        // A picked order takes the dates' marks away and is reported alone.
        const order = nw1004();
        pick(page.eOrder, order, order);
        compare(caption(page.eOrder), "Order*");
        compare(caption(page.deStartDate), "Start Date");
        compare(caption(page.deEndDate), "End Date");
        verify(page.calculateButton.enabled);
        calculate(page);
        verify(page.tableView.rowCount > 0, "NW-1004's legs");
        for (let row = 0; row < page.tableView.rowCount; ++row)
            compare(String(controller.order(row)), order);

        // A start date typed back in: the period is incomplete again.
        mouseClick(findChild(page.deStartDate, "dateText"));
        for (const character of "12/1/2026 0:00")
            keyClick(character);
        tryVerify(() => !isNaN(page.deStartDate.date.getTime()), 5000);
        compare(caption(page.eOrder), "Order");
        compare(caption(page.deStartDate), "Start Date*");
        compare(caption(page.deEndDate), "End Date*");
        verify(!page.calculateButton.enabled);
    }
    function test_doubleClicks() {
        const page = openReport();
        const controller = page.controller;
        showColumn(page, "Settlement ID");
        const column = columnOf(page, "SettlementID");
        verify(column >= 0, "the settlement column shown");

        // The weeks around today: a leg no settlement pays opens nothing from
        // the settlement column, its order from any other.
        calculate(page);
        let unpaid = -1;
        for (let row = 0; row < page.tableView.rowCount && unpaid < 0; ++row) {
            if (controller.settlementId(row) === 0 && controller.order(row) !== 0)
                unpaid = row;
        }
        verify(unpaid >= 0, "a leg of the weeks around today no settlement pays");
        compare(doubleClickCell(page, unpaid, column), null, "nothing opens");
        const orderWindow = doubleClickCell(page, unpaid, 2);
        verify(orderWindow, "the order opens");
        compare(orderWindow.page.name, "orders");
        tryCompare(orderWindow.page.editModel, "itemId", String(controller.order(unpaid)), 10000);

        // NW-1004's legs, a month ago: the settlement column opens the
        // settlement that pays the leg. The user comes back to the report.
        orderWindow.close();
        window.requestActivate();
        tryVerify(() => window.active, 5000);
        clearDate(page.deStartDate);
        clearDate(page.deEndDate);
        const order = nw1004();
        pick(page.eOrder, order, order);
        calculate(page);
        verify(page.tableView.rowCount > 0, "NW-1004's legs");
        const paid = controller.settlementId(0);
        verify(paid !== 0, "paid by Maria Lopez's settlement");
        const settlementWindow = doubleClickCell(page, 0, column);
        verify(settlementWindow, "the settlement opens");
        compare(settlementWindow.page.name, "settlements");
        tryCompare(settlementWindow.page.editModel, "itemId", String(paid), 10000);
    }

    name: "MovementHistoryPage"
    visible: true
    when: windowShown
}
