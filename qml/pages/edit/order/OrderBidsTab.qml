import QtQuick

// The carriers' bids on the order.
OrderTabPlaceholder {
    table: editModel.bidsModel
    text: qsTr("Bids")
}
