import QtQuick
import QtQuick.Layouts
import ferrow.components

// A field of a claim that driver charges made for the claim lock: while
// `locked`, hovering it tells why it cannot be edited.
Item {
    id: root

    // The field inside, which fills the area.
    property Item control: null
    readonly property alias hoverArea: hoverArea
    property bool locked: false
    readonly property alias toolTip: toolTip

    Layout.fillWidth: true
    implicitHeight: control ? control.implicitHeight : 0
    implicitWidth: control ? control.implicitWidth : 0

    // Over the field, so that a disabled field still tells its reason.
    MouseArea {
        id: hoverArea
        acceptedButtons: Qt.NoButton
        anchors.fill: parent
        enabled: root.locked
        hoverEnabled: true
        objectName: "lockHoverArea"
        z: 1
    }
    ToolTip {
        id: toolTip
        text: qsTr("User can't edit field when charge created.")
        visible: root.locked && hoverArea.containsMouse
    }
}
