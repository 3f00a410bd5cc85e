import QtQuick
import QtQuick as Q

// The drop target between two entries of a draggable list, with the red
// line that marks where a dropped entry goes. Qt Quick's own drop area: the
// module's DropArea takes files from the desktop.
Q.DropArea {
    id: root

    // The index before which a dropped entry goes.
    property int dropIndex: 0

    Rectangle {
        color: "red"
        height: 2
        opacity: root.containsDrag ? 0.8 : 0
        width: parent.width
        y: root.dropIndex === 0 ? root.height / 2 : root.height / 2 - height
    }
}
