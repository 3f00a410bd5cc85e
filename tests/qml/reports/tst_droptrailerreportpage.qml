import QtQuick
import QtTest
import ferrow.testing
import ferrow.utils

// The drop trailer report page as the Reports menu opens it: the demo's
// trailers 5301-5304 dropped at the Chicago Cross-Dock in the last two
// weeks (5304 again at Omaha Cold Storage), the totals, the trailer
// and location fields that exclude each other, and a states change that
// clears.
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
    // The last two weeks, today included.
    function lastTwoWeeks(controller) {
        const from = new Date();
        from.setDate(from.getDate() - 14);
        controller.dateFrom = from;
        controller.dateTo = new Date();
    }
    function openReport() {
        window = WindowFactory.createWindow("reports/DropTrailerReportPage", {});
        verify(window, "the report window opens");
        WindowFactory.showWindow(window);
        return window.page;
    }
    function test_dropsOfTheLastTwoWeeks() {
        const page = openReport();
        const controller = page.controller;
        compare(page.notifier.text, "");
        lastTwoWeeks(controller);
        verify(page.calculateButton.enabled);
        verify(!page.exportToPDFButton.enabled, "nothing to export yet");
        mouseClick(page.calculateButton);
        tryVerify(() => controller.progress < 0 && page.reportTableView.rowCount > 0, 15000);
        const table = controller.reportModel;
        const units = [];
        for (let row = 0; row < table.rowCount(); ++row)
            units.push(String(table.data(table.index(row, 0), Qt.DisplayRole)));
        for (const unit of ["5301", "5302", "5303", "5304"])
            verify(units.indexOf(unit) >= 0, unit);
        compare(controller.trailersOnPool, String(new Set(units).size));
        verify(page.exportToPDFButton.enabled);

        // The summary is offered for the result and asked once.
        tryVerify(() => page.summaryButton.enabled, 5000);
        page.summaryButton.clicked();
        verify(controller.summarizing);
        verify(!page.pdfPrintingProgressDialog.visible, "the summary's PDF shows no progress");
        const popup = page.summaryButton.popup;
        verify(popup.visible, "the pop-up waits for the summary");
        verify(findChild(popup.contentItem, "summaryBusy").visible);
        // Any failure of the report closes it; the page shows the text.
        controller.error("The report failed");
        tryVerify(() => !popup.visible, 5000);
        compare(page.notifier.text, "The report failed");
        verify(!page.summaryButton.enabled);
        verify(!controller.exportEnabled);

        // Checking a state clears the result on the next pass.
        controller.statesModel.setData(controller.statesModel.index(0, 0), true, 258);
        tryVerify(() => page.reportTableView.rowCount === 0, 5000);
        compare(controller.trailersOnPool, "0");
        compare(controller.averageDaysIdle, "0.000");
        verify(!page.exportToPDFButton.enabled);
        verify(!controller.summarizing, "the change dropped the summary");
    }
    function test_pdfProgress_data() {
        return [{
                "tag": "printed",
                "cancel": false
            }, {
                "tag": "cancelled",
                "cancel": true
            }];
    }
    // A PDF export shows its progress dialog from 0 until the printing
    // ends; its Cancel stops the printing without an error.
    function test_pdfProgress(data) {
        const page = openReport();
        const controller = page.controller;
        lastTwoWeeks(controller);
        mouseClick(page.calculateButton);
        tryVerify(() => controller.progress < 0 && controller.exportEnabled && page.reportTableView.rowCount > 0, 15000);
        const dialog = page.pdfPrintingProgressDialog;
        verify(!dialog.visible);
        const path = ReportFixture.tempPath("drops-" + data.tag + ".pdf");
        controller.exportToFile("file://" + path);
        verify(dialog.opened || dialog.visible, "the dialog opens with the export");
        // From 0; the builder's first step comes at once.
        verify(dialog.value >= 0 && dialog.value <= 20, String(dialog.value));
        compare(dialog.title, "Exporting to PDF...");
        compare(dialog.messageText, "Processing " + Math.round(dialog.value) + "%");
        if (data.cancel)
            dialog.reject();
        tryVerify(() => !dialog.visible && controller.exportEnabled, 30000);
        if (data.cancel) {
            compare(page.notifier.text, "", "a cancelled export is no failure");
        } else {
            verify(dialog.value >= 1, "the builder's progress reached the dialog");
            verify(ReportFixture.fileSize(path) > 0, "the PDF is written");
            compare(page.notifier.text, "");
        }
    }
    function test_summaryOffered_data() {
        return [{
                "tag": "Northwind",
                "setting": "1",
                "shown": true
            }, {
                "tag": "Blue Canyon",
                "setting": "0",
                "shown": false
            }];
    }
    // The companies' setting as their sign-in brings it: Northwind "1",
    // Blue Canyon "0".
    function test_summaryOffered(data) {
        Config.setValue(Config.SmartReportEnabled, data.setting);
        const page = openReport();
        compare(page.summaryButton.visible, data.shown);
        verify(!page.summaryButton.enabled, "nothing to summarize yet");
        Config.setValue(Config.SmartReportEnabled, undefined);
    }
    function test_trailerOrLocation() {
        const page = openReport();
        verify(page.eTrailer.enabled && page.eLocation.enabled);
        page.eTrailer.itemId = "4";
        verify(!page.eLocation.enabled);
        page.eTrailer.itemId = "";
        verify(page.eLocation.enabled);
    }

    name: "DropTrailerReportPage"
    visible: true
    when: windowShown
}
