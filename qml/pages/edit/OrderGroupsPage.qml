import QtQuick
import QtQuick.Dialogs
import QtQuick.Layouts
import ferrow.components
import qml

// One order group: its name and its colour, picked in the colour dialog
// (or cleared to none).
EditPage {
    id: page

    readonly property alias colorDialog: colorDialog
    readonly property alias colorField: colorField
    readonly property alias nameField: nameField

    analyticsName: "Order Group"
    implicitHeight: grid.implicitHeight

    GridLayout {
        id: grid
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.top: parent.top
        columnSpacing: 10
        columns: 2
        width: 380

        Label {
            text: qsTr("ID")
        }
        TextField {
            Layout.fillWidth: true
            isReadOnly: true
            objectName: "idField"
            readOnly: true
            text: page.editModel.itemId
        }
        Label {
            text: qsTr("Name*")
        }
        TextField {
            id: nameField
            Layout.fillWidth: true
            bindingProperty: "name"
            bindingTarget: page.editModel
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
                bindingTarget: page.editModel
                enabled: !page.readOnly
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
                    if (page.editModel)
                        page.editModel.color = "";
                }
            }
        }
    }
    ColorDialog {
        id: colorDialog
        modality: Qt.platform.os === "osx" ? Qt.NonModal : Qt.ApplicationModal
        selectedColor: page.editModel && page.editModel.color !== "" ? page.editModel.color : "#ffffff"
        title: qsTr("Please choose a color")

        onAccepted: {
            if (page.editModel)
                page.editModel.color = selectedColor.toString();
        }
    }
}
