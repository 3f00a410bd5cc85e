import QtQuick
import QtTest
import ferrow.enums
import ferrow.models
import ferrow.testing
import ferrow.utils

// Pictures of Generate Settlements into the folder FERROW_SCREENSHOT names
// (skipped without it), signed in to the local service: a driver run with
// Maria Lopez approved, Aisha Khan's two totals rows, a carrier, a staff
// member (Grace Kim), and the miles, gross pay, paycheck (Nick Foster, on
// a flat salary) and driver pay method dialogs. Run under Xvfb with the
// xcb platform, where the style draws its images.
TestCase {
    id: testCase

    property var page: null
    property var window: null

    function cleanupTestCase() {
        if (window)
            window.destroy();
    }
    function init() {
        if (SettlementsFixture.screenshotPath() === "")
            skip("FERROW_SCREENSHOT is not set");
        if (window)
            return;
        window = WindowFactory.createWindow("planning/settlements/SettlementsPage");
        verify(window !== null);
        page = window.page;
        WindowFactory.showWindow(window);
        window.width = 1300;
        window.height = 800;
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
    function idOf(path, field, value) {
        const found = SettlementsFixture.list(path, ["id", field]).filter(r => r[field] === value)[0];
        verify(found !== undefined, value);
        return String(found.id);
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
    function pick(dialog, id) {
        dialog.open();
        tryVerify(() => dialog.opened);
        dialog.itemId = id;
        tryVerify(() => !dialog.dataRetrieving, 10000);
        dialog.accept();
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
    function shoot(name) {
        waitForRendering(window.contentItem);
        wait(300);
        const path = SettlementsFixture.screenshotPath() + "/" + name;
        grabImage(window.contentItem).save(path);
        verify(SettlementsFixture.fileSize(path) > 0, path);
    }
    function test_1_driverRun() {
        const list = loadAll(0);
        selectPayee("Maria Lopez");
        const maria = page.controller.selectedItemId;
        list.check(maria);
        tryVerify(() => Number(list.checkedItems) >= 1, 10000);
        shoot("settlements-drivers.png");
        list.uncheck(maria);
        tryVerify(() => page.leftPanel.mainButton.text === "Approve", 10000);
    }
    function test_2_ownerTotals() {
        listOf(0);
        const aisha = selectPayee("Aisha Khan");
        compare(aisha.count, 2);
        shoot("settlements-owner-totals.png");
    }
    function test_3_carrier() {
        loadAll(1);
        tryVerify(() => page.leftPanel.payeeList.count > 0);
        selectPayee(page.leftPanel.payeeList.itemAtIndex(0).text);
        shoot("settlements-carrier.png");
    }
    function test_4_staff() {
        const staff = listOf(2);
        const panel = page.leftPanel;
        panel.shortcuts.open(2, staff);
        panel.shortcuts.staffMenu.close();
        pick(panel.shortcuts.userDialog, idOf("users", "name", "Grace Kim"));
        selectPayee("Grace Kim");
        shoot("settlements-staff.png");
    }
    function test_5_dialogs() {
        listOf(0);
        const tables = page.tables;
        selectPayee("Maria Lopez");
        const miles = tables.milesChargeDialog;
        miles.totalDistance = 123.456;
        miles.open();
        tryVerify(() => miles.opened);
        miles.ratePerMileField.text = "0.50";
        miles.fixedChargeField.text = "10";
        shoot("settlements-miles-charge.png");
        miles.close();

        const gross = tables.grossPayChargeDialog;
        gross.totalGross = 800;
        gross.open();
        tryVerify(() => gross.opened);
        gross.percentField.text = "12.5";
        shoot("settlements-gross-pay-charge.png");
        gross.close();

        const model = page.controller.selectedItemModel;
        const table = model.ordersModel;
        const active = table.activeColumns();
        let column = -1;
        for (let c = 0; c < active.rowCount(); ++c) {
            if (String(active.data(active.index(c, 0), ColumnsModel.NameRole)) === "PayMethod")
                column = c;
        }
        tables.tOrders.cellDoubleClicked(0, column);
        const payMethod = tables.driverPayMethodDialog;
        tryVerify(() => payMethod.opened && payMethod.view.item && payMethod.view.item.enabled, 10000);
        shoot("settlements-pay-method.png");
        payMethod.view.editModel.payMethod = Driver.PayMethod.LoadedMiles;
        shoot("settlements-pay-method-loaded-miles.png");
        payMethod.close();

        const panel = page.leftPanel;
        panel.shortcuts.open(0, page.controller.selectedListModel);
        panel.shortcuts.driverMenu.close();
        pick(panel.shortcuts.driverDialog, idOf("drivers", "lastName", "Foster"));
        const nick = selectPayee("Nick Foster");
        const totals = nick.activeColumns();
        let paycheck = -1;
        for (let c = 0; c < totals.rowCount(); ++c) {
            if (String(totals.data(totals.index(c, 0), ColumnsModel.NameRole)) === "Paycheck")
                paycheck = c;
        }
        tables.tTotal.cellDoubleClicked(0, paycheck);
        tryVerify(() => tables.paycheckDialog.opened);
        shoot("settlements-paycheck.png");
        tables.paycheckDialog.close();
    }
}
