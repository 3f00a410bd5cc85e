import QtQuick
import QtQuick.Layouts
import ferrow.components
import ferrow.dialogs
import ferrow.validators
import ferrow.enums
import qml

// One periodic inspection of a trailer, edited in the trailer page's pop-up:
// its report file, type, the service hours of a reefer unit's PM service,
// date and comments.
EditPage {
    id: page

    readonly property alias commentField: commentField
    readonly property alias dateField: dateField
    readonly property alias fileDialog: fileDialog
    readonly property alias fileField: fileField
    readonly property alias serviceHoursField: serviceHoursField
    readonly property alias typeField: typeField

    implicitHeight: grid.implicitHeight

    GridLayout {
        id: grid
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.top: parent.top
        columnSpacing: 10
        columns: 3
        width: 380

        Label {
            text: qsTr("File")
            toolTipText: qsTr("Name of the File added to the Inspection record")
        }
        TextField {
            id: fileField
            Layout.fillWidth: true
            autoScroll: true
            bindingProperty: "fileName"
            bindingTarget: page.editModel
            modifiedOnReadOnly: true
            objectName: "fileField"
            readOnly: true
        }
        Button {
            icon.name: "upload"
            objectName: "uploadButton"

            onClicked: fileDialog.open()
        }
        Label {
            text: qsTr("Type*")
        }
        ComboBox {
            id: typeField
            Layout.columnSpan: 2
            Layout.fillWidth: true
            bindingProperty: "type"
            bindingTarget: page.editModel
            mandatory: true
            model: page.editModel.typesModel
            objectName: "typeField"
        }
        // Only a reefer unit's PM service records the unit's hours.
        Label {
            text: qsTr("Service Hours")
            visible: serviceHoursField.visible
        }
        TextField {
            id: serviceHoursField
            Layout.columnSpan: 2
            Layout.fillWidth: true
            bindingProperty: "serviceHours"
            bindingTarget: page.editModel
            maximumLength: 100
            objectName: "serviceHoursField"
            visible: page.editModel.type === TrailerInspection.RUPMS

            validator: IntValidator {
                bottom: 0
            }
        }
        Label {
            text: qsTr("Date*")
            toolTipText: qsTr("Date of the Trailer last completed Inspection")
        }
        DateField {
            id: dateField
            Layout.columnSpan: 2
            Layout.fillWidth: true
            bindingProperty: "date"
            bindingTarget: page.editModel
            mandatory: true
            objectName: "dateField"
            type: DateTimeValidator.DateTime
        }
        Label {
            Layout.alignment: Qt.AlignTop | Qt.AlignLeft
            text: qsTr("Comments*")
            toolTipText: qsTr("Inspection comments/notes")
        }
        TextArea {
            id: commentField
            Layout.columnSpan: 2
            Layout.fillWidth: true
            Layout.preferredHeight: 60
            bindingProperty: "comment"
            bindingTarget: page.editModel
            mandatory: true
            maximumLength: 3000
            objectName: "commentField"
        }
    }
    FileOpenDialog {
        id: fileDialog
        objectName: "fileDialog"

        onAccepted: page.editModel.fileName = fileDialog.fileName
    }
}
