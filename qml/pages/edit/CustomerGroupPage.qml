import QtQuick
import QtQuick.Layouts
import qml
import ferrow.components

// One customer group: a name to sort customers by.
EditPage {
    id: page

    readonly property alias nameField: nameField

    analyticsName: "Customer Group"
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
    }
}
