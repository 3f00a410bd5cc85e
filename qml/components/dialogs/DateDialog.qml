import QtQuick
import QtQuick.Controls as T
import QtQuick.Layouts
import ferrow.components

// Asks for a date or a date-time. The field shows selectedDate and writes
// what is typed or picked back to it; OK is offered, and Return accepts,
// only while the field holds an acceptable date.
T.Dialog {
    id: root

    // Whether accepting now would hand a date over.
    readonly property bool deliverable: !readOnly && field.acceptableInput && field.text !== ""
    property alias maximumDate: field.maximumDate
    property alias minimumDate: field.minimumDate
    property bool readOnly: false
    property date selectedDate: new Date(NaN)
    property alias type: field.type

    signal valueAccepted(date value)

    height: 150
    modal: true
    parent: T.Overlay.overlay
    standardButtons: readOnly ? T.Dialog.Close : deliverable ? T.Dialog.Ok | T.Dialog.Cancel : T.Dialog.Cancel
    width: 300
    x: parent ? Math.round((parent.width - width) / 2) : 0
    y: parent ? Math.round((parent.height - height) / 2) : 0

    onAccepted: {
        if (deliverable)
            valueAccepted(field.date);
    }

    ColumnLayout {
        anchors.fill: parent
        spacing: 20

        DateField {
            id: field
            Layout.fillWidth: true
            bindingProperty: "selectedDate"
            bindingTarget: root
            focus: true
            isReadOnly: root.readOnly
            objectName: "dialogDate"

            onAccepted: {
                if (root.deliverable)
                    root.accept();
            }
        }
    }
}
