import QtQuick
import QtQuick.Layouts
import ferrow.components
import ferrow.enums
import ferrow.utils

// One account through which the company issues express codes: EFS express
// codes sign in with a login and a password, Relay lumper codes with an API
// key and always for an invoicing company. Whether codes of the account need
// notes is kept here; the service's own staff may point it at the
// provider's test environment.
EditPage {
    id: page

    readonly property alias companyField: eCompany
    readonly property alias companyLabel: lCompany
    readonly property bool isRelay: editModel.type === ExpressCodeProvider.Relay
    readonly property alias loginField: eLogin
    readonly property alias nameField: eName
    readonly property alias notesRequiredBox: cbNotesRequired
    readonly property alias passwordField: ePassword
    readonly property alias passwordLabel: lPassword
    readonly property alias sandboxBox: cbSandbox
    readonly property alias typeBox: cType

    // qmllint disable
    // The lint tool knows no unsigned type, which the user id is.
    function isServiceStaff(): bool {
        const id = Rights.userId;
        return Number(id) === 0;
    }
    // qmllint enable

    analyticsName: qsTr("Express Code Provider")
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
            text: qsTr("Type*")
        }
        ComboBox {
            id: cType
            Layout.fillWidth: true
            bindingProperty: "type"
            bindingTarget: page.editModel
            mandatory: true
            model: page.editModel.typeModel
            objectName: "typeBox"
        }
        Label {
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
            id: lCompany
            Layout.minimumWidth: 110
            text: page.isRelay ? qsTr("Invoicing Company*") : qsTr("Invoicing Company")
        }
        SearchTextField {
            id: eCompany
            Layout.fillWidth: true
            bindingProperty: "companyId"
            bindingTarget: page.editModel
            field: "Name"
            mandatory: page.isRelay
            objectName: "companyField"
            table: "companies"
        }
        Label {
            text: qsTr("Login*")
            visible: eLogin.visible
        }
        TextField {
            id: eLogin
            Layout.fillWidth: true
            bindingProperty: "login"
            bindingTarget: page.editModel
            mandatory: visible
            maximumLength: 100
            noUpper: true
            objectName: "loginField"
            visible: !page.isRelay
        }
        Label {
            id: lPassword
            text: page.isRelay ? qsTr("API Key*") : qsTr("Password*")
        }
        PasswordField {
            id: ePassword
            Layout.fillWidth: true
            bindingProperty: "password"
            bindingTarget: page.editModel
            mandatory: true
            maximumLength: 100
            objectName: "passwordField"
        }
        Item {
            implicitWidth: 1
            visible: cbSandbox.visible
        }
        CheckBox {
            id: cbSandbox
            bindingProperty: "sandbox"
            bindingTarget: page.editModel
            objectName: "sandboxBox"
            text: qsTr("Test Environment")
            visible: page.isServiceStaff()
        }
        Item {
            implicitWidth: 1
        }
        CheckBox {
            id: cbNotesRequired
            bindingProperty: "notesRequired"
            bindingTarget: page.editModel
            objectName: "notesRequiredBox"
            text: qsTr("Notes required")
        }
    }
}
