import QtQuick
import QtQuick.Controls as T
import QtTest
import ferrow.enums
import ferrow.testing
import ferrow.utils
import "../common/Settle.js" as Settle

// The stops and LTL tabs of a stored order and the stop page in its pop-up:
// which buttons a stop allows, moving and deleting stops, the date and
// type rules of the page, a tender stop's appointment, and joining LTL
// orders.
OrderTabsTestCase {
    id: testCase

    // Stops of the order `id` in this order; their ids.
    function addStops(id, stops) {
        return stops.map((fields, priority) => OrderTabsFixture.post("orders/" + id + "/stops", Object.assign({
                            "priority": priority
                        }, fields)));
    }
    // Closes the order window's "Assets Alerts" with its Ok, as a user does,
    // when the demo's assets bring it once the order has settled. An
    // order whose assets are known to have alerts (`expected`) waits for it
    // however late it comes: a modal alert that opens after the test went on
    // takes the clicks meant for the tab.
    function dismissAlerts(expected) {
        const alerts = window.page.item.dialogs.messageDialog;
        const shown = () => alerts.item !== null && alerts.item.opened;
        if (expected)
            tryVerify(shown, Settle.limitMs, "the Assets Alerts");
        // The alerts show once the order's look-ups have answered.
        Settle.idle(testCase, "the order's alerts");
        if (!shown())
            return;
        mouseClick(alerts.item.standardButton(T.Dialog.Ok));
        tryVerify(() => !alerts.item.visible, Settle.limitMs);
    }
    function openStops(id) {
        const page = open(id);
        activate(page, "Stops");
        const tab = page.tabs.stops;
        tryVerify(() => tab.made && page.editModel.stopsLoaded && tab.table.count > 0, Settle.limitMs);
        return tab;
    }
    function selectRow(tab, row, modifiers) {
        tab.table.selection.select(row, modifiers === undefined ? Qt.NoModifier : modifiers);
        tryVerify(() => tab.table.currentRow === row);
    }
    // The pop-up's stop page once it shows the stop.
    function stopPage(tab) {
        const popup = tab.popups.stopsPopup.item;
        tryVerify(() => popup && popup.opened && popup.page && popup.page.item, Settle.limitMs);
        tryVerify(() => !popup.page.editModel.loading, Settle.limitMs);
        return popup.page;
    }
    // Demo: NW-1001, Assigned to truck 101, Chicago pickup then St. Louis
    // delivery. Moving the delivery up asks for the truck's start point again
    // with the new first stop's date, which arrives as UTC text: the service
    // takes it and no error shows.
    function test_aStopMovedUpFindsTheTrucksStartPoint() {
        const id = OrderTabsFixture.list("orders", ["id", "orderNumber"]).filter(o => o.orderNumber === "NW-1001")[0].id;
        const tab = openStops(String(id));
        // Truck 101 carries an alert.
        dismissAlerts(true);
        compare(tab.table.count, 2);
        const notifier = window.page.messageNotifier;
        const startPoints = () => TestServer.requestLog("trucks/*/start-point");
        const move = (row, button) => {
            const before = startPoints().length;
            selectRow(tab, row);
            tryVerify(() => button.enabled, Settle.limitMs);
            mouseClick(button);
            tryVerify(() => startPoints().length > before, Settle.limitMs, "the start point is asked for");
            const asked = startPoints().pop();
            compare(asked.status, 200, decodeURIComponent(asked.query));
            const found = /(?:^|&)date=([^&]*)/.exec(asked.query);
            const date = found ? decodeURIComponent(found[1].replace(/\+/g, " ")) : null;
            verify(date !== null && !/GMT|UTC/.test(date), date);
        };
        move(1, tab.upButton);
        // The new first stop's date gives the truck another start point:
        // the modal question of it comes with the answer, and lies over
        // the tab until the user answers it (No keeps the order's).
        const question = window.page.item.dialogs.confirmChangeStartPointDialog;
        tryVerify(() => question.item !== null && question.item.opened, Settle.limitMs, "the question of the new start point");
        mouseClick(question.item.standardButton(T.Dialog.No));
        tryVerify(() => !question.item.visible, Settle.limitMs);
        tryCompare(tab.table, "count", 2, Settle.limitMs);
        Settle.idle(testCase, "the stops' reload");
        verify(!notifier.visible || notifier.text.indexOf("must read like") < 0, notifier.text);
        // Down again, as the demo has it.
        move(0, tab.downButton);
        verify(!notifier.visible || notifier.text.indexOf("must read like") < 0, notifier.text);
    }
    function test_aTenderStopIsReadOnlyAndGetsANewAppointment() {
        const tender = OrderTabsFixture.addRecord("edi-tenders", {
                "status": 2
            });
        const id = storedOrder({
                "tenderId": tender
            });
        const ids = addStops(id, [{
                    "type": "Stop",
                    "scheduledDateFrom": "2026-06-03T08:00:00Z",
                    "scheduledDateTo": "2026-06-03T10:00:00Z"
                }]);
        const tab = openStops(id);
        selectRow(tab, 0);
        tryVerify(() => tab.editButton.enabled);
        press(tab.editButton);
        const host = stopPage(tab);
        const page = host.item;
        // The stop as it comes from a tender: the service links it to the
        // tender's stop.
        host.editModel.tenderStopId = "7";
        tryVerify(() => page.appointmentButton.visible);
        verify(page.appointmentButton.enabled);
        verify(page.typeField.isReadOnly);
        verify(page.locationField.isReadOnly);
        verify(page.dateFromField.isReadOnly);
        verify(page.trailerField.isReadOnly);
        verify(page.commentField.isReadOnly);

        // Unchanged dates send nothing.
        const path = "edi-tender-stops/7/appointment";
        TestServer.clearRequestLog();
        press(page.appointmentButton);
        const dialog = page.appointmentDialog;
        tryVerify(() => dialog.opened);
        verify(!dialog.lateReasonVisible);
        dialog.accept();
        Settle.idle(testCase, "the appointment unchanged");
        compare(TestServer.requestLog(path).length, 0);

        // A From after the old To wants a reason; a To before the From is refused.
        press(page.appointmentButton);
        tryVerify(() => dialog.opened);
        dialog.dateFrom = new Date(Date.UTC(2026, 5, 4, 9, 0));
        dialog.dateTo = new Date(Date.UTC(2026, 5, 4, 8, 0));
        tryVerify(() => dialog.lateReasonVisible);
        verify(!dialog.okButton.enabled);
        dialog.lateReason = "AG";
        // The To field refuses a day before the From; so does the dialog.
        verify(!dialog.okButton.enabled);
        dialog.tryAccept();
        compare(dialog.messageNotifier.text, "Date To can not be erlier than Date From");
        verify(dialog.opened);
        dialog.dateTo = new Date(Date.UTC(2026, 5, 4, 11, 0));
        press(dialog.okButton);
        tryVerify(() => !dialog.opened);
    }
    function test_addIsForStoredOrdersOnly() {
        let page = open("");
        // The tab as its click makes it: a new order's stops tab offers no Add.
        page.tabs.stops.open();
        verify(!page.tabs.stops.addButton.enabled);
        window.page.d.modified = false;
        window.destroy();
        const tab = openStops((() => {
                    const id = storedOrder();
                    addStops(id, [{
                                "type": "Stop"
                            }]);
                    return id;
                })());
        verify(tab.addButton.enabled);
        press(tab.addButton);
        const stop = stopPage(tab);
        verify(stop.editModel.isNew);
    }

    // Demo: NW-1014, the LTL trip Madison -> Chicago on truck 103, which
    // comes empty from Omaha. A load from Peoria to Indianapolis joins it
    // from the LTL tab: the trip has four stops, and after Refresh its
    // loaded miles are the road over them and its IFTA tab those with the
    // empty run's (Wisconsin, Illinois, Indiana).
    function test_anLtlLoadAddedRelaysTheTripsMiles() {
        const numbered = number => OrderTabsFixture.list("orders", ["id", "orderNumber"]).filter(o => o.orderNumber === number)[0].id;
        const id = String(numbered("NW-1014"));
        const placeOf = name => String(OrderTabsFixture.list("locations", ["id", "name"]).filter(l => l.name === name)[0].id);
        const ltl = OrderTabsFixture.addOrder({
                "ltl": true,
                "status": "Unassigned",
                "type": "General",
                "customerId": shared.customer
            });
        addStops(ltl, [{
                    "type": "OrderPickup",
                    "locationId": Number(placeOf("Peoria Grain Terminal"))
                }, {
                    "type": "OrderDelivery",
                    "locationId": Number(placeOf("Indianapolis Hub"))
                }]);
        const before = Number(OrderTabsFixture.record("orders", id).loadedMiles);
        const page = open(id);
        dismissAlerts();
        activate(page, "LTL");
        const tab = page.tabs.ltl;
        tryVerify(() => tab.made);
        press(tab.addButton);
        tryVerify(() => tab.picker && tab.picker.opened);
        tab.picker.idAccepted(ltl, "");
        tryCompare(tab.table, "count", 1, Settle.limitMs);
        tab.picker.close();
        tryVerify(() => page.editModel.stopsModel.rowCount() === 4, Settle.limitMs, "four stops");

        // Refresh, as the user does, then the General tab and IFTA.
        activate(page, "General");
        // The window's own Refresh, beside Ok and Cancel (the tables'
        // pagers have one of that name too).
        const refreshes = [];
        const collect = item => {
            if (item.objectName === "refreshButton" && String(item).indexOf("PagerButton") < 0)
                refreshes.push(item);
            for (let i = 0; i < item.children.length; ++i)
                collect(item.children[i]);
        };
        collect(window.contentItem);
        compare(refreshes.length, 1);
        const refresh = refreshes[0];
        tryVerify(() => refresh.visible && refresh.enabled, Settle.limitMs, "Refresh");
        mouseClick(refresh);
        tryVerify(() => !window.page.editModel.loading, Settle.limitMs);
        const movements = OrderTabsFixture.list("orders/" + id + "/movements", ["id", "status", "distance"]);
        const loaded = movements.filter(m => m.status === "Loaded");
        compare(loaded.length, 1, JSON.stringify(movements));
        const miles = Number(loaded[0].distance);
        const empty = movements.filter(m => m.status === "Empty").reduce((sum, m) => sum + Number(m.distance), 0);
        verify(miles > before + 100, miles + " against " + before);
        const shown = value => Number(value).toLocaleString(Qt.locale(), "f", 3);
        tryCompare(findChild(window.page, "loadedMilesField"), "text", shown(miles), Settle.limitMs);
        activate(page, "IFTA");
        const ifta = page.editModel.iftaModel;
        tryVerify(() => ifta.rowCount() >= 3, Settle.limitMs, "the IFTA rows");
        const milesColumn = ifta.columnCount() - 1;
        let sum = 0;
        const states = [];
        for (let row = 0; row < ifta.rowCount(); ++row) {
            sum += Number(ifta.data(ifta.index(row, milesColumn)));
            states.push(String(ifta.data(ifta.index(row, 1))));
        }
        verify(Math.abs(sum - miles - empty) < 0.01, sum + " IFTA miles against " + miles + " and " + empty);
        verify(["WI", "IL", "IN"].every(state => states.join(" ").indexOf(state) >= 0), states.join());

        // The trip as the demo has it again.
        activate(page, "LTL");
        tab.table.selection.select(0, Qt.NoModifier);
        tryVerify(() => tab.removeButton.enabled);
        press(tab.removeButton);
        tryVerify(() => tab.removeDialog.opened);
        tab.removeDialog.accept();
        tryCompare(tab.table, "count", 0, Settle.limitMs);
        tryVerify(() => Math.abs(Number(OrderTabsFixture.record("orders", id).loadedMiles) - before) < 0.001, Settle.limitMs);
    }
    function test_buttonsFollowTheSelectedStop(data) {
        const id = storedOrder();
        addStops(id, [{
                    "type": "OrderPickup"
                }, {
                    "type": data.type,
                    "status": data.status || "Available"
                }, {
                    "type": "OrderDelivery"
                }]);
        const tab = openStops(id);
        selectRow(tab, 1);
        tryVerify(() => tab.editButton.enabled);
        compare(tab.copyButton.visible, data.copy, "copy");
        compare(tab.deleteButton.enabled, data.remove, "delete");
        compare(tab.upButton.enabled, data.move, "up");
        compare(tab.downButton.enabled, data.move, "down");

        // The order's own pick-up is never deleted; Up is off on the first row.
        selectRow(tab, 0);
        tryVerify(() => !tab.deleteButton.enabled);
        verify(!tab.upButton.enabled);
    }
    function test_buttonsFollowTheSelectedStop_data() {
        return [{
                "tag": "Stop",
                "type": "Stop",
                "copy": true,
                "remove": true,
                "move": true
            }, {
                "tag": "dispatched Delivery",
                "type": "Delivery",
                "status": "Dispatched",
                "copy": true,
                "remove": false,
                "move": false
            }, {
                "tag": "LTL pick-up",
                "type": "LTLPickup",
                "copy": false,
                "remove": false,
                "move": true
            }, {
                "tag": "split pick-up without LTL order",
                "type": "SplitPickup",
                "copy": false,
                "remove": false,
                "move": false
            }];
    }
    function test_deleteAsksAndAFaultKeepsTheTable() {
        const id = storedOrder();
        const ids = addStops(id, [{
                    "type": "Stop"
                }, {
                    "type": "Stop"
                }]);
        const tab = openStops(id);
        selectRow(tab, 1);
        tryVerify(() => tab.deleteButton.enabled);

        // No keeps the stop.
        press(tab.deleteButton);
        tryVerify(() => tab.deleteDialog.opened);
        compare(tab.deleteDialog.title, "Do you want to delete the selected item(s)?");
        compare(tab.deleteDialog.itemId, ids[1]);
        tab.deleteDialog.reject();
        compare(TestServer.requestCount("orders/" + id + "/stops/" + ids[1], "DELETE"), 0);

        // A refused DELETE shows the service's text in red; the rows stay.
        TestServer.armFault("orders/" + id + "/stops/" + ids[1], 409, 1, {
                "method": "DELETE",
                "body": {
                    "message": "The stop is on a settlement"
                }
            });
        press(tab.deleteButton);
        tryVerify(() => tab.deleteDialog.opened);
        tab.deleteDialog.accept();
        const notifier = window.page.messageNotifier;
        tryVerify(() => notifier.visible && notifier.text.indexOf("The stop is on a settlement") >= 0, Settle.limitMs);
        compare(String(notifier.background ? notifier.background.color : "#eb5858"), "#eb5858");
        compare(tab.table.count, 2);

        // Yes deletes it.
        press(tab.deleteButton);
        tryVerify(() => tab.deleteDialog.opened);
        tab.deleteDialog.accept();
        tryCompare(tab.table, "count", 1, Settle.limitMs);
    }
    // The LTL picker's conditions; joining and leaving reload both tables.
    function test_ltlPickerAddAndRemove() {
        const id = storedOrder();
        const ltl = OrderTabsFixture.addOrder({
                "ltl": true,
                "status": "Unassigned",
                "type": "General",
                "customerId": shared.customer
            });
        const page = open(id);
        activate(page, "LTL");
        const tab = page.tabs.ltl;
        tryVerify(() => tab.made);
        verify(tab.addButton.enabled);
        verify(!tab.removeButton.enabled);
        // The picker is made when Add first opens it.
        press(tab.addButton);
        tryVerify(() => tab.picker && tab.picker.opened);
        const conditions = [];
        const filters = tab.picker.filterModel.data;
        for (let i = 0; i < filters.length; ++i)
            conditions.push([filters[i].name, filters[i].operation, String(filters[i].value)]);
        compare(conditions, [["ltl", "=", "1"], ["status", "IN", "Unassigned,Assigned"], ["generalOrderId", "IS NULL", "1"], ["id", "<>", id], ["carrierId", "IS NULL", "1"]]);
        const stopsBefore = TestServer.requestCount("orders/" + id + "/stops*", "GET");
        tab.picker.idAccepted(ltl, "");
        tryCompare(tab.table, "count", 1, Settle.limitMs);
        tryVerify(() => TestServer.requestCount("orders/" + id + "/stops*", "GET") > stopsBefore, Settle.limitMs);
        tab.picker.close();
        tab.table.selection.select(0, Qt.NoModifier);
        tryVerify(() => tab.removeButton.enabled);
        press(tab.removeButton);
        tryVerify(() => tab.removeDialog.opened);
        compare(tab.removeDialog.title, "Do you want to remove the selected item(s)?");
        tab.removeDialog.accept();
        tryCompare(tab.table, "count", 0, Settle.limitMs);
    }
    function test_severalSelectedRowsTurnTheButtonsOff() {
        const id = storedOrder();
        addStops(id, [{
                    "type": "Stop"
                }, {
                    "type": "Stop"
                }, {
                    "type": "Stop"
                }]);
        const tab = openStops(id);
        tab.table.multipleSelect = true;
        selectRow(tab, 1);
        tryVerify(() => tab.editButton.enabled && tab.upButton.enabled);
        tab.table.selection.select(2, Qt.ControlModifier);
        tryVerify(() => !tab.editButton.enabled);
        verify(!tab.copyButton.enabled);
        verify(!tab.deleteButton.enabled);
        verify(!tab.upButton.enabled);
        verify(!tab.downButton.enabled);
    }
    function test_splitDropOffersDropAndHookPlacesOnly() {
        const id = storedOrder();
        addStops(id, [{
                    "type": "Stop"
                }]);
        const tab = openStops(id);
        press(tab.addButton);
        const host = stopPage(tab);
        const page = host.item;
        const stop = host.editModel;
        const column = page.locationFilter.data[0];
        stop.type = OrderStop.SplitDrop;
        compare(column.name, stop.trailerDropLimitation ? "DropAndHook" : "");
        stop.type = OrderStop.Stop;
        compare(column.name, "");
    }

    // Type and date rules of the page: which date fields are mandatory.
    function test_stopDatesMandatory(data) {
        const id = storedOrder();
        addStops(id, [{
                    "type": "Stop"
                }]);
        const tab = openStops(id);
        press(tab.addButton);
        const host = stopPage(tab);
        const page = host.item;
        const stop = host.editModel;
        stop.type = data.type;
        if (data.from)
            page.dateFromField.text = "6/3/2026 8:00";
        tryCompare(page.dateFromField, "mandatory", data.fromMandatory);
        compare(page.dateToField.mandatory, data.toMandatory);
    }
    function test_stopDatesMandatory_data() {
        return [{
                "tag": "Stop without dates",
                "type": OrderStop.Stop,
                "fromMandatory": false,
                "toMandatory": false
            }, {
                "tag": "Stop with one date",
                "type": OrderStop.Stop,
                "from": true,
                "fromMandatory": true,
                "toMandatory": true
            }, {
                "tag": "Pickup",
                "type": OrderStop.Pickup,
                "fromMandatory": true,
                "toMandatory": true
            }];
    }

    // On a tender's order the first stop never goes down, the last never up.
    function test_tenderEndsStayInPlace() {
        const tender = OrderTabsFixture.addRecord("edi-tenders", {
                "status": 2
            });
        const id = storedOrder({
                "tenderId": tender
            });
        addStops(id, [{
                    "type": "Stop"
                }, {
                    "type": "Stop"
                }, {
                    "type": "Stop"
                }]);
        const tab = openStops(id);
        selectRow(tab, 0);
        tryVerify(() => tab.table.moveStopEnabled);
        verify(!tab.downButton.enabled);
        selectRow(tab, 2);
        tryVerify(() => tab.table.moveStopEnabled);
        verify(!tab.upButton.enabled);
        selectRow(tab, 1);
        tryVerify(() => tab.upButton.enabled && tab.downButton.enabled);
    }
    function test_theMovedStopStaysSelected() {
        const id = storedOrder();
        const ids = addStops(id, [{
                    "type": "Stop"
                }, {
                    "type": "Stop"
                }, {
                    "type": "Stop"
                }]);
        const tab = openStops(id);
        selectRow(tab, 0);
        tryVerify(() => tab.downButton.enabled);
        press(tab.downButton);
        tryVerify(() => !tab.editModel.stopsLoaded || tab.table.currentRow === 1, Settle.limitMs);
        tryVerify(() => tab.editModel.stopsLoaded && tab.table.currentRow === 1, Settle.limitMs);
        compare(String(tab.table.selectedId), ids[0]);
        compare(String(tab.editModel.stopsModel.rowId(1)), ids[0]);
    }

    name: "StopsTab"
}
