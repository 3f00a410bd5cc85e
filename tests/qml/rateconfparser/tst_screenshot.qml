import QtQuick
import QtTest
import ferrow.testing
import ferrow.utils

// Pictures of the rate confirmation window for a person to look at, taken
// only when FERROW_SCREENSHOT_DIR names a folder (run under Xvfb; the
// command is in docs/screenshots.md): the form beside its document, and the
// location suggestions of a stop that only nearly matches.
TestCase {
    id: testCase

    property var orderWindow: null

    function cleanup() {
        if (!orderWindow)
            return;
        const parser = findChild(orderWindow.page.item, "rateConfParser");
        for (const window of parser.previewWindows) {
            if (!window || !window.page)
                continue;
            window.page.d.modified = false;
            window.destroy();
        }
        orderWindow.page.d.modified = false;
        orderWindow.destroy();
        orderWindow = null;
    }
    function test_previewAndSuggestions() {
        const folder = RateConfFixture.screenshotDir();
        if (folder === "")
            skip("FERROW_SCREENSHOT_DIR is not set");
        const company = String(RateConfFixture.addRecords("companies", {
                    "name": "Northwind Invoicing"
                })[0].id);
        orderWindow = WindowFactory.editViewWindow("orders", 0, null);
        WindowFactory.showWindow(orderWindow);
        tryVerify(() => orderWindow.page.item !== null && !orderWindow.page.editModel.loading, 10000);
        const parser = findChild(orderWindow.page.item, "rateConfParser");
        verify(RateConfFixture.drop(orderWindow.page.item, [RateConfFixture.samples()["rc-near-address.pdf"]]));
        tryVerify(() => parser.previewWindows.length === 1, 10000);
        const window = parser.previewWindows[0];
        window.width = 1350;
        window.height = 760;
        tryVerify(() => window.page.item !== null && !window.page.editModel.loading, 10000);
        const page = window.page.item;
        tryVerify(() => page.viewer.document.pageCount > 0, 10000);
        window.page.editModel.invoicingCompanyId = company;
        wait(500);
        grabImage(window.contentItem).save(folder + "/preview.png");
        verify(RateConfFixture.exists(folder + "/preview.png"));
        findChild(window.page, "okButton").clicked();
        tryCompare(page.stack, "currentIndex", 1, 10000);
        tryCompare(page.viewer, "x", 0, 5000);
        wait(500);
        grabImage(window.contentItem).save(folder + "/suggestions.png");
        verify(RateConfFixture.exists(folder + "/suggestions.png"));
    }

    name: "Screenshot"
    visible: true
    when: windowShown
}
