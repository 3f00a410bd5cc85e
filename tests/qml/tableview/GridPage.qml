import QtQuick
import ferrow.components

// A page around a grid, as the list pages hold one: its analytics name and
// title are what the grid reports.
Item {
    property string analyticsName: "grid"
    readonly property alias control: inner
    property string title: "Grid"

    height: 400
    width: 800

    TableViewControl {
        id: inner
        anchors.fill: parent
        pagerEnabled: true
    }
}
