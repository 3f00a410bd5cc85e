import QtQuick
import QtTest
import ferrow.testing
import ferrow.utils

// Pictures of the QuickBooks provider page in its window, into the folder
// FERROW_SCREENSHOT names; skipped without it: Northwind Freight Lines'
// Online connection (connected) and NW Dedicated's Desktop one. Run under
// Xvfb with the xcb platform, where the style draws its images.
TestCase {
    id: testCase

    property var window: null

    function close() {
        window.destroy();
        WindowFactory.windowsList = [];
        window = null;
    }
    function idOf(path, field, value) {
        for (const record of QbFixture.list(path, ["id", field])) {
            if (String(record[field]) === String(value))
                return String(record.id);
        }
        return "";
    }
    function open(company) {
        const id = idOf("quickbooks-providers", "companyId", idOf("companies", "name", company));
        window = WindowFactory.editViewWindow("qb_providers", id, null);
        WindowFactory.showWindow(window);
        tryVerify(() => window.page.item !== null && !window.page.editModel.loading, 15000);
        return window.page.item;
    }
    function shoot(name) {
        wait(500);
        const path = QbFixture.screenshotPath() + "/" + name;
        grabImage(window.contentItem).save(path);
        verify(QbFixture.fileSize(path) > 0, path);
    }
    function test_pictures() {
        if (QbFixture.screenshotPath() === "")
            skip("FERROW_SCREENSHOT is not set");
        open("Northwind Freight Lines");
        shoot("qb-provider-online.png");
        close();
        open("NW Dedicated");
        shoot("qb-provider-desktop.png");
        close();
    }

    name: "Screenshot"
    visible: true
    when: windowShown
}
