import QtQuick
import QtQuick.Layouts
import ferrow.components
import qml

// One EDI provider of the company: its name, the invoicing company it works
// for, the provider's address and the API key the service reaches it with,
// and whether it is in use.
EditPage {
    id: page

    readonly property alias activeBox: activeBox
    readonly property alias apiKeyField: apiKeyField
    readonly property alias companyField: companyField
    readonly property alias nameField: nameField
    readonly property alias urlField: urlField

    analyticsName: qsTr("EDI Provider")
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
            maximumLength: 50
            objectName: "nameField"
        }
        Label {
            text: qsTr("Invoicing Company *")
        }
        SearchTextField {
            id: companyField
            Layout.fillWidth: true
            bindingProperty: "companyId"
            bindingTarget: page.editModel
            field: "Name"
            mandatory: true
            objectName: "companyField"
            table: "companies"
        }
        Label {
            text: qsTr("Url*")
        }
        TextField {
            id: urlField
            Layout.fillWidth: true
            bindingProperty: "url"
            bindingTarget: page.editModel
            mandatory: true
            maximumLength: 100
            noUpper: true
            objectName: "urlField"
        }
        Label {
            text: qsTr("API Key *")
        }
        PasswordField {
            id: apiKeyField
            Layout.fillWidth: true
            bindingProperty: "apiKey"
            bindingTarget: page.editModel
            mandatory: true
            maximumLength: 100
            objectName: "apiKeyField"
        }
    }
}
