import QtQuick
import QtQuick.Controls as T
import QtQuick.Layouts
import ferrow.components
import ferrow.enums

// Rolls a TONU order back: to Unassigned always, to Assigned once a driver
// or carrier is set, to In Progress once the first pickup was checked in.
T.Dialog {
    id: root

    readonly property bool assignedOffered: isSet(orderModel.driverId) || isSet(orderModel.carrierId)
    readonly property bool inProgressOffered: assignedOffered && movementsLoaded && orderModel.stopsLoaded && orderModel.firstPickupCheckedIn
    property bool movementsLoaded: false
    required property var orderModel
    // The status chosen; Unassigned when nothing else is offered.
    readonly property int status: inProgressButton.checked && inProgressOffered ? Order.InProgress : (assignedButton.checked && assignedOffered ? Order.Assigned : Order.Unassigned)

    function isSet(id) {
        return id !== undefined && id !== null && String(id) !== "" && String(id) !== "0";
    }

    anchors.centerIn: T.Overlay.overlay
    modal: true
    parent: T.Overlay.overlay
    title: qsTr("Roll Back TONU Order")
    width: 350

    footer: T.DialogButtonBox {
        alignment: Qt.AlignRight

        Button {
            T.DialogButtonBox.buttonRole: T.Dialog.AcceptRole
            enabled: root.movementsLoaded && !root.orderModel.loading && root.orderModel.rollBackButtonEnabled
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

    onAboutToShow: unassignedButton.checked = true
    onAccepted: orderModel.orderRollBack(status)

    ColumnLayout {
        anchors.fill: parent
        spacing: 5

        Label {
            Layout.fillWidth: true
            objectName: "onlyUnassigned"
            text: qsTr("The order will be updated to Unassigned status.")
            visible: !root.assignedOffered
            wrapMode: Text.WordWrap
        }
        RadioButton {
            id: unassignedButton
            checked: true
            objectName: "unassignedButton"
            text: qsTr("Unassigned")
            visible: root.assignedOffered
        }
        RadioButton {
            id: assignedButton
            objectName: "assignedButton"
            text: qsTr("Assigned")
            visible: root.assignedOffered
        }
        RadioButton {
            id: inProgressButton
            objectName: "inProgressButton"
            text: qsTr("In Progress")
            visible: root.inProgressOffered
        }
    }
}
