import QtQuick
import QtQuick.Controls as T
import QtQuick.Layouts

// Two captions around a switch: the active side in blue, the other grey;
// a click on a caption moves the switch to its side. The captions share the
// width the switch leaves and shorten with an ellipsis where it is too small.
RowLayout {
    id: root

    property int captionWidth: 0
    property alias checked: toggle.checked
    property string leftText: ""
    property string rightText: ""
    readonly property alias toggle: toggle

    Text {
        Layout.fillWidth: true
        Layout.minimumWidth: root.captionWidth
        color: toggle.checked ? "lightgray" : "#0D98DA"
        elide: Text.ElideRight
        font.bold: true
        font.pixelSize: 12
        horizontalAlignment: Text.AlignHCenter
        objectName: "leftCaption"
        text: root.leftText

        textFormat: Text.PlainText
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
        Layout.minimumWidth: root.captionWidth
        color: toggle.checked ? "#0D98DA" : "lightgray"
        elide: Text.ElideRight
        font.bold: true
        font.pixelSize: 12
        horizontalAlignment: Text.AlignHCenter
        objectName: "rightCaption"
        text: root.rightText

        textFormat: Text.PlainText
        MouseArea {
            anchors.fill: parent

            onClicked: toggle.checked = true
        }
    }
}
