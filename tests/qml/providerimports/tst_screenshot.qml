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
    // The broken EFS copy, every row shown in the table's own colours, and
    // the closing message after Import, naming the rows the service did not
    // store (beside the file named, "-efs-broken" and "-efs-broken-outcome").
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
        waitForRendering(window.contentItem, 5000);
        const base = path.replace(/\.png$/, "");
        grabImage(window.contentItem).save(base + "-efs-broken.png");
        const importButton = findChild(window.page, "importButton");
        tryVerify(() => importButton.enabled);
        importButton.clicked();
        tryVerify(() => window.page.messageDialog.opened, 15000);
        waitForRendering(window.contentItem, 5000);
        grabImage(window.contentItem).save(base + "-efs-broken-outcome.png");
        window.page.messageDialog.accept();
        window.destroy();
        list.destroy();
    }

    when: windowShown
}
