import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import ferrow.enums

// Rolls a TONU order back: to Unassigned always, to Assigned once a driver
// or carrier is set, to In Progress once the first pickup was checked in.
// What it offers follows the order's stops and movements while it is open.
Dialog {
    id: root

    readonly property bool canAssign: isSet(orderModel.driverId) || isSet(orderModel.carrierId)
    readonly property bool canProgress: movementsLoaded && orderModel.stopsLoaded && orderModel.firstPickupCheckedIn && canAssign
    required property bool movementsLoaded
    readonly property bool onlyUnassigned: !canAssign && !canProgress
    required property var orderModel
    readonly property alias statusGroup: statusGroup

    function isSet(id) {
        return id !== undefined && id !== null && String(id) !== "" && String(id) !== "0";
    }

    focus: true
    modal: true
    parent: Overlay.overlay
    standardButtons: Dialog.Ok | Dialog.Cancel
    title: qsTr("Roll Back TONU Order")
    width: 400
    x: parent ? Math.round((parent.width - width) / 2) : 0
    y: parent ? Math.round((parent.height - height) / 2) : 0

    onAboutToShow: {
        if (statusGroup.checkedButton)
            statusGroup.checkedButton.checked = false;
        const ok = standardButton(Dialog.Ok);
        if (ok)
            ok.enabled = Qt.binding(() => root.movementsLoaded && !root.orderModel.loading && root.orderModel.rollBackButtonEnabled && (root.onlyUnassigned || (statusGroup.checkedButton !== null && statusGroup.checkedButton.visible)));
    }
    onAccepted: orderModel.orderRollBack(onlyUnassigned || statusGroup.checkedButton === null ? Order.Unassigned : (statusGroup.checkedButton as StatusButton).targetStatus)

    ButtonGroup {
        id: statusGroup
        buttons: [unassignedButton, assignedButton, inProgressButton]
    }
    ColumnLayout {
        anchors.fill: parent
        spacing: 10

        Label {
            Layout.fillWidth: true
            objectName: "rollBackText"
            text: !root.movementsLoaded ? qsTr("Loading order movements...") : root.onlyUnassigned ? qsTr("The order will be updated to Unassigned status.") : qsTr("Select the status to roll back this TONU order to:")
            wrapMode: Text.WordWrap
        }
        StatusButton {
            id: unassignedButton
            objectName: "unassignedButton"
            targetStatus: Order.Unassigned
            text: qsTr("Unassigned")
            visible: root.movementsLoaded && !root.onlyUnassigned
        }
        StatusButton {
            id: assignedButton
            objectName: "assignedButton"
            targetStatus: Order.Assigned
            text: qsTr("Assigned")
            visible: root.movementsLoaded && root.canAssign
        }
        StatusButton {
            id: inProgressButton
            objectName: "inProgressButton"
            targetStatus: Order.InProgress
            text: qsTr("In Progress")
            visible: root.canProgress
        }
    }

    component StatusButton: RadioButton {
        required property int targetStatus
    }
}
