import QtQuick
import QtTest
import ferrow.testing
import ferrow.utils

TestCase {
    id: testCase

    readonly property int administrator: 4
    readonly property int coordinator: 1
    readonly property int manager: 7

    function cleanup() {
        for (const window of WindowFactory.windowsList.slice()) {
            if (window && window.visible !== undefined)
                window.destroy();
        }
        WindowFactory.windowsList = [];
        WindowFactory.mainWindow = null;
    }
    function closeAndWait(window) {
        window.close();
        tryVerify(() => !WindowFactory.windowsList.includes(window));
    }
    function rightOf(key) {
        return Rights.string2right(key);
    }
    function test_argumentForms(data) {
        WindowFactory.mainWindow = owner;
        const window = data.call();
        verify(window);
        compare(window.visible, false);
        compare(window.page.title, data.title);
        compare(window.title, data.title);
        // A window for a parent stays above the parent's window; one without
        // is a top-level window of its own.
        compare(window.transientParent, data.attached ? host : null);
        compare(WindowFactory.windowsList[WindowFactory.windowsList.length - 1], window);
    }
    function test_argumentForms_data() {
        return [{
                "tag": "name only",
                "call": () => WindowFactory.createWindow("tests/RecordPage"),
                "title": "Order 1042",
                "attached": false
            }, {
                "tag": "name and parent",
                "call": () => WindowFactory.createWindow("tests/RecordPage", inner),
                "title": "Order 1042",
                "attached": true
            }, {
                "tag": "name and properties",
                "call": () => WindowFactory.createWindow("tests/RecordPage", {
                            "title": "Order 7"
                        }),
                "title": "Order 7",
                "attached": false
            }, {
                "tag": "name, properties and parent",
                "call": () => WindowFactory.createWindow("tests/RecordPage", {
                            "title": "Order 8"
                        }, inner),
                "title": "Order 8",
                "attached": true
            }];
    }
    function test_closedWindowsLeaveTheListOnTheNextAddition() {
        const first = WindowFactory.createWindow("tests/RecordPage");
        const second = WindowFactory.createWindow("tests/RecordPage");
        first.show();
        first.close();
        tryVerify(() => WindowFactory.windowsList[0] === null);
        compare(WindowFactory.windowsList.length, 2);
        const third = WindowFactory.createWindow("tests/RecordPage");
        compare(WindowFactory.windowsList, [second, third]);
    }
    function test_getParentAnalyticsName() {
        const window = WindowFactory.createWindow("tests/TabbedPage");
        const control = window.page.control;
        compare(WindowFactory.getParentAnalyticsName(control.children[0]), "Order/Stops");
        window.page.tabAnalyticsName = "";
        compare(WindowFactory.getParentAnalyticsName(control), "Order");
        compare(WindowFactory.getParentAnalyticsName(inner), undefined);
    }
    function test_getParentWindow() {
        compare(WindowFactory.getParentWindow(inner), host);
        compare(WindowFactory.getParentWindow(host), host);
        compare(WindowFactory.getParentWindow(loose.children[0]), testCase);
        compare(WindowFactory.getParentWindow(null), null);
    }
    function test_mainWindowOwnsWindowsWithoutParent() {
        const main = createTemporaryObject(mainComponent, host.contentItem);
        WindowFactory.mainWindow = main;
        const window = WindowFactory.createWindow("tests/RecordPage");
        verify(window);
        compare(window.transientParent, null);
        const page = window.page;
        const gone = createTemporaryObject(destructionSpy, testCase, {
                "target": page
            });
        main.destroy();
        tryVerify(() => gone.destroyed);
    }
    function test_missingPageGivesNoWindow() {
        const before = WindowFactory.windowsList.length;
        ignoreWarning(/Unable to create DynamicWindow.*qrc:\/\/\/qml\/pages\/no\/SuchPage.qml/);
        compare(WindowFactory.createWindow("no/SuchPage"), null);
        compare(WindowFactory.windowsList.length, before);
        // A record name outside the record table has no window.
        compare(WindowFactory.editViewWindow("no_such_record", 5), null);
        WindowFactory.openEditView("no_such_record");
        compare(WindowFactory.windowsList.length, before);
    }
    function test_removePlural(data) {
        compare(WindowFactory.removePlural(data.word), data.singular);
    }
    function test_removePlural_data() {
        return [{
                "tag": "ies",
                "word": "companies",
                "singular": "company"
            }, {
                "tag": "s",
                "word": "orders",
                "singular": "order"
            }, {
                "tag": "ss",
                "word": "address",
                "singular": "address"
            }, {
                "tag": "no s",
                "word": "staff",
                "singular": "staff"
            }];
    }
    function test_rights(data) {
        TestSession.signIn(7, data.type, data.rights.map(entry => typeof entry === "number" ? entry : rightOf(entry)));
        compare(WindowFactory[data.ask](data.name), data.expected);
    }
    function test_rights_data() {
        const everything = [];
        const none = [];
        return [{
                "tag": "zips list without any right",
                "type": coordinator,
                "rights": none,
                "ask": "canViewList",
                "name": "zips",
                "expected": true
            }, {
                "tag": "zips add, administrator",
                "type": administrator,
                "rights": everything,
                "ask": "canAdd",
                "name": "zips",
                "expected": false
            }, {
                "tag": "zips edit, administrator",
                "type": administrator,
                "rights": everything,
                "ask": "canEdit",
                "name": "zips",
                "expected": false
            }, {
                "tag": "zips view, administrator",
                "type": administrator,
                "rights": everything,
                "ask": "canView",
                "name": "zips",
                "expected": false
            }, {
                "tag": "zips delete, administrator",
                "type": administrator,
                "rights": everything,
                "ask": "canDelete",
                "name": "zips",
                "expected": false
            }, {
                "tag": "orders import, administrator",
                "type": administrator,
                "rights": everything,
                "ask": "canImport",
                "name": "orders",
                "expected": false
            }, {
                "tag": "drivers import, administrator",
                "type": administrator,
                "rights": everything,
                "ask": "canImport",
                "name": "drivers",
                "expected": true
            }, {
                "tag": "customer groups add asks customers_add",
                "type": coordinator,
                "rights": ["customers_add"],
                "ask": "canAdd",
                "name": "customer_groups",
                "expected": true
            }, {
                "tag": "customer groups add without customers_add",
                "type": coordinator,
                "rights": ["customers_edit"],
                "ask": "canAdd",
                "name": "customer_groups",
                "expected": false
            }, {
                "tag": "scheduled jobs edit by settlements_edit",
                "type": coordinator,
                "rights": ["settlements_edit"],
                "ask": "canEdit",
                "name": "scheduled_jobs",
                "expected": true
            }, {
                "tag": "movements list by settlements_view",
                "type": coordinator,
                "rights": ["settlements_view"],
                "ask": "canViewList",
                "name": "movements",
                "expected": true
            }, {
                "tag": "manager with bit 0: the movements list has no key of its own",
                "type": manager,
                "rights": [0, "settlements_edit"],
                "ask": "canViewList",
                "name": "movements",
                "expected": false
            }, {
                "tag": "movements view never",
                "type": administrator,
                "rights": everything,
                "ask": "canView",
                "name": "movements",
                "expected": false
            }, {
                "tag": "drivers view follows the list right",
                "type": coordinator,
                "rights": ["drivers_view"],
                "ask": "canView",
                "name": "drivers",
                "expected": true
            }, {
                "tag": "manager with bit 0: vendors delete, refused on purpose",
                "type": manager,
                "rights": [0, "vendors_view"],
                "ask": "canDelete",
                "name": "vendors",
                "expected": false
            }, {
                "tag": "manager with bit 0: companies delete",
                "type": manager,
                "rights": [0],
                "ask": "canDelete",
                "name": "companies",
                "expected": false
            }, {
                "tag": "manager with bit 0: drivers edit",
                "type": manager,
                "rights": [0],
                "ask": "canEdit",
                "name": "drivers",
                "expected": false
            }, {
                "tag": "manager with bit 0: trucks list",
                "type": manager,
                "rights": [0],
                "ask": "canViewList",
                "name": "trucks",
                "expected": false
            }, {
                "tag": "coordinator with bit 0: trucks view",
                "type": coordinator,
                "rights": [0],
                "ask": "canView",
                "name": "trucks",
                "expected": false
            }, {
                "tag": "coordinator with bit 0: scheduled jobs have no key of their own",
                "type": coordinator,
                "rights": [0, "settlements_view"],
                "ask": "canEdit",
                "name": "scheduled_jobs",
                "expected": false
            }, {
                "tag": "coordinator with bit 0: the scheduled jobs list goes with the settlements",
                "type": coordinator,
                "rights": [0],
                "ask": "canViewList",
                "name": "scheduled_jobs",
                "expected": false
            }, {
                "tag": "coordinator: scheduled jobs list by settlements_view",
                "type": coordinator,
                "rights": ["settlements_view"],
                "ask": "canViewList",
                "name": "scheduled_jobs",
                "expected": true
            }, {
                "tag": "coordinator with bit 0: add takes no second key",
                "type": coordinator,
                "rights": [0],
                "ask": "canAdd",
                "name": "trucks",
                "expected": false
            }, {
                "tag": "coordinator with bit 0: import takes no second key",
                "type": coordinator,
                "rights": [0],
                "ask": "canImport",
                "name": "trucks",
                "expected": false
            }, {
                "tag": "coordinator with bit 0: the list of changes is never edited",
                "type": coordinator,
                "rights": [0],
                "ask": "canEdit",
                "name": "changes_log",
                "expected": false
            }, {
                "tag": "coordinator with other rights: drivers edit",
                "type": coordinator,
                "rights": ["drivers_view", "trucks_edit"],
                "ask": "canEdit",
                "name": "drivers",
                "expected": false
            }, {
                "tag": "coordinator with other rights: drivers delete",
                "type": coordinator,
                "rights": ["drivers_view", "drivers_edit"],
                "ask": "canDelete",
                "name": "drivers",
                "expected": false
            }, {
                "tag": "coordinator with other rights: trailers list",
                "type": coordinator,
                "rights": ["trucks_view"],
                "ask": "canViewList",
                "name": "trailers",
                "expected": false
            }, {
                "tag": "coordinator: scheduled jobs delete by settlements_delete",
                "type": coordinator,
                "rights": ["settlements_delete"],
                "ask": "canDelete",
                "name": "scheduled_jobs",
                "expected": true
            }, {
                "tag": "coordinator: scheduled jobs delete without either key",
                "type": coordinator,
                "rights": ["settlements_view"],
                "ask": "canDelete",
                "name": "scheduled_jobs",
                "expected": false
            }, {
                "tag": "manager with only its own key: vendors edit",
                "type": manager,
                "rights": ["vendors_edit"],
                "ask": "canEdit",
                "name": "vendors",
                "expected": true
            }, {
                "tag": "nobody signed in with bit 0: drivers edit",
                "type": 0,
                "rights": [0],
                "ask": "canEdit",
                "name": "drivers",
                "expected": false
            }, {
                "tag": "nobody signed in without rights: drivers edit",
                "type": 0,
                "rights": none,
                "ask": "canEdit",
                "name": "drivers",
                "expected": false
            }, {
                "tag": "administrator: vendors delete",
                "type": administrator,
                "rights": everything,
                "ask": "canDelete",
                "name": "vendors",
                "expected": true
            }];
    }
    function test_showWindowRaisesAVisibleWindow() {
        const first = WindowFactory.createWindow("tests/RecordPage");
        WindowFactory.showWindow(first);
        tryCompare(first, "visible", true);
        const second = WindowFactory.createWindow("tests/RecordPage");
        WindowFactory.showWindow(second);
        tryCompare(second, "active", true);
        WindowFactory.showWindow(first);
        tryCompare(first, "active", true);
        WindowFactory.showWindow(null);
    }
    function test_singlePageHasOneWindowUntilClosed() {
        const first = WindowFactory.createWindow("planning/OrderPlanningPage");
        verify(first);
        compare(WindowFactory.createWindow("planning/OrderPlanningPage"), first);
        first.show();
        closeAndWait(first);
        const next = WindowFactory.createWindow("planning/OrderPlanningPage");
        verify(next);
        verify(next !== first);
        // Other pages get a new window every time.
        verify(WindowFactory.createWindow("tests/RecordPage") !== WindowFactory.createWindow("tests/RecordPage"));
    }

    name: "WindowFactory"

    Window {
        id: host
        height: 200
        visible: true
        width: 200

        Item {
            Item {
                id: inner
            }
        }
    }
    Item {
        id: loose
        Item {
        }
    }
    Component {
        id: mainComponent
        Item {
        }
    }
    Component {
        id: destructionSpy
        QtObject {
            property bool destroyed: false
            property QtObject target: null

            onTargetChanged: {
                if (target)
                    target.Component.destruction.connect(() => destroyed = true);
            }
        }
    }
    Item {
        id: owner
    }
}
