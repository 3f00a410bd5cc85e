import QtQuick
import QtQuick.Controls
import QtTest
import ferrow.components
import ferrow.testing
import ferrow.utils

TestCase {
    id: testCase

    readonly property int userId: 42

    function closeWindow(window) {
        const destroyed = createTemporaryObject(spyComponent, testCase, {
                "target": window,
                "signalName": "closing"
            });
        window.close();
        compare(destroyed.count, 1);
    }
    function init() {
        TestSession.signIn(userId, 1, []);
    }
    function key(name) {
        return "WindowOptions_" + userId + "_" + name;
    }
    function openWindow(properties, page) {
        const window = createTemporaryObject(windowComponent, testCase, properties || {});
        verify(window);
        window.loadPage(page === undefined ? "tests/RecordPage" : page);
        verify(window.page);
        // Shown by the caller, as the window factory's callers do.
        window.show();
        return window;
    }
    function test_closedWindowStoresItsState() {
        Config.setLocalValue(key("orders_view"), "");
        const window = openWindow({
                "windowName": "orders_view"
            });
        window.x = 100;
        window.y = 80;
        window.width = 800;
        window.height = 700;
        closeWindow(window);
        compare(Config.getLocalValue(key("orders_view")), "0:100:80:800:700:0");
    }
    function test_dropDownRaisesTheMinimumAndGivesItBack() {
        const window = openWindow();
        window.page.popupOpened(true, 300, 200);
        compare(window.minimumWidth, 350);
        compare(window.minimumHeight, 250);
        verify(window.width >= 350);
        verify(window.height >= 250);
        window.page.popupOpened(false, 0, 0);
        compare(window.minimumWidth, 250);
        compare(window.minimumHeight, 150);
        compare(window.width, 250);
        compare(window.height, 200);
    }
    function test_fileWindowStoresNothing() {
        Config.setLocalValue(key("tests_RecordPage"), "");
        const window = openWindow({
                "saveWindowState": false
            });
        closeWindow(window);
        compare(Config.getLocalValue(key("tests_RecordPage")), "");
    }
    function test_missingPageLeavesAnEmptyWindow() {
        ignoreWarning(/Missing\.qml/);
        const window = createTemporaryObject(windowComponent, testCase);
        window.loadPage("tests/Missing");
        compare(window.page, null);
        compare(window.title, "");
        compare(window.minimumWidth, 300);
        compare(window.minimumHeight, 300);
        window.show();
        closeWindow(window);
    }
    function test_onlyTheFirstSlashOfTheNameIsReplaced() {
        const window = openWindow({
                "windowName": "planning/settlements/SettlementsPage"
            });
        compare(window.stateKey(), key("planning_settlements/SettlementsPage"));
    }
    function test_pageMayRefuseTheClose() {
        const window = openWindow();
        const page = window.page;
        page.refuseClose = true;
        window.close();
        compare(page.closingAsked, 1);
        verify(window.page);
        page.forceClose();
        compare(page.closingAsked, 1, "a forced close asks nothing");
    }
    function test_pageWithoutTheMembersStillWorks() {
        const window = openWindow({}, "tests/PlainItem");
        compare(window.title, "");
        compare(window.minimumWidth, 300);
        closeWindow(window);
    }
    function test_restoredSizeIsCutToTheScreen() {
        const screenWidth = Screen.width;
        Config.setLocalValue(key("tests_RecordPage"), "0:0:0:" + (screenWidth + 500) + ":300");
        const window = openWindow();
        compare(window.width, screenWidth);
    }
    function test_restoresState(data) {
        Config.setLocalValue(key("tests_RecordPage"), data.value);
        const window = openWindow();
        if (data.x >= 0) {
            compare(window.x, data.x);
            compare(window.y, data.y);
        }
        compare(window.width, data.width);
        compare(window.height, data.height);
        compare(window.tabPanelCompactMode, data.compact);
        compare(window.page.tabPanelCompactMode, data.compact);
    }
    function test_restoresState_data() {
        return [{
                "tag": "six fields",
                "value": "0:30:40:500:400:1",
                "x": 30,
                "y": 40,
                "width": 500,
                "height": 400,
                "compact": true
            }, {
                "tag": "five fields",
                "value": "0:30:40:500:400",
                "x": 30,
                "y": 40,
                "width": 500,
                "height": 400,
                "compact": false
            }, {
                "tag": "four fields",
                "value": "0:30:40:500",
                "x": -1,
                "y": -1,
                "width": 250,
                "height": 200,
                "compact": false
            }, {
                "tag": "nothing",
                "value": "",
                "x": -1,
                "y": -1,
                "width": 250,
                "height": 200,
                "compact": false
            }];
    }
    function test_takesTitleAndLimitsFromThePage() {
        const window = openWindow();
        compare(window.title, "Order 1042");
        compare(window.minimumWidth, 250);
        compare(window.minimumHeight, 150);
        compare(window.width, 250);
        compare(window.height, 200);
        window.page.title = "Order 1043";
        compare(window.title, "Order 1043");
    }
    function test_windowFromADetachedScreenComesBack() {
        Config.setLocalValue(key("tests_RecordPage"), "0:9000:7000:300:250");
        const window = openWindow();
        compare(window.x, Screen.virtualX + Screen.width - 300);
        compare(window.y, Screen.virtualY + Screen.height - 250);
    }
    function test_windowNameFollowsThePageName() {
        const window = openWindow();
        compare(window.windowName, "tests/RecordPage");
        window.page.windowName = "";
        compare(window.stateKey(), key("tests_RecordPage"));
    }

    name: "DynamicWindow"
    when: windowShown

    Component {
        id: windowComponent
        DynamicWindow {
        }
    }
    Component {
        id: spyComponent
        SignalSpy {
        }
    }
}
