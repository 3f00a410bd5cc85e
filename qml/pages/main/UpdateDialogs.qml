import QtQuick
import QtQuick.Controls as T
import ferrow.components
import ferrow.components.dialogs
import ferrow.utils

// The update check of Help: the question when an update is found, the
// progress of its installation and what the updater reports. Fills the
// page, so that the question centres on it.
Item {
    id: root

    required property var notifier
    // The running search reported an error, which its "nothing found" that
    // follows must not hide.
    property bool searchFailed: false

    // Looks for an update anew.
    function check() {
        searchFailed = false;
        Updater.checkUpdates();
    }

    anchors.fill: parent

    T.Dialog {
        id: updateQuestion
        anchors.centerIn: parent
        closePolicy: T.Popup.CloseOnEscape
        modal: true
        objectName: "updateQuestion"
        title: qsTr("Updater")
        width: 300

        footer: T.DialogButtonBox {
            Button {
                objectName: "yesButton"
                text: qsTr("Yes")

                onClicked: {
                    if (Updater.needAdminRights()) {
                        // No installation with raised rights on this platform.
                        Updater.startAdminUpdater();
                        return;
                    }
                    updateQuestion.close();
                    progressDialog.open();
                    Updater.installUpdates();
                }
            }
            Button {
                objectName: "noButton"
                text: qsTr("No")

                onClicked: updateQuestion.close()
            }
        }

        Label {
            anchors.fill: parent
            text: qsTr("New update is available.\nDo you want to install it now?")
            wrapMode: Text.Wrap
        }
    }
    ProgressDialog {
        id: progressDialog
        from: 0
        messageText: Updater.progressText
        objectName: "progressDialog"
        standardButtons: T.Dialog.NoButton
        title: qsTr("Updating application")
        to: 100
        value: Updater.progressValue
    }
    Connections {
        function onError(code, text) {
            root.searchFailed = true;
            root.notifier.showError(text);
            progressDialog.close();
        }
        function onNewUpdateAvailable(available) {
            if (available)
                updateQuestion.open();
            else if (!root.searchFailed)
                root.notifier.showWarning(qsTr("No update available"));
            root.searchFailed = false;
        }
        function onUpdateInstalled(success) {
            if (success)
                root.notifier.showMessage(qsTr("Update was successfully installed, please restart the program"));
            progressDialog.close();
        }

        target: Updater
    }
}
