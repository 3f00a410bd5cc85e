import QtQuick
import QtQuick.Controls as T
import QtTest
import ferrow.enums
import qml
import ferrow.models
import ferrow.testing
import ferrow.utils
import "../common/Picker.js" as Picker
import "../common/Settle.js" as Settle

// The order's movements: the routes handed to the map in the movements'
// order, the distances it finds going back to their rows, and the tab's
// table, map pane and buttons.
OrderStatusTestCase {
    id: testCase

    // A stored Assigned order of the truck with two movements; its id and theirs.
    function orderWithMovements(fields) {
        const id = storedOrder(Object.assign({
                    "status": "Assigned",
                    "truckId": Number(shared.truck)
                }, fields || {}));
        const movements = OrderStatusFixture.storeAsService("orders/" + id + "/movements", [{
                    "status": "Empty",
                    "priority": 1,
                    "truckId": Number(shared.truck),
                    "locationId": Number(shared.yard),
                    "locationEndId": Number(shared.pickup),
                    "waypoints": [{
                            "lat": 41.8781,
                            "lng": -87.6298,
                            "waypoint": true
                        }, {
                            "lat": 40.6936,
                            "lng": -89.5890,
                            "waypoint": true
                        }]
                }, {
                    "status": "Loaded",
                    "priority": 2,
                    "truckId": Number(shared.truck),
                    "locationId": Number(shared.pickup),
                    "locationEndId": Number(shared.drop),
                    "waypoints": [{
                            "lat": 40.6936,
                            "lng": -89.5890,
                            "waypoint": true
                        }, {
                            "lat": 42.2,
                            "lng": -89.5,
                            "waypoint": false
                        }, {
                            "lat": 43.0731,
                            "lng": -89.4012,
                            "waypoint": true
                        }]
                }]);
        compare(movements.length, 2);
        return {
            "id": id,
            "movements": movements
        };
    }
    function place(name, latitude, longitude) {
        return location(name, {
                "latitude": latitude,
                "longitude": longitude
            });
    }
    function setUp() {
        shared.yard = place("Route Yard", 41.8781, -87.6298);
        shared.pickup = place("Route Pickup", 40.6936, -89.5890);
        shared.drop = place("Route Drop", 43.0731, -89.4012);
    }
    function test_completedOrderKeepsItsRoute() {
        const order = orderWithMovements({
                "status": "Completed"
            });
        const page = open(order.id);
        activate(page, "Movements");
        const tab = page.tabs.movements;
        tryVerify(() => tab.routeMapActive, Settle.limitMs);
        const pane = tab.mapPane;
        verify(!pane.map.draggable);
        verify(!findChild(pane, "resetRouteButton").enabled);
        verify(!findChild(pane, "saveRouteButton").enabled);
    }
    function test_editNeedsItsRight() {
        signInAs("coordinator@northwind.example.com");
        const order = orderWithMovements();
        const page = open(order.id);
        activate(page, "Movements");
        verify(!findChild(page.tabs.movements, "editMovementButton").visible);
    }
    function test_routesInTheMovementsOrder() {
        const order = orderWithMovements();
        const list = createTemporaryObject(listComponent, testCase, {
                "orderId": Number(order.id)
            });
        const map = createTemporaryObject(mapComponent, testCase);
        createTemporaryObject(builderComponent, testCase, {
                "list": list,
                "map": map
            });
        list.load(order.movements.map(Number), false);
        tryVerify(() => map.calls.length > 0 && map.calls[map.calls.length - 1].name === "calculate", Settle.limitMs);
        const calls = map.calls;
        compare(calls[0].name, "clear");
        compare(calls.filter(call => call.name === "calculate").length, 1, "computed once, after the list");

        // Each route's order: locked parts 2i, editable parts 2i + 1 under the movement's id.
        const orders = calls.filter(call => call.name === "setRouteOrder");
        verify(orders.length > 0);
        for (let i = 0; i < list.rowCount(); ++i) {
            const index = list.index(i, 0);
            const locations = list.data(index, OrderMovementsListModel.LocationsModelRole);
            const movementId = Number(list.data(index, OrderMovementsListModel.MovementIdRole));
            const editable = orders.filter(call => Number(call.args[1]) === movementId);
            compare(editable.length, locations.routeLocations(false).length >= 2 ? 1 : 0, "editable route of " + movementId);
            if (editable.length)
                compare(editable[0].args[0], 2 * i + 1);
            const locked = orders.filter(call => Number(call.args[1]) === Number(locations.lockedRouteId) && Number(call.args[1]) !== movementId);
            compare(locked.length, locations.routeLocations(true).length >= 2 ? 1 : 0, "locked route of " + movementId);
            if (locked.length)
                compare(locked[0].args[0], 2 * i);
        }
        // A part's points come before its order.
        const firstOrder = calls.findIndex(call => call.name === "setRouteOrder");
        verify(calls.slice(1, firstOrder).every(call => call.name === "addLocation"));
        verify(firstOrder >= 3, "at least two points before the first order");

        // The map's distance of a movement goes back to its row.
        const movementId = Number(orders[orders.length - 1].args[1]);
        const row = [...Array(list.rowCount()).keys()].find(i => Number(list.data(list.index(i, 0), OrderMovementsListModel.MovementIdRole)) === movementId);
        const locations = list.data(list.index(row, 0), OrderMovementsListModel.LocationsModelRole);
        map.distances = {
            [movementId]: 123.5
        };
        map.distanceChanged(movementId);
        compare(Number(list.data(list.index(row, 0), OrderMovementsListModel.DistanceRole)), locations.lockedDistance + 123.5);
        // A route id that is no movement's changes nothing.
        map.distanceChanged(987654);
        compare(Number(list.data(list.index(row, 0), OrderMovementsListModel.DistanceRole)), locations.lockedDistance + 123.5);
    }
    // TONU with a last location: the truck's empty move from the order's
    // start point shows in the Movements tab with its places and miles, and
    // the order counts them once.
    function test_tonusEmptyMoveShowsItsPlacesAndMiles() {
        const id = storedOrder({
                "status": "Assigned",
                "truckId": Number(shared.truck),
                "startPointLocationId": Number(shared.yard)
            });
        const page = open(id);
        press(page, "tonuButton");
        const dialogs = page.actionBar.dialogs;
        tryVerify(() => dialogs.markTonuDialog.item !== null && dialogs.markTonuDialog.item.opened, Settle.limitMs);
        const dialog = dialogs.markTonuDialog.item;
        dialog.tonu.movementDestinationId = String(shared.drop);
        dialog.tonu.movementEndDate = new Date(2026, 5, 3, 18, 0);
        mouseClick(dialog.okButton);
        tryCompare(page.editModel, "status", Order.TONU, Settle.limitMs);
        const stored = OrderStatusFixture.list("orders/" + id + "/movements", ["id", "status", "distance", "origin", "destination"]);
        compare(stored.length, 1, JSON.stringify(stored));
        compare(stored[0].status, "Empty");
        verify(Number(stored[0].distance) > 122, "Chicago to Madison by road, not the crow's 122: " + stored[0].distance);

        activate(page, "Movements");
        const tab = page.tabs.movements;
        tryVerify(() => tab.made && tab.table.rowCount === 1, Settle.limitMs);
        const model = page.editModel.movementsModel;
        const columns = {};
        const active = model.activeColumns();
        for (let c = 0; c < active.rowCount(); ++c)
            columns[String(active.data(active.index(c, 0), ColumnsModel.NameRole))] = c;
        const cell = name => model.data(model.index(0, columns[name]));
        verify(Math.abs(Number(cell("distance")) - Number(stored[0].distance)) < 0.001, "the table's distance: " + cell("distance"));
        compare(String(cell("origin")), "Chicago, IL");
        compare(String(cell("destination")), "Chicago, IL");
        const order = OrderStatusFixture.record("orders", id);
        verify(Math.abs(Number(order.emptyMiles) - Number(stored[0].distance)) < 0.001, "counted once: " + order.emptyMiles);
    }
    // The Assets Alerts a demo order's window shows once it has loaded
    // (truck 101, Maria Lopez and trailer 5301 carry alerts), closed with
    // its Ok as the dispatcher does; none within a few seconds is none.
    function answerAlerts(page) {
        const alert = page.dialogs.messageDialog;
        Settle.idle(testCase, "the order's alert comments");
        if (alert.item === null || !alert.item.visible)
            return;
        tryVerify(() => alert.item.opened, Settle.limitMs, "the Assets Alert opened");
        alert.item.accept();
        tryVerify(() => !alert.item.visible, Settle.limitMs, "the Assets Alert closed");
    }
    function demoOrder(number) {
        const row = OrderStatusFixture.list("orders", ["id", "orderNumber"]).find(order => order.orderNumber === number);
        verify(row !== undefined, number);
        return String(row.id);
    }
    // What the side panel of the Movements tab lists of the movement: each
    // place's name and the miles to the next one, as the user reads them.
    function sidePanelPlaces(tab, movementId) {
        const pane = tab.mapPane;
        const panel = findChild(pane, "movementsSidePanel");
        const list = findChild(panel, "sidePanelMovements");
        let points = null;
        tryVerify(() => {
                for (let i = 0; i < list.count; ++i) {
                    const entry = list.itemAtIndex(i);
                    if (entry && Number(entry.movementId) === Number(movementId))
                        points = findChild(entry, "movementPoints");
                }
                if (points === null || points.count === 0)
                    return false;
                // Every place made and named: a busy machine lays the list out late.
                for (let i = 0; i < points.count; ++i) {
                    const item = points.itemAtIndex(i);
                    if (!item || String(item.text) === "")
                        return false;
                }
                return true;
            }, Settle.limitMs, "the movement's places in the side panel");
        const places = [];
        for (let i = 0; i < points.count; ++i) {
            const item = points.itemAtIndex(i);
            places.push({
                    "text": item ? String(item.text) : "",
                    "distance": item ? String(item.distanceText) : ""
                });
        }
        return places;
    }
    // Clicks a search field and types `shown`, then picks the suggestion
    // of the record `id`, as the user does: over the name of the field's
    // record once it shows (it comes after the dialog has its record).
    function pickSuggestion(field, id, shown) {
        if (field.helper.isValidItemId)
            tryVerify(() => field.text !== "", 10000, field.objectName + " shows its record");
        mouseClick(field.textField);
        keySequence(StandardKey.SelectAll);
        for (const character of shown)
            keyClick(character);
        const timer = findChild(field, "suggestionTimer");
        const suggestions = findChild(field, "suggestionPopup");
        const rows = suggestions.list;
        const rowOf = () => {
            for (let row = 0; row < rows.count; ++row) {
                const item = rows.itemAtIndex(row);
                if (item && String(item.itemId) === String(id))
                    return row;
            }
            return -1;
        };
        tryVerify(() => !timer.running && suggestions.opened && rowOf() >= 0, Settle.limitMs, "suggestions of " + field.objectName);
        rows.positionViewAtIndex(rowOf(), ListView.Contain);
        mouseClick(rows.itemAtIndex(rowOf()));
        tryCompare(field, "itemId", String(id), Settle.limitMs);
    }
    // Demo: NW-1001 (Assigned, Chicago Cross-Dock to St. Louis River Dock,
    // truck 101 starting in Chicago) marked TONU in its window with Last
    // Location St. Louis River Dock: the truck's empty movement Chicago ->
    // St. Louis is the order's one leg, the loaded one, never driven, is
    // gone; the General tab, the list's row and the IFTA tab count the road
    // once, and the side panel runs from Chicago to St. Louis.
    function test_tonuCountsTheRoadOnce() {
        const id = demoOrder("NW-1001");
        const before = OrderStatusFixture.list("orders/" + id + "/movements", ["id", "status", "distance"]);
        compare(before.length, 1);
        compare(before[0].status, "Loaded");
        const road = Number(before[0].distance);
        const stLouis = OrderStatusFixture.list("locations", ["id", "name"]).find(l => l.name === "St. Louis River Dock");
        verify(stLouis !== undefined);
        const page = open(id);
        answerAlerts(page);
        press(page, "tonuButton");
        const dialogs = page.actionBar.dialogs;
        tryVerify(() => dialogs.markTonuDialog.item !== null && dialogs.markTonuDialog.item.opened, Settle.limitMs);
        const dialog = dialogs.markTonuDialog.item;
        pickSuggestion(findChild(dialog, "lastLocationField"), stLouis.id, "St. Louis River");
        const date = findChild(dialog, "movementEndDateField");
        const input = findChild(date, "dateText") || date;
        mouseClick(input);
        keySequence(StandardKey.SelectAll);
        for (const character of "1/3/2027 18:00")
            keyClick(character);
        keyClick(Qt.Key_Tab);
        tryVerify(() => !isNaN(dialog.tonu.movementEndDate.getTime()), Settle.limitMs, "the location date");
        mouseClick(dialog.okButton);
        tryCompare(page.editModel, "status", Order.TONU, Settle.limitMs);
        tryVerify(() => !page.editModel.loading, Settle.limitMs);
        answerAlerts(page);

        const after = OrderStatusFixture.list("orders/" + id + "/movements", ["id", "status", "distance", "origin", "destination"]);
        compare(after.length, 1, JSON.stringify(after));
        compare(after[0].status, "Empty");
        compare(after[0].origin, "Chicago, IL");
        compare(after[0].destination, "St. Louis, MO");
        verify(Math.abs(Number(after[0].distance) - road) < 0.001, after[0].distance + " against " + road);
        const shown = value => Number(value).toLocaleString(Qt.locale(), "f", 3);
        tryCompare(findChild(page, "loadedMilesField"), "text", shown(0), Settle.limitMs);
        compare(findChild(page, "emptyMilesField").text, shown(road));
        compare(findChild(page, "totalMilesField").text, shown(road));
        const row = OrderStatusFixture.list("orders", ["id", "orderTotalMiles", "loadedMiles", "emptyMiles"]).find(o => String(o.id) === id);
        verify(Math.abs(Number(row.orderTotalMiles) - road) < 0.001, "the list's total miles: " + row.orderTotalMiles);

        activate(page, "IFTA");
        const ifta = page.editModel.iftaModel;
        tryVerify(() => ifta.rowCount() > 0, Settle.limitMs, "the IFTA rows");
        const milesColumn = ifta.columnCount() - 1;
        let sum = 0;
        for (let r = 0; r < ifta.rowCount(); ++r)
            sum += Number(ifta.data(ifta.index(r, milesColumn)));
        verify(Math.abs(sum - road) < 0.01, sum + " IFTA miles against " + road);

        window.width = 1300;
        activate(page, "Movements");
        const tab = page.tabs.movements;
        tryVerify(() => tab.made && tab.table.rowCount === 1, Settle.limitMs);
        tryVerify(() => tab.routeMapActive, Settle.limitMs);
        tryVerify(() => tab.table.width > 800 && findChild(tab.mapPane, "movementsSidePanel").visible, Settle.limitMs);
        const places = sidePanelPlaces(tab, after[0].id);
        compare(places.map(p => p.text), ["Chicago Cross-Dock", "St. Louis River Dock"]);
        compare(places[0].distance, shown(road));
        // The empty run starts with the trip and ends where the user said:
        // the row shows both, so that the IFTA report counts it by either.
        verify(movementText(tab.table, 0, "dateFrom") !== "", "the empty run's start");
        verify(movementText(tab.table, 0, "dateTo") !== "", "the empty run's end");
    }
    // Demo: NW-1001's leg, planned by Cora Coordinator: its row and its form
    // name her; another coordinator chosen in the form is the leg's own,
    // which its row shows while the order keeps hers.
    function test_aMovementsCoordinatorIsItsOwn() {
        const id = demoOrder("NW-1001");
        const page = open(id);
        answerAlerts(page);
        activate(page, "Movements");
        const tab = page.tabs.movements;
        Settle.until(testCase, () => tab.made && tab.table.rowCount > 0, "the movements");
        compare(movementText(tab.table, 0, "coordinatorName"), "Cora Coordinator");
        // The row is chosen with a click on its cell, once the tab's lists
        // have answered (a reload lays the table out again with new cells)
        // and the tab rail (widened while the pointer is over its tabs) no
        // longer lies over it.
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
        const field = findChild(frame.item, "coordinatorField");
        tryCompare(field, "text", "Cora Coordinator", Settle.limitMs);
        const users = OrderStatusFixture.list("users", ["id", "name"]);
        const cora = users.find(u => u.name === "Cora Coordinator");
        compare(String(frame.editModel.coordinatorId), String(cora.id));
        // Its list offers her, and cleared, the dispatchers who sign in
        // (Cora, Nate, Tess), not Grace Kim, an accountant.
        compare(Picker.offered(testCase, field, false), [String(cora.id)]);
        const all = Picker.offered(testCase, field, true);
        const idOf = name => String(users.find(u => u.name === name).id);
        for (const name of ["Cora Coordinator", "Nate Newhire", "Tess Factor"])
            verify(all.indexOf(idOf(name)) !== -1, name + " among " + JSON.stringify(all));
        verify(all.indexOf(idOf("Grace Kim")) === -1, "Grace Kim is no dispatcher");
    }
    // Demo: NW-1020's empty movement, truck 101 from St. Louis River Dock
    // (its start point) to Green Bay Mill: the Movements tab's side panel
    // lists where it leaves from and where it goes, and the miles between.
    function test_anEmptyMovementsSidePanelStartsAtItsStartPoint() {
        const id = demoOrder("NW-1020");
        const empty = OrderStatusFixture.list("orders/" + id + "/movements", ["id", "status", "distance"]).find(m => m.status === "Empty");
        verify(empty !== undefined);
        const page = open(id);
        answerAlerts(page);
        window.width = 1300;
        activate(page, "Movements");
        const tab = page.tabs.movements;
        tryVerify(() => tab.made && tab.table.rowCount === 3, Settle.limitMs);
        tryVerify(() => tab.routeMapActive, Settle.limitMs);
        tryVerify(() => tab.table.width > 800 && findChild(tab.mapPane, "movementsSidePanel").visible, Settle.limitMs);
        const places = sidePanelPlaces(tab, empty.id);
        compare(places.map(p => p.text), ["St. Louis River Dock", "Green Bay Mill"]);
        const shown = value => Number(value).toLocaleString(Qt.locale(), "f", 3);
        compare(places[0].distance, shown(empty.distance));
        // A picture for a person, when FERROW_SCREENSHOT names a file.
        const picture = OrderStatusFixture.screenshotPath();
        if (picture !== "") {
            // Time for the map to draw its tiles: the web view's, not a
            // request the page waits on.
            wait(1500);
            let saved = false;
            window.contentItem.grabToImage(result => saved = result.saveToFile(picture.replace(/\.png$/, "") + "-NW-1020-movements.png"));
            tryVerify(() => saved, Settle.limitMs);
        }
    }
    function test_tab() {
        const order = orderWithMovements();
        const page = open(order.id);
        verify(!page.tabs.movements.made);
        activate(page, "Movements");
        const tab = page.tabs.movements;
        tryVerify(() => tab.made && tab.table.rowCount === 2, Settle.limitMs);
        tryVerify(() => tab.routeMapActive, Settle.limitMs, "the map comes with the movements");
        const pane = tab.mapPane;
        tryVerify(() => pane.movements.rowCount() === 2, Settle.limitMs);
        const edit = findChild(tab, "editMovementButton");
        verify(edit.visible);
        verify(!edit.enabled, "nothing selected");

        // The side panel needs a wide table.
        const panel = findChild(pane, "movementsSidePanel");
        window.width = 1300;
        tryVerify(() => tab.table.width > 800 && panel.visible, Settle.limitMs);
        // The question before the routes are stored is made on the first
        // Save (the button's click: a mouse press does not reach the pane's
        // buttons in this window) and shows over the middle of the map pane.
        compare(pane.saveDialog, null);
        const save = findChild(pane, "saveRouteButton");
        tryVerify(() => save.enabled, Settle.limitMs);
        save.clicked();
        tryVerify(() => pane.saveDialog !== null && pane.saveDialog.opened, Settle.limitMs);
        const question = pane.saveDialog;
        compare(question.title, "Save Route");
        compare(question.x, Math.round((pane.width - question.width) / 2));
        compare(question.y, Math.round((pane.height - question.height) / 2));
        question.reject();
        tryVerify(() => !question.visible, Settle.limitMs);
        window.width = 760;
        tryVerify(() => tab.table.width <= 800 && !panel.visible, Settle.limitMs);

        // A second visit without changes rebuilds nothing: a rebuild
        // starts by resetting the list at once.
        tryVerify(() => !page.editModel.needRefreshRoute && !page.editModel.loadingInfoTable && pane.movements.rowCount() === 2, Settle.limitMs);
        const rebuilds = createTemporaryObject(spyComponent, testCase, {
                "target": pane.movements,
                "signalName": "modelAboutToBeReset"
            });
        const reloaded = createTemporaryObject(spyComponent, testCase, {
                "target": page.editModel.movementsModel,
                "signalName": "rowsLoaded"
            });
        activate(page, "General");
        activate(page, "Movements");
        reloaded.wait(10000);
        compare(rebuilds.count, 0);

        // The hover text of a truck's movement.
        const text = tab.rowToolTip(0);
        verify(text.indexOf("Distance:          ") === 0, text);
        verify(text.indexOf("Fuel (gallons):   ") > 0, text);
        verify(text.indexOf("MpG:               ") > 0, text);
        verify(text.indexOf("Toll Distance:") < 0, "no toll lines without toll information");
    }

    // Save Route, Yes, and the order window closed at once, before the
    // service has answered (it holds the answer back a while): the save
    // goes on without its window and the service stores the route.
    function test_aSavedRouteOutlivesItsWindow() {
        const order = orderWithMovements();
        const page = open(order.id);
        activate(page, "Movements");
        const tab = page.tabs.movements;
        tryVerify(() => tab.made && tab.routeMapActive, Settle.limitMs);
        const pane = tab.mapPane;
        tryVerify(() => pane.movements.rowCount() === 2, Settle.limitMs);
        window.width = 1300;
        const panel = findChild(pane, "movementsSidePanel");
        tryVerify(() => panel.visible, Settle.limitMs);
        tryVerify(() => pane.map.model !== null && !pane.map.processing, Settle.limitMs, "the map's routes");
        const path = "orders/" + order.id + "/movements/save-miles";
        TestServer.armDelay(path, 1500, 1);
        const save = findChild(pane, "saveRouteButton");
        tryVerify(() => save.enabled, Settle.limitMs);
        save.clicked();
        tryVerify(() => pane.saveDialog !== null && pane.saveDialog.opened, Settle.limitMs);
        pane.saveDialog.accept();
        // Closed as its title bar's close does.
        window.close();
        window = null;
        tryVerify(() => TestServer.requestLog(path).length === 1 && TestServer.requestLog(path)[0].status === 200, Settle.limitMs, "the save reached the service");
        const sent = TestServer.requestLog(path)[0].body.routes;
        verify(sent.length > 0, "the routes were sent");
        for (const route of sent) {
            const stored = OrderStatusFixture.record("movements", String(route.routeId));
            compare(JSON.stringify(stored.pointsDistance), JSON.stringify(route.pointsDistance), "movement " + route.routeId);
            compare(stored.waypoints.length, route.coordinates.length, "movement " + route.routeId);
        }
    }

    // The entry `text` of the row's menu: the row chosen with a click,
    // then the menu a right click on it opens, as the user opens it, once
    // the tab's lists have answered (a reload lays the table out again with
    // new cells).
    function menuEntry(table, row, text) {
        let cell = null;
        Settle.until(testCase, () => {
                table.contentTable.forceLayout();
                return (cell = table.contentTable.itemAtCell(Qt.point(1, row))) !== null && Settle.shows(cell);
            }, "the row's cell");
        waitForItemPolished(table.contentTable);
        mouseClick(cell, cell.width / 2, cell.height / 2);
        Settle.until(testCase, () => table.currentRow === row, "the row is chosen");
        mouseClick(cell, cell.width / 2, cell.height / 2, Qt.RightButton);
        const menu = table.contextMenu;
        verify(menu !== null);
        tryVerify(() => menu.opened, Settle.limitMs, "the menu opens");
        let found = null;
        for (let i = 0; i < menu.count; ++i) {
            const entry = menu.itemAt(i);
            if (entry && entry.visible && entry.text === text)
                found = entry;
        }
        verify(found !== null, "no entry " + text);
        menu.close();
        return found;
    }
    // The text the movements table shows in the column `field` of `row`.
    function movementText(table, row, field) {
        const model = table.model;
        const active = model.activeColumns();
        for (let c = 0; c < active.rowCount(); ++c) {
            if (String(active.data(active.index(c, 0), ColumnsModel.NameRole)) === field)
                return String(model.data(model.index(row, c)) || "");
        }
        fail("no column " + field);
    }
    // An empty move added after a loaded movement that ends at the order's
    // last stop (as a dispatch stores it, with no end point of its own):
    // the Movements tab shows it from where the load ended to the place
    // chosen, with its miles.
    function test_anEmptyMoveStartsWhereTheLoadEnds() {
        const dock = location("Empty Move Dock", {
                "city": "Toledo",
                "state": "OH",
                "latitude": 41.6528,
                "longitude": -83.5379
            });
        const yard = location("Empty Move Yard", {
                "city": "Gary",
                "state": "IN",
                "latitude": 41.5934,
                "longitude": -87.3464
            });
        const id = storedOrder({
                "status": "InProgress",
                "truckId": Number(shared.truck)
            });
        const stops = OrderStatusFixture.seed("orders/" + id + "/stops", [{
                    "type": "Pickup",
                    "status": "Dispatched",
                    "priority": 1,
                    "locationId": Number(shared.pickup)
                }, {
                    "type": "Delivery",
                    "status": "Dispatched",
                    "priority": 2,
                    "locationId": Number(dock)
                }]);
        compare(stops.length, 2);
        const loaded = OrderStatusFixture.storeAsService("orders/" + id + "/movements", [{
                    "status": "Loaded",
                    "priority": 1,
                    "truckId": Number(shared.truck),
                    "locationId": Number(shared.pickup),
                    "orderStopId": Number(stops[0]),
                    "orderStopEndId": Number(stops[1]),
                    "origin": "Chicago, IL",
                    "destination": "Toledo, OH",
                    "distance": 244.5,
                    "dateFrom": "2026-03-03T08:00:00Z",
                    "dateTo": "2026-03-03T14:00:00Z"
                }]);
        compare(loaded.length, 1);
        const page = open(id);
        activate(page, "Movements");
        const tab = page.tabs.movements;
        tryVerify(() => tab.made && tab.table.rowCount === 1, Settle.limitMs);
        menuEntry(tab.table, 0, "Add Empty Move").triggered();
        const popup = page.popups.dispatchEmptyMovePopup.item;
        tryVerify(() => popup && popup.opened && popup.page && popup.page.item && !popup.page.editModel.loading, Settle.limitMs, "the empty move's form");
        const form = popup.page;
        const move = form.editModel;
        // It sets out from where the load ended.
        tryCompare(move, "originId", dock, Settle.limitMs);
        move.destinationId = yard;
        move.addDestinationInfo("Empty Move Yard, Gary", true);
        move.endDate = new Date(2026, 2, 3, 20, 0);
        tryVerify(() => !move.distanceCalculating, Settle.limitMs);
        verify(move.distance > 0, "the form's miles");
        const saved = createTemporaryObject(spyComponent, testCase, {
                "target": move,
                "signalName": "saved"
            });
        form.save();
        saved.wait(10000);
        compare(saved.signalArguments[0][0], true, form.messageNotifier ? form.messageNotifier.text : "");
        tryVerify(() => tab.table.rowCount === 2, Settle.limitMs, "the empty move in the table");
        compare(movementText(tab.table, 1, "status"), "Empty");
        compare(movementText(tab.table, 1, "origin"), "Toledo, OH");
        compare(movementText(tab.table, 1, "destination"), "Gary, IN");
        verify(Number(movementText(tab.table, 1, "distance").replace(/,/g, "")) > 0, "the empty move's miles");
        const stored = OrderStatusFixture.list("orders/" + id + "/movements", ["id", "status", "locationId", "locationEndId", "distance"]);
        const empty = stored.find(m => m.status === "Empty");
        verify(empty, JSON.stringify(stored));
        compare(String(empty.locationId), dock);
        compare(String(empty.locationEndId), yard);
    }
    // An empty move that drops the truck's trailer at a drop and hook yard,
    // added and then removed through the Movements tab: the yard's pool
    // keeps no drop of it, and the trailer is the truck's again.
    function test_aRemovedEmptyMoveTakesBackItsTrailerDrop() {
        const yard = location("Drop Back Yard", {
                "city": "Joliet",
                "state": "IL",
                "latitude": 41.5250,
                "longitude": -88.0817,
                "dropAndHook": true
            });
        const trailer = OrderStatusFixture.seed("trailers", [{
                    "unitNumber": "OS-DROP-1"
                }])[0];
        verify(trailer);
        const id = storedOrder({
                "status": "InProgress",
                "truckId": Number(shared.truck)
            });
        const stops = OrderStatusFixture.seed("orders/" + id + "/stops", [{
                    "type": "Pickup",
                    "status": "Dispatched",
                    "priority": 1,
                    "locationId": Number(shared.pickup)
                }, {
                    "type": "Delivery",
                    "status": "Dispatched",
                    "priority": 2,
                    "locationId": Number(shared.drop)
                }]);
        compare(stops.length, 2);
        compare(OrderStatusFixture.storeAsService("orders/" + id + "/movements", [{
                        "status": "Loaded",
                        "priority": 1,
                        "truckId": Number(shared.truck),
                        "trailerId": Number(trailer),
                        "locationId": Number(shared.pickup),
                        "orderStopId": Number(stops[0]),
                        "orderStopEndId": Number(stops[1]),
                        "origin": "Peoria, IL",
                        "destination": "Madison, WI",
                        "distance": 180.2,
                        "dateFrom": "2026-03-03T08:00:00Z",
                        "dateTo": "2026-03-03T14:00:00Z"
                    }]).length, 1);
        const standing = () => OrderStatusFixture.list("trailer-drops", ["trailerId", "locationId", "releasedAt"]).filter(d => String(d.trailerId) === String(trailer) && String(d.locationId) === String(yard) && !d.releasedAt);
        // The yard's page, as its Trailer Pool tab counts the trailers standing there.
        const poolShows = count => {
            const yardWindow = WindowFactory.editViewWindow("locations", yard, null);
            verify(yardWindow !== null);
            WindowFactory.showWindow(yardWindow);
            tryVerify(() => yardWindow.page.item !== null && !yardWindow.page.editModel.loading, Settle.limitMs, "the yard's page");
            tryCompare(yardWindow.page.editModel.trailerPoolModel, "totalCount", count, Settle.limitMs);
            yardWindow.close();
        };
        const page = open(id);
        activate(page, "Movements");
        const tab = page.tabs.movements;
        tryVerify(() => tab.made && tab.table.rowCount === 1, Settle.limitMs);
        menuEntry(tab.table, 0, "Add Empty Move").triggered();
        const popup = page.popups.dispatchEmptyMovePopup.item;
        tryVerify(() => popup && popup.opened && popup.page && popup.page.item && !popup.page.editModel.loading, Settle.limitMs, "the empty move's form");
        const form = popup.page;
        const move = form.editModel;
        move.destinationId = yard;
        move.addDestinationInfo("Drop Back Yard, Joliet", true);
        move.endDate = new Date(2026, 2, 3, 20, 0);
        tryVerify(() => !move.distanceCalculating, Settle.limitMs);
        const dropBox = findChild(form, "dropTrailerBox");
        verify(dropBox);
        tryVerify(() => dropBox.enabled && dropBox.visible, Settle.limitMs, "Drop Trailer is offered at a drop and hook yard");
        mouseClick(dropBox);
        tryCompare(move, "dropAndHookTrailer", true, Settle.limitMs);
        const saved = createTemporaryObject(spyComponent, testCase, {
                "target": move,
                "signalName": "saved"
            });
        const ok = findChild(form, "okButton");
        verify(ok);
        tryVerify(() => ok.visible && ok.enabled, Settle.limitMs, "Ok takes the empty move");
        mouseClick(ok);
        saved.wait(10000);
        compare(saved.signalArguments[0][0], true, form.messageNotifier ? form.messageNotifier.text : "");
        tryVerify(() => tab.table.rowCount === 2, Settle.limitMs, "the empty move in the table");
        compare(standing().length, 1, "the trailer stands in the yard's pool");
        tryVerify(() => !popup.opened, Settle.limitMs, "the empty move's form closes");
        poolShows(1);

        // The order again, its empty move removed from the Movements tab.
        window.close();
        const again = open(id);
        activate(again, "Movements");
        const movements = again.tabs.movements;
        tryVerify(() => movements.made && movements.table.rowCount === 2, Settle.limitMs);
        menuEntry(movements.table, 1, "Remove Empty Move").triggered();
        const dialog = findChild(movements, "removeEmptyMoveDialog");
        verify(dialog);
        tryVerify(() => dialog.opened, Settle.limitMs, "the question");
        mouseClick(dialog.standardButton(T.Dialog.Yes));
        tryVerify(() => movements.table.rowCount === 1, Settle.limitMs, "the empty move is gone from the table");
        compare(movementText(movements.table, 0, "status"), "Loaded");
        tryVerify(() => standing().length === 0, Settle.limitMs, "no drop of the removed move stays in the yard's pool");
        poolShows(0);
    }

    name: "OrderMovements"

    Component {
        id: listComponent
        OrderMovementsListModel {
        }
    }
    Component {
        id: mapComponent
        RecordingMap {
        }
    }
    Component {
        id: builderComponent
        OrderRouteBuilder {
        }
    }
    Component {
        id: spyComponent
        SignalSpy {
        }
    }
}
