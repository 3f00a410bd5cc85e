import QtQuick
import QtQuick.Controls as T
import QtQuick.Layouts
import ferrow.components
import ferrow.enums
import ferrow.models
import ferrow.utils
import ferrow.validators
import qml

// One outgoing e-mail account of the company: which mail it carries
// (general, one user's, or the settlements or invoicing mail of one
// invoicing company), the sender its mails show, and how they leave: the
// service's own sender, the company's SMTP server, or a hosted mail account
// connected by signing in inside the page. A test e-mail goes out with the
// settings as they stand on the page.
EditPage {
    id: page

    readonly property alias companyField: companyField
    readonly property alias connectButton: connectButton
    property int counter: 0
    readonly property alias emailFromField: emailFromField
    readonly property alias encryptionBox: encryptionBox
    property var host: null
    readonly property alias hostField: hostField
    readonly property bool isCustom: editModel.provider === customProvider
    // qmllint disable unqualified
    // SMTPType and EmailProvider hold the same class, of which the lint
    // tool sees only the first: its names are read here once.
    readonly property int customProvider: EmailProvider.Custom
    readonly property int defaultProvider: EmailProvider.Default
    readonly property int gmailProvider: EmailProvider.Gmail
    readonly property int exchangeProvider: EmailProvider.MicrosoftExchange
    readonly property int yahooProvider: EmailProvider.Yahoo
    // qmllint enable unqualified
    readonly property bool isDefault: editModel.provider === defaultProvider
    readonly property bool modified: host !== null && host.modified === true
    readonly property alias passwordField: passwordField
    readonly property alias portField: portField
    readonly property alias providerBox: providerBox
    readonly property alias replyToField: replyToField
    readonly property alias senderNameField: senderNameField
    readonly property alias signInPopup: signInPopup
    readonly property alias testButton: testButton
    readonly property alias testDialog: testDialog
    readonly property alias testEmailField: testEmailField
    readonly property alias typeBox: typeBox
    readonly property alias userField: userField
    readonly property alias userNameField: userNameField

    implicitHeight: form.implicitHeight
    processing: editModel.processing

    Component.onCompleted: {
        const read = (object, name) => object[name];
        let item = parent;
        while (item && read(item, "viewLoader") === undefined)
            item = item.parent;
        host = item || null;
    }

    Connections {
        function onUrlAuthorized(success, url) {
            if (success)
                signInPopup.show(url);
            else
                signInPopup.close();
        }

        target: page.editModel
    }
    GridLayout {
        id: form
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.top: parent.top
        columnSpacing: 10
        columns: 2
        width: 380

        Label {
            text: qsTr("Type*")
        }
        ComboBox {
            id: typeBox
            Layout.fillWidth: true
            bindingProperty: "type"
            bindingTarget: page.editModel
            mandatory: true
            model: page.editModel.typesModel
            objectName: "typeBox"
        }
        Label {
            text: qsTr("Provider*")
        }
        ComboBox {
            id: providerBox
            Layout.fillWidth: true
            bindingProperty: "provider"
            bindingTarget: page.editModel
            enabled: !page.editModel.loggedIn
            mandatory: true
            model: page.editModel.providersModel
            objectName: "providerBox"

            // A record's own sender arrives after its provider, so a load
            // keeps the address it holds.
            onCurrentValueChanged: page.editModel.emailFrom = providerBox.currentValue === page.defaultProvider ? page.editModel.defaultEmailFrom : ""
        }
        Label {
            text: qsTr("User*")
            visible: userField.visible
        }
        SearchTextField {
            id: userField
            Layout.fillWidth: true
            bindingProperty: "userId"
            bindingTarget: page.editModel
            field: "name"
            mandatory: visible
            objectName: "userField"
            table: "users"
            visible: page.editModel.type === SMTPType.User

            filterModel: TableFilterModel {
                TableFilterColumn {
                    name: "active"
                    value: true
                }
                TableFilterColumn {
                    name: "systemUser"
                    value: true
                }
            }
        }
        Label {
            text: qsTr("Invoicing Company")
            visible: companyField.visible
        }
        SearchTextField {
            id: companyField
            Layout.fillWidth: true
            bindingProperty: "companyId"
            bindingTarget: page.editModel
            field: "name"
            objectName: "companyField"
            table: "companies"
            visible: page.editModel.type === SMTPType.Settlements || page.editModel.type === SMTPType.Invoicing
        }
        Label {
            text: qsTr("Email From")
        }
        TextField {
            id: emailFromField
            Layout.fillWidth: true
            bindingProperty: "emailFrom"
            bindingTarget: page.editModel
            enabled: !page.isDefault
            noUpper: true
            objectName: "emailFromField"

            validator: EmailValidator {
            }
        }
        Label {
            text: qsTr("Sender Display Name")
        }
        TextField {
            id: senderNameField
            Layout.fillWidth: true
            bindingProperty: "senderDisplayName"
            bindingTarget: page.editModel
            noUpper: true
            objectName: "senderNameField"
        }
        Label {
            text: qsTr("Reply-To")
        }
        TextField {
            id: replyToField
            Layout.fillWidth: true
            bindingProperty: "replyTo"
            bindingTarget: page.editModel
            noUpper: true
            objectName: "replyToField"

            validator: EmailValidator {
            }
        }
        Label {
            text: qsTr("Email Server*")
            visible: page.isCustom
        }
        TextField {
            id: hostField
            Layout.fillWidth: true
            bindingProperty: "host"
            bindingTarget: page.editModel
            mandatory: visible
            noUpper: true
            objectName: "hostField"
            visible: page.isCustom

            validator: HostValidator {
            }
        }
        Label {
            text: qsTr("Port*")
            visible: page.isCustom
        }
        RowLayout {
            Layout.fillWidth: true
            visible: page.isCustom

            // The port is a number: the field shows it and hands typed digits back as one.
            TextField {
                id: portField
                Layout.fillWidth: true
                mandatory: visible
                objectName: "portField"
                text: page.editModel.port > 0 ? String(page.editModel.port) : ""

                onTextEdited: page.editModel.port = portField.text === "" ? 0 : Number(portField.text)

                validator: IntValidator {
                    bottom: 1
                    top: 65535
                }
            }
            CheckBox {
                id: encryptionBox
                bindingProperty: "encryption"
                bindingTarget: page.editModel
                objectName: "encryptionBox"
                text: qsTr("Encryption")
            }
        }
        Label {
            text: qsTr("Username*")
            visible: page.isCustom
        }
        TextField {
            id: userNameField
            Layout.fillWidth: true
            bindingProperty: "userName"
            bindingTarget: page.editModel
            mandatory: visible
            noSpace: true
            noUpper: true
            objectName: "userNameField"
            visible: page.isCustom
        }
        Label {
            text: qsTr("Password*")
            visible: page.isCustom
        }
        PasswordField {
            id: passwordField
            Layout.fillWidth: true
            bindingProperty: "password"
            bindingTarget: page.editModel
            mandatory: visible
            objectName: "passwordField"
            visible: page.isCustom
        }
        Item {
            implicitWidth: 1
        }
        RowLayout {
            Layout.alignment: Qt.AlignRight
            spacing: 10

            Button {
                id: testButton
                enabled: page.counter === 0
                objectName: "testButton"
                text: qsTr("Send test email") + (page.counter > 0 ? "(" + page.counter + ")" : "")
                visible: page.isCustom || page.isDefault || (!page.modified && page.editModel.loggedIn)

                onClicked: testDialog.open()
            }
            ButtonWithToolTip {
                id: connectButton
                buttonEnabled: !page.editModel.isNew && page.editModel.connectButtonEnabled && !page.modified
                buttonWidth: 90
                color: page.editModel.loggedIn ? ButtonColors.Red : ButtonColors.Green
                objectName: "connectButton"
                text: page.editModel.loggedIn ? qsTr("Disconnect") : qsTr("Connect")
                toolTipText: page.editModel.isNew ? qsTr("Please save provider before connect") : ""
                visible: !page.isCustom && !page.isDefault

                onButtonClicked: {
                    page.editModel.connectButtonEnabled = false;
                    if (page.editModel.loggedIn) {
                        page.editModel.logout();
                    } else {
                        signInPopup.open();
                        page.editModel.processing = true;
                    }
                }
            }
        }
    }
    Timer {
        id: countdown
        interval: Timing.ms(1000)
        repeat: true

        onTriggered: {
            page.counter = Math.max(0, page.counter - 1);
            if (page.counter === 0)
                stop();
        }
    }
    T.Dialog {
        id: testDialog
        anchors.centerIn: parent
        height: 150
        modal: true
        objectName: "testDialog"
        title: qsTr("Send test email")
        width: 350

        footer: T.DialogButtonBox {
            alignment: Qt.AlignRight

            Button {
                T.DialogButtonBox.buttonRole: T.Dialog.AcceptRole
                enabled: testEmailField.acceptableInput && testEmailField.text !== ""
                objectName: "sendTestButton"
                text: qsTr("Send test email")
            }
            Button {
                T.DialogButtonBox.buttonRole: T.Dialog.RejectRole
                objectName: "cancelTestButton"
                text: qsTr("Cancel")
            }
        }

        onAccepted: {
            page.counter = 60;
            countdown.restart();
            page.editModel.sendTestEmail(testEmailField.text);
        }
        onOpened: {
            testEmailField.text = "";
            testEmailField.forceActiveFocus();
        }

        RowLayout {
            anchors.fill: parent
            spacing: 10

            Label {
                text: qsTr("Email")
            }
            TextField {
                id: testEmailField
                Layout.fillWidth: true
                noUpper: true
                objectName: "testEmailField"

                validator: EmailValidator {
                }
            }
        }
    }
    ProviderSignInPopup {
        id: signInPopup
        // Gmail signs in at "google", Yahoo! at "yahoo", Microsoft Exchange at
        // "microsoft" and Outlook at "outlook".
        callbackSegment: "/" + (page.editModel.provider === page.gmailProvider ? "google" : page.editModel.provider === page.yahooProvider ? "yahoo" : page.editModel.provider === page.exchangeProvider ? "microsoft" : "outlook") + "/callback"
        editModel: page.editModel
        objectName: "signInPopup"

        onViewReady: page.editModel.authorizeRedirect()
    }
}
