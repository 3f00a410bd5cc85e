import QtQuick
import qml

// One order group: its name and its colour.
EditPage {
    id: page

    readonly property alias colorDialog: form.colorDialog
    readonly property alias colorField: form.colorField
    readonly property alias nameField: form.nameField

    analyticsName: "Order Group"
    implicitHeight: form.implicitHeight

    GroupForm {
        id: form
        editModel: page.editModel
        readOnly: page.readOnly
        width: 380
    }
}
