import QtQuick
import QtTest
import ferrow.testing
import ferrow.utils

// The trailers report page as the Reports menu opens it: the demo's
// trailers 5301-5304 standing unreleased at their last drops; the switch
// swaps the report and each keeps its own result.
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
    function test_bothReports() {
        window = WindowFactory.createWindow("reports/TrailersReportPage", {});
        verify(window, "the report window opens");
        WindowFactory.showWindow(window);
        const page = window.page;
        compare(page.controller, page.releasedTrailers);
        verify(page.eDateFrom.visible);

        mouseClick(page.trailersTypeSwitch);
        compare(page.controller, page.unreleasedTrailers);
        verify(!page.eDateFrom.visible);
        mouseClick(page.calculateButton);
        tryVerify(() => page.controller.progress < 0 && page.tableView.rowCount > 0, 15000);
        const rows = page.tableView.rowCount;
        verify(page.exportToPDFButton.enabled);

        // The released report runs for its own period; the unreleased rows stay.
        mouseClick(page.trailersTypeSwitch);
        compare(page.controller, page.releasedTrailers);
        tryVerify(() => page.calculateButton.enabled, 5000); // its guard against a double click
        mouseClick(page.calculateButton);
        tryVerify(() => page.releasedTrailers.progress < 0, 15000);
        compare(page.unreleasedTrailers.reportModel.rowCount(), rows);

        // A type change clears both.
        page.type.currentIndex = 2;
        compare(page.unreleasedTrailers.trailerType, 3);
        compare(page.unreleasedTrailers.reportModel.rowCount(), 0);
        verify(!page.unreleasedTrailers.exportEnabled);
    }

    // The released report's PDF, as the export writes it: titled
    // "Trailers Report" with its period, then its rows (the demo's
    // trailers 5301-5303, hooked again in the last days).
    function test_theReleasedReportsPdfIsTheTrailersReport() {
        window = WindowFactory.createWindow("reports/TrailersReportPage", {});
        verify(window, "the report window opens");
        WindowFactory.showWindow(window);
        const page = window.page;
        const controller = page.releasedTrailers;
        compare(page.controller, controller);
        tryVerify(() => page.calculateButton.enabled, 5000);
        mouseClick(page.calculateButton);
        tryVerify(() => controller.progress < 0 && controller.exportEnabled && page.tableView.rowCount > 0, 15000);
        const path = ReportFixture.tempPath("released-trailers.pdf");
        controller.exportToFile("file://" + path);
        const dialog = page.pdfPrintingProgressDialog;
        tryVerify(() => !dialog.visible && controller.exportEnabled && ReportFixture.fileSize(path) > 0, 30000, "the PDF is written");
        const text = ReportFixture.pdfText(path).replace(/\s+/g, " ");
        const format = Config.getValue(Config.DateFormat);
        const period = Qt.formatDate(controller.dateFrom, format) + " - " + Qt.formatDate(controller.dateTo, format);
        verify(text.indexOf("Trailers Report " + period) >= 0, text.slice(0, 200));
        verify(text.indexOf("Released Trailers Report") < 0, text.slice(0, 200));
        verify(text.indexOf("5301") >= 0, "its rows");
    }

    // An emptied Date From keeps Calculate off (the released report would
    // run over all time); the unreleased report needs no date.
    function test_anEmptiedDateFromDisablesCalculate() {
        window = WindowFactory.createWindow("reports/TrailersReportPage", {});
        verify(window, "the report window opens");
        WindowFactory.showWindow(window);
        const page = window.page;
        const field = page.eDateFrom;
        tryVerify(() => field.text !== "" && page.calculateButton.enabled, 5000);
        // Emptied as the user does: a click into the text, all of it
        // selected, Delete.
        const text = findChild(field, "dateText");
        mouseClick(text, 10, text.height / 2);
        tryVerify(() => text.activeFocus, 5000);
        text.selectAll();
        keyClick(Qt.Key_Delete);
        tryCompare(field, "text", "");
        verify(!page.calculateButton.enabled, "Calculate waits for the period");
        mouseClick(page.calculateButton);
        verify(page.releasedTrailers.progress < 0, "nothing runs");
        mouseClick(page.trailersTypeSwitch);
        tryVerify(() => page.calculateButton.enabled, 5000, "the unreleased report needs no date");
        mouseClick(page.trailersTypeSwitch);
        verify(!page.calculateButton.enabled);
    }

    name: "TrailersReportPage"
    visible: true
    when: windowShown
}
