import QtQuick
import QtQuick.Dialogs
import QtQuick.Layouts
import ferrow.components

// The rows every group page has: the read-only ID, the required name and
// the colour, picked in the colour dialog or cleared to none. A page adds
// its own rows as children (label, control).
GridLayout {
    id: form

    readonly property alias colorDialog: colorDialog
    readonly property alias colorField: colorField
    required property var editModel
    readonly property alias nameField: nameField
    property bool readOnly: false

    anchors.horizontalCenter: parent.horizontalCenter
    anchors.top: parent.top
    columnSpacing: 10
    columns: 2

    Label {
        text: qsTr("ID")
    }
    TextField {
        Layout.fillWidth: true
        isReadOnly: true
        objectName: "idField"
        readOnly: true
        text: form.editModel ? form.editModel.itemId : ""
    }
    Label {
        text: qsTr("Name*")
    }
    TextField {
        id: nameField
        Layout.fillWidth: true
        bindingProperty: "name"
        bindingTarget: form.editModel
        mandatory: true
        objectName: "nameField"
    }
    Label {
        text: qsTr("Color")
    }
    RowLayout {
        Layout.fillWidth: true

        ColorField {
            id: colorField
            Layout.fillWidth: true
            bindingProperty: "color"
            bindingTarget: form.editModel
            enabled: !form.readOnly
            objectName: "colorField"

            onClicked: colorDialog.open()
        }
        Button {
            icon.name: "edit"
            objectName: "editColorButton"

            onClicked: colorDialog.open()
        }
        Button {
            icon.name: "delete"
            objectName: "deleteColorButton"

            onClicked: {
                if (form.editModel)
                    form.editModel.color = "";
            }
        }
    }
    ColorDialog {
        id: colorDialog
        modality: Qt.platform.os === "osx" ? Qt.NonModal : Qt.ApplicationModal
        selectedColor: form.editModel && form.editModel.color !== "" ? form.editModel.color : "#ffffff"
        title: qsTr("Please choose a color")

        onAccepted: {
            if (form.editModel)
                form.editModel.color = selectedColor.toString();
        }
    }
}
