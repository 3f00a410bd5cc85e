import QtQuick
import QtTest
import ferrow.testing
import ferrow.utils

// Pictures for a person to look at, taken only when FERROW_SCREENSHOT names
// a file (run it under Xvfb; the command is in docs/screenshots.md): the posting form
// of truck 101 before it is posted, and truck 104's posting.
TestCase {
    id: testCase
    function idOf(path, member, value) {
        for (let id = 1; id < 200; ++id) {
            const record = TestServer.record(PostingFixture.tenant(), path, id);
            if (record[member] !== undefined && String(record[member]) === String(value))
                return String(id);
        }
        fail("no " + path + " with " + member + " " + value);
        return "";
    }
    // The truck window of `unit` with its posting form open, pictured.
    function shoot(unit, path) {
        const window = WindowFactory.editViewWindow("trucks", idOf("trucks", "unitNumber", unit), null);
        window.width = 1100;
        window.height = 760;
        WindowFactory.showWindow(window);
        tryVerify(() => window.page.item !== null && !window.page.editModel.loading, 15000);
        const page = window.page.item;
        // Truck 101 greets with its alert comment first.
        if (unit === "101") {
            tryVerify(() => page.alertDialog.opened, 10000);
            page.alertDialog.close();
            tryVerify(() => !page.alertDialog.visible, 5000);
        }
        page.general.datButton.clicked();
        const popup = page.postTruckPopup;
        tryVerify(() => popup.opened && popup.page !== null && popup.page.item !== null, 10000);
        const model = popup.page.editModel;
        tryVerify(() => !model.processing && !model.loading, 10000);
        if (unit === "101") {
            const zips = model.originSuggestionModel;
            zips.fillSuggestion("60607");
            tryVerify(() => zips.rowCount() > 0 && zips.isValidIndex(0), 10000);
            model.fillOriginInfo(0);
            model.updateDestination("Dallas", "TX");
            model.destinationZip = "75201";
            model.minRpM = 2.4;
        }
        wait(800);
        grabImage(window.contentItem).save(path);
        window.destroy();
    }
    function test_postingForms() {
        const path = PostingFixture.screenshotPath();
        if (path === "")
            skip("FERROW_SCREENSHOT is not set");
        const base = path.replace(/\.png$/, "");
        shoot("101", base + "-new.png");
        shoot("104", base + "-posted.png");
    }

    name: "Screenshot"
    visible: true
    when: windowShown
}
