import QtQuick
import QtTest
import ferrow.models
import ferrow.testing
import ferrow.utils
import "../common/Settle.js" as Settle
import "../common/TableScroll.js" as TableScroll

// The planning window over the local service, opened as the main menu
// opens it: two orders assigned to a truck (with and without dispatching),
// unassigning at once, the dispatch window, the width thresholds with the
// tool bar in order across them, the timeline's widths with their hour
// labels, one bar's place and size, and what a double-click on each trucks
// column opens; "+ Truck" through the Select Truck dialog for a demo order.
TestCase {
    id: testCase

    property var page: null
    property var shared: ({})
    property var window: null

    SignalSpy {
        id: ordersLoads
        signalName: "loadingFinished"
        target: testCase.page ? testCase.page.ordersTable : null
    }
    SignalSpy {
        id: trucksLoads
        signalName: "loadingFinished"
        target: testCase.page ? testCase.page.trucksTable : null
    }

    // The items below root whose objectName is name, in tree order.
    function all(root, name) {
        const found = [];
        const walk = item => {
            if (!item)
                return;
            if (item.objectName === name)
                found.push(item);
            for (let i = 0; i < item.children.length; ++i)
                walk(item.children[i]);
        };
        walk(root);
        return found;
    }
    function closeOtherWindows() {
        for (const other of WindowFactory.windowsList) {
            if (other && other !== window && other.visible !== undefined) {
                if (other.page && other.page.d)
                    other.page.d.modified = false;
                other.destroy();
            }
        }
    }
    function cleanupTestCase() {
        closeOtherWindows();
        if (window)
            window.destroy();
    }
    // The shown column of the trucks table with the column id; it is shown
    // first when hidden.
    function truckColumn(id) {
        const model = page.controller.trucksModel;
        let active = model.activeColumns();
        for (let c = 0; c < active.rowCount(); ++c) {
            if (Number(active.data(active.index(c, 0), ColumnsModel.IdRole)) === id)
                return c;
        }
        return -1;
    }
    function init() {
        page.notifier.hideMessage();
        closeOtherWindows();
    }
    function initTestCase() {
        shared.truck = PlanningFixture.addRecord("trucks", {
                "unitNumber": "PP-T1"
            });
        shared.trailer = PlanningFixture.addRecord("trailers", {
                "unitNumber": "PP-TR1"
            });
        shared.driver = PlanningFixture.addRecord("drivers", {
                "firstName": "Petra",
                "lastName": "Planner"
            });
        verify(shared.truck !== "" && shared.trailer !== "" && shared.driver !== "");
        // Opened as the main menu opens it.
        WindowFactory.openPage("planning/OrderPlanningPage");
        window = WindowFactory.singlePages["planning/OrderPlanningPage"];
        verify(window);
        page = window.page;
        // The width it opens at on a screen wider than that (this test's
        // screen is narrower).
        shared.defaultWidth = page.preferredWidth;
        compare(shared.defaultWidth, 1200);
        window.width = 1400;
        window.height = 900;
        WindowFactory.showWindow(window);
        tryVerify(() => page.trucksTable !== null && page.trucksTable.rowCount > 0, 20000, "the trucks load");
        // The trucks of these tests only.
        page.trucksTable.searchFilter = JSON.stringify({
                "unitNumber": {
                    "$starts": "PP-"
                }
            });
        reloadTrucks();

    }
    // An unassigned general order, unless fields say otherwise; its id.
    function order(fields) {
        const id = PlanningFixture.addOrder(Object.assign({
                    "status": "Unassigned",
                    "type": "General"
                }, fields || {}));
        verify(id !== "");
        return id;
    }
    function reloadOrders() {
        ordersLoads.clear();
        page.ordersTable.load();
        ordersLoads.wait(15000);
    }
    function rowOf(model, id) {
        for (let row = 0; row < model.rowCount(); ++row) {
            if (String(model.rowId(row)) === String(id))
                return row;
        }
        return -1;
    }
    function selectOrders(ids) {
        const model = page.controller.ordersModel;
        tryVerify(() => ids.every(id => rowOf(model, id) >= 0), 15000, "the orders are listed");
        page.ordersTable.selection.reset();
        for (let i = 0; i < ids.length; ++i) {
            const row = rowOf(model, ids[i]);
            verify(row >= 0, "order " + ids[i] + " is listed");
            page.ordersTable.selection.select(row, i === 0 ? Qt.NoModifier : Qt.ControlModifier);
        }
        compare(page.ordersTable.selection.selectedRows.length, ids.length);
    }
    function selectTruck(id) {
        const model = page.controller.trucksModel;
        tryVerify(() => rowOf(model, id) >= 0, 15000, "truck " + id + " is listed");
        page.trucksTable.selection.select(rowOf(model, id), Qt.NoModifier);
        compare(page.trucksTable.currentRow, rowOf(model, id));
    }
    function showStatus(status) {
        page.orderStatusSlider.setStatus(status);
        tryCompare(page.orderStatusSlider, "currentStatus", status);
        reloadOrders();
    }
    // Reads the trucks again; with `listed`, until that truck is among them
    // (a read asked before it was stored may still answer first).
    function reloadTrucks(listed) {
        trucksLoads.clear();
        page.trucksTable.load();
        trucksLoads.wait(15000);
        if (listed !== undefined)
            tryVerify(() => rowOf(page.controller.trucksModel, listed) >= 0, 15000, "truck " + listed + " is listed");
    }
    // The trucks calendar's column of a day ("yyyy-MM-dd"): this week's,
    // or the next week's, which the calendar then shows; "" past both.
    function dayColumn(day) {
        const keys = ["monday", "tuesday", "wednesday", "thursday", "friday", "saturday", "sunday", "nextMonday"];
        const weekBox = page.trucksLoaderItem.weekBox;
        const target = new Date(Number(day.slice(0, 4)), Number(day.slice(5, 7)) - 1, Number(day.slice(8, 10)));
        for (const week of [1, 0]) { // this week, then the next
            if (weekBox.currentIndex !== week) {
                trucksLoads.clear();
                weekBox.currentIndex = week;
                trucksLoads.wait(15000);
            }
            const days = page.controller.trucksModel.daysModel;
            const monday = String(days.data(days.index(0, 0), 257)).split(" ")[1].split("/");
            const start = new Date(2000 + Number(monday[2]), Number(monday[0]) - 1, Number(monday[1]));
            const offset = Math.round((target - start) / 86400000);
            if (offset >= 0 && offset < keys.length)
                return keys[offset];
        }
        return "";
    }
    // A stored date-time's day as the dialogs write it ("M/d/yyyy").
    function shownDay(stored) {
        const day = String(stored).slice(0, 10).split("-");
        return Number(day[1]) + "/" + Number(day[2]) + "/" + day[0];
    }
    function windowTitled(title) {
        return () => WindowFactory.windowsList.some(w => w && w.visible && w.title === title);
    }

    function test_1_assignTwoOrdersToATruck_data() {
        return [
            {
                "tag": "Yes",
                "button": "yesButton",
                "dispatched": true
            },
            {
                "tag": "No",
                "button": "noButton",
                "dispatched": false
            }
        ];
    }
    // Two unassigned orders and the truck chosen below; the "Dispatched"
    // question assigns them either way and they leave Unassigned.
    function test_1_assignTwoOrdersToATruck(data) {
        showStatus(0);
        const ids = [order(), order()];
        reloadOrders();
        reloadTrucks();
        selectTruck(shared.truck);
        selectOrders(ids);
        const bTruck = all(page.toolBar, "bTruck")[0];
        tryVerify(() => bTruck.buttonEnabled && page.controller.connectTruckEnabled, 5000);
        compare(bTruck.iconName, "add");
        compare(bTruck.toolTipText, "Assign Truck to the selected Order");
        TestServer.clearRequestLog();
        mouseClick(bTruck);
        tryCompare(page.dispatchedDialog, "opened", true);
        all(page.dispatchedDialog.footer, data.button)[0].clicked();
        tryCompare(page.dispatchedDialog, "visible", false);
        tryVerify(() => TestServer.requestLog("orders/connect").length === 1, 10000);
        const post = TestServer.requestLog("orders/connect")[0];
        compare(post.body.dispatched, data.dispatched);
        compare(String(post.body.truckId), String(shared.truck));
        for (const id of ids) {
            tryVerify(() => PlanningFixture.record("orders", id).status === "Assigned", 10000);
            compare(String(PlanningFixture.record("orders", id).truckId), String(shared.truck));
        }
        tryVerify(() => rowOf(page.controller.ordersModel, ids[0]) < 0 && rowOf(page.controller.ordersModel, ids[1]) < 0, 15000, "both leave the Unassigned list");
    }
    // Assigned without a start point, the truck starts where its last load
    // ended, then, and both its moves carry their dates (a report by date
    // counts them).
    function test_1_aTruckStartsWhereItsLastLoadEnded() {
        const place = name => PlanningFixture.addRecord("locations", {
                "name": name
            });
        const home = place("PP Home Yard");
        const lastDrop = place("PP Last Drop");
        const pickup = place("PP Pickup");
        const delivery = place("PP Delivery");
        const truck = PlanningFixture.addRecord("trucks", {
                "unitNumber": "PP-T2",
                "locationId": Number(home)
            });
        order({
                "status": "Delivered",
                "truckId": Number(truck),
                "deliveryLocationId": Number(lastDrop),
                "consigneeDateTo": "2026-12-30T15:00:00Z"
            });
        const id = order({
                "shipperDateFrom": "2026-12-31T08:00:00Z"
            });
        for (const stop of [["Pickup", pickup, "2026-12-31T08:00:00Z", "2026-12-31T10:00:00Z", 1], ["Delivery", delivery, "2027-01-01T09:00:00Z", "2027-01-01T11:00:00Z", 2]])
            verify(PlanningFixture.post("orders/" + id + "/stops", {
                    "type": stop[0],
                    "locationId": Number(stop[1]),
                    "scheduledDateFrom": stop[2],
                    "scheduledDateTo": stop[3],
                    "priority": stop[4]
                }) !== "");
        showStatus(0);
        reloadTrucks(truck);
        selectTruck(truck);
        selectOrders([id]);
        const bTruck = all(page.toolBar, "bTruck")[0];
        tryVerify(() => bTruck.buttonEnabled && page.controller.connectTruckEnabled, 5000);
        mouseClick(bTruck);
        tryCompare(page.dispatchedDialog, "opened", true);
        all(page.dispatchedDialog.footer, "noButton")[0].clicked();
        tryVerify(() => PlanningFixture.record("orders", id).status === "Assigned", 10000);
        const assigned = PlanningFixture.record("orders", id);
        compare(String(assigned.startPointLocationId), String(lastDrop));
        compare(String(assigned.startPointDate).slice(0, 16), "2026-12-30T15:00");
        const moves = PlanningFixture.list("orders/" + id + "/movements", ["status", "locationId", "dateFrom", "dateTo", "priority"]).sort((a, b) => a.priority - b.priority);
        compare(moves.length, 2);
        compare(String(moves[0].locationId), String(lastDrop));
        // From the start point's time to the pickup, from leaving the pickup to the delivery.
        const stops = PlanningFixture.list("orders/" + id + "/stops", ["scheduledDateFrom", "scheduledDateTo", "priority"]).sort((a, b) => a.priority - b.priority);
        const minute = value => String(value).slice(0, 16);
        verify(minute(stops[0].scheduledDateFrom) !== "" && minute(stops[1].scheduledDateFrom) !== "");
        compare([minute(moves[0].dateFrom), minute(moves[0].dateTo)], ["2026-12-30T15:00", minute(stops[0].scheduledDateFrom)]);
        compare([minute(moves[1].dateFrom), minute(moves[1].dateTo)], [minute(stops[0].scheduledDateTo), minute(stops[1].scheduledDateFrom)]);
        // Unassigned again: the Assigned tab of the tests after this one
        // holds no more rows than before.
        PlanningFixture.post("orders/" + id + "/disconnect", {});
        compare(PlanningFixture.record("orders", id).status, "Unassigned");
    }
    // Closing the question otherwise assigns nothing.
    function test_2_closingTheQuestionAssignsNothing() {
        showStatus(0);
        const id = order();
        reloadOrders();
        selectTruck(shared.truck);
        selectOrders([id]);
        TestServer.clearRequestLog();
        page.truckClicked();
        tryCompare(page.dispatchedDialog, "opened", true);
        // Escape rejects the dialog without a button.
        page.dispatchedDialog.reject();
        tryCompare(page.dispatchedDialog, "visible", false);
        // An assignment under way would have cleared the flags at once.
        verify(page.controller.connectTruckEnabled);
        compare(TestServer.requestLog("orders/connect").length, 0);
        compare(PlanningFixture.record("orders", id).status, "Unassigned");
    }
    // Unassigning asks nothing and acts at once.
    function test_3_unassignActsAtOnce() {
        const id = order({
                "status": "Assigned",
                "truckId": Number(shared.truck)
            });
        showStatus(1);
        selectOrders([id]);
        const bTruck = all(page.toolBar, "bTruck")[0];
        tryVerify(() => page.controller.disconnectTruckEnabled, 5000);
        compare(bTruck.iconName, "close");
        compare(bTruck.toolTipText, "Unassign Truck from the selected Order");
        mouseClick(bTruck);
        verify(!page.dispatchedDialog.visible);
        tryVerify(() => PlanningFixture.record("orders", id).status === "Unassigned", 10000);
        tryVerify(() => rowOf(page.controller.ordersModel, id) < 0, 15000);
    }
    // With nothing chosen the buttons say what to do; Dispatch opens the
    // dispatch window of the chosen order.
    function test_4_dispatchOpensTheDispatchWindow() {
        const id = order({
                "status": "Assigned",
                "truckId": Number(shared.truck)
            });
        showStatus(1);
        page.ordersTable.selection.reset();
        const bTruck = all(page.toolBar, "bTruck")[0];
        const bCarrier = all(page.toolBar, "bCarrier")[0];
        const dispatch = all(page.toolBar, "dispatchButton")[0];
        tryVerify(() => !bTruck.buttonEnabled && !bCarrier.buttonEnabled && !dispatch.buttonEnabled, 5000);
        compare(bTruck.toolTipText, "To assign Truck to Order choose Truck from Table below");
        compare(bCarrier.toolTipText, "To assign Carrier to Order choose Carrier from Table below");
        compare(dispatch.toolTipText, "");
        selectOrders([id]);
        tryVerify(() => dispatch.buttonEnabled, 5000);
        dispatch.buttonClicked();
        tryVerify(windowTitled("Dispatch Order - " + id), 15000, "the dispatch window opens");
        const opened = WindowFactory.windowsList.filter(w => w && w.visible && w.title === "Dispatch Order - " + id)[0];
        compare(opened.page.closeOnSave, true);
        compare(opened.page.analyticsName, "Dispatch Order");
    }

    function test_5_widthThresholds_data() {
        return [
            {
                "tag": "1301",
                "width": 1301,
                "shown": [true, true, true, true]
            },
            {
                "tag": "1300",
                "width": 1300,
                "shown": [false, true, true, true]
            },
            {
                "tag": "1250",
                "width": 1250,
                "shown": [false, false, true, true]
            },
            {
                "tag": "950",
                "width": 950,
                "shown": [false, false, false, true]
            },
            {
                "tag": "750",
                "width": 750,
                "shown": [false, false, false, false]
            }
        ];
    }
    // The groups label, the groups box, "New" (and the file drop) and the
    // extra statuses give way in that order as the window narrows.
    function test_5_widthThresholds(data) {
        window.width = data.width;
        tryCompare(page, "width", data.width);
        compare(all(page.toolBar, "ordersGroupLabel")[0].visible, data.shown[0]);
        compare(all(page.toolBar, "ordersGroups")[0].visible, data.shown[1]);
        compare(all(page.toolBar, "bAdd")[0].visible, data.shown[2]);
        compare(all(page.ordersTable, "rateConfParser")[0].dragAndDropEnabled, data.shown[2]);
        compare(page.orderStatusSlider.showExtraStatuses, data.shown[3]);
        window.width = 1400;
    }

    // The named items of the orders tool bar that are shown, left to right
    // as the page lists them, each with its place in the page.
    function toolBarItems() {
        const names = ["bAdd", "bTruck", "bCarrier", "dispatchButton", "orderStatusSlider", "ordersGroupLabel", "ordersGroups"];
        return names.map(name => all(page.toolBar, name)[0]).filter(item => item.visible).map(item => ({
                    "name": item.objectName,
                    "rect": item.mapToItem(page, 0, 0, item.width, item.height)
                }));
    }
    // Where the tool bar is drawn wrongly; empty when every shown item lies
    // in the bar, right of the one before it, and the slider's Void, Quote
    // and Hold lie beside its statuses.
    function toolBarFaults() {
        const faults = [];
        const bar = page.toolBar.mapToItem(page, 0, 0, page.toolBar.width, page.toolBar.height);
        const items = toolBarItems();
        for (let i = 0; i < items.length; ++i) {
            const r = items[i].rect;
            if (r.width <= 0 || r.x < bar.x || r.x + r.width > bar.x + bar.width + 0.5)
                faults.push(items[i].name + " outside the bar at " + r.x + "+" + r.width);
            if (i > 0 && r.x < items[i - 1].rect.x + items[i - 1].rect.width)
                faults.push(items[i].name + " at " + r.x + " over " + items[i - 1].name + " ending at " + (items[i - 1].rect.x + items[i - 1].rect.width));
        }
        const slider = page.orderStatusSlider;
        const extra = all(slider, "extraStatuses")[0];
        if (extra.visible) {
            const last = all(slider, "statusLabel5")[0];
            const x = extra.mapToItem(page, 0, 0).x;
            const statusesEnd = last.mapToItem(page, last.width, 0).x;
            if (x < statusesEnd)
                faults.push("Void, Quote and Hold at " + x + " over the statuses ending at " + statusesEnd);
        }
        return faults;
    }
    function test_5b_toolBarKeepsItsOrder_data() {
        return [
            {
                "tag": "the default size",
                "from": 1400,
                "to": shared.defaultWidth
            },
            {
                "tag": "1280 from the default size: the orders group box shows",
                "from": shared.defaultWidth,
                "to": 1280
            },
            {
                "tag": "1320 from 1280: its label shows",
                "from": 1280,
                "to": 1320
            },
            {
                "tag": "1240 from 1320: both hide",
                "from": 1320,
                "to": 1240
            },
            {
                "tag": "1000 from 900: New shows",
                "from": 900,
                "to": 1000
            },
            {
                "tag": "800 from 700: Void, Quote and Hold show",
                "from": 700,
                "to": 800
            }
        ];
    }
    // Crossing a width threshold, each shown item of the tool bar takes its
    // own place: the orders group box stays clear of "Truck".
    function test_5b_toolBarKeepsItsOrder(data) {
        window.width = data.from;
        tryCompare(page, "width", data.from);
        tryVerify(() => toolBarFaults().length === 0, 5000, "at " + data.from + ": " + toolBarFaults().join("; "));
        window.width = data.to;
        tryCompare(page, "width", data.to);
        tryVerify(() => toolBarFaults().length === 0, 5000, "at " + data.to + ": " + toolBarFaults().join("; "));
        const truck = all(page.toolBar, "bTruck")[0];
        const box = all(page.toolBar, "ordersGroups")[0];
        verify(truck.visible);
        if (box.visible) {
            const truckEnd = truck.mapToItem(page, truck.width, 0).x;
            const boxStart = box.mapToItem(page, 0, 0).x;
            verify(boxStart > truckEnd, "the orders group box at " + boxStart + ", Truck ending at " + truckEnd);
        }
        window.width = 1400;
    }

    function test_6_timelineWidths_data() {
        return [
            {
                "tag": "24 hours",
                "index": 0,
                "width": 1000,
                "hours": []
            },
            {
                "tag": "12 hours",
                "index": 1,
                "width": 1000,
                "hours": ["12:00"]
            },
            {
                "tag": "8 hours",
                "index": 2,
                "width": 1600,
                "hours": ["08:00", "16:00"]
            },
            {
                "tag": "2 hours",
                "index": 3,
                "width": 3648,
                "hours": ["02:00", "04:00", "06:00", "08:00", "10:00", "12:00", "14:00", "16:00", "18:00", "20:00", "22:00"]
            },
            {
                "tag": "back to 24 hours",
                "index": 0,
                "width": 1000,
                "hours": []
            }
        ];
    }
    // Each interval sets the Calendar column's width; every day names its
    // hour marks, each centred over the line the cells draw.
    function test_6_timelineWidths(data) {
        const trucks = page.trucksLoaderItem;
        const model = page.controller.trucksModel;
        if (!model.calendarEnabled) {
            trucksLoads.clear();
            mouseClick(trucks.calendarSwitch);
            tryVerify(() => model.calendarEnabled && trucksLoads.count > 0, 15000);
        }
        TableScroll.toColumn(testCase, page.trucksTable.contentTable, truckColumn(25), TableView.AlignLeft);
        tryVerify(() => all(page.trucksTable, "calendarHeader").length === 1, 10000, "the Calendar column shows");
        trucks.intervalBox.currentIndex = data.index;
        // A width change lays the header row out again and may make its
        // delegate anew: the header is looked up each time, not kept.
        const headerNow = () => all(page.trucksTable, "calendarHeader")[0];
        tryVerify(() => headerNow() !== undefined && headerNow().width === data.width, 5000, "the header takes the width");
        tryVerify(() => all(page.trucksTable, "calendarCell").length > 0 && all(page.trucksTable, "calendarCell")[0].width === data.width, 5000, "the cells take the width");
        const day = data.width / 8;
        tryVerify(() => all(headerNow(), "hourLabel").length === 8 * data.hours.length, 5000);
        const centreOf = label => label.mapToItem(headerNow(), label.width / 2, 0).x;
        const sorted = () => all(headerNow(), "hourLabel").sort((a, b) => centreOf(a) - centreOf(b));
        // The label's centre is the hour boundary within its day.
        const misplaced = () => {
            const labels = sorted();
            for (let k = 0; k < labels.length; ++k) {
                const d = Math.floor(k / data.hours.length);
                const h = k % data.hours.length;
                const expected = d * day + (h + 1) * day / (data.hours.length + 1);
                if (labels[k].text !== data.hours[h] || Math.abs(centreOf(labels[k]) - expected) > 2)
                    return labels[k].text + " of day " + d + " at " + centreOf(labels[k]) + ", not " + expected;
            }
            return "";
        };
        tryVerify(() => misplaced() === "", 5000, "the hour labels sit over their lines");
        compare(misplaced(), "");
        // The cells draw one line per hour mark in each day.
        const cell = all(page.trucksTable, "calendarCell")[0];
        compare(all(cell, "hours")[0].count, data.hours.length);
    }
    // One order from Monday noon to Tuesday noon of the shown week: a bar
    // from half a day in, one day long, as high as the row, titled with the
    // order's load number.
    function test_7_barGeometry() {
        const model = page.controller.trucksModel;
        verify(model.calendarEnabled);
        page.trucksLoaderItem.intervalBox.currentIndex = 0;
        const days = model.daysModel;
        const monday = String(days.data(days.index(0, 0), 257)).split(" ")[1].split("/");
        const date = (offset, time) => {
            const d = new Date(2000 + Number(monday[2]), Number(monday[0]) - 1, Number(monday[1]) + offset);
            return Qt.formatDate(d, "yyyy-MM-dd") + "T" + time;
        };
        const truck = PlanningFixture.addRecord("trucks", {
                "unitNumber": "PP-T2"
            });
        shared.barTruck = truck;
        shared.barOrder = order({
                "status": "Assigned",
                "loadNumber": "PP-LOAD-7",
                "truckId": Number(truck),
                "shipperDateFrom": date(0, "12:00:00"),
                "consigneeDateTo": date(1, "12:00:00")
            });
        reloadTrucks(truck);
        const row = rowOf(model, truck);
        TableScroll.toRow(testCase, page.trucksTable.contentTable, row, TableView.AlignTop);
        TableScroll.toColumn(testCase, page.trucksTable.contentTable, truckColumn(25), TableView.AlignLeft);
        // The trucks read themselves again a while after each read (sooner
        // under the tests' timing), which makes the row's cells afresh: the
        // bar is looked up anew on each try and measured as soon as found.
        const barOf = () => {
            const cells = all(page.trucksTable, "calendarCell").filter(c => c.row === row && c.width === 1000);
            const found = cells.length === 1 ? all(cells[0], "calendarBar") : [];
            return found.length === 1 ? found[0] : null;
        };
        let bar = null;
        tryVerify(() => (bar = barOf()) !== null, 5000, "one bar in the truck's Calendar cell, 1000 wide");
        compare(bar.x, 62.5);
        compare(bar.width, 125);
        compare(bar.height, 30);
        compare(all(bar, "title")[0].text, "PP-LOAD-7");
        compare(all(bar, "pickupDelay")[0].visible, false);
        compare(all(bar, "deliveryOverlap")[0].visible, false);
    }

    function test_8_doubleClickTable_data() {
        return [
            {
                "tag": "Driver",
                "column": 0,
                "title": "Driver - ",
                "id": "driver"
            },
            {
                "tag": "Trailer",
                "column": 3,
                "title": "Trailer - ",
                "id": "trailer"
            },
            {
                "tag": "Last Order",
                "column": 12,
                "title": "Order - ",
                "id": "movementOrder"
            },
            {
                "tag": "Last Movement",
                "column": 24,
                "title": "Order - ",
                "id": "movementOrder"
            },
            {
                "tag": "Unit",
                "column": 2,
                "title": "Truck - ",
                "id": "truck"
            },
            {
                "tag": "Planning Notes",
                "column": 26,
                "notes": true
            }
        ];
    }
    // What a double-click on a column of the trucks table opens.
    function test_8_doubleClickTable(data) {
        const model = page.controller.trucksModel;
        if (model.calendarEnabled) {
            trucksLoads.clear();
            mouseClick(page.trucksLoaderItem.calendarSwitch);
            tryVerify(() => !model.calendarEnabled && trucksLoads.count > 0, 15000);
        }
        if (!shared.busyTruck) {
            shared.busyTruck = PlanningFixture.addRecord("trucks", {
                    "unitNumber": "PP-T3",
                    "driverId": Number(shared.driver),
                    "trailerId": Number(shared.trailer),
                    "planningNotes": "Back on Friday"
                });
            shared.movementOrder = order({
                    "status": "Assigned",
                    "truckId": Number(shared.busyTruck)
                });
            reloadTrucks(shared.busyTruck);
        }
        const row = rowOf(model, shared.busyTruck);
        verify(row >= 0);
        const ids = {
            "driver": shared.driver,
            "trailer": shared.trailer,
            "movementOrder": shared.movementOrder,
            "truck": shared.busyTruck
        };
        const column = truckColumn(data.column);
        if (column < 0)
            skip("column " + data.column + " is not shown");
        page.trucksTable.selection.select(row, Qt.NoModifier);
        page.trucksTable.cellDoubleClicked(row, column);
        if (data.notes) {
            tryCompare(page.truckNotesDialog, "opened", true);
            compare(page.truckNotesDialog.text, "Back on Friday");
            page.truckNotesDialog.close();
            return;
        }
        tryVerify(windowTitled(data.title + ids[data.id]), 10000, data.tag + " opens its record");
    }
    // Demo truck 101 shows its driver Maria Lopez's phone and the newest
    // message of her conversation (her chat from the receiver, later than
    // her last text) in the Phone and Last Message columns, shown as the
    // trucks list opens.
    function test_8a_trucksShowTheDriversPhoneAndLastMessage() {
        const truck = PlanningFixture.list("trucks", ["id", "unitNumber"]).find(row => String(row.unitNumber) === "101");
        verify(truck !== undefined, "demo truck 101");
        page.trucksTable.searchFilter = JSON.stringify({
                "unitNumber": {
                    "$eq": "101"
                }
            });
        reloadTrucks(truck.id);
        const table = page.trucksTable;
        verify(table.columnIndex("phone") >= 0, "Phone is shown");
        verify(table.columnIndex("lastMessage") >= 0, "Last Message is shown");
        // +17735550142, as the list writes a phone number.
        compareShown(table, "phone", truck.id, "+1 773 555 0142");
        compareShown(table, "lastMessage", truck.id, "Rested at the Chicago Cross-Dock, ready for tomorrow's pickup.");
        // Its last order, NW-1020 (its latest pickup), by the id its double-click opens.
        verify(table.columnIndex("lastOrder") >= 0, "Last Order is shown");
        const last = PlanningFixture.list("orders", ["id", "orderNumber"]).find(row => row.orderNumber === "NW-1020");
        compareShown(table, "lastOrder", truck.id, String(last.id));
        // Its last movement, its latest leg (its part of NW-1020), from and
        // to, and the order its double-click opens, once the user shows the
        // column (it starts hidden).
        const columns = page.controller.trucksModel.columns();
        let movementColumn = -1;
        for (let c = 0; c < columns.rowCount(); ++c) {
            if (columns.data(columns.index(c, 0), ColumnsModel.NameRole) === "lastMovement")
                movementColumn = c;
        }
        verify(movementColumn >= 0, "the Last Movement column");
        const hidden = columns.data(columns.index(movementColumn, 0), ColumnsModel.HiddenRole);
        columns.setData(columns.index(movementColumn, 0), false, ColumnsModel.HiddenRole);
        try {
            reloadTrucks(truck.id);
            verify(table.columnIndex("lastMovement") >= 0, "Last Movement is shown");
            const legs = PlanningFixture.list("orders/" + last.id + "/movements", ["truckId", "dateTo", "origin", "destination"]).filter(m => String(m.truckId) === String(truck.id)).sort((a, b) => String(a.dateTo) < String(b.dateTo) ? -1 : 1);
            verify(legs.length > 0, "truck 101 runs a part of NW-1020");
            const leg = legs[legs.length - 1];
            compareShown(table, "lastMovement", truck.id, leg.origin + " - " + leg.destination);
            compare(page.controller.trucksModel.movementOrderId(rowOf(page.controller.trucksModel, truck.id)), String(last.id));
        } finally {
            columns.setData(columns.index(movementColumn, 0), hidden, ColumnsModel.HiddenRole);
        }
        page.trucksTable.searchFilter = JSON.stringify({
                "unitNumber": {
                    "$starts": "PP-"
                }
            });
        reloadTrucks();
    }
    // Demo truck 103, whose driver Tom Becker last wrote by chat: its Phone
    // column opens the chat on his direct message.
    function test_8b_phoneOpensTheDriversChat() {
        const model = page.controller.trucksModel;
        const column = truckColumn(14);
        if (column < 0)
            skip("the Phone column is not shown");
        page.trucksTable.searchFilter = JSON.stringify({
                "unitNumber": {
                    "$eq": "103"
                }
            });
        reloadTrucks();
        tryVerify(() => model.rowCount() === 1, 10000);
        verify(model.isLastMessageFromChat(0));
        page.trucksTable.cellDoubleClicked(0, column);
        tryVerify(() => page.chatPopup.opened, 10000);
        const chat = page.chatPopup.contentItem.children[0].item;
        verify(chat !== null);
        tryCompare(chat.conversationPage, "recipientName", "Tom Becker", 10000);
        page.chatPopup.close();
        page.trucksTable.searchFilter = JSON.stringify({
                "unitNumber": {
                    "$starts": "PP-"
                }
            });
        reloadTrucks();
    }
    // Demo truck 103 reports through the "Demo ELD" account: selected in a
    // window as wide as it opens on a wide screen, its hours of service show
    // over the trucks, and "View" opens the provider's portal at the truck.
    function test_8d_eldViewOpensThePortalAtTheTruck() {
        const model = page.controller.trucksModel;
        window.width = 1400;
        page.trucksTable.searchFilter = JSON.stringify({
                "unitNumber": {
                    "$eq": "103"
                }
            });
        try {
            reloadTrucks();
            tryVerify(() => model.rowCount() === 1, 10000);
            page.trucksTable.selection.select(0, Qt.NoModifier);
            const row = all(page.trucksLoaderItem, "eldLogView")[0];
            verify(row, "the ELD row");
            tryVerify(() => row.visible && row.eldLog !== null && row.eldLog.unitId === "103", 10000, "the truck's ELD log");
            compare(findChild(row, "status").text, "On Duty");
            const view = findChild(row, "viewButton");
            tryVerify(() => view.visible, 5000, "View in a window of " + window.width);
            const before = WindowFactory.windowsList.slice();
            // The portal's sign-in refused: the button says why, and no window opens.
            TestServer.armFault("main/gpstab-view/*", 500, 1);
            mouseClick(view);
            const failure = findChild(row, "portalFailure");
            tryVerify(() => failure.visible, 10000, "the portal's failure is shown");
            verify(failure.text.indexOf("The ELD portal could not be opened: ") === 0, failure.text);
            verify(!WindowFactory.windowsList.some(w => w && before.indexOf(w) === -1 && w.page && w.page.windowName === "GPSTabPage"), "no portal window");
            failure.close();
            TestServer.clearEldPortal();
            mouseClick(view);
            // A web engine's window on a busy machine takes its time to come.
            tryVerify(() => WindowFactory.windowsList.some(w => w && before.indexOf(w) === -1 && w.page && w.page.windowName === "GPSTabPage"), 30000, "the portal's window opens");
            const portal = WindowFactory.windowsList.filter(w => w && before.indexOf(w) === -1 && w.page && w.page.windowName === "GPSTabPage")[0];
            compare(portal.page.unitId, "103");
            compare(portal.page.login, "demo@eld.example.com");
            verify(String(portal.title).indexOf("Demo ELD") !== -1, portal.title);
            // Signed in, the portal shows that truck, not the fleet. A web
            // page on a loaded machine takes its time.
            tryVerify(() => TestServer.eldPortalSignIns().length > 0, 120000, "the portal's sign-in is filled");
            tryVerify(() => portal.page.webView.title === "Truck 103" && !portal.page.webView.loading, 60000,
                "the portal shows truck 103, not " + portal.page.webView.title + " at " + portal.page.webView.url);
            verify(String(portal.page.webView.url).endsWith("/eld-portal/client/trucks/103"), portal.page.webView.url);
            portal.close();
        } finally {
            page.trucksTable.searchFilter = JSON.stringify({
                    "unitNumber": {
                        "$starts": "PP-"
                    }
                });
            reloadTrucks();
        }
    }
    // Demo truck 101, once its driver Maria Lopez has texted after her
    // chat from the receiver: its Phone column opens her text conversation.
    function test_8c_phoneOpensTheDriversTexts() {
        const model = page.controller.trucksModel;
        const column = truckColumn(14);
        if (column < 0)
            skip("the Phone column is not shown");
        const maria = PlanningFixture.list("drivers", ["id", "lastName"]).find(row => row.lastName === "Lopez");
        verify(maria !== undefined);
        const now = new Date(TestServer.advanceClock(60) * 1000).toISOString();
        verify(PlanningFixture.addRecord("text-messages", {
                    "driverId": Number(maria.id),
                    "direction": "inbound",
                    "sender": "+17735550142",
                    "body": "Door 12, unloading now.",
                    "dateCreated": now,
                    "dateSent": now
                }) !== "");
        page.trucksTable.searchFilter = JSON.stringify({
                "unitNumber": {
                    "$eq": "101"
                }
            });
        reloadTrucks();
        tryVerify(() => model.rowCount() === 1, 10000);
        verify(!model.isLastMessageFromChat(0));
        verify(model.driverPhoneNumber(0) !== "");
        page.trucksTable.cellDoubleClicked(0, column);
        tryVerify(() => page.smsDialog.opened, 10000);
        compare(page.smsDialog.width, 600);
        compare(page.smsDialog.height, 500);
        const conversation = findChild(page.smsDialog.contentItem, "smsConversation");
        compare(conversation.recipientName, "Maria Lopez");
        compare(conversation.recipientIdentifiers, model.driverPhoneNumber(0));
        compare(conversation.itemId, String(model.driverId(0)));
        tryVerify(() => conversation.model.rowCount() > 0, 10000);
        // Enter keeps to the text (a new line), as on the Messages page.
        verify(!conversation.sendByEnter);
        compare(conversation.maximumLength, 1600);
        page.smsDialog.close();
        page.trucksTable.searchFilter = JSON.stringify({
                "unitNumber": {
                    "$starts": "PP-"
                }
            });
        reloadTrucks();
    }
    // The cell of table for the row of id in the column with key, scrolled
    // into view; null when there is none.
    function cellAt(table, key, id) {
        const column = table.columnIndex(key);
        const row = rowOf(table.model, id);
        if (column < 0 || row < 0)
            return null;
        TableScroll.toCell(testCase, table.contentTable, column, row, TableView.Contain);
        table.contentTable.forceLayout();
        return table.contentTable.itemAtCell(Qt.point(column, row));
    }
    // What that cell shows.
    function shownCell(table, key, id) {
        const cell = cellAt(table, key, id);
        return cell ? cell.shownText : "<no " + key + " of " + id + ">";
    }
    // That the cell comes to show `expected`: a list just reloaded places
    // its cells on the next layout pass, later on a busy machine.
    function compareShown(table, key, id, expected, message) {
        let shown;
        tryVerify(() => (shown = shownCell(table, key, id)) === expected, 5000, (message ? message + ": " : "") + key + " of " + id + " reads " + shown + ", not " + expected);
    }
    // With FERROW_SCREENSHOT set, a picture of the window beside that file,
    // its name ending in "-" and suffix.
    function picture(suffix) {
        const path = PlanningFixture.screenshotPath();
        if (path === "")
            return;
        wait(500); // the centred cells' blank pass after scrolling
        let saved = false;
        window.contentItem.grabToImage(result => saved = result.saveToFile(path.replace(/(\.[a-z]+)$/, "-" + suffix + "$1")));
        tryVerify(() => saved, 10000);
    }
    // Types text into a field of the page's window key by key (the test's
    // key clicks do not reach that window).
    function typeInto(input, text) {
        input.forceActiveFocus();
        input.selectAll();
        input.remove(0, input.length);
        for (const character of text)
            input.insert(input.cursorPosition, character);
    }
    // Demo: "+ Truck" for NW-1002 (EDI-77002, Omaha, the day after tomorrow) with truck
    // 102 (Aisha Khan, paid 25 % of the gross, trailer 5302), through the
    // button and the Select Truck dialog with a Macropoint order. The truck's
    // week shows the order at once, the Unassigned orders keep their
    // columns, and the Assigned tab names the trailer and the gross pay the
    // driver's share is taken from. The truck button unassigns it again.
    function test_9a_plusTruckFillsTheWeekAndTheAssignedRow() {
        const orders = PlanningFixture.list("orders", ["id", "orderNumber"]);
        const order = String(orders.find(o => o.orderNumber === "NW-1002").id);
        const before = PlanningFixture.record("orders", order);
        compare(before.status, "Unassigned");
        compare(Number(before.rate), 2400);
        const truck = PlanningFixture.list("trucks", ["id", "unitNumber"]).find(t => t.unitNumber === "102");
        verify(truck);
        page.trucksTable.searchFilter = JSON.stringify({
                "unitNumber": {
                    "$eq": "102"
                }
            });
        reloadTrucks(truck.id);
        // The column of NW-1002's pickup day, free before the order is assigned.
        const pickupDay = dayColumn(String(before.shipperDateFrom).slice(0, 10));
        verify(pickupDay !== "", "the calendar shows " + before.shipperDateFrom);
        compareShown(page.trucksTable, pickupDay, truck.id, "");
        showStatus(0);
        selectTruck(truck.id);
        selectOrders([order]);
        tryVerify(() => page.controller.connectTruckEnabled, 5000);
        // Northwind tracks its loads by Macropoint (its sign-in says so; this
        // fixture's sign-in does not pass through the sign-in page): the
        // button opens the Select Truck dialog.
        const tracking = page.controller.macropointModel;
        const wasTracked = tracking.macropointAvailable;
        tracking.macropointAvailable = true;
        const bTruck = all(page.toolBar, "bTruck")[0];
        mouseClick(bTruck);
        tryCompare(page.truckDialog, "opened", true);
        const dialog = page.truckDialog.contentItem;
        const startPoint = all(dialog, "startPointField")[0];
        tryVerify(() => startPoint.enabled && String(startPoint.text).indexOf("Indianapolis Hub") >= 0, 10000,
            "the start point is proposed, not " + startPoint.text);
        const ok = all(page.truckDialog.footer, "okButton")[0];
        const createOrder = all(dialog, "createOrderBox")[0];
        // A new tracking order is asked for until the dispatcher says
        // otherwise; OK waits for its start, duration and interval.
        verify(createOrder.checked);
        verify(!ok.enabled);
        // Not sent to the driver app yet: it can still be unassigned.
        const dispatched = all(dialog, "dispatchedBox")[0];
        verify(dispatched.checked);
        mouseClick(dispatched);
        verify(!page.truckDialog.dispatched);
        typeInto(all(all(dialog, "trackingStartField")[0], "dateText")[0], "01/01/2027 06:00");
        typeInto(all(dialog, "trackingDurationField")[0], "48");
        typeInto(all(dialog, "trackingIntervalField")[0], "30");
        tryVerify(() => ok.enabled, 5000, "OK takes the filled tracking order");
        picture("select-truck");
        ordersLoads.clear();
        trucksLoads.clear();
        mouseClick(ok);
        tryCompare(page.truckDialog, "opened", false, 10000);
        tryVerify(() => PlanningFixture.record("orders", order).status === "Assigned", 10000, "NW-1002 is Assigned");
        // The truck's pickup day shows the load without a Refresh.
        tryVerify(() => shownCell(page.trucksTable, pickupDay, truck.id) === "EDI-77002", 10000,
            "truck 102's " + pickupDay + " reads EDI-77002, not " + shownCell(page.trucksTable, pickupDay, truck.id));
        // The truck stays chosen for the next order.
        compare(page.trucksTable.currentRow, rowOf(page.controller.trucksModel, truck.id));
        // The Unassigned demo rows, the first one above all, read as the
        // service stores them.
        ordersLoads.wait(10000);
        tryVerify(() => rowOf(page.controller.ordersModel, order) < 0, 10000, "NW-1002 left the Unassigned tab");
        const demo = PlanningFixture.list("orders", ["id", "orderNumber", "status", "shipperName", "loadNumber"]).filter(o => String(o.orderNumber).startsWith("NW-") && o.status === "Unassigned");
        verify(demo.length >= 3);
        for (const stored of demo) {
            verify(rowOf(page.controller.ordersModel, stored.id) >= 0, stored.orderNumber + " is listed");
            compareShown(page.ordersTable, "shipperName", stored.id, String(stored.shipperName), stored.orderNumber);
            compareShown(page.ordersTable, "loadNumber", stored.id, String(stored.loadNumber), stored.orderNumber);
        }
        // The Assigned tab: the truck, its trailer, the driver and the
        // gross pay (the rate less the company's target cost of 20 %).
        showStatus(1);
        tryVerify(() => rowOf(page.controller.ordersModel, order) >= 0, 10000, "NW-1002 is Assigned");
        compareShown(page.ordersTable, "orderTrucks", order, "102");
        compareShown(page.ordersTable, "orderTrailer", order, "5302");
        compareShown(page.ordersTable, "driverName", order, "Aisha Khan");
        compareShown(page.ordersTable, "payUnit", order, "$1,920.00");
        picture("assigned");
        const moves = PlanningFixture.list("orders/" + order + "/movements", ["status", "payUnit"]);
        compare(Number(moves.find(m => m.status === "Loaded").payUnit), 1920);
        // Both moves are dated, so that the reports by date count NW-1002.
        for (const move of PlanningFixture.list("orders/" + order + "/movements", ["status", "dateFrom", "dateTo"]))
            verify(String(move.dateFrom || "") !== "" && String(move.dateTo || "") !== "", "NW-1002's " + move.status + " move is dated");
        compare(Number(PlanningFixture.record("orders", order).macropoint.trackingDuration), 48);
        // Unassigned again, at once, for the tests after this one.
        selectOrders([order]);
        tryVerify(() => page.controller.disconnectTruckEnabled, 5000);
        mouseClick(bTruck);
        tryVerify(() => PlanningFixture.record("orders", order).status === "Unassigned", 10000, "NW-1002 is Unassigned again");
        tryVerify(() => shownCell(page.trucksTable, pickupDay, truck.id) === "", 10000, "truck 102's " + pickupDay + " is free again");
        tracking.macropointAvailable = wasTracked;
        page.trucksLoaderItem.weekBox.currentIndex = 1;
        page.trucksTable.searchFilter = JSON.stringify({
                "unitNumber": {
                    "$starts": "PP-"
                }
            });
        reloadTrucks();
    }
    // Demo: NW-1002 offered to truck 102, which still runs NW-1003 to
    // Indianapolis: the Select Truck dialog proposes the end of that load,
    // not an older delivery. Nothing is assigned.
    function test_9b_selectTruckProposesTheRunningLoadsEnd() {
        const orders = PlanningFixture.list("orders", ["id", "orderNumber"]);
        const order = String(orders.find(o => o.orderNumber === "NW-1002").id);
        const running = PlanningFixture.record("orders", String(orders.find(o => o.orderNumber === "NW-1003").id));
        const truck = PlanningFixture.list("trucks", ["id", "unitNumber"]).find(t => t.unitNumber === "102");
        verify(truck);
        compare(String(running.truckId), String(truck.id));
        page.trucksTable.searchFilter = JSON.stringify({
                "unitNumber": {
                    "$eq": "102"
                }
            });
        reloadTrucks(truck.id);
        showStatus(0);
        selectTruck(truck.id);
        selectOrders([order]);
        page.truckDialog.orderId = Number(order);
        page.truckDialog.open();
        page.truckDialog.itemId = String(truck.id);
        tryCompare(page.truckDialog, "opened", true);
        // The truck is the planner's: no band is left where the hidden
        // search field would be.
        const dispatchedBox = all(page.truckDialog.contentItem, "dispatchedBox")[0];
        verify(dispatchedBox.visible);
        const top = dispatchedBox.mapToItem(page.truckDialog.contentItem, 0, 0).y;
        verify(top < 5, "the first line at the top of the dialog, not at " + top);
        const startPoint = all(page.truckDialog.contentItem, "startPointField")[0];
        const startDate = all(page.truckDialog.contentItem, "startPointDateField")[0];
        tryCompare(startPoint, "itemId", String(running.deliveryLocationId), 10000);
        tryVerify(() => String(startPoint.text).indexOf("Indianapolis Hub") >= 0, 10000, "the start point reads Indianapolis Hub, not " + startPoint.text);
        const runningEnd = shownDay(running.consigneeDateTo);
        verify(String(startDate.text).indexOf(runningEnd + " ") === 0, "the start date reads " + runningEnd + ", not " + startDate.text);
        page.truckDialog.reject();
        tryCompare(page.truckDialog, "opened", false);
        compare(PlanningFixture.record("orders", order).status, "Unassigned");
    }
    // Demo: NW-1002 (Omaha to Chicago, Unassigned) to truck 106 through the
    // Select Truck dialog, its start point and time typed as the
    // placeholder shows them: the order keeps its road miles, its rate a
    // mile and what the dialog took, and the truck's empty move starts
    // there.
    function test_9c_selectTruckKeepsTheMilesAndTheTypedStart() {
        const listed = PlanningFixture.list("orders", ["id", "orderNumber"]).find(o => o.orderNumber === "NW-1002");
        verify(listed, "NW-1002 is listed");
        const order = String(listed.id);
        const before = PlanningFixture.record("orders", order);
        compare(before.status, "Unassigned");
        verify(Number(before.loadedMiles) > 0);
        const truck = PlanningFixture.list("trucks", ["id", "unitNumber"]).find(t => t.unitNumber === "106");
        verify(truck);
        const yard = PlanningFixture.list("locations", ["id", "name", "city", "state"]).find(l => l.name === "Chicago Cross-Dock");
        verify(yard);
        page.trucksTable.searchFilter = JSON.stringify({
                "unitNumber": {
                    "$eq": "106"
                }
            });
        reloadTrucks(truck.id);
        showStatus(0);
        selectTruck(truck.id);
        selectOrders([order]);
        tryVerify(() => page.controller.connectTruckEnabled, 5000);
        // The Select Truck dialog, as the truck button opens it where the
        // company tracks its orders (Northwind does, by Macropoint).
        const tracking = page.controller.macropointModel;
        const wasTracked = tracking.macropointAvailable;
        tracking.macropointAvailable = true;
        page.truckDialog.orderId = Number(order);
        page.truckDialog.open();
        page.truckDialog.itemId = String(truck.id);
        tryCompare(page.truckDialog, "opened", true);
        const startPoint = all(page.truckDialog.contentItem, "startPointField")[0];
        const startDate = all(page.truckDialog.contentItem, "startPointDateField")[0];
        verify(startPoint && startDate);
        tryVerify(() => startPoint.enabled, 10000, "the start point lookup ends");
        startPoint.itemId = String(yard.id);
        // Typed key by key (the dialog is in the page's window, which the
        // test's key clicks do not reach).
        const dateText = all(startDate, "dateText")[0];
        startDate.clear();
        dateText.forceActiveFocus();
        for (const character of "12/30/2026 08:00")
            dateText.insert(dateText.cursorPosition, character);
        compare(dateText.text, "12/30/2026 8:00");
        // Every row of the dialog stands above its buttons.
        const emailTo = all(page.truckDialog.contentItem, "trackingEmailField")[0];
        verify(emailTo && emailTo.visible);
        const footer = page.truckDialog.footer;
        verify(emailTo.mapToItem(null, 0, emailTo.height).y <= footer.mapToItem(null, 0, 0).y, "Email To above OK and Cancel");
        // No tracking order this time.
        all(page.truckDialog.contentItem, "createOrderBox")[0].toggle();
        tryCompare(tracking, "createOrder", false);
        TestServer.clearRequestLog();
        const ok = all(page.truckDialog.footer, "okButton")[0];
        tryVerify(() => ok.enabled, 5000);
        ok.clicked();
        tryVerify(() => TestServer.requestLog("orders/connect").length === 1, 10000);
        tryVerify(() => PlanningFixture.record("orders", order).status === "Assigned", 10000);
        const after = PlanningFixture.record("orders", order);
        compare(Number(after.loadedMiles), Number(before.loadedMiles));
        compare(String(after.startPointLocationId), String(yard.id));
        // 8:00 on Northwind's clock (Chicago's, six hours behind UTC in December).
        compare(String(after.startPointDate).slice(0, 19), "2026-12-30T14:00:00");
        const moves = PlanningFixture.list("orders/" + order + "/movements", ["status", "locationId", "origin", "distance"]);
        const empty = moves.find(m => m.status === "Empty");
        const loaded = moves.find(m => m.status === "Loaded");
        verify(empty && loaded);
        compare(String(empty.locationId), String(yard.id));
        compare(empty.origin, yard.city + ", " + yard.state);
        compare(Number(loaded.distance), Number(before.loadedMiles));
        // Omaha is far from the yard: the empty run has its miles.
        verify(Number(after.emptyMiles) > 0);
        tracking.macropointAvailable = wasTracked;
        page.trucksTable.searchFilter = JSON.stringify({
                "unitNumber": {
                    "$starts": "PP-"
                }
            });
        reloadTrucks();
    }
    // Demo: truck 104 (Dana Whitfield) runs the second leg of GLP-21002,
    // truck 101's split order, and has two loads on one day, HF-9101 and
    // GCC-118. The Schedule names the split leg on its day and both loads of
    // the busy day whole, one a line, in whichever shown week they fall.
    function test_9d_theWeekShowsTheSplitLegAndBusyDaysWhole() {
        const truck = PlanningFixture.list("trucks", ["id", "unitNumber"]).find(t => t.unitNumber === "104");
        verify(truck);
        const model = page.controller.trucksModel;
        if (model.calendarEnabled) {
            trucksLoads.clear();
            mouseClick(page.trucksLoaderItem.calendarSwitch);
            tryVerify(() => !model.calendarEnabled && trucksLoads.count > 0, 15000);
        }
        page.trucksTable.searchFilter = JSON.stringify({
                "unitNumber": {
                    "$eq": "104"
                }
            });
        reloadTrucks(truck.id);
        const weekBox = page.trucksLoaderItem.weekBox;
        const days = ["monday", "tuesday", "wednesday", "thursday", "friday", "saturday", "sunday", "nextMonday"];
        let split = 0;
        let busy = null;
        for (let week = 0; week < weekBox.count; ++week) {
            trucksLoads.clear();
            weekBox.currentIndex = week; // every one differs from the one before
            trucksLoads.wait(15000);
            for (const day of days) {
                const cell = cellAt(page.trucksTable, day, truck.id);
                verify(cell, day);
                if (cell.lines.indexOf("GLP-21002") >= 0)
                    ++split;
                if (cell.lines.indexOf("HF-9101") >= 0 && cell.lines.indexOf("GCC-118") >= 0)
                    busy = {
                        "lines": cell.lines.slice(),
                        "truncated": cell.truncated
                    };
            }
        }
        verify(split > 0, "truck 104's row names GLP-21002");
        verify(busy, "one of truck 104's days holds HF-9101 and GCC-118");
        compare(busy.lines, ["HF-9101", "GCC-118"]);
        verify(!busy.truncated, "the busy day shows whole");
        weekBox.currentIndex = 1;
        page.trucksTable.searchFilter = JSON.stringify({
                "unitNumber": {
                    "$starts": "PP-"
                }
            });
        reloadTrucks();
    }
    // Demo, the Assigned tab with its Empty Miles shown: after the pager's
    // Refresh and a sweep across the columns (the centred date columns'
    // cells are reused for the others), every cell shows its value.
    function test_9e_refreshLeavesNoCellBlank() {
        showStatus(1);
        const model = page.controller.ordersModel;
        const columns = model.columns();
        let shown = false;
        for (let c = 0; c < columns.rowCount(); ++c) {
            if (columns.data(columns.index(c, 0), ColumnsModel.NameRole) === "emptyMiles") {
                shown = columns.data(columns.index(c, 0), ColumnsModel.HiddenRole) === false;
                columns.setData(columns.index(c, 0), false, ColumnsModel.HiddenRole);
            }
        }
        const table = page.ordersTable;
        const view = table.contentTable;
        tryVerify(() => table.columnIndex("emptyMiles") >= 0, 5000, "Empty Miles is shown");
        const refresh = all(table, "refreshButton")[0];
        verify(refresh);
        const keys = ["emptyMiles", "loadNumber", "shipperName", "orderTrucks"];
        for (let round = 0; round < 3; ++round) {
            ordersLoads.clear();
            mouseClick(refresh);
            ordersLoads.wait(10000);
            for (let c = 0; c < view.columns; ++c) {
                TableScroll.toColumn(testCase, view, c, TableView.AlignLeft);
                view.forceLayout();
            }
            for (let row = 0; row < model.rowCount(); ++row) {
                for (const key of keys) {
                    const column = table.columnIndex(key);
                    TableScroll.toCell(testCase, view, column, row, TableView.Contain);
                    view.forceLayout();
                    const cell = view.itemAtCell(Qt.point(column, row));
                    const value = model.data(model.index(row, column), Qt.DisplayRole);
                    const expected = value === undefined || value === null || value === 0 ? "" : String(value);
                    verify(cell, key + " of row " + row);
                    compare(cell.shownText, expected, key + " of row " + row + ", refresh " + (round + 1));
                }
            }
        }
        for (let c = 0; c < columns.rowCount(); ++c) {
            if (columns.data(columns.index(c, 0), ColumnsModel.NameRole) === "emptyMiles")
                columns.setData(columns.index(c, 0), !shown, ColumnsModel.HiddenRole);
        }
    }
    // Demo: NW-1019 offered to truck 101, whose last legs are its part of
    // NW-1020, the split load it hands on at the Chicago Cross-Dock before
    // the order's delivery in St. Louis. The Select Truck dialog proposes
    // the end of that part, and "+ Truck" starts the truck's empty move
    // there, after its legs of NW-1020, not at an older delivery.
    function test_9f_aSplitLoadsPartEndsWhereTheTrucksLegEnds() {
        const orders = PlanningFixture.list("orders", ["id", "orderNumber"]);
        const order = String(orders.find(o => o.orderNumber === "NW-1019").id);
        const split = String(orders.find(o => o.orderNumber === "NW-1020").id);
        const truck = PlanningFixture.list("trucks", ["id", "unitNumber"]).find(t => t.unitNumber === "101");
        verify(truck);
        const dock = PlanningFixture.list("locations", ["id", "name"]).find(l => l.name === "Chicago Cross-Dock");
        verify(dock);
        const ours = PlanningFixture.list("orders/" + split + "/movements", ["truckId", "dateTo"]).filter(m => String(m.truckId) === String(truck.id));
        verify(ours.length > 0, "truck 101 runs a part of NW-1020");
        const partEnd = ours.map(m => String(m.dateTo)).sort().pop();
        compare(PlanningFixture.record("orders", order).status, "Unassigned");
        page.trucksTable.searchFilter = JSON.stringify({
                "unitNumber": {
                    "$eq": "101"
                }
            });
        reloadTrucks(truck.id);
        showStatus(0);
        selectTruck(truck.id);
        selectOrders([order]);
        page.truckDialog.orderId = Number(order);
        page.truckDialog.open();
        page.truckDialog.itemId = String(truck.id);
        tryCompare(page.truckDialog, "opened", true);
        const startPoint = all(page.truckDialog.contentItem, "startPointField")[0];
        const startDate = all(page.truckDialog.contentItem, "startPointDateField")[0];
        tryVerify(() => String(startPoint.text).indexOf("Chicago Cross-Dock") >= 0, 10000, "the start point reads Chicago Cross-Dock, not " + startPoint.text);
        compare(startPoint.itemId, String(dock.id));
        verify(String(startDate.text).indexOf(shownDay(partEnd) + " ") === 0, "the start date reads " + shownDay(partEnd) + ", not " + startDate.text);
        page.truckDialog.reject();
        tryCompare(page.truckDialog, "opened", false);

        // "+ Truck" without a tracking order: the service takes the same start.
        const bTruck = all(page.toolBar, "bTruck")[0];
        tryVerify(() => bTruck.buttonEnabled && page.controller.connectTruckEnabled, 5000);
        mouseClick(bTruck);
        tryCompare(page.dispatchedDialog, "opened", true);
        all(page.dispatchedDialog.footer, "noButton")[0].clicked();
        try {
            tryVerify(() => PlanningFixture.record("orders", order).status === "Assigned", 10000, "NW-1019 is Assigned");
            const assigned = PlanningFixture.record("orders", order);
            compare(String(assigned.startPointLocationId), String(dock.id));
            compare(String(assigned.startPointDate).slice(0, 16), partEnd.slice(0, 16));
            const empty = PlanningFixture.list("orders/" + order + "/movements", ["status", "locationId", "dateFrom"]).find(m => m.status === "Empty");
            verify(empty, "NW-1019's empty move");
            compare(String(empty.locationId), String(dock.id));
            verify(String(empty.dateFrom) >= partEnd, "the empty move starts at " + empty.dateFrom + ", after the truck's part of NW-1020 (" + partEnd + ")");
        } finally {
            PlanningFixture.post("orders/" + order + "/disconnect", {});
            page.trucksTable.searchFilter = JSON.stringify({
                    "unitNumber": {
                        "$starts": "PP-"
                    }
                });
            reloadTrucks();
        }
        compare(PlanningFixture.record("orders", order).status, "Unassigned");
    }
    // A day column opens the truck's order of that day.
    function test_9_dayColumnOpensTheDaysOrder() {
        const model = page.controller.trucksModel;
        // The trucks list the former test reloaded, once it has answered.
        Settle.until(testCase, () => rowOf(model, shared.barTruck) >= 0 && truckColumn(4) >= 0, "the bar truck's row");
        const row = rowOf(model, shared.barTruck);
        const column = truckColumn(4);
        page.trucksTable.cellDoubleClicked(row, column);
        tryVerify(windowTitled("Order - " + shared.barOrder), 10000, "Monday's order opens");
    }
    // A picture of the Schedule for a person to look at, beside the
    // Timeline's (FERROW_SCREENSHOT's name with "-schedule" before its
    // ending): the demo trucks' days of this week and the next Monday.
    function test_zScheduleScreenshot() {
        const path = PlanningFixture.screenshotPath();
        if (path === "")
            skip("FERROW_SCREENSHOT is not set");
        const model = page.controller.trucksModel;
        window.width = 1400;
        window.height = 900;
        if (model.calendarEnabled) {
            trucksLoads.clear();
            mouseClick(page.trucksLoaderItem.calendarSwitch);
            tryVerify(() => !model.calendarEnabled && trucksLoads.count > 0, 15000);
        }
        page.trucksTable.searchFilter = JSON.stringify({
                "unitNumber": {
                    "$starts": "10"
                }
            });
        reloadTrucks();
        showStatus(0);
        TableScroll.toRow(testCase, page.trucksTable.contentTable, 0, TableView.AlignTop);
        TableScroll.toColumn(testCase, page.trucksTable.contentTable, truckColumn(4), TableView.AlignLeft);
        wait(1000); // the scrolled cells drawn for the picture: time, not a request
        let saved = false;
        window.contentItem.grabToImage(result => saved = result.saveToFile(path.replace(/(\.[a-z]+)$/, "-schedule$1")));
        tryVerify(() => saved, 10000);
        page.trucksTable.searchFilter = JSON.stringify({
                "unitNumber": {
                    "$starts": "PP-"
                }
            });
        reloadTrucks();
    }
    // A picture of the Timeline for a person to look at, taken only when
    // FERROW_SCREENSHOT names a file (run under Xvfb; the command is in
    // docs/screenshots.md): the demo week of the trucks in "8 hours", the bars of this
    // week's orders among them.
    function test_zTimelineScreenshot() {
        const path = PlanningFixture.screenshotPath();
        if (path === "")
            skip("FERROW_SCREENSHOT is not set");
        const model = page.controller.trucksModel;
        window.width = 1400;
        window.height = 900;
        if (!model.calendarEnabled) {
            trucksLoads.clear();
            mouseClick(page.trucksLoaderItem.calendarSwitch);
            tryVerify(() => model.calendarEnabled && trucksLoads.count > 0, 15000);
        }
        page.trucksLoaderItem.intervalBox.currentIndex = 2;
        showStatus(0);
        TableScroll.toRow(testCase, page.trucksTable.contentTable, 0, TableView.AlignTop);
        TableScroll.toColumn(testCase, page.trucksTable.contentTable, truckColumn(25), TableView.AlignLeft);
        wait(1000); // the scrolled cells drawn for the picture: time, not a request
        let saved = false;
        window.contentItem.grabToImage(result => saved = result.saveToFile(path));
        tryVerify(() => saved, 10000);
        verify(PlanningFixture.fileSize(path) > 0);
    }
}
