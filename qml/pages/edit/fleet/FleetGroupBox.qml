import QtQuick
import QtQuick.Controls as T
import QtQuick.Layouts

// A titled group of a fleet record's General tab: a two-column grid of
// labels and fields. A group none of whose fields shows is transparent and
// takes no room.
T.GroupBox {
    id: root

    default property alias fields: grid.data
    readonly property alias grid: grid
    readonly property bool hasVisibleField: grid.visibleChildren.length > 0

    Layout.alignment: Qt.AlignTop
    Layout.fillWidth: true
    implicitHeight: hasVisibleField ? Math.max(implicitBackgroundHeight, implicitContentHeight + topPadding + bottomPadding) : 0
    opacity: hasVisibleField ? 1 : 0

    GridLayout {
        id: grid
        columnSpacing: 10
        columns: 2
        width: parent.width
    }
}
