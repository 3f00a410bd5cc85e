import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Imagine
import QtTest
import ferrow.components
import ferrow.utils

TestCase {
    id: testCase

    readonly property string markedFolder: "qrc:/imagine-assets-mandatory"

    function cleanup() {
        Config.setValue(Config.UppercaseFields, undefined);
    }
    function isMarked(field) {
        return field.Imagine.path === markedFolder;
    }
    function makeField(properties) {
        const field = createTemporaryObject(fieldComponent, testCase, properties || {});
        verify(field);
        return field;
    }
    function test_bindingActsOnlyWithTargetAndProperty() {
        const model = createTemporaryObject(modelComponent, testCase, {
                "value": "MODEL"
            });
        model.writes = 0;
        const field = makeField({
                "bindingTarget": model,
                "text": "FIELD"
            });
        compare(field.text, "FIELD");
        typeInto(field, "x");
        compare(model.value, "MODEL");
        compare(model.writes, 0);
    }
    function test_blankMeansWhiteSpaceAndDollarSigns(data) {
        const field = makeField({
                "mandatory": true,
                "highlightMandatory": true,
                "text": data.text
            });
        compare(isMarked(field), data.marked);
    }
    function test_blankMeansWhiteSpaceAndDollarSigns_data() {
        return [{
                "tag": "empty",
                "text": "",
                "marked": true
            }, {
                "tag": "blanks",
                "text": "   ",
                "marked": true
            }, {
                "tag": "dollar",
                "text": "$",
                "marked": true
            }, {
                "tag": "dollar and blanks",
                "text": " $ $ ",
                "marked": true
            }, {
                "tag": "text",
                "text": "$1",
                "marked": false
            }];
    }
    function test_boundValueWithLineBreaksFlowsBackCleaned() {
        const model = createTemporaryObject(modelComponent, testCase, {
                "value": "first\nsecond"
            });
        const field = makeField({
                "bindingTarget": model,
                "bindingProperty": "value"
            });
        compare(field.text, "first second");
        tryCompare(model, "value", "first second");
    }
    function test_cursorStaysAfterTheTypedLetter(data) {
        const field = makeField({
                "text": data.start
            });
        field.forceActiveFocus();
        field.cursorPosition = data.cursor;
        keyClick(data.key);
        compare(field.text, data.text);
        compare(field.cursorPosition, data.after);
    }
    function test_cursorStaysAfterTheTypedLetter_data() {
        return [{
                "tag": "middle",
                "start": "ABCD",
                "cursor": 2,
                "key": "x",
                "text": "ABXCD",
                "after": 3
            }, {
                "tag": "start",
                "start": "ABCD",
                "cursor": 0,
                "key": "x",
                "text": "XABCD",
                "after": 1
            }, {
                "tag": "end",
                "start": "AB",
                "cursor": 2,
                "key": "q",
                "text": "ABQ",
                "after": 3
            }];
    }
    function test_disabledFieldShowsNoPlaceholder() {
        const field = makeField({
                "placeholderText": "Hint",
                "enabled": false
            });
        compare(field.placeholderTextColor, Qt.color("transparent"));
        verify(field.defaultPlaceholderTextColor !== Qt.color("transparent"));
        field.enabled = true;
        compare(field.placeholderTextColor, field.defaultPlaceholderTextColor);
        field.enabled = false;
        compare(field.placeholderTextColor, Qt.color("transparent"));
    }
    function test_emptyNumberBecomesZeroWhenEditingFinishes(data) {
        const validator = Qt.createQmlObject("import QtQuick; " + data.validator, testCase);
        const field = makeField({
                "validator": validator
            });
        field.editingFinished();
        compare(field.text, data.text);
    }
    function test_emptyNumberBecomesZeroWhenEditingFinishes_data() {
        return [{
                "tag": "integer",
                "validator": "IntValidator {}",
                "text": "0"
            }, {
                "tag": "decimal",
                "validator": "DoubleValidator {}",
                "text": "0"
            }, {
                "tag": "expression",
                "validator": "RegularExpressionValidator { regularExpression: /\\d*/ }",
                "text": ""
            }];
    }
    function test_failedModelValidationMarksAtOnce() {
        const field = makeField({
                "text": "ANY"
            });
        field.modelValidationPassed = false;
        verify(isMarked(field));
        verify(!field.highlightMandatory);
        field.modelValidationPassed = true;
        verify(!isMarked(field));
    }
    // A form that disables itself for a moment while it is made (to refill
    // its fields as no edit) leaves its fields' hints in the style's colour.
    function test_formDisabledWhileMadeKeepsThePlaceholderColour() {
        const plain = makeField({
                "placeholderText": "Hint"
            });
        const form = createTemporaryObject(flickeringFormComponent, testCase);
        verify(form);
        compare(form.field.placeholderTextColor, plain.placeholderTextColor);
        compare(form.field.defaultPlaceholderTextColor, plain.placeholderTextColor);
    }
    function test_lineBreaksBecomeBlanks(data) {
        const field = makeField();
        field.text = data.value;
        compare(field.text, data.text);
    }
    function test_lineBreaksBecomeBlanks_data() {
        return [{
                "tag": "LF",
                "value": "a\nb",
                "text": "a b"
            }, {
                "tag": "CR LF",
                "value": "a\r\nb",
                "text": "a b"
            }, {
                "tag": "CR",
                "value": "a\rb",
                "text": "a b"
            }, {
                "tag": "mixed",
                "value": "\na\r\n\rb\n\n",
                "text": "a b"
            }, {
                "tag": "blanks around the break",
                "value": "Lakeside \n Travel Center",
                "text": "Lakeside Travel Center"
            }, {
                "tag": "none",
                "value": "a b",
                "text": "a b"
            }];
    }
    function test_mandatoryMarkOnlyAfterTheFirstFocusLoss() {
        const field = makeField({
                "mandatory": true
            });
        const styleFolder = field.Imagine.path;
        verify(!isMarked(field));
        field.forceActiveFocus();
        verify(!isMarked(field), "focused for the first time");
        elsewhere.forceActiveFocus();
        verify(field.highlightMandatory);
        verify(isMarked(field));
        field.text = "A";
        compare(field.Imagine.path, styleFolder);
    }
    function test_noSpaceKeepsTheCursorOnItsCharacter() {
        const field = makeField({
                "text": "ABCD",
                "noSpace": true
            });
        field.forceActiveFocus();
        field.cursorPosition = 2;
        keyClick(Qt.Key_Space);
        compare(field.text, "ABCD");
        compare(field.cursorPosition, 2);
        keyClick("e");
        compare(field.text, "ABECD");
        compare(field.cursorPosition, 3);
    }
    function test_pasteShortcutCountsAsTyping() {
        const source = makeField({
                "noUpper": true,
                "text": "pasted\ntext"
            });
        source.selectAll();
        source.copy();
        const field = makeField();
        field.forceActiveFocus();
        keySequence(StandardKey.Paste);
        compare(field.text, "PASTED TEXT");
    }
    function test_preferenceIsReadWhenTheFieldIsMade() {
        const before = makeField();
        Config.setValue(Config.UppercaseFields, "0");
        const after = makeField();
        compare(before.noUpper, false);
        compare(after.noUpper, true);
    }
    function test_readOnlyFieldIsNotRewritten() {
        const field = makeField({
                "text": "abc",
                "isReadOnly": true
            });
        field.textEdited();
        compare(field.text, "abc");
        compare(field.readOnly, true);
    }
    function test_switchingTheTargetKeepsTheNewModelsValue() {
        const first = createTemporaryObject(modelComponent, testCase, {
                "value": "ONE"
            });
        const second = createTemporaryObject(modelComponent, testCase, {
                "value": "TWO"
            });
        const field = makeField({
                "bindingTarget": first,
                "bindingProperty": "value"
            });
        field.bindingTarget = second;
        compare(field.text, "TWO");
        compare(first.value, "ONE");
        compare(second.value, "TWO");
    }
    function test_trimWhenEditingFinishes() {
        const field = makeField({
                "trim": true,
                "noUpper": true,
                "text": "  a b  "
            });
        field.editingFinished();
        compare(field.text, "a b");
        const untrimmed = makeField({
                "text": "  A  "
            });
        untrimmed.editingFinished();
        compare(untrimmed.text, "  A  ");
    }
    function test_twoWayBinding() {
        const model = createTemporaryObject(modelComponent, testCase, {
                "value": "KEPT"
            });
        const field = makeField({
                "bindingTarget": model,
                "bindingProperty": "value"
            });
        compare(field.text, "KEPT");
        typeInto(field, "x");
        compare(model.value, "KEPTX");
        model.value = "FROM MODEL";
        compare(field.text, "FROM MODEL");
    }
    function test_upperCaseByPreference(data) {
        Config.setValue(Config.UppercaseFields, data.preference);
        const field = makeField();
        compare(field.noUpper, data.preference === "0");
        typeInto(field, data.typed);
        compare(field.text, data.shown);
    }
    function test_upperCaseByPreference_data() {
        return [{
                "tag": "unset",
                "preference": undefined,
                "typed": "abc",
                "shown": "ABC"
            }, {
                "tag": "1",
                "preference": "1",
                "typed": "abc",
                "shown": "ABC"
            }, {
                "tag": "0",
                "preference": "0",
                "typed": "abc",
                "shown": "abc"
            }, {
                "tag": "other text",
                "preference": "00",
                "typed": "abc",
                "shown": "ABC"
            }];
    }
    function test_validatorAloneMarksOnlyWrongText() {
        const field = makeField({
                "validator": Qt.createQmlObject("import QtQuick; IntValidator { bottom: 1; top: 10 }", testCase)
            });
        field.forceActiveFocus();
        elsewhere.forceActiveFocus();
        verify(field.highlightMandatory);
        verify(!isMarked(field), "an empty optional field is never marked");
        field.text = "99";
        verify(!field.acceptableInput);
        verify(isMarked(field));
        field.text = "5";
        verify(!isMarked(field));
    }
    function typeInto(field, keys) {
        field.forceActiveFocus();
        for (const key of keys)
            keyClick(key);
    }

    height: 300
    name: "TextField"
    visible: true
    when: windowShown
    width: 400

    Component {
        id: fieldComponent
        TextField {
            width: 200
        }
    }
    Component {
        id: flickeringFormComponent
        Item {
            property alias field: field

            Component.onCompleted: {
                enabled = false;
                enabled = true;
            }

            TextField {
                id: field
                placeholderText: "Hint"
            }
        }
    }
    Component {
        id: modelComponent
        QtObject {
            property string value: ""
            property int writes: 0

            onValueChanged: writes++
        }
    }

    // Another field to move the focus to.
    TextField {
        id: elsewhere
        y: 200
    }
}
