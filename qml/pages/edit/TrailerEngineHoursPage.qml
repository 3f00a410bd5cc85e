import QtQuick
import QtQuick.Layouts
import ferrow.components
import ferrow.validators
import qml

// One reading of a reefer trailer's engine hours.
EditPage {
    id: page

    readonly property alias dateField: dateField
    readonly property alias hoursField: hoursField

    implicitHeight: grid.implicitHeight

    GridLayout {
        id: grid
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.top: parent.top
        columnSpacing: 10
        columns: 2
        width: 380

        Label {
            text: qsTr("Engine Hours*")
            toolTipText: qsTr("Record of the amount of Reefer engine hours")
        }
        TextField {
            id: hoursField
            Layout.fillWidth: true
            bindingProperty: "hours"
            bindingTarget: page.editModel
            mandatory: true
            objectName: "hoursField"

            validator: IntValidator {
                bottom: 0
            }
        }
        Label {
            text: qsTr("Date*")
            toolTipText: qsTr("Date of last engine hour record")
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
    }
}
