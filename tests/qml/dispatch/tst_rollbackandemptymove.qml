import QtQuick
import QtTest
import ferrow.components
import ferrow.models
import ferrow.testing
import ferrow.utils
import qml

// The roll-back dialog and the empty-move page over the local service.
TestCase {
    id: testCase

    property var shared: ({})

    function cleanup() {
        TestServer.clearFaults();
        Config.setValue(Config.TrailerDropLimitation, 0, 0, true);
    }

    // An order in progress whose three stops are dispatched.
    function dispatchedOrder() {
        const dispatched = (type, day) => ({
                    "type": type,
                    "status": "Dispatched",
                    "locationId": Number(shared.dock),
                    "actualDateFrom": "2026-03-0" + day + "T08:00:00Z",
                    "actualDateTo": "2026-03-0" + day + "T09:00:00Z"
                });
        const id = DispatchPageFixture.addOrder({
                "status": "InProgress",
                "truckId": Number(shared.truck)
            }, [dispatched("Pickup", 1), dispatched("Stop", 2), dispatched("Delivery", 3)]);
        verify(id !== "");
        return id;
    }
    function initTestCase() {
        shared.yard = DispatchPageFixture.addRecord("locations", {
                "name": "Move Yard",
                "latitude": 41.58,
                "longitude": -87.33,
                "dropAndHook": true
            });
        shared.dock = DispatchPageFixture.addRecord("locations", {
                "name": "Move Dock",
                "latitude": 41.6528,
                "longitude": -83.5379
            });
        shared.trailer = DispatchPageFixture.addRecord("trailers", {
                "unitNumber": "MV-T1"
            });
        shared.group = DispatchPageFixture.post("driver-groups", {
                "name": "Move team"
            });
        shared.truck = DispatchPageFixture.addRecord("trucks", {
                "unitNumber": "MV-1"
            });
    }

    // Opens the empty-move page after the order's loaded movement; the page.
    function openEmptyMove(trailer) {
        const id = DispatchPageFixture.addOrder({
                "status": "InProgress",
                "truckId": Number(shared.truck)
            }, []);
        const loaded = {
            "status": "Loaded",
            "priority": 1,
            "truckId": Number(shared.truck),
            "locationId": Number(shared.yard),
            "locationEndId": Number(shared.dock),
            "dateTo": "2026-03-03T12:00:00Z",
            "driverGroups": [{
                    "id": Number(shared.group)
                }]
        };
        if (trailer)
            loaded.trailerId = Number(trailer);
        const movement = DispatchPageFixture.storeAsService("orders/" + id + "/movements", [loaded])[0];
        verify(movement !== undefined);
        const frame = createTemporaryObject(emptyMoveFrame, testCase);
        tryVerify(() => frame.editModel !== null);
        frame.editModel.orderId = Number(id);
        frame.editModel.movementId = Number(movement);
        frame.load("");
        tryVerify(() => frame.item !== null && !frame.editModel.loading, 10000);
        tryCompare(frame.editModel, "originId", shared.dock, 10000);
        return frame;
    }
    function openRollBack(id) {
        const order = createTemporaryObject(orderStandIn, testCase, {
                "itemId": id
            });
        const dialog = createTemporaryObject(rollBackDialog, testCase, {
                "editModel": order
            });
        dialog.loadModel();
        tryVerify(() => dialog.opened, 10000, "the dialog opens once the stops are there");
        return dialog;
    }
    function rollBackRows(dialog) {
        const list = findChild(dialog.contentItem, "rollBackList");
        tryVerify(() => list.count > 0 && list.itemAtIndex(list.count - 1) !== null, 5000);
        const rows = [];
        for (let i = 0; i < list.count; ++i)
            rows.push(list.itemAtIndex(i));
        return rows;
    }
    function test_emptyMoveWithATrailer() {
        Config.setValue(Config.TrailerDropLimitation, 1, 0, true);
        const frame = openEmptyMove(shared.trailer);
        const page = frame.item;
        verify(page.hasTrailer);
        compare(page.dropTrailerBox.text, "Drop Trailer");
        verify(!page.dropTrailerBox.enabled, "no destination yet");
        compare(page.trailerToolTip.text, "Choose a location");
        verify(!page.newTrailerField.visible);
        frame.editModel.destinationId = shared.dock;
        frame.editModel.addDestinationInfo("Move Dock, Toledo", false);
        tryVerify(() => !frame.editModel.distanceCalculating, 10000);
        verify(!page.dropTrailerBox.enabled, "not a drop-and-hook place");
        compare(page.trailerToolTip.text, "You are able to drop trailers only on the Drop&Hook locations");
    }
    // The trailer the empty move drops at a drop-and-hook yard stands there:
    // the service books the drop, by the user who saved the move.
    function test_aDroppedTrailerIsBookedAtTheMovesEnd() {
        Config.setValue(Config.TrailerDropLimitation, 1, 0, true);
        const frame = openEmptyMove(shared.trailer);
        const page = frame.item;
        frame.editModel.destinationId = shared.yard;
        frame.editModel.addDestinationInfo("Move Yard", true);
        tryVerify(() => !frame.editModel.distanceCalculating, 10000);
        tryVerify(() => page.dropTrailerBox.enabled, 5000, "a drop-and-hook yard takes the trailer");
        mouseClick(page.dropTrailerBox);
        verify(page.dropTrailerBox.checked);
        frame.editModel.endDate = new Date(2026, 2, 4, 12, 0);
        const drops = () => DispatchPageFixture.list("trailer-drops", ["trailerId", "locationId", "dropUser", "releasedAt"])
            .filter(d => String(d.trailerId) === String(shared.trailer) && !d.releasedAt);
        compare(drops().length, 0);
        frame.save();
        tryVerify(() => drops().length === 1, 10000, "the drop is booked");
        compare(String(drops()[0].locationId), String(shared.yard));
        verify(drops()[0].dropUser !== "", "the drop names who dropped it");
    }
    function test_emptyMoveWithoutATrailer() {
        const frame = openEmptyMove(0);
        const page = frame.item;
        // The groups go out with the move, so their row shows once they are loaded.
        tryVerify(() => findChild(page, "driverGroupsField").visible, 10000);
        compare(frame.editModel.driverGroupsModel.checkedValues().map(String), [shared.group]);
        verify(!page.hasTrailer);
        compare(page.dropTrailerBox.text, "Pickup Trailer");
        verify(page.dropTrailerBox.enabled);
        verify(page.newTrailerField.visible);
        verify(!page.newTrailerField.enabled, "nothing to pick up until the box is checked");
        page.dropTrailerBox.checked = true;
        verify(page.newTrailerField.enabled);
        verify(page.newTrailerField.mandatory);
        frame.editModel.destinationId = shared.yard;
        frame.editModel.endDate = new Date(2026, 2, 4, 12, 0);
        frame.save();
        compare(frame.messageNotifier.text, "Please fill all required fields correctly.");
        page.newTrailerField.itemId = "12";
        compare(frame.editModel.newTrailerId, "12");
        page.dropTrailerBox.checked = false;
        compare(page.newTrailerField.itemId, "");
        compare(frame.editModel.newTrailerId, "");
    }
    function test_rollBackCascadeAndSave() {
        const id = dispatchedOrder();
        const dialog = openRollBack(id);
        compare(dialog.title, "Select Stop(s) you want to Roll Back.");
        const rows = rollBackRows(dialog);
        compare(rows.length, 3);
        compare(findChild(dialog.contentItem, "rollBackView").implicitHeight, 120);
        // The latest stop first: checking the last row checks all three.
        mouseClick(findChild(rows[2], "rollBackRowArea"));
        tryVerify(() => rows.every(row => row.checked));
        mouseClick(findChild(rows[0], "rollBackRowArea"));
        tryVerify(() => rows.every(row => !row.checked), 5000, "unchecking the latest unchecks the rest");
        mouseClick(findChild(rows[1], "rollBackRowArea"));
        tryVerify(() => rows[0].checked && rows[1].checked && !rows[2].checked);
        mouseClick(findChild(dialog.footer, "rollBackOk"));
        tryVerify(() => !dialog.opened, 15000, "the dialog closes after the roll back");
        compare(dialog.editModel.refreshed, 1);
        compare(dialog.editModel.errors, []);
        compare(DispatchPageFixture.stops(id).map(s => s.status), ["Dispatched", "Available", "Available"]);
    }
    function test_rollBackLoadErrorStaysClosed() {
        const id = dispatchedOrder();
        TestServer.armFault("orders/" + id + "/stops/prepare-rollback", 500, 1, {
                "body": {
                    "message": "Try again later"
                }
            });
        const order = createTemporaryObject(orderStandIn, testCase, {
                "itemId": id
            });
        const dialog = createTemporaryObject(rollBackDialog, testCase, {
                "editModel": order
            });
        dialog.loadModel();
        tryVerify(() => order.errors.length === 1, 10000);
        verify(!dialog.opened);
    }
    function test_rollBackStopsAtAFailure() {
        const id = dispatchedOrder();
        const dialog = openRollBack(id);
        const rows = rollBackRows(dialog);
        mouseClick(findChild(rows[2], "rollBackRowArea"));
        tryVerify(() => rows.every(row => row.checked));
        TestServer.armFault("orders/" + id + "/rollback", 0, 1, {
                "delayMs": 1
            });
        TestServer.armFault("orders/" + id + "/rollback", 409, 1, {
                "body": {
                    "message": "The stop is locked"
                }
            });
        mouseClick(findChild(dialog.footer, "rollBackOk"));
        tryVerify(() => !dialog.opened, 15000);
        compare(dialog.editModel.errors, ["The stop is locked"]);
        compare(dialog.editModel.refreshed, 1, "the first stop went back: the order is refreshed");
        compare(DispatchPageFixture.stops(id).map(s => s.status), ["Dispatched", "Dispatched", "Available"]);

        // Nothing checked: no request, no refresh.
        dialog.loadModel();
        tryVerify(() => dialog.opened, 10000);
        const again = rollBackRows(dialog);
        verify(again[0].checked, "the latest stop comes checked");
        mouseClick(findChild(again[0], "rollBackRowArea"));
        tryVerify(() => again.every(row => !row.checked));
        TestServer.clearRequestLog();
        mouseClick(findChild(dialog.footer, "rollBackOk"));
        tryVerify(() => !dialog.opened, 10000);
        compare(TestServer.requestCount("orders/" + id + "/rollback"), 0);
        compare(dialog.editModel.refreshed, 1);
    }

    height: 600
    visible: true
    when: windowShown
    width: 800

    Component {
        id: orderStandIn

        // What the dialog uses of the order page's model.
        QtObject {
            property var errors: []
            property string itemId: ""
            property int refreshed: 0

            function error(text) {
                errors = errors.concat([text]);
            }
            function updateAfterDispatch() {
                ++refreshed;
            }
        }
    }
    Component {
        id: rollBackDialog
        OrderRollBackDialog {
        }
    }
    Component {
        id: emptyMoveFrame
        EditViewPage {
            closeOnSave: true
            height: 350
            name: "dispatch_empty_move"
            width: 500
        }
    }
}
