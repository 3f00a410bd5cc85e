import QtQuick
import QtQuick.Layouts
import ferrow.components
import ferrow.dialogs

// The record page of one file of a record: the local file to upload (only
// for a file not stored yet), where the owner keeps one its expiration
// date, and its comment.
EditPage {
    id: page

    readonly property alias commentField: commentField
    readonly property alias expirationField: expirationField
    readonly property alias fileField: fileField
    readonly property alias openDialog: openDialog
    readonly property alias uploadButton: uploadButton

    implicitHeight: grid.implicitHeight

    GridLayout {
        id: grid
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.top: parent.top
        columns: 3
        // At most as wide as the page: a narrower pop-up cut the labels off.
        width: Math.min(380, parent.width)

        Label {
            text: qsTr("File*")
        }
        TextField {
            id: fileField
            Layout.fillWidth: true
            autoScroll: true
            bindingProperty: "fileName"
            bindingTarget: page.editModel
            mandatory: true
            // Choosing a file is an edit of the record, though the field is read-only.
            modifiedOnReadOnly: true
            objectName: "fileField"
            readOnly: true
        }
        Button {
            id: uploadButton
            enabled: page.editModel.itemId === ""
            icon.name: "upload"
            objectName: "uploadButton"

            onClicked: openDialog.open()
        }
        Label {
            text: qsTr("Expiration")
            visible: expirationField.visible
        }
        DateField {
            id: expirationField
            Layout.columnSpan: 2
            Layout.fillWidth: true
            bindingProperty: "expirationDate"
            bindingTarget: page.editModel
            objectName: "expirationField"
            visible: page.editModel.showExpirationDate
        }
        Label {
            text: qsTr("Comments")
        }
        TextField {
            id: commentField
            Layout.columnSpan: 2
            Layout.fillWidth: true
            bindingProperty: "comment"
            bindingTarget: page.editModel
            maximumLength: 255
            objectName: "commentField"
        }
    }
    FileOpenDialog {
        id: openDialog
        title: qsTr("Choose a file")

        onAccepted: page.editModel.fileName = openDialog.fileName
    }
}
