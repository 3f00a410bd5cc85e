import QtQuick
import QtTest
import ferrow.testing
import ferrow.utils
import "../common/Settle.js" as Settle

// The truck page against the local service: what opening a stored truck
// asks, the sub-record tabs of a new truck, tables fetched per click, the
// delete question, the coordinator questions and the extra menu.
FleetTestCase {
    id: testCase
    // Every click of Charges fetches the table and asks for the charges due.
    function test_chargesTwiceAskTwice() {
        const id = idOf("trucks", "unitNumber", "101");
        const page = open("trucks", id);
        activate(page, "Charges");
        activate(page, "General");
        activate(page, "Charges");
        tryVerify(() => TestServer.requestCount("trucks/" + id + "/recurring-charges/create-charges", "POST") === 2, Settle.limitMs);
        tryVerify(() => TestServer.requestCount("trucks/" + id + "/charges*", "GET") >= 2, Settle.limitMs);
    }
    // Choosing a driver: a different coordinator asks; Cancel puts the
    // previous driver back once, without asking again.
    function test_coordinatorQuestion(data) {
        const id = idOf("trucks", "unitNumber", data.truck);
        const page = open("trucks", id);
        const model = page.editModel;
        const previous = model.driverId;
        const driver = idOf("drivers", "lastName", data.driver);
        TestServer.clearRequestLog();
        model.driverId = driver;
        tryVerify(() => TestServer.requestCount("drivers/" + driver + "/coordinator") === 1, Settle.limitMs);
        const dialog = page.updateExistingCoordinatorDialog;
        if (!data.asks) {
            Settle.idle(testCase, "the coordinator's look-up");
            verify(!dialog.visible);
            return;
        }
        tryCompare(dialog, "opened", true);
        verify(dialog.text.indexOf("Please note! This will change the coordinator") === 0, dialog.text);
        dialog.reject();
        tryCompare(dialog, "visible", false);
        compare(model.driverId, previous);
        Settle.idle(testCase, "the driver put back");
        verify(!dialog.visible, "no second question");
        compare(TestServer.requestCount("drivers/*/coordinator"), 1);
    }
    function test_coordinatorQuestion_data() {
        return [{
                "tag": "same coordinator",
                "truck": "101",
                "driver": "O'Connor",
                "asks": false
            }, {
                "tag": "no coordinator",
                "truck": "101",
                "driver": "Novak",
                "asks": false
            }, {
                "tag": "other coordinator",
                "truck": "103",
                "driver": "O'Connor",
                "asks": true
            }];
    }
    // Delete or Remove: the question, the request, the reload; a fault
    // keeps the rows and shows the service's text.
    function test_delete(data) {
        const id = idOf("trucks", "unitNumber", "101");
        const page = open("trucks", id);
        activate(page, data.tab);
        const tab = page.tabs[data.member];
        tryVerify(() => tab.made && tab.table.count > 0, Settle.limitMs);
        const rows = tab.table.count;
        tab.table.currentRow = 0;
        tab.table.d.updateSelectedId();
        const rowId = String(tab.table.selectedId);
        TestServer.armFault("trucks/" + id + "/" + data.path + "/" + rowId, 500, 1, {
                "method": "DELETE",
                "body": {
                    "message": "Record is locked"
                }
            });
        press(tab.deleteButton);
        const dialog = page.warningDialog;
        tryCompare(dialog, "opened", true);
        compare(dialog.title, data.question);
        dialog.accept();
        tryVerify(() => window.page.messageNotifier.text.indexOf("Record is locked") >= 0, Settle.limitMs);
        compare(tab.table.count, rows, "a fault keeps the rows");
        const before = TestServer.requestCount("trucks/" + id + "/" + data.path + "*", "GET");
        press(tab.deleteButton);
        tryCompare(dialog, "opened", true);
        dialog.accept();
        tryVerify(() => TestServer.requestCount("trucks/" + id + "/" + data.path + "/" + rowId, "DELETE") === 2, Settle.limitMs);
        tryVerify(() => TestServer.requestCount("trucks/" + id + "/" + data.path + "*", "GET") > before, Settle.limitMs, "reloaded");
    }
    function test_delete_data() {
        return [{
                "tag": "odometer",
                "tab": "Odometer",
                "member": "odometer",
                "path": "odometers",
                "question": "Do you want to delete the selected item(s)?"
            }, {
                "tag": "toll removed",
                "tab": "Tolls Transactions",
                "member": "tolls",
                "path": "tolls",
                "question": "Do you want to remove the selected item(s)?"
            }];
    }
    function test_extraMenu() {
        const id = idOf("trucks", "unitNumber", "101");
        const page = open("trucks", id);
        verify(page.extraMenu.ordersItem.enabled);
        page.extraMenu.openOrders();
        const list = WindowFactory.windowsList.find(entry => entry && entry !== window && entry.visible);
        verify(list, "the orders list opens");
    }
    // Truck 101's movements history: locked to the truck and already
    // running; a double click opens the row's order.
    function test_movementsFromTruck() {
        const id = idOf("trucks", "unitNumber", "101");
        const page = open("trucks", id);
        const item = page.extraMenu.movementsItem;
        verify(EditFactory.hasWindowPage("reports/MovementHistoryPage"), "the report page is in the program");
        verify(item.enabled);
        page.extraMenu.openMovements();
        const report = WindowFactory.windowsList.find(entry => entry && entry !== window && entry.visible);
        verify(report, "the movements window opens");
        const history = report.page;
        compare(history.controller.truckId, id);
        verify(!history.controller.truckEnabled);
        verify(!history.eTruck.enabled);
        verify(history.controller.progress >= 0, "the report runs at once");
        compare(history.calculateButton.text, "Cancel");
        tryVerify(() => history.controller.progress < 0, Settle.limitMs);
        const table = history.controller.reportModel;
        verify(table.rowCount() > 0, "truck 101 has movements in the period");
        compare(table.cellData(0, "truck"), "101");
        compare(history.calculateButton.text, "Calculate");
        const before = WindowFactory.windowsList.length;
        history.openCell(0, 0);
        tryVerify(() => WindowFactory.windowsList.length > before, Settle.limitMs, "the order opens");
    }
    function test_newTruckEnablesItsTabsOnItsFirstSave() {
        const page = open("trucks", "");
        const list = page.tabPanelModel.data;
        verify(list[0].enabled);
        for (let i = 1; i < list.length; ++i)
            verify(!list[i].enabled, list[i].text + " off for a new truck");
        const model = page.editModel;
        model.unit = "FP-NEW-" + Date.now() % 100000;
        model.make = "Volvo";
        model.plate = "FP1";
        model.state = "IL";
        model.expirationDate.date = new Date(2031, 0, 1);
        model.companyId = idOf("companies", "name", "Northwind Freight Lines");
        model.ownerId = idOf("vendors", "name", TestServer.record(FleetFixture.tenant(), "vendors", 1).name);
        window.page.save();
        tryVerify(() => model.itemId !== "", 15000, window.page.messageNotifier.text);
        tryVerify(() => list[1].enabled, Settle.limitMs, "tabs on after the first save");
        verify(list[list.length - 1].enabled);
    }
    // Add opens a fresh page per opening with the truck set; the window
    // grows to hold the pop-up and takes its size back.
    function test_odometerPopup() {
        const id = idOf("trucks", "unitNumber", "101");
        const page = open("trucks", id);
        activate(page, "Odometer");
        const tab = page.tabs.odometer;
        tryVerify(() => tab.made, Settle.limitMs);
        const popup = page.odometerPopup;
        const minimum = window.minimumHeight;
        press(tab.addButton);
        tryCompare(popup, "opened", true);
        const first = popup.page.editModel;
        compare(first.truckId, id);
        compare(window.minimumHeight, Math.max(minimum, popup.height + 50));
        popup.close();
        tryCompare(popup, "visible", false);
        compare(window.minimumHeight, minimum);
        press(tab.addButton);
        tryCompare(popup, "opened", true);
        verify(popup.page.editModel !== first, "a fresh model per opening");
        const field = popup.page.item.odometerField;
        field.text = "123456";
        compare(popup.page.editModel.odometer, 123456);
        const before = TestServer.requestCount("trucks/" + id + "/odometers*", "GET");
        popup.page.save();
        tryVerify(() => TestServer.requestCount("trucks/" + id + "/odometers", "POST") === 1, Settle.limitMs);
        compare(TestServer.requestLog("trucks/" + id + "/odometers")[0].body.odometer, 123456);
        tryVerify(() => TestServer.requestCount("trucks/" + id + "/odometers*", "GET") > before, Settle.limitMs, "reloaded");
    }

    // The odometer pop-up shows its date, odometer and comments whole, and
    // its buttons, without scrolling.
    function test_odometerPopupShowsEveryField() {
        const id = idOf("trucks", "unitNumber", "101");
        const page = open("trucks", id);
        activate(page, "Odometer");
        const tab = page.tabs.odometer;
        tryVerify(() => tab.made, Settle.limitMs);
        const popup = page.odometerPopup;
        press(tab.addButton);
        tryCompare(popup, "opened", true);
        tryVerify(() => popup.page && popup.page.item, Settle.limitMs);
        const form = popup.page.item;
        const view = popup.page.viewLoader.parent.parent;
        tryVerify(() => {
            for (const field of [form.dateField, form.odometerField, form.commentField]) {
                const top = field.mapToItem(view, 0, 0).y;
                if (top < 0 || top + field.height > view.height)
                    return false;
            }
            return true;
        }, Settle.limitMs, "every field inside the pop-up");
        compare(view.contentY, 0);
        verify(popup.width >= 400 && popup.height >= 170, "at least the pop-up's own size");
        verify(popup.y >= 0 && popup.y + popup.height <= popup.parent.height, "inside the window");
        popup.close();
    }

    // The sub-record lists of a stored truck are not fetched before their tab.
    // At the window's first size the tab rail draws each tab's icon in its
    // own colour, white (grey for a tab that is off): the icon's letters
    // are cut out of its tile, so the rail shows through them, and no two
    // tabs draw the same picture.
    function test_tabIconsKeepTheirShapesInTheRail() {
        const page = open("trucks", idOf("trucks", "unitNumber", "101"));
        // Its alert first, as the user closes it.
        tryCompare(page.alertDialog, "opened", true, Settle.limitMs);
        page.alertDialog.close();
        tryCompare(page.alertDialog, "visible", false);
        const panel = window.page.tabPanel;
        const list = panel.list;
        const drawn = {};
        let looked = 0;
        for (let i = 0; i < list.count; ++i) {
            list.positionViewAtIndex(i, ListView.Contain);
            const row = list.itemAtIndex(i);
            if (!row || !row.elementVisible)
                continue;
            waitForRendering(list, 5000);
            let icon = null;
            const find = item => {
                for (let c = 0; c < item.children.length; ++c) {
                    const child = item.children[c];
                    if (icon)
                        return;
                    if (child.icon !== undefined && child.icon.name === (row.iconName !== "" ? row.iconName : "next"))
                        icon = child;
                    else
                        find(child);
                }
            };
            find(row);
            verify(icon !== null, row.text + " has an icon");
            const shape = FleetFixture.iconShape(icon, row.elementEnabled ? "#FEFEFE" : "#808080");
            verify(shape.tint > 40, row.text + " drawn: " + JSON.stringify(shape));
            verify(shape.holes > 12, row.text + " shows its letters:\n" + shape.shape);
            verify(drawn[shape.shape] === undefined, row.text + " drawn as " + drawn[shape.shape] + ":\n" + shape.shape);
            drawn[shape.shape] = row.text;
            ++looked;
        }
        verify(looked >= 12, looked + " tabs looked at");
    }
    function test_storedTruckAsksRecordCountersAndAlertOnly() {
        const id = idOf("trucks", "unitNumber", "101");
        const page = open("trucks", id);
        tryVerify(() => TestServer.requestCount("trucks/" + id + "/counters") === 1, Settle.limitMs);
        tryVerify(() => TestServer.requestCount("trucks/" + id + "/comments*") >= 1, Settle.limitMs);
        const asked = TestServer.requestLog("trucks/" + id + "/*").map(entry => entry.path);
        for (const path of asked) {
            verify(!/\/(inspections|charges|recurring-charges|odometers|tolls|maintenances|tickets|claims|accidents|inventory|files|fuel-card-transactions|vehicle-inspections)(\/|$)/.test(path.replace(/^\/api\/app\//, "").split("?")[0]), "no list before a click: " + path);
        }
        verify(!page.tabs.odometer.made);
        activate(page, "Odometer");
        verify(page.tabs.odometer.made);
        tryVerify(() => TestServer.requestCount("trucks/" + id + "/odometers*", "GET") === 1, Settle.limitMs);
    }

    name: "TruckPage"
}
