import QtQuick
import QtQuick.Layouts
import ferrow.components
import ferrow.enums
import ferrow.models
import ferrow.utils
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
    property alias startPoint: startPointLine.point
    property alias startPointDate: startPointLine.date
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
        DispatchPointLine {
            id: startPointLine
            Layout.fillWidth: true
            // Within what the list shows, though the date lines may be wider.
            Layout.maximumWidth: root.shownWidth
            bindingTarget: root
            dateField.objectName: "startPointDate"
            dateShown: DispatchDates.idNumber(root.startPoint) > 0
            dateWidth: fromLine.plannedField.width
            label: qsTr("Start Point*")
            locationField.mandatory: startPointLine.visible
            locationField.objectName: "startPointField"
            locationField.readOnly: !root.dateFromEditable
            objectName: "startPointLine"
            refreshShown: true
            visible: !root.carrierConnected

            onRefreshClicked: root.dispatchModel.reloadTrucksInfo(false)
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
