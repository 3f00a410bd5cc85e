import QtQuick
import QtQuick.Layouts
import ferrow.components
import ferrow.enums

// The order's id and status, and the order kinds: Dispatched, Power Only,
// LTL and TONU.
GridLayout {
    id: root

    required property var editModel
    required property var general

    columnSpacing: 10
    columns: 2
    rowSpacing: 10

    GridLayout {
        columnSpacing: 10
        columns: 2

        Label {
            text: qsTr("ID")
        }
        RowLayout {
            spacing: 10

            TextField {
                Layout.fillWidth: true
                objectName: "idField"
                readOnly: true
                text: root.editModel.isNew ? "" : root.editModel.itemId
            }
            Label {
                text: qsTr("Status")
            }
            TextField {
                Layout.fillWidth: true
                isReadOnly: true
                objectName: "statusField"
                readOnly: true
                text: root.editModel.statusDisplayText
            }
        }
    }
    RowLayout {
        Layout.fillWidth: true
        enabled: !root.general.isTender
        objectName: "kindsRow"
        spacing: 10

        Label {
            Layout.fillWidth: true
        }
        CheckBox {
            bindingProperty: "dispatched"
            bindingTarget: root.editModel
            enabled: root.editModel.status !== Order.Unassigned && (root.general.isSet(root.editModel.truckId) || root.general.isSet(root.editModel.carrierId))
            objectName: "dispatchedBox"
            text: qsTr("Dispatched")
            toolTipText: qsTr("Dispatched orders are sent to driver app")
            visible: root.editModel.type === Order.Type.General
        }
        CheckBox {
            id: powerOnlyBox
            bindingProperty: "powerOnly"
            bindingTarget: root.editModel
            enabled: !root.general.isSet(root.editModel.trailerId) && (root.editModel.status === Order.Unassigned || root.editModel.status === Order.Assigned) && root.general.movementsLoaded && root.editModel.movementsModel.totalCount === 0 && !root.general.isSet(root.editModel.generalOrderId)
            objectName: "powerOnlyBox"
            text: qsTr("Power Only")
            toolTipText: enabled ? "" : qsTr("Order should be in unassigned status and without Trailer")
        }
        CheckBox {
            bindingProperty: "ltl"
            bindingTarget: root.editModel
            enabled: root.editModel.type === Order.Type.General && !root.general.isSet(root.editModel.carrierId)
            objectName: "ltlBox"
            text: qsTr("LTL")
            toolTipText: enabled ? qsTr("Make the current Order an LTL Order (Less than Truckload) (allows connecting this Order to a different Order)") : qsTr("LTL functions are forbidden for brokerage functionality")
        }
        CheckBox {
            checked: root.editModel.tonu
            enabled: false
            objectName: "tonuBox"
            text: qsTr("TONU")
            toolTipText: qsTr("Truck Order not used")
            visible: root.editModel.tonu
        }
    }
}
