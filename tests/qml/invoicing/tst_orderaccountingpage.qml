import QtQuick
import QtQuick.Controls as T
import QtTest
import ferrow.enums
import ferrow.models
import ferrow.testing
import qml
import ferrow.utils
import "../common/ScheduleSend.js" as ScheduleSend

// The Invoicing window against the local service: the buttons by status
// and right, the checked orders' figures, the invoice date dialog, the
// status changes and submissions with their progress and result texts,
// closing while something runs and the records behind the cells. Each test
// bills orders of its own (billed to a customer of its own) of the
// demo companies Northwind Freight Lines (TAFS), Northwind Brokerage
// (Saint John Capital) and NW Dedicated (no provider).
InvoicingPageCase {
    id: testCase
    function button(name) {
        const found = findChild(page, name);
        verify(found, name);
        return found;
    }
    function test_buttonsByRights(data) {
        verify(InvoicingFixture.signIn(data.email));
        try {
            openPage();
            for (const status of ["Delivered", "Invoiced"]) {
                choose(field("statusField"), status);
                compare(button("invoiceButton").visible, status === "Delivered" && data.invoice, status);
                compare(button("completeButton").visible, status === "Invoiced" && data.complete, status);
            }
        } finally {
            verify(InvoicingFixture.signIn("admin@northwind.example.com"));
        }
    }
    function test_buttonsByRights_data() {
        return [{
                "tag": "accounting: invoices, never completes",
                "email": "accounting@northwind.example.com",
                "invoice": true,
                "complete": false
            }, {
                "tag": "coordinator: neither",
                "email": "coordinator@northwind.example.com",
                "invoice": false,
                "complete": false
            }];
    }
    function test_buttonsByStatus(data) {
        const orders = addOrders("Northwind Freight Lines", data.stored, [{
                    "billingType": "Direct"
                }]);
        openPage();
        showOrders("Northwind Freight Lines", data.status, orders);
        compare(button("rollBackButton").visible, data.rollBack !== "");
        compare(button("invoiceButton").visible, data.invoice);
        compare(button("completeButton").visible, data.complete);
        if (data.rollBack === "")
            return;
        // A sent order is not checked by itself.
        page.tableView.model.setChecked(0, true);
        button("rollBackButton").clicked();
        tryVerify(() => page.orderRollBackDialog.opened);
        compare(page.orderRollBackDialog.title, "Do you want to roll back all checked Orders to " + data.rollBack + " status?");
        page.orderRollBackDialog.reject();
    }
    function test_buttonsByStatus_data() {
        return [{
                "tag": "Delivered",
                "stored": "Delivered",
                "status": "Delivered",
                "rollBack": "",
                "invoice": true,
                "complete": false
            }, {
                "tag": "TONU",
                "stored": "TONU",
                "status": "TONU",
                "rollBack": "",
                "invoice": true,
                "complete": false
            }, {
                "tag": "Invoiced",
                "stored": "Invoiced",
                "status": "Invoiced",
                "rollBack": "Delivered",
                "invoice": false,
                "complete": true
            }, {
                "tag": "Completed",
                "stored": "Completed",
                "status": "Completed",
                "rollBack": "Invoiced",
                "invoice": false,
                "complete": false
            }];
    }
    // Unsent orders come checked; orders billed neither way count and
    // total, but leave Submit and the download off.
    function test_checkedFigures() {
        const orders = addOrders("Northwind Freight Lines", "Delivered", [{
                    "billingType": "Direct",
                    "rate": 1000
                }, {
                    "billingType": "Factoring",
                    "rate": 500
                }, {
                    "billingType": "None",
                    "rate": 250
                }]);
        openPage();
        showOrders("Northwind Freight Lines", "Delivered", orders);
        compare(page.d.submitCount, 3);
        compare(page.d.totalAmount, "$1,750.00");
        compare(page.controller.directOrders, [orders.ids[0]]);
        compare(page.controller.factoringOrders, [orders.ids[1]]);
        tryVerify(() => page.controller.submitEnabled, 10000, "TAFS found");
        verify(page.submitButton.buttonEnabled);
        verify(page.exportButton.enabled);
        verify(button("invoiceButton").enabled);
        const model = page.tableView.model;
        model.setChecked(rowOf(orders.ids[0]), false);
        model.setChecked(rowOf(orders.ids[1]), false);
        compare(page.d.submitCount, 1);
        compare(page.d.totalAmount, "$250.00");
        verify(!page.submitButton.buttonEnabled, "nothing to submit");
        verify(!page.exportButton.enabled, "nothing to download");
        verify(button("invoiceButton").enabled);
        model.setChecked(rowOf(orders.ids[2]), false);
        compare(page.d.submitCount, 0);
        compare(page.d.totalAmount, "$0.00");
        compare(findChild(page, "ordersCount").text, "0");
        verify(!button("invoiceButton").enabled);
        verify(!page.submitButton.buttonEnabled);
        verify(!page.exportButton.enabled);
    }
    // Closing during a status change asks the service to cancel the job
    // and closes at once.
    function test_closeDuringStatusChange() {
        const orders = addOrders("Northwind Freight Lines", "Invoiced", [{
                    "billingType": "Direct"
                }]);
        openPage();
        showOrders("Northwind Freight Lines", "Invoiced", orders);
        page.tableView.model.setChecked(0, true);
        TestServer.holdJobs(true);
        const cancels = TestServer.requestCount("jobs/order-status/*", "DELETE");
        button("completeButton").clicked();
        tryVerify(() => page.moveToCompletedDialog.opened);
        page.moveToCompletedDialog.accept();
        tryVerify(() => page.changingStatusProgressDialog.opened);
        verify(page.processing);
        // The job has begun on the service.
        tryVerify(() => TestServer.requestCount("orders/complete", "POST") > 0, 10000);
        window.close();
        verify(window.visible, "the question comes first");
        tryVerify(() => page.closeDialog.opened);
        page.closeDialog.accept();
        tryVerify(() => !window || !window.visible, 5000, "closed at once");
        tryVerify(() => TestServer.requestCount("jobs/order-status/*", "DELETE") > cancels, 10000, "the cancel reached the service");
        TestServer.holdJobs(false);
        compare(TestServer.record(InvoicingFixture.tenant(), "orders", Number(orders.ids[0])).status, "Invoiced");
    }
    // Closing during a submission closes once the run has stopped.
    function test_closeDuringSubmission() {
        const orders = addOrders("NW Dedicated", "Delivered", [{
                    "billingType": "Direct"
                }]);
        openPage();
        showOrders("NW Dedicated", "Delivered", orders);
        TestServer.holdJobs(true);
        page.submitButton.buttonClicked();
        tryVerify(() => page.progressDialog.opened);
        tryVerify(() => TestServer.requestCount("orders-accounting/factoring", "POST") > 0, 10000);
        const cancels = TestServer.requestCount("jobs/invoice-submission/*", "DELETE");
        const shownPage = page;
        let stoppedWhenClosed = null;
        shownPage.forceClose.connect(() => {
                if (stoppedWhenClosed === null)
                    stoppedWhenClosed = !shownPage.processing && !shownPage.controller.canceling;
            });
        window.close();
        tryVerify(() => page.closeDialog.opened);
        verify(window.visible, "the question comes first");
        page.closeDialog.accept();
        tryVerify(() => !window || !window.visible, 10000, "closed when the run stopped");
        compare(stoppedWhenClosed, true, "open until the run had stopped");
        tryVerify(() => TestServer.requestCount("jobs/invoice-submission/*", "DELETE") > cancels, 10000, "the job was cancelled");
        TestServer.holdJobs(false);
    }
    // The record behind a cell, double-clicked with the mouse: the
    // column's record, else the order.
    function test_doubleClickOpensTheRecord() {
        const maria = idOf("drivers", "lastName", "Lopez");
        const orders = addOrders("Northwind Freight Lines", "Delivered", [{
                    "billingType": "Direct",
                    "driverId": Number(maria)
                }]);
        openPage();
        showOrders("Northwind Freight Lines", "Delivered", orders);
        const active = page.tableView.model.activeColumns();
        const wanted = {
            "5": "Driver - " + maria,
            "10": "Customer - " + orders.customer,
            "0": "Order - " + orders.ids[0],
            "1": "Order - " + orders.ids[0]
        };
        let seen = 0;
        for (let column = 0; column < active.rowCount(); ++column) {
            const id = String(active.data(active.index(column, 0), ColumnsModel.IdRole));
            if (!(id in wanted))
                continue;
            mouseDoubleClickSequence(cellOf(0, column), 40, 10);
            const title = wanted[id];
            tryVerify(() => WindowFactory.windowsList.some(open => open && open.title === title), 10000, title);
            // The record's window closes before the next cell is clicked.
            for (const open of WindowFactory.windowsList.slice()) {
                if (open && open.title === title)
                    open.destroy();
            }
            seen += 1;
        }
        verify(seen >= 3, "the ID column, the driver or customer column and the order column are shown");
    }
    // A right-click on a cell of any column offers "Check All" and
    // "Uncheck All" once, and the picked entry checks or unchecks every
    // order of the list.
    function test_checkAllFromAnyColumn(data) {
        const orders = addOrders("Northwind Freight Lines", "Delivered", [{
                    "billingType": "Direct"
                }, {
                    "billingType": "Direct",
                    "rate": 250
                }]);
        openPage();
        showOrders("Northwind Freight Lines", "Delivered", orders);
        compare(page.d.submitCount, 2, "unbilled orders come checked");
        for (const step of [["Uncheck All", 0], ["Check All", 2]]) {
            mouseClick(cellOf(data.row, data.column), 40, 10, Qt.RightButton);
            const menu = page.tableView.contextMenu;
            tryVerify(() => menu.opened, 5000, "the cell menu opened");
            // The entries shown, once the menu has laid them out whole.
            let shown = [];
            let picked = null;
            tryVerify(() => {
                shown = [];
                picked = null;
                for (let i = 0; i < menu.count; ++i) {
                    const item = menu.itemAt(i);
                    if (!item || !item.visible || item.height <= 0 || !item.text)
                        continue;
                    if (item.y + item.height > menu.contentItem.height)
                        return false;
                    shown.push(item.text);
                    if (item.text === step[0])
                        picked = item;
                }
                return picked !== null;
            }, 5000, step[0] + " shown");
            compare(shown.filter(text => text === "Check All").length, 1, shown.join(", "));
            compare(shown.filter(text => text === "Uncheck All").length, 1, shown.join(", "));
            mouseClick(picked);
            tryVerify(() => !menu.visible, 5000, "the menu closed");
            tryCompare(page.d, "submitCount", step[1], 5000, step[0]);
            compare(page.tableView.model.checkedIdList().length, step[1]);
        }
    }
    function test_checkAllFromAnyColumn_data() {
        return [{
                "tag": "the column of the check boxes",
                "row": 0,
                "column": 0
            }, {
                "tag": "another column",
                "row": 1,
                "column": 3
            }];
    }
    // The red banner of a list that found nothing goes once a later list
    // brings orders; the next list that finds nothing shows it again.
    // Demo: Invoicing opens on Northwind Freight Lines' invoiced orders
    // that no export waits for: NW-2127, Lone Star Steel's open invoice,
    // not on an empty list.
    function test_opensOnTheOpenInvoices() {
        const nw2127 = idOf("orders", "orderNumber", "NW-2127");
        openPage();
        compare(field("statusField").currentText, "Invoiced");
        choose(field("companyField"), "Northwind Freight Lines");
        const listed = () => {
            const model = page.tableView.model;
            for (let row = 0; row < model.rowCount(); ++row)
                if (String(model.rowId(row)) === nw2127)
                    return true;
            return false;
        };
        tryVerify(() => !page.tableView.pager.loading && listed(), 10000, "NW-2127 is listed");
        verify(!page.notifier.visible || page.notifier.text !== "We couldn't find any result for the query", "no empty list's banner");
    }
    function test_emptyResultBannerGoesWhenOrdersArrive() {
        const orders = addOrders("Northwind Freight Lines", "Delivered", [{
                    "billingType": "Direct"
                }]);
        openPage();
        // The banner stays its full time, as a user sees it, not the
        // tests' scaled one.
        findChild(page.notifier, "hideTimer").interval = 8000;
        compare(field("statusField").currentText, "Invoiced");
        choose(field("companyField"), "Northwind Freight Lines");
        listAnswers.target = page.tableView;
        const customerField = field("customerField");
        customerField.forceActiveFocus();
        customerField.itemId = orders.customer;
        // The answer of the list narrowed to the test's customer, not an
        // earlier one of the company alone (which another test's invoiced
        // order would fill).
        tryVerify(() => listOfCustomerAnswered(orders.customer) && !page.tableView.pager.loading && page.tableView.model.count === 0, 10000);
        verify(page.notifier.visible, "the empty list's banner");
        compare(page.notifier.text, "We couldn't find any result for the query");
        listAnswers.clear();
        choose(field("statusField"), "Delivered");
        listAnswers.wait(10000);
        compare(page.tableView.model.count, 1);
        verify(!page.notifier.visible, "the banner is gone while the order shows");
        listAnswers.clear();
        choose(field("statusField"), "Completed");
        listAnswers.wait(10000);
        verify(page.notifier.visible, "the empty list's banner again");
        compare(page.notifier.text, "We couldn't find any result for the query");
    }
    // Factoring and direct orders of a company without a provider: the
    // direct ones go, the factoring ones are listed as errors.
    function test_finishedWithErrors() {
        const orders = addOrders("NW Dedicated", "Delivered", [{
                    "billingType": "Direct"
                }, {
                    "billingType": "Factoring"
                }]);
        openPage();
        showOrders("NW Dedicated", "Delivered", orders);
        // The banner hides itself after a few seconds; its text stays.
        tryVerify(() => page.notifier.visible || page.notifier.text !== "", 10000, "the missing provider is a warning");
        verify(!page.controller.submitEnabled);
        verify(page.submitButton.buttonEnabled, "the direct order can go");
        compare(page.submitButton.toolTipText, "Files cannot be processed. Check the Accounting preferences");
        page.submitButton.buttonClicked();
        tryVerify(() => page.messageDialog.opened, 20000);
        compare(page.messageDialog.title, "Finished with errors");
        compare(page.messageDialog.detailedText, "Files cannot be processed. Check the Accounting Preferences: Order(s) " + orders.ids[1] + ".");
        verify(!page.processing);
        verify(!page.progressDialog.opened);
    }
    function test_invoiceDialog(data) {
        const orders = addOrders("Northwind Freight Lines", "Delivered", [{
                    "billingType": "Direct"
                }]);
        openPage();
        showOrders("Northwind Freight Lines", "Delivered", orders);
        const company = page.searchView.companyId;
        const previous = Config.getValue(Config.InvoiceUseDeviveryDate, company);
        Config.setValue(Config.InvoiceUseDeviveryDate, data.setting, company, true);
        const dialog = page.invoiceDateDialog;
        button("invoiceButton").clicked();
        tryVerify(() => dialog.opened);
        compare(dialog.deliveryDateBox.checked, data.setting === "1");
        if (data.setting !== "1") {
            compare(dialog.dateField.text, Qt.formatDate(DateHelper.currentServerDate(), Config.getValue(Config.DateFormat)), "preset to today");
            verify(dialog.acceptableValue);
            // No date, no OK.
            dialog.dateField.text = "";
            tryVerify(() => !dialog.acceptableValue);
            compare(dialog.standardButtons, T.Dialog.Cancel, "Cancel only");
            dialog.selectedDate = DateHelper.currentServerDate();
            tryVerify(() => dialog.acceptableValue);
        } else {
            dialog.dateField.text = "";
            verify(dialog.acceptableValue, "the delivery dates need no date");
            verify(!dialog.dateField.enabled);
        }
        TestServer.clearRequestLog();
        dialog.accept();
        compare(page.changingStatusProgressDialog.title, "Moving to Invoiced...");
        verify(page.processing);
        tryVerify(() => !page.processing, 20000);
        verify(!page.changingStatusProgressDialog.opened);
        const body = TestServer.requestLog("orders/invoice")[0].body;
        compare(body.ids, [orders.ids[0]]);
        if (data.setting === "1") {
            compare(body.deliveryDateAsInvoiceDate, true);
            verify(body.date === undefined);
        } else {
            compare(body.date, Qt.formatDate(DateHelper.currentServerDate(), "yyyy-MM-dd"));
        }
        const invoiced = TestServer.record(InvoicingFixture.tenant(), "orders", Number(orders.ids[0]));
        compare(invoiced.status, "Invoiced");
        // Its status changed today, whichever day it is billed on.
        verify(typeof invoiced.statusChangeDate === "string", JSON.stringify(invoiced.statusChangeDate));
        // The instant is UTC; its day is the company's (Chicago), which may
        // be a day behind this machine's.
        compare(DateHelper.formatDateTime(new Date(invoiced.statusChangeDate), "yyyy-MM-dd"), Qt.formatDate(DateHelper.currentServerDate(), "yyyy-MM-dd"));
        Config.setValue(Config.InvoiceUseDeviveryDate, previous === undefined ? "" : previous, company, true);
    }
    function test_invoiceDialog_data() {
        return [{
                "tag": "a date of the user's",
                "setting": "0"
            }, {
                "tag": "the delivery dates, by the company's setting",
                "setting": "1"
            }];
    }
    // Submit sends an invoiced order's files: "All files have been
    // processed successfully", and its Date Billed stays the day it was
    // billed (ticked by hand, as a billed order comes unticked).
    function test_submitKeepsTheDateBilled() {
        const billedAt = "2026-12-30T19:59:00.000Z";
        const orders = addOrders("NW Dedicated", "Invoiced", [{
                    "billingType": "Direct",
                    "emailSentDate": billedAt
                }]);
        openPage();
        showOrders("NW Dedicated", "Invoiced", orders);
        const model = page.tableView.model;
        compare(model.checkedIdList().length, 0, "a billed order comes unticked");
        model.setChecked(0, true);
        tryCompare(page.d, "submitCount", 1, 5000);
        tryVerify(() => page.submitButton.buttonEnabled, 5000);
        page.submitButton.buttonClicked();
        tryVerify(() => page.messageDialog.opened, 20000);
        compare(page.messageDialog.detailedText, "All files have been processed successfully");
        compare(TestServer.record(InvoicingFixture.tenant(), "orders", Number(orders.ids[0])).emailSentDate, billedAt);
    }
    // The progress text: a percentage of a provider's job, a count of
    // files downloaded.
    function test_progressTexts(data) {
        const orders = addOrders("NW Dedicated", "Delivered", [{
                    "billingType": "Direct"
                }]);
        openPage();
        showOrders("NW Dedicated", "Delivered", orders);
        const texts = [];
        page.progressDialog.messageTextChanged.connect(() => texts.push(page.progressDialog.messageText));
        if (data.folder) {
            page.folderDialog.fileName = InvoicingFixture.folder("download");
            page.folderDialog.accepted();
        } else {
            // Held until the service has answered with the job, so that
            // the window hears each of its steps.
            TestServer.holdJobs(true);
            page.submitButton.buttonClicked();
            tryVerify(() => TestServer.requestLog("orders-accounting/factoring").some(entry => entry.method === "POST" && entry.status > 0), 10000);
            TestServer.holdJobs(false);
        }
        tryVerify(() => page.messageDialog.opened, 20000);
        verify(texts.some(text => data.pattern.test(text)), texts.join(" | "));
    }
    function test_progressTexts_data() {
        return [{
                "tag": "submission",
                "folder": false,
                "pattern": /^\d+ out of 100 %$/
            }, {
                "tag": "download",
                "folder": true,
                "pattern": /^1 orders out of 1 were processed$/
            }];
    }
    // Visible Columns: a column hidden or shown keeps every header over
    // its own cells, while the dialog is open and after it closes.
    function test_columnsKeepTheirCells() {
        const orders = addOrders("Northwind Freight Lines", "Delivered", [{
                    "invoiceNumber": "IQC-7101",
                    "loadNumber": "IQC-L1"
                }]);
        openPage();
        showOrders("Northwind Freight Lines", "Delivered", orders);
        // Wide enough for every column at once.
        window.width = 8000;
        const control = page.tableView;
        // The header title and the cell text of each shown column.
        const grid = () => {
            control.header.forceLayout();
            control.contentTable.forceLayout();
            const out = [];
            for (let c = 0; c < control.headerModel.columnCount(); ++c) {
                const head = control.header.itemAtCell(Qt.point(c, 0));
                const cell = control.contentTable.itemAtCell(Qt.point(c, 0));
                const value = cell ? cell.displayValue : undefined;
                out.push([head ? head.headerText.split("\n")[0] : "?", value === undefined || value === null ? "" : String(value)]);
            }
            return out;
        };
        const under = title => {
            const pair = grid().find(entry => entry[0] === title);
            return pair ? pair[1] : "?";
        };
        tryVerify(() => under("Load Number") === "IQC-L1", 5000, JSON.stringify(grid()));
        compare(under("Invoice #"), "?", "not shown at first");
        const dialog = control.openColumnsDialog();
        tryCompare(dialog, "opened", true);
        const list = dialog.columnsList;
        const entry = title => {
            list.forceLayout();
            for (let row = 0; row < list.count; ++row) {
                const item = list.itemAtIndex(row);
                if (item && item.title === title)
                    return item;
            }
            fail("no column " + title);
        };
        // Shown, then hidden again, from the dialog.
        // While the dialog is open the rows are not loaded again: the new
        // column is empty, the others keep their own values.
        mouseClick(findChild(entry("Invoice #"), "columnBox"));
        tryVerify(() => under("Invoice #") === "", 5000, JSON.stringify(grid()));
        compare(under("Load Number"), "IQC-L1", JSON.stringify(grid()));
        mouseClick(findChild(entry("Invoice #"), "columnBox"));
        tryVerify(() => under("Invoice #") === "?", 5000);
        compare(under("Load Number"), "IQC-L1", JSON.stringify(grid()));
        mouseClick(findChild(entry("Invoice #"), "columnBox"));
        tryVerify(() => under("Invoice #") === "", 5000);
        // The change is kept a turn later; closing then loads the rows again.
        tryCompare(dialog, "stateChanged", true, 5000);
        TestServer.clearRequestLog();
        dialog.close();
        tryVerify(() => TestServer.requestCount("orders-accounting/list") > 0 && !page.processing && control.model.count === 1, 10000);
        tryVerify(() => under("Invoice #") === "IQC-7101", 5000, JSON.stringify(grid()));
        compare(under("Load Number"), "IQC-L1", JSON.stringify(grid()));
    }
    // As the user shows a column: the pager's Visible Columns, the column's
    // box, Done; the column's cell then reads its value, without the
    // pager's refresh.
    function test_aColumnShownThroughTheDialogReadsItsValues() {
        const orders = addOrders("Northwind Freight Lines", "Delivered", [{
                    "invoiceNumber": "IQC-7301",
                    "loadNumber": "IQC-L3"
                }]);
        openPage();
        showOrders("Northwind Freight Lines", "Delivered", orders);
        window.width = 1300;
        const control = page.tableView;
        const button = findChild(page, "columnsButton");
        tryVerify(() => button.visible && button.width > 0, 5000, "the pager's columns button");
        mouseClick(button);
        tryVerify(() => control.columnsDialog && control.columnsDialog.opened, 5000);
        const dialog = control.columnsDialog;
        const list = dialog.columnsList;
        let box = null;
        for (let row = 0; row < list.count && !box; ++row) {
            list.positionViewAtIndex(row, ListView.Contain);
            const entry = findChild(list.itemAtIndex(row), "columnBox");
            if (entry && entry.text === "Invoice #")
                box = entry;
        }
        verify(box, "Invoice # in the dialog");
        verify(!box.checked);
        mouseClick(box);
        tryCompare(box, "checked", true);
        wait(50); // the user's hand moves to Done
        const lists = TestServer.requestCount("orders-accounting/list");
        mouseClick(findChild(dialog, "doneButton"));
        tryCompare(dialog, "visible", false, 5000);
        tryVerify(() => TestServer.requestCount("orders-accounting/list") > lists, 10000, "closing loads the list again");
        tryVerify(() => !page.processing && control.model.count === 1, 10000);
        let column = -1;
        for (let c = 0; c < control.headerModel.columnCount(); ++c) {
            if (String(control.headerModel.data(control.headerModel.index(0, c), ColumnsModel.TitleRole)) === "Invoice #")
                column = c;
        }
        verify(column >= 0);
        tryVerify(() => String(cellOf(0, column).displayValue) === "IQC-7301", 5000, "the cell reads " + cellOf(0, column).displayValue);
        // The list as it was, for the tests after this one.
        const again = control.openColumnsDialog();
        tryCompare(again, "opened", true);
        for (let row = 0; row < list.count; ++row) {
            list.positionViewAtIndex(row, ListView.Contain);
            const entry = findChild(list.itemAtIndex(row), "columnBox");
            if (entry && entry.text === "Invoice #" && entry.checked)
                mouseClick(entry);
        }
        tryCompare(again, "stateChanged", true, 5000);
        again.close();
        tryVerify(() => !page.processing, 10000);
    }
    // A column shown while the list is scrolled sideways, left of the view,
    // in it or right of it: every header stays over its own column's cells.
    function test_columnShownWhileScrolledKeepsTheHeaders_data() {
        return [{
                "tag": "left of the view",
                "title": "Invoice #"
            }, {
                "tag": "in the view",
                "title": "Customer Zip"
            }, {
                "tag": "right of the view",
                "title": "Scheduled For"
            }];
    }
    function test_columnShownWhileScrolledKeepsTheHeaders(data) {
        const orders = addOrders("Northwind Freight Lines", "Delivered", [{
                    "invoiceNumber": "IQC-7201",
                    "loadNumber": "IQC-L2"
                }]);
        openPage();
        showOrders("Northwind Freight Lines", "Delivered", orders);
        window.width = 1200;
        const control = page.tableView;
        const body = control.contentTable;
        tryVerify(() => body.rows === 1 && body.contentWidth > body.width + 1000, 5000, body.rows + " rows, " + body.contentWidth + " wide in " + body.width);
        body.contentX = 1000;
        // Each laid-out column: where its header and its cell stand, and
        // the header's title against the column's.
        const offsets = () => {
            const out = [];
            for (let c = 0; c < control.headerModel.columnCount(); ++c) {
                const head = control.header.itemAtCell(Qt.point(c, 0));
                const cell = body.itemAtCell(Qt.point(c, 0));
                if (head && cell && head.width > 0) {
                    const title = String(control.headerModel.data(control.headerModel.index(0, c), ColumnsModel.TitleRole));
                    out.push([c, head.x, cell.x, head.width, cell.width, head.headerText.split("\n")[0], title]);
                }
            }
            return out;
        };
        const misplaced = () => offsets().filter(entry => entry[1] !== entry[2] || entry[3] !== entry[4] || entry[5] !== entry[6]);
        const settled = () => offsets().length > 0 && misplaced().length === 0;
        tryVerify(settled, 5000, JSON.stringify(offsets()));
        // The column's box in the columns dialog, clicked.
        const toggle = () => {
            const dialog = control.openColumnsDialog();
            tryCompare(dialog, "opened", true);
            const list = dialog.columnsList;
            dialog.searchField.text = data.title;
            let entry = null;
            tryVerify(() => {
                    list.forceLayout();
                    for (let row = 0; row < list.count; ++row) {
                        const item = list.itemAtIndex(row);
                        if (item && item.title === data.title)
                            entry = item;
                    }
                    return entry !== null;
                }, 5000, data.title);
            mouseClick(findChild(entry, "columnBox"));
            return dialog;
        };
        const columns = control.headerModel.columnCount();
        const dialog = toggle();
        tryVerify(() => control.headerModel.columnCount() === columns + 1, 5000);
        tryVerify(settled, 5000, JSON.stringify(misplaced()));
        tryCompare(dialog, "stateChanged", true, 5000);
        dialog.close();
        tryVerify(() => !page.processing && control.model.count === 1, 10000);
        tryVerify(settled, 5000, JSON.stringify(misplaced()));
        // The list as it was, for the tests after this one.
        const again = toggle();
        tryVerify(() => control.headerModel.columnCount() === columns, 5000);
        tryCompare(again, "stateChanged", true, 5000);
        again.close();
        tryVerify(() => !page.processing, 10000);
    }
    // The "Scheduled" button comes after the page is complete, at the end
    // of the top row.
    function test_scheduledItem() {
        openPage();
        tryVerify(() => page.d.scheduledItem !== null);
        compare(page.d.scheduledItem.type, ScheduledJobManager.Invoicing);
        compare(page.d.scheduledItem.action, ScheduledJobManager.InvoicingFactoring);
        // "Scheduled" ends the top row, clear of the status's buttons.
        const rollBack = button("rollBackButton");
        verify(rollBack.visible);
        const item = page.d.scheduledItem;
        const row = page.topButtons;
        tryVerify(() => item.width > 0 && Math.abs(item.mapToItem(row, item.width, 0).x - row.width) < 1, 5000, "at the row's end");
        verify(item.mapToItem(row, 0, 0).x >= rollBack.x + rollBack.width, "clear of Roll Back");
        // Its list drops down under the row's right half, inside the
        // window, its "View all" or empty-list text clear of the title.
        item.button.clicked();
        const popup = item.popup;
        tryCompare(popup, "opened", true, 5000);
        compare(popup.width, row.width / 2 - 2);
        const content = window.contentItem;
        const left = popup.contentItem.mapToItem(content, 0, 0).x;
        verify(left >= content.width / 2 - 20, "under the right half: " + left);
        verify(left + popup.width <= content.width + 1, "inside the window: " + (left + popup.width) + " of " + content.width);
        const viewAll = findChild(popup.contentItem, "viewAll");
        const title = viewAll.parent.children[0];
        verify(title.x + title.contentWidth <= viewAll.x, "the title " + title.contentWidth + " wide, clear of " + viewAll.text);
        popup.close();
    }
    // Saint John Capital asks for its payment values only when factoring
    // orders go.
    function test_saintJohnValuesOnlyForFactoring(data) {
        const orders = addOrders("Northwind Brokerage", "Delivered", [{
                    "billingType": data.billingType
                }]);
        openPage();
        showOrders("Northwind Brokerage", "Delivered", orders);
        tryCompare(page.controller, "factoringProviderType", FactoringProvider.SaintJohn, 10000);
        TestServer.clearRequestLog();
        page.submitButton.buttonClicked();
        compare(page.saintJohnPopup.opened || page.saintJohnPopup.visible, data.popup);
        compare(page.processing, !data.popup);
        if (data.popup) {
            tryVerify(() => page.saintJohnPopup.frame.editModel !== null && !page.saintJohnPopup.frame.editModel.loading, 10000);
            compare(TestServer.requestCount("orders-accounting/factoring", "POST"), 0, "nothing sent before the values");
            page.saintJohnPopup.close();
        } else {
            tryVerify(() => page.messageDialog.opened, 20000);
            compare(TestServer.requestCount("orders-accounting/factoring", "POST"), 1);
        }
    }
    function test_saintJohnValuesOnlyForFactoring_data() {
        return [{
                "tag": "factoring orders: the values first",
                "billingType": "Factoring",
                "popup": true
            }, {
                "tag": "direct orders only: at once",
                "billingType": "Direct",
                "popup": false
            }];
    }
    // Northwind Brokerage's invoiced factoring order submitted: the Saint
    // John form shows its fields whole, and a payment date typed, or picked
    // with a click in the calendar, offers Ok with both boxes left at their
    // first choices (ACH, Cash on Delivery).
    function test_saintJohnOkComesWithThePaymentDate(data) {
        const orders = addOrders("Northwind Brokerage", "Invoiced", [{
                    "billingType": "Factoring"
                }]);
        openPage();
        showOrders("Northwind Brokerage", "Invoiced", orders);
        tryCompare(page.controller, "factoringProviderType", FactoringProvider.SaintJohn, 10000);
        tryVerify(() => page.submitButton.buttonEnabled, 5000);
        mouseClick(page.submitButton);
        const popup = page.saintJohnPopup;
        tryCompare(popup, "opened", true, 5000);
        const frame = popup.frame;
        tryVerify(() => frame.item !== null && frame.editModel !== null && !frame.editModel.loading, 10000);
        const form = frame.item;
        const ok = findChild(frame, "okButton");
        compare(form.paymentTypeBox.currentText, "ACH");
        compare(form.deliveryTypeBox.currentText, "Cash on Delivery");
        verify(!ok.enabled);
        waitForRendering(form, 5000);
        // The form shows whole, with nothing to scroll: each field lies in
        // its view, above the buttons.
        const view = form.parent.parent.parent;
        verify(view.contentHeight <= view.height, "the form " + view.contentHeight + " high in a view of " + view.height);
        const bottom = ok.mapToItem(view, 0, 0).y;
        for (const control of [form.paymentTypeBox, form.deliveryTypeBox, form.paymentDateField]) {
            const at = control.mapToItem(view, 0, 0);
            verify(at.y >= 0 && at.y + control.height <= Math.min(view.height, bottom), control.objectName + " at " + at.y + " to " + (at.y + control.height) + " of " + view.height);
        }
        const tomorrow = new Date();
        tomorrow.setDate(tomorrow.getDate() + 1);
        const field = form.paymentDateField;
        if (data.typed) {
            mouseClick(findChild(field, "dateText"));
            for (const character of (tomorrow.getMonth() + 1) + "/" + tomorrow.getDate() + "/" + tomorrow.getFullYear())
                keyClick(character);
        } else {
            mouseClick(findChild(field, "calendarButton"));
            const calendar = findChild(field, "calendarPopup");
            verify(calendar);
            tryCompare(calendar, "opened", true, 5000);
            const view = findChild(calendar.contentItem, "monthView");
            let cell = null;
            tryVerify(() => {
                    const month = view.itemAt(view.contentX + view.width / 2, 10);
                    const grid = month ? findChild(month, "monthGrid") : null;
                    const cells = grid ? grid.contentItem.children : [];
                    for (let i = 0; i < cells.length; ++i) {
                        const m = cells[i]["model"];
                        if (m && m.year === tomorrow.getFullYear() && m.month === tomorrow.getMonth() && m.day === tomorrow.getDate())
                            cell = cells[i];
                    }
                    return cell !== null;
                }, 5000, "tomorrow in the calendar");
            mouseClick(cell);
            tryCompare(calendar, "opened", false, 5000);
        }
        compare(field.text, (tomorrow.getMonth() + 1) + "/" + tomorrow.getDate() + "/" + tomorrow.getFullYear());
        tryVerify(() => ok.enabled, 5000, "Ok offered");
        compare([frame.editModel.paymentType, frame.editModel.deliveryType], ["ACH", "Cash on Delivery"]);
        TestServer.clearRequestLog();
        mouseClick(ok);
        tryVerify(() => !popup.opened, 5000);
        tryVerify(() => page.messageDialog.opened, 20000);
        const sent = TestServer.requestLog("orders-accounting/factoring");
        compare(sent.length, 1);
        compare([sent[0].body.paymentType, sent[0].body.deliveryType], ["ACH", "Cash on Delivery"]);
        verify(String(sent[0].body.paymentDate).indexOf(Qt.formatDate(tomorrow, "yyyy-MM-dd")) === 0, sent[0].body.paymentDate);
        page.messageDialog.accept();
    }
    function test_saintJohnOkComesWithThePaymentDate_data() {
        return [{
                "tag": "typed",
                "typed": true
            }, {
                "tag": "picked in the calendar",
                "typed": false
            }];
    }
    // An order scheduled for tomorrow and then sent at once leaves its
    // scheduled submission, which would send it a second time: the
    // Scheduled list shows that submission with no order left, withdrawn.
    function test_sentAtOnceLeavesItsSchedule() {
        const orders = addOrders("NW Dedicated", "Delivered", [{
                    "billingType": "Direct"
                }]);
        const order = Number(orders.ids[0]);
        openPage();
        const hideScheduled = field("hideScheduledBox");
        if (hideScheduled.checked)
            mouseClick(hideScheduled);
        showOrders("NW Dedicated", "Delivered", orders);
        const timeBox = findChild(page, "sendTimeBox");
        timeBox.currentIndex = 1; // Tomorrow
        tryCompare(page.controller.scheduledSendModel, "sendTime", 1);
        page.submitButton.buttonClicked();
        tryVerify(() => page.messageDialog.opened, 20000);
        const job = TestServer.record(InvoicingFixture.tenant(), "orders", order).scheduledJobID;
        verify(job, "a scheduled job holds the order");
        page.messageDialog.accept();
        tryVerify(() => !page.messageDialog.opened, 5000);

        timeBox.currentIndex = 0; // Now
        tryCompare(page.controller.scheduledSendModel, "sendTime", 0);
        tryVerify(() => shownIds().indexOf(String(order)) >= 0 && !page.tableView.pager.loading, 10000, "still listed");
        const model = page.tableView.model;
        if (model.checkedIdList().indexOf(String(order)) < 0)
            model.setChecked(rowOf(order), true);
        tryCompare(page.d, "submitCount", 1, 5000);
        tryVerify(() => page.submitButton.buttonEnabled, 5000);
        page.submitButton.buttonClicked();
        tryVerify(() => page.messageDialog.opened, 20000);
        compare(page.messageDialog.detailedText, "All files have been processed successfully");
        page.messageDialog.accept();

        const stored = TestServer.record(InvoicingFixture.tenant(), "orders", order);
        verify(!stored.scheduledJobID, "no longer scheduled: " + stored.scheduledJobID);
        const held = TestServer.record(InvoicingFixture.tenant(), "scheduled-jobs", job);
        compare(held.jobParams.ids.map(Number).indexOf(order), -1, "out of the job's orders");
        compare(held.status, "Canceled");

        // What the Scheduled list shows of it.
        const item = page.d.scheduledItem;
        tryVerify(() => item !== null, 5000);
        item.button.clicked();
        tryCompare(item.popup, "opened", true, 5000);
        const list = item.listModel;
        const rowOfJob = () => {
            for (let row = 0; row < list.rowCount(); ++row) {
                if (Number(list.data(list.index(row, 0), 259)) === Number(job))
                    return row;
            }
            return -1;
        };
        tryVerify(() => rowOfJob() >= 0, 10000, "the job listed");
        const message = String(list.data(list.index(rowOfJob(), 0), 257));
        verify(message.indexOf("/orders/" + order + "\"") < 0, message);
        compare(String(list.data(list.index(rowOfJob(), 0), 260)), "Canceled");
        item.popup.close();
    }
    // The send date is marked missing only for a custom time left empty.
    function test_sendDateMarkedOnlyForAnEmptyCustomTime() {
        openPage();
        ScheduleSend.checkMarks(testCase, page, {
                "immediately": ScheduleSendModel.Immediately,
                "tomorrow": ScheduleSendModel.Tomorrow,
                "custom": ScheduleSendModel.Custom
            });
    }
    // A later send time: the run is scheduled and says when.
    function test_scheduledSubmission() {
        const orders = addOrders("NW Dedicated", "Delivered", [{
                    "billingType": "Direct"
                }]);
        openPage();
        showOrders("NW Dedicated", "Delivered", orders);
        const timeBox = findChild(page, "sendTimeBox");
        timeBox.currentIndex = 1; // Tomorrow
        tryCompare(page.controller.scheduledSendModel, "sendTime", 1);
        page.submitButton.buttonClicked();
        tryVerify(() => page.messageDialog.opened, 20000);
        compare(page.messageDialog.title, "Finished");
        const when = page.controller.scheduledSendModel.getSendDate(1);
        compare(page.messageDialog.detailedText, "All files have been scheduled to be sent at " + Qt.formatDateTime(when, Config.getValue(Config.DateTimeFormat)) + " successfully");
        const stored = TestServer.record(InvoicingFixture.tenant(), "orders", Number(orders.ids[0]));
        verify(stored.scheduledJobID !== null && stored.scheduledJobID !== undefined, "a scheduled job holds the order");
        timeBox.currentIndex = 0;
    }

    name: "AccountingPage"

    // The answers of the orders list, one a load.
    SignalSpy {
        id: listAnswers
        signalName: "loadingFinished"
    }
}
