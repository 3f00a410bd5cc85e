import QtQuick
import QtTest
import ferrow.testing
import qml
import ferrow.utils

// A picture of the demo's stored transition order for a person to look at,
// taken only when FERROW_SCREENSHOT names a file (run under Xvfb; the
// command is in docs/screenshots.md).
TestCase {
    id: testCase
    function test_storedOrder() {
        const path = TransitionOrderFixture.screenshotPath();
        if (path === "")
            skip("FERROW_SCREENSHOT is not set");
        const window = WindowFactory.editViewWindow("transition_orders", 1, null);
        verify(window !== null);
        WindowFactory.showWindow(window);
        window.width = 760;
        window.height = 460;
        tryVerify(() => window.page.item !== null && !window.page.editModel.loading, 10000);
        tryCompare(window.page.editModel.partsModel, "count", 2, 10000);
        const page = window.page.item;
        page.partsTable.currentRow = 0;
        tryVerify(() => page.warehouseFromField.text === "Main Warehouse", 10000);
        wait(500);
        grabImage(window.contentItem).save(path);
        window.destroy();
    }

    name: "Screenshot"
    visible: true
    when: windowShown
}
