import QtQuick
import QtTest
import qml
import ferrow.testing
import ferrow.utils
import "../common/Settle.js" as Settle

// The movement form in its record frame over the local service: which rows
// a movement shows by its carrier, power-only order and settings, the
// origin's distance holding the save back, and, opened from the order's
// Movements tab, the trailer that may or may not be changed.
OrderStatusTestCase {
    id: testCase

    // The asset rows the movement asks for: a hidden row is never mandatory.
    function mandatoryRows(page) {
        return ["driverField", "carrierField", "trailerField"].filter(name => findChild(page, name).mandatory);
    }

    // The form of a new movement of a new order; the frame.
    function openMovement(order, movement) {
        const id = storedOrder(Object.assign({
                    "status": "Assigned"
                }, order));
        const movementId = OrderStatusFixture.storeAsService("orders/" + id + "/movements", [Object.assign({
                        "status": "Empty",
                        "priority": 1,
                        "locationId": Number(shared.shipper),
                        "locationEndId": Number(shared.consignee)
                    }, movement)])[0];
        const frame = createTemporaryObject(frameComponent, testCase);
        tryVerify(() => frame.editModel !== null);
        frame.editModel.orderId = id;
        frame.load(movementId);
        tryVerify(() => frame.item !== null && !frame.editModel.loading && !frame.editModel.distanceCalculating, Settle.limitMs);
        return frame;
    }
    function test_originDistanceHoldsTheSave() {
        const frame = openMovement({}, {
                "truckId": Number(shared.truck)
            });
        const page = frame.item;
        const origin = findChild(page, "originField");
        const distance = findChild(page, "distanceField");
        TestServer.armDelay("*distance*", 1000);
        frame.editModel.originId = location("Movement Origin", {
                "latitude": 41.6,
                "longitude": -87.3
            });
        tryVerify(() => frame.editModel.distanceCalculating, Settle.limitMs);
        verify(page.processing, "no save while the distance runs");
        verify(!distance.enabled);
        verify(!origin.enabled);
        tryVerify(() => !frame.editModel.distanceCalculating, Settle.limitMs);
        verify(!page.processing);
    }
    function test_rows(data) {
        const frame = openMovement(data.order || {}, data.movement({
                    "truck": Number(shared.truck),
                    "carrier": Number(shared.carrier)
                }));
        const page = frame.item;
        compare(mandatoryRows(page), data.rows);
        verify(!findChild(page, "settlementNotice").visible);
    }
    function test_rows_data() {
        return [{
                "tag": "a carrier's movement needs the carrier only",
                "movement": ids => ({
                            "carrierId": ids.carrier
                        }),
                "rows": ["carrierField"]
            }, {
                "tag": "a truck's movement needs a driver and a trailer",
                "movement": ids => ({
                            "truckId": ids.truck
                        }),
                "rows": ["driverField", "trailerField"]
            }, {
                "tag": "power only needs no trailer",
                "order": {
                    "powerOnly": true
                },
                "movement": ids => ({
                            "truckId": ids.truck
                        }),
                "rows": ["driverField"]
            }];
    }

    // The movement form of the order's first movement, as a dispatcher opens
    // it: its row of the Movements tab chosen, then Edit; the form's frame.
    function editFirstMovement(page) {
        activate(page, "Movements");
        const tab = page.tabs.movements;
        Settle.until(testCase, () => tab.made && tab.table.rowCount > 0, "the movements");
        let cell = null;
        Settle.until(testCase, () => {
                tab.table.contentTable.forceLayout();
                return (cell = tab.table.contentTable.itemAtCell(Qt.point(1, 0))) !== null && Settle.shows(cell);
            }, "the row's cell");
        waitForItemPolished(tab.table.contentTable);
        clickAsUser(cell, "the row's cell");
        Settle.until(testCase, () => tab.table.currentRow === 0, "the row chosen");
        const edit = findChild(tab, "editMovementButton");
        tryVerify(() => edit.enabled, Settle.limitMs);
        clickAsUser(edit, "Edit");
        const loader = page.popups.movementPopup;
        tryVerify(() => loader.item !== null && loader.item.opened && loader.item.page !== null, Settle.limitMs);
        const frame = loader.item.page;
        tryVerify(() => frame.item !== null && !frame.editModel.loading, Settle.limitMs);
        return frame;
    }
    // Demo: NW-1001's leg (truck 101, Maria Lopez). Its trailer can be
    // changed while the service says the order allows it (and the user
    // holds Orders: Edit Movements): the field takes the pick and the save
    // stores it (then the demo's trailer is put back).
    // Otherwise the field is off and the pointer over it shows why. Both
    // states: the one the service answers and the other one.
    function test_trailerFollowsTheOrdersState_data() {
        return [{
                "tag": "as the service answers",
                "flip": false
            }, {
                "tag": "the other state",
                "flip": true
            }];
    }
    function test_trailerFollowsTheOrdersState(data) {
        const order = OrderStatusFixture.list("orders", ["id", "orderNumber"]).find(row => row.orderNumber === "NW-1001");
        verify(order !== undefined, "NW-1001");
        const id = String(order.id);
        const trailer = OrderStatusFixture.addRecord("trailers", {
                "unitNumber": "MT-" + (data.flip ? "2" : "1")
            });
        const page = open(id);
        answerAlerts(page);
        const frame = editFirstMovement(page);
        const model = frame.editModel;
        if (data.flip)
            model.isOldOrder = !model.isOldOrder;
        verify(Rights.hasRight(Rights.OrderEditMovements));
        const editable = model.isOldOrder;
        const field = findChild(frame.item, "trailerField");
        const area = findChild(frame.item, "trailerArea");
        const tip = findChild(area, "trailerTip");
        verify(field.visible);
        compare(field.enabled, editable, "the trailer field");
        compare(area.enabled, !editable, "the area that tells why");
        if (editable) {
            Settle.click(testCase, field, "the trailer field");
            tryVerify(() => field.activeFocus, Settle.limitMs, "the field takes the press");
            const before = String(model.trailerId);
            const movement = Number(model.itemId);
            const stored = () => String(TestServer.record(OrderStatusFixture.tenant(), "movements", movement).trailerId);
            compare(stored(), before);
            Settle.pick(testCase, field, trailer, "the trailer");
            compare(String(model.trailerId), trailer);
            frame.save();
            tryVerify(() => stored() === trailer, Settle.limitMs, "the trailer saved");
            tryVerify(() => !model.saving, Settle.limitMs);
            // Put back as the demo has it, through the same form.
            Settle.pick(testCase, field, before, "the demo's trailer");
            frame.save();
            tryVerify(() => stored() === before, Settle.limitMs, "the demo's trailer back");
            tryVerify(() => !model.saving, Settle.limitMs);
        } else {
            mouseMove(area, area.width / 2, area.height / 2);
            tryVerify(() => tip.visible, Settle.limitMs, "the tool tip over the field");
            compare(tip.text, "User is able to edit Trailer only on the past Orders. Please roll back Order for this purpose");
            const root = Settle.rootOf(area);
            mouseMove(root, 5, 5);
            tryVerify(() => !tip.visible, Settle.limitMs, "the tool tip gone with the pointer");
        }
    }
    function answerAlerts(page) {
        const alert = page.dialogs.messageDialog;
        Settle.idle(testCase, "the order's alert comments");
        if (alert.item === null || !alert.item.visible)
            return;
        tryVerify(() => alert.item.opened, Settle.limitMs, "the Assets Alert opened");
        alert.item.accept();
        tryVerify(() => !alert.item.visible, Settle.limitMs, "the Assets Alert closed");
    }

    name: "OrderMovementPage"

    Component {
        id: frameComponent
        EditViewPage {
            height: 400
            name: "movements"
            width: 420
        }
    }
}
