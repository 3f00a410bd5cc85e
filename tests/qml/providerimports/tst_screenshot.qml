import QtQuick
import QtTest
import ferrow.testing
import ferrow.utils

// The import window of a TCS file before Import, pictured into the file
// FERROW_SCREENSHOT names (skipped without it).
TestCase {
    id: testCase
    function test_tcsPreview() {
        const path = ImportsFixture.screenshotPath();
        if (path === "")
            skip("FERROW_SCREENSHOT names no file");
        const list = WindowFactory.tableWindow("fuel_card_transactions");
        WindowFactory.showWindow(list);
        const dialog = list.page.importer.templateDialog;
        findChild(list.page, "importButton").clicked();
        tryVerify(() => dialog.opened);
        for (let i = 0; i < dialog.templateBox.count; ++i) {
            if (dialog.templateBox.textAt(i) === "TCS Fuel Cards")
                dialog.templateBox.currentIndex = i;
        }
        dialog.accept();
        dialog.fileOpenDialog.fileName = ImportsFixture.importFixture("tcs-transactions.csv");
        const made = WindowFactory.windowsList.length;
        dialog.fileOpenDialog.accepted();
        tryVerify(() => WindowFactory.windowsList.length > made, 5000);
        const window = WindowFactory.windowsList[WindowFactory.windowsList.length - 1];
        tryVerify(() => window.page.importModel.tableModel.rowCount() === 4 && !window.page.importModel.processing, 15000);
        waitForRendering(window.contentItem, 5000);
        grabImage(window.contentItem).save(path);
        window.destroy();
        list.destroy();
    }
    // The broken EFS copy: its refused rows tinted, the table scrolled to
    // the column that says why (beside the file named, "-efs-broken").
    function test_efsBrokenPreview() {
        const path = ImportsFixture.screenshotPath();
        if (path === "")
            skip("FERROW_SCREENSHOT names no file");
        const list = WindowFactory.tableWindow("fuel_card_transactions");
        WindowFactory.showWindow(list);
        const dialog = list.page.importer.templateDialog;
        findChild(list.page, "importButton").clicked();
        tryVerify(() => dialog.opened);
        for (let i = 0; i < dialog.templateBox.count; ++i) {
            if (dialog.templateBox.textAt(i) === "EFS Fuel Cards")
                dialog.templateBox.currentIndex = i;
        }
        dialog.accept();
        dialog.fileOpenDialog.fileName = ImportsFixture.importFixture("efs-transactions-broken.csv");
        const made = WindowFactory.windowsList.length;
        dialog.fileOpenDialog.accepted();
        tryVerify(() => WindowFactory.windowsList.length > made, 5000);
        const window = WindowFactory.windowsList[WindowFactory.windowsList.length - 1];
        tryVerify(() => window.page.importModel.tableModel.rowCount() === 5 && !window.page.importModel.processing, 15000);
        const grid = findChild(window.page, "previewTable").contentTable;
        tryVerify(() => grid.contentWidth > grid.width);
        grid.contentX = grid.contentWidth - grid.width;
        waitForRendering(window.contentItem, 5000);
        grabImage(window.contentItem).save(path.replace(/\.png$/, "") + "-efs-broken.png");
        window.destroy();
        list.destroy();
    }

    when: windowShown
}
