import QtQuick
import QtTest
import ferrow.testing
import ferrow.utils

// A picture of the change-log page with the demo's edit of James O'Connor's
// notes, for a person to look at, taken only when FERROW_SCREENSHOT names a
// file (run under Xvfb).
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

    name: "Screenshot"
    visible: true
    when: windowShown
}
