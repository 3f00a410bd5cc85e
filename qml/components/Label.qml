import QtQuick
import QtQuick.Controls as T

// A label that can show a hover tool tip. Its hover area takes no buttons,
// so a label with a tool tip never swallows the clicks of what lies beneath.
T.Label {
    id: root

    property string toolTipText: ""
    readonly property bool hovered: hoverArea.containsMouse
    property alias toolTipVisible: tip.visible
    property alias showFullToolTip: tip.showOnFullWidth

    MouseArea {
        id: hoverArea

        anchors.fill: parent
        enabled: root.toolTipText !== ""
        hoverEnabled: enabled
        acceptedButtons: Qt.NoButton
        onContainsMouseChanged: tip.visible = root.toolTipText !== "" && containsMouse
    }

    ControlToolTip {
        id: tip

        text: root.toolTipText
    }
}
