import QtQuick
import qml

// The fuel-card transactions list: a double click on the settlement cell
// opens that settlement, anywhere else the transaction.
TableViewPage {
    id: page
    anchors.fill: parent
    openOnDoubleClick: false

    onCellDoubleClicked: (row, column) => opener.open(row, column)
    onOpenOnDoubleClickChanged: openOnDoubleClick = false

    SettlementCellOpener {
        id: opener
        page: page
        recordName: "fuel_card_transactions"
        settlementColumnId: 19
    }
}
