import QtQuick
import QtQuick.Controls as T
import QtQuick.Layouts
import ferrow.components
import ferrow.enums
import ferrow.models
import ferrow.utils
import ferrow.validators
import "DispatchDates.js" as DispatchDates

// A split drop of the dispatch list: an end point with its date, the actual
// arrival and departure, a late reason, the customer's location update, the
// gross pay of the split, the pay of each LTL order it carries and a new
// trailer to pick up there.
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
    property alias endPoint: endPointLine.point
    property alias endPointDate: endPointLine.date
    property alias grossPay: payLine.grossPay
    readonly property alias grossPayField: payLine.field
    property bool inProgress: false
    property alias lateReason: lateBox.lateReason
    readonly property alias lateReasonBox: lateBox
    property bool lateReasonEnabled: true
    property int locationId: 0
    property int ltlOrderId: 0
    property var ltlPayUnitModel: null
    readonly property alias ltlTabs: ltlTabBar
    property alias maxGrossPay: payLine.maxGrossPay
    property alias newTrailer: eNewTrailer.itemId
    property alias sendLocationUpdate: sendUpdate.checked
    property bool sendLocationUpdateVisible: true

    contentItem: infoLayout

    QtObject {
        id: d

        readonly property int point: DispatchDates.idNumber(root.endPoint)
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
            id: endPointLine
            Layout.fillWidth: true
            // Within what the list shows, though the date lines may be wider.
            Layout.maximumWidth: root.shownWidth
            bindingTarget: root
            dateField.objectName: "endPointDate"
            dateShown: d.point > 0 && d.point !== root.locationId
            dateWidth: toLine.plannedField.width
            label: qsTr("End Point") + (endPointLine.dateField.mandatory ? "*" : "")
            locationField.enabled: toLine.hasDate
            locationField.objectName: "endPointField"
            locationField.readOnly: !root.checked
            objectName: "endPointLine"
            visible: !root.carrierConnected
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
            defaultDate: DispatchDates.endOfDay()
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
        ColumnLayout {
            spacing: 0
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
        ColumnLayout {
            objectName: "ltlOrdersBlock"
            spacing: 5
            visible: root.ltlOrderId === 0 && root.ltlPayUnitModel !== null && ltlRepeater.count > 0

            Label {
                text: qsTr("LTL Orders")
            }
            T.TabBar {
                id: ltlTabBar
                Layout.alignment: Qt.AlignHCenter

                Repeater {
                    id: ltlRepeater
                    model: root.ltlPayUnitModel

                    T.TabButton {
                        required property var model

                        text: String(model.orderId)
                        width: 100
                    }
                }
            }
            StackLayout {
                Layout.fillWidth: true
                currentIndex: ltlTabBar.currentIndex

                Repeater {
                    model: root.ltlPayUnitModel

                    // The pay lines reach the row.
                    // qmllint disable unqualified
                    RowLayout {
                        id: payRow

                        // The order's highest pay, as loaded.
                        property real maximum: 0
                        required property var model

                        spacing: 10

                        Component.onCompleted: {
                            maximum = Number(model.payUnit);
                            payField.money = maximum;
                        }

                        Label {
                            text: qsTr("Gross Pay (max: ") + MoneyConverter.money2String(payRow.maximum, "$") + ")" + (root.checked ? "*" : "")
                        }
                        // Starts at the order's highest pay, which is what
                        // the dispatch sends until the amount is edited.
                        MoneyField {
                            id: payField
                            Layout.fillWidth: true
                            bindingTarget: root
                            mandatory: root.checked
                            objectName: "ltlPayField"
                            readOnly: !root.checked
                            type: MoneyValidator.Unsigned

                            onMoneyChanged: {
                                if (!isNaN(money) && money !== Number(payRow.model.payUnit))
                                    payRow.model.payUnit = money;
                            }
                        }
                    }
                    // qmllint enable unqualified
                }
            }
        }
        RowLayout {
            objectName: "newTrailerLine"
            spacing: 10
            visible: root.expanded && root.checkable && root.ltlOrderId === 0 && toLine.hasDate && !root.carrierConnected

            Label {
                text: qsTr("New")
            }
            DispatchTrailerField {
                id: eNewTrailer
                address: root.address
                bindingTarget: root
                locationDate: toLine.hasDate ? root.actualDateTo : root.actualDateFrom
                locationId: root.locationId
                objectName: "newTrailerField"
                toolTipText: qsTr("Pickup a new Trailer")
            }
        }
    }
}
