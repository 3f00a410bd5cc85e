import QtQuick
import QtQuick.Controls as T
import ferrow.components
import ferrow.components.dialogs
import ferrow.utils

// A partner's table of sub-records (contacts, insurance policies, charges)
// with Add, Edit (View on a read-only page) and Delete above it; a record
// is edited in a modal pop-up whose page lives while it is open and knows
// its owner by `parentKey`. Add and Edit hide while the program has no page
// for the record.
SubRecordTab {
    id: root

    readonly property alias addButton: addButton
    readonly property alias deleteButton: deleteButton
    readonly property alias deleteDialog: deleteDialog
    readonly property alias editButton: editButton
    required property var editModel
    // The sub-record's record name ("customer_contacts", ...).
    property alias editName: popup.editName
    // The record window in the pop-up while it is open.
    readonly property var editor: popup.page
    // The id that opens a new record (the charges' service takes 0).
    property var newId: ""
    property alias parentKey: popup.ownerKey
    readonly property alias popup: popup
    property alias popupHeight: popup.height
    property alias popupWidth: popup.width
    property bool readOnly: false
    property var rights: undefined

    // The user confirmed deleting the record of the id.
    signal removeRequested(string id)

    function openRecord(id) {
        popup.openRecord(id);
    }

    onRowDoubleClicked: itemId => {
        if (editButton.visible)
            openRecord(itemId);
    }

    Button {
        id: addButton
        icon.name: "add"
        objectName: "addButton"
        text: qsTr("Add")
        visible: popup.available

        onClicked: root.openRecord(root.newId)
    }
    Button {
        id: editButton
        enabled: root.rowSelected
        icon.name: root.readOnly ? "view" : "edit"
        objectName: "editButton"
        rights: root.rights
        text: root.readOnly ? qsTr("View") : qsTr("Edit")
        visible: popup.available && (root.rights === undefined || Rights.hasRight(root.rights))

        onClicked: root.openRecord(root.selectedId)
    }
    Button {
        id: deleteButton
        enabled: root.rowSelected
        icon.name: "delete"
        objectName: "deleteButton"
        text: qsTr("Delete")

        onClicked: {
            // The question keeps the row it was asked for, whatever a
            // reload of the table selects meanwhile.
            deleteDialog.itemId = root.selectedId;
            deleteDialog.open();
        }
    }
    DeleteDialog {
        id: deleteDialog
        objectName: "deleteDialog"
        parent: T.Overlay.overlay

        onAccepted: root.removeRequested(itemId)
        onOpened: standardButton(T.Dialog.No).forceActiveFocus()
    }
    RecordEditPopup {
        id: popup
        height: 300
        host: root
        objectName: "editorPopup"
        ownerId: root.editModel.itemId
        width: 400

        onSaved: root.table.load()
    }
}
