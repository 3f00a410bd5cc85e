import QtQuick
import QtTest
import ferrow.testing
import ferrow.utils

// Pictures of the record, list and import windows for a person to look at,
// taken only when FERROW_SCREENSHOT_DIR names a folder (run under Xvfb,
// where the Imagine style draws its images; the command is in docs/screenshots.md).
TestCase {
    id: testCase

    function cleanup() {
        for (const window of WindowFactory.windowsList.slice()) {
            if (window && window.visible !== undefined)
                window.destroy();
        }
        WindowFactory.windowsList = [];
    }
    function picture(window, name) {
        wait(400);
        const path = RecordsFixture.screenshotFolder() + "/" + name + ".png";
        grabImage(window.contentItem).save(path);
        verify(RecordsFixture.fileSize(path) > 0, path);
    }
    function record() {
        const id = RecordsFixture.addCustomer("Pictured Freight");
        const window = WindowFactory.editViewWindow("customers", id, null);
        WindowFactory.showWindow(window);
        tryVerify(() => window.page.item !== null && !window.page.editModel.loading, 10000);
        return window;
    }
    function test_pictures() {
        if (RecordsFixture.screenshotFolder() === "")
            skip("FERROW_SCREENSHOT_DIR is not set");
        let window = record();
        window.width = 980;
        picture(window, "record-wide");
        window.width = 620;
        picture(window, "record-narrow");
        window.page.item.nameField.text = "";
        window.page.save();
        picture(window, "record-message");
        window.page.item.nameField.text = "PICTURED FREIGHT AND SONS";
        window.close();
        tryVerify(() => window.page.unsavedDialog.opened);
        picture(window, "record-question");
        window.page.unsavedDialog.close();
        window.page.configDialog.open();
        tryVerify(() => window.page.configDialog.opened);
        picture(window, "record-configuration");
        window.page.configDialog.close();
        window.page.editModel.load(window.page.editModel.itemId);
        picture(window, "record-busy");
        const list = WindowFactory.tableWindow("customers");
        WindowFactory.showWindow(list);
        tryVerify(() => list.page.tableModel.rowCount() > 0, 10000);
        list.width = 1100;
        list.height = 640;
        picture(list, "list");
        // A paged list's header lines: the page's total, said so.
        const fuel = WindowFactory.tableWindow("fuel_card_transactions");
        WindowFactory.showWindow(fuel);
        tryVerify(() => fuel.page.tableModel.rowCount() > 0, 10000);
        fuel.width = 1280;
        fuel.height = 640;
        picture(fuel, "list-page-totals");
        fuel.destroy();
        const upload = list.page.importer.fileDialog;
        upload.open();
        tryVerify(() => upload.opened);
        picture(list, "upload");
        upload.fileName = "/tmp/customers.xlsx";
        const made = WindowFactory.windowsList.length;
        upload.accept();
        tryVerify(() => WindowFactory.windowsList.length > made);
        const imported = WindowFactory.windowsList[WindowFactory.windowsList.length - 1];
        tryVerify(() => imported.page.view !== null);
        picture(imported, "import");
        imported.page.importModel.finishWithErrors(12);
        tryVerify(() => imported.page.messageDialog.opened);
        picture(imported, "import-errors");
    }

    name: "Screenshot"
    when: windowShown
}
