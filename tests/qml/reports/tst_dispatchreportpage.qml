import QtQuick
import QtTest
import ferrow.testing
import ferrow.utils

// The dispatch report page as the Reports menu opens it, signed in as
// Northwind's administrator: Cora Coordinator's orders of the last two
// months, the full and the short report, and the order a row opens.
TestCase {
    id: testCase

    property var window: null

    function addAll(page) {
        mouseClick(findChild(page, "addButton"));
        tryVerify(() => page.addMenu.opened, 5000);
        const item = findChild(page.addMenu.contentItem, "addAllItem") ?? page.addMenu.itemAt(1);
        mouseClick(item);
        tryVerify(() => coordinators(page.controller).indexOf("Cora Coordinator") >= 0, 15000);
    }
    function cleanup() {
        for (const open of WindowFactory.windowsList.slice()) {
            if (open && open.visible !== undefined)
                open.destroy();
        }
        WindowFactory.windowsList = [];
        window = null;
    }
    function coordinators(controller) {
        const names = [];
        for (let row = 0; row < controller.rowCount(); ++row)
            names.push(String(controller.data(controller.index(row, 0), 257)));
        return names;
    }
    function openReport() {
        window = WindowFactory.createWindow("reports/DispatchReportPage", {});
        verify(window, "the report window opens");
        WindowFactory.showWindow(window);
        return window.page;
    }
    // Two quick add-alls leave one list of everyone.
    function test_addAllTwice() {
        const page = openReport();
        page.controller.addAll();
        page.controller.addAll();
        tryVerify(() => coordinators(page.controller).indexOf("Cora Coordinator") >= 0, 15000);
        const log = () => TestServer.requestLog("users/coordinators/short-list").length;
        tryVerify(() => log() >= 2, 15000);
        const names = coordinators(page.controller);
        compare(new Set(names).size, names.length, names.join(", "));
        verify(page.calculateButton.enabled);
    }
    function test_fullAndShort() {
        const page = openReport();
        const controller = page.controller;
        addAll(page);
        const from = new Date();
        from.setDate(from.getDate() - 60);
        controller.dateFrom = from;
        tryVerify(() => page.calculateButton.enabled, 5000);
        mouseClick(page.calculateButton);
        tryVerify(() => controller.progress < 0 && controller.exportEnabled, 20000);
        tryVerify(() => page.upperTableView.rowCount > 0, 5000, "Cora's orders");
        tryVerify(() => page.lowerTableView.rowCount > 0, 5000, "their trucks");
        tryCompare(page.totalTableView, "rowCount", 1, 5000);
        compare(page.notifier.text, "");

        // A row of the full report opens its order.
        let opened = WindowFactory.windowsList.length;
        page.upperTableView.doubleClicked(0);
        tryVerify(() => WindowFactory.windowsList.length > opened, 15000, "the order opens");
        // The short report shows the totals; a double click opens nothing.
        mouseClick(findChild(page.reportTypeSwitch, "rightCaption"));
        compare(page.upperTableView.model, controller.longTotalModel);
        opened = WindowFactory.windowsList.length;
        page.upperTableView.doubleClicked(0);
        compare(WindowFactory.windowsList.length, opened);
        // "All" again keeps the shown report.
        controller.addAll();
        tryVerify(() => page.calculateButton.enabled, 15000);
        verify(controller.exportEnabled);
        tryVerify(() => page.upperTableView.rowCount > 0, 5000);
    }
    // Orders no truck of the company hauled (Red River's NW-1008, LSS-5544,
    // and the unassigned NW-1007) read their legs' own miles and their whole
    // rate, as the orders list shows it; an order without movements (the
    // unassigned NW-1002, order 130, and NW-1007, order 135) its own miles
    // to the thousandth, not rounded to a whole mile. The TONU NW-1022 reads
    // the empty run its TONU left, Houston to Omaha.
    function test_ordersWithoutATruck_data() {
        return [{
                "tag": "NW-1008 by Red River",
                "orderId": 136,
                "rate": "$3,100.00",
                "distance": "1,029.446"
            }, {
                "tag": "NW-1022 on truck 104",
                "orderId": 150,
                "rate": "$1,250.00",
                "distance": "930.561"
            }, {
                "tag": "NW-1002 without movements",
                "orderId": 130,
                "rate": "$2,400.00",
                "distance": "502.244"
            }, {
                "tag": "NW-1007 without movements",
                "orderId": 135,
                "rate": "$1,350.00",
                "distance": "264.342"
            }];
    }
    function test_ordersWithoutATruck(data) {
        const page = openReport();
        const controller = page.controller;
        addAll(page);
        const from = new Date();
        from.setDate(from.getDate() - 60);
        const to = new Date();
        to.setDate(to.getDate() + 30);
        controller.dateFrom = from;
        controller.dateTo = to;
        tryVerify(() => page.calculateButton.enabled, 5000);
        mouseClick(page.calculateButton);
        tryVerify(() => controller.progress < 0 && controller.exportEnabled, 20000);
        const table = controller.reportModel;
        tryVerify(() => table.rowCount() > 0, 5000);
        const shown = (row, column) => String(table.data(table.index(row, column), Qt.DisplayRole));
        let found = [];
        for (let row = 0; row < table.rowCount(); ++row) {
            if (Number(table.data(table.index(row, 4), Qt.EditRole)) === data.orderId || shown(row, 4) === String(data.orderId))
                found.push([shown(row, 10), shown(row, 13)]);
        }
        compare(found, [[data.rate, data.distance]]);
    }
    function test_opens() {
        const page = openReport();
        const controller = page.controller;
        verify(page.dateTypeSwitch.checked, "by delivery date");
        verify(!page.typeSwitch.checked, "by truck");
        verify(!page.reportTypeSwitch.checked, "full report");
        verify(controller.calculateByDeliveryDate && !controller.calculateByOrder && controller.fullReport);
        compare(page.eDateFrom.text !== "", true);
        verify(!page.calculateButton.enabled, "no coordinator yet");
        compare(page.calculateButton.text, "Calculate");
        verify(!page.exportToPDFButton.enabled);
        compare(page.addMenu.count, 2);
        // The switches write the model, a caption click moves its switch.
        mouseClick(findChild(page.typeSwitch, "rightCaption"));
        verify(page.typeSwitch.checked && controller.calculateByOrder);
        mouseClick(findChild(page.typeSwitch, "rightCaption"));
        verify(page.typeSwitch.checked, "the active caption leaves it");
        mouseClick(findChild(page.dateTypeSwitch, "leftCaption"));
        verify(!controller.calculateByDeliveryDate);
        mouseClick(findChild(page.reportTypeSwitch, "rightCaption"));
        verify(!controller.fullReport);
        compare(page.upperTableView.model, controller.longTotalModel);
        compare(page.lowerTableView.model, controller.shortTotalModel);
    }

    name: "DispatchReportPage"
    visible: true
    when: windowShown
}
