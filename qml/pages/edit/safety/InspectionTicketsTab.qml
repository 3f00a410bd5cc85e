import QtQuick
import QtQuick.Controls as T
import ferrow.components
import ferrow.components.dialogs
import ferrow.utils
import qml

// The tickets linked to a roadside inspection: Add links an existing
// ticket chosen by its id, Edit (View without the right to edit tickets)
// opens the ticket in a window of its own, whose saves reload this table,
// and Remove drops the link, not the ticket.
SubRecordTab {
    id: root

    readonly property alias addButton: addButton
    readonly property alias editButton: editButton
    required property var editModel
    readonly property alias removeButton: removeButton
    readonly property alias removeDialog: removeDialog
    readonly property alias ticketDialog: ticketDialog
    // The item the ticket windows are modal to.
    property var windowParent: null

    function openTicket(id) {
        opener.open("tickets", id, root.editModel.ticketsModel, root.windowParent);
    }

    tableModel: editModel.ticketsModel

    onRowDoubleClicked: itemId => {
        if (editButton.visible)
            openTicket(itemId);
    }

    Button {
        id: addButton
        icon.name: "add"
        objectName: "addButton"
        text: qsTr("Add")

        onClicked: ticketDialog.open()
    }
    Button {
        id: editButton
        enabled: root.rowSelected
        icon.name: Rights.hasRight(Rights.TicketsEdit) ? "edit" : "view"
        objectName: "editButton"
        rights: Rights.InspectionsView
        text: Rights.hasRight(Rights.TicketsEdit) ? qsTr("Edit") : qsTr("View")
        visible: opener.available("tickets") && Rights.hasRight(Rights.InspectionsView)

        onClicked: root.openTicket(root.selectedId)
    }
    Button {
        id: removeButton
        enabled: root.rowSelected
        icon.name: "delete"
        objectName: "removeButton"
        text: qsTr("Remove")

        onClicked: {
            // The question keeps the ticket it was asked for, whatever a
            // reload of the table selects meanwhile.
            removeDialog.itemId = root.selectedId;
            removeDialog.open();
        }
    }
    // The dialog makes its search helper itself.
    // qmllint disable required
    TableDialog {
        id: ticketDialog
        field: "id"
        objectName: "ticketDialog"
        parent: root
        table: "tickets"

        onIdAccepted: id => root.editModel.addTicket(id)
    }
    // qmllint enable required
    DeleteDialog {
        id: removeDialog
        objectName: "removeDialog"
        parent: T.Overlay.overlay
        sendUpdateAnalyticsAction: true

        onAccepted: root.editModel.deleteTicket(itemId)
        onOpened: standardButton(T.Dialog.No).forceActiveFocus()
    }
    SubRecordWindowOpener {
        id: opener
    }
}
