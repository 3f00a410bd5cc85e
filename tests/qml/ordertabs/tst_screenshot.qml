import QtQuick
import QtTest
import ferrow.testing

// Pictures of the stop page (a plain stop and a tender's), the charge page
// with its driver rows and the files tab, into the folder FERROW_SCREENSHOT
// names; skipped without it. Run under Xvfb with the xcb platform, where the
// style draws its images.
OrderTabsTestCase {
    id: testCase
    function openStop(fields) {
        const id = storedOrder(fields.order || {});
        OrderTabsFixture.post("orders/" + id + "/stops", fields.stop);
        const page = open(id);
        activate(page, "Stops");
        const tab = page.tabs.stops;
        tryVerify(() => tab.made && tab.table.count > 0, 10000);
        tab.table.selection.select(0, Qt.NoModifier);
        tryVerify(() => tab.editButton.enabled, 10000);
        press(tab.editButton);
        const popup = tab.popups.stopsPopup.item;
        tryVerify(() => popup && popup.opened && popup.page && popup.page.item && !popup.page.editModel.loading, 10000);
    }
    function shoot(name) {
        wait(500);
        const path = OrderTabsFixture.screenshotPath() + "/" + name;
        grabImage(window.contentItem).save(path);
        verify(OrderTabsFixture.fileSize(path) > 0, path);
    }
    function test_pictures() {
        if (OrderTabsFixture.screenshotPath() === "")
            skip("FERROW_SCREENSHOT is not set");
        openStop({
                "stop": {
                    "type": "Pickup",
                    "locationId": Number(shared.shipper),
                    "scheduledDateFrom": "2026-06-03T08:00:00Z",
                    "scheduledDateTo": "2026-06-03T10:00:00Z",
                    "comments": "Dock 4"
                }
            });
        shoot("stop-page.png");
        cleanup();
        const tender = OrderTabsFixture.addRecord("edi-tenders", {
                "status": 2
            });
        openStop({
                "order": {
                    "tenderId": tender
                },
                "stop": {
                    "type": "Stop",
                    "tenderStopId": 3,
                    "locationId": Number(shared.consignee),
                    "scheduledDateFrom": "2026-06-04T08:00:00Z",
                    "scheduledDateTo": "2026-06-04T09:00:00Z"
                }
            });
        shoot("stop-page-tender.png");
        cleanup();
        const driver = OrderTabsFixture.addRecord("drivers", {
                "firstName": "Pictured",
                "lastName": "Driver"
            });
        let page = open(storedOrder({
                    "status": "Assigned",
                    "driverId": driver
                }));
        activate(page, "Accessorials");
        tryVerify(() => page.tabs.charges.made, 10000);
        press(page.tabs.charges.addButton);
        const charges = page.tabs.charges.popups.chargesPopup.item;
        tryVerify(() => charges && charges.opened && charges.page && charges.page.item, 10000);
        charges.page.editModel.rate = 75;
        charges.page.editModel.driverChargeAmount = 30;
        shoot("charge-page.png");
        cleanup();
        const id = storedOrder();
        OrderTabsFixture.postFile("orders/" + id + "/files/", "pod.pdf", {
                "approved": true
            });
        OrderTabsFixture.postFile("orders/" + id + "/files/", "rate confirmation.pdf", {});
        page = open(id);
        activate(page, "Files");
        tryVerify(() => page.tabs.files.made && page.tabs.files.table.count === 2, 10000);
        page.tabs.files.table.selection.select(0, Qt.NoModifier);
        shoot("files-tab.png");
    }

    name: "Screenshot"
}
