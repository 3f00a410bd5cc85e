import QtQuick
import QtTest
import ferrow.enums
import ferrow.models
import ferrow.testing
import ferrow.utils
import "../common/Settle.js" as Settle

// An accountant's pay day through the windows, as the walk went: the
// staff run of the day (All (for period), Approve All, Process All) pays
// each person once, with Grace Kim's weekly "Yard parking" among her
// deductions; a second post of a posted person is refused; Maria Lopez's
// and Red River Carriers' runs are posted too; Settlements History then
// lists each staff member's pay once, and its NACHA file pays the new
// settlements of the payees with a bank account, its trace numbers
// starting with Northwind's bank routing number. Demo records used:
// company Northwind Freight Lines (bank 071000013); staff Grace Kim (flat
// 1,200, paid through Kim Payroll Services) and Owen Brooks (900, no bank
// account); driver Maria Lopez (paid through Lopez Hauling Services);
// carrier Red River Carriers.
TestCase {
    id: testCase

    property var page: null
    property string today: ""
    property var window: null

    function cleanupTestCase() {
        for (const other of WindowFactory.windowsList) {
            if (other && other.visible !== undefined)
                other.destroy();
        }
    }
    function columnNamed(model, name) {
        const active = model.activeColumns();
        for (let c = 0; c < active.rowCount(); ++c) {
            if (String(active.data(active.index(c, 0), ColumnsModel.NameRole)) === name)
                return c;
        }
        return -1;
    }
    function initTestCase() {
        verify(PayRunsFixture.signIn("accounting@northwind.example.com"), "signed in as the accountant");
        window = WindowFactory.createWindow("planning/settlements/SettlementsPage");
        verify(window !== null);
        page = window.page;
        window.width = 1300;
        window.height = 800;
        WindowFactory.showWindow(window);
        const panel = page.leftPanel;
        tryVerify(() => panel.companyBox.currentIndex >= 0, 20000, "the companies load");
        for (let i = 0; i < panel.companyBox.count; ++i) {
            if (panel.companyBox.textAt(i) === "Northwind Freight Lines")
                panel.companyBox.currentIndex = i;
        }
        // The company's today (Chicago), which may be a day behind this
        // machine's: a later cutoff would take in legs not yet due.
        const now = DateHelper.currentServerDate();
        panel.cutoffField.date = now;
        today = Qt.formatDate(now, "yyyy-MM-dd");
    }
    function listOf(type) {
        page.leftPanel.typeBox.currentIndex = type;
        tryCompare(page.controller, "settlementType", type);
        return page.controller.selectedListModel;
    }
    // Every payee of the period, through the add menu.
    function loadAll(type) {
        const list = listOf(type);
        const panel = page.leftPanel;
        mouseClick(panel.addButton);
        const menu = type === 1 ? panel.shortcuts.carrierMenu : type === 2 ? panel.shortcuts.staffMenu : panel.shortcuts.driverMenu;
        tryVerify(() => menu.opened);
        const all = menu.itemAt(1);
        compare(all.text, "All (for period)");
        all.triggered();
        menu.close();
        tryVerify(() => list.rowCount() > 0, 20000, "the payees load");
        return list;
    }
    function menuItem(name) {
        const menu = page.leftPanel.listMenu;
        for (let i = 0; i < menu.count; ++i) {
            const item = menu.itemAt(i);
            if (item && item.objectName === name)
                return item;
        }
        return null;
    }
    function rowOfPayee(name) {
        const list = page.leftPanel.payeeList;
        for (let row = 0; row < list.count; ++row) {
            const item = list.itemAtIndex(row);
            if (item && item.text === name)
                return row;
        }
        return -1;
    }
    function selectPayee(name) {
        const list = page.leftPanel.payeeList;
        let row = -1;
        tryVerify(() => (row = rowOfPayee(name)) >= 0, 10000, name + " is listed");
        list.positionViewAtIndex(row, ListView.Contain);
        mouseClick(list.itemAtIndex(row));
        tryCompare(list, "currentIndex", row);
        tryVerify(() => page.controller.selectedItemModel !== null && page.leftPanel.d.allowProcessing, 20000, name + "'s tables load");
        return page.controller.selectedItemModel;
    }
    // The column whose header the user reads as title; -1 for none.
    function columnTitled(model, title) {
        for (let c = 0; c < model.columnCount(); ++c) {
            if (String(model.headerName(c)).indexOf(title) === 0)
                return c;
        }
        return -1;
    }
    function totalOf(model, title) {
        const column = columnTitled(model, title);
        verify(column >= 0, title);
        const shown = model.data(model.index(0, column));
        return typeof shown === "number" ? shown : MoneyConverter.string2Money(String(shown));
    }
    // Approve and Process of the shown payee; the run's errors ("" for none).
    function approveAndProcess() {
        const panel = page.leftPanel;
        if (panel.mainButton.text === "Approve")
            mouseClick(panel.mainButton);
        tryCompare(panel.mainButton, "text", "Process", 10000);
        tryVerify(() => panel.d.bottomEnabled, 10000);
        mouseClick(panel.mainButton);
        tryVerify(() => !panel.processing, 30000, "the run ends");
        let errors = "";
        if (panel.warningDialog.opened) {
            errors = panel.warningDialog.detailedText;
            panel.warningDialog.close();
        }
        return errors;
    }
    function readText(path) {
        const request = new XMLHttpRequest();
        request.open("GET", "file://" + path, false);
        request.send();
        return request.responseText;
    }
    // Who is paid is no pay figure: the accountant's run finds the payees
    // the administrator's finds. Aisha Khan, paid through Khan Trucking LLC,
    // has her owner's row, which her diesel (deducted from the owner)
    // counts in; Maria Lopez is paid through Lopez Hauling Services, whose
    // payee ID her row shows.
    function test_0_payeesAreTheSameForEveryone() {
        listOf(0);
        loadAll(0);
        const aisha = selectPayee("Aisha Khan");
        tryVerify(() => aisha.rowCount() === 2, 10000, "her owner's row");
        const totals = rowsOf(aisha);
        compare(totals[0]["Pay To"], "Driver");
        compare(totals[1]["Pay To"], "Owner");
        const fuel = rowsOf(aisha.fuelCardsModel);
        verify(fuel.length > 0, "her diesel");
        tryVerify(() => moneyOf(rowsOf(aisha)[1]["Fuel Cards"]) > 0, 10000, "the owner's fuel: " + JSON.stringify(rowsOf(aisha)));
        // The accountant, who may not read the drivers' pay, runs the
        // owner's side without reading whom it goes to (Khan Trucking LLC).
        compare(String(totals[1]["Payee ID"]), "");
        compare(String(totals[0]["Payee ID"]), "");
        // The list's refresh reads the drivers again: the owner's side stays.
        const refresh = findChild(page.leftPanel, "refreshButton");
        tryVerify(() => refresh.enabled, 10000);
        mouseClick(refresh);
        tryVerify(() => page.leftPanel.d.listModel.refreshEnabled, 10000, "the refresh ends");
        selectPayee("Maria Lopez");
        const again = selectPayee("Aisha Khan");
        tryVerify(() => again.rowCount() === 2, 10000, "her owner's row after the refresh");

        // Nor whom Maria is paid to (Lopez Hauling Services), nor her own id
        // in its place.
        const maria = selectPayee("Maria Lopez");
        tryVerify(() => maria.rowCount() > 0, 10000);
        compare(String(rowsOf(maria)[0]["Payee ID"]), "");
    }
    // The accountant holds the staff-charges rights and not Staff:
    // Add/Edit: Grace Kim's "Safety vest" (a charge of her open period)
    // opens for editing from the Charges tab of her run, and from the
    // Charges tab of her user window.
    function test_0a_theAccountantEditsAStaffCharge() {
        loadAll(2);
        const grace = selectPayee("Grace Kim");
        const tables = page.tables;
        mouseClick(findChild(tables, "chargesTab"));
        const table = findChild(tables, "tCharges");
        tryVerify(() => table.visible && table.count > 0, 10000, "her charges");
        const charges = grace.chargesModel;
        const description = columnTitled(charges, "Description");
        let row = -1;
        for (let r = 0; r < charges.rowCount(); ++r) {
            if (String(charges.data(charges.index(r, description))) === "Safety vest")
                row = r;
        }
        verify(row >= 0, "her Safety vest");
        let cell = null;
        tryVerify(() => {
                table.contentTable.forceLayout();
                return (cell = table.contentTable.itemAtCell(Qt.point(1, row))) !== null;
            }, 5000, "the charge's cell");
        waitForItemPolished(table.contentTable);
        window.requestActivate();
        tryCompare(window, "active", true, 10000);
        mouseDoubleClickSequence(cell, cell.width / 2, cell.height / 2);
        const popup = tables.chargesPopup;
        tryVerify(() => popup.opened && popup.loader.page !== null && popup.loader.page.item !== null && !popup.loader.page.editModel.loading, 10000, "the charge opens");
        try {
            const charge = popup.loader.page;
            compare(charge.editModel.description, "Safety vest");
            verify(!charge.readOnly, "the accountant may change it");
        } finally {
            popup.close();
            tryVerify(() => !popup.visible, 5000);
        }

        // Her user window, its Charges tab, the charge's Edit.
        const graceId = String(page.controller.selectedItemId);
        const userWindow = WindowFactory.editViewWindow("users", graceId, null);
        verify(userWindow !== null);
        try {
            WindowFactory.showWindow(userWindow);
            tryVerify(() => userWindow.page.item !== null && !userWindow.page.editModel.loading, 15000);
            const userPage = userWindow.page.item;
            const list = userPage.tabPanelModel.data;
            let tab = -1;
            for (let i = 0; i < list.length; ++i) {
                if (list[i].text === "Charges")
                    tab = i;
            }
            verify(tab >= 0 && list[tab].visible, "her Charges tab");
            userPage.tabPanel.activate(tab);
            const chargesTab = userPage.chargesTab;
            tryVerify(() => chargesTab.made && chargesTab.table.count > 0, 10000, "her charges listed");
            const listed = chargesTab.table.model;
            let listedRow = -1;
            for (let r = 0; r < chargesTab.table.count; ++r) {
                if (String(listed.cellData(r, "description")) === "Safety vest")
                    listedRow = r;
            }
            verify(listedRow >= 0, "her Safety vest listed");
            chargesTab.table.currentRow = listedRow;
            chargesTab.table.d.updateSelectedId();
            compare(chargesTab.editButton.text, "Edit");
            tryVerify(() => chargesTab.editButton.enabled, 5000);
            mouseClick(chargesTab.editButton);
            const itemPopup = chargesTab.itemPopup;
            tryVerify(() => itemPopup.opened && itemPopup.page && itemPopup.page.item !== null && !itemPopup.page.editModel.loading, 10000, "the charge opens from her window");
            compare(itemPopup.page.editModel.description, "Safety vest");
            verify(!itemPopup.page.readOnly, "the accountant may change it here too");
        } finally {
            // Its pop-up goes with the window.
            userWindow.page.d.modified = false;
            userWindow.destroy();
        }
    }
    function test_1_aStaffRunPaysEachPersonOnce() {
        const panel = page.leftPanel;
        const list = loadAll(2);
        const grace = selectPayee("Grace Kim");
        tryVerify(() => totalOf(grace, "Deductions") >= 25, 10000, "her deductions");
        const charges = grace.chargesModel;
        let parking = 0;
        const description = columnTitled(charges, "Description");
        for (let row = 0; row < charges.rowCount(); ++row) {
            if (String(charges.data(charges.index(row, description))) === "Yard parking")
                ++parking;
        }
        verify(parking > 0, "her weekly Yard parking is among her charges");
        compare(totalOf(grace, "Paycheck"), 1200);
        const approveAll = menuItem("approveAll");
        verify(approveAll && approveAll.enabled);
        approveAll.triggered();
        tryVerify(() => Number(list.checkedItems) === list.rowCount(), 10000, "everyone approved");
        const processAll = menuItem("processAll");
        verify(processAll.enabled);
        processAll.triggered();
        tryVerify(() => !panel.processing, 60000, "the run ends");
        // Whatever else the run met, Grace and Owen were posted.
        const users = PayRunsFixture.list("users", ["id", "name"]);
        const idOf = name => String(users.filter(u => u.name === name)[0].id);
        if (panel.warningDialog.opened) {
            const said = panel.warningDialog.detailedText;
            for (const name of ["Grace Kim", "Owen Brooks"])
                verify(said.indexOf("User " + idOf(name) + ".") < 0, said);
            panel.warningDialog.close();
        }
        // Posted: no pay of the period shows any more.
        for (const name of ["Grace Kim", "Owen Brooks"]) {
            const model = selectPayee(name);
            tryVerify(() => totalOf(model, "Paycheck") === 0, 10000, name + " shows no pay");
            verify(panel.payeeList.itemAtIndex(rowOfPayee(name)).checked === false, name);
        }
        // Owen again: Approve, Process; the service refuses the period.
        selectPayee("Owen Brooks");
        const owen = page.controller.selectedItemId;
        const errors = approveAndProcess();
        verify(errors.indexOf("User " + owen + ". Owen Brooks is paid up to " + Qt.formatDate(DateHelper.currentServerDate(), "MM/dd/yyyy") + " by settlement ") >= 0, errors);
        // A new list of the period leaves them out.
        list.addAll();
        tryVerify(() => rowOfPayee("Grace Kim") < 0 && rowOfPayee("Owen Brooks") < 0, 20000, "the posted leave the period");
    }
    // The rows of an item table as objects by column title.
    function rowsOf(model) {
        const rows = [];
        for (let row = 0; row < model.rowCount(); ++row) {
            const values = {};
            for (let c = 0; c < model.columnCount(); ++c)
                values[String(model.headerName(c)).split("\n")[0]] = model.data(model.index(row, c));
            rows.push(values);
        }
        return rows;
    }
    // The figure of the totals row under the header that reads `title`.
    function figureOf(model, title) {
        for (let c = 0; c < model.columnCount(); ++c) {
            if (String(model.headerName(c)).split("\n")[0] === title)
                return moneyOf(model.data(model.index(0, c)));
        }
        fail("no column " + title);
    }
    function moneyOf(shown) {
        return typeof shown === "number" ? shown : MoneyConverter.string2Money(String(shown));
    }
    function test_2_driverAndCarrierRuns() {
        listOf(0);
        loadAll(0);
        selectPayee("Maria Lopez");
        compare(approveAndProcess(), "");
        loadAll(1);
        const redRiver = selectPayee("Red River Carriers");
        // The 250 its latest settlement could not cover is taken in this
        // run, beside its open insurance share.
        const carrierId = String(page.controller.selectedItemId);
        const negative = PayRunsFixture.list("settlements", ["id", "carrierId", "total"]).filter(s => String(s.carrierId) === carrierId && Number(s.total) < 0);
        compare(negative.length, 1, "Red River's negative settlement");
        const charges = rowsOf(redRiver.chargesModel);
        const balance = charges.filter(c => c["Description"] === "Balance of settlement " + negative[0].id);
        compare(balance.length, 1, JSON.stringify(charges));
        compare(moneyOf(balance[0]["Rate"]), 250);
        verify(charges.some(c => c["Description"] === "Insurance share"), JSON.stringify(charges));
        tryVerify(() => totalOf(redRiver, "Deductions") === 400, 10000, "the balance and the insurance share: " + totalOf(redRiver, "Deductions"));
        const expected = figureOf(redRiver, "Total");
        compare(expected, Math.round((totalOf(redRiver, "Paycheck") + totalOf(redRiver, "Reimbursements") + totalOf(redRiver, "Earnings") - 400) * 100) / 100);
        const totalMiles = figureOf(redRiver, "Total Miles");
        verify(totalMiles > 0, "Red River's legs");
        compare(approveAndProcess(), "");
        // Its new settlement: the balance is settled, the total is the net,
        // the miles are those of the legs it pays, and it is paid where the
        // carrier's settlements are.
        const posted = PayRunsFixture.list("settlements", ["id", "carrierId", "cutoffDate", "total", "distanceLoaded", "distanceEmpty", "payToName"]).filter(s => String(s.carrierId) === carrierId).sort((a, b) => Number(b.id) - Number(a.id))[0];
        compare(Number(posted.total), expected);
        verify(Number(posted.distanceLoaded) > 0, "its legs are loaded: " + JSON.stringify(posted));
        compare(Math.round((Number(posted.distanceLoaded) + Number(posted.distanceEmpty)) * 1000), Math.round(totalMiles * 1000));
        // Whom it pays is the vendor its carrier's settlements name; a
        // carrier's payee is read with the carriers' view right, which the
        // accountant holds, so the list names it as it names the older one.
        const older = PayRunsFixture.list("settlements", ["id", "payToName"]).find(s => String(s.id) === String(negative[0].id));
        verify(older && older.payToName, "the older settlement names its payee: " + JSON.stringify(older));
        compare(posted.payToName, older.payToName);
        compare(Number(PayRunsFixture.record("settlements", String(posted.id)).vendorId || 0), Number(PayRunsFixture.record("settlements", String(negative[0].id)).vendorId || 0));
        const taken = PayRunsFixture.list("carriers/" + carrierId + "/charges", ["id", "description", "settlementId"]).filter(c => c.description === "Balance of settlement " + negative[0].id);
        compare(String(taken[0].settlementId), String(posted.id));
    }
    // Tom Becker's truck lease, week by week: 150 plus 0.12 a mile of the
    // legs he drove in its week; together they are the miles of the legs he
    // drove that ended by the last lease day (the next week's are not due),
    // whether a run pays them or not: NW-1016, which the company's settings
    // leave out of the run (Delivered and on hold), the loads not yet billed
    // (NW-1009 in progress, his co-driven NW-1011) alike; the legs his run
    // offers are among them.
    // Aisha Khan's run holds what came due since her last settlement; Dana
    // Whitfield, whose weekly phone plan has come due, is in the run.
    function test_2a_leasesAndChargesOfTheirWeeks() {
        listOf(0);
        loadAll(0);
        const tom = selectPayee("Tom Becker");
        const leases = rowsOf(tom.chargesModel).filter(c => String(c["Description"]).indexOf("Truck 103 lease") === 0);
        verify(leases.length > 0, "his lease weeks");
        const dayOf = shown => {
            const [month, day, year] = String(shown).split("/");
            return year + "-" + month.padStart(2, "0") + "-" + day.padStart(2, "0");
        };
        let miles = 0;
        let lastLease = "";
        for (const lease of leases) {
            const mileage = moneyOf(lease["Mileage"]);
            compare(moneyOf(lease["Rate"]), Math.round((150 + 0.12 * mileage) * 100) / 100, JSON.stringify(lease));
            miles += mileage;
            lastLease = [lastLease, dayOf(lease["Date"])].sort().pop();
        }
        verify(miles > 0, "he drove in his lease weeks");
        const tomId = String(page.controller.selectedItemId);
        // The lease counts the miles from the day it collects its data from.
        const lease = PayRunsFixture.list("drivers/" + tomId + "/recurring-charges", ["id", "subtype", "collectDataFrom", "dateFrom"]).find(r => r.subtype === "EquipmentLeasingMiles");
        verify(lease !== undefined, "his lease");
        const since = String(lease.collectDataFrom || lease.dateFrom).substring(0, 10);
        let driven = 0;
        const drivenOrders = [];
        for (const order of PayRunsFixture.list("orders", ["id", "orderNumber", "status"])) {
            if (order.status === "Void" || order.status === "Quote")
                continue;
            for (const leg of PayRunsFixture.list("orders/" + order.id + "/movements", ["id", "driverId", "coDriverId", "distance", "dateTo", "settlementDriverSkipped", "settlementCoDriverSkipped"])) {
                const his = (String(leg.driverId) === tomId && leg.settlementDriverSkipped !== "Paid") || (String(leg.coDriverId) === tomId && leg.settlementCoDriverSkipped !== "Paid");
                const ended = String(leg.dateTo).substring(0, 10);
                if (his && ended > since && ended <= lastLease) {
                    driven += Number(leg.distance);
                    drivenOrders.push(order.orderNumber);
                }
            }
        }
        verify(drivenOrders.indexOf("NW-1016") >= 0, "he drove NW-1016 in a lease week: " + drivenOrders);
        compare(Math.round(miles * 1000), Math.round(driven * 1000), drivenOrders.join(", "));
        const legs = rowsOf(tom.ordersModel);
        compare(Math.round(legs.reduce((sum, leg) => sum + moneyOf(leg["Distance"]), 0) * 1000), Math.round(figureOf(tom, "Total Miles") * 1000));

        const aisha = selectPayee("Aisha Khan");
        const driverId = String(page.controller.selectedItemId);
        const hers = PayRunsFixture.list("settlements", ["id", "driverId", "type", "cutoffDate"]).filter(s => String(s.driverId) === driverId && s.type === "Driver");
        verify(hers.length > 0);
        const lastCutoff = hers.map(s => String(s.cutoffDate).substring(0, 10)).sort().pop();
        const charges = rowsOf(aisha.chargesModel);
        verify(charges.length > 0, "her charges since " + lastCutoff);
        for (const charge of charges) {
            const [month, day, year] = String(charge["Date"]).split("/");
            verify(year + "-" + month + "-" + day > lastCutoff, JSON.stringify(charge) + " is after " + lastCutoff);
        }

        const dana = selectPayee("Dana Whitfield");
        verify(rowsOf(dana.chargesModel).some(c => c["Description"] === "Phone plan"), "her phone plan");
    }
    // Preferences -> Accounting of Northwind Freight Lines leaves "Include
    // Delivered/TONU orders" and "Include Hold Orders" off: Tom Becker's run
    // offers no leg of NW-1016 (LSS-5570, Delivered and on hold for the
    // lumper receipt).
    function test_2c_aRunLeavesOutTheOrdersTheSettingsLeaveOut() {
        listOf(0);
        loadAll(0);
        const tom = selectPayee("Tom Becker");
        const legs = rowsOf(tom.ordersModel);
        const shown = legs.map(leg => Object.keys(leg).map(key => String(leg[key])));
        verify(!shown.some(values => values.indexOf("LSS-5570") >= 0), JSON.stringify(legs));
    }
    // The walk's run of the next day (cutoff 2 Jan when today is 1 Jan): a
    // run offers only the loads of the statuses the stored settlements'
    // movement filter offers, Invoiced and Completed (the company leaves
    // Delivered and TONU out): Aisha Khan's GLP-20931 (NW-1003) and Tom
    // Becker's OB-44133 (NW-1009), both in progress, are neither offered
    // nor ticked.
    function test_2d_aRunPaysNoLoadNotYetDelivered() {
        const panel = page.leftPanel;
        const tomorrow = DateHelper.currentServerDate();
        tomorrow.setDate(tomorrow.getDate() + 1);
        panel.cutoffField.date = tomorrow;
        listOf(0);
        loadAll(0);
        for (const [name, load] of [["Aisha Khan", "GLP-20931"], ["Tom Becker", "OB-44133"]]) {
            const payee = selectPayee(name);
            const legs = rowsOf(payee.ordersModel);
            const shown = legs.map(leg => Object.keys(leg).map(key => String(leg[key])));
            verify(!shown.some(values => values.indexOf(load) >= 0), name + ": " + JSON.stringify(legs));
            for (const leg of legs) {
                const status = payee.orderStatus(String(leg["Movement ID"]));
                verify(status === Order.Invoiced || status === Order.Completed, name + ": " + JSON.stringify(leg) + " is " + status);
            }
            // A picture of each run for a person, when FERROW_SCREENSHOT names a file.
            const picture = PayRunsFixture.screenshotPath();
            if (picture !== "") {
                // Time for the last frame to be drawn: not a request.
                wait(500);
                grabImage(window.contentItem).save(picture.replace(/\.png$/, "") + "-" + name.replace(" ", "-") + ".png");
            }
        }
        panel.cutoffField.date = DateHelper.currentServerDate();
    }
    // Maria's settlement just posted: each tab's badge counts the items
    // the tab lists.
    function test_2b_postedSettlementsTabsCountTheirItems() {
        const maria = PayRunsFixture.list("drivers", ["id", "lastName"]).find(driver => driver.lastName === "Lopez");
        const posted = PayRunsFixture.list("settlements", ["id", "driverId"]).filter(s => String(s.driverId) === String(maria.id)).sort((a, b) => Number(b.id) - Number(a.id))[0];
        const id = String(posted.id);
        const settlementWindow = WindowFactory.editViewWindow("settlements", id, null);
        verify(settlementWindow !== null);
        WindowFactory.showWindow(settlementWindow);
        tryVerify(() => settlementWindow.page.item !== null && !settlementWindow.page.editModel.loading, 15000);
        const model = settlementWindow.page.editModel;
        const tabs = settlementWindow.page.item.tabPanelModel.data;
        const tab = text => {
            for (let i = 0; i < tabs.length; ++i) {
                if (tabs[i].text === text)
                    return tabs[i];
            }
            fail("no tab " + text);
        };
        const lists = [["Charges", "driver-charges"], ["Fuel Card Transactions", "fuel-card-transactions"], ["Express Codes", "money-codes"], ["Tolls Transactions", "tolls"]];
        for (const [text, path] of lists) {
            const items = PayRunsFixture.list("settlements/" + id + "/" + path, ["id"]).length;
            verify(items > 0, text + " of the run");
            // Once every tab's table has loaded, and its counter answered.
            tryVerify(() => TestServer.requestCount("settlements/" + id + "/counters") >= 5 && tab(text).counter === items, 10000, text + ": " + tab(text).counter + " of " + items);
        }
        // Her run offered no leg (her loads of the period are Delivered,
        // Partially Paid or paid before): the tab counts what it lists.
        tryVerify(() => tab("Movements").counter === model.ordersModel.rowCount(), 10000, "Movements: " + tab("Movements").counter + " of " + model.ordersModel.rowCount());
        compare(model.chargesModel.totalCount, model.chargesModel.rowCount());
        settlementWindow.destroy();
    }
    function test_3_historyAndItsNachaFile() {
        const history = WindowFactory.tableWindow("settlements");
        verify(history !== null);
        WindowFactory.showWindow(history);
        const hp = history.page;
        const model = hp.tableModel;
        tryVerify(() => model.rowCount() > 0, 20000);
        const nameColumn = columnNamed(model, "name");
        const cutoffColumn = columnNamed(model, "cutoffDate");
        verify(nameColumn >= 0 && cutoffColumn >= 0);
        const paidToday = {};
        const newIds = {};
        for (let row = 0; row < model.rowCount(); ++row) {
            const name = String(model.data(model.index(row, nameColumn)));
            const cutoff = model.data(model.index(row, cutoffColumn));
            // As the list shows it.
            if (String(cutoff) !== Qt.formatDate(DateHelper.currentServerDate(), Config.getValue(Config.DateFormat)))
                continue;
            paidToday[name] = (paidToday[name] || 0) + 1;
            newIds[String(model.rowId(row))] = name;
        }
        compare(paidToday["Grace Kim"], 1, JSON.stringify(paidToday));
        compare(paidToday["Owen Brooks"], 1, JSON.stringify(paidToday));
        verify(paidToday["Maria Lopez"] >= 1 && paidToday["Red River Carriers"] >= 1, JSON.stringify(paidToday));

        hp.generateNachaDialog.open();
        tryVerify(() => hp.generateNachaDialog.opened, 5000);
        hp.generateNachaDialog.accept();
        const dialog = hp.nachaFilesDialog;
        tryVerify(() => dialog.opened, 5000);
        tryVerify(() => !dialog.d.generating, 30000);
        // The refusals name the settlement and its payee: of today's, Owen
        // Brooks has no bank account; a total that is no payment stays out
        // with that reason; every other one is paid.
        let refusals = "";
        if (dialog.warningDialog.opened)
            refusals = dialog.warningDialog.detailedText;
        const toPay = [];
        for (const id in newIds) {
            const said = "Settlement " + id + " (" + newIds[id] + ")";
            if (newIds[id] === "Owen Brooks") {
                verify(refusals.indexOf(said + ": the payee has no bank account to pay.") >= 0, refusals);
            } else if (refusals.indexOf(said + ": its total is not a payment.") < 0) {
                verify(refusals.indexOf(said) < 0, refusals);
                toPay.push(id);
            }
        }
        verify(toPay.length >= 2, "Grace's and Red River's are paid: " + refusals);
        // A long list of refusals scrolls under the wheel.
        {
            const lines = [];
            for (let i = 0; i < 40; ++i)
                lines.push("Settlement " + (900 + i) + " (Payee " + i + "): the payee has no bank account to pay.");
            if (!dialog.warningDialog.opened) {
                dialog.warningDialog.open();
                tryVerify(() => dialog.warningDialog.opened, 5000);
            }
            dialog.warningDialog.detailedText = refusals + "\n" + lines.join("\n");
            const area = findChild(dialog.warningDialog.contentItem, "detailsArea");
            const view = area.parent.parent;
            tryVerify(() => view.contentHeight > view.height * 2, 5000);
            compare(view.contentY, 0);
            mouseWheel(area, area.width / 2, 20, 0, -120);
            tryVerify(() => view.contentY > 0, 5000, "the refusals scroll");
            // A picture for a person, when FERROW_SCREENSHOT names a file.
            const picture = PayRunsFixture.screenshotPath();
            if (picture !== "") {
                // Time for the last frame to be drawn: not a request.
                wait(300);
                grabImage(history.contentItem).save(picture);
            }
        }
        if (dialog.warningDialog.opened)
            dialog.warningDialog.close();

        const files = findChild(dialog.contentItem, "filesList");
        let row = null;
        for (let i = 0; i < files.count; ++i) {
            tryVerify(() => files.itemAtIndex(i) !== null, 5000);
            if (String(files.itemAtIndex(i).name) === "Northwind Freight Lines")
                row = files.itemAtIndex(i);
        }
        verify(row !== null, "the Northwind Freight Lines file");
        mouseClick(findChild(row, "downloadButton"));
        const target = PayRunsFixture.folder("nacha") + "/payday.txt";
        dialog.nachaFilesModel.downloadFile(dialog.saveFileDialog.downloadUrl, "file://" + target);
        tryVerify(() => PayRunsFixture.fileSize(target) > 0, 10000);
        const records = readText(target).split("\n").filter(line => line.length > 0);
        const header = records[0];
        // The file is dated in the company's zone (Chicago), which may be
        // a day behind this machine's.
        const dated = header.substring(23, 29);
        const fileDay = new Date(2000 + Number(dated.substring(0, 2)), Number(dated.substring(2, 4)) - 1,
                                 Number(dated.substring(4, 6)));
        const now = new Date();
        const today = new Date(now.getFullYear(), now.getMonth(), now.getDate());
        verify(Math.abs(today - fileDay) <= 86400000 * 1.5, "the file's creation date: " + header);
        verify(header.substring(29, 33) !== "0000", "the file's creation time: " + header);
        const paid = {};
        for (const record of records) {
            if (!record.startsWith("622"))
                continue;
            compare(record.substring(79, 87), "07100001", "the trace number of " + record);
            paid[record.substring(39, 54).trim()] = record.substring(54, 76).trim();
        }
        const amounts = {};
        for (const record of records) {
            if (record.startsWith("622"))
                amounts[record.substring(39, 54).trim()] = Number(record.substring(29, 39));
        }
        const totals = {};
        for (const s of PayRunsFixture.list("settlements", ["id", "total"]))
            totals[String(s.id)] = Number(s.total);
        // Maria Lopez's settlements of the page pay the vendor each names, as
        // its window shows it: the demo's newer one and today's Lopez Hauling
        // Services; the older one names none and is refused for it.
        // (The vendor is driver pay data the accountant does not read: the
        // service's record tells.)
        const vendorOf = {};
        for (const s of PayRunsFixture.list("settlements", ["id"]))
            vendorOf[String(s.id)] = Number(PayRunsFixture.record("settlements", String(s.id)).vendorId || 0);
        let hers = 0;
        for (let row = 0; row < model.rowCount(); ++row) {
            const id = String(model.rowId(row));
            if (String(model.data(model.index(row, nameColumn))) !== "Maria Lopez" || !(totals[id] > 0))
                continue;
            if (vendorOf[id] > 0)
                compare(paid[id], "Lopez Hauling Services", "settlement " + id);
            else
                verify(refusals.indexOf("Settlement " + id + " (Maria Lopez): the payee has no bank account to pay.") >= 0, refusals);
            ++hers;
        }
        verify(hers >= 2, "Maria's settlements on the page");
        for (const id of toPay) {
            verify(paid[id] !== undefined, "settlement " + id + " of " + newIds[id] + " is paid: " + JSON.stringify(paid));
            // Each pays its net, Red River's less the balance it carried.
            compare(amounts[id], Math.round(totals[id] * 100), newIds[id]);
        }
        dialog.reject();
        history.destroy();
    }

    when: windowShown
}
