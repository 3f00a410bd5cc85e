import QtQuick
import QtTest
import ferrow.models
import ferrow.testing
import ferrow.utils
import "../common/Settle.js" as Settle

// The settlement page in its window over the local service: the tabs and
// figures of staff, carrier, driver and owner settlements, the staff
// paycheck that moves the total, the PDF's buttons while an edit waits,
// the proposed file name, the paired save's question, detaching a movement
// by its own id, the pickers' filters, what they offer and take back, each
// leg's rate and the files tab. Demo records used: Northwind Freight Lines,
// Maria Lopez, Aisha Khan (and her unsettled tolls), Red River Carriers,
// Grace Kim and Khan Trucking LLC; the settlements are seeded by each test but the demo's
// own of Aisha Khan, Tom Becker, Red River Carriers and Grace Kim, whose
// lines add up to their figures.
TestCase {
    id: testCase

    property string company: ""
    property string grace: ""
    property string maria: ""
    property string redRiver: ""
    property var window: null

    // Clicks the tab titled `text` as the tab bar does.
    function activate(page, text) {
        const list = page.tabPanelModel.data;
        for (let i = 0; i < list.length; ++i) {
            if (list[i].text === text) {
                window.page.tabPanel.activate(i);
                return list[i];
            }
        }
        fail("no tab " + text);
        return null;
    }
    function cleanup() {
        for (const open of WindowFactory.windowsList.slice()) {
            if (open && open.visible !== undefined) {
                if (open.page && open.page.d)
                    open.page.d.modified = false;
                open.destroy();
            }
        }
        WindowFactory.windowsList = [];
        window = null;
        TestServer.clearFaults();
    }
    // The filter columns that take part (a named column).
    function filterColumns(filter) {
        const columns = [];
        for (let i = 0; i < filter.data.length; ++i) {
            const column = filter.data[i];
            if (column.name !== "")
                columns.push(column.name + " " + column.operation + " " + JSON.stringify(column.value));
        }
        return columns;
    }
    function idOf(path, member, value) {
        for (let id = 1; id < 300; ++id) {
            const record = TestServer.record(SettlementFixture.tenant(), path, id);
            if (record[member] !== undefined && String(record[member]) === String(value))
                return String(id);
        }
        fail("no " + path + " with " + member + " " + value);
        return "";
    }
    function initTestCase() {
        company = idOf("companies", "name", "Northwind Freight Lines");
        maria = idOf("drivers", "lastName", "Lopez");
        redRiver = idOf("carriers", "name", "Red River Carriers");
        grace = idOf("users", "name", "Grace Kim");
    }
    // Opens the settlement `id` in its window; the page.
    function open(id) {
        window = WindowFactory.editViewWindow("settlements", "", null);
        verify(window !== null);
        WindowFactory.showWindow(window);
        tryVerify(() => window.page.item !== null && !window.page.editModel.loading, Settle.limitMs);
        const model = window.page.editModel;
        let answered = false;
        const seen = () => answered = true;
        model.loaded.connect(seen);
        window.page.load(id);
        tryVerify(() => answered && !model.loading, Settle.limitMs);
        model.loaded.disconnect(seen);
        window.requestActivate();
        tryCompare(window, "active", true, Settle.limitMs);
        return window.page.item;
    }
    function settlement(fields) {
        const record = {
            "date": "2025-04-30",
            "cutoffDate": "2025-04-28",
            "invoicingCompanyId": Number(company),
            "total": 0
        };
        for (const key in fields)
            record[key] = fields[key];
        const id = SettlementFixture.addRecord("settlements", record);
        verify(id !== "");
        return id;
    }
    function shownTabs(page) {
        const list = page.tabPanelModel.data;
        const out = [];
        for (let i = 0; i < list.length; ++i) {
            if (list[i].visible)
                out.push(list[i].text);
        }
        return out;
    }
    // Charges -> Add of a stored settlement opens its picker in the middle
    // of the window, over the page, not where the tab's own middle would
    // put it on the window.
    function test_chargePickerOpensInTheMiddle() {
        const page = open(settlement({
                    "driverId": maria
                }));
        activate(page, "Charges");
        const tab = page.tabs.charges;
        tryVerify(() => tab.made, Settle.limitMs);
        // The window opened under the pointer, whose tab rail may lie
        // over the button until the pointer leaves it.
        Settle.click(testCase, tab.addButton, "Add");
        const dialog = tab.pickDialog;
        tryVerify(() => dialog.opened, Settle.limitMs);
        const content = window.contentItem;
        const centre = dialog.background.mapToItem(content, dialog.background.width / 2, dialog.background.height / 2);
        verify(Math.abs(centre.x - content.width / 2) <= 1 && Math.abs(centre.y - content.height / 2) <= 1, "the picker's middle at " + centre.x + ", " + centre.y + " in a window of " + content.width + " by " + content.height);
        dialog.reject();
        tryVerify(() => !dialog.visible);
    }
    function test_carrierSettlement() {
        const page = open(settlement({
                    "carrierId": Number(redRiver)
                }));
        compare(shownTabs(page), ["General", "Movements", "Charges", "Files"]);
        const general = page.general;
        verify(general.payToField.isReadOnly, "a carrier's vendor stays");
        verify(general.carrierField.visible);
        verify(!general.driverField.visible);
        verify(general.movementsData.visible);
        verify(!findChild(general, "grossPayField").visible, "no orders gross pay for a carrier");
        tryCompare(general.carrierField, "text", "Red River Carriers", Settle.limitMs);
        // The file name takes the carrier without a driver.
        verify(page.fileName().indexOf("_Red River Carriers_") > 0, page.fileName());
        // The charges tab loads on each click.
        const before = TestServer.requestCount("settlements/*/carrier-charges/list*", "GET");
        activate(page, "Charges");
        tryVerify(() => TestServer.requestCount("settlements/*/carrier-charges/list*", "GET") === before + 1, Settle.limitMs);
        activate(page, "General");
        activate(page, "Charges");
        tryVerify(() => TestServer.requestCount("settlements/*/carrier-charges/list*", "GET") === before + 2, Settle.limitMs);
        compare(filterColumns(page.tabs.charges.filterModel).filter(c => c.startsWith("ownerCharge")).length, 0, "no owner condition for a carrier");
    }
    // The demo's stored settlements show lines that add up to the figures
    // of their General tab: Aisha Khan's owner settlement (its share of its
    // pair's movements), Tom Becker's (a past load and its toll), Red River
    // Carriers' latest (its charges, a negative total) and Grace Kim's
    // latest (her flat pay, her charges, a negative total).
    function test_demoSettlementsLinesAddUp_data() {
        return [{
                "tag": "owner",
                "payee": "driverId",
                "of": () => idOf("drivers", "lastName", "Khan"),
                "type": "Owner",
                "tabs": ["Movements", "Charges"]
            }, {
                "tag": "driver",
                "payee": "driverId",
                "of": () => idOf("drivers", "lastName", "Becker"),
                "type": "Driver",
                "tabs": ["Movements", "Charges", "Tolls Transactions"]
            }, {
                // A user who may read settlements but not the tolls list
                // reads the tolls of the settlement's tab, as its tab sorts
                // them (the movements' pay is the driver's financial data).
                "tag": "driver to the trial user",
                "payee": "driverId",
                "of": () => idOf("drivers", "lastName", "Becker"),
                "type": "Driver",
                "tabs": ["Charges", "Tolls Transactions"],
                "user": "trial@northwind.example.com"
            }, {
                "tag": "carrier",
                "payee": "carrierId",
                "of": () => redRiver,
                "type": "",
                "tabs": ["Charges"]
            }, {
                "tag": "staff",
                "payee": "UserID",
                "of": () => grace,
                "type": "",
                "tabs": ["Charges"]
            }];
    }
    function test_demoSettlementsLinesAddUp(data) {
        const payee = data.of();
        let id = "";
        for (const record of SettlementFixture.list("settlements", ["id", "date", "type", data.payee])) {
            // The latest of the payee's own, not one the tests seed (of 2025).
            const own = String(record.date).indexOf("2025-") !== 0;
            if (own && String(record[data.payee]) === String(payee) && (data.type === "" || String(record.type) === data.type) && Number(record.id) > Number(id))
                id = String(record.id);
        }
        verify(id !== "", "a demo settlement of " + data.tag);
        if (data.user) {
            verify(SettlementFixture.signIn(data.user));
            try {
                linesAddUp(data, id);
            } finally {
                verify(SettlementFixture.signIn("admin@northwind.example.com"));
            }
        } else {
            linesAddUp(data, id);
        }
    }
    // Tom Becker's demo settlement, past a thousand miles: its General tab
    // writes the miles as the decimal fields do, thousands grouped, three
    // decimals.
    function test_storedMilesAreGroupedAsDecimals() {
        const becker = idOf("drivers", "lastName", "Becker");
        let id = "";
        for (const record of SettlementFixture.list("settlements", ["id", "date", "driverId"])) {
            if (String(record.driverId) === becker && String(record.date).indexOf("2025-") !== 0 && Number(record.id) > Number(id))
                id = String(record.id);
        }
        verify(id !== "", "Tom Becker's demo settlement");
        const page = open(id);
        const model = window.page.editModel;
        verify(Number(model.totalMiles) >= 1000, "past a thousand miles: " + model.totalMiles);
        for (const [name, miles] of [["emptyMilesField", model.emptyMiles], ["loadedMilesField", model.loadedMiles], ["totalMilesField", model.totalMiles]]) {
            const field = findChild(page.general, name);
            verify(field && field.visible, name);
            verify(field.readOnly, name + " is read-only");
            compare(field.text, Number(miles).toLocaleString(Qt.locale(), "f", 3), name);
        }
        verify(findChild(page.general, "totalMilesField").text.indexOf(Qt.locale().groupSeparator) > 0, "the thousands grouped");
    }
    // The statement saved from Tom Becker's demo settlement lists its legs
    // as they were driven: LD-2119's run up to the shipper, its loaded leg,
    // then the empty move back (the demo stored the empty ones first), with
    // the miles' thousands grouped as the money beside them is.
    function test_theStatementListsItsLegsAsDriven() {
        const becker = idOf("drivers", "lastName", "Becker");
        let id = "";
        for (const record of SettlementFixture.list("settlements", ["id", "date", "driverId"])) {
            if (String(record.driverId) === becker && String(record.date).indexOf("2025-") !== 0)
                id = String(record.id);
        }
        verify(id !== "", "Tom Becker's demo settlement");
        open(id);
        const path = SettlementFixture.tempPath("statement-" + id + ".pdf");
        window.page.editModel.downloadSettlement(path);
        tryVerify(() => SettlementFixture.fileSize(path) > 0, Settle.limitMs, "the statement is saved");
        const text = SettlementFixture.pdfText(path);
        const legs = text.substring(text.indexOf("Movements ("), text.indexOf("Charges ("));
        verify(legs.indexOf("Loaded") >= 0 && legs.indexOf("Empty") >= 0, legs);
        verify(legs.indexOf("Empty") < legs.indexOf("Loaded") && legs.indexOf("Loaded") < legs.lastIndexOf("Empty"), "the run to the shipper, the loaded leg, the run back:\n" + legs);
        const starts = (legs.match(/\d{2}\/\d{2}\/\d{4} \d{2}\/\d{2}\/\d{4}/g) || []).map(pair => pair.substring(6, 10) + pair.substring(0, 2) + pair.substring(3, 5));
        verify(starts.length >= 3, legs);
        for (let i = 1; i < starts.length; ++i)
            verify(starts[i - 1] <= starts[i], "by their days:\n" + legs);
        verify(/\d,\d{3}\.\d{3}/.test(legs), "the legs' total miles grouped:\n" + legs);
    }
    // The settlement `id`'s tabs, opened as `data.tabs` names them, add up
    // to the figures of its General tab.
    function linesAddUp(data, id) {
        const page = open(id);
        const model = window.page.editModel;
        // The sum of a column's cells as the table shows them ("$1,450.00"),
        // of the rows whose Type `keep` takes; NaN while the columns are not
        // there yet.
        const sumOf = (tab, column, keep) => {
            const table = tab.tableModel;
            const active = table.activeColumns();
            const columnOf = name => {
                for (let i = 0; i < active.rowCount(); ++i) {
                    const index = active.index(i, 0);
                    if (String(active.data(index, ColumnsModel.NameRole)).toLowerCase() === name || String(active.data(index, ColumnsModel.TitleRole)).toLowerCase() === name)
                        return i;
                }
                return -1;
            };
            const c = columnOf(column);
            const typeColumn = columnOf("type");
            if (c < 0 || (keep && typeColumn < 0))
                return NaN;
            let sum = 0;
            for (let row = 0; row < table.rowCount(); ++row) {
                if (!keep || keep(String(table.data(table.index(row, typeColumn)))))
                    sum += Number(String(table.data(table.index(row, c))).replace(/[$,]/g, ""));
            }
            return Math.round(sum * 100) / 100;
        };
        const made = tab => {
            tryVerify(() => tab.made && tab.tableModel !== null, Settle.limitMs);
            return tab;
        };
        const cents = value => Math.round(value * 100) / 100;
        const isType = (name, key) => type => type === name || type === key;
        if (data.tabs.indexOf("Movements") !== -1) {
            activate(page, "Movements");
            const tab = made(page.tabs.movements);
            tryVerify(() => tab.tableModel.rowCount() > 0 && sumOf(tab, "paycheck") === cents(model.paycheck), Settle.limitMs, "the paycheck of its movements");
        }
        activate(page, "Charges");
        const charges = made(page.tabs.charges);
        tryVerify(() => sumOf(charges, "rate", isType("Deduction", "1")) === cents(model.deductions) && sumOf(charges, "rate", isType("Earnings", "3")) === cents(model.earnings) && sumOf(charges, "rate", isType("Reimbursement", "2")) === cents(model.reimbursements), Settle.limitMs, "its charges by type");
        if (data.tabs.indexOf("Tolls Transactions") !== -1) {
            activate(page, "Tolls Transactions");
            const tolls = made(page.tabs.tolls);
            tryVerify(() => tolls.tableModel.rowCount() > 0 && sumOf(tolls, "amount") === cents(model.tolls), Settle.limitMs, "its tolls");
        }
        const total = model.paycheck + model.earnings + model.reimbursements - model.deductions - model.fuelCards - model.expressCodes - model.tolls;
        compare(cents(model.total), cents(total), "the total of its lines");
        verify(model.paycheck !== 0 || charges.tableModel.rowCount() > 0, "it pays something");
    }
    // Maria Lopez's stored settlements show whom each pays, as posting
    // stored it and as its NACHA file and QuickBooks bill pay it: her newer
    // one Lopez Hauling Services, her older one (before her company) nobody
    // but her.
    function test_demoDriverSettlementsShowWhomTheyPay() {
        const mine = SettlementFixture.list("settlements", ["id", "date", "cutoffDate", "driverId"]).filter(
            record => String(record.driverId) === maria && String(record.date).indexOf("2025-") !== 0).sort(
            (a, b) => String(b.cutoffDate).localeCompare(String(a.cutoffDate)));
        verify(mine.length >= 2, "Maria's settlements");
        const expected = ["Lopez Hauling Services", ""];
        for (let i = 0; i < 2; ++i) {
            const page = open(String(mine[i].id));
            tryVerify(() => page.general.driverField.text === "Maria Lopez", Settle.limitMs);
            tryCompare(page.general.payToField, "text", expected[i], Settle.limitMs);
            cleanup();
        }
    }
    function test_detachingAMovementByItsOwnId() {
        const id = settlement({
                "driverId": maria
            });
        SettlementFixture.addRecord("settlement-movements", {
                "settlementId": Number(id),
                "driverId": Number(maria),
                "orderId": 77,
                "movementId": 4321,
                "payUnit": 500,
                "paycheck": 200,
                "endDate": "2025-04-27"
            });
        const page = open(id);
        activate(page, "Movements");
        const tab = page.tabs.movements;
        tryVerify(() => tab.made && tab.table.count === 1, Settle.limitMs);
        tab.table.currentRow = 0;
        tab.table.d.updateSelectedId();
        compare(String(tab.selectedId), "77", "the table's row is the order");
        tryVerify(() => tab.removeButton.enabled, Settle.limitMs);
        tab.removeButton.clicked();
        tryVerify(() => tab.removeDialog.opened, Settle.limitMs);
        compare(tab.removeDialog.itemId, "4321");
        tab.removeDialog.accept();
        tryVerify(() => TestServer.requestCount("settlements/" + id + "/movements/4321", "DELETE") === 1, Settle.limitMs);
    }
    function test_driverSettlementFileNameAndEdits() {
        const id = settlement({
                "driverId": maria
            });
        const page = open(id);
        compare(shownTabs(page), ["General", "Movements", "Charges", "Fuel Card Transactions", "Express Codes", "Tolls Transactions", "Files"]);
        const general = page.general;
        tryVerify(() => general.driverField.text !== "", Settle.limitMs);
        const date = general.dateField.text.replace(/\//g, "-");
        compare(page.fileName(), "Settlement_" + id + "_" + general.driverField.text + "_" + date + ".pdf");
        verify(page.viewButton.enabled);
        verify(page.downloadButton.enabled);
        verify(!general.infoIcon.visible);
        verify(general.driverGroupsBox.visible);
        verify(general.paycheckField.isReadOnly, "only a staff paycheck is edited");
        const dateText = findChild(general.dateField, "dateText");
        dateText.forceActiveFocus();
        dateText.cursorPosition = dateText.text.length;
        keyClick(Qt.Key_Backspace);
        keyClick(Qt.Key_4);
        tryVerify(() => !page.saved, Settle.limitMs);
        verify(!page.viewButton.enabled);
        verify(!page.downloadButton.enabled);
        verify(!page.sendButton.enabled);
        verify(general.infoIcon.visible);

        // The pickers of a driver's own items.
        const charges = filterColumns(page.tabs.charges.filterModel);
        verify(charges.indexOf("ownerCharge = 0") !== -1, JSON.stringify(charges));
        verify(charges.indexOf("date <= \"2025-04-28\"") !== -1, JSON.stringify(charges));
        verifyOfferedByTheService(page);
    }
    // The fuel, code and toll pickers list what the settlement's attach
    // takes, as the service decides each item's side (the owner's or the
    // driver's), not by the record's own "Owner Charge" mark.
    function verifyOfferedByTheService(page) {
        const id = window.page.editModel.itemId;
        for (const tab of [["fuelCards", "fuel-card-transactions"], ["expressCodes", "money-codes"], ["tolls", "tolls"]]) {
            compare(page.tabs[tab[0]].pickPath, "settlements/" + id + "/offer/" + tab[1], tab[0]);
            compare(filterColumns(page.tabs[tab[0]].filterModel).filter(c => c.startsWith("payToOwner")), [], tab[0]);
        }
    }
    // The ids of the rows a tab's "Add" picker offers, as the accountant
    // opens it: Add, then the search button of its field.
    function offeredBy(page, title, tab) {
        activate(page, title);
        tryVerify(() => tab.made, Settle.limitMs);
        tryVerify(() => tab.addButton.enabled, Settle.limitMs);
        Settle.click(testCase, tab.addButton, "Add");
        const dialog = tab.pickDialog;
        tryVerify(() => dialog.opened, Settle.limitMs);
        const button = findChild(dialog.searchField, "searchButton");
        tryVerify(() => button.visible && !isPolishScheduled(dialog.contentItem), Settle.limitMs);
        mouseClick(button);
        let popup = null;
        tryVerify(() => (popup = findChild(dialog.searchField, "tablePopup")) !== null && popup.opened, Settle.limitMs);
        const loader = findChild(popup.contentItem, "tableLoader");
        tryVerify(() => loader.item !== null && !loader.item.tableModel.loading, Settle.limitMs);
        const list = loader.item;
        // Its first answer may still be on its way: each picker here offers
        // rows. The view counts the rows it has laid out, which it does on
        // its next frame after the answer (later on a busy machine).
        Settle.until(testCase, () => list.tableView.rowCount === list.tableModel.rowCount(), "the picker's rows laid out");
        const ids = [];
        for (let row = 0; row < list.tableView.rowCount; ++row)
            ids.push(String(list.tableModel.rowId(row)));
        popup.close();
        dialog.reject();
        tryVerify(() => !dialog.visible, Settle.limitMs);
        return ids;
    }
    function dayOf(date, days) {
        const day = new Date(date.getFullYear(), date.getMonth(), date.getDate() + days);
        return Qt.formatDate(day, "yyyy-MM-dd");
    }
    // A new settlement of Maria Lopez with its cutoff two days ago (the
    // service's day): each "Add" picker offers her items of the run and
    // none after the cutoff, settled, marked paid or on hold. Her demo fuel
    // rows NW-FC-1001 and EFS-55120 and code EC-7110 are offered, code
    // EC-7111 (issued yesterday) and fuel row NW-FC-1000 (marked paid) are
    // not; her legs, charges and tolls are seeded as dispatch, her charge
    // page and the toll import write them (a toll posted today heads the
    // picker's first page).
    function test_addPickersOfferTheRunsItems() {
        const today = DateHelper.currentServerDate();
        const cutoff = dayOf(today, -2);
        const keyed = (path, member, value) => {
            const row = SettlementFixture.list(path, ["id", member]).find(r => String(r[member]) === value);
            verify(row !== undefined, "no " + path + " " + value);
            return String(row.id);
        };
        const tom = idOf("drivers", "lastName", "Becker");
        const order = (number, fields) => {
            const record = {
                "orderNumber": number,
                "status": "Invoiced",
                "type": "General",
                "rate": 900,
                "invoicingCompanyId": Number(company)
            };
            for (const key in fields)
                record[key] = fields[key];
            return SettlementFixture.storeAsService("orders", [record])[0];
        };
        const leg = (orderId, driver, coDriver, day) => {
            const record = {
                "status": "Loaded",
                "driverId": Number(driver),
                "distance": 100,
                "payUnit": 250,
                "dateFrom": dayOf(today, -9) + "T08:00:00Z",
                "dateTo": day + "T12:00:00Z"
            };
            if (coDriver !== "")
                record.coDriverId = Number(coDriver);
            return SettlementFixture.storeAsService("orders/" + orderId + "/movements", [record])[0];
        };
        const invoiced = order("SP-PICK-INVOICED", {});
        const held = order("SP-PICK-HELD", {
                "hold": true
            });
        const charge = day => SettlementFixture.post("drivers/" + maria + "/charges", {
                "type": "Deduction",
                "rate": 25,
                "date": day,
                "companyId": Number(company),
                "description": "Picker " + day
            });
        const cases = [{
                "title": "Movements",
                "tab": "movements",
                "offered": [leg(invoiced, maria, "", cutoff), leg(invoiced, tom, maria, dayOf(today, -3))],
                "left": [leg(invoiced, maria, "", dayOf(today, -1)), leg(invoiced, tom, maria, dayOf(today, -1)), leg(held, maria, "", cutoff), leg(held, tom, maria, cutoff)]
            }, {
                "title": "Charges",
                "tab": "charges",
                "offered": [charge(cutoff)],
                "left": [charge(dayOf(today, -1))]
            }, {
                "title": "Fuel Card Transactions",
                "tab": "fuelCards",
                "offered": [keyed("fuel-card-transactions", "invoice", "NW-FC-1001"), keyed("fuel-card-transactions", "invoice", "EFS-55120")],
                "left": [keyed("fuel-card-transactions", "invoice", "NW-FC-1000")]
            }, {
                "title": "Express Codes",
                "tab": "expressCodes",
                "offered": [keyed("express-codes", "refNumber", "EC-7110")],
                "left": [keyed("express-codes", "refNumber", "EC-7111")]
            }, {
                "title": "Tolls Transactions",
                "tab": "tolls",
                "offered": [SettlementFixture.storeAsService("tolls", [{
                                "driverId": Number(maria),
                                "plaza": "SP Picker Plaza",
                                "amount": 6.5,
                                "transactionDate": cutoff + "T10:00:00Z",
                                "postDate": Qt.formatDate(today, "yyyy-MM-dd") + "T06:00:00Z"
                            }])[0]],
                "left": [SettlementFixture.storeAsService("tolls", [{
                                "driverId": Number(maria),
                                "plaza": "SP Picker Plaza",
                                "amount": 7.5,
                                "transactionDate": Qt.formatDate(today, "yyyy-MM-dd") + "T10:00:00Z",
                                "postDate": Qt.formatDate(today, "yyyy-MM-dd") + "T12:00:00Z"
                            }])[0]]
            }];
        const page = open(settlement({
                    "driverId": Number(maria),
                    "cutoffDate": cutoff
                }));
        // Every tab is looked at; the faults of all are told together.
        const faults = [];
        for (const c of cases) {
            verify(c.offered.concat(c.left).every(id => id !== "" && id !== undefined), c.title + ": seeded");
            const ids = offeredBy(page, c.title, page.tabs[c.tab]);
            for (const id of c.offered) {
                if (ids.indexOf(String(id)) === -1)
                    faults.push(c.title + " does not offer " + id + " " + JSON.stringify(ids));
            }
            for (const id of c.left) {
                if (ids.indexOf(String(id)) !== -1)
                    faults.push(c.title + " offers " + id);
            }
        }
        compare(faults, []);
    }
    // A new settlement of Maria Lopez, and one of Red River Carriers, takes
    // two legs of an invoiced load at 2,650.00 through the Movements tab's
    // Add: the leg that moves the load shows the order's rate, the empty leg
    // none, as the runs and their posts show them.
    function test_legsAddedShowTheirRate_data() {
        return [{
                "tag": "driver",
                "payee": "driverId"
            }, {
                "tag": "carrier",
                "payee": "carrierId"
            }];
    }
    function test_legsAddedShowTheirRate(data) {
        const payee = Number(data.payee === "driverId" ? maria : redRiver);
        const today = DateHelper.currentServerDate();
        const cutoff = dayOf(today, -2);
        const order = SettlementFixture.storeAsService("orders", [{
                    "orderNumber": "SP-RATE-" + data.tag,
                    "status": "Invoiced",
                    "type": "General",
                    "rate": 2650,
                    "invoicingCompanyId": Number(company)
                }])[0];
        const leg = status => {
            const record = {
                "status": status,
                "distance": 100,
                "payUnit": 250,
                "dateFrom": dayOf(today, -4) + "T08:00:00Z",
                "dateTo": cutoff + "T12:00:00Z"
            };
            record[data.payee] = payee;
            return SettlementFixture.storeAsService("orders/" + order + "/movements", [record])[0];
        };
        const legs = {
            "Loaded": String(leg("Loaded")),
            "Empty": String(leg("Empty"))
        };
        const fields = {
            "cutoffDate": cutoff
        };
        fields[data.payee] = payee;
        const page = open(settlement(fields));
        activate(page, "Movements");
        const tab = page.tabs.movements;
        tryVerify(() => tab.made && tab.tableModel !== null, Settle.limitMs);
        for (const status of ["Loaded", "Empty"]) {
            const before = tab.table.count;
            tryVerify(() => tab.addButton.enabled, Settle.limitMs);
            Settle.click(testCase, tab.addButton, "Add");
            tryVerify(() => tab.pickDialog.opened, Settle.limitMs);
            tab.pickDialog.idAccepted(legs[status], "");
            tab.pickDialog.reject();
            tryVerify(() => tab.table.count === before + 1, 10000, status + " leg added");
        }
        const table = tab.tableModel;
        const active = table.activeColumns();
        let rate = -1;
        for (let c = 0; c < active.rowCount(); ++c) {
            if (String(active.data(active.index(c, 0), ColumnsModel.TitleRole)) === "Rate")
                rate = c;
        }
        verify(rate >= 0, "the Rate column");
        const shown = {};
        for (let row = 0; row < table.rowCount(); ++row)
            shown[String(window.page.editModel.movementId(row))] = Number(String(table.data(table.index(row, rate))).replace(/[$,]/g, ""));
        compare(JSON.stringify([shown[legs.Loaded], shown[legs.Empty]]), JSON.stringify([2650, 0]), "the loaded leg at the order's rate, the empty one at none: " + JSON.stringify(shown));
    }
    // Aisha Khan's tolls are deducted from her owner, Khan Trucking LLC: her
    // run lists each of them on its Owner side, marked "Owner Charge" or not,
    // and her Owner settlement holds them. An unmarked one removed from it is
    // offered again by the Tolls tab's Add, and taken back.
    function test_ownerSettlementTakesBackItsUnmarkedToll() {
        const aisha = idOf("drivers", "lastName", "Khan");
        const tenant = SettlementFixture.tenant();
        const today = Qt.formatDate(DateHelper.currentServerDate(), "yyyy-MM-dd");
        const hers = SettlementFixture.list("tolls", ["id", "driverId", "settlementId", "payToOwner", "transactionDate"]).filter(r => String(r.driverId) === aisha && !r.settlementId && !r.payToOwner && String(r.transactionDate).substring(0, 10) <= today);
        verify(hers.length > 0, "an unsettled toll of Aisha's not marked an owner charge");
        const toll = String(hers[0].id);
        const driverSide = settlement({
                "driverId": Number(aisha),
                "cutoffDate": today
            });
        const id = settlement({
                "driverId": Number(aisha),
                "cutoffDate": today,
                "type": "Owner",
                "pairedSettlementId": Number(driverSide),
                "vendorId": idOf("vendors", "name", "Khan Trucking LLC")
            });
        // As her run's post puts it there.
        SettlementFixture.post("settlements/" + id + "/tolls/" + toll, {});
        compare(String(TestServer.record(tenant, "tolls", Number(toll)).settlementId), id, "the toll on her Owner settlement");
        const page = open(id);
        activate(page, "Tolls Transactions");
        const tab = page.tabs.tolls;
        tryVerify(() => tab.made && tab.table.count > 0, Settle.limitMs);
        const count = tab.table.count;
        let row = -1;
        for (let r = 0; r < tab.tableModel.rowCount(); ++r) {
            if (String(tab.tableModel.rowId(r)) === toll)
                row = r;
        }
        verify(row >= 0, "toll " + toll + " on the tab");
        tab.table.currentRow = row;
        tab.table.d.updateSelectedId();
        tryVerify(() => tab.removeButton.enabled, Settle.limitMs);
        Settle.click(testCase, tab.removeButton, "Remove");
        tryVerify(() => tab.removeDialog.opened, Settle.limitMs);
        tab.removeDialog.accept();
        tryVerify(() => tab.table.count === count - 1, Settle.limitMs, "toll removed");
        compare(String(TestServer.record(tenant, "tolls", Number(toll)).settlementId || ""), "");

        const offered = offeredBy(page, "Tolls Transactions", tab);
        verify(offered.indexOf(toll) !== -1, "toll " + toll + " offered again: " + JSON.stringify(offered));
        Settle.click(testCase, tab.addButton, "Add");
        tryVerify(() => tab.pickDialog.opened, Settle.limitMs);
        tab.pickDialog.idAccepted(toll, "");
        tab.pickDialog.reject();
        tryVerify(() => tab.table.count === count, Settle.limitMs, "toll added back");
        compare(String(TestServer.record(tenant, "tolls", Number(toll)).settlementId), id);
    }
    function test_filesTab() {
        const page = open(settlement({
                    "UserID": Number(grace)
                }));
        activate(page, "Files");
        tryVerify(() => page.tabs.files.made, Settle.limitMs);
        tryVerify(() => TestServer.requestCount("settlements/*/files/list*", "GET") > 0, Settle.limitMs);
    }
    // The movements list has no right of its own: a user who sees the
    // settlements (the trial account, without the first bit of the rights)
    // searches it from the movements tab's picker.
    function test_movementPickerSearchesWithTheSettlementsRight() {
        const id = settlement({
                "driverId": maria
            });
        verify(SettlementFixture.signIn("trial@northwind.example.com"));
        try {
            failOnWarning(/Unknown right key/);
            const page = open(id);
            activate(page, "Movements");
            const tab = page.tabs.movements;
            tryVerify(() => tab.made, Settle.limitMs);
            tryVerify(() => tab.addButton.enabled);
            tab.addButton.clicked();
            tryVerify(() => tab.pickDialog.opened, Settle.limitMs);
            const button = findChild(tab.pickDialog.searchField, "searchButton");
            tryVerify(() => !isPolishScheduled(tab.pickDialog.contentItem));
            compare(button.icon.source, Qt.resolvedUrl("qrc:/images/search.png"));
            mouseClick(button);
            const list = findChild(tab.pickDialog.searchField, "tablePopup");
            tryVerify(() => list.opened, Settle.limitMs);
        } finally {
            verify(SettlementFixture.signIn("admin@northwind.example.com"));
        }
    }
    // The trial account reads no payee of a driver's settlement: its save
    // of the settlement as read sends none and is taken; a payee he picks
    // is sent, and the service's refusal is shown while his pick stays in
    // the field (the settlement still pays whom it paid).
    function test_aPayeeChosenWithoutTheRightIsSentAndRefused() {
        const id = settlement({
                "driverId": maria
            });
        const vendor = idOf("vendors", "name", "Khan Trucking LLC");
        const puts = () => TestServer.requestLog("settlements/" + id).filter(entry => entry.method === "PUT");
        verify(SettlementFixture.signIn("trial@northwind.example.com"));
        try {
            const page = open(id);
            const general = page.general;
            const model = window.page.editModel;
            compare(general.payToField.text, "");
            TestServer.clearRequestLog();
            window.page.save();
            tryVerify(() => puts().length === 1 && !model.saving && !model.loading, Settle.limitMs);
            verify(!("payToId" in puts()[0].body), JSON.stringify(puts()[0].body));
            compare(window.page.messageNotifier.text, "");

            Settle.pick(testCase, general.payToField, vendor, "Pay To");
            tryCompare(general.payToField, "text", "Khan Trucking LLC", Settle.limitMs);
            verify(window.page.modified);
            window.page.save();
            tryVerify(() => puts().length === 2 && !model.saving, Settle.limitMs);
            compare(String(puts()[1].body.payToId), vendor);
            tryCompare(window.page.messageNotifier, "text", "You have no right to change the field \"payToId\" of settlements.", Settle.limitMs);
            compare(general.payToField.text, "Khan Trucking LLC");
            const stored = TestServer.record(SettlementFixture.tenant(), "settlements", Number(id));
            verify(stored.vendorId === undefined || stored.vendorId === null || String(stored.vendorId) === "", JSON.stringify(stored.vendorId));
        } finally {
            verify(SettlementFixture.signIn("admin@northwind.example.com"));
        }
    }
    function test_noViewRightHidesThePdfActions() {
        const id = settlement({
                "UserID": Number(grace)
            });
        verify(SettlementFixture.signIn("coordinator@northwind.example.com"));
        try {
            const page = open(id);
            verify(!page.viewButton.visible);
            verify(!page.downloadButton.visible);
            verify(!page.sendButton.visible);
            verify(window.page.readOnly, "no edit right: read-only");
            verify(page.scheduleDialog.readOnly);
        } finally {
            verify(SettlementFixture.signIn("admin@northwind.example.com"));
        }
    }
    function test_ownerSettlementPickersAndPairedSave() {
        const driverSide = settlement({
                "driverId": maria
            });
        const id = settlement({
                "driverId": maria,
                "type": "Owner",
                "pairedSettlementId": Number(driverSide),
                "vendorId": idOf("vendors", "name", "Khan Trucking LLC")
            });
        const page = open(id);
        const general = page.general;
        verify(general.payToField.mandatory, "an owner's vendor is required");
        verify(filterColumns(page.tabs.charges.filterModel).indexOf("ownerCharge = 1") !== -1);
        verifyOfferedByTheService(page);
        TestServer.clearRequestLog();
        window.page.save();
        tryVerify(() => page.pairedDialog.opened, Settle.limitMs);
        verify(findChild(page.pairedDialog.contentItem, "pairedText").text.indexOf("paired with Settlement " + driverSide + " for Driver") !== -1);
        compare(TestServer.requestCount("settlements/" + id, "PUT"), 0);
        page.pairedDialog.accept();
        tryVerify(() => TestServer.requestCount("settlements/" + id, "PUT") === 1, Settle.limitMs);
        tryVerify(() => !window.page.editModel.saving, Settle.limitMs);
        window.page.save();
        tryVerify(() => TestServer.requestCount("settlements/" + id, "PUT") === 2, Settle.limitMs);
        verify(!page.pairedDialog.opened, "asked once");
    }
    function test_staffSettlementPaycheck() {
        const page = open(settlement({
                    "UserID": Number(grace),
                    "paycheck": 100,
                    "total": 85
                }));
        compare(shownTabs(page), ["General", "Charges", "Files"]);
        const general = page.general;
        verify(!general.movementsData.visible);
        verify(!findChild(general, "fuelCardsField").visible);
        verify(!general.paycheckField.isReadOnly);
        general.paycheckField.forceActiveFocus();
        general.paycheckField.selectAll();
        keyClick(Qt.Key_1);
        keyClick(Qt.Key_2);
        keyClick(Qt.Key_0);
        keyClick(Qt.Key_Tab);
        tryCompare(window.page.editModel, "paycheck", 120, Settle.limitMs);
        compare(window.page.editModel.total, 105);
        tryVerify(() => general.totalField.text.indexOf("105.00") !== -1, 5000, general.totalField.text);
        // A staff member's settlement is named for the staff member, as a
        // driver's is for the driver.
        tryVerify(() => general.userField.text !== "", Settle.limitMs);
        const date = general.dateField.text.replace(/\//g, "-");
        compare(page.fileName(), "Settlement_" + window.page.editModel.itemId + "_" + general.userField.text + "_" + date + ".pdf");
        // Saved, the service keeps the paycheck and the total that follows it,
        // and the page reads them back.
        const id = window.page.editModel.itemId;
        TestServer.clearRequestLog();
        window.page.save();
        tryVerify(() => TestServer.requestCount("settlements/" + id, "PUT") === 1 && !window.page.editModel.saving && !window.page.editModel.loading, Settle.limitMs);
        const stored = TestServer.record(SettlementFixture.tenant(), "settlements", Number(id));
        compare(stored.paycheck, 120);
        compare(stored.total, 105);
        tryVerify(() => general.totalField.text.indexOf("105.00") !== -1, 5000, general.totalField.text);
    }

    when: windowShown
}
