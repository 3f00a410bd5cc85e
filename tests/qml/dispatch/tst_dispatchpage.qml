import QtQuick
import QtQuick.Controls as T
import QtTest
import ferrow.enums
import ferrow.components
import ferrow.models
import ferrow.testing
import ferrow.utils
import "../common/Settle.js" as Settle

// The dispatch window over the local service with the real map: a dispatch
// with the messaging windows in their order, a dispatched previous order
// that stops the chain, route planning, the panel's figures and header, and
// the demo load's start point read whole.
TestCase {
    id: testCase

    property var shared: ({})
    // Who a test signed in as besides the administrator ("" for none).
    property string signedInAs: ""
    property var window: null

    function cleanup() {
        if (window) {
            window.page.d.modified = false;
            window.destroy();
            window = null;
        }
        TestServer.clearFaults();
        Config.setValue(Config.SmsEnabled, 0, 0, true);
        Config.setValue(Config.EmailEnabled, 0, 0, true);
        DispatchPageFixture.clearWindows();
        if (signedInAs !== "") {
            verify(DispatchPageFixture.signIn("admin@northwind.example.com"));
            signedInAs = "";
        }
    }
    // Closes the order window's "Assets Alerts" with its Ok, as a
    // dispatcher does, once it shows after a load (the demo's truck 101,
    // Maria Lopez and trailer 5301 carry alerts); its shade lies over the
    // window until then. After a reload the alert may stay away (`soon`
    // false): it is then closed only if it came once the window settled.
    function dismissAlerts(window, soon) {
        const alerts = window.page.item.dialogs.messageDialog;
        const shown = () => alerts.item !== null && alerts.item.opened;
        if (soon === false) {
            // The alert shows once the window's look-ups have answered.
            Settle.idle(testCase, "the window's alerts");
            if (!shown())
                return;
        }
        tryVerify(shown, Settle.limitMs, "the assets alerts");
        compare(alerts.item.title, "Assets Alerts");
        mouseClick(alerts.item.standardButton(T.Dialog.Ok));
        tryVerify(() => !alerts.item.visible, Settle.limitMs);
    }
    // The dispatch window that the order window opened for order `id`.
    function dispatchWindowOf(id) {
        return WindowFactory.windowsList.find(w => w && w.title === "Dispatch Order - " + id && w.visible);
    }
    // The id of the record of `path` whose `field` holds `value`.
    function idOf(path, field, value) {
        const found = DispatchPageFixture.list(path, ["id", field]).filter(r => String(r[field]) === value);
        compare(found.length, 1, path + " " + value);
        return String(found[0].id);
    }
    function initTestCase() {
        DispatchPageFixture.loadMapSettings();
        tryVerify(() => DispatchPageFixture.mapReady(), Settle.limitMs, "the map key arrives");
        shared.yard = place("Window Yard", 41.58, -87.33, true);
        shared.dock = place("Window Dock", 41.6528, -83.5379, false);
        shared.lot = place("Window Lot", 41.08, -81.52, false);
        shared.trailer = DispatchPageFixture.addRecord("trailers", {
                "unitNumber": "WT-1"
            });
        shared.driver = DispatchPageFixture.addRecord("drivers", {
                "firstName": "Wanda",
                "lastName": "Window",
                "phoneNumber": "3125550101",
                "email": "wanda@window.example.com"
            });
    }

    // What the map page itself holds: its stop markers, the legs drawn for
    // its routes and whether the points lie in its view.
    function mapState(webMap, points) {
        let result;
        let done = false;
        const script = "(function (points) { const legs = Object.keys(directionsDisplayMap).reduce(function (n, k) { return n + directionsDisplayMap[k].polylines.length; }, 0)" + " + Object.keys(routePolylineMap).length;" + " const bounds = googleMap.getBounds();" + " return JSON.stringify({ markers: Object.keys(routeMarkersMap).length, legs: legs," + " inView: points.every(function (p) { return bounds.contains(L.latLng(p[0], p[1])); }) }); })(" + JSON.stringify(points) + ")";
        webMap.view.runJavaScript(script, value => {
                result = value;
                done = true;
            });
        tryVerify(() => done, Settle.limitMs);
        return result ? JSON.parse(result) : null;
    }
    // Opens the dispatch window of the order; the page once its current
    // list has loaded and its map has computed the routes.
    function open(id) {
        window = WindowFactory.editViewWindow("order_dispatch", id, null);
        verify(window !== null);
        compare(window.title, "Dispatch Order - " + id);
        WindowFactory.showWindow(window);
        tryVerify(() => window.page.item !== null && !window.page.editModel.loading, Settle.limitMs);
        const page = window.page.item;
        tryVerify(() => page.dispatchCurr.orderList.count > 0, Settle.limitMs, "the stops load");
        tryVerify(() => !page.preloader.running, Settle.limitMs);
        tryVerify(() => page.dispatchCurr.webMap.totalDistance > 0 && !page.processing, Settle.limitMs, "the map computes the routes");
        return page;
    }
    function order(fields, stops) {
        const id = DispatchPageFixture.addOrder(Object.assign({
                    "status": "Assigned",
                    "rate": 950
                }, fields), stops || [stop("Pickup", shared.dock, "2026-03-02T08:00:00Z", "2026-03-02T10:00:00Z"), stop("Delivery", shared.lot, "2026-03-03T08:00:00Z", "2026-03-03T10:00:00Z")]);
        verify(id !== "");
        return id;
    }
    function place(name, lat, lng, dropAndHook) {
        return DispatchPageFixture.addRecord("locations", {
                "name": name,
                "address": "1 Dock Rd",
                "city": "Toledo",
                "state": "OH",
                "zip": "43604",
                "country": "USA",
                "latitude": lat,
                "longitude": lng,
                "dropAndHook": dropAndHook
            });
    }
    function rows(panel) {
        const list = [];
        for (let i = 0; i < panel.orderList.count; ++i)
            list.push(panel.orderList.itemAtIndex(i));
        return list;
    }
    // A picture of `shown` for a person to look at, when FERROW_SCREENSHOT
    // names a file (under Xvfb); `suffix` tells the pictures apart.
    function shoot(shown, suffix) {
        const path = DispatchPageFixture.screenshotPath();
        if (path === "")
            return;
        let saved = false;
        shown.contentItem.grabToImage(result => saved = result.saveToFile(path.replace(/\.png$/, "") + "-" + suffix + ".png"));
        tryVerify(() => saved, Settle.limitMs);
    }
    function smsWindow() {
        return WindowFactory.windowsList.find(w => w && w.page && w.page.title === "Send Message");
    }
    function stop(type, location, from, to) {
        return {
            "type": type,
            "status": "Available",
            "locationId": Number(location),
            "scheduledDateFrom": from,
            "scheduledDateTo": to
        };
    }
    function stopsOf(id) {
        return DispatchPageFixture.stops(id).map(s => s.status);
    }
    function test_aDispatchOpensTheSmsWindowBeforeTheEmailWindow() {
        Config.setValue(Config.SmsEnabled, 1, 0, true);
        Config.setValue(Config.EmailEnabled, 1, 0, true);
        const id = order({
                "truckId": Number(truck("WD-1")),
                "driverId": Number(shared.driver)
            });
        const page = open(id);
        const panel = page.dispatchCurr;
        verify(!page.tabBar.visible, "no previous order");
        const items = rows(panel);
        const first = items[0];
        const last = items[1];
        verify(first.checked && first.autoChecked, "the first stop comes checked");
        verify(!last.checked);
        compare(findChild(first, "pointLabel").text, "Start Point*");
        compare(first.locationPoint, shared.yard);
        verify(panel.loadedMilesText !== "");
        tryVerify(() => Number(panel.dispatchListModel.loadedDistance) > 0, Settle.limitMs, "the loaded miles come from the map");
        compare(panel.mpgText, "6.50");
        compare(findChild(panel, "truckLabel").text, "WD-1");
        compare(findChild(panel, "driverLabel").text, "Wanda Window");
        const sms = findChild(panel, "sendMessageBox");
        const email = findChild(panel, "sendEmailBox");
        verify(sms.visible && email.visible);
        sms.checked = true;
        email.checked = true;
        compare(page.editModel.sendMessage, true);

        // Both stops at once: the departure of the first one is asked for.
        last.checked = true;
        tryVerify(() => first.dateToMandatory);
        first.actualDateFrom = new Date(2026, 2, 2, 8, 30);
        first.actualDateTo = new Date(2026, 2, 2, 9, 30);
        last.actualDateFrom = new Date(2026, 2, 3, 8, 30);
        last.actualDateTo = new Date(2026, 2, 3, 9, 30);
        const saved = signalSpy.createObject(testCase, {
                "target": page.editModel,
                "signalName": "saved"
            });
        window.page.saveAndClose();
        // The text window, then the e-mail window.
        const emailWindow = () => WindowFactory.windowsList.find(w => w && w.page && w.page.title === "Send Email");
        tryVerify(() => smsWindow() !== undefined && emailWindow() !== undefined, Settle.limitMs, "both messaging windows open");
        const smsPage = smsWindow().page;
        const emailPage = emailWindow().page;
        verify(WindowFactory.windowsList.indexOf(smsWindow()) < WindowFactory.windowsList.indexOf(emailWindow()), "the text window first");
        tryCompare(saved, "count", 1, Settle.limitMs);
        compare(saved.signalArguments[0][0], true);
        tryVerify(() => !window || !window.visible, Settle.limitMs, "the window closes after the save");
        compare(stopsOf(id), ["Dispatched", "Dispatched"]);
        compare(DispatchPageFixture.record("orders", id).status, "InProgress");
        tryVerify(() => smsPage.message !== "", Settle.limitMs);
        const contacts = smsPage.contactsModel;
        verify(contacts.rowCount() === 1, "the driver's number");
        compare(contacts.data(contacts.index(0, 0), 257), "Wanda Window");
        compare(contacts.data(contacts.index(0, 0), 258), "+1 312 555 0101");
        verify(emailPage.subject.startsWith("Order: " + id + " Pickup: "));
        const addresses = [];
        for (let row = 0; row < emailPage.contactsModel.rowCount(); ++row)
            addresses.push(emailPage.contactsModel.data(emailPage.contactsModel.index(row, 0), 258) || emailPage.contactsModel.data(emailPage.contactsModel.index(row, 0), 257));
        verify(addresses.indexOf("wanda@window.example.com") >= 0, addresses.join());
        smsWindow().destroy();
        emailWindow().destroy();
    }
    function test_bADispatchedPreviousOrderStopsTheChain() {
        const unit = truck("WD-2");
        const previous = order({
                "truckId": Number(unit),
                "pickupFrom": "2026-02-20T08:00:00Z"
            });
        const id = order({
                "truckId": Number(unit),
                "pickupFrom": "2026-03-02T08:00:00Z"
            });
        const page = open(id);
        verify(page.tabBar.visible);
        compare(page.tabBar.currentIndex, 1);
        compare(findChild(page.tabBar, "previousTab").text, "Previous Order - " + previous);
        compare(findChild(page.tabBar, "currentTab").text, "Current Order - " + id);

        // The previous order's panel: its first stop checked by hand.
        mouseClick(findChild(page.tabBar, "previousTab"));
        tryVerify(() => page.dispatchPrev !== null && page.dispatchPrev.orderList.count === 2, Settle.limitMs);
        tryVerify(() => page.dispatchPrev.webMap.totalDistance > 0 && !page.processing, Settle.limitMs);
        const prevFirst = page.dispatchPrev.orderList.itemAtIndex(0);
        verify(!prevFirst.checked, "the previous order checks nothing by itself");
        verify(!findChild(page.dispatchPrev, "sendMessageBox").parent.visible);
        prevFirst.checked = true;
        prevFirst.actualDateFrom = new Date(2026, 2, 2, 8, 30);
        const saved = signalSpy.createObject(testCase, {
                "target": page.editModel,
                "signalName": "saved"
            });
        window.page.saveAndClose();
        tryCompare(saved, "count", 1, Settle.limitMs);
        compare(saved.signalArguments[0][0], false);
        tryCompare(window.page.messageNotifier, "text", "Previous Order has been dispatched, please dispatch the current one.", Settle.limitMs);
        verify(window.visible, "the window stays open");
        tryCompare(page.tabBar, "currentIndex", 1, Settle.limitMs);
        compare(stopsOf(previous), ["Dispatched", "Available"]);
        compare(stopsOf(id), ["Available", "Available"]);
    }
    function test_cRoutePlanningSavesTheMilesAndCloses() {
        const id = order({
                "status": "Unassigned"
            });
        const page = open(id);
        const panel = page.dispatchCurr;
        verify(panel.dispatchListModel.planningMode);
        verify(!findChild(panel, "headerRow").visible, "no driver or truck to show");
        for (const row of rows(panel))
            verify(!row.checkable && !row.checked);
        compare(panel.emptyMilesText, "0.000");
        verify(!findChild(panel, "emptyMilesLabel").visible, "no empty miles in planning");
        TestServer.clearRequestLog();
        window.page.saveAndClose();
        tryVerify(() => !window || !window.visible, Settle.limitMs, "the window closes after the planned miles are saved");
        compare(TestServer.requestCount("orders/" + id + "/preplanning-miles", "POST"), 1);
        compare(TestServer.requestCount("orders/" + id + "/stops/dispatch", "POST"), 0);
        verify(smsWindow() === undefined, "no text window");
    }
    function test_dAFailedDispatchKeepsTheWindowOpen() {
        const id = order({
                "truckId": Number(truck("WD-4"))
            });
        const page = open(id);
        rows(page.dispatchCurr)[0].actualDateFrom = new Date(2026, 2, 2, 8, 30);
        TestServer.armFault("orders/" + id + "/stops/dispatch", 409, 1, {
                "body": {
                    "message": "Stops changed meanwhile"
                }
            });
        window.page.saveAndClose();
        tryCompare(window.page.messageNotifier, "text", "Stops changed meanwhile", Settle.limitMs);
        verify(window.visible);
        tryVerify(() => !page.processing && !window.page.editModel.saving, Settle.limitMs, "Ok is there for another try");
        compare(stopsOf(id), ["Available", "Available"]);
    }
    // Maria Lopez's load for tomorrow, opened from the demo as a dispatcher
    // does: its stops waiting for their dispatch, its route with both stop
    // markers in view, and the miles its order page shows.
    function test_dTheDemoLoadShowsItsRouteAndItsMiles() {
        const id = idOf("orders", "orderNumber", "NW-1001");
        const order = DispatchPageFixture.record("orders", id);
        compare(order.orderNumber, "NW-1001");
        const page = open(id);
        const panel = page.dispatchCurr;
        const items = rows(panel);
        compare(items.length, 2);
        verify(items[0].checkable && items[1].checkable, "both stops wait for their dispatch");
        const places = DispatchPageFixture.stops(id).map(s => DispatchPageFixture.record("locations", String(s.locationId)));
        compare(places.map(p => p.name), ["Chicago Cross-Dock", "St. Louis River Dock"]);
        const points = places.map(p => [p.latitude, p.longitude]);
        tryVerify(() => {
                const state = mapState(panel.webMap, points);
                return state && state.markers === 2 && state.legs >= 1 && state.inView;
            }, Settle.limitMs, "the route, both stop markers and the map fitted to them");
        const shown = value => Number(value).toLocaleString(Qt.locale(), "f", 3);
        tryCompare(panel, "loadedMilesText", shown(order.loadedMiles), Settle.limitMs);
        compare(panel.emptyMilesText, shown(order.emptyMiles));
        compare(panel.totalMilesText, shown(Number(order.loadedMiles) + Number(order.emptyMiles)));
        verify(Number(order.loadedMiles) > 259, "road miles, not the crow's");
        // Its picture for docs/screenshots.md, beside the window's own one (under Xvfb
        // with FERROW_SCREENSHOT set).
        const path = DispatchPageFixture.screenshotPath();
        if (path === "")
            return;
        window.width = 1350;
        window.height = 800;
        // Time for the map to draw its tiles at the new size: the web
        // view's, not a request the page waits on.
        wait(3000);
        let saved = false;
        window.contentItem.grabToImage(result => saved = result.saveToFile(path.replace(/\.png$/, "") + "-NW-1001.png"));
        tryVerify(() => saved, Settle.limitMs);
    }
    // NW-1001's stops: the arrow pictures point down, so a closed row's
    // arrow is turned to point right and an open one's is not turned, as
    // the user clicks it.
    function test_dTheArrowsPointOneWayClosedTheOtherOpen() {
        const page = open(idOf("orders", "orderNumber", "NW-1001"));
        const item = rows(page.dispatchCurr).find(row => !row.checked);
        verify(item, "a stop not checked");
        const arrow = findChild(item, "expandArrow");
        const image = findChild(item, "expandArrowImage");
        const start = item.expanded;
        for (const open of [!start, start, !start]) {
            mouseClick(arrow);
            compare(item.expanded, open);
            tryCompare(image, "rotation", open ? 0 : -90, 5000, open ? "open: pointing down" : "closed: pointing right");
        }
    }
    // NW-1001's start point in the column of the stops: as the window
    // opens, the location's name reads whole, and the refresh button beside
    // it, the start date below it and the planned dates of the lines below
    // show whole in the column; in the window at its smallest the start
    // point's line still does.
    function test_dTheDemoStartPointReadsWhole() {
        const id = idOf("orders", "orderNumber", "NW-1001");
        const order = DispatchPageFixture.record("orders", id);
        const place = DispatchPageFixture.record("locations", String(order.startPointLocationId));
        compare(place.name, "Chicago Cross-Dock");
        const panel = open(id).dispatchCurr;
        const first = rows(panel)[0];
        compare(findChild(first, "pointLabel").text, "Start Point*");
        const field = findChild(first, "locationPointField");
        tryCompare(field, "text", place.name, Settle.limitMs);
        const date = findChild(first, "locationPointDate");
        verify(date.text !== "", "the start date shows");
        const parts = [field, findChild(first, "startPointRefresh"), date];
        const planned = findChild(findChild(first, "toLine"), "plannedDate");
        const cut = list => list.filter(part => {
                    const box = part.mapToItem(panel.orderList, 0, 0, part.width, part.height);
                    return !part.visible || box.x < 0 || box.x + box.width > panel.orderList.width;
                }).map(part => part.objectName);
        const input = field.textField;
        const nameFits = () => input.contentWidth <= input.width - input.leftPadding - input.rightPadding;
        verify(nameFits(), "\"" + field.text + "\" needs " + Math.ceil(input.contentWidth) + " px of " + input.width);
        compare(cut(parts.concat([planned])), []);
        window.width = window.minimumWidth;
        tryVerify(() => panel.orderList.width < 400, Settle.limitMs, "the column narrows");
        tryVerify(() => cut(parts).length === 0 && nameFits(), Settle.limitMs, "the start point at the smallest width: " + cut(parts));
    }

    // A picture of the window with the locked route of a dispatched stop
    // and the editable route of the rest, for a person to look at; taken
    // only when FERROW_SCREENSHOT names a file (run under Xvfb).
    function test_eScreenshot() {
        const path = DispatchPageFixture.screenshotPath();
        if (path === "")
            skip("FERROW_SCREENSHOT is not set");
        const id = order({
                "truckId": Number(truck("WD-5")),
                "driverId": Number(shared.driver)
            }, [stop("Pickup", shared.dock, "2026-03-02T08:00:00Z", "2026-03-02T10:00:00Z"), stop("Stop", shared.lot, "2026-03-03T08:00:00Z", "2026-03-03T10:00:00Z"), stop("Delivery", shared.yard, "2026-03-04T08:00:00Z", "2026-03-04T10:00:00Z")]);
        rows(open(id).dispatchCurr)[0].actualDateFrom = new Date(2026, 2, 2, 8, 30);
        window.page.saveAndClose();
        tryVerify(() => !window || !window.visible, Settle.limitMs);
        if (window)
            window.destroy();
        window = null;
        const page = open(id);
        page.dispatchCurr.orderList.itemAtIndex(1).expanded = true;
        window.width = 1300;
        window.height = 800;
        // Time for the map to draw its tiles at the new size: the web
        // view's, not a request the page waits on.
        wait(3000);
        let saved = false;
        window.contentItem.grabToImage(result => saved = result.saveToFile(path));
        tryVerify(() => saved, Settle.limitMs);
        verify(DispatchPageFixture.fileSize(path) > 0);
    }
    // Maria Lopez's load dispatched as a dispatcher does it: its order
    // window, Dispatch; Cancel asks to save, and Save refuses the stop
    // without its arrival as Ok does; the arrival typed, Ok. The order is in
    // progress with that arrival, its General tab shows the stop's times,
    // and it keeps its one loaded movement and its miles, in the window's
    // fields, its movements and IFTA tabs and the orders list; it reads as
    // sent to the driver. Rolling the stop back from the order window takes
    // the times off again. (Runs after the tests that want NW-1001 waiting
    // for its dispatch.)
    function test_fDispatchingTheDemoLoadKeepsItsMiles() {
        const id = idOf("orders", "orderNumber", "NW-1001");
        const orderWindow = WindowFactory.editViewWindow("orders", id, null);
        verify(orderWindow !== null);
        WindowFactory.showWindow(orderWindow);
        tryVerify(() => orderWindow.page.item !== null && !orderWindow.page.editModel.loading, Settle.limitMs);
        // Clicks go to the window once it shows and is active, as a user's do.
        orderWindow.requestActivate();
        tryCompare(orderWindow, "active", true, Settle.limitMs);
        dismissAlerts(orderWindow);
        const model = orderWindow.page.editModel;
        const loadedField = findChild(orderWindow.page, "loadedMilesField");
        const totalField = findChild(orderWindow.page, "totalMilesField");
        const arrivalField = findChild(orderWindow.page, "realPickupFromField");
        const before = DispatchPageFixture.record("orders", id);
        const shown = value => Number(value).toLocaleString(Qt.locale(), "f", 3);
        const loadedBefore = shown(before.loadedMiles);
        const totalBefore = shown(Number(before.loadedMiles) + Number(before.emptyMiles));
        tryCompare(loadedField, "text", loadedBefore, Settle.limitMs);
        tryCompare(totalField, "text", totalBefore, Settle.limitMs);
        verify(!model.dispatched);
        compare(arrivalField.text, "", "not picked up yet");
        const openDispatch = () => {
            const dispatchButton = findChild(orderWindow.page, "dispatchButton");
            verify(dispatchButton, "the Dispatch button");
            tryVerify(() => dispatchButton.buttonVisible && dispatchButton.buttonEnabled, Settle.limitMs);
            mouseClick(dispatchButton);
            tryVerify(() => dispatchWindowOf(id) !== undefined, Settle.limitMs, "the dispatch window opens");
            window = dispatchWindowOf(id);
            window.requestActivate();
            tryCompare(window, "active", true, Settle.limitMs);
            tryVerify(() => window.page.item !== null && !window.page.editModel.loading, Settle.limitMs);
            const page = window.page.item;
            tryVerify(() => page.dispatchCurr.orderList.count > 0 && !page.preloader.running, Settle.limitMs, "the stops load");
            tryVerify(() => page.dispatchCurr.webMap.totalDistance > 0 && !page.processing, Settle.limitMs, "the map computes the routes");
            return page;
        };
        let page = openDispatch();
        let first = rows(page.dispatchCurr)[0];
        verify(first.checked, "the pickup comes checked");
        verify(first.dateFromEditable, "its arrival is the dispatcher's to enter");
        verify(first.deFrom.mandatory && !first.deFrom.readOnly);
        const ok = findChild(window.page, "okButton");
        verify(ok.enabled, "Ok is offered");
        verify(!window.page.modified, "nothing edited yet");
        // Half an hour into the appointment.
        const arrival = new Date(first.plannedDateFrom.getTime() + 30 * 60000);
        arrival.setSeconds(0, 0);
        const arrivalText = Qt.formatDateTime(arrival, "M/d/yyyy h:mm");

        // The customer's location update left off, then Cancel and Save:
        // the arrival is missing, nothing is dispatched.
        mouseClick(findChild(first, "sendUpdateBox"));
        verify(!first.sendLocationUpdate);
        verify(window.page.modified, "the window holds an edit");
        TestServer.clearRequestLog();
        mouseClick(findChild(window.page, "cancelButton"));
        tryVerify(() => window.page.unsavedDialog.opened, Settle.limitMs, "Save changes?");
        mouseClick(window.page.unsavedDialog.standardButton(T.Dialog.Save));
        tryCompare(window.page.messageNotifier, "text", "Please fill all required fields correctly.", Settle.limitMs);
        verify(window.visible, "the window stays open");
        verify(first.deFrom.highlightMandatory, "the arrival is marked");
        compare(DispatchPageFixture.record("orders", id).status, "Assigned");
        compare(stopsOf(id), ["Available", "Available"]);
        // Ok refuses it the same way.
        mouseClick(ok);
        verify(window.visible);
        compare(window.page.messageNotifier.text, "Please fill all required fields correctly.");
        compare(TestServer.requestCount("orders/" + id + "/stops/dispatch", "POST"), 0, "nothing sent");
        compare(DispatchPageFixture.record("orders", id).status, "Assigned");

        // The arrival typed again, then Ok.
        typeInto(first.deFrom, arrivalText);
        compare(first.actualDateFrom.getTime(), arrival.getTime());
        verify(!first.lateReasonBox.visible, "on time");
        shoot(window, "NW-1001-arrival");
        mouseClick(ok);
        tryVerify(() => !window || !window.visible, Settle.limitMs, "the dispatch window closes after the dispatch");
        window = null;
        // The order window reads the order again.
        dismissAlerts(orderWindow, false);
        const after = DispatchPageFixture.record("orders", id);
        compare(after.status, "InProgress");
        const stops = DispatchPageFixture.stops(id);
        compare(stops.map(s => s.status), ["Dispatched", "Available"]);
        compare(new Date(stops[0].actualDateFrom).getTime(), arrival.getTime(), "the stop's arrival");
        compare(Number(after.loadedMiles), Number(before.loadedMiles));
        compare(after.dispatched, true);
        tryCompare(model, "status", Order.InProgress, Settle.limitMs);
        tryVerify(() => model.realPickupFrom.getTime() === arrival.getTime(), Settle.limitMs, "the order's actual pickup");
        compare(arrivalField.text, Qt.formatDateTime(arrival, arrivalField.displayFormat));
        compare(findChild(orderWindow.page, "realPickupToField").text, "");
        shoot(orderWindow, "NW-1001-dispatched");
        tryCompare(loadedField, "text", loadedBefore, Settle.limitMs);
        tryCompare(totalField, "text", totalBefore, Settle.limitMs);
        tryVerify(() => model.dispatched, Settle.limitMs, "the Dispatched box is ticked");
        // One loaded movement, its miles those of the order.
        const movements = DispatchPageFixture.list("orders/" + id + "/movements", ["id", "status", "miles"]);
        compare(movements.filter(m => m.status === "Loaded").length, 1, JSON.stringify(movements));
        // The IFTA tab adds up to the same miles.
        model.updateIFTATable();
        const ifta = model.iftaModel;
        tryVerify(() => ifta.rowCount() > 0, Settle.limitMs, "the IFTA tab's rows");
        const milesColumn = ifta.columnCount() - 1;
        let iftaMiles = 0;
        for (let row = 0; row < ifta.rowCount(); ++row)
            iftaMiles += Number(ifta.data(ifta.index(row, milesColumn)));
        verify(Math.abs(iftaMiles - Number(after.loadedMiles) - Number(after.emptyMiles)) < 0.01, iftaMiles + " IFTA miles");

        // The orders list's row of the order.
        const list = WindowFactory.tableWindow("orders");
        WindowFactory.showWindow(list);
        const listModel = list.page.tableModel;
        tryVerify(() => listModel.rowCount() > 0, Settle.limitMs);
        let column = -1;
        const active = listModel.activeColumns();
        for (let c = 0; c < active.rowCount(); ++c) {
            if (String(active.data(active.index(c, 0), ColumnsModel.NameRole)) === "loadedMiles")
                column = c;
        }
        verify(column >= 0, "the Loaded Miles column");
        let row = -1;
        for (let r = 0; r < listModel.rowCount(); ++r) {
            if (String(listModel.rowId(r)) === id)
                row = r;
        }
        verify(row >= 0, "NW-1001 on the list's first page");
        compare(Number(listModel.data(listModel.index(row, column))), Number(before.loadedMiles));
        list.destroy();

        // Roll Back from the order window: the dispatched pickup is offered
        // checked; OK takes it back, and its times go off the General tab.
        const rollBack = findChild(orderWindow.page, "rollBackButton");
        tryVerify(() => rollBack.buttonVisible && rollBack.buttonEnabled, Settle.limitMs);
        mouseClick(rollBack);
        const dialogs = orderWindow.page.item.actionBar.dialogs;
        tryVerify(() => dialogs.stopsRollBack !== null && dialogs.stopsRollBack.opened, Settle.limitMs, "the roll-back dialog");
        const rollBackList = findChild(dialogs.stopsRollBack.contentItem, "rollBackList");
        tryVerify(() => rollBackList.count === 1 && rollBackList.itemAtIndex(0) !== null, Settle.limitMs);
        verify(findChild(rollBackList.itemAtIndex(0), "rollBackCheck").checked);
        mouseClick(findChild(dialogs.stopsRollBack, "rollBackOk"));
        tryVerify(() => !dialogs.stopsRollBack.visible, Settle.limitMs);
        tryCompare(model, "status", Order.Assigned, Settle.limitMs);
        dismissAlerts(orderWindow, false);
        tryCompare(arrivalField, "text", "", Settle.limitMs);
        verify(isNaN(model.realPickupFrom.getTime()));
        shoot(orderWindow, "NW-1001-rolled-back");
        verify(!DispatchPageFixture.record("orders", id).realShipperDateFrom);
        orderWindow.destroy();
    }
    // Dana Whitfield's load in progress (NW-1015: Chicago, Indianapolis,
    // St. Louis, all three dispatched, one loaded movement over them), rolled
    // back from its order window to the pickup as a dispatcher does, then
    // dispatched again with Ok: the movement stays whole through the roll
    // back, the window draws the route on from Chicago and its loaded miles,
    // and Ok sends the stop; the order's miles are its movement's.
    function test_gTheRolledBackDemoLoadIsDispatchedAgain() {
        const id = idOf("orders", "orderNumber", "NW-1015");
        const orderWindow = WindowFactory.editViewWindow("orders", id, null);
        verify(orderWindow !== null);
        WindowFactory.showWindow(orderWindow);
        tryVerify(() => orderWindow.page.item !== null && !orderWindow.page.editModel.loading, Settle.limitMs);
        orderWindow.requestActivate();
        tryCompare(orderWindow, "active", true, Settle.limitMs);
        dismissAlerts(orderWindow, false);
        const model = orderWindow.page.editModel;
        const loadedField = findChild(orderWindow.page, "loadedMilesField");
        const shown = value => Number(value).toLocaleString(Qt.locale(), "f", 3);
        const movementsOf = () => DispatchPageFixture.list("orders/" + id + "/movements", ["id", "status", "distance", "locked"]);
        const before = movementsOf();
        compare(before.length, 1, JSON.stringify(before));
        const miles = Number(before[0].distance);
        tryCompare(loadedField, "text", shown(miles), Settle.limitMs);

        // Roll Back: St. Louis comes checked; Indianapolis checked too.
        const rollBack = findChild(orderWindow.page, "rollBackButton");
        tryVerify(() => rollBack.buttonVisible && rollBack.buttonEnabled, Settle.limitMs);
        mouseClick(rollBack);
        const dialogs = orderWindow.page.item.actionBar.dialogs;
        tryVerify(() => dialogs.stopsRollBack !== null && dialogs.stopsRollBack.opened, Settle.limitMs, "the roll-back dialog");
        const rollBackList = findChild(dialogs.stopsRollBack.contentItem, "rollBackList");
        tryVerify(() => rollBackList.count === 3 && rollBackList.itemAtIndex(2) !== null, Settle.limitMs);
        mouseClick(findChild(rollBackList.itemAtIndex(1), "rollBackRowArea"));
        tryVerify(() => rollBackList.itemAtIndex(0).checked && rollBackList.itemAtIndex(1).checked && !rollBackList.itemAtIndex(2).checked);
        mouseClick(findChild(dialogs.stopsRollBack, "rollBackOk"));
        tryVerify(() => !dialogs.stopsRollBack.visible, Settle.limitMs);
        tryVerify(() => stopsOf(id).join() === "Dispatched,Available,Available", Settle.limitMs);
        dismissAlerts(orderWindow, false);
        const kept = movementsOf();
        compare(kept.map(m => [m.id, Number(m.distance)]), [[before[0].id, miles]], "the movement still holds the pickup");
        tryCompare(model, "status", Order.InProgress, Settle.limitMs);
        tryCompare(loadedField, "text", shown(miles), Settle.limitMs);
        shoot(orderWindow, "NW-1015-rolled-back");

        // Dispatch: Chicago stays dispatched, the route runs on from it.
        const dispatchButton = findChild(orderWindow.page, "dispatchButton");
        tryVerify(() => dispatchButton.buttonVisible && dispatchButton.buttonEnabled, Settle.limitMs);
        mouseClick(dispatchButton);
        tryVerify(() => dispatchWindowOf(id) !== undefined, Settle.limitMs, "the dispatch window opens");
        window = dispatchWindowOf(id);
        window.requestActivate();
        tryCompare(window, "active", true, Settle.limitMs);
        tryVerify(() => window.page.item !== null && !window.page.editModel.loading, Settle.limitMs);
        const page = window.page.item;
        const panel = page.dispatchCurr;
        tryVerify(() => panel.orderList.count === 3 && !page.preloader.running, Settle.limitMs, "the stops load");
        tryVerify(() => panel.webMap.totalDistance > 0 && !page.processing, Settle.limitMs, "the map computes the routes");
        // The truck's log has no hours: its empty row takes no height from
        // the map, which fills the rest of the panel.
        const eld = findChild(panel, "eldLogStatus");
        verify(eld !== null);
        verify(eld.height <= eld.implicitHeight + 1, "the log row is " + eld.height + " high for " + eld.implicitHeight);
        verify(panel.webMap.height > panel.height / 3, "the map is " + panel.webMap.height + " of " + panel.height);
        const items = rows(panel);
        verify(!items[0].checkable, "the pickup is dispatched");
        verify(items[1].checked, "Indianapolis comes checked");
        tryVerify(() => Number(panel.dispatchListModel.loadedDistance) > 300, Settle.limitMs, "loaded miles from Chicago on: " + panel.dispatchListModel.loadedDistance);
        compare(panel.loadedMilesText, shown(panel.dispatchListModel.loadedDistance));
        // The picture once the map has fitted the route (as NW-1001's).
        if (DispatchPageFixture.screenshotPath() !== "") {
            window.width = 1350;
            window.height = 800;
            // Time for the map to draw its tiles at the new size: the web
            // view's, not a request the page waits on.
            wait(3000);
        }
        shoot(window, "NW-1015-dispatch");
        if (items[1].deFrom.mandatory && items[1].deFrom.text === "") {
            const arrival = new Date(items[1].plannedDateFrom.getTime() + 30 * 60000);
            arrival.setSeconds(0, 0);
            typeInto(items[1].deFrom, Qt.formatDateTime(arrival, "M/d/yyyy h:mm"));
        }
        const dispatched = Number(panel.dispatchListModel.loadedDistance);
        mouseClick(findChild(window.page, "okButton"));
        tryVerify(() => !window || !window.visible, Settle.limitMs, "the dispatch window closes: " + (window ? window.page.messageNotifier.text : ""));
        window = null;
        dismissAlerts(orderWindow, false);
        compare(stopsOf(id), ["Dispatched", "Dispatched", "Available"]);
        const after = movementsOf();
        compare(after.length, 1, JSON.stringify(after));
        compare(after[0].id, before[0].id);
        compare(after[0].status, "Loaded");
        verify(Math.abs(Number(after[0].distance) - dispatched) < 0.001, after[0].distance + " against " + dispatched);
        const order = DispatchPageFixture.record("orders", id);
        compare(order.status, "InProgress");
        verify(Math.abs(Number(order.loadedMiles) - Number(after[0].distance)) < 0.001);
        compare(Number(order.emptyMiles), 0);
        tryCompare(loadedField, "text", shown(order.loadedMiles), Settle.limitMs);
        shoot(orderWindow, "NW-1015-dispatched-again");
        orderWindow.destroy();
    }
    // Tom Becker's load in progress (NW-1009: the truck came empty from
    // ACME Distribution in Dallas, where it delivered NW-1016, to Chicago,
    // then one loaded movement): its General tab, its Dispatch window and
    // the orders list all show its movements' empty, loaded and total miles,
    // the empty run's with them.
    function test_hTheDemoLoadsMilesAreItsMovements() {
        const id = idOf("orders", "orderNumber", "NW-1009");
        const movements = DispatchPageFixture.list("orders/" + id + "/movements", ["id", "status", "distance", "payUnit", "locationId"]);
        verify(movements.length > 0);
        const fromDallas = movements.filter(m => m.status === "Empty");
        compare(fromDallas.length, 1, JSON.stringify(movements));
        compare(String(fromDallas[0].locationId), idOf("locations", "name", "ACME Distribution"));
        // A connect gives an empty run no gross pay of its own.
        verify(Number(fromDallas[0].distance) > 0 && Number(fromDallas[0].payUnit) === 0, JSON.stringify(fromDallas[0]));
        let loaded = 0, empty = 0;
        for (const m of movements) {
            if (m.status === "Empty")
                empty += Number(m.distance);
            else
                loaded += Number(m.distance);
        }
        const shown = value => Number(value).toLocaleString(Qt.locale(), "f", 3);
        const orderWindow = WindowFactory.editViewWindow("orders", id, null);
        verify(orderWindow !== null);
        WindowFactory.showWindow(orderWindow);
        tryVerify(() => orderWindow.page.item !== null && !orderWindow.page.editModel.loading, Settle.limitMs);
        orderWindow.requestActivate();
        tryCompare(orderWindow, "active", true, Settle.limitMs);
        dismissAlerts(orderWindow, false);
        tryCompare(findChild(orderWindow.page, "loadedMilesField"), "text", shown(loaded), Settle.limitMs);
        compare(findChild(orderWindow.page, "emptyMilesField").text, shown(empty));
        compare(findChild(orderWindow.page, "totalMilesField").text, shown(loaded + empty));
        shoot(orderWindow, "NW-1009-general");
        orderWindow.destroy();

        // Every stop is dispatched: the map has only the locked route to draw.
        window = WindowFactory.editViewWindow("order_dispatch", id, null);
        verify(window !== null);
        WindowFactory.showWindow(window);
        tryVerify(() => window.page.item !== null && !window.page.editModel.loading, Settle.limitMs);
        const panel = window.page.item.dispatchCurr;
        tryVerify(() => panel.orderList.count === 3 && !window.page.item.preloader.running, Settle.limitMs, "the stops load");
        tryCompare(panel, "loadedMilesText", shown(loaded), Settle.limitMs);
        compare(panel.emptyMilesText, shown(empty));
        compare(panel.totalMilesText, shown(loaded + empty));
        shoot(window, "NW-1009-dispatch");
        const list = WindowFactory.tableWindow("orders");
        WindowFactory.showWindow(list);
        const listModel = list.page.tableModel;
        tryVerify(() => listModel.rowCount() > 0, Settle.limitMs);
        const columns = {};
        const active = listModel.activeColumns();
        for (let c = 0; c < active.rowCount(); ++c)
            columns[String(active.data(active.index(c, 0), ColumnsModel.NameRole))] = c;
        let row = -1;
        for (let r = 0; r < listModel.rowCount(); ++r) {
            if (String(listModel.rowId(r)) === id)
                row = r;
        }
        verify(row >= 0, "NW-1009 on the list's first page");
        // Each miles column the list shows (Loaded Miles at least).
        verify(columns["loadedMiles"] !== undefined, "the Loaded Miles column");
        for (const [name, miles] of [["loadedMiles", loaded], ["emptyMiles", empty], ["orderTotalMiles", loaded + empty]]) {
            if (columns[name] !== undefined)
                verify(Math.abs(Number(listModel.data(listModel.index(row, columns[name]))) - miles) < 0.001, name);
        }
        list.destroy();
    }
    // Maria Lopez's split load (NW-1020: truck 101 empty from St. Louis to
    // Green Bay, then two loaded legs), dispatched at its pickup and rolled
    // back again by the coordinator: after the roll back the order holds
    // what it held before the dispatch, its planned empty movement from St.
    // Louis with its miles and pay, the General tab's empty miles and gross
    // pay those of its movements; its history tells the dispatch as one.
    function test_iARolledBackPickupGivesBackThePlan() {
        verify(DispatchPageFixture.signIn("coordinator@northwind.example.com"));
        signedInAs = "coordinator@northwind.example.com";
        const id = idOf("orders", "orderNumber", "NW-1020");
        const orderWindow = WindowFactory.editViewWindow("orders", id, null);
        verify(orderWindow !== null);
        WindowFactory.showWindow(orderWindow);
        tryVerify(() => orderWindow.page.item !== null && !orderWindow.page.editModel.loading, Settle.limitMs);
        orderWindow.requestActivate();
        tryCompare(orderWindow, "active", true, Settle.limitMs);
        dismissAlerts(orderWindow, false);
        const shown = value => Number(value).toLocaleString(Qt.locale(), "f", 3);
        const emptyField = findChild(orderWindow.page, "emptyMilesField");
        const grossField = findChild(orderWindow.page, "grossPayField");
        const moves = () => DispatchPageFixture.list("orders/" + id + "/movements", ["id", "status", "distance", "payUnit", "locked"]);
        const emptyMoves = () => moves().filter(m => m.status === "Empty");
        const payOf = list => Math.round(list.reduce((sum, m) => sum + Number(m.payUnit), 0) * 100) / 100;
        compare(emptyMoves().length, 1);
        const planned = emptyMoves()[0];
        const plannedPay = payOf(moves());
        tryCompare(emptyField, "text", shown(planned.distance), Settle.limitMs);
        tryVerify(() => Math.abs(grossField.getMoney() - plannedPay) < 0.005, Settle.limitMs, "the gross pay is the movements': " + grossField.text + " against " + plannedPay);

        // Dispatch: the pickup comes checked; its arrival, then Ok.
        const dispatchButton = findChild(orderWindow.page, "dispatchButton");
        tryVerify(() => dispatchButton.buttonVisible && dispatchButton.buttonEnabled, Settle.limitMs);
        mouseClick(dispatchButton);
        tryVerify(() => dispatchWindowOf(id) !== undefined, Settle.limitMs, "the dispatch window opens");
        window = dispatchWindowOf(id);
        window.requestActivate();
        tryCompare(window, "active", true, Settle.limitMs);
        tryVerify(() => window.page.item !== null && !window.page.editModel.loading, Settle.limitMs);
        const page = window.page.item;
        tryVerify(() => page.dispatchCurr.orderList.count === 4 && !page.preloader.running, Settle.limitMs, "the stops load");
        tryVerify(() => page.dispatchCurr.webMap.totalDistance > 0 && !page.processing, Settle.limitMs, "the map computes the routes");
        const first = rows(page.dispatchCurr)[0];
        verify(first.checked, "the pickup comes checked");
        const arrival = new Date(first.plannedDateFrom.getTime() + 30 * 60000);
        arrival.setSeconds(0, 0);
        typeInto(first.deFrom, Qt.formatDateTime(arrival, "M/d/yyyy h:mm"));
        mouseClick(findChild(window.page, "okButton"));
        tryVerify(() => !window || !window.visible, Settle.limitMs, "the dispatch window closes: " + (window ? window.page.messageNotifier.text : ""));
        window = null;
        dismissAlerts(orderWindow, false);
        tryCompare(orderWindow.page.editModel, "status", Order.InProgress, Settle.limitMs);
        compare(stopsOf(id), ["Dispatched", "Available", "Available", "Available"]);
        compare(emptyMoves().length, 1);

        // Roll Back from the order window: the pickup comes checked; OK.
        const rollBack = findChild(orderWindow.page, "rollBackButton");
        tryVerify(() => rollBack.buttonVisible && rollBack.buttonEnabled, Settle.limitMs);
        mouseClick(rollBack);
        const dialogs = orderWindow.page.item.actionBar.dialogs;
        tryVerify(() => dialogs.stopsRollBack !== null && dialogs.stopsRollBack.opened, Settle.limitMs, "the roll-back dialog");
        const rollBackList = findChild(dialogs.stopsRollBack.contentItem, "rollBackList");
        tryVerify(() => rollBackList.count === 1 && rollBackList.itemAtIndex(0) !== null, Settle.limitMs);
        verify(findChild(rollBackList.itemAtIndex(0), "rollBackCheck").checked);
        mouseClick(findChild(dialogs.stopsRollBack, "rollBackOk"));
        tryVerify(() => !dialogs.stopsRollBack.visible, Settle.limitMs);
        tryCompare(orderWindow.page.editModel, "status", Order.Assigned, Settle.limitMs);
        dismissAlerts(orderWindow, false);
        const kept = emptyMoves();
        compare(kept.length, 1, "the planned empty movement is there again");
        compare(String(kept[0].id), String(planned.id));
        compare(Number(kept[0].distance), Number(planned.distance));
        compare(Number(kept[0].payUnit), Number(planned.payUnit));
        verify(!kept[0].locked, "planned again, not locked");
        tryCompare(emptyField, "text", shown(planned.distance), Settle.limitMs);
        compare(Number(DispatchPageFixture.record("orders", id).emptyMiles), Number(planned.distance));
        compare(payOf(moves()), plannedPay);
        tryVerify(() => Math.abs(grossField.getMoney() - plannedPay) < 0.005, Settle.limitMs, "the gross pay is the movements': " + grossField.text + " against " + plannedPay);
        // The dispatch's status change is no roll back.
        const history = DispatchPageFixture.list("orders/" + id + "/history", ["action", "comment"]);
        verify(!history.some(entry => entry.action === "OrderRollBack" && entry.comment === "Assigned to InProgress"), JSON.stringify(history));
        verify(history.some(entry => entry.action === "InfoSent" && entry.comment === "1 stop(s) dispatched, Assigned to InProgress"), JSON.stringify(history));
        shoot(orderWindow, "NW-1020-rolled-back");
        orderWindow.destroy();
    }
    // A truck of its own for each test, so that no previous order is found
    // unless the test makes one.
    function truck(number) {
        return DispatchPageFixture.addRecord("trucks", {
                "unitNumber": number,
                "trailerId": Number(shared.trailer),
                "locationId": Number(shared.yard),
                "locationDate": "2026-03-01T08:00:00Z",
                "mpG": 6.5
            });
    }
    // Clicks a field's input and types into it, then leaves it.
    function typeInto(field, text) {
        const input = findChild(field, "dateText") || field;
        mouseClick(input);
        tryVerify(() => input.activeFocus, Settle.limitMs);
        keySequence(StandardKey.SelectAll);
        keyClick(Qt.Key_Backspace);
        for (const character of text)
            keyClick(character);
        keyClick(Qt.Key_Tab);
    }

    Component {
        id: signalSpy
        SignalSpy {
        }
    }
}
