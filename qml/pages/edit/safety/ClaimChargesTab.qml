import QtQuick
import QtQuick.Controls as T
import ferrow.components
import ferrow.components.dialogs
import ferrow.enums
import ferrow.utils

// The charges of the claim's driver made for the claim: Add (once the
// claim names a company and a driver) and Edit open the charge in a pop-up
// the window grows to hold, Delete asks first. A new charge locks the
// claim's order, truck, trailer and driver at once.
SubRecordTab {
    id: root

    readonly property alias addButton: addButton
    // Whether the pop-up was opened for a new charge.
    property bool adding: false
    readonly property alias deleteButton: deleteButton
    readonly property alias deleteDialog: deleteDialog
    readonly property alias editButton: editButton
    required property var editModel
    // An item of the claim's page, whose window grows for the pop-up.
    property var host: null
    readonly property alias popup: popup
    property bool readOnly: false

    function openCharge(id) {
        const isNew = id === "" || id === "0";
        adding = isNew;
        const page = popup.openRecord(isNew ? "0" : id);
        if (!page || !isNew)
            return page;
        page.editModel.invoicingCompany = root.editModel.companyId;
        page.editModel.claimId = root.editModel.itemId;
        return page;
    }

    tableModel: editModel.chargesModel

    onRowDoubleClicked: itemId => {
        if (editButton.visible)
            openCharge(itemId);
    }

    Button {
        id: addButton
        enabled: root.editModel.companyId !== "" && root.editModel.driverId !== ""
        icon.name: "add"
        objectName: "addButton"
        text: qsTr("Add")
        visible: popup.available

        onClicked: root.openCharge("0")
    }
    Button {
        id: editButton
        enabled: root.rowSelected
        icon.name: root.readOnly ? "view" : "edit"
        objectName: "editButton"
        rights: Rights.ClaimView
        text: root.readOnly ? qsTr("View") : qsTr("Edit")
        visible: popup.available && Rights.hasRight(Rights.ClaimView)

        onClicked: root.openCharge(root.selectedId)
    }
    Button {
        id: deleteButton
        enabled: root.rowSelected
        icon.name: "delete"
        objectName: "deleteButton"
        text: qsTr("Delete")

        onClicked: {
            // The question keeps the charge it was asked for, whatever a
            // reload of the table selects meanwhile.
            deleteDialog.itemId = root.selectedId;
            deleteDialog.open();
        }
    }
    DeleteDialog {
        id: deleteDialog
        objectName: "deleteDialog"
        parent: T.Overlay.overlay

        onAccepted: root.editModel.deleteCharge(itemId)
        onOpened: standardButton(T.Dialog.No).forceActiveFocus()
    }
    RecordEditPopup {
        id: popup
        editName: "driver_charges"
        // The charge form needs 445 pixels; the window grows while it shows.
        height: 445
        host: root.host
        objectName: "chargePopup"
        ownerId: root.editModel.driverId
        ownerKey: "driverId"
        width: 700

        onClosed: root.adding = false
        onPrepared: page => {
            page.editModel.page = DriverChargePage.Claim;
            if (root.adding)
                page.editModel.ownerChargeEnabled = root.editModel.payToOwner;
        }
        onSaved: {
            if (root.adding)
                root.editModel.countCharges = root.editModel.countCharges + 1;
            root.adding = false;
            root.open();
        }
    }
}
