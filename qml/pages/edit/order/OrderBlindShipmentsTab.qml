import QtQuick
import QtQuick.Layouts

// The addresses shown on the order's invoice in place of the shipper's and
// the consignee's.
RowLayout {
    id: root

    readonly property alias consignee: consignee
    required property var editModel
    // The general tab, whose Blind Shipments locks open these boxes.
    property var general: null
    readonly property bool made: true
    readonly property alias shipper: shipper

    // Runs on every click of the tab.
    signal clicked

    function open() {
        clicked();
    }

    implicitHeight: 300
    implicitWidth: 600

    OrderBlindShipmentBox {
        id: shipper
        Layout.fillHeight: true
        Layout.fillWidth: true
        Layout.preferredWidth: 1
        billingProperty: "pickupBillingId"
        editModel: root.editModel
        locked: root.general !== null && root.general.shipperBox.lockBox.checked
        objectName: "shipperBillingBox"
        titleText: qsTr("Shipper")
        titleTip: qsTr("Select to change Shipper on the Invoice")
    }
    OrderBlindShipmentBox {
        id: consignee
        Layout.fillHeight: true
        Layout.fillWidth: true
        Layout.preferredWidth: 1
        billingProperty: "deliveryBillingId"
        editModel: root.editModel
        locked: root.general !== null && root.general.consigneeBox.lockBox.checked
        objectName: "consigneeBillingBox"
        titleText: qsTr("Consignee")
        titleTip: qsTr("Select to change Consignee on the Invoice")
    }
}
