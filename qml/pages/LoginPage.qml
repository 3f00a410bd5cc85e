import QtQuick
import QtQuick.Layouts
import ferrow.components
import ferrow.signin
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

    // The page's dialogs (LoginDialogs.qml), made when the page first needs
    // one of them: the page shows without waiting for them.
    function dialogs(): var {
        if (!priv.dialogs)
            priv.dialogs = Qt.createComponent("LoginDialogs.qml").createObject(page.contentItem, {
                    "loginModel": model
                });
        return priv.dialogs;
    }

    // The page's message banner (MessageNotifier), made with the first
    // message: the page shows without waiting for it.
    function notifier(): var {
        if (!priv.notifier)
            priv.notifier = Qt.createComponent("qrc:/ferrow/components/MessageNotifier.qml").createObject(page.contentItem, {
                    "objectName": "notifier"
                });
        return priv.notifier;
    }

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
        textFormat: Text.PlainText
    }

    // The update check runs on the next turn of the event loop.
    Component.onCompleted: updateCheck.start()

    LoginModel {
        id: model
        objectName: "loginModel"

        onAdminUpdateRequired: page.dialogs().updateOffer.open()
        onAuthorized: page.authorized()
        onCreateNewPasswordRequired: page.dialogs().changePassword.open()
        onError: message => page.notifier().showError(message)
        onForceFocus: page.focusTextField()
        onShowPoliciesDialog: page.dialogs().acceptPolicies.open()
        onTenantSelectionRequired: page.dialogs().tenantChoice.open()
        onTwoFactorRequested: email => {
            const dialog = page.dialogs().twoFactor;
            dialog.email = email;
            dialog.open();
        }
        onUpdatingChanged: {
            if (model.updating)
                page.dialogs().progress.open();
            else if (priv.dialogs)
                priv.dialogs.progress.close();
        }
    }
    ColumnLayout {
        id: form
        anchors.centerIn: parent
        // Also while the update check is due: the check, which disables the
        // form, starts before the first frame, and a form made disabled does
        // not make the enabled look of its controls first.
        enabled: !model.processing && !priv.checkDue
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

                    onClicked: page.dialogs().resetPassword.open()
                }
            }
        }
    }
    QtObject {
        id: priv

        // Until the update check starts.
        property bool checkDue: true
        // The dialogs, once made.
        property var dialogs: null
        // The message banner, once made.
        property var notifier: null
    }
    Timer {
        id: updateCheck
        interval: 0

        onTriggered: {
            model.checkForUpdates();
            priv.checkDue = false;
        }
    }
}
