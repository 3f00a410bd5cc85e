import QtQuick
import QtTest
import ferrow.testing
import qml
import ferrow.utils

// Pictures for a person to look at, taken only when FERROW_SCREENSHOT names
// a file (run one function under Xvfb; the command is in docs/screenshots.md): the
// demo's scheduled invoicing export, the Saint John form as the invoicing
// page hosts it, and the invoicing page with its Scheduled list and its TAFS
// debtor question.
TestCase {
    id: testCase

    // The stored record of that kind whose members hold the values.
    function findRecord(path, values) {
        for (let id = 1; id < 80; ++id) {
            const record = InvoicingFixture.record(path, String(id));
            if (Object.keys(values).every(key => record[key] === values[key]))
                return id;
        }
        return 0;
    }
    // Invoicing on Northwind Freight Lines' delivered orders (three of the
    // picture's own billed to Prairie Grain Co-op), then the TAFS debtor
    // question for two of them (the service's answer armed).
    function test_invoicingWindow() {
        const path = InvoicingFixture.screenshotPath();
        if (path === "")
            skip("FERROW_SCREENSHOT is not set");
        const lines = findRecord("companies", {
                "name": "Northwind Freight Lines"
            });
        const prairie = findRecord("customers", {
                "name": "Prairie Grain Co-op"
            });
        for (const rate of [1850, 2200, 975]) {
            InvoicingFixture.addOrder({
                    "status": "Delivered",
                    "invoicingCompanyId": lines,
                    "customerId": prairie,
                    "billCustomerId": prairie,
                    "billingType": "Factoring",
                    "rate": rate,
                    "hold": false
                });
        }
        WindowFactory.openPage("planning/OrderAccountingPage");
        const window = WindowFactory.singlePages["planning/OrderAccountingPage"];
        const page = window.page;
        window.width = 1100;
        window.height = 700;
        tryVerify(() => page.searchView.companyId > 0, 10000);
        const companyField = findChild(page.searchView, "companyField");
        for (let row = 0; row < companyField.count; ++row) {
            if (companyField.textAt(row) === "Northwind Freight Lines")
                companyField.currentIndex = row;
        }
        findChild(page.searchView, "statusField").currentIndex = 0; // Delivered
        tryVerify(() => page.tableView.model.count > 0 && page.d.submitCount > 0, 10000);
        wait(500);
        grabImage(window.contentItem).save(path);
        // The Scheduled list dropped down under the top row.
        const scheduled = page.d.scheduledItem;
        scheduled.button.clicked();
        tryVerify(() => scheduled.popup.opened, 5000);
        wait(500);
        grabImage(window.contentItem).save(path.replace(/\.png$/, "") + "-scheduled.png");
        scheduled.popup.close();
        tryVerify(() => !scheduled.popup.visible, 5000);
        const ids = page.tableView.model.checkedIdList();
        TestServer.armFault("orders-accounting/factoring", 422, 1, {
                "body": {
                    "message": ids.slice(0, 2).map(id => "Order " + id + " Skipped order. Default debtor provided.").join("\n")
                }
            });
        page.controller.factoringOrders = ids.slice(0, 2);
        page.controller.directOrders = [];
        page.controller.startProcessing("");
        tryVerify(() => page.tafsDebtorDialog.opened, 20000);
        wait(500);
        grabImage(window.contentItem).save(path.replace(/\.png$/, "") + "-debtors.png");
        page.tafsDebtorDialog.decisionButton.clicked();
        tryVerify(() => !page.processing, 20000);
        window.destroy();
    }
    // Submit on a factoring order of Northwind Brokerage (Saint John
    // Capital): the page's form over the invoicing window, a day typed, and
    // its calendar open.
    function test_saintJohnForm() {
        const path = InvoicingFixture.screenshotPath();
        if (path === "")
            skip("FERROW_SCREENSHOT is not set");
        const brokerage = findRecord("companies", {
                "name": "Northwind Brokerage"
            });
        const order = InvoicingFixture.addOrder({
                "status": "Delivered",
                "invoicingCompanyId": brokerage,
                "billingType": "Factoring",
                "rate": 1450,
                "hold": false
            });
        verify(order !== "");
        WindowFactory.openPage("planning/OrderAccountingPage");
        const window = WindowFactory.singlePages["planning/OrderAccountingPage"];
        const page = window.page;
        window.width = 1100;
        window.height = 700;
        tryVerify(() => page.searchView.companyId > 0, 10000);
        const companyField = findChild(page.searchView, "companyField");
        for (let row = 0; row < companyField.count; ++row) {
            if (companyField.textAt(row) === "Northwind Brokerage")
                companyField.currentIndex = row;
        }
        findChild(page.searchView, "statusField").currentIndex = 0; // Delivered
        tryVerify(() => page.tableView.model.count > 0 && page.d.submitCount > 0 && page.submitButton.buttonEnabled, 10000);
        page.submitButton.buttonClicked();
        const popup = page.saintJohnPopup;
        tryVerify(() => popup.opened && popup.frame.item !== null && !popup.frame.editModel.loading, 10000);
        const field = popup.frame.item.paymentDateField;
        const tomorrow = new Date();
        tomorrow.setDate(tomorrow.getDate() + 1);
        // Keys go to the active window.
        window.requestActivate();
        tryVerify(() => window.active, 5000);
        mouseClick(findChild(field, "dateText"));
        for (const character of (tomorrow.getMonth() + 1) + "/" + tomorrow.getDate() + "/" + tomorrow.getFullYear())
            keyClick(character);
        wait(500);
        grabImage(window.contentItem).save(path);
        // The calendar open over the form, beside the file named.
        mouseClick(findChild(field, "calendarButton"));
        tryVerify(() => findChild(field, "calendarPopup") !== null && findChild(field, "calendarPopup").opened, 5000);
        wait(500);
        grabImage(window.contentItem).save(path.replace(/\.png$/, "") + "-calendar.png");
        popup.close();
        window.destroy();
    }
    function test_scheduledJob() {
        const path = InvoicingFixture.screenshotPath();
        if (path === "")
            skip("FERROW_SCREENSHOT is not set");
        const job = findRecord("scheduled-jobs", {
                "type": "Settlements",
                "action": "SettlementsExport",
                "status": "Scheduled"
            });
        verify(job > 0);
        const window = WindowFactory.editViewWindow("scheduled_jobs", String(job), null);
        verify(window !== null);
        WindowFactory.showWindow(window);
        window.width = 820;
        window.height = 520;
        tryVerify(() => window.page.item !== null && !window.page.editModel.loading, 10000);
        tryVerify(() => window.page.item.itemsTable !== null, 10000);
        tryVerify(() => window.page.editModel.itemsTableModel.count > 0, 10000);
        wait(500);
        grabImage(window.contentItem).save(path);
        window.destroy();
    }

    height: 300
    name: "Screenshot"
    visible: true
    when: windowShown
    width: 500
}
