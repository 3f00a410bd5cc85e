import QtQuick
import ferrow.components

// A page with everything a window handles: size limits, a title, a tab bar
// state, a drop-down report and a closing veto.
Page {
    id: page

    property int closingAsked: 0
    property bool refuseClose: false
    property bool tabPanelCompactMode: false

    signal close
    signal popupOpened(bool opened, int newWidth, int newHeight)

    minimumHeight: 150
    minimumWidth: 250
    preferredHeight: 200
    preferredWidth: 250
    title: "Order 1042"

    onClosing: close => {
        closingAsked++;
        if (refuseClose)
            close.accepted = false;
    }
}
