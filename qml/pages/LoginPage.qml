import QtQuick
import QtQuick.Controls as T
import QtQuick.Layouts
import ferrow.components
import ferrow.components.dialogs
import ferrow.models
import ferrow.utils
import ferrow.validators

// The first page: checks for a new version, then signs the user in with
// e-mail and password and walks through whatever the service asks for on
// the way (the company, a two-factor code, a new password, consent to
// changed policies). All requests and state live in the sign-in model; the
// page shows it, forwards the user's answers and opens the dialogs it asks
// for. authorized() tells the window that the user is signed in.
Page {
    id: page
    signal authorized

    // The e-mail field when it is empty or already focused (and the password
    // field is not), else the password field.
    function focusTextField() {
        if ((eEmail.text === "" || eEmail.activeFocus) && !ePassword.activeFocus)
            eEmail.forceActiveFocus();
        else
            ePassword.forceActiveFocus();
    }
    function login() {
        model.authorize();
    }

    footer: Label {
        objectName: "statusLabel"
        padding: 5
        text: model.status
    }

    // The update check runs on the next turn of the event loop.
    Component.onCompleted: updateCheck.start()

    LoginModel {
        id: model
        objectName: "loginModel"

        onAdminUpdateRequired: updateDialog.open()
        onAuthorized: page.authorized()
        onCreateNewPasswordRequired: changePasswordDialog.open()
        onError: message => notifier.showError(message)
        onForceFocus: page.focusTextField()
        onShowPoliciesDialog: acceptPoliciesDialog.open()
        onTenantSelectionRequired: selectionTenantDialog.open()
        onTwoFactorRequested: email => {
            twoFactorDialog.email = email;
            twoFactorDialog.open();
        }
        onUpdatingChanged: {
            if (model.updating)
                progressDialog.open();
            else
                progressDialog.close();
        }
    }
    ColumnLayout {
        id: form
        anchors.centerIn: parent
        enabled: !model.processing
        objectName: "form"
        spacing: 0
        width: 300

        Image {
            Layout.bottomMargin: 20
            Layout.fillWidth: true
            Layout.maximumHeight: 200
            Layout.preferredHeight: sourceSize.width > 0 ? Math.min(200, width * sourceSize.height / sourceSize.width) : 0
            fillMode: Image.PreserveAspectFit
            source: "qrc:/logo.png"
        }
        GridLayout {
            Layout.fillWidth: true
            columnSpacing: 10
            columns: 2
            rowSpacing: 5

            Label {
                text: qsTr("Email")
            }
            TextField {
                id: eEmail
                Layout.fillWidth: true
                bindingProperty: "email"
                bindingTarget: model
                noUpper: true
                objectName: "eEmail"

                validator: EmailValidator {
                }
            }
            Label {
                text: qsTr("Password")
            }
            TextField {
                id: ePassword
                Layout.fillWidth: true
                bindingProperty: "password"
                bindingTarget: model
                echoMode: TextInput.Password
                noUpper: true
                objectName: "ePassword"

                onAccepted: page.login()
            }
            CheckBox {
                Layout.columnSpan: 2
                bindingProperty: "remember"
                bindingTarget: model
                objectName: "rememberBox"
                text: qsTr("Remember my credentials")
            }
            Button {
                Layout.bottomMargin: 15
                Layout.columnSpan: 2
                Layout.fillWidth: true
                Layout.topMargin: 30
                objectName: "loginButton"
                text: qsTr("Login")

                onClicked: page.login()
            }
            Label {
                Layout.columnSpan: 2
                Layout.fillWidth: true
                font.italic: true
                font.underline: true
                horizontalAlignment: Text.AlignHCenter
                objectName: "forgotPassword"
                text: qsTr("Forgot password?")

                MouseArea {
                    anchors.fill: parent
                    cursorShape: Qt.WhatsThisCursor

                    onClicked: resetPasswordDialog.open()
                }
            }
        }
    }
    MessageNotifier {
        id: notifier
        objectName: "notifier"
    }
    Timer {
        id: updateCheck
        interval: 0

        onTriggered: model.checkForUpdates()
    }
    T.Dialog {
        id: updateDialog
        anchors.centerIn: parent
        modal: true
        objectName: "updateDialog"
        standardButtons: T.Dialog.Yes | T.Dialog.No
        title: qsTr("Updater")
        width: 300

        onAccepted: model.startAdminUpdate()

        Label {
            anchors.fill: parent
            text: qsTr("New update is available.\nDo you want to install it now?")
            wrapMode: Text.WordWrap
        }
    }
    ProgressDialog {
        id: progressDialog
        messageText: Updater.progressText
        objectName: "progressDialog"
        standardButtons: T.Dialog.NoButton
        title: qsTr("Updating application")
        to: 100
        value: Updater.progressValue
    }
    ChangePasswordDialog {
        id: changePasswordDialog
        objectName: "changePasswordDialog"

        onPasswordCreated: password => model.onCreateNewPassword(password)
        onRejected: model.returnToLoginStep()
    }
    ResetPasswordDialog {
        id: resetPasswordDialog
        objectName: "resetPasswordDialog"

        onPasswordCreated: (password, email) => model.onPasswordReset(password, email)
        onRejected: model.returnToLoginStep()
    }
    AcceptPoliciesDialog {
        id: acceptPoliciesDialog
        objectName: "acceptPoliciesDialog"
        parent: T.Overlay.overlay
        x: parent ? Math.round((parent.width - width) / 2) : 0
        y: parent ? Math.round((parent.height - height) / 2) : 0

        onAccepted: model.acceptPoliciesAndLogin(model.email)
    }
    TwoFactorVerificationDialog {
        id: twoFactorDialog
        anchors.centerIn: parent
        objectName: "twoFactorDialog"

        onTwoFactorCodeAccepted: code => model.twoFactorCode = code
    }
    SelectTenantDialog {
        id: selectionTenantDialog
        anchors.centerIn: parent
        objectName: "selectionTenantDialog"
        tenantModel: model.tenantsModel

        onRejected: model.returnToLoginStep()
        onTenantAccepted: tenant => model.selectTenant(tenant)
    }
}
