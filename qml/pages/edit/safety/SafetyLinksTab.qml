import QtQuick
import QtQuick.Controls as T
import ferrow.components
import ferrow.components.dialogs
import ferrow.utils
import qml

// The records of another kind linked to an accident or a claim (a claim's
// accidents, an accident's claims): Add links an existing record picked by
// its file number, Edit (View without the right to edit that kind) opens it
// in a window of its own, whose saves reload this table, and Remove drops
// the link, not the record.
SubRecordTab {
    id: root

    readonly property alias addButton: addButton
    // The path the opened windows report under (Claim/Accidents).
    property string analyticsPath: ""
    readonly property alias editButton: editButton
    // The right that makes Edit read "Edit" instead of "View".
    property var editRight: undefined
    readonly property alias linkDialog: linkDialog
    // The list the picker searches and the column it searches by.
    property string pickField: "caseNumber"
    property string pickTable: ""
    readonly property alias removeButton: removeButton
    readonly property alias removeDialog: removeDialog
    // The right Edit needs to show at all.
    property var viewRight: undefined
    // The record window of a linked record ("accidents", "claims").
    property string windowName: ""
    // The item the windows are modal to.
    property var windowParent: null

    // The user picked a record to link, or confirmed removing a link.
    signal linkRequested(string id)
    signal unlinkRequested(string id)

    function edit(id) {
        opener.analyticsName = root.analyticsPath;
        return opener.open(root.windowName, id, root.tableModel, root.windowParent);
    }

    onRowDoubleClicked: itemId => {
        if (editButton.visible)
            edit(itemId);
    }

    Button {
        id: addButton
        icon.name: "add"
        objectName: "addButton"
        text: qsTr("Add")

        onClicked: linkDialog.open()
    }
    Button {
        id: editButton

        readonly property bool editing: root.editRight !== undefined && Rights.hasRight(root.editRight)

        enabled: root.rowSelected
        icon.name: editing ? "edit" : "view"
        objectName: "editButton"
        rights: root.viewRight
        text: editing ? qsTr("Edit") : qsTr("View")
        visible: opener.available(root.windowName) && (root.viewRight === undefined || Rights.hasRight(root.viewRight))

        onClicked: root.edit(root.selectedId)
    }
    Button {
        id: removeButton
        enabled: root.rowSelected
        icon.name: "delete"
        objectName: "removeButton"
        text: qsTr("Remove")

        onClicked: {
            // The question keeps the link it was asked for, whatever a
            // reload of the table selects meanwhile.
            removeDialog.itemId = root.selectedId;
            removeDialog.open();
        }
    }
    // The dialog makes its search helper itself.
    // qmllint disable required
    TableDialog {
        id: linkDialog
        field: root.pickField
        objectName: "linkDialog"
        parent: root
        table: root.pickTable

        onIdAccepted: id => {
            if (id !== "" && id !== "0")
                root.linkRequested(id);
        }
    }
    // qmllint enable required
    DeleteDialog {
        id: removeDialog
        objectName: "removeDialog"
        parent: T.Overlay.overlay
        sendUpdateAnalyticsAction: true

        onAccepted: root.unlinkRequested(itemId)
        onOpened: standardButton(T.Dialog.No).forceActiveFocus()
    }
    SubRecordWindowOpener {
        id: opener
    }
}
