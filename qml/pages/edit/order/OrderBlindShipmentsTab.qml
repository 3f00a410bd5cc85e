import QtQuick

// The addresses shown on the order and its invoice in place of the
// shipper's and the consignee's.
OrderTabPlaceholder {
    text: qsTr("Blind Shipments")
}
