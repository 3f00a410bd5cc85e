import QtQuick
import QtQuick.Controls as T
import QtQuick.Layouts
import ferrow.components

// Marks an order Truck Order Not Used: the amount the customer is billed
// and what the driver and co-driver are paid for the trip that did not
// happen. OK hands them to the order's TONU request.
T.Dialog {
    id: root

    required property var orderModel
    readonly property var tonu: orderModel.tonuModel

    function isSet(id) {
        return id !== undefined && id !== null && String(id) !== "" && String(id) !== "0";
    }

    anchors.centerIn: T.Overlay.overlay
    modal: true
    parent: T.Overlay.overlay
    title: qsTr("TONU")
    width: 350

    footer: T.DialogButtonBox {
        alignment: Qt.AlignRight

        Button {
            T.DialogButtonBox.buttonRole: T.Dialog.AcceptRole
            enabled: !root.tonu.processing && customerRate.acceptableInput && (!driverRate.visible || driverRate.acceptableInput) && (!coDriverRate.visible || coDriverRate.acceptableInput)
            flat: true
            objectName: "okButton"
            text: qsTr("OK")
        }
        Button {
            T.DialogButtonBox.buttonRole: T.Dialog.RejectRole
            flat: true
            objectName: "cancelButton"
            text: qsTr("Cancel")
        }
    }

    onAccepted: orderModel.markTonu()

    GridLayout {
        anchors.fill: parent
        columnSpacing: 10
        columns: 2

        Label {
            text: qsTr("Customer Rate")
        }
        MoneyField {
            id: customerRate
            Layout.fillWidth: true
            bindingProperty: "customerRate"
            bindingTarget: root.tonu
            objectName: "customerRateField"
        }
        Label {
            text: qsTr("Driver Rate")
            visible: driverRate.visible
        }
        MoneyField {
            id: driverRate
            Layout.fillWidth: true
            bindingProperty: "driverRate"
            bindingTarget: root.tonu
            objectName: "driverRateField"
            visible: root.isSet(root.orderModel.driverId)
        }
        Label {
            text: qsTr("Co-Driver Rate")
            visible: coDriverRate.visible
        }
        MoneyField {
            id: coDriverRate
            Layout.fillWidth: true
            bindingProperty: "coDriverRate"
            bindingTarget: root.tonu
            objectName: "coDriverRateField"
            visible: root.isSet(root.orderModel.coDriverId)
        }
    }
}
