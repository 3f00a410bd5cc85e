import QtQuick
import QtTest
import ferrow.components
import ferrow.models
import ferrow.testing
import ferrow.utils
import "../common/Settle.js" as Settle

// Exports of the grid: the service's export job with its progress, the file
// written and the finished dialog, its error and its cancellation, and the
// local export of a table in hand.
TestCase {
    id: testCase

    property var table: null

    // The export dialog as the pager opens it, accepted with a file type.
    function acceptExportDialog(type) {
        const pager = control.pager;
        pager.openExportDialog();
        const dialog = pager.exportDialog;
        tryCompare(dialog, "opened", true);
        compare(dialog.modelCount, 120);
        compare(dialog.itemsToExport, 100);
        compare(dialog.pageToExport, 1);
        compare(dialog.totalPages, 2);
        dialog.typeToExport = type;
        dialog.itemsToExport = 100;
        dialog.close();
        dialog.typeToExport = type;
    }
    function cleanup() {
        TestServer.holdJobs(false);
        TestServer.clearFaults();
        const pager = control.pager;
        pager.progressDialog.close();
        pager.exportedFileDialog.close();
        pager.exportErrorDialog.close();
        pager.exportDialog.close();
        control.model = null;
        control.exportTitle = "";
        table = null;
    }
    // The texts of the buttons a dialog's footer shows.
    function footerButtons(dialog) {
        const shown = [];
        const box = dialog.footer;
        for (let i = 0; i < box.contentChildren.length; ++i) {
            if (box.contentChildren[i].visible)
                shown.push(box.contentChildren[i].text);
        }
        return shown;
    }
    function loadGrid(key) {
        const grid = GridFixture.grid(key);
        table = grid;
        control.model = grid;
        control.load();
        tryVerify(() => control.rowCount === 50 && !control.pager.loading, Settle.limitMs);
        return grid;
    }
    function test_aFailedExportFinishesWithErrors() {
        loadGrid("export_error");
        acceptExportDialog("xlsx");
        TestServer.armFault("test-grid/list/export/xlsx", 500, 1, {
                "body": {
                    "message": "The export failed."
                }
            });
        const pager = control.pager;
        const path = GridFixture.tempPath("failed.xlsx");
        pager.exportTo("file://" + path, path);
        tryCompare(pager.exportErrorDialog, "visible", true, Settle.limitMs);
        compare(pager.exportErrorDialog.title, "Finished with errors");
        compare(pager.exportErrorDialog.detailedText, "The export failed.");
        compare(pager.progressDialog.visible, false);
        compare(GridFixture.fileSize(path), 0);
    }
    function test_aLocalTableExportsToCsv() {
        table = GridFixture.drivers(false, 3);
        control.model = table;
        const path = GridFixture.tempPath("drivers.csv");
        control.pager.exportTo("file://" + path, path);
        tryVerify(() => GridFixture.fileSize(path) > 0);
        compare(control.pager.progressDialog.visible, false);
    }
    // A name given without the suffix of the type chosen gets it: the
    // service's export and the table's own.
    function test_aNameWithoutItsSuffixGetsIt() {
        loadGrid("export_suffix");
        acceptExportDialog("csv");
        const pager = control.pager;
        const path = GridFixture.tempPath("Grid List 2026-12-28");
        pager.exportTo("file://" + path, path);
        tryCompare(pager.exportedFileDialog, "visible", true, Settle.limitMs);
        compare(pager.exportedFileDialog.path, path + ".csv");
        verify(GridFixture.fileSize(path + ".csv") > 0);
        compare(GridFixture.fileSize(path), 0);
        pager.exportedFileDialog.close();
        table = GridFixture.drivers(false, 3);
        control.model = table;
        const local = GridFixture.tempPath("Drivers 2026-12-28");
        pager.saveDialog.nameFilters = ["Excel Files (*.xlsx)"];
        pager.exportTo("file://" + local, local);
        tryVerify(() => GridFixture.fileSize(local + ".xlsx") > 0);
        compare(GridFixture.fileSize(local), 0);
    }
    // A name chosen with another ending than the type's is the file
    // written, in the chosen type: nothing is added to it.
    function test_aNameWithAnotherEndingIsTheFileWritten_data() {
        return [{
                "tag": "the service's export",
                "service": true,
                "file": "grid notes.txt",
                "type": "csv"
            }, {
                "tag": "the table's own",
                "service": false,
                "file": "drivers.dat",
                "type": "xlsx"
            }];
    }
    function test_aNameWithAnotherEndingIsTheFileWritten(data) {
        const path = GridFixture.tempPath(data.file);
        const pager = control.pager;
        if (data.service) {
            loadGrid("export_other_ending");
            acceptExportDialog(data.type);
        } else {
            table = GridFixture.drivers(false, 3);
            control.model = table;
            pager.saveDialog.nameFilters = ["Excel Files (*.xlsx)"];
        }
        pager.exportTo("file://" + path, path);
        if (data.service) {
            tryCompare(pager.exportedFileDialog, "visible", true, Settle.limitMs);
            compare(pager.exportedFileDialog.path, path);
            pager.exportedFileDialog.close();
        }
        tryVerify(() => GridFixture.fileSize(path) > 0, Settle.limitMs);
        compare(GridFixture.fileSize(path + "." + data.type), 0);
        compare(pager.exportErrorDialog.visible, false);
        // A workbook is a zip archive; a CSV file its lines of fields.
        const text = String(FileHelper.read(path));
        if (data.type === "xlsx")
            compare(text.slice(0, 2), "PK");
        else
            verify(text.slice(0, 2) !== "PK" && text.split("\n")[0].indexOf(",") !== -1, text.slice(0, 200));
    }
    // A folder that does not exist yet is made, by the service's export
    // and by the table's own.
    function test_aFolderThatDoesNotExistYetIsMade_data() {
        return [{
                "tag": "the service's export",
                "service": true,
                "file": "new folder/grid list.csv"
            }, {
                "tag": "the table's own",
                "service": false,
                "file": "made/for it/drivers.csv"
            }];
    }
    function test_aFolderThatDoesNotExistYetIsMade(data) {
        const path = GridFixture.tempPath(data.file);
        compare(GridFixture.fileSize(path), 0);
        if (data.service) {
            loadGrid("export_new_folder");
            acceptExportDialog("csv");
        } else {
            table = GridFixture.drivers(false, 3);
            control.model = table;
        }
        const pager = control.pager;
        pager.exportTo("file://" + path, path);
        if (data.service) {
            tryCompare(pager.exportedFileDialog, "visible", true, Settle.limitMs);
            compare(pager.exportedFileDialog.path, path);
        }
        tryVerify(() => GridFixture.fileSize(path) > 0, Settle.limitMs);
        compare(pager.exportErrorDialog.visible, false);
        const lines = String(FileHelper.read(path)).split("\n").filter(line => line.length > 0);
        verify(lines.length > 3, lines.length);
    }
    function test_cancellingTheProgressCancelsTheJob() {
        loadGrid("export_cancel");
        acceptExportDialog("pdf");
        TestServer.holdJobs(true);
        TestServer.clearRequestLog();
        const pager = control.pager;
        const path = GridFixture.tempPath("cancelled.pdf");
        pager.exportTo("file://" + path, path);
        // Cancelled before the service answered: the job is deleted once
        // it is known.
        pager.progressDialog.reject();
        tryVerify(() => TestServer.requestCount("jobs/exports/*", "DELETE") === 1, Settle.limitMs);
        TestServer.holdJobs(false);
        compare(GridFixture.fileSize(path), 0);
        Settle.idle(testCase, "the cancelled export");
        compare(pager.exportedFileDialog.visible, false);
        compare(pager.exportErrorDialog.visible, false);
    }
    // The service's PDF of the list: money as the table shows it, the
    // header's totals (of the file's rows) under their titles, and the
    // list's title rather than the file's name.
    function test_servicePdfShowsMoneyTotalsAndTheListsTitle() {
        const grid = GridFixture.grid("export_pdf", true);
        table = grid;
        control.model = grid;
        control.exportTitle = "Test Grid";
        control.load();
        tryVerify(() => control.rowCount === 50 && !control.pager.loading, Settle.limitMs);
        acceptExportDialog("pdf");
        const pager = control.pager;
        const path = GridFixture.tempPath("grid export.pdf");
        pager.exportTo("file://" + path, path);
        tryCompare(pager.exportedFileDialog, "visible", true, Settle.limitMs);
        const text = GridFixture.pdfText(path).replace(/\s+/g, " ");
        verify(text.indexOf("Test Grid") === 0, text.substring(0, 200));
        verify(text.indexOf("grid export") < 0, "the file's name is no title");
        verify(/Amount Total: \$[\d,]+\.\d\d/.test(text), text.substring(0, 400));
        const active = grid.activeColumns();
        let amount = -1;
        for (let c = 0; c < active.rowCount(); ++c) {
            if (String(active.data(active.index(c, 0), ColumnsModel.NameRole)) === "amount")
                amount = c;
        }
        verify(amount >= 0);
        for (let row = 0; row < 3; ++row) {
            const shown = String(grid.data(grid.index(row, amount)));
            verify(shown.indexOf("$") === 0, shown);
            verify(text.indexOf(" " + shown + " ") >= 0, shown + " in " + text.substring(0, 600));
        }
    }
    // The dialog opens on the page the list shows, carried over to its
    // pages of 100 rows (the list's second page of 50 is the export's
    // second page, not its first), and its caller sets it afresh at each
    // opening: a "0" typed and cancelled is gone the next time.
    function test_theDialogOpensOnTheListsPageEachTime() {
        loadGrid("export_list_page");
        const pager = control.pager;
        pager.goToPage(2);
        tryVerify(() => pager.currentPage === 2 && !pager.loading, Settle.limitMs);
        const button = findChild(pager, "exportButton");
        mouseClick(button);
        const dialog = pager.exportDialog;
        tryCompare(dialog, "opened", true);
        compare(dialog.itemsToExport, 100);
        compare(dialog.totalPages, 2);
        compare(dialog.pageField.text, "2");
        mouseClick(dialog.pageField);
        keySequence(StandardKey.SelectAll);
        keyClick(Qt.Key_0);
        compare(dialog.pageField.text, "0");
        compare(footerButtons(dialog), ["Cancel"]);
        dialog.reject();
        tryCompare(dialog, "visible", false);
        mouseClick(button);
        tryCompare(dialog, "opened", true);
        compare(dialog.pageField.text, "2");
        compare(dialog.pageToExport, 2);
        compare(footerButtons(dialog).sort(), ["Cancel", "OK"]);
        dialog.close();
        tryCompare(dialog, "visible", false);
    }
    // A start page typed away leaves nothing to accept: no Ok, and Enter
    // sends no export.
    function test_anEmptyStartPageOffersNoOk() {
        loadGrid("export_empty_page");
        const pager = control.pager;
        mouseClick(findChild(pager, "exportButton"));
        const dialog = pager.exportDialog;
        tryCompare(dialog, "opened", true);
        const field = dialog.pageField;
        mouseClick(field);
        keySequence(StandardKey.SelectAll);
        keyClick(Qt.Key_Backspace);
        compare(field.text, "");
        const spy = createTemporaryObject(spyComponent, testCase, {
                "target": dialog,
                "signalName": "exportAccepted"
            });
        keyClick(Qt.Key_Return);
        compare(spy.count, 0);
        compare(footerButtons(dialog), ["Cancel"]);
        keyClick(Qt.Key_2);
        tryCompare(dialog, "acceptable", true);
        compare(footerButtons(dialog).sort(), ["Cancel", "OK"]);
        compare(dialog.pageToExport, 2);
        // A page past the last is no page either.
        keyClick(Qt.Key_Backspace);
        keyClick(Qt.Key_3);
        compare(footerButtons(dialog), ["Cancel"]);
    }
    function test_serviceExportWritesTheFile() {
        loadGrid("export_ok");
        acceptExportDialog("csv");
        const pager = control.pager;
        const path = GridFixture.tempPath("grid list.csv");
        TestServer.clearRequestLog();
        const progress = createTemporaryObject(spyComponent, testCase, {
                "target": control.model,
                "signalName": "exportProgressChanged"
            });
        pager.exportTo("file://" + path, path);
        compare(pager.progressDialog.opened || pager.progressDialog.visible, true);
        tryCompare(pager.exportedFileDialog, "visible", true, Settle.limitMs);
        compare(pager.progressDialog.visible, false);
        compare(pager.exportedFileDialog.path, path);
        verify(GridFixture.fileSize(path) > 0);
        const requests = TestServer.requestLog("test-grid/list/export/csv");
        compare(requests.length, 1);
        compare(requests[0].params.fileName, "grid list");
        compare(requests[0].params.limit, "100");
        compare(requests[0].params.page, "1");
        // Its buttons open the file and its folder and leave it open.
        GridFixture.clearOpenedUrls();
        mouseClick(findChild(pager.exportedFileDialog, "openFileButton"));
        mouseClick(findChild(pager.exportedFileDialog, "showFolderButton"));
        compare(pager.exportedFileDialog.visible, true);
        compare(GridFixture.openedUrls().length, 2);
    }

    height: 700
    name: "Export"
    visible: true
    when: windowShown
    width: 1200

    TableViewControl {
        id: control
        height: 600
        pagerEnabled: true
        width: 1100
    }
    Component {
        id: spyComponent
        SignalSpy {
        }
    }
}
