import QtQuick
import QtQuick.Controls as T
import QtTest
import ferrow.testing
import qml
import ferrow.utils

// The scheduled job window against the local service: Northwind's
// scheduled invoicing export of the demo, and jobs of the test's own over
// orders of its own.
TestCase {
    id: testCase

    property var window: null

    function addJob(status, ids) {
        return InvoicingFixture.addRecord("scheduled-jobs", {
                "type": "Invoicing",
                "action": "InvoicingFactoring",
                "status": status,
                "scheduledDate": new Date(Date.now() + 86400000).toISOString(),
                "jobParams": {
                    "ids": ids.map(Number),
                    "companyId": freightLines()
                }
            });
    }
    function addOrder(fields) {
        return InvoicingFixture.addOrder(Object.assign({
                    "status": "Delivered",
                    "invoicingCompanyId": freightLines(),
                    "billingType": "Direct",
                    "hold": false
                }, fields || {}));
    }
    function cleanup() {
        for (const opened of WindowFactory.windowsList) {
            if (opened && opened !== window && String(opened.title).indexOf("Order") === 0)
                opened.destroy();
        }
        if (window) {
            window.destroy();
            window = null;
        }
        TestServer.clearRequestLog();
    }
    // The stored record of that kind whose members hold the values.
    function findRecord(path, values) {
        for (let id = 1; id < 80; ++id) {
            const record = InvoicingFixture.record(path, String(id));
            if (Object.keys(values).every(key => record[key] === values[key]))
                return id;
        }
        return 0;
    }
    function freightLines() {
        return findRecord("companies", {
                "name": "Northwind Freight Lines"
            });
    }
    function open(id) {
        window = WindowFactory.editViewWindow("scheduled_jobs", String(id), null);
        verify(window !== null);
        WindowFactory.showWindow(window);
        tryVerify(() => window.page.item !== null && !window.page.editModel.loading, 10000);
        const page = window.page.item;
        tryVerify(() => page.itemsTable !== null, 10000);
        return page;
    }
    function rowOf(table, id) {
        for (let row = 0; row < table.rowCount(); ++row) {
            if (String(table.rowId(row)) === String(id))
                return row;
        }
        return -1;
    }
    function serverIds(job) {
        return InvoicingFixture.record("scheduled-jobs", String(job)).jobParams.ids.map(String).sort();
    }
    function tableIds(page) {
        const table = page.editModel.itemsTableModel;
        const ids = [];
        for (let row = 0; row < table.rowCount(); ++row)
            ids.push(String(table.rowId(row)));
        return ids.sort();
    }
    function test_aJobThatRanIsReadOnly(data) {
        const order = addOrder();
        const page = open(addJob(data.status, [order]));
        verify(page.scheduledForField.readOnly);
        verify(!page.addButton.enabled);
        verify(!page.removeButton.enabled);
        tryCompare(page.editModel.itemsTableModel, "count", 1, 10000);
        // Its rows still open.
        page.itemsTable.doubleClicked(0);
        tryVerify(() => WindowFactory.windowsList.some(opened => opened && String(opened.title).indexOf("Order") === 0 && String(opened.title).endsWith(" - " + order)), 10000);
        page.itemsTable.selectedId = order;
        verify(page.viewButton.enabled);
    }
    function test_aJobThatRanIsReadOnly_data() {
        return [{
                "tag": "Successful",
                "status": "Successful"
            }, {
                "tag": "Error",
                "status": "Error"
            }];
    }
    function test_checkedRowsWinOverTheSelection() {
        const selected = addOrder();
        const first = addOrder();
        const second = addOrder();
        const job = addJob("Scheduled", [selected, first, second]);
        const page = open(job);
        const table = page.editModel.itemsTableModel;
        tryCompare(table, "count", 3, 10000);
        // Orders not billed yet start checked, as on the invoicing page.
        table.uncheckAll();
        tryCompare(page, "checkedCount", 0);
        page.itemsTable.selectedId = selected;
        table.setChecked(rowOf(table, first), true);
        table.setChecked(rowOf(table, second), true);
        tryCompare(page, "checkedCount", 2);
        verify(page.removeButton.enabled);
        page.removeButton.clicked();
        tryVerify(() => page.removeDialog.opened);
        page.removeDialog.accept();
        tryCompare(table, "count", 1, 10000);
        compare(serverIds(job), [String(selected)]);
        compare(tableIds(page), serverIds(job));
        // Nothing checked: the selected row goes.
        page.itemsTable.selectedId = selected;
        tryCompare(page, "checkedCount", 0);
        page.removeButton.clicked();
        tryVerify(() => page.removeDialog.opened);
        page.removeDialog.accept();
        tryCompare(table, "count", 0, 10000);
        compare(serverIds(job), []);
    }
    function test_theAddDialogOffersFreeItemsOfTheCompany() {
        const member = addOrder();
        const free = addOrder();
        const otherCompany = addOrder({
                "invoicingCompanyId": findRecord("companies", {
                        "name": "Northwind Brokerage"
                    })
            });
        const unassigned = addOrder({
                "status": "Unassigned"
            });
        const job = addJob("Scheduled", [member]);
        const inOtherJob = addOrder({
                "scheduledJobID": Number(addJob("Scheduled", []))
            });
        const page = open(job);
        tryCompare(page.editModel.itemsTableModel, "count", 1, 10000);
        page.addButton.clicked();
        const dialog = page.addDialog;
        tryVerify(() => dialog.opened && dialog.tableModel !== null, 10000);
        tryVerify(() => rowOf(dialog.tableModel, free) >= 0, 10000);
        for (const refused of [otherCompany, unassigned, inOtherJob])
            compare(rowOf(dialog.tableModel, refused), -1, String(refused));
        dialog.tableModel.setChecked(rowOf(dialog.tableModel, free), true);
        tryVerify(() => dialog.standardButton(T.Dialog.Ok) !== null, 10000);
        dialog.accept();
        tryCompare(page.editModel.itemsTableModel, "count", 2, 10000);
        compare(tableIds(page), serverIds(job));
        // Now in the job, it is offered no more.
        tryVerify(() => !dialog.visible);
        page.addButton.clicked();
        tryVerify(() => dialog.opened, 10000);
        dialog.tableModel.select();
        tryVerify(() => rowOf(dialog.tableModel, free) < 0 && dialog.tableModel.rowCount() > 0, 10000);
        dialog.reject();
    }
    // A settlements job offers the settlements of its company that no job
    // holds; the one checked in the dialog joins the job.
    function test_aSettlementsJobOffersFreeSettlements() {
        const company = freightLines();
        const settlement = fields => InvoicingFixture.addRecord("settlements", Object.assign({
                        "date": "2026-01-05",
                        "invoicingCompanyId": company,
                        "companyName": "Northwind Freight Lines",
                        "total": 100
                    }, fields || {}));
        const member = settlement();
        const free = settlement();
        const otherCompany = settlement({
                "invoicingCompanyId": findRecord("companies", {
                        "name": "Northwind Brokerage"
                    })
            });
        const settlementsJob = ids => InvoicingFixture.addRecord("scheduled-jobs", {
                "type": "Settlements",
                "action": "SettlementsSending",
                "status": "Scheduled",
                "scheduledDate": new Date(Date.now() + 86400000).toISOString(),
                "jobParams": {
                    "ids": ids.map(Number),
                    "companyId": company
                }
            });
        const job = settlementsJob([member]);
        // A settlement is held by the job that lists it.
        const inOtherJob = settlement();
        settlementsJob([inOtherJob]);
        const page = open(job);
        tryCompare(page.editModel.itemsTableModel, "count", 1, 10000);
        mouseClick(page.addButton);
        const dialog = page.addDialog;
        tryVerify(() => dialog.opened && dialog.tableModel !== null, 10000);
        tryVerify(() => rowOf(dialog.tableModel, free) >= 0, 10000);
        for (const refused of [member, otherCompany, inOtherJob])
            compare(rowOf(dialog.tableModel, refused), -1, String(refused));
        dialog.tableModel.setChecked(rowOf(dialog.tableModel, free), true);
        tryVerify(() => dialog.standardButton(T.Dialog.Ok) !== null, 10000);
        dialog.accept();
        tryCompare(page.editModel.itemsTableModel, "count", 2, 10000);
        compare(tableIds(page), serverIds(job));
    }
    function test_theScheduledDemoJobIsEditable() {
        const job = findRecord("scheduled-jobs", {
                "type": "Invoicing",
                "action": "InvoicingExport",
                "status": "Scheduled"
            });
        verify(job > 0);
        const page = open(job);
        verify(!page.scheduledForField.readOnly);
        verify(page.scheduledForField.mandatory);
        verify(page.addButton.enabled);
        // Editable from the service's time on, not before.
        const now = DateHelper.currentServerDateTime().getTime();
        const minimum = page.scheduledForField.minimumDate.getTime();
        verify(Math.abs(minimum - now) < 120000, String(minimum - now));
    }

    height: 600
    visible: true
    when: windowShown
    width: 800
}
