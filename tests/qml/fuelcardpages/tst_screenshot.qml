import QtQuick
import QtTest
import ferrow.testing

// A picture of the General tab of Maria Lopez's EFS transaction "EFS-55120"
// into the folder FERROW_SCREENSHOT names; skipped without it. Run under
// Xvfb with the xcb platform, where the style draws its images.
FuelCardTestCase {
    id: testCase
    function test_pictures() {
        if (FuelCardFixture.screenshotPath() === "")
            skip("FERROW_SCREENSHOT is not set");
        const page = open("fuel_card_transactions", idOf("fuel-card-transactions", "invoice", "EFS-55120"));
        tryCompare(page.itemField, "text", "DSL - Diesel", 10000);
        window.width = 900;
        window.height = 560;
        wait(500);
        const path = FuelCardFixture.screenshotPath() + "/fuel-card-transaction-efs.png";
        grabImage(window.contentItem).save(path);
        verify(FuelCardFixture.fileSize(path) > 0, path);
    }
}
