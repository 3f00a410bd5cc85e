import QtQuick
import QtQuick.Controls
import QtTest
import ferrow.components
import ferrow.testing
import ferrow.utils

TestCase {
    id: testCase

    readonly property int administrator: 4

    // Account types: Dispatcher 1, Administrator 4.
    readonly property int dispatcher: 1

    function init() {
        TestSession.signIn(7, dispatcher, [Rights.DriverView]);
    }
    function make(component, properties) {
        const object = createTemporaryObject(component, testCase, properties || {});
        verify(object);
        return object;
    }
    function test_checkRunsOnceWhenComplete() {
        const button = make(buttonComponent, {
                "rights": Rights.DriverView
            });
        button.rights = Rights.TruckView;
        verify(button.visible);
        TestSession.signIn(7, dispatcher, []);
        verify(button.visible);
    }
    function test_hiddenButtonIgnoresThePagesBinding() {
        const button = make(boundVisibilityComponent);
        verify(!button.visible);
        button.shown = false;
        button.shown = true;
        verify(!button.visible);
    }
    function test_rights(data) {
        TestSession.signIn(7, data.user, [Rights.DriverView]);
        const button = make(buttonComponent, data.rights === undefined ? {} : {
                "rights": data.rights
            });
        compare(button.visible, data.visible);
    }
    function test_rights_data() {
        return [{
                "tag": "all of a list held",
                "user": dispatcher,
                "rights": [Rights.DriverView],
                "visible": true
            }, {
                "tag": "one of a list missing",
                "user": dispatcher,
                "rights": [Rights.DriverView, Rights.TruckView],
                "visible": false
            }, {
                "tag": "single right held",
                "user": dispatcher,
                "rights": Rights.DriverView,
                "visible": true
            }, {
                "tag": "single right missing",
                "user": dispatcher,
                "rights": Rights.TruckView,
                "visible": false
            }, {
                "tag": "empty list",
                "user": dispatcher,
                "rights": [],
                "visible": true
            }, {
                "tag": "Empty right",
                "user": dispatcher,
                "rights": Rights.Empty,
                "visible": true
            }, {
                "tag": "no rights",
                "user": dispatcher,
                "rights": undefined,
                "visible": true
            }, {
                "tag": "administrator",
                "user": administrator,
                "rights": [Rights.DriverView, Rights.TruckView],
                "visible": true
            }];
    }
    function test_toolTipButtonKeepsItsPlaceWithoutTheButton() {
        const wrapper = make(toolTipButtonComponent, {
                "rights": Rights.TruckView
            });
        const button = wrapper.data[1];
        verify(!button.visible);
        verify(wrapper.visible);
        verify(wrapper.implicitWidth > 0);
        compare(wrapper.implicitWidth, button.implicitWidth);
        compare(wrapper.implicitHeight, 30);
    }

    height: 300
    name: "Rights"
    visible: true
    when: windowShown
    width: 400

    Component {
        id: buttonComponent
        Button {
            text: "Open"
        }
    }
    Component {
        id: boundVisibilityComponent
        Button {
            property bool shown: true

            rights: Rights.TruckView
            text: "Open"
            visible: shown
        }
    }
    Component {
        id: toolTipButtonComponent
        ButtonWithToolTip {
            text: "Send"
        }
    }
}
