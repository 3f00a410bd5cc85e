import QtQuick
import QtQuick.Controls.Imagine
import QtTest
import ferrow.components
import ferrow.models

TestCase {
    id: testCase
    function makeBox(properties) {
        const box = createTemporaryObject(boxComponent, testCase, properties || {});
        verify(box);
        return box;
    }
    function makeModel() {
        const model = createTemporaryObject(modelComponent, testCase);
        verify(model);
        return model;
    }
    function openList(box) {
        box.forceActiveFocus();
        box.popup.open();
        tryCompare(box.popup, "opened", true);
        return box.popup.contentItem;
    }
    function test_clickAndSpaceToggleAndKeepTheListOpen() {
        const model = makeModel();
        const box = makeBox({
                "model": model
            });
        const list = openList(box);
        tryVerify(() => list.itemAtIndex(2) !== null);
        mouseClick(list.itemAtIndex(2));
        compare(model.displayText, "Grain, Steel");
        compare(box.popup.visible, true);
        keyClick(Qt.Key_Down);
        keyClick(Qt.Key_Down);
        compare(box.highlightedIndex, 1);
        keyClick(Qt.Key_Space);
        compare(model.displayText, "Grain, Lumber, Steel");
        compare(box.popup.visible, true);
        compare(box.currentIndex, -1);
        keyClick(Qt.Key_Escape);
        tryCompare(box.popup, "visible", false);
    }
    function test_displayTextAndMandatoryLook() {
        const model = makeModel();
        const box = makeBox({
                "model": model,
                "mandatory": true
            });
        compare(box.displayText, "Grain");
        compare(box.objectName, "MultiComboBox");
        verify(model.setData(model.index(2, 0), true, 258));
        compare(box.displayText, "Grain, Steel");
        model.uncheckAll();
        compare(box.displayText, "");
        compare(box.marked, false);
        box.highlightMandatory = true;
        compare(box.marked, true);
        compare(box.Imagine.path, "qrc:/imagine-assets-mandatory");
        verify(model.setData(model.index(1, 0), true, 258));
        compare(box.marked, false);
        box.clear();
        compare(model.displayText, "");
        const empty = makeBox();
        compare(empty.displayText, "");
    }
    function test_readOnlyDisablesOnlyTheBoxes() {
        const model = makeModel();
        const box = makeBox({
                "model": model,
                "readOnly": true
            });
        const list = openList(box);
        tryVerify(() => list.itemAtIndex(1) !== null);
        const row = list.itemAtIndex(1);
        compare(row.children[0].enabled, false);
        mouseClick(row);
        compare(model.displayText, "Grain");
        compare(box.popup.visible, true);
        compare(box.enabled, true);
    }

    height: 500
    name: "MultiComboBox"
    when: windowShown
    width: 800

    Component {
        id: boxComponent
        MultiComboBox {
            width: 200
        }
    }
    Component {
        id: modelComponent
        MultiComboBoxModel {
            MultiComboBoxItem {
                checked: true
                name: "Grain"
                value: 1
            }
            MultiComboBoxItem {
                name: "Lumber"
                value: 2
            }
            MultiComboBoxItem {
                name: "Steel"
                value: 3
            }
        }
    }
}
