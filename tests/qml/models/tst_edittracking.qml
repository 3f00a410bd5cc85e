import QtQuick
import QtQuick.Controls
import QtTest
import ferrow.models

// Edit tracking of a record page: the page connects each control's change
// signal to its record model, which reports modified() for changes a user
// can make.
TestCase {
    id: testCase
    function makeTracked(properties) {
        const model = createTemporaryObject(modelComponent, testCase);
        const field = createTemporaryObject(fieldComponent, testCase, properties || {});
        const spy = createTemporaryObject(spyComponent, testCase, {
                "target": model,
                "signalName": "modified"
            });
        return {
            "model": model,
            "field": field,
            "spy": spy
        };
    }
    function test_connectedTwiceReportsOncePerChange() {
        const tracked = makeTracked();
        tracked.model.connectOnEdit(tracked.field, "textChanged()");
        tracked.model.connectOnEdit(tracked.field, " textChanged ( ) ");
        tracked.field.forceActiveFocus();
        keyClick("a");
        compare(tracked.spy.count, 1);
        keyClick("b");
        compare(tracked.spy.count, 2);
    }
    function test_nullControlIgnored() {
        const tracked = makeTracked();
        tracked.model.connectOnEdit(null, "textChanged()");
        tracked.field.text = "changed";
        compare(tracked.spy.count, 0);
    }
    function test_unwritableControlReportsNothing(data) {
        const tracked = makeTracked(data.properties);
        tracked.model.connectOnEdit(tracked.field, "textChanged()");
        ignoreWarning(/Warning: disabled or readOnly object has been changed\./);
        tracked.field.text = "changed";
        compare(tracked.spy.count, 0);
    }
    function test_unwritableControlReportsNothing_data() {
        return [{
                "tag": "disabled",
                "properties": {
                    "enabled": false
                }
            }, {
                "tag": "read-only",
                "properties": {
                    "readOnly": true
                }
            }, {
                "tag": "hidden",
                "properties": {
                    "visible": false
                }
            }];
    }
    function test_wrongSignalNameWarns() {
        const tracked = makeTracked();
        ignoreWarning(/Warning: wrong signal name: .*textChange\(\).*Available signals:/);
        tracked.model.connectOnEdit(tracked.field, "textChange()");
        tracked.field.text = "changed";
        compare(tracked.spy.count, 0);
    }

    height: 200
    name: "EditTracking"
    visible: true
    when: windowShown
    width: 400

    Component {
        id: modelComponent
        EditModel {
        }
    }
    Component {
        id: fieldComponent
        TextField {
            width: 300
        }
    }
    Component {
        id: spyComponent
        SignalSpy {
        }
    }
}
