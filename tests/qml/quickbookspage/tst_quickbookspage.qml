import QtQuick
import QtTest
import ferrow.enums
import ferrow.models
import ferrow.testing
import ferrow.utils

// The QuickBooks page as the main menu opens it, on Northwind Freight Lines
// (connected to its QuickBooks Online company, realm 9130354917) with
// vendors and customers the tests add: the first load, the Go button per
// tab, the import of new QuickBooks vendors, the order of a run's steps,
// its errors after the closing load, the close question during a run, and
// the item and company-file dialogs.
TestCase {
    id: testCase

    property var page: null
    readonly property string realm: "9130354917"
    property var statuses: []
    property var window: null

    function choose(rowName, value) {
        const box = row(rowName).choiceBox;
        for (let i = 0; i < box.count; ++i) {
            if (box.valueAt(i) === value) {
                box.currentIndex = i;
                return;
            }
        }
        fail("no choice " + value + " in " + rowName);
    }
    function cleanup() {
        if (window) {
            window.page.d.processing = false;
            window.destroy();
        }
        WindowFactory.singlePages["quickbooks/QuickBooksPage"] = null;
        WindowFactory.windowsList = [];
        window = null;
        page = null;
        TestServer.clearFaults();
    }
    function clickEntry(filterRow, modifiers) {
        const list = page.qbItemsDialog.list;
        list.positionViewAtIndex(filterRow, 0);
        let entry = null;
        tryVerify(() => {
                entry = list.itemAtIndex(filterRow);
                return entry !== null;
            }, 5000);
        const area = findChild(entry, "entryArea");
        mouseClick(area, 5, area.height / 2, Qt.LeftButton, modifiers);
    }
    function companyId(name) {
        const row = QbPageFixture.list("companies", ["id", "name"]).find(company => company.name === name);
        verify(row !== undefined, "no company " + name);
        return Number(row.id);
    }
    function init() {
        TestServer.clearRequestLog();
        statuses = [];
    }
    function openItems(rowName) {
        const button = row(rowName).itemsButton;
        verify(button.enabled, rowName + " offers its records");
        mouseClick(button);
        tryVerify(() => page.qbItemsDialog.opened, 5000);
    }
    // Opens the window and moves it to Freight Lines, connected to its QuickBooks company.
    function openOnFreightLines() {
        openPage();
        const lines = companyId("Northwind Freight Lines");
        const box = page.companyBox;
        for (let i = 0; i < box.count; ++i) {
            if (Number(box.valueAt(i)) === lines)
                box.currentIndex = i;
        }
        tryVerify(() => page.d.companyId === lines && !page.processing, 20000, "Freight Lines' load");
        return page;
    }
    // Opens the window as the main menu does and waits for the first load.
    function openPage() {
        WindowFactory.openPage("quickbooks/QuickBooksPage");
        window = WindowFactory.singlePages["quickbooks/QuickBooksPage"];
        verify(window, "the page has a window");
        page = window.page;
        page.statusLabel.textChanged.connect(() => statuses.push(page.statusLabel.text));
        tryVerify(() => page.d.companyId > 0 && !page.processing, 20000, "first load");
        return page;
    }
    // Ticks only the records of a row's list named `names`, through its item dialog.
    function pickOnly(rowName, type, names) {
        choose(rowName, type);
        const list = row(rowName).items;
        // Everything comes in ticked: the toggle unticks all of the choice.
        openItems(rowName);
        mouseClick(page.qbItemsDialog.toggleAllButton);
        for (const name of names) {
            page.qbItemsDialog.searchField.text = name;
            tryVerify(() => page.qbItemsDialog.filter.rowCount() === 1);
            clickEntry(0, Qt.NoModifier);
        }
        mouseClick(page.qbItemsDialog.doneButton);
        tryVerify(() => !page.qbItemsDialog.visible);
        return list;
    }
    function row(name) {
        return findChild(page, name);
    }
    function selectedAt(filterRow) {
        const filter = page.qbItemsDialog.filter;
        return filter.data(filter.index(filterRow, 0), 258) === true;
    }
    function test_aOpensOnTheFirstCompany() {
        openPage();
        compare(page.companyBox.currentIndex, 0);
        compare(page.d.companyId, Number(page.companyBox.valueAt(0)));
        verify(statuses.indexOf("Updating info...") >= 0, JSON.stringify(statuses));
        compare(page.statusLabel.text, "");
        verify(TestServer.requestCount("quickbooks/vendors/" + page.d.companyId, "GET") >= 1);
        compare(page.progressBar.to, 13);
        // Every demo company has its connection: the company-file button stays hidden.
        verify(!page.menuButton.visible);
        verify(page.refreshButton.enabled);
        compare(page.controller.isOnline, 1);
    }
    function test_closingDuringARunAsks() {
        const name = "QB Page Vendor Slow";
        QbPageFixture.addRecord("vendors", {
                "name": name
            });
        openOnFreightLines();
        pickOnly("cVendors", QBProcessType.New, [name]);
        TestServer.armDelay("/qbo/v3/company/" + realm + "/vendor", 2000);
        mouseClick(page.goButton);
        verify(page.processing);
        window.close();
        tryVerify(() => page.closeDialog.opened, 5000);
        verify(window.visible, "the window stays");
        page.closeDialog.reject();
        tryVerify(() => !page.processing && !page.closeDialog.visible, 30000);
        verify(window.visible);
        // During a run OK closes the window.
        choose("cVendors", QBProcessType.All);
        TestServer.armDelay("quickbooks/vendors-export/" + page.d.companyId, 3000);
        verify(page.goButton.enabled);
        page.goButton.clicked();
        verify(page.processing);
        const closing = window;
        closing.close();
        tryVerify(() => page.closeDialog.opened, 5000);
        page.closeDialog.accept();
        tryVerify(() => !closing || !closing.visible, 10000);
        window = null;
        page = null;
    }
    function test_companyFileIsKeptPerCompany() {
        openOnFreightLines();
        const dialog = page.configDialog;
        const first = page.d.companyId;
        dialog.open();
        tryVerify(() => dialog.opened, 5000);
        dialog.clearButton.clicked();
        compare(dialog.companyFileField.text, "");
        verify(!dialog.clearButton.enabled);
        const path = QbPageFixture.writeFile("Northwind.qbw", "company file");
        dialog.fileDialog.fileName = path;
        dialog.fileDialog.accepted();
        compare(dialog.companyFileField.text, path);
        verify(dialog.clearButton.enabled);
        compare(dialog.config.getCompanyFile(first), path);
        dialog.close();
        tryVerify(() => !dialog.visible);
        // Another company shows its own file, or none.
        const firstIndex = page.companyBox.currentIndex;
        const otherIndex = firstIndex === 0 ? 1 : 0;
        page.companyBox.currentIndex = otherIndex;
        tryVerify(() => page.d.companyId !== first && !page.processing, 20000);
        const second = page.d.companyId;
        dialog.config.setCompanyFile(second, "");
        page.companyBox.currentIndex = firstIndex;
        tryVerify(() => page.d.companyId === first && !page.processing, 20000);
        compare(dialog.companyFileField.text, path);
        page.companyBox.currentIndex = otherIndex;
        tryVerify(() => page.d.companyId === second && !page.processing, 20000);
        compare(dialog.companyFileField.text, "");
        verify(!dialog.clearButton.enabled);
        page.companyBox.currentIndex = firstIndex;
        tryVerify(() => page.d.companyId === first && !page.processing, 20000);
        compare(dialog.companyFileField.text, path);
        dialog.open();
        tryVerify(() => dialog.opened, 5000);
        dialog.clearButton.clicked();
        compare(dialog.config.getCompanyFile(first), "");
        dialog.close();
    }
    function test_errorsOfAllStepsShowOnceAfterTheLoad() {
        const vendor = "QB Page Vendor Refused";
        const customer = "QB Page Customer Refused";
        const vendorId = QbPageFixture.addRecord("vendors", {
                "name": vendor
            });
        const customerId = QbPageFixture.addRecord("customers", {
                "name": customer
            });
        openOnFreightLines();
        pickOnly("cVendors", QBProcessType.New, [vendor]);
        pickOnly("cCustomers", QBProcessType.New, [customer]);
        vendorFault("vendor", "The vendor was refused");
        vendorFault("customer", "The customer was refused");
        let openedWhileLoading = false;
        page.errorDialog.aboutToShow.connect(() => openedWhileLoading = openedWhileLoading || page.processing);
        statuses = [];
        mouseClick(page.goButton);
        tryVerify(() => page.errorDialog.opened, 30000);
        verify(!openedWhileLoading);
        verify(!page.processing);
        compare(statuses[statuses.length - 2], "Updating info...");
        compare(page.statusLabel.text, "");
        compare(page.errorDialog.title, "Finished with errors");
        const lines = page.errorDialog.detailedText.split("\n");
        compare(lines.length, 2, page.errorDialog.detailedText);
        verify(lines[0].startsWith("Vendor " + vendorId + "."), lines[0]);
        verify(lines[0].indexOf("The vendor was refused") >= 0, lines[0]);
        verify(lines[1].indexOf(customerId) >= 0 && lines[1].indexOf("The customer was refused") >= 0, lines[1]);
        page.errorDialog.close();
        // A later load shows them no more.
        mouseClick(page.refreshButton);
        tryVerify(() => !page.processing, 20000);
        verify(!page.errorDialog.opened);
    }
    // A list that fails to load is told when that load ends, not under the
    // next one, which ends silently.
    function test_aFailedLoadIsToldWhenItEnds() {
        openOnFreightLines();
        TestServer.armFault("quickbooks/vendors/" + page.d.companyId, 500, 1, {
                "method": "GET",
                "body": {
                    "message": "Vendors are away"
                }
            });
        mouseClick(page.refreshButton);
        tryVerify(() => page.errorDialog.opened, 20000);
        verify(!page.processing);
        compare(page.errorDialog.detailedText, "Vendors Error 500: Vendors are away");
        page.errorDialog.close();
        mouseClick(page.refreshButton);
        tryVerify(() => page.processing, 5000);
        tryVerify(() => !page.processing, 20000);
        verify(!page.errorDialog.opened);
    }
    // Export, Settlements "New": the demo's own carrier and staff
    // settlements (Red River Carriers', Grace Kim's) go to QuickBooks as
    // bills on the accounts the company set up, and are linked.
    function test_demoSettlementsExport() {
        openOnFreightLines();
        const row = "cSettlements";
        choose(row, QBProcessType.New);
        openItems(row);
        const dialog = page.qbItemsDialog;
        // A driver's settlement and the owner's share of it, of one date
        // and name, are two entries the user tells apart.
        dialog.searchField.text = "Aisha Khan";
        tryVerify(() => dialog.filter.rowCount() > 1, 5000, "Aisha Khan's settlements");
        const names = [];
        for (let r = 0; r < dialog.filter.rowCount(); ++r)
            names.push(String(dialog.filter.data(dialog.filter.index(r, 0), 257)));
        compare(new Set(names).size, names.length, JSON.stringify(names));
        verify(names.some(name => name.endsWith(" Aisha Khan (Owner)")), JSON.stringify(names));
        dialog.searchField.text = "";
        mouseClick(dialog.toggleAllButton);
        const picked = [];
        for (const payee of ["Red River Carriers", "Grace Kim"]) {
            dialog.searchField.text = payee;
            tryVerify(() => dialog.filter.rowCount() > 0, 5000, payee);
            for (let r = 0; r < dialog.filter.rowCount(); ++r) {
                clickEntry(r, Qt.NoModifier);
                verify(selectedAt(r), payee + " row " + r);
                picked.push(payee);
            }
        }
        mouseClick(dialog.doneButton);
        tryVerify(() => !dialog.visible);
        const billPath = "/qbo/v3/company/" + realm + "/bill";
        TestServer.clearRequestLog();
        mouseClick(page.goButton);
        tryVerify(() => !page.processing, 30000);
        verify(!page.errorDialog.opened, page.errorDialog.detailedText);
        const bills = TestServer.requestLog(billPath).filter(entry => entry.method === "POST");
        compare(bills.length, picked.length);
        let carrierLines = 0;
        for (const bill of bills) {
            compare(bill.status, 200, JSON.stringify(bill.body));
            const vendor = bill.body.VendorRef.value;
            const accounts = bill.body.Line.map(line => line.AccountBasedExpenseLineDetail.AccountRef.value);
            if (vendor === "23") {
                // Red River: a pay on "Driver pay" (14), its charges on
                // "Carrier settlements" (53).
                for (const account of accounts)
                    verify(account === "14" || account === "53", account);
                carrierLines += accounts.filter(account => account === "53").length;
            } else {
                compare(vendor, "22", "Grace Kim is paid to Kim Payroll Services");
                // Her pay from "Staff pay" (52), then her period's charges
                // on "Staff", "Parking" and "Phone" (54, 55, 56).
                compare(accounts[0], "52");
                for (const account of accounts.slice(1))
                    verify(["54", "55", "56"].includes(account), account);
            }
        }
        verify(carrierLines >= 1, "the charges of Red River's settlements, its detention among them");
        // Nothing of them is offered as new any more.
        choose(row, QBProcessType.New);
        openItems(row);
        for (const payee of ["Red River Carriers", "Grace Kim"]) {
            dialog.searchField.text = payee;
            tryVerify(() => dialog.filter.rowCount() === 0, 5000, payee + " is exported");
        }
        dialog.close();
        // Settlements History says so of each of them.
        const history = WindowFactory.tableWindow("settlements");
        verify(history !== null);
        WindowFactory.showWindow(history);
        const model = history.page.tableModel;
        tryVerify(() => model.rowCount() > 0, 20000);
        const active = model.activeColumns();
        let name = -1, exported = -1;
        for (let c = 0; c < active.rowCount(); ++c) {
            const key = String(active.data(active.index(c, 0), ColumnsModel.NameRole));
            if (key === "name")
                name = c;
            if (key === "qbExport")
                exported = c;
        }
        verify(name >= 0 && exported >= 0);
        const shown = {};
        for (let r = 0; r < model.rowCount(); ++r) {
            const payee = String(model.data(model.index(r, name)));
            if (picked.includes(payee))
                (shown[payee] = shown[payee] || []).push(String(model.data(model.index(r, exported))));
        }
        for (const payee of ["Red River Carriers", "Grace Kim"]) {
            verify(shown[payee] && shown[payee].length > 0, payee);
            for (const value of shown[payee])
                compare(value, "Yes", payee + ": " + JSON.stringify(shown));
        }
        history.destroy();
    }
    // Export, Settlements "New": a staff settlement that takes the balance
    // Grace Kim's negative settlement carried ("Balance of settlement <id>",
    // a deduction of 80.00 its charge page shows read-only, whatever the
    // user's rights) goes to QuickBooks whole, the balance on the account
    // her pay checks are booked on ("Staff pay", 52): QuickBooks refused a
    // line naming no account.
    function test_aCarriedBalanceIsExported() {
        const grace = QbPageFixture.list("users", ["id", "name"]).find(u => u.name === "Grace Kim");
        verify(grace !== undefined, "Grace Kim");
        const hers = QbPageFixture.list("settlements", ["id", "UserID", "total", "cutoffDate", "invoicingCompanyId"]).filter(s => String(s.UserID) === String(grace.id));
        const negative = hers.find(s => Number(s.total) < 0);
        verify(negative !== undefined, "her negative settlement");
        const balance = QbPageFixture.list("users/" + grace.id + "/charges", ["id", "description", "rate", "settlementID"]).find(c => c.description === "Balance of settlement " + negative.id);
        verify(balance !== undefined, "the balance it carried");
        // Her next period, posted as her pay run posts it: her flat pay
        // less the balance.
        const last = hers.map(s => String(s.cutoffDate).substring(0, 10)).sort().pop();
        const cutoff = new Date(Date.parse(last + "T12:00:00Z") + 14 * 86400000).toISOString().substring(0, 10);
        QbPageFixture.post("settlements/approve", {
                "ids": [Number(grace.id)],
                "settlementType": 2
            });
        const posted = QbPageFixture.post("settlements", {
                "userId": Number(grace.id),
                "date": cutoff,
                "cutoffDate": cutoff,
                "invoicingCompanyId": Number(negative.invoicingCompanyId),
                "paycheck": 1200,
                "userCharges": [{
                        "id": Number(balance.id)
                    }]
            });
        verify(posted !== "", "her next settlement");
        openOnFreightLines();
        // That one alone, as the item dialog names it.
        pickOnly("cSettlements", QBProcessType.New, [cutoff + " Grace Kim"]);
        TestServer.clearRequestLog();
        mouseClick(page.goButton);
        tryVerify(() => !page.processing, 30000);
        const errors = page.errorDialog.opened ? page.errorDialog.detailedText : "";
        verify(errors.indexOf("Settlement " + posted + ".") < 0, errors);
        const bills = TestServer.requestLog("/qbo/v3/company/" + realm + "/bill").filter(entry => entry.method === "POST");
        const withBalance = bills.filter(bill => bill.body.Line.some(line => Math.abs(Number(line.Amount) + 80) < 0.005));
        compare(withBalance.length, 1, JSON.stringify(bills.map(b => b.body)));
        compare(withBalance[0].status, 200, JSON.stringify(withBalance[0].body));
        const line = withBalance[0].body.Line.find(l => Math.abs(Number(l.Amount) + 80) < 0.005);
        compare(line.AccountBasedExpenseLineDetail.AccountRef.value, "52", "the staff pay-check account");
        if (page.errorDialog.opened)
            page.errorDialog.close();
    }
    // Export, Settlements "New", Maria Lopez's demo settlements: each goes
    // to the vendor it pays, as its window and its NACHA file name it. Her
    // newer one is billed to Lopez Hauling Services, exported first; her
    // older one names no vendor and is refused for it.
    function test_driverSettlementsBillTheVendorTheyPay() {
        const maria = QbPageFixture.list("drivers", ["id", "lastName"]).find(d => d.lastName === "Lopez");
        const hers = QbPageFixture.list("settlements", ["id", "driverId", "cutoffDate", "vendorId"]).filter(s => String(s.driverId) === String(maria.id)).sort((a, b) => String(b.cutoffDate).localeCompare(String(a.cutoffDate)));
        verify(hers.length >= 2, "Maria's settlements");
        const newer = String(hers[0].id), older = String(hers[1].id);
        openOnFreightLines();
        const row = "cSettlements";
        choose(row, QBProcessType.New);
        openItems(row);
        const dialog = page.qbItemsDialog;
        mouseClick(dialog.toggleAllButton);
        dialog.searchField.text = "Maria Lopez";
        tryVerify(() => dialog.filter.rowCount() > 0, 5000, "Maria's settlements");
        for (let r = 0; r < dialog.filter.rowCount(); ++r) {
            clickEntry(r, Qt.NoModifier);
            verify(selectedAt(r));
        }
        mouseClick(dialog.doneButton);
        tryVerify(() => !dialog.visible);
        TestServer.clearRequestLog();
        mouseClick(page.goButton);
        tryVerify(() => !page.processing, 30000);
        tryVerify(() => page.errorDialog.opened, 10000, "the older one is refused");
        const errors = page.errorDialog.detailedText;
        const refusals = errors.split("\n").filter(line => line.indexOf("Pay to Company") >= 0);
        compare(refusals.length, 1, errors);
        verify(refusals[0].startsWith("Settlement " + older + "."), refusals[0]);
        const vendors = TestServer.requestLog("/qbo/v3/company/" + realm + "/vendor").filter(entry => entry.method === "POST" && entry.body.DisplayName === "Lopez Hauling Services");
        compare(vendors.length, 1, "the vendor is exported once");
        // Its QuickBooks id, as the service links it.
        const vendor = QbPageFixture.list("vendors", ["id", "name"]).find(v => v.name === "Lopez Hauling Services");
        const link = QbPageFixture.list("quickbooks", ["itemType", "itemId", "companyId", "qbListId"]).find(l => l.itemType === 13 && String(l.itemId) === String(vendor.id) && Number(l.companyId) === page.d.companyId);
        verify(link !== undefined, "Lopez Hauling Services is linked");
        const bills = TestServer.requestLog("/qbo/v3/company/" + realm + "/bill").filter(entry => entry.method === "POST" && entry.body.VendorRef.value === link.qbListId);
        compare(bills.length, 1, "the newer settlement's bill: " + errors);
        page.errorDialog.close();
        verify(newer !== older);
    }
    function test_goFollowsTheShownTab() {
        openOnFreightLines();
        verify(!page.goButton.enabled);
        choose("cImportVendors", QBProcessType.Existing);
        verify(!page.goButton.enabled, "a choice on the other tab");
        page.tabBar.currentIndex = 1;
        tryVerify(() => page.goButton.enabled);
        choose("cImportVendors", QBProcessType.None);
        verify(!page.goButton.enabled);
        page.tabBar.currentIndex = 0;
        choose("cInvoices", QBProcessType.New);
        verify(page.goButton.enabled);
        // The import rows of records in QuickBooks offer hand-picking for Existing only.
        verify(!row("cImportCustomers").itemsButton.enabled);
        choose("cImportCustomers", QBProcessType.New);
        verify(!row("cImportCustomers").itemsButton.enabled);
        choose("cImportCustomers", QBProcessType.Existing);
        verify(row("cImportCustomers").itemsButton.enabled);
    }
    // Import, Vendors, "New" as a user picks it: the QuickBooks vendors no
    // service vendor is linked to come in as vendors of their own.
    function test_importTakesTheNewVendorsItOffers() {
        openOnFreightLines();
        mouseClick(findChild(page, "importTab"));
        tryCompare(page.tabBar, "currentIndex", 1);
        const vendors = row("cImportVendors");
        const offered = findChild(vendors, "countLabel").text;
        verify(/^\d+ existing$/.test(offered), offered);
        const box = vendors.choiceBox;
        mouseClick(box);
        tryCompare(box.popup, "opened", true);
        let entry = null;
        tryVerify(() => {
                entry = box.popup.contentItem.itemAtIndex(1);
                return entry !== null;
            }, 5000);
        compare(entry.contentItem.text, "New");
        mouseClick(entry);
        tryCompare(box.popup, "visible", false);
        compare(vendors.value, QBProcessType.New);
        // "New" offers what the row offered: its count stays and Go takes it.
        compare(findChild(vendors, "countLabel").text, offered);
        verify(page.goButton.enabled);
        // The service keeps vendor names in capitals.
        const names = () => QbPageFixture.list("vendors", ["name"]).map(vendor => vendor.name.toUpperCase());
        verify(!names().includes("GREAT PLAINS FUEL"));
        // Red River Carriers is a vendor in QuickBooks and the carrier here: it stays a carrier.
        const redRivers = () => names().filter(name => name === "RED RIVER CARRIERS").length;
        const payees = redRivers();
        mouseClick(page.goButton);
        tryVerify(() => !page.processing, 30000);
        verify(!page.errorDialog.opened, page.errorDialog.detailedText);
        verify(names().includes("GREAT PLAINS FUEL"), "the QuickBooks vendor is imported");
        verify(names().includes("MIDWEST TIRE SUPPLY"));
        compare(redRivers(), payees, "no vendor is made of the carrier");
        // The closing load lists the imported vendors as linked ones.
        const linked = count => Number(count.split(" ")[0]);
        verify(linked(findChild(vendors, "countLabel").text) > linked(offered), findChild(vendors, "countLabel").text);
    }
    function test_itemDialogSearchAndRanges() {
        const names = ["QBP Range Alpha", "QBP Range Bravo", "QBP Range Charlie", "QBP Range Delta", "QBP Range Echo", "QBP Range Foxtrot"];
        for (const name of names)
            QbPageFixture.addRecord("vendors", {
                    "name": name
                });
        openOnFreightLines();
        choose("cVendors", QBProcessType.All);
        openItems("cVendors");
        const dialog = page.qbItemsDialog;
        const filter = dialog.filter;
        compare(dialog.searchField.text, "");
        compare(filter.rowCount(), row("cVendors").items.rowCount(), "All with no search shows every record");
        dialog.searchField.text = "qbp range";
        tryVerify(() => filter.rowCount() === 6);
        dialog.searchField.text = "QBP RANGE ECHO";
        tryVerify(() => filter.rowCount() === 1);
        dialog.searchField.text = "QBP Range";
        tryVerify(() => filter.rowCount() === 6);
        // Shift on the fifth row right after opening: rows 1-5 take the opposite of the fifth.
        dialog.close();
        openItems("cVendors");
        dialog.searchField.text = "QBP Range";
        tryVerify(() => filter.rowCount() === 6);
        clickEntry(1, Qt.NoModifier);
        clickEntry(1, Qt.NoModifier);
        dialog.close();
        openItems("cVendors");
        dialog.searchField.text = "QBP Range";
        tryVerify(() => filter.rowCount() === 6);
        verify(selectedAt(4));
        clickEntry(4, Qt.ShiftModifier);
        for (let r = 0; r < 5; ++r)
            verify(!selectedAt(r), "row " + r + " unticked");
        verify(selectedAt(5), "the sixth stays");
        // Shift on the anchor flips only it.
        clickEntry(4, Qt.ShiftModifier);
        verify(selectedAt(4));
        verify(!selectedAt(3));
        // Check/Uncheck All acts on every record of the choice, not only the shown ones.
        const list = row("cVendors").items;
        mouseClick(dialog.toggleAllButton);
        let ticked = 0;
        for (let r = 0; r < list.rowCount(); ++r)
            ticked += list.data(list.index(r, 0), 258) === true ? 1 : 0;
        compare(ticked, 0, "the first shown record was unticked: all are now");
        mouseClick(dialog.toggleAllButton);
        for (let r = 0; r < list.rowCount(); ++r)
            verify(list.data(list.index(r, 0), 258) === true);
        mouseClick(dialog.doneButton);
        tryVerify(() => !dialog.visible);
    }
    function test_noCompanyNoRun() {
        TestServer.armFault("companies/invoicing-list", 200, 1, {
                "method": "GET",
                "body": []
            });
        WindowFactory.openPage("quickbooks/QuickBooksPage");
        window = WindowFactory.singlePages["quickbooks/QuickBooksPage"];
        page = window.page;
        // Connected before the list can answer: the answer comes in a later turn.
        const listed = resetSpy.createObject(testCase, {
                "target": page.companyBox.model
            });
        listed.wait(10000);
        compare(page.d.companyId, 0);
        verify(!page.processing);
        choose("cVendors", QBProcessType.All);
        verify(!page.goButton.enabled);
        verify(!page.refreshButton.enabled);
        verify(!page.menuButton.visible);
        page.d.processExport();
        page.d.init();
        verify(!page.processing);
        compare(TestServer.requestLog("quickbooks/vendors/*").length, 0);
    }
    function test_runGoesInItsOrderAndEndsWithALoad() {
        const name = "QB Page Vendor Order";
        QbPageFixture.addRecord("vendors", {
                "name": name
            });
        openOnFreightLines();
        pickOnly("cVendors", QBProcessType.New, [name]);
        // No invoice is ticked: the step ends at once.
        choose("cInvoices", QBProcessType.New);
        const invoices = row("cInvoices").items;
        if (invoices.rowCount() > 0 && invoices.data(invoices.index(0, 0), 258) === true)
            invoices.checkAll(QBProcessType.New);
        const vendorPath = "/qbo/v3/company/" + realm + "/vendor";
        const before = TestServer.requestCount(vendorPath, "POST");
        statuses = [];
        mouseClick(page.goButton);
        verify(page.processing);
        verify(!page.goButton.enabled);
        verify(!page.companyBox.enabled);
        tryVerify(() => !page.processing, 30000);
        compare(statuses, ["Exporting vendors...", "Exporting invoices...", "Updating info...", ""]);
        compare(TestServer.requestCount(vendorPath, "POST"), before + 1);
        verify(!page.errorDialog.opened);
        // The closing load lists the vendor as in QuickBooks now.
        const filter = page.qbItemsDialog.filter;
        choose("cVendors", QBProcessType.Existing);
        openItems("cVendors");
        page.qbItemsDialog.searchField.text = name;
        tryVerify(() => filter.rowCount() === 1);
        page.qbItemsDialog.close();
    }
    // Import, Vendors, "All": Kim Payroll Services, linked to its QuickBooks
    // vendor, keeps what QuickBooks does not hold (its tax id, of which
    // QuickBooks shows the last digits, the letter case of its texts) and
    // reads on its page as before; so the NACHA file still pays it.
    function test_vendorImportAllKeepsWhatQuickBooksLacks() {
        openOnFreightLines();
        mouseClick(findChild(page, "importTab"));
        tryCompare(page.tabBar, "currentIndex", 1);
        const vendors = row("cImportVendors");
        const box = vendors.choiceBox;
        mouseClick(box);
        tryCompare(box.popup, "opened", true);
        let entry = null;
        tryVerify(() => {
                entry = box.popup.contentItem.itemAtIndex(3);
                return entry !== null;
            }, 5000);
        compare(entry.contentItem.text, "All");
        mouseClick(entry);
        tryCompare(box.popup, "visible", false);
        compare(vendors.value, QBProcessType.All);
        mouseClick(page.goButton);
        tryVerify(() => !page.processing, 30000);
        verify(!page.errorDialog.opened, page.errorDialog.detailedText);
        const kim = QbPageFixture.list("vendors", ["id", "name"]).find(vendor => vendor.name === "Kim Payroll Services");
        verify(kim !== undefined, "the vendor keeps its name as written");
        const vendorWindow = WindowFactory.editViewWindow("vendors", String(kim.id), null);
        verify(vendorWindow !== null);
        WindowFactory.showWindow(vendorWindow);
        tryVerify(() => vendorWindow.page.item !== null && !vendorWindow.page.editModel.loading, 10000);
        const vendorPage = vendorWindow.page.item;
        const general = vendorPage.general;
        compare(findChild(vendorPage, "legalNameField").text, "Kim Payroll Services");
        compare(findChild(vendorPage, "vendorNameField").text, "Kim Payroll");
        compare(general.address.addressField.text, "818 S Wabash Ave");
        compare(general.address.cityField.text, "Chicago");
        // The zip field shows the code once its search field has taken it.
        tryCompare(general.address.zipField.textField, "text", "60605", 10000);
        compare(general.address.countryField.text, "USA");
        compare(general.taxField.text, "123-45-6789");
        compare(findChild(vendorPage, "accountField").text, "4401928371");
        compare(findChild(vendorPage, "routingField").text, "071000013");
        verify(findChild(vendorPage, "activeBox").checked);
        vendorWindow.page.d.modified = false;
        vendorWindow.destroy();
    }
    function vendorFault(realmEntity, message) {
        TestServer.armFault("/qbo/v3/company/" + realm + "/" + realmEntity, 400, 1, {
                "method": "POST",
                "body": {
                    "Fault": {
                        "Error": [{
                                "Message": message,
                                "code": "6000"
                            }]
                    }
                }
            });
    }

    name: "QuickBooksPage"
    visible: true
    when: windowShown

    Component {
        id: resetSpy
        SignalSpy {
            signalName: "modelReset"
        }
    }
}
