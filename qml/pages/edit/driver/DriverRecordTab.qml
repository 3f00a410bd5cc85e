import QtQuick
import QtQuick.Controls as T
import ferrow.components
import ferrow.components.dialogs
import ferrow.utils

// A sub-record tab of the driver page: Add, Edit (or View) and Delete (or
// Remove) over the tab's table. Delete asks first; the question keeps the
// record selected when it opened, whatever the table shows by the answer.
// A double-click on a row does what Edit does.
//   addVisible/addEnabled/addRights   the Add button (hidden when not visible)
//   editTitle, editIcon               "Edit" or "View", and its icon
//   editVisible                       false hides Edit (no page for the records)
//   editRights                        the Edit button's right
//   removeText                        "Delete" or "Remove" ("" for none)
//   removeRights, itemName            the Delete button's right, the item's analytics name
//   add(), edit(id), remove(id)       the buttons' actions (remove after Yes)
SubRecordTab {
    id: root

    readonly property alias addButton: addButton
    property bool addEnabled: true
    property var addRights: undefined
    property bool addVisible: true
    // The question, made on the first Delete or Remove.
    readonly property var deleteDialog: deleteLoader.item
    readonly property alias editButton: editButton
    property string editIcon: editTitle === qsTr("View") ? "view" : "edit"
    property var editRights: undefined
    property string editTitle: qsTr("Edit")
    // Off while the program has no page for the records (Edit hides).
    property bool editVisible: true
    property string itemName: ""
    readonly property alias removeButton: removeButton
    property var removeRights: undefined
    property string removeText: qsTr("Delete")

    signal add
    signal edit(string itemId)
    signal remove(string itemId)

    onRowDoubleClicked: itemId => {
        if (root.editVisible)
            root.edit(itemId);
    }

    Button {
        id: addButton
        enabled: root.addEnabled
        icon.name: "add"
        objectName: "addButton"
        rights: root.addRights
        text: qsTr("Add")
        visible: root.addVisible

        onClicked: root.add()
    }
    Button {
        id: editButton
        enabled: root.rowSelected
        icon.name: root.editIcon
        objectName: "editButton"
        rights: root.editRights
        text: root.editTitle
        visible: root.editVisible

        onClicked: root.edit(root.selectedId)
    }
    Button {
        id: removeButton
        enabled: root.rowSelected
        icon.name: "delete"
        objectName: "removeButton"
        rights: root.removeRights
        text: root.removeText
        visible: root.removeText !== ""

        onClicked: {
            deleteLoader.active = true;
            const dialog = deleteLoader.item;
            dialog.itemId = root.selectedId;
            dialog.open();
        }
    }
    Loader {
        id: deleteLoader
        active: false
        // The dialog shows over the window; the loader takes no room in the row.
        visible: false

        // The component reaches the ids of this file.
        // qmllint disable unqualified
        sourceComponent: DeleteDialog {
            itemName: root.itemName
            objectName: "deleteDialog"
            parent: T.Overlay.overlay
            sendUpdateAnalyticsAction: root.removeText === qsTr("Remove")

            onAccepted: root.remove(itemId)
            onOpened: standardButton(T.Dialog.No).forceActiveFocus()
        }
        // qmllint enable unqualified
    }
}
