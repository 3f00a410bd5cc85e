import QtQuick
import QtQuick.Window
import QtTest
import ferrow.testing
import ferrow.utils

// Pictures of truck 101's demo maintenance MT-101-7 (General and Charges
// tabs), the inventory item pop-up of truck 101's page, the
// signature pad with a stroke and the camera page showing a photo, into the
// folder FERROW_SCREENSHOT names; skipped without it. Run under Xvfb with
// the xcb platform, where the style draws its images.
MaintenanceTestCase {
    id: testCase
    function shoot(item, name) {
        wait(500);
        const path = MaintenanceFixture.screenshotPath() + "/" + name;
        grabImage(item).save(path);
        verify(MaintenanceFixture.fileSize(path) > 0, path);
    }
    function sized(page) {
        window.width = 900;
        window.height = 700;
        return page;
    }
    function test_pictures() {
        if (MaintenanceFixture.screenshotPath() === "")
            skip("FERROW_SCREENSHOT is not set");
        const page = sized(open("maintenances", idOf("maintenances", "invoiceNumber", "MT-101-7")));
        tryVerify(() => page.general.expenseAccount.text === "Parts Cost" && page.general.eDriver.text !== "", 10000);
        shoot(window.contentItem, "maintenance-general.png");
        activate(page, "Charges");
        tryVerify(() => page.charges.made && page.charges.table.count > 0, 10000);
        shoot(window.contentItem, "maintenance-charges.png");
        cleanup();
        const truck = sized(open("trucks", idOf("trucks", "unitNumber", "101")));
        // The truck's alert is read and put away first.
        tryVerify(() => truck.alertDialog.opened, 10000);
        truck.alertDialog.close();
        tryVerify(() => !truck.alertDialog.visible, 5000);
        activate(truck, "Inventory");
        tryVerify(() => truck.tabs.inventory.made && truck.tabs.inventory.table.count > 0, 10000);
        press(truck.tabs.inventory.addButton);
        tryVerify(() => truck.inventoryPopup.opened && truck.inventoryPopup.page.item !== null, 10000);
        shoot(window.contentItem, "inventory-popup.png");
        cleanup();
        // The test's own window holds the pad and the camera page.
        const own = padHost.Window.window;
        own.width = 820;
        own.height = 1070;
        padLoader.active = true;
        tryVerify(() => padLoader.item !== null, 5000);
        mouseDrag(padLoader.item.canvas, 40, 80, 200, 60);
        mouseDrag(padLoader.item.canvas, 240, 140, 150, -50);
        shoot(padHost, "signature-pad.png");
        padLoader.active = false;
        cameraLoader.active = true;
        tryVerify(() => cameraLoader.item !== null, 5000);
        const camera = cameraLoader.item;
        camera.captureStarted(1, 2);
        const path = MaintenanceFixture.writePicture("IMG_0001.jpg", 640, 480, camera.captureFolder.path);
        camera.imageCaptured(2, MaintenanceFixture.fileUrl(path));
        camera.imageSaved(1, path);
        tryCompare(camera.preview, "status", Image.Ready, 5000);
        shoot(cameraHost, "camera-preview.png");
        cameraLoader.active = false;
    }

    name: "MaintenanceScreenshots"
    visible: true

    Item {
        id: padHost
        height: 400
        width: 600

        Loader {
            id: padLoader
            active: false
            anchors.fill: parent
            source: "qrc:/qml/pages/shop/SignPage.qml"
        }
    }
    Item {
        id: cameraHost
        height: 650
        width: 800
        y: 410

        Loader {
            id: cameraLoader
            active: false
            anchors.fill: parent
            source: "qrc:/qml/pages/shop/CameraPage.qml"
        }
    }
}
