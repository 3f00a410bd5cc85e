import QtQuick
import QtTest
import ferrow.testing
import ferrow.utils
import "../common/Settle.js" as Settle

// The rules of the order's movements table, through the Movements tab as
// a user meets them: which rows offer "Add Empty Move" and "Remove Empty
// Move" in the row's menu, when a reload of the table has the order's
// miles counted again, and the target cost of a delivered order.
OrderStatusTestCase {
    id: testCase

    // Whether the row's menu, opened with a right click on the row once
    // it is chosen with a click, shows the entry `text`.
    function offered(table, row, text) {
        const view = table.contentTable;
        let cell = null;
        const findCell = () => {
            // Once the tab's lists have answered: a reload lays the table
            // out again with new cells.
            Settle.until(testCase, () => {
                    view.forceLayout();
                    return (cell = view.itemAtCell(Qt.point(1, row))) !== null && Settle.shows(cell);
                }, "the row's cell");
            waitForItemPolished(view);
        };
        findCell();
        // A row below the pane's edge is scrolled to with the wheel.
        while (cell.mapToItem(view, 0, cell.height).y > view.height + 1) {
            const before = view.contentY;
            mouseWheel(view, view.width / 2, view.height / 2, 0, -120);
            tryVerify(() => view.contentY !== before, Settle.limitMs, "the table scrolls");
            findCell();
        }
        clickAsUser(cell, "the row's cell");
        Settle.until(testCase, () => table.currentRow === row, "the row is chosen");
        mouseClick(cell, cell.width / 2, cell.height / 2, Qt.RightButton);
        tryVerify(() => table.contextMenu !== null && table.contextMenu.opened, Settle.limitMs, "the menu opens");
        const menu = table.contextMenu;
        let found = false;
        for (let i = 0; i < menu.count; ++i) {
            const entry = menu.itemAt(i);
            if (entry && entry.visible && entry.text === text)
                found = true;
        }
        menu.close();
        tryVerify(() => !menu.visible, Settle.limitMs);
        return found;
    }
    // An Assigned order with the movements `legs` (in their order); its id
    // and theirs.
    function orderWith(legs, fields) {
        const id = storedOrder(Object.assign({
                    "status": "Assigned",
                    "truckId": Number(shared.truck)
                }, fields || {}));
        const movements = OrderStatusFixture.storeAsService("orders/" + id + "/movements", legs.map((leg, priority) => Object.assign({
                        "priority": priority + 1,
                        "origin": "Chicago, IL",
                        "destination": "Peoria, IL",
                        "locationId": Number(shared.shipper),
                        "locationEndId": Number(shared.consignee)
                    }, leg)));
        compare(movements.length, legs.length);
        return {
            "id": id,
            "movements": movements
        };
    }
    function setUp() {
        shared.otherTruck = OrderStatusFixture.addRecord("trucks", {
                "unitNumber": "ST-2"
            });
    }
    function showMovements(id, rows) {
        const page = open(id);
        window.requestActivate();
        tryCompare(window, "active", true, Settle.limitMs);
        activate(page, "Movements");
        const tab = page.tabs.movements;
        tryVerify(() => tab.made && tab.table.rowCount === rows && !page.editModel.loadingInfoTable, Settle.limitMs);
        return page;
    }

    // A load of the truck followed by empty moves ("T" the truck, "O"
    // another truck; "L" a second load of the truck): the last empty move
    // of a truck before a load, another truck's move or the end can be
    // removed; a load with a truck can get an empty move.
    function test_emptyMoveEntries_data() {
        return [{
                "tag": "the load",
                "legs": ["L", "T", "T"],
                "row": 0,
                "add": true,
                "remove": false
            }, {
                "tag": "an empty move the truck goes on from",
                "legs": ["L", "T", "T"],
                "row": 1,
                "add": false,
                "remove": false
            }, {
                "tag": "the last row",
                "legs": ["L", "T", "T"],
                "row": 2,
                "add": false,
                "remove": true
            }, {
                "tag": "before another truck's empty move",
                "legs": ["L", "T", "O"],
                "row": 1,
                "add": false,
                "remove": true
            }, {
                "tag": "the last of four rows",
                "legs": ["L", "T", "T", "T"],
                "row": 3,
                "add": false,
                "remove": true
            }, {
                "tag": "before a load",
                "legs": ["L", "T", "L"],
                "row": 1,
                "add": false,
                "remove": true
            }];
    }
    function test_emptyMoveEntries(data) {
        const legs = data.legs.map(kind => ({
                    "status": kind === "L" ? "Loaded" : "Empty",
                    "truckId": Number(kind === "O" ? shared.otherTruck : shared.truck)
                }));
        const order = orderWith(legs);
        const page = showMovements(order.id, legs.length);
        const table = page.tabs.movements.table;
        compare(offered(table, data.row, "Add Empty Move"), data.add, "Add Empty Move");
        compare(offered(table, data.row, "Remove Empty Move"), data.remove, "Remove Empty Move");
    }

    // A reload of the table after the movements changed: the order's miles
    // are read again when a movement's distance changed or a movement was
    // added, not for its pay or its dates.
    function test_aReloadCountsTheMilesAgain_data() {
        return [{
                "tag": "pay",
                "change": {
                    "payUnit": 320
                },
                "counted": false
            }, {
                "tag": "dates",
                "change": {
                    "dateFrom": "2026-03-02T08:00:00"
                },
                // The leg's dates are the dispatch's.
                "byService": true,
                "counted": false
            }, {
                "tag": "a movement added",
                "change": null,
                "counted": true
            }, {
                "tag": "distance",
                "change": {
                    "distance": 412.5
                },
                "counted": true
            }];
    }
    function test_aReloadCountsTheMilesAgain(data) {
        const order = orderWith([{
                    "status": "Loaded",
                    "truckId": Number(shared.truck),
                    "distance": 160,
                    "payUnit": 300
                }]);
        const path = "orders/" + order.id;
        const page = showMovements(order.id, 1);
        if (data.change && data.byService)
            compare(OrderStatusFixture.storeAsService(path + "/movements", [Object.assign({
                                "id": Number(order.movements[0])
                            }, data.change)]).length, 1);
        else if (data.change)
            verify(OrderStatusFixture.put(path + "/movements/" + order.movements[0], data.change));
        else
            compare(OrderStatusFixture.storeAsService(path + "/movements", [{
                            "status": "Empty",
                            "priority": 2,
                            "truckId": Number(shared.truck),
                            "locationId": Number(shared.consignee),
                            "locationEndId": Number(shared.shipper)
                        }]).length, 1);
        const asked = createTemporaryObject(spyComponent, testCase, {
                "target": page.editModel.movementsModel,
                "signalName": "updateDistanceRequired"
            });
        const before = TestServer.requestCount(path, "GET");
        activate(page, "General");
        activate(page, "Movements");
        asked.wait(10000);
        compare(asked.signalArguments[0][0], data.counted);
        if (data.counted)
            tryVerify(() => TestServer.requestCount(path, "GET") === before + 1, Settle.limitMs, "the order's miles read again");
    }

    // After a movement was saved, a delivered order's target cost is the
    // pay of its movements, a movement without pay adding nothing.
    function test_targetCostOfADeliveredOrder() {
        const truck = Number(shared.truck);
        const order = orderWith([{
                    "status": "Loaded",
                    "truckId": truck,
                    "payUnit": 100.5
                }, {
                    "status": "Empty",
                    "truckId": truck
                }, {
                    "status": "Empty",
                    "truckId": truck,
                    "payUnit": 50
                }], {
                "status": "Delivered"
            });
        const page = showMovements(order.id, 3);
        // What the movement page asks once it saved a movement.
        page.editModel.needUpdateTargetCost = true;
        activate(page, "General");
        activate(page, "Movements");
        tryCompare(page.editModel, "targetCost", 150.5, Settle.limitMs);
    }

    Component {
        id: spyComponent
        SignalSpy {
        }
    }
}
