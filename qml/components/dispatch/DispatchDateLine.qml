import QtQuick
import QtQuick.Layouts
import ferrow.components
import ferrow.validators
import "DispatchDates.js" as DispatchDates

// One date line of a dispatch row: the label, the actual date-time the
// dispatcher enters (limited to two months around the planned one, its
// calendar opening on the planned day) and the planned date-time beside it.
RowLayout {
    id: root

    property alias actualField: actual
    property var bindingTarget: null
    property alias date: actual.date
    property alias defaultDate: actual.defaultDate
    property alias fieldReadOnly: actual.readOnly
    readonly property bool hasDate: DispatchDates.isValid(actual.date)
    property string label: ""
    property alias mandatory: actual.mandatory
    property date plannedDate
    property alias plannedField: planned
    readonly property var window: DispatchDates.windowOf(plannedDate)

    spacing: 10

    Label {
        Layout.preferredWidth: 80
        text: root.label + (actual.mandatory ? "*" : "")
    }
    DateField {
        id: actual
        Layout.fillWidth: true
        Layout.minimumWidth: 150
        autoFillYear: true
        bindingTarget: root.bindingTarget
        maximumDate: root.window.maximum
        minimumDate: root.window.minimum
        objectName: "actualDate"
        selectedDate: root.plannedDate
        type: DateTimeValidator.DateTime
    }
    DateField {
        id: planned
        Layout.fillWidth: true
        Layout.minimumWidth: 150
        date: root.plannedDate
        isReadOnly: true
        objectName: "plannedDate"
        readOnly: true
        type: DateTimeValidator.DateTime
    }
}
