import QtQuick

// A 24-hour time of day typed as hours and minutes, with a clock button that
// opens the wheel picker. A controlled input: the owner hands the value in
// through timeValue and receives each committed edit through timeEdited
// ("07:05", or "" for no time); the field never writes timeValue itself.
Item {
    id: root

    property bool modelValidationPassed: true
    property bool readOnly: false
    property string timeValue: ""

    signal popupOpened(bool opened, int newWidth, int newHeight)
    signal timeEdited(string value)

    // An incomplete time stays in the field unsent.
    function commitText() {
        if (field.text.trim() === "") {
            timeEdited("");
            return;
        }
        const value = normalizedValue(field.text);
        if (value === "")
            return;
        timeEdited(value);
        field.text = value;
    }

    // A complete typed time with a two-digit hour; "" when it is not one.
    function normalizedValue(value) {
        const text = value === undefined || value === null ? "" : String(value).trim();
        const match = /^([01]?[0-9]|2[0-3]):([0-5][0-9])$/.exec(text);
        if (!match)
            return "";
        const hour = parseInt(match[1], 10);
        return (hour < 10 ? "0" + hour : String(hour)) + ":" + match[2];
    }
    function pickerValue() {
        if (field.text.trim() === "")
            return "";
        const typed = normalizedValue(field.text);
        if (typed !== "")
            return typed;
        return timeValue !== "" ? timeValue : "";
    }
    function syncText() {
        field.text = timeValue === undefined || timeValue === null ? "" : timeValue;
    }

    implicitHeight: field.implicitHeight
    implicitWidth: 220

    Component.onCompleted: syncText()
    onTimeValueChanged: syncText()

    TextField {
        id: field
        anchors.fill: parent
        modelValidationPassed: root.modelValidationPassed
        noUpper: true
        objectName: "timeText"
        placeholderText: qsTr("hh:mm")
        readOnly: root.readOnly
        rightPadding: 34

        validator: TimeValidator {
        }

        Component.onCompleted: defaultPlaceholderTextColor = "#7f8794"
        onAccepted: root.commitText()
        onEditingFinished: root.commitText()
    }
    MouseArea {
        id: clock
        anchors.right: parent.right
        anchors.top: parent.top
        cursorShape: enabled ? Qt.PointingHandCursor : Qt.ArrowCursor
        enabled: !root.readOnly
        height: parent.height
        hoverEnabled: true
        objectName: "clockButton"
        width: 32

        onClicked: {
            picker.prepare(root.pickerValue());
            picker.open();
        }

        Image {
            anchors.centerIn: parent
            fillMode: Image.PreserveAspectFit
            height: 17
            opacity: clock.containsMouse ? 0.72 : 1.0
            source: "qrc:/images/clock.png"
            sourceSize.height: 17
            sourceSize.width: 17
            width: 17
        }
    }
    TimePickerPopup {
        id: picker
        objectName: "timePicker"
        x: Math.max(0, root.width - width)
        y: -height - 4

        onCleared: root.timeEdited("")
        onClosed: root.popupOpened(false, 0, 0)
        onOpened: root.popupOpened(true, width, height)
        onTimeAccepted: value => root.timeEdited(value)
    }
}
