import QtQuick
import QtTest
import ferrow.components

// The decimal, percent and colour fields.
TestCase {
    id: testCase
    function leave(field) {
        const other = make(otherComponent);
        other.forceActiveFocus();
    }
    function make(component, properties) {
        const made = createTemporaryObject(component, testCase, properties || {});
        verify(made);
        return made;
    }
    function test_aFourthDecimalIsRefusedAsTyped() {
        const field = make(doubleComponent, {
                "decimals": 3,
                "max": 9999999.999
            });
        typeInto(field, "1.2345");
        compare(field.text, "1.234");
        compare(field.acceptableInput, true);
    }
    function test_aValueFromTheModel() {
        const target = targetComponent.createObject(testCase, {
                "amount": 12345.5
            });
        const field = make(doubleComponent, {
                "bindingTarget": target,
                "bindingProperty": "amount"
            });
        compare(field.text, "12,345.50");
        compare(field.acceptableInput, true);
        compare(field.getValue(), 12345.5);
        compare(field.parseFloatWithGroupSeparator("1,234.5x"), 1234.5);
        verify(isNaN(field.parseFloatWithGroupSeparator("x")));
        target.amount = 7;
        compare(field.text, "7.00");
        target.destroy();
    }
    function test_decimals(data) {
        const target = targetComponent.createObject(testCase);
        const field = make(doubleComponent, {
                "decimals": data.decimals,
                "max": data.max,
                "bindingTarget": target,
                "bindingProperty": "amount"
            });
        field.forceActiveFocus();
        field.text = data.typed;
        compare(field.acceptableInput, data.acceptable);
        leave(field);
        compare(field.value, data.value);
        compare(field.text, data.shown);
        compare(target.amount, data.value);
        target.destroy();
    }
    function test_decimals_data() {
        return [{
                "tag": "thousands with three decimals",
                "decimals": 3,
                "max": 9999999.999,
                "typed": "1,234.567",
                "acceptable": true,
                "value": 1234.567,
                "shown": "1,234.567"
            }, {
                "tag": "a fourth decimal",
                "decimals": 3,
                "max": 9999999.999,
                "typed": "1.2346",
                "shown": "1.235",
                "value": 1.235,
                "acceptable": false
            }, {
                "tag": "empty",
                "decimals": 2,
                "max": 99999999.99,
                "typed": "",
                "acceptable": true,
                "value": 0,
                "shown": "0.00"
            }, {
                "tag": "a point at the end",
                "decimals": 2,
                "max": 99999999.99,
                "typed": "12.",
                "acceptable": true,
                "value": 12,
                "shown": "12.00"
            }];
    }
    function test_percent(data) {
        const field = make(percentComponent, {
                "mandatory": data.mandatory
            });
        field.text = data.text;
        compare(field.acceptableInput, data.acceptable);
    }
    function test_percentLeftWithAPoint() {
        const target = targetComponent.createObject(testCase);
        const field = make(percentComponent, {
                "bindingTarget": target,
                "bindingProperty": "amount"
            });
        typeInto(field, "5.");
        compare(field.acceptableInput, false);
        leave(field);
        compare(field.text, "5.00");
        compare(field.percent, 5);
        compare(target.amount, 5);
        // Left empty: 0, as a number.
        typeInto(field, "");
        leave(field);
        compare(field.percent, 0);
        compare(field.text, "0.00");
        target.destroy();
    }
    function test_percentTurnedMandatory() {
        const field = make(percentComponent);
        field.percent = 0;
        compare(field.text, "0.00");
        field.mandatory = true;
        compare(field.text, "0");
        compare(field.acceptableInput, false);
        field.highlightMandatory = true;
        compare(field.marked, true);
    }
    function test_percent_data() {
        return [{
                "tag": "100",
                "text": "100",
                "mandatory": false,
                "acceptable": true
            }, {
                "tag": "99.99",
                "text": "99.99",
                "mandatory": false,
                "acceptable": true
            }, {
                "tag": "100.5",
                "text": "100.5",
                "mandatory": false,
                "acceptable": false
            }, {
                "tag": "101",
                "text": "101",
                "mandatory": false,
                "acceptable": false
            }, {
                "tag": "mandatory 0",
                "text": "0",
                "mandatory": true,
                "acceptable": false
            }, {
                "tag": "mandatory 0.00",
                "text": "0.00",
                "mandatory": true,
                "acceptable": false
            }, {
                "tag": "mandatory 0.01",
                "text": "0.01",
                "mandatory": true,
                "acceptable": true
            }];
    }
    function test_swatch(data) {
        const swatchField = make(colorComponent, {
                "color": data.color,
                "enabled": data.enabled
            });
        const swatch = findChild(swatchField, "swatch");
        verify(Qt.colorEqual(swatch.color, data.fill), String(swatch.color));
        compare(swatch.opacity, data.opacity);
        compare(swatch.radius, 5);
        compare(swatch.border.width, 1);
    }
    function test_swatchClicksAndBinding() {
        const target = targetComponent.createObject(testCase, {
                "colour": "#123456"
            });
        const swatchField = make(colorComponent, {
                "bindingTarget": target,
                "bindingProperty": "colour"
            });
        compare(swatchField.color, "#123456");
        const clicks = signalSpy.createObject(swatchField, {
                "target": swatchField,
                "signalName": "clicked"
            });
        mouseClick(swatchField);
        compare(clicks.count, 1);
        swatchField.color = "";
        compare(target.colour, "");
        target.destroy();
    }
    function test_swatchToolTip() {
        const swatchField = make(colorComponent, {
                "color": "#ff0000"
            });
        const tip = findChild(swatchField, "colorToolTip");
        mouseMove(swatchField, 5, 5);
        compare(tip.visible, false);
        swatchField.toolTipText = "Highlight";
        mouseMove(swatchField, 6, 6);
        tryCompare(tip, "visible", true);
    }
    function test_swatch_data() {
        return [{
                "tag": "empty",
                "color": "",
                "enabled": true,
                "fill": "#aab2bd",
                "opacity": 1
            }, {
                "tag": "disabled",
                "color": "#ff0000",
                "enabled": false,
                "fill": "#ff0000",
                "opacity": 0.5
            }, {
                "tag": "a colour name",
                "color": "green",
                "enabled": true,
                "fill": "#008000",
                "opacity": 1
            }];
    }
    function typeInto(field, text) {
        field.forceActiveFocus();
        field.selectAll();
        keyClick(Qt.Key_Backspace);
        for (const character of text)
            keyClick(character);
    }

    height: 800
    visible: true
    when: windowShown
    width: 1000

    Component {
        id: doubleComponent
        DoubleField {
            width: 150
        }
    }
    Component {
        id: percentComponent
        PercentField {
            width: 100
        }
    }
    Component {
        id: colorComponent
        ColorField {
            width: 30
        }
    }
    Component {
        id: otherComponent
        TextField {
            y: 200
        }
    }
    Component {
        id: targetComponent
        QtObject {
            property real amount: NaN
            property string colour: ""
        }
    }
    Component {
        id: signalSpy
        SignalSpy {
        }
    }
}
