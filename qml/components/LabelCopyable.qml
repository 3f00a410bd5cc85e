import QtQuick
import QtQuick.Controls as T

// A label whose right-click menu copies its text. Left clicks stay with the
// label, so links in it remain clickable.
T.Label {
    id: root

    // The right-click menu.
    readonly property alias menu: menu

    function copy() {
        clipboardEditor.text = getTextToCopy();
        clipboardEditor.selectAll();
        clipboardEditor.copy();
    }

    // What "Copy" puts on the clipboard; a page may replace it.
    function getTextToCopy() {
        return text;
    }

    // Plain text unless a label made from this one asks for rich text.
    textFormat: Text.PlainText

    // Reaches the clipboard; never shown.
    TextEdit {
        id: clipboardEditor
        visible: false
    }
    MouseArea {
        acceptedButtons: Qt.RightButton
        anchors.fill: parent
        cursorShape: root.hoveredLink !== "" ? Qt.PointingHandCursor : Qt.ArrowCursor

        onClicked: menu.popup()
    }
    T.Menu {
        id: menu
        MenuItem {
            text: qsTr("Copy")

            onTriggered: root.copy()
        }
    }
}
