import QtQuick
import QtQuick.Controls as T

// A label that can show a hover tool tip. Its hover area takes no buttons,
// so a label with a tool tip never swallows the clicks of what lies beneath.
T.Label {
    id: root

    readonly property bool hovered: hoverArea.containsMouse
    property alias showFullToolTip: tip.showOnFullWidth
    property string toolTipText: ""
    property alias toolTipVisible: tip.visible

    MouseArea {
        id: hoverArea
        acceptedButtons: Qt.NoButton
        anchors.fill: parent
        enabled: root.toolTipText !== ""
        hoverEnabled: enabled

        onContainsMouseChanged: tip.visible = root.toolTipText !== "" && containsMouse
    }
    ControlToolTip {
        id: tip
        text: root.toolTipText
    }
}
