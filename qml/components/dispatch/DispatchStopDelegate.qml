import QtQuick
import QtQuick.Controls as T
import QtQuick.Layouts
import ferrow.components
import ferrow.enums
import ferrow.models
import ferrow.utils
import "DispatchDates.js" as DispatchDates

// A stop of the dispatch list: the actual arrival and departure against the
// planned window, the route's start point (first row) or end point (last
// row) with its date, a late reason, the customer's location update and
// the trailer swap at the stop. Every value is an editor's; the panel writes
// each change into the list.
DispatchHeaderItem {
    id: root

    property alias actualDateFrom: fromLine.date
    property alias actualDateTo: toLine.date
    property alias additionalDetails: lateBox.additionalDetails
    property bool carrierConnected: false
    readonly property bool dateFromEditable: checked && inProgress
    property bool dateToMandatory: false

    // The editors, for the page's tests.
    readonly property alias deFrom: fromLine.actualField
    readonly property alias deTo: toLine.actualField
    property bool dropAndHookTrailer: false
    property bool dropAndHookTrailerEnabled: true
    property bool dropAndHookTrailerVisible: true
    property int dropTrailerId: 0
    property string dropTrailerLabel: ""
    property bool firstPickupStop: false
    property bool inProgress: false
    property bool isPickup: false
    property bool lastDeliveryStop: false
    property alias lateReason: lateBox.lateReason
    readonly property alias lateReasonBox: lateBox
    property bool lateReasonEnabled: true
    property int locationId: 0
    property alias locationPoint: pointLine.point
    property alias locationPointDate: pointLine.date
    property bool locationPointVisible: false
    property int ltlOrderId: 0
    property alias newTrailer: eNewTrailer.itemId
    property int pickupTrailerId: 0
    property bool powerOnly: false
    property alias sendLocationUpdate: sendUpdate.checked
    property bool sendLocationUpdateVisible: true
    property bool startPoint: false
    property string toolTipDropAndHookTrailer: ""
    property int truckTrailer: 0
    property int type: OrderStop.None

    contentItem: infoLayout

    QtObject {
        id: d

        readonly property bool continuity: String(Config.getValue(Config.OrderTimeLocationContinuity)) === "1"
        readonly property bool pickupAllowed: cbDropAndHookTrailer.checked || (root.lastDeliveryStop && root.powerOnly && root.dropAndHookTrailerEnabled)
        readonly property int point: DispatchDates.idNumber(root.locationPoint)
        readonly property bool trailerNotRequired: String(Config.getValue(Config.TrailerNotRequired)) === "1"
    }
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
            id: pointLine
            Layout.fillWidth: true
            // Within what the list shows, though the date lines may be wider.
            Layout.maximumWidth: root.shownWidth
            bindingTarget: root
            dateField.objectName: "locationPointDate"
            dateShown: d.point > 0 && (root.startPoint || d.point !== root.locationId)
            dateWidth: toLine.plannedField.width
            label: root.startPoint ? qsTr("Start Point*") : qsTr("End Point") + (pointLine.dateField.mandatory ? "*" : "")
            locationField.enabled: root.startPoint || toLine.hasDate
            locationField.mandatory: root.startPoint && pointLine.visible
            locationField.objectName: "locationPointField"
            locationField.readOnly: root.startPoint ? !root.dateFromEditable : !root.checked
            objectName: "pointLine"
            refreshShown: root.startPoint
            visible: !root.carrierConnected && root.locationPointVisible

            onRefreshClicked: root.dispatchModel.reloadTrucksInfo(false)
        }
        DispatchDateLine {
            id: fromLine
            bindingTarget: root
            fieldReadOnly: !root.dateFromEditable
            label: qsTr("From")
            mandatory: root.checked && (root.type !== OrderStop.Stop || toLine.hasDate || actualField.text !== "" || DispatchDates.isValid(root.plannedDateFrom))
            objectName: "fromLine"
            plannedDate: root.plannedDateFrom
        }
        DispatchDateLine {
            id: toLine
            bindingTarget: root
            defaultDate: DispatchDates.endOfDay()
            fieldReadOnly: !root.checked
            label: qsTr("To")
            mandatory: root.dateToMandatory && (root.type !== OrderStop.Stop || DispatchDates.isValid(root.actualDateFrom) || DispatchDates.isValid(root.plannedDateTo))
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
        DispatchLateReasonBox {
            id: lateBox
            bindingTarget: root
            checked: root.checked
            enabled: !fromLine.fieldReadOnly
            objectName: "lateReasonBox"
            reasonEnabled: root.lateReasonEnabled
            visible: DispatchDates.isLate(root.plannedDateTo, root.actualDateFrom)
        }
        RowLayout {
            spacing: 10
            visible: root.ltlOrderId !== 0

            Label {
                Layout.preferredWidth: 70
                text: qsTr("LTL Order ID")
                wrapMode: Text.NoWrap
            }
            TextField {
                Layout.fillWidth: true
                enabled: false
                text: String(root.ltlOrderId)
            }
        }
        RowLayout {
            id: dropAndHookTrailerLayout
            objectName: "trailerLine"
            spacing: 0
            visible: root.expanded && root.dropAndHookTrailerVisible && fromLine.hasDate

            CheckBox {
                id: cbDropAndHookTrailer
                Layout.fillWidth: !eNewTrailer.visible
                checked: root.dropTrailerId > 0 || root.pickupTrailerId > 0 || (root.powerOnly && root.truckTrailer !== 0 && root.startPoint)
                enabled: {
                    if ((d.continuity && !fromLine.hasDate) || root.dropTrailerId > 0 || (root.powerOnly && !root.lastDeliveryStop))
                        return false;
                    if (root.isPickup && !toLine.hasDate)
                        return false;
                    return root.dropAndHookTrailerEnabled;
                }
                objectName: "dropTrailerBox"
                text: root.dropTrailerLabel
                visible: root.powerOnly ? root.startPoint && root.truckTrailer !== 0 : true

                Component.onCompleted: {
                    if (checked)
                        root.dropAndHookTrailer = !root.isPickup && root.truckTrailer !== 0;
                }
                onCheckedChanged: root.dropAndHookTrailer = checked && !root.isPickup && root.truckTrailer !== 0
            }
            Rectangle {
                Layout.leftMargin: 5
                Layout.rightMargin: 5
                color: "#c3c3c3"
                implicitHeight: 20
                implicitWidth: 1
                visible: cbDropAndHookTrailer.visible && eNewTrailer.visible
            }
            Label {
                enabled: eNewTrailer.enabled
                rightPadding: 5
                text: qsTr("New") + (eNewTrailer.mandatory ? "*" : "")
                visible: eNewTrailer.visible
            }
            DispatchTrailerField {
                id: eNewTrailer
                address: root.address
                bindingTarget: root
                enabled: fromLine.hasDate && toLine.hasDate && d.pickupAllowed
                locationDate: toLine.hasDate ? root.actualDateTo : root.actualDateFrom
                locationId: root.locationId
                mandatory: {
                    if (d.trailerNotRequired && (!root.isPickup || root.dropTrailerId > 0))
                        return false;
                    return enabled && root.firstPickupStop && (root.isPickup || cbDropAndHookTrailer.checked);
                }
                objectName: "newTrailerField"
                readOnly: !root.checked
                visible: !root.powerOnly || root.lastDeliveryStop

                onEnabledChanged: {
                    if ((!fromLine.hasDate || !toLine.hasDate || !d.pickupAllowed) && root.pickupTrailerId === 0)
                        itemId = "";
                }
            }
        }
    }
    // The reason the trailer cannot be dropped or picked up here.
    MouseArea {
        acceptedButtons: Qt.NoButton
        height: dropAndHookTrailerLayout.height
        hoverEnabled: true
        visible: dropAndHookTrailerLayout.visible && infoLayout.visible
        width: dropAndHookTrailerLayout.width
        x: infoLayout.x + dropAndHookTrailerLayout.x
        y: infoLayout.y + dropAndHookTrailerLayout.y

        onContainsMouseChanged: dTtoolTip.visible = containsMouse && !root.dropAndHookTrailerEnabled

        ToolTip {
            id: dTtoolTip
            text: root.toolTipDropAndHookTrailer
        }
    }
}
