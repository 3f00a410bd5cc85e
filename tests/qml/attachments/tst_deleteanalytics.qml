import QtQuick
import QtQuick.Controls as T
import QtTest
import ferrow.testing
import ferrow.utils
import "../common/Settle.js" as Settle

// A delete confirmed in an order's record window reaches usage analytics
// under the order's tab, whatever item the confirmation is drawn on: a
// photo of the Pictures tab and a stop of the Stops tab, each deleted by
// clicking Delete and then Yes.
TestCase {
    id: testCase

    property var window: null

    // Clicks the tab whose text is `text`.
    function activate(page, text) {
        const list = page.tabPanelModel.data;
        for (let i = 0; i < list.length; ++i) {
            if (list[i].text === text) {
                window.page.tabPanel.activate(i);
                return;
            }
        }
        fail("no tab " + text);
    }
    function cleanup() {
        if (window) {
            window.page.d.modified = false;
            window.destroy();
            window = null;
        }
    }
    // Yes of the confirmation (`dialogOf()`, made on the first click), clicked once it shows.
    function confirm(dialogOf) {
        tryVerify(() => dialogOf() !== null && dialogOf().opened, 5000, "the confirmation shows");
        const dialog = dialogOf();
        const yes = dialog.standardButton(T.Dialog.Yes);
        tryVerify(() => yes.visible && yes.width > 0, 5000);
        mouseClick(yes);
        tryVerify(() => !dialog.visible, 5000, "the click reached Yes");
    }
    // The places analytics collected since `before`.
    function reportedSince(before) {
        return AttachmentsFixture.analyticsActions().slice(before);
    }
    function open(id) {
        window = WindowFactory.editViewWindow("orders", id, null);
        verify(window !== null);
        WindowFactory.showWindow(window);
        tryVerify(() => window.page.item !== null && !window.page.editModel.loading, 10000);
        window.requestActivate();
        tryCompare(window, "active", true, 10000);
        return window.page.item;
    }
    function test_aDeletedPhoto() {
        const id = AttachmentsFixture.newRecord("orders", {
                "orderNumber": "DA-" + Math.floor(Math.random() * 100000)
            });
        AttachmentsFixture.uploadPhoto("orders", id, "dock.png");
        const page = open(id);
        activate(page, "Pictures");
        const tab = page.tabs.pictures;
        tryVerify(() => tab && tab.made && tab.view.count === 1, 10000);
        const view = tab.view;
        const photo = view.table.itemAtIndex(0);
        tryVerify(() => photo.width > 0);
        // Clicked once nothing lies over it (a window opening under the
        // pointer widens its tab rail over the page for a moment).
        Settle.click(testCase, photo, "the photo");
        tryCompare(view.table, "currentIndex", 0);
        const before = AttachmentsFixture.analyticsActions().length;
        const button = findChild(view, "deleteButton");
        tryVerify(() => button.enabled);
        mouseClick(button);
        confirm(() => view.deletePhotoDialog);
        tryCompare(view, "count", 0, 10000);
        compare(reportedSince(before).filter(place => place === "Order/Pictures").length, 1, reportedSince(before));
    }
    function test_aDeletedStop() {
        const place = name => AttachmentsFixture.addRecord("locations", {
                "name": name,
                "address": "1 Main St",
                "city": "Chicago",
                "state": "IL",
                "zip": "60606",
                "country": "USA"
            });
        const id = AttachmentsFixture.addOrder({
                "customerId": AttachmentsFixture.addRecord("customers", {
                        "name": "Delete Analytics Customer"
                    }),
                "invoicingCompanyId": AttachmentsFixture.addRecord("companies", {
                        "name": "Delete Analytics Invoicing"
                    }),
                "pickupId": place("Delete Analytics Shipper"),
                "deliveryId": place("Delete Analytics Consignee"),
                "status": "Unassigned",
                "type": "General",
                "rate": 900,
                "billingMethod": "Collect",
                "billingType": "Factoring"
            });
        for (let priority = 0; priority < 2; ++priority)
            AttachmentsFixture.post("orders/" + id + "/stops", {
                    "type": "Stop",
                    "priority": priority
                });
        const page = open(id);
        activate(page, "Stops");
        const tab = page.tabs.stops;
        tryVerify(() => tab && tab.made && page.editModel.stopsLoaded && tab.table.count === 2, 10000);
        tab.table.selection.select(1, Qt.NoModifier);
        tryVerify(() => tab.table.currentRow === 1);
        const before = AttachmentsFixture.analyticsActions().length;
        tryVerify(() => tab.deleteButton.enabled, 10000);
        mouseClick(tab.deleteButton);
        confirm(() => tab.deleteDialog);
        tryCompare(tab.table, "count", 1, 10000);
        compare(reportedSince(before).filter(place => place === "Order/Stops").length, 1, reportedSince(before));
    }

    name: "DeleteAnalytics"
    when: windowShown
}
