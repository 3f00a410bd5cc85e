import QtQuick

// The order's accessorial charges.
OrderTabPlaceholder {
    table: editModel.chargesModel
    text: qsTr("Accessorials")
}
