import QtQuick
import QtQuick.Controls as T
import QtQuick.Layouts
import ferrow.components
import ferrow.components.dialogs
import ferrow.enums
import ferrow.utils

// The order's stops: adding, opening, copying, deleting and reordering
// them. The order reloads them (with its route) on each click; a moved stop
// stays selected.
OrderRecordTab {
    id: root

    readonly property alias addButton: addButton
    readonly property alias copyButton: copyButton
    readonly property alias deleteButton: deleteButton
    readonly property alias deleteDialog: deleteDialogLoader.item
    readonly property alias downButton: downButton
    readonly property alias editButton: editButton
    readonly property bool oneRowSelected: made && table.selection.selectedRows.length === 1
    readonly property bool stopsLoaded: editModel.stopsLoaded
    readonly property alias upButton: upButton

    function edit() {
        if (editButton.enabled)
            popups.openStop(selectedId(), table.currentRow);
    }

    // Reads the current stop's kind and state into the table's flags; only
    // while exactly one row is selected.
    function updateButtons() {
        if (!made || table.selection.selectedRows.length !== 1)
            return;
        const stops = editModel.stopsModel;
        const row = table.currentRow;
        if (row < 0)
            return;
        const status = stops.stopStatus(row);
        const type = stops.stopType(row);
        table.stopIsCloneable = stops.isStopCloneable(row);
        table.stopIsDispatched = status === OrderStop.Dispatched || status === OrderStop.CheckedIn;
        table.stopType = type;
        table.notLTLPickupAndLTLDelivery = type !== OrderStop.LTLPickup && type !== OrderStop.LTLDelivery;
        table.notOrderPickupDelivery = type !== OrderStop.OrderPickup && type !== OrderStop.OrderDelivery;
        table.tenderStopId = stops.tenderStopId(row);
        table.ltlOrderId = stops.stopLtlOrderId(row);
    }

    selectOnOpen: false
    tableModel: editModel.stopsModel

    // The component reaches the ids of this file.
    // qmllint disable unqualified
    tableComponent: TableViewControl {
        id: stopsTable

        property var ltlOrderId: undefined
        readonly property bool moveStopEnabled: !stopIsDispatched && selection.selectedRows.length === 1 && (stopType !== OrderStop.SplitPickup || root.isSet(ltlOrderId)) && root.stopsLoaded
        property bool notLTLPickupAndLTLDelivery: false
        property bool notOrderPickupDelivery: false
        property bool stopIsCloneable: false
        property bool stopIsDispatched: false
        property var stopType: undefined
        property var tenderStopId: undefined

        model: root.editModel.stopsModel
        objectName: "stopsTable"
        pagerEnabled: false

        onCurrentRowChanged: stopIsCloneable = currentRow >= 0 && root.editModel.stopsModel.isStopCloneable(currentRow)
        onRowDoubleClicked: root.edit()
        onSelectedIdChanged: root.updateButtons()

        Connections {
            function onSelectedRowsChanged() {
                root.updateButtons();
            }

            target: stopsTable.selection
        }
    }
    // qmllint enable unqualified

    onClicked: editModel.updateStopsTable()

    Button {
        id: addButton
        enabled: root.isSet(root.editModel.itemId) && root.isStatusEditable
        icon.name: "add"
        objectName: "addStopButton"
        text: qsTr("Add")

        onClicked: root.popups.openStop(0)
    }
    Button {
        id: editButton
        enabled: root.made && root.stopsLoaded && root.rowSelected && root.oneRowSelected && (!root.editModel.isNew || root.table.notOrderPickupDelivery)
        icon.name: root.readOnly ? "view" : "edit"
        objectName: "editStopButton"
        rights: Rights.OrderView
        text: root.readOnly ? qsTr("View") : qsTr("Edit")

        onClicked: root.edit()
    }
    Button {
        id: copyButton
        enabled: root.made && root.stopsLoaded && root.rowSelected && root.oneRowSelected && addButton.enabled
        icon.name: "add"
        objectName: "copyStopButton"
        text: qsTr("Copy")
        visible: root.made && root.table.stopIsCloneable

        onClicked: {
            const id = root.selectedId();
            root.popups.openStop(0);
            const popup = root.popups.stopsPopup.item;
            if (popup && popup.page)
                popup.page.clone(id);
        }
    }
    Button {
        id: deleteButton
        enabled: root.made && root.stopsLoaded && root.rowSelected && root.oneRowSelected && root.table.notLTLPickupAndLTLDelivery && root.table.notOrderPickupDelivery && !root.table.stopIsDispatched && root.table.stopType !== OrderStop.SplitPickup && Number(root.table.tenderStopId) === 0
        icon.name: "delete"
        objectName: "deleteStopButton"
        text: qsTr("Delete")
        visible: [Order.Unassigned, Order.Assigned, Order.InProgress].indexOf(root.editModel.status) >= 0

        onClicked: root.dialog(deleteDialogLoader).open()
    }
    Item {
        Layout.fillWidth: true
    }
    Button {
        id: upButton
        enabled: root.made && root.table.moveStopEnabled && root.table.currentRow > 0 && !(root.table.currentRow === root.table.count - 1 && root.isSet(root.editModel.tenderId))
        icon.name: "up"
        objectName: "upStopButton"
        text: qsTr("Up")

        onClicked: root.editModel.moveStopUp(root.table.currentRow)
    }
    Button {
        id: downButton
        enabled: root.made && root.table.moveStopEnabled && (root.table.currentRow > 0 || (root.table.currentRow === 0 && !root.isSet(root.editModel.tenderId))) && root.table.currentRow < root.table.count - 1
        icon.name: "down"
        objectName: "downStopButton"
        text: qsTr("Down")

        onClicked: root.editModel.moveStopDown(root.table.currentRow)
    }
    Connections {
        function onSelectStopRow(row) {
            if (root.made && row >= 0 && row < root.table.count)
                root.table.selection.select(row, Qt.NoModifier);
        }
        function onStopsLoadedChanged() {
            if (root.editModel.stopsLoaded)
                root.updateButtons();
        }

        target: root.editModel
    }
    Loader {
        id: deleteDialogLoader
        active: false
        visible: false

        // The dialog reaches the ids of this file.
        // qmllint disable unqualified
        sourceComponent: DeleteDialog {
            itemId: root.selectedId()
            objectName: "deleteStopDialog"
            parent: T.Overlay.overlay
            title: qsTr("Do you want to delete the selected item(s)?")

            onAccepted: root.editModel.deleteStop(itemId)
        }
        // qmllint enable unqualified
    }
}
