import QtQuick
import QtQuick.Controls as T

// A label that can show a hover tool tip, in plain text unless it asks for
// another format. Its hover area takes no buttons, so a label with a tool tip
// never swallows the clicks of what lies beneath.
T.Label {
    id: root

    readonly property bool hovered: hoverArea.containsMouse
    property bool showFullToolTip: false
    property string toolTipText: ""
    // Shows or hides the tool tip (after its delay); false again when the
    // tool tip closes itself.
    property bool toolTipVisible: false

    // Other people's words, names and error texts are text, never markup: a
    // label that formats on purpose says so (StyledText) and escapes what it
    // inserts.
    textFormat: Text.PlainText

    MouseArea {
        id: hoverArea
        acceptedButtons: Qt.NoButton
        anchors.fill: parent
        enabled: root.toolTipText !== ""
        hoverEnabled: enabled

        onContainsMouseChanged: root.toolTipVisible = root.toolTipText !== "" && containsMouse
    }
    ToolTipHost {
        control: root
        showOnFullWidth: root.showFullToolTip
        shown: root.toolTipVisible
        text: root.toolTipText

        onToolTipShown: visible => root.toolTipVisible = visible
    }
}
