import QtQuick
import QtQuick.Controls as T
import QtTest
import ferrow.enums
import ferrow.models
import ferrow.testing
import qml
import ferrow.utils
import "../common/Settle.js" as Settle

// The driver window's sub-record tabs against the local service: charges
// and their generation, the express codes' Allow Checks rule, recurring
// charges for kinds of drivers, settlements with their file names, view,
// download and e-mail, and delete questions that keep the row they asked
// about.
TestCase {
    id: testCase
    function cleanup() {
        for (const window of WindowFactory.windowsList.slice()) {
            if (window && window.visible !== undefined)
                window.destroy();
        }
        WindowFactory.windowsList = [];
        TestServer.clearFaults();
    }
    function driver(lastName) {
        const id = DriverFixture.idOf("drivers", "lastName", lastName);
        verify(id !== "", lastName);
        return id;
    }
    function init() {
        TestServer.clearRequestLog();
    }
    function open(id) {
        const window = WindowFactory.editViewWindow("drivers", id, null);
        verify(window !== null);
        WindowFactory.showWindow(window);
        tryVerify(() => window.page.item !== null && !window.page.editModel.loading, Settle.limitMs);
        return window;
    }
    // Clicks the tab titled `title` and waits for its rows; the tab, which
    // its first click makes.
    function openTab(window, title, name) {
        const elements = window.page.item.tabPanelModel.data;
        let row = -1;
        for (let i = 0; i < elements.length; ++i) {
            if (elements[i].text === title)
                row = i;
        }
        verify(row > 0, title);
        window.page.tabPanel.activate(row);
        tryCompare(window.page.tabPanel, "currentIndex", row, Settle.limitMs);
        const tab = window.page.item.tabs[name];
        tryVerify(() => tab.made && tab.table.rowCount > 0, 10000, title);
        return tab;
    }
    function select(tab, row) {
        tab.table.selectedId = String(tab.tableModel.rowId(row));
        tab.table.currentRow = row;
    }
    // Add on the tabs of records the driver only links to opens the picker
    // of such records, over the window.
    function test_addOpensItsPicker(data) {
        const window = open(driver("Lopez"));
        const elements = window.page.item.tabPanelModel.data;
        let row = -1;
        for (let i = 0; i < elements.length; ++i) {
            if (elements[i].text === data.title)
                row = i;
        }
        verify(row > 0, data.title);
        window.page.tabPanel.activate(row);
        const tab = findChild(window.page.item, data.tab);
        tryVerify(() => tab.made, Settle.limitMs);
        verify(tab.addButton.visible && tab.addButton.enabled);
        tab.addButton.clicked();
        const picker = window.page.item.pickers[data.picker].item;
        verify(picker !== null, data.picker);
        tryVerify(() => picker.opened);
        compare(picker.title, data.pickerTitle);
        picker.close();
        tryVerify(() => !picker.visible);
        // A second Add opens the same picker again.
        tab.addButton.clicked();
        tryVerify(() => picker.opened);
        compare(window.page.item.pickers[data.picker].item, picker);
        picker.close();
    }
    function test_addOpensItsPicker_data() {
        return [{
                "tag": "tolls",
                "title": "Tolls Transactions",
                "tab": "tollsTab",
                "picker": "tolls",
                "pickerTitle": "Select Toll"
            }, {
                "tag": "fuel-card transactions",
                "title": "Fuel Card Transactions",
                "tab": "fuelCardTransactionsTab",
                "picker": "fuelCardTransactions",
                "pickerTitle": "Select Fuel Card Transaction"
            }, {
                "tag": "inspections",
                "title": "Inspections",
                "tab": "inspectionsTab",
                "picker": "inspections",
                "pickerTitle": "Select Inspection"
            }];
    }
    function test_chargesGenerateOnEveryOpening() {
        const id = driver("O'Connor");
        const window = open(id);
        verify(!window.page.item.tabs.charges.made);
        const charges = openTab(window, "Charges", "charges");
        tryCompare(findChild(charges, "escrowLabel"), "text", "$500.00", Settle.limitMs);
        compare(TestServer.requestCount("drivers/" + id + "/recurring-charges/create-charges", "POST"), 1);
        window.page.tabPanel.activate(0);
        compare(openTab(window, "Charges", "charges"), charges);
        tryVerify(() => TestServer.requestCount("drivers/" + id + "/recurring-charges/create-charges", "POST") === 2, Settle.limitMs);
    }
    // The charges Samuel Reed's weekly insurance booked name the invoicing
    // company and the expense account the recurring charge names (they were
    // blank), and the recurring charge its Created day.
    function test_bookedChargesNameTheirRecurringCharge() {
        const window = open(driver("Reed"));
        const shown = (tab, row, name) => {
            const model = tab.tableModel;
            const columns = model.activeColumns();
            for (let c = 0; c < columns.rowCount(); ++c)
                if (columns.data(columns.index(c, 0), ColumnsModel.NameRole) === name)
                    return String(model.data(model.index(row, c)));
            fail("no column " + name);
            return "";
        };
        const recurring = openTab(window, "Recurring Charges", "deductions");
        const company = shown(recurring, 0, "invoicingCompany");
        const account = shown(recurring, 0, "expenseAccount");
        verify(company !== "" && account !== "", company + " / " + account);
        verify(shown(recurring, 0, "date") !== "", "its Created day");
        const id = String(recurring.tableModel.rowId(0));
        const charges = openTab(window, "Charges", "charges");
        let booked = 0;
        for (let row = 0; row < charges.table.rowCount; ++row) {
            if (shown(charges, row, "recurringChargeId") !== id)
                continue;
            ++booked;
            compare(shown(charges, row, "invoicingCompany"), company);
            compare(shown(charges, row, "expenseAccount"), account);
        }
        verify(booked > 0, "booked from it");
    }
    // The Documents tab's captions stand over their date fields, at the
    // window's size and wider (they ran together at the right edge).
    function test_documentCaptionsStandOverTheirDates(data) {
        const window = open(driver("Lopez"));
        window.width = data.width;
        const page = window.page.item;
        const elements = page.tabPanelModel.data;
        for (let i = 0; i < elements.length; ++i)
            if (elements[i].text === "Documents")
                window.page.tabPanel.activate(i);
        const tab = findChild(page, "documentsTab");
        tryVerify(() => tab !== null && findChild(tab, "documentRow_CDL") !== null, Settle.limitMs);
        const row = findChild(tab, "documentRow_CDL");
        const x = item => item.mapToItem(null, 0, 0).x;
        for (const [caption, field] of [["issueCaption", "issuedField"], ["expirationCaption", "expirationField"]]) {
            const label = findChild(tab, caption);
            const date = findChild(row, field);
            tryVerify(() => Math.abs(x(label) - x(date)) <= 1, 5000, caption + " at " + x(label) + ", its field at " + x(date));
            verify(!label.truncated, caption);
            verify(label.implicitWidth <= date.width, caption + " fits over its field");
        }
        verify(x(findChild(tab, "searchField")) + findChild(tab, "searchField").width <= x(findChild(tab, "issueCaption")), "the search field ends before the captions");
    }
    function test_documentCaptionsStandOverTheirDates_data() {
        return [{
                "tag": "the window's size",
                "width": 700
            }, {
                "tag": "wider",
                "width": 1100
            }];
    }
    function test_deleteQuestionKeepsItsRow() {
        const id = driver("Lopez");
        const window = open(id);
        const tab = openTab(window, "Tolls Transactions", "tolls");
        tryVerify(() => tab.table.rowCount >= 2, Settle.limitMs);
        select(tab, 0);
        const asked = tab.selectedId;
        tab.removeButton.clicked();
        const dialog = tab.deleteDialog;
        tryVerify(() => dialog.opened);
        compare(dialog.title, "Do you want to remove the selected item(s)?");
        verify(dialog.standardButton(T.Dialog.No).activeFocus);
        // The table moves on while the question is open.
        select(tab, 1);
        verify(tab.selectedId !== asked);
        TestServer.clearRequestLog();
        dialog.accept();
        tryVerify(() => TestServer.requestCount("drivers/" + id + "/tolls/" + asked, "DELETE") === 1, Settle.limitMs);
        compare(TestServer.requestLog("drivers/" + id + "/tolls/*").filter(entry => entry.method === "DELETE").length, 1);
    }
    function test_expressCodesNeedAllowChecks(data) {
        const window = open(driver(data.name));
        const elements = window.page.item.tabPanelModel.data;
        for (let i = 0; i < elements.length; ++i) {
            if (elements[i].text === "Express Codes")
                window.page.tabPanel.activate(i);
        }
        const tab = window.page.item.tabs.expressCodes;
        tryVerify(() => tab.made, Settle.limitMs);
        compare(tab.addButton.enabled, data.enabled);
        if (data.enabled)
            tryVerify(() => tab.table.rowCount >= 2, Settle.limitMs);
    }
    function test_expressCodesNeedAllowChecks_data() {
        return [{
                "tag": "Maria may",
                "name": "Lopez",
                "enabled": true
            }, {
                "tag": "Samuel may not",
                "name": "Reed",
                "enabled": false
            }];
    }
    function test_recurringChargesForKindsOfDrivers() {
        const id = driver("Novak");
        const window = open(id);
        const tab = openTab(window, "Recurring Charges", "deductions");
        const popup = window.page.item.popups.deductions;
        tab.addButton.clicked();
        tryVerify(() => popup.opened && popup.page !== null && popup.page.editModel !== null, Settle.limitMs);
        compare(popup.page.editModel.driversSelection, DriverRecurringCharge.SingleDriver);
        compare(popup.page.editModel.driverId, id);
        compare(popup.page.editModel.driverVisible, false);
        popup.close();
        tryVerify(() => !popup.visible);
        const menu = tab.addForAllMenu;
        const wanted = [DriverRecurringCharge.AllDrivers, DriverRecurringCharge.CompanyDrivers, DriverRecurringCharge.OwnerOperators, DriverRecurringCharge.LeasePurchase];
        const titles = ["All Drivers", "Company Drivers", "Owner-Operators", "Lease Purchase Drivers"];
        for (let i = 0; i < wanted.length; ++i) {
            tab.addForAllButton.clicked();
            tryVerify(() => menu.opened);
            const item = menu.itemAt(i);
            compare(item.text, titles[i]);
            item.triggered();
            menu.close();
            tryVerify(() => popup.opened && popup.page !== null && popup.page.editModel !== null, Settle.limitMs);
            compare(popup.page.editModel.driversSelection, wanted[i], titles[i]);
            popup.close();
            tryVerify(() => !popup.visible);
        }
    }
    // "Send via Email" pressed while the tab's composer is still being made
    // (as right after the window opens): the composer opens on the
    // driver's address, the settlement's company and its PDF.
    function test_emailBeforeTheComposerIsMade() {
        const window = open(driver("Lopez"));
        const tab = openTab(window, "Settlements", "settlements");
        // The composer made anew, in the background, as with a new window.
        const loader = findChild(tab.sendEmailPopup.contentItem, "emailLoader");
        verify(loader !== null);
        loader.active = false;
        loader.active = true;
        compare(tab.emailPage, null, "the composer is still being made");
        let driverRow = -1;
        for (let row = 0; row < tab.tableModel.rowCount(); ++row) {
            if (tab.tableModel.vendorId(row) === 0)
                driverRow = row;
        }
        verify(driverRow >= 0, "a settlement paid to the driver");
        select(tab, driverRow);
        const mailed = tab.selectedId;
        verify(tab.sendButton.visible && tab.sendButton.enabled);
        tab.sendButton.clicked();
        tryVerify(() => tab.sendEmailPopup.opened, Settle.limitMs);
        tryVerify(() => tab.emailPage !== null, Settle.limitMs);
        const composer = tab.emailPage;
        const files = composer.contactsModel.attachmentsModel();
        tryVerify(() => files.rowCount() === 1, Settle.limitMs, "the settlement's PDF");
        compare(files.data(files.index(0, 0), 257), "Settlement_" + mailed + ".pdf");
        tryVerify(() => composer.contactsModel.rowCount() === 1, Settle.limitMs, "the driver's address");
        compare(composer.contactsModel.data(composer.contactsModel.index(0, 0), 258), "maria.lopez@example.com");
        compare(String(composer.companyId), String(tab.tableModel.invoicingCompanyId(driverRow)));
        compare(composer.subject, "Settlement: " + mailed);
        tab.sendEmailPopup.close();
    }
    function test_settlements() {
        const id = driver("Lopez");
        const window = open(id);
        const page = window.page;
        const tab = openTab(window, "Settlements", "settlements");
        tryVerify(() => tab.table.rowCount >= 2, Settle.limitMs);
        // Nothing selected: the whole row is off.
        verify(!tab.actionRow.enabled);
        select(tab, 0);
        verify(tab.actionRow.enabled);
        const settlement = tab.selectedId;
        const column = tab.table.columnIndex("Date");
        verify(column >= 0);
        const date = tab.table.columnTextById(column, settlement).split(" ")[0].replace(/\//g, "-");
        compare(tab.fileName(settlement), "Settlement_" + settlement + "_Maria Lopez_" + date + ".pdf");
        // A name with "/" stays one file name.
        page.item.general.eLastName.text = "Lopez/Diaz";
        verify(tab.fileName(settlement).indexOf("/") < 0, tab.fileName(settlement));
        page.item.general.eLastName.text = "Lopez";
        // View is off until the file's answer.
        TestServer.armDelay("settlements/" + settlement + "/file", 600);
        tab.viewButton.clicked();
        verify(!tab.viewButton.enabled);
        tryVerify(() => tab.viewButton.enabled, Settle.limitMs);
        // A place that cannot be written (a file blocks its folder) shows
        // the model's message.
        tab.saveDialog.settlementId = settlement;
        tab.saveDialog.fileName = "/dev/full/x.pdf";
        tab.saveDialog.accepted();
        tryCompare(page.messageNotifier, "text", "Could not write the file to selected directory!", Settle.limitMs);
        // The e-mail names the settlement it was started for and goes to
        // its vendor when it has one.
        compare(tab.sendButton.visible, page.editModel.emailFeature && EditFactory.hasWindowPage("messengers/sms/SendEmailPage"));
        const contacts = signalSpy.createObject(testCase, {
                "target": page.editModel,
                "signalName": "addContact"
            });
        let vendorRow = -1;
        for (let row = 0; row < tab.tableModel.rowCount(); ++row) {
            if (tab.tableModel.vendorId(row) > 0)
                vendorRow = row;
        }
        verify(vendorRow >= 0);
        select(tab, vendorRow);
        const mailed = tab.selectedId;
        tab.sendByEmail();
        compare(tab.emailSettlementId, mailed);
        tryVerify(() => contacts.count === 1, Settle.limitMs);
        compare(contacts.signalArguments[0][0], "payables@lopezhauling.example.com");
        // The composer gets the vendor and the settlement's PDF as a link.
        tryVerify(() => tab.emailPage !== null, Settle.limitMs);
        const files = tab.emailPage.contactsModel.attachmentsModel();
        tryVerify(() => files.rowCount() === 1, Settle.limitMs, "the settlement's PDF");
        compare(files.data(files.index(0, 0), 257), "Settlement_" + mailed + ".pdf");
        compare(files.data(files.index(0, 0), 262), "settlements/" + mailed + "/file");
        tryVerify(() => tab.emailPage.contactsModel.rowCount() === 1, Settle.limitMs);
        compare(tab.emailPage.contactsModel.data(tab.emailPage.contactsModel.index(0, 0), 258), "payables@lopezhauling.example.com");
        tab.sendEmailPopup.close();
        select(tab, vendorRow === 0 ? 1 : 0);
        compare(tab.emailSettlementId, mailed);
    }

    name: "DriverTabs"
    visible: true
    when: windowShown

    Component {
        id: signalSpy
        SignalSpy {
        }
    }
}
