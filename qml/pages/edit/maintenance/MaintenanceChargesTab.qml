import QtQuick
import QtQuick.Controls as T
import ferrow.components
import ferrow.components.dialogs
import ferrow.utils
import qml

// The driver charges made from a maintenance. Add asks for a driver and a
// company first; the delete question keeps the charge it was opened for,
// whatever the table shows by the time it is answered.
SubRecordTab {
    id: root

    readonly property alias addButton: addButton
    readonly property alias deleteButton: deleteButton
    readonly property alias deleteChargetDialog: deleteChargetDialog
    readonly property alias editButton: editButton
    required property var editModel
    property bool readOnly: false

    signal addCharge
    signal editCharge(string chargeId)

    function isSet(id) {
        return id !== undefined && id !== null && String(id) !== "" && String(id) !== "0";
    }

    tableModel: editModel.chargesModel

    onRowDoubleClicked: itemId => {
        if (root.isSet(itemId))
            root.editCharge(itemId);
    }

    Button {
        id: addButton
        enabled: !root.readOnly && root.isSet(root.editModel.invoiceCompanyId) && root.isSet(root.editModel.driverId)
        icon.name: "add"
        objectName: "addChargeButton"
        text: qsTr("Add")

        onClicked: root.addCharge()
    }
    Button {
        id: editButton
        enabled: root.rowSelected
        icon.name: root.readOnly ? "view" : "edit"
        objectName: "editChargeButton"
        rights: Rights.MaintenanceView
        text: root.readOnly ? qsTr("View") : qsTr("Edit")

        onClicked: root.editCharge(root.selectedId)
    }
    Button {
        id: deleteButton
        enabled: !root.readOnly && root.rowSelected
        icon.name: "delete"
        objectName: "deleteChargeButton"
        text: qsTr("Delete")

        onClicked: deleteChargetDialog.open()
    }
    DeleteDialog {
        id: deleteChargetDialog
        anchors.centerIn: T.Overlay.overlay
        objectName: "deleteChargetDialog"
        parent: T.Overlay.overlay

        // The charge asked about, taken when the question opens.
        onAboutToShow: itemId = root.selectedId
        onAccepted: {
            if (root.isSet(itemId))
                root.editModel.deleteCharge(itemId);
        }
    }
}
