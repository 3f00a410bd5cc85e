import QtQuick
import QtQuick.Controls as T
import QtQuick.Layouts
import ferrow.components
import ferrow.enums
import ferrow.validators

// Tracking of the load by Macropoint: whether a tracking order is made with
// the save, when tracking starts, how long it runs, how often the place is
// asked for and who gets the e-mails.
T.GroupBox {
    id: root

    required property var editModel
    readonly property var tracking: editModel.macropointModel
    readonly property bool on: tracking.createOrder

    Layout.alignment: Qt.AlignTop
    Layout.fillWidth: true
    visible: tracking.macropointAvailable && editModel.status !== Order.Unassigned

    label: CheckBox {
        bindingProperty: "createOrder"
        bindingTarget: root.tracking
        implicitHeight: 35
        objectName: "macropointBox"
        text: qsTr("Macropoint")
        x: root.leftPadding
    }

    GridLayout {
        anchors.fill: parent
        columnSpacing: 10
        columns: 2

        Label {
            text: qsTr("Tracking Start Datetime")
        }
        DateField {
            Layout.fillWidth: true
            autoFillYear: true
            bindingProperty: "startTracking"
            bindingTarget: root.tracking
            isReadOnly: !root.on || !root.tracking.startTrackingEnabled
            mandatory: root.on
            objectName: "trackingStartField"
            type: DateTimeValidator.DateTime
        }
        Label {
            text: qsTr("Tracking Duration (h)")
        }
        TextField {
            Layout.fillWidth: true
            bindingProperty: "trackingDuration"
            bindingTarget: root.tracking
            isReadOnly: !root.on
            mandatory: root.on
            objectName: "trackingDurationField"

            validator: IntValidator {
                bottom: root.on ? root.tracking.minTrackingDuration : 0
                top: 999
            }
        }
        Label {
            text: qsTr("Tracking Interval (min)")
        }
        TextField {
            Layout.fillWidth: true
            bindingProperty: "trackingInterval"
            bindingTarget: root.tracking
            isReadOnly: !root.on
            mandatory: root.on
            objectName: "trackingIntervalField"
            placeholderText: qsTr("Min 15")

            validator: IntValidator {
                bottom: root.on ? 15 : 0
                top: 999
            }

            onTextChanged: {
                if (text === "0")
                    text = "";
            }
        }
        Label {
            text: qsTr("Email To")
        }
        SearchMultiComboBox {
            Layout.fillWidth: true
            model: root.tracking.customersModel
            objectName: "trackingEmailField"
            readOnly: !root.on
        }
    }
}
