import QtQuick
import QtQuick.Controls
import ferrow.items
import ferrow.utils

ApplicationWindow {
    id: window

    minimumWidth: 850
    minimumHeight: 700
    width: 1100
    height: 760
    visible: true
    title: Qt.application.name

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

        onClosed: Qt.quit()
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

        target: Config
    }
}
