import QtQuick
import QtQuick.Controls as T
import QtQuick.Layouts
import ferrow.components
import ferrow.enums
import ferrow.signin
import ferrow.validators

// "Forgot password?": the account's e-mail, the code the service mails to
// it, and a new password typed twice. Each step is checked by the service;
// a refusal shows in the banner and keeps the step. After the service has
// set the password the dialog closes and hands on the password and the
// account it belongs to.
T.Dialog {
    id: dialog

    // The wizard's step (the model's unsigned step as a number).
    readonly property int step: valueOf(model, "step")

    signal passwordCreated(string password, string email)

    function valueOf(object, name) {
        return object[name];
    }

    closePolicy: T.Popup.NoAutoClose
    height: 200
    modal: true
    parent: T.Overlay.overlay
    width: 450
    x: parent ? Math.round((parent.width - width) / 2) : 0
    y: parent ? Math.round((parent.height - height) / 2) : 0

    footer: T.DialogButtonBox {
        alignment: Qt.AlignRight

        Button {
            T.DialogButtonBox.buttonRole: T.Dialog.ActionRole
            flat: true
            objectName: "backButton"
            text: qsTr("Back")

            onClicked: {
                if (dialog.step === Step.EnterEmail)
                    dialog.reject();
                else
                    model.back();
            }
        }
        Button {
            T.DialogButtonBox.buttonRole: T.Dialog.ActionRole
            enabled: {
                switch (dialog.step) {
                case Step.EnterEmail:
                    return tEmail.acceptableInput;
                case Step.SendVerificationCode:
                    return tVerificationCode.acceptableInput;
                case Step.CreateNewPassword:
                    return passwords.acceptable;
                default:
                    return false;
                }
            }
            flat: true
            objectName: "nextButton"
            text: qsTr("Next")

            onClicked: model.next()
        }
    }
    header: Label {
        font.bold: true
        font.italic: true
        font.pointSize: 10
        leftPadding: 10
        text: qsTr("Forgot Password?")
        topPadding: 5
        width: dialog.width
    }

    onAboutToShow: {
        model.step = Step.EnterEmail;
        passwords.clear();
        tEmail.text = "";
        tVerificationCode.text = "";
    }
    onOpened: tEmail.forceActiveFocus()
    // Each step starts in its first field.
    onStepChanged: {
        if (!opened)
            return;
        if (step === Step.EnterEmail)
            tEmail.forceActiveFocus();
        else if (step === Step.SendVerificationCode)
            tVerificationCode.forceActiveFocus();
        else if (step === Step.CreateNewPassword)
            passwords.focusPassword();
    }

    ResetPasswordModel {
        id: model
        onError: message => notifier.showError(message)
        onPasswordCreated: {
            const password = model.newPassword;
            const email = model.email;
            dialog.close();
            dialog.passwordCreated(password, email);
        }
    }
    StackLayout {
        anchors.fill: parent
        currentIndex: dialog.step
        objectName: "steps"

        ColumnLayout {
            Layout.bottomMargin: 10
            clip: true
            spacing: 5

            Label {
                Layout.fillWidth: true
                horizontalAlignment: Text.AlignHCenter
                maximumLineCount: 2
                text: qsTr("Please enter the email address associated with the account you are trying to log in to")
                wrapMode: Text.WordWrap
            }
            TextField {
                id: tEmail
                Layout.alignment: Qt.AlignHCenter
                Layout.preferredWidth: 300
                bindingProperty: "email"
                bindingTarget: model
                noUpper: true
                objectName: "tEmail"

                validator: EmailValidator {
                }
            }
            Item {
                Layout.fillHeight: true
            }
        }
        ColumnLayout {
            Layout.bottomMargin: 10
            clip: true
            spacing: 5

            Label {
                Layout.fillWidth: true
                horizontalAlignment: Text.AlignHCenter
                text: qsTr("If there is an account associated with the entered email address, a verification code will be sent to your inbox. ") + qsTr("It may take up to 10 minutes for the code to go through. ") + qsTr("Please make sure to check your spam folders. ") + qsTr("If you still haven’t received the code, please confirm if the email you are trying to use is valid with your company administrator")
                wrapMode: Text.WordWrap
            }
            TextField {
                id: tVerificationCode
                Layout.alignment: Qt.AlignHCenter
                Layout.preferredWidth: 100
                bindingProperty: "verificationCode"
                bindingTarget: model
                horizontalAlignment: Text.AlignHCenter
                mandatory: true
                maximumLength: 6
                noUpper: true
                objectName: "tVerificationCode"

                validator: RegularExpressionValidator {
                    regularExpression: /\d{6}$/
                }
            }
            Item {
                Layout.fillHeight: true
            }
        }
        NewPasswordGrid {
            id: passwords
            bindingProperty: "newPassword"
            bindingTarget: model
            heading: qsTr("Please enter your new password")
        }
    }
    MessageNotifier {
        id: notifier
        objectName: "notifier"
    }
}
