import QtQuick
import QtTest
import ferrow.testing
import ferrow.utils

// Pictures for a person to look at, taken only when FERROW_SCREENSHOT_DIR
// names a folder (run under Xvfb, where the Imagine style draws its images;
// the command is in docs/screenshots.md): the vendor preview with ticked rows,
// the broken drivers file's preview (every row shown and ticked), a trucks
// file with a truck that has no unit number, before and after Import (the
// closing message names its row), and the import source choice of the
// drivers list.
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
        // The broken drivers file: every row shown, Zed's without a last
        // name ticked like the others.
        const driversUpload = drivers.page.importer.fileDialog;
        driversUpload.open();
        tryVerify(() => driversUpload.opened);
        driversUpload.fileName = ImportsFixture.importFixture("drivers-broken.xlsx");
        made = WindowFactory.windowsList.length;
        driversUpload.accept();
        tryVerify(() => WindowFactory.windowsList.length > made, 5000);
        const refused = WindowFactory.windowsList[WindowFactory.windowsList.length - 1];
        tryVerify(() => refused.page.importModel.tableModel.rowCount() === 4 && !refused.page.importModel.processing, 10000);
        refused.page.importModel.tableModel.checkAll();
        picture(refused, "drivers-import-broken");
        refused.close();

        // Trucks, one without a unit number: shown and sent, and named by
        // the service in the closing message.
        const trucks = listWindow("trucks");
        const trucksUpload = trucks.page.importer.fileDialog;
        trucksUpload.open();
        tryVerify(() => trucksUpload.opened);
        trucksUpload.fileName = ImportsFixture.importFixture("nameless-rows.xlsx");
        made = WindowFactory.windowsList.length;
        trucksUpload.accept();
        tryVerify(() => WindowFactory.windowsList.length > made, 5000);
        const truckImport = WindowFactory.windowsList[WindowFactory.windowsList.length - 1];
        tryVerify(() => truckImport.page.importModel.tableModel.rowCount() === 2 && !truckImport.page.importModel.processing, 10000);
        truckImport.page.importModel.tableModel.checkAll();
        picture(truckImport, "trucks-import-nameless");
        const importButton = findChild(truckImport.page, "importButton");
        tryVerify(() => importButton.enabled);
        importButton.clicked();
        tryVerify(() => truckImport.page.messageDialog.opened, 15000);
        picture(truckImport, "trucks-import-outcome");
        truckImport.page.messageDialog.accept();
        truckImport.close();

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
