import QtQuick
import ferrow.components

// The close cross in the top right corner of a Popup's content, made when
// a pop-up that shows one first opens.
Image {
    id: cross

    required property Popup popup

    height: 15
    source: "qrc:/images/close.png"
    visible: cross.popup.closeButtonVisible
    width: 15
    x: cross.popup.width - cross.popup.leftPadding - cross.popup.rightPadding - 15
    y: 0
    z: 1

    MouseArea {
        anchors.fill: parent

        onClicked: cross.popup.close()
    }
}
