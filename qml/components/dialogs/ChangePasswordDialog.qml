import QtQuick
import QtQuick.Controls as T
import QtQuick.Layouts
import ferrow.components

// The new password the service demands at sign-in: typed twice, it must
// meet the four rules. "Next" hands it on and closes; "Back" rejects.
T.Dialog {
    id: dialog
    signal passwordCreated(string password)

    closePolicy: T.Popup.NoAutoClose
    height: 200
    modal: true
    parent: T.Overlay.overlay
    width: 400
    x: parent ? Math.round((parent.width - width) / 2) : 0
    y: parent ? Math.round((parent.height - height) / 2) : 0

    footer: T.DialogButtonBox {
        alignment: Qt.AlignRight

        Button {
            T.DialogButtonBox.buttonRole: T.Dialog.ActionRole
            flat: true
            objectName: "backButton"
            text: qsTr("Back")

            onClicked: dialog.reject()
        }
        Button {
            T.DialogButtonBox.buttonRole: T.Dialog.ActionRole
            enabled: passwords.acceptable
            flat: true
            objectName: "nextButton"
            text: qsTr("Next")

            onClicked: {
                const password = passwords.password;
                dialog.close();
                dialog.passwordCreated(password);
            }
        }
    }
    header: Label {
        font.bold: true
        font.pointSize: 10
        leftPadding: 10
        text: qsTr("Create Password")
        topPadding: 5
        width: dialog.width
    }

    onAboutToShow: passwords.clear()
    onOpened: passwords.focusPassword()

    NewPasswordGrid {
        id: passwords
        anchors.fill: parent
    }
}
