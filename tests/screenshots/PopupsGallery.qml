import QtQuick
import QtQuick.Controls
import ferrow.components

// The edit menu of a text field and two tool tips, one short and one that
// wraps, all open.
ApplicationWindow {
    height: 500
    title: "Pop-ups"
    visible: true
    width: 850

    Page {
        anchors.fill: parent

        TextField {
            id: field
            text: "SELECTED TEXT"
            width: 300
            x: 40
            y: 40

            Component.onCompleted: {
                select(0, 8);
                menu.popup(field, 20, field.height);
            }
        }
        TextContextMenu {
            id: menu
            target: field
        }
        Label {
            id: shortTip
            text: "Short tool tip under this label"
            x: 450
            y: 40

            ToolTip {
                text: "Driver's phone"
                visible: true
            }
        }
        Label {
            text: "Long tool tip under this label"
            x: 450
            y: 200

            ToolTip {
                text: "A tool tip text that is far too long for one line, so it wraps at word boundaries and stays within half the window."
                visible: true
            }
        }
    }
}
