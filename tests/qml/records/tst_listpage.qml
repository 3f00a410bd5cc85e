import QtQuick
import QtQuick.Controls as T
import QtTest
import ferrow.models
import ferrow.testing
import ferrow.utils
import "../common/TableScroll.js" as TableScroll

// List windows of the window factory: their titles and settings, the
// buttons by the user's rights, opening records, deleting the record the
// question was asked about, the group question with the service's counts,
// and the settlement cells of the fuel-card and toll lists.
TestCase {
    id: testCase
    function cleanup() {
        for (const window of WindowFactory.windowsList.slice()) {
            if (window && window.visible !== undefined)
                window.destroy();
        }
        WindowFactory.windowsList = [];
    }
    function init() {
        TestServer.clearRequestLog();
    }
    function list(name) {
        const window = WindowFactory.tableWindow(name);
        verify(window !== null, name);
        WindowFactory.showWindow(window);
        tryVerify(() => window.page.tableModel.rowCount() > 0, 10000);
        return window;
    }
    function select(page, row) {
        page.tableView.currentRow = row;
        page.tableView.selectedId = page.tableModel.rowId(row);
    }
    // The sort the last page of the customers list was asked in.
    function lastCustomersSort() {
        const log = TestServer.requestLog("customers/list");
        if (log.length === 0)
            return "";
        for (const item of String(log[log.length - 1].query).split("&")) {
            if (item.startsWith("sort="))
                return decodeURIComponent(item.slice(5));
        }
        return "";
    }
    // Sorts a customers list by name and waits for its page in that order
    // (the list is idle then: it loads once as it opens, and list() waits
    // for that page).
    function sortByName(model, order) {
        loads.clear();
        model.setSort("name", order);
        model.select();
        const term = "name||" + (order === Qt.AscendingOrder ? "ASC" : "DESC");
        tryVerify(() => loads.count > 0 && lastCustomersSort() === term, 10000, term);
    }
    // The column of a list whose field is name; -1 when it shows none.
    function columnNamed(model, name) {
        const active = model.activeColumns();
        for (let c = 0; c < active.rowCount(); ++c) {
            if (String(active.data(active.index(c, 0), ColumnsModel.NameRole)) === name)
                return c;
        }
        return -1;
    }
    // The id of the demo order with this number, as the orders list gives it.
    function orderId(number) {
        const order = RecordsFixture.list("orders", ["id", "orderNumber"]).find(o => o.orderNumber === number);
        verify(order, number);
        return String(order.id);
    }
    // The orders list opens on the company's current board: newest first,
    // the live orders (booked after the past loads, so above their ids)
    // come first, the newest of them (NW-1026) in the first row the user
    // sees, and no 2025 past load reaches the first page.
    function test_ordersListOpensOnTheLiveOrders() {
        const window = list("orders");
        const page = window.page;
        const model = page.tableModel;
        tryVerify(() => model.rowCount() >= 50, 10000);
        compare(page.tableView.pager.currentPage, 1);
        const newest = orderId("NW-1026");
        compare(model.rowId(0), newest);
        const view = page.tableView.contentTable;
        const idColumn = columnNamed(model, "id");
        verify(idColumn >= 0);
        view.forceLayout();
        tryVerify(() => {
                const cell = view.itemAtCell(Qt.point(idColumn, 0));
                return cell && cell.shownText === newest;
            }, 5000, "NW-1026 in the first row");
        const stored = RecordsFixture.list("orders", ["id", "orderNumber", "status", "pickupDate"]);
        const orders = new Map(stored.map(o => [String(o.id), o]));
        for (let row = 0; row < model.rowCount(); ++row) {
            const order = orders.get(model.rowId(row));
            verify(order, "row " + row);
            const past = order.status === "Completed" && String(order.pickupDate).startsWith("2025");
            verify(!past, order.orderNumber + " on the first page");
        }
        window.destroy();
    }
    // The orders list as it opens (newest first), the live orders and the
    // newest past loads: every row of its first page reads as a load, with
    // its shipper and consignee, in the model and in the cells the user
    // scrolls through.
    function test_ordersListOpensOnWholeLoads() {
        const window = list("orders");
        const page = window.page;
        const model = page.tableModel;
        tryVerify(() => model.rowCount() >= 50, 10000);
        const shipper = columnNamed(model, "pickupName");
        const consignee = columnNamed(model, "deliveryName");
        verify(shipper >= 0 && consignee >= 0);
        for (let row = 0; row < model.rowCount(); ++row) {
            for (const column of [shipper, consignee])
                verify(String(model.data(model.index(row, column)) || "") !== "", "row " + row + " column " + column);
        }
        const view = page.tableView.contentTable;
        view.forceLayout();
        for (let step = 0; step < 6; ++step) {
            for (let row = view.topRow; row <= view.bottomRow; ++row) {
                const cell = view.itemAtCell(Qt.point(shipper, row));
                if (cell)
                    verify(cell.shownText !== "", "shown row " + row);
            }
            view.contentY += view.height;
            view.forceLayout();
        }
    }
    // The movements list calls each movement's order by the order's load
    // number, as the orders list and the order window do: the movement of
    // demo order NW-1001 reads OB-44120 under "Load Number" and the order's
    // id under "Order ID", on whichever page the user finds it.
    function test_movementsCallTheirOrderByItsLoadNumber() {
        const order = RecordsFixture.list("orders", ["id", "orderNumber"]).find(entry => entry.orderNumber === "NW-1001");
        verify(order, "demo order NW-1001");
        const window = list("movements");
        const page = window.page;
        const model = page.tableModel;
        const pager = page.tableView.pager;
        const orderColumn = columnNamed(model, "orderId");
        verify(orderColumn >= 0);
        const rowOfOrder = () => {
            for (let row = 0; row < model.rowCount(); ++row) {
                if (String(model.data(model.index(row, orderColumn))) === String(order.id))
                    return row;
            }
            return -1;
        };
        loads.target = model;
        while (rowOfOrder() < 0) {
            const next = findChild(pager, "nextPageButton");
            verify(next.enabled, "NW-1001's movement is on one of the pages");
            const before = pager.currentPage;
            loads.clear();
            mouseClick(next);
            tryVerify(() => loads.count > 0 && pager.currentPage === before + 1 && !pager.loading, 10000);
        }
        const view = page.tableView;
        // What the row shows under each header laid out; read again until
        // both columns are, as the list may still be placing its cells.
        const shownRow = () => {
            const row = rowOfOrder();
            const shown = {};
            if (row < 0)
                return shown;
            TableScroll.toRow(testCase, view.contentTable, row, TableView.AlignTop);
            view.header.forceLayout();
            view.contentTable.forceLayout();
            for (let column = 0; column < view.headerModel.columnCount(); ++column) {
                const head = view.header.itemAtCell(Qt.point(column, 0));
                const cell = view.contentTable.itemAtCell(Qt.point(column, row));
                if (head && cell)
                    shown[head.headerText.split("\n")[0]] = String(cell.displayValue);
            }
            return shown;
        };
        let shown = {};
        tryVerify(() => {
                shown = shownRow();
                return shown["Order ID"] !== undefined && shown["Load Number"] !== undefined;
            }, 10000, "the row's Order ID and Load Number are laid out");
        compare(shown["Order ID"], String(order.id));
        compare(shown["Load Number"], "OB-44120");
    }
    // The orders list filtered through its search form, exported through
    // the service as the pager offers it, read back from the workbook.
    function exportFilteredOrders(loadNumber, fileName) {
        const window = list("orders");
        const page = window.page;
        const model = page.tableModel;
        const pager = page.tableView.pager;
        loads.target = model;
        // A later page first, where the user looked before filtering.
        loads.clear();
        mouseClick(findChild(pager, "nextPageButton"));
        tryVerify(() => loads.count > 0 && pager.currentPage === 2, 10000, "the second page");
        mouseClick(findChild(pager, "searchButton"));
        const dialog = page.searchDialog;
        tryCompare(dialog, "opened", true);
        const search = findChild(dialog.contentItem, "loadNumberField");
        const field = findChild(search, "searchText");
        verify(field);
        // "Contains" as the operator.
        const box = findChild(search, "operatorBox");
        for (let row = 0; row < box.count; ++row) {
            if (box.textAt(row) === "Contains")
                box.currentIndex = row;
        }
        compare(box.currentText, "Contains");
        mouseClick(field);
        // Typed key by key into the list's window (the test's key clicks
        // go to its own).
        for (const character of loadNumber)
            field.insert(field.cursorPosition, character);
        loads.clear();
        mouseClick(dialog.standardButton(T.Dialog.Ok));
        tryVerify(() => loads.count > 0 && !pager.loading && model.rowCount() > 0, 10000, "the filtered list");
        mouseClick(findChild(pager, "exportButton"));
        const exportDialog = pager.exportDialog;
        tryCompare(exportDialog, "opened", true);
        const listPage = pager.currentPage;
        const exportPage = exportDialog.pageToExport;
        const ok = exportDialog.standardButton(T.Dialog.Ok);
        verify(ok && ok.enabled, "the export dialog offers OK");
        ok.clicked();
        tryCompare(exportDialog, "visible", false);
        compare(exportDialog.typeToExport, "xlsx");
        // The file chosen in the save dialog (the system's, not drawn here).
        const path = RecordsFixture.tempPath(fileName + ".xlsx");
        pager.saveDialog.close();
        pager.exportTo("file://" + path, path);
        tryCompare(pager.exportedFileDialog, "visible", true, 15000);
        pager.exportedFileDialog.close();
        const rows = RecordsFixture.xlsxRows(path);
        verify(rows.length > 0, "a workbook");
        const idColumn = rows[0].findIndex(title => String(title).toUpperCase() === "ID");
        verify(idColumn >= 0, rows[0]);
        const shown = [];
        for (let row = 0; row < model.rowCount(); ++row)
            shown.push(String(model.rowId(row)));
        window.destroy();
        return {
            "count": model.count,
            "shown": shown,
            "listPage": listPage,
            "page": exportPage,
            "ids": rows.slice(1).map(row => String(row[idColumn]))
        };
    }
    function test_filteredOrdersExportHoldsTheFilteredRows_data() {
        // Demo: O'Brien Hauling's live loads OB-44120, OB-44133 and
        // OB-44140 are NW-1001, NW-1009 and NW-1015; the past loads NW-2001
        // to NW-2099 carry the load numbers LD-2001 to LD-2099.
        return [{
                "tag": "one page of them",
                "loadNumber": "OB-",
                "orders": ["NW-1015", "NW-1009", "NW-1001"]
            }, {
                "tag": "more than a page of them",
                "loadNumber": "LD-20",
                "count": 99
            }, {
                // LD-2001 to LD-2128: the list's second page of 50 is
                // carried over as the export's second page of 100.
                "tag": "more than an export's page of them",
                "loadNumber": "LD-2",
                "count": 128
            }];
    }
    function test_filteredOrdersExportHoldsTheFilteredRows(data) {
        const exported = exportFilteredOrders(data.loadNumber, "filtered " + data.tag);
        if (data.orders !== undefined)
            compare(exported.ids, data.orders.map(orderId));
        compare(exported.count, data.orders !== undefined ? data.orders.length : data.count);
        // The list's page is carried over to the export's pages of 100
        // rows, lowered to the last of them only.
        compare(exported.page, Math.min(exported.listPage, Math.ceil(exported.count / 100)));
        const first = (exported.page - 1) * 100;
        compare(exported.ids.length, Math.min(100, exported.count - first));
        // The rows the list shows that lie in the exported page are exported.
        for (let i = 0; i < exported.shown.length; ++i) {
            const index = (exported.listPage - 1) * 50 + i;
            if (index >= first && index < first + 100)
                verify(exported.ids.indexOf(exported.shown[i]) >= 0, "shown order " + exported.shown[i] + " is exported");
        }
    }
    // The orders list filtered through the Status column's filter dialog,
    // one choice or the Or of two, exported as the pager offers it: the
    // workbook holds the rows the list shows.
    function test_statusFilteredOrdersExportTheirRows_data() {
        return [{
                "tag": "one status",
                "statuses": ["Delivered"]
            }, {
                "tag": "the Or of two",
                "statuses": ["Delivered", "In Progress"]
            }];
    }
    function test_statusFilteredOrdersExportTheirRows(data) {
        const window = list("orders");
        const page = window.page;
        const model = page.tableModel;
        const pager = page.tableView.pager;
        loads.target = model;
        const control = page.tableView;
        const dialog = control.d.openColumnFilterDialog(control.columnIndex("status"));
        verify(dialog, "the Status column's filter");
        for (let i = 0; i < data.statuses.length; ++i) {
            if (i > 0) {
                dialog.addRow();
                dialog.rows.setProperty(i, "or", true);
            }
            tryVerify(() => dialog.editorAt(i) !== null, 5000, "the editor of row " + i);
            const box = dialog.editorAt(i);
            tryVerify(() => box.count > 0, 5000);
            for (let row = 0; row < box.count; ++row) {
                if (box.textAt(row) === data.statuses[i])
                    box.currentIndex = row;
            }
            compare(box.currentText, data.statuses[i]);
        }
        loads.clear();
        dialog.close();
        tryVerify(() => loads.count > 0 && !pager.loading, 10000, "the filtered list");
        const stored = RecordsFixture.list("orders", ["id", "status"]);
        const wanted = data.statuses.map(text => text.replace(/ /g, ""));
        const expected = stored.filter(o => wanted.indexOf(o.status) >= 0).length;
        verify(expected > 0);
        tryCompare(model, "count", expected, 10000);
        const shown = [];
        for (let row = 0; row < model.rowCount(); ++row)
            shown.push(String(model.rowId(row)));
        mouseClick(findChild(pager, "exportButton"));
        const exportDialog = pager.exportDialog;
        tryCompare(exportDialog, "opened", true);
        const ok = exportDialog.standardButton(T.Dialog.Ok);
        verify(ok && ok.enabled, "the export dialog offers OK");
        ok.clicked();
        tryCompare(exportDialog, "visible", false);
        const path = RecordsFixture.tempPath("status " + data.tag + ".xlsx");
        pager.saveDialog.close();
        pager.exportTo("file://" + path, path);
        tryCompare(pager.exportedFileDialog, "visible", true, 15000);
        pager.exportedFileDialog.close();
        const rows = RecordsFixture.xlsxRows(path);
        verify(rows.length > 0, "a workbook");
        const idColumn = rows[0].findIndex(title => String(title).toUpperCase() === "ID");
        verify(idColumn >= 0, rows[0]);
        compare(rows.slice(1).map(row => String(row[idColumn])).sort(), shown.slice().sort());
        window.destroy();
    }
    // The file the pager's export writes of the list as it is filtered now,
    // read back: the ids of its rows.
    function exportedIds(pager, fileName) {
        mouseClick(findChild(pager, "exportButton"));
        const exportDialog = pager.exportDialog;
        tryCompare(exportDialog, "opened", true);
        const ok = exportDialog.standardButton(T.Dialog.Ok);
        verify(ok && ok.enabled, "the export dialog offers OK");
        ok.clicked();
        tryCompare(exportDialog, "visible", false);
        const path = RecordsFixture.tempPath(fileName + ".xlsx");
        pager.saveDialog.close();
        pager.exportTo("file://" + path, path);
        tryCompare(pager.exportedFileDialog, "visible", true, 15000);
        pager.exportedFileDialog.close();
        const rows = RecordsFixture.xlsxRows(path);
        verify(rows.length > 0, "a workbook");
        const idColumn = rows[0].findIndex(title => String(title).toUpperCase() === "ID");
        verify(idColumn >= 0, rows[0]);
        return rows.slice(1).map(row => String(row[idColumn]));
    }
    // The rows of the file the pager's export writes of the list, read back
    // (the first row holds the titles).
    function exportedRows(pager, fileName) {
        mouseClick(findChild(pager, "exportButton"));
        const exportDialog = pager.exportDialog;
        tryCompare(exportDialog, "opened", true);
        const ok = exportDialog.standardButton(T.Dialog.Ok);
        verify(ok && ok.enabled, "the export dialog offers OK");
        ok.clicked();
        tryCompare(exportDialog, "visible", false);
        const path = RecordsFixture.tempPath(fileName + ".xlsx");
        pager.saveDialog.close();
        pager.exportTo("file://" + path, path);
        tryCompare(pager.exportedFileDialog, "visible", true, 15000);
        pager.exportedFileDialog.close();
        const rows = RecordsFixture.xlsxRows(path);
        verify(rows.length > 0, "a workbook");
        return rows;
    }
    // Types into a field of the list's window as a user would, key by key
    // after what it holds (the test's key clicks go to its own window).
    function typeInto(field, text) {
        verify(field, "the field to type into");
        // A field the operator has just shown takes clicks once laid out.
        tryVerify(() => field.visible && field.width > 0, 5000, "the field is shown");
        waitForItemPolished(field.parent);
        // On its text, left of any button the field holds. (A date search
        // moves the focus on by itself once a date is whole.)
        mouseClick(field, Math.min(10, field.width / 2), field.height / 2);
        if (field.objectName !== "dateText")
            tryVerify(() => field.activeFocus, 5000, "the click gives the field the focus");
        field.cursorPosition = field.text.length;
        for (const character of text)
            field.insert(field.cursorPosition, character);
    }
    // Shows a hidden column of the list through its columns dialog, as the
    // user shows it.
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
        if (!box.checked) {
            mouseClick(box);
            tryCompare(dialog, "stateChanged", true);
        }
        tryCompare(box, "checked", true);
        dialog.close();
        tryCompare(dialog, "visible", false, 5000);
    }
    // After Refresh every cell the user sees shows its row's value: the
    // reused cells of a reloaded page, centred and not, hold no blank from
    // an earlier layout (GLP-20850's Empty Miles read blank while the
    // column's total counted it).
    // A search that finds nothing says so in the banner with the column's
    // title in bold and the typed text as it was typed.
    function test_anEmptySearchNamesItsColumnInBold() {
        const window = list("customers");
        const page = window.page;
        const view = page.tableView.searchView;
        view.visible = true;
        tryVerify(() => view.columnBox !== null && view.editor !== null, 5000);
        const columns = view.columnBox.model;
        for (let row = 0; row < columns.rowCount(); ++row) {
            if (columns.data(columns.index(row, 0), ColumnsModel.NameRole) === "name")
                view.columnBox.currentIndex = row;
        }
        const title = view.columnBox.currentText;
        view.editor.text = "<i>Nobody & Sons</i>";
        view.editor.formFilter();
        const banner = page.messageNotifier;
        tryVerify(() => banner.visible && banner.text.indexOf("We couldn't find any result for: ") === 0, 10000, banner.text);
        compare(banner.textFormat, Text.StyledText);
        compare(banner.text, "We couldn't find any result for: <b>" + title + "</b> Contains '&lt;i&gt;Nobody &amp; Sons&lt;/i&gt;'");
        view.editor.text = "";
        view.editor.formFilter();
        tryVerify(() => page.tableModel.rowCount() > 0, 10000);
        // A later message is plain text again.
        banner.showError("<b>as typed</b>");
        compare(banner.textFormat, Text.PlainText);
        banner.hideMessage();
    }
    // The pager's columns button opens the list's columns dialog, as the
    // header's menu entry of the same name does.
    function test_pagersColumnsButtonOpensTheColumnsDialog() {
        const window = list("orders");
        const page = window.page;
        const button = findChild(page.tableView.pager, "columnsButton");
        verify(button, "the pager's columns button");
        tryVerify(() => button.visible && button.width > 0, 5000, "the button is shown");
        mouseClick(button);
        tryVerify(() => page.tableView.columnsDialog && page.tableView.columnsDialog.opened, 5000, "the columns dialog opens");
        page.tableView.columnsDialog.close();
    }
    function test_refreshedCellsShowTheirValues() {
        const window = list("orders");
        const page = window.page;
        const model = page.tableModel;
        const pager = page.tableView.pager;
        const control = page.tableView;
        loads.target = model;
        if (control.columnIndex("emptyMiles") < 0) {
            loads.clear();
            showColumn(page, "Empty Miles");
            tryVerify(() => control.columnIndex("emptyMiles") >= 0 && loads.count > 0 && !pager.loading, 10000, "Empty Miles shown");
        }
        const id = orderId("NW-1011");
        const view = control.contentTable;
        const emptyMiles = columnNamed(model, "emptyMiles");
        const rowOfOrder = () => {
            for (let row = 0; row < model.rowCount(); ++row) {
                if (String(model.rowId(row)) === id)
                    return row;
            }
            return -1;
        };
        const check = (pass) => {
            const row = rowOfOrder();
            verify(row >= 0, "GLP-20850 on the first page");
            TableScroll.toRow(testCase, view, row, TableView.AlignTop);
            TableScroll.toColumn(testCase, view, emptyMiles, TableView.AlignLeft);
            view.forceLayout();
            // A centred cell shows its text again within a moment of its reuse.
            const cellText = () => {
                const cell = view.itemAtCell(Qt.point(emptyMiles, row));
                return cell ? cell.shownText : "(no cell)";
            };
            tryVerify(() => cellText() !== "" && cellText() === String(model.data(model.index(row, emptyMiles))), 5000,
                "GLP-20850's Empty Miles " + pass + ": " + cellText() + " for " + model.data(model.index(row, emptyMiles)));
            tryVerify(() => {
                    for (let r = view.topRow; r <= view.bottomRow; ++r) {
                        for (let c = view.leftColumn; c <= view.rightColumn; ++c) {
                            const cell = view.itemAtCell(Qt.point(c, r));
                            const value = model.data(model.index(r, c));
                            if (cell && cell.textOf(value) !== cell.shownText)
                                return false;
                        }
                    }
                    return true;
                }, 5000, "every shown cell " + pass);
        };
        check("as the list opens");
        for (let pass = 1; pass <= 3; ++pass) {
            loads.clear();
            mouseClick(findChild(pager, "refreshButton"));
            tryVerify(() => loads.count > 0 && !pager.loading, 10000, "the refreshed list");
            check("after Refresh " + pass);
        }
        window.destroy();
    }
    // The orders list filtered through a date or a number column's filter
    // dialog (one condition, or the Or of two), exported as the pager
    // offers it: the workbook holds exactly the rows the list shows, and
    // those are the orders the condition names.
    function test_dateAndNumberFilteredOrdersExportTheirRows_data() {
        // Days around the demo's today: the live orders' pickups.
        const day = offset => {
            const date = new Date();
            date.setDate(date.getDate() + offset);
            return Qt.formatDate(date, "M/d/yyyy");
        };
        const dayStart = offset => {
            const date = new Date();
            date.setHours(0, 0, 0, 0);
            date.setDate(date.getDate() + offset);
            return date.getTime();
        };
        return [{
                "tag": "a date-time between two",
                "column": "shipperDateFrom",
                "title": "Scheduled Pickup From",
                "rows": [{
                        "operator": "Is between",
                        "values": [day(-2) + " 0:00", day(2) + " 0:00"]
                    }],
                "holds": value => {
                    const at = new Date(value).getTime();
                    return at >= dayStart(-2) && at <= dayStart(2);
                }
            }, {
                "tag": "an amount greater than",
                "column": "rate",
                "title": "Rate",
                "rows": [{
                        "operator": "Is greater than",
                        "values": ["2500"]
                    }],
                "holds": value => Number(value) > 2500
            }, {
                "tag": "a number between two",
                "column": "loadedMiles",
                "title": "Loaded Miles",
                "rows": [{
                        "operator": "Is between",
                        "values": ["500", "700"]
                    }],
                "holds": value => Number(value) >= 500 && Number(value) <= 700
            }, {
                "tag": "the Or of two amounts",
                "column": "rate",
                "title": "Rate",
                "rows": [{
                        "operator": "Is less than",
                        "values": ["700"]
                    }, {
                        "operator": "Is greater than",
                        "values": ["2800"]
                    }],
                "holds": value => Number(value) < 700 || Number(value) > 2800
            }];
    }
    function test_dateAndNumberFilteredOrdersExportTheirRows(data) {
        const window = list("orders");
        const page = window.page;
        const model = page.tableModel;
        const pager = page.tableView.pager;
        loads.target = model;
        const control = page.tableView;
        if (control.columnIndex(data.column) < 0) {
            loads.clear();
            showColumn(page, data.title);
            tryVerify(() => control.columnIndex(data.column) >= 0 && !pager.loading, 10000, data.title + " shown");
        }
        const dialog = control.d.openColumnFilterDialog(control.columnIndex(data.column));
        verify(dialog, "the filter of " + data.column);
        compare(dialog.filterName, data.column);
        tryCompare(dialog, "opened", true);
        for (let i = 0; i < data.rows.length; ++i) {
            if (i > 0) {
                dialog.addRow();
                dialog.rows.setProperty(i, "or", true);
            }
            tryVerify(() => dialog.editorAt(i) !== null, 5000, "the editor of row " + i);
            const editor = dialog.editorAt(i);
            const box = findChild(editor, "operatorBox");
            verify(box, "the operator of row " + i);
            tryVerify(() => box.count > 0, 5000);
            for (let row = 0; row < box.count; ++row) {
                if (box.textAt(row) === data.rows[i].operator)
                    box.currentIndex = row;
            }
            compare(box.currentText, data.rows[i].operator);
            const values = data.rows[i].values;
            const fields = editor.objectName === "DateSearch"
                ? [findChild(findChild(editor, "firstDate"), "dateText"), findChild(findChild(editor, "secondDate"), "dateText")]
                : editor.objectName === "MoneySearch"
                ? [findChild(editor, "firstAmount"), findChild(editor, "secondAmount")]
                : [findChild(editor, "firstValue"), findChild(editor, "secondValue")];
            for (let v = 0; v < values.length; ++v)
                typeInto(fields[v], values[v]);
        }
        loads.clear();
        // OK, as the user ends the dialog: the field typed last loses its focus first.
        mouseClick(dialog.standardButton(T.Dialog.Ok));
        tryCompare(dialog, "visible", false);
        verify(dialog.filter !== "", "a filter of " + data.column);
        tryVerify(() => loads.count > 0 && !pager.loading, 10000, "the filtered list");
        const stored = RecordsFixture.list("orders", ["id", data.column]);
        const expected = stored.filter(o => o[data.column] !== null && o[data.column] !== undefined && data.holds(o[data.column]))
            .map(o => String(o.id)).sort();
        verify(expected.length > 0 && expected.length < stored.length, "demo orders on both sides of " + data.tag);
        verify(expected.length <= 50, "one page of them");
        tryCompare(model, "count", expected.length, 10000);
        const shown = [];
        for (let row = 0; row < model.rowCount(); ++row)
            shown.push(String(model.rowId(row)));
        compare(shown.slice().sort(), expected);
        compare(exportedIds(pager, "filtered " + data.tag).sort(), expected);
        window.destroy();
    }
    function test_buttonsFollowTheRights() {
        const admin = list("drivers");
        for (const name of ["addButton", "importButton", "editButton", "deleteButton"])
            verify(findChild(admin.page, name).visible, name);
        compare(findChild(admin.page, "editButton").text, "Edit");
        verify(!findChild(admin.page, "closeButton").visible);
        admin.destroy();
        verify(RecordsFixture.signIn("custom@northwind.example.com"));
        const custom = list("drivers");
        for (const name of ["addButton", "importButton", "deleteButton"])
            verify(!findChild(custom.page, name).visible, name);
        const view = findChild(custom.page, "editButton");
        verify(view.visible);
        compare(view.text, "View");
        custom.destroy();
        verify(RecordsFixture.signIn("admin@northwind.example.com"));
    }
    // Import leads to an import model, Add, Edit and a double click to a
    // record page: a list without them does not offer them, whatever the
    // user's rights.
    function test_onlyWhatOpensIsOffered() {
        // Express codes and tolls have the import right and their import models.
        for (const name of ["express_codes", "tolls"]) {
            const imported = list(name);
            verify(WindowFactory.canImport(name));
            verify(findChild(imported.page, "importButton").visible, name);
            imported.destroy();
        }
        // Locations: the rights are there, their record page comes later.
        const locations = list("locations");
        const page = WindowFactory.hasRecordWindow("locations");
        verify(WindowFactory.canAdd("locations"));
        compare(findChild(locations.page, "addButton").visible, page);
        compare(findChild(locations.page, "editButton").visible, page);
        select(locations.page, 0);
        // Live windows only: a destroyed one leaves the list when the next opens.
        const live = () => WindowFactory.windowsList.filter(entry => entry && entry.visible !== undefined).length;
        const before = live();
        locations.page.tableView.rowDoubleClicked(String(locations.page.tableModel.rowId(0)));
        compare(live(), before + (page ? 1 : 0));
        if (!page)
            compare(WindowFactory.editViewWindow("locations", locations.page.tableModel.rowId(0)), null);
        locations.destroy();
        // Drivers have both.
        const drivers = list("drivers");
        verify(findChild(drivers.page, "importButton").visible);
        verify(findChild(drivers.page, "addButton").visible);
        drivers.destroy();
    }
    function test_deleteAsksAndRemovesTheRememberedRecord() {
        const first = RecordsFixture.addCustomer("Aaa Delete Me");
        RecordsFixture.addCustomer("Zzz Keep Me");
        const window = list("customers");
        const page = window.page;
        const model = page.tableModel;
        loads.target = model;
        const rowOf = id => {
            for (let row = 0; row < model.rowCount(); ++row) {
                if (model.rowId(row) === String(id))
                    return row;
            }
            return -1;
        };
        sortByName(model, Qt.AscendingOrder);
        // The reversed order must move the asked record: the middle row of
        // an odd count holds it in both orders.
        if (2 * rowOf(first) === model.rowCount() - 1) {
            RecordsFixture.addCustomer("Zzz Keep Me Too");
            sortByName(model, Qt.AscendingOrder);
        }
        const row = rowOf(first);
        verify(row >= 0);
        select(page, row);
        findChild(page, "deleteButton").clicked();
        tryVerify(() => page.deleteDialog.opened);
        compare(page.deleteDialog.title, "Delete element");
        // The list reloads before the answer (a save elsewhere), in another
        // order: the asked row now holds another record.
        sortByName(model, Qt.DescendingOrder);
        const standing = model.rowId(row);
        verify(standing !== String(first));
        page.deleteDialog.accept();
        tryVerify(() => TestServer.requestCount("customers/" + first, "DELETE") === 1, 10000);
        compare(TestServer.requestCount("customers/" + standing, "DELETE"), 0);
    }
    function test_doubleClickOpensTheRecord() {
        const window = list("customers");
        const page = window.page;
        select(page, 0);
        const id = String(page.tableView.selectedId);
        page.tableView.rowDoubleClicked(id);
        const record = WindowFactory.editViewWindow("customers", id, null);
        verify(record !== null);
        compare(record.title, "Customer - " + id);
        compare(record.page.parentAnalyticName, page.analyticsName);
    }
    // The Work Orders list and its export name each technician once, in the
    // order they were first put on the work order: WO-1001's oil change is
    // Shane Shop's, its brake inspection Owen Brooks's and Shane Shop's.
    function test_workOrdersNameEachTechnicianOnce() {
        const order = RecordsFixture.list("work-orders", ["id", "invoiceNumber"]).find(row => row.invoiceNumber === "WO-1001");
        verify(order, "WO-1001 is listed");
        const id = String(order.id);
        const window = list("work_orders");
        const page = window.page;
        const model = page.tableModel;
        const technician = columnNamed(model, "technician");
        verify(technician >= 0, "the Technician column shows");
        let row = -1;
        tryVerify(() => {
            for (let r = 0; r < model.rowCount(); ++r) {
                if (String(model.rowId(r)) === id)
                    row = r;
            }
            return row >= 0;
        }, 10000, "WO-1001's row");
        compare(String(model.data(model.index(row, technician))), "Shane Shop, Owen Brooks");
        const rows = exportedRows(page.tableView.pager, "work orders technicians");
        const idColumn = rows[0].findIndex(title => String(title).toUpperCase() === "ID");
        const technicianColumn = rows[0].findIndex(title => String(title) === "Technician");
        verify(idColumn >= 0 && technicianColumn >= 0, rows[0]);
        const exported = rows.slice(1).find(cells => String(cells[idColumn]) === id);
        verify(exported, "WO-1001 is exported");
        compare(String(exported[technicianColumn]), "Shane Shop, Owen Brooks");
        window.destroy();
    }
    function test_exportNameIsTheTitleAndToday() {
        const window = list("customers");
        compare(window.page.tableView.exportFileName, "Customers List " + Qt.formatDate(new Date(), "yyyy-MM-dd"));
    }
    function test_groupDeletionAsksWithTheServiceCounts() {
        const window = list("driver_groups");
        const page = window.page;
        page.tableModel.setSort("id", Qt.AscendingOrder);
        page.tableModel.select();
        tryVerify(() => page.tableModel.rowCount() > 0, 10000);
        let row = 0;
        for (let r = 0; r < page.tableModel.rowCount(); ++r) {
            if (Number(page.tableModel.rowId(r)) < Number(page.tableModel.rowId(row)))
                row = r;
        }
        select(page, row);
        findChild(page, "deleteButton").clicked();
        tryVerify(() => page.deleteGroupDialog.opened, 10000);
        verify(!page.deleteDialog.opened);
        compare(page.deleteGroupDialog.title, "Delete group");
        // The drivers in the group and those defaulting to it, as their records tell.
        const groupId = Number(page.tableModel.rowId(row));
        let assigned = 0;
        let defaults = 0;
        for (const driver of RecordsFixture.list("drivers", ["id", "groupIds", "defaultGroupId"])) {
            if ((driver.groupIds || []).map(Number).includes(groupId))
                ++assigned;
            if (Number(driver.defaultGroupId) === groupId)
                ++defaults;
        }
        verify(assigned >= 3);
        compare(page.deleteGroupDialog.message, assigned + " driver(s) are currently assigned to this group, " + defaults
                + " of which have it as default. Are you sure you want to proceed?");
        page.deleteGroupDialog.reject();
        compare(TestServer.requestCount("driver-groups/" + page.tableModel.rowId(row), "DELETE"), 0);
    }
    function test_settlementCells(data) {
        const window = WindowFactory.createWindow(data.page, {
                "title": data.name,
                "analyticsName": data.name,
                "tableModel": RecordsFixture.settlementRows(data.column, data.table)
            });
        const page = window.page;
        compare(page.openOnDoubleClick, false);
        page.openOnDoubleClick = true;
        compare(page.openOnDoubleClick, false);
        // Live windows only: a destroyed one leaves the list when the next opens.
        const live = () => WindowFactory.windowsList.filter(entry => entry && entry.visible !== undefined).length;
        const before = live();
        // Settlement "0" and an empty one open nothing.
        page.cellDoubleClicked(1, 2);
        page.cellDoubleClicked(2, 2);
        compare(WindowFactory.windowsList.filter(entry => entry !== null).length, before);
        // The settlement and the row's own record open in their record
        // windows where this build has them, and nothing opens otherwise.
        page.cellDoubleClicked(0, 2);
        compare(WindowFactory.windowsList.some(entry => entry && entry.title === "Settlement - 31"), WindowFactory.hasRecordWindow("settlements"));
        page.cellDoubleClicked(0, 1);
        compare(WindowFactory.windowsList.some(entry => entry && entry.title === data.record + " - 7"), WindowFactory.hasRecordWindow(data.table));
    }
    function test_settlementCells_data() {
        return [{
                "tag": "fuel card transactions",
                "page": "fuelCards/FuelCardTransactionsListPage",
                "name": "Fuel Card Transactions List",
                "table": "fuel_card_transactions",
                "column": 19,
                "record": "Fuel Card Transaction"
            }, {
                "tag": "tolls",
                "page": "tolls/TollsListPage",
                "name": "Tolls List",
                "table": "tolls",
                "column": 10,
                "record": "Toll"
            }];
    }
    // The cell of a list row under its column of field `key`, scrolled to as
    // the user scrolls: its header's full text, the cell's text and the tool
    // tip it shows on hover ("" each where nothing is drawn).
    function shownCell(page, row, key) {
        const view = page.tableView;
        const column = columnNamed(page.tableModel, key);
        verify(column >= 0, key);
        TableScroll.toCell(testCase, view.contentTable, column, Math.max(row, 0), TableView.Contain);
        view.contentTable.forceLayout();
        view.header.forceLayout();
        const head = view.header.itemAtCell(Qt.point(column, 0));
        const cell = row >= 0 ? view.contentTable.itemAtCell(Qt.point(column, row)) : null;
        // A reused cell shows no text for a moment while it is laid out anew.
        if (cell)
            tryVerify(() => !cell.relayout, 5000);
        return {
            "header": head ? String(head.headerText) : "",
            "text": cell ? String(cell.shownText) : "",
            "tip": cell ? String(cell.tipText) : ""
        };
    }
    // The texts of a row's cells under the columns of these fields.
    function shownRow(page, row, keys) {
        const shown = {};
        for (const key of keys)
            shown[key] = shownCell(page, row, key).text;
        return shown;
    }
    // A paged list's header lines add up the page: they say so while the
    // list holds more rows than the page, and say "Total" once it is whole.
    function test_headerTotalsNameThePage_data() {
        return [{
                "tag": "fuel card transactions",
                "table": "fuel_card_transactions",
                "column": "amount",
                // More than the largest page in all: made whole as one truck's.
                "whole": JSON.stringify({ "unit": { "$eq": "101" } })
            }, {
                "tag": "tolls",
                "table": "tolls",
                "column": "amount"
            }];
    }
    function test_headerTotalsNameThePage(data) {
        const window = list(data.table);
        const page = window.page;
        const model = page.tableModel;
        tryVerify(() => model.rowCount() === 50, 10000);
        verify(model.count > 50, "the list holds more than its first page");
        const paged = shownCell(page, -1, data.column).header;
        verify(/\nPage total: \$[0-9,.]+/.test(paged), paged);
        verify(paged.indexOf("\nTotal:") < 0, paged);
        // The whole list on one page: its lines are the list's.
        loads.target = model;
        loads.clear();
        model.limitCount = 1000;
        if (data.whole)
            model.filter = data.whole;
        model.select();
        tryVerify(() => loads.count > 0 && model.rowCount() === model.count, 10000);
        const whole = shownCell(page, -1, data.column).header;
        verify(/\nTotal: \$[0-9,.]+/.test(whole), whole);
        verify(whole.indexOf("Page") < 0, whole);
        window.destroy();
    }
    // The demo's past fuel purchases (the trips' "NW-IF-" invoices) name
    // the truck's driver and the city where they were bought.
    function test_fuelPurchasesNameTheirDriverAndCity() {
        const window = list("fuel_card_transactions");
        const page = window.page;
        const model = page.tableModel;
        tryVerify(() => model.rowCount() === 50, 10000);
        let trips = 0;
        for (let row = 0; row < model.rowCount(); ++row) {
            const shown = shownRow(page, row, ["invoice", "driverName", "city"]);
            if (!shown.invoice.startsWith("NW-IF-"))
                continue;
            ++trips;
            verify(shown.driverName !== "", shown.invoice + " names its driver");
            verify(shown.city !== "", shown.invoice + " names its city");
        }
        verify(trips > 0, "the first page holds trips' fuel");
        window.destroy();
    }
    // The last tolls posted: each has its post date and agency, and the
    // toll on Maria Lopez's own transponder is hers.
    function test_latestTollsReadWhole() {
        const window = list("tolls");
        const page = window.page;
        const model = page.tableModel;
        loads.target = model;
        loads.clear();
        model.setSort("postDate", Qt.DescendingOrder);
        model.select();
        tryVerify(() => loads.count > 0 && model.rowCount() > 0, 10000);
        let hers = false;
        for (let row = 0; row < 10; ++row) {
            const shown = shownRow(page, row, ["facilityAgency", "transponder", "driverName"]);
            // The date itself: this program's date formats come with a
            // configuration the test's session does not load.
            shown.postDate = String(model.cellData(row, "postDate") || "");
            verify(shown.postDate !== "", "row " + row + " " + JSON.stringify(shown));
            verify(shown.facilityAgency !== "", "row " + row + " " + JSON.stringify(shown));
            if (shown.transponder === "EZ-000120") {
                compare(shown.driverName, "Maria Lopez");
                hers = true;
            }
        }
        verify(hers, "the toll on EZ-000120 is among the latest");
        window.destroy();
    }
    // A void express code is greyed and says so; a leasing charge's rate
    // cell says how its charge is worked out, and its description names it.
    function test_voidCodesAndLeasesSayWhatTheyAre() {
        const codes = list("express_codes");
        const model = codes.page.tableModel;
        let voided = -1;
        for (let row = 0; row < model.rowCount(); ++row) {
            if (shownCell(codes.page, row, "refNumber").text === "REF-1")
                voided = row;
        }
        verify(voided >= 0, "REF-1 is listed");
        compare(shownCell(codes.page, voided, "originalAmount").tip, "Voided");
        compare(String(model.rowColor(voided)).toLowerCase(), "#9e9e9e");
        codes.destroy();

        const charges = list("driver_recurring_charges");
        const rows = charges.page.tableModel;
        let lease = -1;
        for (let row = 0; row < rows.rowCount(); ++row) {
            const shown = shownRow(charges.page, row, ["driverName", "subtype"]);
            if (shown.driverName === "Tom Becker" && shown.subtype.trim() !== "")
                lease = row;
        }
        verify(lease >= 0, "Tom Becker's lease is listed");
        const description = shownCell(charges.page, lease, "description").text;
        verify(description.indexOf("$150.00 a week plus $0.120 a mile") >= 0, description);
        compare(shownCell(charges.page, lease, "rate").tip, "Worked out in each pay run: the fixed charge plus the rate per mile");
        charges.destroy();
    }
    function test_titlesAndSettings() {
        compare(WindowFactory.tableWindow("fuel_cards").title, "Fuel Cards List");
        compare(WindowFactory.tableWindow("users").title, "Staff List");
        verify(!WindowFactory.tableWindow("zips").page.exportEnabled);
        verify(WindowFactory.tableWindow("customers").page.exportEnabled);
    }

    when: windowShown

    SignalSpy {
        id: loads
        signalName: "rowsLoaded"
    }
}
