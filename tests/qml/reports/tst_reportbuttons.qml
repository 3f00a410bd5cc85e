import QtQuick
import QtTest
import ferrow.testing
import ferrow.utils

// Every report page as the Reports menu opens it, with the company's smart
// summary switched on: Calculate, Export and Summary stand side by side,
// each with its whole text.
TestCase {
    id: testCase

    function cleanup() {
        for (const open of WindowFactory.windowsList.slice()) {
            if (open && open.visible !== undefined)
                open.destroy();
        }
        WindowFactory.windowsList = [];
        Config.setValue(Config.SmartReportEnabled, undefined);
    }
    function test_buttonsShowTheirTexts(data) {
        Config.setValue(Config.SmartReportEnabled, "1");
        const window = WindowFactory.createWindow("reports/" + data.page, {});
        verify(window, data.page);
        WindowFactory.showWindow(window);
        const calculate = findChild(window.page, "calculateButton");
        const summary = findChild(window.page, "smartSummaryButton");
        verify(calculate !== null && summary !== null);
        tryVerify(() => calculate.width > 0 && summary.visible, 5000);
        waitForRendering(window.contentItem);
        verify(calculate.width >= calculate.implicitWidth - 0.5, "Calculate is " + calculate.width + " of " + calculate.implicitWidth);
        verify(summary.width >= summary.implicitWidth - 0.5, "Summary is " + summary.width + " of " + summary.implicitWidth);
    }
    function test_buttonsShowTheirTexts_data() {
        return ["ChargesReportPage", "DispatchReportPage", "DriversReportPage", "DropTrailerReportPage",
            "IFTAReportPage", "MileageReportPage", "MovementHistoryPage", "TollsReportPage", "TrailersReportPage",
            "TrucksReportPage"].map(page => ({
                    "tag": page,
                    "page": page
                }));
    }

    // The trailer reports open at their own sizes and name their exports.
    function test_trailerReportsOpenAtTheirSizes(data) {
        const window = WindowFactory.createWindow("reports/" + data.page, {});
        verify(window, data.page);
        WindowFactory.showWindow(window);
        // At their preferred size where the screen holds it (the minimum
        // height wins over a smaller preferred one).
        compare([window.width, window.height], [Math.min(data.size[0], window.screen.width), Math.min(data.size[1], window.screen.height)]);
        compare([window.minimumWidth, window.minimumHeight], data.minimum);
        compare(window.page.exportToPDFButton.fileName, data.fileName);
    }
    function test_trailerReportsOpenAtTheirSizes_data() {
        return [{
                "tag": "trailers",
                "page": "TrailersReportPage",
                "size": [900, 500],
                "minimum": [600, 500],
                "fileName": "Trailers Report"
            }, {
                "tag": "drop trailers",
                "page": "DropTrailerReportPage",
                "size": [1100, 600],
                "minimum": [600, 500],
                "fileName": "Drop Trailer Report"
            }];
    }

    name: "ReportButtons"
    visible: true
    when: windowShown
}
