import QtQuick
import QtTest
import ferrow.components
import ferrow.testing

// Pictures of the Chicago Cross-Dock's General tab (map, pin and open
// hours) and Trailer Pool tab, the Shop Warehouse, the PRAIRIE-EDI
// partnership in its pop-up and the "Key accounts" customer group, into the
// folder FERROW_SCREENSHOT names; skipped without it. Run under Xvfb with
// the xcb platform, where the style draws its images.
LocationsTestCase {
    id: testCase
    function shoot(item, name) {
        wait(800);
        const path = LocationsFixture.screenshotPath() + "/" + name;
        grabImage(item).save(path);
        verify(LocationsFixture.fileSize(path) > 0, path);
    }
    function test_pictures() {
        if (LocationsFixture.screenshotPath() === "")
            skip("FERROW_SCREENSHOT is not set");
        let page = open("locations", idOf("locations", "name", "Chicago Cross-Dock"));
        window.width = 1000;
        window.height = 720;
        tryVerify(() => page.map.loaded && page.map.pinCoordinate.isValid, 15000, "the map with its pin");
        shoot(window.contentItem, "location-general.png");
        activate(page, "Trailer Pool");
        tryVerify(() => page.poolTab.made && page.poolTab.table.count > 0, 10000, "pool rows");
        shoot(window.contentItem, "location-trailer-pool.png");
        cleanup();
        page = open("warehouses", idOf("warehouses", "name", "Shop Warehouse"));
        tryVerify(() => page.addressArea.text !== "", 10000);
        shoot(window.contentItem, "warehouse.png");
        cleanup();
        page = open("customer_groups", idOf("customer-groups", "name", "Key accounts"));
        shoot(window.contentItem, "customer-group.png");
        cleanup();
        popup.openRecord(idOf("edi-partnerships", "partnershipId", "PRAIRIE-EDI"));
        tryVerify(() => popup.opened && popup.page !== null && popup.page.item !== null && !popup.page.editModel.loading, 15000);
        tryVerify(() => popup.page.item.customerField.text !== "", 10000);
        shoot(testCase.Window.window.contentItem, "edi-partnership.png");
        popup.close();
    }

    height: 400
    name: "LocationScreenshots"
    width: 600

    Rectangle {
        id: host
        color: "white"
        height: 320
        width: 480
    }
    RecordEditPopup {
        id: popup
        editName: "edi_partnerships"
        height: 250
        host: host
        width: 400
    }
}
