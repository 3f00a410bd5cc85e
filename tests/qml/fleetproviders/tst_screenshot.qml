import QtQuick
import QtTest
import ferrow.testing
import ferrow.utils

// Pictures of the fleet provider windows into the folder FERROW_SCREENSHOT
// names (skipped without it), signed in to Northwind: the ELD account "Demo
// ELD", the Motive account and its sign-in pop-up on the service's provider
// page, the toll account "PrePass Fleet", Aisha Khan's provider toll "Elgin
// Plaza 9", the express-code account "Relay Lumper", the fuel-card
// connection "TCS Mailbox" and the fuel card "7083-0500-1001". Run under
// Xvfb with the xcb platform, where the style draws its images.
FleetTestCase {
    id: testCase
    function init() {
        if (FleetFixture.screenshotPath() === "")
            skip("FERROW_SCREENSHOT is not set");
    }
    function shoot(name) {
        waitForRendering(window.contentItem);
        wait(500);
        const path = FleetFixture.screenshotPath() + "/" + name;
        grabImage(window.contentItem).save(path);
        verify(FleetFixture.fileSize(path) > 0, path);
    }
    function test_motiveSignInPopup() {
        const page = open("eld_providers", listed("eld-providers", "name", "Motive"));
        shoot("eld-provider-motive.png");
        // Room for the pop-up, which is larger than the page's window.
        window.maximumWidth = 900;
        window.maximumHeight = 740;
        window.width = 900;
        window.height = 740;
        page.connectButton.buttonClicked();
        const popup = page.signInPopup;
        tryVerify(() => popup.opened && popup.url.indexOf("/provider-sign-in/") >= 0 && popup.loadProgress === 100, 15000);
        shoot("motive-sign-in.png");
        popup.close();
        tryVerify(() => !page.editModel.processing, 10000);
    }
    function test_pages(data) {
        const id = listed(data.path, data.field, data.value);
        verify(id !== "", data.value);
        open(data.window, id);
        shoot(data.tag);
    }
    function test_pages_data() {
        return [{
                "tag": "eld-provider-demo.png",
                "window": "eld_providers",
                "path": "eld-providers",
                "field": "name",
                "value": "Demo ELD"
            }, {
                "tag": "toll-provider-prepass.png",
                "window": "toll_providers",
                "path": "toll-providers",
                "field": "name",
                "value": "PrePass Fleet"
            }, {
                "tag": "toll-elgin-plaza.png",
                "window": "tolls",
                "path": "tolls",
                "field": "plaza",
                "value": "Elgin Plaza 9"
            }, {
                "tag": "express-code-provider-relay.png",
                "window": "express_code_providers",
                "path": "express-code-providers",
                "field": "name",
                "value": "Relay Lumper"
            }, {
                "tag": "fuel-card-provider-tcs.png",
                "window": "fuel_card_providers",
                "path": "fuel-card-providers",
                "field": "name",
                "value": "TCS Mailbox"
            }, {
                "tag": "fuel-card.png",
                "window": "fuel_cards",
                "path": "fuel-cards",
                "field": "cardNumber",
                "value": "7083-0500-1001"
            }];
    }

    name: "Screenshot"
    visible: true
}
