import QtQuick
import QtQuick.Controls as T
import QtQuick.Layouts

// A switch between two choices of a report page's panel, named left and
// right; the active side's name is blue, and a click on a name chooses it.
RowLayout {
    id: root

    property alias checked: toggle.checked
    property string leftText: ""
    property string rightText: ""
    readonly property alias toggle: toggle

    Text {
        Layout.fillWidth: true
        Layout.minimumWidth: 60
        Layout.preferredWidth: implicitWidth
        elide: Text.ElideRight
        color: toggle.checked ? "lightgray" : "#0D98DA"
        font.bold: true
        font.pixelSize: 12
        horizontalAlignment: Text.AlignHCenter
        objectName: "leftLabel"
        text: root.leftText

        MouseArea {
            anchors.fill: parent

            onClicked: toggle.checked = false
        }
    }
    T.Switch {
        id: toggle
        objectName: "toggle"
    }
    Text {
        Layout.fillWidth: true
        Layout.minimumWidth: 60
        Layout.preferredWidth: implicitWidth
        elide: Text.ElideRight
        color: toggle.checked ? "#0D98DA" : "lightgray"
        font.bold: true
        font.pixelSize: 12
        horizontalAlignment: Text.AlignHCenter
        objectName: "rightLabel"
        text: root.rightText

        MouseArea {
            anchors.fill: parent

            onClicked: toggle.checked = true
        }
    }
}
