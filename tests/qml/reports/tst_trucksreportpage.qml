import QtQuick
import QtTest
import ferrow.testing
import ferrow.utils

// The trucks report page as the Reports menu opens it, signed in as
// Northwind's administrator: the trucks with movements in the last two
// months, the full and the short report, the order a movement opens and the
// trucks or coordinators switch.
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
    function menuItem(page, name) {
        return findChild(page.addMenu.contentItem, name);
    }
    function openReport() {
        window = WindowFactory.createWindow("reports/TrucksReportPage", {});
        verify(window, "the report window opens");
        WindowFactory.showWindow(window);
        return window.page;
    }
    function test_fullAndShort() {
        const page = openReport();
        const controller = page.controller;
        const from = new Date();
        from.setDate(from.getDate() - 60);
        controller.dateFrom = from;
        controller.addAllForPeriod();
        tryVerify(() => controller.rowCount() > 0, 15000);
        tryVerify(() => page.calculateButton.enabled, 5000);
        mouseClick(page.calculateButton);
        tryVerify(() => controller.progress < 0 && controller.exportEnabled, 20000);
        tryVerify(() => page.fullTableView.rowCount > 0, 5000);
        tryCompare(page.totalTableView, "rowCount", 1, 5000);
        const opened = WindowFactory.windowsList.length;
        page.fullTableView.doubleClicked(0);
        tryVerify(() => WindowFactory.windowsList.length > opened, 15000, "the movement's order opens");
        mouseClick(findChild(page.reportTypeSwitch, "rightCaption"));
        verify(!page.fullTableView.visible && page.shortTableView.visible);
        tryVerify(() => page.shortTableView.rowCount > 0, 5000);
        verify(controller.exportEnabled);
    }
    function test_trucksOrCoordinators() {
        const page = openReport();
        const controller = page.controller;
        verify(controller.calculateByTruck && page.dateTypeSwitch.checked && !page.listSwitch.checked);
        controller.addItem("41", "Some truck");
        compare(controller.rowCount(), 1);
        mouseClick(findChild(page, "addButton"));
        tryVerify(() => page.addMenu.opened, 5000);
        compare(menuItem(page, "addOneItem").text, "Truck");
        verify(menuItem(page, "addAllForPeriodItem").enabled);
        page.addMenu.close();
        mouseClick(findChild(page.listSwitch, "rightCaption"));
        verify(!controller.calculateByTruck);
        compare(controller.rowCount(), 0, "the switch empties the list");
        compare(menuItem(page, "addOneItem").text, "Coordinator");
        verify(!menuItem(page, "addAllForPeriodItem").visible);
    }

    name: "TrucksReportPage"
    visible: true
    when: windowShown
}
