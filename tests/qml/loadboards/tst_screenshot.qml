import QtQuick
import QtQuick.Controls as T
import QtTest
import ferrow.testing
import qml
import ferrow.utils

// Pictures for a person to look at, taken only when FERROW_SCREENSHOT names
// a file (run it under Xvfb; the command is in docs/screenshots.md): Northwind
// Freight Lines' loads around Chicago (and scrolled to their last column),
// the load dialog of LB-5001 with its route, and the suggested-locations
// dialog of that DAT load with its customer row.
TestCase {
    id: testCase

    function test_loadBoards() {
        const path = LoadBoardsFixture.screenshotPath();
        if (path === "")
            skip("FERROW_SCREENSHOT is not set");
        WindowFactory.openPage("loadboards/LoadBoardsPage");
        const window = WindowFactory.windowsList[WindowFactory.windowsList.length - 1];
        const page = window.page;
        window.width = 1280;
        window.height = 780;
        const controller = page.controller;
        tryVerify(() => controller.companyModel.rowCount() > 1, 10000);
        for (let row = 0; row < controller.companyModel.rowCount(); ++row) {
            const index = controller.companyModel.index(row, 0);
            if (controller.companyModel.data(index, 257) === "Northwind Freight Lines")
                controller.companyId = Number(controller.companyModel.data(index, 258));
        }
        tryVerify(() => controller.providersModel.displayText.indexOf("CHR Portal") !== -1, 10000);
        const zips = controller.originSuggestionModel;
        zips.fillSuggestion("60607");
        tryVerify(() => zips.rowCount() > 0 && zips.isValidIndex(0), 10000);
        controller.fillOriginInfo(0);
        controller.search();
        tryVerify(() => !controller.processing && controller.loadBoardsModel.rowCount() > 0, 15000);
        wait(500);
        grabImage(window.contentItem).save(path);
        // The results scrolled to their end: the columns from "Type" on.
        const body = page.loadBoardsTable.contentTable;
        body.contentX = body.contentWidth - body.width;
        wait(500);
        grabImage(window.contentItem).save(path.replace(/\.png$/, "") + "-end.png");
        body.contentX = 0;
        let row = -1;
        for (let r = 0; r < controller.loadBoardsModel.rowCount(); ++r) {
            if (String(controller.loadBoardsModel.cellData(r, "loadKey")) === "DAT|LB-5001")
                row = r;
        }
        verify(row >= 0);
        page.buttonsTable.view(row);
        tryVerify(() => page.dialog.opened, 5000);
        // Until the page has drawn the route's line.
        tryVerify(() => {
                let lines = -1;
                let done = false;
                page.dialog.webMap.view.runJavaScript("directionsDisplayMap[2] ? directionsDisplayMap[2].polylines.length : 0", value => {
                        lines = value;
                        done = true;
                    });
                tryVerify(() => done, 10000);
                return lines > 0;
            }, 30000, "the route is drawn");
        wait(1500);
        grabImage(window.contentItem).save(path.replace(/\.png$/, "") + "-load.png");
        page.dialog.close();
        tryVerify(() => !page.dialog.visible, 5000);
        page.buttonsTable.book(row);
        tryVerify(() => page.suggestionDialog.opened, 20000);
        wait(800);
        grabImage(window.contentItem).save(path.replace(/\.png$/, "") + "-suggestions.png");
        window.destroy();
    }

    name: "Screenshot"
    visible: true
    when: windowShown
}
