import QtQuick
import QtTest
import ferrow.testing
import ferrow.utils

// Pictures for a person to look at, taken only when FERROW_SCREENSHOT names
// a file (run under Xvfb): the change-log page with the demo's edit of James
// O'Connor's notes; beside it ("-user.png", "-rights.png") the user page of
// the demo's Cora Coordinator and its rights dialog.
TestCase {
    id: testCase

    function test_changesLogPage() {
        const path = AdminFixture.screenshotPath();
        if (path === "")
            skip("FERROW_SCREENSHOT is not set");
        let id = 0;
        for (const row of AdminFixture.list("changes-logs", ["id", "tableName"])) {
            if (row.tableName === "drivers")
                id = Math.max(id, Number(row.id));
        }
        verify(id > 0, "the demo's driver entry");
        const window = WindowFactory.editViewWindow("changes_log", String(id), null);
        WindowFactory.showWindow(window);
        window.width = 900;
        window.height = 640;
        tryVerify(() => window.page.item !== null && window.page.item.drawsDone > 0, 20000);
        wait(500);
        let saved = false;
        window.contentItem.grabToImage(result => saved = result.saveToFile(path));
        tryVerify(() => saved, 10000);
        window.destroy();
    }

    function grab(item, path) {
        let saved = false;
        item.grabToImage(result => saved = result.saveToFile(path));
        tryVerify(() => saved, 10000);
    }
    function test_userPage() {
        const path = AdminFixture.screenshotPath();
        if (path === "")
            skip("FERROW_SCREENSHOT is not set");
        const cora = AdminFixture.list("users", ["id", "name"]).find(r => r.name === "Cora Coordinator");
        verify(cora !== undefined, "the demo's coordinator");
        const window = WindowFactory.editViewWindow("users", String(cora.id), null);
        WindowFactory.showWindow(window);
        window.width = 1000;
        window.height = 900;
        tryVerify(() => window.page.item !== null && !window.page.editModel.loading, 20000);
        wait(500);
        grab(window.contentItem, path.replace(/(\.png)?$/, "-user.png"));
        const tab = window.page.item.general;
        tab.rightsButton.clicked();
        tryVerify(() => tab.rightsDialog.opened, 5000);
        tab.rightsView.expand(1);
        wait(500);
        grab(window.contentItem, path.replace(/(\.png)?$/, "-rights.png"));
        tab.rightsDialog.reject();
        window.destroy();
    }

    name: "Screenshot"
    visible: true
    when: windowShown
}
