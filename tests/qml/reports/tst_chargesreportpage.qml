import QtQuick
import QtTest
import ferrow.testing
import ferrow.utils

// The driver charges report page as the Reports menu opens it, signed in
// as Northwind's administrator: Samuel Reed's charges of the last two weeks,
// the full and the short report, and the add menu's period entries.
TestCase {
    id: testCase

    property var window: null

    function cleanup() {
        for (const open of WindowFactory.windowsList.slice()) {
            if (open && open.visible !== undefined)
                open.destroy();
        }
        WindowFactory.windowsList = [];
        window = null;
    }
    function drivers(controller) {
        const names = [];
        for (let row = 0; row < controller.rowCount(); ++row)
            names.push(String(controller.data(controller.index(row, 0), 257)));
        return names;
    }
    function menuItem(page, name) {
        return findChild(page.addMenu.contentItem, name);
    }
    function openReport() {
        window = WindowFactory.createWindow("reports/ChargesReportPage", {});
        verify(window, "the report window opens");
        WindowFactory.showWindow(window);
        return window.page;
    }
    // Two quick add-alls leave one list of everyone.
    function test_addAllTwice() {
        const page = openReport();
        page.controller.addAll();
        page.controller.addAll();
        tryVerify(() => drivers(page.controller).indexOf("Samuel Reed") >= 0, 15000);
        const names = drivers(page.controller);
        compare(new Set(names).size, names.length, names.join(", "));
    }
    function test_periodEntries() {
        const page = openReport();
        const controller = page.controller;
        verify(!page.calculateButton.enabled, "no driver yet");
        verify(page.validDates);
        mouseClick(findChild(page, "addButton"));
        tryVerify(() => page.addMenu.opened, 5000);
        for (const name of ["addDriverItem", "addAllItem", "addAllCompanyItem", "addAllOwnerItem", "addAllLeaseItem"])
            verify(menuItem(page, name).enabled, name);
        page.addMenu.close();
        page.eDateFrom.text = "";
        tryVerify(() => !page.validDates, 5000);
        for (const name of ["addAllItem", "addAllCompanyItem", "addAllOwnerItem", "addAllLeaseItem"])
            verify(!menuItem(page, name).enabled, name);
        verify(menuItem(page, "addDriverItem").enabled);
        // The same driver twice is one row.
        controller.addItem("41", "Some Driver", "");
        controller.addItem("41", "Some Driver", "");
        compare(controller.rowCount(), 1);
    }
    function test_samuelsCharges() {
        const page = openReport();
        const controller = page.controller;
        mouseClick(findChild(page, "addButton"));
        tryVerify(() => page.addMenu.opened, 5000);
        mouseClick(menuItem(page, "addAllItem"));
        tryVerify(() => drivers(controller).indexOf("Samuel Reed") >= 0, 15000);
        tryVerify(() => page.calculateButton.enabled, 5000);
        mouseClick(page.calculateButton);
        tryVerify(() => controller.progress < 0 && controller.exportEnabled, 20000);
        verify(page.fullTableView.visible && !page.shortTableView.visible);
        verify(controller.reportModel.rowCount() > 0, "the charges");
        tryVerify(() => page.fullTableView.rowCount > 0, 5000);
        tryCompare(page.totalTableView, "rowCount", 1, 5000);
        compare(page.notifier.text, "");
        mouseClick(findChild(page.reportTypeSwitch, "rightCaption"));
        verify(!controller.fullReport);
        verify(!page.fullTableView.visible && page.shortTableView.visible);
        tryVerify(() => page.shortTableView.rowCount > 0, 5000, "the drivers' sums");
        verify(controller.exportEnabled, "the switch keeps the report");
        // A removed driver clears it.
        controller.remove(0);
        tryVerify(() => !controller.exportEnabled, 5000);
        tryCompare(page.totalTableView, "rowCount", 0, 5000);
    }

    name: "ChargesReportPage"
    visible: true
    when: windowShown
}
