import QtQuick
import QtQuick.Controls as T

// A label whose right-click menu copies its text. Left clicks stay with the
// label, so links in it remain clickable.
T.Label {
    id: root

    // What "Copy" puts on the clipboard; a page may replace it.
    function getTextToCopy() {
        return text;
    }

    function copy() {
        clipboardEditor.text = getTextToCopy();
        clipboardEditor.selectAll();
        clipboardEditor.copy();
    }

    // Reaches the clipboard; never shown.
    TextEdit {
        id: clipboardEditor

        visible: false
    }

    MouseArea {
        anchors.fill: parent
        acceptedButtons: Qt.RightButton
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
