import QtQuick
import QtQuick.Controls
import ferrow.components
import ferrow.components.dialogs

// The dialogs of the sign-in page, open side by side: the two-factor code,
// the policies consent, the new password with its checklist and the first
// step of the password reset.
ApplicationWindow {
    height: 800
    title: "Sign-in dialogs"
    visible: true
    width: 1280

    Page {
        anchors.fill: parent

        Label {
            anchors.centerIn: parent
            text: "Behind the dialogs"
        }
    }
    TwoFactorVerificationDialog {
        email: "twofactor@northwind.example.com"
        modal: false
        visible: true
        x: 20
        y: 20
    }
    AcceptPoliciesDialog {
        modal: false
        visible: true
        x: 460
        y: 20
    }
    ChangePasswordDialog {
        id: change
        modal: false
        visible: true
        x: 20
        y: 260

        onOpened: {
            const field = contentItem.children[0].children[2];
            field.text = "Fresh2026";
        }
    }
    ResetPasswordDialog {
        modal: false
        visible: true
        x: 460
        y: 260
    }
}
