import QtQuick
import QtTest
import ferrow.components
import ferrow.models
import ferrow.testing
import ferrow.utils

// The orders search: the conditions each field forms, what goes to the
// orders model instead, and what the local service returns for them.
TestCase {
    id: testCase

    property var dialog: null
    property var orders: null

    function field(name) {
        const found = findChild(dialog, name);
        verify(found, name);
        return found;
    }
    // The query of the last orders list request after a select.
    function listQuery() {
        TestServer.clearRequestLog();
        const reset = createTemporaryObject(spyComponent, testCase, {
                "target": orders,
                "signalName": "modelReset"
            });
        orders.filter = dialog.filter;
        orders.select();
        reset.wait(5000);
        const log = TestServer.requestLog("orders/list");
        verify(log.length > 0);
        return log[log.length - 1].params;
    }
    function make(properties) {
        orders = TablesFactory.model("orders", null, "", testCase);
        verify(orders);
        const props = Object.assign({
                "ordersModel": orders
            }, properties || {});
        dialog = createTemporaryObject(dialogComponent, testCase, props);
        verify(dialog);
        return dialog;
    }
    function spy(target, signalName) {
        return createTemporaryObject(spyComponent, testCase, {
                "target": target,
                "signalName": signalName
            });
    }
    function test_closingUnchangedReloadsOnlyWithRadiusOrGroups() {
        make();
        const filters = spy(dialog, "filterChanged");
        const invalidations = spy(dialog, "invalidateFilter");
        dialog.open();
        dialog.close();
        compare(filters.count, 0);
        compare(invalidations.count, 0);
        field("pickupZip").itemId = "60606";
        tryCompare(field("pickupRadius"), "enabled", true);
        field("pickupRadius").text = "25";
        dialog.open();
        dialog.close();
        compare(filters.count, 0);
        compare(invalidations.count, 1);
        const summary = dialog.filterLogText;
        dialog.open();
        dialog.close();
        compare(invalidations.count, 2);
        compare(dialog.filterLogText, summary);
        const query = listQuery();
        compare(query.pickupZip, "60606");
        compare(query.pickupRadius, "25");
    }
    function test_driverIsANamedFilter() {
        make();
        const driver = TestServer.addRecords("northwind", "drivers", {
                "firstName": "Search",
                "lastName": "Forms"
            })[0];
        const driverId = String(driver.id);
        TestServer.addRecords("northwind", "orders", [{
                    "orderNumber": "SF-1",
                    "driverId": driver.id
                }, {
                    "orderNumber": "SF-2",
                    "coDriverId": driver.id
                }, {
                    "orderNumber": "SF-3"
                }]);
        field("driverField").itemId = driverId;
        dialog.setFilter();
        compare(dialog.filter, "{\"driverSearchFilter\":{\"$sqlreplace\":[[\"'" + driverId + "'\"]]}}");
        TestServer.clearRequestLog();
        const reset = spy(orders, "modelReset");
        const ours = HttpFilterFormatter.formatColumnFilter("orderNumber", HttpFilterFormatter.StartsWith, "SF-");
        orders.filter = HttpFilterFormatter.formatCondition(HttpFilterFormatter.And, [dialog.filter, ours]);
        orders.select();
        reset.wait(5000);
        compare(TestServer.requestLog("orders/list")[0].status, 200);
        compare(orders.rowCount(), 2);
    }
    function test_groupsGoToTheModel() {
        make();
        const groups = dialog.groupsModel;
        tryVerify(() => groups.rowCount() > 0, 5000, "the order groups");
        const invalidations = spy(dialog, "invalidateFilter");
        groups.setData(groups.index(0, 0), true, MultiComboBoxModel.CheckedRole);
        dialog.open();
        dialog.close();
        compare(invalidations.count, 1);
        compare(dialog.filter, "");
        compare(listQuery().groups, String(groups.checkedValues()[0]));
        // Reset empties the groups and reloads the list once more.
        dialog.open();
        tryCompare(dialog, "opened", true);
        dialog.reset();
        compare(invalidations.count, 2);
        compare(groups.checkedValues().length, 0);
        compare(listQuery().groups, undefined);
    }
    function test_holdReplacesTheStatus() {
        make({
                "orderStatus": 3
            });
        compare(dialog.filter, "{\"status\":{\"$eq\":3}}");
        dialog.holdFilter = true;
        compare(dialog.filter, "{\"hold\":{\"$eq\":1}}");
        // Closing keeps the hold search without the status.
        dialog.open();
        dialog.close();
        compare(dialog.filter, "{\"hold\":{\"$eq\":1}}");
        dialog.holdFilter = false;
        compare(dialog.filter, "{\"status\":{\"$eq\":3}}");
    }
    function test_pickupRadiusMovesThePlaceToTheModel() {
        make();
        verify(!field("pickupRadius").enabled);
        field("pickupLocation").itemId = "3";
        tryCompare(field("pickupRadius"), "enabled", true);
        field("pickupRadius").text = "50";
        dialog.setFilter();
        compare(dialog.filter, "");
        verify(dialog.customFilterChanged);
        let query = listQuery();
        compare(query.pickupLocationId, "3");
        compare(query.pickupRadius, "50");
        field("pickupRadius").text = "";
        dialog.setFilter();
        compare(dialog.filter, "{\"pickupId\":{\"$eq\":\"3\"}}");
        query = listQuery();
        compare(query.pickupRadius, "0");
        compare(query.pickupLocationId, "3");
    }
    function test_resetKeepsADisabledStatus() {
        make({
                "orderStatus": 2,
                "orderStatusEnabled": false
            });
        field("bolField").text = "B-1";
        dialog.setFilter();
        dialog.open();
        tryCompare(dialog, "opened", true);
        dialog.reset();
        compare(field("bolField").text, "");
        compare(field("statusField").currentText, "In Progress");
        make({
                "orderStatus": 2
            });
        dialog.open();
        tryCompare(dialog, "opened", true);
        dialog.reset();
        compare(field("statusField").currentIndex, 0);
        compare(dialog.filter, "");
    }
    function test_statesTarpAndSummary() {
        make();
        field("pickupState").text = "TX , OK,NM";
        field("tarpField").currentIndex = 1; // "No Tarp"
        field("bolField").text = "B-77";
        field("statusField").currentIndex = 4; // "Delivered"
        dialog.setFilter();
        const parsed = JSON.parse(dialog.filter);
        const conditions = parsed["$and"];
        verify(conditions, dialog.filter);
        compare(JSON.stringify(conditions[0]), "{\"status\":{\"$eq\":3}}");
        compare(JSON.stringify(conditions[1]), "{\"tarp\":{\"$eq\":\"1\"}}");
        compare(JSON.stringify(conditions[2]), "{\"bol\":{\"$eq\":\"B-77\"}}");
        compare(JSON.stringify(conditions[3]), "{\"pickupState\":{\"$in\":[[\"'TX'\",\"'OK'\",\"'NM'\"]]}}");
        // The summary follows the form: BOL stands before Status.
        compare(dialog.filterLogText, "BOL = 'B-77' And Status = 'Delivered' And Tarp = 'No Tarp' And State = 'TX , OK,NM'");
        field("tarpField").currentIndex = 0;
        dialog.setFilter();
        verify(dialog.filter.indexOf("tarp") < 0);
    }

    name: "OrdersSearchDialog"
    visible: true
    when: windowShown

    Component {
        id: dialogComponent
        OrdersSearchDialog {
        }
    }
    Component {
        id: spyComponent
        SignalSpy {
        }
    }
}
