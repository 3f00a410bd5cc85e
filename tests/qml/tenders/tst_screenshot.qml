import QtQuick
import QtQuick.Controls as T
import QtTest
import ferrow.testing
import qml
import ferrow.utils

// Pictures for a person to look at, taken only when FERROW_SCREENSHOT names
// a file (run one function under Xvfb; the command is in docs/screenshots.md): the
// EDI tenders window with its reject and processing dialogs, and the
// tender of NW-1002 in a wide window.
TestCase {
    id: testCase
    function test_tenderWindow() {
        const path = TendersFixture.screenshotPath();
        if (path === "")
            skip("FERROW_SCREENSHOT is not set");
        const row = TendersFixture.list("edi-tenders", ["id", "loadNumber"]).find(entry => entry.loadNumber === "EDI-77002");
        const window = WindowFactory.editViewWindow("tenders", String(row.id), null);
        WindowFactory.showWindow(window);
        window.width = 1350;
        window.height = 760;
        tryVerify(() => window.page.item !== null && !window.page.editModel.loading, 15000);
        tryVerify(() => window.page.item.stopsList.count > 0, 10000);
        wait(1500);
        grabImage(window.contentItem).save(path);
        window.destroy();
    }
    function test_tendersWindow() {
        const path = TendersFixture.screenshotPath();
        if (path === "")
            skip("FERROW_SCREENSHOT is not set");
        WindowFactory.openPage("tenders/TendersPage");
        const window = WindowFactory.windowsList[WindowFactory.windowsList.length - 1];
        const page = window.page;
        window.width = 1200;
        window.height = 700;
        const model = page.controller.tenderModel;
        tryVerify(() => !page.controller.processing && model.rowCount() > 2, 15000);
        wait(500);
        grabImage(window.contentItem).save(path);
        // The reject dialog for two checked demo tenders.
        const rowOf = loadNumber => {
            for (let row = 0; row < model.rowCount(); ++row) {
                if (String(model.cellData(row, "loadNumber")) === loadNumber)
                    return row;
            }
            return -1;
        };
        model.setChecked(rowOf("EDI-88101"), true);
        model.setChecked(rowOf("EDI-88102"), true);
        page.reject();
        tryVerify(() => page.rejectTenderDialog.opened);
        wait(300);
        grabImage(window.contentItem).save(path.replace(/\.png$/, "") + "-reject.png");
        page.rejectTenderDialog.reject();
        // The processing dialog of the two as the batch ends: one refused.
        const ids = model.checkedIdList();
        TestServer.armFault("edi-tenders/" + ids[0] + "/accept", 500, 1, {
                "body": {
                    "message": "The partner refused the tender"
                }
            });
        page.accept();
        const dialog = page.processingTendersDialog;
        tryVerify(() => dialog.opened && !page.controller.processing, 15000);
        wait(300);
        grabImage(window.contentItem).save(path.replace(/\.png$/, "") + "-processing.png");
        dialog.close();
        window.destroy();
    }

    height: 300
    name: "Screenshot"
    visible: true
    when: windowShown
    width: 500
}
