import QtQuick
import ferrow.components
import ferrow.items

// The hover area and tool tip of a Label, made once the label has a tool
// tip text. It takes no buttons, so a label with a tool tip never swallows
// the clicks of what lies beneath, and lies beneath the label's own
// children as the label's first child would.
MouseArea {
    id: area

    // The Label (its toolTipText, showFullToolTip and toolTipVisible).
    required property Label label

    acceptedButtons: Qt.NoButton
    anchors.fill: parent
    enabled: area.label.toolTipText !== ""
    hoverEnabled: enabled
    z: -1

    onContainsMouseChanged: area.label.toolTipVisible = area.label.toolTipText !== "" && containsMouse

    ToolTipHost {
        control: area.label
        showOnFullWidth: area.label.showFullToolTip
        shown: area.label.toolTipVisible
        text: area.label.toolTipText

        onToolTipShown: visible => area.label.toolTipVisible = visible
    }
}
