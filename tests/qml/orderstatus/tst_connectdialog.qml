import QtQuick
import QtTest
import ferrow.components.dialogs
import ferrow.models
import ferrow.testing
import "../common/Settle.js" as Settle

// The truck and carrier connect dialog: its sizes, the start point looked
// up for the chosen truck, the tracking order's checks and when it closes.
TestCase {
    id: testCase

    property var shared: ({})

    function cleanup() {
        TestServer.clearFaults();
    }
    function initTestCase() {
        shared.depot = OrderStatusFixture.addRecord("locations", {
                "name": "Connect Depot",
                "address": "1 Main St",
                "city": "Chicago",
                "state": "IL",
                "zip": "60606",
                "country": "USA"
            });
        shared.started = OrderStatusFixture.addRecord("trucks", {
                "unitNumber": "CD-101"
            });
        shared.unknown = OrderStatusFixture.addRecord("trucks", {
                "unitNumber": "CD-103"
            });
        OrderStatusFixture.addRecord("orders", {
                "orderNumber": "CD-PAST",
                "loadNumber": "CD-PAST",
                "status": 5,
                "truckId": Number(shared.started),
                "deliveryLocationId": Number(shared.depot),
                "deliveredAt": "2026-12-01T15:30:00Z"
            });
        shared.order = OrderStatusFixture.addRecord("orders", {
                "orderNumber": "CD-NOW",
                "loadNumber": "CD-NOW"
            });
        shared.carrier = OrderStatusFixture.addRecord("carriers", {
                "name": "Connect Haulers"
            });
    }
    // A dialog on an order model of its own; open unless `closed`.
    function make(properties, tracking, closed) {
        const model = createTemporaryObject(orderComponent, testCase);
        model.macropointModel.macropointAvailable = tracking;
        const dialog = createTemporaryObject(dialogComponent, testCase, Object.assign({
                    "macropointModel": model.macropointModel,
                    "date": new Date()
                }, properties));
        if (!closed) {
            dialog.open();
            tryVerify(() => dialog.opened, Settle.limitMs);
        }
        return dialog;
    }
    function okButton(dialog) {
        return findChild(dialog.footer, "okButton");
    }
    function test_carrierVariantHasNoTruckParts() {
        const dialog = make({
                "table": "carriers",
                "field": "name",
                "orderId": Number(shared.order),
                "displayCarrierFields": true
            }, true);
        verify(!findChild(dialog, "dispatchedBox").visible);
        verify(!findChild(dialog, "startPointSection").visible);
        verify(findChild(dialog, "driverNameField").visible);
        dialog.itemId = shared.carrier;
        const spy = createTemporaryObject(spyComponent, testCase, {
                "target": dialog,
                "signalName": "orderConnected"
            });
        // Tracking asked for but not filled in: OK waits; without it, it does not.
        tryVerify(() => !dialog.dataRetrieving, Settle.limitMs);
        verify(!okButton(dialog).enabled);
        findChild(dialog, "createOrderBox").checked = false;
        compare(dialog.macropointModel.createOrder, false);
        verify(!findChild(dialog, "trackingDurationField").enabled);
        tryVerify(() => okButton(dialog).enabled, Settle.limitMs);
        okButton(dialog).clicked();
        compare(spy.count, 1);
        compare(spy.signalArguments[0][0], shared.carrier);
        compare(spy.signalArguments[0][1], "");
    }
    function test_closesOnlyWhenTheConnectSucceeded() {
        const dialog = make({
                "table": "carriers",
                "field": "name",
                "orderId": Number(shared.order),
                "displayCarrierFields": true
            }, false);
        dialog.macropointModel.macropointOrderCreationFinished(false);
        verify(dialog.opened);
        dialog.macropointModel.processing = true;
        verify(!dialog.enabled);
        verify(!findChild(dialog.footer, "cancelButton").enabled);
        dialog.macropointModel.processing = false;
        dialog.macropointModel.macropointOrderCreationFinished(true);
        tryVerify(() => !dialog.visible, Settle.limitMs);
    }
    // Opening starts a new request: the last one's entries are gone.
    function test_openingResets() {
        const dialog = make({
                "table": "trucks",
                "field": "connectTruckSearch",
                "orderId": Number(shared.order)
            }, true, true);
        const tracking = dialog.macropointModel;
        tracking.trackingInterval = 30;
        tracking.trackingDuration = 5;
        tracking.driverName = "Earlier";
        tracking.createOrder = false;
        dialog.open();
        tryVerify(() => dialog.opened, Settle.limitMs);
        compare(tracking.trackingInterval, 0);
        compare(tracking.trackingDuration, 0);
        compare(tracking.driverName, "");
        compare(tracking.createOrder, true);
        verify(findChild(dialog, "dispatchedBox").checked);
        compare(dialog.dispatched, true);
        verify(!dialog.chosen());
    }
    function test_sizes(data) {
        const dialog = make({
                "table": data.table,
                "orderId": data.orderId ? Number(shared.order) : 0,
                "displayCarrierFields": data.table === "carriers"
            }, data.tracking, true);
        compare(dialog.width, data.width);
        compare(dialog.height, data.height);
    }
    function test_sizes_data() {
        return [{
                "tag": "truck without tracking",
                "table": "trucks",
                "orderId": true,
                "tracking": false,
                "width": 350,
                "height": 270
            }, {
                "tag": "truck of a new order",
                "table": "trucks",
                "orderId": false,
                "tracking": false,
                "width": 350,
                "height": 170
            }, {
                "tag": "truck with tracking",
                "table": "trucks",
                "orderId": true,
                "tracking": true,
                "width": 450,
                "height": 400
            }, {
                "tag": "carrier without tracking",
                "table": "carriers",
                "orderId": true,
                "tracking": false,
                "width": 350,
                "height": 170
            }, {
                "tag": "carrier with tracking",
                "table": "carriers",
                "orderId": true,
                "tracking": true,
                "width": 550,
                "height": 450
            }];
    }
    function test_startPoint() {
        const dialog = make({
                "table": "trucks",
                "field": "connectTruckSearch",
                "orderId": Number(shared.order)
            }, false);
        const spy = createTemporaryObject(spyComponent, testCase, {
                "target": dialog,
                "signalName": "orderConnected"
            });
        const error = findChild(dialog, "startPointError");
        const place = findChild(dialog, "startPointField");
        const when = findChild(dialog, "startPointDateField");
        verify(findChild(dialog, "startPointSection").visible);

        // A truck that delivered before: its last delivery is where it starts.
        dialog.itemId = shared.started;
        tryCompare(place, "itemId", shared.depot, Settle.limitMs);
        verify(!error.visible);
        tryVerify(() => when.text !== "", Settle.limitMs);
        tryVerify(() => okButton(dialog).enabled, Settle.limitMs);
        dialog.dispatched = false;
        okButton(dialog).clicked();
        compare(spy.count, 1);
        compare(spy.signalArguments[0][0], shared.started);
        compare(spy.signalArguments[0][1], shared.depot);
        // On the company's clock (Chicago).
        compare(spy.signalArguments[0][2].getTime(), new Date(2026, 11, 1, 9, 30).getTime());
        verify(dialog.opened);

        // None known: the user is told and enters it.
        dialog.itemId = shared.unknown;
        tryVerify(() => error.visible, Settle.limitMs);
        compare(String(place.itemId), "");
        compare(when.text, "");
        verify(!okButton(dialog).enabled);
        place.itemId = shared.depot;
        verify(!okButton(dialog).enabled);
        when.date = new Date(2026, 11, 20, 8, 0);
        tryVerify(() => okButton(dialog).enabled, Settle.limitMs);

        // A slow lookup holds the dialog.
        TestServer.armDelay("trucks/" + shared.started + "/start-point", 600);
        dialog.itemId = shared.started;
        tryVerify(() => findChild(dialog, "startPointBusy").visible, Settle.limitMs);
        verify(!dialog.enabled);
        verify(!okButton(dialog).enabled);
        tryVerify(() => dialog.enabled && !error.visible && String(place.itemId) === shared.depot, Settle.limitMs);
    }
    function test_trackingChecks(data) {
        const dialog = make({
                "table": "carriers",
                "field": "name",
                "orderId": Number(shared.order),
                "displayCarrierFields": true
            }, true);
        dialog.itemId = shared.carrier;
        tryVerify(() => !dialog.dataRetrieving, Settle.limitMs);
        const tracking = dialog.macropointModel;
        tracking.startTracking = new Date(2030, 0, 1, 8, 0);
        if (data.minimum) {
            tracking.trackingDuration = data.minimum;
            tracking.updateConstraints();
        }
        const duration = findChild(dialog, "trackingDurationField");
        const interval = findChild(dialog, "trackingIntervalField");
        duration.text = data.duration;
        interval.text = data.interval;
        compare(interval.text, data.intervalShown);
        tryCompare(okButton(dialog), "enabled", data.ok, Settle.limitMs);
    }
    function test_trackingChecks_data() {
        return [{
                "tag": "filled in",
                "duration": "8",
                "interval": "15",
                "intervalShown": "15",
                "ok": true
            }, {
                "tag": "interval below 15",
                "duration": "8",
                "interval": "14",
                "intervalShown": "14",
                "ok": false
            }, {
                "tag": "interval 0 is cleared",
                "duration": "8",
                "interval": "0",
                "intervalShown": "",
                "ok": false
            }, {
                "tag": "duration below the minimum",
                "minimum": 12,
                "duration": "10",
                "interval": "30",
                "intervalShown": "30",
                "ok": false
            }, {
                "tag": "duration at the minimum",
                "minimum": 12,
                "duration": "12",
                "interval": "30",
                "intervalShown": "30",
                "ok": true
            }];
    }
    function test_trackingTruckFillsItsUnitNumber() {
        const dialog = make({
                "table": "carriers",
                "field": "name",
                "orderId": Number(shared.order),
                "displayCarrierFields": true
            }, true);
        findChild(dialog, "trackingTruckField").itemId = shared.started;
        tryCompare(dialog.macropointModel, "truckUnitNumber", "CD-101", Settle.limitMs);
    }

    height: 700
    name: "ConnectOrderDialog"
    when: windowShown
    width: 900

    Component {
        id: orderComponent
        OrderModel {
        }
    }
    Component {
        id: dialogComponent
        ConnectOrderDialog {
        }
    }
    Component {
        id: spyComponent
        SignalSpy {
        }
    }
}
