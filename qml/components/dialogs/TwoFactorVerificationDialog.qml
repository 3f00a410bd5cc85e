import QtQuick
import QtQuick.Controls as T
import QtQuick.Layouts
import ferrow.components

// Asks for the six-digit code the service has e-mailed. Enter or "Verify"
// confirm it, and only a complete code can be confirmed; there is no other
// way to close the dialog.
T.Dialog {
    id: dialog

    // The address the code was sent to.
    property string email: ""

    signal twoFactorCodeAccepted(string code)

    function confirm() {
        if (!tfConfirmCode.acceptableInput)
            return;
        const code = tfConfirmCode.text;
        close();
        twoFactorCodeAccepted(code);
    }

    closePolicy: T.Popup.NoAutoClose
    height: 170
    modal: true
    width: 400

    footer: T.DialogButtonBox {
        alignment: Qt.AlignRight

        Button {
            id: bVerify
            T.DialogButtonBox.buttonRole: T.Dialog.ActionRole
            enabled: tfConfirmCode.acceptableInput
            flat: true
            objectName: "bVerify"
            text: qsTr("Verify")

            onClicked: dialog.confirm()
        }
    }
    header: Label {
        font.bold: true
        font.pointSize: 10
        leftPadding: 10
        text: qsTr("Verify Email")
        topPadding: 5
        width: dialog.width
    }

    onAboutToShow: tfConfirmCode.text = ""
    onOpened: tfConfirmCode.forceActiveFocus()

    ColumnLayout {
        anchors.bottomMargin: 10
        anchors.fill: parent
        clip: true
        spacing: 5

        Label {
            Layout.fillWidth: true
            horizontalAlignment: Text.AlignHCenter
            maximumLineCount: 2
            objectName: "codeText"
            text: qsTr("Please enter 6-digit verification code sent to ") + dialog.email
            wrapMode: Text.WordWrap
        }
        TextField {
            id: tfConfirmCode
            Layout.alignment: Qt.AlignHCenter
            Layout.preferredWidth: 100
            horizontalAlignment: Text.AlignHCenter
            mandatory: true
            maximumLength: 6
            noUpper: true
            objectName: "tfConfirmCode"

            validator: RegularExpressionValidator {
                regularExpression: /\d{6}$/
            }

            onAccepted: dialog.confirm()
        }
    }
}
