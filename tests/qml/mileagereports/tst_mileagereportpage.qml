import QtQuick
import QtTest
import ferrow.testing
import ferrow.utils

// The mileage report page as the Reports menu opens it: the tax rate field
// that one state enables, the tax columns that follow it, and a run over
// Northwind's trucks 101-104 and their past loads NW-2001 onward.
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
    function columnHidden(table, column) {
        const columns = table.columns();
        return columns.data(columns.index(column, 0), Qt.UserRole + 4);
    }
    function openReport() {
        window = WindowFactory.createWindow("reports/MileageReportPage", {});
        verify(window, "the report window opens");
        WindowFactory.showWindow(window);
        return window.page;
    }
    function setState(states, code, checked) {
        const items = states.data;
        for (let row = 0; row < items.length; ++row) {
            if (String(items[row].value) === code) {
                states.setData(states.index(row, 0), checked, 258);
                return;
            }
        }
        fail("no state " + code);
    }
    function test_taxRateOfOneState() {
        const page = openReport();
        const controller = page.controller;
        verify(page.dateKindSwitch.checked, "by delivery date");
        compare(findChild(page.dateKindSwitch, "rightCaption").color, Qt.color("#0D98DA"));
        compare(findChild(page.dateKindSwitch, "leftCaption").color, Qt.color("lightgray"));
        verify(!page.taxRateField.enabled);
        verify(columnHidden(controller.mileageModel, 7));
        verify(columnHidden(controller.totalModel, 5));

        // A disabled field tells why on hover.
        mouseMove(page.taxRateArea, 10, 5);
        tryVerify(() => page.taxRateToolTip.visible, 3000);
        mouseMove(page.calculateButton, 5, 5);
        tryVerify(() => !page.taxRateToolTip.visible, 3000);

        setState(controller.statesModel, "TX", true);
        verify(page.taxRateField.enabled);
        verify(columnHidden(controller.mileageModel, 7), "no rate yet");
        page.taxRateField.forceActiveFocus();
        page.taxRateField.selectAll();
        for (const key of "0.05")
            keyClick(key);
        keyClick(Qt.Key_Return);
        compare(controller.taxRate, 0.05);
        verify(!columnHidden(controller.mileageModel, 7));
        verify(!columnHidden(controller.totalModel, 5));

        setState(controller.statesModel, "OK", true);
        verify(!page.taxRateField.enabled);
        verify(columnHidden(controller.mileageModel, 7));
        setState(controller.statesModel, "OK", false);
        verify(page.taxRateField.enabled);
        verify(!columnHidden(controller.mileageModel, 7), "the rate is still there");

        // All trucks, then the past loads' miles in Texas with their tax.
        verify(!page.calculateButton.enabled, "no trucks yet");
        page.addMenu.open();
        tryVerify(() => page.addMenu.opened, 3000);
        mouseClick(page.addMenu.itemAt(1));
        tryVerify(() => page.trucksList.view.count >= 4, 10000);
        tryCompare(page.trucksList.view, "currentIndex", 0, 3000);
        controller.dateFrom = new Date(2020, 0, 1);
        tryVerify(() => page.calculateButton.enabled, 3000);
        mouseClick(page.calculateButton);
        tryVerify(() => controller.progress < 0 && page.reportTableView.rowCount > 0, 15000);
        const table = controller.mileageModel;
        for (let row = 0; row < table.rowCount(); ++row)
            compare(String(table.data(table.index(row, 1), Qt.DisplayRole)), "TX");
        compare(page.totalTableView.rowCount, 1);
        verify(page.exportToPDFButton.enabled);

        // A different rate clears the result and its export.
        page.taxRateField.forceActiveFocus();
        page.taxRateField.selectAll();
        keyClick("0");
        keyClick(Qt.Key_Return);
        tryVerify(() => page.reportTableView.rowCount === 0, 3000);
        verify(!page.exportToPDFButton.enabled);
        verify(columnHidden(controller.mileageModel, 7), "a rate of 0 shows no tax");
    }

    visible: true
    when: windowShown
}
