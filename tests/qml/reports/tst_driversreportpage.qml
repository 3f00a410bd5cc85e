import QtQuick
import QtTest
import ferrow.testing
import ferrow.utils

// The drivers report page as the Reports menu opens it, signed in as
// Northwind's administrator: the drivers with legs in the last two months,
// the full and the short report, the order a row opens and the add menu's
// period entries.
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
    function openReport() {
        window = WindowFactory.createWindow("reports/DriversReportPage", {});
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
        controller.addAll();
        tryVerify(() => controller.rowCount() > 0, 15000);
        tryVerify(() => page.calculateButton.enabled, 5000);
        mouseClick(page.calculateButton);
        tryVerify(() => controller.progress < 0 && controller.exportEnabled, 20000);
        tryVerify(() => page.fullTableView.rowCount > 0, 5000);
        tryCompare(page.totalTableView, "rowCount", 1, 5000);
        const opened = WindowFactory.windowsList.length;
        page.fullTableView.doubleClicked(0);
        tryVerify(() => WindowFactory.windowsList.length > opened, 15000, "the first row's order opens");
        mouseClick(findChild(page.reportTypeSwitch, "rightCaption"));
        verify(!page.fullTableView.visible && page.shortTableView.visible);
        tryVerify(() => page.shortTableView.rowCount > 0, 5000);
        verify(controller.exportEnabled);
    }
    function test_opens() {
        const page = openReport();
        const controller = page.controller;
        verify(page.dateTypeSwitch.checked && page.typeSwitch.checked && !page.reportTypeSwitch.checked);
        verify(controller.calculateByDeliveryDate && controller.calculateByOrder && controller.fullReport);
        verify(!page.calculateButton.enabled, "no driver yet");
        mouseClick(findChild(page.typeSwitch, "leftCaption"));
        verify(!controller.calculateByOrder);
        verify(page.validDates);
        page.eDateTo.text = "";
        tryVerify(() => !page.validDates, 5000);
        verify(!page.calculateButton.enabled);
        controller.addItem("41", "Some Driver");
        controller.addItem("41", "Some Driver");
        compare(controller.rowCount(), 1);
        verify(!page.calculateButton.enabled, "the period is not whole");
    }

    name: "DriversReportPage"
    visible: true
    when: windowShown
}
