import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Imagine
import QtTest
import ferrow.components
import ferrow.enums
import ferrow.items as Items
import ferrow.utils

TestCase {
    id: testCase
    function cleanup() {
        Config.setValue(Config.UppercaseFields, undefined);
    }
    function make(component, properties) {
        const object = createTemporaryObject(component, testCase, properties || {});
        verify(object);
        return object;
    }
    function test_buttonColours(data) {
        const plain = make(buttonComponent);
        const styleFolder = plain.Imagine.path;
        // A button made plain takes the colour it is given later.
        plain.color = data.color;
        compare(plain.Imagine.path, data.folder);
        plain.color = ButtonColors.None;
        compare(plain.Imagine.path, styleFolder);
        const button = make(buttonComponent, {
                "color": data.color
            });
        compare(button.Imagine.path, data.folder);
        button.color = ButtonColors.None;
        compare(button.Imagine.path, styleFolder);
        button.color = data.color;
        compare(button.Imagine.path, data.folder);
        compare(button.implicitHeight, 30);
    }

    // ---- Button
    function test_buttonColours_data() {
        return [{
                "tag": "green",
                "color": ButtonColors.Green,
                "folder": "qrc:/imagine-assets/green-button"
            }, {
                "tag": "orange",
                "color": ButtonColors.Orange,
                "folder": "qrc:/imagine-assets/orange-button"
            }, {
                "tag": "red",
                "color": ButtonColors.Red,
                "folder": "qrc:/imagine-assets/red-button"
            }];
    }
    function test_buttonToolTipShowsWhileHovered() {
        const button = make(buttonComponent, {
                "toolTipText": "Does it"
            });
        compare(toolTipOf(button), null);
        mouseMove(button, 5, 5);
        const tip = toolTipOf(button);
        verify(tip);
        tryCompare(tip, "visible", true);
        compare(tip.text, "Does it");
        mouseMove(testCase, testCase.width - 5, testCase.height - 5);
        tryCompare(tip, "visible", false);
    }
    // A press puts a control's tool tip away until the pointer has left
    // it: the menu or list a button or combo box opens below itself is not
    // covered by it. The next visit shows it again.
    function test_aPressPutsTheToolTipAway(data) {
        const control = make(data.component, {
                "toolTipText": "Opens a menu"
            });
        mouseMove(control, 5, 5);
        let tip = null;
        tryVerify(() => (tip = toolTipOf(control)) !== null && tip.visible, 5000, "the tool tip shows");
        mousePress(control, 5, 5);
        verify(!tip.visible, "the press put it away");
        mouseRelease(control, 5, 5);
        // Past the tool tip's delay, after which it would show again: time
        // that passes on purpose, not something to wait for.
        wait(Timing.ms(1000));
        mouseMove(control, 6, 6);
        verify(!tip.visible, "away while the pointer stays");
        mouseMove(testCase, testCase.width - 5, testCase.height - 5);
        tryCompare(tip, "visible", false);
        mouseMove(control, 5, 5);
        tryCompare(tip, "visible", true);
    }
    function test_aPressPutsTheToolTipAway_data() {
        return [{
                "tag": "button",
                "component": buttonComponent
            }, {
                "tag": "combo box",
                "component": comboComponent
            }, {
                "tag": "check box",
                "component": checkBoxComponent
            }];
    }
    function test_checkBoxFilterFollowsEveryClick() {
        const box = make(checkBoxComponent, {
                "searchName": "hold",
                "defaultFilter": HttpFilterFormatter.NotEqual
            });
        const changes = make(spyComponent, {
                "target": box,
                "signalName": "changed"
            });
        mouseClick(box);
        compare(JSON.parse(box.filter), {
                "hold": {
                    "$ne": true
                }
            });
        compare(changes.count, 1);
        mouseClick(box);
        compare(JSON.parse(box.filter), {
                "hold": {
                    "$ne": false
                }
            });
        compare(changes.count, 2);
        compare(box.getJsonSearchLine(), box.filter);
    }

    // ---- CheckBox and RadioButton
    function test_checkBoxMirrorsItsModel() {
        const model = make(modelComponent, {
                "flag": true
            });
        const box = make(checkBoxComponent, {
                "bindingTarget": model,
                "bindingProperty": "flag"
            });
        verify(box.checked);
        mouseClick(box);
        verify(!box.checked);
        compare(model.flag, false);
        model.flag = true;
        verify(box.checked);
    }
    function test_checkBoxWithoutFilterOperatorKeepsItsFilterEmpty() {
        const box = make(checkBoxComponent);
        const changes = make(spyComponent, {
                "target": box,
                "signalName": "changed"
            });
        mouseClick(box);
        mouseClick(box);
        compare(box.filter, "");
        compare(changes.count, 0);
    }
    function test_controlToolTipIsAtMost350Wide() {
        const button = make(buttonComponent, {
                "toolTipText": "word ".repeat(120)
            });
        mouseMove(button, 5, 5);
        const tip = toolTipOf(button);
        compare(tip.width, 370);
        button.showFullToolTip = true;
        verify(tip.width > 370);
    }
    function test_countryCompletion(data) {
        Config.setValue(Config.UppercaseFields, data.preference);
        const field = make(countryComponent);
        field.forceActiveFocus();
        keyClick(data.key);
        compare(field.text, data.text);
    }

    // ---- CountryTextField
    function test_countryCompletion_data() {
        return [{
                "tag": "u",
                "preference": undefined,
                "key": "u",
                "text": "USA"
            }, {
                "tag": "U kept case",
                "preference": "0",
                "key": "u",
                "text": "USA"
            }, {
                "tag": "c, preference unset",
                "preference": undefined,
                "key": "c",
                "text": "Canada"
            }, {
                "tag": "c, preference 0",
                "preference": "0",
                "key": "c",
                "text": "Canada"
            }, {
                "tag": "c, preference 1",
                "preference": "1",
                "key": "c",
                "text": "CANADA"
            }, {
                "tag": "other letter refused",
                "preference": undefined,
                "key": "m",
                "text": ""
            }];
    }
    function test_countryLetterInAFilledFieldIsNotCompleted() {
        const field = make(countryComponent);
        field.forceActiveFocus();
        keyClick("c");
        compare(field.text, "Canada");
        field.selectAll();
        keyClick(Qt.Key_Backspace);
        keyClick("c");
        compare(field.text, "Canada", "emptied by an edit, completed again");
        keyClick(Qt.Key_End);
        keyClick("x");
        compare(field.text, "Canada", "a letter that breaks the name is refused");
        verify(field.acceptableInput);
    }
    function test_disabledButtonShowsNoToolTip() {
        const disabled = make(buttonComponent, {
                "toolTipText": "Does it",
                "enabled": false
            });
        const enabled = make(buttonComponent, {
                "toolTipText": "Does it",
                "x": 200
            });
        mouseMove(disabled, 5, 5);
        mouseMove(enabled, 5, 5);
        // By the time the enabled button's tool tip shows, the disabled one's
        // delay has run out too.
        tryCompare(toolTipOf(enabled), "visible", true);
        const disabledTip = toolTipOf(disabled);
        verify(!disabledTip || !disabledTip.visible);
    }
    function test_labelCopyableCopiesItsText() {
        const label = make(copyableComponent);
        label.copy();
        clipboardReader.clear();
        clipboardReader.paste();
        compare(clipboardReader.text, "Copied text");
    }

    // ---- Label
    function test_labelToolTipFollowsThePointer() {
        const label = make(labelComponent, {
                "toolTipText": "More about it"
            });
        mouseMove(label, 5, 5);
        tryCompare(label, "toolTipVisible", true);
        verify(label.hovered);
        mouseMove(testCase, testCase.width - 5, testCase.height - 5);
        tryCompare(label, "toolTipVisible", false);
    }
    function test_labelWithToolTipLetsClicksThrough() {
        underLabel.clicks = 0;
        const label = make(labelComponent, {
                "toolTipText": "Tip",
                "parent": underLabel
            });
        mouseClick(label, 5, 5);
        mouseDoubleClickSequence(label, 5, 5);
        compare(underLabel.clicks, 3);
    }
    function test_labelWithoutToolTipTracksNothing() {
        const label = make(labelComponent);
        mouseMove(label, 5, 5);
        wait(0);
        verify(!label.hovered);
        verify(!label.toolTipVisible);
    }
    function test_mandatoryCheckBoxIsForcedOn() {
        const model = make(modelComponent, {
                "flag": false
            });
        const box = make(checkBoxComponent, {
                "bindingTarget": model,
                "bindingProperty": "flag",
                "mandatory": true
            });
        verify(box.checked);
        compare(model.flag, true);
        mouseClick(box);
        verify(box.checked);
        compare(model.flag, true);
    }
    function test_mandatoryCheckBoxWritesTrueIntoANewModel() {
        const first = make(modelComponent, {
                "flag": true
            });
        const second = make(modelComponent, {
                "flag": false
            });
        const box = make(checkBoxComponent, {
                "bindingTarget": first,
                "bindingProperty": "flag",
                "mandatory": true
            });
        box.bindingTarget = second;
        compare(second.flag, true);
        verify(box.checked);
    }
    function test_radioButtonMirrorsItsModel() {
        const model = make(modelComponent, {
                "flag": false
            });
        const radio = make(radioComponent, {
                "bindingTarget": model,
                "bindingProperty": "flag"
            });
        verify(!radio.checked);
        mouseClick(radio);
        compare(model.flag, true);
        model.flag = false;
        verify(!radio.checked);
    }
    function test_readOnlyControlsAreDisabled() {
        const box = make(checkBoxComponent, {
                "isReadOnly": true,
                "checked": true
            });
        verify(!box.enabled);
        compare(box.Imagine.path, "qrc:/imagine-assets");
        const radio = make(radioComponent, {
                "isReadOnly": true
            });
        verify(!radio.enabled);
    }
    function test_toolTipClosesAsItsControlAsks(data) {
        const control = make(data.component, {
                "toolTipText": "Tip",
                "width": 200
            });
        mouseMove(control, 5, 5);
        const tip = toolTipOf(control);
        verify(tip);
        tryCompare(tip, "opened", true);
        compare(tip.closePolicy, data.closePolicy);
    }

    // ---- ToolTipHost
    function test_toolTipClosesAsItsControlAsks_data() {
        return [{
                "tag": "button",
                "component": buttonComponent,
                "closePolicy": Popup.CloseOnEscape | Popup.CloseOnPressOutsideParent | Popup.CloseOnReleaseOutsideParent
            }, {
                "tag": "menu item",
                "component": menuItemComponent,
                "closePolicy": Popup.CloseOnEscape | Popup.CloseOnPressOutside | Popup.CloseOnReleaseOutside | Popup.CloseOnPressOutsideParent | Popup.CloseOnReleaseOutsideParent
            }];
    }
    function test_toolTipFollowsItsControlAndClosesOnAPressElsewhere() {
        const label = make(labelComponent, {
                "toolTipText": "More about it"
            });
        mouseMove(label, 5, 5);
        tryCompare(label, "toolTipVisible", true);
        const tip = toolTipOf(label.tipArea);
        verify(tip);
        tryCompare(tip, "visible", true);
        compare(tip.text, "More about it");
        label.toolTipText = "Even more about it";
        compare(tip.text, "Even more about it");
        label.toolTipText = "word ".repeat(120);
        compare(tip.width, 370);
        label.showFullToolTip = true;
        verify(tip.width > 370);
        // A press elsewhere closes the tool tip, the pointer still over
        // the label as far as the label knows.
        mousePress(testCase, testCase.width - 5, testCase.height - 5);
        tryCompare(tip, "visible", false);
        compare(label.toolTipVisible, false, "the label hears that its tip went");
        mouseRelease(testCase, testCase.width - 5, testCase.height - 5);
    }
    function test_toolTipHostMayGoBeforeItsToolTip() {
        // Shown and given a text as it is made: the tool tip comes after its
        // delay all the same, whatever order the properties came in.
        const host = make(hostComponent, {
                "shown": true,
                "text": "Held",
                "control": underLabel
            });
        tryVerify(() => host.item && host.item.visible);
        const tip = host.item;
        compare(tip.parent, underLabel);
        host.destroy();
        wait(0);
        // Its tool tip stays with the control and still closes.
        compare(tip.parent, underLabel);
        tip.close();
        tryCompare(tip, "visible", false);
        tip.destroy();
    }
    function test_toolTipIsMadeOnlyWhenItShowsWithAText() {
        const button = make(buttonComponent);
        mouseMove(button, 5, 5);
        tryVerify(() => button.hovered);
        compare(toolTipOf(button), null);
        mouseMove(testCase, testCase.width - 5, testCase.height - 5);
        tryVerify(() => !button.hovered);
        button.toolTipText = "Now";
        compare(toolTipOf(button), null);
        mouseMove(button, 5, 5);
        tryVerify(() => toolTipOf(button) !== null);
        tryCompare(toolTipOf(button), "visible", true);
    }
    function test_toolTipShownAtCreationWraps() {
        const tip = make(toolTipComponent, {
                "text": "word ".repeat(120),
                "visible": true
            });
        tryCompare(tip, "opened", true);
        verify(tip.contentItem.lineCount > 1);
        verify(!tip.contentItem.truncated);
    }
    function test_toolTipWrapsOnlyWhenItDoesNotFit(data) {
        const tip = make(toolTipComponent, {
                "text": data.text,
                "showOnFullWidth": data.fullWidth
            });
        tip.open();
        tryCompare(tip, "opened", true);
        compare(tip.contentItem.lineCount > 1, data.wraps);
        const natural = Math.ceil(tip.contentItem.implicitWidth);
        if (data.fullWidth)
            compare(tip.width, natural + 20);
        else
            compare(tip.width, Math.min(natural, testCase.Window.width / 2) + 20);
    }

    // ---- ToolTip
    function test_toolTipWrapsOnlyWhenItDoesNotFit_data() {
        return [{
                "tag": "short",
                "text": "Short",
                "fullWidth": false,
                "wraps": false
            }, {
                "tag": "long",
                "text": "word ".repeat(120),
                "fullWidth": false,
                "wraps": true
            }, {
                "tag": "long on full width",
                "text": "word ".repeat(120),
                "fullWidth": true,
                "wraps": false
            }];
    }

    // The tool tip of a control, made once it first shows with a text.
    function toolTipOf(control) {
        for (let i = 0; i < control.data.length; ++i) {
            const child = control.data[i];
            if (child.toolTipShown !== undefined)
                return child.item;
        }
        return null;
    }

    height: 500
    name: "Controls"
    visible: true
    when: windowShown
    width: 800

    Component {
        id: modelComponent
        QtObject {
            property bool flag: false
        }
    }
    Component {
        id: labelComponent
        Label {
            text: "Label"
        }
    }
    Component {
        id: countryComponent
        CountryTextField {
        }
    }
    Component {
        id: buttonComponent
        Button {
            text: "Button"
        }
    }
    Component {
        id: comboComponent
        ComboBox {
            model: ["Truck", "Carrier"]
        }
    }
    Component {
        id: checkBoxComponent
        CheckBox {
            text: "Check"
        }
    }
    Component {
        id: radioComponent
        RadioButton {
            text: "Radio"
        }
    }
    Component {
        id: toolTipComponent
        ToolTip {
        }
    }
    Component {
        id: menuItemComponent
        MenuItem {
            text: "Menu item"
        }
    }
    Component {
        id: hostComponent
        Items.ToolTipHost {
        }
    }
    Component {
        id: copyableComponent
        LabelCopyable {
            text: "Copied text"
        }
    }
    TextEdit {
        id: clipboardReader
        visible: false
    }

    // A click area under a label: the label must let its clicks through.
    MouseArea {
        id: underLabel

        property int clicks: 0

        height: 40
        width: 200

        onClicked: clicks++
    }
    Component {
        id: spyComponent
        SignalSpy {
        }
    }
}
