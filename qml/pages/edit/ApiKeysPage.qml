import QtQuick
import QtQuick.Layouts
import ferrow.components
import qml

// One API key of the company: its name, the key the service made (shown
// masked, never edited), what it may do, the service it is for, and
// whether it is in use.
EditPage {
    id: page

    readonly property alias activeBox: activeBox
    readonly property alias apiKeyField: apiKeyField
    readonly property alias keyTypeBox: keyTypeBox
    readonly property alias nameField: nameField
    readonly property alias serviceTypeBox: serviceTypeBox

    analyticsName: "API Key"
    implicitHeight: form.implicitHeight

    GridLayout {
        id: form
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.top: parent.top
        columnSpacing: 10
        columns: 2
        width: 380

        Item {
            implicitWidth: 1
        }
        CheckBox {
            id: activeBox
            bindingProperty: "active"
            bindingTarget: page.editModel
            objectName: "activeBox"
            text: qsTr("Active")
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
            text: qsTr("API Key")
        }
        PasswordField {
            id: apiKeyField
            Layout.fillWidth: true
            bindingProperty: "apiKey"
            bindingTarget: page.editModel
            isReadOnly: true
            objectName: "apiKeyField"
            readOnly: true
        }
        Label {
            text: qsTr("Type")
        }
        ComboBox {
            id: keyTypeBox
            Layout.fillWidth: true
            bindingProperty: "keyType"
            bindingTarget: page.editModel
            model: page.editModel.keyTypeModel
            objectName: "keyTypeBox"
        }
        Label {
            text: qsTr("Service")
        }
        ComboBox {
            id: serviceTypeBox
            Layout.fillWidth: true
            bindingProperty: "serviceType"
            bindingTarget: page.editModel
            model: page.editModel.serviceTypeModel
            objectName: "serviceTypeBox"
        }
    }
}
