import QtQuick
import QtQuick.Controls as T
import QtTest
import ferrow.components
import ferrow.components.dialogs
import ferrow.models
import ferrow.testing
import ferrow.utils

// The search dialog factory, the nearby trucks dialog and the record picker.
TestCase {
    id: testCase
    function buttonTexts(dialog) {
        const box = dialog.footer;
        const texts = [];
        for (let i = 0; i < box.count; ++i)
            texts.push(box.itemAt(i).text);
        return texts.sort();
    }
    function spy(target, signalName) {
        return createTemporaryObject(spyComponent, testCase, {
                "target": target,
                "signalName": signalName
            });
    }
    function test_factory(data) {
        const factory = createTemporaryObject(factoryComponent, testCase);
        const table = TablesFactory.model(data.tag, null, "", testCase);
        verify(table, data.tag);
        const dialog = factory.searchDialog(table, testCase);
        if (data.dialog === "") {
            compare(dialog, null);
            return;
        }
        verify(dialog);
        compare(dialog.objectName, data.dialog);
        if (data.tag === "orders")
            compare(dialog.ordersModel, table);
        dialog.destroy();
    }
    function test_factory_data() {
        return [{
                "tag": "orders",
                "dialog": "OrdersSearchDialog"
            }, {
                "tag": "claims",
                "dialog": "ClaimsSearchDialog"
            }, {
                "tag": "changes_log",
                "dialog": "ChangesLogSearchDialog"
            }, {
                "tag": "drivers",
                "dialog": ""
            }, {
                "tag": "orders_accounting",
                "dialog": ""
            }];
    }
    function test_listPagesGetTheirSearchForm() {
        const orders = WindowFactory.tableWindow("orders", null);
        verify(orders);
        const dialog = orders.page.searchDialog;
        verify(dialog);
        compare(dialog.objectName, "OrdersSearchDialog");
        compare(dialog.ordersModel, orders.page.tableModel);
        verify(dialog.width <= orders.page.width);
        orders.destroy();
        const drivers = WindowFactory.tableWindow("drivers", null);
        verify(drivers);
        compare(drivers.page.searchDialog, null);
        drivers.destroy();
    }
    // Orders, Search, the pickup's Location: the picker shows a page of ten
    // locations and all their columns (Country among them) without
    // scrolling.
    function test_theLocationPickerShowsItsPageWhole() {
        const orders = WindowFactory.tableWindow("orders", null);
        verify(orders);
        WindowFactory.showWindow(orders);
        // The list window's own size, whatever the test screen's.
        orders.width = 1100;
        orders.height = 600;
        orders.requestActivate();
        tryCompare(orders, "active", true, 10000);
        const dialog = orders.page.searchDialog;
        dialog.open();
        tryVerify(() => dialog.opened);
        const field = findChild(dialog, "pickupLocation");
        const button = findChild(field, "searchButton");
        tryVerify(() => button.visible && !isPolishScheduled(dialog.contentItem), 5000);
        mouseClick(button);
        tryVerify(() => {
            const popup = findChild(field, "tablePopup");
            return popup !== null && popup.opened;
        }, 5000);
        const popup = findChild(field, "tablePopup");
        const table = findChild(popup.contentItem, "tableLoader").item.tableView;
        compare(table.model.limitCount, 10);
        // A full first page (the demo has more locations than that).
        tryCompare(table, "rowCount", 10, 10000);
        const body = table.contentTable;
        tryVerify(() => table.d.headerWidth > 0 && !isPolishScheduled(body));
        verify(table.d.headerWidth <= body.width, "every column shows: " + table.d.headerWidth + " in " + body.width);
        verify(body.contentHeight <= body.height, "ten rows show: " + body.contentHeight + " in " + body.height);
        verify(popup.width <= orders.width && popup.height <= orders.height);
        popup.close();
        dialog.close();
        orders.destroy();
    }
    function test_nearbyDialog() {
        const dialog = createTemporaryObject(nearbyComponent, testCase);
        const radius = findChild(dialog, "radiusField");
        verify(!radius.enabled);
        dialog.open();
        findChild(dialog, "dateField").date = new Date(2026, 11, 28);
        dialog.accept();
        verify(dialog.filterActive);
        findChild(dialog, "dateField").clear();
        dialog.open();
        dialog.accept();
        verify(!dialog.filterActive);
        findChild(dialog, "zipField").itemId = "60606";
        compare(dialog.zip, "60606");
        verify(radius.enabled);
        tryCompare(findChild(dialog, "cityField"), "text", "Chicago", 5000);
        compare(findChild(dialog, "stateField").text, "IL");
        radius.text = "100";
        dialog.open();
        dialog.accept();
        verify(dialog.filterActive);
        // The page hands the three to the trucks of the planning screen.
        const trucks = TablesFactory.model("trucks_planning", null, "", testCase);
        trucks.setNearbyFilters(dialog.zip, new Date(2026, 11, 28), dialog.radius);
        TestServer.clearRequestLog();
        const reset = spy(trucks, "modelReset");
        trucks.select();
        reset.wait(5000);
        const query = TestServer.requestLog("trucks-planning/list")[0].params;
        compare(query.nearbyZip, "60606");
        compare(query.nearbyDate, "2026-12-28");
        compare(query.nearbyRadius, "100");
    }
    function test_tableDialogButtonsAndAcceptance() {
        const dialog = createTemporaryObject(tableDialogComponent, testCase, {
                "table": "drivers",
                "field": "driverFullName",
                "message": "Pick the driver"
            });
        dialog.open();
        tryCompare(dialog, "opened", true);
        compare(buttonTexts(dialog), ["Cancel"]);
        const drivers = TablesFactory.model("drivers", null, "", testCase);
        const reset = spy(drivers, "modelReset");
        drivers.select();
        reset.wait(5000);
        const id = String(drivers.rowId(0));
        const accepted = spy(dialog, "idAccepted");
        dialog.itemId = id;
        verify(dialog.dataRetrieving);
        compare(buttonTexts(dialog), ["Cancel"]);
        tryCompare(dialog, "dataRetrieving", false, 5000);
        compare(buttonTexts(dialog), ["Cancel", "OK"]);
        const field = findChild(dialog, "searchField");
        tryVerify(() => field.text !== "", 5000);
        field.forceActiveFocus();
        keyClick(Qt.Key_Return);
        compare(accepted.count, 1);
        compare(accepted.signalArguments[0][0], id);
        compare(accepted.signalArguments[0][1], field.text);
        verify(!dialog.opened);
        // Each opening starts from the default id.
        dialog.open();
        tryCompare(dialog, "opened", true);
        verify(!dialog.chosen());
        compare(buttonTexts(dialog), ["Cancel"]);
    }
    function test_tableDialogShowsLookupErrors() {
        const dialog = createTemporaryObject(tableDialogComponent, testCase, {
                "table": "drivers",
                "field": "driverFullName"
            });
        dialog.open();
        tryCompare(dialog, "opened", true);
        TestServer.armFault("drivers/*", 500, 5);
        const notifier = dialog.messageNotifier;
        dialog.itemId = "987654";
        tryVerify(() => notifier.visible, 5000, "the lookup error is shown");
        TestServer.clearFaults();
    }

    name: "SearchPickers"
    visible: true
    when: windowShown

    Component {
        id: factoryComponent
        SearchDialogFactory {
        }
    }
    Component {
        id: nearbyComponent
        SearchNearbyTruckDialog {
        }
    }
    Component {
        id: tableDialogComponent
        TableDialog {
        }
    }
    Component {
        id: spyComponent
        SignalSpy {
        }
    }
}
