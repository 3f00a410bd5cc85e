import QtQuick
import QtQuick.Layouts
import ferrow.components
import ferrow.dialogs

// One document of an order: the local file to upload (a stored file keeps
// its content), its type, a comment and whether it is approved.
EditPage {
    id: page

    readonly property alias approvedBox: approvedBox
    readonly property alias commentField: commentField
    readonly property alias fileField: fileField
    readonly property alias openDialog: openDialog
    readonly property alias typeField: typeField
    readonly property alias uploadButton: uploadButton

    implicitHeight: grid.implicitHeight

    GridLayout {
        id: grid
        anchors.fill: parent
        columnSpacing: 10
        columns: 2

        Label {
            text: qsTr("File*")
        }
        RowLayout {
            Layout.fillWidth: true

            TextField {
                id: fileField
                Layout.fillWidth: true
                autoScroll: true
                bindingProperty: "fileName"
                bindingTarget: page.editModel
                isReadOnly: true
                mandatory: true
                modifiedOnReadOnly: true
                objectName: "fileField"
            }
            Button {
                id: uploadButton
                enabled: page.editModel.itemId === ""
                icon.name: "upload"
                objectName: "uploadButton"

                onClicked: openDialog.open()
            }
        }
        Label {
            text: qsTr("Type")
        }
        ComboBox {
            id: typeField
            Layout.fillWidth: true
            bindingProperty: "type"
            bindingTarget: page.editModel
            model: page.editModel.typeModel
            objectName: "typeField"
        }
        Label {
            text: qsTr("Comments")
        }
        TextField {
            id: commentField
            Layout.fillWidth: true
            bindingProperty: "comment"
            bindingTarget: page.editModel
            maximumLength: 255
            objectName: "commentField"
        }
        Label {
            text: qsTr("Approved")
        }
        CheckBox {
            id: approvedBox
            bindingProperty: "approved"
            bindingTarget: page.editModel
            objectName: "approvedBox"
        }
        Item {
            Layout.columnSpan: 2
            Layout.fillHeight: true
        }
    }
    FileOpenDialog {
        id: openDialog
        onAccepted: page.editModel.fileName = openDialog.fileName
    }
}
