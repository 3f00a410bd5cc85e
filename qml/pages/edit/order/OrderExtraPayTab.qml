import QtQuick
import QtQuick.Controls as T
import ferrow.components
import ferrow.components.dialogs
import ferrow.enums
import ferrow.models
import ferrow.utils

// The extra pays and deductions of the order's drivers and co-drivers,
// each under the driver it was made for.
OrderRecordTab {
    id: root

    readonly property alias addButton: addButton
    readonly property alias deleteButton: deleteButton
    readonly property alias deleteDialog: deleteDialogLoader.item
    readonly property alias driverPicker: driverPickerLoader.item
    readonly property alias editButton: editButton
    // The driver charge form exists in this build: Add, Edit and a double
    // click open it.
    readonly property bool formAvailable: EditFactory.hasPage("driver_charges")
    readonly property bool editable: (isStatusDatesEditable && editModel.status !== Order.Invoiced) || ([Order.Invoiced, Order.Unassigned, Order.Assigned].indexOf(editModel.status) >= 0 && Rights.hasRight(Rights.OrderExtraPay))

    function add() {
        const drivers = editModel.driversModel;
        const count = drivers.rowCount();
        if (count > 1) {
            dialog(driverPickerLoader).open();
        } else if (count === 1) {
            const index = drivers.index(0, 0);
            openExtraPayPopup(drivers.data(index, ComboBoxListModel.ValueRole), drivers.data(index, ComboBoxListModel.ExtraDataRole));
        }
    }
    function edit() {
        if (!rowSelected || !formAvailable)
            return;
        const id = selectedId();
        const driver = editModel.extraPayModel.driverId(table.currentRow);
        const page = form();
        if (!page)
            return;
        page.editModel.driverId = driver;
        page.load(id);
        if (moveStatusOf([Order.Unassigned, Order.Assigned, Order.InProgress, Order.Delivered]))
            page.editModel.moveStatus = editModel.status;
    }

    // The driver charge form of the extra-pay pop-up, opened; null while the
    // form cannot be made.
    function form() {
        const popups = root.popups;
        const page = popups.open(popups.addExtraPayPopup);
        return page && page.editModel ? page : null;
    }
    function moveStatusOf(statuses) {
        return statuses.indexOf(editModel.status) >= 0;
    }
    function openExtraPayPopup(id, payToOwnerId) {
        if (id === undefined)
            return;
        const page = form();
        if (!page)
            return;
        const charge = page.editModel;
        charge.driverId = id;
        charge.ownerChargeEnabled = Number(payToOwnerId) !== 0 && payToOwnerId !== undefined && payToOwnerId !== null && payToOwnerId !== "";
        page.load();
        charge.orderId = editModel.itemId;
        const delivery = editModel.deliveryFrom;
        charge.date = delivery instanceof Date && !isNaN(delivery.getTime()) ? delivery : new Date();
        if (moveStatusOf([Order.Assigned, Order.InProgress, Order.Delivered]))
            charge.moveStatus = editModel.status;
    }

    tableModel: editModel.extraPayModel

    // The component reaches the ids of this file.
    // qmllint disable unqualified
    tableComponent: TableViewControl {
        model: root.editModel.extraPayModel
        objectName: "extraPayTable"
        pagerEnabled: true

        onRowDoubleClicked: root.edit()
    }
    // qmllint enable unqualified

    Button {
        id: addButton
        enabled: driversCount.value > 0 && root.made && root.editable
        icon.name: "add"
        objectName: "addExtraPayButton"
        text: qsTr("Add")
        visible: root.formAvailable

        onClicked: root.add()
    }
    Button {
        id: editButton

        readonly property bool mayEdit: root.made && root.editable && !root.readOnly

        enabled: root.rowSelected
        icon.name: mayEdit ? "edit" : "view"
        objectName: "editExtraPayButton"
        text: mayEdit ? qsTr("Edit") : qsTr("View")
        visible: root.formAvailable

        onClicked: root.edit()
    }
    Button {
        id: deleteButton
        enabled: root.rowSelected && root.editable
        icon.name: "delete"
        objectName: "deleteExtraPayButton"
        text: qsTr("Delete")

        onClicked: root.dialog(deleteDialogLoader).open()
    }

    // The number of drivers, followed as the list changes.
    QtObject {
        id: driversCount

        property int value: root.editModel.driversModel ? root.editModel.driversModel.rowCount() : 0
    }
    Connections {
        function onModelReset() {
            driversCount.value = root.editModel.driversModel.rowCount();
        }
        function onRowsInserted() {
            driversCount.value = root.editModel.driversModel.rowCount();
        }
        function onRowsRemoved() {
            driversCount.value = root.editModel.driversModel.rowCount();
        }

        target: root.editModel.driversModel
    }
    Loader {
        id: driverPickerLoader
        active: false
        visible: false

        // The dialog reaches the ids of this file.
        // qmllint disable unqualified
        sourceComponent: ComboBoxDialog {
            anchors.centerIn: T.Overlay.overlay
            model: root.editModel.driversModel
            objectName: "driverPicker"
            parent: T.Overlay.overlay
            title: qsTr("Select driver")

            onValueAccepted: (value, extraValue) => root.openExtraPayPopup(value, extraValue)
        }
        // qmllint enable unqualified
    }
    Loader {
        id: deleteDialogLoader
        active: false
        visible: false

        // The dialog reaches the ids of this file.
        // qmllint disable unqualified
        sourceComponent: DeleteDialog {
            // The driver the selected extra pay was made for.
            property string driverId: ""

            itemId: root.selectedId()
            objectName: "deleteExtraPayDialog"
            parent: T.Overlay.overlay

            onAboutToShow: driverId = String(root.editModel.extraPayModel.driverId(root.table.currentRow))
            onAccepted: root.editModel.deleteExtraPay(itemId, driverId)
        }
        // qmllint enable unqualified
    }
}
