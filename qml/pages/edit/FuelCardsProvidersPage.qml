import QtQuick
import QtQuick.Layouts
import ferrow.components
import ferrow.enums
import ferrow.utils
import ferrow.validators

// One connection of the company to a fuel-card provider: the provider, the
// day it starts and how the service reaches it: a login and a password, an
// API key and a policy, a mailbox (the service's own, whose generated
// address the page copies, or the company's mail server) or Motive's web
// sign-in. The old EFS mailbox connection opens read-only.
EditPage {
    id: page

    readonly property alias companyField: eCompany
    readonly property alias connectButton: bConnect
    readonly property alias copyButton: bCopy
    readonly property alias encryptionBox: cEncryption
    readonly property alias hostField: eHost
    readonly property bool isCompass: provider === FuelCardProvider.Compass
    readonly property bool isCustom: editModel.type === FuelCardProvider.Custom
    readonly property bool isEfsImap: provider === FuelCardProvider.EfsIMAP
    readonly property bool isEfsSoap: provider === FuelCardProvider.EfsSOAP
    readonly property bool isMailbox: provider === FuelCardProvider.TcsIMAP || provider === FuelCardProvider.QuikqIMAP || provider === FuelCardProvider.PilotFlyJ
    readonly property bool isMotive: provider === FuelCardProvider.Motive
    readonly property bool isPolicy: isRelay || isEfsSoap
    readonly property bool isRelay: provider === FuelCardProvider.Relay
    readonly property alias loginField: eLogin
    readonly property alias loginLabel: lLogin
    readonly property alias nameField: eName
    readonly property alias passwordField: ePassword
    readonly property alias passwordLabel: lPassword
    readonly property alias portField: ePort
    readonly property int provider: editModel.provider
    readonly property alias providerBox: cProvider
    // Rule L: the service's own mailbox has the service's address.
    readonly property bool serviceMailbox: isMailbox && !isCustom
    readonly property bool showsLogin: !isMotive && !isRelay
    readonly property bool showsMailServer: (isEfsImap || isMailbox) && isCustom
    readonly property bool showsPassword: isMailbox ? isCustom : (showsLogin || isRelay)
    readonly property alias signInPopup: motivePopup
    readonly property alias startDateField: deStartDate
    readonly property alias subjectField: eSubject
    readonly property alias subjectLabel: lSubject
    readonly property alias testEnvBox: cbTestEnv
    readonly property alias typeBox: cType

    // qmllint disable
    // The lint tool knows no unsigned type, which the user id is.
    function isServiceStaff(): bool {
        const id = Rights.userId;
        return Number(id) === 0;
    }
    // qmllint enable
    function copyLogin() {
        eLogin.selectAll();
        eLogin.copy();
        eLogin.deselect();
    }

    analyticsName: qsTr("Fuel Card Provider")
    implicitHeight: form.implicitHeight
    processing: editModel.processing

    Connections {
        function onMotiveUrlAuthorized(success, url) {
            if (success)
                motivePopup.url = url;
            else
                motivePopup.close();
        }

        ignoreUnknownSignals: true
        target: page.editModel
    }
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
            Layout.maximumWidth: 62
            Layout.preferredWidth: 62
            text: qsTr("Name*")
        }
        TextField {
            id: eName
            Layout.fillWidth: true
            bindingProperty: "name"
            bindingTarget: page.editModel
            mandatory: true
            maximumLength: 100
            objectName: "nameField"
        }
        Label {
            Layout.preferredWidth: 62
            text: qsTr("Provider*")
        }
        ComboBox {
            id: cProvider
            Layout.fillWidth: true
            bindingProperty: "provider"
            bindingTarget: page.editModel
            enabled: page.editModel.isNew || page.isCustom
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
            objectName: "startDateField"
            type: DateTimeValidator.Date
        }
        Label {
            text: qsTr("Type")
            visible: cType.visible
        }
        ComboBox {
            id: cType
            Layout.fillWidth: true
            bindingProperty: "type"
            bindingTarget: page.editModel
            enabled: page.editModel.isNew
            model: page.editModel.typeModel
            objectName: "typeBox"
            visible: page.isMailbox
        }
        Label {
            text: qsTr("Host*")
            visible: eHost.visible
        }
        TextField {
            id: eHost
            Layout.fillWidth: true
            bindingProperty: "host"
            bindingTarget: page.editModel
            mandatory: visible
            maximumLength: 100
            noSpace: true
            noUpper: true
            objectName: "hostField"
            visible: page.showsMailServer
        }
        Label {
            text: qsTr("Port*")
            visible: ePort.visible
        }
        TextField {
            id: ePort
            Layout.fillWidth: true
            mandatory: visible
            noUpper: true
            objectName: "portField"
            text: page.editModel.port > 0 ? String(page.editModel.port) : ""
            visible: page.showsMailServer

            validator: RegularExpressionValidator {
                regularExpression: /[0-9]{1,5}/
            }

            onTextEdited: page.editModel.port = text === "" ? 0 : Number(text)
        }
        Label {
            text: qsTr("Encryption")
            visible: cEncryption.visible
        }
        ComboBox {
            id: cEncryption
            Layout.fillWidth: true
            bindingProperty: "encryption"
            bindingTarget: page.editModel
            model: page.editModel.encryptionModel
            objectName: "encryptionBox"
            visible: page.showsMailServer
        }
        Label {
            id: lLogin
            Layout.maximumWidth: 62
            text: page.isEfsSoap ? qsTr("Login*") : page.isCompass ? qsTr("Carrier ID/Username*") : qsTr("Username*")
            visible: page.showsLogin
            wrapMode: Text.Wrap
        }
        RowLayout {
            Layout.fillWidth: true
            spacing: 5
            visible: page.showsLogin

            TextField {
                id: eLogin
                Layout.fillWidth: true
                bindingProperty: "loginName"
                bindingTarget: page.editModel
                enabled: !(page.serviceMailbox && page.editModel.isNew)
                mandatory: enabled && !readOnly
                maximumLength: 50
                noSpace: true
                noUpper: true
                objectName: "loginField"
                readOnly: page.serviceMailbox && !page.editModel.isNew
            }
            ButtonWithToolTip {
                id: bCopy
                alwaysEnabledOnReadOnly: true
                buttonEnabled: !page.editModel.isNew
                iconName: "tab_files"
                implicitHeight: 30
                implicitWidth: 40
                objectName: "copyButton"
                toolTipText: page.editModel.isNew ? qsTr("Please save provider to generate email address") : ""
                visible: page.serviceMailbox

                onButtonClicked: page.copyLogin()
            }
        }
        Label {
            id: lPassword
            text: page.isRelay ? qsTr("API key*") : page.isCompass ? qsTr("Password") : qsTr("Password*")
            visible: ePassword.visible
        }
        PasswordField {
            id: ePassword
            Layout.fillWidth: true
            bindingProperty: "password"
            bindingTarget: page.editModel
            mandatory: visible && !page.isCompass
            maximumLength: 50
            objectName: "passwordField"
            visible: page.showsPassword
        }
        Item {
            implicitWidth: 1
            visible: cbTestEnv.visible
        }
        CheckBox {
            id: cbTestEnv
            bindingProperty: "testEnv"
            bindingTarget: page.editModel
            objectName: "testEnvBox"
            text: qsTr("Test Environment")
            visible: page.isPolicy && page.isServiceStaff()
        }
        Label {
            id: lSubject
            text: page.isRelay ? qsTr("Policy ID") : page.isEfsSoap ? qsTr("Policy") : qsTr("Subject")
            visible: eSubject.visible
        }
        TextField {
            id: eSubject
            Layout.fillWidth: true
            bindingProperty: "subject"
            bindingTarget: page.editModel
            maximumLength: 100
            noSpace: page.isPolicy
            noUpper: true
            objectName: "subjectField"
            visible: page.isEfsImap || page.isPolicy || page.isMailbox
        }
        Label {
            text: qsTr("Company*")
        }
        SearchTextField {
            id: eCompany
            Layout.fillWidth: true
            bindingProperty: "companyId"
            bindingTarget: page.editModel
            field: "name"
            mandatory: true
            objectName: "companyField"
            table: "companies"
        }
        Item {
            implicitWidth: 1
            visible: bConnect.visible
        }
        ButtonWithToolTip {
            id: bConnect
            Layout.alignment: Qt.AlignRight
            Layout.preferredWidth: 90
            buttonEnabled: !page.editModel.isNew && page.editModel.connectButtonEnabled
            buttonWidth: 90
            color: page.editModel.loggedIn ? ButtonColors.Red : ButtonColors.Green
            objectName: "connectButton"
            text: page.editModel.loggedIn ? "Disconnect" : "Connect"
            toolTipText: page.editModel.isNew ? qsTr("Please save provider before connect") : ""
            visible: page.isMotive

            onButtonClicked: {
                page.editModel.connectButtonEnabled = false;
                if (page.editModel.loggedIn) {
                    page.editModel.logout();
                } else {
                    motivePopup.open();
                    page.editModel.processing = true;
                }
            }
        }
        Item {
            Layout.columnSpan: 2
            Layout.fillHeight: true
        }
    }
    WebViewMotivePopup {
        id: motivePopup
        model: page.editModel
        objectName: "motivePopup"
    }
}
