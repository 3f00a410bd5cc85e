import QtQuick
import QtQuick.Controls as T
import ferrow.components
import ferrow.components.dialogs

// One list of the company's outside accounts on the preferences page: Add,
// Edit and Delete over a paged table, an account edited on its own record
// page in a pop-up. The page reads the list on every click of the tab;
// closing the pop-up reads it again (or, with reloadOnSaved, every save
// does and closing does not). Without a record page for the accounts the
// tab lists and deletes only.
//   editName        the accounts' record window name ("toll_providers")
//   tableModel      the list (a provider table of the preferences model)
//   popupWidth, popupHeight, closeOnSave   the record page's pop-up
//   popupFitsPage   the pop-up grows to show the whole record page
//   newSaveEnabled  a new account can be saved before any change
//   deleteRequested(id)  the user confirmed deleting the account `id`
SubRecordTab {
    id: root

    property alias closeOnSave: popup.closeOnSave
    readonly property alias deleteDialog: deleteDialog
    property alias editName: popup.editName
    readonly property bool editable: popup.available
    property bool newSaveEnabled: false
    readonly property alias popup: popup
    // The pop-up grows past popupHeight when the record page needs it.
    property alias popupFitsPage: popup.fitPage
    property int popupHeight: 300
    property int popupWidth: 400
    property bool reloadOnSaved: false

    signal deleteRequested(string id)

    // Opens the pop-up on the selected account.
    function edit() {
        if (root.selectedId !== "")
            openRecord(root.selectedId);
    }
    function openRecord(id) {
        popup.open();
        const made = popup.page;
        if (made)
            made.load(id, id === "0" && root.newSaveEnabled);
    }

    // The page reads the list when the tab is clicked: the table is made
    // without reading it.
    Component.onCompleted: tableLoader.active = true
    onRowDoubleClicked: {
        if (root.editable)
            root.edit();
    }

    Button {
        icon.name: "add"
        objectName: "addButton"
        text: qsTr("Add")
        visible: root.editable

        onClicked: root.openRecord("0")
    }
    Button {
        enabled: root.rowSelected
        icon.name: "edit"
        objectName: "editButton"
        text: qsTr("Edit")
        visible: root.editable

        onClicked: root.edit()
    }
    Button {
        enabled: root.rowSelected
        icon.name: "delete"
        objectName: "deleteButton"
        text: qsTr("Delete")

        // The question holds the account it was asked about, whatever
        // the table shows when it is answered.
        onClicked: {
            deleteDialog.itemId = root.selectedId;
            deleteDialog.open();
        }
    }
    DeleteDialog {
        id: deleteDialog
        anchors.centerIn: T.Overlay.overlay
        objectName: "deleteDialog"

        onAccepted: root.deleteRequested(itemId)
    }
    RecordEditPopup {
        id: popup
        height: root.popupHeight
        host: root
        objectName: "recordPopup"
        returnFocusTo: root
        width: root.popupWidth

        onClosed: {
            if (!root.reloadOnSaved && root.tableModel)
                root.tableModel.select();
        }
        onSaved: {
            if (root.reloadOnSaved && root.tableModel)
                root.tableModel.select();
        }
    }
}
