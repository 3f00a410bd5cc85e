import QtQuick
import ferrow.components
import ferrow.items

// A scanned page in the scan page's list: the drag handle, the thumbnail
// turned by the page's rotation and the remove button.
DraggableItem {
    id: entry

    required property int index
    property ListView list: null
    property color panelColor: "#374486"
    required property int rotation
    required property var thumb

    signal moveRequested(int from, int to)
    signal removeRequested(int row)

    draggedItemParent: entry.list

    onMoveItemRequested: (from, to) => entry.moveRequested(from, to)

    Rectangle {
        color: entry.list && entry.list.currentIndex === entry.index ? "#0D98DA" : (hover.containsMouse ? "#47569F" : entry.panelColor)
        height: 210
        objectName: "scanPage_" + entry.index
        width: entry.list ? entry.list.width : 0

        MouseArea {
            id: hover
            anchors.fill: parent
            hoverEnabled: true

            onClicked: if (entry.list)
                entry.list.currentIndex = entry.index
        }
        Image {
            anchors.left: parent.left
            anchors.leftMargin: 10
            anchors.verticalCenter: parent.verticalCenter
            height: 20
            source: "qrc:/images/drawer.png"
            width: 20
        }
        ImageItem {
            anchors.centerIn: parent
            imageSource: entry.thumb
            maxHeight: parent.height - 10
            maxWidth: parent.width - 70
            rotation: entry.rotation
            usePredefinedSize: false
        }
        Image {
            anchors.right: parent.right
            anchors.rightMargin: 10
            anchors.verticalCenter: parent.verticalCenter
            height: 20
            objectName: "removePage"
            source: "qrc:/images/close_white.png"
            width: 20

            MouseArea {
                anchors.fill: parent
                cursorShape: Qt.PointingHandCursor

                onClicked: entry.removeRequested(entry.index)
            }
        }
    }
}
