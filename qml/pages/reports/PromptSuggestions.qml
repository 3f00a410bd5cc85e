pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls as T

// The prompts the service suggests, one clickable row each.
ListView {
    id: root

    signal picked(string prompt)

    T.ScrollBar.vertical: T.ScrollBar {
    }
    clip: true
    spacing: 5

    delegate: Rectangle {
        id: row

        required property string modelData

        border.color: "lightblue"
        color: area.pressed ? "#e0e0e0" : "white"
        height: label.implicitHeight + 20
        radius: 5
        width: ListView.view.width

        Text {
            id: label
            anchors.left: parent.left
            anchors.leftMargin: 10
            anchors.right: parent.right
            anchors.rightMargin: 10
            anchors.verticalCenter: parent.verticalCenter
            font.family: "Segoe UI"
            font.pixelSize: 14
            horizontalAlignment: Text.AlignHCenter
            text: row.modelData
            textFormat: Text.PlainText
            wrapMode: Text.Wrap
        }
        MouseArea {
            id: area
            anchors.fill: parent
            objectName: "prompt"

            onClicked: root.picked(row.modelData)
        }
    }
}
