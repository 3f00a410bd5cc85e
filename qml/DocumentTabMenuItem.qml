import QtQuick
import QtQuick.Controls as T

// An item of the document tab's menus that takes no room while not shown.
T.MenuItem {
    id: item

    property bool shown: true
    property color textColor: "black"

    height: item.shown ? implicitHeight : 0
    visible: item.shown

    contentItem: T.Label {
        color: item.textColor
        leftPadding: item.leftPadding
        text: item.text
        textFormat: Text.PlainText
        verticalAlignment: Text.AlignVCenter
    }
}
