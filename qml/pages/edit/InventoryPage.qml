import QtQuick
import QtQuick.Layouts
import ferrow.components
import ferrow.validators
import qml

// One inventory item of a driver or a truck: what it is, since when and how
// many, with a comment. The owner is set by the page that opens it.
EditPage {
    id: page

    readonly property alias commentsField: commentsField
    readonly property alias dateField: dateField
    readonly property alias nameField: nameField
    readonly property alias quantityField: quantityField

    implicitHeight: grid.implicitHeight
    implicitWidth: grid.implicitWidth

    GridLayout {
        id: grid
        anchors.fill: parent
        columnSpacing: 10
        columns: 2

        Label {
            text: qsTr("Name*")
        }
        TextField {
            id: nameField
            Layout.fillWidth: true
            bindingProperty: "name"
            bindingTarget: page.editModel
            mandatory: true
            maximumLength: 40
            objectName: "nameField"
        }
        Label {
            text: qsTr("Date*")
        }
        DateField {
            id: dateField
            Layout.fillWidth: true
            bindingProperty: "date"
            bindingTarget: page.editModel
            mandatory: true
            objectName: "dateField"
            type: DateTimeValidator.Date
        }
        Label {
            text: qsTr("Quantity*")
        }
        TextField {
            id: quantityField
            Layout.fillWidth: true
            bindingProperty: "quantity"
            bindingTarget: page.editModel
            mandatory: true
            objectName: "quantityField"

            validator: IntValidator {
                bottom: 0
                top: 9999999
            }
        }
        Label {
            Layout.alignment: Qt.AlignTop
            text: qsTr("Comments")
        }
        TextArea {
            id: commentsField
            Layout.fillHeight: true
            Layout.fillWidth: true
            Layout.minimumHeight: 70
            bindingProperty: "comments"
            bindingTarget: page.editModel
            maximumLength: 100
            objectName: "commentsField"
        }
    }
}
