import QtQuick
import QtQuick.Controls
import ferrow.items
import ferrow.utils

ApplicationWindow {
    id: window

    // Closing signs out first: Config.logout() closes the session on the
    // service and the program quits on Config.loggedOut().
    property bool signingOut: false

    function signOutAndQuit() {
        if (signingOut)
            return
        signingOut = true
        Config.logout()
    }

    minimumWidth: 850
    minimumHeight: 700
    width: 1100
    height: 760
    visible: true
    title: Qt.application.name

    onClosing: function (close) {
        close.accepted = false
        signOutAndQuit()
    }

    StackView {
        id: stackView

        anchors.fill: parent
        initialItem: StartPage {}
    }

    Dialog {
        id: logoutBox

        property alias text: logoutText.text

        anchors.centerIn: parent
        modal: true
        title: Qt.application.name
        standardButtons: Dialog.Ok
        closePolicy: Popup.NoAutoClose

        Label {
            id: logoutText

            wrapMode: Text.Wrap
        }

        onClosed: window.signOutAndQuit()
    }

    TaskbarButton {
        id: taskbarButton
    }

    Connections {
        function onCountNotificationsChanged(count) {
            taskbarButton.updateCounter(count)
        }

        function onServerLogout(message) {
            logoutBox.text = message
            logoutBox.open()
        }

        function onLoggedOut() {
            Qt.quit()
        }

        target: Config
    }
}
