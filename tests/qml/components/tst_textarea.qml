import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Imagine
import QtTest
import ferrow.components

TestCase {
    id: testCase
    function make(properties) {
        const area = createTemporaryObject(areaComponent, testCase, properties || {});
        verify(area);
        return area;
    }
    function pasteText(area, text) {
        clipboardSource.text = text;
        clipboardSource.selectAll();
        clipboardSource.copy();
        area.paste();
    }
    function test_boundTextOverTheLimitIsCutAndWrittenBack() {
        const model = createTemporaryObject(modelComponent, testCase, {
                "note": "0123456789"
            });
        const area = make({
                "maximumLength": 4,
                "bindingTarget": model,
                "bindingProperty": "note"
            });
        compare(area.text, "0123");
        compare(model.note, "0123");
        area.text = "ab";
        compare(model.note, "ab");
    }
    function test_mandatoryLookAfterTheFirstFinishedEdit() {
        const area = make({
                "mandatory": true
            });
        const styleFolder = area.Imagine.path;
        compare(area.Imagine.path, styleFolder);
        area.editingFinished();
        verify(area.highlightMandatory);
        compare(area.Imagine.path, "qrc:/imagine-assets-mandatory");
        area.text = "filled";
        compare(area.Imagine.path, styleFolder);
    }
    function test_noLimit() {
        const area = make({
                "text": "y".repeat(7000)
            });
        compare(area.text.length, 7000);
    }
    function test_pastingPastTheLimitKeepsTheFirstCharacters() {
        const area = make({
                "maximumLength": 255
            });
        area.forceActiveFocus();
        pasteText(area, "x".repeat(300));
        compare(area.text.length, 255);
        compare(area.cursorPosition, 255);
    }
    function test_typingInsideAFullTextLosesTheTypedCharacterOnly() {
        const area = make({
                "maximumLength": 5,
                "text": "abcde"
            });
        area.forceActiveFocus();
        area.cursorPosition = 2;
        keyClick("x");
        compare(area.text, "abcde");
        compare(area.cursorPosition, 2);
    }

    height: 300
    name: "TextArea"
    visible: true
    when: windowShown
    width: 400

    Component {
        id: areaComponent
        TextArea {
            height: 100
            width: 300
        }
    }
    Component {
        id: modelComponent
        QtObject {
            property string note: ""
        }
    }
    TextEdit {
        id: clipboardSource
        visible: false
    }
}
