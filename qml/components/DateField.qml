pragma ComponentBehavior: Bound

import QtQuick
import QtQml
import ferrow.validators
import "DateDays.js" as DateDays

// The input of a date or a date-time: typed text guided by the date
// validator, a clear button and a calendar button that opens the month
// selector. Keeps `date` and, through bindingTarget/bindingProperty, a
// model property in step; a pure date the model hands over as midnight UTC
// shows as the same calendar day in every time zone.
Item {
    id: root

    property alias acceptableInput: field.acceptableInput
    property alias autoFillYear: validator.autoFillYear
    property string bindingProperty: ""
    property var bindingTarget: null
    property date date: new Date(NaN)
    property date defaultDate: new Date(NaN)
    property alias displayFormat: validator.formatString
    property alias highlightMandatory: field.highlightMandatory
    property alias isReadOnly: field.isReadOnly
    property string isoDateString: ""
    property alias mandatory: field.mandatory
    property alias maximumDate: validator.maximumDate
    property alias minimumDate: validator.minimumDate
    property alias readOnly: field.readOnly
    property date selectedDate: new Date(NaN)
    property alias text: field.text
    property bool timeZoneChecked: false
    property alias toolTipText: field.toolTipText
    property alias type: validator.type

    signal accepted
    signal popupOpened(bool opened, int newWidth, int newHeight)

    // Asks the script engine to read the system's time zone again when the
    // local midnight of a known day no longer parses as midnight; at most
    // once per 30 s.
    function checkAndUpdateTimeZone() {
        if (timeZoneChecked)
            return;
        const probe = new Date("August 24, 1991 00:00:00");
        timeZoneChecked = true;
        if (probe.getHours() !== 0)
            Date.timeZoneUpdated();
    }
    // Opens the calendar, made on its first opening.
    function openCalendar() {
        if (d.popup === null)
            d.popup = popupComponent.createObject(holder) as Popup;
        d.popup.open();
    }
    function clear() {
        date = new Date(NaN);
        field.text = "";
    }
    // A pure date at local midnight of its calendar day; date-times as given.
    function fixDate(dt, ignoreFieldType = false) {
        if (!d.isValid(dt))
            return dt;
        if (!ignoreFieldType && type !== DateTimeValidator.Date)
            return dt;
        checkAndUpdateTimeZone();
        return DateDays.fixDate(dt);
    }

    implicitHeight: field.implicitHeight
    implicitWidth: field.implicitWidth

    Component.onCompleted: {
        d.complete = true;
        d.formatDate();
    }
    onDateChanged: d.formatDate()
    onFocusChanged: field.forceActiveFocus()

    QtObject {
        id: d

        readonly property bool bound: root.bindingTarget !== null && root.bindingTarget !== undefined && root.bindingProperty !== ""

        // Set once every property given at creation is in place, so that a
        // date-time given before its type is not read back as a date.
        property bool complete: false
        readonly property bool dateOnly: root.type === DateTimeValidator.Date
        property bool formatting: false
        // The calendar, once it was opened.
        property Popup popup: null
        property bool writing: false

        function formatDate() {
            if (!complete)
                return;
            if (!isValid(root.date)) {
                field.text = "";
                root.isoDateString = "";
                return;
            }
            const shown = root.fixDate(root.date);
            // The text written here is the date's own: no need to read it back.
            formatting = true;
            field.text = dateOnly ? Qt.formatDate(shown, root.displayFormat) : Qt.formatDateTime(shown, root.displayFormat);
            formatting = false;
            root.isoDateString = Qt.formatDateTime(shown, dateOnly ? "yyyy-MM-dd" : "yyyy-MM-dd HH:mm:ss");
        }
        function isValid(value) {
            if (value === null || value === undefined || value === "")
                return false;
            const date = value instanceof Date ? value : new Date(value);
            return !isNaN(date.getTime());
        }
        // The model's value as the control keeps it: an empty date for a
        // falsy one.
        function readModel(value) {
            if (!value)
                return new Date(NaN);
            return dateOnly ? DateDays.fixDate(new Date(value)) : new Date(value);
        }
        function updateDate() {
            const locale = Qt.locale("en_US");
            const parsed = dateOnly ? Date.fromLocaleDateString(locale, field.text, root.displayFormat) : Date.fromLocaleString(locale, field.text, root.displayFormat);
            const current = isValid(root.date) ? new Date(root.date).getTime() : NaN;
            const next = isValid(parsed) ? parsed.getTime() : NaN;
            if (next === current || (isNaN(next) && isNaN(current)))
                formatDate();
            else
                root.date = root.fixDate(parsed);
        }
        // Hands the date to the model: a pure date as a local-midnight date,
        // which the model reads as that calendar day.
        function writeModel() {
            if (!bound || writing)
                return;
            const value = isValid(root.date) ? new Date(root.date) : new Date(NaN);
            const held = root.bindingTarget[root.bindingProperty];
            const same = isValid(held) && isValid(value) ? new Date(held).getTime() === value.getTime() : isValid(held) === isValid(value);
            if (same)
                return;
            writing = true;
            root.bindingTarget[root.bindingProperty] = value;
            writing = false;
        }
    }
    Connections {
        function onDateChanged() {
            d.writeModel();
        }

        target: root
    }
    Binding {
        property: "date"
        restoreMode: Binding.RestoreNone
        target: root
        value: d.bound ? d.readModel(root.bindingTarget[root.bindingProperty]) : new Date(NaN)
        when: d.bound
    }
    Timer {
        interval: 30 * 1000
        repeat: true
        running: true

        onTriggered: root.timeZoneChecked = false
    }
    Rectangle {
        id: holder
        anchors.fill: parent
        color: "transparent"

        TextField {
            id: field
            anchors.fill: parent
            objectName: "dateText"
            placeholderText: root.visible ? root.displayFormat : ""

            validator: DateTimeValidator {
                id: validator
                formatString: root.type === DateTimeValidator.Date ? "M/d/yyyy" : "M/d/yyyy h:mm"
                type: DateTimeValidator.Date
            }

            Keys.onEscapePressed: event => {
                if (d.popup !== null && d.popup.opened) {
                    d.popup.close();
                    event.accepted = true;
                } else {
                    event.accepted = false;
                }
            }
            onAccepted: root.accepted()
            // A read-only field's text is the date shown, without its seconds.
            onEditingFinished: {
                if (!readOnly)
                    d.updateDate();
            }
            onTextChanged: {
                if (d.complete && !d.formatting && acceptableInput)
                    d.updateDate();
            }
        }
        // Both buttons are plain squares over the field's right end; the
        // clear button overlaps the calendar button.
        MouseArea {
            id: clearButton
            anchors.verticalCenter: field.verticalCenter
            cursorShape: Qt.PointingHandCursor
            height: field.height
            objectName: "clearButton"
            visible: root.enabled && !root.readOnly && d.isValid(root.date)
            width: field.height
            x: field.width - 1.65 * width

            onClicked: {
                field.forceActiveFocus();
                root.clear();
            }

            Image {
                anchors.centerIn: parent
                scale: 0.55
                source: "qrc:/images/close.png"
            }
        }
        MouseArea {
            id: calendarButton
            anchors.right: field.right
            anchors.verticalCenter: field.verticalCenter
            cursorShape: Qt.PointingHandCursor
            height: field.height
            objectName: "calendarButton"
            visible: root.enabled && !root.readOnly
            width: field.height

            onClicked: {
                field.forceActiveFocus();
                root.openCalendar();
            }

            Image {
                anchors.centerIn: parent
                source: "qrc:/images/calendar.png"
            }
        }
        // The calendar, made on its first opening.
        Component {
            id: popupComponent

            Popup {
                id: popup

                // Commits typed text, then shows the day held, the day asked
                // for, or today. A field opened while it is being made has
                // no typed text yet.
                function selectDate() {
                    if (d.complete)
                        field.editingFinished();
                    if (d.isValid(root.date))
                        selector.selectedDate = new Date(root.date);
                    else if (d.isValid(root.selectedDate))
                        selector.selectedDate = new Date(root.selectedDate);
                    else
                        selector.selectedDate = new Date();
                }

                dim: false
                focus: true
                height: 270
                modal: true
                objectName: "calendarPopup"
                padding: 0
                width: 270
                x: calendarButton.x + calendarButton.width - width
                y: -height - 5

                onClosed: root.popupOpened(false, 0, 0)
                onOpened: {
                    root.popupOpened(true, width, height);
                    selectDate();
                }

                DateSelector {
                    id: selector
                    anchors.fill: parent
                    maximumDate: d.isValid(validator.maximumDate) ? DateDays.fixDate(validator.maximumDate) : DateDays.fixDate(new Date(2200, 12, 31))
                    minimumDate: d.isValid(validator.minimumDate) ? DateDays.fixDate(validator.minimumDate) : DateDays.fixDate(new Date(1800, 12, 31))
                    objectName: "dateSelector"

                    onDateSelected: {
                        popup.close();
                        const picked = new Date(selectedDate);
                        if (d.isValid(root.date)) {
                            const held = new Date(root.date);
                            picked.setHours(held.getHours(), held.getMinutes(), held.getSeconds());
                        } else if (d.isValid(root.defaultDate)) {
                            const preset = new Date(root.defaultDate);
                            picked.setHours(preset.getHours(), preset.getMinutes(), preset.getSeconds());
                        } else {
                            picked.setHours(0, 0, 0);
                        }
                        root.date = picked;
                    }
                }
            }
        }
    }
}
