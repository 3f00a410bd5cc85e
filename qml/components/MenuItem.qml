import QtQuick
import QtQuick.Controls as T

// The menu item of the program's menus: a 20 x 20 icon and an optional hover
// tool tip.
T.MenuItem {
    id: root

    property string toolTipText: ""
    property bool showFullToolTip: false

    icon.width: 20
    icon.height: 20

    ControlToolTip {
        text: root.toolTipText
        visible: root.toolTipText !== "" && root.hovered
        showOnFullWidth: root.showFullToolTip
        closePolicy: T.Popup.CloseOnEscape | T.Popup.CloseOnPressOutside | T.Popup.CloseOnReleaseOutside | T.Popup.CloseOnPressOutsideParent | T.Popup.CloseOnReleaseOutsideParent
    }
}
