import QtQuick
import QtQuick.Controls as T
import ferrow.items

// The menu item of the program's menus: a 20 x 20 icon and an optional hover
// tool tip.
T.MenuItem {
    id: root

    property bool showFullToolTip: false
    property string toolTipText: ""

    icon.height: 20
    icon.width: 20

    ToolTipHost {
        closePolicy: T.Popup.CloseOnEscape | T.Popup.CloseOnPressOutside | T.Popup.CloseOnReleaseOutside | T.Popup.CloseOnPressOutsideParent | T.Popup.CloseOnReleaseOutsideParent
        control: root
        showOnFullWidth: root.showFullToolTip
        shown: root.hovered
        text: root.toolTipText
    }
}
