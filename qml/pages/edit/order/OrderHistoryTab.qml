import QtQuick

// What was done to the order, when and by whom.
OrderTabPlaceholder {
    table: editModel.historyModel
    text: qsTr("Order History")
}
