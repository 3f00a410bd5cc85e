import QtQuick
import QtQuick.Controls as T
import QtQuick.Layouts
import ferrow.components
import ferrow.dialogs

// The record page of one file of a record: the file to upload (a new file,
// or a stored one whose bytes are replaced), its comment and, where the
// owner keeps one, its expiration date.
EditPage {
    id: page

    // Rows a document page adds below the file.
    default property alias extraRows: extra.data

    title: page.editModel.isNew ? qsTr("New File") : page.editModel.fileName

    ColumnLayout {
        width: parent.width

        T.Label {
            text: qsTr("File*")
        }
        RowLayout {
            Layout.fillWidth: true

            TextField {
                id: fileField
                Layout.fillWidth: true
                bindingProperty: "fileName"
                bindingTarget: page.editModel
                mandatory: page.editModel.isNew || page.editModel.loadNewFile
                objectName: "fileField"
                readOnly: true
            }
            Button {
                enabled: page.editModel.isNew || page.editModel.loadNewFile
                objectName: "browseButton"
                text: qsTr("Browse...")

                onClicked: openDialog.open()
            }
        }
        ColumnLayout {
            id: extra
            Layout.fillWidth: true
        }
        T.Label {
            text: qsTr("Expiration Date")
            visible: page.editModel.showExpirationDate
        }
        DateField {
            Layout.fillWidth: true
            bindingProperty: "expirationDate"
            bindingTarget: page.editModel
            objectName: "expirationField"
            visible: page.editModel.showExpirationDate
        }
        T.Label {
            text: qsTr("Comment")
        }
        TextArea {
            Layout.fillWidth: true
            Layout.preferredHeight: 60
            bindingProperty: "comment"
            bindingTarget: page.editModel
            objectName: "commentField"
        }
    }
    FileOpenDialog {
        id: openDialog
        title: qsTr("Choose a file")

        onAccepted: page.editModel.fileName = openDialog.fileName
    }
}
