import QtQuick
import QtQuick.Controls as T
import QtQuick.Layouts
import ferrow.components
import ferrow.components.dialogs
import ferrow.enums
import ferrow.models
import qml
import ferrow.utils

// The stand-alone LTL orders joined to this general order; joining one
// brings its stops into this order's stops.
OrderRecordTab {
    id: root

    readonly property alias addButton: addButton
    readonly property alias picker: pickerLoader.item
    readonly property alias removeButton: removeButton
    readonly property alias removeDialog: removeDialogLoader.item

    function openOrder(itemId) {
        // The program's window factory, whose record windows lint cannot see.
        const make = "editViewWindow";
        const window = WindowFactory[make]("orders", itemId, null);
        if (!window)
            return;
        const page = window.page;
        const host = root.popups ? root.popups.parent : null;
        if (host && host.analyticsName !== undefined)
            page.parentAnalyticName = host.analyticsName + "/" + host.tabAnalyticsName;
        page.saved.connect(() => root.table.load());
        WindowFactory.showWindow(window);
    }

    tableModel: editModel.ltlModel

    // The component reaches the ids of this file.
    // qmllint disable unqualified
    tableComponent: TableViewControl {
        model: root.editModel.ltlModel
        objectName: "ltlTable"
        pagerEnabled: true

        onRowDoubleClicked: itemId => root.openOrder(itemId)
    }
    // qmllint enable unqualified

    Button {
        id: addButton
        enabled: root.isSet(root.editModel.itemId) && root.editModel.type === Order.Type.General && root.isStatusEditable
        icon.name: "add"
        objectName: "addLtlButton"
        text: qsTr("Add")

        onClicked: root.dialog(pickerLoader).open()
    }
    Button {
        id: removeButton
        enabled: root.made && root.rowSelected && addButton.enabled
        icon.name: "delete"
        objectName: "removeLtlButton"
        text: qsTr("Remove")

        onClicked: root.dialog(removeDialogLoader).open()
    }
    Item {
        Layout.fillWidth: true
    }
    // The dialog's search field brings its own helper.
    // qmllint disable required
    Loader {
        id: pickerLoader
        active: false
        visible: false

        // The dialog reaches the ids of this file.
        // qmllint disable unqualified
        sourceComponent: TableDialog {
            anchors.centerIn: parent
            field: "id"
            objectName: "ltlPicker"
            parent: root.buttonRow
            table: "orders"
            title: qsTr("Select LTL order")

            filterModel: TableFilterModel {
                TableFilterColumn {
                    name: "ltl"
                    operation: "="
                    value: 1
                }
                TableFilterColumn {
                    name: "status"
                    operation: "IN"
                    value: ["Unassigned", "Assigned"]
                }
                TableFilterColumn {
                    name: "generalOrderId"
                    operation: "IS NULL"
                    value: 1
                }
                TableFilterColumn {
                    name: "id"
                    operation: "<>"
                    value: root.editModel.itemId
                }
                TableFilterColumn {
                    name: "carrierId"
                    operation: "IS NULL"
                    value: 1
                }
            }

            onIdAccepted: id => root.editModel.addLTL(id)
        }
        // qmllint enable unqualified
    }
    Loader {
        id: removeDialogLoader
        active: false
        visible: false

        // The dialog reaches the ids of this file.
        // qmllint disable unqualified
        sourceComponent: DeleteDialog {
            itemId: root.selectedId()
            objectName: "removeLtlDialog"
            parent: T.Overlay.overlay
            sendUpdateAnalyticsAction: true

            onAccepted: root.editModel.deleteLTL(itemId)
        }
        // qmllint enable unqualified
    }
}
