import QtQuick
import QtTest
import ferrow.testing
import ferrow.utils

// Pictures of the report windows into the folder FERROW_SCREENSHOT names
// (skipped without it), signed in to the local service as Northwind's
// administrator: the movements history of the weeks around today, the drop
// trailer report of the last two weeks with its totals and the PDF progress dialog
// of its export, its smart summary, both modes of the trailers report, and a
// conversation with the smart report's assistant. Run under Xvfb with the
// xcb platform, where the style draws its images.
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
    function openReport(name, width, height) {
        window = WindowFactory.createWindow("reports/" + name, {});
        verify(window, name);
        WindowFactory.showWindow(window);
        window.width = width;
        window.height = height;
        waitForRendering(window.contentItem);
        return window.page;
    }
    function shoot(name) {
        wait(500);
        const path = ReportFixture.screenshotPath() + "/" + name;
        grabImage(window.contentItem).save(path);
        verify(ReportFixture.fileSize(path) > 0, path);
    }
    function test_movementsHistory() {
        const page = openReport("MovementHistoryPage", 1280, 640);
        page.calculateButton.clicked();
        tryVerify(() => page.controller.progress < 0 && page.tableView.rowCount > 0, 15000);
        shoot("report-movements-history.png");
    }
    function test_dropTrailer() {
        Config.setValue(Config.SmartReportEnabled, "1");
        const page = openReport("DropTrailerReportPage", 1100, 640);
        const controller = page.controller;
        const from = new Date();
        from.setDate(from.getDate() - 14);
        controller.dateFrom = from;
        controller.dateTo = new Date();
        page.calculateButton.clicked();
        tryVerify(() => controller.progress < 0 && controller.exportEnabled && page.reportTableView.rowCount > 0, 15000);
        shoot("report-drop-trailer.png");

        // A report this small prints faster than a picture is taken: the
        // dialog is shown again as it stands half-way through a print.
        const dialog = page.pdfPrintingProgressDialog;
        controller.exportToFile("file://" + ReportFixture.tempPath("drop-trailer-picture.pdf"));
        verify(dialog.visible);
        tryVerify(() => controller.exportEnabled && !dialog.visible, 30000);
        dialog.value = 40;
        dialog.open();
        shoot("report-pdf-progress.png");
        dialog.close();

        tryVerify(() => page.summaryButton.enabled, 5000);
        page.summaryButton.clicked();
        tryVerify(() => controller.smartSummary !== "", 60000);
        tryVerify(() => page.summaryButton.popup.opened, 5000);
        shoot("report-summary.png");
        Config.setValue(Config.SmartReportEnabled, undefined);
    }
    function test_trailers() {
        const page = openReport("TrailersReportPage", 1000, 480);
        page.calculateButton.clicked();
        tryVerify(() => page.controller.progress < 0, 15000);
        shoot("report-trailers-released.png");
        mouseClick(page.trailersTypeSwitch);
        tryVerify(() => page.calculateButton.enabled, 5000);
        page.calculateButton.clicked();
        tryVerify(() => page.controller.progress < 0 && page.tableView.rowCount > 0, 15000);
        shoot("report-trailers-unreleased.png");
    }
    function test_smartConversation() {
        const page = openReport("SmartReportPage", 1100, 640);
        window.requestActivate();
        tryCompare(window, "active", true, 10000);
        tryVerify(() => page.controller.promptSuggestions.length > 0, 15000);
        page.messageField.forceActiveFocus();
        page.messageField.text = "What were last week's deliveries by customer?";
        keyClick(Qt.Key_Return);
        tryVerify(() => !page.controller.calculating && page.controller.rowCount() === 2, 15000);
        page.messageField.text = "What is Maria Lopez's gross this month?";
        keyClick(Qt.Key_Return);
        tryVerify(() => !page.controller.calculating && page.controller.rowCount() === 4, 15000);
        shoot("report-smart-conversation.png");
    }

    name: "ReportScreenshots"
    visible: true
    when: windowShown
}
