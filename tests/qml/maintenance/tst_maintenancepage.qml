import QtQuick
import QtTest
import ferrow.enums
import ferrow.testing
import ferrow.utils
import "../common/TableScroll.js" as TableScroll
import "../common/Settle.js" as Settle

// The maintenance page in its record window: truck or trailer, the
// odometer's rules, Add and the tabs, the locks of truck 101's demo
// maintenance MT-101-7 (a charge to Maria Lopez), charges added and deleted
// through the page on a maintenance of the test's own, the company and the
// expense account, the field settings, and the delete question held to its
// charge through a reload; the maintenance a work order books, on its
// truck's Maintenance tab.
MaintenanceTestCase {
    id: testCase

    readonly property int requiredRole: Qt.UserRole + 4
    readonly property int visibleRole: Qt.UserRole + 2

    function demoMaintenance(invoice) {
        return idOf("maintenances", "invoiceNumber", invoice);
    }
    // A maintenance of truck 101 by Maria Lopez booked to the demo account
    // "Parts Cost", with `charges` driver charges of its own; its id.
    function ownMaintenance(charges) {
        const maria = idOf("drivers", "lastName", "Lopez");
        const id = MaintenanceFixture.post("maintenances", {
                "truckId": Number(idOf("trucks", "unitNumber", "101")),
                "driverId": Number(maria),
                "accountId": Number(idOf("accounts", "name", "Parts Cost")),
                "dateFrom": "2026-12-20T08:00:00.000Z",
                "invoiceNumber": "MT-OWN-" + (Date.now() % 100000),
                "amount": 75
            });
        verify(id !== "", "the maintenance is stored");
        const ids = [];
        for (let i = 0; i < charges; ++i) {
            const charge = MaintenanceFixture.post("drivers/" + maria + "/charges", {
                    "type": "Deduction",
                    "rate": 10 + i,
                    "date": "2026-12-20",
                    "maintenanceId": Number(id),
                    "description": "Own charge " + i
                });
            verify(charge !== "", "the charge is stored");
            ids.push(charge);
        }
        return {
            "id": id,
            "charges": ids,
            "driver": maria
        };
    }
    function saveRefused() {
        window.page.save();
        compare(window.page.messageNotifier.text, "Please fill all required fields correctly.");
        compare(TestServer.requestCount("maintenances", "POST"), 0);
    }

    // A charge saved through Add raises the count and locks the fields; its
    // deletion unlocks them again. A charge edited and saved again leaves
    // the count.
    function test_addAndDeleteCharge() {
        const own = ownMaintenance(0);
        const page = open("maintenances", own.id);
        const model = page.editModel;
        const general = page.general;
        compare(model.countCharges, 0);
        verify(general.eTruck.enabled);
        activate(page, "Charges");
        const tab = page.charges;
        tryVerify(() => tab.made, 10000);
        press(tab.addButton);
        tryVerify(() => page.addChargePopup.opened, 5000);
        const editor = page.chargesLoader.item;
        tryVerify(() => editor.item !== null && !editor.editModel.loading, 10000);
        compare(editor.editModel.maintenanceId, own.id);
        compare(editor.editModel.driverId, own.driver);
        compare(editor.editModel.invoicingCompany, model.invoiceCompanyId);
        editor.editModel.type = ChargesType.Deduction;
        editor.editModel.rate = 42;
        editor.editModel.accountId = model.expenseAccountId;
        editor.editModel.date = new Date(2026, 11, 21);
        editor.editModel.description = "Shop damage share";
        editor.saveAndClose();
        tryVerify(() => !page.addChargePopup.visible, 10000, editor.messageNotifier ? editor.messageNotifier.text : "");
        compare(model.countCharges, 1);
        verify(!general.eTruck.enabled && !general.eDriver.enabled && !general.eTrailer.enabled);
        tryVerify(() => tab.table.count === 1, 10000);
        // Edited and saved again: the count stays.
        const charge = String(tab.table.model.data(tab.table.model.index(0, 0)));
        selectRow(tab, charge);
        press(tab.editButton);
        tryVerify(() => page.addChargePopup.opened, 5000);
        const again = page.chargesLoader.item;
        tryVerify(() => again.item !== null && !again.editModel.loading && again.editModel.rate === 42, 10000);
        compare(again.editModel.maintenanceId, own.id);
        again.editModel.rate = 43;
        again.saveAndClose();
        tryVerify(() => !page.addChargePopup.visible, 10000, again.messageNotifier.text);
        compare(TestServer.requestCount("drivers/" + own.driver + "/charges/" + charge, "PUT"), 1);
        compare(model.countCharges, 1);
        // Deleted: the fields are free again.
        selectRow(tab, charge);
        press(tab.deleteButton);
        tryVerify(() => tab.deleteChargetDialog.opened, 5000);
        tab.deleteChargetDialog.accept();
        tryCompare(model, "countCharges", 0, 10000);
        verify(general.eTruck.enabled && general.eDriver.enabled);
        compare(TestServer.requestCount("drivers/" + own.driver + "/charges/" + charge, "DELETE"), 1);
    }

    // A new maintenance has its Charges and Files tabs off; on a stored
    // one without charges, Add waits for both a driver and a company.
    function test_addNeedsDriverAndCompany() {
        let page = open("maintenances", "0");
        compare(enabledTabs(page), ["General"]);
        cleanup();
        page = open("maintenances", demoMaintenance("MT-5301-1"));
        compare(enabledTabs(page), ["General", "Charges", "Files"]);
        activate(page, "Charges");
        const tab = page.charges;
        tryVerify(() => tab.made, 10000);
        verify(!tab.addButton.enabled);
        page.editModel.driverId = idOf("drivers", "lastName", "Lopez");
        verify(!tab.addButton.enabled, "a driver alone");
        page.editModel.driverId = "";
        page.editModel.invoiceCompanyId = idOf("companies", "name", "Northwind Freight Lines");
        verify(!tab.addButton.enabled, "a company alone");
        page.editModel.driverId = idOf("drivers", "lastName", "Lopez");
        verify(tab.addButton.enabled);
    }

    // A company picked by the user takes the expense account away.
    function test_companyClearsAccount() {
        const page = open("maintenances", demoMaintenance("MT-101-7"));
        const model = page.editModel;
        tryVerify(() => page.general.expenseAccount.text === "Parts Cost", 10000);
        const other = idOf("companies", "name", "Northwind Freight Lines") === model.invoiceCompanyId ? idOf("companies", "name", "Northwind Brokerage") : idOf("companies", "name", "Northwind Freight Lines");
        page.general.eCompanyID.itemId = other;
        compare(model.invoiceCompanyId, other);
        compare(model.expenseAccountId, "");
    }

    // The question opened for one charge deletes that charge, even when
    // the table was fetched again and another row is selected meanwhile.
    function test_deleteQuestionKeepsItsCharge() {
        const own = ownMaintenance(2);
        const page = open("maintenances", own.id);
        activate(page, "Charges");
        const tab = page.charges;
        selectRow(tab, own.charges[0]);
        press(tab.deleteButton);
        tryVerify(() => tab.deleteChargetDialog.opened, 5000);
        tab.table.load();
        selectRow(tab, own.charges[1]);
        tab.deleteChargetDialog.accept();
        tryVerify(() => TestServer.requestCount("drivers/" + own.driver + "/charges/*", "DELETE") === 1, 10000);
        compare(TestServer.requestCount("drivers/" + own.driver + "/charges/" + own.charges[0], "DELETE"), 1);
        compare(TestServer.requestCount("drivers/" + own.driver + "/charges/" + own.charges[1], "DELETE"), 0);
        tryVerify(() => tab.table.count === 1, 10000);
        compare(String(tab.table.model.data(tab.table.model.index(0, 0))), own.charges[1]);
    }

    // The Maintenance tabs of the truck and trailer pages list the
    // vehicle's maintenance and offer Add and Edit now that the page
    // exists: Add opens a new maintenance of that vehicle, Edit the
    // selected one.
    function test_fleetTabsOpenIt(data) {
        const vehicle = idOf(data.path, "unitNumber", data.unit);
        const owner = open(data.window, vehicle);
        activate(owner, "Maintenance");
        const tab = owner.tabs.maintenance;
        tryVerify(() => tab.made, 10000);
        verify(tab.addButton.visible, "Add is offered");
        verify(tab.editButton.visible, "Edit is offered");
        const ownerWindow = window;
        press(tab.addButton);
        const opened = () => WindowFactory.windowsList.filter(w => w && w !== ownerWindow && w.page && w.page.editModel && String(w.page.editModel.viewSource).indexOf("MaintenancePage") >= 0);
        tryVerify(() => opened().length === 1 && opened()[0].page.item !== null && !opened()[0].page.editModel.loading, 10000, "a maintenance window opens");
        const added = opened()[0];
        compare(added.page.editModel.itemId, "");
        compare(added.page.editModel[data.key], vehicle);
        added.destroy();
        selectRow(tab, demoMaintenance(data.invoice));
        press(tab.editButton);
        tryVerify(() => opened().length === 1 && opened()[0].page.editModel.itemId === demoMaintenance(data.invoice), 10000, "the maintenance opens");
    }
    function test_fleetTabsOpenIt_data() {
        return [{
                "tag": "truck 101",
                "window": "trucks",
                "path": "trucks",
                "unit": "101",
                "key": "truckId",
                "invoice": "MT-101-7"
            }, {
                "tag": "trailer 5301",
                "window": "trailers",
                "path": "trailers",
                "unit": "5301",
                "key": "trailerId",
                "invoice": "MT-5301-1"
            }];
    }

    // A maintenance booked from a work order shows on the truck's
    // Maintenance tab at the order's total and at the truck's last odometer
    // reading on or before the day of the work: WO-1003, which the demo
    // booked for truck 102, and WO-1001 (truck 101), booked by checking
    // "Create Maintenance" and pressing Apply.
    function test_workOrderMaintenanceOnTheTrucksTab(data) {
        const order = idOf("work-orders", "invoiceNumber", data.invoice);
        const orderPage = open("work_orders", order);
        // The page sums its part and service lines as each list arrives:
        // the order's total is the one the service holds, once both came.
        const total = Math.round(Number(MaintenanceFixture.record("work-orders", order).total) * 100) / 100;
        verify(total > 0, "the order's total");
        tryVerify(() => Math.round(window.page.editModel.total * 100) / 100 === total, 10000, "the page sums " + window.page.editModel.total + " for " + total);
        if (data.create) {
            verify(orderPage.createMaintenanceBox.enabled, "Create Maintenance is offered");
            verify(!orderPage.createMaintenanceBox.checked);
            mouseClick(orderPage.createMaintenanceBox);
            const apply = findChild(window.page, "applyButton");
            tryVerify(() => apply.enabled, 5000, "Apply saves the check");
            mouseClick(apply);
            tryVerify(() => Number(MaintenanceFixture.record("work-orders", order).maintenanceId) > 0, 10000, "the maintenance is booked");
        }
        const stored = MaintenanceFixture.record("work-orders", order);
        const truck = String(stored.truckId);
        // The reading the odometer showed on the day of the work.
        const readings = MaintenanceFixture.list("trucks/" + truck + "/odometers", ["date", "odometer"]).filter(row => String(row.date) <= String(stored.date)).sort((a, b) => String(a.date) < String(b.date) ? 1 : -1);
        verify(readings.length > 0, "the truck has a reading before the work");
        // No reading behind the inspection the order was opened from.
        if (Number(stored.multipointInspectionId) > 0) {
            const inspection = MaintenanceFixture.record("multipoint-inspections", String(stored.multipointInspectionId));
            verify(Number(readings[0].odometer) >= Number(inspection.miles), data.invoice + " counts from " + readings[0].odometer + ", behind its inspection's " + inspection.miles);
        }
        const owner = open("trucks", truck);
        activate(owner, "Maintenance");
        const tab = owner.tabs.maintenance;
        tryVerify(() => tab.made && tab.table.count > 0, 10000, "the truck's maintenance");
        const table = tab.table;
        const invoiceColumn = table.columnIndex("invoiceNumber");
        let row = -1;
        tryVerify(() => {
            for (let r = 0; r < table.model.rowCount(); ++r)
                if (String(table.model.data(table.model.index(r, invoiceColumn))) === data.invoice)
                    row = r;
            return row >= 0;
        }, 10000, data.invoice + " on the tab");
        // What the cell shows once scrolled to.
        const shown = key => {
            const column = table.columnIndex(key);
            TableScroll.toCell(testCase, table.contentTable, column, row, TableView.Contain);
            table.contentTable.forceLayout();
            const cell = table.contentTable.itemAtCell(Qt.point(column, row));
            return cell ? String(cell.shownText) : "";
        };
        let amount = "";
        tryVerify(() => Number((amount = shown("amount")).replace(/[^0-9.\-]/g, "")) === total, 5000, "Amount reads " + amount + " for " + total);
        let odometer = "";
        tryVerify(() => Number((odometer = shown("odometer")).replace(/[^0-9]/g, "")) === Number(readings[0].odometer), 5000, "Odometer reads " + odometer + " for " + readings[0].odometer);
    }
    function test_workOrderMaintenanceOnTheTrucksTab_data() {
        return [{
                "tag": "WO-1003, booked by the demo",
                "invoice": "WO-1003",
                "create": false
            }, {
                "tag": "WO-1001, Create Maintenance and Apply",
                "invoice": "WO-1001",
                "create": true
            }];
    }

    // Hidden by the field settings, the driver goes with its label and its
    // hover area.
    function test_hiddenDriver() {
        const page = open("maintenances", "0");
        const general = page.general;
        verify(general.driverLabel.visible && general.driverLock.visible);
        const was = setRow(page.editModel.fieldsModel, "Driver", visibleRole, false);
        verify(!general.driverLabel.visible);
        verify(!general.driverLock.visible);
        verify(!general.eDriver.visible);
        setRow(page.editModel.fieldsModel, "Driver", visibleRole, was);
        verify(general.driverLabel.visible);
    }

    // MT-101-7 has a charge: driver, truck and trailer are locked and their
    // hover areas say why; its company and expense account both load.
    function test_lockedByCharge() {
        const page = open("maintenances", demoMaintenance("MT-101-7"));
        const general = page.general;
        tryVerify(() => page.editModel.countCharges > 0, 10000);
        verify(!general.eDriver.enabled);
        verify(!general.eTruck.enabled);
        verify(!general.eTrailer.enabled);
        verify(!general.eTrailer.mandatory && !general.eTruck.mandatory, "nothing asked for while charges exist");
        for (const [area, tip] of [[general.driverLock, general.ttDriver], [general.truckLock, general.ttTruck], [general.trailerLock, general.ttTrailer]]) {
            verify(area.hoverEnabled);
            area.entered();
            verify(tip.visible);
            compare(tip.text, "User can't edit field when charge created.");
            area.exited();
            verify(!tip.visible);
        }
        verify(page.editModel.expenseAccountId !== "", "the account loads");
        verify(page.editModel.invoiceCompanyId !== "", "its company loads");
        tryVerify(() => general.expenseAccount.text === "Parts Cost", 10000);
        verify(page.saved || !window.page.modified, "opened unmodified");
    }

    // Typed as a user types: a ninth digit never goes in; a required
    // odometer of 0 blocks the save, 1 passes.
    function test_odometer(data) {
        const page = open("maintenances", "0");
        const general = page.general;
        const model = page.editModel;
        const was = setRow(model.fieldsModel, "Odometer", requiredRole, data.required);
        compare(general.odometerField.mandatory, data.required);
        model.dateFrom = new Date(2026, 11, 21, 9, 0);
        model.truckId = idOf("trucks", "unitNumber", "102");
        general.odometerField.selectAll();
        type(general.odometerField, data.typed);
        compare(general.odometerField.text, data.shown);
        general.odometerField.editingFinished();
        if (data.saves) {
            window.page.save();
            tryVerify(() => model.itemId !== "", 10000, window.page.messageNotifier.text);
            compare(MaintenanceFixture.record("maintenances", model.itemId).odometer, Number(data.shown));
        } else {
            saveRefused();
        }
        setRow(model.fieldsModel, "Odometer", requiredRole, was);
    }
    function test_odometer_data() {
        return [{
                "tag": "required, 0 refused",
                "required": true,
                "typed": "0",
                "shown": "0",
                "saves": false
            }, {
                "tag": "required, 1 taken",
                "required": true,
                "typed": "1",
                "shown": "1",
                "saves": true
            }, {
                "tag": "required, no ninth digit",
                "required": true,
                "typed": "123456789",
                "shown": "12345678",
                "saves": true
            }, {
                "tag": "optional, no ninth digit",
                "required": false,
                "typed": "999999999",
                "shown": "99999999",
                "saves": true
            }];
    }

    // A truck picked on a new maintenance brings its driver; a stored
    // maintenance of a truck without a driver (truck 101's M-101-1) opens
    // with none and unmodified.
    function test_truckBringsItsDriver() {
        let page = open("maintenances", "0");
        const truck = idOf("trucks", "unitNumber", "102");
        const driver = String(MaintenanceFixture.record("trucks", truck).driverId);
        verify(driver !== "" && driver !== "0" && driver !== "undefined");
        page.general.eTruck.itemId = truck;
        tryCompare(page.editModel, "driverId", driver, 10000);
        cleanup();
        page = open("maintenances", demoMaintenance("M-101-1"));
        tryCompare(page.general.eTruck, "text", "101", 10000);
        Settle.idle(testCase, "the truck's look-up");
        compare(page.editModel.driverId, "");
        verify(!window.page.modified, "opened unmodified");
    }

    // One of truck and trailer is asked for; the chosen one turns the
    // other off, and a trailer turns the odometer off with its star while
    // its value stays.
    function test_truckOrTrailer() {
        const page = open("maintenances", "0");
        const general = page.general;
        const model = page.editModel;
        const was = setRow(model.fieldsModel, "Odometer", requiredRole, true);
        compare(general.truckLabel.text, "Truck*");
        compare(general.trailerLabel.text, "Trailer*");
        compare(general.odometerLabel.text, "Odometer*");
        model.truckId = idOf("trucks", "unitNumber", "101");
        compare(general.trailerLabel.text, "Trailer");
        verify(!general.eTrailer.enabled);
        verify(!general.eTrailer.mandatory);
        verify(general.eTruck.enabled);
        model.truckId = "";
        verify(general.eTrailer.enabled);
        compare(general.trailerLabel.text, "Trailer*");
        model.odometer = 4321;
        model.trailerId = idOf("trailers", "unitNumber", "5301");
        compare(general.truckLabel.text, "Truck");
        verify(!general.eTruck.enabled);
        verify(!general.odometerField.enabled);
        compare(general.odometerLabel.text, "Odometer");
        compare(model.odometer, 4321, "the odometer is kept");
        setRow(model.fieldsModel, "Odometer", requiredRole, was);
    }
}
