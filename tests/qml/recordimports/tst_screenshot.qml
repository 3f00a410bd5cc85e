import QtQuick
import QtTest
import ferrow.testing
import ferrow.utils

// Pictures for a person to look at, taken only when FERROW_SCREENSHOT_DIR
// names a folder (run under Xvfb, where the Imagine style draws its images;
// the command is in docs/screenshots.md): the vendor preview with ticked rows,
// the broken drivers file's preview with its refused rows, and the import
// source choice of the drivers list.
TestCase {
    id: testCase

    function cleanup() {
        for (const window of WindowFactory.windowsList.slice()) {
            if (window && window.visible !== undefined)
                window.destroy();
        }
        WindowFactory.windowsList = [];
    }
    function listWindow(table) {
        const window = WindowFactory.tableWindow(table);
        WindowFactory.showWindow(window);
        tryVerify(() => window.page.tableModel.rowCount() > 0, 10000);
        window.width = 1100;
        window.height = 640;
        return window;
    }
    function picture(window, name) {
        // Let the style's images settle before the picture (no test waits on it).
        wait(400);
        const path = ImportsFixture.screenshotFolder() + "/" + name + ".png";
        grabImage(window.contentItem).save(path);
        verify(ImportsFixture.fileSize(path) > 0, path);
    }
    function test_pictures() {
        if (ImportsFixture.screenshotFolder() === "")
            skip("FERROW_SCREENSHOT_DIR is not set");
        const vendors = listWindow("vendors");
        const upload = vendors.page.importer.fileDialog;
        upload.open();
        tryVerify(() => upload.opened);
        upload.fileName = ImportsFixture.importFixture("vendors.xlsx");
        let made = WindowFactory.windowsList.length;
        upload.accept();
        tryVerify(() => WindowFactory.windowsList.length > made, 5000);
        const preview = WindowFactory.windowsList[WindowFactory.windowsList.length - 1];
        tryVerify(() => preview.page.importModel.tableModel.rowCount() === 3 && !preview.page.importModel.processing, 10000);
        preview.page.importModel.tableModel.setChecked(0, true);
        preview.page.importModel.tableModel.setChecked(2, true);
        picture(preview, "vendor-import-preview");

        const drivers = listWindow("drivers");
        // The broken drivers file: the refused rows with their reasons
        // beside the names.
        const driversUpload = drivers.page.importer.fileDialog;
        driversUpload.open();
        tryVerify(() => driversUpload.opened);
        driversUpload.fileName = ImportsFixture.importFixture("drivers-broken.xlsx");
        made = WindowFactory.windowsList.length;
        driversUpload.accept();
        tryVerify(() => WindowFactory.windowsList.length > made, 5000);
        const refused = WindowFactory.windowsList[WindowFactory.windowsList.length - 1];
        tryVerify(() => refused.page.importModel.tableModel.rowCount() === 4 && !refused.page.importModel.processing, 10000);
        picture(refused, "drivers-import-refused");
        refused.close();

        const dialog = drivers.page.importer.templateDialog;
        dialog.open();
        tryVerify(() => dialog.opened && dialog.templateBox.count > 1, 10000);
        dialog.templateBox.popup.open();
        tryVerify(() => dialog.templateBox.popup.opened);
        picture(drivers, "eld-import-source");
        dialog.templateBox.popup.close();
        dialog.close();
    }

    name: "Screenshot"
    when: windowShown
}
