import QtQuick
import QtQuick.Controls as T
import QtQuick.Layouts
import ferrow.components
import ferrow.components.dialogs
import ferrow.enums
import ferrow.utils

// The order's accessorial charges, edited in the charge pop-up, beside the
// order's rate and gross pay.
OrderRecordTab {
    id: root

    readonly property alias addButton: addButton
    readonly property alias deleteButton: deleteButton
    readonly property alias deleteDialog: deleteDialogLoader.item
    readonly property alias editButton: editButton
    readonly property bool editable: isStatusDatesEditable
    readonly property alias rateLabel: rateLabel

    tableModel: editModel.chargesModel

    // The component reaches the ids of this file.
    // qmllint disable unqualified
    tableComponent: TableViewControl {
        columnsFilterEnable: false
        model: root.editModel.chargesModel
        objectName: "chargesTable"
        pagerEnabled: false

        onRowDoubleClicked: itemId => root.popups.openCharge(itemId)
    }
    // qmllint enable unqualified

    Button {
        id: addButton
        enabled: root.made && root.editable
        icon.name: "add"
        objectName: "addChargeButton"
        text: qsTr("Add")

        onClicked: root.popups.openCharge(0)
    }
    Button {
        id: editButton

        readonly property bool mayEdit: !root.readOnly && root.editModel.status !== Order.Completed && root.editable

        enabled: root.rowSelected
        icon.name: mayEdit ? "edit" : "view"
        objectName: "editChargeButton"
        rights: Rights.OrderView
        text: mayEdit ? qsTr("Edit") : qsTr("View")

        onClicked: root.popups.openCharge(root.selectedId())
    }
    Button {
        id: deleteButton
        enabled: root.rowSelected && root.editable
        icon.name: "delete"
        objectName: "deleteChargeButton"
        text: qsTr("Delete")

        onClicked: root.dialog(deleteDialogLoader).open()
    }
    Item {
        Layout.fillWidth: true
    }
    Label {
        id: rateLabel
        objectName: "rateLabel"
        text: qsTr("Rate: %1, Gross Pay: %2").arg(MoneyConverter.money2String(root.editModel.rate)).arg(MoneyConverter.money2String(root.editModel.targetCost))
    }
    Loader {
        id: deleteDialogLoader
        active: false
        visible: false

        // The dialog reaches the ids of this file.
        // qmllint disable unqualified
        sourceComponent: DeleteDialog {
            itemId: root.selectedId()
            objectName: "deleteChargeDialog"
            parent: T.Overlay.overlay

            onAccepted: root.editModel.deleteCharge(itemId)
        }
        // qmllint enable unqualified
    }
}
