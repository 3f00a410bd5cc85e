import QtQuick
import QtTest
import ferrow.testing
import ferrow.utils

// The tolls report page as the Reports menu opens it: the filter type that
// renames the add entries and empties the list, a transponder typed and not
// confirmed that still goes with Calculate, and the short report of
// Northwind's tolls at the IL, IN, OH, OK and TX plazas.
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
        window = WindowFactory.createWindow("reports/TollsReportPage", {});
        verify(window, "the report window opens");
        WindowFactory.showWindow(window);
        return window.page;
    }
    function test_filterTypeRenamesAndClears() {
        const page = openReport();
        const controller = page.controller;
        compare(page.singleItem.text, "Truck");
        compare(page.type.currentText, "Trucks");
        controller.addItem("1", "101");
        compare(page.trucksList.view.count, 1);
        compare(page.trucksList.view.currentIndex, 0, "a new row is current");

        page.type.currentIndex = 1;
        compare(controller.filterType, 1);
        compare(page.singleItem.text, "Driver");
        compare(page.singleItem.toolTipText, "Add a single driver to generate a report for");
        compare(page.allItem.toolTipText, "Add all drivers");
        compare(page.trucksList.view.count, 0, "kinds never mix");

        page.type.currentIndex = 2;
        compare(page.singleItem.text, "Coordinator");
        verify(!page.periodItem.visible && !page.periodItem.enabled);
        page.addMenu.open();
        tryVerify(() => page.addMenu.opened, 3000);
        mouseClick(page.allItem);
        tryVerify(() => page.trucksList.view.count > 0, 10000);
        let names = [];
        for (let row = 0; row < controller.rowCount(); ++row)
            names.push(String(controller.data(controller.index(row, 0), Qt.UserRole + 1)));
        verify(names.indexOf("Cora Coordinator") >= 0, names.join(", "));
    }
    function test_unconfirmedTransponderIsSent() {
        const page = openReport();
        const controller = page.controller;
        controller.dateFrom = new Date(2020, 0, 1);
        verify(!page.calculateButton.enabled, "neither items nor a transponder");
        page.eTransponder.forceActiveFocus();
        for (const key of " EZ-000119 ,")
            keyClick(key);
        verify(page.eTransponder.activeFocus, "typed, not confirmed");
        compare(controller.transponders, "");
        tryVerify(() => page.calculateButton.enabled, 3000);
        TestServer.clearRequestLog();
        page.calculateButton.clicked();
        tryVerify(() => controller.progress < 0 && page.reportTableView.rowCount > 0, 15000);
        const sent = TestServer.requestLog("reports/toll");
        compare(sent.length, 1);
        const query = String(sent[0].query);
        // The typed parts go as they stand; the service reads past the blanks.
        const values = query.split("&").filter(p => p.indexOf("transponder=") === 0).map(p => decodeURIComponent(p.substring(12)));
        compare(values, page.eTransponder.text.split(","));
        verify(values.some(v => v.trim() === "EZ-000119"), query);
        const table = controller.reportModel;
        for (let row = 0; row < table.rowCount(); ++row)
            compare(String(table.data(table.index(row, 1), Qt.DisplayRole)), "EZ-000119");

        // The short report: the totals by truck and the grand total.
        mouseClick(findChild(page.reportTypeSwitch, "rightCaption"));
        verify(!controller.fullReport);
        verify(page.totalTableView.visible && !page.reportTableView.visible);
        verify(page.totalTableView.rowCount > 0);
        verify(page.exportToPDFButton.enabled);
    }

    visible: true
    when: windowShown
}
