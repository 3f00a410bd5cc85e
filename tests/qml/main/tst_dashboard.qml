import QtQuick
import QtQuick.Controls
import QtTest
import ferrow.enums
import ferrow.models
import ferrow.testing
import ferrow.utils

// The dashboard of the main page after a real sign-in: its frames load
// their widgets, show the busy indicator on the first load only and
// reload after each load; the header filters write the widget's
// properties; figure lines and shortcut tiles.
TestCase {
    id: testCase

    readonly property var demo: TestServer.demo
    readonly property Component filterComponent: Qt.createComponent("qrc:/qml/pages/dashboard/WidgetFilter.qml")
    readonly property Component pageComponent: Qt.createComponent("qrc:/qml/pages/MainPage.qml")

    function cellOf(page, name) {
        const dashboard = findChild(page, "dashboard");
        for (let i = 0; i < dashboard.count; ++i) {
            const cell = dashboard.itemAtIndex(i);
            if (cell && cell.item && cell.item.name === name)
                return cell.item;
        }
        return null;
    }
    function cleanup() {
        MainTest.setActiveWidgets([]);
    }
    function init() {
        TestServer.clearFaults();
        TestServer.clearRequestLog();
        MainTest.noUpdate();
    }
    function lastQuery(path) {
        const log = TestServer.requestLog(path);
        return log.length ? log[log.length - 1].query : "";
    }
    function makePage() {
        const page = createTemporaryObject(pageComponent, testCase, {
                "width": 1200,
                "height": 800
            });
        verify(page, pageComponent.errorString());
        return page;
    }
    function signIn(email) {
        signedIn.clear();
        MainTest.signIn(email);
        signedIn.wait(15000);
    }
    function test_busyOnTheFirstLoadOnlyAndReloadAfterEach() {
        signIn(demo.admin.email);
        MainTest.setActiveWidgets(["Orders", "QuickAccess", "TopTenCustomers"]);
        TestServer.armDelay("widgets/orders", 3000);
        const page = makePage();
        // The chart has no frame yet: two cells.
        tryCompare(findChild(page, "dashboard"), "count", 2);
        tryVerify(() => cellOf(page, "Orders") !== null);
        const orders = cellOf(page, "Orders");
        verify(orders.widgetModel.loading);
        verify(orders.busy);
        tryCompare(orders.widgetModel, "loading", false);
        verify(!orders.busy);
        verify(orders.reloadTimer.running);

        // A later load shows no busy indicator; a failed one restarts the
        // reload as well.
        orders.reloadTimer.stop();
        TestServer.armFault("widgets/orders", 500, 1, {
                "delayMs": 200
            });
        orders.widgetModel.load();
        verify(orders.widgetModel.loading);
        verify(!orders.busy);
        tryCompare(orders.widgetModel, "loading", false);
        verify(orders.reloadTimer.running);

        // The shortcut panel loads once and does not reload.
        const tiles = cellOf(page, "Quick Access");
        verify(tiles);
        verify(!tiles.reloadTimer.running);
    }
    function test_comboFilterBothWays() {
        signIn(demo.admin.email);
        MainTest.setActiveWidgets(["TopTenRoutes"]);
        const list = createTemporaryObject(widgetsComponent, testCase);
        compare(list.rowCount(), 1);
        const chart = list.data(list.index(0, 0), WidgetsListModel.WidgetModelRole);
        const filter = createTemporaryObject(filterComponent, testCase, {
                "filterModel": chart.periodFilterModel,
                "filterProperty": "calcByPeriod",
                "type": WidgetFilterType.ComboBox,
                "widgetModel": chart
            });
        const combo = findChild(filter, "comboFilter");
        // "This Month" to start with.
        compare(combo.currentValue, 2);
        combo.currentIndex = combo.indexOfValue(5);
        combo.activated(combo.currentIndex);
        compare(chart.calcByPeriod, 5);
        chart.calcByPeriod = 7;
        compare(combo.currentValue, 7);
        tryCompare(chart, "loading", false);
    }
    function test_linesAlternateAndShowTheirToolTips() {
        signIn(demo.admin.email);
        MainTest.setActiveWidgets(["DriversAndEquipment"]);
        const page = makePage();
        tryCompare(findChild(page, "dashboard"), "count", 1);
        tryVerify(() => cellOf(page, "Drivers and Equipment") !== null);
        const cell = cellOf(page, "Drivers and Equipment");
        const lines = findChild(cell, "lines");
        tryVerify(() => lines.itemAtIndex(1) !== null);
        const first = lines.itemAtIndex(0);
        const second = lines.itemAtIndex(1);
        verify(!Qt.colorEqual(first.color, second.color));
        compare(first.title, "Active Drivers");
        compare(second.title, "Drivers without Truck");
        compare(second.toolTip, "Active drivers no truck names");
        // The drivers and equipment figures have no filters.
        verify(!cell.widgetModel.filtersVisible);
        compare(findChild(cell, "switchFilter"), null);
    }
    function test_switchFilterMovesOn(data) {
        signIn(demo.admin.email);
        MainTest.setActiveWidgets(["Orders"]);
        const page = makePage();
        tryCompare(findChild(page, "dashboard"), "count", 1);
        tryVerify(() => cellOf(page, "Orders") !== null);
        const cell = cellOf(page, "Orders");
        tryCompare(cell.widgetModel, "loading", false);
        let switcher = findChild(cell, "switchFilter");
        if (data.choices.length > 0) {
            const list = createTemporaryObject(choicesComponent, testCase);
            for (const choice of data.choices)
                list.addItem(choice, 0);
            const filter = createTemporaryObject(filterComponent, testCase, {
                    "filterModel": list,
                    "filterProperty": "calcByPickup",
                    "type": WidgetFilterType.Switch,
                    "widgetModel": cell.widgetModel
                });
            switcher = findChild(filter, "switchFilter");
        }
        for (const expected of data.clicks) {
            findChild(switcher, "switchArea").clicked(null);
            compare(cell.widgetModel.calcByPickup, expected);
            tryCompare(cell.widgetModel, "loading", false);
            compare(lastQuery("widgets/orders").endsWith(expected ? "type=pickup" : "type=delivery"), true);
        }
    }
    function test_switchFilterMovesOn_data() {
        return [{
                "tag": "two choices: the widget's own",
                "choices": [],
                "clicks": [false, true]
            }, {
                "tag": "three choices",
                "choices": ["Pickup", "Delivery", "Both"],
                "clicks": [false, false, true]
            }];
    }
    function test_tilesOpenTheirWindows(data) {
        signIn(demo.admin.email);
        MainTest.setActiveWidgets(["QuickAccess"]);
        const page = makePage();
        tryCompare(findChild(page, "dashboard"), "count", 1);
        tryVerify(() => cellOf(page, "Quick Access") !== null);
        const cell = cellOf(page, "Quick Access");
        tryVerify(() => findChild(cell, "tile_" + data.title) !== null);
        // qmllint disable unqualified
        const factory = WindowFactory;
        // qmllint enable unqualified
        const last = () => factory.windowsList[factory.windowsList.length - 1];
        const before = last();
        findChild(findChild(cell, "tile_" + data.title), "tileArea").clicked(null);
        tryVerify(() => last() && last() !== before, 20000);
        verify(last().page);
        last().close();
    }
    function test_tilesOpenTheirWindows_data() {
        return [{
                "tag": "a list",
                "title": "Drivers"
            }, {
                "tag": "a page",
                "title": "Planning"
            }, {
                "tag": "a new record",
                "title": "New Order"
            }];
    }

    height: 800
    name: "Dashboard"
    when: windowShown
    width: 1200

    Component {
        id: choicesComponent
        ComboBoxListModel {
        }
    }
    Component {
        id: widgetsComponent
        WidgetsListModel {
        }
    }
    SignalSpy {
        id: signedIn
        signalName: "signedIn"
        target: MainTest
    }
}
