import QtQuick
import QtTest
import ferrow.testing

// Pictures of the action bar (Unassigned, Assigned, Delivered on hold and a
// read-only Void order), both faces of the share dialog, the truck connect
// dialog with Macropoint and the movements tab with its map, into the
// folder FERROW_SCREENSHOT names; skipped without it. Run under Xvfb with
// the xcb platform, where the style draws its images.
OrderStatusTestCase {
    id: testCase
    function shoot(name) {
        wait(500);
        const path = OrderStatusFixture.screenshotPath() + "/" + name;
        grabImage(window.contentItem).save(path);
        verify(OrderStatusFixture.fileSize(path) > 0, path);
    }
    function test_pictures() {
        if (OrderStatusFixture.screenshotPath() === "")
            skip("FERROW_SCREENSHOT is not set");
        const bars = [["order-bar-unassigned.png", {}], ["order-bar-assigned.png", {
                    "status": "Assigned",
                    "truckId": Number(shared.truck)
                }], ["order-bar-delivered-hold.png", {
                    "status": "Delivered",
                    "truckId": Number(shared.truck),
                    "hold": true,
                    "holdReason": "Waiting for the POD"
                }], ["order-bar-void.png", {
                    "status": "Void"
                }]];
        for (const [name, fields] of bars) {
            open(storedOrder(fields));
            shoot(name);
            cleanup();
        }

        // Sharing: the dates, then the link.
        let page = open(storedOrder({
                    "status": "Assigned",
                    "truckId": Number(shared.truck)
                }));
        press(page, "shareButton");
        const share = page.actionBar.dialogs.shareDialog;
        tryVerify(() => share.item !== null && share.item.opened, 10000);
        page.editModel.startTracking = new Date(2026, 11, 28, 8, 0);
        page.editModel.endTracking = new Date(2026, 11, 29, 18, 0);
        shoot("share-dates.png");
        page.editModel.startOrderTracking();
        tryVerify(() => findChild(share.item, "linkFace").visible, 10000);
        shoot("share-link.png");
        share.item.close();
        cleanup();

        // Connecting a truck with a Macropoint tracking order.
        page = open(storedOrder());
        page.editModel.macropointModel.macropointAvailable = true;
        findChild(page.actionBar, "connectTruckItem").triggered();
        const connect = page.actionBar.dialogs.connectTruckDialog;
        tryVerify(() => connect.item !== null && connect.item.opened, 10000);
        connect.item.itemId = shared.truck;
        shoot("connect-truck-macropoint.png");
        connect.item.close();
        cleanup();

        // The movements with their route map.
        const id = storedOrder({
                "status": "Assigned",
                "truckId": Number(shared.truck)
            });
        OrderStatusFixture.storeAsService("orders/" + id + "/movements", [{
                    "status": "Loaded",
                    "priority": 1,
                    "truckId": Number(shared.truck),
                    "locationId": Number(shared.shipper),
                    "locationEndId": Number(shared.consignee),
                    "waypoints": [{
                            "lat": 41.8781,
                            "lng": -87.6298,
                            "waypoint": true
                        }, {
                            "lat": 40.6936,
                            "lng": -89.5890,
                            "waypoint": true
                        }]
                }]);
        page = open(id);
        activate(page, "Movements");
        tryVerify(() => page.tabs.movements.routeMapActive, 10000);
        shoot("movements-tab.png");
    }

    name: "OrderStatusScreenshots"
}
