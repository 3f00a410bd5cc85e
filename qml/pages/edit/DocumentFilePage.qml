import QtQuick
import QtQuick.Layouts
import ferrow.components
import ferrow.dialogs
import ferrow.models

// The record page of a driver's or a company's document: the local file to
// upload (only for a document not stored yet), its document type (fixed
// when the documents tab chose it), the dates it was issued and expires,
// and its comment.
EditPage {
    id: page

    readonly property alias commentField: commentField
    readonly property alias documentTypeField: documentTypeField
    readonly property alias expirationField: expirationField
    readonly property alias fileField: fileField
    readonly property alias issuedField: issuedField
    readonly property alias openDialog: openDialog
    readonly property alias uploadButton: uploadButton

    implicitHeight: grid.implicitHeight

    GridLayout {
        id: grid
        anchors.fill: parent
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
        }
        Label {
            text: qsTr("Document Type")
        }
        SuggestionEditField {
            id: documentTypeField
            Layout.fillWidth: true
            bindingProperty: "documentType"
            bindingTarget: page.editModel
            enabled: page.editModel.documentTypeEnabled
            expandEnabled: true
            objectName: "documentTypeField"

            model: SuggestionsListFilterModel {
                model: page.editModel.documentTypeSuggestions
                searchText: documentTypeField.text
            }
        }
        Label {
            text: qsTr("Issued")
        }
        DateField {
            id: issuedField
            bindingProperty: "issuedDate"
            bindingTarget: page.editModel
            objectName: "issuedField"
        }
        Label {
            text: qsTr("Expiration")
        }
        DateField {
            id: expirationField
            bindingProperty: "expirationDate"
            bindingTarget: page.editModel
            objectName: "expirationField"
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
        Item {
            Layout.columnSpan: 2
            Layout.fillHeight: true
            Layout.fillWidth: true
        }
    }
    FileOpenDialog {
        id: openDialog
        title: qsTr("Choose a file")

        onAccepted: {
            page.editModel.loadNewFile = true;
            page.editModel.fileName = openDialog.fileName;
        }
    }
}
