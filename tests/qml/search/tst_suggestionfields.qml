import QtQuick
import QtQuick.Controls as T
import QtTest
import ferrow.components
import ferrow.models
import "../common/Settle.js" as Settle

// The suggestion field over a list the program holds, and the dynamic
// suggestion field over a model that a page refills.
TestCase {
    id: testCase
    function makeDynamic(properties) {
        const model = answersComponent.createObject(testCase);
        const field = createTemporaryObject(dynamicComponent, testCase, Object.assign({
                    "model": model
                }, properties || {}));
        verify(field);
        return field;
    }
    function makeField(properties) {
        const list = listComponent.createObject(testCase);
        for (const entry of [["1", "Flatbed"], ["2", "Reefer"], ["3", "Dry van"], ["4", "Flat reefer"]])
            list.addItem(entry[0], entry[1]);
        const filter = filterComponent.createObject(testCase, {
                "model": list
            });
        const field = createTemporaryObject(suggestionComponent, testCase, Object.assign({
                    "model": filter
                }, properties || {}));
        verify(field);
        filter.searchText = Qt.binding(() => field.text);
        return field;
    }
    function popup(field) {
        const found = findChild(field, "suggestionPopup");
        verify(found);
        return found;
    }
    function spy(target, name) {
        return signalSpy.createObject(target, {
                "target": target,
                "signalName": name
            });
    }
    function test_aLongNameShowsAsToolTip() {
        const field = makeField({
                "width": 60
            });
        field.itemId = "4";
        compare(field.textField.toolTipText, "Flat reefer");
        const wide = makeField({
                "width": 400
            });
        wide.itemId = "4";
        compare(wide.textField.toolTipText, "");
    }
    function test_anInvalidRow() {
        const field = makeDynamic({
                "minSearchTextLength": 3
            });
        const picks = spy(field, "textEdited");
        const invalid = spy(field, "invalidSuggestionClicked");
        field.forceActiveFocus();
        type("XYZ");
        field.model.answer(["No places found"], false);
        tryCompare(popup(field), "opened", true);
        mouseClick(popup(field).contentItem.itemAtIndex(0));
        compare(invalid.count, 1);
        compare(picks.count, 0);
    }
    function test_answersAfterLeavingOpenNothing() {
        const field = makeDynamic({
                "minSearchTextLength": 3
            });
        const other = createTemporaryObject(otherComponent, testCase);
        field.forceActiveFocus();
        type("DEN");
        other.forceActiveFocus();
        field.model.answer(["DENVER, CO"]);
        compare(popup(field).visible, false);
    }
    function test_choosingAndEditing() {
        const target = targetComponent.createObject(testCase);
        const field = makeField({
                "bindingTarget": target,
                "bindingProperty": "typeId"
            });
        field.forceActiveFocus();
        type("fla");
        tryCompare(popup(field), "opened", true);
        compare(popup(field).contentItem.count, 2);
        keyClick(Qt.Key_Down);
        tryVerify(() => popup(field).contentItem.activeFocus);
        keyClick(Qt.Key_Return);
        tryCompare(popup(field), "visible", false);
        compare(field.itemId, "1");
        compare(field.text, "Flatbed");
        compare(target.typeId, "1");
        tryVerify(() => field.textField.activeFocus);
        // Editing the chosen name drops it: the text goes, and is told twice.
        const edits = spy(field, "textEdited");
        keyClick(Qt.Key_Backspace);
        tryCompare(field, "itemId", "");
        compare(target.typeId, "");
        compare(field.text, "");
        compare(edits.count, 2);
        compare(edits.signalArguments[0][0], "Flatbe");
        compare(edits.signalArguments[1][0], "");
        // An empty text opens nothing even though every row is shown.
        compare(popup(field).visible, false);
        target.destroy();
    }
    function test_clearOnFocusChanged(data) {
        const target = targetComponent.createObject(testCase);
        const field = makeDynamic({
                "minSearchTextLength": 3,
                "clearOnFocusChanged": true,
                "bindingTarget": target,
                "bindingProperty": "city"
            });
        const other = createTemporaryObject(otherComponent, testCase);
        const invalid = spy(field, "invalidSuggestionClicked");
        // The page fills its record from the pick, and so the field.
        field.textEdited.connect(text => target.city = text);
        field.forceActiveFocus();
        type("DEN");
        if (data.pick) {
            field.model.answer(["DENVER, CO"]);
            tryCompare(popup(field), "opened", true);
            keyClick(Qt.Key_Down);
            keyClick(Qt.Key_Return);
            tryCompare(popup(field), "visible", false);
        }
        other.forceActiveFocus();
        compare(field.text, data.text);
        compare(invalid.count, data.pick ? 0 : 1);
        target.destroy();
    }
    function test_clearOnFocusChanged_data() {
        return [{
                "tag": "left without a pick",
                "pick": false,
                "text": ""
            }, {
                "tag": "left right after a pick",
                "pick": true,
                "text": "DENVER, CO"
            }];
    }
    function test_expandDisabled() {
        const field = makeField({
                "expandEnabled": false
            });
        compare(findChild(field, "expandButton").visible, false);
        compare(field.textField.readOnly, true);
        field.itemId = "2";
        compare(field.text, "Reefer");
        field.itemId = "99";
        compare(field.text, "");
        compare(field.itemId, "99");
    }
    function test_invalidStyleAndToolTip(data) {
        const field = makeField({
                "mandatory": data.mandatory
            });
        const other = createTemporaryObject(otherComponent, testCase);
        field.forceActiveFocus();
        type(data.text);
        other.forceActiveFocus();
        compare(field.highlightMandatory, data.mandatory || data.text !== "");
        compare(field.marked, data.marked);
    }
    function test_invalidStyleAndToolTip_data() {
        return [{
                "tag": "optional field left with a search text",
                "mandatory": false,
                "text": "xyz",
                "marked": true
            }, {
                "tag": "optional field left empty",
                "mandatory": false,
                "text": "",
                "marked": false
            }, {
                "tag": "mandatory field left empty",
                "mandatory": true,
                "text": "",
                "marked": true
            }];
    }
    function test_minimumLength() {
        const field = makeDynamic();
        const asked = spy(field, "updateSuggestion");
        field.forceActiveFocus();
        type("DENV");
        // Shorter than the field's typing pause: time, not a request.
        wait(150);
        compare(asked.count, 0);
        keyClick("E");
        tryCompare(asked, "count", 1);
        compare(asked.signalArguments[0][0], "DENVE");
        field.model.answer(["DENVER, CO", "DENVER CITY, TX"]);
        tryCompare(popup(field), "opened", true);
        // Below the minimum again: the list closes.
        keyClick(Qt.Key_Backspace);
        tryCompare(popup(field), "visible", false);
    }
    function test_theAnswerOfAnEarlierTextShowsNoList() {
        const field = makeDynamic();
        const asked = spy(field, "updateSuggestion");
        field.forceActiveFocus();
        type("DENVE");
        tryCompare(asked, "count", 1);
        // The user types on before the answer to "DENVE" comes.
        keyClick("R");
        field.model.answer(["DENVER CITY, TX", "DENVERTON, PA"]);
        compare(popup(field).visible, false);
        tryCompare(asked, "count", 2);
        compare(asked.signalArguments[1][0], "DENVER");
        field.model.answer(["DENVER, CO"]);
        tryCompare(popup(field), "opened", true);
        compare(popup(field).contentItem.count, 1);
    }
    function test_noListAfterAPick() {
        const field = makeField();
        field.forceActiveFocus();
        type("ree");
        tryCompare(popup(field), "opened", true);
        mouseClick(popup(field).contentItem.itemAtIndex(0));
        tryCompare(popup(field), "visible", false);
        compare(field.itemId, "2");
        Settle.idle(testCase, "the pick");
        compare(popup(field).visible, false);
    }
    function test_pickAndTheNextAnswer() {
        const field = makeDynamic({
                "minSearchTextLength": 3
            });
        const picks = spy(field, "textEdited");
        const finished = spy(field, "editingFinished");
        field.forceActiveFocus();
        type("DEN");
        field.model.answer(["DENVER, CO", "DENTON, TX"]);
        tryCompare(popup(field), "opened", true);
        keyClick(Qt.Key_Down);
        keyClick(Qt.Key_Down);
        keyClick(Qt.Key_Return);
        tryCompare(popup(field), "visible", false);
        compare(picks.count, 1);
        compare(picks.signalArguments[0][0], "DENTON, TX");
        compare(picks.signalArguments[0][1], 1);
        compare(finished.count, 0);
        // The page's own refill after the pick opens nothing; the next may.
        field.model.answer(["DENTON, TX"]);
        compare(popup(field).visible, false);
        field.model.answer(["DENTON, TX"]);
        tryCompare(popup(field), "opened", true);
        keyClick(Qt.Key_Escape);
        tryCompare(popup(field), "visible", false);
        compare(finished.count, 1);
    }
    function test_theListButtonScrollsToTheChoice() {
        const list = listComponent.createObject(testCase);
        for (let entry = 1; entry <= 40; ++entry)
            list.addItem(String(entry), "Type " + entry);
        const filter = filterComponent.createObject(testCase, {
                "model": list
            });
        const field = createTemporaryObject(suggestionComponent, testCase, {
                "model": filter
            });
        filter.searchText = Qt.binding(() => field.text);
        field.itemId = "30";
        compare(field.text, "Type 30");
        wait(0);
        mouseClick(findChild(field, "expandButton"));
        const shown = popup(field);
        tryCompare(shown, "opened", true);
        const view = shown.list;
        compare(view.count, 40);
        verify(view.contentY > 0);
        // The chosen row stands in the middle of the list.
        const row = view.itemAtIndex(29);
        verify(row);
        const middle = row.y + row.height / 2 - view.contentY;
        verify(Math.abs(middle - view.height / 2) < row.height, middle + " of " + view.height);
    }
    function test_theListButtonShowsEverything() {
        const field = makeField();
        field.itemId = "3";
        compare(field.text, "Dry van");
        wait(0);
        mouseClick(findChild(field, "expandButton"));
        tryCompare(popup(field), "opened", true);
        compare(popup(field).contentItem.count, 4);
        compare(field.model.showAll, true);
        // The next key narrows the list again.
        popup(field).close();
        field.forceActiveFocus();
        field.textField.cursorPosition = field.text.length;
        field.itemId = "";
        type("re");
        compare(field.model.showAll, false);
        compare(popup(field).contentItem.count, 2);
    }
    function test_trimAndMandatory() {
        const field = makeDynamic({
                "trim": true,
                "mandatory": true
            });
        const other = createTemporaryObject(otherComponent, testCase);
        field.forceActiveFocus();
        compare(field.marked, false);
        other.forceActiveFocus();
        compare(field.marked, true);
        field.forceActiveFocus();
        type("  NEW  YORK  ");
        other.forceActiveFocus();
        compare(field.text, "NEW  YORK");
        compare(field.marked, false);
    }
    function type(text) {
        for (const character of text)
            keyClick(character);
    }

    height: 800
    visible: true
    when: windowShown
    width: 1000

    Component {
        id: listComponent
        SuggestionsListModel {
        }
    }
    Component {
        id: filterComponent
        SuggestionsListFilterModel {
        }
    }
    Component {
        id: suggestionComponent
        SuggestionEditField {
            expandEnabled: true
            width: 200
        }
    }
    Component {
        id: dynamicComponent
        DynamicSuggestionEditField {
            width: 200
        }
    }
    // A suggestion model as pages refill one: rows of text and isValid,
    // and suggestionsUpdated() after each answer.
    Component {
        id: answersComponent
        ListModel {
            id: answers
            signal suggestionsUpdated

            function answer(texts, valid) {
                clear();
                for (const text of texts)
                    append({
                            "text": text,
                            "isValid": valid !== false
                        });
                suggestionsUpdated();
            }
        }
    }
    Component {
        id: targetComponent
        QtObject {
            property string city: ""
            property string typeId: ""
        }
    }
    Component {
        id: otherComponent
        TextField {
            y: 300
        }
    }
    Component {
        id: signalSpy
        SignalSpy {
        }
    }
}
