import QtQuick
import qml

// The tolls list: a double click on the settlement cell opens that
// settlement, anywhere else the toll.
TableViewPage {
    id: page
    anchors.fill: parent
    openOnDoubleClick: false

    onCellDoubleClicked: (row, column) => opener.open(row, column)
    onOpenOnDoubleClickChanged: openOnDoubleClick = false

    SettlementCellOpener {
        id: opener
        page: page
        recordName: "tolls"
        settlementColumnId: 10
    }
}
