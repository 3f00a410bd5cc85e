import QtQuick

// The hover area around a field that a record's state locks: while
// `locked`, hovering it shows `toolTip` with `lockedText` and leaving hides
// it; otherwise it takes no mouse input at all. It never disables the field
// it holds (the field's own `enabled` does that). Its one child is the
// field, as high as the area.
MouseArea {
    id: root

    property bool locked: false
    readonly property string lockedText: qsTr("User can't edit field when charge created.")
    property var toolTip: null

    acceptedButtons: Qt.NoButton
    hoverEnabled: locked
    implicitHeight: children.length > 0 ? children[0].implicitHeight : 0
    implicitWidth: children.length > 0 ? children[0].implicitWidth : 0

    onEntered: {
        if (locked && toolTip)
            toolTip.visible = true;
    }
    onExited: {
        if (toolTip)
            toolTip.visible = false;
    }
    onLockedChanged: {
        if (!locked && toolTip)
            toolTip.visible = false;
    }
}
