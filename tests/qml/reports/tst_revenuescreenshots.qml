import QtQuick
import QtTest
import ferrow.testing
import ferrow.utils

// Pictures of the revenue report windows into the folder FERROW_SCREENSHOT
// names (skipped without it), signed in to the local service as
// Northwind's administrator: Cora Coordinator's dispatch report of the last
// two months, the drivers with legs in them and Samuel Reed's driver
// charges, each full and short. Run under
// Xvfb with the xcb platform, where the style draws its images.
TestCase {
    id: testCase

    property var window: null

    function calculate(page) {
        tryVerify(() => page.calculateButton.enabled, 15000);
        page.calculateButton.clicked();
        tryVerify(() => page.controller.progress < 0 && page.controller.exportEnabled, 20000);
    }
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
        window.height = 700;
        waitForRendering(window.contentItem);
        return window.page;
    }
    function shoot(name) {
        waitForRendering(window.contentItem);
        const path = ReportFixture.screenshotPath() + "/" + name;
        grabImage(window.contentItem).save(path);
        verify(ReportFixture.fileSize(path) > 0, path);
    }
    function test_charges() {
        const page = openReport("ChargesReportPage");
        page.controller.addAll();
        calculate(page);
        shoot("report-charges-full.png");
        page.reportTypeSwitch.checked = true;
        shoot("report-charges-short.png");
    }
    function test_dispatch() {
        const page = openReport("DispatchReportPage");
        const from = new Date();
        from.setDate(from.getDate() - 60);
        page.controller.dateFrom = from;
        page.controller.addAll();
        calculate(page);
        shoot("report-dispatch-full.png");
        page.reportTypeSwitch.checked = true;
        shoot("report-dispatch-short.png");
    }
    function test_drivers() {
        const page = openReport("DriversReportPage");
        const from = new Date();
        from.setDate(from.getDate() - 60);
        page.controller.dateFrom = from;
        page.controller.addAll();
        calculate(page);
        shoot("report-drivers-full.png");
        page.reportTypeSwitch.checked = true;
        shoot("report-drivers-short.png");
    }
    function test_trucks() {
        const page = openReport("TrucksReportPage");
        const from = new Date();
        from.setDate(from.getDate() - 60);
        page.controller.dateFrom = from;
        page.controller.addAllForPeriod();
        calculate(page);
        shoot("report-trucks-full.png");
        page.reportTypeSwitch.checked = true;
        shoot("report-trucks-short.png");
    }

    name: "RevenueScreenshots"
    visible: true
    when: windowShown
}
