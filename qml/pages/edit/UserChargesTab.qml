import QtQuick
import QtQuick.Controls as T
import ferrow.components
import ferrow.components.dialogs
import ferrow.utils

// A staff user's charges, or recurring charges: a table with Add, Edit (or
// View) and Delete, each charge edited on its own page in a pop-up that
// ties a new charge to the user. A stored charge reloads the table.
SubRecordTab {
    id: root

    readonly property alias addButton: addButton
    readonly property alias deleteButton: deleteButton
    readonly property alias deleteDialog: deleteDialog
    readonly property alias editButton: editButton
    required property string editViewPageName
    readonly property alias itemPopup: itemPopup
    required property var model
    required property var tableViewModel

    // Yes in the delete question: the host deletes the item of the id
    // through the user model's call for this list.
    signal deleteRequested(string itemId)

    // Makes the table on the first call; every call fetches the list again.
    function loadTable() {
        open();
    }
    // Opens the item pop-up on the id ("0" for a new item); its page.
    function openItem(id) {
        return itemPopup.openRecord(id);
    }

    tableModel: tableViewModel

    onRowDoubleClicked: itemId => openItem(itemId)

    Button {
        id: addButton
        icon.name: "add"
        objectName: "addButton"
        rights: Rights.UserChargesAdd
        text: qsTr("Add")

        onClicked: root.openItem("0")
    }
    Button {
        id: editButton
        enabled: root.rowSelected
        icon.name: Rights.hasRight(Rights.UserChargesEdit) ? "edit" : "view"
        objectName: "editButton"
        rights: Rights.UserChargesView
        text: Rights.hasRight(Rights.UserChargesEdit) ? qsTr("Edit") : qsTr("View")

        onClicked: root.openItem(root.selectedId)
    }
    Button {
        id: deleteButton
        enabled: root.rowSelected
        icon.name: "delete"
        objectName: "deleteButton"
        rights: Rights.UserChargesDelete
        text: qsTr("Delete")

        onClicked: {
            deleteDialog.itemId = root.selectedId;
            deleteDialog.open();
        }
    }
    RecordEditPopup {
        id: itemPopup
        editName: root.editViewPageName
        // The page's own Ok and Cancel lie inside the pop-up.
        height: 445
        host: root
        ownerId: root.model.itemId
        ownerKey: "userId"
        width: 600

        onSaved: root.loadTable()
    }
    // Keeps the id it was opened for: the list may reload under it.
    DeleteDialog {
        id: deleteDialog
        objectName: "deleteDialog"
        parent: T.Overlay.overlay

        onAccepted: root.deleteRequested(itemId)
        onOpened: standardButton(T.Dialog.No).forceActiveFocus()
    }
}
