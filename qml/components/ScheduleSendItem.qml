import QtQuick
import QtQuick.Layouts
import ferrow.models
import ferrow.utils
import ferrow.validators

// When to send: a check box (or a caption), the choice of send time and,
// for a custom time, its date and time. Everything is written into the
// send-time model.
ColumnLayout {
    id: root

    readonly property alias comboBox: timeBox
    property color contentItemColor: "#FEFEFE"
    readonly property alias dateField: dateField
    required property ScheduleSendModel model
    readonly property alias sendCheckBox: sendCheckBox
    property string sendName: qsTr("Send")
    property bool showSendCheckBox: true

    spacing: 0

    RowLayout {
        Layout.bottomMargin: 5
        Layout.fillWidth: true
        Layout.topMargin: 5

        // Its text in the panel's colour and whole: in the style's dark text,
        // cut to 100 pixels, "Send Settlements" could not be read on blue.
        CheckBox {
            id: sendCheckBox
            bindingProperty: "send"
            bindingTarget: root.model
            font.pixelSize: 12
            objectName: "sendCheckBox"
            palette.disabled.windowText: Qt.rgba(root.contentItemColor.r, root.contentItemColor.g, root.contentItemColor.b, 0.6)
            palette.windowText: root.contentItemColor
            text: root.sendName
            visible: root.showSendCheckBox
        }
        Label {
            Layout.maximumWidth: 100
            color: root.contentItemColor
            font.pixelSize: 12
            objectName: "sendCaption"
            text: qsTr("%1:").arg(root.sendName)
            visible: !root.showSendCheckBox
            wrapMode: Text.Wrap
        }
        ComboBox {
            id: timeBox
            Layout.fillWidth: true
            enabled: !root.showSendCheckBox || sendCheckBox.checked
            model: root.model ? root.model.sendTimeModel : null
            objectName: "sendTimeBox"

            onActualValueChanged: {
                if (!root.model || actualValue === undefined)
                    return;
                root.model.sendTime = actualValue;
                dateField.date = root.model.getSendDate(actualValue);
            }
        }
    }
    DateField {
        id: dateField
        Layout.fillWidth: true
        bindingProperty: "sendCustomDate"
        bindingTarget: root.model
        enabled: timeBox.actualValue === ScheduleSendModel.Custom
        highlightMandatory: true
        // Only a custom time needs its date.
        mandatory: enabled
        objectName: "sendDateField"
        type: DateTimeValidator.DateTime

        onEnabledChanged: {
            if (!enabled)
                return;
            const now = DateHelper.currentServerDateTime();
            minimumDate = now;
            date = new Date(now.getTime() + 20 * 60 * 1000);
        }
    }
}
