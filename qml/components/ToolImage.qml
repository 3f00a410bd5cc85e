import QtQuick
import QtQuick.Layouts

// A small clickable image of a tool row, with a pointing hand over it.
Image {
    id: root
    signal clicked

    Layout.alignment: Qt.AlignTop
    Layout.preferredHeight: 17
    Layout.preferredWidth: 17
    fillMode: Image.PreserveAspectFit
    sourceSize.height: 34
    sourceSize.width: 34

    MouseArea {
        anchors.fill: parent
        cursorShape: Qt.PointingHandCursor

        onClicked: root.clicked()
    }
}
