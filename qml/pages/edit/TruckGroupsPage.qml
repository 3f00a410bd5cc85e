import QtQuick
import QtQuick.Layouts
import ferrow.components
import qml

// One truck group: its name, its colour and the highlighting and
// notifications preset of its trucks ("Default" for the company's own).
EditPage {
    id: page

    readonly property alias colorDialog: form.colorDialog
    readonly property alias colorField: form.colorField
    readonly property alias nameField: form.nameField
    readonly property alias presetBox: presetBox

    analyticsName: "Truck Group"
    implicitHeight: form.implicitHeight

    GroupForm {
        id: form
        editModel: page.editModel
        readOnly: page.readOnly
        width: 580

        Label {
            text: qsTr("Highlighting/Notifications Preset")
        }
        ComboBox {
            id: presetBox
            Layout.fillWidth: true
            Layout.preferredWidth: 320
            bindingProperty: "highlightSetId"
            bindingTarget: page.editModel
            model: page.editModel ? page.editModel.highlightSetsModel : null
            objectName: "presetBox"
        }
    }
}
