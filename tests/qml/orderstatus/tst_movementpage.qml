import QtQuick
import QtTest
import qml
import ferrow.testing
import ferrow.utils
import "../common/Settle.js" as Settle

// The movement form in its record frame over the local service: which rows
// a movement shows by its carrier, power-only order and settings, and the
// origin's distance holding the save back.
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
