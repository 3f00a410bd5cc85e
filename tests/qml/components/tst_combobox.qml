import QtQuick
import QtQuick.Controls.Imagine
import QtTest
import ferrow.components
import ferrow.models
import ferrow.testing
import ferrow.utils

TestCase {
    id: testCase
    function cleanup() {
        Config.setValue(Config.UppercaseFields, undefined);
    }
    function makeBox(properties) {
        const box = createTemporaryObject(boxComponent, testCase, properties || {});
        verify(box);
        return box;
    }
    // Items: "Five" 5, "Text five" "5", "Seven" 7, "Seven again" 7.
    function makeList(extra) {
        const list = createTemporaryObject(listComponent, testCase);
        for (const item of extra || [["Five", 5, "", "first"], ["Text five", "5", "", "second"], ["Seven", 7, "#ff0000", "third"], ["Seven again", 7, "", "fourth"]])
            list.insertItem(list.rowCount(), item[0], item[1], item[2], item[3]);
        return list;
    }
    function test_actualValueIsStrict(data) {
        const box = makeBox({
                "model": makeList()
            });
        box.actualValue = "5";
        compare(box.currentIndex, 1);
        box.actualValue = data.value;
        compare(box.currentIndex, data.index);
        compare(box.actualValue, data.value);
    }
    function test_actualValueIsStrict_data() {
        return [{
                "tag": "number selects the number",
                "value": 5,
                "index": 0
            }, {
                "tag": "text 5 selects the text",
                "value": "5",
                "index": 1
            }, {
                "tag": "duplicates select the first",
                "value": 7,
                "index": 2
            }, {
                "tag": "unknown value keeps the selection",
                "value": 99,
                "index": 1
            }];
    }
    function test_bindingFollowsTheValue() {
        const record = createTemporaryObject(recordComponent, testCase, {
                "status": 7
            });
        const box = makeBox({
                "model": makeList(),
                "bindingTarget": record,
                "bindingProperty": "status"
            });
        compare(box.currentIndex, 2);
        compare(box.extraValue, "third");
        box.currentIndex = 0;
        compare(record.status, 5);
        record.status = "5";
        compare(box.currentIndex, 1);
    }
    function test_categoryTree() {
        const tree = createTemporaryObject(categoryComponent, testCase, {
                "treeModel": TestCategories.make(testCase)
            });
        tree.actualValue = 999;
        compare(tree.currentText, "");
        compare(tree.actualValue, 999);
        tree.actualValue = 12;
        compare(tree.currentText, "Filters");
        compare(tree.actualValue, 12);
    }
    function test_clickingAParentCategoryChangesNothing() {
        const tree = createTemporaryObject(categoryComponent, testCase, {
                "treeModel": TestCategories.make(testCase)
            });
        tree.actualValue = 12;
        tree.popup.open();
        let view = null;
        tryVerify(() => {
                view = findChild(tree.popup.contentItem, "categoryTree");
                return view !== null && view.rows > 0;
            });
        // Row 0 is "Engine", which has sub-categories: it opens, the value stays.
        const parentRow = view.itemAtCell(Qt.point(0, 0));
        verify(parentRow);
        mouseClick(parentRow);
        tryCompare(view, "rows", 4);
        compare(tree.actualValue, 12);
        compare(tree.popup.opened, true);
        // A leaf picks its category and closes the tree.
        const leaf = view.itemAtCell(Qt.point(0, 2));
        mouseClick(leaf);
        compare(tree.actualValue, 13);
        compare(tree.currentText, "Belts");
        tryCompare(tree.popup, "visible", false);
    }
    function test_disabledTextColour() {
        const box = makeBox({
                "model": makeList()
            });
        compare(box.palette.buttonText, Qt.color("white"));
        box.isReadOnly = true;
        compare(box.enabled, false);
        compare(box.palette.buttonText, Qt.color("#ccd1d9"));
    }
    function test_editableDropsTheSelectionAfterTheFirstItem() {
        Config.setValue(Config.UppercaseFields, "0");
        const box = makeBox({
                "model": makeList([["Alpha", 1], ["Beta", 2]]),
                "editable": true
            });
        box.currentIndex = 1;
        compare(box.editText, "Beta");
        box.editText = "Bx";
        compare(box.currentIndex, -1);
        compare(box.editText, "Bx");
        compare(box.actualValue, undefined);
        box.currentIndex = 0;
        box.editText = "Ax";
        compare(box.currentIndex, 0);
    }
    function test_indexMinusOneMakesTheValuesUndefined() {
        const box = makeBox({
                "model": makeList()
            });
        box.actualValue = 7;
        compare(box.extraValue, "third");
        box.currentIndex = -1;
        compare(box.actualValue, undefined);
        compare(box.extraValue, undefined);
        box.clear();
        compare(box.currentIndex, 0);
    }
    function test_itemColourAndKeys() {
        const box = makeBox({
                "model": makeList()
            });
        box.forceActiveFocus();
        keyClick(Qt.Key_Down);
        compare(box.currentIndex, 1);
        keyClick(Qt.Key_Up);
        compare(box.currentIndex, 0);
        keyClick("S");
        compare(box.currentIndex, 2);
        box.popup.open();
        tryCompare(box.popup, "opened", true);
        const list = box.popup.contentItem;
        const coloured = list.itemAtIndex(2);
        compare(coloured.contentItem.color, Qt.color("#ff0000"));
        compare(coloured.contentItem.font.bold, true);
        compare(list.itemAtIndex(0).contentItem.font.bold, false);
        keyClick(Qt.Key_Escape);
        tryCompare(box.popup, "visible", false);
    }
    function test_markedAfterFocusLoss(data) {
        const list = makeList([]);
        for (const item of data.items)
            list.insertItem(list.rowCount(), item[0], item[1]);
        const box = makeBox({
                "model": list,
                "mandatory": true
            });
        box.currentIndex = data.index;
        box.forceActiveFocus();
        compare(box.marked, false);
        other.forceActiveFocus();
        compare(box.highlightMandatory, true);
        compare(box.marked, true);
        compare(box.Imagine.path, "qrc:/imagine-assets-mandatory");
        box.currentIndex = data.items.length - 1;
        compare(box.marked, false);
        verify(box.Imagine.path !== "qrc:/imagine-assets-mandatory");
    }
    function test_markedAfterFocusLoss_data() {
        return [{
                "tag": "nothing selected",
                "items": [["Alpha", 1]],
                "index": -1
            }, {
                "tag": "empty first item selected",
                "items": [[" ", 0], ["Alpha", 1]],
                "index": 0
            }];
    }
    function test_maximumLength() {
        Config.setValue(Config.UppercaseFields, "0");
        const box = makeBox({
                "model": makeList([["Alpha", 1]]),
                "editable": true,
                "maximumLength": 3,
                "currentIndex": -1
            });
        typeInto(box, "abcd");
        compare(box.editText, "abc");
    }
    function test_plainListModelKeepsItsCost() {
        const box = makeBox({
                "model": costs,
                "textRole": "label"
            });
        box.actualValue = 20;
        compare(box.currentIndex, 1);
        compare(box.currentText, "Twenty");
        box.currentIndex = 0;
        compare(box.actualValue, 10);
        box.currentIndex = -1;
        compare(box.actualValue, 10);
    }
    function test_upperCaseByPreference(data) {
        Config.setValue(Config.UppercaseFields, data.preference);
        const box = makeBox({
                "model": makeList([["Zulu", 1]]),
                "editable": true,
                "currentIndex": -1
            });
        typeInto(box, "ab");
        compare(box.editText, data.shown);
    }
    function test_upperCaseByPreference_data() {
        return [{
                "tag": "Northwind keeps the case",
                "preference": "0",
                "shown": "ab"
            }, {
                "tag": "Blue Canyon upper-cases",
                "preference": "1",
                "shown": "AB"
            }];
    }
    function typeInto(box, text) {
        // An editable box hands the focus to its text only when tabbed into.
        box.forceActiveFocus(Qt.TabFocusReason);
        for (const character of text)
            keyClick(character);
    }

    height: 500
    name: "ComboBox"
    when: windowShown
    width: 800

    Component {
        id: boxComponent
        ComboBox {
        }
    }
    Component {
        id: categoryComponent
        CategoryTreeComboBox {
        }
    }
    Component {
        id: listComponent
        ComboBoxListModel {
        }
    }
    Component {
        id: recordComponent
        QtObject {
            property var status
        }
    }
    ListModel {
        id: costs
        ListElement {
            cost: 10
            label: "Ten"
        }
        ListElement {
            cost: 20
            label: "Twenty"
        }
    }
    TextField {
        id: other
        y: 100
    }
}
