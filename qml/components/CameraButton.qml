import QtQuick
import QtQuick.Controls as T

// The round, flat-coloured button of the photo capture page: blue while
// highlighted and enabled, grey otherwise, half transparent while disabled,
// a pointing hand over it and a short fade when clicked.
T.RoundButton {
    id: root

    // Dims the background briefly after a click.
    property real fade: 1

    implicitHeight: 60
    implicitWidth: 60

    background: Rectangle {
        color: root.highlighted && root.enabled ? "#4fc1e9" : "#aab2bd"
        objectName: "cameraButtonBackground"
        opacity: root.enabled ? root.fade : 0.5
        radius: root.width / 2
    }

    onClicked: fade.restart()

    SequentialAnimation {
        id: fade
        NumberAnimation {
            duration: 200
            property: "fade"
            target: root
            to: 0.75
        }
        NumberAnimation {
            duration: 200
            property: "fade"
            target: root
            to: 1
        }
    }
    MouseArea {
        acceptedButtons: Qt.NoButton
        anchors.fill: parent
        cursorShape: containsMouse ? Qt.PointingHandCursor : Qt.ArrowCursor
        hoverEnabled: true
    }
}
