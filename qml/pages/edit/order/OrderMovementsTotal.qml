import QtQuick
import QtQuick.Layouts
import ferrow.components

// One line of the route totals: the name on the left, the value on the right.
RowLayout {
    id: root

    property string name: ""
    property bool shown: true
    property string value: ""

    Layout.fillWidth: true
    visible: shown

    Label {
        color: "#FEFEFE"
        font.bold: true
        text: root.name
    }
    Item {
        Layout.fillWidth: true
    }
    Label {
        color: "#FEFEFE"
        text: root.value
    }
}
