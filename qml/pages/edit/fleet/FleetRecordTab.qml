import QtQuick
import ferrow.components
import ferrow.utils

// A sub-record tab of a truck or trailer page: Add, Edit (or View) and
// Delete (or Remove) over the tab's table. The records open in the page's
// pop-up for them (`popup`) or in windows of their own (`windowName`,
// through `opener`); an Add or Edit whose record cannot be opened in this
// program is hidden. Delete and Remove ask the page's question.
SubRecordTab {
    id: root

    readonly property alias addButton: addButton
    // Whether Add picks an existing record (addClicked) instead of
    // opening a new one.
    property bool addPicks: false
    property var addRight: undefined
    readonly property bool canOpen: popup ? popup.available : opener.available(windowName)
    readonly property alias deleteButton: deleteButton
    required property var deleteDialog
    property var deleteRight: undefined
    // "Delete", or "Remove" for records only taken off the owner.
    property string deleteText: qsTr("Delete")
    // Whether a double-click on a row opens it.
    property bool doubleClickOpens: editVisible
    readonly property alias editButton: editButton
    required property var editModel
    // The right that makes the edit button read "Edit" (else "View");
    // undefined: "View" on a read-only page only.
    property var editRight: undefined
    property bool editVisible: true
    // The item name of the delete question and of the owner model's operation.
    required property string itemName
    // The id a new record is loaded with.
    property var newId: 0
    property var opener: null
    property var popup: null
    property bool readOnly: false
    // Whether the question asks to remove (and reports an update).
    property bool removeWording: false
    property var viewRight: undefined
    property string windowName: ""
    // The parent the windows are modal to, or null.
    property var windowParent: null

    signal addClicked

    function edit(id) {
        if (!canOpen)
            return;
        if (popup)
            popup.openRecord(id);
        else
            opener.open(windowName, id, tableModel, windowParent);
    }

    onRowDoubleClicked: itemId => {
        if (doubleClickOpens)
            edit(itemId);
    }

    Button {
        id: addButton
        icon.name: "add"
        objectName: "addButton"
        rights: root.addRight
        text: qsTr("Add")
        visible: root.addPicks || root.canOpen

        onClicked: {
            if (root.addPicks)
                root.addClicked();
            else
                root.edit(root.newId);
        }
    }
    Button {
        id: editButton

        readonly property bool editing: root.editRight === undefined ? !root.readOnly : Rights.hasRight(root.editRight)

        enabled: root.rowSelected
        icon.name: editing || root.editRight === undefined ? "edit" : "view"
        objectName: "editButton"
        rights: root.viewRight
        text: editing ? qsTr("Edit") : qsTr("View")
        visible: root.editVisible && root.canOpen

        onClicked: root.edit(root.selectedId)
    }
    Button {
        id: deleteButton
        enabled: root.rowSelected
        icon.name: "delete"
        objectName: "deleteButton"
        rights: root.deleteRight
        text: root.deleteText

        onClicked: root.deleteDialog.ask(root.itemName, root.selectedId, root.removeWording)
    }
}
