import QtQuick
import QtTest
import ferrow.testing
import ferrow.utils

// Pictures of the provider pages in their windows, into the folder
// FERROW_SCREENSHOT names; skipped without it: Northwind Freight Lines'
// "TAFS" factoring account, Northwind's "Settlements" e-mail account, the
// "CHR Portal" load board, and the "Uber Freight" board's sign-in pop-up on
// the service's provider page. Run under Xvfb with the xcb platform, where
// the style draws its images.
TestCase {
    id: testCase

    property var window: null

    function idOf(path, field, value) {
        for (const record of SignInFixture.list(path, ["id", field])) {
            if (record[field] === value)
                return String(record.id);
        }
        return "";
    }
    function open(name, id) {
        window = WindowFactory.editViewWindow(name, id, null);
        WindowFactory.showWindow(window);
        tryVerify(() => window.page.item !== null && !window.page.editModel.loading, 15000);
        return window.page.item;
    }
    function close() {
        window.destroy();
        WindowFactory.windowsList = [];
        window = null;
    }
    function shoot(name) {
        wait(500);
        const path = SignInFixture.screenshotPath() + "/" + name;
        grabImage(window.contentItem).save(path);
        verify(SignInFixture.fileSize(path) > 0, path);
    }
    function test_pictures() {
        if (SignInFixture.screenshotPath() === "")
            skip("FERROW_SCREENSHOT is not set");
        open("factoring_providers", idOf("factoring-providers", "name", "TAFS"));
        shoot("factoring-provider-tafs.png");
        close();
        open("email_smtp_providers", idOf("email-smtp-providers", "type", "Settlements"));
        shoot("email-provider-custom.png");
        close();
        open("loadboard_providers", idOf("load-board-providers", "name", "CHR Portal"));
        shoot("load-board-chr.png");
        close();
        const page = open("loadboard_providers", idOf("load-board-providers", "name", "Uber Freight"));
        shoot("load-board-uber-freight.png");
        // Room for the pop-up, which is larger than the page's window.
        window.maximumWidth = 900;
        window.maximumHeight = 740;
        window.width = 900;
        window.height = 740;
        page.connectButton.buttonClicked();
        tryVerify(() => page.signInPopup.url.indexOf("/provider-sign-in/") >= 0 && page.signInPopup.loadProgress === 100, 15000);
        shoot("provider-sign-in.png");
        page.signInPopup.close();
        close();
    }

    name: "Screenshot"
    visible: true
    when: windowShown
}
