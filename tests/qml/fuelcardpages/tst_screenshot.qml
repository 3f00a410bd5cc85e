import QtQuick
import QtTest
import ferrow.testing

// Pictures into the folder FERROW_SCREENSHOT names; skipped without it.
// Run under Xvfb with the xcb platform, where the style draws its images.
// Demo records used: Maria Lopez's EFS transaction "EFS-55120" (its General
// tab), the cancelled Comdata credit "CD-48213C", the Motive purchase
// "MT-1207" and the TCS purchase "TC-71002" (their Original Transaction tabs).
FuelCardTestCase {
    id: testCase
    function picture(name, width, height) {
        window.width = width;
        window.height = height;
        wait(500);
        const path = FuelCardFixture.screenshotPath() + "/" + name;
        grabImage(window.contentItem).save(path);
        verify(FuelCardFixture.fileSize(path) > 0, path);
    }
    function test_pictures() {
        if (FuelCardFixture.screenshotPath() === "")
            skip("FERROW_SCREENSHOT is not set");
        const page = open("fuel_card_transactions", idOf("fuel-card-transactions", "invoice", "EFS-55120"));
        tryCompare(page.itemField, "text", "DSL - Diesel", 10000);
        picture("fuel-card-transaction-efs.png", 900, 560);
    }
    function test_providerPictures(data) {
        if (FuelCardFixture.screenshotPath() === "")
            skip("FERROW_SCREENSHOT is not set");
        original(data.invoice);
        picture(data.name, data.width, data.height);
    }
    function test_providerPictures_data() {
        return [{
                "tag": "Comdata credit",
                "invoice": "CD-48213C",
                "name": "fuel-card-original-comdata.png",
                "width": 1000,
                "height": 800
            }, {
                "tag": "Motive",
                "invoice": "MT-1207",
                "name": "fuel-card-original-motive.png",
                "width": 1000,
                "height": 800
            }, {
                "tag": "TCS",
                "invoice": "TC-71002",
                "name": "fuel-card-original-tcs.png",
                "width": 1000,
                "height": 700
            }];
    }
}
