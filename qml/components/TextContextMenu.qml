import QtQuick
import QtQuick.Controls as T

// The edit menu of the text inputs. `target` is the input it acts on: a text
// field or text area offering text, readOnly, canUndo, canRedo, canPaste,
// selectedText, selectionStart, selectionEnd, undo(), redo(), cut(), copy(),
// paste(), selectAll(), forceActiveFocus() and the signal textEdited().
T.Menu {
    id: root

    property var target: null

    readonly property bool editable: target !== null && !target.readOnly
    readonly property bool hasSelection: target !== null && target.selectedText.length > 0

    // Replaces the target's text as an edit of the user's.
    function replaceText(text, cursor) {
        target.text = text;
        if (target.cursorPosition !== undefined)
            target.cursorPosition = cursor;
        target.textEdited();
    }

    onClosed: {
        if (target)
            target.forceActiveFocus();
    }

    MenuItem {
        text: qsTr("Undo")
        enabled: root.editable && root.target.canUndo
        onTriggered: root.target.undo()
    }

    MenuItem {
        text: qsTr("Redo")
        enabled: root.editable && root.target.canRedo
        onTriggered: root.target.redo()
    }

    T.MenuSeparator {}

    MenuItem {
        text: qsTr("Cut")
        enabled: root.editable && root.hasSelection
        onTriggered: {
            root.target.cut();
            root.target.textEdited();
        }
    }

    MenuItem {
        text: qsTr("Copy")
        enabled: root.hasSelection
        onTriggered: root.target.copy()
    }

    MenuItem {
        text: qsTr("Paste")
        enabled: root.target !== null && root.target.canPaste
        onTriggered: {
            root.target.paste();
            root.target.textEdited();
        }
    }

    // Removes the selection without touching the clipboard.
    MenuItem {
        text: qsTr("Delete")
        enabled: root.editable && root.hasSelection
        onTriggered: {
            const start = root.target.selectionStart;
            const text = root.target.text;
            root.replaceText(text.substring(0, start) + text.substring(root.target.selectionEnd), start);
        }
    }

    MenuItem {
        text: qsTr("Clear")
        enabled: root.editable && root.target.text.length > 0
        onTriggered: root.replaceText("", 0)
    }

    T.MenuSeparator {}

    MenuItem {
        text: qsTr("Select All")
        enabled: root.target !== null && (root.target.selectionStart > 0 || root.target.selectionEnd < root.target.text.length)
        onTriggered: root.target.selectAll()
    }
}
