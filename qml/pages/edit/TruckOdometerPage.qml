import QtQuick
import QtQuick.Layouts
import ferrow.components
import ferrow.validators
import qml

// One odometer reading of a truck: when and how far, with a comment.
EditPage {
    id: page

    readonly property alias commentField: commentField
    readonly property alias dateField: dateField
    readonly property alias odometerField: odometerField

    implicitHeight: grid.implicitHeight

    GridLayout {
        id: grid
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.top: parent.top
        columnSpacing: 10
        columns: 2
        width: 380

        Label {
            text: qsTr("Date*")
            toolTipText: qsTr("Date and time of the Odometer record")
        }
        DateField {
            id: dateField
            Layout.fillWidth: true
            bindingProperty: "date"
            bindingTarget: page.editModel
            mandatory: true
            objectName: "dateField"
            type: DateTimeValidator.DateTime
        }
        Label {
            text: qsTr("Odometer*")
            toolTipText: qsTr("Truck's Odometer record")
        }
        TextField {
            id: odometerField
            Layout.fillWidth: true
            bindingProperty: "odometer"
            bindingTarget: page.editModel
            mandatory: true
            objectName: "odometerField"

            validator: IntValidator {
                bottom: 0
            }
        }
        Label {
            text: qsTr("Comments")
            toolTipText: qsTr("Comments to the Odometer record")
        }
        TextField {
            id: commentField
            Layout.fillWidth: true
            bindingProperty: "comment"
            bindingTarget: page.editModel
            maximumLength: 255
            objectName: "commentField"
        }
    }
}
