import QtQuick
import QtQuick.Layouts
import ferrow.components
import ferrow.enums
import ferrow.models
import ferrow.utils
import ferrow.validators
import "DispatchDates.js" as DispatchDates

// A split pickup of the dispatch list: its own start point with a date,
// the actual arrival and departure, a late reason, the customer's location
// update and the gross pay of the split.
DispatchHeaderItem {
    id: root

    property alias actualDateFrom: fromLine.date
    property alias actualDateTo: toLine.date
    property alias additionalDetails: lateBox.additionalDetails
    property bool carrierConnected: false
    readonly property bool dateFromEditable: checked && inProgress
    property bool dateToMandatory: false
    readonly property alias deFrom: fromLine.actualField
    readonly property alias deTo: toLine.actualField
    property alias grossPay: payLine.grossPay
    readonly property alias grossPayField: payLine.field
    property bool inProgress: false
    property alias lateReason: lateBox.lateReason
    readonly property alias lateReasonBox: lateBox
    property bool lateReasonEnabled: true
    property int locationId: 0
    property alias maxGrossPay: payLine.maxGrossPay
    property alias sendLocationUpdate: sendUpdate.checked
    property bool sendLocationUpdateVisible: true
    property alias startPoint: eStartPoint.itemId
    property alias startPointDate: deStartPoint.date
    property int type: OrderStop.None

    contentItem: infoLayout

    ColumnLayout {
        id: infoLayout
        enabled: root.checkable
        spacing: 5
        visible: root.expanded
        width: root.width
        y: 25

        TextArea {
            Layout.fillWidth: true
            Layout.maximumHeight: 30
            readOnly: true
            text: root.address
        }
        RowLayout {
            objectName: "startPointLine"
            spacing: 10
            visible: !root.carrierConnected

            Label {
                Layout.preferredWidth: 80
                text: qsTr("Start Point*")
            }
            DispatchLocationField {
                id: eStartPoint
                bindingTarget: root
                mandatory: parent.visible
                objectName: "startPointField"
                readOnly: !root.dateFromEditable
            }
            ButtonWithToolTip {
                buttonEnabled: !eStartPoint.readOnly
                iconName: "refresh"
                objectName: "startPointRefresh"
                toolTipText: qsTr("Change to current Truck`s location and date")

                onButtonClicked: root.dispatchModel.reloadTrucksInfo(false)
            }
            DateField {
                id: deStartPoint
                Layout.minimumWidth: fromLine.plannedField.width
                autoFillYear: true
                bindingTarget: root
                mandatory: visible && parent.visible
                objectName: "startPointDate"
                readOnly: !root.dateFromEditable
                type: DateTimeValidator.DateTime
                visible: DispatchDates.idNumber(root.startPoint) > 0
            }
        }
        DispatchDateLine {
            id: fromLine
            bindingTarget: root
            fieldReadOnly: !root.dateFromEditable
            label: qsTr("From")
            mandatory: root.checked
            objectName: "fromLine"
            plannedDate: root.plannedDateFrom
        }
        DispatchDateLine {
            id: toLine
            bindingTarget: root
            fieldReadOnly: !root.checked
            label: qsTr("To")
            mandatory: root.dateToMandatory
            objectName: "toLine"
            plannedDate: root.plannedDateTo
        }
        CheckBox {
            id: sendUpdate
            objectName: "sendUpdateBox"
            text: qsTr("Send update")
            toolTipText: qsTr("If enabled, sends a truck location update to the customer along with specified check in/out date and time")
            visible: root.sendLocationUpdateVisible
        }
        DispatchGrossPayLine {
            id: payLine
            bindingTarget: root
        }
        DispatchLateReasonBox {
            id: lateBox
            bindingTarget: root
            checked: root.checked
            enabled: !fromLine.fieldReadOnly
            objectName: "lateReasonBox"
            reasonEnabled: root.lateReasonEnabled
            visible: DispatchDates.isLate(root.plannedDateTo, root.actualDateFrom)
        }
    }
}
