import QtQuick
import QtQuick.Controls as T
import ferrow.components
import ferrow.components.dialogs
import ferrow.signin
import ferrow.utils

// The dialogs of the sign-in page, filling the page: the update offer and
// progress, the company choice, the two-factor code, the policies consent
// and the new and reset passwords. The page makes them when it first needs
// one of them, so that it shows without waiting for dialogs it may never
// open. They hand the user's answers to the page's sign-in model.
Item {
    id: dialogs

    readonly property alias acceptPolicies: acceptPoliciesDialog
    readonly property alias changePassword: changePasswordDialog
    required property LoginModel loginModel
    readonly property alias progress: progressDialog
    readonly property alias resetPassword: resetPasswordDialog
    readonly property alias tenantChoice: selectionTenantDialog
    readonly property alias twoFactor: twoFactorDialog
    readonly property alias updateOffer: updateDialog

    anchors.fill: parent

    T.Dialog {
        id: updateDialog
        anchors.centerIn: parent
        modal: true
        objectName: "updateDialog"
        standardButtons: T.Dialog.Yes | T.Dialog.No
        title: qsTr("Updater")
        width: 300

        onAccepted: dialogs.loginModel.startAdminUpdate()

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

        onPasswordCreated: password => dialogs.loginModel.onCreateNewPassword(password)
        onRejected: dialogs.loginModel.returnToLoginStep()
    }
    ResetPasswordDialog {
        id: resetPasswordDialog
        objectName: "resetPasswordDialog"

        onPasswordCreated: (password, email) => dialogs.loginModel.onPasswordReset(password, email)
        onRejected: dialogs.loginModel.returnToLoginStep()
    }
    AcceptPoliciesDialog {
        id: acceptPoliciesDialog
        objectName: "acceptPoliciesDialog"
        parent: T.Overlay.overlay
        x: parent ? Math.round((parent.width - width) / 2) : 0
        y: parent ? Math.round((parent.height - height) / 2) : 0

        onAccepted: dialogs.loginModel.acceptPoliciesAndLogin(dialogs.loginModel.email)
    }
    TwoFactorVerificationDialog {
        id: twoFactorDialog
        anchors.centerIn: parent
        objectName: "twoFactorDialog"

        onTwoFactorCodeAccepted: code => dialogs.loginModel.twoFactorCode = code
    }
    SelectTenantDialog {
        id: selectionTenantDialog
        anchors.centerIn: parent
        objectName: "selectionTenantDialog"
        tenantModel: dialogs.loginModel.tenantsModel

        onRejected: dialogs.loginModel.returnToLoginStep()
        onTenantAccepted: tenant => dialogs.loginModel.selectTenant(tenant)
    }
}
