import QtQuick
import QtQuick.Layouts
import ferrow.components
import ferrow.dialogs

// One document of an insurance claim, edited in the claim's files pop-up:
// the file (chosen only for a new document; a stored one keeps its bytes),
// the kind of paper it is and a comment.
EditPage {
    id: page

    readonly property alias form: form

    implicitHeight: form.implicitHeight

    GridLayout {
        id: form

        readonly property alias fileField: fileField
        readonly property alias openDialog: openDialog
        readonly property alias typeBox: typeBox
        readonly property alias uploadButton: uploadButton

        anchors.horizontalCenter: parent.horizontalCenter
        anchors.top: parent.top
        columnSpacing: 10
        columns: 2
        width: parent.width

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
            text: qsTr("Type")
        }
        ComboBox {
            id: typeBox
            Layout.fillWidth: true
            bindingProperty: "type"
            bindingTarget: page.editModel
            // A type the program does not know (kept as it came) shows no
            // choice rather than the one shown before; choosing any item,
            // also the one still current, sets it.
            displayText: page.editModel.type < 0 ? "" : currentText
            model: page.editModel.typeModel
            objectName: "typeBox"

            onActivated: index => page.editModel.type = typeBox.valueAt(index)
        }
        Label {
            text: qsTr("Comments")
        }
        TextField {
            Layout.fillWidth: true
            bindingProperty: "comment"
            bindingTarget: page.editModel
            maximumLength: 255
            objectName: "commentField"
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
