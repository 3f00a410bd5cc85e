import QtQuick
import QtTest
import ferrow.testing
import ferrow.utils

// Pictures of the IFTA, mileage and tolls report windows into the folder
// FERROW_SCREENSHOT names (skipped without it), signed in as Northwind's
// administrator over its past loads NW-2001 onward: the IFTA report full
// and short with the warnings of truck 104, the mileage report of Texas
// with its tax columns, the tolls report full and short. Run under Xvfb
// with the xcb platform, where the style draws its images.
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
    function init() {
        if (ReportFixture.screenshotPath() === "")
            skip("FERROW_SCREENSHOT is not set");
    }
    function openReport(name) {
        window = WindowFactory.createWindow("reports/" + name, {});
        verify(window, name);
        WindowFactory.showWindow(window);
        window.width = 1280;
        window.height = 720;
        waitForRendering(window.contentItem);
        return window.page;
    }
    function shoot(name) {
        wait(500);
        const path = ReportFixture.screenshotPath() + "/" + name;
        grabImage(window.contentItem).save(path);
        verify(ReportFixture.fileSize(path) > 0, path);
    }
    function test_ifta() {
        const page = openReport("IFTAReportPage");
        const controller = page.controller;
        tryVerify(() => page.companyBox.count >= 3, 10000);
        // Custom: the past loads, without the last days' purchases.
        page.periodBox.currentIndex = 4;
        const today = DateHelper.currentServerDate();
        page.eDateFrom.date = new Date(Date.UTC(2020, 0, 1));
        page.eDateTo.date = new Date(today.getTime() - 9 * 86400000);
        controller.addAll();
        tryVerify(() => page.trucksList.view.count >= 4, 10000);
        page.calculateButton.clicked();
        tryVerify(() => page.warningDialog.opened, 15000);
        tryVerify(() => page.fleetTableView.rowCount > 0, 10000);
        shoot("report-ifta-warnings.png");
        page.warningDialog.close();
        shoot("report-ifta-full.png");
        page.reportTypeSwitch.checked = true;
        shoot("report-ifta-short.png");
    }
    function test_mileage() {
        const page = openReport("MileageReportPage");
        const controller = page.controller;
        const items = controller.statesModel.data;
        for (let row = 0; row < items.length; ++row)
            if (String(items[row].value) === "TX")
                controller.statesModel.setData(controller.statesModel.index(row, 0), true, 258);
        // As typed and confirmed (the window under Xvfb may not hold the keys).
        page.taxRateField.text = "0.2";
        page.taxRateField.editingFinished();
        compare(controller.taxRate, 0.2);
        controller.addAll();
        tryVerify(() => page.trucksList.view.count >= 4, 10000);
        controller.dateFrom = new Date(2020, 0, 1);
        page.calculateButton.clicked();
        tryVerify(() => controller.progress < 0 && page.reportTableView.rowCount > 0, 15000);
        shoot("report-mileage.png");
    }
    function test_tolls() {
        const page = openReport("TollsReportPage");
        const controller = page.controller;
        controller.dateFrom = new Date(2020, 0, 1);
        controller.addAll();
        tryVerify(() => page.trucksList.view.count >= 4, 10000);
        page.calculateButton.clicked();
        tryVerify(() => controller.progress < 0 && page.reportTableView.rowCount > 0, 15000);
        shoot("report-tolls-full.png");
        page.reportTypeSwitch.checked = true;
        shoot("report-tolls-short.png");
    }

    visible: true
    when: windowShown
}
