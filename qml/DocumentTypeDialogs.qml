import QtQuick
import QtQuick.Controls as T
import QtQuick.Layouts
import ferrow.components

// The document tab's dialogs of types: create, rename and remove, each
// calling the documents list.
Item {
    id: root

    property var model: null

    function create() {
        newDocumentTypeDialog.open();
    }
    function remove(documentTypeId, name) {
        removeDocumentTypeDialog.documentTypeId = documentTypeId;
        removeDocumentTypeDialog.typeName = name;
        removeDocumentTypeDialog.open();
    }
    function rename(documentTypeId, name) {
        editDocumentTypeDialog.documentTypeId = documentTypeId;
        editName.text = name;
        editDocumentTypeDialog.open();
    }

    T.Dialog {
        id: newDocumentTypeDialog
        height: 120
        modal: true
        objectName: "newDocumentTypeDialog"
        parent: T.Overlay.overlay
        standardButtons: T.Dialog.Ok | T.Dialog.Cancel
        title: qsTr("Create Document Type")
        width: 350
        x: parent ? Math.round((parent.width - width) / 2) : 0
        y: parent ? Math.round((parent.height - height) / 2) : 0

        onAboutToShow: {
            newName.text = "";
            newName.forceActiveFocus();
        }
        onAccepted: root.model.createDocumentType(newName.text)

        RowLayout {
            anchors.fill: parent

            T.Label {
                text: qsTr("Name")
            }
            TextField {
                id: newName
                Layout.fillWidth: true
                noUpper: true
                objectName: "newTypeName"
            }
        }
    }
    T.Dialog {
        id: editDocumentTypeDialog

        property var documentTypeId: 0

        height: 180
        modal: true
        objectName: "editDocumentTypeDialog"
        parent: T.Overlay.overlay
        standardButtons: T.Dialog.Ok | T.Dialog.Cancel
        title: qsTr("Edit Document Type...")
        width: 350
        x: parent ? Math.round((parent.width - width) / 2) : 0
        y: parent ? Math.round((parent.height - height) / 2) : 0

        onAboutToShow: editName.forceActiveFocus()
        onAccepted: root.model.editDocumentType(editDocumentTypeDialog.documentTypeId, editName.text)

        GridLayout {
            anchors.fill: parent
            columns: 2

            T.Label {
                Layout.columnSpan: 2
                Layout.fillWidth: true
                color: "#EB5858"
                horizontalAlignment: Text.AlignHCenter
                text: qsTr("Please note!") + "\n" + qsTr("This change will affect existing files of this type (if any).")
                textFormat: Text.PlainText
                wrapMode: Text.WordWrap
            }
            T.Label {
                text: qsTr("Name")
            }
            TextField {
                id: editName
                Layout.fillWidth: true
                noUpper: true
                objectName: "editTypeName"
            }
        }
    }
    T.Dialog {
        id: removeDocumentTypeDialog

        property var documentTypeId: 0
        property string typeName: ""

        height: 130
        modal: true
        objectName: "removeDocumentTypeDialog"
        parent: T.Overlay.overlay
        standardButtons: T.Dialog.Yes | T.Dialog.No
        title: qsTr("Remove Type")
        width: 350
        x: parent ? Math.round((parent.width - width) / 2) : 0
        y: parent ? Math.round((parent.height - height) / 2) : 0

        onAccepted: root.model.removeDocumentType(removeDocumentTypeDialog.documentTypeId)

        T.Label {
            anchors.fill: parent
            horizontalAlignment: Text.AlignHCenter
            text: qsTr("Do you want to remove ") + removeDocumentTypeDialog.typeName + "?"
            textFormat: Text.PlainText
            wrapMode: Text.WordWrap
        }
    }
}
