import QtQuick
import QtQuick.Layouts
import ferrow.components
import ferrow.enums
import ferrow.validators

// One account of the company at a toll pass program: its program, the day
// from which its transactions are taken and what the service signs in
// with. A new account may start at most two months back; once saved, the
// program, the start date and the login stay as they are, while the
// password and the program's own fields may change.
EditPage {
    id: page

    readonly property alias accountNumberField: eAccountNumber
    readonly property alias apiKeyField: eApiKey
    readonly property alias clientIdField: eClientId
    readonly property bool isBestpass: editModel.provider === TollProvider.Bestpass
    readonly property bool isIPass: editModel.provider === TollProvider.IPass
    readonly property bool isPrePass: editModel.provider === TollProvider.PrePass
    readonly property alias loginField: eLogin
    readonly property alias nameField: eName
    readonly property alias passwordField: ePassword
    readonly property alias providerBox: cProvider
    readonly property alias startDateField: deStartDate

    analyticsName: qsTr("Toll Provider")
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
            bindingProperty: "active"
            bindingTarget: page.editModel
            objectName: "activeBox"
            text: qsTr("Active")
        }
        Label {
            Layout.minimumWidth: 110
            text: qsTr("Name*")
        }
        TextField {
            id: eName
            Layout.fillWidth: true
            bindingProperty: "name"
            bindingTarget: page.editModel
            mandatory: true
            maximumLength: 50
            objectName: "nameField"
        }
        Label {
            text: qsTr("Provider*")
        }
        ComboBox {
            id: cProvider
            Layout.fillWidth: true
            bindingProperty: "provider"
            bindingTarget: page.editModel
            enabled: page.editModel.isNew
            mandatory: true
            model: page.editModel.providerModel
            objectName: "providerBox"
        }
        Label {
            text: qsTr("Start Date*")
        }
        DateField {
            id: deStartDate
            Layout.fillWidth: true
            bindingProperty: "startDate"
            bindingTarget: page.editModel
            mandatory: true
            // Two months back; a day that month lacks runs on into the next.
            minimumDate: page.editModel.isNew ? page.editModel.earliestStartDate() : new Date(1)
            objectName: "startDateField"
            readOnly: !page.editModel.isNew
            type: DateTimeValidator.Date
        }
        Label {
            text: qsTr("Login")
            visible: eLogin.visible
        }
        TextField {
            id: eLogin
            Layout.fillWidth: true
            bindingProperty: "login"
            bindingTarget: page.editModel
            maximumLength: 50
            noUpper: true
            objectName: "loginField"
            readOnly: !page.editModel.isNew
            visible: !page.isBestpass
        }
        Label {
            text: qsTr("Password")
            visible: ePassword.visible
        }
        PasswordField {
            id: ePassword
            Layout.fillWidth: true
            bindingProperty: "password"
            bindingTarget: page.editModel
            maximumLength: 50
            objectName: "passwordField"
            visible: !page.isBestpass
        }
        Label {
            text: qsTr("Client ID")
            visible: eClientId.visible
        }
        TextField {
            id: eClientId
            Layout.fillWidth: true
            bindingProperty: "clientId"
            bindingTarget: page.editModel
            maximumLength: 50
            objectName: "clientIdField"
            visible: page.isIPass
        }
        Label {
            text: qsTr("API Key")
            visible: eApiKey.visible
        }
        PasswordField {
            id: eApiKey
            Layout.fillWidth: true
            bindingProperty: "apiKey"
            bindingTarget: page.editModel
            maximumLength: 200
            objectName: "apiKeyField"
            visible: page.isBestpass
        }
        Label {
            text: qsTr("Account Number*")
            visible: eAccountNumber.visible
        }
        TextField {
            id: eAccountNumber
            Layout.fillWidth: true
            bindingProperty: "accountNumber"
            bindingTarget: page.editModel
            mandatory: visible
            maximumLength: 50
            noUpper: true
            objectName: "accountNumberField"
            visible: page.isPrePass || page.isBestpass
        }
    }
}
