import QtQuick
import QtQuick.Controls as T
import QtQuick.Layouts
import ferrow.components

// The driver's status flags, each row as high as the profile's name
// fields, and the question a save of an inactive driver asks when the
// driver still has running recurring charges.
ColumnLayout {
    id: root

    readonly property alias activeBox: cActive
    readonly property alias deactivateRecurringChargesDialog: deactivateRecurringChargesDialog
    required property var editModel
    // The height of one row of the profile.
    property real rowHeight: 0

    // The unit label of the pay value follows Active.
    signal activeChanged(bool active)

    Layout.alignment: Qt.AlignTop

    CheckBox {
        id: cActive
        bindingProperty: "active"
        bindingTarget: root.editModel
        objectName: "activeBox"
        text: qsTr("Active")

        onCheckedChanged: root.activeChanged(checked)
    }
    Repeater {
        model: [{
                "name": "freezePayable",
                "text": qsTr("Freeze payable"),
                "tip": qsTr("If selected, the user can't create settlements for the Driver")
            }, {
                "name": "sendTargetCost",
                "text": qsTr("Send Gross Pay"),
                "tip": qsTr("If enabled, gross pay amount will be included in an order dispatch text message/email, and visible in the driver app")
            }, {
                "name": "eligibleForRehire",
                "text": qsTr("Eligible for Rehire"),
                "tip": qsTr("Informs the  user that the terminated Driver is Eligible for rehire in the future")
            }, {
                "field": "Advance",
                "name": "advance",
                "text": qsTr("Allow Checks"),
                "tip": qsTr("Allow to create Express Codes for this driver")
            }, {
                "name": "showSettlementsInApp",
                "text": qsTr("Settlements in App"),
                "tip": qsTr("If enabled, settlements sent to the driver's email will be visible in the app as well")
            }]

        // The boxes reach the column by its id.
        // qmllint disable unqualified
        CheckBox {
            required property var modelData

            Layout.preferredHeight: root.rowHeight > 0 ? root.rowHeight : implicitHeight
            bindingProperty: modelData.name
            bindingTarget: root.editModel
            objectName: modelData.name + "Box"
            text: modelData.text
            toolTipText: modelData.tip
            visible: !modelData.field || !root.editModel.fieldsModel || root.editModel.fieldsModel.isVisible(modelData.field)
        }
        // qmllint enable unqualified
    }
    DriverQuestion {
        id: deactivateRecurringChargesDialog
        buttons: T.Dialog.Yes | T.Dialog.No | T.Dialog.Cancel
        dismissButton: T.Dialog.Cancel
        height: 100
        objectName: "deactivateRecurringChargesDialog"
        text: qsTr("The system found active ongoing recurring charges. Do you want to stop those?")
        title: qsTr("Recurring charges found")
        width: 420

        onAnswered: button => {
            if (button === T.Dialog.Yes)
                root.editModel.deactivateRecurringCharges();
            else
                root.editModel.validated(button === T.Dialog.No);
        }
    }
}
