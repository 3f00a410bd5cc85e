import QtQuick
import QtTest
import ferrow.enums
import ferrow.models
import ferrow.testing
import ferrow.utils

// The Generate Settlements window over the local service, opened through
// the window factory: the search dialogs of the add menus, removing
// approved and unapproved drivers, Cancel of a run, the movement cells'
// double-click rules, the paycheck cells, the gross pay charge, an unused
// express code and the pay method page's fields per method; a paycheck of
// nothing typed after another leaves the other in the run's total. Demo records
// used: company Northwind Freight Lines; drivers Maria Lopez (express
// codes EC-7110, drawn, and EC-7111, not drawn), Aisha Khan and Nick Foster
// (flat salary); carrier Old Route Trucking; staff member Grace Kim. Every
// approval and refused run here is undone or leaves nothing behind, so the
// page's own tests, which settle Maria at their end, find her as she was.
TestCase {
    id: testCase

    property var page: null
    property var window: null

    function cleanupTestCase() {
        closeOtherWindows();
        if (window)
            window.destroy();
    }
    function closeOtherWindows() {
        for (const other of WindowFactory.windowsList) {
            if (other && other !== window && other.visible !== undefined) {
                if (other.page && other.page.d)
                    other.page.d.modified = false;
                other.destroy();
            }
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
    function idOf(path, field, value) {
        const found = SettlementsFixture.list(path, ["id", field]).filter(r => r[field] === value)[0];
        verify(found !== undefined, value);
        return String(found.id);
    }
    function init() {
        const tables = page.tables;
        for (const dialog of [tables.driverPayMethodDialog, tables.distanceDialog, tables.payUnitDialog, tables.paycheckDialog, tables.coordinatorPaycheckDialog, tables.grossPayChargeDialog, page.leftPanel.warningDialog])
            dialog.close();
        page.notifier.hideMessage();
        page.leftPanel.searchField.text = "";
        TestServer.clearFaults();
        closeOtherWindows();
    }
    function initTestCase() {
        // An invoiced load of Maria's (the runs pay Invoiced and Completed
        // loads; her demo loads are Completed, delivered or paid before),
        // whose movement cells open their dialogs.
        const company = SettlementsFixture.list("companies", ["id", "name"]).find(c => c.name === "Northwind Freight Lines");
        const maria = SettlementsFixture.list("drivers", ["id", "lastName"]).find(d => d.lastName === "Lopez");
        const invoiced = SettlementsFixture.addOrder({
                "status": "Invoiced",
                "type": "General",
                "rate": 1200,
                "invoicingCompanyId": Number(company.id)
            });
        verify(SettlementsFixture.addRecord("orders/" + invoiced + "/movements", {
                    "status": "Loaded",
                    "driverId": Number(maria.id),
                    "distance": 303.1,
                    "payUnit": 187.92,
                    "dateTo": "2026-12-20T12:00:00Z"
                }) !== "");
        window = WindowFactory.createWindow("planning/settlements/SettlementsPage");
        verify(window !== null);
        page = window.page;
        window.width = 1300;
        window.height = 800;
        WindowFactory.showWindow(window);
        tryVerify(() => page.leftPanel.companyBox.currentIndex >= 0, 20000, "the companies load");
        const panel = page.leftPanel;
        for (let i = 0; i < panel.companyBox.count; ++i) {
            if (panel.companyBox.textAt(i) === "Northwind Freight Lines")
                panel.companyBox.currentIndex = i;
        }
        const cutoff = new Date();
        cutoff.setFullYear(cutoff.getFullYear() + 2);
        panel.cutoffField.date = cutoff;
    }
    function listOf(type) {
        page.leftPanel.typeBox.currentIndex = type;
        tryCompare(page.controller, "settlementType", type);
        return page.controller.selectedListModel;
    }
    function loadAll(type) {
        const list = listOf(type);
        list.addAll();
        tryVerify(() => list.rowCount() > 0, 20000, "the payees load");
        return list;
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
    // Types the text into the field key by key, as a user does.
    function typeInto(control, text) {
        control.forceActiveFocus();
        control.selectAll();
        keyClick(Qt.Key_Delete);
        for (const c of text)
            keyClick(c);
    }
    // Picks the record in the dialog as the user does and accepts it.
    function pick(dialog, id) {
        dialog.open();
        tryVerify(() => dialog.opened);
        dialog.itemId = id;
        tryVerify(() => !dialog.dataRetrieving, 10000, "the record's fields come");
        dialog.accept();
    }
    function test_1_searchDialogsAddWithTheFoundFields() {
        const drivers = listOf(0);
        const panel = page.leftPanel;
        mouseClick(panel.addButton);
        tryVerify(() => panel.shortcuts.driverMenu.opened);
        compare(panel.shortcuts.driverMenu.itemAt(0).text, "Driver");
        panel.shortcuts.driverMenu.close();
        pick(panel.shortcuts.driverDialog, idOf("drivers", "lastName", "Foster"));
        const nick = selectPayee("Nick Foster");
        compare(nick.payMethod(), Driver.PayMethod.FlatSalary, "the driver's pay method came with him");
        // Nick has no pay-to: the row shows no second line.
        const nickRow = panel.payeeList.itemAtIndex(rowOfPayee("Nick Foster"));
        verify(nickRow.checked === false);
        compare(nickRow.extraText, "");

        // Staff: the name and flat payment come from the found user.
        const staff = listOf(2);
        panel.shortcuts.open(2, staff);
        panel.shortcuts.staffMenu.close();
        pick(panel.shortcuts.userDialog, idOf("users", "name", "Grace Kim"));
        selectPayee("Grace Kim");

        const carriers = listOf(1);
        panel.shortcuts.open(1, carriers);
        panel.shortcuts.carrierMenu.close();
        pick(panel.shortcuts.carrierDialog, idOf("carriers", "name", "Old Route Trucking"));
        selectPayee("Old Route Trucking");
        verify(panel.payeeList.itemAtIndex(rowOfPayee("Old Route Trucking")).checked === false);
        compare(listOf(0), drivers);
    }
    // Only the first row of a flat-salary driver, and a staff member, take
    // a paycheck typed in.
    function test_2_paycheckCells() {
        listOf(0);
        const tables = page.tables;
        const nick = selectPayee("Nick Foster");
        const column = columnNamed(nick, "Paycheck");
        verify(column >= 0);
        tables.tTotal.cellDoubleClicked(0, column);
        tryVerify(() => tables.paycheckDialog.opened);
        compare(tables.paycheckDialog.units, 1);
        tables.paycheckDialog.close();
        tryVerify(() => !tables.paycheckDialog.visible);

        // A paycheck typed in counts in the run's total; a paycheck of
        // nothing afterwards (no units) is none: the one before it stays.
        const drivers = page.controller.selectedListModel;
        const nickId = String(page.controller.selectedItemId);
        drivers.check(nickId);
        tryVerify(() => Number(drivers.checkedItems) >= 1, 10000, "Nick is approved and counted");
        const enterPaycheck = (units, rate) => {
            tables.tTotal.cellDoubleClicked(0, column);
            const dialog = tables.paycheckDialog;
            tryVerify(() => dialog.opened);
            typeInto(dialog.unitsField, units);
            typeInto(dialog.rateField, rate);
            tryVerify(() => dialog.moneyField.acceptableInput, 5000);
            TestServer.clearRequestLog();
            dialog.accept();
            tryVerify(() => !dialog.visible);
        };
        const paychecksSent = () => {
            const sent = TestServer.requestLog("settlements/totals");
            return sent.length === 0 ? null : sent[sent.length - 1].body.manualPaychecks;
        };
        const before = drivers.total;
        enterPaycheck("2", "600");
        tryVerify(() => paychecksSent() !== null, 10000, "the total asked again");
        compare(paychecksSent().filter(p => String(p.id) === nickId).map(p => p.value), [1200]);
        // His 1,200.00 in place of the salary's 1,150.00.
        tryVerify(() => drivers.total !== before, 10000, "the total with his paycheck");
        const withPaycheck = drivers.total;
        enterPaycheck("0", "600");
        drivers.calcTotal();
        tryVerify(() => paychecksSent() !== null, 10000, "the total asked again");
        compare(paychecksSent().filter(p => String(p.id) === nickId).map(p => p.value), [1200]);
        tryCompare(drivers, "total", withPaycheck, 10000);
        drivers.uncheck(nickId);
        tryVerify(() => Number(drivers.checkedItems) === 0, 10000);

        loadAll(0);
        const maria = selectPayee("Maria Lopez");
        verify(maria.payMethod() !== Driver.PayMethod.FlatSalary);
        tables.tTotal.cellDoubleClicked(0, columnNamed(maria, "Paycheck"));
        const aisha = selectPayee("Aisha Khan");
        compare(aisha.count, 2);
        // Her two rows are the totals, with no total lines above them.
        const header = aisha.headerName(columnNamed(aisha, "Paycheck"));
        verify(header.indexOf("Paycheck") === 0 && header.indexOf("Total:") < 0 && header.indexOf("Avg.:") < 0, header);
        tables.tTotal.cellDoubleClicked(1, columnNamed(aisha, "Paycheck"));
        verify(!tables.paycheckDialog.visible, "no paycheck for a driver paid by his movements");

        listOf(2);
        const grace = selectPayee("Grace Kim");
        tables.tTotal.cellDoubleClicked(0, columnNamed(grace, "Paycheck"));
        tryVerify(() => tables.coordinatorPaycheckDialog.opened);
        compare(tables.coordinatorPaycheckDialog.title, "Flat Payment");
        verify(!tables.paycheckDialog.visible);
    }
    function test_3_removingAnApprovedDriverRecalculates() {
        const list = loadAll(0);
        const panel = page.leftPanel;
        selectPayee("Maria Lopez");
        const maria = page.controller.selectedItemId;
        list.check(maria);
        tryVerify(() => Number(list.checkedItems) === 1, 10000, "Maria is approved and counted");
        const deleteRow = name => {
            const row = rowOfPayee(name);
            verify(row >= 0, name);
            panel.payeeList.itemAtIndex(row).deleteClicked();
            tryVerify(() => rowOfPayee(name) < 0, 5000, name + " is gone");
        };
        TestServer.clearRequestLog();
        deleteRow("Aisha Khan");
        compare(TestServer.requestCount("settlements/totals", "POST"), 0, "an unapproved driver changes no total");
        compare(Number(list.checkedItems), 1);
        deleteRow("Maria Lopez");
        tryCompare(list, "checkedItems", 0, 10000);
        verify(MoneyConverter.string2Money(list.total) === 0, list.total);
        list.addAll();
        tryVerify(() => rowOfPayee("Maria Lopez") >= 0 && rowOfPayee("Aisha Khan") >= 0, 20000);
        // Her approval stays with her record: withdrawn for the next tests.
        list.uncheck(maria);
        tryVerify(() => Number(list.checkedItems) === 0, 10000);
    }
    // Removing the selected driver (its X) makes the next row current, and
    // that row's tables load, though the list's index did not change.
    function test_3a_removingTheSelectedDriverLoadsTheNext() {
        const list = loadAll(0);
        const panel = page.leftPanel;
        selectPayee("Maria Lopez");
        const row = rowOfPayee("Maria Lopez");
        tryVerify(() => panel.payeeList.count > 1, 10000);
        const nextRow = row + 1 < panel.payeeList.count ? row + 1 : row - 1;
        const next = panel.payeeList.itemAtIndex(nextRow).text;
        panel.payeeList.itemAtIndex(row).deleteClicked();
        tryVerify(() => rowOfPayee("Maria Lopez") < 0, 5000, "Maria is gone");
        const current = panel.payeeList.currentIndex;
        compare(panel.payeeList.itemAtIndex(current).text, next, "the next driver is highlighted");
        tryVerify(() => page.controller.selectedItemModel !== null && panel.d.allowProcessing, 20000, next + "'s tables load");
        const id = page.controller.selectedItemId;
        compare(page.controller.selectedItemModel, list.itemModel(id));
        verify(id !== "" && panel.payeeList.itemAtIndex(current).model.itemId == id, "the tables are " + next + "'s");
        list.addAll();
        tryVerify(() => rowOfPayee("Maria Lopez") >= 0, 20000);
    }
    // Refresh under a search keeps the payee on show by who it is, in the
    // drivers' and the staff's lists (the carriers' shares the panel): the
    // list names its own row, which the search counts otherwise. Each search
    // shows the payee at another row than the list's own.
    function test_3b_refreshUnderASearchKeepsThePayee_data() {
        return [
            {
                "tag": "driver, by name",
                "type": 0,
                "search": "Nick Foster",
                "name": "Nick Foster"
            },
            {
                "tag": "driver, by id",
                "type": 0,
                "searchById": true,
                "name": "Tom Becker"
            },
            {
                "tag": "staff, by first name",
                "type": 2,
                "search": "Owen",
                "name": "Owen Brooks"
            }
        ];
    }
    function test_3b_refreshUnderASearchKeepsThePayee(data) {
        const list = loadAll(data.type);
        const panel = page.leftPanel;
        const search = panel.searchField;
        // The payee's own row of the list.
        let listRow = -1;
        for (let row = 0; row < list.rowCount() && listRow < 0; ++row) {
            if (String(list.data(list.index(row, 0), ListMenuItemsModel.TextRole)) === data.name)
                listRow = row;
        }
        verify(listRow >= 0, data.name + " is listed");
        const payeeId = String(list.data(list.index(listRow, 0), ListMenuItemsModel.IdRole));
        mouseClick(search);
        typeInto(search, data.searchById ? payeeId : data.search);
        tryVerify(() => panel.payeeList.count > 0 && rowOfPayee(data.name) >= 0, 10000);
        selectPayee(data.name);
        const id = String(page.controller.selectedItemId);
        compare(id, payeeId);
        const shown = panel.payeeList.currentIndex;
        // The fault made the list's own row current.
        verify(shown !== listRow, data.name + " is row " + listRow + " of the list and " + shown + " of the search");
        mouseClick(panel.refreshButton);
        compare(list.refreshEnabled, false, "the refresh is under way");
        tryVerify(() => list.refreshEnabled, 20000, "the refresh ends");
        tryVerify(() => page.controller.selectedItemModel !== null && panel.d.allowProcessing, 20000, "the tables load again");
        compare(String(page.controller.selectedItemId), id);
        compare(panel.payeeList.currentIndex, shown);
        compare(panel.payeeList.itemAtIndex(shown).text, data.name);
        compare(page.controller.selectedItemModel, list.itemModel(id));
        verify(panel.mainButton.enabled, "Approve and Process stay on offer");
        search.text = "";
        tryVerify(() => panel.payeeList.count === list.rowCount());
    }
    // Cancel ends the run after the payee in hand, and the first row comes
    // back with a fresh preparation.
    function test_4_cancelReselectsTheFirstRow() {
        const list = listOf(0);
        const panel = page.leftPanel;
        tryVerify(() => panel.payeeList.count >= 2);
        const name = panel.payeeList.itemAtIndex(1).text;
        selectPayee(name);
        const second = page.controller.selectedItemId;
        const counted = Number(list.checkedItems);
        list.check(second);
        tryCompare(panel.mainButton, "text", "Process", 10000);
        tryVerify(() => Number(list.checkedItems) === counted + 1, 10000, "the total is in");
        tryVerify(() => panel.d.bottomEnabled, 10000);
        const before = page.controller.selectedItemModel;
        TestServer.armFault("settlements", 409, 1, {
                "method": "POST",
                "body": {
                    "message": "Refused for the test"
                }
            });
        mouseClick(panel.mainButton);
        verify(panel.processing);
        panel.progressDialog.reject();
        tryCompare(panel.payeeList, "currentIndex", 0);
        verify(page.controller.selectedItemModel !== before, "a fresh preparation");
        tryVerify(() => !list.running, 20000, "the run stops");
        verify(rowOfPayee(name) >= 0, "the refused payee stays listed");
        panel.warningDialog.close();
        list.uncheck(second);
        tryVerify(() => Number(list.checkedItems) === counted, 10000);
    }
    // Process All runs every approved payee with the progress dialog; two
    // refusals end in "Finished with errors" naming both drivers.
    function test_4_processAll() {
        const list = listOf(0);
        const panel = page.leftPanel;
        selectPayee("Aisha Khan");
        const aisha = page.controller.selectedItemId;
        selectPayee("Maria Lopez");
        const maria = page.controller.selectedItemId;
        const counted = Number(list.checkedItems);
        compare(counted, 0, "no one else is approved, so the run settles no one");
        list.check(maria);
        list.check(aisha);
        tryVerify(() => Number(list.checkedItems) === counted + 2, 10000);
        TestServer.armFault("settlements", 409, 2, {
                "method": "POST",
                "body": {
                    "message": "Refused for the test"
                }
            });
        const processAll = panel.listMenu.itemAt(3);
        compare(processAll.text, "Process All");
        verify(processAll.enabled);
        processAll.triggered();
        verify(panel.processing);
        tryVerify(() => panel.warningDialog.opened, 20000, "the run ends with its errors");
        verify(!panel.processing);
        const errors = panel.warningDialog.detailedText;
        verify(errors.indexOf("Driver " + maria) >= 0 && errors.indexOf("Driver " + aisha) >= 0, errors);
        panel.warningDialog.close();
        list.uncheck(maria);
        list.uncheck(aisha);
        tryVerify(() => Number(list.checkedItems) === counted, 10000);
    }
    // A carrier list has no total: removing one asks for none.
    function test_4_removingACarrier() {
        const carriers = loadAll(1);
        const panel = page.leftPanel;
        tryVerify(() => panel.payeeList.count > 0);
        const name = panel.payeeList.itemAtIndex(0).text;
        TestServer.clearRequestLog();
        panel.payeeList.itemAtIndex(0).deleteClicked();
        tryVerify(() => rowOfPayee(name) < 0, 5000);
        compare(TestServer.requestCount("settlements/totals", "POST"), 0, "a carrier list asks for no total");
        verify(carriers.total === undefined);
        listOf(0);
    }
    // Distance and gross pay of a General movement not yet completed open
    // their dialogs; another cell opens the order.
    function test_5_movementCellRules() {
        listOf(0);
        const model = selectPayee("Maria Lopez");
        const tables = page.tables;
        const table = model.ordersModel;
        let row = -1;
        for (let r = 0; r < table.rowCount() && row < 0; ++r) {
            const id = String(table.rowId(r));
            if (model.isOrderGeneral(id) && model.orderStatus(id) !== Order.Completed)
                row = r;
        }
        verify(row >= 0, "Maria has an open General movement");
        const id = String(table.rowId(row));
        tables.tOrders.cellDoubleClicked(row, columnNamed(table, "Distance"));
        tryVerify(() => tables.distanceDialog.opened);
        compare(tables.distanceDialog.movementId, id);
        compare(Number(tables.distanceDialog.text), model.distance(id));
        tables.distanceDialog.close();
        tables.tOrders.cellDoubleClicked(row, columnNamed(table, "PayUnit"));
        tryVerify(() => tables.payUnitDialog.opened);
        compare(tables.payUnitDialog.movementId, id);
        compare(tables.payUnitDialog.money, model.payUnit(id));
        tables.payUnitDialog.close();
        const opened = WindowFactory.windowsList.length;
        const other = columnNamed(table, "Distance") === 0 ? 1 : 0;
        tables.tOrders.cellDoubleClicked(row, other);
        tryVerify(() => WindowFactory.windowsList.length > opened, 10000, "the order opens");
        verify(!tables.distanceDialog.visible && !tables.payUnitDialog.visible);
    }
    function test_6_grossPayChargeOpensADriverCharge() {
        listOf(0);
        const model = selectPayee("Maria Lopez");
        verify(model.totalGrossPay > 0);
        const dialog = page.tables.grossPayChargeDialog;
        dialog.totalGross = 800;
        dialog.open();
        tryVerify(() => dialog.opened);
        dialog.percentField.text = "12.5";
        compare(dialog.distributeField.text, "$100.00");
        dialog.accept();
        let charge = null;
        tryVerify(() => (charge = WindowFactory.windowsList.filter(w => w && w.visible && w.title === "Driver Charge")[0]) !== undefined, 10000);
        const editModel = charge.page.editModel;
        compare(editModel.rate, 100);
        compare(editModel.subtype, DriverRecurringCharge.PercentGrossPay);
        compare(editModel.driverId, page.controller.selectedItemId);
        compare(editModel.page, DriverChargePage.Settlement);
        // Its save reloads the payee's tables: the charge is listed.
        const charges = model.chargesModel;
        const before = charges.rowCount();
        const saved = [];
        charge.page.saved.connect(() => saved.push(true));
        // The date, as the user types it.
        editModel.date = new Date();
        charge.page.save();
        tryVerify(() => saved.length === 1 || charge.page.notifier.text !== "", 10000);
        compare(charge.page.notifier.text, "");
        tryVerify(() => saved.length === 1, 10000, "the charge saves");
        tryVerify(() => charges.rowCount() === before + 1 && page.leftPanel.d.allowProcessing, 10000, "the tables reload");
    }
    function test_7_anUnusedExpressCodeStaysUnchecked() {
        listOf(0);
        const model = selectPayee("Maria Lopez");
        const codes = model.expressCodesModel;
        const unused = idOf("express-codes", "refNumber", "EC-7111");
        let row = -1;
        tryVerify(() => {
            for (let r = 0; r < codes.rowCount(); ++r) {
                if (String(codes.rowId(r)) === unused)
                    row = r;
            }
            return row >= 0;
        }, 10000, "EC-7111 is listed");
        // Unchecked first where the preparation included it.
        if (codes.isChecked(row)) {
            codes.setChecked(row, false);
            tryVerify(() => !codes.isChecked(row) && page.leftPanel.d.allowProcessing, 10000);
        }
        codes.setChecked(row, true);
        tryVerify(() => page.notifier.visible, 5000);
        verify(page.notifier.text.indexOf("Express Code was not used") >= 0, page.notifier.text);
        tryVerify(() => !codes.isChecked(row), 5000);
    }
    function test_8_payMethodFields_data() {
        return [
            {
                "tag": "miles",
                "method": Driver.PayMethod.Miles,
                "unit": "mile",
                "percent": false,
                "value": true,
                "second": false,
                "zeroed": ["percent", "payValue2", "guaranteedMiles"]
            },
            {
                "tag": "loaded miles",
                "method": Driver.PayMethod.LoadedMiles,
                "unit": "loaded mile",
                "percent": false,
                "value": true,
                "second": true,
                "zeroed": ["percent", "guaranteedMiles"]
            },
            {
                "tag": "percent",
                "method": Driver.PayMethod.Percent,
                "unit": "percent",
                "percent": true,
                "value": false,
                "second": false,
                "zeroed": ["payValue", "payValue2", "guaranteedMiles"]
            },
            {
                "tag": "flat salary",
                "method": Driver.PayMethod.FlatSalary,
                "unit": "",
                "percent": false,
                "value": false,
                "second": false,
                "zeroed": ["percent", "payValue2", "guaranteedMiles"]
            },
            {
                "tag": "movement flat",
                "method": Driver.PayMethod.MovementFlat,
                "unit": "Movement Flat Rate",
                "percent": false,
                "value": true,
                "second": false,
                "zeroed": ["percent", "payValue2", "guaranteedMiles"]
            },
            {
                "tag": "guaranteed miles",
                "method": Driver.PayMethod.GuaranteedMiles,
                "unit": "mile",
                "percent": false,
                "value": true,
                "second": true,
                "zeroed": ["percent", "payValue2"]
            }
        ];
    }
    function test_8_payMethodFields(data) {
        const view = openPayMethod();
        const model = view.editModel;
        // From another method with every value set, so each zeroing shows.
        model.payMethod = data.method === Driver.PayMethod.Miles ? Driver.PayMethod.Percent : Driver.PayMethod.Miles;
        for (const name of ["percent", "payValue", "payValue2", "guaranteedMiles"])
            model[name] = 7;
        model.payMethod = data.method;
        const item = view.item;
        compare(item.payValueLabel.text, data.unit);
        compare(item.percentField.visible, data.percent);
        compare(item.payValueField.visible, data.value);
        compare(item.payValue2Label.visible, data.second);
        for (const name of data.zeroed)
            compare(model[name], 0, name);
    }
    function test_9_aBlankPayMethodIsRefused() {
        const view = openPayMethod();
        // The blank entry, as the user picks it.
        const box = view.item.payMethodBox;
        box.currentIndex = 0;
        box.activated(0);
        compare(view.editModel.payMethod, 0);
        TestServer.clearRequestLog();
        const saved = [];
        view.saved.connect(() => saved.push(true));
        view.save();
        compare(view.notifier.text, "Please fill all required fields correctly.");
        compare(saved.length, 0);
        compare(TestServer.requestCount("orders/*/movements/*/update-driver-pay-method", "POST"), 0);
        verify(page.tables.driverPayMethodDialog.visible, "the dialog stays for a method");
    }
    // The entry `text` of the menu a right click opens on the row of the
    // table (row -1: below the rows), as the user makes it.
    function menuEntry(table, row, text) {
        let menu = null;
        if (row >= 0) {
            table.contentTable.forceLayout();
            const cell = table.contentTable.itemAtCell(Qt.point(1, row));
            verify(cell !== null, "the row's cell");
            mouseClick(cell, cell.width / 2, cell.height / 2, Qt.RightButton);
            menu = table.contextMenu;
        } else {
            const area = findChild(table, "belowRowsArea");
            verify(area && area.height > 0, "room below the rows");
            mouseClick(area, area.width / 2, area.height / 2, Qt.RightButton);
            menu = table.tableContextMenu;
        }
        verify(menu !== null);
        tryVerify(() => menu.opened, 5000, "the menu opens");
        let found = null;
        for (let i = 0; i < menu.count; ++i) {
            const entry = menu.itemAt(i);
            if (entry && entry.visible && entry.text === text)
                found = entry;
        }
        verify(found !== null, "no entry " + text);
        menu.close();
        return found;
    }
    function rowOfToll(tolls, id) {
        for (let row = 0; row < tolls.rowCount(); ++row) {
            if (String(tolls.rowId(row)) === id)
                return row;
        }
        return -1;
    }
    // The row menu marks a toll paid, which hides it; "Show Marked as Paid"
    // (on a row, or below the rows when none is left) brings it back,
    // marked, and the row menu then offers to unmark it. Each entry is
    // picked from the menu a right click opened (the menu opens at the
    // pointer, which the offscreen platform does not have: the entry is
    // triggered as the other menu tests trigger one).
    function test_9_markPaidMenus() {
        listOf(0);
        const model = selectPayee("Maria Lopez");
        const table = page.tables.tTolls;
        const tolls = model.tollsModel;
        tryVerify(() => tolls.rowCount() > 0, 10000, "Maria's toll is listed");
        mouseClick(findChild(page.tables, "tollsTab"));
        tryVerify(() => table.visible && table.contentTable.rows > 0, 5000, "the tolls shown");
        const shown = tolls.rowCount();
        const id = String(tolls.rowId(0));
        menuEntry(table, 0, "Mark as Paid").triggered();
        tryVerify(() => tolls.rowCount() === shown - 1 && page.leftPanel.d.allowProcessing, 10000, "the paid toll is hidden");
        menuEntry(table, tolls.rowCount() > 0 ? 0 : -1, "Show Marked as Paid").triggered();
        // With the past loads' tolls, paid with their weeks' settlements.
        const listed = () => {
            for (let row = 0; row < tolls.rowCount(); ++row) {
                if (String(tolls.rowId(row)) === id)
                    return true;
            }
            return false;
        };
        tryVerify(() => tolls.rowCount() > shown && listed(), 10000, "marked tolls show");
        verify(tolls.isHidden(Number(id)));
        menuEntry(table, rowOfToll(tolls, id), "Mark as Unpaid").triggered();
        tryVerify(() => !tolls.isHidden(Number(id)) && page.leftPanel.d.allowProcessing, 10000, "unmarked again");
        menuEntry(table, 0, "Hide Marked as Paid").triggered();
        tryCompare(tolls, "count", shown);
    }
    // Ending a run with a scheduled sending (Cancel, or OK when the window
    // is closed during it) leaves the service no job of that run.
    function test_9_noJobOfACancelledRun() {
        const list = listOf(0);
        const panel = page.leftPanel;
        selectPayee("Maria Lopez");
        const maria = page.controller.selectedItemId;
        const counted = Number(list.checkedItems);
        list.check(maria);
        tryVerify(() => Number(list.checkedItems) === counted + 1, 10000);
        tryVerify(() => panel.d.bottomEnabled, 10000);
        const jobIds = () => SettlementsFixture.list("scheduled-jobs", ["id"]).map(job => String(job.id)).sort().join(",");
        const before = jobIds();
        const sending = list.scheduledSendModel;
        const when = new Date();
        when.setFullYear(when.getFullYear() + 3);
        when.setHours(14, 0, 0, 0);
        sending.send = true;
        sending.sendTime = ScheduleSendModel.Custom;
        sending.sendCustomDate = when;
        TestServer.clearRequestLog();
        TestServer.armFault("settlements", 409, 1, {
                "method": "POST",
                "body": {
                    "message": "Refused for the test"
                }
            });
        TestServer.armDelay("scheduled-jobs", 500);
        mouseClick(panel.mainButton);
        verify(panel.processing);
        panel.progressDialog.reject();
        tryVerify(() => !list.running, 20000, "the run stops");
        tryVerify(() => TestServer.requestCount("scheduled-jobs/*", "DELETE") === 1, 10000, "the run's job is deleted");
        compare(TestServer.requestCount("scheduled-jobs", "POST"), 1, "the run made its job");
        compare(jobIds(), before);
        sending.send = false;
        panel.warningDialog.close();
        list.uncheck(maria);
        tryVerify(() => Number(list.checkedItems) === counted, 10000);
    }
    function openPayMethod() {
        listOf(0);
        const model = selectPayee("Maria Lopez");
        const table = model.ordersModel;
        verify(table.rowCount() > 0);
        const dialog = page.tables.driverPayMethodDialog;
        page.tables.tOrders.cellDoubleClicked(0, columnNamed(table, "PayMethod"));
        tryVerify(() => dialog.opened);
        const view = dialog.view;
        tryVerify(() => view.item && view.item.enabled && view.editModel.payMethod !== 0, 10000, "the movement's pay loads");
        return view;
    }
}
