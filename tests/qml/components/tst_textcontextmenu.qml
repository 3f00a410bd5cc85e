import QtQuick
import QtQuick.Controls
import QtTest
import ferrow.components

TestCase {
    id: testCase

    readonly property var itemTexts: ["Undo", "Redo", "Cut", "Copy", "Paste", "Delete", "Clear", "Select All"]

    function clipboardText() {
        clipboardReader.clear();
        clipboardReader.paste();
        return clipboardReader.text;
    }

    // The menu area of a text input, found among its children.
    function menuArea(input) {
        for (let i = 0; i < input.children.length; ++i) {
            if (input.children[i].menu !== undefined)
                return input.children[i];
        }
        return null;
    }
    function menuItem(menu, text) {
        for (let i = 0; i < menu.count; ++i) {
            const item = menu.itemAt(i);
            if (item && item.text === text)
                return item;
        }
        return null;
    }
    function openMenu(input) {
        mouseClick(input, 10, input.height / 2, Qt.RightButton);
        const menu = menuArea(input).menu;
        verify(menu);
        tryCompare(menu, "opened", true);
        return menu;
    }
    function putOnClipboard(text) {
        clipboardSource.text = text;
        clipboardSource.selectAll();
        clipboardSource.copy();
    }
    function test_closingGivesTheFocusBack() {
        const field = createTemporaryObject(fieldComponent, testCase, {
                "text": "abc"
            });
        const menu = openMenu(field);
        menu.close();
        tryCompare(field, "activeFocus", true);
    }
    function test_deleteLeavesTheClipboardAndCutFillsIt() {
        putOnClipboard("KEPT");
        const field = createTemporaryObject(fieldComponent, testCase, {
                "text": "abcdef"
            });
        const edits = createTemporaryObject(spyComponent, testCase, {
                "target": field,
                "signalName": "textEdited"
            });
        field.select(1, 3);
        menuItem(openMenu(field), "Delete").triggered();
        compare(field.text, "adef");
        compare(field.cursorPosition, 1);
        compare(clipboardText(), "KEPT");
        compare(edits.count, 1);
        field.select(0, 2);
        menuItem(openMenu(field), "Cut").triggered();
        compare(field.text, "ef");
        compare(clipboardText(), "ad");
        verify(edits.count > 1, "cut counts as an edit");
    }
    function test_itemsEnabled(data) {
        putOnClipboard(data.clipboard);
        const field = createTemporaryObject(fieldComponent, testCase, {
                "text": data.text,
                "isReadOnly": data.readOnly
            });
        field.select(data.start, data.end);
        const menu = openMenu(field);
        const enabled = itemTexts.filter(text => menuItem(menu, text).enabled);
        compare(enabled, data.enabled);
    }
    function test_itemsEnabled_data() {
        // Enabled items, in menu order, for each situation.
        return [{
                "tag": "empty",
                "text": "",
                "readOnly": false,
                "start": 0,
                "end": 0,
                "clipboard": "x",
                "enabled": ["Paste"]
            }, {
                "tag": "text without selection",
                "text": "abc",
                "readOnly": false,
                "start": 1,
                "end": 1,
                "clipboard": "x",
                "enabled": ["Paste", "Clear", "Select All"]
            }, {
                "tag": "selection",
                "text": "abc",
                "readOnly": false,
                "start": 0,
                "end": 2,
                "clipboard": "x",
                "enabled": ["Cut", "Copy", "Paste", "Delete", "Clear", "Select All"]
            }, {
                "tag": "all selected",
                "text": "abc",
                "readOnly": false,
                "start": 0,
                "end": 3,
                "clipboard": "x",
                "enabled": ["Cut", "Copy", "Paste", "Delete", "Clear"]
            }, {
                "tag": "read-only with selection",
                "text": "abc",
                "readOnly": true,
                "start": 1,
                "end": 2,
                "clipboard": "x",
                "enabled": ["Copy", "Select All"]
            }, {
                "tag": "read-only without selection",
                "text": "abc",
                "readOnly": true,
                "start": 0,
                "end": 0,
                "clipboard": "x",
                "enabled": ["Select All"]
            }];
    }
    function test_menuIsMadeOnTheFirstRightPressOnly() {
        const field = createTemporaryObject(fieldComponent, testCase);
        compare(menuArea(field).menu, null);
        const menu = openMenu(field);
        menu.close();
        tryCompare(menu, "visible", false);
        compare(openMenu(field), menu);
    }
    function test_pasteAndClearCountAsTyping() {
        putOnClipboard("pasted");
        const field = createTemporaryObject(fieldComponent, testCase, {
                "noUpper": false
            });
        menuItem(openMenu(field), "Paste").triggered();
        compare(field.text, "PASTED");
        menuItem(openMenu(field), "Clear").triggered();
        compare(field.text, "");
    }
    function test_rightPressKeepsTheSelection() {
        const field = createTemporaryObject(fieldComponent, testCase, {
                "text": "abcdef"
            });
        field.select(1, 4);
        openMenu(field);
        compare(field.selectionStart, 1);
        compare(field.selectionEnd, 4);
        compare(field.selectedText, "bcd");
    }
    function test_textAreaOffersTheSameMenu() {
        putOnClipboard("x");
        const area = createTemporaryObject(areaComponent, testCase, {
                "text": "line one\nline two"
            });
        area.select(0, 4);
        const menu = openMenu(area);
        compare(itemTexts.filter(text => menuItem(menu, text).enabled), ["Cut", "Copy", "Paste", "Delete", "Clear", "Select All"]);
        menuItem(menu, "Delete").triggered();
        compare(area.text, " one\nline two");
    }
    function test_undoAndRedoFollowTheInput() {
        const field = createTemporaryObject(fieldComponent, testCase);
        field.forceActiveFocus();
        keyClick("a");
        let menu = openMenu(field);
        verify(menuItem(menu, "Undo").enabled);
        verify(!menuItem(menu, "Redo").enabled);
        menuItem(menu, "Undo").triggered();
        compare(field.text, "");
        menu.close();
        menu = openMenu(field);
        verify(menuItem(menu, "Redo").enabled);
    }

    height: 400
    name: "TextContextMenu"
    visible: true
    when: windowShown
    width: 400

    Component {
        id: fieldComponent
        TextField {
            noUpper: true
            width: 300
        }
    }
    Component {
        id: areaComponent
        TextArea {
            height: 100
            width: 300
        }
    }
    TextEdit {
        id: clipboardSource
        visible: false
    }
    TextEdit {
        id: clipboardReader
        visible: false
    }
    Component {
        id: spyComponent
        SignalSpy {
        }
    }
}
