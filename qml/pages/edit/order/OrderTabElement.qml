import QtQuick
import ferrow.models

// One tab of the order page: its tool tip shows while the pointer is over it.
TabPanelElement {
    id: element

    property string tip: ""

    toolTip: tip

    onEntered: toolTipVisible = tip !== ""
    onExited: toolTipVisible = false
}
