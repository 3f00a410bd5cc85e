import QtQuick
import QtQuick.Controls as T

// The edit menu of the text inputs. `target` is the input it acts on: a text
// field or text area offering text, readOnly, canUndo, canRedo, canPaste,
// selectedText, selectionStart, selectionEnd, undo(), redo(), cut(), copy(),
// paste(), selectAll(), forceActiveFocus() and the signal textEdited().
T.Menu {
    id: root

    readonly property bool editable: target !== null && !target.readOnly
    readonly property bool hasSelection: target !== null && target.selectedText.length > 0
    property var target: null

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
        enabled: root.editable && root.target.canUndo
        text: qsTr("Undo")

        onTriggered: root.target.undo()
    }
    MenuItem {
        enabled: root.editable && root.target.canRedo
        text: qsTr("Redo")

        onTriggered: root.target.redo()
    }
    T.MenuSeparator {
    }
    MenuItem {
        enabled: root.editable && root.hasSelection
        text: qsTr("Cut")

        onTriggered: {
            root.target.cut();
            root.target.textEdited();
        }
    }
    MenuItem {
        enabled: root.hasSelection
        text: qsTr("Copy")

        onTriggered: root.target.copy()
    }
    MenuItem {
        enabled: root.target !== null && root.target.canPaste
        text: qsTr("Paste")

        onTriggered: {
            root.target.paste();
            root.target.textEdited();
        }
    }

    // Removes the selection without touching the clipboard.
    MenuItem {
        enabled: root.editable && root.hasSelection
        text: qsTr("Delete")

        onTriggered: {
            const start = root.target.selectionStart;
            const text = root.target.text;
            root.replaceText(text.substring(0, start) + text.substring(root.target.selectionEnd), start);
        }
    }
    MenuItem {
        enabled: root.editable && root.target.text.length > 0
        text: qsTr("Clear")

        onTriggered: root.replaceText("", 0)
    }
    T.MenuSeparator {
    }
    MenuItem {
        enabled: root.target !== null && (root.target.selectionStart > 0 || root.target.selectionEnd < root.target.text.length)
        text: qsTr("Select All")

        onTriggered: root.target.selectAll()
    }
}
